// The main window's tank list: wMain::Tanks and the tank menu are rebuilt together
// from the tank catalogue file, row k of the menu naming tank k.
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/SystemType.h"
#include "mainwindow/DesignInputs.h"
#include "mainwindow/wMain.h"
#include "platform/Text.h"
#include "prefs/TankCatalogue.h"

#include <cmath>

void wMain::File_LoadTanks()
{
    int32_t i = 0;
    int32_t k = -1;
    Guarded(
        "File_LoadTankData",
        [&](int& checkpoint) {
            checkpoint = 1;
            if (pmTanks) pmTanks->DeleteAllRows();
            Tanks.clear();
            catalogueTanks_ = 0;
            checkpoint = 2;
            // A damaged file is told by the loader and leaves the list empty.
            const prefs::TankReadResult read = prefs::LoadTanks(Tanks, this);
            if (read.status == prefs::TankReadStatus::Failed) throw RuntimeException(read.error);
            for (i = 0; i < int32_t(Tanks.size()); ++i) {
                checkpoint = 3;
                k = i;
                if (pmTanks) pmTanks->AddRow(Tanks[size_t(i)].Name);
            }
            catalogueTanks_ = Tanks.size();
            checkpoint = 4;
            if (pmTanks && pmTanks->ListCount() > 0) pmTanks->SetListIndex(0);
        },
        [&] {
            ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
            ErrorReportingProperties::ErrorReport_Add(float(k), QStringLiteral("k"));
        });
}

int wMain::AppendDesignTank()
{
    const SystemType& s = designinput::Design();
    TankType t;
    t.Name = s.DKTank;
    t.Manufacturer = s.DKTankManuf;
    t.Type = s.DKTankType;
    t.Size = platform::CInt(std::round(double(s.DKTankSize)));
    t.Height = s.DKTankHeight;
    t.InvertHeight = s.DKTankInvertHeight;
    t.GalsPerInch = s.DKTankGalPerInch;
    t.LidThickness = s.DKTankLidThickness;
    t.Compartment = s.DKTankCompartment;
    Tanks.push_back(t);
    pmTanks->AddRow(t.Name);
    return pmTanks->ListCount() - 1;
}
