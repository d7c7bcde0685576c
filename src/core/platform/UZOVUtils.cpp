/*
 * Answers questions about the running program and its desktop through static functions that keep
 * no state between calls. Names and folders come from the operating system, while screens, the
 * front window and file contents come through host objects, fetched anew on each call and tested
 * for null. Rectangle placement is layered: the dominant screen is found first, then its available
 * area, and the rectangle is finally fitted into that area. The string helpers convert between
 * cStr, UTF-16 units, wide strings and UTF-8.
 */
#include "core/platform/UZOVUtils.h"

#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/platform/PlatformHosts.h"
#include "core/text/IStrFileAccessHost.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr Int kUZOVUtilsParamErr = -50;
constexpr Int kApplicationNotFound = -10814;

std::u16string unitsOf(const cStr& s) {
    std::u16string u(size_t(s.Str_Length()), u'\0');
    if (!u.empty()) s.Str_Get(u.data(), s.Str_Length(), false);
    return u;
}

// Reports an empty result as -1, so that callers can tell a blank name from a failed lookup, which
// returns -50 before getting here.
Int setName(cStr& name, const std::string& utf8) {
    name.Str_Cpy(utf8);
    return name.Str_Empty() ? Int(-1) : Int(0);
}

}  // namespace

void UZOVUtils::GetPackagePath(cStr& path) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return;
    const auto folder = exe.parent_path();
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::string p = folder.string();
    // The root folder already ends in a slash; other parent paths do not.
    if (p.empty() || p.back() != '/') p += '/';
    path.Str_Cpy(p);
}

Int UZOVUtils::GetUserName(cStr& name, bool shortName) {
    name.Str_Cpy();
    long bufSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fallback size. The strings in pw
    // point into buf, so buf must live until the name has been copied.
    std::vector<char> buf(size_t(bufSize > 0 ? bufSize : 16384));
    passwd pw{};
    passwd* found = nullptr;
    // A user without an entry gives return value 0 with found null, so both are tested.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found) return kUZOVUtilsParamErr;
    if (shortName) return setName(name, found->pw_name ? found->pw_name : "");
    // The full name is the first comma-separated field of the comment field.
    std::string gecos = found->pw_gecos ? found->pw_gecos : "";
    // Without a comma find returns npos and substr takes the whole field; "Full Name,Room 5" gives
    // "Full Name".
    return setName(name, gecos.substr(0, gecos.find(',')));
}

Int UZOVUtils::GetComputerName(cStr& name) {
    name.Str_Cpy();
    char host[256];
    if (gethostname(host, sizeof host) != 0) return kUZOVUtilsParamErr;
    // gethostname need not terminate a name it had to truncate.
    host[sizeof host - 1] = '\0';
    return setName(name, host);
}

void UZOVUtils::CFStringTocStr(const std::u16string& from, cStr& to) {
    to.Str_nCpy(from.data(), Long(from.size()));
}

void UZOVUtils::cStrToCFString(const cStr& from, std::u16string& to, bool) { to = unitsOf(from); }

std::u16string UZOVUtils::CreateLocalizedCFString(Long collectionId, Long index,
                                                  cStr::XML_StringCollections kind) {
    return unitsOf(cStr(collectionId, index, kind));
}

char* UZOVUtils::CFStringToCharString(const std::u16string* s) {
    if (!s) return nullptr;
    // Three bytes per unit are enough: a single unit needs at most three, and a surrogate pair
    // needs four for its two units. malloc matches the free() expected of the caller.
    auto* out = static_cast<char*>(std::malloc(s->size() * 3 + 1));
    if (!out) return nullptr;
    size_t n = 0;
    for (size_t i = 0; i < s->size(); ++i) {
        uint32_t c = (*s)[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= s->size() || (*s)[i + 1] < 0xDC00 || (*s)[i + 1] > 0xDFFF) {
                std::free(out);
                return nullptr;
            }
            // Joins the pair and steps over its second unit: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600, written below as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + ((*s)[++i] - 0xDC00);
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            std::free(out);
            return nullptr;
        }
        if (c < 0x80) {
            out[n++] = char(c);
        } else if (c < 0x800) {
            out[n++] = char(0xC0 | (c >> 6));
            out[n++] = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out[n++] = char(0xE0 | (c >> 12));
            out[n++] = char(0x80 | ((c >> 6) & 0x3F));
            out[n++] = char(0x80 | (c & 0x3F));
        } else {
            out[n++] = char(0xF0 | (c >> 18));
            out[n++] = char(0x80 | ((c >> 12) & 0x3F));
            out[n++] = char(0x80 | ((c >> 6) & 0x3F));
            out[n++] = char(0x80 | (c & 0x3F));
        }
    }
    out[n] = '\0';
    return out;
}

void UZOVUtils::CFStringToHFSUniStr255(const std::u16string& s, HFSUniStr255& out) {
    // Longer names are cut, so 300 units give length 255. Units past length keep their earlier
    // contents.
    const size_t n = s.size() < 255 ? s.size() : 255;
    std::memcpy(out.unicode, s.data(), n * sizeof(char16_t));
    out.length = UInt(n);
}

void UZOVUtils::CFStringTowstring(const std::u16string* s, std::wstring& out) {
    out.clear();
    if (!s) return;
    for (char16_t u : *s) out.push_back(wchar_t(u));
}

void UZOVUtils::AssignTowstring(const char16_t* units, std::wstring& out) {
    out.clear();
    if (!units) return;
    for (; *units; ++units) out.push_back(wchar_t(*units));
}

std::u16string& UZOVUtils::wstringToCFString(const std::wstring& from, std::u16string& to) {
    to.clear();
    for (wchar_t c : from) to.push_back(char16_t(uint32_t(c) & 0xFFFF));
    return to;
}

Rect UZOVUtils::GetAvailableRectForDevice(Int device, bool inset, bool) {
    IScreenHost* host = ScreenHost_Get();
    if (!host) return NullRect;
    const auto screens = host->Screens();
    // Also the case when FindDominantDevice finds no screen: its 0 selects the first screen here,
    // so a rectangle lying off every screen still gets an area.
    const Int index = device == 0 ? Int(1) : device;
    if (index < 1 || size_t(index) > screens.size()) return NullRect;
    Rect r = screens[size_t(index - 1)].available;
    if (inset) INSET_RECT(&r, 3, 3);
    return r;
}

Int UZOVUtils::FindDominantDevice(const Rect& r) {
    IScreenHost* host = ScreenHost_Get();
    if (!host) return 0;
    const auto screens = host->Screens();
    Int best = 0;
    Long bestArea = 0;
    for (size_t i = 0; i < screens.size(); ++i) {
        if (!screens[i].active) continue;
        Rect s;
        if (!SECT_RECT(r, screens[i].bounds, &s)) continue;
        const Long area = Long(s.right - s.left) * Long(s.bottom - s.top);
        // Starting from 0 with a strict comparison, the first screen of a given area keeps its
        // place.
        if (area > bestArea) {
            bestArea = area;
            best = Int(i + 1);
        }
    }
    return best;
}

Rect UZOVUtils::GetAvailableRectForDeviceWithRect(const Rect& r, bool inset, bool unused) {
    return GetAvailableRectForDevice(FindDominantDevice(r), inset, unused);
}

// Left and top are settled by moving, then right and bottom by shifting back, with the near edge
// stopped at bounds. With bounds 0 to 100, a span of 80 to 130 becomes 50 to 100, while -20 to 130
// first moves to 0 to 150 and then shrinks to 0 to 100.
void UZOVUtils::ConstrainRectToRect(Rect& rect, const Rect& bounds) {
    if (Empty_Rect(rect) || Empty_Rect(bounds) || RECT_IN_RECT(rect, bounds, true, true)) return;
    if (rect.left < bounds.left) OFFSET_RECT(&rect, Int(bounds.left - rect.left), 0);
    if (rect.top < bounds.top) OFFSET_RECT(&rect, 0, Int(bounds.top - rect.top));
    if (rect.right > bounds.right) {
        const Int over = Int(rect.right - bounds.right);
        rect.right = bounds.right;
        rect.left = std::max<Int>(Int(rect.left - over), bounds.left);
    }
    if (rect.bottom > bounds.bottom) {
        const Int over = Int(rect.bottom - bounds.bottom);
        rect.bottom = bounds.bottom;
        rect.top = std::max<Int>(Int(rect.top - over), bounds.top);
    }
}

void UZOVUtils::ConstrainRectToDevice(Rect& rect, Int device, bool) {
    if (Empty_Rect(rect)) return;
    // Fits into the inset area, so a rectangle that has to be moved stays 3 clear of the available
    // edges.
    ConstrainRectToRect(rect, GetAvailableRectForDevice(device, true));
}

void UZOVUtils::ConstrainRectToDeviceWithRect(Rect& rect, const Rect&, bool unused) {
    ConstrainRectToDevice(rect, FindDominantDevice(rect), unused);
}

bool UZOVUtils::FrontWindowIsModal() {
    IWindowHost* host = WindowHost_Get();
    if (!host) return false;
    const WindowModality m = host->FrontWindowModality();
    return m == WindowModality::kApplicationModal || m == WindowModality::kSystemModal;
}

Int UZOVUtils::GetDefaultMailClient(std::string* application) {
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t pos = 0;
    // Using <= lets an empty last entry count: for "/bin:" the second round starts at 5, the
    // length, and searches the current folder. An empty PATH entry conventionally means that
    // folder.
    while (pos <= dirs.size()) {
        size_t end = dirs.find(':', pos);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(pos, end - pos);
        if (dir.empty()) dir = ".";
        const std::string candidate = dir + "/xdg-email";
        struct stat st {};
        // The regular-file test is needed because access with X_OK also succeeds for a folder that
        // may be searched.
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            if (application) *application = candidate;
            return 0;
        }
        pos = end + 1;
    }
    return kApplicationNotFound;
}

std::optional<std::vector<char>> UZOVUtils::dataFromContentsOfFile(const cFileInfo& file) {
    IStrFileAccessHost* access = StrFileAccessHost_Get();
    if (!access) return std::nullopt;
    Long size = 0;
    char* block = access->FileToHdl(const_cast<cFileInfo*>(&file), &size);
    if (!block) return std::nullopt;
    // The bytes are copied before the block is disposed of; a size of 0 or less gives an empty
    // vector, distinct from the nullopt of a failed read.
    std::vector<char> data(block, block + (size > 0 ? size : 0));
    DISP_HDL(block);
    return data;
}
