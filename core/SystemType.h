#pragma once
// The design record of the open project: inputs, results, project names and the
// dosing package (DK members). Values are in the project's unit system, except
// the pipe inside diameters (inches) and the DK members (inches, US gallons).
#include <QString>
#include <cstdint>

class SystemType {
public:
    QString Version;
    float OrificeSize = 0;  // in / mm
    QString OrificeSizeStr;
    float ResidualHead = 0;  // ft / m
    float OrificeSpacing = 0;  // ft / m
    int32_t LateralsPerCell = 0;  // count
    float LateralLength = 0;  // ft / m
    QString LateralSize;  // in / mm
    QString LateralPC;
    QString ValveModel;
    float ManifoldLength = 0;  // ft / m
    QString ManifoldSize;  // in / mm
    QString ManifoldPC;
    float ManifoldLift = 0;  // ft / m
    float TransLengthPreV = 0;  // ft / m
    QString TransSizePreV;  // in / mm
    QString TransPCPreV;
    QString DischSize;  // in / mm
    QString Flowmeter;  // in / mm
    float Addon = 0;  // ft / m
    float FlowRatePerOrifice = 0;  // gpm / L/s
    int32_t OrificesPerZone = 0;  // count
    float ActualFlowRate = 0;  // gpm / L/s
    int32_t LinesPerZone = 0;  // count
    float LateralHL = 0;  // ft / m
    float ValveHL = 0;  // ft / m
    float ManifoldHL = 0;  // ft / m
    float TransHLPreV = 0;  // ft / m
    float DischHL = 0;  // ft / m
    float FlowmeterHL = 0;  // ft / m
    float TotalFlowRate = 0;  // gpm / L/s
    float TDH = 0;  // ft / m
    int32_t NumberOfOrifices = 0;  // count
    int32_t NumberOfZones = 0;  // count
    float LateralPipeID = 0;  // in (both)
    float ManifoldPipeID = 0;  // in (both)
    float TransportPipeIDPreV = 0;  // in (both)
    float OrificeFlowRate = 0;  // gpm / L/s
    float PercentDiff = 0;  // percent
    QString ProjectName;
    QString ProjectName2;
    QString SavedName;
    QString AddonLbl;
    QString VersionNum;
    float DischargeLift = 0;  // ft / m
    float DesignFlow = 0;  // gpm / L/s
    float TransHLPostV = 0;  // ft / m
    float TransLengthPostV = 0;  // ft / m
    QString TransPCPostV;
    float TransportPipeIDPostV = 0;  // in (both)
    QString TransSizePostV;  // in / mm
    float VelocityTransPreV = 0;  // ft/s / m/s
    float VelocityTransPostV = 0;  // ft/s / m/s
    float VolTransPreV = 0;  // gal / L
    float VolTransPostV = 0;  // gal / L
    float VolManifold = 0;  // gal / L
    float VolLaterals = 0;  // gal / L
    float VolTotalPreV = 0;  // gal / L
    float VolTotalPostV = 0;  // gal / L
    int32_t ProjectType = 0;  // code
    int32_t DKDosing = 0;  // code
    int32_t DKColdWeather = 0;  // code
    float DKFloatHWA = 0;  // in
    float DKFloatOn = 0;  // in
    float DKFloatOff = 0;  // in
    QString DKTank;
    float DKGalsPerDay = 0;  // gal/day
    QString DKTankManuf;
    float DKTankSize = 0;  // gal
    float DKTankHeight = 0;  // in
    float DKTankInvertHeight = 0;  // in
    float DKTankGalPerInch = 0;  // gal/in
    float DKTankSurge = 0;  // gal
    float DKTankReserve = 0;  // gal
    int32_t dkWOOverride = 0;
    int32_t DKAnalogTimer = 0;  // 0/1
    QString DKTankType;
    int32_t DKTimer = 0;  // count
    float DKTankFreeboard = 0;  // gal
    float DKTankDepth = 0;  // in
    float DKTankLidThickness = 0;  // in
    float DKInletLocation = 0;
    float DKFloatRO = 0;  // in
    QString DKFloatAssembly;
    QString DKQTM;
    QString DKTankCompartment;
    int32_t DKDDSingleFloat = 0;  // 0/1
    int32_t DKDDROFloat = 0;  // 0/1
    int32_t DKTDROFloat = 0;  // 0/1
    int32_t DKTDOverrideFloat = 0;  // 0/1
    int32_t DKExternalSpliceBox = 0;  // 0/1
    float ActualPumpFlowRate = 0;  // gpm / L/s
    // Whether the results above belong to these inputs. A design loaded with inputs
    // that fail the checks has none (they read 0 and show as not available); while
    // it is edited, the results of its last calculation stay. Not saved.
    bool ResultsAvailable = true;

    void Information() {}
};
