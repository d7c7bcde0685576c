/*
 * Builds a schedule document with an outline of random depth for benchmarks to share. The levels
 * are drawn first, because they decide which rows are summaries and so how many bars the generator
 * is asked for. The activities then get their names and levels, and only after that does the view
 * model show them and work out its numbering and outline texts.
 */
#include "SchedBenchDocument.h"

#include <algorithm>
#include <random>
#include <string>

#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/data/cActData.h"
#include "document/support/ScheduleGenerator.h"

void BenchSchedSRpt::Show(const std::vector<UInt>& records) {
    mRecDisTbl->Set_NumLines(Long(records.size()));
    SRpt_Replace_RecDisTbl_Records(records.data(), Long(records.size()));
}

SchedDocument::SchedDocument(Long rows, bool leafBarsOnly, bool emptyPercent) {
    // The fixed seed gives the same outline for the same number of rows on every run.
    std::mt19937 rng(5);
    std::vector<Int> levels(static_cast<size_t>(rows));
    Int level = 1;
    // Counted wider than a record id, which would wrap past 65,535.
    for (Long i = 1; i <= rows; ++i) {
        // A row goes at most one level deeper than the one above, and never past 5: after level 2
        // the remainder is 0 to 2, giving levels 1 to 3.
        level = i == 1 ? 1 : Int(1 + rng() % std::min<unsigned>(unsigned(level) + 1, 5u));
        levels[size_t(i - 1)] = level;
    }
    std::vector<bool> parent(static_cast<size_t>(rows), false);
    Long bars = rows;
    if (leafBarsOnly) {
        for (Long i = 0; i + 1 < rows; ++i) parent[size_t(i)] = levels[size_t(i + 1)] > levels[size_t(i)];
        bars = rows - Long(std::count(parent.begin(), parent.end(), true));
    }
    ScheduleGeneratorOptions options;
    options.shape = ScheduleShape::kNetwork;
    options.bars = bars;
    doc = ScheduleGenerator(options).build();
    // Every bar the program makes starts at 0 % complete (the row buffer completes a new bar
    // so); the generator leaves the field empty.
    if (!emptyPercent)
        for (Long b = bars; b >= 1; --b) doc->setPercentComplete(UInt(b), 0.0);
    this->bars = bars;
    vm = new BenchSchedSRpt;
    const cStr name("Schedule");
    doc->DB_Add_New_Rpt(vm, &name, kActivitiesFile, 1);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    // Leaf rows take the generator's activities 1 … bars in order, summary rows new ones.
    cFileObj* file = doc->DB_File(kActivitiesFile);
    std::vector<UInt> activities(static_cast<size_t>(rows));
    UInt leaf = 0;
    // Levels 1, 2, 2, 1 with bars on leaves only give 0, 1, 2, 3; the 0 is replaced by a new
    // record's number below.
    for (Long i = 0; i < rows; ++i) activities[size_t(i)] = parent[size_t(i)] ? 0 : ++leaf;
    for (Long i = 0; i < rows; ++i)
        if (parent[size_t(i)]) activities[size_t(i)] = file->File_New_RecID();
    for (Long i = rows - 1; i >= 0; --i) {
        const UInt act = activities[size_t(i)];
        if (parent[size_t(i)]) {
            const cStr text(("Summary " + std::to_string(i + 1)).c_str());
            doc->DB_Put_ValueStr(kActivitiesFile, 2, act, nullptr, &text);
        }
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        data->ActData_Set_Level(levels[size_t(i)]);
        cObj* obj = data;
        if (doc->DB_Put_Value(kActivitiesFile, 1, act, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    vm->Show(activities);
    vm->renumberRowIDField();
    vm->renumberLineNumField();
    vm->updateParentTreeAndWBS();
    vm->updateLinkColumnCalculations();
}
