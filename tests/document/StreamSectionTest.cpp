/*
 * Writes plan documents to a memory stream, reads them back and checks that the document's own
 * section survives, is repaired, or is refused with the right error. NewDoc builds a small
 * document by hand, FilledDoc passes one through a write and a read before setting values, and
 * WriteDoc and ReadDoc carry the bytes between them. A spy view model stored as report 1 travels
 * with the document, so the tests can see what reading asks of the view. Damaged input is made by
 * patching or cutting bytes that were written correctly, which ties those tests to the layout of
 * the stream.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cDialogStrings.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cFld.h"
#include "database/field/cTableFld.h"
#include "database/file/cFileObj.h"
#include "database/report/cRpt.h"
#include "document/DocTestSupport.h"
#include "document/IDocumentViewModel.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/data/cActData.h"
#include "document/field/cAColTInfo.h"
#include "document/publish/cPublishLog.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/links/rLink.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// A schedule view model that records what the document asks of it, in order.
class StreamSectionSpyViewModel : public cRpt, public IDocumentViewModel {
public:
    // SetUp registers the spy under this type. A document written with a spy can then come back
    // with a spy of its own, which is what the tests look for in report 1.
    static constexpr Int kObjectType = 9391;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new StreamSectionSpyViewModel; }
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}

    void calculateSchedule() override { calls.push_back("calculateSchedule"); }
    // The flag goes into the recorded text, so a pass over changed rows and a full pass can be
    // told apart when the calls are compared.
    void calculateSummaryBars(bool all) override {
        calls.push_back(all ? "calculateSummaryBars all" : "calculateSummaryBars");
    }
    void calculateCriticalPath() override { calls.push_back("calculateCriticalPath"); }
    void calculateColumnSummaries() override { calls.push_back("calculateColumnSummaries"); }
    void calculateGraphSummaries() override { calls.push_back("calculateGraphSummaries"); }
    void renumberRowIDField() override { calls.push_back("renumberRowIDField"); }
    void renumberLineNumField() override { calls.push_back("renumberLineNumField"); }
    void updateParentTreeAndWBS() override { calls.push_back("updateParentTreeAndWBS"); }
    void updateLinkColumnCalculations() override { calls.push_back("updateLinkColumnCalculations"); }
    void rebuildColumnTokenTables() override { calls.push_back("rebuildColumnTokenTables"); }
    void refreshLineHeights() override { calls.push_back("refreshLineHeights"); }
    void validateGenericBarStyles() override { calls.push_back("validateGenericBarStyles"); }
    // File and field numbers are joined as text: field 18 of file 4 is recorded as
    // "addDefaultColumn 4/18".
    void addDefaultColumn(UInt file, UInt field) override {
        calls.push_back("addDefaultColumn " + std::to_string(file) + "/" + std::to_string(field));
    }
    void setHiddenBarCount(Long n) override { calls.push_back("setHiddenBarCount " + std::to_string(n)); }
    // Not recorded, so a query of the current style does not disturb the expected call lists.
    UInt getCurrentBarStyleId() const override { return 0; }
    void setCurrentBarStyleId(UInt id) override {
        calls.push_back("setCurrentBarStyleId " + std::to_string(id));
    }

    // Belongs to one spy object. The spy made while reading starts with an empty list, so what it
    // holds afterwards was asked for during that read.
    std::vector<std::string> calls;
};

// Allocates a field of the given type and adds it under a fixed id, because the tests and the
// document address fields by number and not by name.
cFld* Add(cVPlnDB& db, UInt file, UInt id, Int type, const char* name) {
    cStr n(name);
    return db.DB_Add_New_Fld(file, id, db.DB_Alloc_Fld(type), &n, true, false);
}

// A bare document with the seven files, the fields these tests look at and a spy as report 1.
RetainPointer<cVPlnDB> NewDoc(bool withSpy = true) {
    auto db = RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    // The base part alone: the document's own set-up belongs to the schema builder.
    db->cDB::initializeDBAfterConstruction();
    // The order of the names matters, as the files are added without a number of their own.
    // Activities is fourth, and the calls recorded for its fields accordingly read 4/18 and 4/19.
    for (const char* n :
         {"Bars", "Text blocks", "Pictures", "Activities", "Bar styles", "Bar points", "Resources"}) {
        cStr s(n);
        db->DB_Add_New_File(0, &s, false, false);
    }
    Add(*db, kBarsFile, 25, FldTyp_Int, "Bits");
    Add(*db, kBarsFile, 44, FldTyp_Txt, "Critical");
    // Link fields 57 and 58 are plain variable-length fields here, so a test can put raw bytes
    // into them. The document of TableFieldsKeepTheirLineSizes is built by NewScheduleDocument
    // instead and has real table fields.
    Add(*db, kBarsFile, 57, FldTyp_Var, "Predecessors");
    Add(*db, kBarsFile, 58, FldTyp_Var, "Successors");
    Add(*db, kActivitiesFile, 2, FldTyp_Txt, "Name");
    Add(*db, kBarStylesFile, 16, FldTyp_Var, "Header");
    Add(*db, kBarStylesFile, 17, FldTyp_Var, "Data display");
    if (withSpy) db->DB_Add_Rpt(new StreamSectionSpyViewModel, 0);
    // FilledDoc adds no calendar, so the three calendars that EveryItemComesBack counts go back to
    // this call.
    db->getWorkCalendarDB()->init();
    return db;
}

// Puts the version record first and the document after it. ReadDoc depends on this order, and the
// tests that patch bytes count their offsets from it.
std::vector<char> WriteDoc(cVPlnDB* db) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(s->RWBf_Apnd_Version(), 0);
    EXPECT_EQ(db->Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

// Reads a document from bytes that begin with a version record. The result is empty when reading
// fails, and the reason is then found in err if the caller passed one.
RetainPointer<cVPlnDB> ReadDoc(const std::vector<char>& bytes, Int* err = nullptr) {
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, true));
    auto db = RetainPointer<cVPlnDB>::Adopt(static_cast<cVPlnDB*>(s->RWBf_Get_Obj(new cVPlnDB)));
    // The error is kept by the stream, which goes away with this function, so it has to be copied
    // out here.
    if (err) *err = s->RWBf_Last_Err();
    return db;
}

// Gives null both when there is no report 1 and when the report is of another class, so callers
// check the result before using it.
StreamSectionSpyViewModel* Spy(cVPlnDB* db) {
    return dynamic_cast<StreamSectionSpyViewModel*>(db->DB_Rpt(1));
}

class StreamSection : public testing::Test {
protected:
    // Runs before each test. The types have to be registered before a stream is read, since the
    // objects in it are made again from their stored type.
    void SetUp() override {
        RegisterDatabaseObjTypes();
        RegisterEngineObjTypes();
        RegisterDocumentObjTypes();
        RegisterObjType<StreamSectionSpyViewModel>();
    }

    // A document read once, so that every object of the section exists, then filled.
    RetainPointer<cVPlnDB> FilledDoc() {
        Int err = 0;
        // This first read also adds activity fields 18 and 19, which NewDoc leaves out. A document
        // written from the result has them already, so a second read asks for no default columns.
        RetainPointer<cVPlnDB> db = ReadDoc(WriteDoc(NewDoc().get()), &err);
        EXPECT_TRUE(db) << "error " << err;
        // 7.5, 37.5 and 21.0 have exact binary forms, so the tests can compare them with plain
        // equality after the round trip.
        db->setHoursPerDay(7.5);
        db->setHoursPerWeek(37.5);
        db->setDaysPerMonth(21.0);
        // Reading hands this value on to the view model, where it shows up as
        // "setCurrentBarStyleId 3".
        db->setDefaultBarStyleId(3);
        db->setViewType(4);
        db->setPrivacyLevel(2);
        db->setFillDescriptiveProperties(false);
        db->setSourceFormat(5);
        db->setProjectStart(rMoment(14000, 480));
        db->setProjectFinish(rMoment(14100, 1020));
        ConsolidationManager::FileInfo info;
        info.path = L"/p/sub";
        info.name = L"Sub";
        info.projectCalendarId = 2;
        db->getConsolidationManager()->insertFile(L"GUID-1", info);
        cPublishLog::PublishLogEntry e;
        e.mService = cPublishLog::kPublishWebServer;
        e.mFileName.Str_Cpy("p.ics");
        e.mLogin.Str_Cpy("ann");
        db->getPublishLog()->InsertPublishLogEntryAtIndex(e, 0);
        db->getRangeMgr()->ZOVRangeMgr_Build_MasterRange();
        UInt ids[] = {3, 1, 2};
        for (UInt id : ids) db->VPlnDB_BarStyleOrdTbl()->Ins_LDataPtr(0, &id);
        return db;
    }
};

// Fetches a text from the program's own string collection, so the expected field names follow the
// shipped strings instead of being repeated here.
std::string Shipped(Long collection, Long item) {
    std::string s;
    cStr(collection, item, cStr::kXMLStrings).Str_Get(s);
    return s;
}

}  // namespace

TEST_F(StreamSection, EveryItemComesBack) {
    RetainPointer<cVPlnDB> db = FilledDoc();
    ASSERT_TRUE(db);
    // These bytes serve twice: they are the input of the read and the reference for the second
    // write at the end. A value without a check of its own still fails the test if it changes the
    // written form.
    const std::vector<char> bytes = WriteDoc(db.get());
    RetainPointer<cVPlnDB> back = ReadDoc(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getHoursPerDay(), 7.5);
    EXPECT_EQ(back->getHoursPerWeek(), 37.5);
    EXPECT_EQ(back->getDaysPerMonth(), 21.0);
    EXPECT_EQ(back->getDefaultBarStyleId(), 3);
    EXPECT_EQ(back->getViewType(), 4);
    EXPECT_EQ(back->getPrivacyLevel(), 2);
    EXPECT_FALSE(back->getFillDescriptiveProperties());
    EXPECT_EQ(back->getSourceFormat(), 5);
    EXPECT_EQ(back->getProjectStart(), rMoment(14000, 480));
    EXPECT_EQ(back->getProjectFinish(), rMoment(14100, 1020));
    EXPECT_EQ(back->getWorkCalendarDB()->getWorkCalendars().size(), 3u);
    EXPECT_TRUE(back->getConsolidationManager()->files() == db->getConsolidationManager()->files());
    EXPECT_EQ(back->getPublishLog()->GetPublishLogEntryCount(), 1u);
    EXPECT_EQ(back->getRangeMgr()->ZOVRangeMgr_NumRanges(), 1);
    ASSERT_EQ(back->VPlnDB_BarStyleOrdTbl()->mNumLines, 3);
    // Lines are numbered from 1, so this is the id inserted first.
    UInt first = 0;
    back->VPlnDB_BarStyleOrdTbl()->Get_LData(1, &first);
    EXPECT_EQ(first, 3);
    // The critical path table is absent after reading, while the old-value manager has to be
    // there.
    EXPECT_EQ(back->getCritPathTbl(), nullptr);
    EXPECT_NE(back->VPlnDB_OldValMgr(), nullptr);
    // Written again, the document gives the same bytes.
    EXPECT_EQ(WriteDoc(back.get()), bytes);
}

TEST_F(StreamSection, ReadingCallsTheViewModelInOrder) {
    RetainPointer<cVPlnDB> db = FilledDoc();
    ASSERT_TRUE(db);
    RetainPointer<cVPlnDB> back = ReadDoc(WriteDoc(db.get()));
    ASSERT_TRUE(back);
    ASSERT_NE(Spy(back.get()), nullptr);
    // The list is complete, not a selection. The hidden bar count is 0 because FilledDoc makes no
    // bars, and no addDefaultColumn appears because the source document already had fields 18 and
    // 19.
    const std::vector<std::string> want = {
        "rebuildColumnTokenTables",
        "refreshLineHeights",
        "renumberRowIDField",
        "renumberLineNumField",
        "updateParentTreeAndWBS",
        "updateLinkColumnCalculations",
        "validateGenericBarStyles",
        "setHiddenBarCount 0",
        "setCurrentBarStyleId 3",
        // Only the rows the schedule pass changed are rolled up again.
        "calculateSchedule",
        "calculateSummaryBars",
        "calculateCriticalPath",
        "calculateColumnSummaries",
        "calculateGraphSummaries",
    };
    // Compares the whole vector, so a missing, additional, repeated or reordered call fails.
    EXPECT_EQ(Spy(back.get())->calls, want);
}

// The document holds its view model as a typed pointer: it follows every change of the report
// list, and a list made anew, or read without one, leaves none behind to point at a freed report.
TEST_F(StreamSection, ViewModelPointerFollowsTheReportList) {
    // A document without reports must give null here, not a pointer left unset.
    EXPECT_EQ(NewDoc(false)->VPlnDB_SchedViewModel(), nullptr);
    RetainPointer<cVPlnDB> db = NewDoc();
    ASSERT_NE(Spy(db.get()), nullptr);
    // The spy has two bases, and its IDocumentViewModel part need not start where the cRpt part
    // does. The cast moves the address to that part, so the same kind of pointer is compared on
    // both sides.
    EXPECT_EQ(db->VPlnDB_SchedViewModel(), static_cast<IDocumentViewModel*>(Spy(db.get())));
    EXPECT_EQ(db->VPlnDB_RsrcViewModel(), nullptr);

    // The copy has a spy of its own, so its pointer has to lead to that one and not to the spy of
    // the source document.
    RetainPointer<cVPlnDB> back = ReadDoc(WriteDoc(db.get()));
    ASSERT_TRUE(back);
    ASSERT_NE(Spy(back.get()), nullptr);
    EXPECT_EQ(back->VPlnDB_SchedViewModel(), static_cast<IDocumentViewModel*>(Spy(back.get())));

    // Read into the document that has one, a document without.
    const std::vector<char> plain = WriteDoc(NewDoc(false).get());
    // Reading into an existing object hands back that same object together with a reference, which
    // is released below. The extra reference taken here balances it, so back still owns the
    // document afterwards.
    back->retain();
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(plain, true));
    cObj* read = s->RWBf_Get_Obj(back.get());
    ASSERT_EQ(read, back.get());
    read->release();
    // The report list is checked first: with no report 1 left, a typed pointer that was not null
    // would point at a report the document no longer has.
    EXPECT_EQ(back->DB_Rpt(1), nullptr);
    EXPECT_EQ(back->VPlnDB_SchedViewModel(), nullptr);

    // The list made anew.
    db->cDB::initializeDBAfterConstruction();
    EXPECT_EQ(db->VPlnDB_SchedViewModel(), nullptr);
}

TEST_F(StreamSection, RepairsOnRead) {
    RetainPointer<cVPlnDB> db = NewDoc();
    // The name of field 18 is taken, and so is its first numbered form.
    const std::string name18 = Shipped(652, 18);
    // With an empty name the clash prepared below would not be one, so the test stops here.
    ASSERT_FALSE(name18.empty());
    // Field 5 takes the plain name and field 6 the name with " 2". Field 18, added while reading,
    // therefore has to end up with " 3", while field 19 meets no clash and keeps its shipped name.
    Add(*db, kActivitiesFile, 5, FldTyp_Txt, name18.c_str());
    Add(*db, kActivitiesFile, 6, FldTyp_Txt, (name18 + " 2").c_str());
    // A project calendar without a shift on its first standard day.
    cWrkCal* project =
        db->getWorkCalendarDB()->getWorkCalendar(db->getWorkCalendarDB()->getProjectCalendarId());
    // A default day has no shift. Reading must replace it with one shift from 480 to 1020, checked
    // at the end of the test.
    project->setStandardDay(0, rWrkDay());
    // Hidden bars: two plain, one summary (not counted), one freed with its bits left in the
    // table (not counted), and bars after the last stored bits (none).
    for (Int bits : {Int(kBarBit_Hidden), Int(kBarBit_Hidden | kBarBit_Summary), Int(0), Int(kBarBit_Hidden),
                     Int(kBarBit_Hidden)}) {
        // The five records get the ids 1 to 5 in the order of the list. Hidden and not summary are
        // 1, 4 and 5; record 4 is freed below, so the expected count is 2.
        const UInt rec = db->DB_File(kBarsFile)->File_New_RecID();
        db->DB_Set_Int(kBarsFile, 25, rec, bits);
    }
    // Records 6 to 8 never get a value in field 25, so the count has to cope with records beyond
    // the stored bits.
    for (int k = 0; k < 3; ++k) db->DB_File(kBarsFile)->File_New_RecID();
    db->DB_File(kBarsFile)->File_Free_Record(4);
    ASSERT_TRUE(db->DB_File(kBarsFile)->File_Record_Free(4, nullptr));

    RetainPointer<cVPlnDB> back = ReadDoc(WriteDoc(db.get()));
    ASSERT_TRUE(back);
    cFld* f18 = back->DB_Fld(kActivitiesFile, 18);
    cFld* f19 = back->DB_Fld(kActivitiesFile, 19);
    ASSERT_NE(f18, nullptr);
    ASSERT_NE(f19, nullptr);
    // NewDoc has neither field 18 nor 19, so their presence and types come from the read alone.
    EXPECT_EQ(f18->FieldType(), FldTyp_LInt);
    EXPECT_EQ(f19->FieldType(), FldTyp_Txt);
    EXPECT_EQ(f18->Fld_Name().Str_Cmp((name18 + " 3").c_str()), 0);
    EXPECT_EQ(f19->Fld_Name().Str_Cmp(Shipped(652, 19).c_str()), 0);
    const auto& calls = Spy(back.get())->calls;
    // The missing columns are added before the other calls, in field order, so they hold the first
    // two places.
    EXPECT_EQ(calls.at(0), "addDefaultColumn 4/18");
    EXPECT_EQ(calls.at(1), "addDefaultColumn 4/19");
    // Searched for anywhere in the list, since this test is about the number and
    // ReadingCallsTheViewModelInOrder covers the position.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setHiddenBarCount 2"), calls.end());

    cWrkCal* cal =
        back->getWorkCalendarDB()->getWorkCalendar(back->getWorkCalendarDB()->getProjectCalendarId());
    const rWrkDay& day = cal->getStandardDay(0, false);
    ASSERT_EQ(day.getShiftCount(), 1);
    EXPECT_EQ(day.shifts[0].start, 480);
    EXPECT_EQ(day.shifts[0].finish, 1020);
    // NewDoc adds field 44 without a default value, so one found here was supplied during the
    // read.
    EXPECT_NE(back->DB_Fld(kBarsFile, 44)->Fld_DBDflVal(), nullptr);
    EXPECT_EQ(back->getCritPathTbl(), nullptr);
}

// Record contents of a big-endian writer: successor and predecessor lines and the bar-style
// header, converted after reading.
TEST_F(StreamSection, RecordContentsOfTheOtherByteOrder) {
    RetainPointer<cVPlnDB> db = NewDoc(false);
    // ImageBytes(true) lays values out big-endian and ImageBytes(false) little-endian. Each image
    // is built twice from the same numbers, once as input and once as the expected result.
    ImageBytes succ(true), pred(true), header(true);
    succ.i16(7).i16(1).i32(-60).i32(-3).i32(480);
    succ.i16(8).i16(2).i32(30).i32(4).i32(0);
    pred.i16(1).i16(5).i16(3).i32(15).i32(-1).i32(120);
    // Mixes widths on purpose, 23 bytes in all. The single bytes must stay as they are, while
    // 0x01020304, stored as 01 02 03 04, must become 04 03 02 01.
    header.i16(2)
        .u8(1)
        .u8(2)
        .u8(3)
        .u8(4)
        .u8(5)
        .u8(6)
        .i16(9)
        .i32(0x01020304)
        .i16(10)
        .i16(11)
        .i16(-12)
        .u8(7)
        .u8(8)
        .u8(9);
    const UInt bar = db->DB_File(kBarsFile)->File_New_RecID();
    const UInt style = db->DB_File(kBarStylesFile)->File_New_RecID();
    // Stores the image unchanged, so the record holds big-endian data until the swap calls below.
    auto put = [&](UInt file, UInt field, UInt rec, const ImageBytes& b) {
        db->DB_Fld(file, field)->Fld_Put_Value(rec, rValue(b.bytes().data(), 0, Long(b.bytes().size())));
    };
    put(kBarsFile, 58, bar, succ);
    put(kBarsFile, 57, bar, pred);
    put(kBarStylesFile, 16, style, header);
    // Cell attributes of an activity's and a resource's cells, two lines each: font, size, style,
    // vertical and horizontal alignment, line spacing, six zero bytes, the colour.
    auto Cells = [](bool big) {
        // Each line comes to 24 bytes, the line size TableFieldsKeepTheirLineSizes expects for
        // these two fields. The three colour values differ in both of their bytes on the first
        // line, so a missed swap shows.
        ImageBytes b(big);
        b.i16(5).i16(12).u8(1).u8(2).i16(-1).i16(-2).zeros(6).i16(0x1234).i16(0x5678).i16(0x9abc).zeros(2);
        b.i16(7).i16(9).u8(0).u8(1).i16(1).i16(3).zeros(6).i16(1).i16(2).i16(3).zeros(2);
        return b;
    };
    const ImageBytes cells = Cells(true), cellsN = Cells(false);
    for (const auto& [file, field] : {std::pair<UInt, UInt>{kActivitiesFile, 3}, {kResourcesFile, 11}}) {
        const cStr name("Cell attributes");
        ASSERT_NE(db->DB_Add_New_Fld(file, field, new cAColTInfo, &name, false, false), nullptr);
    }
    const UInt activity = db->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt resource = db->DB_File(kResourcesFile)->File_New_RecID();
    put(kActivitiesFile, 3, activity, cells);
    put(kResourcesFile, 11, resource, cells);

    // Holds nothing but a big-endian version record. The stream only tells the conversion which
    // byte order the data came in; the data itself is already in the document.
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(ImageBytes(true).version(0).bytes(), true));
    // Without this the conversion would have nothing to do and the comparisons below would fail
    // for a misleading reason.
    ASSERT_TRUE(s->HasToSwapBytes());
    // Between them the two calls must convert each value exactly once. A value swapped by both
    // would be big-endian again and fail the comparison.
    db->VPlnDB_Swap_TableFlds(s.get());
    db->VPlnDB_Swap_Bars(s.get());

    // An assertion inside a lambda leaves only the lambda, so after a wrong size the remaining
    // fields are still checked.
    auto expectNative = [&](UInt file, UInt field, UInt rec, const ImageBytes& bigImage,
                            const ImageBytes& want) {
        rValue v = db->DB_Fld(file, field)->Fld_Get_Value(rec, true);
        ASSERT_EQ(size_t(v.size), bigImage.bytes().size());
        EXPECT_EQ(std::vector<char>(v.bytes(), v.bytes() + v.size), want.bytes());
    };
    ImageBytes succN(false), predN(false), headerN(false);
    // The same numbers as above in little-endian order, which is the native order this test
    // expects.
    succN.i16(7).i16(1).i32(-60).i32(-3).i32(480);
    succN.i16(8).i16(2).i32(30).i32(4).i32(0);
    predN.i16(1).i16(5).i16(3).i32(15).i32(-1).i32(120);
    headerN.i16(2)
        .u8(1)
        .u8(2)
        .u8(3)
        .u8(4)
        .u8(5)
        .u8(6)
        .i16(9)
        .i32(0x01020304)
        .i16(10)
        .i16(11)
        .i16(-12)
        .u8(7)
        .u8(8)
        .u8(9);
    {
        SCOPED_TRACE("successor lines");
        expectNative(kBarsFile, 58, bar, succ, succN);
    }
    {
        SCOPED_TRACE("predecessor lines");
        expectNative(kBarsFile, 57, bar, pred, predN);
    }
    {
        SCOPED_TRACE("bar-style header");
        expectNative(kBarStylesFile, 16, style, header, headerN);
    }
    {
        SCOPED_TRACE("cell attributes");
        expectNative(kActivitiesFile, 3, activity, cells, cellsN);
        expectNative(kResourcesFile, 11, resource, cells, cellsN);
    }
}

TEST_F(StreamSection, DamagedImagesFailCleanly) {
    RetainPointer<cVPlnDB> db = FilledDoc();
    ASSERT_TRUE(db);
    const std::vector<char> whole = WriteDoc(db.get());
    std::vector<std::pair<std::string, std::vector<char>>> cases;
    // 30 ends two bytes after the 28-byte version record, so hardly any of the document is left.
    // The last cut drops a single byte, which must be noticed as well.
    for (size_t cut : {size_t(30), whole.size() / 2, whole.size() - 40, whole.size() - 1})
        cases.push_back(
            {"cut at " + std::to_string(cut), std::vector<char>(whole.begin(), whole.begin() + long(cut))});
    // The generation is the last 16-bit value of the 28-byte version record.
    std::vector<char> oldGeneration = whole;
    const Int fourteen = 14;
    // Offset 26 plus 2 bytes ends exactly at 28, so nothing of the document behind the version
    // record is touched.
    std::memcpy(oldGeneration.data() + 26, &fourteen, 2);
    cases.push_back({"generation 14", oldGeneration});
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Int err = 0;
        // A failed read must do both: return no document and leave an error in the stream.
        EXPECT_FALSE(ReadDoc(bytes, &err));
        EXPECT_NE(err, 0);
    }
    Int err = 0;
    // The loop accepts whatever error is not 0. An old generation has to report this particular
    // one, so it is read once more.
    EXPECT_FALSE(ReadDoc(oldGeneration, &err));
    EXPECT_EQ(err, cVPlnDB::kErr_OldSection);
}

// The section starts where the record-database part ends.
TEST_F(StreamSection, BadSectionValuesAreRefused) {
    RetainPointer<cVPlnDB> db = FilledDoc();
    ASSERT_TRUE(db);
    const std::vector<char> whole = WriteDoc(db.get());
    // Writes the version record and the base class part alone. Its length is the offset at which
    // the document's own section begins in the full image.
    auto base = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(base->RWBf_Apnd_Version(), 0);
    ASSERT_EQ(db->cDB::Obj_ApndTo_RWBf(base.get()), 0);
    const size_t at = size_t(base->RWBf_Length());
    Int version = 0;
    // Confirms the computed offset by finding the current section version there. If the base part
    // changes its length between the two writes, the test stops here instead of patching the wrong
    // bytes.
    std::memcpy(&version, whole.data() + at, 2);
    ASSERT_EQ(version, cVPlnDB::kSectionVersion);
    // Version, Bool, Int units, then the activity data record; the summary-bar table follows it.
    cActData probe(20);
    // The activity data record is written by itself to learn its length, so the offset below
    // follows when that record grows.
    auto act = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(probe.Obj_ApndTo_RWBf(act.get()), 0);
    // Skips the section version (2), the Bool (1), the units (2) and the activity data. The last 4
    // are the summary-bar table's own version, which comes before its line count.
    const size_t sumBarCount = at + 2 + 1 + 2 + size_t(act->RWBf_Length()) + 4;

    // Each case overwrites width bytes at offset with value and names the exact error wanted.
    struct Case {
        const char* name;
        size_t offset;
        Long value;
        int width;
        Int want;
    } cases[] = {
        // Sections 8 and 9 read as the current one; older ones need the conversion, not installed here.
        {"section version 7", at, 7, 2, cVPlnDB::kErr_OldSection},
        {"section version 0", at, 0, 2, cVPlnDB::kErr_OldSection},
        {"section version 11", at, 11, 2, cVPlnDB::kErr_NewSection},
        {"huge summary-bar count", sumBarCount, 0x7FFFFFFF, 4, RWBf_Err_BadCount},
        {"negative summary-bar count", sumBarCount, -5, 4, RWBf_Err_BadCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> bytes = whole;
        // Copies the low bytes of a wider value, which come first on a little-endian machine: 7
        // with width 2 writes 07 00.
        std::memcpy(bytes.data() + c.offset, &c.value, size_t(c.width));
        Int err = 0;
        EXPECT_FALSE(ReadDoc(bytes, &err));
        EXPECT_EQ(err, c.want);
    }
}

// Pictures this program cannot convert yet stay in the document as they were stored.
TEST_F(StreamSection, UnconvertedPicturesAreKept) {
    RetainPointer<cVPlnDB> db = NewDoc();
    Add(*db, kPicturesFile, 4, FldTyp_Var, "Item");
    Add(*db, kPicturesFile, 5, FldTyp_Var, "Picture");
    // Two kinds are tried, one record each, so the records checked after reading are 1 and 2.
    for (UInt kind : {UInt(65436), UInt(65534)}) {
        std::vector<char> item(84, 0);
        // The kind is a 16-bit value at offset 60 of the 84-byte item; the rest of the item stays
        // zero.
        std::memcpy(item.data() + 60, &kind, 2);
        const UInt rec = db->DB_File(kPicturesFile)->File_New_RecID();
        db->DB_Fld(kPicturesFile, 4)->Fld_Put_Value(rec, rValue(item.data(), 0, Long(item.size())));
        db->DB_Fld(kPicturesFile, 5)->Fld_Put_Value(rec, rValue("data", 0, 4));
    }
    RetainPointer<cVPlnDB> back = ReadDoc(WriteDoc(db.get()));
    ASSERT_TRUE(back);
    for (UInt rec : {UInt(1), UInt(2)}) {
        SCOPED_TRACE(rec);
        // The record must not be freed by the read, and its picture must still have the four bytes
        // put in above.
        EXPECT_FALSE(back->DB_File_Record_Free(kPicturesFile, rec, nullptr));
        EXPECT_EQ(back->DB_Fld(kPicturesFile, 5)->Fld_Get_Value(rec, true).size, 4);
    }
}

// Seeds of the document-stream fuzz harness: with VANTREL_WRITE_DOC_SEEDS set to a folder, a
// bare and a filled document are written there (tests/fuzz/corpus/document_stream).
TEST_F(StreamSection, WritesFuzzSeedsOnRequest) {
    // In an ordinary run the variable is not set and the test is reported as skipped, so no files
    // are written.
    const char* folder = std::getenv("VANTREL_WRITE_DOC_SEEDS");
    if (!folder) GTEST_SKIP() << "VANTREL_WRITE_DOC_SEEDS not set";
    const std::pair<const char*, std::vector<char>> seeds[] = {
        {"seed-bare", WriteDoc(NewDoc(false).get())},
        {"seed-filled", WriteDoc(FilledDoc().get())},
    };
    for (const auto& [name, bytes] : seeds) {
        // Binary mode keeps the bytes as they are on platforms that translate line ends. The
        // folder has to exist, since opening a file does not create it.
        std::ofstream out(std::string(folder) + "/" + name, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        EXPECT_TRUE(out.good()) << name;
    }
}

// The stored form of a table field carries no line size: each table field of the schedule must
// come back with its own, or a reopened document reads its links and tables line by wrong line.
TEST_F(StreamSection, TableFieldsKeepTheirLineSizes) {
    RetainPointer<cVPlnDB> db = NewScheduleDocument();
    ASSERT_TRUE(db);
    const UInt bar = db->DB_File(kBarsFile)->File_New_RecID();
    // The bar the line names must exist.
    while (db->DB_File(kBarsFile)->File_New_RecID() < 9) {}
    SuccessorsTable links;
    // The values differ from one another and the calendar is negative, so fields read from the
    // wrong place or with a lost sign show up below.
    rSuccLinkTL line;
    line.bar = 9;
    line.link.type = 2;
    line.link.lag = 45;
    line.link.lagCalendar = -3;
    links.Append(line);
    ASSERT_EQ(db->setSuccessorsTable(bar, links), 0);

    RetainPointer<cVPlnDB> back = ReadDoc(WriteDoc(db.get()));
    ASSERT_TRUE(back);
    // Line sizes in bytes by file and field. The 18, 16 and 24 agree with the lines laid out by
    // hand in RecordContentsOfTheOtherByteOrder.
    struct Case {
        UInt file, field;
        Int size;
    } cases[] = {
        {kBarsFile, 57, 18},     {kBarsFile, 58, 16},     {kActivitiesFile, 3, 24}, {kActivitiesFile, 4, 4},
        {kActivitiesFile, 5, 2}, {kActivitiesFile, 6, 4}, {kResourcesFile, 11, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.file << " field " << c.field);
        // The cast fails if the field comes back as another class, which would leave no template
        // to ask for a line size.
        auto* field = dynamic_cast<cTableFld*>(back->DB_Fld(c.file, c.field));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->TableFld_Template(), nullptr);
        EXPECT_EQ(field->TableFld_Template()->mSizeLine, c.size);
    }
    SuccessorsTable read;
    back->getSuccessorsTable(bar, read);
    // One line of 16 bytes was stored. With another line size the same bytes would be divided
    // differently, so the count is checked before the values.
    ASSERT_EQ(read.mNumLines, 1);
    EXPECT_EQ(read.Line(1).bar, 9);
    EXPECT_EQ(read.Line(1).link.type, 2);
    EXPECT_EQ(read.Line(1).link.lag, 45);
    EXPECT_EQ(read.Line(1).link.lagCalendar, -3);
}
