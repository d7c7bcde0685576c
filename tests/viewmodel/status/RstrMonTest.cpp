/*
 * Checks the monitor that remembers how a view was filtered and sorted and turns this into the
 * status text. Sorting through the report or calling the flag methods sets a state and a name in
 * the monitor and refreshes the status bar, which a counting host observes. The status text
 * depends on the view as well as on the monitor, so the tests change both. The last test writes
 * the monitor to a stream and reads it back, then reads an image in the other byte order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "database/file/cFileObj.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "support/ScheduleDB.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/StandInVPlnSRpt.h"

namespace {

using ZOV::RetainPointer;

std::string RstrMonUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Registers itself as the one status bar host for its lifetime and clears the entry at the end, so
// two of them must not overlap. Tests declare it after the fixture, so it is destroyed first.
struct CountingStatusBar : IStatusBarHost {
    CountingStatusBar() { StatusBarHost_Set(this); }
    ~CountingStatusBar() override { StatusBarHost_Set(nullptr); }
    void StatBar_VDate() override { ++count; }
    int count = 0;
};

// A stand-in view over three activities "c", "a", "b" that a sort named "By name" can reorder.
struct StatusFixture : VPlnFixture {
    StatusFixture() {
        for (auto* n : {u"c", u"a", u"b"}) {
            const UInt rec = doc->DB_File(kActivitiesFile)->File_New_RecID();
            PutText(doc.get(), kActivitiesFile, 2, rec, n);
            report->SRpt_Add_Record(rec, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
        }
        // The sort member already exists here, since member initializers run before the
        // constructor body and after the base class has set up report.
        const cStr name("By name");
        sort->VPlnSort_Set_Name(&name);
        sort->VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, 2, 1);
    }
    cRstrMon* mon() const { return report->VPlnSRpt_RstrMon(); }
    std::string Status() const {
        cStr s;
        mon()->RstrMon_Get_Status_Str(&s);
        return RstrMonUtf8(s);
    }
    RetainPointer<cVPlnSort> sort = RetainPointer<cVPlnSort>::Adopt(new cVPlnSort(report));
};

TEST(RstrMon, TheStatusNamesTheFilterAndTheSort) {
    const cStr late("Late");
    struct Case {
        const char* name;
        bool sorted;
        Int filterState;
        const char* expected;
    } cases[] = {
        {"sorted, then filtered", true, cRstrMon::kFiltered, "Filtered by Late | Sorted by By name"},
        {"sorted only", true, cRstrMon::kNotFiltered, "Sorted by By name"},
        {"rows hidden by hand", false, cRstrMon::kHiddenByHand, "Some rows hidden"},
        {"hidden by hand and sorted", true, cRstrMon::kHiddenByHand, "Some rows hidden | Sorted by By name"},
    };
    // The filter part comes first in the text and " | " appears only between two parts. Rows
    // hidden by hand have no filter name, so a fixed phrase stands in its place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatusFixture f;
        CountingStatusBar bar;
        if (c.sorted) f.report->VPlnSRpt_Sort(f.sort.get(), false, true);
        // A filter that hid a line, as the view model's search records it.
        f.report->SRpt_Load_Master_Info();
        f.report->SRpt_Remove_Record(f.report->SRpt_RecDisTbl_RecID(1), 1, false, false, false);
        if (c.filterState != cRstrMon::kNotFiltered)
            f.mon()->RstrMon_Flag_Filtered(c.filterState,
                                           c.filterState == cRstrMon::kFiltered ? &late : nullptr);
        EXPECT_EQ(f.Status(), c.expected);
        // Sorting and flagging a filter each refresh the bar once; loading the master info and
        // removing a line do not. The first case therefore counts 2, "sorted only" counts 1.
        EXPECT_EQ(bar.count, (c.sorted ? 1 : 0) + (c.filterState != cRstrMon::kNotFiltered ? 1 : 0));
        // Starting from "x" shows that a missing name is written as empty text and not just left
        // alone. A null target is accepted too.
        cStr last("x");
        f.mon()->RstrMon_Get_Last_Filter_Str(&last);
        EXPECT_EQ(RstrMonUtf8(last), c.filterState == cRstrMon::kFiltered ? "Late" : "");
        f.mon()->RstrMon_Get_Last_Filter_Str(nullptr);
    }
}

// Back to all records, the view names all its records even though the monitor still says sorted.
TEST(RstrMon, AfterRestoreTheViewShowsAllRecords) {
    // The view supplies the string ID for its full list: 5 gives "All Activities" and 9 gives "All
    // Resources".
    for (Int id : {5, 9}) {
        SCOPED_TRACE(id);
        StatusFixture f;
        f.report->mAllRecordsStrID = id;
        f.report->VPlnSRpt_Sort(f.sort.get(), false, true);
        f.report->SRpt_Restore_Master_Info(false, false);
        EXPECT_EQ(f.mon()->RstrMon_SortState(), 1);
        EXPECT_EQ(f.Status(), id == 5 ? "All Activities" : "All Resources");
    }
}

TEST(RstrMon, LeavingRestoreModeForgetsTheNames) {
    StatusFixture f;
    CountingStatusBar bar;
    const cStr late("Late");
    f.mon()->RstrMon_Flag_Filtered(1, &late);
    f.mon()->RstrMon_Flag_Sorted(1, f.sort.get());
    {
        testsupport::LogCapture log;
        // Entering restore mode writes a log line but changes neither the states nor the bar,
        // whose count stays at the 2 from the flags above.
        f.mon()->RstrMon_VDate_For_RestoreMode(true);
        EXPECT_TRUE(log.contains("RstrMon - Loading MstrInfo"));
    }
    EXPECT_EQ(f.mon()->RstrMon_FilterState(), 1);
    EXPECT_EQ(bar.count, 2);
    // Leaving restore mode resets both states to 0, empties the names and refreshes the bar a
    // third time.
    f.mon()->RstrMon_VDate_For_RestoreMode(false);
    EXPECT_EQ(bar.count, 3);
    EXPECT_EQ(f.mon()->RstrMon_FilterState(), 0);
    EXPECT_EQ(f.mon()->RstrMon_SortState(), 0);
    cStr last("x");
    f.mon()->RstrMon_Get_Last_Sort_Str(&last);
    EXPECT_EQ(RstrMonUtf8(last), "");
}

TEST(RstrMon, StoredFormsReadBack) {
    StatusFixture f;
    const cStr late(u"Spät");
    f.mon()->RstrMon_Flag_Filtered(2, &late);
    // The monitor takes the sort's name from the sort object, so "By name" is what the stream must
    // give back.
    f.mon()->RstrMon_Flag_Sorted(1, f.sort.get());
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(f.mon()->Obj_ApndTo_RWBf(s.get()), 0);
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(s.get()), false));
    auto read = RetainPointer<cObj>::Adopt(in->RWBf_Read_Obj());
    auto* mon = dynamic_cast<cRstrMon*>(read.get());
    ASSERT_NE(mon, nullptr);
    EXPECT_EQ(mon->RstrMon_FilterState(), 2);
    EXPECT_EQ(mon->RstrMon_SortState(), 1);
    cStr text;
    mon->RstrMon_Get_Last_Filter_Str(&text);
    EXPECT_EQ(RstrMonUtf8(text), "Spät");
    mon->RstrMon_Get_Last_Sort_Str(&text);
    EXPECT_EQ(RstrMonUtf8(text), "By name");

    ImageBytes img(true);
    img.version(MachineType_Mac);
    // The last value here is the filter state 1. The filter name, the sort state and the sort name
    // follow in that order.
    img.header(cRstrMon::kObjectType).i16(2).i16(1);
    StoredStr(img, u"Critical");
    img.i16(1);
    StoredStr(img, u"By start");
    auto big = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    auto other = RetainPointer<cObj>::Adopt(big->RWBf_Read_Obj());
    auto* bigMon = dynamic_cast<cRstrMon*>(other.get());
    ASSERT_NE(bigMon, nullptr);
    EXPECT_EQ(bigMon->RstrMon_FilterState(), 1);
    // The same text object is used for each query, so every call has to replace the earlier
    // content.
    bigMon->RstrMon_Get_Last_Filter_Str(&text);
    EXPECT_EQ(RstrMonUtf8(text), "Critical");
    bigMon->RstrMon_Get_Last_Sort_Str(&text);
    EXPECT_EQ(RstrMonUtf8(text), "By start");
}

}  // namespace
