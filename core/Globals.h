#pragma once
// Program-wide state shared by windows, calculations, files and reports, and the
// numeric and text helpers every subsystem uses. Objects start empty (null) and
// are created at the application's and the main window's opening.
#include "core/ChartRecords.h"
#include "core/SystemType.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class PipeClassType;
class PrefType;
class QTMClassType;
class FloatClassType;
class Printer;
class QImage;
namespace platform {
class XmlDocument;
class PopupRows;
}

namespace Globals {

extern std::shared_ptr<SystemType> SysVal;
extern bool WeNeedToSaveFlag;
extern std::shared_ptr<PipeClassType> PipeData;
extern int32_t MetricFlag; // 0 US customary, 1 metric
extern QString OpenSaveFileName;
extern QString OpenSaveFilePath;
extern std::array<std::shared_ptr<PrefType>, 2> PrefValues; // 0 US and program-wide, 1 metric
extern std::shared_ptr<QTMClassType> QTM;
extern std::shared_ptr<QImage> TankPicture; // 2800 x 2155
extern std::shared_ptr<platform::XmlDocument> PumpDataXML;
extern std::shared_ptr<FloatClassType> Floats;
extern std::shared_ptr<Printer> myPrinter;
extern int32_t RoundFlag;
extern std::vector<ChartDataType> PumpData;
extern int32_t OpPointLoc;
extern std::vector<std::array<QString, 2>> HelpMenuFiles; // menu item name, help file name

// The untitled project's name.
inline const QString UntitledName = QStringLiteral("Untitled.kvkp");

// Numeric and unit helpers. Unit codes: 1 mm, 2 cm, 3 m, 4 in, 5 ft, 6 litre, 7 US gallon.
float UnitConvert(float value, int32_t fromUnit, int32_t toUnit);
QString FormatDecimal(const QString& s, int32_t places);
float StringDivision(const QString& s);
// A size typed as a fraction ("3/16") or a decimal, as a design or a file keeps it: a
// fraction with no finite value ("1/", "3/0", "0/0") counts as no size, never as infinity.
float FractionValue(const QString& s);
// The text a size box is left showing: a fraction with a finite value as typed, a
// fraction without one as its stored size ("0"), a decimal as platform::StoredSingleText.
QString StoredFractionText(const QString& s);
float HalfRound(float x);
float HalfCeil(float x);
float HalfFloor(float x);
bool FPop(const QString& op, float a, float b, int32_t digits);

// Text, list and message helpers.
QString ParseKey(const QString& key, const QString& text, int32_t n);
int32_t InList(const QString& list, const QString& item, const QString& delimiter);
int32_t FindPopIndex(const QString& text, const platform::PopupRows* popup, int32_t defaultIndex);
int32_t DisplayMessage(const QString& message, const QString& explanation,
                       const QString& actionCaption, const QString& cancelCaption,
                       const QString& alternateCaption, int32_t icon, QObject* parent);

// Test seam: every variable back to its start value.
void ResetForTests();

} // namespace Globals
