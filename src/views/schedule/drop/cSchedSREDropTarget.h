// The Gantt view's drop target: a dropped picture goes into the image cell under the pointer,
// or becomes a picture item of the activity whose timeline line it was dropped on.
#pragma once

#include "views/schedule/drop/cVPlnSREDropTarget.h"

class cSchedSREDropTarget : public cVPlnSREDropTarget {
public:
    explicit cSchedSREDropTarget(cUtil* view);
    ~cSchedSREDropTarget() override;

    // With neither data nor size (asked while the data is still on its way) true; then by the
    // sector under the point: cells as the base, the timeline lines a new picture item, else false.
    bool DropTarget_Enter_Imported_Graphic(char* data, Long size, Int kind, Point where) override;
};
