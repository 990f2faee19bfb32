// The main window's tank list: wMain::Tanks and the tank menu are rebuilt together
// from the tank catalogue file, row k of the menu naming tank k.
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "mainwindow/wMain.h"
#include "prefs/TankCatalogue.h"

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
            checkpoint = 2;
            // A damaged file is told by the loader and leaves the list empty.
            const prefs::TankReadResult read = prefs::LoadTanks(Tanks, this);
            if (read.status == prefs::TankReadStatus::Failed) throw RuntimeException(read.error);
            for (i = 0; i < int32_t(Tanks.size()); ++i) {
                checkpoint = 3;
                k = i;
                if (pmTanks) pmTanks->AddRow(Tanks[size_t(i)].Name);
            }
            checkpoint = 4;
            if (pmTanks && pmTanks->ListCount() > 0) pmTanks->SetListIndex(0);
        },
        [&] {
            ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
            ErrorReportingProperties::ErrorReport_Add(float(k), QStringLiteral("k"));
        });
}
