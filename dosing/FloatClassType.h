#pragma once
// The float assembly a design needs, from its dosing mode, timer and float options:
// the model name, one tag per float (top float first), each float's function label
// and the number of floats. Nothing is cached: every read follows the options.
#include <QString>
#include <QStringList>
#include <cstdint>

class FloatClassType {
public:
    FloatClassType();
    virtual ~FloatClassType() = default;

    QStringList DemandNames;
    QStringList TimedNames;
    QStringList AllNames;
    // Any value other than 0 counts as set.
    int32_t DemandDosing = 0; // 0 demand dosing, otherwise timed
    int32_t AnalogTimer = 0;
    int32_t DDROFloat = 0;
    int32_t SingleOnOffFloat = 0;
    int32_t OverrideFloat = 0;

    virtual bool SetFloat(const QString& name);
    virtual QString GetTags() const;
    virtual QString GetFunctions() const;
    virtual QString GetAssembly() const;

    QString FloatAssembly() const { return GetAssembly(); }
    QString Tags() const { return GetTags(); }
    QString Functions() const { return GetFunctions(); }
    int32_t NumFloats() const;

    int32_t TDROFloat = 0;

private:
    int32_t FloatIndex = 0;
};
