// What the filter editor and its pages share: their source name, the binding of a control by
// pane id (a missing or wrongly typed pane raises "<prefix><member> control is NULL"), and
// enabling by a condition.
#pragma once

#include <string>

#include "core/except/cZOVException.h"
#include "ui/pane/cPane.h"

inline constexpr const char* kFilterEditSource = "UI/Dialogs/uiFilterSetup";

template <class T>
void FilterEdit_Bind(T*& member, VADIZ::cPane* pane, const char* prefix, const char* name) {
    member = dynamic_cast<T*>(pane);
    if (!member)
        throw VADIZ::cZOVException((std::string(prefix) + name + " control is NULL").c_str(),
                                   kFilterEditSource, __LINE__);
}

inline void FilterEdit_EnableIf(VADIZ::cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

inline void FilterEdit_ShowIf(VADIZ::cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Show();
    else
        pane->Hide();
}
