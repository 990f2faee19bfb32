// The Pipes tab worked with the mouse and the keyboard: the coefficient list acts on the
// row the user chose, text typed into a cell is taken before a button of the tab acts
// without choosing another coefficient, and a coefficient is current only with a value
// new designs can compute with.
#include "DialogTestSupport.h"

#include <QClipboard>

using dialogtest::Mouse;
using dialogtest::PipesTabTest;

namespace {
// The file OK wrote holds this current coefficient.
bool fileHoldsCurrent(const QByteArray& file, const QString& name, const QString& value)
{
    return file.contains(("<currentcoeffname>" + name + "</currentcoeffname>").toUtf8())
           && file.contains(("<currentcoeffvalue>" + value + "</currentcoeffvalue>").toUtf8());
}
} // namespace

// A row added by mistake is chosen by a click and removed by "-": the click leaves the
// current coefficient as it was, whether it is a user row or a built-in one.
TEST_F(PipesTabTest, AClickedRowThatCannotBeCurrentIsWhatMinusRemoves)
{
    const struct {
        int currentRow; // clicked first, -1: the file's own (Alt120)
        const char* current;
    } cases[] = {{7, "Plastic / 145"}, {-1, "Alt120 / 120"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        WriteFiles(false);
        {
            auto d = OpenPipesTab();
            if (c.currentRow >= 0) Mouse::Click(d->lbPipeCoeff, c.currentRow, 0);
            const int current = d->lbPipeCoeff->ListIndex();
            ASSERT_EQ(Current(*d), c.current);
            Mouse::Click(d->bbPipeCoeffAdd);
            ASSERT_EQ(d->lbPipeCoeff->ListCount(), 9);
            Mouse::Click(d->lbPipeCoeff, 8, 0); // "New Coeff" 0
            EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 8);
            EXPECT_TRUE(d->bbPipeCoeffDel->Enabled());
            EXPECT_EQ(Current(*d), c.current);
            EXPECT_EQ(d->stCurrentCoeff->Text(), c.current);

            Mouse::Click(d->bbPipeCoeffDel);
            EXPECT_EQ(Rows(d->lbPipeCoeff).mid(6), (QStringList{"Old & rough", "Plastic"}));
            EXPECT_EQ(d->lbPipeCoeff->ListIndex(), current) << "the current coefficient's row is chosen again";
            EXPECT_EQ(d->stCurrentCoeff->Text(), c.current);
            EXPECT_EQ(d->bbPipeCoeffDel->Enabled(), current > d->MaxDefaultCoeffs);
            Mouse::Click(d->pbOK);
        }
        EXPECT_EQ(Globals::PrefValues[0]->PipeCoeff_CurrentName + " / " + Globals::PrefValues[0]->PipeCoeff_CurrentValue,
                  c.current);
        const QStringList parts = QString::fromLatin1(c.current).split(" / ");
        EXPECT_TRUE(fileHoldsCurrent(PrefsBytes(), parts[0], parts[1]));
        EXPECT_FALSE(PrefsBytes().contains("New Coeff"));
    }
}

// Down walks the rows one by one: a row that cannot be current is passed, not bounced off.
TEST_F(PipesTabTest, DownPassesARowThatCannotBeCurrent)
{
    WriteFiles(false);
    auto d = OpenPipesTab();
    Mouse::Click(d->bbPipeCoeffAdd);
    Mouse::Click(d->bbPipeCoeffAdd);
    d->lbPipeCoeff->SetCell(9, 1, QStringLiteral("125"));
    Mouse::Click(d->lbPipeCoeff, 7, 0);
    ASSERT_EQ(Current(*d), "Plastic / 145");
    auto* tree = Mouse::Tree(d->lbPipeCoeff);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 8);
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Plastic / 145");
    EXPECT_TRUE(d->bbPipeCoeffDel->Enabled());
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 9);
    EXPECT_EQ(d->stCurrentCoeff->Text(), "New Coeff / 125");
    QTest::keyClick(tree, Qt::Key_Up);
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 7);
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Plastic / 145");
}

namespace {
// What the next start reads from the file OK wrote.
PrefPair readBack()
{
    PrefPair p = prefstest::NewPair();
    EXPECT_EQ(prefs::ReadPrefsFile(prefs::PrefsFilePath(), p).status, prefs::PrefsReadStatus::Read);
    return p;
}

QStringList typeNames(const std::vector<::PipeType>& types)
{
    QStringList names;
    for (const ::PipeType& t : types) names << t.Name;
    return names;
}
} // namespace

// The tab's buttons take no focus, so the cell being typed in is never left before they
// act: what was typed must reach the working copy, and the file, all the same.
TEST_F(PipesTabTest, TextTypedIntoACellIsTakenBeforeAButtonOfTheTabActs)
{
    using List = platform::ListBox* Preferences::*;
    using Button = platform::BevelButton* Preferences::*;
    const struct Case {
        const char* name;
        std::function<void(Preferences&)> before;
        List list;
        int row, column;
        const char* text;
        Button button;
        std::function<void(Preferences&)> inDialog;
        std::function<void(const PrefType& read)> inFile;
    } cases[] = {
        {"a new coefficient's value, then +", [](Preferences& d) { Mouse::Click(d.bbPipeCoeffAdd); },
         &Preferences::lbPipeCoeff, 8, 1, "145", &Preferences::bbPipeCoeffAdd,
         [](Preferences& d) {
             EXPECT_EQ(d.TempPipeData->PipeCoeff_Values.mid(6), (QStringList{"110", "145", "145", "0"}));
             EXPECT_EQ(d.lbPipeCoeff->Cell(8, 1), "145");
             EXPECT_EQ(d.stCurrentCoeff->Text(), "Alt120 / 120"); // typing chose no coefficient
         },
         [](const PrefType& read) {
             EXPECT_EQ(read.PipeCoeff_Values, (QStringList{"110", "145", "145", "0"}));
             EXPECT_EQ(read.PipeCoeff_CurrentName + " / " + read.PipeCoeff_CurrentValue, "Alt120 / 120");
         }},
        {"the current coefficient's value, then +", [](Preferences& d) { Mouse::Click(d.lbPipeCoeff, 7, 0); },
         &Preferences::lbPipeCoeff, 7, 1, "130", &Preferences::bbPipeCoeffAdd,
         [](Preferences& d) { EXPECT_EQ(d.stCurrentCoeff->Text(), "Plastic / 130"); },
         [](const PrefType& read) {
             EXPECT_EQ(read.PipeCoeff_Values, (QStringList{"110", "130", "0"}));
             EXPECT_EQ(read.PipeCoeff_CurrentName + " / " + read.PipeCoeff_CurrentValue, "Plastic / 130");
         }},
        {"the name of a row that cannot be current, then -",
         [](Preferences& d) {
             Mouse::Click(d.bbPipeCoeffAdd);
             Mouse::Click(d.bbPipeCoeffAdd);
         },
         &Preferences::lbPipeCoeff, 8, 0, "Gone", &Preferences::bbPipeCoeffDel,
         [](Preferences& d) {
             EXPECT_EQ(Rows(d.lbPipeCoeff).mid(6), (QStringList{"Old & rough", "Plastic", "New Coeff"}));
             EXPECT_EQ(d.stCurrentCoeff->Text(), "Alt120 / 120");
         },
         [](const PrefType& read) { EXPECT_EQ(read.PipeCoeff_Names, (QStringList{"Old & rough", "Plastic", "New Coeff"})); }},
        {"a size, then +", nullptr, &Preferences::lbPipeSize, 0, 0, "3.00", &Preferences::bbPipeSizeAdd,
         [](Preferences& d) { EXPECT_EQ(Rows(d.lbPipeSize), (QStringList{"3.00", "2.00", "NewSize"})); },
         [](const PrefType& read) { EXPECT_EQ(read.PipeType[0].Size, (QStringList{"3.00", "2.00", "NewSize"})); }},
        {"a size, then -", nullptr, &Preferences::lbPipeSize, 0, 0, "3.00", &Preferences::bbPipeSizeDel,
         [](Preferences& d) { EXPECT_EQ(Rows(d.lbPipeSize, 1), QStringList{"2.1"}); },
         [](const PrefType& read) {
             EXPECT_EQ(read.PipeType[0].Size, QStringList{"2.00"});
             EXPECT_EQ(read.PipeType[0].ID, QStringList{"2.1"});
         }},
        {"a diameter, then the type list's +", nullptr, &Preferences::lbPipeSize, 1, 1, "2.5",
         &Preferences::bbPipeTypeAdd, [](Preferences& d) { EXPECT_EQ(Rows(d.lbPipeSize, 1), (QStringList{"1.05", "2.5"})); },
         [](const PrefType& read) { EXPECT_EQ(read.PipeType[0].ID, (QStringList{"1.05", "2.5"})); }},
        {"a type's name, then +", nullptr, &Preferences::lbPipeType, 0, 0, "PE", &Preferences::bbPipeTypeAdd,
         [](Preferences& d) { EXPECT_EQ(Rows(d.lbPipeType), (QStringList{"PE", "Empty", "NewType"})); },
         [](const PrefType& read) { EXPECT_EQ(typeNames(read.PipeType), (QStringList{"PE", "Empty", "NewType"})); }},
        {"a type's name, then -", nullptr, &Preferences::lbPipeType, 1, 0, "Gone", &Preferences::bbPipeTypeDel,
         [](Preferences& d) { EXPECT_EQ(Rows(d.lbPipeType), QStringList{"PE <100> & co"}); },
         [](const PrefType& read) { EXPECT_EQ(typeNames(read.PipeType), QStringList{"PE <100> & co"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFiles(false);
        auto d = OpenPipesTab();
        if (c.before) c.before(*d);
        platform::ListBox* lb = (*d).*c.list;
        ASSERT_NE(Mouse::Type(lb, c.row, c.column, QString::fromUtf8(c.text)), nullptr);
        Mouse::Click((*d).*c.button);
        EXPECT_EQ(Mouse::Editor(lb), nullptr);
        c.inDialog(*d);
        Mouse::Click(d->pbOK);
        c.inFile(*readBack()[0]);
    }
}

// A value that is positive as a double but 0 as the Single a design holds ("0." and fifty
// zeros and "1", "1e-50") is stored as typed but never becomes current, typed or pasted,
// in a new row or in the current coefficient's own.
TEST_F(PipesTabTest, AValueThatIsZeroAsASingleNeverBecomesCurrent)
{
    enum How { Typed, CtrlV, MenuPaste };
    const QString tiny = "0." + QString(50, '0') + "1";
    const struct {
        How how;
        int row; // 8: a new row; 7: the current coefficient's
    } cases[] = {{Typed, 8}, {CtrlV, 8}, {MenuPaste, 8}, {Typed, 7}, {CtrlV, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << c.how << ", row " << c.row);
        WriteFiles(false);
        auto d = OpenPipesTab();
        Mouse::Click(d->lbPipeCoeff, 7, 0);
        Mouse::Click(d->bbPipeCoeffAdd);
        QLineEdit* e = Mouse::Edit(d->lbPipeCoeff, c.row, 1);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        const QString text = c.how == Typed ? tiny : QStringLiteral("1e-50");
        QApplication::clipboard()->setText(text);
        if (c.how == Typed) QTest::keyClicks(e, text);
        if (c.how == CtrlV) QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        if (c.how == MenuPaste) e->paste();
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(d->TempPipeData->PipeCoeff_Values.value(c.row), text);
        EXPECT_EQ(CellColour(d->lbPipeCoeff->CellBackgroundPaint, c.row, 1), Qt::red);
        Mouse::Click(d->lbPipeCoeff, c.row, 0);
        EXPECT_EQ(Current(*d), "Plastic / 145");
        EXPECT_EQ(d->stCurrentCoeff->Text(), "Plastic / 145");
        Mouse::Click(d->pbOK);
        EXPECT_EQ(readBack()[0]->PipeCoeff_CurrentValue, "145");
    }
}

// Removing the current coefficient's row hands the coefficient to the last row bearing its
// name, with that row's own value when new designs can compute with it, else to "Default".
TEST_F(PipesTabTest, RemovingTheCurrentRowHandsItToTheLastRowOfItsName)
{
    const struct {
        QStringList added; // name, value, name, value... after "Old & rough" 110, "Plastic" 145
        int current;       // the row clicked and removed
        const char* after;
        int chosen;
    } cases[] = {
        {{"Plastic", "141"}, 7, "Plastic / 141", 7},
        {{"Plastic", "141", "Plastic", "142"}, 7, "Plastic / 142", 8},
        {{"Plastic", "141", "Other", "100"}, 8, "Plastic / 145", 7},
        {{"Plastic", "0"}, 7, "Default / 150", 0},
        {{"Other", "141"}, 7, "Default / 150", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        WriteFiles(false);
        auto d = OpenPipesTab();
        for (int i = 0; i + 1 < c.added.size(); i += 2) {
            Mouse::Click(d->bbPipeCoeffAdd);
            const int row = d->lbPipeCoeff->ListCount() - 1;
            d->lbPipeCoeff->SetCell(row, 0, c.added[i]);
            d->lbPipeCoeff->SetCell(row, 1, c.added[i + 1]);
        }
        Mouse::Click(d->lbPipeCoeff, c.current, 0);
        ASSERT_EQ(d->lbPipeCoeff->ListIndex(), c.current);
        Mouse::Click(d->bbPipeCoeffDel);
        EXPECT_EQ(d->lbPipeCoeff->ListCount(), 7 + int(c.added.size() / 2));
        EXPECT_EQ(Current(*d), c.after);
        EXPECT_EQ(d->stCurrentCoeff->Text(), c.after);
        EXPECT_EQ(d->lbPipeCoeff->ListIndex(), c.chosen);
        EXPECT_EQ(d->bbPipeCoeffDel->Enabled(), c.chosen > d->MaxDefaultCoeffs);
    }
}

// A value typed into a new row, with the cell still open or ended by Return, chooses no
// coefficient: "-" and OK act on the coefficient the label showed when they were pressed.
TEST_F(PipesTabTest, TypingIntoARowLeavesTheCoefficientTheLabelShows)
{
    const struct {
        const char* typed;
        bool returnFirst;
        bool ok; // else "-"
    } cases[] = {
        {"140", false, false}, {"0.5", false, false}, {"140", false, true},
        {"140", true, false},  {"0.5", true, false},  {"140", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << (c.returnFirst ? ", Return" : "") << (c.ok ? ", OK" : ", -"));
        WriteFiles(false);
        {
            auto d = OpenPipesTab();
            Mouse::Click(d->lbPipeCoeff, 7, 0); // "Plastic" 145
            Mouse::Click(d->bbPipeCoeffAdd);
            QLineEdit* e = Mouse::Type(d->lbPipeCoeff, 8, 1, QString::fromLatin1(c.typed));
            ASSERT_NE(e, nullptr);
            if (c.returnFirst) {
                QTest::keyClick(e, Qt::Key_Return);
                QTest::qWait(20);
                EXPECT_EQ(d->TempPipeData->PipeCoeff_Values.value(8), c.typed);
            }
            const QString shown = d->stCurrentCoeff->Text();
            EXPECT_EQ(shown, "Plastic / 145");
            if (!c.ok) {
                Mouse::Click(d->bbPipeCoeffDel);
                EXPECT_EQ(Rows(d->lbPipeCoeff).mid(6), (QStringList{"Old & rough", "Plastic"}));
                EXPECT_EQ(d->stCurrentCoeff->Text(), shown);
                EXPECT_EQ(Current(*d), shown);
                EXPECT_EQ(d->lbPipeCoeff->ListIndex(), 7);
            }
            Mouse::Click(d->pbOK);
        }
        EXPECT_EQ(Globals::PrefValues[0]->PipeCoeff_CurrentName + " / " + Globals::PrefValues[0]->PipeCoeff_CurrentValue,
                  "Plastic / 145");
        EXPECT_TRUE(fileHoldsCurrent(PrefsBytes(), "Plastic", "145"));
        const PrefPair read = readBack();
        EXPECT_EQ(read[0]->PipeCoeff_Values,
                  c.ok ? (QStringList{"110", "145", QString::fromLatin1(c.typed)}) : (QStringList{"110", "145"}));
    }
}
