/*
 * Registers the test environment, then offers a canvas for checking drawn pixels, plus documents
 * and bar styles to draw. Drawing goes into the canvas's context; take copies the result into a
 * pixel buffer, and at, is, rowsOf and columnsOf read only that buffer. A test therefore draws,
 * calls take, then checks, and takes again after drawing more. Saving a picture goes back to the
 * context instead and needs no take.
 */
#include "ViewsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/mem/cHdl.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/LocaleConventions.h"
#include "core/stream/rTInfo.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "graphics/image/cQuartzImage.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "support/PackageEnvironment.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rItemBorder.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Initialising this constant registers the environment before the tests run; googletest then owns
// the object and deletes it.
testing::Environment* const sViewsEnvironment =
    testing::AddGlobalTestEnvironment(new testsupport::PackageEnvironment);

}  // namespace

namespace viewstest {

Canvas::Canvas(int width, int height, const cFontMap* fontMap)
    : mWidth(width), mHeight(height), mContext(ZOV::Rectangle(0, 0, float(width), float(height)), fontMap) {
    mContext.beginDrawing();
}

void Canvas::take() {
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
    auto* bitmap = static_cast<ZOV::cQuartzImage*>(image.get());
    // Four bytes a pixel, row by row: on a canvas 10 wide, pixel (2, 1) starts at byte 48.
    mPixels.assign(size_t(mWidth * mHeight * 4), 0);
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) bitmap->pixelAt(x, y, &mPixels[size_t((y * mWidth + x) * 4)]);
}

RGB Canvas::at(int x, int y) const {
    // A point off the canvas, or asked for before take, comes back with alpha 0, so is() answers
    // false for it whatever the colour.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || mPixels.empty()) return {0, 0, 0, 0};
    const unsigned char* p = &mPixels[size_t((y * mWidth + x) * 4)];
    return {p[2], p[1], p[0], p[3]};
}

bool Canvas::is(int x, int y, int r, int g, int b, int tolerance) const {
    const RGB c = at(x, y);
    // Alpha must be exactly 255, so a partly transparent edge pixel never matches. With tolerance
    // 2, a wanted 200 accepts 198 to 202.
    return c.a == 255 && std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

std::vector<int> Canvas::rowsOf(int x, int r, int g, int b) const {
    std::vector<int> out;
    for (int y = 0; y < mHeight; ++y)
        if (is(x, y, r, g, b)) out.push_back(y);
    return out;
}

std::vector<int> Canvas::columnsOf(int y, int r, int g, int b) const {
    std::vector<int> out;
    for (int x = 0; x < mWidth; ++x)
        if (is(x, y, r, g, b)) out.push_back(x);
    return out;
}

long Canvas::paintedIn(int left, int top, int right, int bottom) const {
    long n = 0;
    // Right and bottom are exclusive and the rectangle is clipped to the canvas: left -3 and right
    // 2 cover columns 0 and 1.
    for (int y = std::max(top, 0); y < std::min(bottom, mHeight); ++y)
        for (int x = std::max(left, 0); x < std::min(right, mWidth); ++x) n += painted(x, y);
    return n;
}

void Canvas::save(const std::string& name) {
    std::filesystem::create_directories("views-drawings");
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
    char* png = image ? image->writeToDataObject() : nullptr;
    if (png) {
        std::ofstream out("views-drawings/" + name + ".png", std::ios::binary);
        out.write(png, HDL_SIZE(png));
    }
    DISP_HDL(png);
}

cVPlnDB* NewDocument() { return BUILD_VPlnDB(false); }

void CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

rBarDataCell MakeCell(Int anchor, Int hAlign, Int shadow, Int margin) {
    rBarDataCell cell;
    cell.anchor = Char(anchor);
    rTInfo t;
    GET_DEFAULT_BarDataCell_TInfo(&t);
    t.hAlign = hAlign;
    TInfo_To_Bytes(t, cell.textInfo);
    rItemBorder border;
    GET_DFLT_ItemBorder(&border);
    border.backMargin = margin;
    border.lineSize = 0;
    border.shadowSize = shadow;
    border.backColor = rItemBorder::NullWhite();
    ItemBorder_To_Bytes(border, cell.border);
    cell.file = 1;
    // The field number follows the anchor, so cells at different anchors name different fields.
    cell.field = UInt(anchor);
    return cell;
}

// The style keeps a pointer to the caller's array, not a copy, so the cells must outlive every use
// of the style.
void SetCells(rBarStyle& style, rBarDataCell* cells, Int count) {
    style.dataDisp = reinterpret_cast<const char*>(cells);
    style.dataDispOffset = 0;
    style.numDataDisp = count;
    style.dataDispSize = Int(count * kDataDispLineSize);
}

void SquareMarkers(rCOMPONENTPARTDef& part, Int size) {
    part.startShape = kShape_Rectangle;
    part.endShape = kShape_Rectangle;
    for (Char* block : {part.startAppearance, part.endAppearance}) {
        // The block is unpacked, changed and packed again, so only the marker's size is set anew.
        rBarPoint p = BarPoint_From_Block(block);
        p.size = size;
        BarPoint_To_Block(p, block);
    }
}

}  // namespace viewstest
