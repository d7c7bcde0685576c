#include <vector>

#include "core/platform/PlatformHosts.h"
#include "core/platform/UZOVUtils.h"
#include "core/table/cVLT.h"
#include "shell/window/WindowWalk.h"
#include "shell/window/cMacDocumentWindow.h"

void cMacDocumentWindow::tileWindows(Int direction) {
    IScreenHost* host = ScreenHost_Get();
    if (!host) return;
    const std::vector<ScreenDevice> screens = host->Screens();
    for (size_t i = 0; i < screens.size(); ++i) {
        if (!screens[i].active) continue;
        const Int device = Int(i + 1);
        cVLT table(Int(sizeof(cDocumentWindow*)));
        LOOP_Wnd(5, 0, true, nullptr, Hk_BuildWndTable, reinterpret_cast<char*>(&table), device);
        if (table.mNumLines == 0) continue;
        const Rect area = UZOVUtils::GetAvailableRectForDevice(device, true);
        if (!TileWndTable(table, area, direction)) return;
    }
}
