// Documents open in a window on their bars: the shipped sample, imported Project XML files and a
// new document's first activity show every bar in the shown period; a document without views
// opens on the built-in schedule view; a bar cell's editor opens on the cell's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PrivateHome.h"
#include "ProcessRun.h"
#include "StartedProgramTest.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/file/NewDocuments.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "support/SharedProjectFiles.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace openonbarstest {

namespace fs = std::filesystem;
using ZOV::RetainPointer;

class OpenOnBarsTest : public apptest::StartedProgramTest {
protected:
    OpenOnBarsTest() : StartedProgramTest("vantrel-openonbars") {}

    // Opens a copy of the built sample document in the home, as the Open command does.
    cVPlnDB* OpenSampleCopy() {
        const fs::path copy = mHome / "office-move.vrl";
        fs::copy_file(VANTREL_SAMPLE_VRL, copy);
        return OpenFile(copy);
    }

    // Opens a file as the Open command does after its panel; the document it made or brought forward.
    cVPlnDB* OpenFile(const fs::path& path) {
        cStr p;
        p.Str_Cpy(path.string());
        auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
        if (!OPEN_FILE_AS_COMMAND(info.get())) return nullptr;
        return dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB());
    }

    // The shown periods of the document's schedule and resource views hold the start and the
    // finish of every bar on the schedule's lines; the message names the first bar outside one.
    static testing::AssertionResult ShowsEveryBar(cVPlnDB* doc, Long* counted = nullptr) {
        auto* report = doc ? dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel()) : nullptr;
        auto* resources = doc ? dynamic_cast<cSRpt*>(doc->VPlnDB_RsrcViewModel()) : nullptr;
        if (!report || !resources) return testing::AssertionFailure() << "no schedule or resource view";
        Long bars = 0;
        rMoment first;
        for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
            const UInt activity = report->SRpt_RecDisTbl_RecID(line);
            for (Long n = 1; n <= report->VPlnDB_Num_VisBars(activity); ++n) {
                const UInt bar = doc->VPlnDB_Activity_VisBar_RecID(activity, n);
                rMoment start, finish;
                doc->getEarlyStartMoment(bar, start);
                doc->getEarlyFinishMoment(bar, finish);
                if (start.isEmpty() || finish.isEmpty()) continue;
                ++bars;
                if (first.isEmpty() || start < first) first = start;
                for (cSRpt* view : {static_cast<cSRpt*>(report), resources}) {
                    rMoment shownStart, shownFinish;
                    view->SRpt_Calc_StartFin_Moms(&shownStart, &shownFinish, nullptr);
                    if (start < shownStart || shownFinish < finish)
                        return testing::AssertionFailure()
                               << "bar " << bar << " on line " << line << " lies on days " << start.day
                               << " to " << finish.day << ", the "
                               << (view == resources ? "resource" : "schedule") << " view shows days "
                               << shownStart.day << " to " << shownFinish.day;
                }
            }
        }
        if (counted) *counted = bars;
        if (bars == 0 && !counted) return testing::AssertionFailure() << "no bar with dates";
        // Fitted, not merely wide: the schedule's period starts the day before the first bar.
        rMoment shownStart;
        report->SRpt_Calc_StartFin_Moms(&shownStart, nullptr, nullptr);
        if (bars > 0 && shownStart.day != first.day - 1)
            return testing::AssertionFailure() << "the first bar starts on day " << first.day
                                               << ", the schedule view on day " << shownStart.day;
        return testing::AssertionSuccess() << bars << " bars";
    }

    static cSchedSRE* FrontSchedule(cVPlnDB* doc) {
        cDocumentWindow* window = doc ? cDocumentWindow::frontDocumentWindowForDB(doc, false) : nullptr;
        return window ? window->scheduleReportEditor() : nullptr;
    }
};

TEST_F(OpenOnBarsTest, ADocumentWithoutViewsOpensOnTheScheduleView) {
    ScheduleGeneratorOptions options;
    options.bars = 20;
    RetainPointer<cVPlnDB> doc = ScheduleGenerator(options).build();
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->VPlnDB_SchedViewModel(), nullptr);
    const fs::path path = mHome / "data-only.vrl";
    auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path.string());
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    pkg->OFilePkg_Set_Object(doc.get());
    ASSERT_EQ(pkg->FilePkg_Save_To_Disk(), 0);
    pkg.reset();
    doc.reset();

    cVPlnDB* opened = OpenFile(path);
    ASSERT_NE(opened, nullptr);
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(opened, false);
    ASSERT_NE(window, nullptr);
    cSchedSRE* editor = window->scheduleReportEditor();
    ASSERT_NE(editor, nullptr);
    auto* report = dynamic_cast<cVPlnSRpt*>(opened->VPlnDB_SchedViewModel());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->SRpt_RecDisTbl_NumLines(), 20);
    EXPECT_NE(opened->VPlnDB_Get_First_BarStyleID(), 0);
    EXPECT_TRUE(ShowsEveryBar(opened));
    EXPECT_FALSE(opened->DB_Mod());
}

TEST_F(OpenOnBarsTest, TheSampleOpensOnItsBars) {
    cVPlnDB* doc = OpenSampleCopy();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(FrontSchedule(doc), nullptr);
    EXPECT_TRUE(ShowsEveryBar(doc));
}

// A filter that fits the timeline after its search brings the period back onto the bars.
TEST_F(OpenOnBarsTest, AFilterFitsTheTimelineToTheBars) {
    cVPlnDB* doc = OpenSampleCopy();
    ASSERT_NE(doc, nullptr);
    cSchedSRE* editor = FrontSchedule(doc);
    ASSERT_NE(editor, nullptr);
    auto* report = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(report, nullptr);
    report->SRpt_Set_StartDate(report->SRpt_StartMom().day - 400);
    ASSERT_FALSE(ShowsEveryBar(doc));
    cVPlnFilterTbl* filters = report->VPlnSRpt_FilterTbl();
    ASSERT_TRUE(filters && filters->VPlnFilterTbl_NumFilters() >= 1);
    // Nothing of the sample is complete.
    cVPlnFilter* all = nullptr;
    for (Long i = 1; i <= filters->VPlnFilterTbl_NumFilters() && !all; ++i)
        if (filters->VPlnFilterTbl_Filter(i)->VPlnFilter_Name().Str_Cmp("Not Complete") == 0)
            all = filters->VPlnFilterTbl_Filter(i);
    ASSERT_NE(all, nullptr);
    all->mFitTimelineAfter = true;
    report->VPlnSRpt_Search_Records(all, editor, false, false);
    EXPECT_GT(report->SRpt_RecDisTbl_NumLines(), 20);
    EXPECT_TRUE(ShowsEveryBar(doc));
}

// Every shared Microsoft Project file opens, imported, on its bars (they lie between 2003 and 2019).
TEST_F(OpenOnBarsTest, ImportedProjectFilesOpenOnTheirBars) {
    VANTREL_SHARED_PROJECT_FILES(files);
    Long withBars = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        cVPlnDB* doc = OpenFile(file);
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(FrontSchedule(doc), nullptr);
        Long bars = 0;
        EXPECT_TRUE(ShowsEveryBar(doc, &bars));
        withBars += bars > 0;
    }
    // Some of the files hold only calendars or resources.
    EXPECT_GE(withBars, 8);
}

// The first activity typed into a new document's first row: its bar, starting at the project's
// start, is in the shown period, which began a month before today.
TEST_F(OpenOnBarsTest, ANewDocumentsFirstActivityIsShown) {
    cVPlnDB* doc = DO_NEW_SCHEDULE(true, nullptr, 0, false);
    ASSERT_NE(doc, nullptr);
    cSchedSRE* editor = FrontSchedule(doc);
    ASSERT_NE(editor, nullptr);
    auto* report = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(report, nullptr);
    Long from = 0;
    const Long name =
        report->SRpt_ActCRptCNum_ColNum(report->SRpt_FileID_FldID_DisColNum(kActivitiesFile, 2, &from));
    ASSERT_GT(name, 0);
    auto type = [&](Long column, const char* text) {
        ASSERT_TRUE(editor->SRE_TE_Select_Cell(1, column, 1, 0, 0));
        cTE* te = editor->utilTE();
        ASSERT_NE(te, nullptr);
        const cStr s(text);
        te->TE_Set_TE_String(&s, 0, 32000);
        te->TE_Set_Changed(true);
        ASSERT_TRUE(editor->Util_Ent_Sel());
    };
    type(name, "Book the movers");
    const Long duration =
        report->SRpt_ActCRptCNum_ColNum(report->SRpt_FileID_FldID_DisColNum(kBarsFile, 5, &from));
    ASSERT_GT(duration, 0);
    type(duration, "3");
    // The cell stays selected for the next key.
    EXPECT_EQ(editor->SRE_Sel_Type(), 7);
    ASSERT_EQ(report->SRpt_RecDisTbl_NumLines(), 1);
    EXPECT_TRUE(ShowsEveryBar(doc));
    // The calendar view's range, kept by the schedule's view model, spans the bar as well.
    cCalViewProp* calendar = report->VPlnSRpt_CalViewProp();
    ASSERT_NE(calendar, nullptr);
    rMoment start, finish;
    doc->VPlnDB_Get_Bar_Sched_Moms(1, &start, &finish);
    EXPECT_EQ(calendar->mRangeStart, start.day - 1);
    EXPECT_EQ(calendar->mRangeFinish, finish.day + 1);
}

// A bar cell's editor opens on the cell's stored text, for the bar fields the sample's view shows.
TEST_F(OpenOnBarsTest, ABarCellEditorOpensOnTheCellsValue) {
    cVPlnDB* doc = OpenSampleCopy();
    ASSERT_NE(doc, nullptr);
    cSchedSRE* editor = FrontSchedule(doc);
    ASSERT_NE(editor, nullptr);
    auto* report = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
    ASSERT_NE(report, nullptr);
    for (UInt field : {21, 49, 50, 6, 7, 18, 22, 37, 38, 59, 11, 12}) {
        Long from = 0;
        if (report->SRpt_FileID_FldID_DisColNum(kBarsFile, field, &from) <= 0)
            report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kBarsFile, field, NilI), 0, 2, false);
    }
    editor->SRE_VDate(false, false);
    Long barColumns = 0;
    // A summary row, then rows with and without predecessors and resources.
    for (Long line = 1; line <= 6; ++line)
        for (Long r = 1; r <= report->SRpt_NumRptColumns(); ++r) {
            UInt file = 0, field = 0;
            report->SRpt_ColDis_FileID_FldID(r, &file, &field);
            if (file != kBarsFile || field == 0) continue;
            const Long column = report->SRpt_ActCRptCNum_ColNum(r);
            ASSERT_TRUE(editor->SRE_TE_Select_Cell(line, column, 1, 0, 32000));
            // What the cell shows: the value through the row buffer loaded for it.
            cSRptLRBf* row = editor->SRE_LRBf();
            ASSERT_NE(row, nullptr);
            cStr stored;
            const rColTL* col = report->SRpt_ColDisTbl_ColPtr(r);
            row->getValue(file, field, col ? &col->mFldDisp : nullptr, &stored);
            if (stored.Str_Empty()) continue;
            ++barColumns;
            std::string want;
            stored.Str_Get_UTF8string(want);
            SCOPED_TRACE(testing::Message()
                         << "line " << line << ", bar field " << field << ", shown " << want);
            cTE* te = editor->utilTE();
            ASSERT_NE(te, nullptr);
            cStr shown;
            te->TE_Cpy_String(shown);
            std::string got;
            shown.Str_Get_UTF8string(got);
            EXPECT_EQ(got, want);
            editor->Util_Undo_Sel();
        }
    EXPECT_GE(barColumns, 2) << "the sample's view shows bar columns with values";
}

// Pixels of the bars' blue (the sample's bar style) in a binary PPM image.
Long BarBluePixels(const fs::path& ppm) {
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get();
    if (magic != "P6" || width <= 0 || height <= 0 || maximum != 255) return -1;
    std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
    Long count = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        count += rgb[i + 2] > rgb[i] + 60 && rgb[i + 2] > rgb[i + 1] + 20;
    return count;
}

// The sample printed with --print: its first page shows bars.
TEST_F(OpenOnBarsTest, TheSamplePrintsItsBars) {
    const fs::path copy = mHome / "office-move.vrl", pdf = mHome / "office-move.pdf";
    fs::copy_file(VANTREL_SAMPLE_VRL, copy);
    const apptest::ProcessResult printed =
        apptest::RunProcess({std::string(VANTREL_BINARY_DIR) + "/vantrel-schedule", "--print", copy.string()},
                            mHome, {"VANTREL_DATA_DIR=" + std::string(VANTREL_SOURCE_DIR)});
    ASSERT_EQ(printed.status, 0) << printed.output;
    ASSERT_TRUE(fs::exists(pdf)) << printed.output;
    const fs::path page = mHome / "page";
    const apptest::ProcessResult drawn = apptest::RunProcess(
        {"pdftoppm", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf.string(), page.string()}, mHome);
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    EXPECT_GT(BarBluePixels(mHome / "page.ppm"), 200);
}

}  // namespace openonbarstest
