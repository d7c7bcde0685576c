// The string collections of the program as dialog-strings resources: each is a resource of
// type "DS" whose file (listed by the resource index) is UTF-8 text such as
//   # a comment
//   [strings]
//   1 "January"
//   106 " AM"
//   [tooltips]
//   1 "The smallest of two or more numbers."
// A line is a table name in brackets (strings, tooltips, balloons, menutitles, menuitems,
// menuhelps; the plain strings until the first one), or an index and a quoted text in which
// \" \\ \n and \t stand for themselves. Blank lines and lines starting with # are skipped.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/text/cDialogStrings.h"

// Resource type of the string collections ("DS" packed big-endian).
inline constexpr Int kResType_DialogStrings = 0x4453;

// Reads the collections from the application object's resources.
class cResDialogStrings : public IDialogStringsHost {
public:
    // Null when the application has no such resource; a malformed line is logged and skipped.
    VADIZ::cDialogStrings* ReadDialogStrings(Long id) override;

    // Fills out from the text; false with the first bad line (1-based) in badLine when a line
    // is malformed (the lines before and after it are still taken).
    static bool Parse(const std::string& text, VADIZ::cDialogStrings* out, Long* badLine = nullptr);
};
