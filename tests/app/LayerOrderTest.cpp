/*
 * Keeps the libraries under src in a one-way dependency order by reading their files as text. A
 * library's position in kLayers is its rank; IncludedPath takes the path out of a source line, and
 * IncludeFault compares the ranks of the including and the included library. Two tests check these
 * helpers on fixed cases, and two walk the real tree, one over the #include lines and one over the
 * link names in each CMakeLists.txt. A new folder in src has to be entered in kLayers at its
 * place, or the walk over the sources fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The libraries from the bottom up: each may use only those before it.
const std::vector<std::string> kLayers = {
    "core",      "engine",    "database",   "storage",       "graphics", "document",
    "viewmodel", "package",   "viewengine", "views",         "ui",       "platform",
    "shell",     "scripting", "exchange",   "consolidation", "dialogs",  "app",
};

std::optional<size_t> LayerOf(const std::string& lib) {
    auto it = std::find(kLayers.begin(), kLayers.end(), lib);
    if (it == kLayers.end()) return std::nullopt;
    // The index serves as the rank: "core" gives 0, "database" 2 and "app" 17.
    return size_t(it - kLayers.begin());
}

// The path of an #include line ("a/b.h" or <a/b.h>), or nothing for another line.
std::optional<std::string> IncludedPath(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    // Just seven characters are compared, so include_next gets past here and is turned away below,
    // where a quote or < must follow.
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return std::nullopt;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return std::nullopt;
    char close = line[i] == '"' ? '"' : '>';
    size_t end = line.find(close, i + 1);
    if (end == std::string::npos) return std::nullopt;
    // In #include <vector> the < is at 9 and the > at 16, so this takes 6 characters from 10.
    return line.substr(i + 1, end - i - 1);
}

// Why a file of library `from` may not include `path`; empty when it may. Paths that do not
// start with a library's folder (system and third-party headers) are not ours to judge.
std::string IncludeFault(const std::string& from, const std::string& path) {
    size_t slash = path.find('/');
    if (slash == std::string::npos) return {};
    std::string lib = path.substr(0, slash);
    auto to = LayerOf(lib);
    if (!to) return {};
    auto self = LayerOf(from);
    // Reached only when the path names a listed library: "sys" is faulted for core/cTypes.h but
    // not for cairo.h.
    if (!self) return "library " + from + " has no place in the layer order";
    // Equal ranks pass, since a library may include its own headers; "core" (0) including "engine"
    // (1) does not.
    if (*to > *self) return "includes a header of the higher library " + lib;
    if (lib != from && path.find("/detail/") != std::string::npos)
        return "includes a private header of " + lib;
    return {};
}

TEST(LayerOrder, IncludeRules) {
    struct Case {
        const char* from;
        const char* path;
        bool allowed;
    } cases[] = {
        {"core", "core/text/cStr.h", true},
        {"core", "core/text/detail/StrInternal.h", true},
        {"database", "core/text/cStr.h", true},
        {"database", "core/text/detail/StrInternal.h", false},
        {"core", "engine/calendar/cWrkCal.h", false},
        {"engine", "database/db/cDB.h", false},
        {"storage", "database/db/cDB.h", true},
        {"graphics", "document/Document.h", false},
        {"app", "storage/recent/cRFileMgr.h", true},
        {"app", "storage/file/detail/FileSys.h", false},
        {"core", "cairo.h", true},
        {"core", "unicode/ucol.h", true},
        {"sys", "core/cTypes.h", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " includes " << c.path);
        EXPECT_EQ(IncludeFault(c.from, c.path).empty(), c.allowed);
    }
}

TEST(LayerOrder, IncludeLines) {
    struct Case {
        const char* line;
        const char* path;  // null: not an include
    } cases[] = {
        {"#include \"core/cTypes.h\"", "core/cTypes.h"},
        {"  #  include <engine/x.h>  // why", "engine/x.h"},
        {"#include <vector>", "vector"},
        {"// #include \"views/x.h\"", nullptr},
        {"#pragma once", nullptr},
        {"#include \"unterminated", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto path = IncludedPath(c.line);
        // Fatal on a mismatch, because the comparison below dereferences the optional.
        ASSERT_EQ(path.has_value(), c.path != nullptr);
        if (c.path) {
            EXPECT_EQ(*path, c.path);
        }
    }
}

const fs::path kSrc = fs::path(VANTREL_SOURCE_DIR) / "src";

// The comparison is case-sensitive and includes the dot, so a file ending in .H would not be
// scanned.
bool IsSource(const fs::path& p) {
    std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".c";
}

TEST(LayerOrder, EverySourceIncludesOnlyLowerPublicHeaders) {
    // Iterating a missing folder would throw; this ends the test with the path instead.
    ASSERT_TRUE(fs::is_directory(kSrc)) << kSrc;
    int files = 0;
    for (const auto& libDir : fs::directory_iterator(kSrc)) {
        if (!libDir.is_directory()) continue;
        std::string lib = libDir.path().filename().string();
        // Non-fatal, so one run reports the faults of all libraries together.
        EXPECT_TRUE(LayerOf(lib)) << "src/" << lib << " has no place in the layer order";
        for (const auto& entry : fs::recursive_directory_iterator(libDir.path())) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                auto path = IncludedPath(line);
                if (!path) continue;
                std::string fault = IncludeFault(lib, *path);
                EXPECT_TRUE(fault.empty()) << fs::relative(entry.path(), kSrc).string() << ":" << n << ": "
                                           << fault << " (" << *path << ")";
            }
        }
    }
    // Without a minimum, a walk that found no sources would pass having checked nothing.
    EXPECT_GT(files, 100);
}

// A library's target names the libraries it links as vantrel::<name>: each must lie below it.
TEST(LayerOrder, EveryTargetLinksOnlyLowerLibraries) {
    int targets = 0;
    for (const auto& libDir : fs::directory_iterator(kSrc)) {
        fs::path cmake = libDir.path() / "CMakeLists.txt";
        if (!libDir.is_directory() || !fs::exists(cmake)) continue;
        ++targets;
        std::string lib = libDir.path().filename().string();
        auto self = LayerOf(lib);
        // The rank is dereferenced for each link below, so an unlisted library ends the test here.
        ASSERT_TRUE(self) << lib;
        std::ifstream in(cmake);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            // Drops CMake comments, so a library named in one is not a link; without a # the whole
            // line stays.
            line = line.substr(0, line.find('#'));
            const std::string prefix = "vantrel::";
            // Searching on from at + 1 finds further libraries on the same line.
            for (size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix, at + 1)) {
                size_t start = at + prefix.size(), end = start;
                // The name ends at the first other character: "vantrel::core)" gives "core". The
                // cast is needed because isalnum is undefined for negative char values.
                while (end < line.size() && (std::isalnum((unsigned char)line[end]) || line[end] == '_'))
                    ++end;
                std::string dep = line.substr(start, end - start);
                auto to = LayerOf(dep);
                if (dep == lib) continue;  // the target's own alias
                // A name that is not in kLayers has no rank and fails as well.
                EXPECT_TRUE(to && *to < *self)
                    << "src/" << lib << "/CMakeLists.txt:" << n << " links " << dep;
            }
        }
    }
    EXPECT_GT(targets, 3);
}

}  // namespace
