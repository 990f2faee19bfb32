#pragma once
// Every text the update checker shows, built from plain values so each is tested alone.
#include "update/UpdateInfo.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace update {

struct MessageText {
    QString message;
    QString explanation;
    QString action = QStringLiteral("OK");
    QString cancel;    // empty: no cancel button
    QString alternate; // empty: no alternate button
    int icon = 1;      // 0 note, 1 caution, 2 stop
};

// The offer for a newer entry; none for an Action that offers nothing.
std::optional<MessageText> OfferFor(const cUpdateInfo& entry);
// What a check by hand that offered nothing says, by the list's status; none for an unknown status.
std::optional<MessageText> ClosingMessage(int status);

// n bytes in megabytes to the nearest hundredth, shortest form: 1572864 -> "1.5".
QString Megabytes(int64_t bytes);
QString ProgressText(int64_t received, int64_t total);
QString ProgressTitle(const QString& displayName);

// The text of a transfer failure code.
QString DownloadErrorText(int code);
MessageText DownloadError(int code);
MessageText ChecksumError();
MessageText ReadOnlyFolder();
// A file operation after the download failed: what (a sentence), on which path, and why.
MessageText FileFailure(const QString& what, const QString& path, const QString& reason);

} // namespace update
