#pragma once
// What the model layer needs of a pop-up menu: its rows by index. The widget
// wrappers implement it; tests can use a plain list.
#include <QString>
#include <QStringList>

namespace platform {

class PopupRows {
public:
    virtual ~PopupRows() = default;
    virtual int ListCount() const = 0;
    virtual QString List(int row) const = 0;
};

// A pop-up menu whose rows the model fills (pipe classes, sizes).
class EditablePopupRows : public PopupRows {
public:
    virtual void DeleteAllRows() = 0;
    // Appends one row per text, in order.
    virtual void AddRows(const QStringList& rows) = 0;
};

class StringRows : public EditablePopupRows {
public:
    explicit StringRows(QStringList rows = {}) : rows_(std::move(rows)) {}
    int ListCount() const override { return int(rows_.size()); }
    QString List(int row) const override { return rows_.value(row); }
    void DeleteAllRows() override { rows_.clear(); }
    void AddRows(const QStringList& rows) override { rows_.append(rows); }
    const QStringList& Rows() const { return rows_; }

private:
    QStringList rows_;
};

} // namespace platform
