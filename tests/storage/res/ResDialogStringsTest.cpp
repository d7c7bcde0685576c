#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "storage/res/cResDialogStrings.h"

namespace {

using Table = VADIZ::cDialogStrings::Table;

TEST(ResDialogStrings, ParsesTablesEscapesAndUnicode) {
    const std::string text = "# plain strings come first\n"
                             "1\tFirst\n"
                             "\n"
                             "12\tTwo\\tparts\\nand a \\\\ backslash\r\n"
                             "[tooltips]\n"
                             "3\tOpens the link\n"
                             "[menuhelps]\n"
                             "2\tCaf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x85\n"
                             "4\tbad \xC3 byte and overlong \xC0\xAF\n"
                             "5\t\n"
                             "[strings]\n"
                             "2\tBack to strings";
    VADIZ::cDialogStrings s;
    std::string error;
    ASSERT_TRUE(cResDialogStrings::Parse(text.data(), Long(text.size()), &s, &error)) << error;
    struct Case {
        Table table;
        Long index;
        std::wstring text;
    } cases[] = {
        {VADIZ::cDialogStrings::kStrings, 1, L"First"},
        {VADIZ::cDialogStrings::kStrings, 12, L"Two\tparts\nand a \\ backslash"},
        {VADIZ::cDialogStrings::kStrings, 2, L"Back to strings"},
        {VADIZ::cDialogStrings::kTooltips, 3, L"Opens the link"},
        {VADIZ::cDialogStrings::kMenuHelps, 2, L"Caf\u00e9 \u20ac \U0001F4C5"},
        {VADIZ::cDialogStrings::kMenuHelps, 4, L"bad \uFFFD byte and overlong \uFFFD\uFFFD"},
        {VADIZ::cDialogStrings::kMenuHelps, 5, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "table " << int(c.table) << " index " << c.index);
        EXPECT_EQ(s.Get(c.table, c.index), c.text);
    }
    EXPECT_EQ(s.GetStringsCount(), 3);
    EXPECT_EQ(s.GetTooltipsCount(), 1);
    EXPECT_EQ(s.GetMenuHelpsCount(), 3);
    EXPECT_EQ(s.GetBalloonsCount(), 0) << "a table the resource does not name is missing";
}

TEST(ResDialogStrings, RefusesMalformedLines) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"1\tok\nno tab here\n", "line 2: no tab here"},
        {"[tooltip]\n", "line 1: [tooltip]"},
        {"[tooltips\n", "line 1: [tooltips"},
        {"\tno index\n", "line 1: \tno index"},
        {"1x\tletters in the index\n", "line 1: 1x\tletters in the index"},
        {"-1\tnegative\n", "line 1: -1\tnegative"},
        {"1234567890\ttoo long an index\n", "line 1: 1234567890\ttoo long an index"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        VADIZ::cDialogStrings s;
        std::string error;
        EXPECT_FALSE(cResDialogStrings::Parse(c.text, Long(std::string(c.text).size()), &s, &error));
        EXPECT_EQ(error, c.line);
    }
}

// Reads go through the application's resources; a resource that does not parse is reported
// and gives none, and each read hands its block back.
TEST(ResDialogStrings, ReadsThroughTheApplicationResources) {
    cUApp app;
    auto owned = std::make_unique<cMemAppResources>();
    cMemAppResources* res = owned.get();
    const std::string good = "[tooltips]\n1\thttp://\n";
    const std::string bad = "what\n";
    res->AddResource(kResType_DialogStrings, 524, good.data(), Long(good.size()));
    res->AddResource(kResType_DialogStrings, 525, bad.data(), Long(bad.size()));
    app.UApp_Set_Resources(std::move(owned));
    ASSERT_EQ(wUApp, &app);

    cResDialogStrings host;
    std::unique_ptr<VADIZ::cDialogStrings> read(host.ReadDialogStrings(524));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetTooltip(1), L"http://");
    EXPECT_EQ(host.ReadDialogStrings(600), nullptr);
    EXPECT_EQ(host.ReadDialogStrings(0), nullptr);
    {
        cBugCapture log;
        EXPECT_EQ(host.ReadDialogStrings(525), nullptr);
        EXPECT_TRUE(log.contains("dialog strings 525 refused at line 1: what"));
    }
    EXPECT_EQ(res->OutstandingHandles(), 0);

    // The string lookup of the core reads through the installed host.
    DialogStringsHost_Set(&host);
    std::unique_ptr<VADIZ::cDialogStrings> viaManager(VADIZ::cResourceManager::ReadDialogStrings(524));
    DialogStringsHost_Set(nullptr);
    ASSERT_NE(viaManager, nullptr);
    EXPECT_EQ(viaManager->GetTooltip(1), L"http://");
}

}  // namespace
