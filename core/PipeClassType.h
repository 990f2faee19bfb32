#pragma once
// The pipe class catalogue: the classes (schedules) the program offers, their
// nominal sizes and inside diameters in both unit systems, the user's own
// classes after the built-in ones, and the friction coefficient rows.
// Sizes and diameters stay text, exactly as menus and preference files show them.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace platform {
class EditablePopupRows;
}

class PipeType {
public:
    QString Name;
    QStringList Size; // nominal sizes in menu order
    QStringList ID;   // parallel to Size: inches in a US class, millimetres in a metric class
};

class PipeClassType {
public:
    PipeClassType();
    virtual ~PipeClassType() = default;

    std::vector<PipeType> USPipeClasses;
    QStringList USPipeNames;
    int32_t USMaxDefaultNames = 0;
    std::vector<PipeType> MetricPipeClasses;
    QStringList MetricPipeNames;
    int32_t MetricMaxDefaultNames = 0;
    QStringList PipeCoeff_Names;
    QStringList PipeCoeff_Values;

    // The unit flag is 0 for US customary, anything else for metric.
    // Menu rows become the sizes of the first class of that name (none when unknown).
    virtual void SetSizeMenu(platform::EditablePopupRows* menu, const QString& className, int32_t metricFlag);
    // Menu rows become every class name of the unit system.
    virtual void SetPCMenu(platform::EditablePopupRows* menu, int32_t metricFlag);
    // Replaces that unit system's user classes; rows whose diameter reads 0 are dropped.
    virtual void LoadUserClasses(const std::vector<PipeType>& classes, int32_t metricFlag);
    // Appends one coefficient row per name.
    virtual void LoadUserCoeff(const QStringList& names, const QStringList& values);
    // Inside diameter in inches, or -1 when the class or size is not in the catalogue.
    virtual float PipeID(const QString& className, const QString& size, int32_t metricFlag) const;

protected:
    void Constructor();
};
