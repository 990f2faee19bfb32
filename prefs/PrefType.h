#pragma once
// One unit system's share of the user's preferences. Every value is text, kept as
// typed or read ("5" and "5.0" both occur) and converted only where it is applied.
// Element 0 of a pair holds the US design inputs and every program-wide, dosing
// and coefficient setting; element 1 the metric design inputs only.
#include "core/PipeClassType.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class PrefType {
public:
    QString OrificeSize;
    QString OrificeSpacing;
    QString ResidualHead;
    QString LateralsPerCell;
    QString LateralLength;
    QString LateralPC;
    QString LateralSize;
    QString ValveModel;
    QString ManifoldLength;
    QString ManifoldLift;
    QString DischSize;
    QString Flowmeter;
    QString Addon;
    QString ManifoldPC;
    QString ManifoldSize;
    QString Update;
    QString NPDesignFlow;
    QString NPDischargeLift;
    QString NPTransLenPreV;
    QString NPTransPCPreV;
    QString NPTransSizePreV;
    QString NPDischSize;
    QString NPFlowmeter;
    QString NPAddon;
    QString TransLenPostV;
    QString TransLenPreV;
    QString TransPCPostV;
    QString TransPCPreV;
    QString TransSizePostV;
    QString TransSizePreV;
    QString NPTransLenPostV;
    QString NPTransPCPostV;
    QString NPTransSizePostV;
    QString NPValveModel;
    QString MetricFlag;
    QString NPManifoldLength; // nothing fills or reads it
    std::vector<::PipeType> PipeType; // the user's own pipe classes of this unit system
    QString PipeCoeff_CurrentName;
    QStringList PipeCoeff_Names;  // the user's own coefficient rows only
    QStringList PipeCoeff_Values; // parallel to PipeCoeff_Names
    QString PipeCoeff_CurrentValue;
    QString PressurizedFlag;
    QString ProjectType;
    QString AddonLbl;
    QString NPAddonLbl;
    QString OrificeSizeStr;
    QString DKColdWeather;
    QString DKAnalogTimer;
    QString DKWOOverride; // nothing fills or reads it
    QString DKDosing;
    QString DKFloatHWA;
    QString DKFloatOn;
    QString DKFloatOff;
    QString DKTankSurge;
    QString DKTankReserve;
    QString DKGalsPerDay;
    QString DKTimer;
    QString DKDefaultTank;
    QString DKTankDepth;
    QString DKFloatAssembly; // nothing fills or reads it
    QString DKFloatRO;
    QString DKQTM;
    QString DKDDSingleFloat;
    QString DKDDROFloat;
    QString DKTDROFloat;
    QString DKTDOverrideFloat;
    QString DKRoundFlag;
    QString dkexternalsplicebox;
};

// Globals::PrefValues and the preferences dialog's working copy have this shape.
using PrefPair = std::array<std::shared_ptr<PrefType>, 2>;
