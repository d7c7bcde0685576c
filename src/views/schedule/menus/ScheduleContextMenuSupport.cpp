#include "views/schedule/menus/ScheduleContextMenuSupport.h"

#include <string>

#include "core/text/cStr.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/view/cUtil.h"
#include "views/schedule/menus/IContextMenuHelpHost.h"

namespace {
// The menu's help item is its second entry on the platform's side.
constexpr Int kHelpItem = 2;
}  // namespace

void VPlnCMen_Set_Help(c_ContextMenu& menu, Long helpIndex) {
    IContextMenuHelpHost* help = ContextMenuHelpHost_Get();
    std::wstring path;
    if (!help || !help->GetHelpFile(helpIndex, path) || path.empty()) return;
    cStr text;
    text.Str_Cpy(path);
    menu.ContextMenu_Set_HelpInfo(kHelpItem, &text);
}

Int VPlnCMen_Track(c_ContextMenu& menu, Point p, cUtil* view) {
    return VPlnCMen_Track(menu, p, view ? &view->host() : nullptr);
}

Int VPlnCMen_Track(c_ContextMenu& menu, Point p, IUtilViewHost* host) {
    return menu.ContextMenu_Track(&p, host, nullptr);
}
