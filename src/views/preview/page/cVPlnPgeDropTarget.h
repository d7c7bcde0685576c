// The drop target of the page editor while it is shown: a dropped picture becomes a picture
// item at the drop point; texts and files come through the page editor's drop operations.
#pragma once

#include "viewengine/drop/cDropTarget.h"

class cSREPrintPreview;

class cVPlnPgeDropTarget : public cDropTarget {
public:
    explicit cVPlnPgeDropTarget(cSREPrintPreview* preview);
    ~cVPlnPgeDropTarget() override;

    // Adds a picture at the point unless there is neither data nor a size (the question whether
    // pictures are taken); always true. Kind 1 (a file's image) is stored as a bitmap, kind 2 (a
    // picture from the drag) as a picture block; other kinds add nothing.
    bool DropTarget_Enter_Imported_Graphic(char* data, Long size, Int kind, Point where) override;

private:
    cSREPrintPreview* mPreview;
};
