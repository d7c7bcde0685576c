/*
 * Checks the attribute record rTInfo and the line metrics worked out from it. The first tests
 * build, compare and merge records, where a nil field stands for no value: comparing yields nil
 * where two records differ, and setting from a record skips its nil fields. The later tests turn a
 * record into an rEInfo through CALC_EInfo, which gets ascent and descent from a layout manager.
 * One uses a small manager with chosen fractions, the other an ATSUITextLayoutManager.
 */
#include <gtest/gtest.h>

#include "core/color/cZOVColor.h"
#include "core/text/cStr.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/TextAttributes.h"

namespace {

// The cases below each move one field away from these values. With a size of 9 here, for example,
// the size case would change nothing and its inequality check would fail.
rTInfo Sample() {
    rTInfo t;
    SET_TInfo(t, 21, 12, 1, -1, 0, cZOVColor(0x1000, 0x2000, 0x3000, true));
    return t;
}

// A layout manager whose every font has the same ascent and descent, so that rounding shows.
class cFixedMetrics : public ZOV::TextLayoutManager {
public:
    cFixedMetrics(float ascent, float descent) : mAscent(ascent), mDescent(descent) {}
    const cFontMap* fontMap() const override { return nullptr; }
    void setRawFontInfo(const rTInfo& info) override { mInfo = info; }
    void getRawFontInfo(rTInfo& info) const override { info = mInfo; }
    // Hands the fractions back unrounded and ignores the record set before, so the expected
    // numbers depend on the chosen metrics and not on the font or size. Either pointer may be
    // null.
    float heightForCurrentFont(float* ascent, float* descent) const override {
        if (ascent) *ascent = mAscent;
        if (descent) *descent = mDescent;
        return mAscent + mDescent;
    }
    void getStringLineMeasurements(const cStr&, float*, float*, float*, float*) const override {}
    float stringLineWidth(const cStr&, ULong, ULong) const override { return 0; }
    ZOV::Point2D stringLineOriginWithAlignment(const cStr&, const ZOV::Rectangle&, ZOV::HorizontalAlignment,
                                               ZOV::VerticalAlignment) const override {
        return {};
    }
    // One slot, not a stack: a second save before a restore overwrites the first.
    void saveState() override { mSaved = mInfo; }
    void restoreState() override { mInfo = mSaved; }

private:
    float mAscent, mDescent;
    rTInfo mInfo, mSaved;
};

}  // namespace

TEST(TInfoRecords, NilEmptyAndSet) {
    const rTInfo nil = NIL_TInfo();
    const rTInfo empty = EMPTY_TInfo();
    EXPECT_TRUE(EQUAL_TInfo(nil, NIL_TInfo()));
    EXPECT_EQ(nil.font, NilI);
    EXPECT_EQ(nil.size, NilI);
    EXPECT_EQ(nil.style, kNilStyle);
    EXPECT_EQ(nil.vAlign, kNilVAlign);
    EXPECT_EQ(nil.hAlign, NilI);
    EXPECT_EQ(nil.lineSpacing, NilI);
    EXPECT_TRUE(nil.color.IsNull());

    EXPECT_EQ(empty.font, VoidI);
    EXPECT_EQ(empty.size, 0);
    EXPECT_EQ(empty.style, 0);
    EXPECT_EQ(empty.vAlign, 0);
    EXPECT_EQ(empty.hAlign, 0);
    EXPECT_EQ(empty.lineSpacing, 0);
    EXPECT_FALSE(empty.color.IsNull());
    // Every field differs: the common attributes of the two are all nil.
    EXPECT_TRUE(EQUAL_TInfo(COMPARE_TInfo(nil, empty), nil));

    rTInfo t = nil;
    // The horizontal alignment comes before the vertical one in the arguments. Line spacing has no
    // argument and ends as 0, although t started out nil.
    SET_TInfo(t, 3, 10, 2, 1, 2, cZOVColor::red);
    EXPECT_EQ(t.font, 3);
    EXPECT_EQ(t.size, 10);
    EXPECT_EQ(t.style, 2);
    EXPECT_EQ(t.hAlign, 1);
    EXPECT_EQ(t.vAlign, 2);
    EXPECT_EQ(t.lineSpacing, 0);
    EXPECT_EQ(t.color, cZOVColor::red);
}

TEST(TInfoRecords, EqualAndCommonFields) {
    const rTInfo a = Sample();
    struct Case {
        const char* name;
        void (*change)(rTInfo&);
    } cases[] = {
        {"font", [](rTInfo& t) { t.font = 3; }},
        {"size", [](rTInfo& t) { t.size = 9; }},
        {"style", [](rTInfo& t) { t.style = 3; }},
        {"vertical", [](rTInfo& t) { t.vAlign = 1; }},
        {"horizontal", [](rTInfo& t) { t.hAlign = 0; }},
        {"spacing", [](rTInfo& t) { t.lineSpacing = -2; }},
        {"colour", [](rTInfo& t) { t.color = cZOVColor::blue; }},
        {"null colour", [](rTInfo& t) { t.color.SetNull(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rTInfo b = a;
        c.change(b);
        EXPECT_FALSE(EQUAL_TInfo(a, b));
        const rTInfo common = COMPARE_TInfo(a, b);
        // Exactly the changed field is nil; copying the common fields back onto b gives b.
        rTInfo nilOnly = a;
        COMPARE_SET_TInfo_AMBIGUOUS(nilOnly, b);
        EXPECT_TRUE(EQUAL_TInfo(common, nilOnly));
        rTInfo back = b;
        // b already holds every common value, so copying changes nothing. The result is still
        // true, because it tells that the source had fields to set, not that the target changed.
        EXPECT_TRUE(COMPARE_SET_TInfo(&back, &common, kStyleReplace));
        EXPECT_TRUE(EQUAL_TInfo(back, b));
    }
    EXPECT_TRUE(EQUAL_TInfo(COMPARE_TInfo(a, a), a));
}

TEST(TInfoRecords, SetFieldsOfASource) {
    rTInfo target = Sample();
    const rTInfo nil = NIL_TInfo();
    // A source with only nil fields sets nothing and returns false, as does a null pointer on
    // either side.
    EXPECT_FALSE(COMPARE_SET_TInfo(&target, &nil, kStyleReplace));
    EXPECT_TRUE(EQUAL_TInfo(target, Sample()));
    EXPECT_FALSE(COMPARE_SET_TInfo(nullptr, &nil, kStyleReplace));
    EXPECT_FALSE(COMPARE_SET_TInfo(&target, nullptr, kStyleReplace));

    struct Case {
        // The And mode clears bits: 5 & 254 = 4 drops the lowest one. Or adds them: 4 | 1 = 5. A
        // source style of 0 is a value, not nil, so replacing turns 5 into 0.
        Char targetStyle, sourceStyle;
        Int mode;
        Char expected;
    } styles[] = {
        {5, 0, kStyleReplace, 0}, {5, 2, kStyleReplace, 2},
        {5, 254, kStyleAnd, 4},   {1, 254, kStyleAnd, 0},
        {4, 1, kStyleOr, 5},      {4, 2, 7, 4},  // an unknown mode leaves the style, the flag raised
    };
    for (const Case& c : styles) {
        SCOPED_TRACE(testing::Message()
                     << int(c.targetStyle) << " " << int(c.sourceStyle) << " mode " << c.mode);
        rTInfo t = Sample();
        t.style = c.targetStyle;
        // Only the style is set in the source. With the target's style put back afterwards, the
        // record must equal the sample again, which shows that the nil fields were passed over.
        rTInfo source = NIL_TInfo();
        source.style = c.sourceStyle;
        EXPECT_TRUE(COMPARE_SET_TInfo(&t, &source, c.mode));
        EXPECT_EQ(t.style, c.expected);
        t.style = Sample().style;
        EXPECT_TRUE(EQUAL_TInfo(t, Sample()));
    }

    rTInfo source = NIL_TInfo();
    source.color = cZOVColor::green;
    source.lineSpacing = -1;
    EXPECT_TRUE(COMPARE_SET_TInfo(&target, &source, kStyleReplace));
    EXPECT_EQ(target.color, cZOVColor::green);
    EXPECT_EQ(target.lineSpacing, -1);
    EXPECT_EQ(target.font, 21);
}

TEST(TInfoRecords, AmbiguousMarksOnlyTheDifferences) {
    rTInfo acc = Sample();
    rTInfo next = Sample();
    EXPECT_FALSE(COMPARE_SET_TInfo_AMBIGUOUS(acc, next));
    EXPECT_TRUE(EQUAL_TInfo(acc, Sample()));
    next.color = cZOVColor::blue;
    EXPECT_TRUE(COMPARE_SET_TInfo_AMBIGUOUS(acc, next));
    EXPECT_TRUE(acc.color.IsNull());
    rTInfo expected = Sample();
    // A null colour is the nil of that field. The last merge compares it with a set colour, so it
    // counts as a difference again and returns true.
    expected.color = cZOVColor::nullColor;
    EXPECT_TRUE(EQUAL_TInfo(acc, expected));
    // Once mixed, a field stays mixed.
    EXPECT_TRUE(COMPARE_SET_TInfo_AMBIGUOUS(acc, Sample()));
    EXPECT_TRUE(acc.color.IsNull());
}

TEST(EditMetrics, LineSpacing) {
    struct Case {
        // Spacing -1 means one and a half lines and -2 double; the other values here are simply
        // added, so -3 takes 15 to 12. The half is cut toward zero: 22.5 gives 22 and -22.5 gives
        // -22.
        Int height, spacing, expected;
    } cases[] = {{15, 0, 15}, {15, -1, 22}, {15, -2, 30}, {15, 3, 18}, {15, -3, 12}, {-15, -1, -22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " spacing " << c.spacing);
        Int h = c.height;
        VDate_LSpacing_For_Leading(&h, c.spacing);
        EXPECT_EQ(h, c.expected);
    }
    VDate_LSpacing_For_Leading(nullptr, -1);
}

TEST(EditMetrics, FromFixedMetrics) {
    struct Case {
        const char* name;
        // Ascent and descent are rounded one by one before top is added: 11.4 and 3.4 give 11 + 3
        // + 1 = 15, which even lowers to 14, while rounding their sum would end at 16. Spacing
        // comes before the even step: 14 + 3 = 17, lowered to 16. With noDescent the height is 12
        // + 1 + 2 = 15. The baseline is margin, top and rounded ascent, such as 4 + 1 + 11 = 16.
        float ascent, descent;
        Int spacing, margin, indent, top, line;
        bool wrap, even, noDescent;
        Int inset, baseline, height;
    } cases[] = {
        {"report cell", 11.6f, 3.4f, 0, 0, 3, 1, 0, false, false, false, 3, 13, 16},
        {"text block", 11.4f, 3.6f, 0, 4, 2, 1, 0, true, false, false, 6, 16, 16},
        {"even height", 11.6f, 3.4f, 0, 0, 3, 1, 0, false, true, false, 3, 13, 16},
        {"odd made even", 11.4f, 3.4f, 0, 0, 3, 1, 0, false, true, false, 3, 12, 14},
        {"no descent", 11.6f, 3.4f, 0, 2, 0, 1, 2, false, false, true, 2, 15, 15},
        {"one and a half", 11.6f, 3.4f, -1, 0, 3, 1, 0, false, false, false, 3, 13, 24},
        {"odd after spacing", 10.0f, 3.0f, 3, 0, 3, 1, 0, false, true, false, 3, 11, 16},
        {"mixed spacing is single", 11.6f, 3.4f, NilI, 0, 3, 1, 0, false, false, false, 3, 13, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cFixedMetrics layout(c.ascent, c.descent);
        rTInfo t = Sample();
        t.lineSpacing = c.spacing;
        const rEInfo e =
            CALC_EInfo(layout, t, c.margin, c.indent, c.top, c.line, c.wrap, c.even, c.noDescent);
        EXPECT_EQ(e.hInset, c.inset);
        EXPECT_EQ(e.baseline, c.baseline);
        EXPECT_EQ(e.lineHeight, c.height);
        if (c.even) {
            EXPECT_EQ(e.lineHeight % 2, 0);
        }
        EXPECT_EQ(e.margins.top, c.margin);
        EXPECT_EQ(e.margins.left, c.margin);
        EXPECT_EQ(e.margins.bottom, c.margin);
        EXPECT_EQ(e.margins.right, c.margin);
        EXPECT_EQ(e.lineBreaks, c.wrap ? 2 : 0);
        EXPECT_EQ(e.afterLineBreaks, 0);
        EXPECT_EQ(e.entryKind, 0);
        EXPECT_EQ(e.maxChars, 32000);
        // The total is lines times line height, plus both margins and 1: the text block gives 3 *
        // 16 + 2 * 4 + 1 = 57 for three lines.
        EXPECT_EQ(Calc_EInfo_LineHth(&e, 0), 2 * c.margin + 1);
        EXPECT_EQ(Calc_EInfo_LineHth(&e, 3), 3 * c.height + 2 * c.margin + 1);
    }
    // A null record gives 0, without even the 1 that zero lines have.
    EXPECT_EQ(Calc_EInfo_LineHth(static_cast<const rEInfo*>(nullptr), 3), 0);
}

// With the pinned test font: the line grows with the size, and measuring leaves the layout
// manager's attributes as they were.
TEST(EditMetrics, WithThePinnedFont) {
    ZOV::ATSUITextLayoutManager layout(nullptr);
    rTInfo before = Sample();
    // CALC_EInfo has to put this size back after measuring with its own. The rounds for 12 and 24
    // show that; the first one measures at 9 too.
    before.size = 9;
    layout.setRawFontInfo(before);
    Int last = 0;
    for (Int size : {9, 12, 24}) {
        SCOPED_TRACE(size);
        rTInfo t = Sample();
        t.font = 1;
        t.size = size;
        const rEInfo e = CALC_EInfo(layout, t, 0, 3, 1, 0, false, true, false);
        EXPECT_GT(e.lineHeight, last);
        EXPECT_GE(e.lineHeight, size);
        EXPECT_EQ(e.lineHeight % 2, 0);
        EXPECT_LT(e.baseline, e.lineHeight + 1);
        last = e.lineHeight;
        rTInfo now;
        layout.getRawFontInfo(now);
        EXPECT_EQ(now.size, 9);
    }
}
