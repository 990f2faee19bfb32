#pragma once
// A main window opened the way the program opens it, with the catalogues and pictures
// the program ships with. Questions are answered from a script.
#include "core/ErrorReportingProperties.h"
#include "core/FileTypes.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/gui/Pictures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class DosingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Folders::SetPreferencesFolder(prefsDir.path());
        platform::Folders::SetProgramFolder(programDir.path());
        for (const char* name : {"PumpData.xml", "TankData.xml"})
            QFile::copy(testsupport::ResourcePath(QStringLiteral("program/") + name), programDir.filePath(name));
        QDir().mkpath(programDir.filePath("resources"));
        const QDir pictures(testsupport::ResourcePath("pictures"));
        for (const QString& name : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(name), programDir.filePath("resources/" + name));
        Pictures::ResetForTests();
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
        ErrorReportingProperties::SetShowHandler([this] { ++reports; });
        if (!FileTypes::DuvaroFile()) FileTypes::_Initialize();
        Globals::SysVal = std::make_shared<SystemType>();
    }
    void TearDown() override
    {
        window.reset();
        EXPECT_EQ(reports, 0) << ErrorReportingProperties::ErrorReport_Module.toStdString();
        ErrorReportingProperties::SetShowHandler(nullptr);
        ErrorReportingProperties::ResetForTests();
        Globals::ResetForTests();
        Pictures::ResetForTests();
        platform::Folders::SetPreferencesFolder(QString());
        platform::Folders::SetProgramFolder(QString());
    }

    wMain& Open()
    {
        window = std::make_unique<wMain>();
        window->OpenWindow();
        Globals::WeNeedToSaveFlag = false;
        return *window;
    }

    SystemType& Design() { return *Globals::SysVal; }

    // The worked example's tank: height 60, invert 50, lid 4, 10 gallons per inch.
    void ExampleTank()
    {
        SystemType& s = Design();
        s.DKTankHeight = 60, s.DKTankInvertHeight = 50, s.DKTankLidThickness = 4, s.DKTankGalPerInch = 10;
        s.DKTankSize = 1000, s.DKTankCompartment = "Single";
    }

    // The user's click on a button or box.
    static void Click(platform::Control* c)
    {
        QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, QPoint(6, c->Widget()->height() / 2));
    }
    // The user types text into a field (replacing its text) and leaves it.
    static void Type(platform::EditField* f, const QString& text)
    {
        f->SetFocus();
        f->SelectAll();
        QTest::keyClicks(f->Widget(), text);
        if (f->LostFocus) f->LostFocus();
    }

    QTemporaryDir prefsDir;
    QTemporaryDir programDir;
    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<wMain> window;
    int reports = 0;
};
