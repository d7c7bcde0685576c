// The page editor that a schedule-family view's print preview shows (the schedule and resource
// views' print preview). The preview library installs its maker; until then none is installed
// and the print-preview command ends with "Couldn't paginate." in the debug log.
#pragma once

#include "core/cTypes.h"

class cVPlnSRE;

class ISREPrintPreview {
public:
    virtual ~ISREPrintPreview() = default;
    // Lays the view out in pages; false when it cannot.
    virtual bool PgE_Build_PgBreaks() = 0;
    // One of the view model's tool ids (1 the arrow).
    virtual void PgE_Set_Tool(Int tool) = 0;
};

class ISREPrintPreviewMaker {
public:
    virtual ~ISREPrintPreviewMaker() = default;
    // A page editor over the view with the paper, page and view rectangles, owned by the caller;
    // null when none can be made.
    virtual ISREPrintPreview* MakeSREPrintPreview(cVPlnSRE& view, const Rect& paper, const Rect& page,
                                                  const Rect& viewRect) = 0;
};

// Not owned; null removes it.
void SREPrintPreviewMaker_Set(ISREPrintPreviewMaker* maker);
ISREPrintPreviewMaker* SREPrintPreviewMaker_Get();
