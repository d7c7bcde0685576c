/*
 * Turns the text of a string resource into a collection of dialog strings. ReadDialogStrings
 * fetches the block from the application object, copies it, frees it and hands the copy to Parse.
 * Parse goes line by line and carries one piece of state, the current table: a bracket line
 * changes it, an entry line stores its text there. A bad line is remembered but does not stop the
 * rest, so a collection may come back partly filled.
 */
#include "storage/res/cResDialogStrings.h"

#include <cstring>
#include <memory>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"

namespace {

// An unknown name leaves *table alone, so after a refused bracket line the entries still go to the
// table chosen before it. Case matters.
bool TableNamed(const std::string& name, VADIZ::cDialogStrings::Table* table) {
    static const struct {
        const char* name;
        VADIZ::cDialogStrings::Table table;
    } kTables[] = {
        {"strings", VADIZ::cDialogStrings::kStrings},     {"tooltips", VADIZ::cDialogStrings::kTooltips},
        {"balloons", VADIZ::cDialogStrings::kBalloons},   {"menutitles", VADIZ::cDialogStrings::kMenuTitles},
        {"menuitems", VADIZ::cDialogStrings::kMenuItems}, {"menuhelps", VADIZ::cDialogStrings::kMenuHelps},
    };
    for (const auto& t : kTables)
        if (name == t.name) {
            *table = t.table;
            return true;
        }
    return false;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// One "index "text"" line; false when it is not of that form.
bool ParseEntry(const std::string& line, Long* index, std::string* text) {
    size_t at = 0;
    Long n = 0;
    size_t digits = 0;
    // For 106 " AM" n runs 1, 10, 106 and stops at the blank, which is required: 106" AM" is
    // refused.
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        // Nine digits fit a Long; counting first keeps a tenth from overflowing it.
        if (++digits > 9) return false;
        n = n * 10 + (line[at++] - '0');
    }
    if (digits == 0 || at >= line.size() || !Blank(line[at])) return false;
    while (at < line.size() && Blank(line[at])) ++at;
    if (at >= line.size() || line[at] != '"') return false;
    ++at;
    text->clear();
    for (;;) {
        if (at >= line.size()) return false;
        char c = line[at++];
        if (c == '"') break;
        if (c == '\\') {
            if (at >= line.size()) return false;
            char e = line[at++];
            if (e == 'n')
                c = '\n';
            else if (e == 't')
                c = '\t';
            else if (e == '"' || e == '\\')
                c = e;
            else
                return false;
        }
        text->push_back(c);
    }
    while (at < line.size() && Blank(line[at])) ++at;
    // Only blanks may follow the closing quote. index is set after this last test, but text may
    // already hold a partial result when false is returned.
    if (at != line.size()) return false;
    *index = n;
    return true;
}

}  // namespace

bool cResDialogStrings::Parse(const std::string& text, VADIZ::cDialogStrings* out, Long* badLine) {
    if (badLine) *badLine = 0;
    if (!out) return false;
    VADIZ::cDialogStrings::Table table = VADIZ::cDialogStrings::kStrings;
    bool ok = true;
    Long number = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = 0;
        while (first < line.size() && Blank(line[first])) ++first;
        line.erase(0, first);
        if (line.empty() || line[0] == '#') continue;
        bool good = false;
        if (line[0] == '[') {
            // [tooltips] has its ] at 9 and a length of 10, so the 8 characters from 1 are the
            // name; even a blank after the bracket makes the line bad.
            size_t close = line.find(']');
            good = close != std::string::npos && close + 1 == line.size() &&
                   TableNamed(line.substr(1, close - 1), &table);
        } else {
            Long index = 0;
            std::string entry;
            if ((good = ParseEntry(line, &index, &entry))) {
                cStr s;
                s.Str_Cpy(entry);
                std::wstring wide;
                s.Str_Get(wide);
                out->SetText(table, index, wide);
            }
        }
        if (!good && ok) {
            ok = false;
            if (badLine) *badLine = number;
        }
    }
    return ok;
}

VADIZ::cDialogStrings* cResDialogStrings::ReadDialogStrings(Long id) {
    // The range is tested before the cast to Int below, which could turn a larger id into that of
    // another resource.
    if (!wUApp || id < 1 || id > MaxI) return nullptr;
    char* resource = wUApp->UApp_GetResource(kResType_DialogStrings, Int(id));
    if (!resource) return nullptr;
    std::string text(resource, size_t(wUApp->UApp_SizeResource(resource)));
    wUApp->UApp_FreeResource(resource);
    auto strings = std::make_unique<VADIZ::cDialogStrings>();
    Long bad = 0;
    if (!Parse(text, strings.get(), &bad)) W_Bug("cResDialogStrings - malformed line in collection", id, bad);
    return strings.release();
}
