#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"
#include "graphics/text/ATSUITextLayoutManager.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

rTInfo Attributes(Int size, Char style = 0) {
    rTInfo t;
    t.size = size;
    t.style = style;
    return t;
}

TEST(TextLayout, MeasuresLines) {
    ATSUITextLayoutManager m(nullptr);
    EXPECT_EQ(m.stringLineWidth(cStr(""), 0, ULong(MaxL)), 0);
    m.setRawFontInfo(Attributes(12));
    const float ii = m.stringLineWidth(cStr("ii"), 0, ULong(MaxL));
    const float ww = m.stringLineWidth(cStr("WW"), 0, ULong(MaxL));
    EXPECT_GT(ii, 0);
    EXPECT_GT(ww, ii);
    // A part is measured on its own.
    EXPECT_FLOAT_EQ(m.stringLineWidth(cStr("iiWW"), 2, 2), ww);
    float width = 0, height = 0, ascent = 0, descent = 0;
    m.getStringLineMeasurements(cStr("Hello"), &width, &height, &ascent, &descent);
    EXPECT_GT(ascent, 8);
    EXPECT_GT(descent, 1);
    EXPECT_FLOAT_EQ(height, ascent + descent);
    // Size 0 (or NilI) is the preferred size; bold is wider; outline and shadow bits change nothing.
    m.setRawFontInfo(Attributes(0));
    const float preferred = m.stringLineWidth(cStr("Hello"), 0, ULong(MaxL));
    m.setRawFontInfo(Attributes(NilI));
    EXPECT_FLOAT_EQ(m.stringLineWidth(cStr("Hello"), 0, ULong(MaxL)), preferred);
    m.setRawFontInfo(Attributes(ATSUITextLayoutManager::kPreferredFontSize));
    EXPECT_FLOAT_EQ(m.stringLineWidth(cStr("Hello"), 0, ULong(MaxL)), preferred);
    m.setRawFontInfo(Attributes(12, 1));
    EXPECT_GT(m.stringLineWidth(cStr("Hello"), 0, ULong(MaxL)), preferred);
    m.setRawFontInfo(Attributes(12, 8 | 16));
    EXPECT_FLOAT_EQ(m.stringLineWidth(cStr("Hello"), 0, ULong(MaxL)), preferred);
    // Every one of 300 characters counts.
    std::string many(300, 'x');
    EXPECT_NEAR(m.stringLineWidth(cStr(many.c_str()), 0, ULong(MaxL)),
                300 * m.stringLineWidth(cStr("x"), 0, ULong(MaxL)), 0.5);
}

// The ends of every character from one layout agree with the parts measured one by one, so a
// run's width is the difference of two ends; a pair of UTF-16 units is one character.
TEST(TextLayout, CharacterEndsAgreeWithThePartsMeasured) {
    ATSUITextLayoutManager m(nullptr);
    m.setRawFontInfo(Attributes(12));
    const cStr text(u"Wall ties, \u00E9t\u00E9 and mortar \U0001D11E!");
    const ULong n = ULong(text.Str_Length());
    std::vector<float> ends(n + 2, -7);
    m.stringLineCharacterEnds(text, 0, n + 2, ends.data());
    EXPECT_EQ(ends[n], -7) << "only the characters there are";
    for (ULong i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const UInt unit = text.Str_Chr_At_Pos(Long(i));
        // The first half of a pair measures as nothing of its own.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            EXPECT_FLOAT_EQ(ends[i], i > 0 ? ends[i - 1] : 0);
            continue;
        }
        EXPECT_NEAR(ends[i], m.stringLineWidth(text, 0, i + 1), 0.05);
    }
    EXPECT_NEAR(ends[9] - ends[4], m.stringLineWidth(text, 5, 5), 0.05);
    // A part of the text from an offset.
    std::vector<float> part(4);
    m.stringLineCharacterEnds(text, 5, 4, part.data());
    EXPECT_NEAR(part[3], m.stringLineWidth(text, 5, 4), 0.05);
    // The base class measures each prefix.
    struct Counting : ATSUITextLayoutManager {
        Counting() : ATSUITextLayoutManager(nullptr) {}
        void stringLineCharacterEnds(const cStr& t, ULong start, ULong length, float* out) const override {
            TextLayoutManager::stringLineCharacterEnds(t, start, length, out);
        }
    } base;
    base.setRawFontInfo(Attributes(12));
    std::vector<float> slow(5);
    base.stringLineCharacterEnds(text, 0, 5, slow.data());
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(slow[i], ends[i], 0.05) << i;
}

TEST(TextLayout, AlignedOrigins) {
    ATSUITextLayoutManager m(nullptr);
    m.setRawFontInfo(Attributes(12));
    const cStr text("Align");
    float before = 0, after = 0, ascent = 0, descent = 0;
    m.getMeasurementsForText(text, 0, ULong(MaxL), &before, &after, &ascent, &descent);
    const Rectangle r(Point2D(10, 10), RectangleSize(100, 20));
    struct Case {
        const char* name;
        HorizontalAlignment h;
        VerticalAlignment v;
        float x, y;
    } cases[] = {
        {"left top", kAlignLeft, kAlignTop, 11 - before, 11 + ascent},
        {"right bottom", kAlignRight, kAlignBottom, 109 - (after - before), 29 - descent},
        {"centre middle", kAlignCenter, kAlignMiddle, (120 - (after - before)) / 2,
         (40 + ascent + descent) / 2 - descent},
        {"unknown", HorizontalAlignment(5), VerticalAlignment(3), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point2D p = m.stringLineOriginWithAlignment(text, r, c.h, c.v);
        EXPECT_FLOAT_EQ(p.x(), c.x);
        EXPECT_FLOAT_EQ(p.y(), c.y);
    }
}

// The line colours only pixels inside its measured box, in its own colour, whatever the
// context's colour.
TEST(TextLayout, DrawsInsideItsBoxInItsColour) {
    Canvas canvas(200, 40);
    rTInfo t = Attributes(14);
    t.color = cZOVColor(65535, 0, 0, true);
    canvas.ctx().setRawFontInfo(t);
    canvas.ctx().setColor(cColor::blue);
    const cStr text("Vantrel gyp");
    const Point2D origin(20, 28);
    canvas.ctx().drawStringLineAtPoint(text, origin);
    float before = 0, after = 0, ascent = 0, descent = 0;
    canvas.ctx().getMeasurementsForText(text, 0, ULong(MaxL), &before, &after, &ascent, &descent);
    const float x0 = origin.x() + before, x1 = origin.x() + after;
    const float y0 = origin.y() - ascent, y1 = origin.y() + descent;
    SaveDrawing(canvas.ctx(), "text-line");
    int inside = 0, outside = 0, wrongColour = 0;
    auto image =
        RetainPointer<cQuartzImage>::Adopt(static_cast<cQuartzImage*>(canvas.ctx().copyDrawnImage()));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) {
            unsigned char bgra[4];
            image->pixelAt(x, y, bgra);
            Pixel p{bgra[0], bgra[1], bgra[2], bgra[3]};
            if (p.a == 0) continue;
            const bool in =
                x >= std::floor(x0) && x < std::ceil(x1) && y >= std::floor(y0) && y < std::ceil(y1);
            (in ? inside : outside)++;
            if (p.g > 0 || p.b > 0 || p.r != p.a) ++wrongColour;
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(wrongColour, 0);
}

TEST(TextLayout, EmptyTextDrawsNothing) {
    Canvas canvas(50, 20);
    canvas.ctx().drawStringLineAtPoint(cStr(""), Point2D(5, 15));
    canvas.ctx().drawStringLineWithAlignment(cStr(""), Rectangle(0, 0, 50, 20), kAlignLeft, kAlignTop);
    EXPECT_TRUE(canvas.paintedInRow(10, 50).empty());
}

}  // namespace
