/*
 * Builds the texts the update checker shows from plain values: the offer for an entry, the closing
 * message of a check by hand, progress lines in megabytes, and the notices for transfer, checksum,
 * folder and file failures. Each result is a MessageText. Its defaults give a single "OK" button
 * with a caution icon unless the builder sets otherwise.
 */
#include "update/UpdateTexts.h"

#include "platform/Text.h"

#include <QDir>
#include <cmath>

namespace update {

namespace {
// A message with the one button "OK".
MessageText notice(const QString& message, const QString& explanation)
{
    // Keeps the MessageText defaults: the one button "OK", no cancel or alternate button, and the
    // caution icon.
    MessageText t;
    t.message = message;
    t.explanation = explanation;
    return t;
}
} // namespace

std::optional<MessageText> OfferFor(const cUpdateInfo& e)
{
    MessageText t;
    t.message = QStringLiteral("A new version of ") + e.AppDisplayName + QStringLiteral(" is available.");
    // A blank line between the version and the description.
    t.explanation = QStringLiteral("Version: ") + e.AppVersion + QStringLiteral("\n\n") + e.Description;
    t.cancel = QStringLiteral("Cancel");
    t.icon = 0; // good news: a note, not an alarm
    // Action 1 and 3 get their own button, with the downloads page as the alternate. Action 0 and
    // 2 make the downloads page the main button and return without an alternate. Any other Action
    // offers nothing.
    switch (e.Action) {
    case 1: t.action = QStringLiteral("Download"); break;
    case 3: t.action = QStringLiteral("Install"); break;
    case 0:
    case 2: t.action = QStringLiteral("Go to Downloads page"); return t;
    default: return std::nullopt;
    }
    t.alternate = QStringLiteral("Go to Downloads page");
    return t;
}

std::optional<MessageText> ClosingMessage(int status)
{
    const QString later = QStringLiteral("Please try again later.");
    MessageText t;
    switch (status) {
    // Status 0 is ListRead, a verified list with nothing newer; 1 and 2 are ListNotVerified and
    // ListUnreadable.
    case 0: t = notice(QStringLiteral("No updates are available at this time."), QString()); break;
    case 1: t = notice(QStringLiteral("Had trouble reading update list"), later); break;
    case 2: t = notice(QStringLiteral("Couldn't read update list from server."), later); break;
    default: return std::nullopt;
    }
    // A note when there is simply nothing new, a stop icon when the list failed.
    t.icon = status == 0 ? 0 : 2;
    return t;
}

QString Megabytes(int64_t bytes)
{
    // 1048576 bytes make a megabyte. For 1572864 bytes: 1.5 times 100 is 150, rounded stays 150,
    // and divided back gives 1.5. For 1000000 bytes: 0.9537 times 100 is 95.37, rounded 95, giving
    // 0.95.
    const double hundredths = std::round(double(bytes) / 1048576.0 * 100.0);
    return platform::Str(hundredths / 100.0);
}

QString ProgressText(int64_t received, int64_t total)
{
    return Megabytes(received) + QStringLiteral(" MB of ") + Megabytes(total) + QStringLiteral(" MB");
}

QString ProgressTitle(const QString& displayName) { return QStringLiteral("Downloading ") + displayName; }

QString DownloadErrorText(int code)
{
    switch (code) {
    case 1: return QStringLiteral("Could not create destination file.");
    case 100: return QStringLiteral("Open driver.");
    case 102: return QStringLiteral("The connection was lost.");
    case 103: return QStringLiteral("Could not resolve the address of the update server.");
    case 105: return QStringLiteral("Address in Use.");
    case 106: return QStringLiteral("Invalid State.");
    case 107: return QStringLiteral("Invalid Port.");
    case 108: return QStringLiteral("Out of memory.");
    // Codes not listed, such as 101 and 104, read "Unknown Error".
    default: return QStringLiteral("Unknown Error");
    }
}

MessageText DownloadError(int code)
{
    return notice(QStringLiteral("An error occured in downloading the update."),
            QStringLiteral("Error ") + QString::number(code) + QStringLiteral(": ") + DownloadErrorText(code));
}

MessageText ChecksumError()
{
    return notice(QStringLiteral("Checksum Error"),
            QStringLiteral("There was an MD5 checksum error, which usually means the download was incomplete.  "
                           "You may rerun the updater and try again."));
}

MessageText ReadOnlyFolder()
{
    return notice(QStringLiteral("Unable to download file, the Duvaro Rozeze directory is read-only."),
            QStringLiteral("Duvaro Rozeze must be able to write to its own directory to perform updates."));
}

MessageText FileFailure(const QString& what, const QString& path, const QString& reason)
{
    // Native separators show the path as the platform writes it, for example with backslashes on
    // Windows.
    return notice(what, QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
}

} // namespace update
