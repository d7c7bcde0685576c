// The Gantt view's structure and keys: Tab, shift-Tab and Delete as outline changes at the start
// of an activity's name (not undoable), Enter and Return between cells and into the forms, the
// row buffers per file, the outline indent of the main column, the sort from selected headings,
// the front-view lookups and the context click.
#include <gtest/gtest.h>

#include <vector>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/platform/PlatformHosts.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/SizeCmds.h"
#include "document/commands/cOldValCmd.h"
#include "document/data/cRecData.h"
#include "support/GanttFixture.h"
#include "support/LogCapture.h"
#include "support/ScheduleChainHost.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/RegisterViewsObjTypes.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr UInt kGanttKeysTest_Return = 13, kGanttKeysTest_Enter = 3, kGanttKeysTest_Delete = 8,
               kGanttKeysTest_Tab = 9;

// The modifiers of the event being handled, for as long as it lives.
class GanttKeysTest_Modifiers : public IInputHost {
public:
    explicit GanttKeysTest_Modifiers(bool command = false, bool shift = false, bool option = false)
        : mOld(InputHost_Get()) {
        mMods.command = command;
        mMods.shift = shift;
        mMods.option = option;
        InputHost_Set(this);
    }
    ~GanttKeysTest_Modifiers() override { InputHost_Set(mOld); }
    KeyModifiers CurrentEventModifiers() override { return mMods; }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }

private:
    IInputHost* mOld;
    KeyModifiers mMods;
};

struct GanttKeysTest_Fixture : GanttFixture {
    GanttKeysTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
        for (UInt a : {abc.activityA, abc.activityB, abc.activityC}) GiveOutlineData(a);
        Name(abc.activityA, "Design");
        Name(abc.activityB, "Build");
        Name(abc.activityC, "Test");
        report->renumberRowIDField();
        editor->SRE_VDate(false, false);
        mainColumn = report->SRpt_ActCRptCNum_ColNum(report->SRpt_Main_DisColNum());
    }
    ~GanttKeysTest_Fixture() { UNDO_CUR_Util_SEL(); }

    // The display data that holds an activity's outline level, as a new activity of the
    // program gets it.
    void GiveOutlineData(UInt activity) {
        cObj* data = doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
        ASSERT_NE(data, nullptr);
        if (doc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&data)) != 0) DISP_Obj(data);
    }
    void Name(UInt activity, const char* text) {
        cStr name(text);
        doc->DB_Put_ValueStr(kActivitiesFile, 2, activity, nullptr, &name);
    }
    Int Level(UInt activity) { return report->SchedSRpt_Activity_Level(LineOf(activity)); }
    // The name cell of the activity in its editor, the caret at the position.
    void EditName(UInt activity, Int caret) {
        ASSERT_TRUE(editor->SRE_TE_Select_Cell(LineOf(activity), mainColumn, 0, caret, caret));
        ASSERT_EQ(editor->SRE_Sel_Type(), 7);
        ASSERT_NE(editor->utilTE(), nullptr);
    }
    // The first shown column of a bar field, combined; 0 when none shows one.
    Long BarColumn(UInt wantedField = 0) {
        for (Long c = 1; c <= editor->SRE_NumColumns(); ++c) {
            UInt file = 0, field = 0;
            editor->SRE_Get_Column_FileID_FldID(c, &file, &field);
            if (file == kBarsFile && (wantedField == 0 || field == wantedField)) return c;
        }
        return 0;
    }

    ABC abc;
    Long mainColumn = 0;
};

TEST(GanttKeysTest, TheMainColumnIsTheActivityName) {
    GanttKeysTest_Fixture f;
    ASSERT_GT(f.mainColumn, 0);
    UInt file = 0, field = 0;
    f.editor->SRE_Get_Column_FileID_FldID(f.mainColumn, &file, &field);
    EXPECT_EQ(file, kActivitiesFile);
    EXPECT_EQ(field, 2u);
    EXPECT_TRUE(f.report->SRpt_ColNum_Is_Main(f.mainColumn));
    EXPECT_FALSE(f.report->SRpt_ColNum_Is_Main(f.mainColumn + 1));
}

// Tab indents, shift-Tab and Delete outdent, each with the caret before the first character; the
// editor stays open on the same cell with the same caret.
TEST(GanttKeysTest, KeysAtTheStartOfTheNameChangeTheOutlineLevel) {
    GanttKeysTest_Fixture f;
    struct Step {
        const char* what;
        UInt key;
        bool shift;
        Int level;
    } steps[] = {
        {"Tab", kGanttKeysTest_Tab, false, 2},
        {"shift-Tab", kGanttKeysTest_Tab, true, 1},
        {"Tab again", kGanttKeysTest_Tab, false, 2},
        {"Delete", kGanttKeysTest_Delete, false, 1},
    };
    ASSERT_EQ(f.Level(f.abc.activityB), 1);
    f.EditName(f.abc.activityB, 0);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        GanttKeysTest_Modifiers mods(false, s.shift);
        if (s.key == kGanttKeysTest_Tab) {
            EXPECT_EQ(f.editor->Util_Dir_From_Key(s.key), cUtil::kDirNone);
        }
        EXPECT_TRUE(f.editor->Util_KeyDown(s.key));
        EXPECT_EQ(f.Level(f.abc.activityB), s.level);
        EXPECT_EQ(f.Level(f.abc.activityA), 1);
        EXPECT_EQ(f.editor->SRE_Sel_Type(), 7);
        Long line = 0, column = 0;
        ASSERT_TRUE(f.editor->SRE_Get_Sel_Cell(7, 1, &line, &column));
        EXPECT_EQ(line, f.LineOf(f.abc.activityB));
        EXPECT_EQ(column, f.mainColumn);
        Int start = -1, end = -1;
        ASSERT_NE(f.editor->utilTE(), nullptr);
        f.editor->utilTE()->TE_Get_Sel(&start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 0);
    }
}

TEST(GanttKeysTest, KeysElsewhereInTheNameOrAtTheTopLevelLeaveTheOutlineAlone) {
    GanttKeysTest_Fixture f;
    // The caret after the first character: Tab is the base's key.
    f.EditName(f.abc.activityB, 1);
    EXPECT_FALSE(f.editor->SchedSRE_Sel_Can_Shift_Act_Level(NilI));
    EXPECT_FALSE(f.editor->SchedSRE_Sel_Can_Shift_Act_Level(1));
    f.editor->Util_KeyDown(kGanttKeysTest_Tab);
    EXPECT_EQ(f.Level(f.abc.activityB), 1);
    UNDO_CUR_Util_SEL();
    // At the start of a level-1 activity the view model refuses to outdent: Delete is the base's.
    f.EditName(f.abc.activityB, 0);
    EXPECT_TRUE(f.editor->SchedSRE_Sel_Can_Shift_Act_Level(NilI));
    EXPECT_FALSE(f.editor->SchedSRE_Sel_Can_Shift_Act_Level(-1));
    f.editor->Util_KeyDown(kGanttKeysTest_Delete);
    EXPECT_EQ(f.Level(f.abc.activityB), 1);
    // The first activity cannot be indented: there is nothing above it to nest under.
    UNDO_CUR_Util_SEL();
    f.EditName(f.abc.activityA, 0);
    EXPECT_FALSE(f.editor->SchedSRE_Sel_Can_Shift_Act_Level(1));
    // Another column of the row never shifts.
    UNDO_CUR_Util_SEL();
    const Long bars = f.BarColumn();
    ASSERT_GT(bars, 0);
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(f.LineOf(f.abc.activityB), bars, 0, 0, 0));
    EXPECT_FALSE(f.editor->SchedSRE_Sel_Can_Shift_Act_Level(NilI));
}

class GanttKeysTest_UndoHost : public IAppUndoHost {
public:
    GanttKeysTest_UndoHost() { AppUndoHost_Set(this); }
    ~GanttKeysTest_UndoHost() override { AppUndoHost_Set(nullptr); }
    void UApp_Disp_Undo() override {
        ++discarded;
        DISP_CurCmnd();
    }
    int discarded = 0;
};

struct GanttKeysTest_Window : IUndoWindow {
    bool Wnd_OnScreen() const override { return true; }
    bool Wnd_Active() const override { return true; }
    void Wnd_Show() override {}
};

// An outline change cannot be undone: the command that was current is gone afterwards, with the
// application's host and without one.
TEST(GanttKeysTest, AnOutlineChangeDiscardsTheCurrentUndoCommand) {
    for (const bool withHost : {true, false}) {
        SCOPED_TRACE(withHost ? "with the application's undo" : "without a host");
        GanttKeysTest_Fixture f;
        GanttKeysTest_Window window;
        std::unique_ptr<GanttKeysTest_UndoHost> host;
        if (withHost) host = std::make_unique<GanttKeysTest_UndoHost>();
        LOAD_UNDO(new cCmdSzLine(f.editor->SRE_EditCmdView()), &window, f.editor, kUndoLabelCollection,
                  kUndoLabelSzLine, Long(f.LineOf(f.abc.activityC)));
        ASSERT_NE(CurCmnd, nullptr);
        f.EditName(f.abc.activityB, 0);
        ASSERT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Tab));
        EXPECT_EQ(f.Level(f.abc.activityB), 2);
        EXPECT_EQ(CurCmnd, nullptr);
        if (host) {
            EXPECT_EQ(host->discarded, 1);
        }
        // Nothing is left to take the indent back.
        DO_CurCmnd();
        EXPECT_EQ(f.Level(f.abc.activityB), 2);
    }
}

TEST(GanttKeysTest, SelectedRowsShiftTogetherAndOtherSelectionsDoNot) {
    GanttKeysTest_Fixture f;
    const Long b = f.LineOf(f.abc.activityB), c = f.LineOf(f.abc.activityC);
    f.editor->SRE_Sel_Item(5, 0, Cell_SelTL(b, 0));
    f.editor->SRE_Sel_Item(5, 1, Cell_SelTL(c, 0));
    ASSERT_EQ(f.editor->SRE_SelTbl()->mNumLines, 2);
    EXPECT_TRUE(f.editor->SchedSRE_Shift_Act_Level(NilL, 1));
    EXPECT_EQ(f.Level(f.abc.activityB), 2);
    EXPECT_EQ(f.Level(f.abc.activityC), 2);
    EXPECT_TRUE(f.editor->SchedSRE_Shift_Act_Level(NilL, -1));
    EXPECT_EQ(f.Level(f.abc.activityB), 1);
    EXPECT_EQ(f.Level(f.abc.activityC), 1);
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Sel_Item(8, 0, Item_SelTL(b, kBarsFile, f.abc.barB));
    EXPECT_FALSE(f.editor->SchedSRE_Shift_Act_Level(NilL, 1));
    EXPECT_EQ(f.Level(f.abc.activityB), 1);
}

// Enter and Return move down (shift: up) from a cell editor, never with command or without one;
// with option only from a bar column.
TEST(GanttKeysTest, ReturnAndEnterMoveBetweenCells) {
    GanttKeysTest_Fixture f;
    const Long barColumn = f.BarColumn();
    ASSERT_GT(barColumn, 0);
    struct Case {
        const char* what;
        bool editor;
        Long column;  // 0 the name column
        bool command, shift, option;
        Int direction;
    } cases[] = {
        {"no editor", false, 0, false, false, false, cUtil::kDirNone},
        {"plain", true, 0, false, false, false, cUtil::kDirDown},
        {"shift", true, 0, false, true, false, cUtil::kDirUp},
        {"command", true, 0, true, false, false, cUtil::kDirNone},
        {"option in the name", true, 0, false, false, true, cUtil::kDirNone},
        {"option in a bar column", true, barColumn, false, false, true, cUtil::kDirDown},
        {"option-shift in a bar column", true, barColumn, false, true, true, cUtil::kDirUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UNDO_CUR_Util_SEL();
        if (c.editor) {
            ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(f.LineOf(f.abc.activityB),
                                                     c.column ? c.column : f.mainColumn, 0, 0, 0));
        }
        GanttKeysTest_Modifiers mods(c.command, c.shift, c.option);
        for (UInt key : {kGanttKeysTest_Return, kGanttKeysTest_Enter})
            EXPECT_EQ(f.editor->Util_Dir_From_Key(key), c.direction);
    }
}

TEST(GanttKeysTest, ReturnOnASelectedCellOpensItsEditor) {
    GanttKeysTest_Fixture f;
    const Long line = f.LineOf(f.abc.activityC);
    f.editor->SRE_Sel_Item(6, 0, Cell_SelTL(line, UInt(f.mainColumn)));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 6);
    EXPECT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Return));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 7);
    EXPECT_NE(dynamic_cast<cSRECellTE*>(f.editor->utilTE()), nullptr);
    Long l = 0, c = 0;
    ASSERT_TRUE(f.editor->SRE_Get_Sel_Cell(7, 1, &l, &c));
    EXPECT_EQ(l, line);
    EXPECT_EQ(c, f.mainColumn);
}

class GanttKeysTest_Forms : public IScheduleFormsHost, public IColumnFormatHost {
public:
    GanttKeysTest_Forms() {
        ScheduleFormsHost_Set(this);
        ColumnFormatHost_Set(this);
    }
    ~GanttKeysTest_Forms() override {
        ScheduleFormsHost_Set(nullptr);
        ColumnFormatHost_Set(nullptr);
    }
    bool ShowActivityInfo(cUtil& view, UInt activity, UInt bar1, UInt bar2, UInt bar3) override {
        calls.push_back({"activity", activity, bar1, bar2, bar3, SelTypeOf(view)});
        return true;
    }
    void ShowFormatRow(cUtil& view, Int) override { calls.push_back({"row", 0, 0, 0, 0, SelTypeOf(view)}); }
    void ShowColumnFormat(cUtil& view, Int, Int) override {
        calls.push_back({"column", 0, 0, 0, 0, SelTypeOf(view)});
    }
    static Int SelTypeOf(cUtil& view) {
        auto* gantt = dynamic_cast<cSchedSRE*>(&view);
        return gantt ? gantt->SRE_Sel_Type() : -1;
    }
    struct Call {
        std::string form;
        UInt activity, bar1, bar2, bar3;
        Int selType;
    };
    std::vector<Call> calls;
};

// Command-Return in the name cell opens the activity's form with the row selected, in a bar cell
// with the bar in its position; the cell editor opens again with its old selection.
TEST(GanttKeysTest, CommandReturnInACellOpensTheActivityForm) {
    GanttKeysTest_Fixture f;
    GanttKeysTest_Forms forms;
    const Long line = f.LineOf(f.abc.activityB);
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(line, f.mainColumn, 0, 1, 3));
    {
        GanttKeysTest_Modifiers mods(true);
        EXPECT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Return));
    }
    ASSERT_EQ(forms.calls.size(), 1u);
    EXPECT_EQ(forms.calls[0].form, "activity");
    EXPECT_EQ(forms.calls[0].activity, f.abc.activityB);
    EXPECT_EQ(forms.calls[0].bar1, NilUI);
    EXPECT_EQ(forms.calls[0].selType, 5);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 7);
    Int start = 0, end = 0;
    ASSERT_NE(f.editor->utilTE(), nullptr);
    f.editor->utilTE()->TE_Get_Sel(&start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);

    const Long duration = f.BarColumn(5);
    if (duration > 0) {
        UNDO_CUR_Util_SEL();
        ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(line, duration, 1, 0, 0));
        GanttKeysTest_Modifiers mods(true);
        EXPECT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Return));
        ASSERT_EQ(forms.calls.size(), 2u);
        EXPECT_EQ(forms.calls[1].bar1, f.abc.barB);
        EXPECT_EQ(forms.calls[1].bar2, NilUI);
    }
    // Rows and column headings open their format dialogs.
    UNDO_CUR_Util_SEL();
    f.editor->SRE_Sel_Item(5, 0, Cell_SelTL(line, 0));
    {
        GanttKeysTest_Modifiers mods(true);
        EXPECT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Enter));
    }
    EXPECT_EQ(forms.calls.back().form, "row");
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Sel_Item(1, 0, Cell_SelTL(0, UInt(f.mainColumn)));
    {
        GanttKeysTest_Modifiers mods(true);
        EXPECT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Return));
    }
    EXPECT_EQ(forms.calls.back().form, "column");
}

class GanttKeysTest_OtherView : public cUtil {
public:
    using cUtil::cUtil;
    Int utilityType() const override { return 8; }
};

class GanttKeysTest_Window2 : public CommandHandler {};

TEST(GanttKeysTest, TheFrontViewsAreTheScheduleEditorOnlyWhereItIsOne) {
    GanttKeysTest_Fixture f;
    cScheduleChainHost chain;
    EXPECT_EQ(cVPlnSRE::frontSRE(true), nullptr);
    EXPECT_EQ(cSchedSRE::frontScheduleView(false), nullptr);
    auto* window = new GanttKeysTest_Window2;
    auto* calendar = new GanttKeysTest_OtherView(f.host, Rect{});
    chain.window = window;
    chain.schedule = f.editor;
    chain.shown = calendar;
    EXPECT_EQ(cVPlnSRE::frontSRE(true), nullptr);
    EXPECT_EQ(cSchedSRE::frontScheduleView(true), nullptr);
    EXPECT_EQ(cSchedSRE::frontScheduleView(false), f.editor);
    chain.shown = f.editor;
    EXPECT_EQ(cVPlnSRE::frontSRE(true), f.editor);
    EXPECT_EQ(cSchedSRE::frontScheduleView(true), f.editor);
    DISP_Obj(calendar);
    DISP_Obj(window);
}

TEST(GanttKeysTest, TheViewIsStoredClass734NamedScheduleView) {
    GanttKeysTest_Fixture f;
    EXPECT_EQ(f.editor->ObjectType(), 734);
    EXPECT_STREQ(f.editor->viewIdentifier(), "ScheduleView");
    EXPECT_EQ(f.editor->SchedSRE_CurReLnkTbl(), nullptr);
    EXPECT_EQ(f.editor->SchedSRE_LastShownBarMoment().day, NilL);
    EXPECT_TRUE(f.editor->barIterator().entries().empty());
    RegisterViewsObjTypes();
    EXPECT_TRUE(IsObjTypeRegistered(cSchedSRE::kObjectType));
    // The factory's view belongs to no window and shows no document.
    cObj* made = ObjFromRegistry(nullptr, cSchedSRE::kObjectType);
    ASSERT_NE(dynamic_cast<cSchedSRE*>(made), nullptr);
    EXPECT_EQ(static_cast<cSchedSRE*>(made)->utilDB(), nullptr);
    EXPECT_EQ(static_cast<cSchedSRE*>(made)->VPlnSRpt(), nullptr);
    DISP_Obj(made);
}

TEST(GanttKeysTest, EachFileGetsItsOwnRowBufferCarryingTheOutlineLevel) {
    GanttKeysTest_Fixture f;
    cSRptLRBf* activities = f.editor->getLRBf(kActivitiesFile);
    ASSERT_NE(activities, nullptr);
    EXPECT_EQ(activities->LRBf_MasterFile(), kActivitiesFile);
    EXPECT_EQ(f.editor->getLRBf(kActivitiesFile), activities);
    cSRptLRBf* bars = f.editor->getLRBf(kBarsFile);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->LRBf_MasterFile(), kBarsFile);
    EXPECT_EQ(f.editor->SRE_LRBf(), bars);
    EXPECT_NE(dynamic_cast<cSchedLRBf*>(bars), nullptr);

    f.EditName(f.abc.activityB, 0);
    ASSERT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Tab));
    UNDO_CUR_Util_SEL();
    const Long line = f.LineOf(f.abc.activityB);
    f.editor->SRE_Load_LRBf_For_Cell(line, f.mainColumn, 0);
    auto* loaded = dynamic_cast<cSchedLRBf*>(f.editor->SRE_LRBf());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LRBf_MasterFile(), kActivitiesFile);
    EXPECT_EQ(loaded->getActivityLevel(), 2);
}

// Each outline level below the first moves the main column's text right; other columns stay.
TEST(GanttKeysTest, TheMainColumnsEditorIsIndentedByTheOutlineLevel) {
    GanttKeysTest_Fixture f;
    f.EditName(f.abc.activityB, 0);
    ASSERT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Tab));
    UNDO_CUR_Util_SEL();
    const Rect base{10, 100, 28, 300};
    struct Case {
        const char* what;
        UInt activity;
        bool mainColumn;
        Int shift;
    } cases[] = {
        {"level 1", f.abc.activityA, true, 0},
        {"level 2", f.abc.activityB, true, 12},
        {"level 2, another column", f.abc.activityB, false, 0},
    };
    const Long other = f.BarColumn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rect r = base;
        f.editor->SRE_VDate_TE_Cell_Rect_For_Outline(f.LineOf(c.activity),
                                                     c.mainColumn ? f.mainColumn : other, &r);
        EXPECT_EQ(r.left, base.left + c.shift);
        EXPECT_EQ(r.right, base.right);
        EXPECT_EQ(r.top, base.top);
    }
    // The row buffer loaded for the line gives the level without asking the view model.
    f.editor->SRE_Load_LRBf_For_Cell(f.LineOf(f.abc.activityB), f.mainColumn, 0);
    Rect r = base;
    f.editor->SRE_VDate_TE_Cell_Rect_For_Outline(f.LineOf(f.abc.activityB), f.mainColumn, &r);
    EXPECT_EQ(r.left, base.left + 12);
}

TEST(GanttKeysTest, ASortFromSelectedHeadingsKeepsTheOutline) {
    GanttKeysTest_Fixture f;
    const Long bars = f.BarColumn();
    f.editor->SRE_Sel_Item(1, 0, Cell_SelTL(0, UInt(f.mainColumn)));
    f.editor->SRE_Sel_Item(1, 1, Cell_SelTL(0, UInt(bars)));
    cVPlnSort* sort = f.editor->VPlnSRE_Build_Selection_Sort(1);
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->VPlnSort_NumLines(), 2);
    EXPECT_TRUE(sort->VPlnSort_KeepOutline());
    DISP_Obj(sort);
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Sel_Item(5, 0, Cell_SelTL(1, 0));
    EXPECT_EQ(f.editor->VPlnSRE_Build_Selection_Sort(1), nullptr);
}

// A context click selects what it lands on before its menu (none shows without the platform's
// menus) opens.
TEST(GanttKeysTest, AContextClickActsAsAPlainClickFirst) {
    GanttKeysTest_Fixture f;
    const Long line = f.LineOf(f.abc.activityC);
    Int top = 0, bottom = 0, left = 0, right = 0;
    f.editor->SRE_Line_TBRect(line, &top, &bottom);
    f.editor->SRE_Column_LRRect(f.mainColumn, f.editor->SRE_ColSectNum_From_ColNum(f.mainColumn), true, &left,
                                &right);
    const Point p{Int((top + bottom) / 2), Int((left + right) / 2)};
    testsupport::LogCapture log;
    EXPECT_TRUE(f.editor->Util_Context_Click(p));
    EXPECT_FALSE(log.contains("Context analyze blew"));
    Long l = 0, c = 0;
    ASSERT_TRUE(f.editor->SRE_Get_Sel_Cell(f.editor->SRE_Sel_Type(), 1, &l, &c));
    EXPECT_EQ(l, line);
    EXPECT_EQ(c, f.mainColumn);

    // Empty timeline right of the last bar of the line: the timeline's place, no menu.
    const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
    const Point empty{Int((top + bottom) / 2), Int(timeline.right - 5)};
    testsupport::LogCapture timelineLog;
    EXPECT_TRUE(f.editor->Util_Context_Click(empty));
    EXPECT_TRUE(timelineLog.contains("Analyze = 14"));
}

// Entering the resource name typed over the usage graph makes that resource the one it shows; a
// name no resource has changes nothing.
TEST(GanttKeysTest, AnEnteredResourceNameBecomesTheGraphedResource) {
    GanttKeysTest_Fixture f;
    const UInt ann = f.doc->DB_File(kResourcesFile)->File_New_RecID();
    cStr name("Ann");
    f.doc->DB_Put_ValueStr(kResourcesFile, 2, ann, nullptr, &name);
    ResourceUsageGraphData& graph = f.report->SRpt_RsrcUsageGraph();
    graph.mResourcesBySelection = true;
    graph.mGraphResourceID = 0;
    struct Case {
        const char* typed;
        Long shown;
        bool bySelection;
    } cases[] = {{"Nobody", 0, true}, {"Ann", Long(ann), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        cStr text(c.typed);
        const Rect r{10, 10, 30, 200};
        auto* editor =
            new cTE(f.editor->asyncTextLayoutManager(), f.editor, rTInfo{}, rEInfo{}, r, r, &text, 0, 0);
        f.editor->setUtilTE(editor);
        DISP_Obj(editor);
        f.editor->SRE_Set_Sel_Type(19);
        EXPECT_TRUE(f.editor->Util_Ent_Sel());
        EXPECT_EQ(graph.mGraphResourceID, c.shown);
        EXPECT_EQ(graph.mResourcesBySelection, c.bySelection);
        f.editor->setUtilTE(nullptr);
        f.editor->SRE_Set_Sel_Type(0);
    }
}

// After Tab the indented activity's name cell lays out its editor one indent further right
// than its parent's, and the next activity's stays where it was.
TEST(GanttKeysTest, AnIndentedActivitysEditorStartsOneIndentFurtherRight) {
    GanttKeysTest_Fixture f;
    auto editorLeft = [&](UInt activity) {
        const Rect r =
            f.editor->SRE_Cell_Rect(7, f.editor->SRE_ColSectNum_From_ColNum(f.mainColumn), f.LineOf(activity),
                                    f.mainColumn, 0, Rect{0, 0, 0, 0}, true, false, false);
        return r.left;
    };
    const Int before = editorLeft(f.abc.activityB);
    f.EditName(f.abc.activityB, 0);
    ASSERT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Tab));
    UNDO_CUR_Util_SEL();
    f.editor->SRE_VDate(false, false);
    EXPECT_EQ(editorLeft(f.abc.activityB) - editorLeft(f.abc.activityA), 12);
    EXPECT_EQ(editorLeft(f.abc.activityB) - before, 12);
    EXPECT_EQ(editorLeft(f.abc.activityC), editorLeft(f.abc.activityA));
    viewstest::Canvas canvas(1200, 700);
    f.editor->SRE_Draw(canvas.ctx());
    canvas.take();
    canvas.save("gantt-keys-indented");
}

// Undoing the edit of a cell whose text is white redraws the whole cell; the text colour is the
// shown column's, found from the combined column the selection holds, here with the timeline
// placed before the grid columns.
TEST(GanttKeysTest, UndoingTheEditOfAWhiteCellRedrawsIt) {
    GanttKeysTest_Fixture f;
    f.report->VPlnSRpt_Set_ColLocks(1, 0, 0);
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    const Long shown = f.report->SRpt_Main_DisColNum();
    const Long combined = f.report->SRpt_ActCRptCNum_ColNum(shown);
    ASSERT_NE(combined, shown);
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(f.LineOf(f.abc.activityB), combined, 0, 0, 0));
    EXPECT_FALSE(f.editor->VPlnSRE_Sel_Record_Needs_Redrawn());
    // The column's own cell text white, with no outline-level styles over it.
    f.report->SRpt_ColID_Replace_ColOLPrpMgr(f.report->SRpt_ColDisTbl_ColID(shown), nullptr);
    rColTL* column = f.report->SRpt_ColDisTbl_ColPtr(shown);
    ASSERT_NE(column, nullptr);
    column->mCellTInfo.color = cZOVColor::white;
    EXPECT_TRUE(f.editor->VPlnSRE_Sel_Record_Needs_Redrawn());
    testsupport::LogCapture log;
    f.editor->Util_Undo_Sel();
    EXPECT_TRUE(log.contains("SelInvalid - Undo & Redraw"));
}

class GanttKeysTest_Tips : public IShowTipHost {
public:
    explicit GanttKeysTest_Tips(bool goOn) : mGoOn(goOn) { ShowTipHost_Set(this); }
    ~GanttKeysTest_Tips() override { ShowTipHost_Set(nullptr); }
    bool ShowTip(Int id) override {
        shown.push_back(id);
        return mGoOn;
    }
    std::vector<Int> shown;

private:
    bool mGoOn;
};

// In a filtered or sorted view with nested activities the user is advised first (tip 143) and
// may stop the change.
TEST(GanttKeysTest, AnOutlineChangeInARestrictedNestedViewAsksFirst) {
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn ? "the user goes on" : "the user stops");
        GanttKeysTest_Fixture f;
        f.EditName(f.abc.activityB, 0);
        ASSERT_TRUE(f.editor->Util_KeyDown(kGanttKeysTest_Tab));
        UNDO_CUR_Util_SEL();
        f.report->SRpt_Build_MstrRecDisTbl();
        ASSERT_TRUE(f.report->SRpt_Needs_Restored());
        GanttKeysTest_Tips tips(goOn);
        f.EditName(f.abc.activityC, 0);
        f.editor->Util_KeyDown(kGanttKeysTest_Tab);
        EXPECT_EQ(tips.shown, std::vector<Int>{143});
        EXPECT_EQ(f.Level(f.abc.activityC), goOn ? 2 : 1);
        UNDO_CUR_Util_SEL();
        f.report->SRpt_Disp_MstrRecDisTbl();
    }
}

}  // namespace
