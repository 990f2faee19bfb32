/*
 * Defines the program-wide variables declared in Globals.h with their start values. ResetForTests
 * puts each one back to that value, so one test's state does not carry into the next.
 */
#include "core/Globals.h"

namespace Globals {

std::shared_ptr<SystemType> SysVal;
bool WeNeedToSaveFlag = false;
std::shared_ptr<PipeClassType> PipeData;
int32_t MetricFlag = 0;
QString OpenSaveFileName;
QString OpenSaveFilePath;
std::array<std::shared_ptr<PrefType>, 2> PrefValues;
std::shared_ptr<QTMClassType> QTM;
std::shared_ptr<QImage> TankPicture;
std::shared_ptr<platform::XmlDocument> PumpDataXML;
std::shared_ptr<FloatClassType> Floats;
std::shared_ptr<Printer> myPrinter;
int32_t RoundFlag = 0;
std::vector<ChartDataType> PumpData;
int32_t OpPointLoc = 0;
std::vector<std::array<QString, 2>> HelpMenuFiles;

void ResetForTests()
{
    SysVal.reset();
    WeNeedToSaveFlag = false;
    PipeData.reset();
    MetricFlag = 0;
    OpenSaveFileName.clear();
    OpenSaveFilePath.clear();
    // Empties both slots, US and metric; the array itself always keeps its two entries.
    PrefValues = {};
    QTM.reset();
    TankPicture.reset();
    PumpDataXML.reset();
    Floats.reset();
    myPrinter.reset();
    RoundFlag = 0;
    PumpData.clear();
    OpPointLoc = 0;
    HelpMenuFiles.clear();
}

} // namespace Globals
