#pragma once
// Small records filled and read across subsystems. Held by value: a copy is a
// new record, so the main window and the preferences dialog never share one.
#include <QString>
#include <cstdint>

class OrificeCalcType {
public:
    float OrificeFlowRate = 0; // gpm / L/s
    float LateralHL = 0;       // ft / m
    float PercentDiff = 0;     // percent, never converted
};

class RecentType {
public:
    QString Name; // file name without its folder
    QString Path; // absolute path: the identity of an entry
    QString Desc; // "ProjectName - ProjectName2" when the entry was added
};

class TankType {
public:
    QString Name;
    QString Manufacturer;
    QString Type;
    int32_t Size = 0;
    float Height = 0;
    float InnerHeight = 0;
    float InvertHeight = 0;
    float GalsPerInch = 0;
    float LidThickness = 0;
    QString Compartment;
};
