// The Pipes tab: the coefficient list, the user's pipe classes and their sizes,
// and what the class menus offer afterwards.
#include "DialogTestSupport.h"

#include "platform/widgets/Control.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using dialogtest::DialogTest;

TEST_F(DialogTest, CoefficientListShowsBuiltInThenUserRowsWithTheCurrentSelected)
{
    WriteFiles(false);
    auto d = Open();
    // Rows 0 to 5 are built in and rows 6 and 7 come from the user's file, so 5 is the index of
    // the last built-in row.
    EXPECT_EQ(d->MaxDefaultCoeffs, 5);
    EXPECT_EQ(Rows(d->lbPipeCoeff), (QStringList{"Default", "Alt140", "Alt130", "Alt120", "Alt110", "Alt100",
                                                 "Old & rough", "Plastic"}));
    // The current coefficient is Alt120, row 3, which is selected on opening; a built-in row
    // cannot be deleted.
    EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 3);
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Alt120 / 120");
    EXPECT_FALSE(d->bbPipeCoeffDel->Enabled());
    EXPECT_EQ(d->lbPipeCoeff->CellType(3, 1), platform::ListBox::TypeDefault);
    EXPECT_EQ(d->lbPipeCoeff->CellType(7, 1), platform::ListBox::TypeEditable);

    // A click on user row 7 makes Plastic with 145 current and allows deleting it.
    d->lbPipeCoeff->CellClick(7, 0, 1, 1);
    EXPECT_EQ(d->PrefsTemp[0]->PipeCoeff_CurrentName, "Plastic");
    EXPECT_EQ(d->PrefsTemp[0]->PipeCoeff_CurrentValue, "145");
    EXPECT_TRUE(d->bbPipeCoeffDel->Enabled());
    // Choosing built-in row 5 by code makes it current as well, and disables Delete again.
    d->lbPipeCoeff->SetListIndex(5);
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Alt100 / 100");
    EXPECT_FALSE(d->bbPipeCoeffDel->Enabled());
}

TEST_F(DialogTest, CoefficientRowsAreAddedEditedAndDeleted)
{
    WriteFiles(false);
    auto d = Open();
    // Add appends New Coeff as row 8 without selecting it.
    d->bbPipeCoeffAdd->Push();
    ASSERT_EQ(d->lbPipeCoeff->ListCount(), 9);
    EXPECT_EQ(d->lbPipeCoeff->Cell(8, 0), "New Coeff");
    EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 3); // the current row stays selected
    // A value that is no positive number cannot become current: the previous one stays.
    d->lbPipeCoeff->SetListIndex(8);
    EXPECT_EQ(d->PrefsTemp[0]->PipeCoeff_CurrentValue, "120");
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Alt120 / 120");
    // Edits of row 8 go straight into the last entries of TempPipeData's name and value lists.
    d->lbPipeCoeff->SetCell(8, 1, QStringLiteral("132.5"));
    d->lbPipeCoeff->SetCell(8, 0, QStringLiteral("Mine"));
    EXPECT_EQ(d->TempPipeData->PipeCoeff_Names.last(), "Mine");
    EXPECT_EQ(d->TempPipeData->PipeCoeff_Values.last(), "132.5");
    // A click followed by the selection it causes, as a user's click produces; with the value now
    // 132.5 the row becomes current.
    d->lbPipeCoeff->CellClick(8, 1, 0, 0);
    d->lbPipeCoeff->SetListIndex(8); // the click's own selection
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Mine / 132.5");
    // Deleting the current user row moves the selection to row 0 and makes Default current.
    d->bbPipeCoeffDel->Push();
    EXPECT_EQ(d->lbPipeCoeff->ListCount(), 8);
    EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 0);
    EXPECT_EQ(d->PrefsTemp[0]->PipeCoeff_CurrentName, "Default");
    d->lbPipeCoeff->SetListIndex(2);
    // Action runs the handler whatever the button's state, so the refusal must come from the
    // handler itself.
    d->bbPipeCoeffDel->Action(); // a built-in row cannot be removed, even if asked
    EXPECT_EQ(d->lbPipeCoeff->ListCount(), 8);
}

TEST_F(DialogTest, CoefficientValueCellsAreColouredByRange)
{
    WriteFiles(false);
    auto d = Open();
    const struct {
        const char* value;
        QColor colour;
    } cases[] = {{"150", Qt::white}, {"100", Qt::white}, {"200", Qt::white}, {"99.5", QColor(0xFF, 0xE8, 0x00)},
                 {"201", QColor(0xFF, 0xE8, 0x00)}, {"0", Qt::red}, {"", Qt::red}, {".", Qt::red}};
    // Values from 100 to 200 inclusive paint white, other positive numbers such as 99.5 or 201
    // paint yellow, and 0, empty or "." paint red.
    for (const auto& c : cases) {
        d->lbPipeCoeff->SetCell(7, 1, QString::fromLatin1(c.value));
        EXPECT_EQ(CellColour(d->lbPipeCoeff->CellBackgroundPaint, 7, 1), c.colour) << c.value;
    }
    // Black here means the name column gets no background paint of its own.
    EXPECT_EQ(CellColour(d->lbPipeCoeff->CellBackgroundPaint, 7, 0), Qt::black); // names are not painted
}

TEST_F(DialogTest, CellKeysLetNumbersIntoValuesAndAnythingIntoNames)
{
    auto d = Open();
    const struct {
        QString key;
        int column;
        bool consumed;
    } cases[] = {{"7", 1, false}, {".", 1, false}, {"a", 1, true}, {"a", 0, false}, {" ", 0, false},
                 {QString(QChar(platform::Keys::Backspace)), 1, false}, {QString(QChar(platform::Keys::Left)), 1, false},
                 {QString(QChar(platform::Keys::Return)), 0, true}, {QString(QChar(platform::Keys::Tab)), 1, true}};
    // Both the coefficient list and the size list are checked with the same keys and columns, so
    // their key rules must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(d->lbPipeCoeff->CellKeyDown(0, c.column, c.key), c.consumed) << c.key.toStdString() << c.column;
        EXPECT_EQ(d->lbPipeSize->CellKeyDown(0, c.column, c.key), c.consumed) << c.key.toStdString() << c.column;
    }
}

namespace {
// The cell editor open in a list, or null.
QLineEdit* openEditor(platform::ListBox* lb)
{
    // Only a visible line edit counts as an open editor.
    for (QLineEdit* e : lb->Widget()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}
} // namespace

TEST_F(DialogTest, ReturnInACellHandsItsTextOverAndOpensTheRowsOtherCell)
{
    WriteFiles(false);
    auto d = Open();
    d->show();
    // Tab 4 is the Pipes tab; it must be shown for a cell editor to become visible.
    d->TabPanel1->SetValue(4);
    d->lbPipeCoeff->SetListIndex(7);
    d->lbPipeCoeff->EditCell(7, 0);
    QTest::qWait(20);
    QLineEdit* name = openEditor(d->lbPipeCoeff);
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "PVC");
    // Return commits the name and opens the value cell of the same row, which is why a second
    // editor is looked for.
    QTest::keyClick(name, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(d->TempPipeData->PipeCoeff_Names.last(), "PVC");
    QLineEdit* value = openEditor(d->lbPipeCoeff);
    ASSERT_NE(value, nullptr);
    // Letters are refused in a value cell, so typing 1a4x0 leaves 140.
    QTest::keyClicks(value, "1a4x0");
    QTest::keyClick(value, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(d->TempPipeData->PipeCoeff_Values.last(), "140");
}

TEST_F(DialogTest, UserRowsAreListedOnceThroughRestoreDefaultsAndUnitSwitches)
{
    WriteFiles(false);
    auto d = Open();
    d->bbPipeCoeffAdd->Push();
    d->lbPipeCoeff->SetCell(8, 1, QStringLiteral("125"));
    // Restore Defaults is pushed on tab 0 and on tab 4, then both unit radios switch to metric:
    // none of these may list a user row twice.
    for (int tab : {0, 4}) {
        d->TabPanel1->SetValue(tab);
        d->pbDefaults->Push();
    }
    d->rbPUSMetric(1)->SetValue(true);
    d->rbNPUSMetric(1)->SetValue(true);
    EXPECT_EQ(Rows(d->lbPipeCoeff).mid(6), (QStringList{"Old & rough", "Plastic", "New Coeff"}));
    // After OK a fresh dialog must list the same three user rows, so the file holds each of them
    // once.
    d->pbOK->Push();
    auto again = Open();
    EXPECT_EQ(Rows(again->lbPipeCoeff).mid(6), (QStringList{"Old & rough", "Plastic", "New Coeff"}));
}

TEST_F(DialogTest, PipeTypesAreAddedRenamedAndDeletedAndTheClassMenusFollow)
{
    WriteFiles(false);
    auto d = Open();
    // The first six rows of a class menu are not user pipe types, hence mid(6) whenever menus are
    // compared below.
    auto* classes = Menu(*d, "pmPTransPCPreV");
    EXPECT_EQ(Rows(d->lbPipeType), (QStringList{"PE <100> & co", "Empty"}));
    EXPECT_EQ(d->lbPipeType->ListIndex(), 0);
    EXPECT_TRUE(d->bbPipeTypeDel->Enabled());
    EXPECT_TRUE(d->bbPipeSizeAdd->Enabled());
    // Column 1 holds each size's ID, the number the size menus test.
    EXPECT_EQ(Rows(d->lbPipeSize, 1), (QStringList{"1.05", "2.1"}));

    d->bbPipeTypeAdd->Push();
    EXPECT_EQ(Rows(d->lbPipeType).last(), "NewType");
    EXPECT_EQ(d->lbPipeType->ListIndex(), 0);
    // Adding a type changes neither the selection nor the menus.
    EXPECT_FALSE(Rows(classes).contains("NewType")); // the menus catch up at the next refresh

    d->lbPipeType->SetListIndex(2);
    EXPECT_EQ(d->lbPipeSize->ListCount(), 0);
    // Renaming the new type refreshes the class menus of both the pressurized and the
    // non-pressurized tabs.
    d->lbPipeType->SetCell(2, 0, QStringLiteral("40"));
    EXPECT_EQ(d->PrefsTemp[0]->PipeType[2].Name, "40");
    EXPECT_EQ(Rows(classes).mid(6), (QStringList{"PE <100> & co", "Empty", "40"}));
    EXPECT_EQ(Rows(Menu(*d, "pmNPTransPCPostV")).mid(6), (QStringList{"PE <100> & co", "Empty", "40"}));
    EXPECT_EQ(classes->Text(), "40"); // the stored class is shown again after the refill
    EXPECT_EQ(d->PrefsTemp[0]->TransPCPreV, "40");

    d->lbPipeType->SetListIndex(0);
    // Deleting a type touches only the US record: the metric record PrefsTemp[1] keeps its one
    // class.
    d->bbPipeTypeDel->Push();
    EXPECT_EQ(Rows(d->lbPipeType), (QStringList{"Empty", "40"}));
    EXPECT_EQ(d->lbPipeType->ListIndex(), 0);
    EXPECT_EQ(Rows(classes).mid(6), (QStringList{"Empty", "40"}));
    EXPECT_EQ(d->PrefsTemp[1]->PipeType.size(), 1u); // the metric classes are untouched

    d->bbPipeTypeDel->Push();
    d->bbPipeTypeDel->Push();
    EXPECT_EQ(d->lbPipeType->ListCount(), 0);
    EXPECT_FALSE(d->bbPipeTypeDel->Enabled());
    EXPECT_FALSE(d->bbPipeSizeAdd->Enabled());
    // With the list empty and nothing selected, these handlers change nothing even when called
    // directly.
    d->bbPipeTypeDel->Action(); // nothing selected: nothing happens
    d->bbPipeSizeAdd->Action();
    EXPECT_TRUE(d->PrefsTemp[0]->PipeType.empty());
}

TEST_F(DialogTest, DraggingMovesTheRowAndItsArrayElement)
{
    const struct {
        int from;
        int before; // the list reports the row the dragged one goes before
        QStringList order;
    } cases[] = {{1, 4, {"A", "C", "D", "B"}}, {3, 0, {"D", "A", "B", "C"}}, {1, 1, {"A", "B", "C", "D"}},
                 {1, 2, {"A", "B", "C", "D"}}, {0, 9, {"B", "C", "D", "A"}}, {2, -1, {"A", "B", "C", "D"}}};
    auto d = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " before " << c.before);
        auto& types = d->PrefsTemp[0]->PipeType;
        types.clear();
        // The four types are rebuilt for each case and the list refilled, so every case starts
        // from A, B, C, D.
        for (const char* n : {"A", "B", "C", "D"}) types.push_back(dialogtest::Pipe(n, {}, {}));
        d->PopulatePipeTypes();
        ASSERT_TRUE(d->lbPipeType->DragRow(c.from));
        EXPECT_TRUE(d->lbPipeType->DragReorderRows(c.before, -1));
        EXPECT_EQ(Rows(d->lbPipeType), c.order);
        QStringList names;
        for (const ::PipeType& t : types) names << t.Name;
        EXPECT_EQ(names, c.order);

        // Type A gets four sizes whose IDs are 1 to 4, so the IDs show whether they moved with
        // their sizes.
        types[0] = dialogtest::Pipe("A", {"A", "B", "C", "D"}, {"1", "2", "3", "4"});
        // Clearing the selection first forces the size list to be refilled from the new type 0.
        d->lbPipeType->SetListIndex(-1);
        d->lbPipeType->SetListIndex(0);
        ASSERT_TRUE(d->lbPipeSize->DragRow(c.from));
        EXPECT_TRUE(d->lbPipeSize->DragReorderRows(c.before, -1));
        EXPECT_EQ(types[0].Size, c.order);
        EXPECT_EQ(Rows(d->lbPipeSize), c.order);
        QString ids = c.order.join(QString());
        // Letters map to digits, so the order A, C, D, B expects the IDs 1342.
        for (int i = 0; i < 4; ++i) ids.replace(QChar('A' + i), QChar('1' + i));
        EXPECT_EQ(types[0].ID.join(QString()), ids);
    }
}

TEST_F(DialogTest, SizesAreAddedEditedAndDeletedAndOnlyUsableOnesReachTheMenus)
{
    WriteFiles(false);
    auto d = Open();
    auto* classes = Menu(*d, "pmPLateralPC");
    auto* sizes = Menu(*d, "pmPLateralSize");
    // Choosing this class in the lateral class menu makes the size menu list its sizes.
    classes->SetListIndex(Globals::FindPopIndex("PE <100> & co", classes, -1));
    d->lbPipeType->SetListIndex(0);

    // A new size row is added unselected, with an ID cell painted red while its diameter is 0.
    d->bbPipeSizeAdd->Push();
    EXPECT_EQ(Rows(d->lbPipeSize), (QStringList{"1.00", "2.00", "NewSize"}));
    EXPECT_EQ(d->lbPipeSize->ListIndex(), -1);
    EXPECT_FALSE(d->bbPipeSizeDel->Enabled());
    EXPECT_EQ(CellColour(d->lbPipeSize->CellBackgroundPaint, 2, 1), Qt::red);
    EXPECT_EQ(CellColour(d->lbPipeSize->CellBackgroundPaint, 0, 1), Qt::white);

    d->lbPipeSize->SetCell(2, 0, QStringLiteral("3.00"));
    // Renaming the row is not enough: with an ID of 0 the size stays out of the menu.
    EXPECT_EQ(Rows(sizes), (QStringList{"1.00", "2.00"})); // a diameter of 0 is no usable size
    // ".5" is a positive ID, so the size becomes usable and the menu lists it.
    d->lbPipeSize->SetCell(2, 1, QStringLiteral(".5"));
    EXPECT_EQ(Rows(sizes), (QStringList{"1.00", "2.00", "3.00"}));
    EXPECT_EQ(d->PrefsTemp[0]->PipeType[0].ID, (QStringList{"1.05", "2.1", ".5"}));

    d->lbPipeSize->SetListIndex(0);
    EXPECT_TRUE(d->bbPipeSizeDel->Enabled());
    // Deleting the selected row also clears the selection, so Delete disables again, and the menu
    // drops the size.
    d->bbPipeSizeDel->Push();
    EXPECT_EQ(Rows(d->lbPipeSize), (QStringList{"2.00", "3.00"}));
    EXPECT_FALSE(d->bbPipeSizeDel->Enabled());
    EXPECT_EQ(Rows(sizes), (QStringList{"2.00", "3.00"}));
}

TEST_F(DialogTest, CommittedClassesAreWhatTheProgramsClassMenusOffer)
{
    WriteFiles(false);
    auto d = Open();
    d->lbPipeType->SetListIndex(1); // "Empty"
    d->bbPipeSizeAdd->Push();
    // The first size given to Empty is 1.50 with ID 1.6, a usable pair.
    d->lbPipeSize->SetCell(0, 0, QStringLiteral("1.50"));
    d->lbPipeSize->SetCell(0, 1, QStringLiteral("1.6"));
    d->bbPipeSizeAdd->Push(); // left at 0: not usable
    d->pbOK->Push();

    PipeClassType catalogue;
    // The committed US classes are loaded into a fresh catalogue, just as the program's own menus
    // would be built.
    catalogue.LoadUserClasses(Globals::PrefValues[0]->PipeType, 0);
    platform::StringRows menu;
    catalogue.SetPCMenu(&menu, 0);
    EXPECT_EQ(menu.Rows().mid(6), (QStringList{"PE <100> & co", "Empty"}));
    catalogue.SetSizeMenu(&menu, QStringLiteral("Empty"), 0);
    EXPECT_EQ(menu.Rows(), QStringList{"1.50"});
    // The unusable size is still stored; it is only left out of the menus.
    EXPECT_EQ(Globals::PrefValues[0]->PipeType[1].Size, (QStringList{"1.50", "NewSize"}));
}

namespace {
// A user's click on a row: the cell click, then the selection the list makes of it.
void ClickRow(Preferences& d, int row)
{
    // The click comes first and then the selection it causes, in the order a user's click produces
    // them.
    d.lbPipeCoeff->CellClick(row, 1, 1, 1);
    d.lbPipeCoeff->SetListIndex(row);
}
} // namespace

// The current coefficient follows edits of its own row at once, so the label, the file
// and the next opening agree; opening and OK with nothing touched never change it.
TEST_F(DialogTest, TheCurrentCoefficientFollowsItsRowAndAnUntouchedOKKeepsIt)
{
    WriteFiles(false);
    {
        auto d = Open();
        d->bbPipeCoeffAdd->Push();
        // Editing a row that is not current leaves the label alone.
        d->lbPipeCoeff->SetCell(8, 1, QStringLiteral("145")); // not current yet
        EXPECT_EQ(d->stCurrentCoeff->Text(), "Alt120 / 120");
        ClickRow(*d, 8);
        EXPECT_EQ(d->stCurrentCoeff->Text(), "New Coeff / 145");
        d->lbPipeCoeff->SetCell(8, 1, QStringLiteral("130"));
        EXPECT_EQ(d->stCurrentCoeff->Text(), "New Coeff / 130");
        d->pbOK->Push();
    }
    // OK commits the last value of the current row, 130.
    EXPECT_EQ(Globals::PrefValues[0]->PipeCoeff_CurrentValue, "130");
    {
        auto d = Open();
        // On reopening, the row whose name and value match the current pair is selected.
        EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 8);
        EXPECT_EQ(d->stCurrentCoeff->Text(), "New Coeff / 130");
        // Renaming the current row renames the current coefficient too.
        d->lbPipeCoeff->SetCell(8, 0, QStringLiteral("Mine"));
        EXPECT_EQ(d->stCurrentCoeff->Text(), "Mine / 130");
        // A value new designs cannot compute with is not taken; the last one stays.
        d->lbPipeCoeff->SetCell(8, 1, QString());
        EXPECT_EQ(d->stCurrentCoeff->Text(), "Mine / 130");
        d->lbPipeCoeff->SetCell(8, 1, QStringLiteral("135"));
        EXPECT_EQ(d->stCurrentCoeff->Text(), "Mine / 135");
        d->pbOK->Push();
    }
    // Two untouched visits in a row check that opening and OK change nothing.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        auto d = Open();
        EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 8);
        EXPECT_EQ(d->stCurrentCoeff->Text(), "Mine / 135");
        d->pbOK->Push();
        EXPECT_EQ(Globals::PrefValues[0]->PipeCoeff_CurrentName, "Mine");
        EXPECT_EQ(Globals::PrefValues[0]->PipeCoeff_CurrentValue, "135");
    }
}

// A file whose current coefficient no row bears as it stands (written by hand, or by a
// version that let them part) keeps it through an untouched OK.
TEST_F(DialogTest, ACurrentCoefficientNoRowBearsStaysCurrent)
{
    const struct {
        const char* name;
        const char* value;
    } cases[] = {{"Gone", "142"}, {"Plastic", "141"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFiles(false);
        {
            auto d = Open();
            // The mismatch is set straight into PrefsTemp so that OK writes it to the file.
            d->PrefsTemp[0]->PipeCoeff_CurrentName = c.name;
            d->PrefsTemp[0]->PipeCoeff_CurrentValue = c.value;
            d->pbOK->Push();
        }
        auto d = Open();
        // No row matches the pair, so none is selected and Delete stays disabled, while the label
        // still shows the stored pair.
        EXPECT_EQ(d->lbPipeCoeff->ListIndex(), -1);
        EXPECT_EQ(d->stCurrentCoeff->Text(), QStringLiteral("%1 / %2").arg(c.name, c.value));
        EXPECT_FALSE(d->bbPipeCoeffDel->Enabled());
        d->pbOK->Push();
        EXPECT_EQ(Globals::PrefValues[0]->PipeCoeff_CurrentName, c.name);
        EXPECT_EQ(Globals::PrefValues[0]->PipeCoeff_CurrentValue, c.value);
    }
}

// A row that cannot become current (its value is no positive number) stays chosen, whether
// clicked or chosen by code, while the current coefficient and its label stay as they were;
// a second click opens the cell, and once its value can be used a click makes it current.
TEST_F(DialogTest, ARowRefusedAsCurrentStaysChosenUntilClickedWithAUsableValue)
{
    WriteFiles(false);
    auto d = Open();
    d->show();
    d->TabPanel1->SetValue(4);
    d->bbPipeCoeffAdd->Push();
    auto* tree = static_cast<QTreeWidget*>(d->lbPipeCoeff->Widget());
    // The list is a QTreeWidget underneath; this gives the centre of a cell in viewport
    // coordinates, as mouse clicks need.
    auto cell = [tree](int row, int column) { return tree->visualRect(tree->model()->index(row, column)).center(); };
    QTest::qWait(20);

    // Row 7, Plastic with 145, becomes current.
    ClickRow(*d, 7); // "Plastic" 145, a user row
    ASSERT_EQ(d->lbPipeCoeff->ListIndex(), 7);
    // Row 8's default value cannot be used: the row stays chosen and deletable, but Plastic stays
    // current.
    d->lbPipeCoeff->SetListIndex(8);
    EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 8);
    EXPECT_TRUE(d->bbPipeCoeffDel->Enabled());
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Plastic / 145");
    EXPECT_EQ(openEditor(d->lbPipeCoeff), nullptr) << "only a click opens a cell";

    // Row 8 is scrolled into view first, so the click lands on its cell.
    tree->scrollTo(tree->model()->index(8, 1));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell(8, 1));
    QTest::qWait(QApplication::doubleClickInterval() + 50); // a second click is no double click
    EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 8);
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Plastic / 145");
    QLineEdit* value = openEditor(d->lbPipeCoeff);
    ASSERT_NE(value, nullptr);
    // Selecting all the text lets the typed value replace the old one.
    value->selectAll();
    QTest::keyClicks(value, "125");
    QTest::keyClick(value, Qt::Key_Return);
    QTest::qWait(20);
    // QStringList::value gives an empty string for a missing index, so a lost row fails the
    // comparison instead of crashing.
    EXPECT_EQ(d->TempPipeData->PipeCoeff_Values.value(8), "125");
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Plastic / 145") << "an edit chooses no coefficient";
    // A click once the value is usable makes the row current.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell(8, 0));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_EQ(d->stCurrentCoeff->Text(), "New Coeff / 125");

    d->pbOK->Push();
    auto again = Open();
    EXPECT_EQ(again->lbPipeCoeff->ListIndex(), 8);
    EXPECT_EQ(again->stCurrentCoeff->Text(), "New Coeff / 125");
}
