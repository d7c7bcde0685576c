// The page editor of the schedule view: pagination and page options, the analysis of points by
// tool, selecting, dragging, sizing, nudging, restacking and deleting page items, the tool keys
// and the commands' states.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "support/BuiltDialogs.h"
#include "support/ScriptedPointer.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/preview/PageEditorFixture.h"
#include "views/preview/page/cPgItemTE.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

constexpr Int kText = 2, kPict = 3;

std::string PageEditorTest_Item(Int file, UInt item) {
    return std::to_string(file) + "/" + std::to_string(item);
}

// The update flags (checked, enabled) of a command as the dispatch reads them.
std::pair<bool, bool> PageEditorTest_Flags(const cSREPrintPreview& p, ULong command) {
    bool checked = false, enabled = false;
    p.updateCommand(command, checked, enabled, nullptr);
    return {checked, enabled};
}

}  // namespace

TEST(PageEditorTest, PaginatesAsTheEditorAndFitsTheSheet) {
    PageEditorFixture f;
    ASSERT_NE(f.preview, nullptr);
    cSREPrintPreview& p = *f.preview;
    EXPECT_EQ(p.pagesAcross(), Int(f.editor->SRE_hPgBreakTbl()->mNumLines));
    EXPECT_EQ(p.pagesDown(), Int(f.editor->SRE_vPgBreakTbl()->mNumLines));
    EXPECT_GE(p.pageCount(), 1);
    EXPECT_EQ(p.pageNum(), 1);
    EXPECT_TRUE(p.isFitToView());
    // The margins lie inside the printable area, which lies inside the paper.
    Rect inside{};
    EXPECT_TRUE(SECT_RECT(p.marginsRect(), p.pageRect(), &inside) && Equal_Rect(inside, p.marginsRect()));
    EXPECT_TRUE(SECT_RECT(p.pageRect(), p.paperRect(), &inside) && Equal_Rect(inside, p.pageRect()));
    EXPECT_EQ(p.associatedEditView(), f.editor);
    EXPECT_EQ(p.utilityType(), 6);
    EXPECT_STREQ(p.viewIdentifier(), "SREPrintPreview");
    EXPECT_EQ(f.Table(), PageEditorTest_Item(kText, f.textBox) + " " + PageEditorTest_Item(kText, f.stamp) +
                             " " + PageEditorTest_Item(kPict, f.picture));
}

// What a point of the sheet hits depends on the tool; at fit to view the sheet fits in the view.
TEST(PageEditorTest, PointsAreAnalysedByTheCurrentTool) {
    PageEditorFixture f;
    cSREPrintPreview& p = *f.preview;
    const Point text = f.Centre(kText, f.textBox), stamp = f.Centre(kText, f.stamp),
                pict = f.Centre(kPict, f.picture);
    const Rect emptyFrame{400, 300, 401, 301};
    const Rect emptyView = p.VPlnPgE_Map_Item_To_Dest(emptyFrame);
    const Point empty{emptyView.top, emptyView.left};
    struct Case {
        const char* name;
        Int tool;
        bool actualSize;
        Point at;
        bool hit;
        Int kind, sub, item, cursor;
    } cases[] = {
        {"arrow on the text box", 1, false, text, true, 6, kText, Int(f.textBox), 0},
        {"arrow on the picture", 1, false, pict, true, 6, kPict, Int(f.picture), 0},
        {"arrow on the empty sheet that fits", 1, false, empty, false, 0, 0, 0, 503},
        {"text tool away from actual size zooms", 6, false, text, true, 1, 4, 0, 506},
        {"text tool on a text box", 6, true, text, true, 6, kText, Int(f.textBox), 506},
        {"text tool passes over stamps", 6, true, stamp, true, 7, 0, 0, 506},
        {"text tool on the empty sheet", 6, true, empty, true, 7, 0, 0, 506},
        {"hand on a sheet that fits", 7, false, empty, false, 0, 0, 0, 503},
        {"zoom tool fits to view", 8, false, empty, true, 1, 3, 0, 504},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.setCurrentMagnification(c.actualSize ? 1.0f : p.magnificationForFitToView());
        // At actual size the sheet moved: the points are taken again.
        Point at = c.at;
        if (c.actualSize) {
            at = c.at.h == text.h && c.at.v == text.v ? f.Centre(kText, f.textBox)
                 : c.at.h == stamp.h && c.at.v == stamp.v
                     ? f.Centre(kText, f.stamp)
                     : Point{p.VPlnPgE_Map_Item_To_Dest(emptyFrame).top,
                             p.VPlnPgE_Map_Item_To_Dest(emptyFrame).left};
        }
        p.PgE_Set_Tool(c.tool);
        rPgEA ea;
        Int cursor = -1;
        EXPECT_EQ(p.PgE_Analyze_Point(at, &ea, &cursor), c.hit);
        EXPECT_EQ(ea.mKind, c.kind);
        EXPECT_EQ(ea.mSub, c.sub);
        EXPECT_EQ(ea.mItem, c.item);
        EXPECT_EQ(cursor, c.cursor);
        if (c.kind == 7) {
            EXPECT_EQ(p.hitPosition(), 0);
        }
    }
}

// A click selects an item alone; shift-clicks without moving add and toggle.
TEST(PageEditorTest, ClicksAndShiftClicksChangeTheSelection) {
    PageEditorFixture f;
    ScriptedPointer pointer;
    const Point text = f.Centre(kText, f.textBox), pict = f.Centre(kPict, f.picture);
    struct Step {
        const char* name;
        Point at;
        bool shift;
        std::string selection;
    } steps[] = {
        {"click the text box", text, false, PageEditorTest_Item(kText, f.textBox)},
        {"click the picture", pict, false, PageEditorTest_Item(kPict, f.picture)},
        {"shift-click the text box", text, true,
         PageEditorTest_Item(kPict, f.picture) + " " + PageEditorTest_Item(kText, f.textBox)},
        {"shift-click the picture", pict, true, PageEditorTest_Item(kText, f.textBox)},
        {"shift-click the text box again", text, true, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        KeyModifiers keys;
        keys.shift = s.shift;
        pointer.press(s.at.h, s.at.v, keys).release(s.at.h, s.at.v, keys);
        f.Press(s.at);
        EXPECT_EQ(f.Selection(), s.selection);
        EXPECT_EQ(f.preview->selectionMode(), s.selection.empty() ? 0 : 1);
    }
    EXPECT_FALSE(f.preview->hasGlowingSelection());
}

// Shift-pressing a selected item and dragging moves the whole selection along the first
// direction of the movement only.
TEST(PageEditorTest, AShiftDragMovesTheSelectionAlongItsFirstDirection) {
    PageEditorFixture f;
    ScriptedPointer pointer;
    const Point text = f.Centre(kText, f.textBox), pict = f.Centre(kPict, f.picture);
    pointer.press(text.h, text.v).release(text.h, text.v);
    f.Press(text);
    pointer.press(pict.h, pict.v, ScriptedShift()).release(pict.h, pict.v, ScriptedShift());
    f.Press(pict);
    ASSERT_EQ(f.preview->VPlnPgE_Sel_Count(), 2);
    const Point textBefore = f.TopLeft(kText, f.textBox), pictBefore = f.TopLeft(kPict, f.picture);
    pointer.press(text.h, text.v, ScriptedShift())
        .dragTo(Int(text.h + 40), Int(text.v + 12), ScriptedShift())
        .release(Int(text.h + 40), Int(text.v + 12), ScriptedShift());
    f.Press(text);
    const Point textAfter = f.TopLeft(kText, f.textBox), pictAfter = f.TopLeft(kPict, f.picture);
    EXPECT_GT(textAfter.h, textBefore.h);
    EXPECT_EQ(textAfter.h - textBefore.h, pictAfter.h - pictBefore.h);
    EXPECT_EQ(textAfter.v, textBefore.v);
    EXPECT_EQ(pictAfter.v, pictBefore.v);
    EXPECT_EQ(f.preview->VPlnPgE_Sel_Count(), 2);
}

// A drag of an item's body moves it (undoably); a move that would take it off the page frame
// leaves it where it is.
TEST(PageEditorTest, DraggingMovesAnItemAndUndoPutsItBack) {
    PageEditorFixture f;
    ScriptedPointer pointer;
    const Point pict = f.Centre(kPict, f.picture);
    const Point before = f.TopLeft(kPict, f.picture), textBefore = f.TopLeft(kText, f.textBox);
    pointer.press(pict.h, pict.v)
        .dragTo(Int(pict.h + 50), Int(pict.v - 30))
        .release(Int(pict.h + 50), Int(pict.v - 30));
    f.Press(pict);
    const Point after = f.TopLeft(kPict, f.picture);
    // 50 and 30 view pixels at the fit magnification, in page points.
    const float m = f.preview->currentMagnification();
    EXPECT_NEAR(after.h - before.h, 50 / m, 2);
    EXPECT_NEAR(after.v - before.v, -30 / m, 2);
    EXPECT_EQ(f.TopLeft(kText, f.textBox).h, textBefore.h);
    ASSERT_NE(CurCmnd, nullptr);
    cCmnd* move = CurCmnd;
    ASSERT_TRUE(move->Cmnd_Undo());
    EXPECT_EQ(f.TopLeft(kPict, f.picture).h, before.h);
    EXPECT_EQ(f.TopLeft(kPict, f.picture).v, before.v);
    // The undo is still the move's, and redoing it moves the picture again.
    ASSERT_EQ(CurCmnd, move);
    ASSERT_TRUE(move->Cmnd_Undo());
    EXPECT_EQ(f.TopLeft(kPict, f.picture).h, after.h);
    ASSERT_TRUE(move->Cmnd_Undo());

    f.preview->VPlnPgE_Move_Sel_Items(-3000, 0);
    EXPECT_EQ(f.TopLeft(kPict, f.picture).h, before.h);
    f.preview->VPlnPgE_Move_Sel_Items(0, -700);
    EXPECT_EQ(f.TopLeft(kPict, f.picture).v, before.v - 700);
}

// Text boxes keep the height of their text: whichever handle drags, only the width changes.
TEST(PageEditorTest, ResizingATextBoxByAnyHandleChangesOnlyItsWidth) {
    for (Int handle = 1; handle <= 4; ++handle) {
        SCOPED_TRACE(testing::Message() << "handle " << handle);
        PageEditorFixture f;
        ScriptedPointer pointer;
        const Point c = f.Centre(kText, f.textBox);
        pointer.press(c.h, c.v).release(c.h, c.v);
        f.Press(c);
        const Rect r = f.ViewRect(kText, f.textBox);
        Rect handles[5];
        GET_RECT_HANDLES(r, 4, handles);
        const Point grab{Int((handles[handle].top + handles[handle].bottom) / 2),
                         Int((handles[handle].left + handles[handle].right) / 2)};
        const Int dh = handle == 1 || handle == 3 ? -30 : 30;
        const Point sizeBefore = f.Size(kText, f.textBox), at = f.TopLeft(kText, f.textBox);
        pointer.press(grab.h, grab.v)
            .dragTo(Int(grab.h + dh), Int(grab.v + 25))
            .release(Int(grab.h + dh), Int(grab.v + 25));
        const rPgEA ea = f.Press(grab);
        EXPECT_EQ(ea.mKind, 6);
        EXPECT_EQ(ea.mPart, handle);
        const Point sizeAfter = f.Size(kText, f.textBox);
        EXPECT_GT(sizeAfter.h, sizeBefore.h + 20);
        // The height is the text's, whatever the pointer did vertically.
        EXPECT_LE(sizeAfter.v, sizeBefore.v);
        EXPECT_EQ(f.TopLeft(kText, f.textBox).v, at.v);
    }
}

// Arrow keys nudge the selected items by a point; return does nothing.
TEST(PageEditorTest, ArrowKeysNudgeTheSelection) {
    PageEditorFixture f;
    f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(3, kPict, f.picture));
    struct Case {
        Int direction;
        Int dh, dv;
    } cases[] = {{1, 0, -1}, {3, 0, 1}, {2, -1, 0}, {4, 1, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction);
        const Point before = f.TopLeft(kPict, f.picture);
        EXPECT_TRUE(f.preview->Util_Advance_Sel(0, c.direction));
        const Point after = f.TopLeft(kPict, f.picture);
        EXPECT_EQ(after.h - before.h, c.dh);
        EXPECT_EQ(after.v - before.v, c.dv);
    }
}

// Backspace deletes the selected items undoably; with nothing selected it is taken and does
// nothing.
TEST(PageEditorTest, BackspaceDeletesTheSelectionAndUndoBringsItBack) {
    PageEditorFixture f;
    CurEditUtil = f.preview;
    EXPECT_TRUE(f.preview->Util_KeyDown(8));
    EXPECT_EQ(f.Table(), PageEditorTest_Item(kText, f.textBox) + " " + PageEditorTest_Item(kText, f.stamp) +
                             " " + PageEditorTest_Item(kPict, f.picture));

    f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(1, kText, f.textBox));
    f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(3, kPict, f.picture));
    ASSERT_EQ(CurEditUtil, f.preview);
    EXPECT_TRUE(f.preview->Util_KeyDown(127));
    EXPECT_EQ(f.Table(), PageEditorTest_Item(kText, f.stamp));
    EXPECT_TRUE(f.doc->DB_File_Record_Free(kTextBlocksFile, f.textBox, nullptr));
    EXPECT_EQ(f.preview->selectionMode(), 0);
    ASSERT_NE(CurCmnd, nullptr);
    cCmnd* deletion = CurCmnd;
    ASSERT_TRUE(deletion->Cmnd_Undo());
    EXPECT_EQ(f.preview->VPlnPgE_Sel_Count(), 2);
    EXPECT_EQ(f.Table().size(), std::string("2/1 2/2 3/1").size());
    // Redo deletes them again under the same command.
    ASSERT_TRUE(deletion->Cmnd_Redo());
    EXPECT_EQ(CurCmnd, deletion);
    EXPECT_EQ(f.preview->VPlnPgE_PgItmsVisTbl()->mNumLines, 1);
    CurEditUtil = nullptr;
}

// Bring to front and send to back move the selected entries of the page-item table and keep
// their order among themselves, whatever order they were selected in.
TEST(PageEditorTest, BringToFrontAndSendToBackKeepTheRelativeOrder) {
    PageEditorFixture f;
    const std::string tb = PageEditorTest_Item(kText, f.textBox), st = PageEditorTest_Item(kText, f.stamp),
                      pi = PageEditorTest_Item(kPict, f.picture);
    f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(2, kText, f.stamp));
    f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(1, kText, f.textBox));
    f.preview->executeCommand(CommandID("BTFr"), nullptr);
    EXPECT_EQ(f.Table(), pi + " " + tb + " " + st);
    f.preview->Util_Undo_Sel();
    f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(3, kText, f.stamp));
    f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(1, kPict, f.picture));
    f.preview->executeCommand(CommandID("STBa"), nullptr);
    EXPECT_EQ(f.Table(), pi + " " + st + " " + tb);
    // The selection's positions follow the table.
    EXPECT_EQ(f.preview->VPlnPgE_Sel_Line(1).mPos, 2);
    EXPECT_EQ(f.preview->VPlnPgE_Sel_Line(2).mPos, 1);
}

// Control with an arrow or tab cycles the four tools; other keys leave the tool.
TEST(PageEditorTest, ToolKeysCycleTheTools) {
    PageEditorFixture f;
    ScriptedPointer pointer;
    KeyModifiers control;
    control.control = true;
    KeyModifiers controlShift = control;
    controlShift.shift = true;
    struct Step {
        UInt key;
        KeyModifiers keys;
        Int tool;
    } steps[] = {
        {29, control, 6}, {29, control, 7}, {31, control, 8},     {9, control, 1},
        {28, control, 8}, {30, control, 7}, {9, controlShift, 6}, {29, KeyModifiers{}, 6},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "key " << s.key);
        pointer.setKeys(s.keys);
        f.preview->Util_KeyDown(s.key);
        EXPECT_EQ(f.preview->currentTool(), s.tool);
        EXPECT_EQ(f.preview->Util_Dir_From_Key(s.key) == 0, s.keys.control);
    }
    for (Int tool : {1, 6, 7, 8, 2}) {
        const Int position = f.preview->PgE_ItemNum_From_ToolID(tool);
        EXPECT_EQ(f.preview->PgE_ToolID_From_ItemNum(position), position ? tool : 0);
    }
}

// The page editor's switches and dragged margins go into the view model's page options.
TEST(PageEditorTest, SwitchesAndMarginsAreKeptInThePageOptions) {
    PageEditorFixture f;
    cSREPrintPreview& p = *f.preview;
    const auto flags = [&] { return p.VPlnPgE_PageOptions()->mPageFlags; };
    EXPECT_EQ(p.showsPrintArea(), (flags() & kPageFlag_ShowPrintArea) != 0);
    EXPECT_EQ(p.showsMargins(), (flags() & kPageFlag_ShowMargins) != 0);
    for (int round = 0; round < 2; ++round) {
        const bool area = p.showsPrintArea(), margins = p.showsMargins();
        p.executeCommand(CommandID("SPAr"), nullptr);
        p.executeCommand(CommandID("ShMa"), nullptr);
        EXPECT_EQ(p.showsPrintArea(), !area);
        EXPECT_EQ(p.showsMargins(), !margins);
        EXPECT_EQ((flags() & kPageFlag_ShowPrintArea) != 0, !area);
        EXPECT_EQ((flags() & kPageFlag_ShowMargins) != 0, !margins);
    }

    // The top margin an inch lower: a hundred hundredths more, and the pages laid out again.
    const Rect marginsBefore = p.VPlnPgE_PageOptions()->mMargins;
    Rect r = p.marginsRect();
    const Int top = r.top;
    r.top = Int(r.top + 72);
    p.PgE_PageR_Mod(4, 1, &r);
    EXPECT_EQ(p.VPlnPgE_PageOptions()->mMargins.top, marginsBefore.top + 100);
    EXPECT_EQ(p.VPlnPgE_PageOptions()->mMargins.left, marginsBefore.left);
    EXPECT_EQ(p.marginsRect().top, top + 72);

    cHeadFoot* hf = f.report->SRpt_HeadFoot();
    ASSERT_NE(hf, nullptr);
    Rect band = p.paperRect();
    band.bottom = Int(band.bottom - 144);
    p.PgE_PageR_Mod(5, 3, &band);
    EXPECT_EQ(hf->HeadFoot_BottomMargin(), 200);
}

// Show all pages belongs to the tiled chart; it is off for the standard and fit-to-pages
// options.
TEST(PageEditorTest, ShowAllPagesIsOnlyForTheTiledChart) {
    PageEditorFixture f;
    for (Int kind : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "page options kind " << kind);
        f.report->SRpt_Set_PageOptionsType(kind);
        EXPECT_EQ(PageEditorTest_Flags(*f.preview, CommandID("SAPa")).second, kind == 1);
    }
    f.report->SRpt_Set_PageOptionsType(1);
    f.preview->PgE_Rebuild_PgBreaks(false, false);
    // The window's status bar, whose page count follows the switch.
    struct WindowHost : NullUtilViewHost {
        explicit WindowHost(CommandHandler* w) : NullUtilViewHost(Rect{0, 0, 20, 600}, true), window(w) {}
        CommandHandler* containingDocumentWindow() const override { return window; }
        CommandHandler* window;
    };
    CommandHandler window;
    f.chain.window = &window;
    WindowHost barHost(&window);
    auto* bar = new cStatBar(barHost);
    cStatBar::SetCurrent(bar);
    for (int round = 0; round < 2; ++round) {
        const bool before = PageEditorTest_Flags(*f.preview, CommandID("SAPa")).first;
        f.preview->executeCommand(CommandID("SAPa"), nullptr);
        EXPECT_EQ(PageEditorTest_Flags(*f.preview, CommandID("SAPa")).first, !before);
        EXPECT_EQ((f.preview->VPlnPgE_PageOptions()->mPageFlags & kPageFlag_AllPagesAtOnce) != 0, !before);
        std::string shown;
        bar->Section(1).text.Str_Get_UTF8string(shown);
        EXPECT_EQ(shown, "Page " + std::to_string(f.preview->pageNum()) + " of " +
                             std::to_string(f.preview->pageCount()));
    }
    cStatBar::SetCurrent(nullptr);
    DISP_Obj(bar);
    f.chain.window = nullptr;
}

// The clipboard, deletion and stacking commands follow the selection mode.
TEST(PageEditorTest, CommandStatesFollowTheSelection) {
    // Which selection enables them, with every dialog built.
    cBuiltDialogs built;
    PageEditorFixture f;
    const ULong byMode[] = {CommandID("cut "), CommandID("copy"), CommandID("clea"),
                            CommandID("BTFr"), CommandID("STBa"), CommandID("Dupl")};
    const ULong always[] = {CommandID("sall"), CommandID("ITBo"), CommandID("IPNS"), CommandID("IDSt"),
                            CommandID("ITSt"), CommandID("IFNS"), CommandID("InLe"), CommandID("InPi")};
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "an item selected" : "nothing selected");
        if (selected) f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(3, kPict, f.picture));
        for (ULong id : byMode) {
            EXPECT_EQ(PageEditorTest_Flags(*f.preview, id).second, selected) << id;
        }
        for (ULong id : always) {
            EXPECT_TRUE(PageEditorTest_Flags(*f.preview, id).second) << id;
        }
    }
    f.preview->PgE_Set_Tool(6);
    EXPECT_TRUE(PageEditorTest_Flags(*f.preview, CommandID("STBT")).first);
    EXPECT_FALSE(PageEditorTest_Flags(*f.preview, CommandID("SArT")).first);
    EXPECT_TRUE(PageEditorTest_Flags(*f.preview, CommandID("CTBS")).second);
}

// A drag of the top margin's handle goes through margin tracking into the page options.
TEST(PageEditorTest, DraggingTheTopMarginStoresItInThePageOptions) {
    PageEditorFixture f;
    cSREPrintPreview& p = *f.preview;
    Rect handles[2];
    p.PgE_Get_Margin_Handles(4, 1, handles);
    const Point grab{Int((handles[0].top + handles[0].bottom) / 2),
                     Int((handles[0].left + handles[0].right) / 2)};
    const Int top = p.marginsRect().top, margin = p.VPlnPgE_PageOptions()->mMargins.top;
    ScriptedPointer pointer;
    pointer.press(grab.h, grab.v);
    ASSERT_TRUE(p.mouseClick(grab, 1));
    ASSERT_NE(p.trackingManager(), nullptr);
    for (Int dv = 4; dv <= 40; dv += 4) p.mouseTrackUpdate(Point{Int(grab.v + dv), grab.h});
    p.mouseTrackFinish();
    EXPECT_GT(p.marginsRect().top, top + 30);
    EXPECT_GT(p.VPlnPgE_PageOptions()->mMargins.top, margin + 30);
}

// Enter ends the edit of a text box and selects the box as an item; a box emptied while it is
// edited goes when the edit ends.
TEST(PageEditorTest, EndingTheEditOfATextBoxWritesItOrDeletesAnEmptiedOne) {
    PageEditorFixture f;
    cSREPrintPreview& p = *f.preview;
    p.setCurrentMagnification(1.0f);
    const auto open = [&] {
        rGraphTxt t;
        ASSERT_TRUE(p.getGraphText(f.textBox, false, false, t));
        ASSERT_TRUE(p.VPlnPgE_TE_Select_Item_TxtBlk(p.VPlnPgE_Map_Item_To_Dest(t.rect), t.rect, f.textBox,
                                                    &t.item, 0, 0));
        ASSERT_EQ(p.selectionMode(), 2);
        ASSERT_NE(p.VPlnPgE_ItemTE(), nullptr);
    };
    open();
    const cStr edited("Site review, second visit");
    p.VPlnPgE_ItemTE()->TE_Set_TE_String(edited, 0, 0);
    EXPECT_TRUE(p.Util_KeyDown(3));
    EXPECT_EQ(p.selectionMode(), 1);
    EXPECT_EQ(f.Selection(), PageEditorTest_Item(kText, f.textBox));
    EXPECT_EQ(f.Text(kTextBlocksFile, 5, f.textBox), "Site review, second visit");

    open();
    p.VPlnPgE_ItemTE()->TE_Set_TE_String(cStr(""), 0, 0);
    EXPECT_TRUE(p.Util_Ent_Sel());
    p.Util_Undo_Sel();
    EXPECT_EQ(p.VPlnPgE_Vis_ItemNum(kText, f.textBox), 0);
    EXPECT_TRUE(f.doc->DB_File_Record_Free(kTextBlocksFile, f.textBox, nullptr));
    EXPECT_EQ(p.selectionMode(), 0);
}

// On the empty sheet that fits in the view the arrow draws a rubber band that selects the items
// inside it.
TEST(PageEditorTest, ARubberBandOnTheEmptySheetSelectsTheItemsInside) {
    PageEditorFixture f;
    ScriptedPointer pointer;
    const Rect text = f.ViewRect(kText, f.textBox), stamp = f.ViewRect(kText, f.stamp);
    const Point from{Int(std::min(text.top, stamp.top) - 6), Int(text.left - 6)};
    const Point to{Int(std::max(text.bottom, stamp.bottom) + 8), Int(stamp.right + 8)};
    pointer.press(from.h, from.v).dragTo(to.h, to.v).release(to.h, to.v);
    rPgEA ea;
    Int cursor = 0;
    ASSERT_FALSE(f.preview->PgE_Analyze_Point(from, &ea, &cursor));
    EXPECT_TRUE(f.preview->Util_Mouse_Contents(from, 1));
    EXPECT_EQ(f.Selection(),
              PageEditorTest_Item(kText, f.textBox) + " " + PageEditorTest_Item(kText, f.stamp));
    EXPECT_EQ(f.preview->selectionMode(), 1);
}

// A double click on a selected stamp only selects it; with the text-box tool away from actual
// size the first click only zooms to actual size.
TEST(PageEditorTest, DoubleClicksOnStampsAndTextToolClicksAwayFromActualSize) {
    PageEditorFixture f;
    cSREPrintPreview& p = *f.preview;
    ScriptedPointer pointer;
    Point stamp = f.Centre(kText, f.stamp);
    pointer.press(stamp.h, stamp.v).release(stamp.h, stamp.v);
    f.Press(stamp);
    stamp = f.Centre(kText, f.stamp);
    pointer.press(stamp.h, stamp.v).release(stamp.h, stamp.v);
    f.Press(stamp, 2);
    EXPECT_EQ(p.selectionMode(), 1);
    EXPECT_EQ(f.Selection(), PageEditorTest_Item(kText, f.stamp));
    EXPECT_EQ(p.VPlnPgE_ItemTE(), nullptr);

    p.Util_Undo_Sel();
    p.setCurrentMagnification(0.5f);
    p.PgE_Set_Tool(6);
    const std::string table = f.Table();
    const Rect empty = p.VPlnPgE_Map_Item_To_Dest(Rect{400, 300, 401, 301});
    f.Press(Point{empty.top, empty.left});
    EXPECT_FLOAT_EQ(p.currentMagnification(), 1.0f);
    EXPECT_EQ(f.Table(), table);
    EXPECT_EQ(p.selectionMode(), 0);
}

namespace {

// The print preview's commands that open only a dialog not built yet are disabled, and come on
// with their dialogs; the page commands it hands to the view follow the view's answer.
TEST(PageEditorTest, CommandsWaitingForTheirDialogsAreDisabled) {
    PageEditorFixture f;
    std::set<std::string> expected = {"FoHF", "InPi", "PaOp", "page"};
    EXPECT_EQ(BuiltDialogs_Waiting(*f.preview), expected);
    f.preview->VPlnPgE_Flag_Item_Sel(1, true, true, Item_PgESelTL(3, kPict, f.picture));
    expected.insert("FoPi");
    EXPECT_EQ(BuiltDialogs_Waiting(*f.preview), expected);
}

}  // namespace
