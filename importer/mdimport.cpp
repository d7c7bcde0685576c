// vantrel-schedule-mdimport: does for the files named what a desktop indexer does with the
// metadata importer module. Loads the module, makes an instance through its factory, asks it for
// the importer interface, imports each file once and releases the instance; prints each file's
// attributes as JSON lines sorted by name.
#include <dlfcn.h>
#include <syslog.h>
#include <unistd.h>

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
constexpr const char* kDocumentExtension = ".vsch";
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
                 "UTC). Files of any other kind are given to the module as plain data.\n"
                 "  --module PATH  the importer module to load (default: %s\n"
                 "                 beside this program, else in ../lib/vantrel-schedule/)\n"
                 "  --help         this text\n"
                 "Exit status: 0 when the attributes of every file were imported, 1 when those of\n"
                 "some file were not, 2 on a usage error or when the module cannot be loaded.\n",
                 kDocumentExtension, kModuleName);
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
        const char* type =
            EndsWithIgnoringCase(file, kDocumentExtension) ? MD_SCHEDULE_CONTENT_TYPE : "public.data";
        if (table->GetMetadataForFile(importer, &sink, type, file.c_str()))
            Print(file, attributes);
        else
            status = kNotImported;
    }
    table->Release(importer);
    std::fflush(stdout);
    dlclose(handle);
    closelog();
    return status;
}
