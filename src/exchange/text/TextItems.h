// The pieces that delimited text export, import and the HTML conversion share: the delimiter
// characters, reading one item of a text, and the bytes of a text file in its encodings.
#pragma once

#include <string>

#include "core/cTypes.h"

class cStr;

namespace TextItems {

// Statuses of Next: what ended the item.
enum : Int {
    kDelimiter = 1,
    kLineFeed = 2,
    kReturn = 3,
    kTextEnd = 4,
    kNothingLeft = 6,
};

// The field delimiter of a stored delimiter kind: 2 a comma, any other a tab (a stored value
// outside 1 and 2 would otherwise put U+0000 between cells).
char16_t Delimiter(Int kind);

// The next item of text from *position. Items are separated by the delimiter; a line ends at
// CR, LF, CR LF or LF LF. With quotes, an item that starts with a double quote runs to the
// quote that closes it, delimiters and line ends inside included; inside it a doubled quote
// stands for one. Empty items and lines are kept. A line end or delimiter that is the text's
// last character gives kTextEnd.
Int Next(const std::u16string& text, Long* position, Int delimiterKind, bool quotes, std::u16string* item);

// The units of a string, and a string of units.
std::u16string Units(const cStr& text);
void Assign(cStr& out, const std::u16string& units);

// The text in the application's 8-bit encoding, "?" for a character it lacks.
std::string To8Bit(const std::u16string& text);
// UTF-16 in this machine's byte order, and UTF-8.
std::string ToUTF16(const std::u16string& text);
std::string ToUTF8(const std::u16string& text);
// A text file's characters: UTF-16 with a byte-order mark of either order, UTF-8 with its
// mark, else UTF-8 when the bytes are valid UTF-8, else the application's 8-bit encoding.
std::u16string Decode(const std::string& bytes);

}  // namespace TextItems
