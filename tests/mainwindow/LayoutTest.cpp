// The main window's controls as built: names, kinds, places and parents per tab,
// their state right after creation, and the arrays that grow at run time.
#include "mainwindow/wMain.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>
#include <map>

using namespace platform;

namespace {

// Returns the first listed kind whose dynamic_cast succeeds, so a class deriving from two listed
// types is reported under the earlier one, and the order of these checks matters. The strings must
// match the table's kind names exactly, "Listbox" with a lower-case b included. An unlisted type
// gives "?", which then fails the kind-count comparison for its page.
QString kindOf(const Control* c)
{
    if (dynamic_cast<const ComboBox*>(c)) return "ComboBox";
    if (dynamic_cast<const PopupMenu*>(c)) return "PopupMenu";
    if (dynamic_cast<const StaticText*>(c)) return "StaticText";
    if (dynamic_cast<const EditField*>(c)) return "EditField";
    if (dynamic_cast<const GroupBox*>(c)) return "GroupBox";
    if (dynamic_cast<const Canvas*>(c)) return "Canvas";
    if (dynamic_cast<const CheckBox*>(c)) return "CheckBox";
    if (dynamic_cast<const RadioButton*>(c)) return "RadioButton";
    if (dynamic_cast<const PushButton*>(c)) return "PushButton";
    if (dynamic_cast<const ListBox*>(c)) return "Listbox";
    if (dynamic_cast<const Separator*>(c)) return "Separator";
    if (dynamic_cast<const TabPanel*>(c)) return "TabPanel";
    return "?";
}

// Reports the name of the control's OriginControl, or "window" when it has none; controls placed
// straight on the tab panel therefore report "tabMain".
QString parentOf(const Control* c) { return c->OriginControl() ? c->OriginControl()->Name : QString("window"); }

// One sampled control to look up and check. The index is -1 for the plain controls in this table,
// otherwise the array element passed to Find, as with rbDosing 1 or cvAlert 13. Left and top are
// window-content coordinates even for controls inside a group box, as the next test confirms.
struct Row {
    const char* name;
    int index;
    const char* kind;
    const char* parent;
    int left, top, width, height;
};

// The expected content of one page. Page is the TabPanelIndex value, 1 to 4, while tabMain's Value
// counts from 0. Total counts every control on the page, and the kind counts must add up to it.
// Page 1: 23+10+11+2+2+7+6+3+1 = 65.
struct TabCase {
    int page;
    int total;
    std::map<QString, int> kinds;
    std::vector<Row> rows;
};

// Per page, only a handful of controls are checked for place and parent; the rest are covered only
// by the kind counts.
const TabCase Tabs[] = {
    {1,
     65,
     {{"StaticText", 23}, {"EditField", 10}, {"GroupBox", 11}, {"Canvas", 2}, {"PopupMenu", 2},
      {"CheckBox", 7}, {"RadioButton", 6}, {"PushButton", 3}, {"Listbox", 1}},
     {{"GroupBox5", -1, "GroupBox", "tabMain", 32, 57, 317, 203},
      {"lbRecents", -1, "Listbox", "GroupBox5", 39, 81, 301, 119},
      {"rbDosing", 1, "RadioButton", "GroupBox2", 41, 446, 118, 20},
      {"rbColdWeather", 1, "RadioButton", "GroupBox14", 181, 585, 150, 20},
      {"rbPressurized", 0, "RadioButton", "GroupBox3", 48, 653, 161, 20},
      {"cvTank", -1, "Canvas", "GroupBox11", 372, 77, 390, 462},
      {"pmQTM", -1, "PopupMenu", "GroupBox15", 469, 610, 154, 20},
      {"efPumpRO", -1, "EditField", "gbFloatSettings", 902, 650, 38, 18},
      {"Canvas2", -1, "Canvas", "GroupBox9", 810, 79, 158, 218},
      {"StaticText20", -1, "StaticText", "GroupBox13", 946, 420, 35, 20}}},
    {2,
     126,
     {{"StaticText", 47}, {"EditField", 35}, {"GroupBox", 7}, {"Canvas", 17}, {"PopupMenu", 11},
      {"Separator", 6}, {"ComboBox", 3}},
     {{"gbParameters", -1, "GroupBox", "tabMain", 32, 45, 328, 645},
      {"pmValveModel", -1, "PopupMenu", "gbParameters", 262, 187, 65, 20},
      {"cboOrificeSize", -1, "ComboBox", "gbParameters", 262, 545, 65, 19},
      {"efDesignFlowRate", -1, "EditField", "gbParameters", 53, 617, 65, 19},
      {"sepParameters5", -1, "Separator", "gbParameters", 47, 625, 287, 2},
      {"stVelocityPreV", -1, "StaticText", "gbCalculation", 372, 206, 228, 17},
      {"efManifoldLift2", -1, "EditField", "gbStaticHead", 928, 71, 49, 19},
      {"sepVol1", -1, "Separator", "gbPipeVolumes", 725, 271, 252, 5},
      {"efMsgBox", -1, "EditField", "gbMsgBox", 380, 540, 602, 141},
      {"cvAlert", 0, "Canvas", "tabMain", 826, 495, 17, 24},
      {"cvAlert", 13, "Canvas", "tabMain", 945, 495, 17, 24},
      {"cvAlert", 16, "Canvas", "tabMain", 766, 465, 17, 24}}},
    {3,
     25,
     {{"StaticText", 13}, {"EditField", 1}, {"GroupBox", 5}, {"Canvas", 4}, {"PushButton", 1}, {"Listbox", 1}},
     {{"lbCharts", -1, "Listbox", "tabMain", 43, 158, 202, 265},
      {"GroupBox22", -1, "GroupBox", "tabMain", 35, 136, 217, 296},
      {"cvChart", -1, "Canvas", "tabMain", 331, 68, 423, 581},
      {"stYAxis", 0, "StaticText", "tabMain", 297, 636, 30, 20},
      {"stXaxis", 0, "StaticText", "tabMain", 318, 648, 30, 20},
      {"cvLegend", -1, "Canvas", "GroupBox6", 190, 483, 36, 105},
      {"efPumpDesc", -1, "EditField", "GroupBox8", 775, 74, 214, 321},
      {"Canvas1", -1, "Canvas", "GroupBox7", 803, 423, 160, 219},
      {"stTDHChart", -1, "StaticText", "gbSizePump11", 196, 101, 42, 17}}},
    {4,
     65,
     {{"StaticText", 56}, {"GroupBox", 6}, {"Canvas", 1}, {"PopupMenu", 1}, {"PushButton", 1}},
     {{"GroupBox16", -1, "GroupBox", "tabMain", 288, 102, 699, 535},
      {"cvTank2", -1, "Canvas", "tabMain", 295, 109, 685, 521},
      {"stTVOption", 2, "StaticText", "GroupBox19", 68, 211, 197, 20},
      {"pmTimerDose", -1, "PopupMenu", "gbTimer", 52, 654, 56, 20},
      {"stTVDBGalLbl", -1, "StaticText", "GroupBox21", 221, 585, 44, 20},
      {"StaticText35", -1, "StaticText", "GroupBox18", 42, 329, 138, 20},
      {"pbPrintTank", -1, "PushButton", "tabMain", 597, 653, 80, 20}}},
};

// gtest builds a new fixture for each test, so each test sees a freshly constructed window and
// nothing left over from an earlier test.
class MainWindowLayout : public ::testing::Test {
protected:
    wMain w;
};

} // namespace

TEST_F(MainWindowLayout, EveryTabHoldsItsControlsByKindNamePlaceAndParent)
{
    for (const TabCase& tab : Tabs) {
        std::map<QString, int> kinds;
        int total = 0;
        // Counts only controls whose TabPanelIndex equals this page, so the tab panel itself,
        // counted separately at the end, falls in no page.
        for (const auto& c : w.Controls()) {
            if (c->TabPanelIndex != tab.page) continue;
            ++kinds[kindOf(c.get())];
            ++total;
        }
        EXPECT_EQ(total, tab.total) << "page " << tab.page;
        // Comparing whole std::maps fails on a missing kind, an extra kind or a wrong count alike,
        // whatever order the controls were created in.
        EXPECT_EQ(kinds, tab.kinds) << "page " << tab.page;
        for (const Row& r : tab.rows) {
            Control* c = w.Find(r.name, r.index);
            // ASSERT rather than EXPECT, because the checks below dereference c and would crash on
            // a name that Find does not resolve.
            ASSERT_NE(c, nullptr) << r.name << " " << r.index;
            EXPECT_EQ(kindOf(c), r.kind) << r.name;
            EXPECT_EQ(parentOf(c), r.parent) << r.name;
            // Comparing QRects puts all four numbers into a single failure message instead of four
            // separate ones.
            EXPECT_EQ(QRect(c->Left(), c->Top(), c->Width(), c->Height()), QRect(r.left, r.top, r.width, r.height))
                << r.name << " " << r.index;
            // Catches a sampled control that exists but was registered on another page than the
            // row's.
            EXPECT_EQ(c->TabPanelIndex, tab.page) << r.name;
        }
    }
    // The four page totals plus the tab panel: 65 + 126 + 25 + 65 + 1 = 282.
    EXPECT_EQ(int(w.Controls().size()), 65 + 126 + 25 + 65 + 1); // and the tab panel
}

TEST_F(MainWindowLayout, ControlsStandWhereTheirWindowCoordinatesSay)
{
    // Mapping each widget's origin to the content widget must give its Left and Top. lbRecents,
    // for example, sits inside GroupBox5 yet must report 39,81 in content coordinates.
    for (const auto& c : w.Controls())
        EXPECT_EQ(c->Widget()->mapTo(w.Content(), QPoint(0, 0)), QPoint(c->Left(), c->Top())) << c->Name.toStdString();
    EXPECT_EQ(w.Content()->size(), QSize(1024, 719));
    // The tab panel leaves 20 pixels on each side of the 1024-wide content: 20 + 984 + 20 = 1024.
    EXPECT_EQ(QRect(w.tabMain->Left(), w.tabMain->Top(), w.tabMain->Width(), w.tabMain->Height()), QRect(20, 15, 984, 685));
}

TEST_F(MainWindowLayout, StateRightAfterCreation)
{
    EXPECT_TRUE(w.PressurizedFlag);
    EXPECT_FALSE(w.LoadFlag);
    EXPECT_FALSE(w.ChartingOK);
    // ASSERT first, so the loop below never runs over a list of the wrong length. Each of the 25
    // rows must be four zeros.
    ASSERT_EQ(w.WarningList.size(), 25u);
    for (const auto& row : w.WarningList) EXPECT_EQ(row, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(w.WarningText.size(), 25u);
    EXPECT_TRUE(w.Recents.empty() && w.Tanks.empty() && w.SystemCurve.empty());
    EXPECT_EQ(w.AutoUpdate, nullptr);
    // Value 0 is the first tab, which holds the controls with TabPanelIndex 1. Caption(3) is the
    // fourth tab, the one whose controls have TabPanelIndex 4.
    EXPECT_EQ(w.tabMain->Value(), 0);
    EXPECT_EQ(w.tabMain->Caption(3), "Tank Volumes");
    EXPECT_EQ(w.Timer1->GetMode(), Timer::ModeOff);
    EXPECT_EQ(w.Timer1->Period(), 1000);
    EXPECT_EQ(w.windowTitle(), "Untitled");

    // Start tab: only the cold-weather buttons are disabled; none is hidden.
    QStringList disabled, hidden;
    for (const auto& c : w.Controls()) {
        if (c->TabPanelIndex != 1) continue;
        // Recording the index with the name tells the two rbColdWeather elements apart; a hidden
        // control would show up by name only.
        if (!c->Enabled()) disabled << QString("%1(%2)").arg(c->Name).arg(c->Index);
        if (!c->Visible()) hidden << c->Name;
    }
    EXPECT_EQ(disabled, (QStringList{"rbColdWeather(0)", "rbColdWeather(1)"}));
    EXPECT_TRUE(hidden.isEmpty());
    EXPECT_TRUE(w.rbDosing(0)->Value());
    // The first cold-weather button starts selected even though it is disabled.
    EXPECT_TRUE(w.rbColdWeather(0)->Value());
    EXPECT_FALSE(w.rbPressurized(0)->Value() || w.rbPressurized(1)->Value());
    EXPECT_TRUE(w.lbRecents->HasHeading());
    EXPECT_EQ(w.lbRecents->Heading(0), "File");

    EXPECT_EQ(w.pmValveModel->ListCount(), 11);
    // The list is filled but nothing is selected; ListIndex -1 means no selection.
    EXPECT_EQ(w.pmValveModel->ListIndex(), -1);
    EXPECT_EQ(w.pmTimerDose->ListCount(), 15);
    // Index 14 is the last of the 15 entries.
    EXPECT_EQ(w.pmTimerDose->List(14), "18");
    EXPECT_EQ(w.pmTimerDose->Text(), "4");
    // The trailing space is part of the designed text, and the comparison is exact.
    EXPECT_EQ(w.efManifoldLift2->Text(), "0.0 ");
    EXPECT_FALSE(w.efDesignFlowRate->Visible());
    EXPECT_TRUE(w.efMsgBox->Multiline() && !w.efMsgBox->ReadOnly());
    EXPECT_TRUE(w.efPumpDesc->ReadOnly());
    EXPECT_TRUE(w.cvAlert(0)->Visible());
    // Of the 17 alert badges, indexes 0 to 16, only element 0 starts visible.
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(w.cvAlert(i)->Visible()) << i;
    EXPECT_TRUE(w.pbPrintChart->Default() && w.pbPrintTank->Default());
}

TEST_F(MainWindowLayout, ArraysGrowFromTheirFirstMadeElement)
{
    // Only element 0 exists at first, so NewElement takes the next index, 1. It copies the text,
    // alignment, rectangle and page of the element it is made from; the rectangle is the one
    // sampled for stXaxis 0 on page 3.
    ASSERT_EQ(w.stXaxis.Count(), 1);
    StaticText* x = w.stXaxis.NewElement();
    EXPECT_EQ(x->Index, 1);
    EXPECT_EQ(w.stXaxis(1), x);
    EXPECT_EQ(x->Text(), "0");
    EXPECT_EQ(x->Alignment(), TextAlign::Center);
    EXPECT_EQ(QRect(x->Left(), x->Top(), x->Width(), x->Height()), QRect(318, 648, 30, 20));
    EXPECT_EQ(x->TabPanelIndex, 3);
    Canvas* badge = w.cvAlert.NewElement();
    EXPECT_EQ(badge->Index, 17);
    EXPECT_FALSE(badge->Visible()); // element 6's settings, not element 0's
    EXPECT_EQ(QPoint(badge->Left(), badge->Top()), QPoint(856, 495));
    // The new element takes index 2 after the two designed ones, and it starts disabled like both
    // of them.
    RadioButton* cold = w.rbColdWeather.NewElement();
    EXPECT_EQ(cold->Index, 2);
    EXPECT_FALSE(cold->Enabled());
}

TEST_F(MainWindowLayout, DesignedTextsFitTheirControls)
{
    // For every StaticText with text, measures the text with the control's own font. The width is
    // limited to the control's width, with word wrap only when the control is multiline, and up to
    // 1000 pixels of height are allowed. A single-line label therefore has to fit its whole text
    // in its width. The height may run 2 pixels over the control's height.
    for (const auto& c : w.Controls()) {
        auto* st = dynamic_cast<StaticText*>(c.get());
        if (!st || st->Text().isEmpty()) continue;
        const QFontMetrics fm(st->Widget()->font());
        const QSize shown = st->Widget()->size();
        const QRect need = fm.boundingRect(QRect(0, 0, shown.width(), 1000),
                                           st->Multiline() ? int(Qt::TextWordWrap) : 0, st->Text());
        EXPECT_LE(need.width(), shown.width()) << st->Name.toStdString();
        EXPECT_LE(need.height(), shown.height() + 2) << st->Name.toStdString();
    }
}

// Each pair says that Tab from the first control lands next on the second, whatever order the
// controls were created in.
TEST_F(MainWindowLayout, TabOrderFollowsTheDesignedIndexes)
{
    // Within a box by TabIndex, whatever the order of creation.
    const std::pair<Control*, Control*> steps[] = {{w.pmDischSize, w.efTransLenPreV},
                                                   {w.efTransLenPreV, w.pmTransPCPreV},
                                                   {w.pmValveModel, w.efTransLenPostV},
                                                   {w.efHWA, w.efPumpOn},
                                                   {w.efPumpOff, w.efPumpRO},
                                                   {w.lbRecents, w.pbNew}};
    // The next widget Tab can stop at, past the parts of a compound control.
    auto next = [](QWidget* from) {
        // Walks Qt's focus chain from the widget. It skips the widget's own child widgets and any
        // widget that does not take focus by Tab, and it stops if the walk comes back to the
        // start, so it cannot loop forever.
        QWidget* w = from->nextInFocusChain();
        while (w != from && (from->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))) w = w->nextInFocusChain();
        return w;
    };
    for (const auto& [from, to] : steps)
        EXPECT_EQ(next(from->Widget()), to->Widget()) << from->Name.toStdString();
}
