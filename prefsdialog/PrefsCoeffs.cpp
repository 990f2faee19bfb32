// The friction coefficient list of the Pipes tab: six built-in rows, then the
// user's own; the selected row is the current coefficient of new designs.
#include "core/ErrorReportingProperties.h"
#include "platform/Text.h"
#include "prefsdialog/PrefsLists.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kYellow(0xFF, 0xE8, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

bool usable(const QString& value)
{
    const double v = platform::Val(value);
    return std::isfinite(v) && v > 0;
}
} // namespace

namespace {
// The row of the current coefficient: the last row that bears its name and its value,
// -1 for none. A row of that name with another value is not it: selecting that row
// would change the coefficient of new designs although the user chose nothing.
int currentRow(const Preferences& d)
{
    const QStringList& names = d.TempPipeData->PipeCoeff_Names;
    const PrefType& p = *d.PrefsTemp[0];
    for (int i = int(names.size()) - 1; i >= 0; --i)
        if (platform::TextEquals(names[i], p.PipeCoeff_CurrentName)
            && d.TempPipeData->PipeCoeff_Values.value(i) == p.PipeCoeff_CurrentValue)
            return i;
    return -1;
}

void showCurrent(Preferences& d)
{
    d.stCurrentCoeff->SetText(d.PrefsTemp[0]->PipeCoeff_CurrentName + QStringLiteral(" / ")
                              + d.PrefsTemp[0]->PipeCoeff_CurrentValue);
}

// A row becomes the current coefficient only with a value that can be computed with.
bool makeCurrent(Preferences& d, int32_t row)
{
    const QString value = d.TempPipeData->PipeCoeff_Values.value(row);
    if (!usable(value)) return false;
    d.PrefsTemp[0]->PipeCoeff_CurrentName = d.TempPipeData->PipeCoeff_Names.value(row);
    d.PrefsTemp[0]->PipeCoeff_CurrentValue = value;
    showCurrent(d);
    return true;
}
} // namespace

// A current coefficient that no row bears (a file written by hand) stays current with
// no row selected: opening the dialog and pressing OK changes nothing.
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
        lbPipeCoeff->SetListIndex(currentRow(*this));
    });
}

// A row refused as current gives the highlight back to the current coefficient's row,
// so the highlight, the label and what OK writes always agree.
void Preferences::lbPipeCoeff_Change()
{
    Guarded("Prefs-lbPipeCoeff-Change", [&](int&) {
        const int k = lbPipeCoeff->ListIndex();
        if (k >= 0 && !makeCurrent(*this, k)) lbPipeCoeff->SetListIndex(currentRow(*this));
        bbPipeCoeffDel->SetEnabled(lbPipeCoeff->ListIndex() > MaxDefaultCoeffs);
    });
}

// A user row that cannot be current yet keeps no highlight, so the cell clicked opens
// for editing at once: the row can still be given the value that lets it be chosen.
bool Preferences::lbPipeCoeff_CellClick(int32_t row, int32_t column)
{
    Guarded("Prefs-lbPipeCoeff-CellClick", [&](int&) {
        if (row < 0 || row >= int(TempPipeData->PipeCoeff_Names.size())) return;
        if (makeCurrent(*this, row)) {
            bbPipeCoeffDel->SetEnabled(row > MaxDefaultCoeffs);
        } else if (row > MaxDefaultCoeffs) {
            // After the click's own selection has been given back.
            QTimer::singleShot(0, this, [this, row, column] {
                if (row < lbPipeCoeff->ListCount()) lbPipeCoeff->EditCell(row, column);
            });
        }
    });
    return false;
}

// Edits of the current coefficient's own row, the selected one, carry into it at once:
// its name always, its value whenever it is one that can be computed with.
void Preferences::lbPipeCoeff_CellTextChange(int32_t row, int32_t)
{
    Guarded("Prefs-lbPipeCoeff-CellTextChange", [&](int&) {
        if (row <= MaxDefaultCoeffs || row >= int(TempPipeData->PipeCoeff_Names.size())) return;
        TempPipeData->PipeCoeff_Names[row] = lbPipeCoeff->Cell(row, 0);
        TempPipeData->PipeCoeff_Values[row] = lbPipeCoeff->Cell(row, 1);
        if (row != lbPipeCoeff->ListIndex()) return;
        PrefsTemp[0]->PipeCoeff_CurrentName = TempPipeData->PipeCoeff_Names[row];
        if (usable(TempPipeData->PipeCoeff_Values[row]))
            PrefsTemp[0]->PipeCoeff_CurrentValue = TempPipeData->PipeCoeff_Values[row];
        showCurrent(*this);
    });
}

bool Preferences::lbPipeCoeff_CellKeyDown(int32_t row, int32_t column, const QString& key)
{
    return PrefsLists::FilterCellKey(*lbPipeCoeff, row, column, key);
}

// Values outside 100 to 200 are marked; one that is no positive number cannot be used at all.
bool Preferences::lbPipeCoeff_CellBackgroundPaint(QPainter& g, int32_t row, int32_t column)
{
    if (column != 1 || row >= lbPipeCoeff->ListCount()) return false;
    const QString text = lbPipeCoeff->Cell(row, 1);
    const double v = platform::Val(text);
    PrefsLists::Fill(g, !usable(text) ? kRed : (v < 100 || v > 200) ? kYellow : kWhite);
    return false;
}

void Preferences::bbPipeCoeffAdd_Action()
{
    TempPipeData->PipeCoeff_Names.append(QStringLiteral("New Coeff"));
    TempPipeData->PipeCoeff_Values.append(QStringLiteral("0"));
    PopulatePipeCoeff();
}

void Preferences::bbPipeCoeffDel_Action()
{
    const int k = lbPipeCoeff->ListIndex();
    if (k <= MaxDefaultCoeffs || k >= int(TempPipeData->PipeCoeff_Names.size())) return;
    TempPipeData->PipeCoeff_Names.removeAt(k);
    TempPipeData->PipeCoeff_Values.removeAt(k);
    PopulatePipeCoeff();
    // The row removed was the current one: unless another bears its name, the first is.
    if (lbPipeCoeff->ListIndex() < 0) lbPipeCoeff->SetListIndex(0);
}

void Preferences::rbUSMetricPipe_Action(int32_t index) { Switch_USM_Pipes(index); }
