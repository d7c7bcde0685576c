#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/links/rLink.h"
#include "engine/work/WorkContour.h"
#include "engine/work/WorkRange.h"
#include "exchange/IImportHost.h"
#include "exchange/projectxml/ImportXML.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

class RecordingPrompts : public IPromptHost {
public:
    std::vector<std::pair<Long, Long>> alerts;
    void SHOW_OK_ALERT(Long, Long collection, Long item) override { alerts.emplace_back(collection, item); }
    bool SHOW_CAN_ALERT(Long, Long, Long) override { return false; }
    Int QwikBox_SHOW_Variable(const cStr&, const cStr&, Int, Int) override { return 1; }
    bool QwikTips_Show(Long) override { return true; }
};

// A fixed "today" for the rates in effect.
class FixedClockHost : public IImportHost {
public:
    rMoment today;
    rMoment now() const override { return today; }
};

class ProjectXMLImport : public testing::Test {
protected:
    void SetUp() override {
        PromptHost_Set(&prompts);
        Long day = NilL;
        cStr text("2011-06-15");
        cDateTime::DateTime_DayNum_From_Str(&text, &day, 2);
        host.today = rMoment(day, 600);
        ImportHost_Set(&host);
    }
    void TearDown() override {
        for (cVPlnDB* doc : opened)
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        PromptHost_Set(nullptr);
        ImportHost_Set(nullptr);
    }

    static cFileInfo* FileFor(const std::string& path) {
        cStr p(path.c_str());
        return new cFileInfo(0, 0, &p);
    }

    cVPlnDB* ImportPath(const std::string& path, bool silent) {
        cVPlnDB* doc = ImportXML::Import(FileFor(path), silent);
        if (doc) opened.push_back(doc);
        return doc;
    }

    cVPlnDB* ImportText(const std::string& xml, bool silent = false) {
        const std::string path = std::string(testing::TempDir()) + "vrl_import_" +
                                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml";
        std::ofstream(path, std::ios::binary) << xml;
        return ImportPath(path, silent);
    }

    static std::string Project(const std::string& body) {
        return "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
               "<StartDate>2009-06-01T08:00:00</StartDate>" + body + "</Project>";
    }

    static cVPlnSRpt* Schedule(cVPlnDB* doc) { return dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel()); }
    static cVPlnSRpt* Resources(cVPlnDB* doc) { return dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_RsrcViewModel()); }
    static UInt Activity(cVPlnDB* doc, Long line) { return Schedule(doc)->SRpt_RecDisTbl_RecID(line); }
    static UInt Bar(cVPlnDB* doc, Long line) { return doc->VPlnDB_Activity_VisBar_RecID(Activity(doc, line), 1); }

    static rMoment At(const char* date, Int minute) {
        Long day = NilL;
        cStr text(date);
        cDateTime::DateTime_DayNum_From_Str(&text, &day, 2);
        return rMoment(day, minute);
    }

    RecordingPrompts prompts;
    FixedClockHost host;
    std::vector<cVPlnDB*> opened;
};

std::string Task(Long uid, const std::string& rest) {
    return "<Task><UID>" + std::to_string(uid) + "</UID>" + rest + "</Task>";
}

TEST_F(ProjectXMLImport, FilesThatAreNoProjectGiveTheUnreadableAlertAndNoDocument) {
    const char* const kTexts[] = {
        "",
        "<?xml version=\"1.0\"?>",
        "<?xml version=\"1.0\"?><project><Name>x</Name></project>",
        "<?xml version=\"1.0\"?><APIBusinessObjects><Project/></APIBusinessObjects>",
        "<Project><Tasks>",
        // Entity declarations are refused by the reader, and nothing outside the file is read.
        "<?xml version=\"1.0\"?><!DOCTYPE Project [<!ENTITY e \"x\">]><Project><Name>&e;</Name></Project>",
        "<?xml version=\"1.0\"?><!DOCTYPE Project [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<Project><Name>&e;</Name></Project>",
    };
    for (bool silent : {false, true}) {
        for (const char* text : kTexts) {
            prompts.alerts.clear();
            const Long before = wDBMgr->ObjPosSrv_Num_Pos();
            EXPECT_EQ(ImportText(text, silent), nullptr) << text;
            EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 200}})) << text;
            EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), before) << text;
        }
    }
    // Nesting beyond the reader's cap.
    std::string deep = "<Project>";
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    prompts.alerts.clear();
    EXPECT_EQ(ImportText(deep), nullptr);
    EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 200}}));
}

TEST_F(ProjectXMLImport, TheFileInfoIsReleasedOnceOnEveryPath) {
    for (const std::string& text : {std::string("<x/>"), Project(Task(1, "<Name>A</Name>")),
                                    Project("<Tasks><Task><Name>no uid</Name></Task></Tasks>")}) {
        const std::string path = std::string(testing::TempDir()) + "vrl_release.xml";
        std::ofstream(path, std::ios::binary) << text;
        cFileInfo* file = FileFor(path);
        file->retain();
        cVPlnDB* doc = ImportXML::Import(file, true);
        if (doc) opened.push_back(doc);
        EXPECT_EQ(file->retainCount(), 1) << text;
        DISP_Obj(file);
    }
}

TEST_F(ProjectXMLImport, ATaskWithoutUIDFailsTheWholeImport) {
    const std::string text = Project("<Tasks>" + Task(1, "<Name>A</Name>") + "<Task><Name>B</Name></Task></Tasks>");
    const Long before = wDBMgr->ObjPosSrv_Num_Pos();
    EXPECT_EQ(ImportText(text, false), nullptr);
    EXPECT_EQ(prompts.alerts, (std::vector<std::pair<Long, Long>>{{801, 98}}));
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), before);
    prompts.alerts.clear();
    EXPECT_EQ(ImportText(text, true), nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), before);
}

TEST_F(ProjectXMLImport, ProjectSettings) {
    cVPlnDB* doc = ImportText(Project("<CalendarUID>77</CalendarUID><MinutesPerDay>480</MinutesPerDay>"
                                      "<MinutesPerWeek>2400</MinutesPerWeek><WeekStartDay>1</WeekStartDay>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(prompts.alerts.empty());
    EXPECT_DOUBLE_EQ(doc->getHoursPerDay(), 8.0);
    EXPECT_DOUBLE_EQ(doc->getHoursPerWeek(), 40.0);
    EXPECT_EQ(Schedule(doc)->SRpt_WeekStartDay(), 2);
    EXPECT_EQ(Schedule(doc)->SRpt_WeekMode(), 1);
    Long calendar = 0;
    doc->getProjectWorkCalendarId(kThisFileGUID, calendar);
    // 77 names no Calendar of the file: the standard calendar.
    EXPECT_EQ(calendar, 1);
    EXPECT_EQ(doc->getSourceFormat(), 1);
    EXPECT_EQ(doc->getDurationUnits(), 4);
    EXPECT_EQ(doc->getWorkUnits(), 2);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), doc);
}

TEST_F(ProjectXMLImport, TasksOutlineDurationsAndSummaryConstraint) {
    cVPlnDB* doc = ImportText(Project(
        "<Tasks>" + Task(0, "<Name>project</Name>") +
        Task(1, "<Name>Top</Name><Summary>1</Summary><OutlineLevel>1</OutlineLevel>"
                "<Start>2009-06-01T08:00:00</Start><ConstraintType>4</ConstraintType>") +
        Task(2, "<Name>A</Name><OutlineLevel>2</OutlineLevel><Start>2009-06-01T08:00:00</Start>"
                "<Finish>2009-06-03T17:00:00</Finish>") +
        Task(3, "<Name>B</Name><OutlineLevel>3</OutlineLevel><Start>2009-06-01T08:00:00</Start>"
                "<Finish>2009-06-01T17:00:00</Finish>") +
        Task(4, "<OutlineLevel>2</OutlineLevel><Start>2009-06-01T08:00:00</Start>"
                "<Finish>2009-06-01T17:00:00</Finish>") +
        "</Tasks>"));
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(Schedule(doc)->SRpt_RecDisTbl_NumLines(), 4);
    const Int levels[] = {1, 2, 3, 2};
    for (Long line = 1; line <= 4; ++line) EXPECT_EQ(doc->VPlnDB_Activity_Level(Activity(doc, line)), levels[line - 1]);
    Double revised = 0, scheduled = 0;
    doc->getRevisedDuration(Bar(doc, 2), revised);
    doc->getScheduledDuration(Bar(doc, 2), scheduled);
    EXPECT_DOUBLE_EQ(revised, 3.0);
    EXPECT_DOUBLE_EQ(scheduled, 3.0);
    cStr name;
    doc->getActivityName(Activity(doc, 4), name);
    std::string utf8;
    name.Str_Get_UTF8string(utf8);
    EXPECT_EQ(utf8, " ");
    // One master summary bar, start no earlier than the summary's Start.
    Long masters = 0;
    UInt master = 0;
    for (Long n = 1;; ++n) {
        const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(Activity(doc, 1), n);
        if (!bar || bar == NilUI) break;
        if (doc->isMasterSummaryBar(bar)) ++masters, master = bar;
    }
    ASSERT_EQ(masters, 1);
    EXPECT_EQ(doc->getConstraintType(master), 3u);
    rMoment m;
    doc->getConstraintMoment(master, m);
    EXPECT_EQ(m.day, At("2009-06-01", 0).day);
    EXPECT_EQ(m.minute, 480);
}

}  // namespace
