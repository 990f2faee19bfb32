// Hostile numbers typed or pasted into every number field of the main window and of
// the preferences dialog: nothing non-finite reaches the screen, the records or the
// files, and what is saved reads back as what was shown.
#include "LifecycleFixture.h"

#include "core/SystemType.h"
#include "platform/Text.h"
#include "prefs/TankCatalogue.h"
#include "prefsdialog/Preferences.h"
#include "support/UserEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

namespace {
using testsupport::Reveal;

const QString kHostile[] = {"1e308", "-1e308", QString(400, QLatin1Char('9')), "1/0", "NaN", "-0"};

// How a text of infinity or not-a-number reads wherever it shows up.
const QRegularExpression kNonFinite(QStringLiteral("(?<![A-Za-z])(inf|infinity|nan)(?![A-Za-z])"),
                                    QRegularExpression::CaseInsensitiveOption);

enum class Kind { Single, Whole, Fraction };

// The value a field's text stands for, as its record keeps it.
double Value(Kind kind, const QString& text)
{
    switch (kind) {
    case Kind::Whole: return platform::CInt(platform::Val(text));
    case Kind::Fraction: return Globals::FractionValue(text);
    default: return platform::SngVal(text);
    }
}

QString TextOf(platform::Control* c)
{
    if (auto* cbo = dynamic_cast<platform::ComboBox*>(c)) return cbo->Text();
    return static_cast<platform::EditField*>(c)->Text();
}

// Every text the window shows, with the name of the widget holding it.
QStringList NonFiniteTexts(QWidget* window)
{
    QStringList found;
    auto check = [&](QWidget* w, const QString& text) {
        if (kNonFinite.match(text).hasMatch()) found << w->objectName() + ": " + text.left(60);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) check(w, e->text());
        else if (auto* l = qobject_cast<QLabel*>(w)) check(w, l->text());
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) check(w, p->toPlainText());
        else if (auto* c = qobject_cast<QComboBox*>(w)) check(w, c->currentText());
    }
    return found;
}

// Types the text key by key (the fields' key filters apply) or pastes it through the
// Edit menu (no filter applies) over the field's whole text, then leaves the field.
void Enter(platform::Control* field, platform::MenuItem* paste, const QString& text, bool typed,
           platform::Control* elsewhere)
{
    Reveal(field);
    field->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->HasFocus()) << field->Name.toStdString();
    if (auto* line = qobject_cast<QLineEdit*>(field->Widget())) line->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(field->Widget())) combo->lineEdit()->selectAll();
    if (typed) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
    } else {
        QApplication::clipboard()->setText(text);
        paste->Trigger();
    }
    Reveal(elsewhere);
    elsewhere->SetFocus();
    QApplication::processEvents();
}

// Every Single of the design record, by name.
void ExpectFinite(const SystemType& s)
{
#define SINGLE(m) {#m, s.m}
    const std::pair<const char*, float> values[] = {
        SINGLE(OrificeSize), SINGLE(ResidualHead), SINGLE(OrificeSpacing), SINGLE(LateralLength),
        SINGLE(ManifoldLength), SINGLE(ManifoldLift), SINGLE(TransLengthPreV), SINGLE(Addon),
        SINGLE(FlowRatePerOrifice), SINGLE(ActualFlowRate), SINGLE(LateralHL), SINGLE(ValveHL),
        SINGLE(ManifoldHL), SINGLE(TransHLPreV), SINGLE(DischHL), SINGLE(FlowmeterHL),
        SINGLE(TotalFlowRate), SINGLE(TDH), SINGLE(LateralPipeID), SINGLE(ManifoldPipeID),
        SINGLE(TransportPipeIDPreV), SINGLE(OrificeFlowRate), SINGLE(PercentDiff), SINGLE(DischargeLift),
        SINGLE(DesignFlow), SINGLE(TransHLPostV), SINGLE(TransLengthPostV), SINGLE(TransportPipeIDPostV),
        SINGLE(VelocityTransPreV), SINGLE(VelocityTransPostV), SINGLE(VolTransPreV), SINGLE(VolTransPostV),
        SINGLE(VolManifold), SINGLE(VolLaterals), SINGLE(VolTotalPreV), SINGLE(VolTotalPostV),
        SINGLE(DKFloatHWA), SINGLE(DKFloatOn), SINGLE(DKFloatOff), SINGLE(DKGalsPerDay),
        SINGLE(DKTankSize), SINGLE(DKTankHeight), SINGLE(DKTankInvertHeight), SINGLE(DKTankGalPerInch),
        SINGLE(DKTankSurge), SINGLE(DKTankReserve), SINGLE(DKTankFreeboard), SINGLE(DKTankDepth),
        SINGLE(DKTankLidThickness), SINGLE(DKInletLocation), SINGLE(DKFloatRO), SINGLE(ActualPumpFlowRate),
    };
#undef SINGLE
    for (const auto& [name, v] : values) EXPECT_TRUE(std::isfinite(v)) << name << " = " << v;
}

struct MainField {
    const char* name;
    bool pressurized; // the system type the field belongs to
    Kind kind;
    double (*held)(const SystemType& s);
    bool derived = false; // shown rounded, and derived again from the depths when a design loads
};

#define FIELD(name, pressurized, kind, member, ...) \
    {#name, pressurized, Kind::kind, [](const SystemType& s) { return double(s.member); } __VA_OPT__(, ) __VA_ARGS__}
// The main window's number fields: design inputs of both system types and the dosing fields.
const MainField kMainFields[] = {
    FIELD(efTransLenPreV, true, Single, TransLengthPreV),
    FIELD(efTransLenPostV, true, Single, TransLengthPostV),
    FIELD(efManifoldLift, true, Single, ManifoldLift),
    FIELD(efManifoldLength, true, Single, ManifoldLength),
    FIELD(efLateralsPerCell, true, Whole, LateralsPerCell),
    FIELD(efLateralLength, true, Single, LateralLength),
    FIELD(cboOrificeSize, true, Fraction, OrificeSize),
    FIELD(cboOrificeSpacing, true, Single, OrificeSpacing),
    FIELD(cboResidualHead, true, Single, ResidualHead),
    FIELD(efAddon, true, Single, Addon),
    FIELD(efHWA, true, Single, DKFloatHWA, true),
    FIELD(efPumpOn, true, Single, DKFloatOn, true),
    FIELD(efPumpOff, true, Single, DKFloatOff, true),
    FIELD(efPumpRO, true, Single, DKFloatRO, true),
    FIELD(efSurge, true, Single, DKTankSurge, true),
    FIELD(efReserve, true, Single, DKTankReserve, true),
    FIELD(efGalsPerDay, true, Single, DKGalsPerDay),
    FIELD(efTankDepth, true, Single, DKTankDepth),
    FIELD(efTransLenPreV, false, Single, TransLengthPreV),
    FIELD(efTransLenPostV, false, Single, TransLengthPostV),
    FIELD(efManifoldLift, false, Single, DischargeLift),
    FIELD(efDesignFlowRate, false, Single, DesignFlow),
    FIELD(efAddon, false, Single, Addon),
};
#undef FIELD

// How many of those fields take input in the design these tests open; the one left out
// is the pressurized design's fourth float, which its float assembly does not have.
constexpr int kEnteredPressurized = 17;
constexpr int kEnteredNonPressurized = 5;

platform::Control* Named(wMain& w, const MainField& f) { return w.Find(QString::fromLatin1(f.name)); }

} // namespace

class HostileNumbers : public Lifecycle {
protected:
    void SetUp() override
    {
        Lifecycle::SetUp();
        // A valve with a line after it, so that line's field takes input too.
        WritePrefs([](PrefType& us, PrefType&) {
            us.ValveModel = "KA02";
            us.NPValveModel = "KA02";
            us.TransLenPostV = "20";
            us.NPTransLenPostV = "20";
        });
    }

    wMain& OpenAs(bool pressurized)
    {
        wMain& w = Open();
        w.show();
        QTest::qWait(10);
        if (w.PressurizedFlag != pressurized) {
            w.rbPressurized(pressurized ? 0 : 1)->SetValue(true);
            if (w.PressurizedFlag != pressurized) w.rbPressurized_Action(pressurized ? 0 : 1);
        }
        return w;
    }

    static void ExpectFileFinite(const QString& path)
    {
        const QString text = QString::fromUtf8(Contents(path));
        EXPECT_FALSE(text.isEmpty()) << path.toStdString();
        const QRegularExpressionMatch m = kNonFinite.match(text);
        EXPECT_FALSE(m.hasMatch()) << path.toStdString() << ": " << text.mid(std::max<qsizetype>(0, m.capturedStart() - 40), 80).toStdString();
    }
};

TEST_F(HostileNumbers, MainWindowFieldsHoldSaveAndReopenOnlyFiniteNumbers)
{
    for (bool pressurized : {true, false})
        for (bool typed : {true, false})
            for (const QString& hostile : kHostile) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3").arg(pressurized ? "pressurized" : "non-pressurized",
                                                              typed ? "typed" : "pasted", hostile.left(12))
                                 .toStdString());
                wMain& w = OpenAs(pressurized);
                int entered = 0;
                std::string skipped;
                for (const MainField& f : kMainFields) {
                    if (f.pressurized != pressurized) continue;
                    platform::Control* c = Named(w, f);
                    if (!c->Visible() || !c->Enabled()) { // a float this dosing does not use
                        skipped += std::string(" ") + f.name;
                        continue;
                    }
                    Enter(c, w.EditPaste(), hostile, typed, w.efProjectName1);
                    EXPECT_EQ(NonFiniteTexts(&w), QStringList()) << "after " << c->Name.toStdString();
                    ++entered;
                }
                // A field that turns hidden or disabled would otherwise drop out of the check unseen.
                EXPECT_EQ(entered, pressurized ? kEnteredPressurized : kEnteredNonPressurized) << "skipped:" << skipped;
                ExpectFinite(*Globals::SysVal);
                // What each field shows is what the design holds.
                std::vector<double> shown;
                for (const MainField& f : kMainFields) {
                    if (f.pressurized != pressurized) continue;
                    const QString text = TextOf(Named(w, f));
                    shown.push_back(Value(f.kind, text));
                    if (!f.derived) {
                        EXPECT_EQ(shown.back(), f.held(*Globals::SysVal)) << f.name << " shows " << text.left(50).toStdString();
                    }
                }

                const QString path = projects.filePath("hostile.kvkp");
                ASSERT_TRUE(w.File_Write(path));
                ExpectFileFinite(path);
                Globals::WeNeedToSaveFlag = false;

                wMain& again = OpenAs(pressurized);
                again.File_Open(path);
                EXPECT_EQ(NonFiniteTexts(&again), QStringList());
                ExpectFinite(*Globals::SysVal);
                size_t k = 0;
                for (const MainField& f : kMainFields) {
                    if (f.pressurized != pressurized) continue;
                    const QString text = TextOf(Named(again, f));
                    EXPECT_EQ(Value(f.kind, text), shown[k++]) << f.name << " shows " << text.left(50).toStdString();
                }
                EXPECT_EQ(reports, 0);
            }
}

TEST_F(HostileNumbers, PreferencesFieldsHoldSaveAndReopenOnlyFiniteNumbers)
{
    const std::pair<const char*, Kind> fields[] = {
        {"efPTransLenPreV", Kind::Single},   {"efPTransLenPostV", Kind::Single}, {"efPManifoldLength", Kind::Single},
        {"efPManifoldLift", Kind::Single},   {"efPLateralsPerCell", Kind::Whole}, {"efPLateralLength", Kind::Single},
        {"cboPOrificeSize", Kind::Fraction}, {"cboPResidualHead", Kind::Single}, {"cboPOrificeSpacing", Kind::Single},
        {"efPAddon", Kind::Single},          {"efNPTransLenPreV", Kind::Single}, {"efNPTransLenPostV", Kind::Single},
        {"efNPDischargeLift", Kind::Single}, {"efNPDesignFlow", Kind::Single},   {"efNPAddon", Kind::Single},
        {"efHWA", Kind::Single},             {"efPumpOn", Kind::Single},         {"efPumpOff", Kind::Single},
        {"efPumpRO", Kind::Single},          {"efReserve", Kind::Single},        {"efSurge", Kind::Single},
        {"efGalsPerDay", Kind::Single},      {"efTankDepth", Kind::Single},      {"efTankSize", Kind::Whole},
        {"efTankHeight", Kind::Single},      {"efTankInvertHeight", Kind::Single}, {"efTankGals", Kind::Single},
        {"efTankLidThickness", Kind::Single},
    };
    for (bool typed : {true, false})
        for (const QString& hostile : kHostile) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(typed ? "typed" : "pasted", hostile.left(12)).toStdString());
            wMain& w = Open();
            ASSERT_TRUE(w._Prefs_Action());
            Preferences* d = Preferences::Existing();
            ASSERT_NE(d, nullptr);
            d->show();
            QTest::qWait(10);
            d->lbTanks->SetListIndex(0);
            auto* menu = d->GetMenuBar();
            ASSERT_NE(menu, nullptr);
            std::vector<double> shown;
            for (const auto& [name, kind] : fields) {
                auto* c = d->Control<platform::Control>(name);
                ASSERT_NE(c, nullptr) << name;
                Enter(c, menu->Find(QStringLiteral("EditPaste")), hostile, typed, d->efTankName);
                EXPECT_EQ(NonFiniteTexts(d), QStringList()) << "after " << name;
            }
            for (const auto& [name, kind] : fields) shown.push_back(Value(kind, TextOf(d->Control<platform::Control>(name))));
            d->pbOK->Push();
            ASSERT_EQ(Preferences::Existing(), nullptr);
            ExpectFileFinite(prefs::PrefsFilePath());
            ExpectFileFinite(prefs::UserTankFilePath());
            for (const TankType& t : w.Tanks)
                for (float v : {t.Height, t.InnerHeight, t.InvertHeight, t.GalsPerInch, t.LidThickness})
                    EXPECT_TRUE(std::isfinite(v)) << t.Name.toStdString();

            // A new design from these preferences holds finite numbers only.
            w.File_New();
            ExpectFinite(*Globals::SysVal);
            EXPECT_EQ(NonFiniteTexts(&w), QStringList());

            // The next time the dialog opens, from the files, it shows what it showed.
            window.reset();
            wMain& again = Open();
            ASSERT_TRUE(again._Prefs_Action());
            d = Preferences::Existing();
            ASSERT_NE(d, nullptr);
            d->lbTanks->SetListIndex(0);
            EXPECT_EQ(NonFiniteTexts(d), QStringList());
            size_t k = 0;
            for (const auto& [name, kind] : fields) {
                const QString text = TextOf(d->Control<platform::Control>(name));
                EXPECT_EQ(Value(kind, text), shown[k++]) << name << " shows " << text.left(50).toStdString();
            }
            d->pbCancel->Push();
            EXPECT_EQ(reports, 0);
        }
}

// A preferences file holding numbers no Single can hold: the new design takes the
// largest ones, a fraction with a zero denominator is no size, and nothing shows infinity.
TEST_F(HostileNumbers, PreferencesBeyondTheSingleRangeGiveANewDesignFiniteValues)
{
    WritePrefs([](PrefType& us, PrefType&) {
        us.DKFloatHWA = "1e308";
        us.PipeCoeff_CurrentValue = "1e308";
        us.TransLenPreV = QString(400, QLatin1Char('9'));
        us.ManifoldLift = "-1e308";
        us.OrificeSize = "1/0";
        us.OrificeSizeStr = "1/0";
    });
    wMain& w = Open();
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(Globals::SysVal->DKFloatHWA, largest);
    EXPECT_EQ(w.CurrentCoeff, largest);
    EXPECT_EQ(Globals::SysVal->TransLengthPreV, largest);
    EXPECT_EQ(Globals::SysVal->ManifoldLift, -largest);
    EXPECT_EQ(Globals::SysVal->OrificeSize, 0.f);
    ExpectFinite(*Globals::SysVal);
    EXPECT_EQ(NonFiniteTexts(&w), QStringList());

    // The dialog's writer gives the orifice size as a number: no size, never infinity.
    PrefPair p{std::make_shared<PrefType>(*Globals::PrefValues[0]), std::make_shared<PrefType>(*Globals::PrefValues[1])};
    prefs::PrefsWriteOptions o;
    o.OrificeSizeAsNumber = true;
    const QString text = QString::fromUtf8(prefs::PrefsFileText(*p[0], *p[1], o));
    EXPECT_TRUE(text.contains("<osize>0</osize>")) << text.toStdString();
    EXPECT_FALSE(kNonFinite.match(text).hasMatch());
}

// OK taken with Return leaves no field: the box still holding the typed text is tidied all the same.
TEST_F(HostileNumbers, OkWithTheFocusStillInAFieldWritesNoNonFiniteText)
{
    for (const char* name : {"efPTransLenPreV", "cboPOrificeSize", "efHWA"}) {
        SCOPED_TRACE(name);
        wMain& w = Open();
        ASSERT_TRUE(w._Prefs_Action());
        Preferences* d = Preferences::Existing();
        ASSERT_NE(d, nullptr);
        d->show();
        QTest::qWait(10);
        auto* c = d->Control<platform::Control>(name);
        Reveal(c);
        c->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(c->HasFocus());
        if (auto* line = qobject_cast<QLineEdit*>(c->Widget())) line->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(c->Widget())) combo->lineEdit()->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("NaN"));
        d->GetMenuBar()->Find(QStringLiteral("EditPaste"))->Trigger();
        d->pbOK->Push();
        ASSERT_EQ(Preferences::Existing(), nullptr);
        ExpectFileFinite(prefs::PrefsFilePath());
        window.reset();
    }
}
