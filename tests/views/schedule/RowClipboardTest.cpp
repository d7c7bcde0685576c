// Cut, copy and delete in the schedule view: which selections each handles, the image of one
// image cell, the cut of rows that cannot join the command before it, the questions asked
// before items and rows go, and the undo and redo of deleting and cutting items, link items
// and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cActData.h"
#include "engine/links/rLink.h"
#include "graphics/legacy/cLegacyImage.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The slot numbers given here are the ones the tests later probe: 8 for copied rows, 9 for copied
// items, 3 for a picture. It must run before anything is copied. The slots need the application
// object, while the pasteboard types are declared even without it. Each fixture repeats the calls
// with the same values.
void RowClipboardTest_RegisterKinds() {
    if (wUApp) {
        wUApp->UApp_Set_ScrapType(8, FOUR_CC("VPTA"));
        wUApp->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
        wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
        wUApp->UApp_Set_ScrapType(3, FOUR_CC("PICT"));
    }
    UScrap::DeclareType(FOUR_CC("VPTA"), {"application/x-vantrel-vpta"});
    UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-vpti"});
}

// Takes a slot number registered above. A kind that is absent and one that is present with no
// bytes both give false.
bool RowClipboardTest_Has(Int kind) { return !ClipboardTest_Scrap(kind).empty(); }

// A schedule view whose cells of column 2 are image cells holding one picture.
class RowClipboardTest_Gantt : public cSchedSRE {
public:
    using cSchedSRE::cSchedSRE;
    // Borrowed, not owned: the test that sets it keeps the picture alive and must reset it before
    // the picture goes.
    ZOV::cLegacyImage* image = nullptr;
    // Line and column of each request to take a picture out, in the order received.
    std::vector<std::pair<Long, Long>> removed;

    // The line is ignored, so column 2 shows the same picture in each row and other columns have
    // none.
    ZOV::cLegacyImage* ImageAtRowColumn(Long, Long column) const override {
        return column == 2 ? image : nullptr;
    }
    // A null picture is how a removal arrives, so only those calls are recorded. Nothing in the
    // document changes; returning true tells the caller that it worked.
    bool InsertImageAtRowColumn(ZOV::cLegacyImage* picture, Long line, Long column) override {
        if (!picture) removed.emplace_back(line, column);
        return true;
    }
};

// Document with the three rows of BuildABC, brought to a known state: no current command, an empty
// pasteboard and row values set. The tests rely on this when they expect CurCmnd to be null or a
// clipboard kind to be missing.
struct RowClipboardTest_Doc : GanttFixture {
    RowClipboardTest_Doc() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        RowClipboardTest_RegisterKinds();
        // The current command and the system pasteboard are shared by the tests in the process, so
        // what an earlier test left there is dropped before the rows are built.
        DISP_CurCmnd();
        UScrap::SystemPasteboard()->clear();
        abc = BuildABC();
        ClipboardTest_NewRowValues(*this, abc);
        // The project start is taken from bar A's scheduled start, so this must come after the
        // rows have been given their values.
        rMoment start;
        doc->getScheduledStartMoment(abc.barA, start);
        doc->setProjectStartMoment(std::wstring(), start);
        Settle();
    }
    // A derived destructor runs before that of its base, so the current command goes while
    // GanttFixture still has the document and the view it may refer to.
    ~RowClipboardTest_Doc() { DISP_CurCmnd(); }

    void Settle() { ClipboardTest_Settle(*this); }
    // Every row made again through the program's own row buffers (a copy, a paste after the
    // last row, the old rows deleted), so that its records have every value a new record gets:
    // what an undo enters again then reads as it did.
    void Remake() {
        SelectRows({1, 2, 3});
        editor->VPlnSRE_Copy();
        editor->SRE_Clear_Selection();
        editor->VPlnSRE_Paste_VPTR_Scrap(false);
        SelectRows({1, 2, 3});
        // Calls the row delete directly instead of VPlnSRE_Delete, which shows a tip for rows. The
        // tests create their ScriptedPrompts only after Remake, so no scripted answer would be
        // there for it.
        editor->VPlnSRE_Delete_Selected_Records(false, true);
        // The steps above must leave no trace: a test that calls Remake still starts with no
        // current command, no selection and an empty pasteboard.
        DISP_CurCmnd();
        editor->SRE_Clear_Selection();
        UScrap::SystemPasteboard()->clear();
        Settle();
        abc.activityA = report->SRpt_RecDisTbl_RecID(1);
        abc.activityB = report->SRpt_RecDisTbl_RecID(2);
        abc.activityC = report->SRpt_RecDisTbl_RecID(3);
        abc.barA = First(abc.activityA, kBarsFile);
        abc.barB = First(abc.activityB, kBarsFile);
        abc.barC = First(abc.activityC, kBarsFile);
        abc.textBlock = First(abc.activityA, kTextBlocksFile);
        abc.picture = First(abc.activityC, kPicturesFile);
    }
    // Returns the id of the first item of the given file in the activity's item lines, or 0 when
    // there are no lines or none of that file.
    UInt First(UInt activity, UInt file) const {
        Long count = 0;
        const rRowItemTL* lines = doc->getActivityItemLines(activity, count);
        for (Long i = 0; lines && i < count; ++i)
            if (UInt(lines[i].file) == file) return lines[i].id;
        return 0;
    }
    RowClipboardTest_Gantt* Imaging() {
        // The old view is disposed of before its replacement is made on the same host, document
        // and report. Storing the new one in editor makes the fixture's helpers act on it. The
        // returned pointer is that same object, so callers must not delete it.
        DISP_Obj(editor);
        auto* view = new RowClipboardTest_Gantt(host, doc, report);
        editor = view;
        editor->SRE_VDate(false, false);
        return view;
    }
    // Replaces the selection with whole rows. Select adds to what is there, hence the clear first;
    // lines count from 1.
    void SelectRows(const std::vector<Long>& lines) {
        editor->SRE_Clear_Selection();
        for (Long line : lines) Select(kSel_Rows, rSelTL{line, 0, 0});
    }
    void SelectItems(const std::vector<std::pair<UInt, UInt>>& items) {
        editor->SRE_Clear_Selection();
        for (auto [file, id] : items) {
            // Field 4 of an item's record holds its activity, and an item is selected on the line
            // where that activity stands.
            const UInt activity = file == kBarsFile ? doc->DB_Get_UInt(kBarsFile, kBarsFile, 4, id)
                                                    : doc->DB_Get_UInt(file, file, 4, id);
            Select(kSel_Items, Item_SelTL(LineOf(activity), file, id));
        }
    }
    // The link item of the bar's first successor link.
    void SelectFirstLink(UInt bar, UInt activity) {
        editor->SRE_Clear_Selection();
        Long count = 0;
        const rRowItemTL* lines = doc->getActivityItemLines(activity, count);
        // The loop index counts from 0 but the link selection wants the item's position from 1, so
        // a bar found at index 1 is passed as item 2, with link 1. If the bar is not among the
        // lines, nothing ends up selected.
        for (Long i = 0; lines && i < count; ++i)
            if (lines[i].file == kBarsFile && lines[i].id == bar)
                Select(kSel_LinkItems, LnkItem_SelTL(LineOf(activity), UInt(i + 1), 1));
    }
    bool InUse(UInt file, UInt id) const { return !doc->DB_File(file)->File_Record_Free(id, nullptr); }
    Long Lines() const { return report->SRpt_RecDisTbl_NumLines(); }
    // Snapshot for comparing the document before and after an undo. Calculated and object fields
    // are left out, and link tables are taken as sets, so that links made again in another order
    // do not count as a difference.
    GanttRecords All() const {
        GanttRecordOptions options;
        options.calculatedFields = false;
        options.objectFields = false;
        options.linkTablesAsSets = true;
        return ClipboardTest_RowRecords(*this, options);
    }

    // Ids of the rows, bars and other items under test. Remake changes them, so read them from
    // here after it and keep no earlier copies.
    ABC abc;
};

// ---- Which selections are handled ----

TEST(RowClipboardTest, CutCopyAndDeleteAnswerForTheSelectionsTheyHandle) {
    enum Sel { kNone, kRows, kCell, kItems, kLink };
    struct Case {
        const char* name;
        Sel sel;
        bool cut, copy, del;
    } cases[] = {
        {"nothing selected", kNone, false, false, false},
        {"rows", kRows, true, true, true},
        {"a cell without a picture", kCell, false, false, false},
        {"items", kItems, true, true, true},
        {"a link", kLink, false, false, true},
    };
    for (const char* op : {"cut", "copy", "delete"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(op) + " of " + c.name);
            // A new document for each pair of operation and selection, because a handled cut or
            // delete changes the rows that the next case needs.
            RowClipboardTest_Doc f;
            switch (c.sel) {
            case kNone:
                break;
            case kRows:
                f.SelectRows({2});
                break;
            case kCell:
                f.Select(kSel_Cells, Cell_SelTL(2, 1));
                break;
            case kItems:
                f.SelectItems({{kBarsFile, f.abc.barB}});
                break;
            case kLink:
                f.SelectFirstLink(f.abc.barA, f.abc.activityA);
                break;
            }
            // No answers are set. A tip without a scripted answer lets the delete go on, as the
            // test of undoing deleted items also relies on.
            ScriptedPrompts prompts;
            const std::string name(op);
            // The result says whether the selection is one the command handles, not whether
            // anything was removed: a delete that the user stops at the tip still returns true.
            const bool handled = name == "cut"    ? f.editor->VPlnSRE_Cut()
                                 : name == "copy" ? f.editor->VPlnSRE_Copy()
                                                  : f.editor->VPlnSRE_Delete();
            EXPECT_EQ(handled, name == "cut" ? c.cut : name == "copy" ? c.copy : c.del);
        }
    }
}

TEST(RowClipboardTest, OneImageCellCopiesItsPictureNotTheRows) {
    std::ifstream in(std::string(VANTREL_TEST_DATA) + "/platform/ControlsFixture.png", std::ios::binary);
    const std::vector<char> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as no bytes, so the test ends here instead of going on
    // with an empty picture.
    ASSERT_FALSE(png.empty());
    for (const char* op : {"copy", "cut", "delete"}) {
        SCOPED_TRACE(op);
        RowClipboardTest_Doc f;
        RowClipboardTest_Gantt* view = f.Imaging();
        ZOV::cLegacyImage image(png.data(), ULong(png.size()));
        view->image = &image;
        f.Select(kSel_Cells, Cell_SelTL(2, 2));
        const std::string name(op);
        UScrap::SystemPasteboard()->clear();
        EXPECT_TRUE(name == "copy"  ? view->VPlnSRE_Copy()
                    : name == "cut" ? view->VPlnSRE_Cut()
                                    : view->VPlnSRE_Delete());
        // Copy and cut put the picture in slot 3 while delete puts nothing there. Slot 8 stays
        // empty in all three cases, which shows that the row was not copied along with its cell.
        EXPECT_EQ(RowClipboardTest_Has(3), name != "delete");
        EXPECT_FALSE(RowClipboardTest_Has(8));
        // The cut and the delete take the picture out of its cell; the copy leaves it.
        const std::vector<std::pair<Long, Long>> removed = name == "copy"
                                                               ? std::vector<std::pair<Long, Long>>{}
                                                               : std::vector<std::pair<Long, Long>>{{2, 2}};
        EXPECT_EQ(view->removed, removed);
        // Two cells are not one picture.
        f.Select(kSel_Cells, Cell_SelTL(3, 2));
        EXPECT_FALSE(view->VPlnSRE_Copy());
        // The picture is declared after the fixture and so is destroyed before it. Without this
        // reset the view would hold a dangling pointer while the fixture closes.
        view->image = nullptr;
    }
}

// ---- Rows ----

TEST(RowClipboardTest, ACutOfRowsDiscardsTheCurrentCommandFirstAndCannotBeUndone) {
    RowClipboardTest_Doc f;
    // Gives the cut a current command to discard. The insert is only loaded, not carried out: the
    // document still has three rows, so cutting two leaves one.
    LOAD_UNDO(new cCmdInsertLine(f.editor->SRE_EditCmdView()), nullptr, f.editor, kUndoLabelCollection,
              kUndoLabelInsertLine, Long(3));
    ASSERT_NE(CurCmnd, nullptr);
    f.SelectRows({1, 2});
    ScriptedPrompts prompts;
    ASSERT_TRUE(f.editor->VPlnSRE_Cut());
    EXPECT_EQ(CurCmnd, nullptr);
    // Asked nothing: the cut cannot be undone, and its rows are on the clipboard.
    EXPECT_TRUE(prompts.Tips().empty());
    ASSERT_EQ(f.Lines(), 1);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_RecID(1), f.abc.activityC);
    EXPECT_FALSE(f.InUse(kBarsFile, f.abc.barA));
    EXPECT_FALSE(f.InUse(kTextBlocksFile, f.abc.textBlock));
    EXPECT_TRUE(RowClipboardTest_Has(8));
    f.editor->SRE_Clear_Selection();
    // The records of the cut rows are already free, so this paste shows that the clipboard holds
    // the row data itself and not references to it. One row left and two pasted make three.
    ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    EXPECT_EQ(f.Lines(), 3);
}

TEST(RowClipboardTest, DeletingRowsAsksFirstAndItsUndoGivesTheRowsBack) {
    struct Case {
        const char* name;
        bool goOn;
    } cases[] = {{"the user goes on", true}, {"the user stops at the tip", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowClipboardTest_Doc f;
        f.Remake();
        f.SelectRows({3});
        const GanttRecords before = f.All();
        ScriptedPrompts prompts;
        prompts.tipAnswers = {c.goOn};
        ASSERT_TRUE(f.editor->VPlnSRE_Delete());
        // Tip 132 is the question for rows; deleting a real bar asks 134.
        EXPECT_EQ(prompts.Tips(), std::vector<Long>{132});
        // Stopping at the tip must leave the records as they were and no command that could be
        // undone.
        if (!c.goOn) {
            EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
            EXPECT_EQ(CurCmnd, nullptr);
            continue;
        }
        ASSERT_EQ(f.Lines(), 2);
        EXPECT_FALSE(f.InUse(kBarsFile, f.abc.barC));
        EXPECT_FALSE(f.InUse(kPicturesFile, f.abc.picture));
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelClear);
        // Holds its own reference, so the command stays alive through undo and redo whatever
        // happens to CurCmnd in between.
        const ZOV::RetainPointer<cCmnd> command(CurCmnd);
        ASSERT_TRUE(command->Cmnd_Undo());
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
        // The redo deletes them again without asking, under the same command.
        ASSERT_TRUE(command->Cmnd_Redo());
        // The list gathers every tip shown since the prompts were made, so a single entry still
        // here means that the redo did not ask again.
        EXPECT_EQ(prompts.Tips(), std::vector<Long>{132});
        EXPECT_EQ(CurCmnd, command.get());
        EXPECT_EQ(f.Lines(), 2);
        // A second undo shows that the redo left the command with all it needs to restore the rows
        // once more.
        ASSERT_TRUE(command->Cmnd_Undo());
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
    }
}

// Rows above others go back on their own lines: the rows below move down rather than being
// overwritten, their line numbers, row ids and outline numbers follow, the links and the leader
// that lost an end with a deleted row are made again, and a redo and a second undo give the
// same document.
TEST(RowClipboardTest, TheUndoOfDeletingRowsAboveOthersPutsEveryRowBackInItsOrder) {
    const std::vector<Long> selections[] = {{1, 3}, {2}};
    for (const std::vector<Long>& selected : selections) {
        SCOPED_TRACE(testing::PrintToString(selected));
        RowClipboardTest_Doc f;
        f.Remake();
        const GanttRecords before = f.All();
        // Reads the row ids from the report at each call, so the same lambda serves after the
        // delete, the undo and the redo.
        const auto shown = [&f] {
            std::vector<UInt> on;
            for (Long line = 1; line <= f.Lines(); ++line) on.push_back(f.report->SRpt_RecDisTbl_RecID(line));
            return on;
        };
        const std::vector<UInt> all = shown();
        ASSERT_EQ(all, (std::vector<UInt>{f.abc.activityA, f.abc.activityB, f.abc.activityC}));
        std::vector<UInt> left;
        for (Long line = 1; line <= 3; ++line)
            if (std::find(selected.begin(), selected.end(), line) == selected.end())
                left.push_back(all[line - 1]);
        ScriptedPrompts prompts;
        prompts.tipAnswers = {true};
        f.SelectRows(selected);
        ASSERT_TRUE(f.editor->VPlnSRE_Delete());
        ASSERT_EQ(shown(), left);
        ASSERT_NE(CurCmnd, nullptr);
        const ZOV::RetainPointer<cCmnd> command(CurCmnd);
        for (const char* pass : {"undo", "undo after redo"}) {
            SCOPED_TRACE(pass);
            ASSERT_TRUE(command->Cmnd_Undo());
            EXPECT_EQ(shown(), all);
            EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
            // Only the first pass redoes, so the sequence is undo, redo, undo and the loop ends
            // with the rows restored.
            if (std::string(pass) == "undo") {
                ASSERT_TRUE(command->Cmnd_Redo());
                EXPECT_EQ(shown(), left);
            }
        }
    }
}

// ---- Items ----

TEST(RowClipboardTest, DeletingItemsShowsTheTipOnlyWhenARealBarGoes) {
    // tips holds the scripted answers and shown the tip numbers expected. Summary bars do not
    // count as real bars, so a summary bar deleted with a text block still asks nothing.
    struct Case {
        const char* name;
        bool summaryA;
        std::vector<int> items;  // 1 bar A, 2 the text block, 3 the picture
        std::vector<bool> tips;
        std::vector<Long> shown;
        bool deleted;
    } cases[] = {
        {"a bar", false, {1}, {true}, {134}, true},
        {"a bar, the user stops at the tip", false, {1}, {false}, {134}, false},
        {"a text block and a picture", false, {2, 3}, {}, {}, true},
        {"only a summary bar", true, {1}, {}, {}, true},
        {"a summary bar and a text block", true, {1, 2}, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowClipboardTest_Doc f;
        // The bit is set on the existing bar A, which turns it into a summary bar while its id,
        // selection and deletion work as for the other cases.
        if (c.summaryA) f.doc->VPlnDB_Set_BarBit(f.abc.barA, kBarBit_Summary, true);
        std::vector<std::pair<UInt, UInt>> items;
        for (int i : c.items)
            items.push_back(i == 1   ? std::make_pair(UInt(kBarsFile), f.abc.barA)
                            : i == 2 ? std::make_pair(UInt(kTextBlocksFile), f.abc.textBlock)
                                     : std::make_pair(UInt(kPicturesFile), f.abc.picture));
        f.SelectItems(items);
        ScriptedPrompts prompts;
        prompts.tipAnswers.assign(c.tips.begin(), c.tips.end());
        ASSERT_TRUE(f.editor->VPlnSRE_Delete());
        EXPECT_EQ(prompts.Tips(), c.shown);
        for (auto [file, id] : items) EXPECT_EQ(f.InUse(file, id), !c.deleted) << file << "/" << id;
        // A command must exist exactly when something was deleted. This holds as a check because
        // the fixture starts without a current command.
        EXPECT_EQ(CurCmnd != nullptr, c.deleted);
    }
}

TEST(RowClipboardTest, UndoAndRedoOfDeletedItemsGiveTheRecordsBack) {
    RowClipboardTest_Doc f;
    f.Remake();
    // Bar B and the text block of A stand on different rows, so one command has to restore items
    // of two activities.
    f.SelectItems({{kBarsFile, f.abc.barB}, {kTextBlocksFile, f.abc.textBlock}});
    const GanttRecords before = f.All();
    ScriptedPrompts prompts;
    ASSERT_TRUE(f.editor->VPlnSRE_Delete());
    EXPECT_FALSE(f.InUse(kBarsFile, f.abc.barB));
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_NE(dynamic_cast<cCmdDelItem*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelClear);
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    ASSERT_TRUE(command->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
    ASSERT_TRUE(command->Cmnd_Redo());
    EXPECT_EQ(CurCmnd, command.get());
    // One entry for the delete and none for the redo, which repeats it without asking.
    EXPECT_EQ(prompts.Tips(), std::vector<Long>{134});
    ASSERT_TRUE(command->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
}

TEST(RowClipboardTest, ACutOfItemsCopiesThemAndItsUndoGivesThemBack) {
    RowClipboardTest_Doc f;
    f.Remake();
    f.SelectItems({{kBarsFile, f.abc.barC}, {kPicturesFile, f.abc.picture}});
    const GanttRecords before = f.All();
    ScriptedPrompts prompts;
    ASSERT_TRUE(f.editor->VPlnSRE_Cut());
    // A cut asks nothing: it is undone as one step.
    EXPECT_TRUE(prompts.Tips().empty());
    EXPECT_TRUE(RowClipboardTest_Has(9));
    EXPECT_FALSE(f.InUse(kBarsFile, f.abc.barC));
    EXPECT_FALSE(f.InUse(kPicturesFile, f.abc.picture));
    ASSERT_NE(dynamic_cast<cCmdCutItem*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelCut);
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    ASSERT_TRUE(command->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
    // Emptied so that the items found afterwards can only come from the redo, which must copy them
    // again as well as delete them.
    UScrap::SystemPasteboard()->clear();
    ASSERT_TRUE(command->Cmnd_Redo());
    EXPECT_TRUE(RowClipboardTest_Has(9));
    // Cutting items takes them off their rows but leaves the rows themselves.
    EXPECT_EQ(f.Lines(), 3);
}

// ---- Link items ----

TEST(RowClipboardTest, DeletingALinkAndItsUndo) {
    RowClipboardTest_Doc f;
    f.Remake();
    f.SelectFirstLink(f.abc.barA, f.abc.activityA);
    // SelectFirstLink selects nothing when it does not find the bar, so this stops the test before
    // it deletes without a link selected.
    ASSERT_EQ(f.editor->SRE_Sel_Type(), kSel_LinkItems);
    const GanttRecords before = f.All();
    ASSERT_TRUE(f.editor->VPlnSRE_Delete());
    SuccessorsTable succ;
    f.doc->getSuccessorsTable(f.abc.barA, succ);
    // Bar A has a single successor link, so its table is empty once that link is deleted.
    EXPECT_EQ(succ.mNumLines, 0);
    // The selected link no longer exists, so the selection must not go on naming it.
    EXPECT_TRUE(f.Selection().empty());
    ASSERT_NE(dynamic_cast<cCmdDelLnkItem*>(CurCmnd), nullptr);
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    ASSERT_TRUE(command->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
    ASSERT_TRUE(command->Cmnd_Redo());
    f.doc->getSuccessorsTable(f.abc.barA, succ);
    EXPECT_EQ(succ.mNumLines, 0);
}

}  // namespace
