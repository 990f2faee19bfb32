// Typing into the design fields: key filters and the focus chain, values stored as
// they are typed, the tidy-up when a field is left, and the unsaved mark.
#include "BehaviourFixture.h"
#include "support/UserEdit.h"

#include <QTest>

using behaviour::MainWindowTest;

namespace {
const QString kReturn(QChar(13));
const QString kTab(QChar(9));
const QString kLeft(QChar(28));
} // namespace

// Each row pairs a field with its key-down handler, called through a member pointer so one loop
// covers every field. A false return lets the key into the field and a true return swallows it.
// The accepted string lists every key the field must take, while the dropped string is only a
// sample of refused keys.
TEST_F(MainWindowTest, KeyFiltersLetInTheirKeysOnly)
{
    Show(behaviour::UsDesign());
    using Filter = bool (wMain::*)(const QString&);
    const struct {
        const char* box;
        Filter filter;
        QString accepted;
        // An empty dropped list marks a free-text field, such as the caption, whose filter refuses
        // nothing.
        QString dropped;
    } boxes[] = {
        {"transport length", &wMain::efTransLenPreV_KeyDown, "0123456789.", "-/a, \x03"},
        {"lift", &wMain::efManifoldLift_KeyDown, "0123456789.-", "/a, "},
        {"laterals per cell", &wMain::efLateralsPerCell_KeyDown, "0123456789", ".-/a"},
        {"add-on", &wMain::efAddon_KeyDown, "0123456789.", "-/a"},
        {"orifice size", &wMain::cboOrificeSize_KeyDown, "0123456789./", "-a, "},
        {"orifice spacing", &wMain::cboOrificeSpacing_KeyDown, "0123456789.", "/-a, "},
        {"residual head", &wMain::cboResidualHead_KeyDown, "0123456789.", "/-a, "},
        {"caption", &wMain::efAddonLbl_KeyDown, "Filter 1/8-", ""},
    };
    // These control characters include backspace (8) and delete (127). Every field that refuses
    // some keys must still pass all of them, so that typed text can be erased and the caret moved.
    const QString editing = QString(QChar(8)) + QChar(127) + QChar(28) + QChar(29) + QChar(30) + QChar(31);
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        // The editing keys are added only for rows that drop something, so the caption row checks
        // just its own characters. The streamed code names the failing character.
        for (QChar c : b.accepted + (b.dropped.isEmpty() ? QString() : editing)) EXPECT_FALSE((w.get()->*b.filter)(c)) << int(c.unicode());
        for (QChar c : b.dropped) EXPECT_TRUE((w.get()->*b.filter)(c)) << int(c.unicode());
    }
    // A key that changes nothing is no edit.
    w->efTransLenPreV_KeyDown(kLeft);
    // The key named kLeft goes through the transport-length filter without setting the save mark.
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

// Focus is walked in both system types, pressing Return on even steps and Tab on odd steps, so
// both keys are shown to advance alike. A non-pressurized design replaces the manifold, lateral
// and orifice fields with the design flow. The chain ends on the first field again, so it must
// close into a loop.
TEST_F(MainWindowTest, ReturnAndTabWalkTheInputChain)
{
    w->show();
    // The window is shown once and given a moment, so that SetFocus and key clicks act on real
    // on-screen widgets.
    QTest::qWait(10);
    for (bool pressurized : {true, false}) {
        SystemType design = behaviour::UsDesign();
        design.ValveModel = "KA02";
        // A valve with a length after it keeps the post-valve transport field in the chain.
        design.TransLengthPostV = 10;
        Show(design, pressurized);
        std::vector<platform::Control*> chain = {w->efTransLenPreV, w->efTransLenPostV, w->efManifoldLift};
        if (pressurized)
            chain.insert(chain.end(), {w->efManifoldLength, w->efLateralsPerCell, w->efLateralLength, w->cboOrificeSize,
                                       w->cboOrificeSpacing, w->cboResidualHead});
        else
            chain.push_back(w->efDesignFlowRate);
        chain.insert(chain.end(), {w->efAddonLbl, w->efAddon, w->efTransLenPreV});
        testsupport::Reveal(w->efTransLenPreV); // the keyboard never rests on a hidden page
        w->efTransLenPreV->SetFocus();
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(chain[i]->HasFocus());
            // The key goes to whatever widget Qt reports as focused, not to chain[i], so the test
            // follows the real focus and not the expected one.
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Tab : Qt::Key_Return);
            EXPECT_TRUE(chain[i + 1]->HasFocus());
        }
    }
    // Without a valve the line after it is passed over.
    Show(behaviour::UsDesign());
    w->efTransLenPreV->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The sample has no valve, so Return from the first transport length skips the post-valve
    // length and lands on the lift.
    EXPECT_TRUE(w->efManifoldLift->HasFocus());
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

// Each case types over the transport length and checks the stored value both before and after the
// field is left. Only the text is tidied, to one decimal, with the zero before the point dropped.
// For example, "1.25" stays 1.25 but shows "1.3", "0.96" shows "1.0", an empty field stores 0 and
// shows ".0", and "1.2.3" keeps 1.2.
TEST_F(MainWindowTest, NumbersAreStoredAsTypedAndShownToOneDecimalWhenLeft)
{
    const struct {
        const char* typed;
        const char* shown;
        float stored;
    } cases[] = {
        {"7.36", "7.4", 7.36f}, {"12", "12.0", 12.f}, {"7.34", "7.3", 7.34f}, {"1.25", "1.3", 1.25f},
        {"0.96", "1.0", 0.96f}, {"", ".0", 0.f},     {"1.2.3", "1.2", 1.2f},
    };
    w->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A freshly shown design for each case keeps one case's text and save mark from carrying
        // into the next.
        Show(behaviour::UsDesign());
        w->efTransLenPreV->SetFocus();
        testsupport::TypeOver(w->efTransLenPreV, c.typed);
        // The value reaches the design while typing, before any focus is lost.
        EXPECT_EQ(Design().TransLengthPreV, c.stored);
        w->efTransLenPreV_LostFocus();
        EXPECT_EQ(w->efTransLenPreV->Text(), c.shown);
        // Rounding the shown text must not round the stored number.
        EXPECT_EQ(Design().TransLengthPreV, c.stored);
        EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    }
    // The lift takes a sign; in a non-pressurized design it is the discharge lift.
    Show(behaviour::UsDesign(), false);
    // In this layout the lift field writes DischargeLift and leaves ManifoldLift at the sample's
    // value, and the minus sign survives the tidy-up.
    testsupport::TypeOver(w->efManifoldLift, "-5");
    w->efManifoldLift_LostFocus();
    EXPECT_EQ(w->efManifoldLift->Text(), "-5.0");
    EXPECT_EQ(Design().DischargeLift, -5.f);
    EXPECT_EQ(Design().ManifoldLift, behaviour::UsDesign().ManifoldLift);
}

// Text-change, change and lost-focus handlers run on fields whose text already matches the design.
// None of them may mark the project, and 12.3 must not be rewritten.
TEST_F(MainWindowTest, LeavingAFieldUnchangedLeavesTheProjectSaved)
{
    SystemType design = behaviour::UsDesign();
    design.TransLengthPreV = 12.3f;
    design.ResidualHead = 1.2f;
    design.OrificeSpacing = 0.3f;
    Show(design);
    w->efTransLenPreV_LostFocus();
    w->efTransLenPreV_TextChange();
    w->cboResidualHead_LostFocus();
    // It is called twice to show that repeating the tidy-up is still no edit.
    w->cboResidualHead_LostFocus();
    w->cboOrificeSpacing_Change();
    w->cboOrificeSize_LostFocus();
    w->efLateralsPerCell_LostFocus();
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(Design().TransLengthPreV, 12.3f);
    EXPECT_EQ(w->efTransLenPreV->Text(), "12.3");
}

TEST_F(MainWindowTest, LateralsPerCellIsAWholeCountThatSaturates)
{
    Show(behaviour::UsDesign());
    ASSERT_FALSE(Globals::WeNeedToSaveFlag);
    w->efLateralsPerCell->SetText("99999999999");
    // A count beyond the int range clamps to 2147483647, the largest 32-bit int, instead of
    // wrapping.
    EXPECT_EQ(Design().LateralsPerCell, 2147483647);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag) << "a new count is an edit to save";
    // The clamped count is over the 100-lateral limit, so row 2 is raised at level 2.
    EXPECT_EQ(w->WarningList[2][0], 2);
    w->efLateralsPerCell->SetText("8");
    w->efLateralsPerCell_LostFocus();
    // A whole count is shown without the decimal that the length fields get.
    EXPECT_EQ(w->efLateralsPerCell->Text(), "8");
    EXPECT_EQ(Design().LateralsPerCell, 8);
}

TEST_F(MainWindowTest, TheCaptionNamesTheAddOnLossInItsUnit)
{
    for (int metric : {0, 1}) {
        Show(metric ? behaviour::MetricDesign() : behaviour::UsDesign(), true, metric);
        w->efAddonLbl->SetText("Filter");
        // The caption is stored as typed, while the loss label beside it adds the unit: feet for
        // US and m for metric.
        EXPECT_EQ(w->stAddonHL->Text(), metric ? "Filter (m)" : "Filter (feet)");
        EXPECT_EQ(Design().AddonLbl, "Filter");
        EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    }
}

// With LoadFlag set, text edits and a menu choice must reach neither the design nor the save mark.
TEST_F(MainWindowTest, MutedHandlersStoreNothing)
{
    Show(behaviour::UsDesign());
    const SystemType before = Design();
    w->LoadFlag = true;
    w->efTransLenPreV->SetText("99");
    w->efTransLenPreV_LostFocus();
    w->cboOrificeSize->SetText("1/4");
    w->cboOrificeSpacing->SetText("3");
    w->cboResidualHead->SetText("2");
    w->efAddonLbl->SetText("x");
    // A menu index change is muted the same way as text changes.
    w->pmTransPCPreV->SetListIndex(1);
    w->LoadFlag = false;
    EXPECT_EQ(Design().TransLengthPreV, before.TransLengthPreV);
    EXPECT_EQ(Design().OrificeSize, before.OrificeSize);
    EXPECT_EQ(Design().OrificeSpacing, before.OrificeSpacing);
    EXPECT_EQ(Design().AddonLbl, before.AddonLbl);
    EXPECT_EQ(Design().TransPCPreV, before.TransPCPreV);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}
