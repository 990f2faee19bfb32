#pragma once
// Where the user's own files live. One identifier names all three of them, so a
// second build of the program with another identifier never reads our files.
#include <QString>

namespace prefs {

// Reverse-domain name that begins the names of the user's files.
inline const QString PreferencesId = QStringLiteral("org.duvarorozeze.DuvaroRozeze");

// <preferences folder>/<id>.plist
QString PrefsFilePath();
// <preferences folder>/<id>.tankdata.xml: the user's tank catalogue.
QString UserTankFilePath();
// <program folder>/TankData.xml: the catalogue that comes with the program.
QString ProgramTankFilePath();
// <preferences folder>/<id>.recent.plist
QString RecentsFilePath();

} // namespace prefs
