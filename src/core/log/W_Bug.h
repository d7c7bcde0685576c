// The debug log: one line per call on standard error, the local time in front.
// While the log is off (before INIT_BUG, after CLEANUP_BUG) every call returns at once.
// Safe to call from any thread; a call made while a line is being written is dropped.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

class cStr;
class cVLT;

// Switches the log on when it is wanted (BUG_Wanted), else leaves it off.
void INIT_BUG();
void CLEANUP_BUG();
// Whether the log is wanted: the environment variable VANTREL_DEBUG_LOG switches it on ("1", or
// any value but "0") or off ("0"); when it is not set, debug builds log and release builds do not.
bool BUG_Wanted();
bool BUG_Wanted(const char* setting, bool releaseBuild);
// Whether the log is on.
bool BUG_Inited();

void W_Bug(const char* text);
void W_Bug(const cStr& text);
void W_Bug(const char16_t* text);

// The text followed by the values in decimal, ", " between them.
void W_BUG_Values(const char* text, const Long* values, Int n);
void W_BUG_Values(const cStr& text, const Long* values, Int n);
// Text, count n, then n 32-bit values; extra values beyond n are ignored.
template <class... V>
void W_BUG(const char* text, Int n, V... values) {
    const Long v[] = {Long(values)..., 0};
    W_BUG_Values(text, v, n < Int(sizeof...(V)) ? n : Int(sizeof...(V)));
}
template <class... V>
void W_BUG(const cStr& text, Int n, V... values) {
    const Long v[] = {Long(values)..., 0};
    W_BUG_Values(text, v, n < Int(sizeof...(V)) ? n : Int(sizeof...(V)));
}
void W_Bug(const char* text, Long v1);
void W_Bug(const char* text, Long v1, Long v2);
void W_Bug(const char* text, Long v1, Long v2, Long v3);
void W_Bug(const char* text, Long v1, Long v2, Long v3, Long v4);
void W_Bug(const char* text, Long v1, Long v2, Long v3, Long v4, Long v5);

// As W_BUG, each value written as "0x%lx".
void W_BUG_HEX_Values(const char* text, const Long* values, Int n);
template <class... V>
void W_BUG_HEX(const char* text, Int n, V... values) {
    const Long v[] = {Long(values)..., 0};
    W_BUG_HEX_Values(text, v, n < Int(sizeof...(V)) ? n : Int(sizeof...(V)));
}
void W_Bug_Hex(const char* text, Long v1);
void W_Bug_Hex(const char* text, Long v1, Long v2);

// " Line #<line>" then ", <value>" for each value.
void W_BUG_LINE_Values(Long line, const Long* values, Int n);
template <class... V>
void W_BUG_LINE(Long line, Int n, V... values) {
    const Long v[] = {Long(values)..., 0};
    W_BUG_LINE_Values(line, v, n < Int(sizeof...(V)) ? n : Int(sizeof...(V)));
}
void W_Bug_Line(Long line, Long v1);
void W_Bug_Line(Long line, Long v1, Long v2);

// The four values in the order left, top, right, bottom.
void W_BUG_RECT(const char* text, const Rect& r);
void W_Bug(const char* text, const Rect& r);
// The text, 'ABCD', then " (<signed decimal>)".
void W_BUG_OSType(const char* text, ULong code);
// The two texts joined.
void W_Bug(const char* text, const cStr& s);
// label<value>
void W_Bug_Str(const char* label, const char* value);
void W_Bug_Str(const char* label, const cStr& value);
// The text, d1, ", ", d2, each with the given number of decimals.
void W_Bug_Dbl(const char* text, Double d1, Double d2, Int decimals);
// A line of 66 '='.
void SET_BUG_MARKER();
// The title, then a line of 53 '-'.
void W_BUG_TITLES(const char* title);
// Beeps (silently) and logs the text.
void Bug_Beep(const char* text);
// Hands over to the table's own trace.
void W_VLT(cVLT* table, const char* text1, const char* text2);

// Catches the log's lines (without the time in front) for tests; while one exists, the
// lines go to it instead of standard error. It switches the log on and, when destroyed,
// restores the previous switch. Captures do not nest.
class cBugCapture {
public:
    cBugCapture();
    ~cBugCapture();
    cBugCapture(const cBugCapture&) = delete;
    cBugCapture& operator=(const cBugCapture&) = delete;

    std::vector<std::string> lines() const;
    // Whether some captured line contains the text.
    bool contains(const std::string& text) const;
    size_t count(const std::string& text) const;
    void clear();

private:
    bool mWasOn;
};
