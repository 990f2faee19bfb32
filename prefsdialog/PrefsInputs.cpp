// The default design inputs of the Pressurized and Non-Pressurized tabs: which
// control edits which field, storing an edit, loading a tab, the size menu that
// follows each class menu, and the unit switches.
#include "prefsdialog/PrefsInputs.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/Text.h"

namespace {
using F = QString PrefType::*;

// In the order the tabs are loaded: a class menu before its size menu.
const PrefsInputs::Input kInputs[] = {
    {"pmPDischSize", &PrefType::DischSize, 0, nullptr, nullptr},
    {"efPTransLenPreV", &PrefType::TransLenPreV, 0, nullptr, nullptr},
    {"pmPTransPCPreV", &PrefType::TransPCPreV, 0, "pmPTransSizePreV", &PrefType::TransSizePreV},
    {"pmPTransSizePreV", &PrefType::TransSizePreV, 0, nullptr, nullptr},
    {"pmPValveModel", &PrefType::ValveModel, 0, nullptr, nullptr},
    {"efPTransLenPostV", &PrefType::TransLenPostV, 0, nullptr, nullptr},
    {"pmPTransPCPostV", &PrefType::TransPCPostV, 0, "pmPTransSizePostV", &PrefType::TransSizePostV},
    {"pmPTransSizePostV", &PrefType::TransSizePostV, 0, nullptr, nullptr},
    {"efPManifoldLength", &PrefType::ManifoldLength, 0, nullptr, nullptr},
    {"pmPManifoldPC", &PrefType::ManifoldPC, 0, "pmPManifoldSize", &PrefType::ManifoldSize},
    {"pmPManifoldSize", &PrefType::ManifoldSize, 0, nullptr, nullptr},
    {"efPManifoldLift", &PrefType::ManifoldLift, 0, nullptr, nullptr},
    {"efPLateralsPerCell", &PrefType::LateralsPerCell, 0, nullptr, nullptr},
    {"efPLateralLength", &PrefType::LateralLength, 0, nullptr, nullptr},
    {"pmPLateralPC", &PrefType::LateralPC, 0, "pmPLateralSize", &PrefType::LateralSize},
    {"pmPLateralSize", &PrefType::LateralSize, 0, nullptr, nullptr},
    // The orifice size is one text in two fields; the listed form picks the row.
    {"cboPOrificeSize", &PrefType::OrificeSize, 0, nullptr, &PrefType::OrificeSizeStr},
    {"cboPResidualHead", &PrefType::ResidualHead, 0, nullptr, nullptr},
    {"cboPOrificeSpacing", &PrefType::OrificeSpacing, 0, nullptr, nullptr},
    {"pmPFlowmeter", &PrefType::Flowmeter, 0, nullptr, nullptr},
    {"efPAddon", &PrefType::Addon, 0, nullptr, nullptr},
    {"efPAddonLbl", &PrefType::AddonLbl, 0, nullptr, nullptr},
    {"pmNPDischSize", &PrefType::NPDischSize, 1, nullptr, nullptr},
    {"efNPTransLenPreV", &PrefType::NPTransLenPreV, 1, nullptr, nullptr},
    {"pmNPTransPCPreV", &PrefType::NPTransPCPreV, 1, "pmNPTransSizePreV", &PrefType::NPTransSizePreV},
    {"pmNPTransSizePreV", &PrefType::NPTransSizePreV, 1, nullptr, nullptr},
    {"pmNPValveModel", &PrefType::NPValveModel, 1, nullptr, nullptr},
    {"efNPTransLenPostV", &PrefType::NPTransLenPostV, 1, nullptr, nullptr},
    {"pmNPTransPCPostV", &PrefType::NPTransPCPostV, 1, "pmNPTransSizePostV", &PrefType::NPTransSizePostV},
    {"pmNPTransSizePostV", &PrefType::NPTransSizePostV, 1, nullptr, nullptr},
    {"efNPDischargeLift", &PrefType::NPDischargeLift, 1, nullptr, nullptr},
    {"efNPDesignFlow", &PrefType::NPDesignFlow, 1, nullptr, nullptr},
    {"pmNPFlowmeter", &PrefType::NPFlowmeter, 1, nullptr, nullptr},
    {"efNPAddon", &PrefType::NPAddon, 1, nullptr, nullptr},
    {"efNPAddonLbl", &PrefType::NPAddonLbl, 1, nullptr, nullptr},
};

// The model fills pipe menus through this view of a pop-up.
class MenuRows : public platform::EditablePopupRows {
public:
    // Forwards the four row operations to the menu it holds by reference, so a MenuRows must not
    // outlive that menu. Both users build it on the stack for a single call.
    explicit MenuRows(platform::PopupMenu& m) : m_(m) {}
    int ListCount() const override { return m_.ListCount(); }
    QString List(int row) const override { return m_.List(row); }
    void DeleteAllRows() override { m_.DeleteAllRows(); }
    void AddRows(const QStringList& rows) override { m_.AddRows(rows); }

private:
    platform::PopupMenu& m_;
};

// A list control's rows in each unit system, as '|'-separated text.
struct UnitList {
    const char* control;
    const char* us;
    const char* metric;
};
// Each US list has as many rows as its metric list, so a row index means the same position in
// both. For example, row 2 of the discharge size is 1.25 in US and 32 in metric.
const UnitList kPressurizedLists[] = {
    {"pmPDischSize", "1.00|1.0FC|1.25|1.50|2.00", "25|25FC|32|40|50"},
    {"cboPResidualHead", "1|2|3|4|5", "0.30|0.60|0.90|1.20|1.50"},
    {"cboPOrificeSize", "1/16|3/32|1/8|5/32|3/16|7/32|1/4", "1.60|2.40|3.20|4.00|4.80|5.60|6.40"},
    {"cboPOrificeSpacing", "1|1.5|2|2.5|3|3.5|4|4.5|5", "0.30|0.45|0.60|0.75|0.90|1.05|1.20|1.35|1.50"},
};
const UnitList kNonPressurizedLists[] = {{"pmNPDischSize", "1.00|1.0FC|1.25|1.50|2.00", "25|25FC|32|40|50"}};

// Labels: the text before the unit, then the US or metric unit.
struct UnitLabel {
    const char* control;
    const char* caption;
    const char* us;
    const char* metric;
};
const UnitLabel kPressurizedLabels[] = {
    {"stPDischSize", "Discharge Assembly Size", "inches", "mm"},
    {"stPTransLenPreV", "Transport Length Before Valve", "feet", "m"},
    {"stPTransSizePreV", "Transport Line Size", "inches", "mm"},
    {"stPTransLenPostV", "Transport Length After Valve", "feet", "m"},
    {"stPTransSizePostV", "Transport Line Size", "inches", "mm"},
    {"stPManifoldLift", "Lift to Manifold", "feet", "m"},
    {"stPManifoldLength", "Manifold Length", "feet", "m"},
    {"stPManifoldSize", "Manifold Line Size", "inches", "mm"},
    {"stPLateralLength", "Lateral Length", "feet", "m"},
    {"stPLateralSize", "Lateral Line Size", "inches", "mm"},
    {"stPOrificeSize", "Orifice Size", "inches", "mm"},
    {"stPResidualHead", "Residual Head at Last Orifice", "feet", "m"},
    {"stPOrificeSpacing", "Orifice Spacing", "feet", "m"},
    {"stPFlowmeter", "Flow Meter", "inches", "mm"},
    {"stPAddon", "'Add-on' Friction Losses", "feet", "m"},
};
// The lift label names metres too: a metric tab shows metric values throughout.
const UnitLabel kNonPressurizedLabels[] = {
    {"stNPDischSize", "Discharge Assembly Size", "inches", "mm"},
    {"stNPTransLenPreV", "Transport Length Before Valve", "feet", "m"},
    {"stNPTransSizePreV", "Transport Line Size", "inches", "mm"},
    {"stNPTransLenPostv", "Transport Length After Valve", "feet", "m"},
    {"stNPTransSizePostV", "Transport Line Size", "inches", "mm"},
    {"stNPFlowmeter", "Flow Meter", "inches", "mm"},
    {"stNPDesignFlowRate", "Design Flow Rate", "gpm", "L/s"},
    {"stNPAddon", "'Add-on' Friction Losses", "feet", "m"},
    {"stNPManifoldLift", "Lift to Discharge", "feet", "m"},
};

// Rebuilds each listed control's rows for the unit (0 is US, any other value metric) and restores
// the index it had, so a choice keeps its position: 1.25 at row 2 becomes 32. It then rewrites
// each label as caption plus unit, such as "Lateral Length (m)".
template <size_t NL, size_t NT>
void switchUnits(Preferences& d, const UnitList (&lists)[NL], const UnitLabel (&labels)[NT], int32_t unit)
{
    for (const UnitList& l : lists) {
        auto* pm = d.Control<platform::PopupMenu>(l.control);
        const int kept = pm->ListIndex();
        pm->DeleteAllRows();
        pm->AddRows(QString::fromLatin1(unit == 0 ? l.us : l.metric).split(QLatin1Char('|')));
        pm->SetListIndex(kept);
    }
    for (const UnitLabel& l : labels)
        d.Control<platform::StaticText>(l.control)->SetText(
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(l.caption), QString::fromUtf8(unit == 0 ? l.us : l.metric)));
}
} // namespace

namespace PrefsInputs {

// Begin and End bound kInputs, so a loop from one to the other visits the entries in table order,
// each class menu before its size menu.
const Input* Begin() { return std::begin(kInputs); }
const Input* End() { return std::end(kInputs); }

// Reads the Pressurized flag for tab 0 and the Non-Pressurized flag for every other tab value.
int32_t UnitOf(const Preferences& d, const Input& in) { return in.tab == 0 ? d.P_US_MetricFlag : d.NP_US_MetricFlag; }

// Compares by string content with qstrcmp and returns the first match, or null when no entry names
// the control.
const Input* Find(const char* control)
{
    for (const Input& in : kInputs)
        if (qstrcmp(in.control, control) == 0) return &in;
    return nullptr;
}

// Picks PrefsTemp[0] when the entry's tab is in US units (0) and PrefsTemp[1] for any other unit
// value. US and metric defaults therefore live in separate elements, and a unit switch shows the
// other one.
PrefType& Shown(Preferences& d, const Input& in) { return *d.PrefsTemp[UnitOf(d, in) == 0 ? 0 : 1]; }

namespace {
// The text a typed box keeps: captions and menu choices as they are, numbers as the value they hold.
QString Kept(const Input& in, const QString& text)
{
    // Label texts are kept exactly as typed. The laterals count goes through StoredIntegerText,
    // the orifice size through StoredFractionText, and every other box through StoredSingleText.
    if (in.field == &PrefType::AddonLbl || in.field == &PrefType::NPAddonLbl) return text;
    if (in.field == &PrefType::LateralsPerCell) return platform::StoredIntegerText(text);
    if (in.field == &PrefType::OrificeSize) return Globals::StoredFractionText(text);
    return platform::StoredSingleText(text);
}

// The text of a box the user types into; a pop-up menu's choice is no number.
bool Typed(platform::Control* c, QString& text)
{
    // Edit fields and combo boxes report true and hand back their text. A pop-up menu hands back
    // its chosen text but reports false. Any other control leaves the text untouched and reports
    // false.
    if (auto* ef = dynamic_cast<platform::EditField*>(c)) {
        text = ef->Text();
        return true;
    }
    if (auto* cbo = dynamic_cast<platform::ComboBox*>(c)) {
        text = cbo->Text();
        return true;
    }
    if (auto* pm = dynamic_cast<platform::PopupMenu*>(c)) text = pm->Text();
    return false;
}
} // namespace

void Store(Preferences& d, const Input& in)
{
    // While SetupFlag is set the dialog is filling its controls, so nothing is written back into
    // the fields.
    if (d.SetupFlag) return;
    QString text;
    // Typed's result is ignored here, so a pop-up's chosen text is stored just like a typed one.
    Typed(d.Control<platform::Control>(in.control), text);
    PrefType& p = Shown(d, in);
    // The text goes into the element of the tab's current unit, so a metric edit never touches the
    // US defaults.
    p.*in.field = text;
    // The orifice size's listed form follows whatever is chosen or typed.
    if (in.other && !in.sizeMenu) p.*in.other = text;
}

void Tidy(Preferences& d, const Input& in)
{
    if (d.SetupFlag) return;
    platform::Control* c = d.Control<platform::Control>(in.control);
    QString text;
    // Pop-up choices are never tidied, and a text already in its kept form is not rewritten.
    if (!Typed(c, text)) return;
    const QString kept = Kept(in, text);
    if (kept == text) return;
    // Typed returned true, so a control that is not an edit field is a combo box here.
    if (auto* ef = dynamic_cast<platform::EditField*>(c))
        ef->SetText(kept);
    else
        static_cast<platform::ComboBox*>(c)->SetText(kept);
}

// Tidies every entry in table order. Combo boxes need the extra Store, while edit fields store
// through their TextChange handler.
void TidyAll(Preferences& d)
{
    for (const Input& in : kInputs) {
        Tidy(d, in);
        // A combo box's SetText stores nothing by itself.
        if (dynamic_cast<platform::ComboBox*>(d.Control<platform::Control>(in.control))) Store(d, in);
    }
}

void Load(Preferences& d, const Input& in)
{
    // Reads from the element of the tab's current unit, the same one Store writes to.
    const PrefType& p = Shown(d, in);
    platform::Control* c = d.Control<platform::Control>(in.control);
    if (auto* ef = dynamic_cast<platform::EditField*>(c)) {
        ef->SetText(p.*in.field);
    } else if (auto* cbo = dynamic_cast<platform::ComboBox*>(c)) {
        cbo->SetText(p.*in.field);
        // The combo box shows the stored text and selects the row matching the listed form if the
        // entry has one (the orifice size's OrificeSizeStr), otherwise the field itself. With no
        // match the fallback is -1, meaning no row.
        cbo->SetListIndex(Globals::FindPopIndex(in.other ? p.*in.other : p.*in.field, cbo, -1));
    } else if (auto* pm = dynamic_cast<platform::PopupMenu*>(c)) {
        // An unknown class selects nothing; its size menu then stays empty.
        const int row = Globals::FindPopIndex(p.*in.field, pm, in.sizeMenu ? -1 : 0);
        pm->SetListIndex(row);
        // The refill is called directly only for a class menu left with no row.
        if (in.sizeMenu && row < 0) d.PipeClass_Change(in.control);
    }
}

void FillClassMenu(Preferences& d, const char* menu, int32_t unit)
{
    // MenuRows lives only for this call, while the model replaces the menu's rows with the classes
    // for the given unit.
    MenuRows rows(*d.Control<platform::PopupMenu>(menu));
    d.TempPipeData->SetPCMenu(&rows, unit);
}

} // namespace PrefsInputs

void Preferences::PipeClass_Change(const char* classMenu)
{
    // classMenu must name a kInputs entry that has a size menu, because in and in->sizeMenu are
    // used without a check.
    const PrefsInputs::Input* in = PrefsInputs::Find(classMenu);
    auto* pm = Control<platform::PopupMenu>(classMenu);
    PrefType& p = PrefsInputs::Shown(*this, *in);
    // While SetupFlag is set the class field is not overwritten, but the size menu below is still
    // rebuilt.
    if (!SetupFlag) p.*in->field = pm->Text();
    auto* sizes = Control<platform::PopupMenu>(in->sizeMenu);
    MenuRows rows(*sizes);
    TempPipeData->SetSizeMenu(&rows, pm->Text(), PrefsInputs::UnitOf(*this, *in));
    // Selects the size stored in the paired field, falling back to row 0 when it is not listed. An
    // empty size menu selects -1.
    sizes->SetListIndex(sizes->ListCount() > 0 ? Globals::FindPopIndex(p.*in->other, sizes, 0) : -1);
}

void Preferences::Switch_USM_Pressurized(int32_t unit)
{
    // SetupFlag stays set from the flag change through Prefs_Load, so handlers fired by the
    // rebuilt lists and loaded values store nothing. The checkpoint records how far the steps got.
    Guarded("Prefs-Switch-USM_Pressurized", [&](int& checkpoint) {
        SetupFlag = true;
        // The flag changes before the lists and the load, so UnitOf and Shown already pick the new
        // unit's element when Prefs_Load runs.
        P_US_MetricFlag = unit;
        checkpoint = 1;
        switchUnits(*this, kPressurizedLists, kPressurizedLabels, unit);
        checkpoint = 2;
        PopulatePipeMenus();
        Prefs_Load();
        SetupFlag = false;
    });
}

void Preferences::Switch_USM_NonPressurized(int32_t unit)
{
    // Follows the same steps as the Pressurized switch, using the Non-Pressurized flag, lists and
    // labels.
    Guarded("Prefs-Switch_USM-NonPressurized", [&](int& checkpoint) {
        SetupFlag = true;
        NP_US_MetricFlag = unit;
        checkpoint = 1;
        switchUnits(*this, kNonPressurizedLists, kNonPressurizedLabels, unit);
        checkpoint = 2;
        PopulatePipeMenus();
        Prefs_Load();
        SetupFlag = false;
    });
}

// Index 0 is the US Units button and index 1 the Metric Units button, as the tab layout places
// them.
void Preferences::rbPUSMetric_Action(int32_t index) { Switch_USM_Pressurized(index); }

void Preferences::rbNPUSMetric_Action(int32_t index) { Switch_USM_NonPressurized(index); }
