// The resource view's own commands: the data lines shown and stored in the layout, bars and
// allocations of the assignment-bars line (one always on), expanding and collapsing data lines
// of all rows, of the selected rows and of the selected data-line titles (and nothing for other
// selections), the clicked data line's toggle over the selection, the dialogs the commands open,
// the font command, the people picker and the project menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/cObj.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "support/BuiltDialogs.h"
#include "support/GanttFixture.h"
#include "support/RecordingScheduleDialogs.h"
#include "support/ScheduleChainHost.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/menu/MenuItem.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/resource/row/cRsrcData.h"

namespace {

// A command id from its four characters, as the menus pass it.
ULong RsrcCommandsTest_Id(const char* s) {
    ULong id = 0;
    for (int i = 0; i < 4; ++i) id = (id << 8) | ULong(static_cast<unsigned char>(s[i]));
    return id;
}

// The font command's two ends: the resource row format of the view and the next handler.
class RsrcCommandsTest_Next : public CommandHandler {
public:
    void formatFont(void*) override { calls.push_back("next font"); }
    void switchToResourceView(void*) override { calls.push_back("next resource view"); }
    std::vector<std::string> calls;
};

class RsrcCommandsTest_View : public cRsrcSRE {
public:
    RsrcCommandsTest_View(IUtilViewHost& host, cVPlnDB* db, cRsrcSRpt* report, RsrcCommandsTest_Next& next)
        : cRsrcSRE(host, db, report), mNext(next) {}
    CommandHandler* nextCommandHandler() const override { return &mNext; }
    void VPlnSRE_Show_Record_Format(Int tab) override {
        mNext.calls.push_back("row format " + std::to_string(tab));
    }

private:
    RsrcCommandsTest_Next& mNext;
};

class RsrcCommandsTest_Dialogs : public IResourceViewDialogs,
                                 public IPeoplePickerHost,
                                 public IProjectMenuHost {
public:
    RsrcCommandsTest_Dialogs() {
        ResourceViewDialogs_Set(this);
        PeoplePickerHost_Set(this);
        ProjectMenuHost_Set(this);
    }
    ~RsrcCommandsTest_Dialogs() override {
        ResourceViewDialogs_Set(nullptr);
        PeoplePickerHost_Set(nullptr);
        ProjectMenuHost_Set(nullptr);
    }
    bool ShowFormatResource(cRsrcSRE&, Int tab) override {
        calls.push_back("formatResource " + std::to_string(tab));
        return false;
    }
    Long CreateResourcesFromAddressBook(cVPlnDB&, std::vector<UInt>& ids) override {
        calls.push_back("people");
        ids.assign(size_t(made), 0);
        return made;
    }
    std::wstring outlineMenuName() override { return L"Outline"; }
    void* sharedResourceOutlineMenu() override { return &menu; }

    std::vector<std::string> calls;
    Long made = 0;
    int menu = 0;
};

// The fixture's document with all three data lines shown, every data line compacted, and the
// resource editor the window shows as its current view.
struct RsrcCommandsTest_Fixture : ResourceFixture {
    RsrcCommandsTest_Fixture() {
        for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
            report->RsrcSRpt_Show_RsrcDataLine(id);
        report->RsrcSRpt_VDate_RsrcData_Line_Hth();
        editor = new RsrcCommandsTest_View(host, doc, report, next);
        editor->SRE_VDate(false, false);
        for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line)
            for (Long n = 1; n <= 3; ++n) editor->RsrcSRE_Flag_RsrcDataLine_Compacted(line, n, true);
        chain.window = &window;
        chain.shown = editor;
    }
    ~RsrcCommandsTest_Fixture() { DISP_Obj(editor); }

    bool Run(const char* id) { return editor->executeCommand(RsrcCommandsTest_Id(id), nullptr); }
    std::pair<bool, bool> Update(const char* id) const {
        bool checked = true, enabled = false;
        editor->updateCommand(RsrcCommandsTest_Id(id), checked, enabled, nullptr);
        return {checked, enabled};
    }
    // Whether the line's row has the data line of the id compacted.
    bool Compacted(Long line, Long id) const {
        const cRsrcData* row = editor->RsrcSRE_RsrcData(line);
        return row && row->RsrcData_RsrcDataLine_Compacted(id);
    }
    // The compaction of every data line of every row, "c" or "e" by line then id.
    std::string States() const {
        std::string s;
        for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
            if (line > 1) s += ' ';
            for (Long id = 1; id <= 3; ++id) s += Compacted(line, id) ? 'c' : 'e';
        }
        return s;
    }
    void Select(Int type, const std::vector<rSelTL>& entries) {
        editor->SRE_Clear_Selection();
        for (const rSelTL& l : entries) editor->SRE_Flag_Item_Sel(type, true, true, l);
    }

    cGanttFixtureHost host;
    RsrcCommandsTest_Next next;
    RsrcCommandsTest_View* editor = nullptr;
    CommandHandler window;
    cScheduleChainHost chain;
};

TEST(RsrcCommandsTest, TurningOffTheLastOfBarsAndAllocationsTurnsTheOtherOn) {
    struct Case {
        const char* command;
        bool bars, alloc;
        bool barsAfter, allocAfter;
    } cases[] = {
        {"SABa", true, false, false, true}, {"SABa", true, true, false, true},
        {"SABa", false, true, true, true},  {"SAWA", false, true, true, false},
        {"SAWA", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " from " << c.bars << c.alloc);
        RsrcCommandsTest_Fixture f;
        f.report->RsrcSRpt_Set_ShowBars(c.bars);
        f.report->RsrcSRpt_Set_ShowAlloc(c.alloc);
        ASSERT_TRUE(f.Run(c.command));
        EXPECT_EQ(f.report->RsrcSRpt_ShowBars(), c.barsAfter);
        EXPECT_EQ(f.report->RsrcSRpt_ShowAlloc(), c.allocAfter);
        EXPECT_EQ(f.Update("SABa"), std::make_pair(c.barsAfter, true));
        EXPECT_EQ(f.Update("SAWA"), std::make_pair(c.allocAfter, true));
    }
}

// A data line hidden by its command stays hidden when the current layout is applied again; its
// all-lines commands are disabled and expandAll expands only the others.
TEST(RsrcCommandsTest, AHiddenDataLineIsKeptInTheLayoutAndLeftOutOfExpandAll) {
    RsrcCommandsTest_Fixture f;
    EXPECT_EQ(f.Update("SRDU"), std::make_pair(true, true));
    ASSERT_TRUE(f.Run("SRDU"));
    EXPECT_FALSE(f.report->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kHourUsage));
    EXPECT_EQ(f.Update("SRDU"), std::make_pair(false, true));
    EXPECT_EQ(f.Update("SRPU"), std::make_pair(true, true));
    EXPECT_EQ(f.Update("SRAs"), std::make_pair(true, true));
    cVPlnLayoutTbl* layouts = f.report->VPlnSRpt_LayoutTbl();
    ASSERT_NE(layouts, nullptr);
    f.report->RsrcSRpt_Show_RsrcDataLine(cRsrcData::kHourUsage);
    layouts->VPlnLayoutTbl_Apply_Layout(f.report->VPlnSRpt_CurLayoutID(), f.report, false, false);
    EXPECT_FALSE(f.report->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kHourUsage));

    for (const char* id : {"EAWU", "CAWU"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(f.Update(id), std::make_pair(false, false));
    }
    for (const char* id : {"EAPU", "CAPU", "EAAs", "CAAs", "ExAl", "CoAl"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(f.Update(id), std::make_pair(false, true));
    }
    ASSERT_TRUE(f.Run("ExAl"));
    EXPECT_EQ(f.States(), "ece ece ece");
    ASSERT_TRUE(f.Run("CAAs"));
    EXPECT_EQ(f.States(), "ecc ecc ecc");
    ASSERT_TRUE(f.Run("CoAl"));
    EXPECT_EQ(f.States(), "ccc ccc ccc");

    // Shown again, it is stored again.
    ASSERT_TRUE(f.Run("SRDU"));
    layouts->VPlnLayoutTbl_Apply_Layout(f.report->VPlnSRpt_CurLayoutID(), f.report, false, false);
    EXPECT_TRUE(f.report->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kHourUsage));
}

// Expanding and collapsing the selected data lines: only selections of data-line titles and
// summaries name data lines. With cells (whose second value is a column) both commands are
// disabled and change nothing.
TEST(RsrcCommandsTest, ExpandAndCollapseSelectedActOnlyOnDataLineSelections) {
    struct Case {
        const char* name;
        Int type;
        bool acts;
    } cases[] = {
        {"data-line titles", cRsrcSRE::kSel_DataTitles, true},
        {"data-line summaries", cRsrcSRE::kSel_DataSummaries, true},
        {"cells", kSel_Cells, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RsrcCommandsTest_Fixture f;
        f.Select(c.type, {cRsrcSRE::RsrcSRE_DataLine_SelTL(1, 2), cRsrcSRE::RsrcSRE_DataLine_SelTL(3, 1)});
        EXPECT_EQ(f.Update("ExSe"), std::make_pair(false, c.acts));
        EXPECT_EQ(f.Update("CoSe"), std::make_pair(false, false));
        ASSERT_TRUE(f.Run("ExSe"));
        EXPECT_EQ(f.States(), c.acts ? "cec ccc ecc" : "ccc ccc ccc");
        EXPECT_EQ(f.Update("CoSe"), std::make_pair(false, c.acts));
        EXPECT_EQ(f.Update("ExSe"), std::make_pair(false, false));
        // Expanded by hand, a cell selection still collapses nothing.
        f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(1, 2, false);
        f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(3, 1, false);
        ASSERT_TRUE(f.Run("CoSe"));
        EXPECT_EQ(f.States(), c.acts ? "ccc ccc ccc" : "cec ccc ecc");
    }
}

// Rows: every shown data line of each selected row, whatever the selection holds.
TEST(RsrcCommandsTest, ExpandAndCollapseRowTakeEveryDataLineOfTheSelectedRows) {
    RsrcCommandsTest_Fixture f;
    f.Select(kSel_Rows, {rSelTL{2, 0, 0}});
    EXPECT_EQ(f.Update("ExRo"), std::make_pair(false, true));
    EXPECT_EQ(f.Update("CoRo"), std::make_pair(false, false));
    ASSERT_TRUE(f.Run("ExRo"));
    EXPECT_EQ(f.States(), "ccc eee ccc");
    EXPECT_EQ(f.Update("ExRo"), std::make_pair(false, false));
    EXPECT_EQ(f.Update("CoRo"), std::make_pair(false, true));
    f.Select(kSel_Cells, {Cell_SelTL(2, 1), Cell_SelTL(3, 1)});
    ASSERT_TRUE(f.Run("CoRo"));
    EXPECT_EQ(f.States(), "ccc ccc ccc");
}

// The clicked data line's state decides for every selected data line: from a compacted one
// all expand, from an expanded one all compact.
TEST(RsrcCommandsTest, TogglingFromTheClickedDataLineSetsEverySelectedOne) {
    RsrcCommandsTest_Fixture f;
    f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(2, 3, false);
    f.Select(cRsrcSRE::kSel_DataTitles,
             {cRsrcSRE::RsrcSRE_DataLine_SelTL(1, 1), cRsrcSRE::RsrcSRE_DataLine_SelTL(2, 3),
              cRsrcSRE::RsrcSRE_DataLine_SelTL(3, 2)});
    ASSERT_EQ(f.States(), "ccc cce ccc");
    f.editor->RsrcSRE_Flag_Sel_RsrcDataLines_Compacted(1, 1);
    EXPECT_EQ(f.States(), "ecc cce cec");
    f.editor->RsrcSRE_Flag_Sel_RsrcDataLines_Compacted(3, 2);
    EXPECT_EQ(f.States(), "ccc ccc ccc");
    // With a selection that names no data lines, the clicked one alone changes.
    f.Select(kSel_Cells, {Cell_SelTL(1, 3)});
    f.editor->RsrcSRE_Flag_Sel_RsrcDataLines_Compacted(2, 1);
    EXPECT_EQ(f.States(), "ccc ecc ccc");
}

TEST(RsrcCommandsTest, TheFormatCommandsOpenTheirDialogsOnTheirTabs) {
    struct Case {
        const char* command;
        const char* call;
    } cases[] = {
        {"FoVi", "formatResource 1"}, {"STRa", "formatResource 2"}, {"FDLi", "formatResource 3"},
        {"FGLi", "formatResource 4"}, {"Unhi", "layoutEdit 1"},     {"AGOp", "alignmentGrid 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        RsrcCommandsTest_Fixture f;
        RsrcCommandsTest_Dialogs dialogs;
        cRecordingScheduleDialogs schedule;
        ASSERT_TRUE(f.Run(c.command));
        std::vector<std::string> calls = dialogs.calls;
        calls.insert(calls.end(), schedule.calls.begin(), schedule.calls.end());
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
        EXPECT_EQ(f.Update(c.command).second, true);
    }
}

// The font command opens the resource row format on its Font tab for a row selection and
// leaves any other selection to the next handler.
TEST(RsrcCommandsTest, TheFontCommandFormatsRowsAndPassesTheRestOn) {
    RsrcCommandsTest_Fixture f;
    f.Select(kSel_Rows, {rSelTL{1, 0, 0}});
    ASSERT_TRUE(f.Run("FoFo"));
    f.Select(kSel_Cells, {Cell_SelTL(1, 1)});
    ASSERT_TRUE(f.Run("FoFo"));
    EXPECT_EQ(f.next.calls, (std::vector<std::string>{"row format 2", "next font"}));
}

TEST(RsrcCommandsTest, TheUpdatesOfTheViewAndTheSelection) {
    // Which selection enables them, with every dialog built.
    cBuiltDialogs built;
    RsrcCommandsTest_Fixture f;
    EXPECT_EQ(f.Update("SReV"), std::make_pair(true, false));
    ASSERT_TRUE(f.Run("SReV"));
    EXPECT_EQ(f.next.calls, std::vector<std::string>{"next resource view"});
    EXPECT_EQ(f.Update("SRIF"), std::make_pair(false, true));
    EXPECT_EQ(f.Update("sall"), std::make_pair(false, true));
    // Items: aligning and the activity form want a bar as the last selected item.
    EXPECT_EQ(f.Update("AlSe"), std::make_pair(false, false));
    EXPECT_EQ(f.Update("SAIF"), std::make_pair(false, false));
    f.Select(kSel_Items, {Item_SelTL(1, UInt(cRsrcData::kAssignmentBars), f.bars[0])});
    EXPECT_EQ(f.Update("AlSe"), std::make_pair(false, true));
    EXPECT_EQ(f.Update("SAIF"), std::make_pair(false, true));
    // Without resources and without a selection there is nothing to select.
    f.editor->SRE_Clear_Selection();
    for (Long line = f.report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        f.report->deleteResource(f.report->SRpt_RecDisTbl_RecID(line), line);
    EXPECT_EQ(f.Update("sall"), std::make_pair(false, false));
    EXPECT_EQ(f.Update("SRIF"), std::make_pair(false, false));
}

TEST(RsrcCommandsTest, ThePeoplePickerRedrawsOnlyWhenItMadeResources) {
    RsrcCommandsTest_Fixture f;
    EXPECT_EQ(f.Update("ABok"), std::make_pair(false, true));
    const int before = f.host.invalidations;
    ASSERT_TRUE(f.Run("ABok"));  // no picker yet: nothing happens
    EXPECT_EQ(f.host.invalidations, before);
    RsrcCommandsTest_Dialogs dialogs;
    ASSERT_TRUE(f.Run("ABok"));
    EXPECT_EQ(f.host.invalidations, before);
    dialogs.made = 2;
    ASSERT_TRUE(f.Run("ABok"));
    EXPECT_GT(f.host.invalidations, before);
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"people", "people"}));
}

TEST(RsrcCommandsTest, TheProjectMenuHoldsTheResourceOutlineSubmenu) {
    RsrcCommandsTest_Fixture f;
    std::vector<MenuItem> items{MenuItem(L"old", CommandID("quit"), nullptr)};
    f.editor->populateProjectMenu(&items);
    EXPECT_TRUE(items.empty());
    f.editor->populateProjectMenu(nullptr);
    RsrcCommandsTest_Dialogs dialogs;
    f.editor->populateProjectMenu(&items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].commandID, CommandID("OuMM"));
    EXPECT_EQ(items[0].title, L"Outline");
    EXPECT_EQ(items[0].submenu, &dialogs.menu);
}

}  // namespace

namespace {

// The resource view's commands that open only a dialog not built yet are disabled, and come on
// with their dialogs.
TEST(RsrcCommandsTest, CommandsWaitingForTheirDialogsAreDisabled) {
    RsrcCommandsTest_Fixture f;
    const std::set<std::string> expected = {"AGOp", "DeFi", "DeLa", "DeSo", "EHTM", "ExDa", "FDBS",
                                            "FDLi", "FGLi", "FiRe", "FoHF", "FoVi", "GTRo", "ImDa",
                                            "InCo", "PaOp", "page", "SCMa", "SRIF", "STRa", "Unhi"};
    EXPECT_EQ(BuiltDialogs_Waiting(*f.editor), expected);
}

}  // namespace
