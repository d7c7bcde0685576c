#include "storage/res/cFileAppResources.h"

#include <expat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/text/cStr.h"
#include "storage/appdata/StandardFolders.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileSys.h"
#include "storage/res/cResLoctr.h"

namespace {

bool ParseType(const std::string& s, Int& type) {
    if (s.size() == 2 && !(s[0] >= '0' && s[0] <= '9')) {
        type = Int((UInt(static_cast<unsigned char>(s[0])) << 8) | static_cast<unsigned char>(s[1]));
        return true;
    }
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 0);
    if (s.empty() || *end || v < -32768 || v > 65535) return false;
    type = Int(v);
    return true;
}

// A relative path that stays inside its folder.
bool SafeRelative(const std::string& file) {
    if (file.empty() || file[0] == '/') return false;
    size_t at = 0;
    while (at <= file.size()) {
        size_t end = file.find('/', at);
        if (end == std::string::npos) end = file.size();
        if (file.compare(at, end - at, "..") == 0 && end - at == 2) return false;
        at = end + 1;
    }
    return true;
}

struct ParseState {
    std::map<std::pair<Int, Int>, std::pair<std::string, std::string>> entries;
    bool bad = false;
};

void OnStart(void* user, const char* tag, const char** attrs) {
    auto* st = static_cast<ParseState*>(user);
    if (std::strcmp(tag, "resource") != 0) return;
    std::string type, id, file, format;
    for (int i = 0; attrs[i]; i += 2) {
        if (!std::strcmp(attrs[i], "type"))
            type = attrs[i + 1];
        else if (!std::strcmp(attrs[i], "id"))
            id = attrs[i + 1];
        else if (!std::strcmp(attrs[i], "file"))
            file = attrs[i + 1];
        else if (!std::strcmp(attrs[i], "format"))
            format = attrs[i + 1];
    }
    Int t = 0, n = 0;
    if (!ParseType(type, t) || !ParseType(id, n) || !SafeRelative(file)) {
        W_Bug_Str("cFileAppResources - resource entry refused: ", file.c_str());
        return;
    }
    st->entries[{t, n}] = {file, format};
}

// The lines of a text without their ends ("\n" or "\r\n"); text after the last end is a line
// when there is any.
std::vector<std::string> SplitLines(const std::vector<char>& text) {
    std::vector<std::string> lines;
    std::string cur;
    auto take = [&] {
        if (!cur.empty() && cur.back() == '\r') cur.pop_back();
        lines.push_back(cur);
        cur.clear();
    };
    for (char c : text) {
        if (c == '\n')
            take();
        else
            cur.push_back(c);
    }
    if (!cur.empty()) take();
    return lines;
}

// A line in single quotes stands for what lies between them, so that spaces at its end stay.
std::string Unquoted(const std::string& line) {
    if (line.size() >= 2 && line.front() == '\'' && line.back() == '\'')
        return line.substr(1, line.size() - 2);
    return line;
}

// The text as a length byte and its bytes in the system's 8-bit encoding, at most 255.
void AppendPascal(const std::string& text, std::vector<char>* out) {
    cStr s;
    s.Str_Cpy(text);
    char pascal[258] = {0};
    s.Str_Get_Pascal(pascal, 255);
    auto len = static_cast<unsigned char>(pascal[0]);
    out->insert(out->end(), pascal, pascal + 1 + len);
}

// Indexed-string list, big-endian: UInt count, then each text as a length byte and its bytes.
std::vector<char> LinesToList(const std::vector<char>& text) {
    const std::vector<std::string> lines = SplitLines(text);
    const UInt count = UInt(std::min<size_t>(lines.size(), 65535));
    std::vector<char> out{char(count >> 8), char(count & 0xFF)};
    for (size_t i = 0; i < count; ++i) AppendPascal(lines[i], &out);
    return out;
}

// String list of the older stored form that cStrLst reads by type and id: the marker 0 0 0 1,
// the UInt count in this machine's byte order, then each text as a length byte and its bytes.
// Every line is an entry, quoted lines unquoted.
std::vector<char> LinesToLegacyList(const std::vector<char>& text) {
    const std::vector<std::string> lines = SplitLines(text);
    const UInt count = UInt(std::min<size_t>(lines.size(), 65535));
    std::vector<char> out{0, 0, 0, 1, 0, 0};
    std::memcpy(out.data() + 4, &count, 2);
    for (size_t i = 0; i < count; ++i) AppendPascal(Unquoted(lines[i]), &out);
    return out;
}

// Entry list, big-endian: Int count, then each entry's bytes and a NUL. Every line but an empty
// one or one beginning with '#' is an entry, quoted lines unquoted.
std::vector<char> LinesToCStrings(const std::vector<char>& text) {
    std::vector<std::string> entries;
    for (const std::string& line : SplitLines(text)) {
        if (line.empty() || line[0] == '#') continue;
        const std::string entry = Unquoted(line);
        // An entry ends at its NUL, so one that holds a NUL cannot be stored.
        if (!entry.empty() && entry.find('\0') == std::string::npos) entries.push_back(entry);
    }
    const size_t count = std::min<size_t>(entries.size(), 32767);
    std::vector<char> out{char(count >> 8), char(count & 0xFF)};
    for (size_t i = 0; i < count; ++i) {
        out.insert(out.end(), entries[i].begin(), entries[i].end());
        out.push_back('\0');
    }
    return out;
}

}  // namespace

bool cFileAppResources::Load(const std::string& folder) {
    std::ifstream in(FileSys::Join(folder, "index.xml"), std::ios::binary);
    if (!in) return false;
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParseState st;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) return false;
    XML_SetUserData(parser, &st);
    XML_SetStartElementHandler(parser, OnStart);
    bool ok = XML_Parse(parser, xml.data(), int(xml.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    if (!ok) return false;
    mFolder = FileSys::Normalize(folder);
    mEntries.clear();
    for (auto& [key, value] : st.entries)
        mEntries[key] = Entry{value.first, value.second == "lines"         ? kLines
                                           : value.second == "legacylines" ? kLegacyLines
                                           : value.second == "cstrings"    ? kCStrings
                                                                           : kBytes};
    return true;
}

bool cFileAppResources::FindResource(Int type, Int id) {
    auto it = mEntries.find({type, id});
    return it != mEntries.end() && FileSys::Exists(FileSys::Join(mFolder, it->second.file));
}

char* cFileAppResources::GetResource(Int type, Int id) {
    auto it = mEntries.find({type, id});
    if (it == mEntries.end()) return nullptr;
    std::ifstream in(FileSys::Join(mFolder, it->second.file), std::ios::binary);
    if (!in) return nullptr;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (it->second.format == kLines) bytes = LinesToList(bytes);
    if (it->second.format == kLegacyLines) bytes = LinesToLegacyList(bytes);
    if (it->second.format == kCStrings) bytes = LinesToCStrings(bytes);
    if (bytes.size() > size_t(MaxL)) return nullptr;
    AddResource(type, id, bytes.data(), Long(bytes.size()));
    return cMemAppResources::GetResource(type, id);
}

std::string cFileAppResources::FindResourceFolder() {
    const std::string shared = StandardFolders::SharedDataFolder();
    for (const char* name : {"Resources", "resources"}) {
        std::string folder = FileSys::Join(shared, name);
        if (FileSys::Exists(FileSys::Join(folder, "index.xml"))) return folder;
    }
    cResLoctr* loc = cResLoctr::sharedResourceLocator();
    if (!loc) return std::string();
    loc->ResLoctr_Validate(0x0100, true);
    cStr folder;
    cResLoctr::ResLoctr_ResourceFolder(*loc->mUIResPath, &folder);
    std::string path = FileInfo_UTF8(folder);
    if (!path.empty() && FileSys::Exists(FileSys::Join(path, "index.xml"))) return FileSys::Normalize(path);
    return std::string();
}

bool InstallFileResources(cUApp* app) {
    if (!app) return false;
    std::string folder = cFileAppResources::FindResourceFolder();
    if (folder.empty()) return false;
    auto res = std::make_unique<cFileAppResources>();
    if (!res->Load(folder)) return false;
    app->UApp_Set_Resources(std::move(res));
    return true;
}
