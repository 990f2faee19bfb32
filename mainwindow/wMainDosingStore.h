#pragma once
// Storing a user's edit of a dosing value that the project file keeps.
#include "core/Globals.h"

namespace dosingglue {

// Marks the project unsaved only when the value really changes.
template <typename T>
void StoreEdited(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Globals::WeNeedToSaveFlag = true;
}

} // namespace dosingglue
