/*
 * Runs one update check and any download it leads to. CheckVersion fetches and reads the signed
 * list, looks up installed versions and passes each entry that has an update to offer. offer shows
 * a dialog, then either downloads or opens the downloads page. Download starts socket_ and blocks
 * in a local QEventLoop. The socket's signals drive the Event_ handlers, which verify the body
 * before writing it to "temp"; ProcessDownload then saves or installs the file and removes it. The
 * three Download flags and wait_ are shared state: transferring() reads them, so events that
 * arrive after the wait ends are ignored.
 */
#include "update/AutoUpdate.h"

#include "core/ErrorReportingProperties.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "update/UpdateInstall.h"
#include "update/UpdateList.h"
#include "update/UpdateSettings.h"
#include "update/UpdateSignature.h"
#include "update/UpdateVersions.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

using namespace update;

namespace {
constexpr int ListTimeoutMs = 10000;
} // namespace

// These handlers only act while Download's loop is waiting, because each one checks transferring()
// first.
cAutoUpdate::cAutoUpdate()
{
    connect(&socket_, &platform::net::HttpDownload::Progress, this, &cAutoUpdate::Event_ReceiveProgress);
    connect(&socket_, &platform::net::HttpDownload::Completed, this, &cAutoUpdate::Event_DownloadComplete);
    connect(&socket_, &platform::net::HttpDownload::Failed, this, &cAutoUpdate::Event_Error);
}

cAutoUpdate::~cAutoUpdate() { socket_.Abort(); }

void cAutoUpdate::CheckVersion(const QString& names, QObject* parent, bool automatic)
{
    // Dialogs and the nested event loop can deliver a second call while one is still running, and
    // this guard turns that call away.
    if (running_) return;
    running_ = true;
    quiet_ = automatic;
    parent_ = parent;
    // spot is raised as each stage is reached, from 1 after the list is read to 4 after the
    // offers.
    Guarded("cUpdate_CheckVersion", [&](int& spot) {
        GetUpdateList(UpdateListAddress(), names);
        spot = 1;
        if (!ProgramList.empty()) GetVersionInfo(ProgramList, platform::Folders::PreferencesFolder());
        spot = 2;
        bool found = false;
        for (size_t i = 0; i < ProgramList.size(); ++i) {
            if (!ProgramList[i].UpdateAvailable) continue;
            found = true;
            spot = 3;
            offer(int32_t(i), parent);
        }
        spot = 4;
        // An automatic check stays silent here. A manual check with nothing to offer shows the
        // closing message for the current status, if ClosingMessage returns one.
        if (found || automatic) return;
        if (auto closing = ClosingMessage(UpdateAvailableStatus)) DisplayMessage(*closing, parent);
    });
    running_ = false;
}

void cAutoUpdate::GetUpdateList(const QUrl& address, const QString& names)
{
    const platform::net::HttpResult answer = platform::net::HttpGet(address, ListTimeoutMs, MaxListBytes);
    // No answer or a non-success status sets ListUnreadable and leaves ProgramList as it was.
    if (!answer.answered || !platform::net::IsSuccess(answer.status)) {
        UpdateAvailableStatus = ListUnreadable;
        return;
    }
    UpdateList list = ReadUpdateList(answer.body, names, UpdatePublicKey(), address, quiet_);
    UpdateAvailableStatus = list.status;
    ProgramList = std::move(list.entries);
}

void cAutoUpdate::offer(int32_t index, QObject* parent)
{
    const cUpdateInfo& e = ProgramList[size_t(index)];
    const auto text = OfferFor(e);
    if (!text) return;
    const int32_t answer = DisplayMessage(*text, parent);
    // Only Action 1 or 3 downloads. For example, Action 2 answered 1 opens the page, Action 1
    // answered 2 opens the page, and an answer of 0 does nothing.
    const bool downloads = e.Action == 1 || e.Action == 3;
    if (answer == 1 && downloads) Download(index);
    else if (answer == 1 || answer == 2) openDownloadsPage();
}

void cAutoUpdate::openDownloadsPage()
{
    if (OpenInBrowser) OpenInBrowser(DownloadsPage());
}

int32_t cAutoUpdate::DisplayMessage(const MessageText& text, QObject* parent)
{
    // The result stays 0 unless the dialog's answer is assigned. Any answer other than 1 or 2 also
    // maps to 0.
    int32_t result = 0;
    Guarded("cUpdate_DisplayMessage", [&](int&) {
        platform::MessageDialogSpec dialog;
        dialog.message = text.message;
        dialog.explanation = text.explanation;
        dialog.actionCaption = text.action;
        dialog.cancelCaption = text.cancel;
        dialog.alternateCaption = text.alternate;
        dialog.icon = text.icon;
        dialog.parent = parent;
        const int answer = platform::Dialogs().messageDialog(dialog);
        result = (answer == 1 || answer == 2) ? answer : 0;
    });
    return result;
}

void cAutoUpdate::Download(int32_t index)
{
    Guarded("cUpdate_Download", [&](int& spot) {
        const cUpdateInfo& e = ProgramList.at(size_t(index));
        // Entries are checked as the list is read; this holds for any caller.
        if (!IsPlainName(e.DownloadFileName) || !OnServer(QUrl(e.DownloadURL), UpdateServer())) return;
        const QString program = platform::Folders::ProgramFolder();
        const QString temp = QDir(program).filePath(QStringLiteral("temp"));
        const QFileInfo info(temp);
        // If "temp" exists, it must be a writable directory. Otherwise the program folder must be
        // writable so that mkdir can create it.
        const bool writable = info.exists() ? info.isDir() && info.isWritable() : QFileInfo(program).isWritable();
        if (!writable || (!info.exists() && !QDir().mkdir(temp))) {
            DisplayMessage(ReadOnlyFolder(), parent_);
            return;
        }
        spot = 1;
        DownloadedFile = QDir(temp).filePath(e.DownloadFileName);
        // The flags are cleared before Start, and wait_ is set, so transferring() is true for the
        // first event.
        DownloadComplete = DownloadError = DownloadCancel = false;
        CurrentIndex = index;
        QEventLoop loop;
        wait_ = &loop;
        socket_.Start(QUrl(e.DownloadURL), MaxDownloadBytes);
        // A maximum of 100 with a value of 0 shows an empty bar before the first progress event.
        if (ShowProgress) ShowProgress(QString(), 100, 0, QString());
        spot = 2;
        // Start may already have completed or failed, and endWait on a loop not yet running would
        // not stop a later exec.
        if (transferring()) loop.exec();
        wait_ = nullptr;
    });
    // The loop is local to the lambda, so wait_ is cleared here as well, in case the lambda left
    // before its own reset.
    wait_ = nullptr;
}

bool cAutoUpdate::transferring() const { return wait_ && !DownloadComplete && !DownloadError && !DownloadCancel; }

void cAutoUpdate::endWait()
{
    if (wait_) wait_->quit();
}

void cAutoUpdate::closeProgress()
{
    if (CloseProgress) CloseProgress();
}

void cAutoUpdate::Cancel()
{
    if (!transferring()) return;
    DownloadCancel = true;
    socket_.Abort(); // nothing was written: the download is kept in memory until verified
    closeProgress();
    endWait();
}

void cAutoUpdate::Event_ReceiveProgress(qint64 received, qint64 total)
{
    if (!transferring()) return;
    Guarded("ReceiveProgress", [&](int&) {
        const cUpdateInfo& e = ProgramList.at(size_t(CurrentIndex));
        if (ShowProgress) ShowProgress(ProgressTitle(e.AppDisplayName), total, received, ProgressText(received, total));
    });
}

void cAutoUpdate::Event_Error(int code)
{
    if (!transferring()) return;
    // The flag is set before the dialog, whose own event loop could otherwise let further socket
    // events through transferring().
    DownloadError = true;
    DisplayMessage(update::DownloadError(code), parent_);
    DownloadComplete = true;
    closeProgress();
    endWait();
}

void cAutoUpdate::Event_DownloadComplete(int, const QByteArray& body)
{
    if (!transferring()) return;
    Guarded("DownloadComplete", [&](int& spot) {
        const cUpdateInfo& e = ProgramList.at(size_t(CurrentIndex));
        // The bytes verified are the bytes written: nothing reaches the disk unverified.
        const bool verified = RSA_CheckSig(body, e.DownloadFileSig, UpdatePublicKey(), false);
        spot = 1;
        QString error;
        // A verified body that fails to write reports DownloadError(1). A body that fails
        // verification reports ChecksumError and is never written.
        if (!verified || !platform::WriteFileAtomic(DownloadedFile, body, &error)) {
            DownloadError = true;
            closeProgress();
            DisplayMessage(verified ? update::DownloadError(1) : ChecksumError(), parent_);
            DownloadComplete = true;
            return;
        }
        spot = 2;
        // This is set before ProcessDownload, so socket events during its dialogs are ignored.
        DownloadComplete = true;
        ProcessDownload();
    });
    // Outside the lambda, so the wait ends whichever way the lambda returned.
    endWait();
}

void cAutoUpdate::reportFileFailure(const FileResult& result)
{
    DisplayMessage(FileFailure(result.what, result.path, result.reason), parent_);
}

void cAutoUpdate::ProcessDownload()
{
    Guarded("cUpdate_ProcessDownload", [&](int& spot) {
        closeProgress();
        const cUpdateInfo& e = ProgramList.at(size_t(CurrentIndex));
        FileResult kept;
        // Action 1 copies the file to a folder the user picks. Action 3 installs it under the
        // program folder at FileLocation. Any other action leaves the file in "temp".
        if (e.Action == 1) {
            platform::FileDialogSpec chooser;
            chooser.title = QStringLiteral("Choose a folder for ") + e.DownloadFileName;
            chooser.folder = platform::Folders::DesktopFolder();
            chooser.parent = parent_;
            const QString folder = platform::Dialogs().selectFolder(chooser);
            if (folder.isEmpty()) return; // the download stays in "temp"
            spot = 1;
            kept = SaveCopy(DownloadedFile, folder);
        } else if (e.Action == 3) {
            spot = 2;
            kept = InstallItem(DownloadedFile, platform::Folders::ProgramFolder(), e.FileLocation, e.AppName);
        } else {
            return;
        }
        spot = 3;
        // The temp file is removed even when keeping it failed. Each failure gets its own message.
        if (!kept.ok) reportFileFailure(kept);
        const FileResult removed = RemoveFile(DownloadedFile);
        if (!removed.ok) reportFileFailure(removed);
    });
}
