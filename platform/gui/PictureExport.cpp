/*
 * Saves a picture in a file and format chosen through a dialog. Filters are built from the formats
 * Qt's image writer reports, with aliases merged under one canonical suffix. Once the user has
 * chosen a path, the format is settled from the path's suffix or the chosen filter. The picture is
 * then encoded in memory and the bytes go to WriteFileAtomic. An encoding failure therefore never
 * touches the disk.
 */
#include "platform/gui/PictureExport.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace platform {

namespace {
// Suffixes that name one format; the first is the one appended.
const std::map<QByteArray, QByteArray> kAliases = {{"jpeg", "jpg"}, {"tiff", "tif"}};

QByteArray Canonical(const QByteArray& format)
{
    const auto alias = kAliases.find(format);
    // A format without an alias names itself: "png" stays "png", while "jpeg" gives "jpg".
    return alias == kAliases.end() ? format : alias->second;
}

// Icon formats shrink a picture to a thumbnail, so they are not offered.
bool Offered(const QByteArray& format)
{
    return format != "ico" && format != "cur" && format != "icns";
}

bool Writable(const QByteArray& format)
{
    return Offered(format) && QImageWriter::supportedImageFormats().contains(format);
}

void Tell(const QString& text, QObject* parent) { Dialogs().messageBox(text, parent); }
} // namespace

QStringList PictureFilters()
{
    // std::map keeps the groups in alphabetical order of canonical name until PNG is moved to the
    // front.
    std::map<QByteArray, QStringList> patterns; // canonical format -> its suffixes
    for (const QByteArray& f : QImageWriter::supportedImageFormats()) {
        const QByteArray lower = f.toLower();
        if (!Offered(lower)) continue;
        patterns[Canonical(lower)] << QStringLiteral("*.") + QString::fromLatin1(lower);
    }
    QStringList filters;
    for (auto& [format, suffixes] : patterns) {
        // mid(2) drops "*.". For the jpg group, "*.jpg" then leads "*.jpeg", giving "JPEG (*.jpg
        // *.jpeg)".
        std::sort(suffixes.begin(), suffixes.end(), [&](const QString& a, const QString& b) {
            // The canonical suffix leads, so that it is the one appended.
            const bool aFirst = a.mid(2).toLatin1() == format;
            const bool bFirst = b.mid(2).toLatin1() == format;
            return aFirst != bFirst ? aFirst : a < b;
        });
        const QString name = format == "jpg" ? QStringLiteral("JPEG") : QString::fromLatin1(format).toUpper();
        filters << name + QStringLiteral(" (") + suffixes.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    // Being stable, the partition keeps the other filters in their alphabetical order behind PNG.
    std::stable_partition(filters.begin(), filters.end(),
                          [](const QString& f) { return f.startsWith(QLatin1String("PNG ")); });
    return filters;
}

QByteArray PictureFormatFor(QString& path, const QString& chosenFilter)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    // "chart.JPEG" keeps its name and writes "jpeg". "chart" with the JPEG filter becomes
    // "chart.jpg". An unwritable suffix is kept and the new one is appended, so "chart.v2" becomes
    // "chart.v2.jpg".
    if (!suffix.isEmpty() && Writable(suffix)) return suffix;
    const auto first = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(chosenFilter);
    QByteArray format = first.hasMatch() ? first.captured(1).toLower().toLatin1() : QByteArray("png");
    // A filter with no "*.suffix", or one naming an unwritable format, falls back to PNG.
    if (!Writable(format)) format = "png";
    path += QLatin1Char('.') + QString::fromLatin1(format);
    return format;
}

bool SavePicture(const QImage& picture, const QString& title, const QString& suggestedName, QObject* parent)
{
    if (picture.isNull()) {
        Tell(QStringLiteral("The picture could not be made, so nothing was saved."), parent);
        return false;
    }
    FileDialogSpec spec;
    spec.title = title;
    spec.suggestedName = suggestedName;
    spec.filters = PictureFilters();
    spec.parent = parent;
    QString chosenFilter;
    QString path = Dialogs().savePicture(spec, chosenFilter);
    // An empty path means the dialog was cancelled, which is not told to the user.
    if (path.isEmpty()) return false;
    const QByteArray format = PictureFormatFor(path, chosenFilter);

    // Encoding into memory first means the file is written only once the whole picture has
    // encoded.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture)) {
        Tell(QStringLiteral("The picture could not be written as %1: %2.")
                 .arg(QString::fromLatin1(format).toUpper(), writer.errorString()),
             parent);
        return false;
    }
    QString error;
    if (!WriteFileAtomic(path, bytes, &error)) {
        Tell(QStringLiteral("The picture could not be saved as \"%1\": %2.").arg(path, error), parent);
        return false;
    }
    return true;
}

} // namespace platform
