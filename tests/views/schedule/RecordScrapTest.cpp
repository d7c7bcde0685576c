// The schedule view's record scrap: what a copy of rows puts on the clipboard (the head's count
// of rows that have an activity), and what its paste makes: rows placed over the selected rows
// or after the last one, new records with new GUIDs and links among the pasted bars, hidden
// children of a collapsed activity, durations through minutes, and a damaged or foreign scrap
// refused with alert (801, 30) before anything changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cActData.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"
#include "support/GanttFixture.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/vplan/RestoreRecordManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr Int kRecordScrapTest_Kind = 8;

void RecordScrapTest_RegisterKinds() {
    if (wUApp) {
        wUApp->UApp_Set_ScrapType(kRecordScrapTest_Kind, FOUR_CC("VPTA"));
        wUApp->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
        wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
    }
    UScrap::DeclareType(FOUR_CC("VPTA"), {"application/x-vantrel-vpta"});
    UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-vpti"});
}

// The record scrap on the clipboard now; empty when there is none.
std::vector<char> RecordScrapTest_Scrap() { return ClipboardTest_Scrap(kRecordScrapTest_Kind); }

void RecordScrapTest_Put(const std::vector<char>& bytes) {
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native);
    stream->RWBf_Appnd_Blk(bytes.data(), 0, Long(bytes.size()));
    UScrap::SystemPasteboard()->clear();
    stream->ScrapRWBf_Put_Scrap(kRecordScrapTest_Kind);
}

struct RecordScrapTest_Doc : GanttFixture {
    explicit RecordScrapTest_Doc(Long durationUnit = NilL)
        : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        RecordScrapTest_RegisterKinds();
        DISP_CurCmnd();
        if (durationUnit != NilL) doc->setDurationUnits(durationUnit);
        abc = BuildABC();
        ClipboardTest_NewRowValues(*this, abc);
        Settle();
    }
    // Every row made again through the program's own row buffers (a copy, a paste after the
    // last row, the old rows deleted), so that records have every value a new record gets:
    // what an undo enters again then reads as it did.
    void Remake() {
        const Long n = Lines();
        std::vector<Long> all;
        for (Long line = 1; line <= n; ++line) all.push_back(line);
        SelectRows(all);
        editor->VPlnSRE_Copy();
        editor->SRE_Clear_Selection();
        editor->VPlnSRE_Paste_VPTR_Scrap(false);
        SelectRows(all);
        editor->VPlnSRE_Delete_Selected_Records(false, true);
        DISP_CurCmnd();
        editor->SRE_Clear_Selection();
        Settle();
    }
    // The document as a calculated schedule has it, so that what a paste and its undo
    // recalculate comes out as before: project start on A's start, rows numbered.
    void Settle() {
        rMoment start;
        doc->getScheduledStartMoment(abc.barA, start);
        doc->setProjectStartMoment(std::wstring(), start);
        ClipboardTest_Settle(*this);
    }
    ~RecordScrapTest_Doc() { DISP_CurCmnd(); }

    void SelectRows(const std::vector<Long>& lines) {
        editor->SRE_Clear_Selection();
        for (Long line : lines) Select(kSel_Rows, rSelTL{line, 0, 0});
    }
    Long Lines() const { return report->SRpt_RecDisTbl_NumLines(); }
    UInt Activity(Long line) const { return report->SRpt_RecDisTbl_RecID(line); }
    // The activity's bars in the order of its item table.
    std::vector<UInt> Bars(UInt activity) const {
        std::vector<UInt> out;
        Long count = 0;
        const rRowItemTL* lines = doc->getActivityItemLines(activity, count);
        for (Long i = 0; lines && i < count; ++i)
            if (lines[i].file == kBarsFile) out.push_back(lines[i].id);
        return out;
    }
    std::vector<UInt> Items(UInt activity, UInt file) const {
        std::vector<UInt> out;
        Long count = 0;
        const rRowItemTL* lines = doc->getActivityItemLines(activity, count);
        for (Long i = 0; lines && i < count; ++i)
            if (UInt(lines[i].file) == file) out.push_back(lines[i].id);
        return out;
    }
    std::vector<UInt> Successors(UInt bar) const { return ClipboardTest_Successors(doc, bar); }
    rMoment Start(UInt bar) const {
        rMoment m;
        doc->getScheduledStartMoment(bar, m);
        return m;
    }
    std::string Text(UInt file, UInt field, UInt id) const {
        cStr s;
        doc->DB_Cpy_ValueStr(file, file, field, id, nullptr, &s);
        std::string out;
        s.Str_Get_UTF8string(out);
        return out;
    }
    UInt AddResource(const char* name) { return ClipboardTest_AddResource(doc, name); }
    int CountNamed(const char* name) const { return ClipboardTest_CountResourcesNamed(doc, name); }
    // Every record of the items and activities files, with the order of the shown rows. The
    // caches of calculated fields and the addresses of objects are left out, and an activity's
    // item table is read as a set: the undo of a deletion enters a row's items again by file.
    GanttRecords All() const {
        GanttRecordOptions options;
        options.calculatedFields = false;
        options.objectFields = false;
        return ClipboardTest_RowRecords(*this, options);
    }

    ABC abc;
};

// ---- Copy ----

TEST(RecordScrapTest, TheHeadCountsTheCopiedRowsThatHaveAnActivity) {
    struct Case {
        const char* name;
        std::vector<Long> rows;
        Int count;
    } cases[] = {
        {"rows 1 to 3", {1, 2, 3}, 3},
        {"rows 2 to 4, the fourth line empty", {2, 3, 4}, 2},
        {"rows 1 and 3 and the empty line 5", {1, 3, 5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordScrapTest_Doc f;
        f.SelectRows(c.rows);
        ASSERT_TRUE(f.editor->VPlnSRE_Copy());
        const std::vector<char> scrap = RecordScrapTest_Scrap();
        rVPTRScrap head;
        ASSERT_TRUE(VPTRScrap_Read(scrap.data(), Long(scrap.size()), head));
        EXPECT_EQ(head.version, 139);
        EXPECT_EQ(head.count, c.count);
        EXPECT_EQ(head.zero, 0);
        for (int i = 8; i < rVPTRScrap::kCountOffset; ++i)
            EXPECT_EQ(scrap[size_t(i)], 0) << "head byte " << i;
    }
}

// ---- Paste ----

TEST(RecordScrapTest, PastedRowsTakeTheSelectedRowsPlacesAndTheLinesAfterThem) {
    RecordScrapTest_Doc f;
    for (int i = 0; i < 3; ++i) f.AddEmptyActivity();
    f.MakeEditor();
    f.editor->SRE_VDate(false, false);
    const UInt e2 = f.Activity(5), e3 = f.Activity(6);
    f.Settle();
    const std::string cGuidOfC = f.Text(kActivitiesFile, 13, f.abc.activityC);
    f.SelectRows({1, 2, 3});
    ASSERT_TRUE(f.editor->VPlnSRE_Copy());
    f.SelectRows({3, 4});
    ScriptedPrompts prompts;
    ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    EXPECT_TRUE(prompts.OkAlerts().empty());

    // A, B, three pasted rows where C and the first empty one were, then the other empty ones.
    ASSERT_EQ(f.Lines(), 7);
    EXPECT_EQ(f.Activity(1), f.abc.activityA);
    EXPECT_EQ(f.Activity(2), f.abc.activityB);
    EXPECT_EQ(f.Activity(6), e2);
    EXPECT_EQ(f.Activity(7), e3);
    const UInt pasted[3] = {f.Activity(3), f.Activity(4), f.Activity(5)};
    std::set<std::string> guids;
    const UInt sources[3] = {f.abc.barA, f.abc.barB, f.abc.barC};
    std::vector<UInt> bars;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // C's id is free again once its row went: new records have GUIDs of their own.
        EXPECT_NE(pasted[i], f.abc.activityA);
        EXPECT_NE(pasted[i], f.abc.activityB);
        const std::string guid = f.Text(kActivitiesFile, 13, pasted[i]);
        EXPECT_NE(guid, "");
        EXPECT_NE(guid, cGuidOfC);
        guids.insert(guid);
        const std::vector<UInt> b = f.Bars(pasted[i]);
        ASSERT_EQ(b.size(), 1u);
        bars.push_back(b[0]);
        // The bar keeps its dates: the schedule places it from the same links.
        EXPECT_NE(b[0], sources[i]);
        EXPECT_NE(f.Text(kBarsFile, 51, b[0]), f.Text(kBarsFile, 51, sources[i]));
        EXPECT_NE(f.Text(kActivitiesFile, 13, pasted[i]), "");
    }
    // Links among the pasted bars come back between the new bars only.
    EXPECT_EQ(f.Successors(bars[0]), std::vector<UInt>{bars[1]});
    EXPECT_EQ(f.Successors(bars[1]), std::vector<UInt>{bars[2]});
    EXPECT_TRUE(f.Successors(bars[2]).empty());
    EXPECT_EQ(f.Successors(f.abc.barA), std::vector<UInt>{f.abc.barB});
    EXPECT_EQ(guids.size(), 3u);
    // The text block of A and the picture of C came with their rows.
    EXPECT_EQ(f.Items(pasted[0], kTextBlocksFile).size(), 1u);
    EXPECT_EQ(f.Items(pasted[2], kPicturesFile).size(), 1u);
    // The pasted rows are the selection.
    std::vector<Long> selected;
    for (const rSelTL& l : f.Selection()) selected.push_back(l.line);
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<Long>{3, 4, 5}));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), kSel_Rows);
}

TEST(RecordScrapTest, ThreeRowsPastedOntoOneRowReplaceItAndTakeTheTwoLinesAfterIt) {
    RecordScrapTest_Doc f;
    f.SelectRows({1, 2, 3});
    ASSERT_TRUE(f.editor->VPlnSRE_Copy());
    f.SelectRows({2});
    ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    ASSERT_EQ(f.Lines(), 5);
    EXPECT_EQ(f.Activity(1), f.abc.activityA);
    EXPECT_EQ(f.Activity(5), f.abc.activityC);
    std::vector<UInt> bars;
    for (Long line = 2; line <= 4; ++line) {
        const std::vector<UInt> b = f.Bars(f.Activity(line));
        ASSERT_EQ(b.size(), 1u) << line;
        bars.push_back(b[0]);
    }
    EXPECT_EQ(f.Successors(bars[0]), std::vector<UInt>{bars[1]});
    EXPECT_EQ(f.Successors(bars[1]), std::vector<UInt>{bars[2]});
    // B went with its row: A's link to it went too, and the pasted bars are linked among
    // themselves only.
    EXPECT_TRUE(f.Successors(f.abc.barA).empty());
    EXPECT_TRUE(f.Successors(bars[2]).empty());
}

TEST(RecordScrapTest, WithoutARowSelectionThePastedRowsFollowTheLastRow) {
    struct Case {
        const char* name;
        Int type;
    } cases[] = {{"no selection", 0}, {"a cell", kSel_Cells}, {"an item", kSel_Items}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordScrapTest_Doc f;
        f.SelectRows({1, 2});
        ASSERT_TRUE(f.editor->VPlnSRE_Copy());
        f.editor->SRE_Clear_Selection();
        if (c.type == kSel_Cells) f.Select(kSel_Cells, Cell_SelTL(2, 1));
        if (c.type == kSel_Items) f.Select(kSel_Items, Item_SelTL(2, kBarsFile, f.abc.barB));
        ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
        ASSERT_EQ(f.Lines(), 5);
        EXPECT_EQ(f.Activity(1), f.abc.activityA);
        EXPECT_EQ(f.Activity(2), f.abc.activityB);
        EXPECT_EQ(f.Activity(3), f.abc.activityC);
        const std::vector<UInt> a = f.Bars(f.Activity(4)), b = f.Bars(f.Activity(5));
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(f.Successors(a[0]), std::vector<UInt>{b[0]});
    }
}

// A paste after the last row rewrites only the link texts it can change: they must come out as
// an update of every bar would leave them.
TEST(RecordScrapTest, APasteLeavesTheLinkColumnsAsAFullUpdateDoes) {
    struct Case {
        const char* name;
        std::vector<Long> copied;
        int pastes;
        Long lines;
    } cases[] = {
        {"two linked rows once", {1, 2}, 1, 5},
        {"the last two rows twice", {2, 3}, 2, 7},
        {"every row", {1, 2, 3}, 1, 6},
    };
    constexpr UInt kPredecessors = 49, kSuccessors = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordScrapTest_Doc f;
        const auto texts = [&f] {
            std::vector<std::string> out;
            const cFileObj* bars = f.doc->DB_File(kBarsFile);
            for (UInt bar = 1; bar <= bars->File_Highest_RecID(); ++bar)
                if (!bars->File_Record_Free(bar, nullptr))
                    out.push_back(std::to_string(bar) + " " + f.Text(kBarsFile, kPredecessors, bar) + " / " +
                                  f.Text(kBarsFile, kSuccessors, bar));
            return out;
        };
        f.SelectRows(c.copied);
        ASSERT_TRUE(f.editor->VPlnSRE_Copy());
        for (int k = 0; k < c.pastes; ++k) {
            f.editor->SRE_Clear_Selection();
            ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
        }
        ASSERT_EQ(f.Lines(), c.lines);
        const std::vector<std::string> pasted = texts();
        f.report->updateLinkColumnCalculations();
        EXPECT_EQ(pasted, texts());
        // The first pasted row's bar names its successor's row.
        const UInt first = f.Bars(f.Activity(4))[0];
        EXPECT_NE(f.Text(kBarsFile, kSuccessors, first), "");
    }
}

// Rows put in before row 4 move the rows after them: the texts of those rows and of the bars
// linked to them, whatever row these are on, come out as an update of every bar gives.
TEST(RecordScrapTest, TheLinkTextsFromARowOnAreThoseOfAFullUpdate) {
    GanttFixture f(viewstest::NewDocument, viewstest::CloseDocument);
    constexpr UInt kPredecessors = 49, kSuccessors = 50;
    std::vector<UInt> bars;
    for (Long day = 1; day <= 5; ++day) bars.push_back(f.AddActivityWithBar(2 * day, 2 * day + 1));
    f.LinkFinishToStart(bars[0], bars[4]);
    f.LinkFinishToStart(bars[1], bars[2]);
    f.report->renumberRowIDField();
    f.report->updateLinkColumnCalculations();
    const auto text = [&f](UInt field, UInt bar) {
        cStr s;
        f.doc->DB_Cpy_ValueStr(kBarsFile, kBarsFile, field, bar, nullptr, &s);
        std::string out;
        s.Str_Get_UTF8string(out);
        return out;
    };
    const auto texts = [&] {
        std::vector<std::string> out;
        for (UInt bar : bars) out.push_back(text(kPredecessors, bar) + " / " + text(kSuccessors, bar));
        return out;
    };
    const std::string before = text(kSuccessors, bars[0]);
    const std::vector<UInt> rowsBefore = f.report->rowActivities();
    const UInt added = f.doc->DB_File(kActivitiesFile)->File_New_RecID();
    f.report->SRpt_Insert_Record(added, 4, true, false, false);
    f.report->renumberRowIDField();
    const std::vector<UInt>& rowsAfter = f.report->rowActivities();
    ASSERT_EQ(rowsAfter.size(), 6u);
    ASSERT_TRUE(std::equal(rowsBefore.begin(), rowsBefore.begin() + 3, rowsAfter.begin()));
    ASSERT_NE(rowsBefore[3], rowsAfter[3]);

    f.report->updateLinkColumnCalculationsFromRow(3);
    const std::vector<std::string> limited = texts();
    EXPECT_NE(text(kSuccessors, bars[0]), before) << "the first bar's successor moved down a row";
    f.report->updateLinkColumnCalculations();
    EXPECT_EQ(limited, texts());
}

TEST(RecordScrapTest, PastingTheSameRowsTwiceMakesTwoSetsOfNewRecords) {
    RecordScrapTest_Doc f;
    f.SelectRows({1, 2});
    ASSERT_TRUE(f.editor->VPlnSRE_Copy());
    f.editor->SRE_Clear_Selection();
    ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    f.editor->SRE_Clear_Selection();
    ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    ASSERT_EQ(f.Lines(), 7);
    std::set<std::string> guids;
    for (Long line = 4; line <= 7; ++line) guids.insert(f.Text(kActivitiesFile, 13, f.Activity(line)));
    guids.erase("");
    EXPECT_EQ(guids.size(), 4u);
    const UInt a1 = f.Bars(f.Activity(4))[0], b1 = f.Bars(f.Activity(5))[0];
    const UInt a2 = f.Bars(f.Activity(6))[0], b2 = f.Bars(f.Activity(7))[0];
    EXPECT_EQ(f.Successors(a1), std::vector<UInt>{b1});
    EXPECT_EQ(f.Successors(a2), std::vector<UInt>{b2});
}

TEST(RecordScrapTest, ACollapsedActivityBringsItsHiddenChildren) {
    RecordScrapTest_Doc f;
    // B and C under A, then A collapsed: they leave the display with A's children table.
    ASSERT_TRUE(f.report->SchedSRpt_Shift_Activity_Level(2, 1, nullptr));
    ASSERT_TRUE(f.report->SchedSRpt_Shift_Activity_Level(3, 1, nullptr));
    f.report->SchedSRpt_Compact_Actvitiy(1, false, false);
    f.editor->SRE_VDate(false, false);
    ASSERT_EQ(f.Lines(), 1);
    ASSERT_EQ(RestoreRecordManager::ChildrenTable(f.report, f.abc.activityA).size(), 2u);
    f.SelectRows({1});
    ASSERT_TRUE(f.editor->VPlnSRE_Copy());
    f.editor->SRE_Clear_Selection();
    ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    ASSERT_EQ(f.Lines(), 2);
    const UInt pasted = f.Activity(2);
    ASSERT_NE(pasted, f.abc.activityA);
    const std::vector<UInt> children = RestoreRecordManager::ChildrenTable(f.report, pasted);
    ASSERT_EQ(children.size(), 2u);
    for (UInt child : children) {
        SCOPED_TRACE(child);
        EXPECT_NE(child, f.abc.activityB);
        EXPECT_NE(child, f.abc.activityC);
        EXPECT_FALSE(f.doc->DB_File(kActivitiesFile)->File_Record_Free(child, nullptr));
        EXPECT_EQ(f.Bars(child).size(), 1u);
    }
    // The link between the hidden children's bars came with them.
    EXPECT_EQ(f.Successors(f.Bars(children[0])[0]), std::vector<UInt>{f.Bars(children[1])[0]});
    // Expanded, the pasted activity shows its children under it.
    f.report->SchedSRpt_Expand_Actvitiy(2, true, false, false, 0);
    EXPECT_EQ(f.Lines(), 4);
}

TEST(RecordScrapTest, DurationsTravelInMinutesBetweenDocumentsOfOtherUnits) {
    RecordScrapTest_Doc hours(UnitsManager::kWorkHours);
    const Double copied = hours.doc->DB_Get_Double(kBarsFile, kBarsFile, 5, hours.abc.barB);
    ASSERT_FALSE(IS_NilD(copied));
    hours.SelectRows({2});
    ASSERT_TRUE(hours.editor->VPlnSRE_Copy());
    const Double minutes = UnitsManager(hours.doc).getMinutesFromUnits(copied, UnitsManager::kWorkHours);

    RecordScrapTest_Doc days(UnitsManager::kWorkDays);
    days.editor->SRE_Clear_Selection();
    ASSERT_TRUE(days.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    ASSERT_EQ(days.Lines(), 4);
    const UInt bar = days.Bars(days.Activity(4))[0];
    const Double pasted = days.doc->DB_Get_Double(kBarsFile, kBarsFile, 5, bar);
    EXPECT_NEAR(UnitsManager(days.doc).getMinutesFromUnits(pasted, UnitsManager::kWorkDays), minutes, 0.01);
}

// The resources of the copied rows' bars travel by name: one the pasting document has is used,
// one it lacks is made once, however many pasted bars use it.
TEST(RecordScrapTest, ResourcesOfThePastedRowsAreMatchedByName) {
    RecordScrapTest_Doc source;
    const UInt ada = source.AddResource("Ada"), bob = source.AddResource("Bob");
    // Bob works by a resource calendar of his name, as the program gives a new resource.
    ClipboardTest_GiveResourceCalendar(source.doc, bob, "Bob");
    source.doc->getAssignDB()->addAssignment(ada, source.abc.barA, NilD, 100.0);
    source.doc->getAssignDB()->addAssignment(bob, source.abc.barB, NilD, 100.0);
    source.doc->getAssignDB()->addAssignment(bob, source.abc.barC, NilD, 100.0);
    source.SelectRows({1, 2, 3});
    ASSERT_TRUE(source.editor->VPlnSRE_Copy());

    RecordScrapTest_Doc target;
    const UInt targetAda = target.AddResource("Ada");
    target.editor->SRE_Clear_Selection();
    ASSERT_TRUE(target.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    ASSERT_EQ(target.Lines(), 6);
    EXPECT_EQ(target.CountNamed("Ada"), 1);
    EXPECT_EQ(target.CountNamed("Bob"), 1);
    cAssignDB* assigns = target.doc->getAssignDB();
    const UInt a = target.Bars(target.Activity(4))[0], b = target.Bars(target.Activity(5))[0],
               c = target.Bars(target.Activity(6))[0];
    EXPECT_TRUE(assigns->hasAssignment(targetAda, a));
    ASSERT_EQ(assigns->countResourcesAssigned(b), 1);
    ASSERT_EQ(assigns->countResourcesAssigned(c), 1);
    EXPECT_EQ(assigns->getAssignmentByPosition(b, 1)->getResourceID(),
              assigns->getAssignmentByPosition(c, 1)->getResourceID());
}

// ---- Refused scraps ----

TEST(RecordScrapTest, AScrapOfAnotherVersionIsRefusedAndChangesNothing) {
    for (Long version : {138L, 140L, 0L}) {
        SCOPED_TRACE(version);
        RecordScrapTest_Doc f;
        f.SelectRows({1, 2});
        ASSERT_TRUE(f.editor->VPlnSRE_Copy());
        std::vector<char> scrap = RecordScrapTest_Scrap();
        std::memcpy(scrap.data() + 4, &version, 4);
        RecordScrapTest_Put(scrap);
        f.SelectRows({3});
        const GanttRecords before = f.All();
        ScriptedPrompts prompts;
        EXPECT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
        EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 30}}));
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
        EXPECT_EQ(CurCmnd, nullptr);
    }
}

// Any program can write the format: a scrap cut short anywhere, or one whose counts promise
// more than it holds, is refused whole before the first row goes in.
TEST(RecordScrapTest, ADamagedScrapIsRefusedBeforeAnythingChanges) {
    RecordScrapTest_Doc source;
    source.SelectRows({1, 2, 3});
    ASSERT_TRUE(source.editor->VPlnSRE_Copy());
    const std::vector<char> good = RecordScrapTest_Scrap();
    ASSERT_GT(good.size(), 200u);
    struct Case {
        std::string name;
        std::vector<char> bytes;
    };
    std::vector<Case> cases;
    for (size_t cut : {size_t(31), size_t(40), good.size() / 4, good.size() / 2, good.size() - 3})
        cases.push_back(
            {"cut at " + std::to_string(cut), std::vector<char>(good.begin(), good.begin() + long(cut))});
    for (Int count : {Int(4), Int(1000), Int(-1)}) {
        std::vector<char> forged = good;
        std::memcpy(forged.data() + rVPTRScrap::kCountOffset, &count, 2);
        cases.push_back({"count " + std::to_string(count), forged});
    }
    {
        // The relink table's line count (its first Long after the object head and the table's
        // own header) made huge.
        std::vector<char> forged = good;
        for (size_t at = 30 + 6; at + 4 <= 30 + 40; ++at) {
            Long v = 0;
            std::memcpy(&v, forged.data() + at, 4);
            if (v > 0 && v < 1000) {
                const Long huge = 0x7FFFFFF0;
                std::memcpy(forged.data() + at, &huge, 4);
                break;
            }
        }
        cases.push_back({"relink count", forged});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordScrapTest_Doc f;
        RecordScrapTest_Put(c.bytes);
        f.SelectRows({2});
        const GanttRecords before = f.All();
        ScriptedPrompts prompts;
        EXPECT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
        EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 30}}));
        EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
    }
}

TEST(RecordScrapTest, AnEmptyClipboardIsNotARecordScrap) {
    RecordScrapTest_Doc f;
    UScrap::SystemPasteboard()->clear();
    EXPECT_FALSE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    // A head without rows pastes nothing and says nothing.
    rVPTRScrap head;
    std::vector<char> bytes(rVPTRScrap::kSize);
    VPTRScrap_Write(head, bytes.data());
    RecordScrapTest_Put(bytes);
    const GanttRecords before = f.All();
    ScriptedPrompts prompts;
    EXPECT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
}

// ---- Undo ----

TEST(RecordScrapTest, UndoOfAPasteGivesTheRecordsBackAndRedoPastesAgain) {
    RecordScrapTest_Doc f;
    f.Remake();
    ASSERT_EQ(f.Lines(), 3);
    f.SelectRows({1, 2});
    ASSERT_TRUE(f.editor->VPlnSRE_Copy());
    f.SelectRows({3});
    const GanttRecords before = f.All();
    ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(true));
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 8);
    ASSERT_EQ(f.Lines(), 4);
    const ZOV::RetainPointer<cCmnd> paste(CurCmnd);
    ASSERT_TRUE(paste->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
    ASSERT_TRUE(paste->Cmnd_Redo());
    EXPECT_EQ(CurCmnd, paste.get());
    EXPECT_EQ(f.Lines(), 4);
    ASSERT_TRUE(paste->Cmnd_Undo());
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.All()), "");
}

}  // namespace
