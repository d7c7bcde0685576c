/*
 * Presents a print preview to picture export and import by asking the preview again on every call;
 * it keeps no page data of its own, so the answers follow the page shown at that moment.
 */
#include "views/preview/cPrintPreviewExportView.h"

#include "views/preview/cPrintPreviewUtil.h"

namespace {
ZOV::rExportRect PreviewExport_Rect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
// Inverted rectangles count as empty too, not just those of zero width or height.
bool PreviewExport_Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

Int cPrintPreviewExportView::utilityType() const { return mPreview.utilityType(); }

const cFontMap* cPrintPreviewExportView::fontMap() const { return mPreview.fontMap(); }

// Null when the preview has no edit view, so callers have to test the result.
ZOV::IExportableView* cPrintPreviewExportView::associatedEditor() {
    cUtil* editor = mPreview.associatedEditView();
    return editor ? editor->Util_Exportable() : nullptr;
}

bool cPrintPreviewExportView::editsScheduleDocument() {
    cUtil* editor = mPreview.associatedEditView();
    return editor && editor->utilDB() != nullptr;
}

ZOV::rExportRect cPrintPreviewExportView::paperRect() { return PreviewExport_Rect(mPreview.paperRect()); }

ZOV::rExportRect cPrintPreviewExportView::pageBodyRect() {
    return PreviewExport_Rect(mPreview.PgE_Export_BodyRect());
}

// A page without header and footer area offers the body instead, so the export choice does not
// come out empty on that account.
ZOV::rExportRect cPrintPreviewExportView::headFootUsableRect() {
    const Rect& r = mPreview.headFootRect();
    return PreviewExport_Rect(PreviewExport_Empty(r) ? mPreview.PgE_Export_BodyRect() : r);
}

ZOV::rExportRect cPrintPreviewExportView::pageItemsUnionRect() {
    const Rect r = mPreview.PgE_Export_ItemsRect();
    return PreviewExport_Rect(PreviewExport_Empty(r) ? mPreview.PgE_Export_BodyRect() : r);
}

// With no pages nothing is drawn and the context stays as it was.
void cPrintPreviewExportView::drawView(ZOV::DrawingContext& ctx) {
    if (mPreview.pageCount() >= 1) mPreview.PgE_Draw_Page_Contents(ctx);
}

void cPrintPreviewExportView::addPictureItem(const char* data, Long length, Int itemType) {
    mPreview.PgE_Import_Picture(data, length, itemType);
}

void cPrintPreviewExportView::pastePictureScrap(IPasteboard* pasteboard) {
    mPreview.PgE_Import_Picture_Scrap(pasteboard);
}
