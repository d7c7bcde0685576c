// The resource view's context menus: which menu a context click opens, how each sets its items
// before it shows, and what the items picked through a scripted platform menu do.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/cObj.h"
#include "core/platform/PlatformHosts.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "support/GanttFixture.h"
#include "support/RecordingScheduleDialogs.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/resource/edit/IResourceEditHost.h"
#include "views/resource/menu/cRsrcCMen.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/actions/cActnColView.h"
#include "views/schedule/actions/rActnColA.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/menus/IContextMenuHelpHost.h"

namespace {

std::string RsrcCMenTest_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// A menu as text items: "-" a separator, "*" before a checked item, "!" before a disabled one.
std::vector<std::string> RsrcCMenTest_Items(const rContextMenu& menu) {
    std::vector<std::string> out;
    for (const rContextMenuItem& item : menu.items) {
        std::string s = item.checked ? "*" : "";
        if (!item.enabled && !item.separator) s += "!";
        s += item.separator ? "-" : RsrcCMenTest_Utf8(item.title);
        out.push_back(s);
    }
    return out;
}

// The platform's menus: each shown menu is kept as text and the next scripted item is picked.
class RsrcCMenTest_Menus : public IContextMenuHost {
public:
    std::deque<Int> picks;
    std::vector<std::vector<std::string>> shown;
    std::vector<std::string> help;

    RsrcCMenTest_Menus() {
        ContextMenuHost_Set(this);
        setLastMouseClickEvent(std::make_shared<IPlatformEvent>());
    }
    ~RsrcCMenTest_Menus() override {
        ContextMenuHost_Set(nullptr);
        setLastMouseClickEvent(nullptr);
    }
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return true; }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point, const cStr* helpTitle,
                                           const cStr*, Int* menuId, Int* item) override {
        shown.push_back(RsrcCMenTest_Items(menu));
        help.push_back(helpTitle ? "help" : "");
        if (picks.empty()) return ContextMenuChoice::kNothing;
        *menuId = c_ContextMenu::kMainMenuID;
        *item = picks.front();
        picks.pop_front();
        return ContextMenuChoice::kItem;
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }
    // Item n of the last menu shown; empty when there is none.
    std::string Item(size_t n) const {
        return !shown.empty() && n >= 1 && n <= shown.back().size() ? shown.back()[n - 1] : "";
    }
};

// The first handler of the chain: records the commands the menus run.
class RsrcCMenTest_Commands : public CommandHandler {
public:
    std::vector<std::string> commands;
    bool executeCommand(ULong id, void*) override {
        std::string name;
        for (int shift = 24; shift >= 0; shift -= 8) name += char((id >> shift) & 0xFF);
        commands.push_back(name);
        return true;
    }
};

class RsrcCMenTest_Chain : public cScheduleChainHost {
public:
    CommandHandler* TextEditingHandler() override { return recorder; }
    CommandHandler* recorder = nullptr;
};

class RsrcCMenTest_Window : public CommandHandler {};

// Every help index is found, in one file.
class RsrcCMenTest_Help : public IContextMenuHelpHost {
public:
    RsrcCMenTest_Help() { ContextMenuHelpHost_Set(this); }
    ~RsrcCMenTest_Help() override { ContextMenuHelpHost_Set(nullptr); }
    std::vector<Long> asked;
    bool GetHelpFile(Long index, std::wstring& path) override {
        asked.push_back(index);
        path = L"/help/resource-view.html";
        return true;
    }
};

// The resource view format dialog, recorded with the other dialogs.
class RsrcCMenTest_FormatDialog : public IResourceViewDialogs {
public:
    explicit RsrcCMenTest_FormatDialog(std::vector<std::string>& calls) : mCalls(calls) {
        ResourceViewDialogs_Set(this);
    }
    ~RsrcCMenTest_FormatDialog() override { ResourceViewDialogs_Set(nullptr); }
    bool ShowFormatResource(cRsrcSRE&, Int tab) override {
        mCalls.push_back("formatResource " + std::to_string(tab));
        return false;
    }

private:
    std::vector<std::string>& mCalls;
};

// The resource row format dialog, recorded with the other dialogs.
class RsrcCMenTest_RowFormat : public IResourceEditHost {
public:
    explicit RsrcCMenTest_RowFormat(std::vector<std::string>& calls) : mCalls(calls) {
        ResourceEditHost_Set(this);
    }
    ~RsrcCMenTest_RowFormat() override { ResourceEditHost_Set(nullptr); }
    Int AskRateChange(cVPlnDB*, UInt, UInt, const cStr&) override { return kRateCancel; }
    void ShowFormatResourceRow(cUtil&, Int tab) override {
        mCalls.push_back("rowFormat " + std::to_string(tab));
    }

private:
    std::vector<std::string>& mCalls;
};

// A pending edit that refuses to finish, as a cell whose text cannot be read.
class RsrcCMenTest_RefusingEdit : public cUtil {
public:
    explicit RsrcCMenTest_RefusingEdit(IUtilViewHost& host) : cUtil(host, Rect{0, 0, 10, 10}) {}
    Int utilityType() const override { return 5; }
    bool Util_Ent_Sel() override { return false; }
};

// The fixture's document with all three data lines shown, the resource editor displayed in the
// front window, a recorder first in the command chain and the dialogs recorded.
struct RsrcCMenTest_Fixture : ResourceFixture {
    RsrcCMenTest_Fixture() {
        for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
            report->RsrcSRpt_Show_RsrcDataLine(id);
        report->RsrcSRpt_VDate_RsrcData_Line_Hth();
        editor = MakeResourceEditor(host, doc, report);
        editor->SRE_VDate(false, false);
        window = new RsrcCMenTest_Window;
        chain.window = window;
        chain.shown = editor;
        chain.recorder = &commands;
    }
    ~RsrcCMenTest_Fixture() {
        CurEditUtil = nullptr;
        DISP_Obj(editor);
        DISP_Obj(window);
    }
    void SelectRows(std::initializer_list<Long> lines) {
        editor->SRE_Set_Sel(0, 0, 0);
        for (Long line : lines) editor->SRE_Flag_Item_Sel(kSel_Rows, true, false, Cell_SelTL(line, 0));
    }
    void SelectCell(Long line, UInt column) {
        editor->SRE_Set_Sel(0, 0, 0);
        editor->SRE_Flag_Item_Sel(kSel_Cells, true, false, Cell_SelTL(line, column));
    }
    rSREA TitleHit(Long line, Long dataLine) const {
        rSREA a;
        a.type = cRsrcSRE::kHit_DataTitle;
        a.line = line;
        cRsrcSRE::RsrcSREA_Set_DataLine(&a, dataLine);
        return a;
    }
    // The compacted state of each shown data line of the line's row, by data-line number.
    std::vector<bool> Compacted(Long line) const {
        std::vector<bool> out;
        cRsrcData* row = editor->RsrcSRE_RsrcData(line);
        for (Long n = 1; row && n <= report->RsrcSRpt_NumDataLines(); ++n)
            out.push_back(row->RsrcData_RsrcDataLine_Compacted(report->RsrcSRpt_DataLineDisTbl_DataID(n)));
        return out;
    }

    cGanttFixtureHost host;
    cRsrcSRE* editor = nullptr;
    cRecordingScheduleDialogs dialogs;
    RsrcCMenTest_FormatDialog formatDialog{dialogs.calls};
    RsrcCMenTest_RowFormat rowFormat{dialogs.calls};
    RsrcCMenTest_Commands commands;
    RsrcCMenTest_Chain chain;
    RsrcCMenTest_Menus menus;
    RsrcCMenTest_Help help;
    CommandHandler* window = nullptr;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST(RsrcCMenTest, EveryResourceMenuListShipsWithTheItemsItsHandlerCountsOn) {
    struct Case {
        Int list;
        size_t items;
    } cases[] = {{342, 21}, {343, 10}, {345, 2}, {346, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list);
        c_ContextMenu menu(c.list);
        ASSERT_NE(menu.MainMenu(), nullptr);
        EXPECT_EQ(menu.MainMenu()->items.size(), c.items);
    }
    for (Long index : {98, 99, 100, 101, 102}) {
        cStr text;
        text.Str_Get_From_XML_StringCollection(805, index, cStr::kXMLStrings);
        EXPECT_FALSE(text.Str_Empty()) << "805/" << index;
    }
}

// The action column's menu shows only for selected rows; 15 and 16 are always disabled, every
// other item enabled, and the menu names help index 6999.
TEST(RsrcCMenTest, TheActionColumnMenuShowsOnlyForRowsWithExpandAndCollapseDisabled) {
    RsrcCMenTest_Fixture f;
    const Long line = f.LineOf(f.resourceB);
    const rActnColA hit;
    f.SelectCell(line, 1);
    EXPECT_FALSE(cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(f.editor, Point{10, 10}, hit));
    EXPECT_TRUE(f.menus.shown.empty());

    f.SelectRows({line});
    EXPECT_TRUE(cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(f.editor, Point{10, 10}, hit));
    ASSERT_EQ(f.menus.shown.size(), 1u);
    for (size_t n = 1; n <= 21; ++n) {
        SCOPED_TRACE(n);
        const std::string item = f.menus.Item(n);
        if (item == "-") continue;
        EXPECT_EQ(item[0] == '!', n == 15 || n == 16) << item;
    }
    EXPECT_EQ(f.help.asked, std::vector<Long>{6999});
    EXPECT_EQ(f.menus.help.back(), "help");
}

// Items that hand a command to the current handler, and those that open a dialog.
TEST(RsrcCMenTest, TheActionColumnItemsRunTheirCommandsAndDialogs) {
    struct Case {
        Int item;
        Strings commands;
    } cases[] = {
        {1, {"cut "}},  {2, {"copy"}}, {3, {"past"}}, {5, {"clea"}},
        {13, {"RePr"}}, {4, {}},       {7, {}},       {20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        RsrcCMenTest_Fixture f;
        f.SelectRows({f.LineOf(f.resourceA)});
        f.menus.picks.push_back(c.item);
        cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(f.editor, Point{10, 10}, rActnColA{});
        EXPECT_EQ(f.commands.commands, c.commands);
        EXPECT_TRUE(f.dialogs.calls.empty());
    }
}

// Hiding the selected rows takes them off the view model's lines; showing only them keeps them.
TEST(RsrcCMenTest, TheActionColumnHidesTheSelectedRowsOrShowsOnlyThem) {
    struct Case {
        Int item;
        bool aShown, bShown, cShown;
    } cases[] = {{11, false, true, true}, {12, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        RsrcCMenTest_Fixture f;
        f.SelectRows({f.LineOf(f.resourceA)});
        f.menus.picks.push_back(c.item);
        cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(f.editor, Point{10, 10}, rActnColA{});
        EXPECT_EQ(f.LineOf(f.resourceA) != 0, c.aShown);
        EXPECT_EQ(f.LineOf(f.resourceB) != 0, c.bShown);
        EXPECT_EQ(f.LineOf(f.resourceC) != 0, c.cShown);
    }
}

// Expand and compact act on every shown data line of every selected row, by data-line number:
// with only the assignment-bars line shown, data line 1 is the line of id 3.
TEST(RsrcCMenTest, ExpandAndCollapseActOnTheShownDataLinesOfTheSelectedRows) {
    RsrcCMenTest_Fixture f;
    const Long a = f.LineOf(f.resourceA), b = f.LineOf(f.resourceB), c = f.LineOf(f.resourceC);
    const std::vector<bool> compacted = f.Compacted(c);
    f.SelectRows({a, b});
    cRsrcCMen::RsrcCMen_ContextClick_Expand(f.editor);
    EXPECT_EQ(f.Compacted(a), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.Compacted(b), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.Compacted(c), compacted);
    cRsrcCMen::RsrcCMen_ContextClick_Collapse(f.editor);
    EXPECT_EQ(f.Compacted(a), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(f.Compacted(b), (std::vector<bool>{true, true, true}));

    f.report->RsrcSRpt_Hide_RsrcDataLine(1);
    f.report->RsrcSRpt_Hide_RsrcDataLine(1);
    ASSERT_EQ(f.report->RsrcSRpt_DataLineDisTbl_DataID(1), cRsrcData::kAssignmentBars);
    f.editor->SRE_VDate(false, false);
    f.SelectRows({b});
    const Int before = f.editor->SRE_LineHth(b);
    cRsrcCMen::RsrcCMen_ContextClick_Expand(f.editor);
    EXPECT_FALSE(f.RowB()->RsrcData_RsrcDataLine_Compacted(cRsrcData::kAssignmentBars));
    EXPECT_GT(f.editor->SRE_LineHth(b), before);
    // Without a view nothing happens.
    cRsrcCMen::RsrcCMen_ContextClick_Expand(nullptr);
}

// Choosing the second row-format item opens the row format in mode 2 and keeps the selection.
TEST(RsrcCMenTest, TheRowFormatItemsKeepTheSelection) {
    RsrcCMenTest_Fixture f;
    const Long line = f.LineOf(f.resourceB);
    f.SelectRows({line});
    for (Int item : {18, 19}) {
        SCOPED_TRACE(item);
        f.dialogs.calls.clear();
        f.menus.picks.push_back(item);
        cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(f.editor, Point{10, 10}, rActnColA{});
        EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
        EXPECT_EQ(SelTable_DisplayLines(f.editor->SRE_SelTbl()), std::vector<Long>{line});
        EXPECT_TRUE(f.commands.commands.empty());
        EXPECT_EQ(f.dialogs.calls, Strings{"rowFormat " + std::to_string(item - 17)});
    }
}

// The contents menu checks what the assignment-bars line shows and enables 1 to 6; its items act
// only while a resource view is the front window's displayed view.
TEST(RsrcCMenTest, TheContentsMenuChecksBarsAndAllocationsAndActsOnlyWithAFrontResourceView) {
    struct Flags {
        bool bars, alloc;
    } flags[] = {{true, true}, {true, false}, {false, true}};
    for (const Flags& fl : flags) {
        SCOPED_TRACE(testing::Message() << fl.bars << fl.alloc);
        RsrcCMenTest_Fixture f;
        f.report->RsrcSRpt_Set_ShowBars(fl.bars);
        f.report->RsrcSRpt_Set_ShowAlloc(fl.alloc);
        EXPECT_TRUE(cRsrcCMen::RsrcCMen_ContextClick_SchedCont(f.editor, Point{10, 10}, rSREA{}));
        ASSERT_EQ(f.menus.shown.size(), 1u);
        EXPECT_EQ(f.menus.Item(9)[0] == '*', fl.bars);
        EXPECT_EQ(f.menus.Item(10)[0] == '*', fl.alloc);
        for (size_t n = 1; n <= 6; ++n) EXPECT_NE(f.menus.Item(n)[0], '!') << n;
        EXPECT_EQ(f.help.asked, std::vector<Long>{6203});
    }

    struct Case {
        Int item;
        Strings calls;
    } cases[] = {
        {1, {"formatResource 1"}}, {2, {}},          {3, {"ranges"}},
        {4, {"layouts"}},          {5, {"filters"}}, {6, {"sorts"}},
        {7, {"macros"}},           {8, {}},          {11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        RsrcCMenTest_Fixture f;
        f.menus.picks.push_back(c.item);
        cRsrcCMen::RsrcCMen_ContextClick_SchedCont(f.editor, Point{10, 10}, rSREA{});
        EXPECT_EQ(f.dialogs.calls, c.calls);
        // Another view in front: the menu still shows, the item does nothing.
        f.chain.shown = f.window;
        f.dialogs.calls.clear();
        f.menus.picks.push_back(c.item);
        cRsrcCMen::RsrcCMen_ContextClick_SchedCont(f.editor, Point{10, 10}, rSREA{});
        EXPECT_EQ(f.menus.shown.size(), 2u);
        EXPECT_TRUE(f.dialogs.calls.empty());
    }
}

// Item 1 of the data-title menu names what it will do to the clicked data line; the titles of
// the shown data views are checked; the menu names help index 5013.
TEST(RsrcCMenTest, TheDataTitleMenuNamesCompactOrExpandAndChecksTheShownDataViews) {
    RsrcCMenTest_Fixture f;
    const Long line = f.LineOf(f.resourceB);
    cStr compact, expand;
    compact.Str_Get_From_XML_StringCollection(805, 98, cStr::kXMLStrings);
    expand.Str_Get_From_XML_StringCollection(805, 99, cStr::kXMLStrings);
    for (bool compacted : {true, false}) {
        SCOPED_TRACE(compacted);
        f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(line, 2, compacted);
        EXPECT_TRUE(
            cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(f.editor, Point{10, 10}, f.TitleHit(line, 2)));
        EXPECT_EQ(f.menus.Item(1), RsrcCMenTest_Utf8(compacted ? expand : compact));
        EXPECT_EQ(f.menus.shown.back().size(), 10u);
        for (size_t n : {4, 5, 6}) EXPECT_EQ(f.menus.Item(n)[0], '*') << n;
        for (size_t n = 1; n <= 10; ++n) EXPECT_NE(f.menus.Item(n)[0], '!') << n;
    }
    EXPECT_EQ(f.help.asked, (std::vector<Long>{5013, 5013}));

    f.report->RsrcSRpt_Hide_RsrcDataLine(f.report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kHourUsage));
    f.editor->SRE_VDate(false, false);
    cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(f.editor, Point{10, 10}, f.TitleHit(line, 1));
    EXPECT_EQ(f.menus.Item(4)[0], '*');
    EXPECT_NE(f.menus.Item(5)[0], '*');
    EXPECT_EQ(f.menus.Item(6)[0], '*');
}

TEST(RsrcCMenTest, TheDataTitleMenuRunsTheFontCommandAndOpensTheSummaryGraphsOfTheLayout) {
    struct Case {
        Int item;
        Strings commands, calls;
    } cases[] = {{8, {"FoFo"}, {}}, {10, {}, {"layoutEdit 2"}}, {3, {}, {}}, {7, {}, {}}, {9, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        RsrcCMenTest_Fixture f;
        f.menus.picks.push_back(c.item);
        cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(f.editor, Point{10, 10},
                                                       f.TitleHit(f.LineOf(f.resourceA), 3));
        EXPECT_EQ(f.commands.commands, c.commands);
        EXPECT_EQ(f.dialogs.calls, c.calls);
    }
}

// The data-summary menu's one item is the font command; the data-item menu's second item the
// information form of the selected bar. Each names its help.
TEST(RsrcCMenTest, TheDataSummaryAndDataItemMenusNameTheirHelpAndRunTheirItems) {
    RsrcCMenTest_Fixture f;
    f.menus.picks.push_back(1);
    EXPECT_TRUE(cRsrcCMen::RsrcCMen_ContextClick_RsrcDataSummary(f.editor, Point{10, 10}));
    EXPECT_EQ(f.commands.commands, Strings{"FoFo"});
    f.commands.commands.clear();
    f.menus.picks.push_back(2);
    EXPECT_TRUE(cRsrcCMen::RsrcCMen_ContextClick_RsrcDataItem(f.editor, Point{10, 10}, rSREA{}));
    ASSERT_EQ(f.menus.shown.size(), 2u);
    EXPECT_EQ(f.menus.shown[1].size(), 2u);
    EXPECT_TRUE(f.commands.commands.empty());
    EXPECT_EQ(f.help.asked, (std::vector<Long>{6202, 6205}));
}

// The resource view format dialog, recorded with the other dialogs.
class RsrcCMenTest_FormatDialog : public IResourceViewDialogs {
public:
    explicit RsrcCMenTest_FormatDialog(std::vector<std::string>& calls) : mCalls(calls) {
        ResourceViewDialogs_Set(this);
    }
    ~RsrcCMenTest_FormatDialog() override { ResourceViewDialogs_Set(nullptr); }
    bool ShowFormatResource(cRsrcSRE&, Int tab) override {
        mCalls.push_back("formatResource " + std::to_string(tab));
        return false;
    }

private:
    std::vector<std::string>& mCalls;
};

// A pending edit that refuses to finish keeps every menu but the action column's from showing.
TEST(RsrcCMenTest, APendingEditThatIsRefusedKeepsTheMenusFromShowing) {
    RsrcCMenTest_Fixture f;
    RsrcCMenTest_RefusingEdit pending(f.host);
    CurEditUtil = &pending;
    const Long line = f.LineOf(f.resourceA);
    f.menus.picks = {1, 1, 1, 1};
    EXPECT_FALSE(cRsrcCMen::RsrcCMen_ContextClick_SchedCont(f.editor, Point{10, 10}, rSREA{}));
    EXPECT_FALSE(
        cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(f.editor, Point{10, 10}, f.TitleHit(line, 1)));
    EXPECT_FALSE(cRsrcCMen::RsrcCMen_ContextClick_RsrcDataItem(f.editor, Point{10, 10}, rSREA{}));
    EXPECT_FALSE(cRsrcCMen::RsrcCMen_ContextClick_RsrcDataSummary(f.editor, Point{10, 10}));
    EXPECT_TRUE(f.menus.shown.empty());
    EXPECT_TRUE(f.commands.commands.empty());
    f.SelectRows({line});
    CurEditUtil = &pending;
    EXPECT_TRUE(cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(f.editor, Point{10, 10}, rActnColA{}));
    EXPECT_EQ(f.menus.shown.size(), 1u);
    CurEditUtil = nullptr;
}

// A context click picks the menu by what lies under the pointer: a data-line title, the summary
// band of a compacted data line, the row's text part, or the row actions of the action column.
TEST(RsrcCMenTest, AContextClickOpensTheMenuOfWhatLiesUnderThePointer) {
    RsrcCMenTest_Fixture f;
    const Long line = f.LineOf(f.resourceB);
    cRsrcData* row = f.RowB();
    ASSERT_NE(row, nullptr);
    const Rect title = row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 2);
    const Rect data1 = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 1);
    const Int x =
        f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(f.report->SRpt_StartMom().day + 4, 720));
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(line, &top, &bottom);
    f.report->SRpt_Set_ShowDateLines(false);
    struct Case {
        const char* where;
        Point p;
        Long help;
    } cases[] = {
        {"title of data line 2", Point{Int(title.top + 12), Int(title.left + 8)}, 5013},
        {"summary of data line 1", Point{Int(data1.top + 12), x}, 6202},
        {"text part", Point{Int(top + 8), x}, 6203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        f.help.asked.clear();
        EXPECT_TRUE(f.editor->Util_Context_Click(c.p));
        EXPECT_EQ(f.help.asked, std::vector<Long>{c.help});
    }

    ASSERT_TRUE(f.editor->VPlnSRE_ActnCol_Shown());
    Rect cell;
    f.editor->VPlnSRE_ActnColView()->ActnCol_Get_Cell_Rect(line, 1, cell);
    const Point inCell{Int((cell.top + cell.bottom) / 2), Int((cell.left + cell.right) / 2)};
    // The click selects the row first, so the row actions show even after a cell selection.
    f.help.asked.clear();
    f.SelectCell(line, 1);
    EXPECT_TRUE(f.editor->Util_Context_Click(inCell));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
    EXPECT_EQ(f.help.asked, std::vector<Long>{6999});
}

// Items 9 and 10 of the contents menu switch what the assignment-bars line shows; one of the two
// always stays on.
TEST(RsrcCMenTest, TheContentsMenuSwitchesTheAssignmentBarsAndAllocations) {
    struct Case {
        bool bars, alloc;
        Int item;
        bool barsAfter, allocAfter;
    } cases[] = {
        {true, true, 9, false, true},  {true, true, 10, true, false},  {false, true, 9, true, true},
        {true, false, 9, false, true}, {false, true, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bars << c.alloc << " item " << c.item);
        RsrcCMenTest_Fixture f;
        f.report->RsrcSRpt_Set_ShowBars(c.bars);
        f.report->RsrcSRpt_Set_ShowAlloc(c.alloc);
        f.menus.picks.push_back(c.item);
        cRsrcCMen::RsrcCMen_ContextClick_SchedCont(f.editor, Point{10, 10}, rSREA{});
        EXPECT_EQ(f.report->RsrcSRpt_ShowBars(), c.barsAfter);
        EXPECT_EQ(f.report->RsrcSRpt_ShowAlloc(), c.allocAfter);
    }
}

// Item 1 gives every selected data-line title the opposite of the clicked line's compaction;
// item 2 hides the clicked data line and items 4 to 6 show or hide data views 1 to 3, each kept
// in the current layout.
TEST(RsrcCMenTest, TheDataTitleItemsCompactTheSelectedLinesAndShowOrHideDataLines) {
    RsrcCMenTest_Fixture f;
    const Long a = f.LineOf(f.resourceA), b = f.LineOf(f.resourceB);
    f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(a, 2, true);
    f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(b, 2, false);
    f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(b, 3, true);
    f.editor->SRE_Set_Sel(0, 0, 0);
    for (const rSelTL& l : {cRsrcSRE::RsrcSRE_DataLine_SelTL(a, 2), cRsrcSRE::RsrcSRE_DataLine_SelTL(b, 2),
                            cRsrcSRE::RsrcSRE_DataLine_SelTL(b, 3)})
        f.editor->SRE_Flag_Item_Sel(cRsrcSRE::kSel_DataTitles, true, false, l);
    // Clicked on A's compacted line 2: all three expand.
    f.menus.picks.push_back(1);
    cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(f.editor, Point{10, 10}, f.TitleHit(a, 2));
    EXPECT_FALSE(f.RowA()->RsrcData_RsrcDataLine_Compacted(2));
    EXPECT_FALSE(f.RowB()->RsrcData_RsrcDataLine_Compacted(2));
    EXPECT_FALSE(f.RowB()->RsrcData_RsrcDataLine_Compacted(3));

    struct Case {
        Int item;
        Long dataLine;
        std::vector<Long> shownAfter;
    } cases[] = {
        {2, 2, {1, 3}},     // hides the clicked data line (data view 2)
        {5, 1, {1, 2, 3}},  // shows data view 2 again
        {4, 1, {2, 3}},     // hides data view 1
        {6, 1, {2}},        // hides data view 3
        {6, 1, {2, 3}},     // shows it again
        {2, 1, {3}},        // hides data line 1, now data view 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        f.menus.picks.push_back(c.item);
        cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(f.editor, Point{10, 10}, f.TitleHit(a, c.dataLine));
        std::vector<Long> shown;
        for (Long n = 1; n <= f.report->RsrcSRpt_NumDataLines(); ++n)
            shown.push_back(f.report->RsrcSRpt_DataLineDisTbl_DataID(n));
        EXPECT_EQ(shown, c.shownAfter);
    }
    // The current layout keeps what the menu showed last: applied again, it undoes a change made
    // behind its back.
    f.report->RsrcSRpt_Show_RsrcDataLine(1);
    cVPlnLayoutTbl* layouts = f.report->VPlnSRpt_LayoutTbl();
    ASSERT_NE(layouts, nullptr);
    ASSERT_NE(layouts->VPlnLayoutTbl_VPlnLayout(f.report->VPlnSRpt_CurLayoutID()), nullptr);
    layouts->VPlnLayoutTbl_Apply_Layout(f.report->VPlnSRpt_CurLayoutID(), f.report, false, false);
    EXPECT_EQ(f.report->RsrcSRpt_NumDataLines(), 1);
    EXPECT_EQ(f.report->RsrcSRpt_DataLineDisTbl_DataID(1), cRsrcData::kAssignmentBars);
}

// Item 1 of the data-item menu deletes the selected assignment bar after the tip before deleting
// assignments; declining the tip keeps it.
TEST(RsrcCMenTest, TheDataItemMenuDeletesTheSelectedAssignmentAfterItsTip) {
    for (bool goOn : {true, false}) {
        SCOPED_TRACE(goOn);
        RsrcCMenTest_Fixture f;
        ScriptedPrompts prompts;
        prompts.tipAnswers = {goOn};
        const Long line = f.LineOf(f.resourceA);
        const Long dataLine = f.report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
        f.editor->SRE_Set_Sel(0, 0, 0);
        f.editor->SRE_Flag_Item_Sel(kSel_Items, true, true, Item_SelTL(line, UInt(dataLine), f.bars[1]));
        f.menus.picks.push_back(1);
        EXPECT_TRUE(cRsrcCMen::RsrcCMen_ContextClick_RsrcDataItem(f.editor, Point{10, 10}, rSREA{}));
        cAssignDB* store = f.doc->getAssignDB();
        EXPECT_EQ(store->getAssignment(f.bars[1], f.resourceA) == nullptr, goOn);
        EXPECT_NE(store->getAssignment(f.bars[1], f.resourceB), nullptr);
        EXPECT_EQ(prompts.Tips(), std::vector<Long>{135});
        // The deletion's undo goes before its document.
        DISP_CurCmnd();
    }
}

// The line of a selected assignment bar shows a resource: its information item opens the form
// of the bar's own activity, not of a record numbered as the resource.
TEST(RsrcCMenTest, TheDataItemInformationOpensTheFormOfTheBarsActivity) {
    struct Forms : IScheduleFormsHost {
        Forms() { ScheduleFormsHost_Set(this); }
        ~Forms() override { ScheduleFormsHost_Set(nullptr); }
        bool ShowActivityInfo(cUtil&, UInt activity, UInt bar, UInt, UInt) override {
            opened.push_back({activity, bar});
            return true;
        }
        void ShowFormatRow(cUtil&, Int) override {}
        std::vector<std::pair<UInt, UInt>> opened;
    } forms;
    RsrcCMenTest_Fixture f;
    // The window's schedule editor takes the form; the resource editor stands in for it.
    f.host.window = f.window;
    f.chain.schedule = f.editor;
    const Long line = f.LineOf(f.resourceA);
    const Long dataLine = f.report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
    const UInt bar = f.bars[1];
    const UInt activity = UInt(f.doc->DB_Get_Int(kBarsFile, kBarsFile, 27, bar));
    ASSERT_GT(activity, 0u);
    ASSERT_NE(activity, f.resourceA);
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_Flag_Item_Sel(kSel_Items, true, true, Item_SelTL(line, UInt(dataLine), bar));
    f.menus.picks.push_back(2);
    EXPECT_TRUE(cRsrcCMen::RsrcCMen_ContextClick_RsrcDataItem(f.editor, Point{10, 10}, rSREA{}));
    EXPECT_EQ(forms.opened, (std::vector<std::pair<UInt, UInt>>{{activity, bar}}));
}
