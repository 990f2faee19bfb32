// The friction coefficient list of the Pipes tab: six built-in rows, then the
// user's own. Choosing or clicking a row makes it the current coefficient of new
// designs, when its value is one they can compute with; the list's buttons act on the
// row chosen, whether or not it could become current.
#include "core/ErrorReportingProperties.h"
#include "platform/Text.h"
#include "prefs/NewDesign.h"
#include "prefsdialog/PrefsLists.h"

#include <QPainter>

namespace {
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kYellow(0xFF, 0xE8, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// The last row that bears name (and value, when one is given), -1 for none.
int lastRow(const PipeClassType& pipes, const QString& name, const QString* value = nullptr)
{
    for (int i = int(pipes.PipeCoeff_Names.size()) - 1; i >= 0; --i)
        if (platform::TextEquals(pipes.PipeCoeff_Names[i], name) && (!value || pipes.PipeCoeff_Values.value(i) == *value))
            return i;
    return -1;
}

void showCurrent(Preferences& d)
{
    d.stCurrentCoeff->SetText(d.PrefsTemp[0]->PipeCoeff_CurrentName + QStringLiteral(" / ")
                              + d.PrefsTemp[0]->PipeCoeff_CurrentValue);
}
} // namespace

// The row a file's current coefficient stands in is the last one bearing its name and
// its value: a row of that name with another value is not it, and a current
// coefficient no row bears stays current with no row chosen, so that opening the
// dialog and pressing OK changes nothing. From then on the row is followed through
// additions, removals and edits.
void Preferences::findCurrentCoeffRow()
{
    const PrefType& p = *PrefsTemp[0];
    currentCoeffRow_ = lastRow(*TempPipeData, p.PipeCoeff_CurrentName, &p.PipeCoeff_CurrentValue);
}

// A row becomes the current coefficient only with a value new designs can compute with.
bool Preferences::makeCurrentCoeff(int32_t row)
{
    const QString value = TempPipeData->PipeCoeff_Values.value(row);
    if (row < 0 || row >= int(TempPipeData->PipeCoeff_Names.size()) || !prefs::UsableCoeff(value)) return false;
    currentCoeffRow_ = row;
    PrefsTemp[0]->PipeCoeff_CurrentName = TempPipeData->PipeCoeff_Names[row];
    PrefsTemp[0]->PipeCoeff_CurrentValue = value;
    showCurrent(*this);
    return true;
}

// What the user typed into the tab's lists and has not yet left is theirs before a
// button of the tab acts: the buttons take no focus, so the cell would not be left.
void Preferences::takeTypedCells()
{
    for (platform::ListBox* lb : {lbPipeCoeff, lbPipeType, lbPipeSize}) lb->CommitEdit();
}

void Preferences::PopulatePipeCoeff()
{
    Guarded("Prefs-PopulatePipeCoeff", [&](int& checkpoint) {
        lbPipeCoeff->DeleteAllRows();
        checkpoint = 1;
        const QStringList& names = TempPipeData->PipeCoeff_Names;
        for (int i = 0; i < int(names.size()); ++i) {
            lbPipeCoeff->AddRow(QStringList{names[i], TempPipeData->PipeCoeff_Values.value(i)});
            if (i > MaxDefaultCoeffs) {
                lbPipeCoeff->SetCellType(i, 0, platform::ListBox::TypeEditable);
                lbPipeCoeff->SetCellType(i, 1, platform::ListBox::TypeEditable);
            }
        }
        checkpoint = 2;
        showCurrent(*this);
        lbPipeCoeff->SetListIndex(currentCoeffRow_); // none when no row bears it
    });
}

// The chosen row stays chosen even when it cannot be current, so that "-" and the arrow
// keys act on it; the current coefficient and its label then stay as they were.
void Preferences::lbPipeCoeff_Change()
{
    Guarded("Prefs-lbPipeCoeff-Change", [&](int&) {
        const int k = lbPipeCoeff->ListIndex();
        bbPipeCoeffDel->SetEnabled(k > MaxDefaultCoeffs);
        if (k >= 0) makeCurrentCoeff(k);
    });
}

bool Preferences::lbPipeCoeff_CellClick(int32_t row, int32_t)
{
    Guarded("Prefs-lbPipeCoeff-CellClick", [&](int&) {
        if (row < 0 || row >= int(TempPipeData->PipeCoeff_Names.size())) return;
        bbPipeCoeffDel->SetEnabled(row > MaxDefaultCoeffs);
        makeCurrentCoeff(row);
    });
    return false;
}

// A cell edit changes its row's text only, never which row is current: the text may
// be handed over by a button or by OK, after the label was read. Edits of the current
// coefficient's own row carry into it: its name always, its value whenever it is one
// that can be computed with. Another row becomes current when it is clicked or chosen.
void Preferences::lbPipeCoeff_CellTextChange(int32_t row, int32_t)
{
    Guarded("Prefs-lbPipeCoeff-CellTextChange", [&](int&) {
        if (row <= MaxDefaultCoeffs || row >= int(TempPipeData->PipeCoeff_Names.size())) return;
        TempPipeData->PipeCoeff_Names[row] = lbPipeCoeff->Cell(row, 0);
        TempPipeData->PipeCoeff_Values[row] = lbPipeCoeff->Cell(row, 1);
        if (row != currentCoeffRow_) return;
        PrefsTemp[0]->PipeCoeff_CurrentName = TempPipeData->PipeCoeff_Names[row];
        if (prefs::UsableCoeff(TempPipeData->PipeCoeff_Values[row]))
            PrefsTemp[0]->PipeCoeff_CurrentValue = TempPipeData->PipeCoeff_Values[row];
        showCurrent(*this);
    });
}

bool Preferences::lbPipeCoeff_CellKeyDown(int32_t row, int32_t column, const QString& key)
{
    return PrefsLists::FilterCellKey(*lbPipeCoeff, row, column, key);
}

// Values outside 100 to 200 are marked; one new designs cannot compute with at all is red.
bool Preferences::lbPipeCoeff_CellBackgroundPaint(QPainter& g, int32_t row, int32_t column)
{
    if (column != 1 || row >= lbPipeCoeff->ListCount()) return false;
    const QString text = lbPipeCoeff->Cell(row, 1);
    const double v = platform::Val(text);
    PrefsLists::Fill(g, !prefs::UsableCoeff(text) ? kRed : (v < 100 || v > 200) ? kYellow : kWhite);
    return false;
}

void Preferences::bbPipeCoeffAdd_Action()
{
    takeTypedCells();
    TempPipeData->PipeCoeff_Names.append(QStringLiteral("New Coeff"));
    TempPipeData->PipeCoeff_Values.append(QStringLiteral("0"));
    PopulatePipeCoeff();
}

// Removing the current coefficient's row hands the coefficient to the last row bearing
// the same name, with that row's own value, or else to the first row. Removing any
// other row leaves the current coefficient, and chooses its row again. Typed text taken
// first cannot change which row is current, so this is the row the label named.
void Preferences::bbPipeCoeffDel_Action()
{
    takeTypedCells();
    const int k = lbPipeCoeff->ListIndex();
    QStringList& names = TempPipeData->PipeCoeff_Names;
    if (k <= MaxDefaultCoeffs || k >= int(names.size())) return;
    const QString name = names[k];
    names.removeAt(k);
    TempPipeData->PipeCoeff_Values.removeAt(k);
    if (k == currentCoeffRow_) {
        if (!makeCurrentCoeff(lastRow(*TempPipeData, name))) makeCurrentCoeff(0);
    } else if (currentCoeffRow_ > k) {
        --currentCoeffRow_;
    }
    PopulatePipeCoeff();
}

void Preferences::rbUSMetricPipe_Action(int32_t index) { Switch_USM_Pipes(index); }
