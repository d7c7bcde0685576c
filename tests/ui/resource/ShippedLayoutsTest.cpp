// The resource check of the shipped layouts: every layout resource that the resource index lists
// parses, is of version 1 and of the kind its type number says, and names only registered
// elements besides the attribute elements of the classes that read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../ShippedResources.h"
#include "core/text/cDialogStrings.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/pane/IXMLResource.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"

using VADIZ::cResourceManager;
namespace fs = std::filesystem;

namespace {

// Child elements that a class reads as its own attributes; they make no object.
const std::set<std::string> kAttributeElements = {
    "paneinfo", "framesize", "framelocation", "alignment", "coordinates", "modal", "buttons", "buttonview",
    "default", "cancel", "help", "staydown", "flat", "icon", "disabledIcon", "title", "message", "format",
    // The calendar and clock panels' controls.
    "font", "framed", "wantfocus", "wantdrawfocus", "strings",
    // The list views' flags and columns, and the work-calendar controls' and time fields' mode.
    "flags", "columns", "mode", "allowempty",
    // The edit texts' flags.
    "multiline", "wantenter", "wanttab", "password", "autocorrect", "locked",
    // A pop-up menu whose items its controller draws.
    "ownerdraw",
    // The work calendar pop-up's undefined entry and project-calendar label.
    "show_undefined", "label_project_calendar"};

// The kind words in the order of their type numbers 2000 to 2007.
const wchar_t* const kKinds[] = {L"dialog",           L"mainframe", L"dialogstrings", L"commonview",
                                 L"stringcollection", L"qwiktip",   L"tool",          L"popup"};

// One line of the resource index. The file is relative to the resources folder and spelled with
// forward slashes, as in layouts/10041-Calendar.xml.
struct Entry {
    Long type, id;
    std::string file;
};

// An index that cannot be read gives an empty list and no failure here. The tests notice it later:
// the required layouts are not found, and files in the folder count as unlisted.
std::vector<Entry> LayoutEntries() {
    std::vector<Entry> entries;
    // The elements are reached through plain pointers into this document, so it has to live
    // through the loop. The entries hold copies and outlast it.
    XML::CXMLDocument doc;
    const std::string index = uitest::ResourcesFolder() + "/index.xml";
    const XML::CXMLObject* root = doc.ReadXMLStream(index.c_str());
    if (!root) return entries;
    for (const XML::CXMLObject* e : root->GetObjects()) {
        std::string type, id, file;
        // An element lacking one of the three attributes is passed over, as is any element that is
        // not a resource.
        if (e->GetXMLTag() != "resource" || !e->GetAttribute("type", type) || !e->GetAttribute("id", id) ||
            !e->GetAttribute("file", file))
            continue;
        // Keeps types of four characters that start with 20: 2003 passes, while DS and 20031 do
        // not. The filter is wider than the valid range on purpose of the later check: 2050 gets
        // through and then fails against the limit of 2007.
        if (type.size() != 4 || type.compare(0, 2, "20") != 0) continue;
        entries.push_back({Long(std::stoi(type)), Long(std::stoi(id)), file});
    }
    return entries;
}

// Collects names in document order, a parent before its children. An unknown element is noted and
// its children are still searched, so one call gives all the names missing along the way.
void UnregisteredNames(const XML::CXMLObject& element, std::vector<std::string>& out) {
    const std::string& name = element.GetXMLTag();
    // The walk stops at an attribute element, and nothing beneath it is checked, because the class
    // that reads it also reads its content.
    if (kAttributeElements.count(name)) return;
    if (!VADIZ::cResourceParser::IsRegistered(name)) out.push_back(name);
    for (const XML::CXMLObject* child : element.GetObjects()) UnregisteredNames(*child, out);
}

}  // namespace

// Takes each listed layout through the same steps: range of the type, parse, attributes of the
// root, element names, and last a read through the manager. A failed ASSERT ends the whole test,
// so the layouts after it go unchecked in that run, while a failed EXPECT lets the loop go on.
TEST(ShippedLayouts, AreOfVersionOneTheirKindAndRegisteredElements) {
    FakeViewObjectFactory factory;
    const std::vector<Entry> entries = LayoutEntries();
    std::set<std::pair<Long, Long>> found;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.file);
        // Noted before the checks, so the set says what the index lists, not what passed.
        found.insert({entry.type, entry.id});
        // These two limits guard the array access below. Type 2003 picks element 3, commonview;
        // 2008 would read past the end.
        ASSERT_GE(entry.type, 2000);
        ASSERT_LE(entry.type, 2007);
        const std::wstring kind = kKinds[entry.type - 2000];
        // Ties the word list in this test to the manager's own table, so a change to one of them
        // alone is noticed.
        EXPECT_EQ(cResourceManager::GetResourceTypeID(kind), entry.type);
        XML::CXMLDocument doc;
        const std::string path = uitest::ResourcesFolder() + "/" + entry.file;
        const XML::CXMLObject* root = doc.ReadXMLStream(path.c_str());
        ASSERT_NE(root, nullptr) << "does not parse";
        std::wstring type;
        // Both start at 0, so an attribute that is missing cannot pass for version 1.
        Long id = 0, version = 0;
        EXPECT_TRUE(root->GetAttribute("type", type));
        EXPECT_EQ(type, kind);
        EXPECT_TRUE(VADIZ::cResourceParser::GetLong(*root, "id", id));
        EXPECT_EQ(id, entry.id);
        EXPECT_TRUE(VADIZ::cResourceParser::GetLong(*root, "version", version));
        EXPECT_EQ(version, 1);
        // This has to be an ASSERT, since front() below needs at least one object.
        ASSERT_EQ(root->GetObjects().size(), 1u) << "one object per resource";
        std::vector<std::string> unregistered;
        UnregisteredNames(*root->GetObjects().front(), unregistered);
        // The text after the check is evaluated only on failure, so front() is not called on an
        // empty list.
        EXPECT_TRUE(unregistered.empty()) << unregistered.front();

        // A parser for each layout keeps one resource's state out of the next. It is declared
        // before the object and therefore outlives it.
        VADIZ::cResourceParser parser;
        std::unique_ptr<VADIZ::IXMLResource> object(cResourceManager::Read(parser, entry.id, kind));
        EXPECT_NE(object, nullptr) << "the resource manager reads it";
    }
    // The layouts the toolkit itself reads.
    EXPECT_TRUE(found.count({2003, 10001})) << "the standard button row";
    EXPECT_TRUE(found.count({2002, 10001})) << "its texts";
    // A panel and its texts are separate entries with one id, so 10041 needs both 2003 and 2002.
    // The popups below pair 2007 with 2002 in the same way.
    for (Long id : {10041, 10042}) {
        EXPECT_TRUE(found.count({2003, id})) << "the panel " << id;
        EXPECT_TRUE(found.count({2002, id})) << "its texts";
    }
    for (Long id : {10200, 10201}) {
        EXPECT_TRUE(found.count({2007, id})) << "the popup " << id;
        EXPECT_TRUE(found.count({2002, id})) << "its texts";
    }
}

// The panes the calendar and clock panels and their popups bind are in their layouts, of the
// elements the controllers expect, and the texts they read are shipped.
TEST(ShippedLayouts, TheCalendarAndClockLayoutsHoldWhatTheirControllersBind) {
    // Each pair is a pane id and the element that must carry it. A controller binds by id and
    // expects a certain class, so an id on the wrong element is as bad as a missing one.
    struct Case {
        const char* file;
        std::vector<std::pair<Long, std::string>> panes;
    } cases[] = {
        {"layouts/10041-Calendar.xml",
         {{11002, "customcontrol"},
          {11003, "pushbutton"},
          {11004, "pushbutton"},
          {11005, "statictext"},
          {11006, "pushbutton"},
          {11007, "pushbutton"},
          {11008, "statictext"},
          {11009, "statictext"}}},
        {"layouts/10042-Clock.xml",
         {{11002, "customcontrol"},
          {11003, "pushbutton"},
          {11004, "pushbutton"},
          {11005, "popupmenu"},
          {11006, "popupmenu"},
          {11007, "popupmenu"}}},
        {"layouts/10200-CalendarPopup.xml",
         {{1003, "calendar"}, {1004, "pushbutton"}, {1005, "pushbutton"}, {1006, "pushbutton"}}},
        {"layouts/10201-ClockPopup.xml",
         {{1003, "clock"}, {1004, "pushbutton"}, {1005, "pushbutton"}, {1006, "pushbutton"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        XML::CXMLDocument doc;
        const std::string path = uitest::ResourcesFolder() + "/" + c.file;
        const XML::CXMLObject* root = doc.ReadXMLStream(path.c_str());
        ASSERT_NE(root, nullptr);
        std::map<Long, std::string> found;
        // Walks the whole tree with a stack of its own, the last child first. Among siblings that
        // share a pane id, the first in the document is visited last and stays in the map.
        std::vector<const XML::CXMLObject*> stack{root};
        while (!stack.empty()) {
            const XML::CXMLObject* e = stack.back();
            stack.pop_back();
            // The id stands in the paneinfo child, but the tag wanted is that of the element
            // around it: a pushbutton whose paneinfo has id 11003 gives found[11003] the value
            // pushbutton.
            if (const XML::CXMLObject* info = e->FindEmbeddedChild(std::string("paneinfo"), false)) {
                Long id = 0;
                // A paneinfo without a readable id is left out, so it does not turn up as pane 0.
                if (VADIZ::cResourceParser::GetLong(*info, "id", id)) found[id] = e->GetXMLTag();
            }
            for (const XML::CXMLObject* child : e->GetObjects()) stack.push_back(child);
        }
        for (const auto& [id, element] : c.panes) {
            SCOPED_TRACE(id);
            // For an absent pane the map makes an empty text, so the failure shows the expected
            // element against nothing. Panes of the layout that the table does not name are not
            // reported.
            EXPECT_EQ(found[id], element);
        }
    }
    std::unique_ptr<VADIZ::cDialogStrings> calendar(cResourceManager::ReadDialogStrings(10041));
    ASSERT_NE(calendar, nullptr);
    // The exact text is compared here, while the popup buttons below just need some text.
    EXPECT_EQ(calendar->GetString(11009), L"Today:");
    for (Long id : {10200, 10201}) {
        std::unique_ptr<VADIZ::cDialogStrings> popup(cResourceManager::ReadDialogStrings(id));
        ASSERT_NE(popup, nullptr);
        // Ids 1004 to 1006 are the three push buttons that both popup layouts hold in the table
        // above.
        for (Long button = 1004; button <= 1006; ++button) {
            SCOPED_TRACE(button);
            EXPECT_FALSE(popup->GetString(button).empty());
        }
    }
}

TEST(ShippedLayouts, TheButtonRowHasItsTexts) {
    std::unique_ptr<VADIZ::cDialogStrings> strings(cResourceManager::ReadDialogStrings(10001));
    ASSERT_NE(strings, nullptr);
    // Each id from 4 to 8 needs both a text and a tooltip under the same number.
    for (Long id = 4; id <= 8; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(strings->GetString(id).empty());
        EXPECT_FALSE(strings->GetTooltip(id).empty());
    }
    EXPECT_EQ(strings->GetString(8), L"OK");
    EXPECT_EQ(strings->GetString(7), L"Cancel");
}

// Every file of the layout folders is listed, so none is shipped by mistake without an entry.
TEST(ShippedLayouts, EveryLayoutFileIsListed) {
    // The check runs from the folder to the index. The other direction, an entry whose file is
    // gone, fails in the first test because the layout does not parse.
    std::set<std::string> listed;
    for (const Entry& entry : LayoutEntries()) listed.insert(entry.file);
    for (const char* folder : {"layouts"}) {
        // The iterator does not descend into subfolders; a subfolder would itself be reported as
        // an unlisted name. It throws if the folder does not exist.
        for (const auto& file : fs::directory_iterator(fs::path(uitest::ResourcesFolder()) / folder)) {
            // The name is put together with a forward slash, not taken from the path, so that it
            // matches the spelling in the index on every platform.
            const std::string name = std::string(folder) + "/" + file.path().filename().string();
            EXPECT_TRUE(listed.count(name)) << name;
        }
    }
}

// The panes the list-view panels, the calendar editor and the resource-id prompt bind are in
// their layouts, of the elements their controllers expect, and the texts they read are shipped.
TEST(ShippedLayouts, TheListAndCalendarPanelsHoldWhatTheirControllersBind) {
    // Pane ids are unique to a layout, not across layouts: 11083 is a radiobutton in
    // 10044-Gridline.xml and a spinbox in 10043-Dateline.xml.
    struct Case {
        const char* file;
        std::vector<std::pair<Long, std::string>> panes;
    } cases[] = {
        {"layouts/9905-ResourceIdPrompt.xml",
         {{1002, "view"}, {1003, "statictext"}, {1005, "edittext"}, {1006, "popupmenu"}}},
        {"layouts/1730-ICalendarExport.xml",
         {{1002, "view"},
          {1003, "customcontrol"},
          {1004, "groupbox"},
          {1005, "controlgroup"},
          {1006, "radiobutton"},
          {1007, "radiobutton"},
          {1008, "radiobutton"}}},
        {"layouts/1735-ICalendarPublish.xml",
         {{1004, "edittext"},
          {1006, "popupmenu"},
          {1007, "statictext"},
          {1008, "edittext"},
          {1010, "edittext"},
          {1012, "edittext"},
          {1013, "checkbox"},
          {1018, "checkbox"},
          {1019, "pushbutton"},
          {1020, "statictext"},
          {1022, "statictext"},
          {1023, "statictext"}}},
        {"layouts/1740-ICalendarUnpublish.xml",
         {{1003, "customcontrol"}, {1004, "statictext"}, {1005, "statictext"}}},
        {"layouts/1745-ICalendarPublished.xml",
         {{1003, "customcontrol"}, {1004, "edittext"}, {1007, "pushbutton"}, {1008, "pushbutton"}}},
        {"layouts/1750-ICalendarPublishLog.xml",
         {{1003, "listview"}, {1004, "pushbutton"}, {1005, "pushbutton"}}},
        {"layouts/10047-SetupList.xml",
         {{2003, "listview"},
          {2004, "pushbutton"},
          {2005, "pushbutton"},
          {2006, "pushbutton"},
          {2007, "pushbutton"}}},
        {"layouts/10046-Range.xml",
         {{11050, "datetime"},
          {11052, "datetime"},
          {11054, "spinbox"},
          {11055, "statictext"},
          {11056, "checkbox"},
          {11057, "checkbox"},
          {11058, "checkbox"}}},
        {"layouts/10044-Gridline.xml",
         {{11104, "controlgroup"},
          {11082, "radiobutton"},
          {11083, "radiobutton"},
          {11085, "popupmenu"},
          {11086, "colorpopup"},
          {11088, "linesizepopup"},
          {11092, "checkbox"},
          {11093, "checkbox"},
          {11095, "checkbox"},
          {11096, "checkbox"},
          {11098, "spinbox"}}},
        {"layouts/10043-Dateline.xml",
         {{11081, "popupmenu"},
          {11060, "checkbox"},
          {11063, "colorpopup"},
          {11065, "patternpopup"},
          {11062, "linesizepopup"},
          {11083, "spinbox"},
          {10103, "controlgroup"},
          {11072, "radiobutton"},
          {11075, "radiobutton"},
          {11073, "spinbox"},
          {11077, "datetime"},
          {11079, "datetime"},
          {11067, "groupbox"}}},
        {"layouts/10049-WorkCalendar.xml",
         {{1039, "workcalendar"},  {1042, "workcalendar"},      {1043, "listview"},
          {1052, "listview"},      {1047, "popupmenu"},         {1048, "spinbox"},
          {1049, "checkbox"},      {1051, "workcalendarpopup"}, {1044, "pushbutton"},
          {1045, "pushbutton"},    {1105, "pushbutton"},        {1106, "pushbutton"},
          {1107, "pushbutton"},    {1054, "pushbutton"},        {1060, "pushbutton"},
          {1059, "pushbutton"},    {1061, "groupbox"},          {1066, "customcontrol"},
          {1067, "customcontrol"}, {1068, "customcontrol"},     {1069, "customcontrol"},
          {1041, "datetime"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        XML::CXMLDocument doc;
        const std::string path = uitest::ResourcesFolder() + "/" + c.file;
        const XML::CXMLObject* root = doc.ReadXMLStream(path.c_str());
        ASSERT_NE(root, nullptr);
        // Must start empty for each file. A pane left over from an earlier layout could otherwise
        // stand in for one that is missing here.
        std::map<Long, std::string> found;
        std::vector<const XML::CXMLObject*> stack{root};
        while (!stack.empty()) {
            const XML::CXMLObject* e = stack.back();
            stack.pop_back();
            if (const XML::CXMLObject* info = e->FindEmbeddedChild(std::string("paneinfo"), false)) {
                Long id = 0;
                if (VADIZ::cResourceParser::GetLong(*info, "id", id)) found[id] = e->GetXMLTag();
            }
            for (const XML::CXMLObject* child : e->GetObjects()) stack.push_back(child);
        }
        for (const auto& [id, element] : c.panes) {
            SCOPED_TRACE(id);
            // The trace above adds the pane id to the message, which would otherwise show the two
            // element names alone.
            EXPECT_EQ(found[id], element);
        }
    }
    // Text ids that must not be empty, by strings resource. The ids of seven and eight digits
    // begin with the number of a pane in the table above: 2003001 goes with list view 2003, and
    // 11085001 with popup menu 11085. Resources 800, 801 and 813 have no layout in that table and
    // are read for their texts alone.
    struct Texts {
        Long resource;
        std::vector<Long> ids;
    } texts[] = {
        {9905, {1003, 1006001, 1006002, 1006003}},
        {10047, {101, 2003001, 2003002, 2004, 2005, 2006, 2007}},
        {10046, {13001, 13002, 13003, 13004, 13005, 13006}},
        {10044, {11085001, 11085002}},
        {10043, {11081001, 11081013}},
        {10049, {1049, 1049001, 1049002, 1043001, 1043002, 1043003, 1052001, 1052002}},
        {801, {204, 205, 206, 129, 145, 255, 256, 257, 258}},
        {1730, {10010, 10040, 10060, 10070, 10080}},
        {1735, {10010, 10080, 1006001}},
        {1740, {1004, 1006, 1007, 10010}},
        {1745, {1004, 1005, 1006, 1100, 2001, 2002, 2003, 2004, 2005, 2007, 2011}},
        {1750, {10011, 10012, 10013, 10041, 10042, 10051, 10052}},
        {800, {1}},
        {813, {15}},
    };
    for (const Texts& t : texts) {
        SCOPED_TRACE(t.resource);
        std::unique_ptr<VADIZ::cDialogStrings> strings(cResourceManager::ReadDialogStrings(t.resource));
        // A missing strings resource ends the test here, because the loop below follows the
        // pointer; the resources after it are then not looked at.
        ASSERT_NE(strings, nullptr);
        // The id is streamed into the message, as only the resource number is in the trace.
        for (Long id : t.ids) EXPECT_FALSE(strings->GetString(id).empty()) << id;
    }
}
