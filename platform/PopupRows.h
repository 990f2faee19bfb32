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

class StringRows : public PopupRows {
public:
    explicit StringRows(QStringList rows = {}) : rows_(std::move(rows)) {}
    int ListCount() const override { return int(rows_.size()); }
    QString List(int row) const override { return rows_.value(row); }

private:
    QStringList rows_;
};

} // namespace platform
