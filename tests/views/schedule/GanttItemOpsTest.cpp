// The Gantt view's item operations: ending a text block's editing, a new picture's size, a new
// leader's place, removing and hiding the selection's links and bars, inserting rows and
// expanding or collapsing the selection.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/color/cZOVColor.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/cOldValCmd.h"
#include "document/data/cRecData.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "engine/links/rLink.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/image/cImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPointer.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/grid/rSREA.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Runs the Gantt view's item operations on a small schedule and checks the stored records, the
// selection and the undo command they leave. Each test makes a fixture, whose BuildABC supplies
// activities A, B and C with their bars and links and a text block on A's line with a leader to B.
// The usual path is to select through the helpers, call one editor operation, call Refresh where
// the layout is read, and then compare ids, counts or snapshots. The current undo command is
// global, so the fixture disposes it both before building the schedule and when it ends.
struct GanttItemOpsTest_Fixture : GanttFixture {
    GanttItemOpsTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        DISP_CurCmnd();
        abc = BuildABC();
    }
    ~GanttItemOpsTest_Fixture() {
        // The selection is dropped first, then the command. This destructor body runs before that
        // of the base class, so both happen while the fixture's document and editor still exist.
        UNDO_CUR_Util_SEL();
        DISP_CurCmnd();
    }

    void Refresh() { editor->SRE_VDate(false, false); }
    // A to B and B to C linked again as the program makes links: the lag calendar is the
    // document's default one; recalculated and brought up to date. False when a link failed.
    bool LinkAsTheProgramDoes() {
        // The existing links are removed first, so each pair ends up with one link. The tests that
        // use this helper expect exactly one successor for A and one for B.
        report->clearLink(abc.barA, abc.barB);
        report->clearLink(abc.barB, abc.barC);
        if (!report->addLink(abc.barA, abc.barB, kLink_FinishToStart, 0, -4) ||
            !report->addLink(abc.barB, abc.barC, kLink_FinishToStart, 0, -4))
            return false;
        // The dates are recalculated and the view updated inside the helper, so a snapshot taken
        // afterwards already contains these effects and an undo can be compared with it.
        editor->recalculate();
        Refresh();
        return true;
    }
    Int RowTop(Long line) const {
        Int top = 0, bottom = 0;
        editor->SRE_Line_TBRect(line, &top, &bottom);
        return top;
    }
    // The ids of the records in use of a file.
    // The picture item's line and its drawable record on that row of the main section; false
    // when it is on no line.
    bool PictureDrawn(UInt id, Long* line, rGraphPict* g) const {
        // The row top comes from the first call and is needed by the second, so the order matters.
        // If the item is on no line, the drawable record is not asked for and g stays as it was.
        Int top = 0;
        return editor->VPlnSRE_Get_Item_LineNum_ActRTop(kPicturesFile, id, line, &top) &&
               editor->VPlnSRE_Get_GraphPict(id, cSRE::kSectMain, top, false, g);
    }
    std::vector<UInt> Live(UInt file) const {
        std::vector<UInt> out;
        const cFileObj* f = doc->DB_File(file);
        // Ids start at 1, and the free records in between are skipped: with 1, 2 and 4 in use the
        // result is 1, 2, 4. The list ascends, which lets tests take its last entry as the record
        // just made. A file that is not there gives an empty list.
        for (UInt id = 1; f && id <= f->File_Highest_RecID() && id != 0; ++id)
            if (!f->File_Record_Free(id, nullptr)) out.push_back(id);
        return out;
    }
    std::vector<UInt> Rows() const {
        std::vector<UInt> out;
        for (Long l = 1; l <= report->SRpt_RecDisTbl_NumLines(); ++l)
            out.push_back(report->SRpt_RecDisTbl_RecID(l));
        return out;
    }
    Long Successors(UInt bar) const {
        SuccessorsTable t;
        doc->getSuccessorsTable(bar, t);
        return t.mNumLines;
    }
    Long Predecessors(UInt bar) const {
        PredecessorsTable t;
        doc->getPredecessorsTable(bar, t);
        return t.mNumLines;
    }
    // Snapshots are compared with RecordsDiff, which gives an empty string when nothing differs.
    // The undo and redo tests rest on this.
    GanttRecords Snap() const { return DocumentRecords({.objectFields = false, .linkTablesAsSets = true}); }
    // The activities get record data (where their outline level lives) and row ids.
    void GiveOutline(std::initializer_list<UInt> activities) {
        for (UInt a : activities) {
            cObj* data = doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
            // A failed ASSERT leaves only this helper, not the test that called it, and the
            // remaining activities then get no record data.
            ASSERT_NE(data, nullptr);
            ASSERT_EQ(doc->DB_Put_Value(kActivitiesFile, 1, a, ObjRef_Value(&data)), 0);
        }
        report->renumberRowIDField();
    }
    void SelectItems(std::initializer_list<rSelTL> items) {
        // The old selection goes first. The items are then flagged one after another, so the
        // result is exactly the given list.
        editor->Util_Undo_Sel();
        for (const rSelTL& l : items) editor->SRE_Flag_Item_Sel(kSel_Items, true, true, l);
    }
    void SelectRows(std::initializer_list<Long> lines) {
        editor->Util_Undo_Sel();
        for (Long l : lines) editor->SRE_Flag_Item_Sel(kSel_Rows, true, true, Cell_SelTL(l, 0));
    }
    // Opens a new text block with the text-box tool by a click on C's line.
    cSREItemTE* OpenNewTextBlock() {
        // The click lands 4 pixels below the top of C's row and 300 pixels in from the right end
        // of the timeline. Press and release are at the same point, so it is a click and not a
        // drag.
        const Long line = LineOf(abc.activityC);
        const Rect timeline = editor->SRE_SchedRect(cSRE::kSectMain);
        const Point p{Int(RowTop(line) + 4), Int(timeline.right - 300)};
        ScriptedPointer pointer;
        pointer.press(p.h, p.v).release(p.h, p.v);
        // The analysis record is filled by hand as an empty stretch of the timeline, so the test
        // does not depend on what the hit test finds at this point.
        rSREA a;
        a.type = ATyp_SchedCont;
        a.line = line;
        a.colSect = cSRE::kSectMain;
        editor->SchedSRE_Track_New_TextBlk(p, a);
        // The cast gives null when no item editor was opened, so callers assert the result before
        // they use it.
        return dynamic_cast<cSREItemTE*>(editor->utilTE());
    }
    // Opens the editor of an existing block.
    cSREItemTE* OpenTextBlock(UInt id, Long line) {
        // The drawable record supplies both the rectangle and the item for the editor. The checks
        // here do not stop the test; a failure shows up as a null result or a recorded error.
        rGraphTxt t;
        EXPECT_TRUE(editor->VPlnSRE_Get_GraphTxt(id, cSRE::kSectMain, RowTop(line), false, &t, nullptr));
        EXPECT_TRUE(
            editor->VPlnSRE_TE_Select_TxtBlk(t.rect, line, cSRE::kSectMain, id, 0, 0, &t.item, nullptr));
        return dynamic_cast<cSREItemTE*>(editor->utilTE());
    }
    Int FontUses(const cSREItemTE& te) const {
        Int font = 0;
        // The font number occupies the first bytes of textInfo, which is raw storage. Copying it
        // out avoids reading it through a pointer of another type.
        std::memcpy(&font, te.mItemRecord.textInfo, sizeof font);
        return report->SRpt_FontMap()->FontMap_Use_Count(font);
    }

    ABC abc;
};

// A picture block holding a PNG image of the size, orange when asked (else clear).
char* GanttItemOpsTest_Picture(int width, int height, bool orange = false) {
    ZOV::BitmapQuartzDrawingContext bitmap(ZOV::Rectangle(0, 0, float(width), float(height)), nullptr);
    if (!bitmap.beginDrawing()) return nullptr;
    if (orange) {
        bitmap.setLegacyColor(cZOVColor(255, 140, 0, false), 1.0f);
        bitmap.fillRectangle(ZOV::Rectangle(0, 0, float(width), float(height)));
    }
    bitmap.finishDrawing();
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(bitmap.copyDrawnImage());
    char* png = image ? image->writeToDataObject() : nullptr;
    if (!png) return nullptr;
    // The PNG bytes are copied into a vector so that the handle can be disposed before the bytes
    // are wrapped.
    const std::vector<char> bytes(png, png + HDL_SIZE(png));
    DISP_HDL(png);
    return UZOVUtils::wrapPictureDataInPICT(bytes, UZOVUtils::kTypePNG);
}

// Takes the place of the link forms: it registers itself while it lives and writes down each
// leader setup that is asked for, so no form opens. Its destructor sets the host to null and does
// not restore an earlier one, so only one should exist at a time.
class GanttItemOpsTest_LinkForms : public IScheduleLinkFormsHost {
public:
    GanttItemOpsTest_LinkForms() { ScheduleLinkFormsHost_Set(this); }
    ~GanttItemOpsTest_LinkForms() override { ScheduleLinkFormsHost_Set(nullptr); }
    bool ShowLinkInfo(cUtil&, UInt, UInt, Int) override { return false; }
    bool ShowLeaderSetup(cUtil&, UInt file, UInt item, Long leader) override {
        // An entry is file, item and leader number separated by blanks; the second leader of a
        // block therefore ends in " 2".
        opened.push_back(std::to_string(file) + " " + std::to_string(item) + " " + std::to_string(leader));
        return false;
    }
    std::vector<std::string> opened;
};

}  // namespace

// ---- Ending the editing of a text block ----

// New blocks take a font of their own (the default font counts no uses), used once already.
TEST(GanttItemOpsText, ANewBlockLeftEmptyMakesNoRecordAndGivesItsFontUseBack) {
    GanttItemOpsTest_Fixture f;
    cFontMap* map = f.report->SRpt_FontMap();
    ASSERT_NE(map, nullptr);
    const Int font = map->FontMap_Add_New_TFont(-1, Int(map->FontMap_DfltFontNum() + 1));
    ASSERT_GT(font, 0);
    rTxtItem dflt;
    f.report->VPlnSRpt_Get_DfltTxtItem(&dflt);
    // The new font is written into the default text item in the same place where FontUses reads
    // it, so the next new block starts with this font.
    std::memcpy(dflt.textInfo, &font, sizeof font);
    f.report->VPlnSRpt_Set_DfltTxtItem(&dflt);
    const Int usesBefore = map->FontMap_Use_Count(font);
    const std::vector<UInt> blocks = f.Live(kTextBlocksFile);
    cSREItemTE* te = f.OpenNewTextBlock();
    ASSERT_NE(te, nullptr);
    // Opening the editor already counts one use of the font, before any record exists. That use
    // must be given back when the block turns out to be empty.
    EXPECT_EQ(f.FontUses(*te), usesBefore + 1);
    ASSERT_TRUE(f.editor->SchedSRE_Reset_ItemTE_Sel());
    EXPECT_EQ(f.Live(kTextBlocksFile), blocks);
    EXPECT_EQ(map->FontMap_Use_Count(font), usesBefore);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 0);
}

TEST(GanttItemOpsText, TypedTextIsStoredWithTheBlocksSizeAndAnchor) {
    GanttItemOpsTest_Fixture f;
    const std::vector<UInt> blocks = f.Live(kTextBlocksFile);
    cSREItemTE* te = f.OpenNewTextBlock();
    ASSERT_NE(te, nullptr);
    const cStr text(u"Deliver the drawings");
    te->TE_Set_TE_String(text, 0, 0);
    // The anchor, offset and size are read while the editor is open. SchedSRE_Reset_ItemTE_Sel
    // ends the editing, and te is not used after it.
    const rMoment anchor = te->mMoment;
    const Int offset = te->mYOffset;
    const Rect r = te->TE_TERect();
    const Int bottom = te->TE_Calc_TERect_Bottom();
    ASSERT_TRUE(f.editor->SchedSRE_Reset_ItemTE_Sel());
    const std::vector<UInt> after = f.Live(kTextBlocksFile);
    ASSERT_EQ(after.size(), blocks.size() + 1);
    const UInt id = after.back();
    cStr stored;
    f.doc->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, 5, id, nullptr, &stored);
    EXPECT_EQ(stored.Str_Cmp(&text), 0);
    EXPECT_EQ(f.doc->DB_Get_Long(kTextBlocksFile, kTextBlocksFile, 1, id), anchor.day);
    EXPECT_EQ(f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 2, id), anchor.minute);
    EXPECT_EQ(f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 3, id), offset);
    EXPECT_EQ(UInt(f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 6, id)), f.abc.activityC);
    rSchdlItem header;
    ASSERT_TRUE(f.doc->getItemHeader(kTextBlocksFile, id, header));
    // The stored size is one less than the editor's rectangle: from 100 to 301 is 201 across and
    // is stored as 200. The height is taken from the calculated bottom of the text and not from
    // the rectangle's own bottom.
    EXPECT_EQ(header.position.h, r.right - r.left - 1);
    EXPECT_EQ(header.position.v, bottom - r.top - 1);
    // The block is on C's line and is what the selection holds.
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 8);
    EXPECT_TRUE(
        f.editor->SRE_Item_Selected(8, nullptr, Item_SelTL(f.LineOf(f.abc.activityC), kTextBlocksFile, id)));
}

TEST(GanttItemOpsText, AnExistingBlockEmptiedOfItsTextIsDeleted) {
    GanttItemOpsTest_Fixture f;
    cSREItemTE* te = f.OpenTextBlock(f.abc.textBlock, f.LineOf(f.abc.activityA));
    ASSERT_NE(te, nullptr);
    // An empty string is set over the old text. Unlike a new block left empty, this one has a
    // record, so ending the edit must remove it.
    te->TE_Set_TE_String(cStr(), 0, 0);
    ASSERT_TRUE(f.editor->SchedSRE_Reset_ItemTE_Sel());
    for (UInt id : f.Live(kTextBlocksFile)) EXPECT_NE(id, f.abc.textBlock);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 0);
}

TEST(GanttItemOpsText, TheEditorFollowsItsBlockWhenTheViewScrolls) {
    GanttItemOpsTest_Fixture f;
    const Long line = f.LineOf(f.abc.activityA);
    cSREItemTE* te = f.OpenTextBlock(f.abc.textBlock, line);
    ASSERT_NE(te, nullptr);
    const Rect before = te->TE_TERect();
    // Something moved the editor away; re-placing puts it back over its anchor.
    Rect moved = before;
    OFFSET_RECT(&moved, 37, 11);
    te->TE_Set_TERect(moved);
    f.editor->SRE_VDate_Item_TERects();
    // The place is worked out from the anchor and not from where the editor was: left from its
    // moment, top from its row plus its offset. The 37 and 11 pixels must be gone while width and
    // height are kept.
    const Rect r = te->TE_TERect();
    EXPECT_EQ(r.left, f.editor->SRE_xCoord_From_Moment(cSRE::kSectMain, te->mMoment));
    EXPECT_EQ(r.top, f.RowTop(line) + te->mYOffset);
    EXPECT_EQ(r.right - r.left, before.right - before.left);
    EXPECT_EQ(r.bottom - r.top, before.bottom - before.top);
    f.editor->Util_Undo_Sel();
}

// ---- Adding a picture ----

// The picture is stored at most 1024 pixels each way, and the item opens within 640 by 480, its
// proportions kept.
TEST(GanttItemOpsPicture, APictureIsStoredAndShownWithinItsLimits) {
    // For 2000 by 1000 the width sets both scales: 1024 / 2000 gives 1024 by 512 and 640 / 2000
    // gives 640 by 320. For 800 by 1000 the stored picture needs no change, but the item's height
    // does: 480 / 1000 makes 800 into 384. The 300 by 200 one fits both limits and is not
    // enlarged.
    struct Case {
        int width, height;
        int storedWidth, storedHeight;
        int itemWidth, itemHeight;
    } cases[] = {
        {2000, 1000, 1024, 512, 640, 320},
        {300, 200, 300, 200, 300, 200},
        {800, 1000, 800, 1000, 384, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        GanttItemOpsTest_Fixture f;
        const std::vector<UInt> before = f.Live(kPicturesFile);
        char* picture = GanttItemOpsTest_Picture(c.width, c.height);
        ASSERT_NE(picture, nullptr);
        // The source frame is checked before the picture is added, so a wrong result below cannot
        // come from a test picture of the wrong size.
        const Rect frame = GET_PICT_RECT(picture);
        ASSERT_EQ(frame.right - frame.left, c.width);
        f.editor->SchedSRE_Add_Activity_Picture(picture, PICT_SIZE(picture), -1, nullptr);
        f.Refresh();
        const std::vector<UInt> after = f.Live(kPicturesFile);
        ASSERT_EQ(after.size(), before.size() + 1);
        const UInt id = after.back();
        rValue data;
        f.doc->DB_Get_Value(kPicturesFile, kPicturesFile, 5, id, false, data);
        // A PICT block begins with a 2-byte size and an 8-byte frame, so more than 10 bytes must
        // be there before the frame can be read.
        ASSERT_GT(data.size, 10);
        // The stored bytes are copied into a block of their own because GET_PICT_RECT is given a
        // block here, as it was for the source picture. The copy is disposed once its frame has
        // been read.
        char* block = NEW_HDL(data.size);
        std::memcpy(block, data.bytes(), size_t(data.size));
        const Rect stored = GET_PICT_RECT(block);
        DISP_HDL(block);
        EXPECT_EQ(stored.right - stored.left, c.storedWidth);
        EXPECT_EQ(stored.bottom - stored.top, c.storedHeight);
        Long line = 0;
        rGraphPict g;
        ASSERT_TRUE(f.PictureDrawn(id, &line, &g));
        EXPECT_EQ(g.rect.right - g.rect.left, c.itemWidth);
        EXPECT_EQ(g.rect.bottom - g.rect.top, c.itemHeight);
        EXPECT_EQ(f.editor->SRE_Sel_Type(), 8);
        EXPECT_TRUE(f.editor->SRE_Item_Selected(8, nullptr, Item_SelTL(line, kPicturesFile, id)));
    }
}

// Data with no frame to measure (a bitmap's, or a block too short to hold one) opens as a
// small square rather than an item of negative size.
TEST(GanttItemOpsPicture, DataWithoutAFrameOpensAsASmallSquare) {
    // The two cases reach the same fallback in different ways: kind -2 is not a picture with a
    // frame, and 4 bytes of kind -1 are fewer than the 10 that the size and the frame take.
    struct Case {
        const char* what;
        Int kind;
        Long bytes;
    } cases[] = {{"bitmap", -2, 40}, {"short picture", -1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GanttItemOpsTest_Fixture f;
        char* data = NEW_HDL(c.bytes);
        std::memset(data, 0x7F, size_t(c.bytes));
        f.editor->SchedSRE_Add_Activity_Picture(data, c.bytes, c.kind, nullptr);
        f.Refresh();
        const UInt id = f.Live(kPicturesFile).back();
        Long line = 0;
        rGraphPict g;
        ASSERT_TRUE(f.PictureDrawn(id, &line, &g));
        // Both sides must be 32. A frame read from the filler bytes would give some other size.
        EXPECT_EQ(g.rect.right - g.rect.left, 32);
        EXPECT_EQ(g.rect.bottom - g.rect.top, 32);
    }
}

// Without a point the picture is centred in the timeline; with one it is anchored there.
TEST(GanttItemOpsPicture, APictureGoesWhereItWasDroppedElseToTheMiddle) {
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "pasted");
        GanttItemOpsTest_Fixture f;
        char* picture = GanttItemOpsTest_Picture(100, 60);
        ASSERT_NE(picture, nullptr);
        const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
        Point where{Int(f.RowTop(2) + 5), Int(timeline.left + 40)};
        f.editor->SchedSRE_Add_Activity_Picture(picture, PICT_SIZE(picture), -1, dropped ? &where : nullptr);
        f.Refresh();
        const UInt id = f.Live(kPicturesFile).back();
        Long line = 0;
        rGraphPict g;
        ASSERT_TRUE(f.PictureDrawn(id, &line, &g));
        if (dropped) {
            EXPECT_EQ(line, 2);
            EXPECT_EQ(g.rect.top, where.v);
            EXPECT_EQ(g.rect.left, where.h);
        } else {
            // Two pixels of play allow for the integer halves on both sides and for the position
            // being stored as a moment. Only the horizontal middle is checked.
            EXPECT_NEAR((g.rect.left + g.rect.right) / 2, (timeline.left + timeline.right) / 2, 2);
        }
    }
}

// What a person sees: the picture at its item size on the timeline with its new leader.
TEST(GanttItemOpsPicture, ANewPictureAndItsLeaderAsDrawn) {
    GanttItemOpsTest_Fixture f;
    GanttItemOpsTest_LinkForms forms;
    char* picture = GanttItemOpsTest_Picture(400, 200, true);
    ASSERT_NE(picture, nullptr);
    const Rect timeline = f.editor->SRE_SchedRect(cSRE::kSectMain);
    Point where{Int(f.RowTop(2) + 4), Int(timeline.left + 300)};
    f.editor->SchedSRE_Add_Activity_Picture(picture, PICT_SIZE(picture), -1, &where);
    f.Refresh();
    const UInt id = f.Live(kPicturesFile).back();
    // Adding a leader also opens its setup, which the stub host answers, so the host has to be
    // registered before this call.
    f.editor->SchedSRE_Add_BlkLeader(kPicturesFile, id, 2);
    f.Refresh();
    rGraphPict g;
    ASSERT_TRUE(f.editor->VPlnSRE_Get_GraphPict(id, cSRE::kSectMain, f.RowTop(2), false, &g));
    viewstest::Canvas canvas(1200, 700);
    // The items are drawn first and the selection overlays over them; take follows before the
    // pixels are saved and read.
    f.editor->SRE_Draw(canvas.ctx());
    f.editor->drawSelectionOverlays(canvas.ctx());
    canvas.take();
    canvas.save("gantt-itemops-picture-leader");
    // The picture's own colour fills the item, which is 400 by 200; the leader ends on a row.
    EXPECT_EQ(g.rect.right - g.rect.left, 400);
    const rLeaderTL& leader =
        *dynamic_cast<cLeaderTbl*>(f.doc->VPlnDB_BlkLinkTbl(kPicturesFile, id))->Leader(1);
    EXPECT_NE(leader.row, 0);
    // One pixel in the middle of the item is enough to show that the orange picture was drawn
    // there. The last number allows each colour to be off by 8.
    EXPECT_TRUE(
        canvas.is((g.rect.left + g.rect.right) / 2, (g.rect.top + g.rect.bottom) / 2, 255, 140, 0, 8));
}

// ---- Leaders ----

// Near the right edge the first place (below right) is out of view: the leader ends 20 pixels
// below and left of the block, which is selected with its setup open.
TEST(GanttItemOpsLeader, ALeaderNearTheRightEdgeEndsBelowLeft) {
    GanttItemOpsTest_Fixture f;
    GanttItemOpsTest_LinkForms forms;
    Rect visible{0, 0, 0, 0};
    // Visible is the part of the timeline that lies inside the content area. The leader's place is
    // judged against this rectangle.
    SECT_RECT(f.editor->SRE_ContRect(), f.editor->SRE_SchedRect(cSRE::kSectMain), &visible);
    // The block's start is moved to 70 pixels before the visible right edge. Its day and minute
    // are separate fields of 4 and 2 bytes, so they are written one by one with these sizes.
    const rMoment m = f.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, Int(visible.right - 70));
    const Long day = m.day;
    const Int minute = m.minute;
    f.doc->DB_Put_Value(kTextBlocksFile, 1, f.abc.textBlock, rValue(&day, 0, 4));
    f.doc->DB_Put_Value(kTextBlocksFile, 2, f.abc.textBlock, rValue(&minute, 0, 2));
    f.Refresh();
    rLongPoint tl, br;
    ASSERT_TRUE(
        f.editor->SchedSRE_Get_Item_Box(kTextBlocksFile, f.abc.textBlock, cSRE::kSectMain, NilL, &tl, &br));
    // The test needs this state: 20 pixels to the right of the block must already be out of view,
    // or the leader would take its first place and nothing would be shown about the second.
    ASSERT_GE(br.h + 20, visible.right);
    const Long lineA = f.LineOf(f.abc.activityA);
    f.editor->SchedSRE_Add_BlkLeader(kTextBlocksFile, f.abc.textBlock, lineA);
    auto* leaders = dynamic_cast<cLeaderTbl*>(f.doc->VPlnDB_BlkLinkTbl(kTextBlocksFile, f.abc.textBlock));
    ASSERT_NE(leaders, nullptr);
    // The block came with one leader from BuildABC, so the new one is number 2, also in the setup
    // that is opened.
    ASSERT_EQ(leaders->mNumLines, 2);
    const rLeaderTL& leader = *leaders->Leader(2);
    const Long endV = br.v + 20;
    Long endLine = 0;
    ASSERT_TRUE(f.editor->SRE_Find_LNum(Int(endV), f.editor->SRE_ContRect().top, 1, f.editor->SRE_NumLines(),
                                        &endLine));
    EXPECT_EQ(leader.kind, kLeader_ToMoment);
    EXPECT_EQ(leader.row, f.editor->SRE_RecDisTbl_RecID(endLine));
    EXPECT_EQ(leader.moment(), f.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, Int(tl.h - 20)));
    // The leader keeps its end as a row, a moment and a distance below the row's top. If the end
    // is at 150 and its row starts at 140, the value is 10.
    EXPECT_EQ(leader.toMoment.value, endV - f.RowTop(endLine));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_LinkItems);
    ASSERT_EQ(forms.opened.size(), 1u);
    EXPECT_EQ(forms.opened[0],
              std::to_string(kTextBlocksFile) + " " + std::to_string(f.abc.textBlock) + " 2");
}

// ---- Removing links ----

TEST(GanttItemOpsUnlink, ARowKeepsItsSummaryBarsLinks) {
    GanttItemOpsTest_Fixture f;
    const UInt second = f.AddBarToActivity(f.abc.activityA, 2, 3);
    // Activity A now has three bars, each linked to a later one. Only the bar marked as a summary
    // may keep its link when the row is unlinked.
    const UInt summary = f.AddBarToActivity(f.abc.activityA, 1, 5);
    f.LinkFinishToStart(second, f.abc.barC);
    f.LinkFinishToStart(summary, f.abc.barC);
    f.doc->VPlnDB_Set_BarBit(summary, kBarBit_Summary, true);
    f.Refresh();
    f.SelectRows({f.LineOf(f.abc.activityA)});
    f.editor->SchedSRE_Do_Sel_Link_Op(1, 0, true);
    EXPECT_EQ(f.Successors(f.abc.barA), 0);
    EXPECT_EQ(f.Successors(second), 0);
    EXPECT_EQ(f.Successors(summary), 1);
    // The link from B to C has no end on A's row, so it shows that the operation stayed within the
    // selected row.
    EXPECT_EQ(f.Successors(f.abc.barB), 1);
}

// Unlinking selected rows is undoable as unlinking bars is: one row is an unlink-bar command,
// several rows one change-of-selected-bars command; undo gives every record back, redo takes
// the links away again.
TEST(GanttItemOpsUnlink, UnlinkingSelectedRowsUndoesAndRedoesByteForByte) {
    using ABC = GanttFixture::ABC;
    struct Case {
        const char* name;
        // Pointers to members name the activities, because the ids exist only after each pass has
        // built its own fixture.
        std::vector<UInt ABC::*> rows;
        bool oneRow;
    };
    // Both selections cut both links: row B is an end of each, and rows A and C hold the other
    // ends. The same checks therefore serve both, and only the kind of command differs.
    const Case cases[] = {
        {"row B", {&ABC::activityB}, true},
        {"rows A and C", {&ABC::activityA, &ABC::activityC}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttItemOpsTest_Fixture f;
        ASSERT_TRUE(f.LinkAsTheProgramDoes());
        const GanttRecords before = f.Snap();
        f.editor->Util_Undo_Sel();
        for (UInt ABC::*row : c.rows)
            f.editor->SRE_Flag_Item_Sel(kSel_Rows, true, true, Cell_SelTL(f.LineOf(f.abc.*row), 0));
        f.editor->SchedSRE_Do_Sel_Link_Op(1, 0, true);
        EXPECT_EQ(f.Successors(f.abc.barA), 0);
        EXPECT_EQ(f.Predecessors(f.abc.barC), 0);
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelUnLnkBar);
        // One row must give the single-bar command and several rows must not; the label is the
        // same in both cases, so the type has to be checked separately.
        EXPECT_EQ(dynamic_cast<cCmdUnLnkBar*>(CurCmnd) != nullptr, c.oneRow);
        const GanttRecords unlinked = f.Snap();
        // The records must really have changed, or an undo that did nothing would pass the
        // comparison below.
        ASSERT_NE(GanttFixture::RecordsDiff(before, unlinked), "");
        f.editor->Util_Undo_Sel();

        // Undo, redo and undo again are run on the same command. The last step shows that the redo
        // left the command able to restore the records a second time.
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(f.Successors(f.abc.barA), 1);
        EXPECT_EQ(f.Successors(f.abc.barB), 1);
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "") << "after the undo";
        ASSERT_TRUE(CurCmnd->Cmnd_Redo());
        EXPECT_EQ(GanttFixture::RecordsDiff(unlinked, f.Snap()), "") << "after the redo";
        ASSERT_TRUE(CurCmnd->Cmnd_Undo());
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "") << "after the second undo";
        DISP_CurCmnd();
    }
}

// One bar: its links go, the undo (805, 39) gives every record back byte for byte, and the redo
// takes them away again.
TEST(GanttItemOpsUnlink, UnlinkingABarUndoesAndRedoesByteForByte) {
    GanttItemOpsTest_Fixture f;
    ASSERT_TRUE(f.LinkAsTheProgramDoes());
    const GanttRecords before = f.Snap();
    f.SelectItems({Item_SelTL(f.LineOf(f.abc.activityB), kBarsFile, f.abc.barB)});
    f.editor->SchedSRE_Do_Sel_Link_Op(1, 0, true);
    EXPECT_EQ(f.Successors(f.abc.barB), 0);
    EXPECT_EQ(f.Predecessors(f.abc.barB), 0);
    // The link from A to B was removed although only B was selected, so an unlinked bar loses the
    // links arriving at it as well as those leaving it.
    EXPECT_EQ(f.Successors(f.abc.barA), 0);
    ASSERT_NE(dynamic_cast<cCmdUnLnkBar*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), kUndoLabelCollection);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelUnLnkBar);
    const GanttRecords unlinked = f.Snap();
    ASSERT_NE(GanttFixture::RecordsDiff(before, unlinked), "");

    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
    ASSERT_TRUE(CurCmnd->Cmnd_Redo());
    EXPECT_EQ(GanttFixture::RecordsDiff(unlinked, f.Snap()), "");
    // The redo keeps the command: it can be undone again.
    ASSERT_NE(dynamic_cast<cCmdUnLnkBar*>(CurCmnd), nullptr);
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
}

// Several bars are one change-of-selected-bars command under the same name.
TEST(GanttItemOpsUnlink, SeveralBarsAreOneCommand) {
    GanttItemOpsTest_Fixture f;
    // A and C are not linked to each other; each has one link to B. Cutting both links is still a
    // single command, and one undo brings both back.
    f.SelectItems({Item_SelTL(f.LineOf(f.abc.activityA), kBarsFile, f.abc.barA),
                   Item_SelTL(f.LineOf(f.abc.activityC), kBarsFile, f.abc.barC)});
    f.editor->SchedSRE_Do_Sel_Link_Op(1, 0, true);
    EXPECT_EQ(f.Successors(f.abc.barA), 0);
    EXPECT_EQ(f.Predecessors(f.abc.barC), 0);
    ASSERT_NE(dynamic_cast<cCmdCngeSelBars*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelUnLnkBar);
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(f.Successors(f.abc.barA), 1);
    EXPECT_EQ(f.Predecessors(f.abc.barC), 1);
}

// B is the end of the text block's leader: unlinking A and B takes the leader too, and the undo
// and redo of the one command give back and take away all of it, byte for byte.
TEST(GanttItemOpsUnlink, SeveralBarsUndoWithTheLeadersToThem) {
    GanttItemOpsTest_Fixture f;
    ASSERT_TRUE(f.LinkAsTheProgramDoes());
    // The table is looked up at every call and not kept, since the unlinking, undo and redo in
    // between may replace or remove it. No table counts as no leaders.
    auto leaders = [&] {
        const cVLT* t = f.doc->VPlnDB_BlkLinkTbl(kTextBlocksFile, f.abc.textBlock);
        return t ? t->mNumLines : 0;
    };
    ASSERT_EQ(leaders(), 1);
    const GanttRecords before = f.Snap();
    f.SelectItems({Item_SelTL(f.LineOf(f.abc.activityA), kBarsFile, f.abc.barA),
                   Item_SelTL(f.LineOf(f.abc.activityB), kBarsFile, f.abc.barB)});
    f.editor->SchedSRE_Do_Sel_Link_Op(1, 0, true);
    EXPECT_EQ(leaders(), 0);
    const GanttRecords unlinked = f.Snap();
    ASSERT_NE(CurCmnd, nullptr);
    ASSERT_TRUE(CurCmnd->Cmnd_Undo());
    EXPECT_EQ(leaders(), 1);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.Snap()), "");
    ASSERT_TRUE(CurCmnd->Cmnd_Redo());
    EXPECT_EQ(leaders(), 0);
    EXPECT_EQ(GanttFixture::RecordsDiff(unlinked, f.Snap()), "");
    ASSERT_NE(dynamic_cast<cCmdCngeSelBars*>(CurCmnd), nullptr);
}

// A selected text block is not a bar: the bar that has its number keeps its links.
TEST(GanttItemOpsUnlink, ATextBlockInTheSelectionTouchesNoBar) {
    GanttItemOpsTest_Fixture f;
    const UInt sameNumber = f.abc.textBlock;
    // Ids are counted within each file, so a block and a bar can have the same number. The test
    // depends on that coincidence and stops here if the fixture no longer provides it.
    ASSERT_TRUE(sameNumber == f.abc.barA || sameNumber == f.abc.barB || sameNumber == f.abc.barC);
    const Long links = f.Successors(sameNumber) + f.Predecessors(sameNumber);
    // The bar with the block's number must have links to lose; otherwise an unchanged count would
    // show nothing.
    ASSERT_GT(links, 0);
    f.SelectItems({Item_SelTL(f.LineOf(f.abc.activityA), kTextBlocksFile, f.abc.textBlock)});
    f.editor->SchedSRE_Do_Sel_Link_Op(1, 0, false);
    EXPECT_EQ(f.Successors(sameNumber) + f.Predecessors(sameNumber), links);
}

// ---- Hiding bars ----

TEST(GanttItemOpsHide, HiddenBarsCountAndTheViewCanBeRestored) {
    GanttItemOpsTest_Fixture f;
    // A command is put in place beforehand, so that the null CurCmnd at the end shows the hiding
    // disposed it and not merely that there was none.
    LOAD_UNDO(new cCmnd, nullptr, nullptr, 805, 10);
    f.SelectItems({Item_SelTL(f.LineOf(f.abc.activityB), kBarsFile, f.abc.barB)});
    ASSERT_FALSE(f.report->SRpt_Needs_Restored());
    f.editor->SchedSRE_Hide_Selected_Bars();
    EXPECT_NE(f.doc->VPlnDB_BarBits(f.abc.barB) & kBarBit_Hidden, 0);
    // One hidden bar is enough for the view to count as restorable, although no row was filtered
    // out.
    EXPECT_TRUE(f.report->SRpt_Needs_Restored());
    EXPECT_EQ(CurCmnd, nullptr);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 0);
}

// ---- Inserting rows ----

namespace {
// A (1), B (2), C (3) and an empty activity D (1) on line 4.
UInt GanttItemOpsTest_Levels(GanttItemOpsTest_Fixture& f) {
    const UInt d = f.AddEmptyActivity();
    // Record data must be given before the levels are shifted, because the level is stored there.
    // All four start at level 1, so shifts of 1 and 2 make B level 2 and C level 3, while D stays
    // at 1.
    f.GiveOutline({f.abc.activityA, f.abc.activityB, f.abc.activityC, d});
    f.doc->VPlnDB_Shift_Activity_Level(f.abc.activityB, 1);
    f.doc->VPlnDB_Shift_Activity_Level(f.abc.activityC, 2);
    f.Refresh();
    return d;
}
}  // namespace

TEST(GanttItemOpsInsert, ARowBelowALevelThreeActivityTakesLevelThree) {
    GanttItemOpsTest_Fixture f;
    const UInt d = GanttItemOpsTest_Levels(f);
    ASSERT_EQ(f.LineOf(d), 4);
    ASSERT_EQ(f.doc->VPlnDB_Activity_Level(f.abc.activityC), 3);
    f.editor->SRE_Insert_New_RptLine(4, true);
    EXPECT_EQ(f.LineOf(d), 5);
    const UInt added = f.report->SRpt_RecDisTbl_RecID(4);
    ASSERT_NE(added, 0);
    EXPECT_EQ(f.doc->VPlnDB_Activity_Level(added), 3);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelInsertLine);
}

TEST(GanttItemOpsInsert, SeveralRowsPushEachOtherDownWithoutAnUndo) {
    GanttItemOpsTest_Fixture f;
    const UInt d = GanttItemOpsTest_Levels(f);
    const std::vector<UInt> before = f.Rows();
    f.editor->SRE_Insert_Multiple_New_RptLines(4, 3, false);
    EXPECT_EQ(f.LineOf(d), 7);
    const std::vector<UInt> after = f.Rows();
    ASSERT_EQ(after.size(), before.size() + 3);
    // The last one made is on the line itself.
    EXPECT_GT(after[3], after[4]);
    EXPECT_GT(after[4], after[5]);
    for (Long line = 4; line <= 6; ++line)
        EXPECT_EQ(f.doc->VPlnDB_Activity_Level(f.report->SRpt_RecDisTbl_RecID(line)), 3) << line;
    EXPECT_EQ(CurCmnd, nullptr);
    // A count of zero leaves the rows exactly as they were.
    f.editor->SRE_Insert_Multiple_New_RptLines(4, 0, false);
    EXPECT_EQ(f.Rows(), after);
}

// In a filtered or sorted outline, tip 142 asks first; stopping there inserts nothing.
TEST(GanttItemOpsInsert, AFilteredOutlineAsksFirst) {
    struct Case {
        bool askTip, goOn;
        size_t tips;
        // The third case turns the question off: no tip is shown, so the prepared answer false is
        // never used and the row is inserted.
        bool inserted;
    } cases[] = {{true, false, 1, false}, {true, true, 1, true}, {false, false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ask " << c.askTip << " go on " << c.goOn);
        GanttItemOpsTest_Fixture f;
        GanttItemOpsTest_Levels(f);
        // The master table puts the report in the state of a filtered or sorted view, which
        // SRpt_Needs_Restored then confirms. It is disposed again at the end of every case.
        f.report->SRpt_Build_MstrRecDisTbl();
        ASSERT_TRUE(f.report->SRpt_Needs_Restored());
        ScriptedPrompts prompts;
        prompts.tipAnswers = {c.goOn};
        const size_t rows = f.Rows().size();
        f.editor->SRE_Insert_New_RptLine(2, c.askTip);
        EXPECT_EQ(prompts.Tips().size(), c.tips);
        // The list of tips is read only where one is expected, because it is empty in the case
        // without the question.
        if (c.tips) {
            EXPECT_EQ(prompts.Tips()[0], 142);
        }
        EXPECT_EQ(f.Rows().size(), rows + (c.inserted ? 1 : 0));
        f.report->SRpt_Disp_MstrRecDisTbl();
    }
}

// ---- Expanding and collapsing ----

// A with child B and grandchild C, all collapsed: expanding A shows B, with the option key also C.
TEST(GanttItemOpsExpand, TheOptionKeyExpandsEveryLevel) {
    struct Case {
        bool option;
        size_t shown;
    } cases[] = {{false, 2}, {true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? "option" : "plain");
        GanttItemOpsTest_Fixture f;
        f.GiveOutline({f.abc.activityA, f.abc.activityB, f.abc.activityC});
        f.doc->VPlnDB_Shift_Activity_Level(f.abc.activityB, 1);
        f.doc->VPlnDB_Shift_Activity_Level(f.abc.activityC, 2);
        f.Refresh();
        f.report->SchedSRpt_Compact_Actvitiy(2, true, true);
        f.report->SchedSRpt_Compact_Actvitiy(1, true, true);
        f.Refresh();
        ASSERT_EQ(f.Rows().size(), 1u);
        ScriptedPointer keys;
        KeyModifiers held;
        held.option = c.option;
        // The option key is read while the selection is expanded, so the scripted keys have to be
        // in force before the call. In the plain case B is still collapsed after A opens, which
        // keeps C hidden and gives two rows.
        keys.setKeys(held);
        f.SelectRows({1});
        ASSERT_TRUE(f.editor->SchedSRE_ExpComp_Sel(1));
        EXPECT_EQ(f.Rows().size(), c.shown);
        EXPECT_EQ(f.editor->SRE_Sel_Type(), 0);
    }
}

TEST(GanttItemOpsExpand, CollapsingNeedsRowsOrCells) {
    GanttItemOpsTest_Fixture f;
    f.GiveOutline({f.abc.activityA, f.abc.activityB, f.abc.activityC});
    f.doc->VPlnDB_Shift_Activity_Level(f.abc.activityB, 1);
    f.Refresh();
    f.SelectItems({Item_SelTL(f.LineOf(f.abc.activityA), kBarsFile, f.abc.barA)});
    // A selected bar is not a row or a cell, so the call reports false, and it does the same when
    // nothing is selected.
    EXPECT_FALSE(f.editor->SchedSRE_ExpComp_Sel(2));
    f.editor->Util_Undo_Sel();
    EXPECT_FALSE(f.editor->SchedSRE_ExpComp_Sel(2));
    f.SelectRows({1});
    ASSERT_TRUE(f.editor->SchedSRE_ExpComp_Sel(2));
    f.Refresh();
    EXPECT_EQ(f.LineOf(f.abc.activityB), 0);
    EXPECT_EQ(f.LineOf(f.abc.activityC), 2);
}
