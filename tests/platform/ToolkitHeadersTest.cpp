// The desktop toolkit stays behind the GTK backend and cairo and Pango behind the drawing layer:
// no other source includes their headers, so that the program without the backend still builds
// and nothing above a layer sees its types.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Rule {
    const char* prefix;
    // Folders of src/ whose files may include it.
    std::vector<std::string> allowed;
};

const Rule kRules[] = {
    {"gtk/", {"platform/gtk/"}},
    {"gdk/", {"platform/gtk/"}},
    {"glib.h", {"platform/gtk/"}},
    {"glib/", {"platform/gtk/"}},
    {"glib-object.h", {"platform/gtk/"}},
    {"gio/", {"platform/gtk/"}},
    {"X11/", {"platform/gtk/"}},
    {"cairo", {"graphics/", "platform/gtk/"}},
    {"pango", {"graphics/", "platform/gtk/"}},
};

// The header of an include line, or empty.
std::string Included(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (line.compare(at, 7, "include") != 0) return {};
    const size_t open = line.find_first_of("<\"", at + 7);
    if (open == std::string::npos) return {};
    const size_t close = line.find_first_of(">\"", open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

TEST(ToolkitHeaders, StayInTheirLayers) {
    const fs::path src = fs::path(VANTREL_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        const std::string rel = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string header = Included(line);
            for (const Rule& r : kRules) {
                if (header.rfind(r.prefix, 0) != 0) continue;
                bool ok = false;
                for (const std::string& folder : r.allowed) ok = ok || rel.rfind(folder, 0) == 0;
                EXPECT_TRUE(ok) << "src/" << rel << ":" << n << " includes " << header;
            }
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
