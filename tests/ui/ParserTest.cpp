#include <gtest/gtest.h>

#include <string>

#include "UITestSupport.h"
#include "core/log/W_Bug.h"
#include "core/xml/CXMLDocument.h"
#include "support/FakeViewObjectFactory.h"
#include "support/TempDir.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceParser.h"

using namespace VADIZ;
using uitest::Layout;
using uitest::Parse;
using uitest::ParseAs;

namespace {

class ResourceParserTest : public testing::Test {
protected:
    void SetUp() override { RegisterUIElements(); }
    FakeViewObjectFactory mFactory;
};

std::string Nested(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<view><paneinfo id=\"" + std::to_string(i + 1) + "\"/>";
    for (int i = 0; i < depth; ++i) xml += "</view>";
    return xml;
}

IXMLResource* MakeMarker() { return new cPane; }

}  // namespace

TEST_F(ResourceParserTest, ViewKeepsDocumentOrder) {
    auto view = ParseAs<cView>(Layout(R"(<view><paneinfo id="1"/>
        <view><paneinfo id="2"/></view><paneinfo id="99"/><unknown/><view><paneinfo id="3"/></view>
        <view><paneinfo id="4"/></view></view>)"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetSubPanes().Count(), 3);
    for (Long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view->GetSubPanes().GetItem(i)->GetPaneID(), ULong(i + 1));
        EXPECT_EQ(view->GetSubPanes().GetItem(i)->GetSuperView(), view.get());
    }
}

TEST_F(ResourceParserTest, RefusedDocuments) {
    struct Case {
        const char* name;
        std::string xml;
        std::wstring kind;
        bool logsVersion;
    } cases[] = {
        {"other kind", Layout("<view/>", "dialog"), L"dialogstrings", false},
        {"version 2", Layout("<view/>", "dialog", "2"), L"dialog", true},
        {"no version", R"(<resource type="dialog" id="3"><view/></resource>)", L"dialog", true},
        {"version word", Layout("<view/>", "dialog", "one"), L"dialog", true},
        {"no type", R"(<resource id="3" version="1"><view/></resource>)", L"dialog", false},
        {"empty root", Layout(""), L"dialog", false},
        {"capital Dialog", Layout("<Dialog/>"), L"dialog", false},
        {"capital View", Layout("<View/>"), L"dialog", false},
        {"not XML", "<resource type=\"dialog\"", L"dialog", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cBugCapture log;
        EXPECT_EQ(Parse(c.xml, c.kind), nullptr);
        EXPECT_EQ(log.contains("Invalid version!"), c.logsVersion);
    }
}

TEST_F(ResourceParserTest, OtherKindWritesNoLogLine) {
    cBugCapture log;
    EXPECT_EQ(Parse(Layout("<view/>"), L"dialogstrings"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourceParserTest, BufferReadIsLogged) {
    cBugCapture log;
    EXPECT_NE(Parse(Layout("<view/>")), nullptr);
    EXPECT_TRUE(log.contains("cResourceParser::ReadBuffer - Reading XML resource <resID, version> 77, 1"));
}

TEST_F(ResourceParserTest, OnlyTheFirstChildOfTheRootIsRead) {
    auto view = ParseAs<cView>(Layout(R"(<view><paneinfo id="5"/></view><view><paneinfo id="6"/></view>)"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPaneID(), 5u);
    EXPECT_EQ(mFactory.requests, std::vector<std::string>{"CreateView"});
}

TEST_F(ResourceParserTest, ReadsFiles) {
    testsupport::TempDir dir;
    const std::string path = dir.file("layout.xml");
    {
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(Layout(R"(<view><paneinfo id="8"/></view>)").c_str(), f);
        std::fclose(f);
    }
    cResourceParser parser;
    std::unique_ptr<IXMLResource> object(parser.ReadFile(std::wstring(path.begin(), path.end()), L"dialog"));
    auto* view = dynamic_cast<cView*>(object.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPaneID(), 8u);

    cBugCapture log;
    std::unique_ptr<IXMLResource> missing(parser.ReadFile(L"/nonexistent/layout.xml", L"dialog"));
    EXPECT_EQ(missing, nullptr);
}

TEST_F(ResourceParserTest, VersionMismatchOfAFileNamesTheVersionAndId) {
    testsupport::TempDir dir;
    const std::string path = dir.file("v2.xml");
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(Layout("<view/>", "dialog", "2").c_str(), f);
    std::fclose(f);
    cBugCapture log;
    cResourceParser parser;
    EXPECT_EQ(parser.ReadFile(std::wstring(path.begin(), path.end()), L"dialog"), nullptr);
    EXPECT_TRUE(log.contains("Invalid version (for resID) = 2, 77"));
}

// A layout nested beyond the fixed depth is refused whole, with a log line; one within it reads.
TEST_F(ResourceParserTest, DeepNestingIsRefused) {
    {
        auto view = ParseAs<cView>(Layout(Nested(int(cResourceParser::kMaxNestingDepth))));
        ASSERT_NE(view, nullptr);
        cPane* deepest = view->FindPaneByID(ULong(cResourceParser::kMaxNestingDepth));
        EXPECT_NE(deepest, nullptr);
    }
    for (int depth : {int(cResourceParser::kMaxNestingDepth) + 1, 200, 5000}) {
        SCOPED_TRACE(depth);
        cBugCapture log;
        EXPECT_EQ(Parse(Layout(Nested(depth))), nullptr);
        EXPECT_FALSE(log.lines().empty());
    }
}

TEST_F(ResourceParserTest, Registry) {
    const std::string name = "parsertestmarker";
    EXPECT_FALSE(cResourceParser::RegisterObject(name, &MakeMarker));
    EXPECT_TRUE(cResourceParser::IsRegistered(name));
    // A second registration replaces the factory and reports the name as known.
    EXPECT_TRUE(cResourceParser::RegisterObject(name, &cView::CreateInstance));
    std::unique_ptr<IXMLResource> object(cResourceParser::CreateRegisteredObject(name));
    EXPECT_NE(dynamic_cast<cView*>(object.get()), nullptr);

    cResourceParser::UnregisterObject(name);
    EXPECT_EQ(cResourceParser::CreateRegisteredObject(name), nullptr);
    EXPECT_FALSE(cResourceParser::IsRegistered(name));
    EXPECT_TRUE(cResourceParser::RegisterObject(name, &MakeMarker));
    cResourceParser::UnregisterObject(name);

    // Empty names and null factories store nothing.
    EXPECT_FALSE(cResourceParser::RegisterObject("", &MakeMarker));
    EXPECT_EQ(cResourceParser::CreateRegisteredObject(""), nullptr);
    EXPECT_FALSE(cResourceParser::RegisterObject("parsertestnull", nullptr));
    EXPECT_EQ(cResourceParser::CreateRegisteredObject("parsertestnull"), nullptr);
    EXPECT_EQ(cResourceParser::CreateRegisteredObject("nosuchelement"), nullptr);
}

TEST_F(ResourceParserTest, ElementNamesAreExactAndCaseSensitive) {
    EXPECT_TRUE(cResourceParser::IsRegistered("view"));
    for (const char* name : {"View", "VIEW", "view ", "separator", "Dialog", "paneinfo", "alignment"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(cResourceParser::IsRegistered(name));
    }
}

TEST_F(ResourceParserTest, WithoutAFactoryAViewIsNotMade) {
    ViewObjectFactoryHost_Set(nullptr);
    cBugCapture log;
    EXPECT_EQ(Parse(Layout("<view/>")), nullptr);
    EXPECT_TRUE(log.contains("no view-object factory"));
    ViewObjectFactoryHost_Set(&mFactory);
}

// Layout numbers too long for 32 bits are held to the 32-bit range.
TEST(LayoutNumbers, AreClamped) {
    struct Case {
        const char* text;
        Long asLong;
        ULong asULong;
    } cases[] = {
        {"12", 12, 12},
        {"12px", 12, 12},
        {"px", 0, 0},
        {"", 0, 0},
        {"-7", -7, 0},
        {"2147483648", MaxL, 2147483648u},
        {"99999999999999999999999", MaxL, 4294967295u},
        {"-99999999999999999999999", -MaxL - 1, 0},
        {"4294967296", MaxL, 4294967295u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        XML::CXMLGenericObject element("e");
        element.SetAttribute("n", std::string(c.text));
        Long l = 5;
        ULong u = 5;
        EXPECT_TRUE(cResourceParser::GetLong(element, "n", l));
        EXPECT_TRUE(cResourceParser::GetULong(element, "n", u));
        EXPECT_EQ(l, c.asLong);
        EXPECT_EQ(u, c.asULong);
    }
    XML::CXMLGenericObject element("e");
    Long l = 5;
    EXPECT_FALSE(cResourceParser::GetLong(element, "n", l));
    EXPECT_EQ(l, 5);
}
