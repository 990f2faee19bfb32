/*
 * Builds each value box of the dosing-package report from a TankState: labels and units as comma
 * lists, and values as texts padded with two spaces. Head, pump flow and drain-back volume come
 * from Hydraulics::ResultsAsShown and are converted when metricFlag is set. The tank fields of the
 * design are printed as stored. Each function only reads the state and returns a fresh BoxContent.
 */
#include "reports/TankBoxes.h"

#include "core/CalcOperatingPoint.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "reports/ReportNumbers.h"

namespace reports {

namespace {
const QString kPad = QStringLiteral("  "); // digits line up short of the column's right edge

// Unit codes of Globals::UnitConvert.
constexpr int32_t kMetre = 3, kFoot = 5, kLitre = 6, kGallon = 7;

// Results of no calculation print as a value that is no number does.
float HeadFeet(const TankState& t)
{
    const float tdh = Hydraulics::ResultsAsShown(t.sys).TDH;
    return t.metricFlag ? Globals::UnitConvert(tdh, kMetre, kFoot) : tdh;
}

float FlowGpm(const TankState& t)
{
    // L/s to gallons per minute.
    const float flow = Hydraulics::ResultsAsShown(t.sys).ActualFlowRate;
    // Converting litres to gallons gives gallons per second, and the 60 makes it per minute: 1 L/s
    // is about 0.264 gal, times 60 is about 15.85 gpm.
    return t.metricFlag ? Globals::UnitConvert(flow, kLitre, kGallon) * 60.f : flow;
}

float DrainBackGallons(const TankState& t)
{
    const float volume = Hydraulics::ResultsAsShown(t.sys).VolTransPreV;
    return t.metricFlag ? Globals::UnitConvert(volume, kLitre, kGallon) : volume;
}

// A window's number text to n decimals; a text that is no number ("---") stays as it is.
QString LabelDecimals(const QString& text, int32_t places)
{
    bool number = false;
    text.trimmed().toDouble(&number);
    // The check and the formatting use the trimmed text, but a non-number keeps its spaces. For
    // example, " 2.5 " with 2 places goes to FormatDecimal as "2.5".
    return number ? Globals::FormatDecimal(text.trimmed(), places) : text;
}
} // namespace

BoxContent PackageBox(const TankState& t)
{
    BoxContent box{QStringLiteral("Package"), QStringLiteral("Model:"), {t.packageName}, {}};
    // Only the first row has a value; each label appended below is a row with none. The options of
    // the system are listed under the model, one label line each.
    box.hasUnits = false;
    box.labels += t.pressurized ? QStringLiteral(",  Pressurized System") : QStringLiteral(",  Non-Pressurized System");
    // DKDosing 0 and 1 pick demand or timed dose; any other value adds neither line.
    if (t.sys.DKDosing == 0) box.labels += QStringLiteral(",  Demand Dose");
    if (t.sys.DKDosing == 1) box.labels += QStringLiteral(",  Timed Dose");
    // The extra spaces indent the timer line within the label column.
    if (t.sys.DKAnalogTimer == 1) box.labels += QStringLiteral(",       Analog Timer");
    if (t.sys.DKColdWeather == 1) box.labels += QStringLiteral(",  Cold Weather w/Drain-Back");
    if (t.sys.DKColdWeather == 2) box.labels += QStringLiteral(",  Cold Weather w/Kit");
    return box;
}

BoxContent FlowsBox(const TankState& t)
{
    BoxContent box{QStringLiteral("Flows"), QStringLiteral("Total Dynamic Head,Pump Flow Rate,Design Flow Rate"), {},
                   QStringLiteral("feet,gpm,gpd")};
    box.valueAlign = 2;
    // Rows pair with labels and units by position, so this order must follow the label list: head,
    // pump flow, design flow.
    box.values << PlainDecimals(HeadFeet(t), 1) + kPad << PlainDecimals(FlowGpm(t), 1) + kPad
               << PlainDecimals(t.sys.DKGalsPerDay, 0) + kPad;
    return box;
}

BoxContent FloatsBox(const TankState& t)
{
    BoxContent box{QStringLiteral("Floats"), t.floatFunctions.join(QLatin1Char(',')), {}, {}};
    box.valueAlign = 2;
    // The depths are taken in this fixed order, so the i-th float label gets the i-th depth.
    // Labels past the fourth get no value, and fewer labels leave the last depths out.
    const float depths[] = {t.sys.DKFloatHWA, t.sys.DKFloatOn, t.sys.DKFloatOff, t.sys.DKFloatRO};
    const qsizetype n = Fields(box.labels).size();
    for (qsizetype i = 0; i < n && i < 4; ++i) box.values << Plain(depths[i]) + kPad;
    // One "inches" field per label, so the unit rows match the label rows in number.
    box.units = QStringList(n, QStringLiteral("inches")).join(QLatin1Char(','));
    return box;
}

BoxContent TimerBox(const TankState& t)
{
    BoxContent box{QStringLiteral("Timer Settings"), QStringLiteral("Doses per Day:,On Time:,Off Time:"), {},
                   QStringLiteral(",min,hours")};
    box.values << LabelDecimals(t.dosesPerDay, 0) + kPad << LabelDecimals(t.timerOn, 2) + kPad
               << LabelDecimals(t.timerOff, 2) + kPad;
    return box;
}

BoxContent TankVolumesBox(const TankState& t)
{
    BoxContent box{QStringLiteral("Tank Volumes"), {}, {}, QStringLiteral("gals,gals,gals")};
    box.valueAlign = 2;
    // Demand dosing (0) calls the third volume a dose volume; any other value calls it surge. Both
    // show the same DKTankSurge figure.
    box.labels = t.sys.DKDosing == 0 ? QStringLiteral("Freeboard,Reserve Volume,Dose Volume")
                                     : QStringLiteral("Freeboard,Reserve Volume,Surge Volume");
    box.values << PlainDecimals(t.sys.DKTankFreeboard, 1) + kPad << PlainDecimals(t.sys.DKTankReserve, 1) + kPad
               << PlainDecimals(t.sys.DKTankSurge, 1) + kPad;
    // Only the drain-back cold-weather option adds a fourth row. Label, value and unit are each
    // appended so the three lists stay the same length.
    if (t.sys.DKColdWeather == 1) {
        box.labels += QStringLiteral(",DrainBack Volume");
        box.values << PlainDecimals(DrainBackGallons(t), 1) + kPad;
        box.units += QStringLiteral(",gals");
    }
    return box;
}

} // namespace reports
