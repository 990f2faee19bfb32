// The friction coefficient list of the Pipes tab: six built-in rows, then the
// user's own; the selected row is the current coefficient of new designs.
#include "core/ErrorReportingProperties.h"
#include "platform/Text.h"
#include "prefsdialog/PrefsLists.h"

#include <QPainter>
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

void Preferences::PopulatePipeCoeff()
{
    Guarded("Prefs-PopulatePipeCoeff", [&](int& checkpoint) {
        int selected = -1;
        lbPipeCoeff->DeleteAllRows();
        checkpoint = 1;
        const QStringList& names = TempPipeData->PipeCoeff_Names;
        for (int i = 0; i < int(names.size()); ++i) {
            lbPipeCoeff->AddRow(QStringList{names[i], TempPipeData->PipeCoeff_Values.value(i)});
            if (i > MaxDefaultCoeffs) {
                lbPipeCoeff->SetCellType(i, 0, platform::ListBox::TypeEditable);
                lbPipeCoeff->SetCellType(i, 1, platform::ListBox::TypeEditable);
            }
            if (platform::TextEquals(names[i], PrefsTemp[0]->PipeCoeff_CurrentName)) selected = i;
        }
        checkpoint = 2;
        lbPipeCoeff->SetListIndex(selected < 0 ? 0 : selected);
    });
}

namespace {
// A row becomes the current coefficient only with a value that can be computed with.
void makeCurrent(Preferences& d, int32_t row)
{
    const QString name = d.TempPipeData->PipeCoeff_Names.value(row);
    const QString value = d.TempPipeData->PipeCoeff_Values.value(row);
    if (!usable(value)) return;
    d.PrefsTemp[0]->PipeCoeff_CurrentName = name;
    d.PrefsTemp[0]->PipeCoeff_CurrentValue = value;
    d.stCurrentCoeff->SetText(name + QStringLiteral(" / ") + value);
}
} // namespace

void Preferences::lbPipeCoeff_Change()
{
    Guarded("Prefs-lbPipeCoeff-Change", [&](int&) {
        const int k = lbPipeCoeff->ListIndex();
        bbPipeCoeffDel->SetEnabled(k > MaxDefaultCoeffs);
        if (k >= 0) makeCurrent(*this, k);
    });
}

bool Preferences::lbPipeCoeff_CellClick(int32_t row, int32_t)
{
    Guarded("Prefs-lbPipeCoeff-CellClick", [&](int&) {
        if (row < 0 || row >= int(TempPipeData->PipeCoeff_Names.size())) return;
        makeCurrent(*this, row);
        bbPipeCoeffDel->SetEnabled(row > MaxDefaultCoeffs);
    });
    return false;
}

void Preferences::lbPipeCoeff_CellTextChange(int32_t row, int32_t)
{
    Guarded("Prefs-lbPipeCoeff-CellTextChange", [&](int&) {
        if (row <= MaxDefaultCoeffs || row >= int(TempPipeData->PipeCoeff_Names.size())) return;
        TempPipeData->PipeCoeff_Names[row] = lbPipeCoeff->Cell(row, 0);
        TempPipeData->PipeCoeff_Values[row] = lbPipeCoeff->Cell(row, 1);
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
}

void Preferences::rbUSMetricPipe_Action(int32_t index) { Switch_USM_Pipes(index); }
