#include <gtest/gtest.h>

#include <string>

#include "core/text/cStr.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "graphics/text/FontFamilies.h"

using namespace ZOV;

namespace {

// The tests' font configuration holds only DejaVu, so the classic families resolve to the
// DejaVu family of their kind.
TEST(FontFamilies, NumbersResolveThroughFontconfig) {
    struct Case {
        Int number;
        const char* family;
    } cases[] = {
        {NilI, "Sans"},
        {kSystemFontNumber, "Sans"},
        {kApplicationFontNumber, "Sans"},
        {20, "DejaVu Serif"},
        {21, "DejaVu Sans"},
        {22, "DejaVu Sans Mono"},
        {4, "DejaVu Sans Mono"},
        {999, "Sans"},
        {kFirstAssignedFontNumber + 500, "Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(FontFamilyForNumber(c.number), c.family);
    }
}

TEST(FontFamilies, FamiliesGetNumbers) {
    EXPECT_EQ(FontNumberForFamily(""), NilI);
    EXPECT_EQ(FontNumberForFamily("courier"), 22);
    EXPECT_EQ(FontNumberForFamily("Sans"), kApplicationFontNumber);
    const Int serif = FontNumberForFamily("DejaVu Serif Condensed");
    EXPECT_GE(serif, kFirstAssignedFontNumber);
    EXPECT_EQ(FontNumberForFamily("dejavu serif condensed"), serif);
    EXPECT_NE(FontNumberForFamily("DejaVu Sans Condensed"), serif);
    EXPECT_EQ(FontFamilyForNumber(serif), "DejaVu Serif Condensed");
}

// Text of a font number is laid out in that number's family: the monospaced family gives "iiii"
// the width of "MMMM", the application family does not.
TEST(FontFamilies, LayoutUsesTheNumbersFamily) {
    ATSUITextLayoutManager m(nullptr);
    rTInfo info;
    info.size = 12;
    auto widths = [&](Int font) {
        info.font = font;
        m.setRawFontInfo(info);
        return std::make_pair(m.stringLineWidth(cStr("iiii"), 0, ULong(MaxL)),
                              m.stringLineWidth(cStr("MMMM"), 0, ULong(MaxL)));
    };
    const auto mono = widths(22);
    EXPECT_NEAR(mono.first, mono.second, 0.01);
    const auto sans = widths(NilI);
    EXPECT_LT(sans.first, sans.second - 5);
    EXPECT_EQ(widths(kApplicationFontNumber), sans);
}

}  // namespace
