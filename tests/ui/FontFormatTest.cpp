#include <gtest/gtest.h>

#include <string>

#include "core/xml/CXMLObject.h"
#include "ui/control/cFontFormat.h"
#include "ui/resource/cResourceParser.h"

using namespace VADIZ;

namespace {

// A format read from an element holding the given "font" child (none for an empty text).
cFontFormat ReadFont(const std::string& attributes, bool withChild = true) {
    XML::CXMLGenericObject element("statictext");
    if (withChild) {
        auto* font = XML::CXMLGenericObject::CreateInstance(std::string("font"));
        // Attributes come as name=value pairs separated by '|'.
        std::string rest = attributes;
        while (!rest.empty()) {
            const size_t bar = rest.find('|');
            const std::string pair = rest.substr(0, bar);
            rest = bar == std::string::npos ? std::string() : rest.substr(bar + 1);
            const size_t eq = pair.find('=');
            font->SetAttribute(pair.substr(0, eq), pair.substr(eq + 1));
        }
        element.AddEmbeddedChild(font);
    }
    cResourceParser parser;
    cFontFormat format;
    format.Read(parser, element);
    return format;
}

// The attributes written for the format; "-" when no "font" child is written.
std::string Written(const cFontFormat& format) {
    XML::CXMLGenericObject element("statictext");
    cResourceParser parser;
    format.Write(parser, element);
    const XML::CXMLObject* font = element.FindEmbeddedChild(std::string("font"), false);
    if (!font) return "-";
    std::string out;
    for (const auto& [name, attribute] : font->GetAttributes())
        out += (out.empty() ? "" : "|") + name + "=" + attribute.mValue;
    return out;
}

UInt Red8(const cZOVColor& c) {
    UInt r = 0, g = 0, b = 0;
    c.GetRGBColor(&r, &g, &b, false);
    return r;
}

}  // namespace

TEST(FontFormat, Defaults) {
    const cFontFormat none = ReadFont("", false);
    EXPECT_FALSE(cFontFormat::kDefault_Font.empty()) << "the system's font name was asked for";
    EXPECT_EQ(none.mFont, cFontFormat::kDefault_Font);
    EXPECT_EQ(none.mSize, 9);
    EXPECT_EQ(none.mStyle, 0);
    EXPECT_EQ(none.mColor, cZOVColor::black);
    EXPECT_FALSE(none.mColor.Is16Bit());
    EXPECT_FALSE(none.mColor.IsNull());
    EXPECT_EQ(none.mSpacing, 1);
    EXPECT_EQ(none.mVertJust, 2);
    EXPECT_EQ(none.mJust, 1);
    EXPECT_EQ(Written(none), "-");
    cFontFormat copy;
    copy = ReadFont("size=14|style=italic|just=center");
    const cFontFormat copied(copy);
    EXPECT_EQ(Written(copied), "just=center|size=14|style=italic");
}

// What each attribute reads as, and what the format writes back.
TEST(FontFormat, ReadsAndWritesTheVocabulary) {
    struct Case {
        const char* attributes;
        Long style, just, spacing, vjust, size;
        const char* written;
    } cases[] = {
        {"style=bold underline", 5, 1, 1, 2, 9, "style=bold underline"},
        {"style=Bold", 0, 1, 1, 2, 9, "-"},
        {"style=  italic   outline  bogus", 18, 1, 1, 2, 9, "style=italic outline"},
        {"style=shadow", 8, 1, 1, 2, 9, "style=shadow"},
        {"justification=right", 0, 3, 1, 2, 9, "just=right"},
        {"just=left|justification=right", 0, 1, 1, 2, 9, "-"},
        {"just=middle", 0, 1, 1, 2, 9, "-"},
        {"spacing=oneandahalf|vjust=bottom", 0, 1, 2, 3, 9, "spacing=oneandahalf|vjust=bottom"},
        {"spacing=double|vjust=top", 0, 1, 3, 1, 9, "spacing=double|vjust=top"},
        {"spacing=triple|vjust=Top", 0, 1, 1, 2, 9, "-"},
        {"size=12", 0, 1, 1, 2, 12, "size=12"},
        {"color=black", 0, 1, 1, 2, 9, "-"},
        {"color=dkgreen", 0, 1, 1, 2, 9, "color=dkgreen"},
        {"color=purple", 0, 1, 1, 2, 9, "-"},
        {"rgbcolor=255 0 0", 0, 1, 1, 2, 9, "rgbcolor=255 0 0"},
        {"rgbcolor=1 2 3", 0, 1, 1, 2, 9, "rgbcolor=1 2 3"},
        {"rgbcolor=100 200", 0, 1, 1, 2, 9, "rgbcolor=100 200 0"},
        {"color=red|rgbcolor=0 0 255", 0, 1, 1, 2, 9, "rgbcolor=0 0 255"},
        {"rgbcolor=999 -4 7", 0, 1, 1, 2, 9, "rgbcolor=255 0 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        const cFontFormat format = ReadFont(c.attributes);
        EXPECT_EQ(format.mStyle, c.style);
        EXPECT_EQ(format.mJust, c.just);
        EXPECT_EQ(format.mSpacing, c.spacing);
        EXPECT_EQ(format.mVertJust, c.vjust);
        EXPECT_EQ(format.mSize, c.size);
        EXPECT_EQ(Written(format), c.written);
        // What is written reads back as the same format.
        if (std::string(c.written) != "-") {
            const cFontFormat again = ReadFont(c.written);
            EXPECT_EQ(again.mColor, format.mColor);
            EXPECT_EQ(Written(again), c.written);
        }
    }
}

TEST(FontFormat, ColoursCompareAtSixteenBits) {
    const cFontFormat rgbRed = ReadFont("rgbcolor=255 0 0");
    EXPECT_NE(rgbRed.mColor, cZOVColor::red) << "65280 is not 65535";
    EXPECT_EQ(Red8(rgbRed.mColor), 255);
    EXPECT_EQ(ReadFont("color=red").mColor, cZOVColor::red);
    EXPECT_EQ(Written(ReadFont("color=red")), "color=red");
    const cFontFormat blue = ReadFont("color=red|rgbcolor=0 0 255");
    EXPECT_EQ(blue.mColor, cZOVColor(0, 0, 255, false));
    EXPECT_EQ(ReadFont("font=Courier|size=10").mFont, L"Courier");
    EXPECT_EQ(Written(ReadFont("font=Courier")), "font=Courier");
}
