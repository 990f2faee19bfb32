// The user's own pipe classes of the Pipes tab and the sizes of the selected one.
// The lists mirror the working arrays row for row and never sort.
#include "core/ErrorReportingProperties.h"
#include "platform/Text.h"
#include "prefsdialog/PrefsLists.h"

// The PipeType list of working record 0 when Pipe_US_MetricFlag is 0, and of record 1 for any
// other value. Both lists on the tab mirror this vector row for row.
std::vector<::PipeType>* Preferences::shownTypes() { return &PrefsTemp[Pipe_US_MetricFlag == 0 ? 0 : 1]->PipeType; }

::PipeType* Preferences::selectedType()
{
    // Null when no row is selected (index -1) or the index runs past the vector, so every caller
    // checks before writing.
    const int k = lbPipeType->ListIndex();
    std::vector<::PipeType>* types = shownTypes();
    return k >= 0 && k < int(types->size()) ? &(*types)[size_t(k)] : nullptr;
}

void Preferences::Switch_USM_Pipes(int32_t unit)
{
    Guarded("Prefs-Switch_USM_Pipes", [&](int&) {
        // Set before repopulating, because shownTypes reads the flag to pick the record.
        Pipe_US_MetricFlag = unit;
        PopulatePipeTypes();
        lbPipeSize->SetHeadings({QStringLiteral("Size"), unit == 0 ? QStringLiteral("ID (in)") : QStringLiteral("ID (mm)")});
    });
}

void Preferences::PopulatePipeTypes()
{
    Guarded("Prefs-PopulatePipeTypes", [&](int&) {
        lbPipeType->DeleteAllRows();
        for (const ::PipeType& t : *shownTypes()) lbPipeType->AddRow(t.Name);
        lbPipeType->SetListIndex(0);
    });
}

void Preferences::PopulatePipeSizes()
{
    Guarded("Prefs-PopulatePipeSizes", [&](int&) {
        lbPipeSize->DeleteAllRows();
        const ::PipeType* t = selectedType();
        if (!t) return;
        // Rows follow the ID list. QStringList::value gives an empty text past the end, so with
        // three IDs and two sizes the third row shows a blank size.
        for (int i = 0; i < int(t->ID.size()); ++i) lbPipeSize->AddRow(QStringList{t->Size.value(i), t->ID[i]});
    });
}

// The class menus of the other tabs offer the user's classes as they now stand.
void Preferences::RefreshCatalogue()
{
    // Both records are reloaded, not just the shown one, before every class menu is refilled.
    TempPipeData->LoadUserClasses(PrefsTemp[0]->PipeType, 0);
    TempPipeData->LoadUserClasses(PrefsTemp[1]->PipeType, 1);
    PopulatePipeMenus();
}

void Preferences::lbPipeType_Change()
{
    // ListIndex is -1 when nothing is selected. That disables delete and size add and empties the
    // size list.
    const bool selected = lbPipeType->ListIndex() >= 0;
    bbPipeTypeDel->SetEnabled(selected);
    bbPipeSizeAdd->SetEnabled(selected);
    if (selected)
        PopulatePipeSizes();
    else
        lbPipeSize->DeleteAllRows();
}

void Preferences::lbPipeType_CellTextChange(int32_t row, int32_t)
{
    Guarded("Prefs-lbPipeType-CellTextChange", [&](int&) {
        std::vector<::PipeType>* types = shownTypes();
        if (row < 0 || row >= int(types->size())) return;
        (*types)[size_t(row)].Name = lbPipeType->Cell(row, 0);
        PopulatePipeSizes();
        RefreshCatalogue();
    });
}

bool Preferences::lbPipeType_DragReorderRows(int32_t newPosition)
{
    Guarded("Prefs-lbPipeType-DragReorderRow", [&](int&) {
        std::vector<::PipeType>* types = shownTypes();
        // With OldPosition 1 and a drop before row 4 of five, the type ends at index 3. A drop
        // before row 1 or row 2 gives -1, and nothing moves. The handler returns true in every
        // case.
        const int to = PrefsLists::DropTarget(OldPosition, newPosition, int(types->size()));
        if (to < 0) return;
        PrefsLists::Move(*types, OldPosition, to);
        lbPipeType->DeleteAllRows();
        // The list is rebuilt from the reordered vector so that its rows match the vector exactly;
        // then the moved row is selected.
        for (const ::PipeType& t : *types) lbPipeType->AddRow(t.Name);
        lbPipeType->SetListIndex(to);
    });
    return true;
}

void Preferences::bbPipeTypeAdd_Action()
{
    takeTypedCells();
    lbPipeType->AddRow(QStringLiteral("NewType"));
    ::PipeType t;
    t.Name = QStringLiteral("NewType");
    // List and vector each grow by one, so the new row's index names the new type, which has no
    // sizes yet.
    shownTypes()->push_back(t);
}

void Preferences::bbPipeTypeDel_Action()
{
    takeTypedCells();
    const int k = lbPipeType->ListIndex();
    std::vector<::PipeType>* types = shownTypes();
    if (k < 0 || k >= int(types->size())) return;
    types->erase(types->begin() + k);
    // Repopulating selects row 0 again, and the refresh removes the deleted class from the other
    // tabs' class menus.
    PopulatePipeTypes();
    RefreshCatalogue();
}

void Preferences::lbPipeSize_Change() { bbPipeSizeDel->SetEnabled(lbPipeSize->ListIndex() >= 0); }

void Preferences::lbPipeSize_CellTextChange(int32_t row, int32_t)
{
    Guarded("Prefs-lbPipeSize-CellTextChange", [&](int&) {
        ::PipeType* t = selectedType();
        if (!t || row < 0 || row >= int(std::min(t->ID.size(), t->Size.size()))) return;
        // Both cells are read whatever column changed, so one edit writes the whole row back.
        t->Size[row] = lbPipeSize->Cell(row, 0);
        t->ID[row] = lbPipeSize->Cell(row, 1);
        RefreshCatalogue();
    });
}

bool Preferences::lbPipeSize_CellKeyDown(int32_t row, int32_t column, const QString& key)
{
    return PrefsLists::FilterCellKey(*lbPipeSize, row, column, key);
}

// A diameter that reads 0 leaves the size out of every size menu.
bool Preferences::lbPipeSize_CellBackgroundPaint(QPainter& g, int32_t row, int32_t column)
{
    // Only the ID column is painted, and the handler returns false whatever it paints.
    if (column != 1 || row >= lbPipeSize->ListCount()) return false;
    const bool unusable = platform::Val(lbPipeSize->Cell(row, 1)) == 0;
    PrefsLists::Fill(g, unusable ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0xFF, 0xFF));
    return false;
}

bool Preferences::lbPipeSize_DragReorderRows(int32_t newPosition)
{
    Guarded("Prefs-lbPipeSize-DragReorderRow", [&](int&) {
        ::PipeType* t = selectedType();
        if (!t) return;
        // The count is the shorter of the two lists. Both lists are moved by the same step, so
        // each size keeps its ID.
        const int to = PrefsLists::DropTarget(OldPosition, newPosition, int(std::min(t->ID.size(), t->Size.size())));
        if (to < 0) return;
        PrefsLists::Move(t->Size, OldPosition, to);
        PrefsLists::Move(t->ID, OldPosition, to);
        PopulatePipeSizes();
        lbPipeSize->SetListIndex(to);
    });
    return true;
}

void Preferences::bbPipeSizeAdd_Action()
{
    takeTypedCells();
    ::PipeType* t = selectedType();
    if (!t) return;
    t->Size.append(QStringLiteral("NewSize"));
    // A new size's ID starts as "0", so its cell paints red and the size stays out of the size
    // menus until a diameter is typed.
    t->ID.append(QStringLiteral("0"));
    PopulatePipeSizes();
}

void Preferences::bbPipeSizeDel_Action()
{
    takeTypedCells();
    ::PipeType* t = selectedType();
    const int s = lbPipeSize->ListIndex();
    if (!t || s < 0 || s >= int(std::min(t->ID.size(), t->Size.size()))) return;
    t->Size.removeAt(s);
    t->ID.removeAt(s);
    PopulatePipeSizes();
    RefreshCatalogue();
}
