// The document-properties trailer at the end of a schedule document file, read and written. The
// first byte chooses what the rest is:
//   even  a whole file, whose trailer is read into the properties;
//   odd   properties to write: three 64-bit moments and a double (native order, as far as the
//         input goes), then 16-bit units (native order) split into texts at U+FFFF: the nine
//         texts, then key, type and value of each property, alternately a data property (stored
//         as the document stores them) and a custom one. A text that begins with U+FFFE is the
//         rest of it repeated past the longest text a record holds; U+FFFD takes the next two
//         units as one 32-bit character.
// The oracle: the properties are written (through a file, as a save writes them) and read back.
// What comes back is every field in its stored form, every key that stores alike merged into one
// with a log line for each property left out, and a second write gives the same bytes. A trailer
// that was read is already in its stored form, so it reads back unchanged and drops nothing.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "FuzzSupport.h"
#include "core/log/W_Bug.h"
#include "document/settings/cDocProperties.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileRefNums.h"

namespace {

using KTV = cDocProperties::KTV_Map;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "doc_trailer: %s\n", what);
    std::abort();
}

// An open file reference over a file in memory holding the bytes, positioned at its end.
class MemFile {
public:
    explicit MemFile(const std::string& bytes) {
        const int fd = memfd_create("trailer", 0);
        if (fd < 0) Fail("no memory file");
        for (size_t at = 0; at < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
            if (n <= 0) Fail("memory file not written");
            at += size_t(n);
        }
        if (FileRefNums::Adopt(fd, &mRef) != 0) Fail("memory file not adopted");
    }
    ~MemFile() { FileRefNums::Close(mRef); }
    MemFile(const MemFile&) = delete;
    MemFile& operator=(const MemFile&) = delete;

    Int ref() const { return mRef; }
    std::string Contents() const {
        const int fd = FileRefNums::Fd(mRef);
        std::string out;
        char buffer[4096];
        for (off_t at = 0;; at += off_t(sizeof buffer)) {
            const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
            if (n < 0) Fail("memory file not read");
            out.append(buffer, size_t(n));
            if (size_t(n) < sizeof buffer) return out;
        }
    }

private:
    Int mRef = 0;
};

// The map as a trailer gives it back: keys, types and values in their stored form, the later of
// two keys that store alike standing.
KTV Stored(const KTV& map) {
    KTV out;
    for (const auto& [key, typeValue] : map)
        out[cDocProperties::DocProperties_StoredText(key)] = {
            cDocProperties::DocProperties_StoredText(typeValue.first),
            cDocProperties::DocProperties_StoredText(typeValue.second)};
    return out;
}

int64_t StoredSeconds(int64_t s) {
    return s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max() ? 0 : s;
}

bool SameBits(Double a, Double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckStoredForm(const std::wstring& text) {
    const std::wstring once = cDocProperties::DocProperties_StoredText(text);
    if (cDocProperties::DocProperties_StoredText(once) != once)
        Fail("the stored form of a text is not stable");
    if (cDocProperties::DocProperties_StoredUTF8(once).size() > size_t(cDocProperties::kMaxTextBytes))
        Fail("a stored text is longer than a record holds");
}

// Writes p, reads it back and writes that again; wasRead when p came from a trailer.
void RoundTrip(const cDocProperties& p, bool wasRead) {
    for (Int i = 0; i < cDocProperties::kNumTexts; ++i) CheckStoredForm(p.DocProperties_Text(i));
    const KTV data = Stored(p.DocProperties_DataProperties());
    const KTV custom = Stored(p.DocProperties_CustomProperties());
    const size_t merged = p.DocProperties_DataProperties().size() - data.size() +
                          p.DocProperties_CustomProperties().size() - custom.size();

    MemFile file("");
    std::string written;
    {
        cBugCapture log;
        if (!const_cast<cDocProperties&>(p).DocProperties_Write(file.ref()))
            Fail("the trailer was not written");
        if (log.count("property dropped") != merged) Fail("a property was dropped without its log line");
    }
    written = file.Contents();
    if (written != p.DocProperties_TrailerBytes()) Fail("the bytes written are not the trailer's bytes");

    cDocProperties back;
    back.mDueDate = 1;
    back.DocProperties_Set_Text(cDocProperties::kTitle, L"not read");
    if (!back.DocProperties_FileHasPropertyData(file.ref())) Fail("a written trailer is not found");
    if (!back.DocProperties_Read(file.ref())) Fail("a written trailer does not read");

    for (Int i = 0; i < cDocProperties::kNumTexts; ++i)
        if (back.DocProperties_Text(i) != cDocProperties::DocProperties_StoredText(p.DocProperties_Text(i)))
            Fail("a text does not read back in its stored form");
    if (back.mDueDate != StoredSeconds(p.mDueDate) || back.mProjectStart != StoredSeconds(p.mProjectStart) ||
        back.mProjectFinish != StoredSeconds(p.mProjectFinish))
        Fail("a moment does not read back");
    if (!SameBits(back.mProjectDuration, p.mProjectDuration)) Fail("the duration does not read back");
    if (back.DocProperties_DataProperties() != data) Fail("the data properties do not read back");
    if (back.DocProperties_CustomProperties() != custom) Fail("the custom properties do not read back");
    if (wasRead && (merged != 0 || data != p.DocProperties_DataProperties() ||
                    custom != p.DocProperties_CustomProperties()))
        Fail("a trailer read and written again does not read back the same");
    if (back.DocProperties_TrailerBytes() != written) Fail("a second write gives other bytes");
}

void ReadFile(const uint8_t* data, size_t size) {
    MemFile file(std::string(reinterpret_cast<const char*>(data), size));
    cDocProperties p;
    p.mDueDate = 0;
    if (p.DocProperties_FileHasPropertyData(file.ref())) p.DocProperties_Read(file.ref());
    // Whatever the read left, finished or not, is what a save would write.
    RoundTrip(p, true);
}

void Build(const uint8_t* data, size_t size) {
    cDocProperties p;
    int64_t* moments[] = {&p.mDueDate, &p.mProjectStart, &p.mProjectFinish};
    for (int64_t* m : moments) {
        *m = 0;
        if (size >= 8) {
            std::memcpy(m, data, 8);
            data += 8;
            size -= 8;
        }
    }
    if (size >= 8) {
        std::memcpy(&p.mProjectDuration, data, 8);
        data += 8;
        size -= 8;
    }
    std::wstring texts[3];
    int filled = 0;
    Int text = 0;
    size_t entry = 0;
    auto finish = [&](std::wstring t) {
        if (!t.empty() && t[0] == L'\xFFFE') {
            t.erase(0, 1);
            if (!t.empty()) {
                const std::wstring unit = t;
                while (t.size() < 40000) t += unit;
            }
        }
        if (text < cDocProperties::kNumTexts) {
            p.DocProperties_Set_Text(text++, t);
            return;
        }
        texts[filled++] = std::move(t);
        if (filled < 3) return;
        filled = 0;
        if (entry++ % 2 == 0)
            p.DocProperties_AddVRLDataProperty(texts[0], texts[1], texts[2], L"");
        else
            p.DocProperties_CustomProperties()[texts[0]] = {texts[1], texts[2]};
    };
    std::wstring cur;
    for (size_t i = 0; i + 1 < size; i += 2) {
        uint16_t unit;
        std::memcpy(&unit, data + i, 2);
        if (unit == 0xFFFF) {
            finish(std::move(cur));
            cur.clear();
        } else if (unit == 0xFFFD && i + 5 < size) {
            uint32_t wide;
            std::memcpy(&wide, data + i + 2, 4);
            cur.push_back(wchar_t(wide));
            i += 4;
        } else {
            cur.push_back(wchar_t(unit));
        }
    }
    finish(std::move(cur));
    RoundTrip(p, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0)
        ReadFile(data + 1, size - 1);
    else
        Build(data + 1, size - 1);
    return 0;
}
