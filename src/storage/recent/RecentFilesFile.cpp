#include "storage/recent/detail/RecentFilesFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "storage/appdata/StandardFolders.h"
#include "storage/file/detail/FileSys.h"
#include "storage/file/detail/SafeWrite.h"

namespace {

constexpr ULong kMagic = FOUR_CC("VRcF");
constexpr UInt kRecentFilesFileVersion = 1;
// Entries larger than this are damage, not alias records.
constexpr Long kMaxEntry = 1 << 20;

template <class T>
void Put(std::vector<char>& out, T v) {
    const char* p = reinterpret_cast<const char*>(&v);
    out.insert(out.end(), p, p + sizeof v);
}

template <class T>
bool Get(const std::vector<char>& in, size_t& at, bool swap, T& v) {
    if (at + sizeof v > in.size()) return false;
    char b[sizeof v];
    std::memcpy(b, in.data() + at, sizeof v);
    if (swap)
        for (size_t i = 0; i < sizeof v / 2; ++i) std::swap(b[i], b[sizeof v - 1 - i]);
    std::memcpy(&v, b, sizeof v);
    at += sizeof v;
    return true;
}

}  // namespace

std::string rRecentFiles::Path() {
    return FileSys::Join(StandardFolders::UserSettingsFolder(), "recent-files");
}

// Recent-files file, writer's byte order:
//   0  ULong  'VRcF' (read byte-reversed when the writer's order differs)
//   4  UInt   version, 1
//   6  Int    "Maximum Recent Files", NilI when absent
//   8  Long   number n of "Recent Files" entries, -1 when absent
//  12  n entries: Long byte count m, then the m bytes of an alias record
//   .  Long   number k of dead entries, then k Long entry numbers (1 is the first entry);
//             absent in files of older versions, which read no further than the entries
void rRecentFiles::SetDead(size_t i, bool d) {
    if (i >= dead.size()) {
        if (!d) return;
        dead.resize(i + 1, 0);
    }
    dead[i] = d ? 1 : 0;
}

std::vector<char> rRecentFiles::Bytes() const {
    std::vector<char> out;
    Put(out, kMagic);
    Put(out, kRecentFilesFileVersion);
    Put(out, hasMax ? max : NilI);
    Put(out, hasList ? Long(entries.size()) : Long(-1));
    if (hasList)
        for (const auto& e : entries) {
            Put(out, Long(e.size()));
            out.insert(out.end(), e.begin(), e.end());
        }
    std::vector<Long> marks;
    if (hasList)
        for (size_t i = 0; i < entries.size(); ++i)
            if (IsDead(i)) marks.push_back(Long(i + 1));
    if (!marks.empty()) {
        Put(out, Long(marks.size()));
        for (Long m : marks) Put(out, m);
    }
    return out;
}

bool rRecentFiles::FromBytes(const std::vector<char>& in, rRecentFiles& out) {
    out = rRecentFiles();
    size_t at = 0;
    ULong magic = 0;
    if (!Get(in, at, false, magic)) return false;
    bool swap = false;
    if (magic != kMagic) {
        at = 0;
        swap = true;
        if (!Get(in, at, true, magic) || magic != kMagic) return false;
    }
    UInt version = 0;
    Int max = 0;
    Long n = 0;
    if (!Get(in, at, swap, version) || version < 1 || !Get(in, at, swap, max) || !Get(in, at, swap, n))
        return false;
    rRecentFiles r;
    r.hasMax = max != NilI;
    r.max = r.hasMax ? max : 0;
    r.hasList = n >= 0;
    for (Long i = 0; i < n; ++i) {
        Long m = 0;
        if (!Get(in, at, swap, m) || m < 0 || m > kMaxEntry || at + size_t(m) > in.size()) return false;
        r.entries.emplace_back(in.begin() + long(at), in.begin() + long(at + size_t(m)));
        at += size_t(m);
    }
    // Damaged marks are dropped: the entries only get searched for again.
    Long k = 0;
    if (Get(in, at, swap, k) && k > 0 && k <= n) {
        std::vector<char> dead(r.entries.size(), 0);
        bool good = true;
        for (Long j = 0; good && j < k; ++j) {
            Long m = 0;
            good = Get(in, at, swap, m) && m >= 1 && m <= n;
            if (good) dead[size_t(m - 1)] = 1;
        }
        if (good) r.dead = std::move(dead);
    }
    out = std::move(r);
    return true;
}

rRecentFiles rRecentFiles::Load() {
    rRecentFiles r;
    std::ifstream f(Path(), std::ios::binary);
    if (!f) return r;
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    FromBytes(bytes, r);
    return r;
}

Int rRecentFiles::Save() const {
    const std::string path = Path();
    FileSys::MakeFolder(FileSys::Parent(path), 0700);
    std::vector<char> bytes = Bytes();
    return SafeWrite::ReplaceFile(path, bytes.data(), Long(bytes.size()), 0600);
}
