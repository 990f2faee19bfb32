/*
 * Checks a dosing design's float depths and tank volumes and keeps one mark per field. Help texts
 * for the dosing controls sit alongside the checks. CheckParams runs its rules in a fixed order,
 * and each failing rule overwrites its field's mark. Depths are measured in inches from the top of
 * the tank down, so a larger number is a deeper float. All comparisons go through Globals::FPop at
 * precision 1, which the header describes as tenths.
 */
#include "dosing/DosingChecks.h"

#include "core/Globals.h"
#include "core/SystemType.h"

namespace Dosing {

namespace {

bool Greater(float a, float b) { return Globals::FPop(QStringLiteral(">"), a, b, 1); }
bool Less(float a, float b) { return Globals::FPop(QStringLiteral("<"), a, b, 1); }
bool AtMost(float a, float b) { return Globals::FPop(QStringLiteral("<="), a, b, 1); }

// Replaces any earlier reason, so a field that breaks several rules shows only the text of the
// last one checked.
void Fail(FieldMark& mark, const QString& reason)
{
    mark.failed = true;
    mark.reason = reason;
}

QString StemText(const char* prefix, int32_t limit)
{
    return QString::fromLatin1(prefix) + QString::number(limit) + QStringLiteral(" inches.");
}

} // namespace

std::array<FieldMark, kFloatFieldCount> CheckParams(const SystemType& s, int32_t n, int32_t stem)
{
    std::array<FieldMark, kFloatFieldCount> m;
    const float hwa = s.DKFloatHWA, on = s.DKFloatOn, off = s.DKFloatOff, ro = s.DKFloatRO;
    // Gives the depth of the inlet invert below the top, lid included: height 60, invert height 50
    // and lid 4 give 14.
    const auto invertDepth =
        static_cast<float>(double(s.DKTankHeight) - s.DKTankInvertHeight + s.DKTankLidThickness);
    // The lowest float may hang 2 inches below the stem, each float above it 2 inches higher.
    auto limit = [&](int32_t k) { return stem + 2 - 2 * (n - k); };
    const char* lower = "The depth of this float can not be lower than ";

    // An HWA float shallower than the inlet invert fails.
    if (Less(hwa, invertDepth))
        Fail(m[HWA], QStringLiteral("The depth of the HWA float must be greater than the depth of the invert to inlet."));
    // Each float must sit at least 2 inches above the next one down. The HWA-to-On comparison runs
    // for any float count; the Off and RO comparisons run only when those floats exist.
    if (Greater(hwa, on - 2) || (n >= 3 && Greater(hwa, off - 2)) || (n >= 4 && Greater(hwa, ro - 2)))
        Fail(m[HWA], QStringLiteral("The depth of the HWA float must be less than the floats below it."));
    // This rule applies only to a three-float or four-float assembly. A two-float assembly has no
    // Off field to compare.
    if (n >= 3 && Greater(on, off - 2))
        Fail(m[On], QStringLiteral("The depth of the On float must be less than the float below it."));
    if (n >= 4 && Greater(off, ro - 2))
        Fail(m[Off], QStringLiteral("The depth of the Off float must be less than the float below it."));
    // These checks test each float against its own stem limit, and a check runs only when the
    // assembly has that many floats.
    if (n >= 1 && Greater(hwa, float(limit(1))))
        Fail(m[HWA], StemText(lower, limit(1)));
    if (n >= 2 && Greater(on, float(limit(2))))
        Fail(m[On], StemText(lower, limit(2)));
    if (n >= 3 && Greater(off, float(limit(3))))
        Fail(m[Off], StemText(lower, limit(3)));
    if (n >= 4 && Greater(ro, float(stem + 2)))
        Fail(m[RO], StemText("The depth of the this float can not be lower than ", stem + 2));
    // A volume of zero fails as well as a negative one, both judged at tenths.
    if (AtMost(s.DKTankReserve, 0))
        Fail(m[Reserve], QStringLiteral("The reserve volume can not be less than zero."));
    if (AtMost(s.DKTankSurge, 0))
        Fail(m[Surge], s.DKDosing == 0 ? QStringLiteral("The dose volume can not be less than zero.")
                                       : QStringLiteral("The surge volume can not be less than zero."));
    return m;
}

// Each of the six fields has its own text. A value outside the enum falls through to an empty
// string.
QString FieldHelpTag(FloatField field)
{
    switch (field) {
    case HWA: return QStringLiteral("Enter the depth of the high water alarm float (in inches) here.");
    case On:
        return QStringLiteral(
            "Enter the depth of the Pump On float (demand dosing) or Timer On/Off float (timed dosing).");
    case Off:
        return QStringLiteral("Enter the depth of the Pump Off float (demand dosing) or Redundant Off/Low Water "
                              "Alarm float (timed dosing).");
    case RO: return QStringLiteral("Enter the depth of the Redundant Off/Low Water Alarm float.");
    case Surge: return QStringLiteral("Enter the dose volume (demand dose) or surge volume (timed dose) here.");
    case Reserve: return QStringLiteral("Enter the reserve volume here.");
    }
    return {};
}

// Returns pairs of control name and help text. Both dosing radio buttons, and each label together
// with its value field, share a single string. The six float and volume controls reuse
// FieldHelpTag so that they match the plain tags.
std::vector<std::pair<const char*, QString>> DosingHelpTags(int32_t dosing)
{
    const QString dosingType = QStringLiteral(
        "Rozeze either demand dosing (dosing by the floats), or timed dosing (dosing by a digital or analog "
        "timer). Typically timed dosed systems have a timer-override function as part of the high water alarm "
        "float.");
    const QString freeboard =
        QStringLiteral("The volume of the tank from the invert of the inlet to the (inside) top of the tank");
    const QString reserve =
        QStringLiteral("The volume of the tank from the High Water Alarm float to the invert of the inlet");
    // With dosing 0 the surge is the span between the On and Off floats. Otherwise it is the span
    // from the High Water Alarm down to the Timer Off float.
    const QString surge = dosing == 0
                              ? QStringLiteral("The volume between the On float and the Off float.")
                              : QStringLiteral("The volume between the High Water Alarm float and the Timer Off float.");
    const QString drainBack = QStringLiteral(
        "The volume of the transport pipe from the tank to the discharge (or valve if a valve is present).  If a "
        "drain back configuration, you need to take in to account the drainback volume in your dose calculation "
        "to avoid under-dosing.");
    // Several texts separate paragraphs with "\r\r".
    return {
        {"rbDosing(0)", dosingType},
        {"rbDosing(1)", dosingType},
        {"cbAnalogTimer", QStringLiteral("Normally the dose timing is performed by a digital electronic timer.  If "
                                         "you want to use an analog style timer, check this box.")},
        {"cbColdWeather", QStringLiteral("Check this box if you need a cold weather configuration.  You may choose "
                                         "between a drainback or a cold weather kit.")},
        {"rbColdWeather(0)",
         QStringLiteral("The drain-back, cold weather configuration includes lid insulation and allows for the water "
                        "in the discharge pipe to drain back into the tank. Since the transport line is empty, you "
                        "will need to account for the drainback volume in your dose volume.")},
        {"rbColdWeather(1)", QStringLiteral("The cold weather kit includes lid insulation, and a taller riser to allow "
                                            "the tank and discharge pipe to be buried deeper.")},
        {"pmTanks",
         QStringLiteral("Rozeze the tank that you are using.  The tank selection allows Duvaro Rozeze to calculate "
                        "the reserve and surge/dose volumes.  You may add your own tanks in the Preferences section.")},
        {"efHWA", FieldHelpTag(HWA)},
        {"efPumpOn", FieldHelpTag(On)},
        {"efPumpOff", FieldHelpTag(Off)},
        {"efPumpRO", FieldHelpTag(RO)},
        {"efSurge", FieldHelpTag(Surge)},
        {"efReserve", FieldHelpTag(Reserve)},
        {"gbFloatSettings",
         QStringLiteral("You may either enter the float heights and have Duvaro Rozeze calculate the Dose/Surge and "
                        "Reserve volumes for you, or you may enter the tank volumes and have the program calculate "
                        "the float settings.\r\rAll float heights are measured from the top of the tank down to the "
                        "set screw on the float collar.")},
        {"pmQTM", QStringLiteral("Rozeze the pump vault your are using.")},
        {"stTVFreeboardLbl", freeboard},
        {"stTVFreeboard", freeboard},
        {"stTVReserveLbl", reserve},
        {"stTVReserve", reserve},
        {"stTVSurgelbl", surge},
        {"stTVSurge", surge},
        {"stTVDBVol", drainBack},
        {"stTVDBVollbl", drainBack},
    };
}

} // namespace Dosing
