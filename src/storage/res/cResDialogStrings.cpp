#include "storage/res/cResDialogStrings.h"

#include <memory>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"

namespace {

// Invalid, overlong or truncated sequences become U+FFFD.
std::wstring FromUTF8(const std::string& s) {
    static const char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    std::wstring out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80             ? 0
                          : (c & 0xE0) == 0xC0 ? 1
                          : (c & 0xF0) == 0xE0 ? 2
                          : (c & 0xF8) == 0xF0 ? 3
                                               : -1;
        char32_t cp = extra <= 0 ? c : char32_t(c & (0x3F >> extra));
        bool ok = extra >= 0 && i + size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + size_t(k)]);
            ok = (n & 0xC0) == 0x80;
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp < kLeast[extra]) {
            out.push_back(wchar_t(0xFFFD));
            ++i;
            continue;
        }
        out.push_back(wchar_t(cp));
        i += size_t(extra) + 1;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out.push_back(s[i]);
            continue;
        }
        const char n = s[++i];
        out.push_back(n == 'n' ? '\n' : n == 't' ? '\t' : n);
    }
    return out;
}

bool TableNamed(const std::string& name, VADIZ::cDialogStrings::Table* table) {
    static const char* const kNames[] = {"strings",    "tooltips",  "balloons",
                                         "menutitles", "menuitems", "menuhelps"};
    for (int t = 0; t < VADIZ::cDialogStrings::kTableCount; ++t)
        if (name == kNames[t]) {
            *table = VADIZ::cDialogStrings::Table(t);
            return true;
        }
    return false;
}

}  // namespace

bool cResDialogStrings::Parse(const char* data, Long size, VADIZ::cDialogStrings* out, std::string* error) {
    VADIZ::cDialogStrings::Table table = VADIZ::cDialogStrings::kStrings;
    const std::string text(data ? data : "", data && size > 0 ? size_t(size) : 0);
    size_t at = 0;
    for (Long lineNo = 1; at < text.size(); ++lineNo) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            if (line.back() == ']' && TableNamed(line.substr(1, line.size() - 2), &table)) continue;
        } else {
            const size_t tab = line.find('\t');
            if (tab != std::string::npos && tab > 0 && tab <= 9 &&
                line.find_first_not_of("0123456789") == tab) {
                out->SetText(table, Long(std::stol(line.substr(0, tab))),
                             FromUTF8(Unescape(line.substr(tab + 1))));
                continue;
            }
        }
        if (error) *error = "line " + std::to_string(lineNo) + ": " + line;
        return false;
    }
    return true;
}

VADIZ::cDialogStrings* cResDialogStrings::ReadDialogStrings(Long id) {
    if (!wUApp || id < 1 || id > MaxI) return nullptr;
    char* handle = wUApp->UApp_GetResource(kResType_DialogStrings, Int(id));
    if (!handle) return nullptr;
    auto strings = std::make_unique<VADIZ::cDialogStrings>();
    std::string error;
    const bool ok = Parse(handle, wUApp->UApp_SizeResource(handle), strings.get(), &error);
    wUApp->UApp_FreeResource(handle);
    if (!ok) {
        W_Bug(("cResDialogStrings - dialog strings " + std::to_string(id) + " refused at " + error).c_str());
        return nullptr;
    }
    return strings.release();
}
