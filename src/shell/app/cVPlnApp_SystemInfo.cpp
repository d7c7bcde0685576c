/*
 * Gathers what the application knows of its host (account, machine, operating system, language,
 * version) and hands it to the update checker. initSystemInfo fills the shared gSystemInfo, taking
 * the system's name and version from gOS, which is read from os-release on first need and then
 * kept. initUpdateChecker copies the language and system name out of gSystemInfo, so it has to run
 * after initSystemInfo. The checker lives from that call until UApp_Dispose_UpdateChecker.
 * UApp_Forget_SystemInfo empties both records, after which the next system query reads os-release
 * again.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "shell/app/ShellSettings.h"
#include "shell/app/cVPlnApp.h"
#include "shell/update/Network.h"
#include "shell/update/UpdateChecker.h"

namespace {

SystemInfo gSystemInfo;
struct OSVersion {
    Long major = 0, minor = 0, maintenance = 0;
    bool read = false;
    std::string name, versionText;
};
OSVersion gOS;

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// NAME and VERSION_ID of os-release, unquoted.
void ReadOSRelease() {
    if (gOS.read) return;
    // Set before the files are tried, so a machine with neither file is not searched again on each
    // query; the numbers then stay 0 and the strings empty.
    gOS.read = true;
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path);
        if (!in) continue;
        for (std::string line; std::getline(in, line);) {
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            // Quotes go only as a matching pair; the size test keeps a lone quote character from
            // counting as both ends.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (key == "NAME") gOS.name = value;
            if (key == "VERSION_ID") gOS.versionText = value;
        }
        // The first file that opens is the only one used, even when it lacks one of the two keys.
        break;
    }
    // Parts the text lacks keep their 0: "22.04" gives major 22, minor 4, maintenance 0. Text
    // after a third dot is ignored.
    Long* parts[] = {&gOS.major, &gOS.minor, &gOS.maintenance};
    size_t at = 0;
    for (Long* part : parts) {
        // Ends the split on an empty text and after a trailing dot.
        if (at >= gOS.versionText.size()) break;
        const size_t dot = gOS.versionText.find('.', at);
        *part = Long(std::atol(gOS.versionText.substr(at, dot - at).c_str()));
        if (dot == std::string::npos) break;
        at = dot + 1;
    }
}

cStr VersionText() { return cStr(800, 2, cStr::kXMLStrings); }

Long Dots(const std::u16string& s) {
    Long n = 0;
    for (char16_t c : s) n += c == u'.';
    return n;
}

std::u16string U16(const cStr& s) {
    std::u16string out;
    for (Long i = 0; i < s.Str_Length(); ++i) out += char16_t(s.Str_Chr_At_Pos(i));
    return out;
}

// Characters outside ASCII become '?', where atof stops, so only a leading number counts; text
// that starts with no number gives 0.
double Number(const std::u16string& s) {
    std::string ascii;
    for (char16_t c : s) ascii += c < 128 ? char(c) : '?';
    return ascii.empty() ? 0 : std::atof(ascii.c_str());
}

}  // namespace

const SystemInfo& cVPlnApp::getSystemInfo() { return gSystemInfo; }

void cVPlnApp::initSystemInfo() {
    // The build's language code ships as text; without it the code stays as it was (English).
    const std::string code = Utf8(cStr(410, 1, cStr::kXMLStrings));
    // atol gives 0 for missing or non-numeric text, which the test keeps from replacing the
    // current code.
    if (const Long n = Long(std::atol(code.c_str())); n > 0) setCountryCode(n);
    UApp_Get_User_Name(gSystemInfo.login, true);
    cStr name, version;
    UApp_Get_OSInfo_Str(1, &name);
    UApp_Get_OSInfo_Str(2, &version);
    gSystemInfo.os = Utf8(name) + " - " + Utf8(version);
    // Has to follow setCountryCode above, since the string is chosen from the country code.
    gSystemInfo.language = getLanguageString();
    UApp_Get_User_Name(gSystemInfo.fullUserName, false);
    UApp_Get_Computer_Name(gSystemInfo.computerName);
}

void cVPlnApp::UApp_Get_User_Name(std::string& out, bool shortName) {
    out.clear();
    // An account without an entry leaves the name empty, as out was cleared first.
    const passwd* pw = ::getpwuid(::getuid());
    if (!pw) return;
    if (shortName) {
        if (pw->pw_name) out = pw->pw_name;
        return;
    }
    // The full name is the first field of the account's comment.
    if (pw->pw_gecos) {
        out = pw->pw_gecos;
        // Without a comma find gives npos, and the whole comment is kept.
        out = out.substr(0, out.find(','));
    }
}

void cVPlnApp::UApp_Get_Computer_Name(std::string& out, bool) {
    // One byte is held back from gethostname, so a name that fills the buffer still ends in zero.
    char host[256] = {};
    out = ::gethostname(host, sizeof host - 1) == 0 ? host : "";
}

void cVPlnApp::UApp_Get_OSVer(Int kind, Long* out) {
    if (!out) return;
    ReadOSRelease();
    switch (kind) {
    case 0:
        *out = gOS.major;
        break;
    case 1:
        *out = gOS.minor;
        break;
    case 2:
        *out = gOS.maintenance;
        break;
    // All three parts in one comparable number: 22.04 gives 22 * 10000 + 4 * 100 + 0 = 220400.
    // Minor and maintenance must stay below 100 for the order to hold.
    case 100:
        *out = gOS.major * 10000 + gOS.minor * 100 + gOS.maintenance;
        break;
    default:
        *out = -1;
        break;
    }
}

void cVPlnApp::UApp_Get_OSInfo_Str(Int kind, cStr* out) {
    if (!out) return;
    ReadOSRelease();
    switch (kind) {
    case 1:
        // Without a NAME the stored text is chosen by the major number, which is 0 when no version
        // was read either.
        if (!gOS.name.empty())
            out->Str_Cpy(gOS.name);
        else
            *out = cStr(400, gOS.major <= 9 ? 100 : 101, cStr::kXMLStrings);
        return;
    case 2:
        out->Str_Cpy(Utf8(cStr(400, 102, cStr::kXMLStrings)) + " " +
                     (gOS.versionText.empty() ? std::string("0") : gOS.versionText));
        return;
    case 4: {
        cStr text(400, 103, cStr::kXMLStrings);
        const long pages = ::sysconf(_SC_AVPHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
        cStr kb;
        // Available memory in units of 1000 bytes: 1000 pages of 4096 bytes give 4096. The product
        // is taken in 64 bits, and a count sysconf can't supply (-1) gives 0.
        kb.Str_Cpy_Long(Long(pages > 0 && size > 0 ? int64_t(pages) * size / 1000 : 0));
        text.Str_Insert_At_Mark(&kb, '^', true, true, false);
        *out = text;
        return;
    }
    case 5:
        *out = cStr(400, 104, cStr::kXMLStrings);
        return;
    default:
        return;
    }
}

bool cVPlnApp::Is_RunningOnMacOSX_xxx_OrBetter(Int) { return false; }

std::string cVPlnApp::getLanguageString() {
    switch (getCountryCode()) {
    case 1:
        return "us";
    case 20:
        return "de";
    case 21:
        return "se";
    case 22:
        return "fr";
    case 23:
        return "nl";
    case 24:
        return "es";
    case 25:
        return "it";
    case 40:
        return "jp";
    default:
        return "??";
    }
}

// Major and minor together, times ten: "Version 7.5.2" is cut to "7.5.2", then "7.5", and gives
// 75; a plain "8" gives 80. Three or more dots clear the text and give 0.
UInt cVPlnApp::MajorVersionOf(const cStr& text) {
    std::u16string t = U16(text);
    const size_t space = t.find(u' ');
    if (space != std::u16string::npos) {
        t = t.substr(space + 1);
        t = t.substr(0, t.find(u' '));
    }
    const Long dots = Dots(t);
    if (dots == 2)
        t = t.substr(0, t.rfind(u'.'));
    else if (dots >= 3)
        t.clear();
    return UInt(Long(Number(t) * 10));
}

// The third part alone: "Version 7.5.2" gives 2. "7.5" has no third part and gives 0, as does a
// text with three or more dots.
UInt cVPlnApp::MinorVersionOf(const cStr& text) {
    std::u16string t = U16(text);
    const size_t space = t.rfind(u' ');
    if (space != std::u16string::npos) t = t.substr(space + 1);
    const Long dots = Dots(t);
    if (dots == 2)
        t = t.substr(t.rfind(u'.') + 1);
    else if (dots < 2)
        t = u"0";
    else
        t.clear();
    return UInt(Long(Number(t)));
}

UInt cVPlnApp::UApp_GetMajorVersion() { return MajorVersionOf(VersionText()); }
UInt cVPlnApp::UApp_GetMinorVersion() { return MinorVersionOf(VersionText()); }

void cVPlnApp::UApp_Get_Version_Str(cStr* out) {
    if (!out) return;
    *out = VersionText();
    if (out->Str_Empty()) out->Str_Cpy("Unknown Version Number");
}

void cVPlnApp::UApp_Dump_wVersion(cRWBf*) {
    W_Bug("UApp_Dump_wVersion - Version:  _DBLib, _SRptLib, _VPlnAppl = ", 12, 8, 16);
}

// Assigning to the records rather than replacing them keeps references from getSystemInfo valid;
// they then show empty strings until initSystemInfo runs again.
void cVPlnApp::UApp_Forget_SystemInfo() {
    gOS = OSVersion();
    gSystemInfo = SystemInfo();
}

void cVPlnApp::initUpdateChecker() {
    // A second call keeps the existing checker and the fields it was given.
    if (s_updateChecker) return;
    s_updateChecker = new UpdateChecker(UpdateServiceAddress_FromSettings());
    s_updateChecker->addField("major", std::to_string(UApp_GetMajorVersion()));
    s_updateChecker->addField("minor", std::to_string(UApp_GetMinorVersion()));
    s_updateChecker->addField("ver", Utf8(cStr(510, 5, cStr::kXMLStrings)));
    s_updateChecker->addField("lang", gSystemInfo.language);
    s_updateChecker->addField("os", gSystemInfo.os);
    // Who the user is and where the machine is go out only when the user asked for it; the
    // address is looked up on the worker, when a request is made.
    if (UpdateSendsIdentity_FromSettings()) {
        s_updateChecker->addField("login", gSystemInfo.login);
        s_updateChecker->setSendsLocalAddress(true);
    }
}

// Throws before initUpdateChecker and after disposal, so callers never get null.
UpdateChecker* cVPlnApp::getUpdateChecker() {
    if (!s_updateChecker)
        throw VADIZ::cZOVException("cUApp::getUpdateChecker: the update checker has not been made",
                                   "shell/app/cVPlnApp_SystemInfo", __LINE__);
    return s_updateChecker;
}

void cVPlnApp::UApp_Stop_UpdateChecker() {
    if (s_updateChecker) s_updateChecker->stop();
}

void cVPlnApp::UApp_Dispose_UpdateChecker() {
    delete s_updateChecker;
    // Cleared so that getUpdateChecker throws instead of returning a deleted object, and
    // initUpdateChecker can make a new one.
    s_updateChecker = nullptr;
}
