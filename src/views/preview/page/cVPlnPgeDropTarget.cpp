/*
 * Turns picture data dropped on the page editor into a picture item at the drop point. The bytes
 * first go into a block built from them, by a route that depends on their flavour, and the preview
 * then adds the item. Since the result is true on every path, it does not tell the caller whether
 * an item was added.
 */
#include "views/preview/page/cVPlnPgeDropTarget.h"

#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/platform/UZOVUtils.h"
#include "graphics/helpers/GrLib.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/graphics/GraphRecords.h"

cVPlnPgeDropTarget::cVPlnPgeDropTarget(cSREPrintPreview* preview) : cDropTarget(preview), mPreview(preview) {}

cVPlnPgeDropTarget::~cVPlnPgeDropTarget() = default;

bool cVPlnPgeDropTarget::DropTarget_Enter_Imported_Graphic(char* data, Long size, Int kind, Point where) {
    if (!data && size == 0) return true;
    if (!mPreview || !data || size <= 0) return true;
    // The drop buffer keeps its data: the new item takes a block of its own.
    char* block = nullptr;
    Long blockSize = 0;
    Int pictureKind = NilI;
    if (kind == kFlavorPict) {
        block = UZOVUtils::wrapPictureDataInPICT(std::vector<char>(data, data + size), nullptr);
        // The size is read from the wrapped block, not taken from the drop, and stays 0 when
        // wrapping gives no block.
        blockSize = block ? PICT_SIZE(block) : 0;
        pictureKind = kGraphPict_Legacy;
    } else if (kind == kFlavorFile) {
        block = DATA_TO_HDL(data, 0, size);
        blockSize = size;
        pictureKind = kGraphPict_Bitmap;
    } else {
        W_Bug("cVPlnPgeDropTarget - a dropped graphic of an unknown kind is not added", Long(kind));
        return true;
    }
    if (!block) {
        W_Bug("cVPlnPgeDropTarget - the dropped picture could not be read");
        return true;
    }
    mPreview->VPlnPgE_Add_PgItm_Picture(block, blockSize, pictureKind, &where);
    return true;
}
