/*
 * Records drawing through a cairo PDF surface whose output is collected in mData. beginDrawing
 * discards the previous document, creates the surface and opens the first page; openNewPage closes
 * the current page before starting another; finishDrawing closes the last page and lets cairo
 * write the rest of the file. Only then does mComplete allow copyDrawnImage to build an image from
 * the bytes and the recorded page sizes.
 */
#include <cairo-pdf.h>

#include <cmath>

#include "core/log/W_Bug.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/image/cPDFImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"

namespace ZOV {

struct PDFDrawingContext::Document {
    cairo_surface_t* surface = nullptr;
    ~Document() {
        if (surface) cairo_surface_destroy(surface);
    }
};

namespace {

// Receives the output piece by piece. The closure is the address of mData, so that vector must
// stay in place for as long as the surface can still write.
cairo_status_t WritePDF(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Infinite or NaN values are refused along with empty boxes, since the box goes straight into
// cairo's page size, translation and clip.
bool UsableBox(const Rectangle& r) {
    return !r.isEmpty() && std::isfinite(r.minX()) && std::isfinite(r.minY()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

}  // namespace

PDFDrawingContext::PDFDrawingContext(const Rectangle& bounds, const cFontMap* fontMap)
    : QuartzDrawingContext(nullptr, bounds, fontMap, nullptr), mMediaBox(bounds) {}

PDFDrawingContext::~PDFDrawingContext() { discardDocument(); }

void PDFDrawingContext::discardDocument() {
    // The drawing context also refers to the surface, so it is let go first; otherwise resetting
    // the document would not end the surface.
    setOSContext(nullptr);
    mDocument.reset();
    mPageOpen = false;
}

bool PDFDrawingContext::beginDrawing() { return beginDrawing(mMediaBox); }

bool PDFDrawingContext::beginDrawing(const Rectangle& firstPage) {
    // Destroying an unfinished surface can still write its closing bytes into mData, so the vector
    // is cleared after this, not before.
    discardDocument();
    mData.clear();
    mPageSizes.clear();
    mComplete = false;
    if (!UsableBox(mMediaBox) || !UsableBox(firstPage)) {
        W_Bug("PDFDrawingContext::beginDrawing: Couldn't create the pdf context. WTF?");
        return false;
    }
    auto document = std::make_unique<Document>();
    document->surface =
        cairo_pdf_surface_create_for_stream(WritePDF, &mData, mMediaBox.width(), mMediaBox.height());
    if (cairo_surface_status(document->surface) != CAIRO_STATUS_SUCCESS) {
        W_Bug("PDFDrawingContext::beginDrawing: Couldn't create the pdf context. WTF?");
        return false;
    }
    cairo_pdf_surface_set_metadata(document->surface, CAIRO_PDF_METADATA_CREATOR,
                                   CurrentGraphicsHost().applicationName().c_str());
    cairo_t* cr = cairo_create(document->surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        W_Bug("PDFDrawingContext::beginDrawing: Couldn't create the pdf context. WTF?");
        return false;
    }
    // openNewPage returns early without both the document and the context, so both are set before
    // it is called.
    mDocument = std::move(document);
    setOSContext(OSContextOf(cr));
    cairo_destroy(cr);
    openNewPage(&firstPage);
    return true;
}

void PDFDrawingContext::openNewPage(const Rectangle* page) {
    cairo_t* cr = CairoOf(osContext());
    if (!cr || !mDocument) return;
    // cairo accepts a new page size only before anything is drawn on the page, so the old page
    // must be shown first.
    endPage();
    Rectangle box = page && UsableBox(*page) ? *page : mMediaBox;
    cairo_pdf_surface_set_size(mDocument->surface, box.width(), box.height());
    // This save is not counted in mCairoSaves; endPage undoes it separately after the counted
    // ones. It confines the page's translation and clip to that page.
    cairo_save(cr);
    cairo_translate(cr, -double(box.minX()), -double(box.minY()));
    // The current path is not part of cairo's saved state, so a leftover from the previous page
    // would otherwise join the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, box.minX(), box.minY(), box.width(), box.height());
    cairo_clip(cr);
    // The base class version is called because the override here would change the media box
    // instead of the drawing bounds.
    QuartzDrawingContext::setContextBounds(box);
    mPageSizes.push_back(box.size());
    mPageOpen = true;
}

bool PDFDrawingContext::endPage() {
    cairo_t* cr = CairoOf(osContext());
    if (!cr || !mPageOpen) return false;
    // Saves left open by the drawing go first, then the page's own.
    while (mCairoSaves > 0) {
        cairo_restore(cr);
        --mCairoSaves;
    }
    cairo_restore(cr);
    cairo_show_page(cr);
    mPageOpen = false;
    return true;
}

bool PDFDrawingContext::finishDrawing() {
    if (!mDocument) return false;
    endPage();
    setOSContext(nullptr);
    // Finishing writes the remaining output to mData, and a write or drawing error shows in the
    // status only now. The status is read before the surface is released.
    cairo_surface_finish(mDocument->surface);
    cairo_status_t status = cairo_surface_status(mDocument->surface);
    mDocument.reset();
    mComplete = status == CAIRO_STATUS_SUCCESS && !mData.empty() && !mPageSizes.empty();
    if (!mComplete)
        W_Bug("PDFDrawingContext::finishDrawing: the pdf document could not be completed. Status: ",
              Long(status));
    return mComplete;
}

cImage* PDFDrawingContext::copyDrawnImage() {
    if (!mComplete) return nullptr;
    return new cPDFImage(mData.data(), Long(mData.size()), mPageSizes);
}

}  // namespace ZOV
