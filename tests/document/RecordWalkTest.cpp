#include <gtest/gtest.h>

#include <vector>

#include "DocTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/detail/RecordWalk.h"

namespace {

// The walk by runs visits the ids the walk id by id visits, in order, each run as long as it
// can be: files without free ids, with free ids at the start, in the middle, in runs and at
// the end, and with the highest id a file holds.
TEST(RecordWalk, RunsVisitTheIdsOfTheWalkIdById) {
    struct Case {
        const char* name;
        Long made;
        std::vector<UInt> freed;
    } cases[] = {
        {"no record", 0, {}},
        {"none freed", 9, {}},
        {"the first freed", 6, {1}},
        {"one in the middle", 7, {4}},
        {"a run in the middle and one alone", 12, {3, 4, 5, 9}},
        {"the last ones freed", 8, {7, 8}},
        {"every other one", 10, {2, 4, 6, 8, 10}},
        {"all freed", 3, {1, 2, 3}},
        {"the highest id a file holds", Long(MaxUI), {1, 300, 301, 65534}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZOV::RetainPointer<cVPlnDB> doc = NewScheduleDocument();
        cFileObj* bars = doc->DB_File(kBarsFile);
        for (Long i = 0; i < c.made; ++i) bars->File_New_RecID();
        for (UInt id : c.freed) bars->File_Free_Record(id);
        std::vector<UInt> byId, byRun;
        ForEachRecordUnchanged(doc.get(), kBarsFile, [&](UInt id) { byId.push_back(id); });
        std::vector<std::pair<UInt, UInt>> runs;
        ForEachRecordRun(doc.get(), kBarsFile, [&](UInt first, UInt last) {
            runs.emplace_back(first, last);
            for (Long id = first; id <= Long(last); ++id) byRun.push_back(UInt(id));
        });
        EXPECT_EQ(byRun, byId);
        // Runs are never empty and never touch: each ends before a free id or at the highest.
        for (size_t k = 0; k < runs.size(); ++k) {
            EXPECT_LE(runs[k].first, runs[k].second);
            if (k > 0) {
                EXPECT_GT(Long(runs[k].first), Long(runs[k - 1].second) + 1);
            }
        }
    }
}

}  // namespace
