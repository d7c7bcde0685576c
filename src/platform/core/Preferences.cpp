/*
 * Holds one table of values per application id, filled from that id's XML file on first use. Each
 * lookup, change and synchronisation reaches its table through Values(), so a change is never made
 * on a table whose file has not been tried yet. Serialize and Parse are the two directions of the
 * file format, with Write and Read doing the single values and calling themselves for arrays.
 * Changes stay in memory until AppSynchronize, and Reset drops those not yet written.
 */
#include "platform/core/Preferences.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/log/W_Bug.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "platform/core/CFType.h"
#include "storage/appdata/StandardFolders.h"

namespace plat {

namespace {

// Built on the first call, so it can be used from other static initialisers too. References to a
// table stay valid while other ids are added, because a std::map does not move its nodes.
std::map<std::string, std::map<std::string, PrefValue>>& Apps() {
    static std::map<std::string, std::map<std::string, PrefValue>> apps;
    return apps;
}

std::map<std::string, PrefValue>& Values(const std::string& appID) {
    auto& apps = Apps();
    auto it = apps.find(appID);
    if (it != apps.end()) return it->second;
    // The empty table is entered before the file is opened, so the file is tried once per id,
    // whatever comes of it. A missing or damaged file leaves the table empty until Reset.
    std::map<std::string, PrefValue>& values = apps[appID];
    std::ifstream f(Preferences::FilePath(appID), std::ios::binary);
    if (f) {
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (!Preferences::Parse(text, values))
            W_Bug("Preferences::CopyAppValue: the preferences file is damaged and is not used");
    }
    return values;
}

// Two lower-case digits per byte, the high half first: the byte 0xE9 becomes "e9". Without the
// unsigned casts such a byte could be negative and index before the digits.
std::string Hex(const std::vector<char>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        out += digits[(unsigned char)c >> 4];
        out += digits[(unsigned char)c & 15];
    }
    return out;
}

// Appends to out. "4a" gives 4 * 16 + 10 = 74, and an empty text succeeds with no bytes. On a bad
// digit the bytes before it are already in out, so a caller must drop out on false.
bool FromHex(const std::string& text, std::vector<char>& out) {
    if (text.size() % 2) return false;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(char(hi * 16 + lo));
    }
    return true;
}

std::u16string PreferencesUtf16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        char32_t cp = 0;
        int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The lead byte keeps its low 5, 4 or 3 bits for 1, 2 or 3 following bytes. For C3 A9 that
        // is 3, then 3 * 64 + 0x29 = 0xE9. A sequence cut off by the end of the text gives what
        // was read so far.
        cp = n == 0 ? c : c & (0x3F >> n);
        ++i;
        for (int k = 0; k < n && i < s.size(); ++k, ++i) cp = (cp << 6) | (s[i] & 63);
        if (cp >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, which
            // splits into D83D and DE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

// One value element: <value kind="..."> with the data as hex text, a number or string as the
// attribute "v", and an array's items as child elements.
XML::CXMLObject* Write(const PrefValue& v) {
    XML::CXMLObject* e = XML::CXMLGenericObject::CreateInstance(std::string("value"));
    // Indexed by the kind, so the order must be that of PrefValue::Kind. Read compares against the
    // same words, and changing one makes existing files unreadable.
    static const char* kinds[] = {"data", "array", "number", "string", "bool"};
    e->SetAttribute("kind", kinds[v.kind]);
    switch (v.kind) {
    case PrefValue::kData:
        e->SetAttribute("v", Hex(v.data));
        break;
    case PrefValue::kArray:
        for (const PrefValue& item : v.array) e->AddEmbeddedChild(Write(item));
        break;
    case PrefValue::kNumber: {
        char text[40];
        // Seventeen significant digits bring every finite double back exactly.
        std::snprintf(text, sizeof text, "%.17g", v.number);
        e->SetAttribute("v", text);
        break;
    }
    case PrefValue::kString:
        e->SetAttribute("v", Utf8FromUtf16(v.string));
        break;
    case PrefValue::kBool:
        e->SetAttribute("v", v.boolean ? "true" : "false");
        break;
    }
    return e;
}

// The counterpart of Write. On false v may be half filled and must be dropped. The depth limit
// keeps a deeply nested file from exhausting the stack: the outermost value has depth 0, and
// anything below depth 32 fails the whole read.
bool Read(const XML::CXMLObject& e, PrefValue& v, int depth) {
    if (depth > 32 || e.GetXMLTag() != "value") return false;
    std::string kind, text;
    if (!e.GetAttribute("kind", kind)) return false;
    // A missing "v" is not an error here: it reads as empty data or an empty string, while a
    // number or bool then fails its own check below.
    e.GetAttribute("v", text);
    if (kind == "data") {
        v.kind = PrefValue::kData;
        return FromHex(text, v.data);
    }
    if (kind == "array") {
        v.kind = PrefValue::kArray;
        for (const XML::CXMLObject* child : e.GetObjects()) {
            PrefValue item;
            if (!Read(*child, item, depth + 1)) return false;
            v.array.push_back(std::move(item));
        }
        return true;
    }
    if (kind == "number") {
        v.kind = PrefValue::kNumber;
        char* end = nullptr;
        v.number = std::strtod(text.c_str(), &end);
        // The whole text must be a number: "12x" stops at the x and is refused. The empty text
        // needs its own test, since strtod would stop at its end as well.
        return !text.empty() && end && *end == 0;
    }
    if (kind == "string") {
        v.kind = PrefValue::kString;
        v.string = PreferencesUtf16(text);
        return true;
    }
    if (kind == "bool") {
        v.kind = PrefValue::kBool;
        v.boolean = text == "true";
        return text == "true" || text == "false";
    }
    return false;
}

}  // namespace

PrefValue PrefValue::Data(std::vector<char> bytes) {
    PrefValue v;
    v.kind = kData;
    v.data = std::move(bytes);
    return v;
}

PrefValue PrefValue::Array(std::vector<PrefValue> items) {
    PrefValue v;
    v.kind = kArray;
    v.array = std::move(items);
    return v;
}

PrefValue PrefValue::Number(double n) {
    PrefValue v;
    v.kind = kNumber;
    v.number = n;
    return v;
}

// Compares every field whatever the kind, so two values of one kind differ if a field that kind
// does not use differs.
bool PrefValue::operator==(const PrefValue& o) const {
    return kind == o.kind && data == o.data && array == o.array && number == o.number && string == o.string &&
           boolean == o.boolean;
}

std::optional<PrefValue> Preferences::CopyAppValue(const std::string& key, const std::string& appID) {
    auto& values = Values(appID);
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void Preferences::SetAppValue(const std::string& key, std::optional<PrefValue> value,
                              const std::string& appID) {
    // Loading first matters even for a plain set: otherwise the next AppSynchronize would write a
    // table without the keys already in the file.
    auto& values = Values(appID);
    if (value)
        values[key] = std::move(*value);
    else
        values.erase(key);
}

std::string Preferences::FilePath(const std::string& appID) {
    return StandardFolders::UserSettingsFolder() + "/" + appID + ".preferences.xml";
}

bool Preferences::AppSynchronize(const std::string& appID) {
    const std::string text = Serialize(Values(appID));
    // The text goes to a second file that then takes the real one's name, so a write that fails
    // halfway leaves the previous preferences in place.
    const std::string path = FilePath(appID), temp = path + ".new";
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, opening the file below
    // fails and gives false.
    std::filesystem::create_directories(StandardFolders::UserSettingsFolder(), ec);
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f << text;
        if (!f.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

void Preferences::Reset() { Apps().clear(); }

// The preferences file: UTF-8 XML, so it reads the same on machines of either byte order.
//   <preferences><entry key="NAME"><value kind="data|array|number|string|bool" v="..."/></entry>...
std::string Preferences::Serialize(const std::map<std::string, PrefValue>& values) {
    XML::CXMLDocument doc(XML::CXMLGenericObject::CreateInstance(std::string("preferences")));
    // The map runs in key order, so equal tables give the same text.
    for (const auto& [key, value] : values) {
        XML::CXMLObject* entry = XML::CXMLGenericObject::CreateInstance(std::string("entry"));
        entry->SetAttribute("key", key);
        entry->AddEmbeddedChild(Write(value));
        doc.GetRootObject()->AddEmbeddedChild(entry);
    }
    std::ostringstream out;
    doc.WriteXMLStream(out);
    return out.str();
}

bool Preferences::Parse(const std::string& text, std::map<std::string, PrefValue>& out) {
    out.clear();
    XML::CXMLDocument doc;
    XML::CXMLObject* root = doc.ReadXMLStream(text.data(), text.size());
    if (!root || root->GetXMLTag() != "preferences") return false;
    // Entries gather here and reach out only when all of them were read. One bad entry refuses the
    // whole text and leaves out empty.
    std::map<std::string, PrefValue> values;
    for (const XML::CXMLObject* entry : root->GetObjects()) {
        std::string key;
        const XML::CXMLObject* value = entry->GetFirstEmbeddedChild();
        PrefValue v;
        if (entry->GetXMLTag() != "entry" || !entry->GetAttribute("key", key) || !value ||
            !Read(*value, v, 0))
            return false;
        // When a key occurs twice, the later entry wins.
        values[key] = std::move(v);
    }
    out = std::move(values);
    return true;
}

}  // namespace plat
