// The drop target of the schedule-family editors (the schedule and resource views): schedule
// documents and the project files the program imports are taken as documents, and a dropped
// picture goes into the image cell under the pointer.
#pragma once

#include "viewengine/drop/cDropTarget.h"

class cVPlnSREDropTarget : public cDropTarget {
public:
    // The kind of a file the program opens as a document.
    static constexpr Int kDocumentFile = 1;

    explicit cVPlnSREDropTarget(cUtil* view);
    ~cVPlnSREDropTarget() override;

    // Schedule documents (".vrl"), MPX (".mpx") and project XML (".xml") files are kind 1; every
    // other file is classified by the base.
    Int DropTarget_HFS_FileType(const HFSFlavor& flavor) override;
    // The picture into the image cell under the point; false anywhere else. The kind is not used.
    bool DropTarget_Enter_Imported_Graphic(char* data, Long size, Int kind, Point where) override;

    // Whether the file is one the program opens as a document (by its type code, else by its
    // name's extension, case ignored).
    static bool DropTarget_Is_Document(const HFSFlavor& flavor);

protected:
    // The image-cell step shared with the Gantt view's target.
    bool DropTarget_Enter_Image_Cell(char* data, Long size, Point where);
};
