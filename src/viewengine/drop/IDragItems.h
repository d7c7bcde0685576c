// The items of a drag that another program brings over a window, with the flavours each offers
// and their bytes. The platform makes one for each drag: a file URI becomes "hfs " (HFSFlavor
// below), UTF-8 text "utf8" and "TEXT", PNG or JPEG image data "PICT", and a link from a web
// browser "wurl" (the web addresses with their titles, below) beside its address as text.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

class IDragItems {
public:
    virtual ~IDragItems() = default;
    virtual UInt CountDragItems() const = 0;
    // Items are numbered from 1.
    virtual bool ItemHasFlavor(UInt item, ULong flavor) const = 0;
    // The flavour's size in bytes; a platform error code (0 none).
    virtual Long GetFlavorDataSize(UInt item, ULong flavor, Long* size) const = 0;
    // Copies at most *size bytes into data and sets *size to the bytes copied; a platform error
    // code (0 none).
    virtual Long GetFlavorData(UInt item, ULong flavor, char* data, Long* size) const = 0;
    // The pointer in global coordinates.
    virtual Point GetDragMouse() const = 0;
};

// The "hfs " flavour of a dragged file, in the order of its bytes (native order, never stored):
//   0  ULong  file type code (0 when the file has none)
//   4  ULong  creator code
//   8  UInt   Finder flags
//  10  ...    the file's absolute path, UTF-8, to the end of the flavour
struct HFSFlavor {
    ULong fileType = 0;
    ULong fileCreator = 0;
    UInt fdFlags = 0;
    std::string path;
};

std::vector<char> HFSFlavor_Bytes(const HFSFlavor& flavor);
// False when the bytes are too short to hold a flavour.
bool HFSFlavor_From_Bytes(const char* data, Long size, HFSFlavor* out);

// The "wurl" flavour of dragged web links, in the order of its bytes (native order, never stored):
//   0  ULong  number of links
//   then for each link: ULong address length, the address (UTF-8), ULong title length, the title
//   (UTF-8; empty when the link has none)
inline constexpr ULong kDragFlavorWebURL = FOUR_CC("wurl");
struct WebURLFlavorLink {
    std::string address;
    std::string title;
};

std::vector<char> WebURLFlavor_Bytes(const std::vector<WebURLFlavorLink>& links);
// The first link; false when the bytes are damaged (a length past the end) or hold no address.
bool WebURLFlavor_First(const char* data, Long size, WebURLFlavorLink* out);
