#pragma once
// The program's one vault table, float assembly table and tank picture
// (Globals::QTM, Globals::Floats, Globals::TankPicture), made on first use and kept
// until the program ends.
class QTMClassType;
class FloatClassType;
class QImage;

namespace Dosing {

QTMClassType& Vaults();
FloatClassType& FloatTable();
QImage& TankPicture();

} // namespace Dosing
