// Finding the document windows among the application's windows, front to back, and collecting
// them into a table of window pointers; tiling them per screen is cMacDocumentWindow::tileWindows.
#pragma once

#include <vector>

#include "core/cTypes.h"

namespace plat {
class Window;
}
class cDocumentWindow;
class cVLT;

using tWndHook = bool (*)(cDocumentWindow* window, char* data);

// The document window of a platform window; null for a null window, one that is no longer
// valid, or one that shows no document.
cDocumentWindow* WIND_Wnd(plat::Window* window);

// Walks the document-class windows front to back, beginning after start when it is a valid
// window, and answers the first document window for which hook(window, data) is true; null
// when none is (the hook is then not called for a window that does not take part).
// kind: document windows are 5, the only kind there is.
// activeFilter: 1 only the active window, 2 only windows that are not active, else all.
// visibleOnly: hidden windows do not take part.
// device: a screen numbered from 1 in the screen host's order (0: any screen); only windows
// whose outer frame lies mostly on it take part.
cDocumentWindow* LOOP_Wnd(Int kind, Int activeFilter, bool visibleOnly, plat::Window* start, tWndHook hook,
                          char* data, Int device);

// A walk hook: appends the window to the table (a cVLT of pointer-sized lines, passed as data)
// and answers false so the walk goes on; with no table it answers true. A table of another
// line size is left alone and ends the walk.
bool Hk_BuildWndTable(cDocumentWindow* window, char* table);

// The cells of n tiled windows in the area, in placing order: with s the integer square root of
// n and q = n / s, direction 1 makes s columns of q windows, any other q columns of s; the last
// n mod (columns) columns take one window more. Columns split the width evenly, rows the
// height of their column.
std::vector<Rect> TileCells(Long n, const Rect& area, Int direction);

// Places the windows of the table, in order, in the grid of the area that tiling uses
// (direction 1 horizontal, else vertical): the front window at column 1, row 1, then down
// each column. Answers false, leaving the rest where they were, at a line that holds no
// window.
bool TileWndTable(const cVLT& table, const Rect& area, Int direction);
