/*
 * Edits polygon and picture handles in place and draws arrows, a placeholder picture and an etched
 * frame into a context that the caller supplies. A polygon goes through OPEN_Poly, ADD_Poly_PT and
 * CLOSE_Poly in that order, because its bounds stay zero until the close. DRAW_ARROW and
 * ARROW_ENCL_RECT both take their corners from Get_ArrwHd_Points, so equal arguments give a drawn
 * head and a measured head that agree. The state that outlives a call is the pair of highlight
 * colours, set by INIT_GRLIB, and the placeholder image that DRAW_BROKEN_PICTURE keeps.
 */
#include "graphics/helpers/GrLib.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/clip/IPasteboard.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/legacy/WMFParser.h"
#include "graphics/legacy/cLegacyImage.h"

// The extern declarations in GrLib.h give these constants external linkage; without that include,
// const at namespace scope would make them local to this file.
const cZOVColor kPureBlackLineColor(0, 0, 0, false);
const cZOVColor kDefaultLineColor(9830, 9830, 9830, true);
const cZOVColor kGridHeaderLightAccentColor(63221, 63221, 63221, true);
const cZOVColor kGridHeaderDarkAccentColor(58594, 58594, 58594, true);
const cZOVColor kGridHeaderUnhilitedCellColor(60397, 60397, 60397, true);
const cZOVColor kGridHeaderHilitedCellColor(28016, 32636, 36496, true);
const cZOVColor kGridHeaderBorderLineColor(38547, 42918, 46261, true);
const cZOVColor kGridLineColor(52939, 52939, 52939, true);
const cZOVColor kGridHeaderUnhilitedFontColor(17478, 20813, 24156, true);
const cZOVColor kGridHeaderHilitedFontColor(60397, 60397, 60397, true);
const cZOVColor kPaneSeparatorLineColor(28270, 28270, 28270, true);
cZOVColor kHighlightFrameColor(0, 0, 0, true);
cZOVColor kHighlightFillColor(0, 0, 0, true);

// The frame colour is set first because the fill is computed from its channels.
void INIT_GRLIB() {
    kHighlightFrameColor = ZOV::cColor::highlight()->legacyZOVColorValue();
    UInt c[3];
    kHighlightFrameColor.GetRGBColor(&c[0], &c[1], &c[2], true);
    // Adds half of the distance to 65535: 0 becomes 32767, 20000 becomes 42767 and 65535 stays as
    // it is. The sum is formed as a Long so that it cannot wrap in 16 bits.
    for (UInt& v : c) v = UInt(std::min<Long>(65535, Long(v) + (32767 - Long(v) / 2)));
    kHighlightFillColor = cZOVColor(c[0], c[1], c[2], true);
}

// ---- polygons

namespace {

// Two bytes of size and eight of bounds; the vertices start here, four bytes each.
constexpr Long kPolyHeader = 10;

// Copies through memcpy because a handle is a plain char block, which avoids alignment and
// aliasing trouble.
Int ReadInt(const char* p) {
    Int v;
    std::memcpy(&v, p, 2);
    return v;
}
void WriteInt(char* p, Int v) { std::memcpy(p, &v, 2); }

// Vertices that the handle really holds: the size field is not trusted past the handle's end.
Long PolyCount(const char* polygon) {
    if (!polygon) return 0;
    const Long blockSize = HDL_SIZE(const_cast<char*>(polygon));
    if (blockSize < kPolyHeader) return 0;
    // The size field is read as unsigned, so a value with the top bit set does not turn negative.
    // A 22-byte polygon gives (22 - 10) / 4 = 3 vertices. A field below 10 gives zero or less, and
    // the loops over the count then do nothing.
    return (std::min<Long>(UInt(ReadInt(polygon)), blockSize) - kPolyHeader) / 4;
}

}  // namespace

// The new handle is 14 bytes long and already holds one vertex.
char* OPEN_Poly(Point start) {
    char* polygon = NEW_HDL(kPolyHeader + 4);
    if (!polygon) return nullptr;
    WriteInt(polygon, Int(kPolyHeader + 4));
    for (int i = 0; i < 4; ++i) WriteInt(polygon + 2 + 2 * i, 0);
    WriteInt(polygon + kPolyHeader, start.v);
    WriteInt(polygon + kPolyHeader + 2, start.h);
    return polygon;
}

// Appends at the end of the block as allocated, not at the stored size. The block may move, so the
// caller must go on with the returned pointer.
char* ADD_Poly_PT(char* polygon, Point p) {
    if (!polygon) return nullptr;
    const Long size = HDL_SIZE(polygon);
    // The size has to fit the Int field; a point that would exceed it is dropped and the polygon
    // comes back unchanged.
    if (size + 4 > MaxI) return polygon;
    polygon = REALLOC_HDL(polygon, size + 4);
    WriteInt(polygon + size, p.v);
    WriteInt(polygon + size + 2, p.h);
    WriteInt(polygon, Int(size + 4));
    return polygon;
}

void CLOSE_Poly(char* polygon) {
    if (!polygon) return;
    const Long size = HDL_SIZE(polygon);
    if (size < kPolyHeader) return;
    // Must come before PolyCount, which reads this field to find how many vertices there are.
    WriteInt(polygon, Int(std::min<Long>(size, MaxI)));
    const Long n = PolyCount(polygon);
    Rect b{0, 0, 0, 0};
    for (Long i = 0; i < n; ++i) {
        Int v = ReadInt(polygon + kPolyHeader + 4 * i), h = ReadInt(polygon + kPolyHeader + 4 * i + 2);
        // The first vertex seeds the box, so the origin is not drawn into it. Vertices (v, h) of
        // (10, 20) and (30, 5) give top 10, left 5, bottom 30, right 20.
        if (i == 0) {
            b = {v, h, v, h};
        } else {
            b.top = std::min(b.top, v);
            b.left = std::min(b.left, h);
            b.bottom = std::max(b.bottom, v);
            b.right = std::max(b.right, h);
        }
    }
    WriteInt(polygon + 2, b.top);
    WriteInt(polygon + 4, b.left);
    WriteInt(polygon + 6, b.bottom);
    WriteInt(polygon + 8, b.right);
}

void DISP_Poly(char* polygon) { DISP_HDL(polygon); }

// Returns the stored size field, not the size of the block.
Int POLY_SIZE(const char* polygon) {
    if (!polygon || HDL_SIZE(const_cast<char*>(polygon)) < 2) return 0;
    return ReadInt(polygon);
}

void MAP_Poly(char* polygon, const Rect* from, const Rect* to) {
    if (!polygon || !from || !to) return;
    const Long fw = from->right - from->left, fh = from->bottom - from->top;
    // A source without width or height would mean dividing by zero, so the polygon is left as it
    // was.
    if (fw == 0 || fh == 0) return;
    const Long tw = to->right - to->left, th = to->bottom - to->top;
    auto map = [](Long value, Long fromStart, Long fromSize, Long toStart, Long toSize) {
        // Multiplies before dividing to keep precision: 25 mapped from 0..100 onto 50..250 gives
        // 50 + 25 * 200 / 100 = 100. The division truncates.
        return Int(toStart + (value - fromStart) * toSize / fromSize);
    };
    const Long n = PolyCount(polygon);
    for (Long i = 0; i < n; ++i) {
        char* p = polygon + kPolyHeader + 4 * i;
        WriteInt(p, map(ReadInt(p), from->top, fh, to->top, th));
        WriteInt(p + 2, map(ReadInt(p + 2), from->left, fw, to->left, tw));
    }
    // Takes the bounds from the mapped vertices rather than copying the target rectangle, so they
    // match the truncated values.
    CLOSE_Poly(polygon);
}

Rect GET_Poly_RECT(const char* polygon) {
    if (!polygon || HDL_SIZE(const_cast<char*>(polygon)) < kPolyHeader) return Rect{0, 0, 0, 0};
    return Rect{ReadInt(polygon + 2), ReadInt(polygon + 4), ReadInt(polygon + 6), ReadInt(polygon + 8)};
}

// ---- arrowheads

namespace {

// Adds a half, then cuts toward zero: 2.5 gives 3 and -2.7 gives -2.
Int Rnd(double v) { return Int(std::trunc(v + 0.5)); }

}  // namespace

Int CALC_ArrwHd_FILLOFF(double halfAngle, Int length, double divisor) {
    return Int(std::trunc(length * std::cos(halfAngle) / divisor + 0.5));
}

// The angle runs clockwise on screen from the axis that opens the quadrant: up for 1, right for 2,
// down for 3, left for 4. A line from (0, 0) to (10, 10) is in quadrant 2 at 45 degrees. The order
// of the tests keeps every divisor non-zero; a line of zero length ends in quadrant 3 with angle
// 0.
Int Quadrant_From_Line(Int x1, Int y1, Int x2, Int y2, double* angle) {
    double a = 0;
    Int q;
    if (x2 >= x1 && y1 > y2) {
        q = 1;
        a = std::atan(double(x2 - x1) / double(y1 - y2));
    } else if (x2 > x1 && y1 <= y2) {
        q = 2;
        a = std::atan(double(y2 - y1) / double(x2 - x1));
    } else if (x2 == x1) {
        q = 3;
    } else if (y1 >= y2) {
        q = 4;
        a = std::atan(double(y1 - y2) / double(x1 - x2));
    } else {
        q = 3;
        a = std::atan(double(x1 - x2) / double(y2 - y1));
    }
    if (angle) *angle = a;
    return q;
}

void Get_ArrwHd_Offset_Subscripts_Mults(Int quadrant, Int* s1, Int* s2, Int* m1, Int* m2) {
    // Each row holds the axis of the sine term, the axis of the cosine term (0 is x, 1 is y) and
    // their signs. The signs point from the tip back along the line.
    static const Int kTable[4][4] = {{0, 1, -1, 1}, {1, 0, -1, -1}, {0, 1, 1, -1}, {1, 0, 1, 1}};
    const Int* row = kTable[std::clamp<Int>(quadrant, 1, 4) - 1];
    *s1 = row[0];
    *s2 = row[1];
    *m1 = row[2];
    *m2 = row[3];
}

void Get_ArrwHd_Points(const rArrwHd* head, Int x1, Int y1, Int x2, Int y2, Int inset, Int* count,
                       Point points[5]) {
    double theta = 0;
    const Int q = Quadrant_From_Line(x1, y1, x2, y2, &theta);
    Int s1, s2, m1, m2;
    Get_ArrwHd_Offset_Subscripts_Mults(q, &s1, &s2, &m1, &m2);
    Int off[2] = {0, 0};
    if (inset > 0) {
        // Moves the tip back along the line: from (100, 0) to (0, 0) with inset 10 is quadrant 4
        // at angle 0, which puts the tip at (10, 0).
        off[s1] = Rnd(m1 * inset * std::sin(theta));
        off[s2] = Rnd(m2 * inset * std::cos(theta));
    }
    const Int tipX = Int(x2 + off[0]), tipY = Int(y2 + off[1]);
    points[1] = Point{tipY, tipX};
    if (!head) return;
    const double alpha = head->halfAngle, length = head->length;
    auto at = [&](Int ox, Int oy) { return Point{Int(tipY + oy), Int(tipX + ox)}; };
    // The cosine of beta is the sine of theta + alpha, so this side is the backward direction
    // turned by alpha; gamma below turns it the other way. With the tip at (10, 0), length 20 and
    // a half-angle of 30 degrees, points[0] is x 27, y 10. s1 and s2 always differ, so each pair
    // of assignments replaces both offsets.
    const double beta = M_PI / 2 - theta - alpha;
    off[s1] = Rnd(m1 * length * std::cos(beta));
    off[s2] = Rnd(m2 * length * std::sin(beta));
    points[0] = at(off[0], off[1]);
    const double gamma = theta - alpha;
    off[s1] = Rnd(m1 * length * std::sin(gamma));
    off[s2] = Rnd(m2 * length * std::cos(gamma));
    points[2] = at(off[0], off[1]);
    Int n = 3;
    if (head->notch > 0) {
        off[s1] = Rnd(m1 * head->notch * std::sin(theta));
        off[s2] = Rnd(m2 * head->notch * std::cos(theta));
        points[n++] = at(off[0], off[1]);
    }
    // The count ends as 3 for an open head, 4 for a plain triangle and 5 for a notched one, which
    // fills the array.
    if (head->notch != NilI) points[n++] = points[0];
    if (count) *count = n;
}

void DRAW_ARROW(ZOV::DrawingContext& ctx, const rArrwHd& head, Long x1, Long y1, Long x2, Long y2, Int inset,
                Int lineWidth, Int drawStem, const cZOVColor& lineColour, Int patternId,
                const cZOVColor& fillColour) {
    using namespace ZOV;
    Int count = 0;
    Point p[5] = {};
    Get_ArrwHd_Points(&head, Int(x1), Int(y1), Int(x2), Int(y2), inset, &count, p);
    TextLayoutManager::StateSaver saver(ctx);
    auto pt = [](const Point& q) { return Point2D(q.h, q.v); };
    if (lineWidth >= 1 && drawStem != 0) {
        ctx.setLineWidth(lineWidth / 100.0f);
        ctx.setLegacyColor(lineColour, 1.0f);
        ctx.strokeLine(Point2D(float(Int(x1)), float(Int(y1))), pt(p[1]));
    }
    // Three points mean an open head, which has no area: the pattern and fill colour go unused.
    if (count == 3) {
        ctx.strokeLine(pt(p[0]), pt(p[1]));
        ctx.strokeLine(pt(p[1]), pt(p[2]));
        return;
    }
    auto polygon = RetainPointer<cPolygon>::Adopt(new cPolygon);
    for (Int i = 0; i < count; ++i) polygon->addPoint(pt(p[i]));
    ctx.setLegacyColor(fillColour, 1.0f);
    ctx.setFillLegacyPattern(patternId);
    ctx.fillGeometry(*polygon);
    // The fill replaced the current colour, so the line colour is set again; stroking last keeps
    // the outline on top.
    ctx.setLegacyColor(lineColour, 1.0f);
    ctx.setLineWidth(lineWidth / 100.0f);
    ctx.strokeGeometry(*polygon);
}

void ARROW_ENCL_RECT(rArrwHd head, Int x1, Int y1, Int x2, Int y2, Int inset, Rect* out) {
    using namespace ZOV;
    if (!out) return;
    Int count = 0;
    Point p[5] = {};
    Get_ArrwHd_Points(&head, x1, y1, x2, y2, inset, &count, p);
    auto polygon = RetainPointer<cPolygon>::Adopt(new cPolygon);
    for (Int i = 0; i < count; ++i) polygon->addPoint(Point2D(p[i].h, p[i].v));
    Rectangle bounds = polygon->boundingRectangle(nullptr);
    // A negative inset grows the rectangle.
    bounds.inset(-1, -1);
    *out = bounds.legacyRectValue();
}

// ---- picture blocks

Rect GET_PICT_RECT(const char* picture) {
    const Rect none{0, 0, 0, 0};
    if (!picture) return none;
    const Long size = HDL_SIZE(const_cast<char*>(picture));
    const auto* b = reinterpret_cast<const unsigned char*>(picture);
    // The length is tested first so that the header check stays inside the block. The rectangle
    // lies in the eight bytes before that header, little-endian, as left, top, right, bottom;
    // bytes 2C 01 read as 300.
    if (size >= 8 + WMFParser::kHeaderBytes && WMFParser::IsWMF(b + 8)) {
        auto le = [&](int i) { return Int(UInt(b[i] | (b[i + 1] << 8))); };
        return Rect{le(2), le(0), le(6), le(4)};
    }
    // A QuickDraw picture: UInt size, then the frame big-endian (top, left, bottom, right).
    if (size < 10) return none;
    auto be = [&](int i) { return Int(UInt((b[i] << 8) | b[i + 1])); };
    return Rect{be(2), be(4), be(6), be(8)};
}

Long PICT_SIZE(const char* picture) { return picture ? HDL_SIZE(const_cast<char*>(picture)) : 0; }

void DISP_PICT(char* picture) { DISP_HDL(picture); }

namespace {
constexpr Int kPictureScrap = 3;
}

bool FIND_SCRAP_PICT(IPasteboard* pasteboard) { return FIND_SCRAP(kPictureScrap, pasteboard); }

void PUT_SCRAP_PICT(const char* picture, IPasteboard* pasteboard) {
    if (!picture) return;
    PUT_SCRAP(kPictureScrap, picture, PICT_SIZE(picture), pasteboard);
}

// Items count from 1, and the pasteboard's own flavour order decides: a JPEG listed before a PNG
// in the same item wins.
char* GET_SCRAP_PICT(IPasteboard* pasteboard) {
    static const char* const kAccepted[] = {UZOVUtils::kTypePNG, UZOVUtils::kTypeJPEG};
    IPasteboard* pb = pasteboard ? pasteboard : UScrap::SystemPasteboard();
    const Long items = pb->itemCount();
    for (Long item = 1; item <= items; ++item) {
        for (const std::string& flavour : pb->itemFlavours(item)) {
            for (const char* type : kAccepted) {
                if (!UScrap::ConformsTo(flavour, type)) continue;
                std::vector<char> data;
                // A flavour that matches but cannot be copied ends the search; later ones are not
                // tried.
                if (!pb->copyFlavourData(item, flavour, data)) return nullptr;
                return UZOVUtils::wrapPictureDataInPICT(data, type);
            }
        }
    }
    return nullptr;
}

void DISP_DIBMap(char* dib) { DISP_HDL(dib); }

void GET_DIBMap_RECT(const char*, Long, Rect* out) {
    if (out) *out = Rect{0, 0, 0, 0};
}

void DRAW_BROKEN_PICTURE(ZOV::DrawingContext& ctx, const Rect& r) {
    using namespace ZOV;
    if (!ctx.hasScreenDestination()) return;
    // Kept for the life of the program once read; a failed read is tried again next time.
    static cLegacyImage* placeholder = nullptr;
    if (!placeholder) {
        char* bytes = CurrentGraphicsHost().bundleResource("busted.png");
        if (!bytes) return;
        auto image = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage(bytes, ULong(HDL_SIZE(bytes))));
        DISP_HDL(bytes);
        // Returning here leaves placeholder null, which is what makes the next call read the
        // resource again.
        if (!image->Pict()) return;
        placeholder = image.release();
    }
    ctx.drawImage(*placeholder, Rectangle(r),
                  cImage::kKeepProportions | cImage::kNeverReduce | cImage::kNeverEnlarge);
}

// ---- pattern pop-up

namespace {

// Indexed by item number: item 2 is pattern 1 and item 58 is pattern 14. No id occurs twice from
// item 2 on, so the two functions below undo each other there.
const Int kPatternOfItem[59] = {0,   0,  1,  145, 146, 147, 13,  21,  22,  24,  23,  4,   5,   3,   2,
                                11,  30, 12, 10,  6,   8,   128, 129, 136, 139, 26,  28,  7,   130, 131,
                                137, 9,  20, 25,  27,  134, 135, 143, 144, 142, 140, 141, 132, 133, 138,
                                33,  31, 18, 34,  35,  17,  36,  29,  32,  19,  16,  37,  38,  14};

}  // namespace

Int PATID_FROM_ITEMNUM(Int item) { return item >= 2 && item <= 58 ? kPatternOfItem[item] : 0; }

Int ITEMNUM_FROM_PATID(Int patternId) {
    // Starts at 2 to pass over the two zero fillers, so id 0 gives item 1.
    for (Int item = 2; item <= 58; ++item)
        if (kPatternOfItem[item] == patternId) return item;
    return 1;
}

void FRAME_ETCHED_RECT(ZOV::DrawingContext& ctx, Rect r) {
    using namespace ZOV;
    ctx.resetBrushState();
    ctx.setColor(*cColor::controlShadow());
    ctx.strokeLine(Point2D(r.left, r.top), Point2D(r.right - 1, r.top));
    // Starts one below the top line so that the corner is not drawn twice.
    ctx.strokeLine(Point2D(r.left, r.top + 1), Point2D(r.left, r.bottom - 1));
}
