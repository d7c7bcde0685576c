/*
 * Loads a text format from the "font" child of a layout element and writes it back so that only
 * departures from the defaults appear. Construction sets the default font and colour, Read changes
 * just the attributes that are present, and Write compares with the same defaults. The word tables
 * serve both directions, and a style, spacing or justification word's position in its table
 * decides its numeric value.
 */
#include "ui/control/cFontFormat.h"

#include <cstdlib>
#include <vector>

#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "ui/resource/cResourceParser.h"
#include "viewmodel/fonts/cFontMap.h"

namespace VADIZ {

namespace {

// The colour words of the "font" element in reading order; writing names the first match.
struct NamedColor {
    const char* word;
    // An address, so the table can be built before the colour objects it points to have been
    // constructed.
    const cZOVColor* color;
};
const NamedColor kColors[] = {
    {"black", &cZOVColor::black},
    {"white", &cZOVColor::white},
    {"red", &cZOVColor::red},
    {"green", &cZOVColor::green},
    {"blue", &cZOVColor::blue},
    {"cyan", &cZOVColor::cyan},
    {"magenta", &cZOVColor::magenta},
    {"yellow", &cZOVColor::yellow},
    {"ltgray", &cZOVColor::lightGray},
    {"dkgray", &cZOVColor::darkGray},
    {"dkred", &cZOVColor::darkRed},
    {"dkgreen", &cZOVColor::darkGreen},
    {"dkblue", &cZOVColor::darkBlue},
    {"dkcyan", &cZOVColor::darkCyan},
    {"dkmagenta", &cZOVColor::darkMagenta},
    {"dkyellow", &cZOVColor::darkYellow},
};

// A word's index is its bit number, so the order must follow the Style enum: italic is index 1 and
// gives 2, outline is index 4 and gives 16.
const char* const kStyleWords[] = {"bold", "italic", "underline", "shadow", "outline"};

// Split at single spaces; runs of spaces give no empty words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// A colour component: the leading decimal number, held to 0..255.
UInt Component(const std::string& word) {
    // Text without a leading number gives 0, as does a negative number; "300" becomes 255 and
    // "12px" becomes 12.
    long value = std::strtol(word.c_str(), nullptr, 10);
    if (value < 0) value = 0;
    if (value > 255) value = 255;
    return UInt(value);
}

// Reads one of three words into 1, 2 or 3; any other word leaves the value.
void FontFormatReadWord(const XML::CXMLObject& font, const char* name, const char* const (&words)[3],
                        Long& value) {
    std::string word;
    if (!font.GetAttribute(name, word)) return;
    for (Long i = 0; i < 3; ++i)
        if (word == words[i]) value = i + 1;
}

}  // namespace

std::wstring cFontFormat::kDefault_Font;
const cZOVColor cFontFormat::kDefault_Color(0, 0, 0, false);

cFontFormat::cFontFormat() : mColor(kDefault_Color) {
    if (kDefault_Font.empty()) cFontMap::FontMap_DefaultFont_From_System().Str_Get(kDefault_Font);
    mFont = kDefault_Font;
}

void cFontFormat::Read(cResourceParser&, const XML::CXMLObject& element) {
    const XML::CXMLObject* font = element.FindEmbeddedChild(std::string("font"), false);
    if (!font) return;
    std::wstring name;
    if (font->GetAttribute("font", name)) mFont = name;
    cResourceParser::GetLong(*font, "size", mSize);
    std::string text;
    if (font->GetAttribute("style", text)) {
        // A style attribute replaces the whole style, so an empty one clears it. Unknown words are
        // skipped; "bold underline" gives 1 | 4 = 5.
        mStyle = 0;
        for (const std::string& word : Words(text))
            for (Long bit = 0; bit < 5; ++bit)
                if (word == kStyleWords[bit]) mStyle |= Long(1) << bit;
    }
    if (font->GetAttribute("color", text))
        for (const NamedColor& named : kColors)
            if (text == named.word) {
                mColor = *named.color;
                break;
            }
    // Read after "color", so this one wins when both are present. Missing components stay 0: "255
    // 128" gives 255, 128, 0, and words after the third are ignored.
    if (font->GetAttribute("rgbcolor", text)) {
        const std::vector<std::string> words = Words(text);
        UInt rgb[3] = {0, 0, 0};
        for (size_t i = 0; i < words.size() && i < 3; ++i) rgb[i] = Component(words[i]);
        mColor = cZOVColor(rgb[0], rgb[1], rgb[2], false);
    }
    static const char* const kSpacing[3] = {"single", "oneandahalf", "double"};
    static const char* const kVJust[3] = {"top", "center", "bottom"};
    static const char* const kJust[3] = {"left", "center", "right"};
    FontFormatReadWord(*font, "spacing", kSpacing, mSpacing);
    FontFormatReadWord(*font, "vjust", kVJust, mVertJust);
    // "justification" is consulted only when "just" is absent, even if the word in "just" is
    // unknown.
    if (font->GetAttribute("just", text))
        FontFormatReadWord(*font, "just", kJust, mJust);
    else
        FontFormatReadWord(*font, "justification", kJust, mJust);
}

void cFontFormat::Write(cResourceParser&, XML::CXMLObject& element) const {
    XML::CXMLObject* font = XML::CXMLGenericObject::CreateInstance(std::string("font"));
    if (mFont != kDefault_Font) font->SetAttribute("font", mFont);
    // This 9 must stay equal to the initial mSize, or a size left out here would come back
    // different.
    if (mSize != 9) font->SetAttribute("size", mSize);
    if (mStyle != 0) {
        // Words come out in bit order, so 5 is written as "bold underline". Bits above outline
        // have no word, and a style of only such bits writes no attribute.
        std::string words;
        for (Long bit = 0; bit < 5; ++bit)
            if (mStyle & (Long(1) << bit))
                words += (words.empty() ? "" : " ") + std::string(kStyleWords[bit]);
        if (!words.empty()) font->SetAttribute("style", words);
    }
    if (mColor != kDefault_Color) {
        const NamedColor* match = nullptr;
        for (const NamedColor& named : kColors)
            if (mColor == *named.color) {
                match = &named;
                break;
            }
        if (match) {
            font->SetAttribute("color", match->word);
        } else {
            UInt r = 0, g = 0, b = 0;
            mColor.GetRGBColor(&r, &g, &b, false);
            font->SetAttribute("rgbcolor",
                               std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b));
        }
    }
    if (mSpacing == kOneAndAHalf) font->SetAttribute("spacing", "oneandahalf");
    if (mSpacing == kDouble) font->SetAttribute("spacing", "double");
    if (mVertJust == kTop) font->SetAttribute("vjust", "top");
    if (mVertJust == kBottom) font->SetAttribute("vjust", "bottom");
    if (mJust == kCenter) font->SetAttribute("just", "center");
    if (mJust == kRight) font->SetAttribute("just", "right");
    // Nothing differed from the defaults, so the child was never handed to the element and has to
    // be deleted here.
    if (font->GetAttributes().empty()) {
        delete font;
        return;
    }
    element.AddEmbeddedChild(font);
}

}  // namespace VADIZ
