// The importer tests' shared pieces: hand-made trailers byte by byte, the module loaded from the
// build tree through its entry point, an attribute sink that keeps what it is given, and runs
// of the host program.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "MDImporterPlugin.h"

namespace mdtest {

// Big-endian bytes of a trailer.
class Trailer {
public:
    Trailer& u32(uint32_t v);
    Trailer& i16(int v);
    Trailer& f64(double d);
    Trailer& raw(const std::string& bytes);
    // A text record of the bytes given.
    Trailer& text(const std::string& utf8);
    // Version 1, nine texts, the dates, the duration: the fixed part of a body.
    Trailer& head(const std::vector<std::string>& texts, int32_t due, int32_t start, int32_t finish,
                  double duration);
    // A map of (key, type, value) entries.
    Trailer& map(const std::vector<std::vector<std::string>>& entries);
    // The body so far, its length and the magic.
    std::string file(const std::string& before = "DOC") const;
    const std::string& bytes() const { return mBytes; }

private:
    std::string mBytes;
};

// An attribute as the sink got it, in the host's words: kind "text", "text-array", "date",
// "int32" or "double"; values as text.
struct Value {
    std::string kind;
    std::vector<std::string> values;
    bool operator==(const Value&) const = default;
};
using Attributes = std::map<std::string, Value>;

MDAttributeSink SinkInto(Attributes* attributes);

// The module, loaded once per process from the build tree.
MDImporterFactoryFunction Factory();
MDUUIDBytes Uuid(const char* text);

// A new importer instance (count 1 after the query's reference was handed back), or null.
void* NewImporter();
MDImporterInterface* Table(void* instance);

// Runs the host with the arguments; its standard output, standard error and exit status.
struct Run {
    std::string out;
    std::string err;
    int status = -1;
};
Run RunHost(const std::vector<std::string>& args);

std::string Prefixed(const char* suffix);

}  // namespace mdtest
