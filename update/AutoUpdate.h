#pragma once
// One update check: reads the signed list, finds the installed versions, offers each
// newer item in turn, and downloads, verifies and keeps an accepted one. Waiting runs
// an event loop, so the windows stay responsive and no CPU is spent while waiting.
#include "platform/net/HttpClient.h"
#include "update/UpdateInfo.h"
#include "update/UpdateInstall.h"
#include "update/UpdateTexts.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

class QEventLoop;

// The items a check asks about: the program, its data file and its help files.
inline const QString UpdateNames =
    QStringLiteral("DuvaroZozido,DuvaroZozido Data File,DuvaroZozido Help Files");

class cAutoUpdate : public QObject {
    Q_OBJECT
public:
    cAutoUpdate();
    ~cAutoUpdate() override;

    // What the window layer provides. The progress window is reached anew on every
    // update, so one closed with its close box comes back with the next progress.
    std::function<void(const QString& title, qint64 maximum, qint64 value, const QString& text)> ShowProgress;
    std::function<void()> CloseProgress;
    std::function<void(const QUrl&)> OpenInBrowser;

    bool DownloadComplete = false;
    bool DownloadError = false;
    bool DownloadCancel = false;
    std::vector<cUpdateInfo> ProgramList;
    int32_t CurrentIndex = 0;
    QString DownloadedFile; // the verified download in the program folder's "temp"

    // Runs one check; every dialog is attached to parent. An automatic check stays
    // silent unless it has something to offer. A second call while one runs does nothing.
    void CheckVersion(const QString& names, QObject* parent, bool automatic);
    bool IsRunning() const { return running_; }
    int32_t Status() const { return UpdateAvailableStatus; }

    // Downloads entry index and returns once it has been kept, has failed or was cancelled.
    void Download(int32_t index);
    // The progress window's Cancel: stops the transfer; its late events are ignored.
    void Cancel();
    int32_t DisplayMessage(const update::MessageText& text, QObject* parent);
    void ProcessDownload();

    void Event_ReceiveProgress(qint64 received, qint64 total);
    void Event_DownloadComplete(int status, const QByteArray& body);
    void Event_Error(int code);

    // The largest download accepted, so a wrong answer cannot exhaust memory.
    static constexpr qint64 MaxDownloadBytes = 512LL * 1024 * 1024;
    // The largest update list accepted: a list of three items is a few kilobytes.
    static constexpr qint64 MaxListBytes = 1024LL * 1024;

protected:
    int32_t UpdateAvailableStatus = 0;
    void GetUpdateList(const QUrl& address, const QString& names);

private:
    void offer(int32_t index, QObject* parent);
    void openDownloadsPage();
    bool transferring() const;
    void endWait();
    void closeProgress();
    void reportFileFailure(const update::FileResult& result);

    bool running_ = false;
    bool quiet_ = false;
    QObject* parent_ = nullptr;
    QEventLoop* wait_ = nullptr;
    platform::net::HttpDownload socket_;
};
