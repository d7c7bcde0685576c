// vantrel-schedule-mdimport: does for the files named what a desktop indexer does with the
// metadata importer module. Loads the module, makes an instance through its factory, asks it for
// the importer interface, imports each file once and releases the instance; prints each file's
// attributes as JSON lines sorted by name. A file that gives nothing gets one line on standard
// error saying why.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "MDImporterPlugin.h"

namespace {

constexpr const char* kModuleName = "vantrel-schedule-mdimporter.so";
constexpr int kImported = 0, kNotImported = 1, kUsageOrLoad = 2;

struct Attribute {
    std::string kind;
    std::vector<std::string> texts;
    double number = 0;
    int32_t integer = 0;
};

using Attributes = std::map<std::string, Attribute>;

void SetText(void* c, const char* name, const char* value) {
    Attribute a;
    a.kind = "text";
    a.texts = {value};
    (*static_cast<Attributes*>(c))[name] = a;
}
void SetTextArray(void* c, const char* name, const char* const* values, size_t count) {
    Attribute a;
    a.kind = "text-array";
    for (size_t i = 0; i < count; ++i) a.texts.emplace_back(values[i]);
    (*static_cast<Attributes*>(c))[name] = a;
}
void SetDate(void* c, const char* name, double seconds) {
    Attribute a;
    a.kind = "date";
    a.number = seconds;
    (*static_cast<Attributes*>(c))[name] = a;
}
void SetInt32(void* c, const char* name, int32_t value) {
    Attribute a;
    a.kind = "int32";
    a.integer = value;
    (*static_cast<Attributes*>(c))[name] = a;
}
void SetDouble(void* c, const char* name, double value) {
    Attribute a;
    a.kind = "double";
    a.number = value;
    (*static_cast<Attributes*>(c))[name] = a;
}

std::string Json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

std::string Number(double v) {
    char buf[64];
    // Whole numbers (dates among them) as integers, not in exponent form.
    const bool whole = std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15;
    const auto r = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                         : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string Iso(double seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) return "";
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

void Print(const std::string& file, const Attributes& attributes) {
    for (const auto& [name, a] : attributes) {
        std::string line = "{\"file\":" + Json(file) + ",\"name\":" + Json(name) +
                           ",\"kind\":" + Json(a.kind) + ",\"value\":";
        if (a.kind == "text") {
            line += Json(a.texts.front());
        } else if (a.kind == "text-array") {
            line += "[";
            for (size_t i = 0; i < a.texts.size(); ++i) line += (i ? "," : "") + Json(a.texts[i]);
            line += "]";
        } else if (a.kind == "date") {
            line += Number(a.number) + ",\"iso\":" + Json(Iso(a.number));
        } else if (a.kind == "int32") {
            line += std::to_string(a.integer);
        } else {
            line += Number(a.number);
        }
        std::puts((line + "}").c_str());
    }
}

bool EndsWithIgnoringCase(const std::string& s, const char* end) {
    const size_t n = std::strlen(end);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != end[i]) return false;
    return true;
}

// What a file's first and last bytes say it is. A document starts with its 28-byte version
// record: the record size (28) and the format number in the writer's byte order, which the
// machine-type byte at offset 8 names (0 big-endian, 1 and 2 little-endian). It ends with the
// properties trailer: a big-endian body length of at least 24 bytes that fits the file, then the
// magic F7 B9 D4 BF. A document cut short keeps the first and loses the second.
enum class Seen { kEmpty, kOther, kVersionOnly, kTrailerOnly, kDocument };

constexpr size_t kVersionRecordSize = 28;
constexpr uint32_t kTrailerMagic = 0xF7B9D4BF;
constexpr uint32_t kMinTrailerBody = 24;

uint32_t BigEndian32(const unsigned char* b) {
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

uint32_t LittleEndian32(const unsigned char* b) {
    return (uint32_t(b[3]) << 24) | (uint32_t(b[2]) << 16) | (uint32_t(b[1]) << 8) | uint32_t(b[0]);
}

bool IsVersionRecord(const unsigned char* b) {
    const unsigned machine = b[8];
    if (machine > 2) return false;
    auto word = machine == 0 ? BigEndian32 : LittleEndian32;
    const uint32_t format = word(b + 4);
    return word(b) == kVersionRecordSize && format > 0 && format <= 0xFFFF;
}

bool ReadFully(int fd, unsigned char* buffer, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t r = pread(fd, buffer + done, size - done, offset + off_t(done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += size_t(r);
    }
    return true;
}

// Looks at the file without waiting on it; the reason why it cannot be given to the module, or
// an empty text and what its bytes are.
std::string Examine(const std::string& path, Seen& seen) {
    seen = Seen::kOther;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? "no such file" : std::string("cannot be opened: ") + std::strerror(errno);
    struct stat st;
    std::string why;
    if (fstat(fd, &st) != 0) {
        why = std::string("cannot be examined: ") + std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        why = "is a directory";
    } else if (!S_ISREG(st.st_mode)) {
        // A pipe or a device could keep the module waiting for ever.
        why = "is not a regular file";
    } else if (st.st_size == 0) {
        seen = Seen::kEmpty;
    } else {
        const off_t length = st.st_size;
        unsigned char head[kVersionRecordSize], tail[8];
        const bool version = size_t(length) >= kVersionRecordSize;
        const bool trailer = length >= off_t(8 + kMinTrailerBody);
        // A file that shrinks under the reads sets no error of its own.
        errno = 0;
        if ((version && !ReadFully(fd, head, sizeof head, 0)) ||
            (trailer && !ReadFully(fd, tail, sizeof tail, length - 8))) {
            why = std::string("cannot be read: ") + std::strerror(errno ? errno : EIO);
        } else {
            const bool hasVersion = version && IsVersionRecord(head);
            const uint32_t body = trailer ? BigEndian32(tail) : 0;
            const bool hasMagic = trailer && BigEndian32(tail + 4) == kTrailerMagic;
            // A length that does not fit is a damaged trailer, for the module to refuse.
            const bool hasTrailer = hasMagic && body >= kMinTrailerBody && off_t(body) <= length - 8;
            seen = hasVersion ? (hasMagic ? Seen::kDocument : Seen::kVersionOnly)
                              : (hasTrailer ? Seen::kTrailerOnly : Seen::kOther);
        }
    }
    close(fd);
    return why;
}

// Why the module imported nothing from a file it was given.
std::string NotImported(Seen seen, bool asDocument) {
    if (seen == Seen::kEmpty) return "is empty";
    if (seen == Seen::kVersionOnly) return "is a truncated Vantrel Schedule document: its end is missing";
    if (!asDocument || seen == Seen::kOther) return "is not a Vantrel Schedule document";
    return "has damaged document properties";
}

void Tell(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "vantrel-schedule-mdimport: %s: %s\n", file.c_str(), why.c_str());
}

// The module beside the program (the build tree), else where the installation puts it.
std::string DefaultModule() {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return kModuleName;
    std::string dir(exe, size_t(n));
    dir = dir.substr(0, dir.rfind('/'));
    const std::string beside = dir + "/" + kModuleName;
    if (access(beside.c_str(), R_OK) == 0) return beside;
    return dir + "/../lib/vantrel-schedule/" + kModuleName;
}

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "Usage: vantrel-schedule-mdimport [--module PATH] FILE...\n"
                 "Reads the document properties stored at the end of Vantrel Schedule documents\n"
                 "(%s files) through the metadata importer module, as a desktop indexer would, and\n"
                 "prints each file's attributes as JSON lines sorted by name (dates also in ISO 8601\n"
                 "UTC). A document is known by its name or, when it was renamed, by its first and\n"
                 "last bytes; files of any other kind are given to the module as plain data. Each\n"
                 "file that gives no attributes gets one line on standard error saying why.\n"
                 "  --module PATH  the importer module to load (default: %s\n"
                 "                 beside this program, else in ../lib/vantrel-schedule/)\n"
                 "  --help         this text\n"
                 "Exit status: 0 when the attributes of every file were imported, 1 when those of\n"
                 "some file were not, 2 on a usage error or when the module cannot be loaded.\n",
                 MD_SCHEDULE_DOCUMENT_EXTENSION, kModuleName);
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "vantrel-schedule-mdimport: %s\n", what.c_str());
    syslog(LOG_ERR, "%s", what.c_str());
    return kUsageOrLoad;
}

}  // namespace

int main(int argc, char** argv) {
    std::string module;
    std::vector<std::string> files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (options && a == "--help") {
            Usage(stdout);
            return 0;
        }
        if (options && a == "--module") {
            if (i + 1 >= argc) {
                Usage(stderr);
                return kUsageOrLoad;
            }
            module = argv[++i];
        } else if (options && a == "--") {
            options = false;
        } else if (options && a.size() > 1 && a[0] == '-') {
            Usage(stderr);
            return kUsageOrLoad;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        Usage(stderr);
        return kUsageOrLoad;
    }
    openlog("vantrel-schedule-mdimport", LOG_PID, LOG_USER);
    if (module.empty()) module = DefaultModule();

    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return Fail(std::string("the importer module cannot be loaded: ") + dlerror());
    auto factory = reinterpret_cast<MDImporterFactoryFunction>(dlsym(handle, MD_FACTORY_SYMBOL));
    MDUUIDBytes type, iid;
    MDUUIDFromString(MD_IMPORTER_TYPE_ID, &type);
    MDUUIDFromString(MD_IMPORTER_INTERFACE_ID, &iid);
    void* instance = factory ? factory(nullptr, &type) : nullptr;
    if (!instance) {
        dlclose(handle);
        return Fail(module + " makes no importer");
    }
    auto* table = *static_cast<MDImporterInterface**>(instance);
    void* importer = nullptr;
    if (table->QueryInterface(instance, iid, &importer) != MD_S_OK || !importer) {
        table->Release(instance);
        dlclose(handle);
        return Fail(module + " has no importer interface");
    }
    // The query took a reference of its own.
    table->Release(instance);

    int status = kImported;
    for (const std::string& file : files) {
        Attributes attributes;
        MDAttributeSink sink{&attributes, SetText, SetTextArray, SetDate, SetInt32, SetDouble};
        Seen seen;
        const std::string why = Examine(file, seen);
        if (!why.empty()) {
            Tell(file, why);
            status = kNotImported;
            continue;
        }
        // Known by its name, or by its bytes when it was renamed.
        const bool asDocument = EndsWithIgnoringCase(file, MD_SCHEDULE_DOCUMENT_EXTENSION) ||
                                seen == Seen::kDocument || seen == Seen::kVersionOnly;
        const char* type = asDocument ? MD_SCHEDULE_CONTENT_TYPE : "public.data";
        if (table->GetMetadataForFile(importer, &sink, type, file.c_str())) {
            Print(file, attributes);
        } else {
            Tell(file, NotImported(seen, asDocument));
            status = kNotImported;
        }
    }
    table->Release(importer);
    std::fflush(stdout);
    dlclose(handle);
    closelog();
    return status;
}
