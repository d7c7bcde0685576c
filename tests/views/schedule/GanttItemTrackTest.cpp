// Presses on the Gantt view's text blocks and pictures: resizing by an edge or a corner (and
// the undo of a size, byte for byte), the text-box tool on a block and on empty content, the
// natural size of a picture, the application of an item move table, and the overlay of a
// resize as a person sees it mid-drag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "support/GanttFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptedPointer.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

struct GanttItemTrackTest_Fixture : GanttFixture {
    GanttItemTrackTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        DISP_CurCmnd();
        abc = BuildABC();
    }
    ~GanttItemTrackTest_Fixture() { DISP_CurCmnd(); }

    Int RowTop(Long line) const {
        Int top = 0, bottom = 0;
        editor->SRE_Line_TBRect(line, &top, &bottom);
        return top;
    }
    Rect PictRect(UInt id) const {
        rGraphPict g;
        EXPECT_TRUE(
            editor->VPlnSRE_Get_GraphPict(id, cSRE::kSectMain, RowTop(LineOf(abc.activityC)), false, &g));
        return g.rect;
    }
    Rect TxtRect(UInt id, Long line) const {
        rGraphTxt t;
        EXPECT_TRUE(editor->VPlnSRE_Get_GraphTxt(id, cSRE::kSectMain, RowTop(line), false, &t, nullptr));
        return t.rect;
    }
    // The analysis of a press on an item's part (grab handle).
    rSREA ItemHit(Long line, UInt file, UInt id, Int part) const {
        rSREA a;
        a.type = ATyp_SchedItem;
        a.line = line;
        a.colSect = cSRE::kSectMain;
        cSchedSRE::SchedSREA_Set_Item(&a, Int(file), id, part);
        return a;
    }
    Point ItemSize(UInt file, UInt id) const {
        rSchdlItem h;
        EXPECT_TRUE(doc->getItemHeader(file, id, h));
        return h.position;
    }
    // Puts picture data of the kind into the picture; the record's kind follows.
    void SetPicture(UInt id, UInt kind, const std::vector<unsigned char>& data) {
        rValue v;
        doc->DB_Get_Value(kPicturesFile, kPicturesFile, 4, id, false, v);
        rPictItem item;
        std::memcpy(&item, v.data + v.offset, sizeof item);
        item.kind = kind;
        doc->DB_Put_Value(kPicturesFile, 4, id, rValue(&item, 0, Long(sizeof item)));
        if (!data.empty()) doc->DB_Put_Value(kPicturesFile, 5, id, rValue(data.data(), 0, Long(data.size())));
    }
    void SetPictureWidth(UInt id, Int width) {
        rValue v;
        doc->DB_Get_Value(kPicturesFile, kPicturesFile, 4, id, false, v);
        rPictItem item;
        std::memcpy(&item, v.data + v.offset, sizeof item);
        item.header.position.h = width;
        doc->DB_Put_Value(kPicturesFile, 4, id, rValue(&item, 0, Long(sizeof item)));
    }

    ABC abc;
};

// A legacy picture whose frame is (0, 0) to (bottom, right): the size word, then the frame
// big-endian.
std::vector<unsigned char> GanttItemTrackTest_Picture(Int bottom, Int right) {
    std::vector<unsigned char> p(10, 0);
    p[0] = 0;
    p[1] = 10;
    p[6] = (unsigned char)(bottom >> 8);
    p[7] = (unsigned char)(bottom & 0xFF);
    p[8] = (unsigned char)(right >> 8);
    p[9] = (unsigned char)(right & 0xFF);
    return p;
}

class GanttItemTrackTest_Cursors : public ICursorHost {
public:
    GanttItemTrackTest_Cursors() : mOld(CursorHost_Get()) { CursorHost_Set(this); }
    ~GanttItemTrackTest_Cursors() override { CursorHost_Set(mOld); }
    void ShowCursor(bool) override {}
    void SetArrowCursor() override { last = 0; }
    bool SetThemeCursor(Int code) override {
        last = code;
        return true;
    }
    bool SetResourceCursor(Int id) override {
        last = id;
        return true;
    }
    Int last = -1;

private:
    ICursorHost* mOld;
};

// Every click is a context click while it lives.
class GanttItemTrackTest_ContextClick : public IContextMenuHost {
public:
    GanttItemTrackTest_ContextClick() : mOld(ContextMenuHost_Get()) {
        ContextMenuHost_Set(this);
        setLastMouseClickEvent(std::make_shared<IPlatformEvent>());
    }
    ~GanttItemTrackTest_ContextClick() override {
        setLastMouseClickEvent(nullptr);
        ContextMenuHost_Set(mOld);
    }
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return true; }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu&, Point, const cStr*, const cStr*, Int*,
                                           Int*) override {
        return ContextMenuChoice{};
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }

private:
    IContextMenuHost* mOld;
};

// Records what the forms would open and answers cancelled.
class GanttItemTrackTest_Forms : public IScheduleFormsHost, public IScheduleLinkFormsHost {
public:
    GanttItemTrackTest_Forms() {
        ScheduleFormsHost_Set(this);
        ScheduleLinkFormsHost_Set(this);
    }
    ~GanttItemTrackTest_Forms() override {
        ScheduleFormsHost_Set(nullptr);
        ScheduleLinkFormsHost_Set(nullptr);
    }
    bool ShowActivityInfo(cUtil&, UInt activity, UInt bar1, UInt bar2, UInt bar3) override {
        opened.push_back("activity " + std::to_string(activity) + " bars " + std::to_string(bar1) + " " +
                         std::to_string(bar2) + " " + std::to_string(bar3));
        return false;
    }
    void ShowFormatRow(cUtil&, Int) override {}
    bool ShowLinkInfo(cUtil&, UInt predecessor, UInt successor, Int value) override {
        opened.push_back("link " + std::to_string(predecessor) + " " + std::to_string(successor) + " " +
                         std::to_string(value));
        return false;
    }
    bool ShowLeaderSetup(cUtil&, UInt file, UInt item, Long leader) override {
        opened.push_back("leader " + std::to_string(file) + " " + std::to_string(item) + " " +
                         std::to_string(leader));
        return false;
    }
    std::vector<std::string> opened;
};

// The place of an item in its line's activity item table, as link items count it.
UInt GanttItemTrackTest_ItemPlace(GanttFixture& f, Long line, UInt file, UInt id) {
    for (Long n = 1; n <= 10; ++n) {
        UInt kind = 0, rec = 0;
        f.report->SchedSRpt_Link_FileID_RecID(line, n, &kind, &rec);
        if (kind == file && rec == id) return UInt(n);
    }
    return 0;
}

}  // namespace

// The edges drag one side only; a corner drags both, and with shift keeps the proportions.
TEST(GanttItemTrackTest, PictureHandlesDragTheirSides) {
    struct Case {
        const char* what;
        Int handle;
        Int dh, dv;  // the pointer's move from the handle
        bool shift;
        Int dLeft, dTop, dRight, dBottom;  // expected change of the rectangle; NilI: not checked
    } cases[] = {
        {"left edge, pointer also moved down", 5, -30, 12, false, -30, 0, 0, 0},
        {"right edge", 6, 40, -6, false, 0, 0, 40, 0},
        {"bottom edge", 8, 25, 10, false, 0, 0, 0, 10},
        {"bottom-right corner", 4, 48, 10, false, 0, 0, 48, 10},
        {"bottom-right corner with shift", 4, 48, 10, true, 0, 0, NilI, NilI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GanttItemTrackTest_Fixture f;
        const Long line = f.LineOf(f.abc.activityC);
        const Rect before = f.PictRect(f.abc.picture);
        const Point size0 = f.ItemSize(kPicturesFile, f.abc.picture);
        const Int midV = Int((before.top + before.bottom) / 2), midH = Int((before.left + before.right) / 2);
        Point grab{midV, midH};
        if (c.handle == 5) grab = Point{midV, before.left};
        // The dragged side follows the pointer: grabbed on the side itself.
        if (c.handle == 6) grab = Point{midV, before.right};
        if (c.handle == 8) grab = Point{before.bottom, midH};
        if (c.handle == 4) grab = Point{before.bottom, before.right};
        const KeyModifiers keys = c.shift ? ScriptedShift() : KeyModifiers{};
        ScriptedPointer pointer;
        pointer.press(grab.h, grab.v, keys)
            .dragTo(Int(grab.h + c.dh), Int(grab.v + c.dv), keys)
            .release(Int(grab.h + c.dh), Int(grab.v + c.dv), keys);
        f.editor->SchedSRE_Track_GraphPict(grab, f.ItemHit(line, kPicturesFile, f.abc.picture, c.handle), 0);
        const Rect after = f.PictRect(f.abc.picture);
        EXPECT_EQ(after.left - before.left, c.dLeft);
        EXPECT_EQ(after.top - before.top, c.dTop);
        if (c.dRight != NilI) {
            EXPECT_EQ(after.right - before.right, c.dRight);
        }
        if (c.dBottom != NilI) {
            EXPECT_EQ(after.bottom - before.bottom, c.dBottom);
        }
        const Point size = f.ItemSize(kPicturesFile, f.abc.picture);
        if (c.shift) {
            // Width over height as before, to the pixel the rounding allows.
            const double w0 = size0.h + 1, h0 = size0.v + 1, w = size.h + 1, h = size.v + 1;
            EXPECT_GT(w, w0 + 20);
            EXPECT_NEAR(w / h, w0 / h0, 0.12);
        }
        if (c.handle == 5) {
            EXPECT_EQ(size.v, size0.v);
            EXPECT_EQ(size.h, size0.h + 30);
        }
        EXPECT_NE(CurCmnd, nullptr);
    }
}

// The undo of a size puts the item's stored fields back byte for byte; redo gives the sized
// ones again.
TEST(GanttItemTrackTest, UndoAndRedoOfASizeRestoreTheItemRecord) {
    struct Case {
        const char* what;
        UInt file;
        Int handle;
        Int dh, dv;
        bool changesRow = false;
    } cases[] = {
        {"picture left edge", kPicturesFile, 5, -30, 0},
        {"picture top edge", kPicturesFile, 7, 0, -1},
        {"picture top edge into the row above", kPicturesFile, 7, 0, -12, true},
        {"picture top-left corner", kPicturesFile, 1, -20, 3},
        {"text block right corner", kTextBlocksFile, 2, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GanttItemTrackTest_Fixture f;
        const bool pict = c.file == kPicturesFile;
        const UInt id = pict ? f.abc.picture : f.abc.textBlock;
        const Long line = f.LineOf(pict ? f.abc.activityC : f.abc.activityA);
        const Rect r = pict ? f.PictRect(id) : f.TxtRect(id, line);
        Point grab{Int((r.top + r.bottom) / 2), Int((r.left + r.right) / 2)};
        if (c.handle == 5) grab.h = r.left;
        if (c.handle == 7) grab.v = r.top;
        if (c.handle == 1) grab = Point{r.top, r.left};
        if (c.handle == 2) grab = Point{r.top, Int(r.right - 1)};
        const GanttRecords before = f.RecordBytes(c.file, id);
        ScriptedPointer pointer;
        pointer.press(grab.h, grab.v)
            .dragTo(Int(grab.h + c.dh), Int(grab.v + c.dv))
            .release(Int(grab.h + c.dh), Int(grab.v + c.dv));
        const rSREA hit = f.ItemHit(line, c.file, id, c.handle);
        if (pict)
            f.editor->SchedSRE_Track_GraphPict(grab, hit, 0);
        else
            f.editor->SchedSRE_Track_GraphTxt(grab, hit, 0);
        const GanttRecords sized = f.RecordBytes(c.file, id);
        ASSERT_NE(sized, before);
        // Field 6 is the item's activity.
        const std::string activity = std::to_string(c.file) + "/" + std::to_string(id) + " field 6";
        auto activityIn = [&](const GanttRecords& r) {
            const auto it = r.find(activity);
            return it == r.end() ? std::string() : it->second;
        };
        EXPECT_EQ(activityIn(sized) != activityIn(before), c.changesRow);
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 23);
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.RecordBytes(c.file, id)), "");
        ASSERT_TRUE(CurCmnd->Cmnd_Redo());
        EXPECT_EQ(GanttFixture::RecordsDiff(sized, f.RecordBytes(c.file, id)), "");
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.RecordBytes(c.file, id)), "");
    }
}

// The natural size keeps the top-left corner: width and height are the frame's right - left - 1
// and bottom - top - 1, placed as left + width - 1. Without exact a wider item keeps its width.
TEST(GanttItemTrackTest, NaturalSizeOfAPicture) {
    GanttItemTrackTest_Fixture f;
    const Long line = f.LineOf(f.abc.activityC);
    // A frame 200 pixels wide and 100 high: (0, 0) to (99, 199).
    f.SetPicture(f.abc.picture, kPict_Platform, GanttItemTrackTest_Picture(99, 199));
    const Rect before = f.PictRect(f.abc.picture);
    f.editor->SchedSRE_Pict_Size_Actual(line, f.abc.picture, true);
    Rect after = f.PictRect(f.abc.picture);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.left + 197);
    EXPECT_EQ(after.bottom, before.top + 97);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 23);

    // Already wider than the frame: without exact the right edge ends 2 left of where it was.
    f.SetPictureWidth(f.abc.picture, 300);
    const Rect wide = f.PictRect(f.abc.picture);
    f.editor->SchedSRE_Pict_Size_Actual(line, f.abc.picture, false);
    after = f.PictRect(f.abc.picture);
    EXPECT_EQ(after.right, wide.right - 2);
    EXPECT_EQ(after.bottom, wide.top + 97);

    // A double click on the picture sizes it exactly.
    f.SetPictureWidth(f.abc.picture, 300);
    f.editor->SRE_Item_Double_Click(Point{before.top, before.left},
                                    Item_SelTL(line, kPicturesFile, f.abc.picture));
    EXPECT_EQ(f.PictRect(f.abc.picture).right, before.left + 197);
}

// An embedded object keeps its size; so does a picture without a frame to measure (no data):
// neither leaves an undo command.
TEST(GanttItemTrackTest, NaturalSizeOfAnEmbeddedObjectOrAnUnmeasuredPictureDoesNothing) {
    struct Case {
        const char* what;
        UInt kind;
        bool withData;
    } cases[] = {{"embedded object", 3, true}, {"picture without data", kPict_Platform, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GanttItemTrackTest_Fixture f;
        const Long line = f.LineOf(f.abc.activityC);
        f.SetPicture(f.abc.picture, c.kind,
                     c.withData ? GanttItemTrackTest_Picture(99, 199) : std::vector<unsigned char>{});
        const GanttRecords before = f.RecordBytes(kPicturesFile, f.abc.picture);
        f.editor->SchedSRE_Pict_Size_Actual(line, f.abc.picture, true);
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.RecordBytes(kPicturesFile, f.abc.picture)), "");
        EXPECT_EQ(CurCmnd, nullptr);
    }
}

// The text-box tool on a block: a plain press opens its editor and passes the press on (caret at
// the point, I-beam); a context click selects the whole text and passes nothing.
TEST(GanttItemTrackTest, TextBoxToolOnATextBlock) {
    for (const bool context : {false, true}) {
        SCOPED_TRACE(context ? "context click" : "plain click");
        GanttItemTrackTest_Fixture f;
        GanttItemTrackTest_Cursors cursors;
        std::unique_ptr<GanttItemTrackTest_ContextClick> contextHost;
        if (context) contextHost = std::make_unique<GanttItemTrackTest_ContextClick>();
        const Long line = f.LineOf(f.abc.activityA);
        const Rect r = f.TxtRect(f.abc.textBlock, line);
        const Point p{Int(r.top + 8), Int(r.left + 30)};
        ScriptedPointer pointer;
        pointer.press(p.h, p.v).release(p.h, p.v);
        f.editor->SchedSRE_Track_TE_TxtBlk(p, 1, f.ItemHit(line, kTextBlocksFile, f.abc.textBlock, 0));
        EXPECT_EQ(f.editor->SRE_Sel_Type(), 10);
        auto* te = dynamic_cast<cSREItemTE*>(f.editor->utilTE());
        ASSERT_NE(te, nullptr);
        EXPECT_EQ(te->mItemNum, Int(f.abc.textBlock));
        EXPECT_EQ(te->mLine, line);
        Int start = -1, end = -1;
        te->TE_Get_Sel(&start, &end);
        cStr text;
        te->TE_Cpy_String(text);
        ASSERT_EQ(text.Str_Length(), 9);  // "Note on A"
        if (context) {
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, 9);
            EXPECT_NE(cursors.last, 506);
        } else {
            EXPECT_EQ(start, end);
            EXPECT_GT(start, 0);
            EXPECT_EQ(cursors.last, 506);
        }
        f.editor->Util_Undo_Sel();
    }
}

// With the text-box tool on empty content: a press that does not move 5 pixels opens a new
// block of the default size at the press; a drag gives the dragged rectangle.
TEST(GanttItemTrackTest, TextBoxToolOnEmptyContent) {
    struct Case {
        const char* what;
        Int dh, dv;
        bool drag;
    } cases[] = {{"a click that moves 3 pixels", 3, 2, false}, {"a drag", 80, 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GanttItemTrackTest_Fixture f;
        GanttItemTrackTest_Cursors cursors;
        const Long line = f.LineOf(f.abc.activityC);
        const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
        const Point p{Int(f.RowTop(line) + 4), Int(timeline.right - 300)};
        ScriptedPointer pointer;
        pointer.press(p.h, p.v)
            .dragTo(Int(p.h + c.dh), Int(p.v + c.dv))
            .release(Int(p.h + c.dh), Int(p.v + c.dv));
        rSREA a;
        a.type = ATyp_SchedCont;
        a.line = line;
        a.colSect = cSRE::kSectMain;
        f.editor->SchedSRE_Track_New_TextBlk(p, a);
        EXPECT_EQ(f.editor->SRE_Sel_Type(), 10);
        auto* te = dynamic_cast<cSREItemTE*>(f.editor->utilTE());
        ASSERT_NE(te, nullptr);
        EXPECT_EQ(te->mItemNum, 0);
        rTxtItem dflt;
        f.report->VPlnSRpt_Get_DfltTxtItem(&dflt);
        const Rect r = te->TE_TERect();
        EXPECT_EQ(r.top, p.v);
        EXPECT_EQ(r.left, p.h);
        if (c.drag) {
            EXPECT_EQ(r.right, p.h + c.dh);
        } else {
            EXPECT_EQ(r.right, p.h + dflt.header.position.h + 1);
            EXPECT_EQ(r.bottom, p.v + dflt.header.position.v + 1);
        }
        // The block's look and size wait in the row buffer for its text.
        rValue v;
        ASSERT_NE(f.editor->SRE_LRBf(), nullptr);
        f.editor->SRE_LRBf()->getValue(kTextBlocksFile, 4, false, v);
        ASSERT_EQ(v.size, Long(sizeof(rTxtItem)));
        rTxtItem stored;
        std::memcpy(&stored, v.data + v.offset, sizeof stored);
        EXPECT_EQ(stored.header.position.h, Int(r.right - r.left - 1));
        EXPECT_EQ(cursors.last, 705);
        f.editor->Util_Undo_Sel();
    }
}

// The table's selected items move by the call's vertical offset, the others by their own.
TEST(GanttItemTrackTest, AnItemMoveTableMovesSelectedItemsByTheCallsOffset) {
    GanttItemTrackTest_Fixture f;
    const UInt second = f.AddTextBlock(f.abc.activityB, 3, 1, 14, 40, "Second", true);
    const UInt third = f.AddTextBlock(f.abc.activityB, 7, 1, 14, 40, "Third", true);
    f.editor->SRE_VDate(false, false);
    const Long lineA = f.LineOf(f.abc.activityA), lineB = f.LineOf(f.abc.activityB);
    f.editor->SRE_Sel_Item(8, 0, Item_SelTL(lineA, kTextBlocksFile, f.abc.textBlock));
    f.editor->SRE_Sel_Item(8, 1, Item_SelTL(lineB, kTextBlocksFile, second));
    cVLT table(Int(sizeof(rMoveItemTL)));
    const rMoveItemTL lines[] = {{kTextBlocksFile, f.abc.textBlock, 1440, 0},
                                 {kTextBlocksFile, second, 0, 9},
                                 {kTextBlocksFile, third, 0, 4}};
    for (const rMoveItemTL& l : lines) table.Ins_LDataPtr(table.mNumLines + 1, &l);
    auto offset = [&](UInt id) { return f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 3, id); };
    const Int o1 = offset(f.abc.textBlock), o2 = offset(second), o3 = offset(third);
    const Long day1 = f.doc->DB_Get_Long(kTextBlocksFile, kTextBlocksFile, 1, f.abc.textBlock);
    f.editor->VPlnSRE_Move_ItemMTbl_Items(&table, kTextBlocksFile, f.abc.textBlock, 0x303, 3);
    EXPECT_EQ(offset(f.abc.textBlock), o1 + 3);
    EXPECT_EQ(offset(second), o2 + 3);
    EXPECT_EQ(offset(third), o3 + 4);
    EXPECT_EQ(f.doc->DB_Get_Long(kTextBlocksFile, kTextBlocksFile, 1, f.abc.textBlock), day1 + 1);
    EXPECT_EQ(f.LineOf(f.abc.activityB), lineB);
}

// A snapshot of the resize overlay while the button is down: the picture drawn at the dragged
// rectangle over the chart.
TEST(GanttItemTrackTest, TheResizeOverlayFollowsThePointer) {
    GanttItemTrackTest_Fixture f;
    const Long line = f.LineOf(f.abc.activityC);
    const Rect before = f.PictRect(f.abc.picture);
    const Point grab{Int(before.bottom - 1), Int(before.right - 1)};
    // Each wait draws the chart and the overlay as they are; the last, with the button still
    // down at the end of the drag, is kept.
    struct SnapPointer : ScriptedPointer {
        GanttItemTrackTest_Fixture* fixture = nullptr;
        std::unique_ptr<viewstest::Canvas> canvas;
        MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override {
            if (ZOV::DrawingFunctionObject* overlay = fixture->host.trackingDrawingFunction()) {
                canvas = std::make_unique<viewstest::Canvas>(1200, 700);
                fixture->editor->SRE_Draw(canvas->ctx());
                overlay->draw(canvas->ctx());
                canvas->take();
            }
            return ScriptedPointer::TrackMouseLocation(timeout, global, error);
        }
    } pointer;
    pointer.fixture = &f;
    pointer.press(grab.h, grab.v).dragTo(Int(grab.h + 120), Int(grab.v + 40)).rest();
    pointer.release(Int(grab.h + 120), Int(grab.v + 40));
    f.editor->SchedSRE_Track_GraphPict(grab, f.ItemHit(line, kPicturesFile, f.abc.picture, 4), 0);
    ASSERT_NE(pointer.canvas, nullptr);
    pointer.canvas->save("gantt-item-resize-overlay");
    // The overlay's frame reaches the pointer, far right of where the picture was.
    EXPECT_GT(pointer.canvas->paintedIn(before.right + 100, before.bottom + 30, before.right + 121,
                                        before.bottom + 41),
              0);
}

// A double click on a bar opens its activity's form with the bar; on a bar link the link form;
// on a leader its setup dialog; on anything else it only notes it. Without the forms nothing
// opens.
TEST(GanttItemTrackTest, DoubleClicksOpenTheFormsOfWhatTheyHit) {
    GanttItemTrackTest_Fixture f;
    const Long lineA = f.LineOf(f.abc.activityA);
    const UInt barPlace = GanttItemTrackTest_ItemPlace(f, lineA, kBarsFile, f.abc.barA);
    const UInt blockPlace = GanttItemTrackTest_ItemPlace(f, lineA, kTextBlocksFile, f.abc.textBlock);
    ASSERT_GT(barPlace, 0u);
    ASSERT_GT(blockPlace, 0u);
    {
        GanttItemTrackTest_Forms forms;
        f.editor->SRE_Item_Double_Click(Point{0, 0}, Item_SelTL(lineA, kBarsFile, f.abc.barA));
        f.editor->SRE_LnkItem_Double_Click(LnkItem_SelTL(lineA, barPlace, 1));
        f.editor->SRE_LnkItem_Double_Click(LnkItem_SelTL(lineA, blockPlace, 1));
        const std::vector<std::string> expected = {
            "activity " + std::to_string(f.abc.activityA) + " bars " + std::to_string(f.abc.barA) + " " +
                std::to_string(NilUI) + " " + std::to_string(NilUI),
            "link " + std::to_string(f.abc.barA) + " " + std::to_string(f.abc.barB) + " 0",
            "leader 2 " + std::to_string(f.abc.textBlock) + " 1"};
        EXPECT_EQ(forms.opened, expected);
        testsupport::LogCapture log;
        f.editor->SRE_Item_Double_Click(Point{0, 0}, Item_SelTL(lineA, 9, 1));
        EXPECT_TRUE(log.contains("Wa: cSchedSRE double click item"));
        EXPECT_EQ(forms.opened.size(), expected.size());
    }
    f.editor->SRE_Item_Double_Click(Point{0, 0}, Item_SelTL(lineA, kBarsFile, f.abc.barA));
    f.editor->SRE_LnkItem_Double_Click(LnkItem_SelTL(lineA, barPlace, 1));
}

// A double click on a text block switches to the text-box tool and opens its editor with the
// word under the point selected.
TEST(GanttItemTrackTest, ADoubleClickOnATextBlockSelectsTheWord) {
    GanttItemTrackTest_Fixture f;
    GanttItemTrackTest_Cursors cursors;
    const Long lineA = f.LineOf(f.abc.activityA);
    const Rect r = f.TxtRect(f.abc.textBlock, lineA);
    f.report->VPlnSRpt_Set_ToolID(1);
    ScriptedPointer pointer;
    const Point p{Int(r.top + 8), Int(r.left + 8)};
    pointer.press(p.h, p.v).release(p.h, p.v);
    f.editor->SRE_Item_Double_Click(p, Item_SelTL(lineA, kTextBlocksFile, f.abc.textBlock));
    EXPECT_EQ(f.report->VPlnSRpt_ToolID(), 6);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 10);
    ASSERT_NE(f.editor->utilTE(), nullptr);
    Int start = -1, end = -1;
    f.editor->utilTE()->TE_Get_Sel(&start, &end);
    // "Note" is the first word of "Note on A".
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(cursors.last, 506);
    f.editor->Util_Undo_Sel();
}

// A body drag of a picture or a text block moves the item by whole days across (no snapping
// set) and, for the picture, down within its row; the move undoes to the exact fields.
TEST(GanttItemTrackTest, ABodyDragMovesTheItemAndUndoesExactly) {
    struct Case {
        const char* what;
        UInt file;
        Int days, dv;
    } cases[] = {{"picture", kPicturesFile, 2, 1}, {"text block", kTextBlocksFile, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GanttItemTrackTest_Fixture f;
        const bool pict = c.file == kPicturesFile;
        const UInt id = pict ? f.abc.picture : f.abc.textBlock;
        const Long line = f.LineOf(pict ? f.abc.activityC : f.abc.activityA);
        const Rect r = pict ? f.PictRect(id) : f.TxtRect(id, line);
        const rMoment origin = f.report->SRpt_StartMom();
        const Int dayWidth =
            Int(f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 2, 0)) -
                f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(origin.day + 1, 0)));
        const Point grab{Int((r.top + r.bottom) / 2), Int((r.left + r.right) / 2)};
        const Int toH = Int(grab.h + c.days * dayWidth), toV = Int(grab.v + c.dv);
        const GanttRecords before = f.RecordBytes(c.file, id);
        const Long day0 = f.doc->DB_Get_Long(c.file, c.file, 1, id);
        const Int offset0 = f.doc->DB_Get_Int(c.file, c.file, 3, id);
        f.editor->SRE_Sel_Item(8, 0, Item_SelTL(line, c.file, id));
        ScriptedPointer pointer;
        pointer.press(grab.h, grab.v).dragTo(toH, toV).release(toH, toV);
        const rSREA hit = f.ItemHit(line, c.file, id, 0);
        if (pict)
            f.editor->SchedSRE_Track_GraphPict(grab, hit, 0);
        else
            f.editor->SchedSRE_Track_GraphTxt(grab, hit, 0);
        EXPECT_EQ(f.doc->DB_Get_Long(c.file, c.file, 1, id), day0 + c.days);
        EXPECT_EQ(f.doc->DB_Get_Int(c.file, c.file, 3, id), offset0 + c.dv);
        ASSERT_NE(CurCmnd, nullptr);
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.RecordBytes(c.file, id)), "");
    }
}
