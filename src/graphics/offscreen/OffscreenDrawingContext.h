// Contexts that draw a picture off screen and then give it out as an image: a bitmap
// (pixel-aligned, like the screen) or a one-page PDF document.
// Order of use: construct, optionally setContextBounds, beginDrawing, draw, finishDrawing,
// copyDrawnImage (any number of times), destroy.
#pragma once

#include <memory>
#include <vector>

#include "graphics/quartz/QuartzDrawingContext.h"

namespace ZOV {

class OffscreenDrawingContext : public virtual DrawingContext {
public:
    // The area to draw.
    virtual void setContextBounds(const Rectangle& r) = 0;
    // Creates the destination and makes it current; false, with nothing to draw into, when it
    // cannot be created.
    virtual bool beginDrawing() = 0;
    // Completes the destination; false when it could not be completed.
    virtual bool finishDrawing() = 0;
    // A new image of what was drawn (the caller owns its one reference), or null when there is none.
    virtual cImage* copyDrawnImage() = 0;
};

// A 32-bit bitmap with premultiplied alpha of the bounds' whole-pixel size, rows a multiple of
// 16 bytes long; the bounds' origin lands on the bitmap's top-left corner.
class BitmapQuartzDrawingContext : public DiscreteQuartzDrawingContext,
                                   public virtual OffscreenDrawingContext {
public:
    BitmapQuartzDrawingContext(const Rectangle& bounds, const cFontMap* fontMap);

    void setContextBounds(const Rectangle& r) override { QuartzDrawingContext::setContextBounds(r); }
    // Fails, and logs, for bounds of less than one pixel each way or beyond what a bitmap can hold.
    bool beginDrawing() override;
    bool finishDrawing() override { return osContext() != nullptr; }
    // A cQuartzImage of the bitmap's current pixels; null before a successful beginDrawing.
    cImage* copyDrawnImage() override;
};

// Records one PDF document of one page; each beginDrawing starts a new document.
class PDFDrawingContext : public QuartzDrawingContext, public virtual OffscreenDrawingContext {
public:
    PDFDrawingContext(const Rectangle& bounds, const cFontMap* fontMap);
    ~PDFDrawingContext() override;

    // The media box of the next beginDrawing; the drawing bounds are set when a page opens.
    void setContextBounds(const Rectangle& r) override { mMediaBox = r; }
    const Rectangle& mediaBox() const { return mMediaBox; }
    bool beginDrawing() override;
    // Opens the document with its first page box; fails, and logs, for an empty media box or page.
    bool beginDrawing(const Rectangle& firstPage);
    // Begins a page of that box (the media box when null) with y growing downward from its top
    // edge, clipped to it; a page still open is ended first.
    void openNewPage(const Rectangle* page);
    bool finishDrawing() override;
    // A cPDFImage of the completed document; null when no document was completed.
    cImage* copyDrawnImage() override;

private:
    bool endPage();
    void discardDocument();

    Rectangle mMediaBox;
    std::vector<unsigned char> mData;
    std::vector<RectangleSize> mPageSizes;
    bool mPageOpen = false;
    bool mComplete = false;
    struct Document;
    std::unique_ptr<Document> mDocument;
};

}  // namespace ZOV
