/*
 * Checks the test helpers themselves: temporary folders, scoped environment changes, and captures
 * of standard error and log output. Where clean-up is the point, the helper lives in an inner
 * block and the test looks at the outside state once that block has closed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/log/W_Bug.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fsTestSupport = std::filesystem;
using testsupport::EnvScope;
using testsupport::TempDir;

TEST(TestSupport, TempDirLiesUnderTmpdirAndGoesWithItsContents) {
    TempDir outer;
    ASSERT_TRUE(fsTestSupport::is_directory(outer.path()));
    fsTestSupport::path inner;
    {
        EnvScope env;
        env.Set("TMPDIR", outer.str());
        // Declared after env, so it is destroyed first, while TMPDIR still names outer.
        TempDir dir("unit");
        inner = dir.path();
        EXPECT_EQ(inner.parent_path(), outer.path());
        // Searching backwards from position 0 can match only at the very start, so 0 means the
        // name begins with "unit-".
        EXPECT_EQ(inner.filename().string().rfind("unit-", 0), 0u);
        // A locked folder inside must not keep the folder alive.
        fsTestSupport::create_directories(inner / "locked" / "deep");
        std::ofstream(inner / "locked" / "deep" / "f") << "x";
        fsTestSupport::permissions(inner / "locked", fsTestSupport::perms::none);
    }
    EXPECT_FALSE(fsTestSupport::exists(inner));
}

TEST(TestSupport, TempDirWithoutTmpdirUsesTmp) {
    EnvScope env;
    env.Unset("TMPDIR");
    TempDir dir;
    EXPECT_EQ(dir.path().parent_path(), fsTestSupport::path("/tmp"));
}

TEST(TestSupport, EnvScopeGivesBackFirstValues) {
    const char* kSet = "VANTREL_SUPPORT_TEST_SET";
    const char* kUnset = "VANTREL_SUPPORT_TEST_UNSET";
    setenv(kSet, "before", 1);
    unsetenv(kUnset);
    {
        EnvScope env;
        env.Set(kSet, "one");
        env.Set(kSet, "two");
        // Three changes to one name must still end in "before", so the scope has to remember the
        // value from before its first change, not the latest one.
        env.Unset(kSet);
        env.Set(kUnset, "x");
        EXPECT_EQ(std::getenv(kSet), nullptr);
        EXPECT_STREQ(std::getenv(kUnset), "x");
    }
    EXPECT_STREQ(std::getenv(kSet), "before");
    EXPECT_EQ(std::getenv(kUnset), nullptr);
    unsetenv(kSet);
}

TEST(TestSupport, StderrCaptureStopsWhenAsked) {
    testsupport::StderrCapture err;
    std::fputs("caught\n", stderr);
    EXPECT_EQ(err.text(), "caught\n");
    // Reading again gives the same text, so text() does not drain what was caught.
    EXPECT_EQ(err.text(), "caught\n");
    // A second capture can start once the first has stopped.
    testsupport::StderrCapture again;
    std::fputs("second\n", stderr);
    EXPECT_EQ(again.text(), "second\n");
}

TEST(TestSupport, LogCaptureSeesLogLinesAndStandardError) {
    {
        testsupport::LogCapture log;
        EXPECT_TRUE(log.quiet());
    }
    testsupport::LogCapture log;
    W_Bug("a log line");
    std::fputs("an error line\n", stderr);
    // Only the logged line counts here; the text written to stderr is found through contains()
    // alone.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"a log line"});
    EXPECT_TRUE(log.contains("a log line"));
    EXPECT_TRUE(log.contains("an error line"));
    EXPECT_FALSE(log.quiet());
}

}  // namespace
