// The popup menu's item list as layouts give it and as it is written back, its messages, and
// the forwarding of its list operations to the platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/text/cDialogStrings.h"
#include "core/xml/CXMLObject.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cUpDown.h"
#include "ui/resource/cResourceParser.h"

using namespace VADIZ;

namespace {

struct Item {
    const char* id;  // null: no "id" attribute
    const char* text;
};

// A "popupmenu" element with a "strings" list of the items, and one stray child in the list.
std::unique_ptr<XML::CXMLObject> Element(const std::vector<Item>& items, bool stray = false) {
    std::unique_ptr<XML::CXMLObject> e(XML::CXMLGenericObject::CreateInstance(std::string("popupmenu")));
    XML::CXMLObject* strings = XML::CXMLGenericObject::CreateInstance(std::string("strings"));
    e->AddEmbeddedChild(strings);
    for (size_t i = 0; i < items.size(); ++i) {
        if (stray && i == 1)
            strings->AddEmbeddedChild(XML::CXMLGenericObject::CreateInstance(std::string("other")));
        XML::CXMLObject* s = XML::CXMLGenericObject::CreateInstance(std::string("string"));
        if (items[i].id) s->SetAttribute("id", std::string(items[i].id));
        s->SetText(items[i].text);
        strings->AddEmbeddedChild(s);
    }
    return e;
}

// Records the platform list operations the framework popup calls.
class PopUpMenuListPopUp : public cPopUpMenu {
public:
    bool RawAddString(const std::wstring& text, Long at) const override {
        calls.push_back("add " + std::string(text.begin(), text.end()) + " " + std::to_string(at));
        return true;
    }
    bool RawStartMultipleAddString() const override {
        calls.push_back("start");
        return start;
    }
    bool RawEndMultipleAddString() const override {
        calls.push_back("end");
        return true;
    }
    mutable std::vector<std::string> calls;
    bool start = true;
};

}  // namespace

TEST(PopUpMenuItems, KeysRunFromThePaneIDAndFollowAnID) {
    struct Case {
        const char* what;
        std::vector<Item> items;
        bool stray;
        cLayoutItems expected;
    } cases[] = {
        {"no ids",
         {{nullptr, "a"}, {nullptr, "b"}, {nullptr, "c"}},
         false,
         {{3000, L"a"}, {3001, L"b"}, {3002, L"c"}}},
        {"second has id 50",
         {{nullptr, "a"}, {"50", "b"}, {nullptr, "c"}},
         false,
         {{50, L"b"}, {51, L"c"}, {3000, L"a"}}},
        {"other children do not count", {{nullptr, "a"}, {nullptr, "b"}}, true, {{3000, L"a"}, {3001, L"b"}}},
        {"a later key replaces", {{"7", "x"}, {"7", "y"}}, false, {{7, L"y"}}},
        {"UTF-8 text", {{nullptr, "caf\xC3\xA9"}}, false, {{3000, L"caf\u00E9"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cResourceParser parser;
        cLayoutItems items;
        ReadLayoutItems(parser, *Element(c.items, c.stray), 3, items);
        EXPECT_EQ(items, c.expected);
    }
}

TEST(PopUpMenuItems, TheDialogStringOfAnIDWinsUnlessEmpty) {
    cDialogStrings strings;
    strings.SetString(50, L"Fifty");
    strings.SetString(60, L"");
    cResourceParser parser;
    parser.mDialogStrings = &strings;
    cLayoutItems items;
    ReadLayoutItems(parser, *Element({{"50", "own"}, {"60", "sixty"}, {nullptr, "plain"}}), 3, items);
    EXPECT_EQ(items[50], L"Fifty");
    EXPECT_EQ(items[60], L"sixty");
    EXPECT_EQ(items[61], L"plain");
}

TEST(PopUpMenuItems, WrittenListReadsBack) {
    const cLayoutItems items{{7, L"seven"}, {3000, L"caf\u00E9"}, {3001, L"b"}};
    cDialogStrings strings;
    cResourceParser writer;
    writer.mDialogStrings = &strings;
    std::unique_ptr<XML::CXMLObject> e(XML::CXMLGenericObject::CreateInstance(std::string("popupmenu")));
    WriteLayoutItems(writer, *e, items);
    EXPECT_EQ(strings.GetString(3000), L"caf\u00E9");
    cResourceParser reader;
    cLayoutItems back;
    ReadLayoutItems(reader, *e, 9, back);
    EXPECT_EQ(back, items);
    // An empty list writes no "strings" element.
    std::unique_ptr<XML::CXMLObject> empty(XML::CXMLGenericObject::CreateInstance(std::string("popupmenu")));
    WriteLayoutItems(reader, *empty, {});
    EXPECT_EQ(empty->GetObjectCount(), 0u);
}

TEST(PopUpMenu, AddStringsBracketsTheAdditions) {
    PopUpMenuListPopUp popup;
    EXPECT_TRUE(popup.AddStrings({}));
    EXPECT_EQ(popup.calls, (std::vector<std::string>{"start", "end"}));
    popup.calls.clear();
    EXPECT_TRUE(popup.AddStrings({L"a", L"b"}));
    EXPECT_EQ(popup.calls, (std::vector<std::string>{"start", "add a 0", "add b 0", "end"}));
    popup.calls.clear();
    popup.start = false;
    EXPECT_FALSE(popup.AddStrings({L"a"}));
    EXPECT_EQ(popup.calls, (std::vector<std::string>{"start"}));
}

TEST(PopUpMenu, MessagesBecomeThePopupsOwn) {
    struct Case {
        MessageID in, out;
    } cases[] = {{kMsgPopUpDrawItem, kMsgPopUpMenuCustomDraw},
                 {kMsgPopUpMeasureItems, kMsgPopUpMenuMeasureItem},
                 {kMsgPopUpNumItems, kMsgPopUpMenuNumItems},
                 {kMsgClick, kMsgPopUpMenuClick},
                 {kMsgSetup, kMsgPopUpMenuSetup},
                 {kMsgGainFocus, kMsgPopUpMenuGainFocus},
                 {kMsgLoseFocus, kMsgPopUpMenuLoseFocus},
                 {kMsgUnused38, kMsgPopUpMenu147},
                 {kMsgUnused39, kMsgPopUpMenu148}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.in));
        std::vector<std::string> log;
        PopUpMenuListPopUp popup;
        popup.AttachPaneHelper(new uitest::RecordingHelper(&log, "h"));
        popup.HandleEvent(&popup, c.in, 4, nullptr);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "h:" + std::to_string(int(c.out)) + ":4");
    }
}

TEST(UpDown, MessagesBecomeTheArrowsOwn) {
    struct Case {
        MessageID in, out;
    } cases[] = {{kMsgClick, kMsgUpDownClick},
                 {kMsgSetup, kMsgUpDownSetup},
                 {kMsgGainFocus, kMsgUpDownGainFocus},
                 {kMsgLoseFocus, kMsgUpDownLoseFocus}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.in));
        std::vector<std::string> log;
        cUpDown arrows;
        arrows.AttachPaneHelper(new uitest::RecordingHelper(&log, "h"));
        arrows.HandleEvent(&arrows, c.in, 4, nullptr);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "h:" + std::to_string(int(c.out)) + ":4");
    }
}
