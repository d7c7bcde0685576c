// The work calendar chooser over a document with the project, 24-hour and night-shift calendars,
// a resource calendar and the default resource calendar: the entries of each mode, their texts,
// the controller leaving a calendar out, values not listed, the part's messages and the layout
// attributes written and read back.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RecordingControls.h"
#include "UITestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cWorkCalendarPopUp.h"

using namespace VADIZ;
using namespace uitest;

namespace {

// A menu part that keeps its items, as the platform's does.
class ListMenu : public cPopUpMenu {
protected:
    bool RawAddString(const std::wstring& text, Long) const override {
        items.push_back(text);
        return true;
    }
    bool RawClearStrings() const override {
        items.clear();
        return true;
    }
    std::wstring RawGetString(Long item) const override {
        return item >= 1 && item <= Long(items.size()) ? items[size_t(item - 1)] : std::wstring();
    }
    Long RawGetStringCount() const override { return Long(items.size()); }

private:
    mutable std::vector<std::wstring> items;
};

class MenuFactory : public RecordingFactory {
public:
    cPopUpMenu* CreatePopUpMenuControl() const override { return new ListMenu; }
};

// Leaves out the calendars it is given.
class LeaveOut : public cPaneHelper {
public:
    bool HandleWorkCalendarPopUpOkToAdd(cWorkCalendarPopUp*, ULong, OkToAdd& ok) override {
        asked.push_back(ok.mId);
        if (skip.count(ok.mId)) ok.mOk = false;
        return true;
    }
    std::set<Long> skip;
    std::vector<Long> asked;
};

std::wstring Text(Long index) {
    std::wstring out;
    cStr(682, index, cStr::kXMLStrings).Str_Get(out);
    return out;
}

class WorkCalendarPopUps : public testing::Test {
protected:
    void SetUp() override {
        document = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
        WorkCalendarDB* table = document->getWorkCalendarDB();
        table->init();
        ASSERT_EQ(table->getStandardCalendarId(), 1);
        ASSERT_EQ(table->get24HourCalendarId(), 2);
        ASSERT_EQ(table->getNightShiftCalendarId(), 3);
        document->setProjectWorkCalendarId(kThisFileGUID, 1);
        for (Long expected : {4, 5}) {
            auto* resource = new cWrkCal(document.get());
            resource->initResource(1);
            resource->setCalendarName(cStr(expected == 4 ? u"Pat" : u"Default"));
            ASSERT_EQ(table->addWorkCalendar(resource), expected);
        }
        table->setDefaultResourceBaseCalendarId(5);
    }
    cWorkCalendarPopUp* Load(const std::string& children = "") { return LoadInto(win, children); }
    cWorkCalendarPopUp* LoadInto(ControlWindow& win, const std::string& children) {
        win.Load("<workcalendarpopup><paneinfo id=\"9\"><framesize width=\"120\" height=\"19\"/></paneinfo>" +
                 children + "</workcalendarpopup>");
        auto* popup = win.Find<cWorkCalendarPopUp>(9);
        if (popup) {
            leaveOut = new LeaveOut;
            win.Find<cView>(2)->AttachPaneHelper(leaveOut);
        }
        return popup;
    }
    std::vector<std::wstring> Texts(cWorkCalendarPopUp* popup) {
        std::vector<std::wstring> out;
        cPopUpMenu* menu = popup->GetPopUpPart();
        for (Long n = 1; n <= menu->GetStringCount(); ++n) out.push_back(menu->GetString(n));
        return out;
    }
    MenuFactory factory;
    ControlWindow win;
    ZOV::RetainPointer<cVPlnDB> document;
    LeaveOut* leaveOut = nullptr;
};

}  // namespace

TEST_F(WorkCalendarPopUps, EachModeListsItsCalendars) {
    struct Case {
        const char* children;
        bool undefined;
        std::vector<Long> ids;
    } cases[] = {
        {"", false, {1, 2, 3, 4}},
        {"<mode value=\"all\"/>", true, {0, 1, 2, 3, 4}},
        {"<mode value=\"schedule\"/>", false, {1, 2, 3}},
        {"<mode value=\"resource\"/>", false, {4}},
        {"<mode value=\"lag\"/>", false, {-4, -1, -2, -3, 1, 2, 3}},
        {"<mode value=\"doclag\"/>", true, {0, -1, -2, -3, 1, 2, 3}},
        {"<mode value=\"base\"/>", false, {1, 2, 3}},
        {"<mode value=\"weekly\"/>", false, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.children) + (c.undefined ? " with undefined" : ""));
        ControlWindow w;
        cWorkCalendarPopUp* popup = LoadInto(w, c.children);
        ASSERT_NE(popup, nullptr);
        popup->mShowUndefined = c.undefined;
        ASSERT_TRUE(popup->SetupList(document.get(), 2));
        EXPECT_EQ(popup->GetCalendarIds(), c.ids);
        EXPECT_EQ(popup->GetPopUpPart()->GetStringCount(), Long(c.ids.size()));
        // 2 is not a resource calendar: the value stays as it was made.
        EXPECT_EQ(popup->GetControlValue(), c.ids == std::vector<Long>{4} ? 0 : 2);
    }
}

TEST_F(WorkCalendarPopUps, EntriesAreNamedAndOnlyTheProjectCalendarLabelled) {
    cWorkCalendarPopUp* popup = Load("<mode value=\"lag\"/><show_undefined value=\"true\"/>");
    ASSERT_NE(popup, nullptr);
    popup->SetupList(document.get(), 0);
    const std::vector<std::wstring> texts = Texts(popup);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], Text(3));
    EXPECT_EQ(texts[1], Text(10));
    EXPECT_EQ(texts[2], Text(11));
    EXPECT_EQ(texts[3], Text(12));
    EXPECT_EQ(texts[4], Text(13));
    EXPECT_EQ(texts[5], Text(4) + L" " + Text(8));
    EXPECT_EQ(texts[6], Text(5));
    EXPECT_EQ(texts[7], Text(6));

    popup->mLabelProjectCalendar = false;
    popup->SetupList(document.get(), 0);
    EXPECT_EQ(Texts(popup)[5], Text(4));
}

TEST_F(WorkCalendarPopUps, TheControllerLeavesOutExactlyTheCalendarsItRefuses) {
    cWorkCalendarPopUp* popup = Load();
    ASSERT_NE(popup, nullptr);
    leaveOut->skip = {2};
    popup->SetupList(document.get(), 3);
    EXPECT_EQ(leaveOut->asked, (std::vector<Long>{1, 2, 3, 4}));
    EXPECT_EQ(popup->GetCalendarIds(), (std::vector<Long>{1, 3, 4}));
    EXPECT_EQ(Texts(popup), (std::vector<std::wstring>{Text(4) + L" " + Text(8), Text(6), L"Pat"}));
    EXPECT_EQ(popup->GetPopUpPart()->GetControlValue(), 2);
}

TEST_F(WorkCalendarPopUps, AValueNotListedKeepsTheCurrentOne) {
    cWorkCalendarPopUp* popup = Load("<mode value=\"doclag\"/>");
    ASSERT_NE(popup, nullptr);
    popup->SetupList(document.get(), -2);
    EXPECT_EQ(popup->GetControlValue(), -2);
    for (Long value : {-4L, 0L, 4L, 77L}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(popup->SetControlValue(value));
        EXPECT_EQ(popup->GetControlValue(), -2);
        EXPECT_EQ(popup->GetPopUpPart()->GetControlValue(), 2);
    }
    // A deleted calendar is no longer offered.
    popup->SetupList(document.get(), 3);
    document->getWorkCalendarDB()->deleteWorkCalendar(3);
    popup->SetupList(document.get(), 3);
    EXPECT_EQ(popup->GetControlValue(), 3);
    EXPECT_EQ(popup->GetCalendarIds().back(), 2);
    EXPECT_FALSE(popup->SetupList(nullptr, 1));
    EXPECT_TRUE(popup->GetCalendarIds().empty());
}

TEST_F(WorkCalendarPopUps, ThePartsMessagesBecomeTheChoosers) {
    cWorkCalendarPopUp* popup = Load();
    ASSERT_NE(popup, nullptr);
    popup->SetupList(document.get(), 1);
    cPopUpMenu* part = popup->GetPopUpPart();
    EXPECT_EQ(part->GetPaneID(), 9000u);
    win.log.clear();
    part->SetControlValue(4);
    part->HandleEvent(part, kMsgClick, part->GetPaneID(), nullptr);
    EXPECT_EQ(popup->GetControlValue(), 4);
    EXPECT_EQ(win.Sent(kMsgWorkCalendarPopUpClick), std::vector<std::string>{"w:50:9"});
    // An item outside the list leaves the value.
    part->SetControlValue(9);
    part->HandleEvent(part, kMsgPopUpMenuClick, part->GetPaneID(), nullptr);
    EXPECT_EQ(popup->GetControlValue(), 4);
    struct Case {
        cPane* source;
        MessageID in;
        int out;
    } cases[] = {
        {popup, kMsgSetup, 53}, {popup, kMsgGainFocus, 51},         {popup, kMsgLoseFocus, 52},
        {popup, kMsgClick, 50}, {part, kMsgPopUpMenuGainFocus, 51}, {part, kMsgPopUpMenuLoseFocus, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.in));
        win.log.clear();
        popup->HandleEvent(c.source, c.in, c.source->GetPaneID(), nullptr);
        EXPECT_EQ(win.Sent(c.out), std::vector<std::string>{"w:" + std::to_string(c.out) + ":9"});
    }
    for (MessageID swallowed : {kMsgPopUpMenuSetup, kMsgPopUpMenu147, kMsgPopUpMenu148}) {
        win.log.clear();
        EXPECT_FALSE(popup->HandleEvent(part, swallowed, part->GetPaneID(), nullptr));
        EXPECT_TRUE(win.log.empty());
    }
}

TEST_F(WorkCalendarPopUps, LayoutAttributesRoundTrip) {
    struct Case {
        Long mode;
        bool undefined, label;
        const char* word;
    } cases[] = {{0, true, false, "schedule"},
                 {2, false, true, "lag"},
                 {4, true, true, "base"},
                 {5, false, false, "all"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        cWorkCalendarPopUp written;
        written.SetMode(c.mode);
        written.mShowUndefined = c.undefined;
        written.mLabelProjectCalendar = c.label;
        cResourceParser parser;
        std::unique_ptr<XML::CXMLObject> out(
            XML::CXMLGenericObject::CreateInstance(std::string("workcalendarpopup")));
        written.WriteAttributes(parser, *out);
        std::string word;
        ASSERT_NE(out->FindEmbeddedChild(std::string("mode"), false), nullptr);
        out->FindEmbeddedChild(std::string("mode"), false)->GetAttribute("value", word);
        EXPECT_EQ(word, c.word);
        EXPECT_EQ(out->FindEmbeddedChild(std::string("show_undefined"), false) != nullptr, c.undefined);
        EXPECT_EQ(out->FindEmbeddedChild(std::string("label_project_calendar"), false) != nullptr, c.label);
        cWorkCalendarPopUp read;
        read.ReadAttributes(parser, *out);
        EXPECT_EQ(read.GetMode(), c.mode);
        EXPECT_EQ(read.mShowUndefined, c.undefined);
        // A label left unwritten reads back as on.
        EXPECT_TRUE(read.mLabelProjectCalendar);
        EXPECT_EQ(read.GetControlType(), FOUR_CC("wcal"));
    }
}
