// The text appearance of a control or list cell: font, size, style, colour, line spacing and
// justification, read from and written to the "font" child of a layout element.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"

namespace XML {
class CXMLObject;
}

namespace VADIZ {

class cResourceParser;

class cFontFormat {
public:
    enum Style : Long { kBold = 1, kItalic = 2, kUnderline = 4, kShadow = 8, kOutline = 16 };
    enum Spacing : Long { kSingle = 1, kOneAndAHalf = 2, kDouble = 3 };
    enum VertJust : Long { kTop = 1, kVCenter = 2, kBottom = 3 };
    enum Just : Long { kLeft = 1, kCenter = 2, kRight = 3 };

    // The first format made asks the font map for the system's default font name.
    cFontFormat();
    cFontFormat(const cFontFormat&) = default;
    cFontFormat& operator=(const cFontFormat&) = default;
    virtual ~cFontFormat() = default;

    // Reads the "font" child of the element; without one nothing changes.
    virtual void Read(cResourceParser& parser, const XML::CXMLObject& element);
    // Appends a "font" child with the attributes that differ from the defaults, none when none do.
    virtual void Write(cResourceParser& parser, XML::CXMLObject& element) const;

    // Empty until the first format is made.
    static std::wstring kDefault_Font;
    // Black with 8-bit components.
    static const cZOVColor kDefault_Color;

    std::wstring mFont;
    Long mSize = 9;
    Long mStyle = 0;
    cZOVColor mColor;
    Long mSpacing = kSingle;
    Long mVertJust = kVCenter;
    Long mJust = kLeft;
};

}  // namespace VADIZ
