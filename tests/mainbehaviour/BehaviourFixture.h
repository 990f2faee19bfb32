#pragma once
// A main window with a design loaded into it, as the opening sequence leaves it:
// pipe catalogue, design record, system type chosen, help tags and warning table set.
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/widgets/Events.h"
#include "support/SampleDesigns.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace behaviour {

// The US sample with the texts the menus and boxes show for it.
inline SystemType UsDesign()
{
    SystemType s = samples::SixLaterals();
    s.OrificeSizeStr = "1/8";
    s.AddonLbl = "'Add-on' Friction Losses";
    return s;
}

// Ten 12 m laterals with 3.2 mm orifices every 1.2 m at 1.5 m of head.
inline SystemType MetricDesign()
{
    SystemType s = UsDesign();
    s.LateralLength = 12;
    s.OrificeSpacing = 1.2f;
    s.OrificeSize = 3.2f;
    s.OrificeSizeStr = "3.20";
    s.ResidualHead = 1.5f;
    s.LateralsPerCell = 10;
    s.LateralSize = "32";
    s.ManifoldSize = "50";
    s.TransSizePreV = s.TransSizePostV = "40";
    s.ManifoldLength = 4;
    s.TransLengthPreV = 45;
    s.DischSize = "40";
    s.ManifoldLift = 4.5f;
    s.Addon = 0.3f;
    return s;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
        Globals::PipeData = std::make_shared<PipeClassType>();
        Globals::SysVal = std::make_shared<SystemType>(UsDesign());
        w = std::make_unique<wMain>();
        w->CurrentCoeff = 150;
    }
    void TearDown() override
    {
        EXPECT_EQ(ErrorReportingProperties::ErrorReport_Err, nullptr)
            << "error report at " << ErrorReportingProperties::ErrorReport_Module.toStdString();
        w.reset();
        Globals::ResetForTests();
    }

    // Shows a design as opening a project does: system type, units, then the load.
    void Show(const SystemType& design, bool pressurized = true, int metric = 0)
    {
        *Globals::SysVal = design;
        Globals::MetricFlag = metric;
        platform::CodeChange code;
        w->rbPressurized(pressurized ? 0 : 1)->SetValue(true);
        if (w->PressurizedFlag != pressurized) w->rbPressurized_Action(pressurized ? 0 : 1);
        w->Params_Load();
        Globals::WeNeedToSaveFlag = false;
    }

    SystemType& Design() { return *Globals::SysVal; }

    // Rows now raised, in row order, each with its level.
    std::vector<std::pair<int, int>> Raised() const
    {
        std::vector<std::pair<int, int>> r;
        for (size_t i = 0; i < w->WarningList.size(); ++i)
            if (w->WarningList[i][0] != 0) r.emplace_back(int(i), w->WarningList[i][0]);
        return r;
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<wMain> w;
};

} // namespace behaviour
