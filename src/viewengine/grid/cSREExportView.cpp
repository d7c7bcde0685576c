/*
 * Lets picture export and import work on a grid editor by forwarding to it; measuring, layout and
 * drawing first check that the editor has a report, while the two picture imports go straight
 * through.
 */
#include "viewengine/grid/cSREExportView.h"

#include "viewengine/grid/cSRE.h"
#include "viewmodel/report/cSRpt.h"

Int cSREExportView::utilityType() const { return mEditor.utilityType(); }

const cFontMap* cSREExportView::fontMap() const { return mEditor.fontMap(); }

ZOV::rExportRect cSREExportView::totalEnclosingRect() {
    cSRpt* report = mEditor.SRE_SRpt();
    if (!report) return {};
    // The rectangle the whole layout covers, so that the picture is as large as what is drawn.
    Rect r{};
    report->SRpt_Tot_EnclRect(&r);
    return {r.left, r.top, r.right, r.bottom};
}

// This works on the live editor, not a copy, so layoutForScreen must follow once the whole view
// has been drawn.
void cSREExportView::layoutWhole() {
    if (mEditor.SRE_SRpt()) mEditor.SRE_VDate_Whole();
}

void cSREExportView::layoutForScreen() {
    if (mEditor.SRE_SRpt()) mEditor.SRE_VDate(false, false);
}

void cSREExportView::drawView(ZOV::DrawingContext& ctx) {
    if (mEditor.SRE_SRpt()) mEditor.SRE_Draw(ctx, nullptr);
}

void cSREExportView::addPictureItem(const char* data, Long length, Int itemType) {
    mEditor.SRE_Import_Picture(data, length, itemType);
}

void cSREExportView::pastePictureScrap(IPasteboard* pasteboard) {
    mEditor.SRE_Import_Picture_Scrap(pasteboard);
}
