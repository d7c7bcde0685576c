#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/log/W_Bug.h"
#include "core/log/detail/BugLine.h"
#include "core/text/cStr.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

TEST(Bug, OffWritesNothingAndInitWritesItsTwoLinesOnce) {
    // A release build logs only when switched on.
    testsupport::EnvScope env;
    env.Set("VANTREL_DEBUG_LOG", "1");
    cBugCapture log;
    CLEANUP_BUG();
    W_Bug("hidden");
    W_BUG("hidden ", 1, 5);
    SET_BUG_MARKER();
    EXPECT_TRUE(log.lines().empty());
    INIT_BUG();
    INIT_BUG();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"INIT_BUG - Debugging Initialized...", "Language = ENGLISH"}));
}

TEST(Bug, ReleaseBuildsLogOnlyWhenSwitchedOn) {
    struct Case {
        const char* setting;
        bool release, wanted;
    } cases[] = {
        {nullptr, true, false}, {"", true, false},      {"0", true, false},  {"1", true, true},
        {"yes", true, true},    {nullptr, false, true}, {"0", false, false}, {"1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.setting ? c.setting : "(unset)") << (c.release ? " release" : " debug"));
        EXPECT_EQ(BUG_Wanted(c.setting, c.release), c.wanted);
    }

    // INIT_BUG follows the switch.
    const bool wasOn = BUG_Inited();
    const char* old = std::getenv("VANTREL_DEBUG_LOG");
    const std::string saved = old ? old : "";
    CLEANUP_BUG();
    setenv("VANTREL_DEBUG_LOG", "0", 1);
    INIT_BUG();
    EXPECT_FALSE(BUG_Inited());
    setenv("VANTREL_DEBUG_LOG", "1", 1);
    testing::internal::CaptureStderr();
    INIT_BUG();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(BUG_Inited());
    if (old)
        setenv("VANTREL_DEBUG_LOG", saved.c_str(), 1);
    else
        unsetenv("VANTREL_DEBUG_LOG");
    if (!wasOn) CLEANUP_BUG();
}

TEST(Bug, LineTexts) {
    cBugCapture log;
    struct Case {
        const char* name;
        void (*write)();
        std::vector<std::string> lines;
    } cases[] = {
        {"plain", [] { W_Bug("hello"); }, {"hello"}},
        {"values", [] { W_BUG("X = ", 2, 3, 4); }, {"X = 3, 4"}},
        {"count below the values given", [] { W_BUG("X = ", 1, 3, 4); }, {"X = 3"}},
        {"five values", [] { W_Bug("v ", 1, -2, 3, -4, 5); }, {"v 1, -2, 3, -4, 5"}},
        {"hex", [] { W_Bug_Hex("h ", 255, -1); }, {"h 0xff, 0xffffffff"}},
        {"line", [] { W_BUG_LINE(12, 1, 5); }, {" Line #12, 5"}},
        {"line, two values", [] { W_Bug_Line(3, 1, 2); }, {" Line #3, 1, 2"}},
        {"rect",
         [] {
             W_Bug("r = ", Rect{1, 2, 3, 4});
         },
         {"r = 2, 1, 4, 3"}},
        {"four-character code", [] { W_BUG_OSType("type ", 0x54455854); }, {"type 'TEXT' (1413830740)"}},
        {"labelled value", [] { W_Bug_Str("name", "value"); }, {"name<value>"}},
        {"marker", [] { SET_BUG_MARKER(); }, {std::string(66, '=')}},
        {"titles", [] { W_BUG_TITLES("Title"); }, {"Title", std::string(53, '-')}},
        {"beep", [] { Bug_Beep("Open Scrap"); }, {"Open Scrap"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.write();
        EXPECT_EQ(log.lines(), c.lines);
    }
}

TEST(Bug, LongMessagesAreCutToTheLineBuffer) {
    cBugCapture log;
    std::string longText(3000, 'x');
    longText += "\xC3\xA9";
    W_Bug(longText.c_str());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_LT(log.lines()[0].size(), 1040u);
    EXPECT_GT(log.lines()[0].size(), 900u);
}

TEST(Bug, LinesGoToStandardErrorWithTheTimeInFront) {
    testsupport::EnvScope env;
    env.Set("VANTREL_DEBUG_LOG", "1");
    const bool wasOn = BUG_Inited();
    INIT_BUG();
    testsupport::StderrCapture err;
    W_Bug("to the console");
    std::string out = err.text();
    if (!wasOn) CLEANUP_BUG();
    const std::string tail = ": to the console\n";
    ASSERT_GT(out.size(), tail.size()) << out;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(out.find('\n'), out.size() - 1);
}

TEST(Bug, ConcurrentWritersLoseNoLine) {
    cBugCapture log;
    constexpr int kThreads = 8, kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) W_BUG("worker ", 2, t, i);
        });
    for (auto& th : threads) th.join();
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), size_t(kThreads * kLines));
    std::vector<int> perThread(kThreads, 0);
    for (const auto& l : lines) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(l.c_str(), "worker %d, %d", &t, &i), 2) << l;
        ASSERT_TRUE(t >= 0 && t < kThreads) << l;
        EXPECT_EQ(l, "worker " + std::to_string(t) + ", " + std::to_string(i));
        // Each thread's lines arrive in its own order.
        EXPECT_EQ(i, perThread[t]++);
    }
}

TEST(Bug, StringForms) {
    cBugCapture log;
    struct Case {
        const char* name;
        void (*write)();
        std::string line;
    } cases[] = {
        {"string", [] { W_Bug(cStr(u"caf\u00E9")); }, "caf\xC3\xA9"},
        {"wide", [] { W_Bug(u"wide \u00E9"); }, "wide \xC3\xA9"},
        {"text and string", [] { W_Bug("name = ", cStr("x")); }, "name = x"},
        {"labelled string", [] { W_Bug_Str("label", cStr("v")); }, "label<v>"},
        {"string and values", [] { W_BUG(cStr("n = "), 2, 1, 2); }, "n = 1, 2"},
        {"doubles", [] { W_Bug_Dbl("d ", 1.5, 2.25, 2); }, "d 1.50, 2.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.write();
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
}

TEST(Bug, CallsMadeWhileALineIsWrittenAreDropped) {
    cBugCapture log;
    {
        cBugLineGuard outer;
        ASSERT_TRUE(outer.ok());
        W_Bug("nested");
        W_Bug(cStr("nested string"));
        cBugLineGuard inner;
        EXPECT_FALSE(inner.ok());
    }
    W_Bug("after");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"after"});
}
