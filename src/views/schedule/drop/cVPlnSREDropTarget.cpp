/*
 * Classifies dropped files and places dropped pictures for the schedule-family editors. A file is
 * matched by type code, then by extension, and one that matches neither goes to the base
 * classifier. A picture goes through the image-cell step, which also answers the question asked
 * before the data arrives, so true does not always mean that a picture was inserted.
 */
#include "views/schedule/drop/cVPlnSREDropTarget.h"

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "graphics/legacy/cLegacyImage.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/drop/IDragItems.h"
#include "viewengine/grid/rSREA.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The documents a view takes: a schedule document, and the project files the program imports.
struct rDocumentKind {
    ULong type;
    const char* extension;
};
constexpr rDocumentKind kVPlnSREDropTarget_Documents[] = {
    {FOUR_CC("VRlA"), ".vrl"},
    {FOUR_CC("MPX "), ".mpx"},
    {FOUR_CC("XML "), ".xml"},
};

}  // namespace

cVPlnSREDropTarget::cVPlnSREDropTarget(cUtil* view) : cDropTarget(view) {}

cVPlnSREDropTarget::~cVPlnSREDropTarget() = default;

bool cVPlnSREDropTarget::DropTarget_Is_Document(const HFSFlavor& flavor) {
    for (const rDocumentKind& k : kVPlnSREDropTarget_Documents)
        if (flavor.fileType == k.type) return true;
    // The extension test needs a file name, so a flavor with an unlisted type code and no path is
    // no document.
    if (flavor.path.empty()) return false;
    // Files carry no type codes here: the extension of the file's name decides.
    auto file = ZOV::RetainPointer<cFileInfo>::Adopt(DropTarget_FileInfo_From_Flavor(flavor));
    for (const rDocumentKind& k : kVPlnSREDropTarget_Documents) {
        const cStr extension(k.extension);
        if (file->FileInfo_Check_Type(&extension, k.type)) return true;
    }
    return false;
}

Int cVPlnSREDropTarget::DropTarget_HFS_FileType(const HFSFlavor& flavor) {
    if (DropTarget_Is_Document(flavor)) {
        W_Bug("DropTarget_HFS_FileType - returning a document file");
        return kDocumentFile;
    }
    return cDropTarget::DropTarget_HFS_FileType(flavor);
}

bool cVPlnSREDropTarget::DropTarget_Enter_Imported_Graphic(char* data, Long size, Int, Point where) {
    return DropTarget_Enter_Image_Cell(data, size, where);
}

bool cVPlnSREDropTarget::DropTarget_Enter_Image_Cell(char* data, Long size, Point where) {
    auto* editor = dynamic_cast<cVPlnSRE*>(view());
    if (!editor) return false;
    rSREA a;
    // Tested before the data, so the early question already gets false outside an image cell.
    if (!editor->VPlnSRE_Image_Cell_At(where, &a)) return false;
    // The question asked before the data arrives: the cell takes pictures.
    if (!data || size <= 0) return true;
    // The size is positive here, so the cast keeps its value. The pointer adopts the new image and
    // gives up that reference on every return, the unreadable case included.
    auto image = ZOV::RetainPointer<ZOV::cLegacyImage>::Adopt(new ZOV::cLegacyImage(data, ULong(size)));
    if (!image->Pict()) {
        W_Bug("DropTarget_Enter_Imported_Graphic - the dropped picture could not be read");
        return false;
    }
    return editor->InsertImageAtRowColumn(image.get(), a.line, a.column);
}
