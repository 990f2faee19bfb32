/*
 * Creates each global table or picture on its first call and returns a reference to it, so later
 * calls share that same object. The tank picture starts as an RGB32 image of kTankPictureWidth by
 * kTankPictureHeight, filled white.
 */
#include "dosing/DosingTables.h"

#include "core/Globals.h"
#include "dosing/FloatClassType.h"
#include "dosing/QTMClassType.h"
#include "dosing/TankDrawing.h"

#include <QImage>

namespace Dosing {

QTMClassType& Vaults()
{
    if (!Globals::QTM)
        Globals::QTM = std::make_shared<QTMClassType>();
    return *Globals::QTM;
}

FloatClassType& FloatTable()
{
    if (!Globals::Floats)
        Globals::Floats = std::make_shared<FloatClassType>();
    return *Globals::Floats;
}

QImage& TankPicture()
{
    if (!Globals::TankPicture) {
        Globals::TankPicture = std::make_shared<QImage>(kTankPictureWidth, kTankPictureHeight, QImage::Format_RGB32);
        Globals::TankPicture->fill(Qt::white);
    }
    return *Globals::TankPicture;
}

} // namespace Dosing
