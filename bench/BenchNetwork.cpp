/*
 * Builds the documents that the view benchmarks run on. Process set-up comes first, then a new
 * document is emptied of its rows and filled by the generator, and last, where wanted, each bar is
 * put on an activity row of its own. A failure is passed back as false, and doc may then still
 * hold a document.
 */
#include "BenchNetwork.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/support/ScheduleGenerator.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/vplan/cSchedSRpt.h"

bool BenchNetwork_SetUpProcess() {
    // The static keeps the first outcome, so a failed set-up is not tried again and later calls
    // return false too.
    static const bool ready = [] {
        if (!ScheduleGenerator_SetUpProcess(VANTREL_SOURCE_DIR "/resources")) return false;
        RegisterPackageObjTypes();
        InstallPackageHosts();
        return true;
    }();
    return ready;
}

bool BenchNetwork_Fill(Long bars, Int reportIndex, cVPlnDB*& doc, cVPlnSRpt*& report) {
    doc = BUILD_VPlnDB(false);
    report = doc ? dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(reportIndex)) : nullptr;
    if (!report) return false;
    // Counting down keeps the lines still to be removed at their own numbers.
    for (Long line = report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        report->SRpt_Remove_Record(report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
    ScheduleGeneratorOptions options;
    options.shape = ScheduleShape::kNetwork;
    options.bars = bars;
    try {
        ScheduleGenerator(options).fill(doc);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the schedule could not be generated: %s\n", e.what());
        return false;
    }
    return true;
}

bool BenchNetwork_Generate(Long bars, cVPlnDB*& doc, cSchedSRpt*& report) {
    cVPlnSRpt* model = nullptr;
    const bool made = BenchNetwork_Fill(bars, 1, doc, model);
    report = dynamic_cast<cSchedSRpt*>(model);
    if (!made || !report) return false;
    report->SRpt_Set_SchedUnits(kUnitDays);
    return true;
}

void BenchNetwork_ShowActivityRows(cVPlnDB* doc, cSchedSRpt* report, Long bars) {
    std::vector<UInt> activities(static_cast<size_t>(bars));
    for (Long i = 0; i < bars; ++i) {
        const UInt act = UInt(i + 1);
        activities[size_t(i)] = act;
        // The generator puts bar n on activity n's item table; the bar names its activity too.
        doc->DB_Set_Int(kBarsFile, 27, UInt(i + 1), Int(act));
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        // Levels repeat every four rows: i = 0 to 4 gives 1, 2, 3, 4, 1.
        data->ActData_Set_Level(Int(1 + i % 4));
        cObj* obj = data;
        // A result other than 0 means the document did not take the clone, so it is disposed of
        // here.
        if (doc->DB_Put_Value(kActivitiesFile, 1, act, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    // Read before the rows are replaced, because the adjustment below needs the old total beside
    // the new one.
    const Long before = report->SRpt_TotHthLines();
    report->SRpt_RecDisTbl()->Set_NumLines(bars);
    report->SRpt_Replace_RecDisTbl_Records(activities.data(), bars);
    report->SRpt_Adj_TotHthLines(before + bars * 18, before);
    doc->VPlnDB_Recalculate_New();
}
