/*
 * Finds document windows and arranges them. LOOP_Wnd is the base: it goes over the platform's
 * window list, applies its filters and hands the remaining windows to a hook until one call
 * answers true. Hk_BuildWndTable is such a hook and gathers windows into a table, which
 * TileWndTable then lays out on the grid that TileCells computes.
 */
#include "shell/window/WindowWalk.h"

#include <algorithm>
#include <cmath>

#include "core/log/W_Bug.h"
#include "core/platform/UZOVUtils.h"
#include "core/table/cVLT.h"
#include "platform/core/Window.h"
#include "shell/window/cDocumentWindow.h"

namespace {

Rect WalkRectOf(const plat::HIRect& r) {
    return Rect{Int(std::lround(r.origin.y)), Int(std::lround(r.origin.x)), Int(std::lround(r.MaxY())),
                Int(std::lround(r.MaxX()))};
}

plat::HIRect WalkHIRectOf(const Rect& r) {
    return plat::HIRect{{double(r.left), double(r.top)},
                        {double(r.right - r.left), double(r.bottom - r.top)}};
}

// A table line may outlive its window when placing one window closes another.
bool IsLiveDocumentWindow(const cDocumentWindow* window) {
    if (!window) return false;
    // The pointer is compared and not followed, since the object behind it may be deleted.
    for (plat::Window* w : plat::WindowList())
        if (WIND_Wnd(w) == window) return true;
    return false;
}

Long WalkSquareRoot(Long n) {
    // The root taken in doubles can be slightly off for large n; the loops correct it both ways in
    // whole numbers, so 8 gives 2 and 9 gives 3.
    Long s = Long(std::sqrt(double(n)));
    while (s > 0 && s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

}  // namespace

cDocumentWindow* WIND_Wnd(plat::Window* window) {
    if (!window || !plat::IsValidWindowPtr(window)) return nullptr;
    return dynamic_cast<cDocumentWindow*>(cMacDocumentWindow::FromWindowRef(window));
}

cDocumentWindow* LOOP_Wnd(Int, Int activeFilter, bool visibleOnly, plat::Window* start, tWndHook hook,
                          char* data, Int device) {
    if (!hook) return nullptr;
    // A copy: the hook may open or close windows.
    const std::vector<plat::Window*> windows = plat::WindowList();
    // A start that is invalid or not in the list leaves the walk at the front window; a start that
    // is last in the list leaves nothing to visit.
    auto it = windows.begin();
    if (start && plat::IsValidWindowPtr(start)) {
        auto at = std::find(windows.begin(), windows.end(), start);
        if (at != windows.end()) it = at + 1;
    }
    for (; it != windows.end(); ++it) {
        plat::Window* w = *it;
        // Checked again at every step, because an earlier hook call may have closed a window that
        // the copy still lists.
        if (!plat::IsValidWindowPtr(w) || w->Class() != plat::kDocumentWindowClass) continue;
        if (visibleOnly && !w->IsVisible()) continue;
        cDocumentWindow* window = WIND_Wnd(w);
        if (!window) continue;
        if (activeFilter == 1 && !window->Wnd_Active()) continue;
        if (activeFilter == 2 && window->Wnd_Active()) continue;
        if (device != 0 && UZOVUtils::FindDominantDevice(WalkRectOf(w->StructureBounds())) != device)
            continue;
        if (hook(window, data)) return window;
    }
    return nullptr;
}

bool Hk_BuildWndTable(cDocumentWindow* window, char* table) {
    auto* lines = reinterpret_cast<cVLT*>(table);
    if (!lines) return true;
    // A line must hold the whole pointer; anything else would cut it or read past it.
    if (lines->mSizeLine != Int(sizeof(cDocumentWindow*))) {
        W_Bug("Hk_BuildWndTable - the table's lines do not hold a window pointer");
        return true;
    }
    // Lines count from 1, so this appends. The address of the local is passed because the line
    // stores the pointer itself.
    lines->Ins_LDataPtr(lines->mNumLines + 1, &window);
    return false;
}

std::vector<Rect> TileCells(Long n, const Rect& area, Int direction) {
    std::vector<Rect> cells;
    if (n <= 0) return cells;
    const Long s = WalkSquareRoot(n);
    const Long q = n / s;
    const Long columns = direction == 1 ? s : q;
    const Long perColumn = direction == 1 ? q : s;
    const Long longer = n % columns;
    // Whole division: an area 1000 wide in 3 columns gives 333 to each and leaves 1 free at the
    // right edge.
    const Long width = (Long(area.right) - area.left) / columns;
    for (Long i = 1; i <= columns; ++i) {
        // Seven windows with direction 1 give s 2 and q 3: two columns, the first of 3 rows and
        // the second of 4, as 7 mod 2 is 1. Another direction gives three columns of 2, 2 and 3
        // rows.
        const Long rows = perColumn + (i > columns - longer ? 1 : 0);
        const Long left = area.left + (i - 1) * width;
        const Long height = (Long(area.bottom) - area.top) / rows;
        for (Long j = 1; j <= rows; ++j) {
            const Long top = area.top + (j - 1) * height;
            cells.push_back(Rect{Int(top), Int(left), Int(top + height), Int(left + width)});
        }
    }
    return cells;
}

bool TileWndTable(const cVLT& table, const Rect& area, Int direction) {
    const std::vector<Rect> cells = TileCells(table.mNumLines, area, direction);
    for (Long i = 1; i <= table.mNumLines; ++i) {
        cDocumentWindow* window = nullptr;
        table.Get_LData(i, &window);
        if (!IsLiveDocumentWindow(window)) return false;
        // Table lines count from 1 and cells from 0; there is one cell for each line.
        plat::SetWindowBounds(window->GetWindowRef(), plat::kWindowStructureRgn,
                              WalkHIRectOf(cells[size_t(i - 1)]));
    }
    return true;
}
