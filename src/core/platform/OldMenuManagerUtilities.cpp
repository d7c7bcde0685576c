#include "core/platform/OldMenuManagerUtilities.h"

#include "core/platform/PlatformHosts.h"
#include "core/text/cStr.h"

namespace {

// Calls f for each item of the run that the menu has.
template <class F>
void forRun(IMenuItems* menu, Int first, Int last, F f) {
    if (!menu) return;
    if (first == 0) first = 1;
    if (last == 0) last = 1;
    const Int count = menu->CountMenuItems();
    if (last > count) last = count;
    for (Int i = first < 1 ? Int(1) : first; i <= last; ++i) f(i);
}

}  // namespace

void OldMenuManagerUtilities::MenuMgr_Enable_Items(IMenuItems* menu, Int first, Int last, bool enable) {
    forRun(menu, first, last, [&](Int i) { menu->EnableMenuItem(i, enable); });
}

void OldMenuManagerUtilities::MenuMgr_Check_Items(IMenuItems* menu, Int first, Int last, bool check) {
    forRun(menu, first, last, [&](Int i) { menu->CheckMenuItem(i, check); });
}

void OldMenuManagerUtilities::MenuMgr_Set_Items(IMenuItems* menu, Int first, Int last, cStr* text,
                                                bool enable) {
    if (!text) return;
    forRun(menu, first, last, [&](Int i) {
        menu->SetMenuItemText(i, *text);
        menu->EnableMenuItem(i, enable);
    });
}
