#pragma once
// A main window opened the way the program opens it, on temporary preferences and
// program folders that hold the catalogues the program ships with. Questions are
// answered from a script; error reports are counted instead of shown.
#include "core/ErrorReportingProperties.h"
#include "core/FileTypes.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefsFile.h"
#include "prefs/PrefsIdentity.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Folders::SetPreferencesFolder(prefsDir.path());
        platform::Folders::SetProgramFolder(programDir.path());
        for (const char* name : {"PumpData.xml", "TankData.xml"})
            QFile::copy(testsupport::ResourcePath(QStringLiteral("program/") + name), programDir.filePath(name));
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
        ErrorReportingProperties::SetShowHandler([this] { ++reports; });
        if (!FileTypes::DuvaroFile()) FileTypes::_Initialize();
        Globals::SysVal = std::make_shared<SystemType>();
    }
    void TearDown() override
    {
        window.reset();
        ErrorReportingProperties::SetShowHandler(nullptr);
        ErrorReportingProperties::ResetForTests();
        Globals::ResetForTests();
        platform::Folders::SetPreferencesFolder(QString());
        platform::Folders::SetProgramFolder(QString());
    }

    // The window after its whole opening sequence.
    wMain& Open()
    {
        window = std::make_unique<wMain>();
        window->OpenWindow();
        return *window;
    }

    // A preferences file from the defaults, changed by edit first.
    static void WritePrefs(const std::function<void(PrefType& us, PrefType& metric)>& edit)
    {
        PrefPair p{std::make_shared<PrefType>(), std::make_shared<PrefType>()};
        Globals::Setup_PrefDefaults(p, -1, -1);
        edit(*p[0], *p[1]);
        QString error;
        ASSERT_TRUE(prefs::WritePrefsFile(prefs::PrefsFilePath(), p, {}, &error)) << error.toStdString();
    }

    static QByteArray Contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Texts of the questions asked so far, in order.
    QStringList Asked()
    {
        QStringList texts;
        for (const auto& a : dialogs->asked) texts << a.kind + ":" + (a.kind == "message" ? a.message.message : a.file.suggestedName);
        return texts;
    }

    QTemporaryDir prefsDir;
    QTemporaryDir programDir;
    QTemporaryDir projects;
    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<wMain> window;
    int reports = 0;
};
