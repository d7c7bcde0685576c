#include "views/schedule/drop/cSchedSREDropTarget.h"

#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/platform/UZOVUtils.h"
#include "graphics/helpers/GrLib.h"
#include "viewengine/grid/rSREA.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Picture kinds of a new picture item: a device-independent bitmap, a picture block.
constexpr Int kSchedSREDropTarget_PictBitmap = -2, kSchedSREDropTarget_PictBlock = -1;

}  // namespace

cSchedSREDropTarget::cSchedSREDropTarget(cUtil* view) : cVPlnSREDropTarget(view) {}

cSchedSREDropTarget::~cSchedSREDropTarget() = default;

bool cSchedSREDropTarget::DropTarget_Enter_Imported_Graphic(char* data, Long size, Int kind, Point where) {
    if (!data && size == 0) return true;
    auto* editor = dynamic_cast<cSchedSRE*>(view());
    if (!editor) return false;
    Int section = 0;
    switch (editor->SRE_Get_SectorType(where, &section)) {
    case STyp_RptCont:
        return DropTarget_Enter_Image_Cell(data, size, where);
    case STyp_SchedCont:
        break;
    default:
        return false;
    }
    if (!data || size <= 0) return false;
    // The new item takes over a block of its own: the drop buffer frees its data afterwards.
    char* block = nullptr;
    Long blockSize = 0;
    Int pictKind = NilI;
    if (kind == kFlavorPict) {
        // Image data from the drag (PNG or JPEG), carried in a picture block.
        block = UZOVUtils::wrapPictureDataInPICT(std::vector<char>(data, data + size), nullptr);
        blockSize = block ? PICT_SIZE(block) : 0;
        pictKind = kSchedSREDropTarget_PictBlock;
    } else {
        block = DATA_TO_HDL(data, 0, size);
        blockSize = size;
        if (kind == kFlavorFile) pictKind = kSchedSREDropTarget_PictBitmap;
    }
    if (!block) {
        W_Bug("DropTarget_Enter_Imported_Graphic - the dropped picture could not be read");
        return false;
    }
    editor->SchedSRE_Add_Activity_Picture(block, blockSize, pictKind, &where);
    return true;
}
