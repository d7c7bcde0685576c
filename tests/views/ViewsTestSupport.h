// The views tests' shared pieces: the process set-up (stored classes, shipped resources, number
// and date settings, the database manager and the package's hosts), a bitmap to draw graphics
// into and read back, and the records the tests fill by hand.
#pragma once

#include <string>
#include <vector>

#include "core/color/cZOVColor.h"
#include "document/styles/rBarStyle.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"

class cFontMap;
class cVPlnDB;

namespace viewstest {

struct RGB {
    int r, g, b, a;
};

// A bitmap over (0, 0, width, height) at 72 dpi, begun; text attributes name their fonts
// through the font map when one is given (a view's, as its window's context does).
class Canvas {
public:
    Canvas(int width, int height, const cFontMap* fontMap = nullptr);
    ZOV::BitmapQuartzDrawingContext& ctx() { return mContext; }
    // Reads the pixels drawn so far (call before probing).
    void take();
    RGB at(int x, int y) const;
    bool painted(int x, int y) const { return at(x, y).a > 0; }
    bool is(int x, int y, int r, int g, int b, int tolerance = 2) const;
    // Rows (or columns) of the column x (row y) painted in that colour.
    std::vector<int> rowsOf(int x, int r, int g, int b) const;
    std::vector<int> columnsOf(int y, int r, int g, int b) const;
    long paintedIn(int left, int top, int right, int bottom) const;
    // Saved as views-drawings/<name>.png in the folder the tests run in, for a person to look at.
    void save(const std::string& name);

    const int mWidth, mHeight;

private:
    ZOV::BitmapQuartzDrawingContext mContext;
    std::vector<unsigned char> mPixels;
};

// A new document as the program makes it (built-in schema, styles and points); close it with
// CloseDocument.
cVPlnDB* NewDocument();
void CloseDocument(cVPlnDB* doc);

// A data cell at the anchor: default label text attributes (hAlign given), no frame, no fill, no
// shadow unless asked.
rBarDataCell MakeCell(Int anchor, Int hAlign = 0, Int shadow = 0, Int margin = 0);
// Points the style's label list at the cells (which must outlive its use).
void SetCells(rBarStyle& style, rBarDataCell* cells, Int count);
// Sets a component's marker shapes to squares (kind 3) of the size.
void SquareMarkers(rCOMPONENTPARTDef& part, Int size);

}  // namespace viewstest
