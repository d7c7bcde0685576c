#include "database/hyperlink/cURLObj.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/clip/Scrap.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/stream/rTInfo.h"
#include "database/hyperlink/IHyperlinkHost.h"

namespace {

// String collection of the hyperlink texts: plain text 17 asks whether to give an empty link an
// address, plain text 3 says a file link cannot be opened, tooltips 1 to 8 are the markers and
// prefixes by which addresses are recognised and completed.
constexpr Long kLinkStrings = 524;
constexpr Long kAskAddressText = 17;
constexpr Long kCannotOpenText = 3;

constexpr Int kFileNotFound = -43;

using U16 = std::u16string;

U16 URLObjUnits(const cStr& s) {
    U16 out;
    out.reserve(size_t(s.Str_Length()));
    for (Long i = 0; i < s.Str_Length(); ++i) out.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return out;
}

void URLObjPut(cStr* out, const U16& s) {
    if (out) out->Str_nCpy(s.data(), Long(s.size()));
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

// Position of pattern in text, -1 when absent; an empty pattern is never found, so a missing
// localized marker matches nothing.
long Find(const U16& text, const U16& pattern, bool caseSensitive, size_t from = 0) {
    if (pattern.empty() || pattern.size() > text.size()) return -1;
    for (size_t i = from; i + pattern.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < pattern.size() &&
               (caseSensitive ? text[i + k] == pattern[k] : Lower(text[i + k]) == Lower(pattern[k])))
            ++k;
        if (k == pattern.size()) return long(i);
    }
    return -1;
}

bool Contains(const U16& text, const U16& pattern, bool caseSensitive = false) {
    return Find(text, pattern, caseSensitive) >= 0;
}

bool StartsWith(const U16& text, const U16& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

std::string UTF8(const U16& s) {
    cStr c;
    URLObjPut(&c, s);
    std::string out;
    c.Str_Get_UTF8string(out);
    return out;
}

bool ValidUTF8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        // A lead byte that is not UTF-8, or one whose continuation bytes are cut off.
        if (n == 4 || (n > 0 && i + n >= s.size())) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n + 1;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes every percent escape of the UTF-8 text; false for a broken escape or bytes that are
// not UTF-8.
bool PercentDecode(const std::string& in, std::string* out) {
    std::string r;
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            r.push_back(in[i]);
            continue;
        }
        if (i + 2 >= in.size()) return false;
        const int h = HexValue(in[i + 1]), l = HexValue(in[i + 2]);
        if (h < 0 || l < 0) return false;
        r.push_back(char(h * 16 + l));
        i += 2;
    }
    if (!ValidUTF8(r)) return false;
    *out = r;
    return true;
}

bool PercentDecode(const U16& in, U16* out) {
    std::string bytes;
    if (!PercentDecode(UTF8(in), &bytes)) return false;
    cStr c;
    c.Str_Cpy(bytes);
    *out = URLObjUnits(c);
    return true;
}

// Percent escapes for UTF-8: every byte outside the characters that URLs allow as they are;
// keepPercent leaves "%" alone, escapeAmpersand escapes "&" as well.
U16 PercentEscape(const std::string& utf8, bool keepPercent, bool escapeAmpersand) {
    static const char kHex[] = "0123456789ABCDEF";
    U16 out;
    for (char ch : utf8) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           std::string("-._~!$'()*+,;=:@/").find(char(c)) != std::string::npos ||
                           (c == '%' && keepPercent) || (c == '&' && !escapeAmpersand);
        if (plain) {
            out.push_back(char16_t(c));
        } else {
            out.push_back(u'%');
            out.push_back(char16_t(kHex[c >> 4]));
            out.push_back(char16_t(kHex[c & 15]));
        }
    }
    return out;
}

// The path of a file URL ("file://", an empty or "localhost" authority, an absolute path),
// decoded to UTF-8; false for any other text.
bool FileURLPath(const U16& url, std::string* path) {
    if (!StartsWith(url, u"file://")) return false;
    const U16 rest = url.substr(7);
    const size_t slash = rest.find(u'/');
    if (slash == U16::npos) return false;
    const U16 host = rest.substr(0, slash);
    if (!host.empty() && !(host.size() == 9 && StartsWith(host, u"localhost"))) return false;
    std::string decoded;
    if (!PercentDecode(UTF8(rest.substr(slash)), &decoded)) return false;
    *path = std::filesystem::path(decoded).lexically_normal().string();
    return true;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

// Programs are never handed to the desktop: xdg-open may run an executable file or a launcher.
bool IsProgram(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    if (S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0) return true;
    const std::string ext = ".desktop";
    if (path.size() >= ext.size()) {
        std::string tail = path.substr(path.size() - ext.size());
        for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (tail == ext) return true;
    }
    return false;
}

// The folder against which relative addresses of the document resolve: its hyperlink base
// (ending in "/"), else its file's folder; with fileOnly just the folder.
U16 BaseFolder(const cDB* document, bool fileOnly) {
    if (!document) return U16();
    cStr base, file;
    HyperlinkHost().DocumentPaths(document, &base, &file);
    U16 b = URLObjUnits(base);
    if (!fileOnly && !b.empty()) {
        if (b.back() != u'/') b.push_back(u'/');
        return b;
    }
    const U16 f = URLObjUnits(file);
    const size_t slash = f.rfind(u'/');
    return slash == U16::npos ? U16() : f.substr(0, slash + 1);
}

void CannotOpen() { HyperlinkHost().SHOW_OK_ALERT(0, kLinkStrings, kCannotOpenText); }

void LogWith(const char* text, const U16& s) {
    cStr line(text);
    cStr tail;
    URLObjPut(&tail, s);
    line.Str_Cat(&tail);
    W_Bug(line);
}

// Web pages, mail and web calendars open without a question; every other scheme asks first.
bool IsWebOrMail(const U16& scheme) {
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto" || scheme == u"webcal";
}

// The scheme of a URL text in lower case; empty when the text has none.
U16 Scheme(const U16& text) {
    const size_t colon = text.find(u':');
    if (colon == U16::npos || colon == 0) return U16();
    U16 s;
    for (size_t i = 0; i < colon; ++i) {
        const char16_t c = Lower(text[i]);
        const bool alpha = c >= u'a' && c <= u'z';
        if (!(alpha || (i > 0 && ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'))))
            return U16();
        s.push_back(c);
    }
    return s;
}

bool URLCharsOnly(const U16& text) {
    for (char16_t c : text)
        if (c <= u' ' || c == 0x7F || c == u'"' || c == u'<' || c == u'>' || c == u'\\' || c == u'^' ||
            c == u'`' || c == u'{' || c == u'|' || c == u'}')
            return false;
    return true;
}

}  // namespace

cURLObj::cURLObj() : mLinkColor(cZOVColor::blue) {}

cURLObj::~cURLObj() = default;

Int cURLObj::ObjectType() const { return kObjectType; }

cObj* cURLObj::NewSameClassObject() const { return new cURLObj; }

bool cURLObj::URLObj_Show_PropertiesDialog() { return HyperlinkHost().ShowPropertiesDialog(*this); }

// Stored form, after the object record header:
//   Int version 3, the display name, the address and the third text (string forms).
Int cURLObj::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(3))) return err;
    if ((err = mDisplayName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = mAddress.Str_ApndTo_RWBf(stream))) return err;
    return mThird.Str_ApndTo_RWBf(stream);
}

Int cURLObj::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    // A text that cannot be read fails the whole link, so that a cut-off record is not taken
    // as a link with half its texts.
    if ((err = mDisplayName.Str_GetFrom_RWBf(stream))) return err;
    if ((err = mAddress.Str_GetFrom_RWBf(stream))) return err;
    return mThird.Str_GetFrom_RWBf(stream);
}

void cURLObj::URLObj_Get_DisplayNameStr(cStr* out) const {
    if (!out) return;
    if (!mDisplayName.Str_Empty())
        out->Str_Cpy(&mDisplayName);
    else
        out->Str_Cpy(&mAddress);
}

void cURLObj::URLObj_Set_DisplayNameStr(const cStr* name) {
    mDisplayName.Str_Cpy(name ? name : &kNullStr);
    if (mAddress.Str_Empty()) mAddress.Str_Cpy(&mDisplayName);
}

void cURLObj::URLObj_Get_AddressStr(cStr* out) const {
    if (out) out->Str_Cpy(&mAddress);
}

void cURLObj::URLObj_Set_AddressStr(const cStr* address) { mAddress.Str_Cpy(address ? address : &kNullStr); }

bool cURLObj::URLObj_Launch(bool validate, const cDB* document) {
    IHyperlinkHost* host = &HyperlinkHost();
    if (mAddress.Str_Empty()) {
        cStr ask(kLinkStrings, kAskAddressText, cStr::kXMLStrings);
        if (host->QwikBox_SHOW(ask, 2, 1) == 0) return false;
        if (!URLObj_Show_PropertiesDialog() || mAddress.Str_Empty()) return false;
    }
    cStr address(mAddress);
    cStr result;
    if (!URLObj_Validate_AddressStr(&address, &result, validate, nullptr, document)) return false;
    return URLObj_MacOSXlaunchServiceLaunchURL(&result) == 0;
}

void cURLObj::URLObj_QuickLaunch(cStr* address, bool validate, const cDB* document) {
    auto link = ZOV::RetainPointer<cURLObj>::Adopt(new cURLObj);
    link->URLObj_Set_AddressStr(address);
    link->URLObj_Launch(validate, document);
}

bool cURLObj::URLObj_Validate_AddressStr(cStr* address, cStr* result, bool validate, std::string* filePath,
                                         const cDB* document) {
    if (filePath) filePath->clear();
    if (!address || !result) return false;
    if (!validate) {
        result->Str_Cpy(address);
        return true;
    }
    U16 t[9];
    for (Long i = 1; i <= 8; ++i) t[i] = URLObjUnits(cStr(kLinkStrings, i, cStr::kXMLTooltips));
    U16 addr = URLObjUnits(*address);
    U16 base = BaseFolder(document, false);
    auto answer = [&](const U16& r) {
        URLObjPut(result, r);
        return true;
    };

    if (Contains(addr, u"://", true) || Contains(addr, t[6])) return answer(addr);
    if (Contains(base, u"://", true)) return answer(base + addr);
    if (Contains(addr, t[4]) && !Contains(addr, t[1]) && !Contains(addr, t[2])) return answer(t[1] + addr);
    if (Contains(addr, t[7], true) && Contains(addr, t[8], true) && !Contains(addr, t[6]))
        return answer(t[6] + addr);
    if (Contains(addr, t[5]) && !Contains(addr, t[3])) return answer(t[3] + addr);

    // A file path.
    auto isSlash = [](char16_t c) { return c == u'/' || c == u'\\'; };
    if (base.empty()) base = BaseFolder(document, true);
    if (!base.empty() && !isSlash(base.back()) && (addr.empty() || !isSlash(addr.front())))
        base.push_back(u'/');

    bool isFileURL = false;
    if (StartsWith(addr, u"file://localhost/")) {
        addr.erase(0, 16);
        isFileURL = true;
    } else if (StartsWith(addr, u"file:///")) {
        addr.erase(0, 7);
        isFileURL = true;
    } else if (StartsWith(addr, u"file://")) {
        isFileURL = true;
    }

    bool windowsStyle = false;
    if (addr.find(u'/') == U16::npos) {
        if (addr.find(u':') != U16::npos) {
            for (char16_t& c : addr)
                if (c == u':') c = u'/';
        } else if (addr.find(u'\\') != U16::npos) {
            windowsStyle = true;
        }
    }

    for (long p; (p = Find(addr, u"%20", false)) >= 0;) addr.replace(size_t(p), 3, u" ");
    U16 decoded = addr;
    if (!PercentDecode(addr, &decoded)) decoded = addr;
    URLObjPut(address, addr);

    U16 path = decoded;
    if (windowsStyle)
        for (char16_t& c : path)
            if (c == u'\\') c = u'/';
    // A relative path with no absolute folder to resolve it against is not resolved against
    // the program's working folder: only the old Mac path form below may still name a file.
    std::string fsPath;
    if (!path.empty() && path.front() == u'/') {
        fsPath = UTF8(path);
    } else if (!isFileURL && !base.empty() && base.front() == u'/') {
        fsPath = UTF8(base + path);
    }
    if (fsPath.empty() && path.empty()) {
        CannotOpen();
        return false;
    }
    if (!fsPath.empty()) {
        fsPath = std::filesystem::path(fsPath).lexically_normal().string();
        if (Exists(fsPath)) {
            if (filePath) *filePath = fsPath;
            return answer(u"file://" + PercentEscape(fsPath, true, true));
        }
    }
    LogWith("URLObj_Validate_AddressStr - CFURLGetFSRef failed (NOW TRYING OLD CODE...) for URL = ", addr);

    // An old Mac path with a volume name in front.
    U16 text = addr;
    if (StartsWith(text, u"file://")) text.erase(0, 7);
    for (char16_t& c : text)
        if (c == u':') c = u'/';
    if (!StartsWith(text, u"localhost/")) {
        const std::vector<cStr> volumes = HyperlinkHost().MountedVolumes();
        for (size_t i = 0; i < volumes.size(); ++i) {
            const U16 name = URLObjUnits(volumes[i]);
            if (name.empty() || !StartsWith(text, name)) continue;
            if (i == 0)
                text.erase(0, name.size());
            else
                text = u"Volumes/" + text;
            text = u"localhost/" + text;
            break;
        }
    }
    const U16 url = PercentEscape(UTF8(u"file://" + text), false, false);
    std::string oldPath;
    if (!FileURLPath(url, &oldPath)) {
        CannotOpen();
        return false;
    }
    if (Exists(oldPath)) {
        if (filePath) *filePath = oldPath;
        return answer(url);
    }
    LogWith("URLObj_Validate_AddressStr - CFURLGetFSRef failed for URL = ", url);
    CannotOpen();
    return false;
}

Int cURLObj::URLObj_MacOSXlaunchServiceLaunchURL(cStr* url) {
    if (!url || url->Str_Empty()) {
        Bug_Beep(
            "URLObj_MacOSXlaunchServiceLaunchURL - LOGIC ERROR, aOrigStr == NULL or aOrigStr->Str_Empty()");
        return kErr_NotOpened;
    }
    const U16 text = URLObjUnits(*url);
    LogWith("URLObj_MacOSXlaunchServiceLaunchURL - original string = ", text);
    IHyperlinkHost* host = &HyperlinkHost();
    const U16 scheme = Scheme(text);

    std::string path;
    if (scheme == u"file") {
        if (!FileURLPath(text, &path)) return kErr_NotOpened;
    } else if (scheme.empty()) {
        // Only an absolute path can name a file; a relative one is no URL that can be opened.
        if (text.front() != u'/') return kErr_NotOpened;
        path = std::filesystem::path(UTF8(text)).lexically_normal().string();
    } else {
        if (!URLCharsOnly(text)) return kErr_NotOpened;
        if (!IsWebOrMail(scheme) && !host->ConfirmOpen(*url)) return kErr_UserCanceled;
        return host->OpenURL(*url);
    }

    if (!Exists(path)) return kFileNotFound;
    if (IsProgram(path)) {
        W_Bug(("URLObj_MacOSXlaunchServiceLaunchURL - refused to open a program: " + path).c_str());
        return kErr_Executable;
    }
    cStr target;
    target.Str_Cpy(path);
    if (!host->ConfirmOpen(target)) return kErr_UserCanceled;
    return host->OpenURL(target);
}

void cURLObj::URLObj_Draw(ZOV::DrawingContext& context, const Rect& textRect, const Rect& clip,
                          const rTInfo& textInfo, bool showName) const {
    cStr text;
    if (showName)
        URLObj_Get_DisplayNameStr(&text);
    else
        text.Str_Cpy(&mAddress);
    if (text.Str_Empty()) return;
    rTInfo info = textInfo;
    info.style = Char(info.style | mLinkStyle);
    info.color = mLinkColor;
    HyperlinkHost().DrawText(context, info, textRect, clip, text);
}

bool cURLObj::URLObj_Track_Mouse(cUtil& view, const Point& start, const Rect& cell, const Rect&,
                                 const rTInfo*, bool, const cDB* document) {
    IHyperlinkHost* host = &HyperlinkHost();
    const cZOVColor saved = mLinkColor;
    mLinkColor = cZOVColor::red;
    bool inside = true;
    Point last = start;
    Point where = start;
    while (host->MouseTracking(view, &where)) {
        if (where.v == last.v && where.h == last.h) continue;
        last = where;
        inside = PT_IN_RECT(where, cell);
        mLinkColor = inside ? cZOVColor::red : saved;
        host->InvalidateRect(view, cell);
    }
    mLinkColor = saved;
    host->InvalidateRect(view, cell);
    if (!inside) return false;
    URLObj_Launch(true, document);
    return true;
}

bool cURLObj::URLObj_CopyLink_toClipBoard() {
    OPEN_SCRAP();
    EMPTY_SCRAP();
    if (mAddress.Str_Empty()) {
        CLOSE_SCRAP();
        return false;
    }
    cStr copy(mAddress);
    copy.Str_Put_Scrap();
    CLOSE_SCRAP();
    return true;
}
