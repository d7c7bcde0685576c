/*
 * Stores page formats and print settings as text lines, reads them back, checks their ranges and
 * works out the sheet's rectangles. Both readers go through ParseLines into a map, fill a fresh
 * object and assign it to the target only once it proves valid, so bad input changes nothing.
 * Absent keys keep their defaults, unknown keys are ignored, and the last of several equal keys
 * wins. Margins are kept for the portrait sheet; Turned alone maps them to the orientation, so the
 * two rectangle methods agree.
 */
#include "viewmodel/print/cPrPageFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

namespace {

// First lines of the two flattened forms; a block that does not start with one is not ours.
constexpr char kFormatHead[] = "vantrel-page-format 1";
constexpr char kSettingsHead[] = "vantrel-print-settings 1";
// Sizes beyond 200 inches or a block longer than this are not believed.
constexpr Double kMaxPoints = 14400;
constexpr Long kMaxFlatLength = 16384;

// Without a precision, to_chars writes the shortest text that reads back as the same value, and it
// ignores the locale, so the decimal sign is a point everywhere. 612 becomes "612".
std::string Number(Double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool ParseDouble(const std::string& s, Double* out) {
    Double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end pointer is checked to
    // refuse "12x". It also accepts "inf" and "nan", which isfinite turns away.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Takes whole decimal numbers only: empty text, a leading plus or space, trailing characters and
// values too large for Long all fail, leaving the output as it was.
bool ParseLong(const std::string& s, Long* out) {
    Long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    *out = v;
    return true;
}

// The key=value lines after the head line; false when the head differs, a line has no "=",
// or the text holds a NUL.
bool ParseLines(const char* data, Long n, const char* head, std::map<std::string, std::string>* out) {
    if (!data || n <= 0 || n > kMaxFlatLength) return false;
    const std::string text(data, size_t(n));
    if (text.find('\0') != std::string::npos) return false;
    size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        // After a last line without a line feed this is one past the text's size, which still ends
        // the loop.
        at = end + 1;
        if (first) {
            if (line != head) return false;
            first = false;
            continue;
        }
        if (line.empty()) continue;
        // Only the first "=" splits the line, so a value may hold more: "toolkit=a=b" gives the
        // value "a=b". An empty key is refused.
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        (*out)[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return !first;
}

// No terminating NUL is added; ParseLines would refuse the block if one were counted in its
// length.
std::vector<char> Bytes(const std::string& s) { return std::vector<char>(s.begin(), s.end()); }

// A text value on one line: backslash and line feed written as \\ and \n.
std::string EscapedLine(const std::string& v) {
    std::string out;
    // The backslash itself has to be escaped, or a backslash followed by the letter n in the value
    // would come back as a line feed. Carriage returns are dropped, so a CR LF pair returns as a
    // single line feed.
    for (char c : v) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out.push_back(c);
    }
    return out;
}

// Undoes EscapedLine in one pass from left to right, so an escaped backslash is used up before the
// character after it is looked at. A lone backslash at the end is kept.
std::string UnescapedLine(const std::string& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            ++i;
            out.push_back(v[i] == 'n' ? '\n' : v[i]);
        } else {
            out.push_back(v[i]);
        }
    }
    return out;
}

}  // namespace

bool cPrPageFormat::PageFormat_Valid() const {
    // Stated as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(mWidth > 0 && mWidth <= kMaxPoints && mHeight > 0 && mHeight <= kMaxPoints)) return false;
    if (mOrientation < 1 || mOrientation > 4) return false;
    for (Double m : mMargins)
        if (!(m >= 0 && m <= kMaxPoints)) return false;
    // Strictly less, so some printable area remains: margins of 306 left and right on a 612 sheet
    // are refused.
    return mMargins[0] + mMargins[2] < mWidth && mMargins[1] + mMargins[3] < mHeight;
}

namespace {

// Sheet size and margins (left, top, right, bottom) as the orientation turns the sheet: a
// landscape sheet is the portrait one turned a quarter counter-clockwise, so its left edge is the
// portrait bottom.
void Turned(const cPrPageFormat& f, Double* w, Double* h, Double m[4]) {
    const bool landscape = f.mOrientation == 2 || f.mOrientation == 4;
    *w = landscape ? f.mHeight : f.mWidth;
    *h = landscape ? f.mWidth : f.mHeight;
    if (landscape) {
        // Margins 10, 20, 30, 40 on a 612 by 792 sheet become 40, 10, 20, 30 on a 792 by 612 one.
        m[0] = f.mMargins[3];
        m[1] = f.mMargins[0];
        m[2] = f.mMargins[1];
        m[3] = f.mMargins[2];
    } else {
        for (int i = 0; i < 4; ++i) m[i] = f.mMargins[i];
    }
}

}  // namespace

// The default Letter sheet gives -18, -18, 594, 774 in portrait and -18, -18, 774, 594 in
// landscape.
void cPrPageFormat::PageFormat_PaperRect(Double out[4]) const {
    Double w, h, m[4];
    Turned(*this, &w, &h, m);
    out[0] = -m[0];
    out[1] = -m[1];
    out[2] = w - m[0];
    out[3] = h - m[1];
}

// The printable area in the same coordinates as the paper rectangle, so it starts at 0, 0; default
// Letter gives 576 by 756.
void cPrPageFormat::PageFormat_PageRect(Double out[4]) const {
    Double w, h, m[4];
    Turned(*this, &w, &h, m);
    out[0] = 0;
    out[1] = 0;
    out[2] = w - m[0] - m[2];
    out[3] = h - m[1] - m[3];
}

std::vector<char> cPrPageFormat::PageFormat_Flatten() const {
    // A line break in the name would end its line early.
    std::string paper = mPaper;
    // A NUL is replaced as well, because ParseLines refuses a whole block that holds one.
    for (char& c : paper)
        if (c == '\n' || c == '\r' || c == '\0') c = ' ';
    std::string s = std::string(kFormatHead) + "\npaper=" + paper + "\nwidth=" + Number(mWidth) +
                    "\nheight=" + Number(mHeight) + "\norientation=" + std::to_string(mOrientation) +
                    "\nmargins=" + Number(mMargins[0]) + " " + Number(mMargins[1]) + " " +
                    Number(mMargins[2]) + " " + Number(mMargins[3]) + "\n";
    return Bytes(s);
}

bool cPrPageFormat::PageFormat_Unflatten(const char* data, Long n) {
    std::map<std::string, std::string> kv;
    if (!ParseLines(data, n, kFormatHead, &kv)) return false;
    cPrPageFormat f;
    if (kv.count("paper")) f.mPaper = kv["paper"];
    if (kv.count("width") && !ParseDouble(kv["width"], &f.mWidth)) return false;
    if (kv.count("height") && !ParseDouble(kv["height"], &f.mHeight)) return false;
    if (kv.count("orientation")) {
        Long o = 0;
        // The range is checked while the value is still a Long, before the cast could cut it down
        // to a valid-looking number.
        if (!ParseLong(kv["orientation"], &o) || o < 1 || o > 4) return false;
        f.mOrientation = Int(o);
    }
    if (kv.count("margins")) {
        const std::string& m = kv["margins"];
        size_t at = 0;
        // Expects exactly four numbers with single spaces between them; a double space yields an
        // empty piece, which ParseDouble refuses.
        for (int i = 0; i < 4; ++i) {
            if (at > m.size()) return false;
            size_t end = m.find(' ', at);
            if (end == std::string::npos) end = m.size();
            if (!ParseDouble(m.substr(at, end - at), &f.mMargins[i])) return false;
            at = end + 1;
        }
        // After the fourth number the position is past the end only if nothing follows: "18 18 18
        // 18" has 11 characters and leaves 12. A fifth number or a trailing space is refused.
        if (at <= m.size()) return false;
    }
    if (!f.PageFormat_Valid()) return false;
    *this = f;
    return true;
}

bool cPrPageFormat::operator==(const cPrPageFormat& o) const {
    // The margins are compared as bytes, so 0 and -0 differ there, while width and height compare
    // by value.
    return mPaper == o.mPaper && mWidth == o.mWidth && mHeight == o.mHeight &&
           mOrientation == o.mOrientation && std::memcmp(mMargins, o.mMargins, sizeof mMargins) == 0;
}

bool cPrSettings::PrintSettings_Valid() const {
    // Zero passes for the pages because it has a meaning of its own in the range.
    return mFirstPage >= 0 && mLastPage >= 0 && mMinPage >= 0 && mMaxPage >= 0 && mDestination >= 1;
}

// The job name, the output path and the offered page range are not written. Printer and toolkit
// lines appear only when set, and a missing line reads back as empty.
std::vector<char> cPrSettings::PrintSettings_Flatten() const {
    std::string s = std::string(kSettingsHead) + "\nfirst=" + std::to_string(mFirstPage) +
                    "\nlast=" + std::to_string(mLastPage) + "\ndestination=" + std::to_string(mDestination) +
                    "\n";
    if (!mPrinter.empty()) s += "printer=" + EscapedLine(mPrinter) + "\n";
    if (!mToolkitSettings.empty()) s += "toolkit=" + EscapedLine(mToolkitSettings) + "\n";
    return Bytes(s);
}

bool cPrSettings::PrintSettings_Unflatten(const char* data, Long n) {
    std::map<std::string, std::string> kv;
    if (!ParseLines(data, n, kSettingsHead, &kv)) return false;
    cPrSettings s;
    if (kv.count("first") && !ParseLong(kv["first"], &s.mFirstPage)) return false;
    if (kv.count("last") && !ParseLong(kv["last"], &s.mLastPage)) return false;
    if (kv.count("destination")) {
        Long d = 0;
        if (!ParseLong(kv["destination"], &d) || d < 1 || d > MaxI) return false;
        s.mDestination = Int(d);
    }
    if (kv.count("printer")) s.mPrinter = UnescapedLine(kv["printer"]);
    if (kv.count("toolkit")) s.mToolkitSettings = UnescapedLine(kv["toolkit"]);
    if (!s.PrintSettings_Valid()) return false;
    // The block carries no job name, so the current one is kept; the output path and the offered
    // range go back to their defaults.
    s.mJobName = mJobName;
    *this = s;
    return true;
}

// Also compares fields that PrintSettings_Flatten leaves out, so settings with an output path
// differ from their own stored copy.
bool cPrSettings::operator==(const cPrSettings& o) const {
    return mFirstPage == o.mFirstPage && mLastPage == o.mLastPage && mMinPage == o.mMinPage &&
           mMaxPage == o.mMaxPage && mDestination == o.mDestination && mJobName == o.mJobName &&
           mOutputPath == o.mOutputPath && mPrinter == o.mPrinter && mToolkitSettings == o.mToolkitSettings;
}
