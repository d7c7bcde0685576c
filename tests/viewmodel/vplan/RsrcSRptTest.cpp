// The resource view model: data lines, rates, resources by name and the stored form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/assign/rRsrcRateData.h"
#include "engine/units/UnitsManager.h"
#include "support/ByteImage.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/report/ReportImage.h"
#include "viewmodel/sort/cRsrcSort.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using ZOV::RetainPointer;

// A document with the built-in schema, a schedule view model as report 1 and a resource view
// model as report 2.
struct RsrcFixture {
    // The schedule is added first, so the resource view model becomes report 2, the number the
    // tests look it up by. The key files, fields and reports are set last, when both reports are
    // in the document.
    RsrcFixture() : doc(NewScheduleDocument()), vm(new cRsrcSRpt) {
        const cStr schedule("Schedule");
        EXPECT_NE(doc->DB_Add_New_Rpt(new cSchedSRpt, &schedule, kActivitiesFile, 0), nullptr);
        const cStr name("Resources");
        EXPECT_NE(doc->DB_Add_New_Rpt(vm, &name, kResourcesFile, 0), nullptr);
        doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    }
    // Data lines are numbered from 1 up to and including the count, and each is turned into its
    // data ID. The result therefore shows both which lines are visible and their order.
    std::vector<Long> Lines() const {
        std::vector<Long> out;
        for (Long n = 1; n <= vm->RsrcSRpt_NumDataLines(); ++n)
            out.push_back(vm->RsrcSRpt_DataLineDisTbl_DataID(n));
        return out;
    }
    // The fixture holds a reference to the document but keeps the view model as a plain pointer
    // and never deletes it. Use vm only while doc is held.
    RetainPointer<cVPlnDB> doc;
    cRsrcSRpt* vm;
};

}  // namespace

TEST(RsrcSRpt, ANewViewModelAndItsDataLines) {
    RsrcFixture f;
    EXPECT_EQ(f.vm->ObjectType(), 335);
    EXPECT_EQ(f.doc->DB_Rpt(2), f.vm);
    EXPECT_EQ(f.Lines(), (std::vector<Long>{1, 2, 3}));
    EXPECT_EQ(f.vm->SRpt_Sched_ColWth(1), 74);
    EXPECT_EQ(f.vm->SRpt_Sched_ColWth(4), 262);
    EXPECT_FALSE(f.vm->SRpt_WrkTimeOnly(2));
    EXPECT_EQ(f.vm->SRpt_NonWrkPattern(), 1);
    EXPECT_EQ(f.vm->SRpt_NonWrkColor(), cZOVColor(225, 225, 225, false));
    EXPECT_FALSE(f.vm->SRpt_TimePerSum_Visible());
    EXPECT_EQ(f.vm->VPlnSRpt_AllRecords_StrID(), 9);

    f.vm->RsrcSRpt_Show_RsrcDataLine(2);
    EXPECT_EQ(f.Lines(), (std::vector<Long>{1, 2, 3}));
    f.vm->RsrcSRpt_Hide_RsrcDataLine(1);
    EXPECT_EQ(f.Lines(), (std::vector<Long>{2, 3}));
    EXPECT_FALSE(f.vm->RsrcSRpt_Showing_RsrcDataID(1));
    EXPECT_EQ(f.vm->RsrcSRpt_RsrcDataLNum_From_ID(3), 2);
    // A line that is shown again returns to its place by ID. Appending it would give 2, 3, 1.
    f.vm->RsrcSRpt_Show_RsrcDataLine(1);
    EXPECT_EQ(f.Lines(), (std::vector<Long>{1, 2, 3}));
    f.vm->RsrcSRpt_Hide_RsrcDataLine(4);
    EXPECT_EQ(f.vm->RsrcSRpt_NumDataLines(), 3);
    EXPECT_EQ(f.vm->RsrcSRpt_DataLineDisTbl_DataID(4), NilL);
}

TEST(RsrcSRpt, ItMakesTheResourceKinds) {
    RsrcFixture f;
    // Each call hands back a new object, which Adopt takes over so that it is released at the end
    // of the test. The static types are the general ones, hence the dynamic casts to see which
    // kind was really made.
    RetainPointer<cVPlnFilter> filter = RetainPointer<cVPlnFilter>::Adopt(f.vm->VPlnSRpt_New_Filter());
    RetainPointer<cVPlnSort> sort = RetainPointer<cVPlnSort>::Adopt(f.vm->VPlnSRpt_New_Sort());
    RetainPointer<cVPlnLayout> layout = RetainPointer<cVPlnLayout>::Adopt(f.vm->VPlnSRpt_New_Layout());
    EXPECT_NE(dynamic_cast<cRsrcFilter*>(filter.get()), nullptr);
    EXPECT_NE(dynamic_cast<cRsrcSort*>(sort.get()), nullptr);
    EXPECT_NE(dynamic_cast<cRsrcLayout*>(layout.get()), nullptr);
    // The layout table makes layouts by a call of its own, which must arrive at the same kind as
    // the view model's.
    RetainPointer<cVPlnLayout> fromTable =
        RetainPointer<cVPlnLayout>::Adopt(f.vm->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_New_Layout());
    EXPECT_NE(dynamic_cast<cRsrcLayout*>(fromTable.get()), nullptr);
}

TEST(RsrcSRpt, RatesConvertByTheUnitsManagersLengths) {
    RsrcFixture f;
    cVPlnDB* doc = f.doc.get();
    const UnitsManager& units = doc->getUnitsManager();
    // The work-day case below counts on a day of 480 working minutes, so the test stops here if
    // the document starts with another length.
    ASSERT_EQ(units.getWorkMinutesPerDay(), 480.0);
    // Every rate equals the number of minutes in its unit, which makes the per-minute rate 1: 480
    // per work day is 480 / 480, and 1440 per elapsed day is 1440 / 1440. The month and the year
    // take their lengths from the units manager.
    struct Case {
        Double rate;
        Int unit;
        Double perMinute;
    } cases[] = {
        {60, UnitsManager::kElapsedHours, 1},
        {480, UnitsManager::kWorkDays, 1},
        {1440, UnitsManager::kElapsedDays, 1},
        {60, UnitsManager::kWorkHours, 1},
        {units.getWorkMinutesPerMonth(), UnitsManager::kWorkMonths, 1},
        {units.getMinutesFromUnits(1, UnitsManager::kElapsedYears), UnitsManager::kElapsedYears, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // Both directions are checked with the same pair of numbers, so a division swapped for a
        // multiplication shows up in either.
        EXPECT_DOUBLE_EQ(cRsrcSRpt::RsrcSRpt_RatePerMin_From_RatePerUnit(c.rate, c.unit, doc), c.perMinute);
        EXPECT_DOUBLE_EQ(cRsrcSRpt::RsrcSRpt_RatePerUnit_From_RatePerMin(c.perMinute, c.unit, doc), c.rate);
    }
    // A unit that has no conversion gives the empty number both ways, not zero and not the rate
    // unchanged.
    for (Int unit : {0, 13, 14, -1}) {
        SCOPED_TRACE(unit);
        EXPECT_TRUE(IS_NilD(cRsrcSRpt::RsrcSRpt_RatePerMin_From_RatePerUnit(60, unit, doc)));
        EXPECT_TRUE(IS_NilD(cRsrcSRpt::RsrcSRpt_RatePerUnit_From_RatePerMin(1, unit, doc)));
    }
}

TEST(RsrcSRpt, ResourcesByName) {
    RsrcFixture f;
    // An ID of 0 means that no resource has the name. The lookup does not create one, as the add
    // that follows starts from nothing.
    EXPECT_EQ(f.vm->getResourceID(L"Ann"), 0u);
    const UInt ann = f.vm->addResource(L"Ann");
    ASSERT_NE(ann, 0u);
    EXPECT_EQ(f.vm->getResourceID(L"Ann"), ann);
    // The record count is taken after the first add. Adding the same name again must return the
    // same ID and leave the count alone, so names stay unique.
    const Long records = f.doc->DB_File(kResourcesFile)->File_NumRecords();
    EXPECT_EQ(f.vm->addResource(L"Ann"), ann);
    EXPECT_EQ(f.doc->DB_File(kResourcesFile)->File_NumRecords(), records);
    // Nothing in this test has assigned Ann to anything, and the call still reports success.
    EXPECT_TRUE(f.vm->unassignResource(1, ann));

    // Deleting the resource that the usage graph shows clears the graph's choice.
    const Long line = f.vm->SRpt_RecDisTbl_RecLNum(ann);
    // The graph remembers its resource by ID, with 0 for no choice. Without the reset it would go
    // on naming a record that is gone.
    f.vm->SRpt_RsrcUsageGraph().mGraphResourceID = ann;
    f.vm->deleteResource(ann, line);
    EXPECT_EQ(f.vm->SRpt_RsrcUsageGraph().mGraphResourceID, 0);
    EXPECT_EQ(f.vm->getResourceID(L"Ann"), 0u);
}

TEST(RsrcSRpt, TheStoredFormRoundTrips) {
    RsrcFixture f;
    // Hiding a line and switching the bars off move the view model away from its initial state, so
    // a setting that is not stored or not read back shows up as a default.
    f.vm->RsrcSRpt_Hide_RsrcDataLine(2);
    f.vm->RsrcSRpt_Toggle_ShowBars();
    f.vm->setWorkUnits(UnitsManager::kWorkDays);
    cExpRWBf* s = NewMemStream();
    ASSERT_EQ(s->RWBf_Apnd_Version(), 0);
    ASSERT_EQ(f.vm->Obj_ApndTo_RWBf(s), 0);
    // The bytes are copied out before the stream is disposed of, and the reading below works from
    // that copy.
    const std::vector<char> bytes = Written(s);
    DISP_Obj(s);

    cExpRWBf* in = StreamOver(bytes, true);
    auto back = RetainPointer<cRsrcSRpt>::Adopt(static_cast<cRsrcSRpt*>(in->RWBf_Get_Obj(new cRsrcSRpt)));
    // Values alone could look right by chance. No error and no bytes left over show that reading
    // took exactly as much as writing produced.
    EXPECT_EQ(in->RWBf_Last_Err(), 0);
    EXPECT_EQ(in->RWBf_Bytes_Left(), 0);
    DISP_Obj(in);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RsrcSRpt_Version(), 2);
    EXPECT_EQ(back->RsrcSRpt_NumDataLines(), 2);
    EXPECT_EQ(back->RsrcSRpt_DataLineDisTbl_DataID(2), 3);
    EXPECT_FALSE(back->RsrcSRpt_ShowBars());
    EXPECT_TRUE(back->RsrcSRpt_ShowAlloc());
    EXPECT_EQ(back->getWorkUnits(), UnitsManager::kWorkDays);
}

// A first-version record of a big-endian writer: the data lines are converted and the elapsed
// work units become the matching work units.
TEST(RsrcSRpt, ReadsAFirstVersionRecordOfTheOtherByteOrder) {
    RsrcFixture f;
    ReportImageLayout layout;
    layout.tag = cRsrcSRpt::kObjectType;
    layout.lines = {};
    ImageBytes i = ReportImage(layout);
    // From here the values must follow in the order and width in which they are read, including
    // the empty tables. One value too many or too narrow shifts everything after it.
    i.i16(4).i16(1).i16(1);                                     // class version, tool, bar style
    i.u8(0).u8(0).u8(0).u8(0).i16(1).u8(0).u8(0).u8(0).i16(1);  // tracking-window options
    i.i32(0);                                                   // no action columns
    i.i32(0).i32(0).i32(0);                                     // no page items
    i.i32(88).zeros(88);                                        // default text item
    i.i32(84).zeros(84);                                        // default picture item
    i.i16(0).i16(0).i16(0);                                     // default bar alignment
    i.i32(MaxL).i16(1).i32(0).i16(2).i32(0);                    // no layouts
    StoredStr(i, u"");
    i.header(cRstrMon::kObjectType).i16(2).i16(1);
    StoredStr(i, u"");
    i.i16(0);
    StoredStr(i, u"");
    i.i32(0).i32(0);        // no sorts, no filters
    i.header(0).i32(0);     // no calendar view, no hidden bars
    i.header(0).header(0);  // no export, no import
    i.header(cOutLnLvPrpMgr::kObjectType).i16(1).i32(0);
    i.u8(1);
    // The resource view's part: version 1, data lines 3 and 1, bars off, allocation on, days.
    i.i16(1);
    i.header(10).i32(2).i16(4).i32(8).i32(3).i32(1);
    i.u8(0).u8(1).i16(UnitsManager::kElapsedDays);

    cExpRWBf* in = StreamOver(i.bytes(), true);
    auto back = RetainPointer<cRsrcSRpt>::Adopt(static_cast<cRsrcSRpt*>(in->RWBf_Get_Obj(new cRsrcSRpt)));
    EXPECT_EQ(in->RWBf_Last_Err(), 0);
    EXPECT_EQ(in->RWBf_Bytes_Left(), 0);
    DISP_Obj(in);
    ASSERT_TRUE(back);
    // The object still reports the version it was read from, even though its contents have been
    // converted.
    EXPECT_EQ(back->RsrcSRpt_Version(), 1);
    EXPECT_EQ(back->RsrcSRpt_NumDataLines(), 2);
    EXPECT_EQ(back->RsrcSRpt_DataLineDisTbl_DataID(1), 3);
    EXPECT_EQ(back->RsrcSRpt_DataLineDisTbl_DataID(2), 1);
    EXPECT_FALSE(back->RsrcSRpt_ShowBars());
    EXPECT_TRUE(back->RsrcSRpt_ShowAlloc());
    EXPECT_EQ(back->getWorkUnits(), UnitsManager::kWorkDays);
}

namespace {

// An editor of the resource view whose whole-row selection a test sets.
class cResourceRowsSRE : public cRecordingSRE {
public:
    // The editor keeps the report's pointer without owning it.
    explicit cResourceRowsSRE(cSRpt* report) : mReport(report) {}
    cSRpt* SRE_SRpt() const override { return mReport; }
    Int SRE_Sel_Type() const override { return mSelType; }
    // Positions count from 1, so position 1 reads the first element. Another selection type or a
    // position outside the list gives false and leaves the outputs untouched; with one line
    // selected, position 2 already ends the selection. On success just the line is filled in.
    bool SRE_Get_Sel_Item(Int type, Long position, Long* line, Int*, Long*) const override {
        if (type != mSelType || position < 1 || position > Long(mLines.size())) return false;
        *line = mLines[size_t(position - 1)];
        return true;
    }
    void SRE_Set_Sel_Type(Int type) override { mSelType = type; }
    cSRpt* mReport;
    // The value 5 is the whole-row selection, and the view model sets 0 through SRE_Set_Sel_Type
    // when it undoes it.
    Int mSelType = 5;
    std::vector<Long> mLines;
};

// Gives the record IDs in display order, so one comparison covers both what is visible and where.
std::vector<UInt> RsrcSRptShown(const cRsrcSRpt* vm) {
    std::vector<UInt> out;
    for (Long line = 1; line <= vm->SRpt_RecDisTbl_NumLines(); ++line)
        out.push_back(vm->SRpt_RecDisTbl_RecID(line));
    return out;
}

}  // namespace

// Hiding and showing only leave every resource without display data of its own on its line:
// resource rows keep none until the resource views give them theirs.
TEST(RsrcSRpt, ResourcesWithoutDisplayDataStayShown) {
    RsrcFixture f;
    std::vector<UInt> ids;
    for (const wchar_t* name : {L"Ann", L"Bob", L"Cy"}) ids.push_back(f.vm->addResource(name));
    ASSERT_EQ(RsrcSRptShown(f.vm), ids);
    // This is the condition the rest of the test depends on: none of the three rows has display
    // data to carry a hidden mark.
    for (UInt id : ids) EXPECT_EQ(f.vm->VPlnSRpt_DB_RecData(id), nullptr);

    cResourceRowsSRE editor(f.vm);
    f.vm->SRpt_Add_SRE(&editor);
    editor.mLines = {2};
    f.vm->VPlnSRpt_Hide_Records(&editor);
    EXPECT_EQ(RsrcSRptShown(f.vm), ids);
    // The selection is undone all the same.
    EXPECT_EQ(editor.mSelType, 0);
    // Hiding set the type to 0, and the editor answers only for its current type. Without this
    // line the next call would find nothing selected.
    editor.mSelType = 5;
    f.vm->VPlnSRpt_ShowOnly_Records(&editor);
    EXPECT_EQ(RsrcSRptShown(f.vm), ids);
    // Nothing was hidden: the view is not marked as filtered.
    EXPECT_NE(f.vm->VPlnSRpt_RstrMon()->RstrMon_FilterState(), cRstrMon::kHiddenByHand);
    // The editor is declared after the fixture and so is destroyed before it. It has to be taken
    // off the view model first.
    f.vm->SRpt_Remove_SRE(&editor);
}

// After the document's day got shorter, recalculating gives the stored per-minute rates of the
// resource asked for the new length; an empty per-minute rate stays empty.
TEST(RsrcSRpt, RecalculatingRatesFollowsTheUnitLengths) {
    RsrcFixture f;
    const UInt ann = f.vm->addResource(L"Ann");
    const UInt bob = f.vm->addResource(L"Bob");
    ASSERT_NE(ann, 0u);
    // Writes the whole rate record as bytes, with both rates given separately, so that a test can
    // store a pair that does not agree.
    const auto put = [&](UInt resource, UInt field, Double perMinute, Double perUnit, Int unit) {
        rRsrcRateData rate;
        rate.ratePerMinute = perMinute;
        rate.ratePerUnit = perUnit;
        rate.unit = unit;
        f.doc->DB_Put_Value(kResourcesFile, field, resource, rValue(&rate, 0, Long(sizeof rate)));
    };
    // The stored line, not the accessor's answer, which follows the unit lengths by itself.
    const auto stored = [&](UInt resource, UInt field) {
        rRsrcRateData rate;
        const rValue v = f.doc->DB_Fld(kResourcesFile, field)->Fld_Get_Value(resource, false);
        // A value shorter than the record is not copied, and the caller then sees the per-minute
        // rate of a newly made record.
        if (v.size >= Long(sizeof rate)) std::memcpy(&rate, v.bytes(), sizeof rate);
        return rate.ratePerMinute;
    };
    // At 480 minutes a day, 480 per day is 1 per minute, so the stored pair agrees until the day
    // changes.
    put(ann, 5, 1, 480, UnitsManager::kWorkDays);
    put(ann, 6, NilD, 120, UnitsManager::kElapsedHours);
    put(bob, 5, 1, 480, UnitsManager::kWorkDays);
    // A day of 7.5 hours has 450 minutes, so 480 per day becomes 480 / 450, about 1.067 per
    // minute.
    f.doc->setHoursPerDay(7.5);
    f.vm->RsrcSRpt_Recalc_RsrcRates(ann);
    EXPECT_DOUBLE_EQ(stored(ann, 5), 480.0 / 450.0);
    EXPECT_TRUE(IS_NilD(stored(ann, 6)));
    // Bob's rate is just as outdated, but his ID was not the one asked for.
    EXPECT_DOUBLE_EQ(stored(bob, 5), 1.0);
    // NilUI names no single resource, and the recalculation now reaches Bob as well.
    f.vm->RsrcSRpt_Recalc_RsrcRates(NilUI);
    EXPECT_DOUBLE_EQ(stored(bob, 5), 480.0 / 450.0);
}
