/*
 * Checks which names a file-backed graphics host resolves, using a small real folder tree that is
 * built before each test and removed after it. The files hold distinct short texts, so the text
 * read back tells which file answered, not merely that one did. Names that carry a path, name a
 * folder or climb out of the root are expected to find nothing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/mem/cHdl.h"
#include "graphics/host/cFileGraphicsHost.h"

namespace fs = std::filesystem;

namespace {

class FileGraphicsHost : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing, and
        // deleting, each other's tree.
        mRoot = fs::temp_directory_path() / ("vantrel-graphics-host-" + std::to_string(::getpid()));
        fs::create_directories(mRoot / "patterns");
        fs::create_directories(mRoot / "images");
        fs::create_directories(mRoot / "patterns" / "deeper");
        Write(mRoot / "top.png", "top");
        Write(mRoot / "patterns" / "Pat12.png", "pattern");
        Write(mRoot / "images" / "both.png", "images");
        Write(mRoot / "patterns" / "both.png", "patterns");
        Write(mRoot / "patterns" / "deeper" / "hidden.png", "too deep");
        // Lies beside mRoot, so "../outside.png" names a file that really exists and "(none)"
        // cannot be put down to a missing file.
        Write(mRoot.parent_path() / "outside.png", "outside");
    }
    void TearDown() override {
        fs::remove_all(mRoot);
        // Removing mRoot does not reach this file, which is a sibling of it.
        fs::remove(mRoot.parent_path() / "outside.png");
    }
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    // The text of the block the host hands out, or "(none)".
    static std::string Read(ZOV::cFileGraphicsHost& host, const std::string& name) {
        char* block = host.bundleResource(name);
        if (!block) return "(none)";
        // HDL_SIZE gives the length, so no terminator is needed; the text must be copied before
        // the block is released.
        std::string text(block, size_t(HDL_SIZE(block)));
        DISP_HDL(block);
        return text;
    }

    fs::path mRoot;
};

TEST_F(FileGraphicsHost, FindsResourcesInTheFolderAndItsSubfolders) {
    ZOV::cFileGraphicsHost host(mRoot.string());
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"top.png", "top"},
        {"Pat12.png", "pattern"},
        {"both.png", "images"},  // subfolders are searched in name order
        {"hidden.png", "(none)"},
        {"missing.png", "(none)"},
        {"", "(none)"},
        {".", "(none)"},
        {"..", "(none)"},
        {"patterns", "(none)"},
        {"patterns/Pat12.png", "(none)"},
        {"../outside.png", "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(host, c.name), c.text);
    }
}

TEST_F(FileGraphicsHost, WithoutAFolderNothingIsFound) {
    ZOV::cFileGraphicsHost none("");
    EXPECT_EQ(Read(none, "top.png"), "(none)");
    ZOV::cFileGraphicsHost gone((mRoot / "no such folder").string());
    EXPECT_EQ(Read(gone, "top.png"), "(none)");
    EXPECT_EQ(none.applicationName(), "Vantrel Schedule") << "the rest answers as the defaults";
}

}  // namespace
