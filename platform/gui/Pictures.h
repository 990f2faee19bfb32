#pragma once
// The pictures that come with the program, from the resources folder. Each accessor
// loads its file on first use and keeps it; a file that is missing or unreadable
// answers null and is tried again at the next call.
#include <QImage>
#include <QString>
#include <memory>

namespace Pictures {

using Picture = std::shared_ptr<QImage>;

// Any picture of the resources folder by file name, with the same caching.
Picture Load(const QString& fileName);

Picture TDH_Mac_Meters();
Picture TDH_Mac_Feet();
Picture KVRLogoSmall();
Picture Print_TDH_Feet();
Picture Print_TDH_Meters();
Picture Print_KVRLogo();
Picture KVRLogoSmall1();
Picture TankCutaway();
Picture ColdWeather();
Picture DrainBack();
Picture Two();
Picture Baffle();
Picture DrainBack1();
Picture ColdWeather1();
Picture Tank1();
Picture DuvaroZozidoSplash();

// Test seam: forget every cached picture.
void ResetForTests();

} // namespace Pictures
