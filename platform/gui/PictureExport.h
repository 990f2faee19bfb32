#pragma once
// Saving a picture the program made in a file and format the user chooses. Only the
// formats this installation can really write are offered; the file is written
// through a temporary file and a rename, so a failed write leaves an old file whole.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;
class QObject;

namespace platform {

// One filter per writable format, "PNG (*.png)" first; aliases share one filter
// ("JPEG (*.jpg *.jpeg)"). Icon formats, which would shrink the picture, are left out.
QStringList PictureFilters();

// The format to write for a chosen path: its suffix when that is writable, else the
// chosen filter's first suffix, which is then appended to path.
QByteArray PictureFormatFor(QString& path, const QString& chosenFilter);

// Asks for the file, writes it and answers whether a file was written. A null
// picture, an encoding failure or a failed write is told to the user; a cancelled
// dialog is not.
bool SavePicture(const QImage& picture, const QString& title, const QString& suggestedName, QObject* parent);

} // namespace platform
