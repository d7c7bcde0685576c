/*
 * Registers a stateless maker that answers each request for a print preview with a newly allocated
 * page editor; the maker has static storage, so the pointer handed over stays valid while the
 * program runs.
 */
#include "views/preview/page/InstallPageEditorHosts.h"

#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/ISREPrintPreviewMaker.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

class cSREPrintPreviewMaker : public ISREPrintPreviewMaker {
public:
    ISREPrintPreview* MakeSREPrintPreview(cVPlnSRE& view, const Rect& paper, const Rect& page,
                                          const Rect& viewRect) override {
        return new cSREPrintPreview(view, paper, page, viewRect);
    }
};

cSREPrintPreviewMaker gPageEditorPrintPreviewMaker;

}  // namespace

void InstallPageEditorHosts() { SREPrintPreviewMaker_Set(&gPageEditorPrintPreviewMaker); }
