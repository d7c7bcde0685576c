// The resource view's own part of the row clipboard, deletions and finished drags: a resource
// copied and pasted into its own document and into another one (unique name, new identity,
// calendars matched by name or added), a clipboard object that is not a resource row, the
// deletion of resources and of data-line items after their tips and under their undo records,
// and the bar and item move tables written with their recalculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedScrapLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "support/GanttFixture.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/RsrcSecondDocument.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/rItemTrackingData.h"

namespace {

constexpr UInt kRsrcClipTest_IdFld = 1, kRsrcClipTest_GUIDFld = 12, kRsrcClipTest_SourceGUIDFld = 13,
               kRsrcClipTest_CalendarFld = 16, kRsrcClipTest_BaseCalendarFld = 17;

std::string RsrcClipTest_Text(cVPlnDB* doc, UInt field, UInt resource) {
    cStr s;
    doc->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, field, resource, nullptr, &s);
    std::string text;
    s.Str_Get_UTF8string(text);
    return text;
}

std::string RsrcClipTest_Name(cVPlnDB* doc, UInt resource) { return RsrcClipTest_Text(doc, 2, resource); }

Long RsrcClipTest_Calendar(cVPlnDB* doc, UInt resource) {
    return doc->DB_Get_Long(kResourcesFile, kResourcesFile, kRsrcClipTest_CalendarFld, resource);
}

std::string RsrcClipTest_CalendarName(cVPlnDB* doc, Long id) {
    WorkCalendarDB* calendars = doc->getWorkCalendarDB();
    if (!calendars->hasWorkCalendar(id)) return "<none>";
    std::string text;
    calendars->getWorkCalendar(id)->getCalendarName().Str_Get_UTF8string(text);
    return text;
}

size_t RsrcClipTest_Calendars(cVPlnDB* doc) { return doc->getWorkCalendarDB()->getWorkCalendars().size(); }

Long RsrcClipTest_AddCalendar(cVPlnDB* doc, const char* name, cWrkCal::CALENDAR_TYPE type, Long base) {
    auto calendar = ZOV::RetainPointer<cWrkCal>::Adopt(new cWrkCal(doc));
    calendar->initStandard();
    cStr text;
    text.Str_Cpy(name);
    calendar->setCalendarName(text);
    calendar->setCalendarType(type);
    calendar->setBaseCalendarId(base);
    return doc->getWorkCalendarDB()->addWorkCalendar(calendar.release());
}

// The fixture's document with its resource editor, the resource clipboard kind registered and
// the clipboard and undo emptied.
struct RsrcClipTest_Fixture : ResourceFixture {
    RsrcClipTest_Fixture() {
        if (wUApp) wUApp->UApp_Set_ScrapType(7, FOUR_CC("VPTR"));
        UScrap::DeclareType(FOUR_CC("VPTR"), {"application/x-vantrel-vptr"});
        UScrap::SystemPasteboard()->clear();
        DISP_CurCmnd();
        editor = MakeResourceEditor(host, doc, report);
        editor->SRE_VDate(false, false);
    }
    ~RsrcClipTest_Fixture() {
        DISP_CurCmnd();
        DISP_Obj(editor);
        UScrap::SystemPasteboard()->clear();
    }
    void SelectRows(const std::vector<Long>& lines) {
        editor->SRE_Clear_Selection();
        for (Long line : lines) editor->SRE_Flag_Item_Sel(kSel_Rows, true, true, rSelTL{line, 0, 0});
    }
    Long Lines() const { return report->SRpt_RecDisTbl_NumLines(); }
    UInt On(Long line) const { return report->SRpt_RecDisTbl_RecID(line); }

    cGanttFixtureHost host;
    cRsrcSRE* editor = nullptr;
    ScriptedPrompts prompts;
};

TEST(RsrcClipTest, AResourcePastedIntoItsOwnDocumentIsANewOneUnderThePrefixedName) {
    RsrcClipTest_Fixture f;
    const UInt ann = f.resourceA;
    f.doc->DB_Set_Long(kResourcesFile, kRsrcClipTest_IdFld, ann, 41);
    cStr source;
    source.Str_Cpy("{source-file}");
    f.doc->DB_Put_ValueStr(kResourcesFile, kRsrcClipTest_SourceGUIDFld, ann, nullptr, &source);
    const Long annCalendar = RsrcClipTest_Calendar(f.doc, ann);
    ASSERT_EQ(RsrcClipTest_CalendarName(f.doc, annCalendar), "Ann");

    f.SelectRows({f.LineOf(ann)});
    ASSERT_TRUE(f.editor->VPlnSRE_Copy());
    const std::vector<std::string> expected = {"Copy of Ann", "Copy of Copy of Ann"};
    std::vector<UInt> pasted;
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        f.editor->SRE_Clear_Selection();
        const Long lines = f.Lines();
        ASSERT_TRUE(f.editor->VPlnSRE_Paste_VPTR_Scrap(false));
        ASSERT_EQ(f.Lines(), lines + 1);
        const UInt copy = f.On(lines + 1);
        ASSERT_NE(copy, ann);
        pasted.push_back(copy);
        EXPECT_EQ(RsrcClipTest_Name(f.doc, copy), name);
        EXPECT_NE(f.doc->DB_Get_Long(kResourcesFile, kResourcesFile, kRsrcClipTest_IdFld, copy), 41);
        EXPECT_EQ(RsrcClipTest_Text(f.doc, kRsrcClipTest_SourceGUIDFld, copy), "");
        const std::string guid = RsrcClipTest_Text(f.doc, kRsrcClipTest_GUIDFld, copy);
        EXPECT_FALSE(guid.empty());
        EXPECT_NE(guid, RsrcClipTest_Text(f.doc, kRsrcClipTest_GUIDFld, ann));
        // A work calendar of its own, named after it, on the copied resource's base calendar.
        const Long calendar = RsrcClipTest_Calendar(f.doc, copy);
        EXPECT_NE(calendar, annCalendar);
        EXPECT_EQ(RsrcClipTest_CalendarName(f.doc, calendar), name);
        EXPECT_EQ(f.doc->DB_Get_Long(kResourcesFile, kResourcesFile, kRsrcClipTest_BaseCalendarFld, copy),
                  f.doc->getWorkCalendarDB()->getWorkCalendar(annCalendar)->getBaseCalendarId());
        // Its row is its own, not the copied resource's.
        EXPECT_NE(f.Row(copy), nullptr);
        EXPECT_NE(f.Row(copy), f.Row(ann));
    }
    EXPECT_NE(RsrcClipTest_Text(f.doc, kRsrcClipTest_GUIDFld, pasted[0]),
              RsrcClipTest_Text(f.doc, kRsrcClipTest_GUIDFld, pasted[1]));
    EXPECT_EQ(RsrcClipTest_Name(f.doc, ann), "Ann");
    EXPECT_EQ(RsrcClipTest_CalendarName(f.doc, annCalendar), "Ann");
}

// In another document a free name stays as it is, and calendars are found by name: a resource
// calendar of the name is used, a base calendar the document lacks is added.
TEST(RsrcClipTest, AResourcePastedIntoAnotherDocumentTakesItsCalendarsByName) {
    RsrcClipTest_Fixture f;
    WorkCalendarDB* calendars = f.doc->getWorkCalendarDB();
    const Long crew = RsrcClipTest_AddCalendar(f.doc, "Crew", cWrkCal::kBaseCalendarType, 0);
    const Long bobCalendar = RsrcClipTest_Calendar(f.doc, f.resourceB);
    calendars->getWorkCalendar(bobCalendar)->setBaseCalendarId(crew);
    f.doc->DB_Set_Long(kResourcesFile, kRsrcClipTest_BaseCalendarFld, f.resourceB, crew);
    const Long annBase =
        calendars->getWorkCalendar(RsrcClipTest_Calendar(f.doc, f.resourceA))->getBaseCalendarId();
    const std::string annBaseName = RsrcClipTest_CalendarName(f.doc, annBase);

    RsrcSecondDocument other;
    ASSERT_NE(other.editor, nullptr);
    WorkCalendarDB* theirs = other.doc->getWorkCalendarDB();
    const Long annThere = RsrcClipTest_AddCalendar(other.doc, "Ann", cWrkCal::kResourceCalendarType,
                                                   theirs->getStandardCalendarId());
    ASSERT_EQ(theirs->findCalendarId(cStr("Crew"), 0), NilL);
    const size_t before = RsrcClipTest_Calendars(other.doc);

    f.SelectRows({f.LineOf(f.resourceA), f.LineOf(f.resourceB)});
    ASSERT_TRUE(f.editor->VPlnSRE_Copy());
    ASSERT_TRUE(other.editor->VPlnSRE_Paste_VPTR_Scrap(false));
    ASSERT_EQ(other.report->SRpt_RecDisTbl_NumLines(), 2);
    const UInt ann = other.ResourceOn(1), bob = other.ResourceOn(2);
    EXPECT_EQ(RsrcClipTest_Name(other.doc, ann), "Ann");
    EXPECT_EQ(RsrcClipTest_Name(other.doc, bob), "Bob");
    EXPECT_EQ(RsrcClipTest_Calendar(other.doc, ann), annThere);
    EXPECT_EQ(
        RsrcClipTest_CalendarName(other.doc, other.doc->DB_Get_Long(kResourcesFile, kResourcesFile,
                                                                    kRsrcClipTest_BaseCalendarFld, ann)),
        annBaseName);
    // Bob's own calendar and its base Crew are new there: two calendars more.
    EXPECT_EQ(RsrcClipTest_Calendars(other.doc), before + 2);
    const Long bobThere = RsrcClipTest_Calendar(other.doc, bob);
    const Long crewThere = theirs->findCalendarId(cStr("Crew"), 0);
    ASSERT_NE(crewThere, NilL);
    EXPECT_EQ(RsrcClipTest_CalendarName(other.doc, bobThere), "Bob");
    EXPECT_EQ(theirs->getWorkCalendar(bobThere)->getBaseCalendarId(), crewThere);
    EXPECT_EQ(other.doc->DB_Get_Long(kResourcesFile, kResourcesFile, kRsrcClipTest_BaseCalendarFld, bob),
              crewThere);
    EXPECT_TRUE(theirs->getWorkCalendar(crewThere)->isBaseCalendar());
    EXPECT_NE(RsrcClipTest_Text(other.doc, kRsrcClipTest_GUIDFld, ann),
              RsrcClipTest_Text(f.doc, kRsrcClipTest_GUIDFld, f.resourceA));
}

// Only resource rows are pasted: another row buffer answers 0 and leaves the document as it
// was, and a stream with nothing left to read stops the paste.
TEST(RsrcClipTest, AClipboardObjectThatIsNoResourceRowIsNotPasted) {
    RsrcClipTest_Fixture f;
    const UInt highest = f.doc->DB_File(kResourcesFile)->File_Highest_RecID();
    const size_t calendars = RsrcClipTest_Calendars(f.doc);

    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native);
    auto activity = ZOV::RetainPointer<cSchedScrapLRBf>::Adopt(new cSchedScrapLRBf(f.doc, kActivitiesFile));
    activity->load(0);
    activity->detach();
    ASSERT_EQ(APND_Obj(activity.get(), stream.get()), 0);
    stream->RWBf_Set_Position(0);
    EXPECT_EQ(f.editor->VPlnSRE_Paste_Record(stream.get(), 1), 0);
    EXPECT_EQ(f.editor->VPlnSRE_Paste_Record(stream.get(), 1), NilUI);

    EXPECT_EQ(f.doc->DB_File(kResourcesFile)->File_Highest_RecID(), highest);
    EXPECT_EQ(RsrcClipTest_Calendars(f.doc), calendars);
    EXPECT_EQ(f.Lines(), 3);
    EXPECT_EQ(f.On(1), f.resourceA);
}

// Deleting resources: only a row selection, after tip 133, from the bottom up whatever order
// the rows were selected in, each with its work calendar, under the undo record "Clear".
TEST(RsrcClipTest, DeletingSelectedResourcesAsksFirstAndTakesTheirCalendarsWithThem) {
    RsrcClipTest_Fixture f;
    const UInt dee = f.report->addResource(L"Dee");
    ASSERT_EQ(f.Lines(), 4);

    // Cells are no resources: nothing is asked and nothing goes.
    f.editor->SRE_Clear_Selection();
    f.editor->SRE_Flag_Item_Sel(kSel_Cells, true, true, Cell_SelTL(1, 1));
    f.editor->VPlnSRE_Delete_Selected_Records(true, true);
    EXPECT_TRUE(f.prompts.Tips().empty());
    EXPECT_EQ(f.Lines(), 4);

    // Declining the tip changes nothing.
    f.SelectRows({3, 1});
    f.prompts.tipAnswers = {false};
    f.editor->VPlnSRE_Delete_Selected_Records(true, true);
    EXPECT_EQ(f.prompts.Tips(), std::vector<Long>{133});
    EXPECT_EQ(f.Lines(), 4);
    EXPECT_EQ(CurCmnd, nullptr);

    const Long annCalendar = RsrcClipTest_Calendar(f.doc, f.resourceA);
    const Long cyCalendar = RsrcClipTest_Calendar(f.doc, f.resourceC);
    f.SelectRows({3, 1});
    f.editor->VPlnSRE_Delete_Selected_Records(true, true);
    ASSERT_EQ(f.Lines(), 2);
    EXPECT_EQ(f.On(1), f.resourceB);
    EXPECT_EQ(f.On(2), dee);
    EXPECT_TRUE(f.doc->DB_File_Record_Free(kResourcesFile, f.resourceA, nullptr));
    EXPECT_TRUE(f.doc->DB_File_Record_Free(kResourcesFile, f.resourceC, nullptr));
    EXPECT_FALSE(f.doc->getWorkCalendarDB()->hasWorkCalendar(annCalendar));
    EXPECT_FALSE(f.doc->getWorkCalendarDB()->hasWorkCalendar(cyCalendar));
    // Ann's assignments went with her.
    EXPECT_EQ(f.doc->getAssignDB()->getAssignment(f.bars[0], f.resourceA), nullptr);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 0);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_NE(dynamic_cast<cCmdDelLine*>(CurCmnd), nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelClear);
}

// The undo of deleting the last resource gives it back on its line.
TEST(RsrcClipTest, TheUndoOfDeletingTheLastResourceGivesItBack) {
    RsrcClipTest_Fixture f;
    f.SelectRows({3});
    f.editor->VPlnSRE_Delete_Selected_Records(true, true);
    ASSERT_EQ(f.Lines(), 2);
    ASSERT_NE(CurCmnd, nullptr);
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    ASSERT_TRUE(command->Cmnd_Undo());
    ASSERT_EQ(f.Lines(), 3);
    EXPECT_EQ(f.On(1), f.resourceA);
    EXPECT_EQ(f.On(2), f.resourceB);
    EXPECT_EQ(RsrcClipTest_Name(f.doc, f.On(3)), "Cy");
}

// Rows that are not the last go back on their own lines: the rows below them move down rather
// than being overwritten, and a redo and a second undo give the same view.
TEST(RsrcClipTest, TheUndoOfDeletingResourcesAboveOthersPutsEveryRowBackInItsOrder) {
    RsrcClipTest_Fixture f;
    ASSERT_NE(f.report->addResource(L"Dee"), 0);
    const auto names = [&f] {
        std::vector<std::string> shown;
        for (Long line = 1; line <= f.Lines(); ++line) shown.push_back(RsrcClipTest_Name(f.doc, f.On(line)));
        return shown;
    };
    const std::vector<std::string> all = {"Ann", "Bob", "Cy", "Dee"};
    ASSERT_EQ(names(), all);
    f.SelectRows({1, 3});
    f.editor->VPlnSRE_Delete_Selected_Records(true, true);
    ASSERT_EQ(names(), (std::vector<std::string>{"Bob", "Dee"}));
    ASSERT_NE(CurCmnd, nullptr);
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    for (const char* pass : {"undo", "undo after redo"}) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(command->Cmnd_Undo());
        EXPECT_EQ(names(), all);
        // The rows given back are the ones selected.
        std::vector<Long> selected;
        for (Long i = 1; i <= f.editor->SRE_SelTbl()->mNumLines; ++i) {
            rSelTL l;
            f.editor->SRE_SelTbl()->Get_LData(i, &l);
            selected.push_back(l.line);
        }
        std::sort(selected.begin(), selected.end());
        EXPECT_EQ(selected, (std::vector<Long>{1, 3}));
        if (std::string(pass) == "undo") {
            ASSERT_TRUE(command->Cmnd_Redo());
            EXPECT_EQ(names(), (std::vector<std::string>{"Bob", "Dee"}));
        }
    }
}

TEST(RsrcClipTest, DeletingSelectedItemsAsksFirstAndRecordsItsUndo) {
    RsrcClipTest_Fixture f;
    const Long line = f.LineOf(f.resourceA);
    const rSelTL item{line, 1, f.bars[0]};
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn);
        DISP_CurCmnd();
        f.prompts.shown.clear();
        f.editor->SRE_Clear_Selection();
        f.editor->SRE_Flag_Item_Sel(kSel_Items, true, true, item);
        f.prompts.tipAnswers = {goOn};
        f.editor->VPlnSRE_Delete_Selected_Items(true);
        EXPECT_EQ(f.prompts.Tips(), std::vector<Long>{135});
        EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, goOn ? 0 : 1);
        if (!goOn) {
            EXPECT_EQ(CurCmnd, nullptr);
            continue;
        }
        ASSERT_NE(CurCmnd, nullptr);
        EXPECT_NE(dynamic_cast<cCmdDelAssign*>(CurCmnd), nullptr);
        EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), kUndoLabelClear);
    }
}

// A bar move table: which component and end each mode writes (a moved end changes the duration,
// the finish follows when the schedule is calculated), a milestone always whole, nothing for no
// move, and the recalculation in its order once the table is written.
TEST(RsrcClipTest, ABarMoveTableWritesTheComponentAndEndItsModeNames) {
    struct Case {
        const char* name;
        Int mode;
        Long minutes;
        bool milestone;
        // Whether the scheduled start and duration, the revised start and duration change; -1
        // where the drag writers decide (a revised bar that is still the scheduled one follows it).
        int schedStart, schedDuration, revStart, revDuration;
    } cases[] = {
        {"scheduled bar", kItemTrk_Scheduled | kItemTrk_MovesBoth, 1440, false, 1, 0, -1, -1},
        {"scheduled start", kItemTrk_Scheduled | kItemTrk_MovesStart, 1440, false, 1, 1, -1, -1},
        {"scheduled finish", kItemTrk_Scheduled | kItemTrk_MovesFinish, 1440, false, 0, 1, -1, -1},
        {"revised bar", kItemTrk_Revised | kItemTrk_MovesBoth, 1440, false, 0, 0, 1, 0},
        {"revised finish", kItemTrk_Revised | kItemTrk_MovesFinish, 1440, false, 0, 0, 0, 1},
        {"milestone start", kItemTrk_Scheduled | kItemTrk_MovesStart, 1440, true, 1, 0, -1, -1},
        {"no component", kItemTrk_MovesBoth, 1440, false, 0, 0, 0, 0},
        {"no move", kItemTrk_Scheduled | kItemTrk_MovesBoth, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RsrcClipTest_Fixture f;
        cRecordingEngines engines(false);
        f.report->VPlnSRpt_Set_RecalcEngines(&engines);
        const UInt bar = f.bars[3];
        if (c.milestone) f.doc->setBarStyleID(bar, f.doc->VPlnDB_Get_First_MilestoneStyleID());
        struct Dates {
            rMoment start, revStart;
            Double duration = 0, revDuration = 0;
        };
        auto read = [&] {
            Dates d;
            f.doc->getScheduledStartMoment(bar, d.start);
            f.doc->getRevisedStartMoment(bar, d.revStart);
            f.doc->getScheduledDuration(bar, d.duration);
            f.doc->getRevisedDuration(bar, d.revDuration);
            return d;
        };
        const Dates before = read();

        auto table = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rMoveBarTL))));
        rMoveBarTL l;
        l.bar = bar;
        l.line = NilL;
        l.minutes = c.minutes;
        table->Ins_LDataPtr(1, &l);
        f.editor->VPlnSRE_Move_BarMTbl_Bars(table.get(), NilL, bar, c.mode, 0);

        const Dates after = read();
        auto expect = [](const char* what, bool changed, int wanted) {
            if (wanted >= 0) {
                EXPECT_EQ(changed, wanted == 1) << what;
            }
        };
        expect("scheduled start", !(after.start == before.start), c.schedStart);
        expect("scheduled duration", after.duration != before.duration, c.schedDuration);
        expect("revised start", !(after.revStart == before.revStart), c.revStart);
        expect("revised duration", after.revDuration != before.revDuration, c.revDuration);
        EXPECT_EQ(engines.mCalls, "SBCGP");
        f.report->VPlnSRpt_Set_RecalcEngines(nullptr);
    }
}

// A drag that ends on another sub-line takes the grabbed bar's assignment there on the line's
// resource, by the drag's offset in sub-lines.
TEST(RsrcClipTest, ABarMovedDownTwoSubLinesTakesItsAssignmentThere) {
    RsrcClipTest_Fixture f;
    f.report->RsrcSRpt_Show_RsrcDataLine(cRsrcData::kAssignmentBars);
    f.editor->SRE_VDate(false, false);
    const cRsrcAssTbl* tasks = f.doc->getAssignDB()->getAssignedTasks(f.resourceB);
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->findBar(f.bars[0]), 1);
    auto table = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rMoveBarTL))));
    rMoveBarTL l;
    l.bar = f.bars[0];
    l.line = NilL;
    l.minutes = 0;
    table->Ins_LDataPtr(1, &l);
    f.editor->VPlnSRE_Move_BarMTbl_Bars(table.get(), f.LineOf(f.resourceB), f.bars[0],
                                        kItemTrk_Scheduled | kItemTrk_MovesBoth, 2);
    EXPECT_EQ(tasks->findBar(f.bars[0]), 3);
    EXPECT_EQ(tasks->findBar(f.bars[1]), 1);
    // Ann's own order is not touched.
    EXPECT_EQ(f.doc->getAssignDB()->getAssignedTasks(f.resourceA)->findBar(f.bars[0]), 1);
}

// A selected bar of the assignment-bars line goes as its resource's assignment, and the undo
// assigns it again.
TEST(RsrcClipTest, DeletingASelectedBarRemovesItsAssignmentAndItsUndoGivesItBack) {
    RsrcClipTest_Fixture f;
    f.report->RsrcSRpt_Show_RsrcDataLine(cRsrcData::kAssignmentBars);
    f.editor->SRE_VDate(false, false);
    const Long line = f.LineOf(f.resourceA);
    const Long dataLine = f.report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
    cAssignDB* store = f.doc->getAssignDB();
    f.editor->SRE_Flag_Item_Sel(kSel_Items, true, true, Item_SelTL(line, UInt(dataLine), f.bars[1]));
    ASSERT_TRUE(f.editor->VPlnSRE_Delete());
    EXPECT_EQ(store->getAssignment(f.bars[1], f.resourceA), nullptr);
    EXPECT_NE(store->getAssignment(f.bars[0], f.resourceA), nullptr);
    EXPECT_NE(store->getAssignment(f.bars[1], f.resourceB), nullptr);
    ASSERT_NE(dynamic_cast<cCmdDelAssign*>(CurCmnd), nullptr);
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    ASSERT_TRUE(command->Cmnd_Undo());
    EXPECT_NE(store->getAssignment(f.bars[1], f.resourceA), nullptr);
    // Deleted again by the redo, it comes back again with the next undo.
    ASSERT_TRUE(command->Cmnd_Redo());
    EXPECT_EQ(store->getAssignment(f.bars[1], f.resourceA), nullptr);
    EXPECT_EQ(f.prompts.Tips(), std::vector<Long>{135});
    ASSERT_TRUE(command->Cmnd_Undo());
    EXPECT_NE(store->getAssignment(f.bars[1], f.resourceA), nullptr);
}

// Text blocks and pictures in the resource view move in time only.
TEST(RsrcClipTest, AnItemMoveTableMovesTextBlocksAndPicturesInTimeOnly) {
    RsrcClipTest_Fixture f;
    const UInt block = f.doc->DB_File(kTextBlocksFile)->File_New_RecID();
    const rMoment at(f.report->SRpt_StartMom().day + 2, 600);
    f.doc->setMoment(block, kTextBlocksFile, 1, 2, at);
    f.doc->DB_Set_Int(kTextBlocksFile, 3, block, 12);

    auto table = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rMoveItemTL))));
    rMoveItemTL l;
    l.kind = kTextBlocksFile;
    l.id = block;
    l.minutes = 120;
    l.vertical = 40;
    table->Ins_LDataPtr(1, &l);
    f.editor->VPlnSRE_Move_ItemMTbl_Items(table.get(), kTextBlocksFile, block, 0, 40);

    rMoment moved;
    f.doc->getMoment(block, kTextBlocksFile, 1, 2, moved);
    EXPECT_EQ(moved.day, at.day);
    EXPECT_EQ(moved.minute, 720);
    EXPECT_EQ(f.doc->DB_Get_Int(kTextBlocksFile, kTextBlocksFile, 3, block), 12);
}

}  // namespace
