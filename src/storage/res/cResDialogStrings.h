// Dialog-strings resources read through the application's resources: resource type "DS"
// (0x4453), id the collection id. The resource is UTF-8 text, one entry a line:
//   [tooltips]
//   3<TAB>Opens the link
// A line "[name]" starts a table (strings, tooltips, balloons, menutitles, menuitems,
// menuhelps); entries before the first such line are plain strings. An entry is its index
// (decimal), one tab and its text, in which \n, \t and \\ stand for a line break, a tab and a
// backslash. Empty lines and lines beginning with '#' are skipped.
#pragma once

#include "core/text/cDialogStrings.h"

inline constexpr Int kResType_DialogStrings = 0x4453;

class cResDialogStrings : public IDialogStringsHost {
public:
    // Null when the application has no such resource or it does not parse.
    VADIZ::cDialogStrings* ReadDialogStrings(Long id) override;

    // Fills out from the text of a resource; false, naming the first bad line in *error, when a
    // line is neither an entry, a table name, a comment nor empty.
    static bool Parse(const char* data, Long size, VADIZ::cDialogStrings* out, std::string* error);
};
