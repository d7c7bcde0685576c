/*
 * Reads the properties stored at the end of a schedule document and hands them to the callbacks of
 * an MDAttributeSink. importFileAtPath opens the file, lets fileHasPropertyData check its last
 * eight bytes and set mPosition and mBodyEnd, then calls the import methods in the order the
 * values are stored. Those methods fetch raw values through readShort, readLong, readDouble and
 * readUTF8String, which all rest on readBytesTo, where the bound is checked and mPosition moves
 * on. No value carries an offset, so each must be consumed even when it is not used. A failed read
 * ends the import, and attributes already placed stay placed.
 */
#include "DocumentPropertiesImporter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>

// The trailer, the last bytes of a schedule document, every number big-endian:
//   L-8-N  uint32  version (any value)
//          9 texts: title, subject, author, manager, company, category, keywords, comments,
//          hyperlink; each an int16 byte count n and n bytes of UTF-8
//          int32   due date, project start, project finish: seconds since 1970, 0 none
//          double  project duration, seconds
//          2 maps (computed, then custom properties): int32 count, then per entry three texts
//          (key, type word, value)
//   L-8    uint32  body length N, 24 to L-8
//   L-4    uint32  magic F7 B9 D4 BF

namespace vsmd {
namespace {

constexpr uint32_t kMagic = 0xF7B9D4BF;
// Version, three dates and the duration.
constexpr int64_t kFixedBodyBytes = 24;
// Three empty texts.
constexpr int64_t kMinEntryBytes = 6;
// Skipped before numbers and tokens, and also the separator set for keywords.
constexpr const char* kWhiteSpace = " \t\n\r\v\f";

std::string Custom(const char* suffix) { return std::string(MD_ATTRIBUTE_PREFIX) + suffix; }

// Fills the whole buffer or fails. pread may return fewer bytes than asked, so the loop goes on
// from what is done; a signal only repeats the call, while end of file before the last byte counts
// as failure. The descriptor's own file offset is neither used nor moved.
bool ReadAt(int fd, void* buffer, size_t size, int64_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t r =
            pread(fd, static_cast<char*>(buffer) + done, size - done, off_t(offset + int64_t(done)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += size_t(r);
    }
    return true;
}

}  // namespace

DocumentPropertiesImporter::~DocumentPropertiesImporter() {
    // importFileAtPath leaves the descriptor open on all its returns, so it is closed here. A
    // failed open leaves -1, which the test skips.
    if (mFd >= 0) close(mFd);
}

// Decodes each sequence to its code point and checks it. For example E2 82 AC starts with 2,
// becomes 0x82 and then 0x20AC, which is in the three-byte range. An empty string is valid.
bool DocumentPropertiesImporter::validUTF8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned c = p[i];
        size_t len;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            // Lead bytes C0 and C1 could only start overlong forms and are refused by this range,
            // so the overlong test below needs no case for two bytes.
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid; without this test the loop below
        // would read past it.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// Matches the exact, case-sensitive word. Any other word, also the empty one left by bad UTF-8,
// gives kOther, which importMap places as text just like kString.
DocumentPropertiesImporter::Kind DocumentPropertiesImporter::translateTypeToEnum(const std::string& t) {
    if (t == "date" || t == "time") return kDate;
    if (t == "integer" || t == "number") return kInteger;
    if (t == "double" || t == "cost") return kDouble;
    if (t == "string") return kString;
    if (t == "list") return kList;
    return kOther;
}

// Turns a known map key into its custom attribute name by exact match; an unknown key is itself
// the attribute name. Four view keys share one attribute, so importMap has to keep apart which
// view was meant.
std::string DocumentPropertiesImporter::translateKey(const std::string& key) {
    static const struct {
        const char *key, *suffix;
    } kKeys[] = {
        {"Document Privacy Level", "_DocumentPrivacyLevel"},
        {"Project Duration", "_Duration"},
        {"Current Layout", "_CurrentLayout"},
        {"Current View", "_CurrentView"},
        {"Schedule View", "_CurrentView"},
        {"Calendar View", "_CurrentView"},
        {"Resource View", "_CurrentView"},
        {"Dateline Date", "_DatelineDate"},
        {"Last Filter Applied", "_LastFilterApplied"},
        {"Last Sort Applied", "_LastSortApplied"},
        {"Number Outline Levels", "_NumberOutlineLevels"},
        {"Number of Activities", "_NumberOfActivities"},
        {"Project Actual Duration", "_ProjectActualDuration"},
        {"Project Actual Finish Date", "_ProjectActualFinishDate"},
        {"Project Actual Start Date", "_ProjectActualStartDate"},
        {"Project Planned Duration", "_ProjectPlannedDuration"},
        {"Project Planned Finish Date", "_ProjectPlannedFinishDate"},
        {"Project Planned Start Date", "_ProjectPlannedStartDate"},
        {"Project Revised Duration", "_ProjectRevisedDuration"},
        {"Project Revised Finish Date", "_ProjectRevisedFinishDate"},
        {"Project Revised Start Date", "_ProjectRevisedStartDate"},
        {"Resources Assigned", "_ResourcesAssigned"},
        {"Total Cost", "_TotalCost"},
        {"Total Fixed Cost", "_TotalFixedCost"},
        {"Total Resource Cost", "_TotalResourceCost"},
        {"Total Resource Duration", "_TotalResourceDuration"},
    };
    for (const auto& k : kKeys)
        if (key == k.key) return Custom(k.suffix);
    return key;
}

// Splits at runs of separators and drops empty pieces, so "Ann,, Bob" with "," gives "Ann" and
// "Bob". Blanks inside a token are kept, as in full names, unless blanks are the separators.
std::vector<std::string> DocumentPropertiesImporter::tokenize(const std::string& text,
                                                              const char* separators) {
    std::vector<std::string> tokens;
    size_t at = 0;
    while (at < text.size()) {
        at = text.find_first_not_of(kWhiteSpace, at);
        if (at == std::string::npos) break;
        at = text.find_first_not_of(separators, at);
        if (at == std::string::npos) break;
        size_t end = text.find_first_of(separators, at);
        if (end == std::string::npos) end = text.size();
        if (end > at) tokens.push_back(text.substr(at, end - at));
        at = end;
        // Moves to the next token or to the end of the text, which ends the loop.
        const size_t next = text.find_first_not_of(separators, at);
        at = next == std::string::npos ? text.size() : next;
    }
    return tokens;
}

// Reads leading decimal digits and ignores what follows, so "12 days" gives 12; text without
// digits gives 0. Results outside the range are clamped: "2147483648" gives INT32_MAX, while
// "-2147483648" fits exactly.
int32_t DocumentPropertiesImporter::parseInt32(const std::string& text) {
    size_t at = text.find_first_not_of(kWhiteSpace);
    if (at == std::string::npos) return 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
    int64_t v = 0;
    // Digits past the 32-bit range stay at its ends.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        if (v <= int64_t(INT32_MAX) + 1) v = v * 10 + (text[at] - '0');
    // The sign is applied before clamping because the negative range reaches one further. The
    // guard in the loop keeps v below about 2.2e10, so 64 bits hold it.
    if (negative) v = -v;
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return int32_t(v);
}

// Uses from_chars because it ignores the locale: the decimal mark is a point wherever this runs.
// It does not accept a leading plus, so the sign is taken off first and applied at the end.
double DocumentPropertiesImporter::parseDouble(const std::string& text) {
    size_t at = text.find_first_not_of(kWhiteSpace);
    if (at == std::string::npos) return 0;
    const bool negative = text[at] == '-';
    if (text[at] == '+' || text[at] == '-') ++at;
    // A number starts with a digit or a point and a digit: no "inf" or "nan".
    const bool digit = at < text.size() && text[at] >= '0' && text[at] <= '9';
    const bool point = at + 1 < text.size() && text[at] == '.' && text[at + 1] >= '0' && text[at + 1] <= '9';
    if (!digit && !point) return 0;
    double v = 0;
    const auto r =
        std::from_chars(text.data() + at, text.data() + text.size(), v, std::chars_format::general);
    // A number too large for a double, such as "1e999", gives 0 and not infinity.
    if (r.ec != std::errc()) return 0;
    return negative ? -v : v;
}

// Keeps mPosition at or below mBodyEnd: a request past the body fails before any read, and
// mPosition moves only after a complete one. This stops a wrong length in the body from running
// into the trailer's last eight bytes.
bool DocumentPropertiesImporter::readBytesTo(void* buffer, size_t size) {
    if (int64_t(size) > mBodyEnd - mPosition) return false;
    if (!ReadAt(mFd, buffer, size, mPosition)) {
        syslog(LOG_ERR, "metadata importer: a read of the properties failed: %s", std::strerror(errno));
        return false;
    }
    mPosition += int64_t(size);
    return true;
}

bool DocumentPropertiesImporter::readShort(int16_t& out) {
    uint8_t b[2];
    if (!readBytesTo(b, 2)) return false;
    // Going through uint16_t gives the stored sign back: FF FE becomes 0xFFFE and then -2.
    out = int16_t(uint16_t((b[0] << 8) | b[1]));
    return true;
}

bool DocumentPropertiesImporter::readLong(int32_t& out) {
    uint8_t b[4];
    if (!readBytesTo(b, 4)) return false;
    // Each byte is widened to uint32_t first; as a plain int, a top byte of 0x80 or more would not
    // fit after the shift by 24.
    out = int32_t((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]));
    return true;
}

bool DocumentPropertiesImporter::readDouble(double& out) {
    uint8_t b[8];
    if (!readBytesTo(b, 8)) return false;
    uint64_t bits = 0;
    for (uint8_t c : b) bits = (bits << 8) | c;
    // Copies the bit pattern, since a cast of the integer would convert its value instead.
    std::memcpy(&out, &bits, 8);
    return true;
}

// Tells two failures apart. False means the count or the bytes could not be read, so the place of
// the next value is unknown. True with valid unset means the bytes were consumed but are not
// UTF-8; out is then empty and reading can go on.
bool DocumentPropertiesImporter::readUTF8String(std::string& out, bool& valid) {
    out.clear();
    valid = true;
    int16_t n = 0;
    if (!readShort(n) || n < 0) return false;
    out.resize(size_t(n));
    if (n > 0 && !readBytesTo(out.data(), size_t(n))) return false;
    if (!validUTF8(out)) {
        out.clear();
        valid = false;
    }
    return true;
}

// The sink gets pointers into strings owned by the callers, so a setter that keeps the text must
// copy it. A setter left null is passed over.
void DocumentPropertiesImporter::placeText(const std::string& name, const std::string& value) {
    if (!name.empty() && mAttributes->setText)
        mAttributes->setText(mAttributes->context, name.c_str(), value.c_str());
}

void DocumentPropertiesImporter::placeArray(const std::string& name, const std::vector<std::string>& values) {
    if (name.empty() || !mAttributes->setTextArray) return;
    std::vector<const char*> items;
    // The pointers stay good because values is not changed before the call below.
    for (const std::string& v : values) items.push_back(v.c_str());
    mAttributes->setTextArray(mAttributes->context, name.c_str(), items.data(), items.size());
}

// An empty text, or one cleared as bad UTF-8, places no attribute but still counts as success.
bool DocumentPropertiesImporter::importString(const char* name) {
    std::string s;
    bool valid;
    if (!readUTF8String(s, valid)) return false;
    if (!s.empty()) placeText(name, s);
    return true;
}

// Places the tokens under name and, if given, the same list under secondName.
bool DocumentPropertiesImporter::importTokenizedString(const std::string& name, const char* separators,
                                                       const char* secondName) {
    std::string s;
    bool valid;
    if (!readUTF8String(s, valid)) return false;
    // Tested only after the read, so that an entry with an empty name is still consumed.
    if (name.empty() || s.empty()) return true;
    const std::vector<std::string> tokens = tokenize(s, separators);
    if (tokens.empty()) return true;
    placeArray(name, tokens);
    if (secondName) placeArray(secondName, tokens);
    return true;
}

bool DocumentPropertiesImporter::importDate(const char* name) {
    int32_t seconds = 0;
    if (!readLong(seconds)) return false;
    if (seconds != 0 && mAttributes->setDate)
        mAttributes->setDate(mAttributes->context, name, double(seconds));
    return true;
}

bool DocumentPropertiesImporter::importNumber(const char* name) {
    double v = 0;
    if (!readDouble(v)) return false;
    if (mAttributes->setDouble) mAttributes->setDouble(mAttributes->context, name, v);
    return true;
}

// Reads one map and places its entries in stored order. A count of zero or less is an empty map
// and succeeds. A key that is not UTF-8 ends the import, whereas a bad value is merely empty and
// its entry goes on.
bool DocumentPropertiesImporter::importMap() {
    int32_t count = 0;
    if (!readLong(count)) return false;
    if (count < 1) return true;
    // A count the bytes left cannot hold is a damaged trailer, not billions of reads.
    if (int64_t(count) * kMinEntryBytes > mBodyEnd - mPosition) return false;
    for (int32_t i = 0; i < count; ++i) {
        std::string key, type, value;
        bool keyValid, typeValid, valueValid;
        if (!readUTF8String(key, keyValid) || !keyValid) return false;
        const std::string name = translateKey(key);
        if (!readUTF8String(type, typeValid)) return false;
        const Kind kind = translateTypeToEnum(type);
        if (kind == kList) {
            // This call reads the entry's third text itself, hence the continue: reading the value
            // below as well would take the next entry's key.
            if (!importTokenizedString(name, ";", nullptr)) return false;
            continue;
        }
        if (!readUTF8String(value, valueValid)) return false;
        // These keys share one attribute name, so the key replaces the stored value to tell which
        // view it was. The stored value has been read by then, which keeps the position right.
        if (key == "Schedule View" || key == "Calendar View" || key == "Resource View") {
            value = key;
            valueValid = true;
        }
        switch (kind) {
        case kDate:
            if (mAttributes->setDate)
                mAttributes->setDate(mAttributes->context, name.c_str(), double(parseInt32(value)));
            break;
        case kInteger:
            if (mAttributes->setInt32)
                mAttributes->setInt32(mAttributes->context, name.c_str(), parseInt32(value));
            break;
        case kDouble:
            if (mAttributes->setDouble)
                mAttributes->setDouble(mAttributes->context, name.c_str(), parseDouble(value));
            break;
        default:
            if (valueValid) placeText(name, value);
            break;
        }
    }
    return true;
}

// Finds the body and leaves mPosition just behind the version, where importFileAtPath starts. In a
// file of 1000 bytes with N = 100, the body runs from 892 to 992.
bool DocumentPropertiesImporter::fileHasPropertyData() {
    struct stat st;
    if (fstat(mFd, &st) != 0) {
        syslog(LOG_ERR, "metadata importer: the file's length is unknown: %s", std::strerror(errno));
        return false;
    }
    const int64_t length = int64_t(st.st_size);
    // Too short for the two closing words; the offset below would be negative.
    if (length < 8) return false;
    uint8_t b[8];
    if (!ReadAt(mFd, b, 8, length - 8)) {
        syslog(LOG_ERR, "metadata importer: the end of the file cannot be read: %s", std::strerror(errno));
        return false;
    }
    const uint32_t n =
        (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
    const uint32_t magic =
        (uint32_t(b[4]) << 24) | (uint32_t(b[5]) << 16) | (uint32_t(b[6]) << 8) | uint32_t(b[7]);
    // A document without the trailer is an ordinary case, so it is not logged.
    if (magic != kMagic) return false;
    // The body lies wholly inside the file, before its length word.
    if (int64_t(n) < kFixedBodyBytes || int64_t(n) > length - 8) {
        syslog(LOG_NOTICE, "metadata importer: a properties block of %u bytes does not fit the file", n);
        return false;
    }
    mPosition = length - 8 - int64_t(n);
    mBodyEnd = length - 8;
    int32_t version = 0;
    // The version is read only to step over it.
    return readLong(version);
}

// Returns true only if every value, through the second map, could be read. The sink is borrowed
// and used until this returns.
bool DocumentPropertiesImporter::importFileAtPath(const char* path, MDAttributeSink* attributes) {
    if (!path || !*path || !attributes) return false;
    mAttributes = attributes;
    mFd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (mFd < 0) {
        syslog(LOG_ERR, "metadata importer: %s cannot be opened: %s", path, std::strerror(errno));
        return false;
    }
    if (!fileHasPropertyData()) return false;
    const std::string authors = "kMDItemAuthors", organizations = "kMDItemOrganizations",
                      keywords = "kMDItemKeywords";
    const std::string company = Custom("_Company");
    // The order of this chain is the layout of the body, and && stops it at the first failed read.
    // Moving a call would make every later one read the wrong bytes. The temporary strings behind
    // c_str() live until the whole expression ends.
    return importString("kMDItemTitle") && importString(Custom("_Subject").c_str()) &&
           importTokenizedString(authors, ",", nullptr) &&
           importTokenizedString(Custom("_Managers"), ",", nullptr) &&
           importTokenizedString(organizations, ",", company.c_str()) &&
           importString(Custom("_Category").c_str()) &&
           importTokenizedString(keywords, kWhiteSpace, nullptr) && importString("kMDItemComment") &&
           importString(Custom("_Hyperlink").c_str()) && importDate("kMDItemDueDate") &&
           importDate(Custom("_StartDate").c_str()) && importDate(Custom("_FinishDate").c_str()) &&
           importNumber("kMDItemDurationSeconds") && importMap() && importMap();
}

}  // namespace vsmd
