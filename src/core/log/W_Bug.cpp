/*
 * Turns debug calls into text lines and sends them to standard error or to a test capture. The
 * calls test the switch before they build any text, then hand it to logStringToConsole, whose
 * guard stops a thread from logging inside its own logging. Bug_Write_Line adds the time, cuts the
 * text and delivers it under one mutex. Nothing is written until INIT_BUG or a cBugCapture has
 * turned the switch on.
 */
#include "core/log/W_Bug.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "core/log/detail/BugLine.h"
#include "core/platform/Toolbox.h"

namespace {

std::atomic<bool> gBugInited{false};
// Guards gCapture and the output; the switch is atomic and is read without it.
std::mutex gBugMutex;
// Set while this thread writes a line: a log call made meanwhile (from a conversion that
// itself logs) writes nothing.
thread_local bool tWritingLine = false;

struct Capture {
    bool active = false;
    std::vector<std::string> lines;
};
// One instance serves the whole program, so a second capture would clear the lines of the first.
Capture gCapture;

// The line buffer holds 1040 characters with the time in front; longer messages are cut,
// never in the middle of a UTF-8 sequence.
constexpr size_t kLineMax = 1040;

void cutToFit(std::string& s, size_t max) {
    if (s.size() <= max) return;
    // s[n] is the first byte to be dropped. While it is a continuation byte, the cut moves back to
    // the lead byte, so the whole character goes.
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    s.resize(n);
}

std::string valuesText(const char* text, const Long* values, Int n, bool hex) {
    std::string s = text ? text : "";
    for (Int i = 0; i < n; ++i) {
        if (i > 0) s += ", ";
        char buf[32];
        // The step through ULong keeps a negative value from being sign-extended where unsigned
        // long is wider.
        if (hex)
            std::snprintf(buf, sizeof buf, "0x%lx",
                          static_cast<unsigned long>(static_cast<ULong>(values[i])));
        else
            std::snprintf(buf, sizeof buf, "%" PRId32, values[i]);
        s += buf;
    }
    return s;
}

std::string lineText(Long line, const Long* values, Int n) {
    std::string s = " Line #" + std::to_string(line);
    for (Int i = 0; i < n; ++i) s += ", " + std::to_string(values[i]);
    return s;
}

}  // namespace

bool BUG_Inited() { return gBugInited.load(std::memory_order_relaxed); }

cBugLineGuard::cBugLineGuard() : mOk(BUG_Inited() && !tWritingLine) {
    if (mOk) tWritingLine = true;
}

// Only the guard that set the flag clears it; a nested one has mOk false and must leave the outer
// line protected.
cBugLineGuard::~cBugLineGuard() {
    if (mOk) tWritingLine = false;
}

void Bug_Write_Line(const std::string& message) {
    char stamp[64];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The reentrant form fills a local struct, as several threads may get here before the lock.
    localtime_r(&now, &local);
    // On a result of 0 the buffer's content is undefined, so it is made empty.
    if (std::strftime(stamp, sizeof stamp, "%X", &local) == 0) stamp[0] = 0;
    std::string line = std::string(stamp) + ": ";
    std::string msg = message;
    // The time counts toward the limit: a stamp of "12:34:56: " takes 10 and leaves 1030 for the
    // message. The line end comes on top.
    cutToFit(msg, line.size() < kLineMax ? kLineMax - line.size() : 0);
    std::lock_guard<std::mutex> lock(gBugMutex);
    if (gCapture.active) {
        gCapture.lines.push_back(std::move(msg));
    } else {
        line += msg;
        line += '\n';
        std::fputs(line.c_str(), stderr);
    }
}

void logStringToConsole(const std::string& message) {
    cBugLineGuard guard;
    if (guard.ok()) Bug_Write_Line(message);
}

bool BUG_Wanted(const char* setting, bool releaseBuild) {
    // An unset and an empty variable both fall through to the build type. Only the exact text "0"
    // switches off; "00" switches on.
    if (setting && *setting) return std::strcmp(setting, "0") != 0;
    return !releaseBuild;
}

bool BUG_Wanted() {
#ifdef NDEBUG
    constexpr bool kRelease = true;
#else
    constexpr bool kRelease = false;
#endif
    return BUG_Wanted(std::getenv("VANTREL_DEBUG_LOG"), kRelease);
}

void INIT_BUG() {
    if (!BUG_Wanted()) return;
    bool expected = false;
    // The exchange lets one caller through, so repeated calls do not write the opening lines
    // again. The switch must be on before those lines, or the guard would drop them.
    if (!gBugInited.compare_exchange_strong(expected, true)) return;
    logStringToConsole("INIT_BUG - Debugging Initialized...");
    logStringToConsole("Language = ENGLISH");
}

void CLEANUP_BUG() { gBugInited = false; }

void W_Bug(const char* text) {
    if (!BUG_Inited()) return;
    logStringToConsole(text ? text : "");
}

void W_BUG_Values(const char* text, const Long* values, Int n) {
    if (!BUG_Inited()) return;
    logStringToConsole(valuesText(text, values, n, false));
}

void W_Bug(const char* text, Long v1) { W_BUG(text, 1, v1); }
void W_Bug(const char* text, Long v1, Long v2) { W_BUG(text, 2, v1, v2); }
void W_Bug(const char* text, Long v1, Long v2, Long v3) { W_BUG(text, 3, v1, v2, v3); }
void W_Bug(const char* text, Long v1, Long v2, Long v3, Long v4) { W_BUG(text, 4, v1, v2, v3, v4); }
void W_Bug(const char* text, Long v1, Long v2, Long v3, Long v4, Long v5) {
    W_BUG(text, 5, v1, v2, v3, v4, v5);
}

void W_BUG_HEX_Values(const char* text, const Long* values, Int n) {
    if (!BUG_Inited()) return;
    logStringToConsole(valuesText(text, values, n, true));
}

void W_Bug_Hex(const char* text, Long v1) { W_BUG_HEX(text, 1, v1); }
void W_Bug_Hex(const char* text, Long v1, Long v2) { W_BUG_HEX(text, 2, v1, v2); }

void W_BUG_LINE_Values(Long line, const Long* values, Int n) {
    if (!BUG_Inited()) return;
    logStringToConsole(lineText(line, values, n));
}

void W_Bug_Line(Long line, Long v1) { W_BUG_LINE(line, 1, v1); }
void W_Bug_Line(Long line, Long v1, Long v2) { W_BUG_LINE(line, 2, v1, v2); }

void W_BUG_RECT(const char* text, const Rect& r) { W_BUG(text, 4, r.left, r.top, r.right, r.bottom); }
void W_Bug(const char* text, const Rect& r) { W_BUG_RECT(text, r); }

// Takes the bytes from the highest down: 0x41424344 gives 'ABCD' (1094861636).
void W_BUG_OSType(const char* text, ULong code) {
    if (!BUG_Inited()) return;
    std::string s = text ? text : "";
    s += '\'';
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((code >> shift) & 0xFF);
    s += "' (" + std::to_string(static_cast<Long>(code)) + ")";
    logStringToConsole(s);
}

void W_Bug_Str(const char* label, const char* value) {
    if (!BUG_Inited()) return;
    logStringToConsole(std::string(label ? label : "") + "<" + (value ? value : "") + ">");
}

void SET_BUG_MARKER() {
    if (!BUG_Inited()) return;
    logStringToConsole(std::string(66, '='));
}

// The two lines are locked separately, so another thread's line can come between them.
void W_BUG_TITLES(const char* title) {
    if (!BUG_Inited()) return;
    logStringToConsole(title ? title : "");
    logStringToConsole(std::string(53, '-'));
}

// The beep call is made even while the log is off.
void Bug_Beep(const char* text) {
    Sys_Beep();
    W_Bug(text);
}

cBugCapture::cBugCapture() : mWasOn(BUG_Inited()) {
    {
        std::lock_guard<std::mutex> lock(gBugMutex);
        gCapture.active = true;
        gCapture.lines.clear();
    }
    // Comes after the capture is active; the other way round, another thread's line could still
    // reach standard error.
    gBugInited = true;
}

cBugCapture::~cBugCapture() {
    // Restores the switch first, so that a log that was off takes no new calls while the capture
    // closes.
    gBugInited = mWasOn;
    std::lock_guard<std::mutex> lock(gBugMutex);
    gCapture.active = false;
    gCapture.lines.clear();
}

// Returns a copy made under the lock, which later log calls do not change.
std::vector<std::string> cBugCapture::lines() const {
    std::lock_guard<std::mutex> lock(gBugMutex);
    return gCapture.lines;
}

bool cBugCapture::contains(const std::string& text) const { return count(text) > 0; }

// Counts lines that contain the text, not occurrences: two in one line count once.
size_t cBugCapture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(gBugMutex);
    size_t n = 0;
    for (const auto& l : gCapture.lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void cBugCapture::clear() {
    std::lock_guard<std::mutex> lock(gBugMutex);
    gCapture.lines.clear();
}
