// The program's clipboard utilities. Each takes an application scrap kind, turned into a data type
// by the application object (UApp_GetScrapType), and a pasteboard (null: the system clipboard).
// They never throw: pasteboard failures are logged and reported as false.
#pragma once

#include "core/cTypes.h"

class IPasteboard;

// Do nothing and return true.
bool OPEN_SCRAP(IPasteboard* pasteboard = nullptr);
bool CLOSE_SCRAP(IPasteboard* pasteboard = nullptr);

bool FIND_SCRAP(Int kind, IPasteboard* pasteboard = nullptr);
// Adds the data to the clipboard without clearing it first.
bool PUT_SCRAP(Int kind, const void* data, Long size, IPasteboard* pasteboard = nullptr);
// False when hdl or size is null or there is no data of the kind; otherwise *size = the data's
// length and *hdl (a heap block, made when null) is resized and filled.
bool GET_SCRAP(Int kind, char** hdl, Long* size, IPasteboard* pasteboard = nullptr);
bool EMPTY_SCRAP(IPasteboard* pasteboard = nullptr);
