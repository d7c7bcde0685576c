#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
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

// The pixels of the canvas, row by row.
std::vector<uint32_t> Pixels(Canvas& canvas) {
    cairo_surface_t* s = cairo_get_target(canvas.cairo());
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    return pixels;
}

void Clear(Canvas& canvas) {
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

struct Measured {
    float before = 0, after = 0, ascent = 0, descent = 0;
    bool operator==(const Measured&) const = default;
};

Measured Measure(ATSUITextLayoutManager& m, const cStr& text) {
    Measured r;
    m.getMeasurementsForText(text, 0, ULong(MaxL), &r.before, &r.after, &r.ascent, &r.descent);
    return r;
}

// Measures more lines than are kept, so that the next line is laid out anew (in the place of
// one in these attributes).
void LayOutManyOthers(ATSUITextLayoutManager& m, const rTInfo& info) {
    m.setRawFontInfo(info);
    for (int i = 0; i < 1200; ++i) {
        cStr filler("Filler ");
        filler.Str_Cat_Long(i);
        Measure(m, filler);
    }
}

// Lines once measured or drawn are kept and serve later ones, also those of other managers;
// a kept line serves only the same text in the same attributes, so that every line measures
// and draws as one laid out anew.
TEST(TextLayout, KeptLinesServeOnlyTheSameTextAndAttributes) {
    auto attrs = [](Int font, Int size, Char style, const cZOVColor& colour) {
        rTInfo t = Attributes(size, style);
        t.font = font;
        t.color = colour;
        return t;
    };
    const cZOVColor black = cZOVColor::black, blue(0, 0, 65535, true);
    struct Case {
        const char* name;
        const char16_t* text;
        rTInfo info;
    } cases[] = {
        {"plain", u"Kept line", attrs(NilI, 11, 0, black)},
        {"bold", u"Kept line", attrs(NilI, 11, 1, black)},
        {"italic", u"Kept line", attrs(NilI, 11, 2, black)},
        {"underlined", u"Kept line", attrs(NilI, 11, 4, black)},
        {"bold underlined", u"Kept line", attrs(NilI, 11, 5, black)},
        {"larger", u"Kept line", attrs(NilI, 15, 0, black)},
        {"preferred size", u"Kept line", attrs(NilI, 0, 0, black)},
        {"Courier", u"Kept line", attrs(22, 11, 0, black)},
        {"blue", u"Kept line", attrs(NilI, 11, 0, blue)},
        {"other text", u"Kept lime", attrs(NilI, 11, 0, black)},
        {"right to left", u"\u05E9\u05DC\u05D5\u05DD line", attrs(NilI, 11, 0, black)},
        {"plain again", u"Kept line", attrs(NilI, 11, 0, black)},
    };
    auto draw = [](Canvas& canvas, const Case& c) {
        const cStr text(c.text);
        canvas.ctx().setRawFontInfo(c.info);
        const Measured measured = Measure(canvas.ctx(), text);
        Clear(canvas);
        canvas.ctx().drawStringLineAtPoint(text, Point2D(5.5f, 20));
        return std::make_pair(measured, Pixels(canvas));
    };
    // Each line laid out anew.
    std::vector<std::pair<Measured, std::vector<uint32_t>>> fresh;
    for (const Case& c : cases) {
        Canvas canvas(160, 30);
        LayOutManyOthers(canvas.ctx(), Attributes(10, 2 | 4));
        fresh.push_back(draw(canvas, c));
    }
    // Each case draws differently from the others but for the first and the last.
    for (size_t i = 0; i < std::size(cases); ++i)
        for (size_t j = i + 1; j < std::size(cases); ++j)
            EXPECT_EQ(fresh[i].second == fresh[j].second, i == 0 && j + 1 == std::size(cases))
                << cases[i].name << " and " << cases[j].name;
    // One after the other, each finding the lines before it kept; then again in a new manager,
    // each finding its own line kept; then after many others in between, in the attributes of
    // the first.
    for (int round = 0; round < 3; ++round) {
        Canvas canvas(160, 30);
        if (round == 2) LayOutManyOthers(canvas.ctx(), cases[0].info);
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(testing::Message() << cases[i].name << ", round " << round);
            const auto [measured, pixels] = draw(canvas, cases[i]);
            EXPECT_TRUE(measured == fresh[i].first);
            EXPECT_TRUE(pixels == fresh[i].second);
        }
    }
}

// A line drawn under a scale or shear is drawn as a new manager draws it, however the transform
// changed since the line before; measuring does not depend on the transform.
TEST(TextLayout, LinesUnderATransformAreLaidOutForIt) {
    struct Case {
        const char* name;
        AffineTransform t;
    } cases[] = {
        {"none", AffineTransform(1, 0, 0, 1, 0, 0)},
        {"twice", AffineTransform(2, 0, 0, 2, 0, 0)},
        {"moved only", AffineTransform(1, 0, 0, 1, 3.5f, 1)},
        {"three times", AffineTransform(3, 0, 0, 3, 0, 0)},
        {"twice again", AffineTransform(2, 0, 0, 2, 0, 0)},
        {"sheared", AffineTransform(1, 0, 0.25f, 1, 0, 0)},
        {"none again", AffineTransform(1, 0, 0, 1, 0, 0)},
    };
    const cStr text("Scaled ffi line");
    Canvas warm(400, 90);
    warm.ctx().setRawFontInfo(Attributes(11));
    const Measured plain = Measure(warm.ctx(), text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear(warm);
        warm.ctx().saveState();
        warm.ctx().transform(c.t);
        warm.ctx().drawStringLineAtPoint(text, Point2D(4, 24));
        EXPECT_TRUE(Measure(warm.ctx(), text) == plain);
        warm.ctx().restoreState();
        Canvas cold(400, 90);
        cold.ctx().setRawFontInfo(Attributes(11));
        cold.ctx().transform(c.t);
        cold.ctx().drawStringLineAtPoint(text, Point2D(4, 24));
        EXPECT_TRUE(Pixels(warm) == Pixels(cold));
        if (std::string(c.name) == "sheared") SaveDrawing(warm.ctx(), "text-line-sheared");
    }
}

TEST(TextLayout, EmptyTextDrawsNothing) {
    Canvas canvas(50, 20);
    canvas.ctx().drawStringLineAtPoint(cStr(""), Point2D(5, 15));
    canvas.ctx().drawStringLineWithAlignment(cStr(""), Rectangle(0, 0, 50, 20), kAlignLeft, kAlignTop);
    EXPECT_TRUE(canvas.paintedInRow(10, 50).empty());
}

}  // namespace
