/*
 * Checks how a sort reorders the lines of a view model, how its key lines are edited, how named
 * sorts are kept in a table, and how both travel through streams. The ordering tests append
 * records as display lines with Add, run a sort built by SortBy and compare the order that Names
 * reads back. Lines, keys and table entries are counted from 1, and position 0 in an add call
 * means the end. The stream tests either write a sample and read it back, or read an image put
 * together value by value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/data/cActData.h"
#include "document/field/cFlagFld.h"
#include "support/ByteImage.h"
#include "support/ScheduleDB.h"
#include "viewmodel/sort/cRsrcSort.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/sort/cSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/StandInVPlnSRpt.h"

namespace {

using ZOV::RetainPointer;

// Field 2 holds the text that Add writes and Names reads; the other three fields exist only
// because the fixture's constructor adds them.
constexpr UInt kName = 2, kLong = 902, kFlag = 903, kNum = 904;

// The detour through cStr turns UTF-16 field text into UTF-8, so that results can be compared with
// plain string literals.
std::string SortUtf8(const std::u16string& s) {
    cStr c(s.c_str());
    std::string out;
    c.Str_Get_UTF8string(out);
    return out;
}

// A stand-in view model over activities with a name, a long, a number and a flag field.
struct SortFixture : VPlnFixture {
    SortFixture() {
        // The report gets its new sorts from this function, and tests that need another kind
        // replace it. The lambda reads report through the fixture, so it must not be called after
        // the fixture is gone.
        report->mNewSort = [this] { return new cSchedSort(report); };
        struct Field {
            UInt id;
            Int type;
            const char* name;
        } fields[] = {{kLong, FldTyp_LInt, "Count"},
                      {kFlag, cFlagFld::kFieldType, "Flag"},
                      {kNum, FldTyp_Dbl, "Number"}};
        // A fatal ASSERT returns from the enclosing function and cannot be used in a constructor,
        // so a field that fails to register is reported with EXPECT and the loop goes on.
        for (const auto& f : fields) {
            const cStr name(f.name);
            EXPECT_NE(
                doc->DB_Add_New_Fld(kActivitiesFile, f.id, doc->DB_Alloc_Fld(f.type), &name, true, false),
                nullptr);
        }
    }

    // A new activity on a new last line.
    UInt Add(const char16_t* name, Int level = 1) {
        // The outline is given by line order plus level, so callers must add a summary before its
        // children. Level 1 is taken as the default and needs no stored data.
        const UInt rec = doc->DB_File(kActivitiesFile)->File_New_RecID();
        PutText(doc.get(), kActivitiesFile, kName, rec, name);
        if (level != 1) {
            // A level other than 1 is set on a clone of the default record data, which is then
            // stored as the value of field 1; changing the default itself would affect other
            // records.
            auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
            data->ActData_Set_Level(level);
            // ObjRef_Value takes the address of a cObj pointer. A cActData** does not convert to
            // cObj**, so the pointer is first converted into a local of the base type.
            cObj* obj = data;
            EXPECT_EQ(doc->DB_Put_Value(kActivitiesFile, 1, rec, ObjRef_Value(&obj)), 0);
        }
        report->SRpt_Add_Record(rec, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
        return rec;
    }

    // The names on the lines, first to last, joined by spaces.
    std::string Names() const {
        // Walks the display lines rather than the record IDs, so the result shows the current
        // order and also reveals lines that were lost or doubled.
        std::string out;
        for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
            if (!out.empty()) out += ' ';
            out += SortUtf8(GetText(doc.get(), kActivitiesFile, kName, report->SRpt_RecDisTbl_RecID(line)));
        }
        return out;
    }

    // Builds a sort whose keys rank in the order given, the first pair being the main key. The
    // returned pointer holds the reference, so in a call such as SortBy(...)->VPlnSort_Sort() the
    // sort lives until the end of that statement.
    RetainPointer<cSchedSort> SortBy(std::vector<std::pair<UInt, Int>> keys, bool keepOutline = false,
                                     Long level = 0) {
        auto sort = RetainPointer<cSchedSort>::Adopt(new cSchedSort(report));
        // Position 0 appends. Inserting at position 1 instead would reverse the rank of the keys.
        for (auto [field, direction] : keys)
            sort->VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, field, direction);
        sort->VPlnSort_Set_KeepOutline(keepOutline);
        sort->VPlnSort_Set_OutlineLevel(level);
        return sort;
    }
};

// Each case starts from the same five lines in a new fixture, so no case sees the order left by
// another. "Alpha" and "alpha" are equal when case is ignored: they stay in the order they were
// added, in the descending cases too, which shows that descending is not simply the ascending
// result reversed.
TEST(Sort, OrdersTheLinesByTheKeys) {
    struct Case {
        const char* name;
        std::vector<std::pair<UInt, Int>> keys;
        const char* expected;
    } cases[] = {
        {"no keys leave the order", {}, "delta Alpha charlie bravo alpha"},
        {"text ignores case, equal keys keep their order", {{kName, 1}}, "Alpha alpha bravo charlie delta"},
        {"descending text", {{kName, kSortDescending}}, "delta charlie bravo Alpha alpha"},
        {"a flag key has no effect", {{kFlag, 1}}, "delta Alpha charlie bravo alpha"},
        {"the second key decides between equal first keys",
         {{kLong, 1}, {kName, kSortDescending}},
         "delta charlie bravo Alpha alpha"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SortFixture f;
        const char16_t* names[] = {u"delta", u"Alpha", u"charlie", u"bravo", u"alpha"};
        // Every record gets the long 1, so in the last case the first key ties throughout and the
        // descending name alone decides.
        for (auto* n : names) f.doc->DB_Set_Long(kActivitiesFile, kLong, f.Add(n), 1);
        f.SortBy(c.keys)->VPlnSort_Sort();
        EXPECT_EQ(f.Names(), c.expected);
    }
}

// Empty values sort as the Nil value they are stored as, the smallest of a long.
TEST(Sort, ADescendingLongKeyPutsEmptyValuesLast) {
    SortFixture f;
    const UInt a = f.Add(u"a"), b = f.Add(u"b");
    // This record is never given a long, which makes it the one empty value among -5, 7 and 0.
    f.Add(u"empty");
    const UInt d = f.Add(u"d");
    f.doc->DB_Set_Long(kActivitiesFile, kLong, a, -5);
    f.doc->DB_Set_Long(kActivitiesFile, kLong, b, 7);
    f.doc->DB_Set_Long(kActivitiesFile, kLong, d, 0);
    // Descending gives 7, 0, -5 and then the empty value, hence "b d a empty". The ascending sort
    // below starts from that order, but all four values differ, so the starting order has no
    // influence.
    f.SortBy({{kLong, kSortDescending}})->VPlnSort_Sort();
    EXPECT_EQ(f.Names(), "b d a empty");
    f.SortBy({{kLong, 1}})->VPlnSort_Sort();
    EXPECT_EQ(f.Names(), "empty a d b");
}

// Keep outline: a summary and its branch move as one block among their siblings, children are
// ordered among themselves under their parent, and equal keys keep their order.
TEST(Sort, KeepOutlineMovesEachBranchWhole) {
    // The lines form three levels: Z holds z2 and z1, z1 holds z1b and z1a, and A holds a2 and a1.
    // M and m have no children and are equal when case is ignored.
    SortFixture f;
    f.Add(u"Z", 1);
    f.Add(u"z2", 2);
    f.Add(u"z1", 2);
    f.Add(u"z1b", 3);
    f.Add(u"z1a", 3);
    f.Add(u"M", 1);
    f.Add(u"A", 1);
    f.Add(u"a2", 2);
    f.Add(u"a1", 2);
    f.Add(u"m", 1);
    // The top level becomes A, M, m, Z, and each branch is then ordered inside: z1 comes before z2
    // and brings z1a and z1b along.
    f.SortBy({{kName, 1}}, true, 1)->VPlnSort_Sort();
    EXPECT_EQ(f.Names(), "A a1 a2 M m Z z1 z1a z1b z2");
    // This sort starts from the result of the first one. M still comes before m because equal keys
    // keep their order even when descending.
    f.SortBy({{kName, kSortDescending}}, true, 1)->VPlnSort_Sort();
    EXPECT_EQ(f.Names(), "Z z2 z1 z1b z1a M m A a2 a1");
}

// With outline level 2 the rows of level 1 stay as T2, T1, T0, although their names would sort the
// other way round. Only the children move, each within its own parent: c, b, a under T2 become a,
// b, c with b1 following b, and y, x under T1 become x, y.
TEST(Sort, KeepOutlineBelowALevelLeavesTheRowsAboveInPlace) {
    SortFixture f;
    f.Add(u"T2", 1);
    f.Add(u"c", 2);
    f.Add(u"b", 2);
    f.Add(u"b1", 3);
    f.Add(u"a", 2);
    f.Add(u"T1", 1);
    f.Add(u"y", 2);
    f.Add(u"x", 2);
    f.Add(u"T0", 1);
    f.SortBy({{kName, 1}}, true, 2)->VPlnSort_Sort();
    EXPECT_EQ(f.Names(), "T2 a b b1 c T1 x y T0");
}

// Keep outline applies to the schedule sort only; the base sort sorts every row.
TEST(Sort, TheKindsOfSortApplyTheirOwnOutlineSetting) {
    SortFixture f;
    f.Add(u"B", 1);
    f.Add(u"a", 2);
    f.Add(u"A", 1);
    // The setting is switched on, yet the base class sorts all rows as one flat list. Keeping the
    // outline would have left "a" below B and given "A B a"; the flat result is "a A B", where "a"
    // precedes its equal "A" because it was added first.
    cVPlnSort plain(f.report);
    plain.VPlnSort_Set_KeepOutline(true);
    plain.VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, kName, 1);
    plain.VPlnSort_Sort();
    EXPECT_EQ(f.Names(), "a A B");
}

// A key that cannot be resolved ends the sort with an exception whose message tells the cause. For
// the same missing field the message depends on the data type of the key, since text and long
// values fail at different points.
TEST(Sort, KeysOnMissingFieldsOrFilesThrow) {
    SortFixture f;
    f.Add(u"a");
    f.Add(u"b");
    struct Case {
        UInt file, field;
        Int type;
        const char* message;
    } cases[] = {
        {kActivitiesFile, 999, DTyp_Text, "cSortInfo::GetStringData"},
        {kActivitiesFile, 999, DTyp_Long, "failed to return a valid sort field"},
        {2, kName, DTyp_Long, "aFileID is invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        cVPlnSort sort(f.report);
        // The line is filled in by hand because the default form derives the data type from the
        // field, and these cases need a type of their own choosing.
        rSortTL line{c.file, c.field, 1, c.type};
        sort.VPlnSort_Add_SortTL(0, &line);
        try {
            sort.VPlnSort_Sort();
            // This records a failure without leaving the loop, so the order check below still runs
            // for the case.
            ADD_FAILURE() << "no exception";
        } catch (const VADIZ::cZOVException& e) {
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
        }
        // A sort that throws must leave both lines in place.
        EXPECT_EQ(f.Names(), "a b");
    }
}

// Appending, inserting at 1 and appending again gives the order name, count, 999. The null line is
// ignored, so the count stays at 3.
TEST(Sort, KeyLinesFollowTheirFieldsAndColumns) {
    SortFixture f;
    cVPlnSort sort(f.report);
    sort.VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, kLong, 2);
    sort.VPlnSort_Add_Dflt_SortTL(1, kActivitiesFile, kName, 1);
    sort.VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, 999, 1);
    sort.VPlnSort_Add_SortTL(0, nullptr);
    ASSERT_EQ(sort.VPlnSort_NumLines(), 3);
    EXPECT_EQ(sort.VPlnSort_SortTLPtr(1)->fldID, kName);
    EXPECT_EQ(sort.VPlnSort_SortTLPtr(2)->dataType, DTyp_Long);
    // Field 999 does not exist, so its key falls back to the text type instead of being rejected
    // here.
    EXPECT_EQ(sort.VPlnSort_SortTLPtr(3)->dataType, DTyp_Text);
    // Pointing a key at another field works out its data type anew, from long to double, but keeps
    // its direction of 2.
    sort.VPlnSort_Set_SortTL_FileID_FldID(sort.VPlnSort_SortTLPtr(2), kActivitiesFile, kNum);
    EXPECT_EQ(sort.VPlnSort_SortTLPtr(2)->direction, 2);
    EXPECT_EQ(sort.VPlnSort_SortTLPtr(2)->dataType, DTyp_Double);
    sort.VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, kNum, 1);
    sort.VPlnSort_VDate_For_Mod_Column(kActivitiesFile, kNum);
    ASSERT_EQ(sort.VPlnSort_NumLines(), 2);
    EXPECT_EQ(sort.VPlnSort_SortTLPtr(2)->fldID, 999);
    sort.VPlnSort_Del_All_SortTL();
    EXPECT_EQ(sort.VPlnSort_NumLines(), 0);
}

TEST(Sort, TheValueBufferHoldsACopyOfTheValue) {
    cVPlnSort sort;
    const char bytes[] = "0123456789abcdef";
    // The value covers 12 bytes from offset 2, that is "23456789abcd". After the call it must
    // point at other memory than the source array and still read the same 12 bytes.
    rValue v(bytes, 2, 12);
    sort.VPlnSort_Set_ValBufHdl(&v);
    ASSERT_NE(v.data, bytes);
    EXPECT_EQ(std::string(v.bytes(), 12), "23456789abcd");
    rValue empty;
    sort.VPlnSort_Set_ValBufHdl(&empty);
    EXPECT_TRUE(empty.empty());
}

// ---- The view model's sort and its status ----

TEST(Sort, TheViewModelKeepsItsMasterOrderAndRecordsTheSort) {
    SortFixture f;
    for (auto* n : {u"c", u"a", u"b"}) f.Add(n);
    auto sort = f.SortBy({{kName, 1}});
    const cStr name("By name");
    sort->VPlnSort_Set_Name(&name);
    f.report->VPlnSRpt_Sort(sort.get(), false, true);
    EXPECT_EQ(f.Names(), "a b c");
    ASSERT_TRUE(f.report->SRpt_Needs_Restored());
    EXPECT_EQ(f.report->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(1), 1);
    cStr last;
    f.report->VPlnSRpt_RstrMon()->RstrMon_Get_Last_Sort_Str(&last);
    EXPECT_TRUE(cStr::Str_EqualStrings(&last, &name));
    f.report->SRpt_Restore_Master_Info(false, false);
    EXPECT_EQ(f.Names(), "c a b");
    // A null sort leaves the order as it is.
    f.report->VPlnSRpt_Sort(nullptr, false, true);
    EXPECT_EQ(f.Names(), "c a b");
}

// A sort that keeps what is shown while no master order is kept reorders the full order.
TEST(Sort, KeepingTheShownOrderWithoutAMasterSortsTheFullOrder) {
    SortFixture f;
    for (auto* n : {u"c", u"a", u"b"}) f.Add(n);
    f.report->VPlnSRpt_Sort(f.SortBy({{kName, 1}}).get(), true, true);
    EXPECT_EQ(f.Names(), "a b c");
    // With no master order saved there is nothing to restore, and the monitor does not report the
    // view as sorted.
    EXPECT_FALSE(f.report->SRpt_Needs_Restored());
    EXPECT_EQ(f.report->VPlnSRpt_RstrMon()->RstrMon_SortState(), 0);
}

TEST(SortTable, FindsAppliesAndFollowsColumnsByName) {
    SortFixture f;
    cVPlnSortTbl* table = f.report->VPlnSRpt_SortTbl();
    ASSERT_NE(table, nullptr);
    // Two sorts share a name on purpose: a lookup returns the first match, position 2. Case counts
    // in names, so "two" finds nothing and sets the position to 0.
    for (const char* n : {"One", "Two", "Two"}) {
        cVPlnSort* s = f.report->VPlnSRpt_New_Sort();
        const cStr name(n);
        s->VPlnSort_Set_Name(&name);
        s->VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, kLong, 1);
        table->VPlnSortTbl_Add_Sort(0, s);
    }
    const cStr two("Two"), none("two");
    Long n = -1;
    EXPECT_EQ(table->VPlnSortTbl_Sort_From_Name(&two, &n), table->VPlnSortTbl_Sort(2));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(table->VPlnSortTbl_Sort_From_Name(&none, &n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(f.report->VPlnSRpt_Apply_Sort_Name(&two));
    EXPECT_FALSE(f.report->VPlnSRpt_Apply_Sort_Name(&none));
    EXPECT_EQ(f.report->Take(), std::vector<std::string>{"VPlnSRpt_Sort_By_ID(2,0)"});

    // The base view model applies the sort of that position itself.
    for (Long k = 0; k < 2; ++k) f.Add(k ? u"a" : u"b");
    // Both records have an empty count, so the name key decides. It is inserted at 1, ahead of the
    // count key.
    table->VPlnSortTbl_Sort(1)->VPlnSort_Add_Dflt_SortTL(1, kActivitiesFile, kName, 1);
    f.report->cVPlnSRpt::VPlnSRpt_Sort_By_ID(1, false);
    EXPECT_EQ(f.Names(), "a b");
    f.report->cVPlnSRpt::VPlnSRpt_Sort_By_ID(9, false);

    // A change to the count field reaches every sort in the table: the first keeps just its name
    // key, the other two lose their only key.
    f.report->Rpt_VDate_For_Mod_Field(kActivitiesFile, kLong, FldTyp_LInt, true, false, 0);
    EXPECT_EQ(table->VPlnSortTbl_Sort(1)->VPlnSort_NumLines(), 1);
    for (Long k = 2; k <= 3; ++k) EXPECT_EQ(table->VPlnSortTbl_Sort(k)->VPlnSort_NumLines(), 0);

    // Entering at 1 replaces the sort there, so the new one has no name and the table still holds
    // three. That is why one deletion leaves 2.
    table->VPlnSortTbl_Enter_Sort(1, new cSchedSort(f.report));
    EXPECT_EQ(table->VPlnSortTbl_Sort(1)->VPlnSort_Name().Str_Length(), 0);
    table->VPlnSortTbl_Delete_Sort(1);
    EXPECT_EQ(table->mNumLines, 2);
    table->VPlnSortTbl_Delete_All_Sorts();
    EXPECT_EQ(table->mNumLines, 0);
}

// ---- Stored forms ----

RetainPointer<cSchedSort> SampleSort(cVPlnSRpt* report) {
    // The values differ from one another where possible, so that swapped members show up after
    // reading. The name has letters outside ASCII to exercise the text encoding.
    auto sort = RetainPointer<cSchedSort>::Adopt(new cSchedSort(report));
    const cStr name(u"Nach Größe");
    sort->VPlnSort_Set_Name(&name);
    sort->VPlnSort_Set_ShowInMenu(false);
    sort->VPlnSort_Set_SepAfter(true);
    sort->VPlnSort_Set_KeepOutline(true);
    sort->VPlnSort_Set_OutlineLevel(3);
    rSortTL a{4, 2, 2, 1}, b{1, 40, 1, 2};
    sort->VPlnSort_Add_SortTL(0, &a);
    sort->VPlnSort_Add_SortTL(0, &b);
    return sort;
}

void ExpectSample(const cVPlnSort& s) {
    const cStr name(u"Nach Größe");
    EXPECT_TRUE(cStr::Str_EqualStrings(&s.VPlnSort_Name(), &name));
    EXPECT_FALSE(s.VPlnSort_ShowInMenu());
    EXPECT_TRUE(s.VPlnSort_SepAfter());
    EXPECT_EQ(s.VPlnSort_OutlineLevel(), 3);
    ASSERT_EQ(s.VPlnSort_NumLines(), 2);
    const rSortTL* b = s.VPlnSort_SortTLPtr(2);
    EXPECT_EQ(b->fileID, 1);
    EXPECT_EQ(b->fldID, 40);
    EXPECT_EQ(b->direction, 1);
    EXPECT_EQ(b->dataType, 2);
    EXPECT_EQ(s.VPlnSort_SortTLPtr(1)->direction, 2);
}

TEST(SortStream, EveryKindOfSortReadsBackThroughTheTable) {
    SortFixture f;
    struct Case {
        const char* name;
        std::function<cVPlnSort*()> make;
        Int tag;
    } cases[] = {
        {"schedule", [&] { return new cSchedSort(f.report); }, cSchedSort::kObjectType},
        {"resource", [&] { return new cRsrcSort(f.report); }, cRsrcSort::kObjectType},
        {"base", [&] { return new cVPlnSort(f.report); }, cVPlnSort::kObjectType},
    };
    // The sample is always a schedule sort. Its bytes are read into a sort of the kind under test,
    // which goes through the table together with an empty one, so the second entry shows that
    // reading stops at the right place after the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.report->mNewSort = c.make;
        cVPlnSortTbl table(f.report);
        auto sample = SampleSort(f.report);
        cVPlnSort* one = c.make();
        auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(sample->Obj_ApndTo_RWBf(s.get()), 0);
        std::vector<char> bytes = Written(s.get());
        auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
        ASSERT_NE(in->RWBf_Get_Obj(one), nullptr);
        table.VPlnSortTbl_Add_Sort(0, one);
        table.VPlnSortTbl_Add_Sort(0, c.make());

        auto out = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(table.VPlnSortTbl_ApndTo_RWBf(out.get()), 0);
        auto back = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(out.get()), false));
        // This table is created without a report; the one passed to the read call must end up in
        // the sorts it makes.
        cVPlnSortTbl read(nullptr);
        ASSERT_EQ(read.VPlnSortTbl_GetFrom_RWBf(f.report, back.get()), 0);
        ASSERT_EQ(read.mNumLines, 2);
        EXPECT_EQ(read.VPlnSortTbl_Sort(1)->ObjectType(), c.tag);
        EXPECT_EQ(read.VPlnSortTbl_Sort(1)->VPlnSort_SRpt(), f.report);
        ExpectSample(*read.VPlnSortTbl_Sort(1));
        // Keep outline comes back only for the schedule kind; the other two end with it off.
        EXPECT_EQ(read.VPlnSortTbl_Sort(1)->VPlnSort_KeepOutline(), c.tag == cSchedSort::kObjectType);
        EXPECT_EQ(read.VPlnSortTbl_Sort(2)->VPlnSort_NumLines(), 0);
    }
}

TEST(SortStream, ReadsAScheduleSortOfTheOtherByteOrder) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    img.header(cSchedSort::kObjectType).i16(3);
    StoredStr(img, u"By cost");
    // In order: not shown in the menu, separator after it, one key line of file 1, field 45,
    // direction 2 and data type 2, then outline level 2. The last byte of the next line turns keep
    // outline on.
    img.u8(0).u8(1).i32(1).i16(1).i16(45).i16(2).i16(2).i32(2);
    img.i16(3).u8(1);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    auto read = RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj());
    auto* sort = dynamic_cast<cSchedSort*>(read.get());
    ASSERT_NE(sort, nullptr);
    const cStr name("By cost");
    EXPECT_TRUE(sort->VPlnSort_Equal_Name(&name));
    EXPECT_FALSE(sort->VPlnSort_ShowInMenu());
    EXPECT_TRUE(sort->VPlnSort_SepAfter());
    EXPECT_TRUE(sort->VPlnSort_KeepOutline());
    EXPECT_EQ(sort->VPlnSort_OutlineLevel(), 2);
    ASSERT_EQ(sort->VPlnSort_NumLines(), 1);
    EXPECT_EQ(sort->VPlnSort_SortTLPtr(1)->fldID, 45);
    EXPECT_EQ(sort->VPlnSort_SortTLPtr(1)->direction, 2);
}

// Counts that the bytes left cannot hold are damage, refused before anything is made.
TEST(SortStream, CountsTheStreamCannotHoldAreRefused) {
    SortFixture f;
    {
        ImageBytes img(false);
        img.i16(3);
        StoredStr(img, u"x");
        // A key line takes four 16-bit values, so 100000 of them need 800000 bytes, but only the 4
        // bytes of the last value follow the count.
        img.u8(1).u8(0).i32(100000).i32(0);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
        cVPlnSort sort;
        EXPECT_EQ(sort.Obj_GetFrom_RWBf(s.get()), RWBf_Err_BadCount);
    }
    {
        ImageBytes img(false);
        // This is the largest signed 32-bit count with just 40 bytes behind it. The table must
        // stay empty.
        img.i32(0x7FFFFFFF).zeros(40);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
        cVPlnSortTbl table(f.report);
        EXPECT_EQ(table.VPlnSortTbl_GetFrom_RWBf(f.report, s.get()), RWBf_Err_BadCount);
        EXPECT_EQ(table.mNumLines, 0);
    }
}

TEST(SortStream, ADuplicateIsOfTheViewModelsKind) {
    SortFixture f;
    // The sample remains a schedule sort, because SampleSort creates it directly. Only the
    // duplicate comes from this function, so it turns into a resource sort with the same contents.
    // Without a report there is no kind to choose, and the result is null.
    f.report->mNewSort = [&] { return new cRsrcSort(f.report); };
    auto sample = SampleSort(f.report);
    auto copy = RetainPointer<cVPlnSort>::Adopt(sample->VPlnSort_Duplicate(f.report));
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_EQ(copy->ObjectType(), cRsrcSort::kObjectType);
    ExpectSample(*copy);
    EXPECT_EQ(sample->VPlnSort_Duplicate(nullptr), nullptr);
}

}  // namespace
