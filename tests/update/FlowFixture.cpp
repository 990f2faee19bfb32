/*
 * The fixture's SetUp points the program and preferences folders, the update server, the public
 * key and the browser hook at test values, and TearDown empties each again. Entry serves a payload
 * and builds an update entry signed over it, ServeList serves the signed program list, Check runs
 * a fresh checker, and MessagesShown flattens the dialogs recorded meanwhile.
 */
#include "FlowFixture.h"

#include "platform/Files.h"
#include "update/UpdateSettings.h"
#include "update/ui/UpdateWindows.h"

void UpdateFlow::SetUp()
{
    platform::Folders::SetProgramFolder(program.path());
    platform::Folders::SetPreferencesFolder(prefs.path());
    update::SetUpdateServer(server.Address());
    update::SetUpdatePublicKey(updatetest::PublicKey());
    // Opened URLs are collected in opened rather than handed to a browser.
    update::SetBrowserForTests([this](const QUrl& url) { opened << url; });
    // The installed program is 1.0; its data file and help files carry their own versions.
    ASSERT_TRUE(platform::WriteFileAtomic(prefs.filePath("p.plist"),
                                          "<version>1.0</version><app_path>" + program.path().toUtf8() + "</app_path>"));
}

void UpdateFlow::TearDown()
{
    // The checker goes before the settings it was made under are cleared.
    checker.reset();
    platform::Folders::SetProgramFolder({});
    platform::Folders::SetPreferencesFolder({});
    update::SetUpdateServer({});
    update::SetUpdatePublicKey({});
    update::SetBrowserForTests({});
}

cUpdateInfo UpdateFlow::Entry(const QString& file, const QByteArray& payload, const QString& version)
{
    server.Serve("/files/" + file, {200, payload, -1});
    cUpdateInfo e;
    e.AppVersion = version;
    e.AppPref = "p.plist";
    // The same path passed to Serve above, so the download receives exactly that payload.
    e.DownloadURL = server.Url("/files/" + file).toString();
    e.DownloadFileName = file;
    // Signed over the very bytes served, so the entry's signature matches its download.
    e.DownloadFileSig = updatetest::Sign(payload);
    e.Description = "Better pumps";
    return e;
}

void UpdateFlow::ServeList(const QStringList& programs)
{
    server.Serve("/directlinks/updatelist2.html", {200, updatetest::SignedList(programs), -1});
}

void UpdateFlow::Check(bool automatic, std::function<void()> tick)
{
    checker = update::MakeChecker();
    // The timer lives only inside Check, so tick can fire only while CheckVersion itself runs the
    // event loop.
    QTimer timer;
    timer.setInterval(10);
    if (tick) QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start();
    checker->CheckVersion(UpdateNames, nullptr, automatic);
}

QStringList UpdateFlow::MessagesShown()
{
    QStringList texts;
    for (const auto& asked : dialogs->asked) {
        // Message entries join text and explanation with " | "; every other kind reads "kind:
        // text".
        if (asked.kind == "message") texts << asked.message.message + " | " + asked.message.explanation;
        else texts << asked.kind + ": " + asked.text;
    }
    return texts;
}
