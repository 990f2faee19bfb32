#pragma once
// A whole update check against the test's own server: program and preferences folders
// of its own, the test key, scripted dialogs and a recorded browser.
#include "UpdateTestSupport.h"
#include "platform/Dialogs.h"
#include "update/AutoUpdate.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

class UpdateFlow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An entry that downloads payload from /files/<file>, signed unless told otherwise.
    cUpdateInfo Entry(const QString& file, const QByteArray& payload, const QString& version);
    // Serves the list made of these programs (name, entry, act).
    void ServeList(const QStringList& programs);
    // Runs one check with a fresh checker; every 10 ms while it runs, tick is called.
    void Check(bool automatic, std::function<void()> tick = {});

    QStringList MessagesShown(); // the text of every dialog and box, in order

    QTemporaryDir program, prefs, chosen;
    updatetest::LocalServer server;
    platform::ScopedScriptedDialogs dialogs;
    std::shared_ptr<cAutoUpdate> checker;
    QList<QUrl> opened; // pages sent to the browser
};
