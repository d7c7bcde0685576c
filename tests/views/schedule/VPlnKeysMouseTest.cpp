// The schedule-family editor's keys and presses on the Gantt view: Backspace, Delete and Space by
// selection, nudging timeline items with the arrow keys, the document flagged modified by every
// press, the percent tool, the rubber band while the view scrolls, the hit kinds of selected
// headings and scale lines, the pointer moment, and the refusal of resizing a fitted timeline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/hyperlink/cURLObj.h"
#include "document/cVPlnDB.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPointer.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

constexpr UInt kVPlnKeysMouseTest_Backspace = 8, kVPlnKeysMouseTest_Delete = 127,
               kVPlnKeysMouseTest_Space = 32;
constexpr Int kVPlnKeysMouseTest_Arrow = 1, kVPlnKeysMouseTest_Revise = 4, kVPlnKeysMouseTest_Percent = 5;

// The Gantt view with the operations of other parts of the editor recorded instead of done.
class VPlnKeysMouseTest_Editor : public cSchedSRE {
public:
    using cSchedSRE::cSchedSRE;
    struct Move {
        Long line;
        Int kind;
        UInt item;
        Int mode;
        Long minutes;
        Int vertical;
    };
    struct Percent {
        UInt bar;
        Double percent;
        bool undoable;
        Long line;
    };
    struct Band {
        Rect marquee;
        Long first, last;
    };
    int deletes = 0;
    std::vector<Move> moves;
    std::vector<Percent> percents;
    std::vector<Band> bands;

    bool VPlnSRE_Delete() override {
        ++deletes;
        return true;
    }
    bool VPlnSRE_Move_Sel_Items(Long line, Int kind, UInt item, Int mode, Long minutes, Int vertical,
                                bool invalidate) override {
        moves.push_back(Move{line, kind, item, mode, minutes, vertical});
        return passMoves
                   ? cSchedSRE::VPlnSRE_Move_Sel_Items(line, kind, item, mode, minutes, vertical, invalidate)
                   : true;
    }
    void VPlnSRE_Set_Bar_PercentComplete(UInt bar, Double percent, bool undoable, Long line) override {
        percents.push_back(Percent{bar, percent, undoable, line});
        if (storePercent) cSchedSRE::VPlnSRE_Set_Bar_PercentComplete(bar, percent, undoable, line);
    }
    bool storePercent = false, passMoves = false;
    void VPlnSRE_Sel_Items_In_Rect(const rSREA& hit, Rect marquee, Long first, Long last) override {
        bands.push_back(Band{marquee, first, last});
        cSchedSRE::VPlnSRE_Sel_Items_In_Rect(hit, marquee, first, last);
    }
};

class VPlnKeysMouseTest_Forms : public IScheduleFormsHost {
public:
    VPlnKeysMouseTest_Forms() { ScheduleFormsHost_Set(this); }
    ~VPlnKeysMouseTest_Forms() override { ScheduleFormsHost_Set(nullptr); }
    bool ShowActivityInfo(cUtil&, UInt activity, UInt, UInt, UInt) override {
        activities.push_back(activity);
        return false;
    }
    void ShowFormatRow(cUtil&, Int tab) override { rowFormats.push_back(tab); }
    std::vector<UInt> activities;
    std::vector<Int> rowFormats;
};

class VPlnKeysMouseTest_Dialogs : public ISREDialogsHost {
public:
    VPlnKeysMouseTest_Dialogs() { SREDialogsHost_Set(this); }
    ~VPlnKeysMouseTest_Dialogs() override { SREDialogsHost_Set(nullptr); }
    bool ShowFormatTimescale(cVPlnSRE&) override {
        ++timescales;
        return false;
    }
    bool ShowInsertColumn(cVPlnSRE&, Long, Long, bool) override {
        ++insertColumns;
        return false;
    }
    bool ShowAdvancedSelection(cVPlnSRE&) override {
        ++advancedSelections;
        return false;
    }
    bool ShowNotes(cVPlnSRE&, cVPlnDB*, UInt, UInt, cStr* text) override {
        text->Str_Get(notesIn);
        text->Str_Cpy(notesOut);
        return confirm;
    }
    bool ShowCalculationSetup(cVPlnSRE&, cVPlnDB*, UInt, UInt, cFld* buffer) override {
        ++calculations;
        calculationBuffer = buffer;
        return confirm;
    }
    int calculations = 0;
    const cFld* calculationBuffer = nullptr;
    bool ShowURLProperties(cVPlnSRE&, cURLObj* url) override {
        ++urls;
        const cStr name("Site"), address("https://example.org/plan");
        url->URLObj_Set_AddressStr(&address);
        url->URLObj_Set_DisplayNameStr(&name);
        return confirm;
    }
    int timescales = 0, insertColumns = 0, advancedSelections = 0, urls = 0;
    bool confirm = true;
    std::wstring notesIn, notesOut;
};

// A scripted pointer that draws the view with its tracking overlay into a bitmap at one wait
// of the loop, as the screen shows it mid-drag.
class VPlnKeysMouseTest_Snapshot : public ScriptedPointer {
public:
    VPlnKeysMouseTest_Snapshot(cSRE& view, int atWait, const char* png)
        : mView(view), mAt(atWait), mPng(png) {}
    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override {
        if (waits() + 1 == mAt) {
            viewstest::Canvas canvas(1200, 700);
            mView.SRE_Draw(canvas.ctx());
            overlayShown = mView.host().trackingDrawingFunction() != nullptr;
            if (ZOV::DrawingFunctionObject* overlay = mView.host().trackingDrawingFunction())
                overlay->draw(canvas.ctx());
            canvas.take();
            canvas.save(mPng);
            const Rect sched = mView.SRE_SchedRect(cSRE::kSectMain);
            bandPixels = canvas.paintedIn(sched.left, sched.top, sched.right, sched.bottom);
            drawn = true;
        }
        return ScriptedPointer::TrackMouseLocation(timeout, global, error);
    }
    bool drawn = false, overlayShown = false;
    long bandPixels = 0;

private:
    cSRE& mView;
    int mAt;
    const char* mPng;
};

struct VPlnKeysMouseTest_Fixture : GanttFixture {
    VPlnKeysMouseTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {}
    ~VPlnKeysMouseTest_Fixture() {
        UNDO_CUR_Util_SEL();
        CurEditUtil = nullptr;
    }

    // The document's ABC set-up shown by the recording editor.
    void MakeABC() {
        abc = BuildABC();
        Install();
    }
    void Install() {
        DISP_Obj(editor);
        rec = new VPlnKeysMouseTest_Editor(host, doc, report);
        editor = rec;
        editor->Util_Show(true);
        CurEditUtil = editor;
    }
    Long BarLine(UInt bar) const {
        Long line = 0;
        editor->SchedSRE_Get_Bar_LineNum_RTop32(bar, &line, nullptr);
        return line;
    }
    // The combined column that shows the field, put second in the layout when none shows it;
    // the editor is made again.
    Long EnsureColumn(UInt file, UInt field) {
        if (ColumnOf(file, field) == 0) {
            GanttFixture::EnsureColumn(file, field);
            Install();
        }
        return ColumnOf(file, field);
    }
    // The durations and revised dates of the bars as a scheduled document has them.
    void Schedulable() {
        for (const UInt bar : {abc.barA, abc.barB, abc.barC}) SetDurationsFromDates(bar);
    }
    void SelectBar(UInt bar) { editor->SRE_Sel_Item(8, 0, Item_SelTL(BarLine(bar), kBarsFile, bar)); }
    // The minutes between the moment at x and the one a pixel to its side (dx -1 or 1).
    Long PixelMinutes(Int x, Int dx) const {
        const rMoment from = editor->SRE_Moment_From_xCoord(cSRE::kSectMain, x);
        const rMoment to = editor->SRE_Moment_From_xCoord(cSRE::kSectMain, Int(x + dx));
        return Long(to.get() - from.get());
    }

    ABC abc;
    VPlnKeysMouseTest_Editor* rec = nullptr;
};

// Backspace and Delete remove the selection unless text is edited, where the text editor takes
// them; Space opens the record form only for rows.
TEST(VPlnKeysMouseTest, BackspaceDeleteAndSpaceGoByTheSelection) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    VPlnKeysMouseTest_Forms forms;
    cStr name("Design");
    f.doc->DB_Put_ValueStr(kActivitiesFile, 2, f.abc.activityA, nullptr, &name);
    const Long lineA = f.LineOf(f.abc.activityA);
    const Long mainColumn = f.report->SRpt_ActCRptCNum_ColNum(f.report->SRpt_Main_DisColNum());

    // The name is being edited, the caret after its last character.
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(lineA, mainColumn, 0, 6, 6));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    f.editor->Util_KeyDown(kVPlnKeysMouseTest_Backspace);
    EXPECT_EQ(f.rec->deletes, 0);
    cStr text;
    ASSERT_NE(f.editor->utilTE(), nullptr);
    f.editor->utilTE()->TE_Cpy_String(text);
    std::wstring typed;
    text.Str_Get(typed);
    EXPECT_EQ(typed, L"Desig");
    f.editor->Util_KeyDown(kVPlnKeysMouseTest_Space);
    EXPECT_TRUE(forms.activities.empty());
    UNDO_CUR_Util_SEL();

    struct Case {
        const char* what;
        Int selType;
        UInt key;
        int deletes;
        size_t forms;
    } cases[] = {
        {"Backspace on rows", 5, kVPlnKeysMouseTest_Backspace, 1, 0},
        {"Delete on cells", 6, kVPlnKeysMouseTest_Delete, 1, 0},
        {"Space on rows", 5, kVPlnKeysMouseTest_Space, 0, 1},
        {"Space on cells", 6, kVPlnKeysMouseTest_Space, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.rec->deletes = 0;
        forms.activities.clear();
        CurEditUtil = f.editor;
        f.editor->SRE_Sel_Item(c.selType, 0, Cell_SelTL(lineA, c.selType == 5 ? 0 : UInt(mainColumn)));
        ASSERT_EQ(f.editor->SRE_Sel_Type(), c.selType);
        CurEditUtil = f.editor;
        f.editor->Util_KeyDown(c.key);
        EXPECT_EQ(f.rec->deletes, c.deletes);
        EXPECT_EQ(forms.activities.size(), c.forms);
        UNDO_CUR_Util_SEL();
    }
    // Another view is the current editing view: the keys are not this view's to act on.
    f.editor->SRE_Sel_Item(5, 0, Cell_SelTL(lineA, 0));
    CurEditUtil = nullptr;
    f.rec->deletes = 0;
    f.editor->Util_KeyDown(kVPlnKeysMouseTest_Backspace);
    EXPECT_EQ(f.rec->deletes, 0);
}

// The arrow keys nudge timeline items: a row up or down, or by the minutes of one pixel, the
// revise tool moving the revised dates and any other tool the scheduled ones.
TEST(VPlnKeysMouseTest, ArrowKeysNudgeTheSelectedItems) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    const UInt bar = f.abc.barA;
    rMoment scheduled, revised;
    f.doc->getScheduledStartMoment(bar, scheduled);
    revised = rMoment(scheduled.day + 1, scheduled.minute);
    f.doc->setRevisedStartMoment(bar, revised);
    rMoment revisedFinish;
    f.doc->getScheduledFinishMoment(bar, revisedFinish);
    f.doc->setRevisedFinishMoment(bar, rMoment(revisedFinish.day + 1, revisedFinish.minute));
    const Int xScheduled = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, scheduled);
    const Int xRevised = f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, revised);
    ASSERT_NE(xScheduled, xRevised);
    const Long lineA = f.BarLine(bar);

    struct Case {
        const char* what;
        Int tool;
        Int direction;
        Int mode;
        Long minutes;
        Int rows;
    } cases[] = {
        {"left, revise tool", kVPlnKeysMouseTest_Revise, 2, 0x0203, f.PixelMinutes(xRevised, -1), 0},
        {"right, revise tool", kVPlnKeysMouseTest_Revise, 4, 0x0203, f.PixelMinutes(xRevised, 1), 0},
        {"left, arrow tool", kVPlnKeysMouseTest_Arrow, 2, 0x0303, f.PixelMinutes(xScheduled, -1), 0},
        {"up", kVPlnKeysMouseTest_Arrow, 1, 0x0303, 0, -1},
        {"down", kVPlnKeysMouseTest_Arrow, 3, 0x0303, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.rec->moves.clear();
        f.report->VPlnSRpt_Set_ToolID(c.tool);
        f.SelectBar(bar);
        ASSERT_EQ(f.editor->SRE_Sel_Type(), 8);
        EXPECT_TRUE(f.editor->Util_Advance_Sel(0, c.direction));
        ASSERT_EQ(f.rec->moves.size(), 1u);
        const VPlnKeysMouseTest_Editor::Move& m = f.rec->moves[0];
        EXPECT_EQ(m.line, lineA);
        EXPECT_EQ(m.kind, Int(kBarsFile));
        EXPECT_EQ(m.item, bar);
        EXPECT_EQ(m.mode, c.mode);
        EXPECT_EQ(m.minutes, c.minutes);
        EXPECT_EQ(m.vertical, c.rows);
        if (c.direction == 2) {
            EXPECT_LT(m.minutes, 0);
        }
        UNDO_CUR_Util_SEL();
    }
    // Direction 5 and a bar without revised dates under the revise tool move nothing.
    f.rec->moves.clear();
    f.SelectBar(bar);
    EXPECT_TRUE(f.editor->Util_Advance_Sel(0, 5));
    UNDO_CUR_Util_SEL();
    f.report->VPlnSRpt_Set_ToolID(kVPlnKeysMouseTest_Revise);
    f.SelectBar(f.abc.barB);
    EXPECT_TRUE(f.editor->Util_Advance_Sel(0, 2));
    UNDO_CUR_Util_SEL();
    // Without items selected nothing moves.
    f.editor->VPlnSRE_Nudge_Sel(2);
    EXPECT_TRUE(f.rec->moves.empty());
}

// Nudged for real with the revise tool, the revised dates move and the scheduled ones stay.
TEST(VPlnKeysMouseTest, ANudgeMovesTheRevisedDatesWithTheReviseToolAndTheScheduledOnesOtherwise) {
    struct Case {
        const char* what;
        Int tool;
        bool revisedMoves;
    } cases[] = {
        {"revise tool", kVPlnKeysMouseTest_Revise, true},
        {"arrow tool", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VPlnKeysMouseTest_Fixture f;
        f.MakeABC();
        f.Schedulable();
        f.rec->passMoves = true;
        const UInt bar = f.abc.barC;
        rMoment scheduled, revised;
        f.doc->getScheduledStartMoment(bar, scheduled);
        f.doc->getRevisedStartMoment(bar, revised);
        f.report->VPlnSRpt_Set_ToolID(c.tool);
        f.SelectBar(bar);
        // Far enough for the move to leave its working day.
        for (int i = 0; i < 40; ++i) f.editor->Util_Advance_Sel(0, 4);
        ASSERT_EQ(f.rec->moves.size(), 40u);
        rMoment scheduledAfter, revisedAfter;
        f.doc->getScheduledStartMoment(bar, scheduledAfter);
        f.doc->getRevisedStartMoment(bar, revisedAfter);
        if (c.revisedMoves) {
            EXPECT_GT(revisedAfter.get(), revised.get());
            EXPECT_EQ(scheduledAfter.get(), scheduled.get());
        } else {
            EXPECT_GT(scheduledAfter.get(), scheduled.get());
        }
        DISP_CurCmnd();
        UNDO_CUR_Util_SEL();
    }
}

// A plain click anywhere in the grid or the timeline flags the document modified.
TEST(VPlnKeysMouseTest, EveryPressFlagsTheDocumentModified) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    const Long mainColumn = f.report->SRpt_ActCRptCNum_ColNum(f.report->SRpt_Main_DisColNum());
    const Rect cell = f.editor->SRE_Cell_Rect(6, NilI, 1, mainColumn, 0, NullRect, false, false, false);
    const Point points[] = {
        Point{Int((cell.top + cell.bottom) / 2), Int((cell.left + cell.right) / 2)},  // a grid cell
        Point{f.Body(f.abc.barA).v, Int(f.Graph(f.abc.barC).finishX + 20)},           // empty timeline
        f.Body(f.abc.barB),                                                           // a bar
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.h << "," << p.v);
        f.doc->DB_Flag_Mod(false, nullptr);
        ASSERT_FALSE(f.doc->DB_Mod());
        ScriptedPointer pointer;
        pointer.press(p.h, p.v).release(p.h, p.v);
        EXPECT_TRUE(f.editor->Util_Mouse_Contents(p, 1));
        EXPECT_TRUE(f.doc->DB_Mod());
        UNDO_CUR_Util_SEL();
    }
}

// The percent tool stores the share of the bar left of the released pointer: 0 left of its
// start, 100 right of its finish; the tool is done afterwards.
TEST(VPlnKeysMouseTest, ThePercentToolStoresTheShareLeftOfTheRelease) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    const UInt bar = f.abc.barA;
    const rGraphBar g = f.Graph(bar);
    ASSERT_NE(g.startX, NilI);
    ASSERT_GT(g.finishX, g.startX + 10);
    const Point press = f.Body(bar);
    const Int quarter = Int(g.startX + (g.finishX - g.startX) / 4);
    struct Case {
        const char* what;
        Int releaseX;
        Double percent;
    } cases[] = {
        {"left of the start", Int(g.startX - 12), 0},
        {"on the start", g.startX, 0},
        {"a quarter in", quarter, Double(quarter - g.startX) * 100.0 / Double(g.finishX - g.startX)},
        {"on the finish", g.finishX, 100},
        {"right of the finish", Int(g.finishX + 30), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.rec->percents.clear();
        f.report->VPlnSRpt_Set_ToolID(kVPlnKeysMouseTest_Percent);
        ScriptedPointer pointer;
        pointer.press(press.h, press.v).dragTo(c.releaseX, press.v).release(c.releaseX, press.v);
        f.editor->Util_Mouse_Contents(press, 1);
        ASSERT_EQ(f.rec->percents.size(), 1u);
        EXPECT_EQ(f.rec->percents[0].bar, bar);
        EXPECT_DOUBLE_EQ(f.rec->percents[0].percent, c.percent);
        EXPECT_TRUE(f.rec->percents[0].undoable);
        EXPECT_EQ(f.rec->percents[0].line, f.BarLine(bar));
        EXPECT_EQ(f.report->VPlnSRpt_ToolID(), kVPlnKeysMouseTest_Arrow);
    }
    // Off any bar the tool stores nothing.
    f.rec->percents.clear();
    f.report->VPlnSRpt_Set_ToolID(kVPlnKeysMouseTest_Percent);
    const Point empty{press.v, Int(g.finishX + 40)};
    ScriptedPointer pointer;
    pointer.press(empty.h, empty.v).release(empty.h + 20, empty.v);
    f.editor->Util_Mouse_Contents(empty, 1);
    EXPECT_TRUE(f.rec->percents.empty());
}

// The percent tool's edit is undone to the percent and actual dates the bar had, the percent byte
// for byte, and redone.
TEST(VPlnKeysMouseTest, ThePercentToolsEditUndoesAndRedoesExactly) {
    struct Case {
        const char* what;
        bool rightOfFinish;
        Double percent;
    } cases[] = {{"released left of the start", false, 0}, {"released right of the finish", true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VPlnKeysMouseTest_Fixture f;
        f.MakeABC();
        f.Schedulable();
        f.rec->storePercent = true;
        const UInt bar = f.abc.barA;
        // 40 % stored and recalculated, as an earlier edit leaves it.
        f.editor->VPlnSRE_Set_Bar_PercentComplete(bar, 40.0, false, f.BarLine(bar));
        f.rec->percents.clear();
        Double percentBefore = 0;
        rMoment actualStartBefore, actualFinishBefore;
        f.doc->getPercentComplete(bar, percentBefore);
        f.doc->getActualStartMoment(bar, actualStartBefore);
        f.doc->getActualFinishMoment(bar, actualFinishBefore);
        const rGraphBar g = f.Graph(bar);
        const Point press = f.Body(bar);
        const Int to = c.rightOfFinish ? Int(g.finishX + 25) : Int(g.startX - 25);
        f.report->VPlnSRpt_Set_ToolID(kVPlnKeysMouseTest_Percent);
        {
            ScriptedPointer pointer;
            pointer.press(press.h, press.v).dragTo(to, press.v).release(to, press.v);
            f.editor->Util_Mouse_Contents(press, 1);
        }
        Double stored = -1;
        f.doc->getPercentComplete(bar, stored);
        EXPECT_DOUBLE_EQ(stored, c.percent);
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 36);
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        Double undone = -1;
        rMoment actualStart, actualFinish;
        f.doc->getPercentComplete(bar, undone);
        f.doc->getActualStartMoment(bar, actualStart);
        f.doc->getActualFinishMoment(bar, actualFinish);
        EXPECT_EQ(std::memcmp(&undone, &percentBefore, sizeof undone), 0)
            << "the percent comes back byte for byte";
        EXPECT_EQ(actualStart.get(), actualStartBefore.get());
        EXPECT_EQ(actualFinish.get(), actualFinishBefore.get());
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        f.doc->getPercentComplete(bar, stored);
        EXPECT_DOUBLE_EQ(stored, c.percent) << "redo applies the percent again";
        DISP_CurCmnd();
    }
}

// A rubber band dragged below the lines scrolls the view; the items are looked for over the lines
// visible before and after, so the rows that scrolled out of sight keep their selected items.
TEST(VPlnKeysMouseTest, ARubberBandWhileScrollingSelectsOverBothLineRanges) {
    VPlnKeysMouseTest_Fixture f;
    f.host.usable = Rect{0, 0, 300, 900};
    f.report->SRpt_Set_SchedUnits(kUnitDays);
    f.report->SRpt_Set_HthDfltLine(18, true, false);
    std::vector<UInt> bars;
    for (int i = 0; i < 40; ++i) bars.push_back(f.AddActivityWithBar(2, 6));
    f.Install();
    f.report->VPlnSRpt_Set_ToolID(kVPlnKeysMouseTest_Arrow);
    const Long firstBefore = f.editor->SRE_vView().lines.firstLine;
    const Long lastBefore = f.editor->SRE_vView().lines.lastLine;
    ASSERT_LT(lastBefore, 30);
    const rGraphBar g = f.Graph(bars[0]);
    const Rect cont = f.editor->SRE_ContRect();
    // From left of the first row's bar to below the lines, then resting while the view scrolls.
    const Point press{g.centreY, Int(g.startX - 6)};
    VPlnKeysMouseTest_Snapshot pointer(*f.editor, 30, "rubber-band-while-scrolling");
    pointer.press(press.h, press.v)
        .dragTo(Int(g.startX + 10), Int(cont.bottom - 40))
        .dragTo(Int(g.startX + 10), Int(cont.bottom + 30))
        .rest(8)
        .release(Int(g.startX + 10), Int(cont.bottom + 30));
    rSREA a;
    Int cursor = 0;
    ASSERT_TRUE(f.editor->SRE_Analyze_Point(press, 2, &a, &cursor));
    ASSERT_EQ(a.type, ATyp_SchedCont);
    f.editor->SRE_Mouse(press, 1, a);
    const Long firstAfter = f.editor->SRE_vView().lines.firstLine;
    const Long lastAfter = f.editor->SRE_vView().lines.lastLine;
    EXPECT_TRUE(pointer.drawn);
    EXPECT_TRUE(pointer.overlayShown) << "the band is the view's tracking overlay while it is drawn";
    ASSERT_GT(firstAfter, firstBefore);
    ASSERT_GT(lastAfter, lastBefore);
    ASSERT_EQ(f.rec->bands.size(), 1u);
    EXPECT_EQ(f.rec->bands[0].first, firstBefore);
    EXPECT_EQ(f.rec->bands[0].last, lastAfter);
    // Items of the first row (scrolled out of sight) and of the last row the band reaches.
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 8);
    rSelTL first{f.BarLine(bars[0]), kBarsFile, bars[0]};
    EXPECT_TRUE(f.editor->SRE_Item_Selected(8, nullptr, first));
    const Long selected = f.editor->SRE_SelTbl()->mNumLines;
    EXPECT_GT(selected, lastBefore);
}

// A press on a selected top scale line or column heading moves the selection; with command or
// shift held, or on a line not selected, it selects.
TEST(VPlnKeysMouseTest, SelectedHeadingsAndScaleLinesAreMoved) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    const Rect sched = f.editor->SRE_SchedRect(cSRE::kSectMain);
    const Rect top = f.editor->SRE_TopHdgsRect();
    ASSERT_GT(top.bottom, top.top);
    auto analyze = [&](Point p, Int* cursor) {
        rSREA a;
        f.editor->SRE_Analyze_Point(p, 1, &a, cursor);
        return a;
    };
    // A point of the top scale away from the borders that resize its lines and columns.
    Point scale{0, 0};
    Int cursor = 0;
    for (Int v = top.top + 1; v < top.bottom && scale.v == 0; ++v)
        for (Int h = Int(sched.left + 3); h < sched.right - 3 && scale.v == 0; h += 3)
            if (analyze(Point{v, h}, &cursor).type == ATyp_SelTScaleL &&
                analyze(Point{Int(v + 2), h}, &cursor).type == ATyp_SelTScaleL &&
                analyze(Point{v, Int(h + 3)}, &cursor).type == ATyp_SelTScaleL)
                scale = Point{Int(v + 1), Int(h + 1)};
    ASSERT_NE(scale.v, 0);
    Long scaleLine = 0;
    ASSERT_TRUE(f.editor->SRE_Find_Top_Scale_LineNum(scale, cSRE::kSectMain, &scaleLine));
    const Long mainColumn = f.report->SRpt_ActCRptCNum_ColNum(f.report->SRpt_Main_DisColNum());
    const Rect cell = f.editor->SRE_Cell_Rect(6, NilI, 1, mainColumn, 0, NullRect, false, false, false);
    const Point heading{Int((top.top + top.bottom) / 2), Int((cell.left + cell.right) / 2)};

    EXPECT_EQ(analyze(scale, &cursor).type, ATyp_SelTScaleL);
    EXPECT_EQ(cursor, 509);
    f.editor->SRE_Sel_Item(3, 0, rSelTL{scaleLine, 0, 0});
    EXPECT_EQ(analyze(scale, &cursor).type, 41);
    EXPECT_EQ(cursor, 515);
    EXPECT_EQ(f.editor->SRE_SelType_From_AnalType(41), 3);
    {
        ScriptedPointer shift;
        shift.setKeys(ScriptedShift());
        EXPECT_EQ(analyze(scale, &cursor).type, ATyp_SelTScaleL);
    }

    // Dragged onto another line of the scale, the selected line moves there and stays selected.
    cScale* topScale = f.report->SRpt_Cur_Top_Scale();
    ASSERT_NE(topScale, nullptr);
    const Long count = topScale->Scale_NumLines();
    ASSERT_GE(count, 2);
    std::vector<Int> kinds;
    for (Long n = 1; n <= count; ++n) kinds.push_back(topScale->Scale_LinePtr(n)->mKind);
    Point other{0, scale.h};
    Long otherLine = 0;
    for (Int v = Int(top.bottom - 3); v > top.top && other.v == 0; --v) {
        Long n = 0;
        if (f.editor->SRE_Find_Top_Scale_LineNum(Point{v, scale.h}, cSRE::kSectMain, &n) && n != scaleLine &&
            std::abs(v - scale.v) > 4)
            other.v = v, otherLine = n;
    }
    ASSERT_NE(other.v, 0);
    {
        ScriptedPointer pointer;
        pointer.press(scale.h, scale.v).dragTo(other.h, other.v).release(other.h, other.v);
        ASSERT_TRUE(f.editor->Util_Mouse_Contents(scale, 1));
    }
    // The line goes before the one after the line under the release.
    std::vector<Int> expected = kinds;
    const Int moved = expected[size_t(scaleLine - 1)];
    expected.erase(expected.begin() + (scaleLine - 1));
    const Long place = otherLine + 1 > scaleLine ? otherLine : otherLine + 1;
    expected.insert(expected.begin() + (place - 1), moved);
    std::vector<Int> now;
    for (Long n = 1; n <= count; ++n) now.push_back(topScale->Scale_LinePtr(n)->mKind);
    EXPECT_EQ(now, expected);
    EXPECT_NE(place, scaleLine) << "the drag moved the line";
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 3);
    EXPECT_TRUE(f.editor->SRE_Item_Selected(3, nullptr, rSelTL{place, 0, 0}));
    UNDO_CUR_Util_SEL();

    EXPECT_EQ(analyze(heading, &cursor).type, ATyp_SelTRptHdg);
    f.editor->SRE_Sel_Item(1, 0, rSelTL{0, UInt(mainColumn), 0});
    const rSREA a = analyze(heading, &cursor);
    EXPECT_EQ(a.type, 43);
    EXPECT_EQ(a.column, mainColumn);
    EXPECT_EQ(cursor, 707);
    EXPECT_EQ(f.editor->SRE_SelType_From_AnalType(43), 1);
    UNDO_CUR_Util_SEL();
}

// The moment under the pointer is the timeline's there and empty elsewhere, in the status bar
// as in the view's answer.
TEST(VPlnKeysMouseTest, ThePointerMomentIsTheTimelinesOnly) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    const Rect cont = f.editor->SRE_ContRect();
    const Rect sched = f.editor->SRE_SchedRect(cSRE::kSectMain);
    const Point onTimeline{Int(cont.bottom - 5), Int(sched.left + 40)};
    const Point onGrid{Int(cont.bottom - 5), Int(sched.left - 30)};
    const rMoment expected = f.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, onTimeline.h);
    ASSERT_FALSE(expected.isEmpty());
    const rMoment m = f.editor->momentForPoint(ZOV::Point2D(onTimeline));
    EXPECT_EQ(m.day, expected.day);
    EXPECT_EQ(m.minute, expected.minute);
    EXPECT_TRUE(f.editor->momentForPoint(ZOV::Point2D(onGrid)).isEmpty());

    f.editor->Util_Cursor_Contents(onTimeline);
    EXPECT_EQ(cStatBar::GetCursorMoment().day, expected.day);
    EXPECT_EQ(cStatBar::GetCursorMoment().minute, expected.minute);
    f.editor->Util_Cursor_Contents(onGrid);
    EXPECT_TRUE(cStatBar::GetCursorMoment().isEmpty());
}

// Fitted to pages, the timeline columns keep the width the pages give them; a double click on a
// selected scale line opens the timescale format, and inserting a column its dialog.
TEST(VPlnKeysMouseTest, RefusalsAndDialogsOfScaleAndColumns) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    ScriptedPrompts prompts;
    VPlnKeysMouseTest_Dialogs dialogs;
    const Int kept = f.report->SRpt_PageOptionsType();
    f.report->SRpt_Set_PageOptionsType(2);
    rSREA a;
    a.type = ATyp_SzSchdlCol;
    a.colSect = cSRE::kSectMain;
    a.column = f.report->SRpt_First_Sched_ColNum();
    f.editor->SRE_Track_SzSchdlCol(Point{0, 0}, a);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0], "ok 801/35");
    f.report->SRpt_Set_PageOptionsType(kept);

    f.editor->SRE_Insert_New_RptColumn(0, 1, true);
    EXPECT_EQ(dialogs.insertColumns, 1);
    f.editor->SRE_TScaleL_Double_Click(rSelTL{1, 0, 0});
    EXPECT_EQ(dialogs.timescales, 1);
    // A double click on rows opens the row format on its first tab; on plain cells nothing.
    VPlnKeysMouseTest_Forms forms;
    f.editor->SRE_Sel_Item(5, 0, Cell_SelTL(1, 0));
    f.editor->SRE_Cell_Double_Click(Cell_SelTL(1, 0));
    EXPECT_EQ(forms.rowFormats, std::vector<Int>{1});
    UNDO_CUR_Util_SEL();
    const Long mainColumn = f.report->SRpt_ActCRptCNum_ColNum(f.report->SRpt_Main_DisColNum());
    f.editor->SRE_Sel_Item(6, 0, Cell_SelTL(1, UInt(mainColumn)));
    f.editor->SRE_Cell_Double_Click(Cell_SelTL(1, UInt(mainColumn)));
    EXPECT_EQ(forms.rowFormats.size(), 1u);
    EXPECT_TRUE(forms.activities.empty());
    UNDO_CUR_Util_SEL();
    // Select-all with several items selected asks for the kinds.
    f.editor->SRE_Sel_Item(8, 0, Item_SelTL(f.BarLine(f.abc.barA), kBarsFile, f.abc.barA));
    f.editor->SRE_Flag_Item_Sel(8, true, false, Item_SelTL(f.BarLine(f.abc.barB), kBarsFile, f.abc.barB));
    EXPECT_TRUE(f.editor->SRE_SelectAll_Items());
    EXPECT_EQ(dialogs.advancedSelections, 1);
    // One bar selected: every bar.
    UNDO_CUR_Util_SEL();
    f.SelectBar(f.abc.barA);
    EXPECT_TRUE(f.editor->SRE_SelectAll_Items());
    EXPECT_EQ(dialogs.advancedSelections, 1);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 3);
}

// Command-Return in a note cell edits the notes in their dialog, lines ending in CR LF there and
// in CR in the cell; in a hyperlink cell the link's properties are edited and stored.
TEST(VPlnKeysMouseTest, CommandReturnOpensTheFieldsDialogFromItsCell) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    VPlnKeysMouseTest_Dialogs dialogs;
    // A notes field of the user's, not the activity name (which the Gantt view's own form edits).
    const UInt noteField = f.FieldOfType(kActivitiesFile, FldTyp_Note, 3);
    ASSERT_NE(noteField, 0u);
    const Long noteColumn = f.EnsureColumn(kActivitiesFile, noteField);
    ASSERT_GT(noteColumn, 0);
    const Long lineA = f.LineOf(f.abc.activityA);
    cStr notes;
    notes.Str_Cpy(std::wstring(L"one\rtwo"));
    f.doc->DB_Put_ValueStr(kActivitiesFile, noteField, f.abc.activityA, nullptr, &notes);
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(lineA, noteColumn, 0, 3, 3));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    dialogs.notesOut = L"first\r\nsecond";
    ScriptedPointer keys;
    KeyModifiers command;
    command.command = true;
    keys.setKeys(command);
    EXPECT_TRUE(f.editor->Util_KeyDown(13));
    EXPECT_EQ(dialogs.notesIn, L"one\r\ntwo");
    ASSERT_NE(f.editor->utilTE(), nullptr);
    cStr text;
    f.editor->utilTE()->TE_Cpy_String(text);
    std::wstring shown;
    text.Str_Get(shown);
    EXPECT_EQ(shown, L"first\rsecond");
    Int selStart = -1, selEnd = -1;
    f.editor->utilTE()->TE_Get_Sel(&selStart, &selEnd);
    EXPECT_EQ(selStart, 0);
    EXPECT_EQ(selEnd, 0);
    // Cancelled, the text stays.
    dialogs.confirm = false;
    dialogs.notesOut = L"ignored";
    EXPECT_TRUE(f.editor->Util_KeyDown(13));
    f.editor->utilTE()->TE_Cpy_String(text);
    text.Str_Get(shown);
    EXPECT_EQ(shown, L"first\rsecond");
    UNDO_CUR_Util_SEL();

    dialogs.confirm = true;
    const UInt urlField = f.FieldOfType(kActivitiesFile, FldTyp_URL);
    ASSERT_NE(urlField, 0u);
    const Long urlColumn = f.EnsureColumn(kActivitiesFile, urlField);
    ASSERT_GT(urlColumn, 0);
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(lineA, urlColumn, 0, 0, 0));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    EXPECT_TRUE(f.editor->Util_KeyDown(13));
    EXPECT_EQ(dialogs.urls, 1);
    cURLObj* stored = f.report->getURLObject(f.abc.activityA, kActivitiesFile, urlField);
    ASSERT_NE(stored, nullptr);
    cStr address;
    stored->URLObj_Get_AddressStr(&address);
    std::wstring a;
    address.Str_Get(a);
    EXPECT_EQ(a, L"https://example.org/plan");
    stored->release();
    UNDO_CUR_Util_SEL();

    // A double click on the hyperlink cell edits the link too.
    f.editor->SRE_Sel_Item(6, 0, Cell_SelTL(lineA, UInt(urlColumn)));
    ASSERT_EQ(f.editor->DataTypeForColumn(urlColumn), 9);
    f.editor->SRE_Cell_Double_Click(Cell_SelTL(lineA, UInt(urlColumn)));
    EXPECT_EQ(dialogs.urls, 2);
    UNDO_CUR_Util_SEL();

    // In a formula cell the formula is edited on a copy of the field, which replaces the field
    // when confirmed; the cell's editor opens again.
    const UInt formulaField = f.FieldOfType(kBarsFile, FldTyp_Calculation);
    ASSERT_NE(formulaField, 0u);
    const Long formulaColumn = f.EnsureColumn(kBarsFile, formulaField);
    ASSERT_GT(formulaColumn, 0);
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        dialogs.confirm = confirm;
        const cFld* was = f.doc->DB_Fld(kBarsFile, formulaField);
        ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(lineA, formulaColumn, 1, 0, 0));
        ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
        const int before = dialogs.calculations;
        EXPECT_TRUE(f.editor->Util_KeyDown(13));
        EXPECT_EQ(dialogs.calculations, before + 1);
        EXPECT_NE(dialogs.calculationBuffer, was) << "the dialog edits a copy";
        const cFld* now = f.doc->DB_Fld(kBarsFile, formulaField);
        if (confirm)
            EXPECT_EQ(now, dialogs.calculationBuffer);
        else
            EXPECT_EQ(now, was);
        EXPECT_EQ(f.editor->SRE_Sel_Type(), 7);
        UNDO_CUR_Util_SEL();
    }
}

// A cell the document refuses to change tells why when its text is typed into; a cell that may
// change does not.
TEST(VPlnKeysMouseTest, ACellTheDocumentRefusesShowsItsReason) {
    VPlnKeysMouseTest_Fixture f;
    f.MakeABC();
    ScriptedPrompts prompts;
    const Long lineA = f.LineOf(f.abc.activityA);
    // A field of the activities the document does not let the user change.
    UInt refused = 0;
    Int code = 0;
    const cFileObj* file = f.doc->DB_File(kActivitiesFile);
    for (Long field = 1; file && field <= file->File_Highest_FldID() && refused == 0; ++field) {
        const cFld* fld = f.doc->DB_Fld(kActivitiesFile, field);
        if (!fld || fld->FieldType() == FldTyp_Image) continue;
        code = f.doc->VPlnDB_Fld_Modifiable(kActivitiesFile, UInt(field), f.abc.activityA, 0);
        if (code > 0) refused = UInt(field);
    }
    ASSERT_NE(refused, 0u);
    const Long column = f.EnsureColumn(kActivitiesFile, refused);
    ASSERT_GT(column, 0);
    EXPECT_EQ(f.editor->VPlnSRE_Cell_Modifiable(0, lineA, column, 0), code);
    f.editor->SRE_TE_Select_Cell(lineA, column, 0, 0, 0);
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    EXPECT_FALSE(f.editor->SRE_Sel_OK_To_Edit(false));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(f.editor->SRE_Sel_OK_To_Edit(true));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0], "ok 801/" + std::to_string(code));
    UNDO_CUR_Util_SEL();

    const Long mainColumn = f.report->SRpt_ActCRptCNum_ColNum(f.report->SRpt_Main_DisColNum());
    EXPECT_EQ(f.editor->VPlnSRE_Cell_Modifiable(0, lineA, mainColumn, 0), 0);
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(lineA, mainColumn, 0, 0, 0));
    EXPECT_TRUE(f.editor->SRE_Sel_OK_To_Edit(true));
    EXPECT_EQ(prompts.shown.size(), 1u);
}

}  // namespace
