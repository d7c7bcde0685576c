#include "shell/window/WindowWalk.h"

#include "core/table/cVLT.h"

cDocumentWindow* WIND_Wnd(plat::Window*) { return nullptr; }

cDocumentWindow* LOOP_Wnd(Int, Int, bool, plat::Window*, tWndHook, char*, Int) { return nullptr; }

bool Hk_BuildWndTable(cDocumentWindow*, char* table) { return table == nullptr; }

bool TileWndTable(const cVLT&, const Rect&, Int) { return true; }
