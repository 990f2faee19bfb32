#pragma once
// Storing a user's edit of a dosing value that the project file keeps.
#include "core/Globals.h"
#include "platform/widgets/Events.h"

namespace dosingglue {

// Stores value; the project is marked unsaved when the user changed it, not when
// code set the control.
template <typename T>
void StoreEdited(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    if (!platform::CodeChange::Active())
        Globals::WeNeedToSaveFlag = true;
}

} // namespace dosingglue
