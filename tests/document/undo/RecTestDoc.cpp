/*
 * Builds a small document by hand for the recording tests: seven files, the fields those tests
 * touch, a calendar database and the old value manager. SetUp also installs its own dialog
 * strings, and TearDown puts the previous ones back. The Put and read helpers pack and unpack raw
 * field values, so a test can set up or inspect a record without the document's higher-level
 * calls.
 */
#include "document/undo/RecTestDoc.h"

#include <cstring>

#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "database/objfield/cObjFld.h"
#include "document/data/cActData.h"
#include "document/field/cFlagFld.h"
#include "engine/calendar/WorkCalendarDB.h"

namespace {

// The record-data field of the test document: one activity record data per record.
class cTestActDataFld : public cObjFld {
public:
    // Tells the object field which class to create for a record's data.
    cObj* ObjFld_New_Obj() override { return new cActData; }
    cObj* NewSameClassObject() const override { return new cTestActDataFld; }
};

struct FieldDef {
    UInt file, id;
    Int type;
    const char* name;
};

// File numbers follow the order in which SetUp adds the files: 1 is Bars, 4 is Activities and 7 is
// Resources. The link field 27 and the record-data field are missing here because they need extra
// steps.
const FieldDef kFields[] = {
    {1, 1, FldTyp_Date, "Start"},
    {1, 2, FldTyp_Time, "Start time"},
    {1, 3, FldTyp_Date, "Finish"},
    {1, 4, FldTyp_Time, "Finish time"},
    {1, 5, FldTyp_Dur, "Duration"},
    {1, 6, FldTyp_Date, "Revised start"},
    {1, 7, FldTyp_Time, "Rev. st. time"},
    {1, 8, FldTyp_Date, "Revised finish"},
    {1, 9, FldTyp_Time, "Rev. fi. time"},
    {1, 10, FldTyp_Dur, "Revised duration"},
    {1, 11, FldTyp_Date, "Actual start"},
    {1, 12, FldTyp_Time, "Act. st. time"},
    {1, 13, FldTyp_Date, "Actual finish"},
    {1, 14, FldTyp_Time, "Act. fi. time"},
    {1, 15, FldTyp_Dur, "Actual duration"},
    {1, 25, FldTyp_Int, "Bar bits"},
    {1, 44, cFlagFld::kFieldType, "Critical"},
    {1, 47, FldTyp_Dur, "Work"},
    {1, 52, FldTyp_Txt, "Source file"},
    {1, 58, FldTyp_Var, "Successors"},
    {1, 59, FldTyp_LInt, "Task calendar"},
    {4, 2, FldTyp_Note, "Name"},
    {4, 3, FldTyp_Var, "Text info"},
    {4, 4, FldTyp_Var, "Visible items"},
    {4, 5, FldTyp_Var, "Children"},
    {4, 10, FldTyp_LInt, "Row id"},
    {7, 2, FldTyp_Note, "Name"},
    {7, 11, FldTyp_Var, "Text info"},
    {7, 16, FldTyp_LInt, "Calendar"},
    {7, 17, FldTyp_LInt, "Base calendar"},
    {7, 88, FldTyp_Txt, "Initials"},
};

}  // namespace

void RecTestDoc::SetUp() {
    // Kept for TearDown. The test's strings are in place before the document is created and stay
    // until it has been released, so the document never outlives the strings it may look up.
    mPrevStrings = DialogStringsHost_Get();
    VADIZ::cDialogStrings flags, calendars;
    flags.SetText(VADIZ::cDialogStrings::kStrings, 1, L"Yes");
    flags.SetText(VADIZ::cDialogStrings::kStrings, 2, L"No");
    calendars.SetText(VADIZ::cDialogStrings::kStrings, 4, L"Standard");
    calendars.SetText(VADIZ::cDialogStrings::kStrings, 5, L"24 Hours");
    calendars.SetText(VADIZ::cDialogStrings::kStrings, 6, L"Night Shift");
    mStrings.Add(676, flags);
    mStrings.Add(682, calendars);
    DialogStringsHost_Set(&mStrings);

    mDoc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    cDB::initializeNewDB(*mDoc, nullptr, nullptr);
    // A bare document class leaves the database part unbuilt.
    if (!mDoc->DB_Files()) mDoc->cDB::initializeDBAfterConstruction();
    // The order fixes the file numbers used in kFields and by the constants such as
    // kResourcesFile; a new name may only go at the end.
    for (const char* n :
         {"Bars", "Text blocks", "Pictures", "Activities", "Bar styles", "Bar points", "Resources"}) {
        cStr s(n);
        mDoc->DB_Add_New_File(0, &s, false, false);
    }
    for (const FieldDef& f : kFields) {
        cStr name(f.name);
        ASSERT_NE(mDoc->DB_Add_New_Fld(f.file, f.id, mDoc->DB_Alloc_Fld(f.type), &name, true, false), nullptr)
            << f.file << "/" << f.id;
    }
    cStr link("Activity");
    ASSERT_NE(mDoc->DB_Add_New_Fld(1, 27, mDoc->DB_Alloc_Fld(FldTyp_Link), &link, true, false), nullptr);
    // Connects the activities file to the link field in Bars. Both the file and the field must
    // exist by now.
    mDoc->DB_File(4)->File_Link(1, 27);
    cStr data("Record data");
    // The field object is created here and not through DB_Alloc_Fld, so that it is the test's own
    // class, which makes cActData objects.
    ASSERT_NE(mDoc->DB_Add_New_Fld(4, 1, new cTestActDataFld, &data, false, false), nullptr);
    mDoc->getWorkCalendarDB()->init();
    mDoc->VPlnDB_Build_OldValMgr();
}

void RecTestDoc::TearDown() {
    // The document goes first, while mStrings is still installed.
    mDoc.reset();
    DialogStringsHost_Set(mPrevStrings);
}

cRecSpyViewModel* RecTestDoc::AddSchedViewModel() {
    auto* vm = new cRecSpyViewModel;
    // Expects to be the first view model in the document, so a test has to call this before
    // AddRsrcViewModel, which expects number 2.
    EXPECT_EQ(mDoc->DB_Add_Rpt(vm, 0), 1);
    return vm;
}

cRecSpyViewModel* RecTestDoc::AddRsrcViewModel() {
    auto* vm = new cRecSpyViewModel;
    vm->mMasterFile = kResourcesFile;
    EXPECT_EQ(mDoc->DB_Add_Rpt(vm, 0), 2);
    return vm;
}

UInt RecTestDoc::NewRecord(UInt file) { return mDoc->DB_File(file)->File_New_RecID(); }

void RecTestDoc::PutText(UInt file, UInt field, UInt record, const std::u16string& text) {
    // Sizes are in bytes, two for each UTF-16 unit and without a terminator: "abc" is stored as 6
    // bytes.
    mDoc->DB_Put_Value(file, field, record, rValue(text.data(), 0, Long(text.size() * 2)));
}

std::u16string RecTestDoc::Text(UInt file, UInt field, UInt record) const {
    rValue v;
    mDoc->DB_Get_Value(file, file, field, record, false, v);
    // An empty value gives an empty string and skips the copy; an odd last byte would be dropped
    // by the division.
    std::u16string out(size_t(v.size / 2), u'\0');
    if (!out.empty()) std::memcpy(out.data(), v.bytes(), out.size() * 2);
    return out;
}

void RecTestDoc::PutDouble(UInt file, UInt field, UInt record, Double d) {
    mDoc->DB_Put_Value(file, field, record, rValue(&d, 0, 8));
}

void RecTestDoc::PutSuccessors(UInt bar, const std::vector<Succ>& lines) {
    // One successor takes 16 bytes: the id at 0, the type at 2, then lag, lag code and duration at
    // 4, 8 and 12. The whole field is replaced, so an empty list stores a value of size 0.
    std::vector<char> b(lines.size() * 16);
    for (size_t i = 0; i < lines.size(); ++i) {
        char* p = b.data() + i * 16;
        std::memcpy(p, &lines[i].successor, 2);
        std::memcpy(p + 2, &lines[i].type, 2);
        std::memcpy(p + 4, &lines[i].lag, 4);
        std::memcpy(p + 8, &lines[i].lagCode, 4);
        std::memcpy(p + 12, &lines[i].duration, 4);
    }
    mDoc->DB_Put_Value(kBarsFile, 58, bar, rValue(b.data(), 0, Long(b.size())));
}

void RecTestDoc::PutVisItems(UInt activity, const std::vector<std::pair<Int, UInt>>& items) {
    std::vector<char> b(items.size() * 4);
    for (size_t i = 0; i < items.size(); ++i) {
        std::memcpy(b.data() + i * 4, &items[i].first, 2);
        std::memcpy(b.data() + i * 4 + 2, &items[i].second, 2);
    }
    mDoc->DB_Put_Value(kActivitiesFile, 4, activity, rValue(b.data(), 0, Long(b.size())));
}

std::vector<std::pair<Int, UInt>> RecTestDoc::VisItems(UInt activity) const {
    rValue v;
    mDoc->DB_Get_Value(4, 4, 4, activity, false, v);
    std::vector<std::pair<Int, UInt>> out;
    // Stops before an incomplete pair: a value of 10 bytes gives the pairs at 0 and 4, and the 2
    // bytes left over are ignored.
    for (Long at = 0; at + 4 <= v.size; at += 4) {
        Int t;
        UInt id;
        std::memcpy(&t, v.bytes() + at, 2);
        std::memcpy(&id, v.bytes() + at + 2, 2);
        out.emplace_back(t, id);
    }
    return out;
}

cActData* RecTestDoc::PutActData(UInt activity, Int level, bool hasChildren) {
    auto* d = new cActData;
    d->ActData_Set_Level(level);
    d->ActData_Set_Collapsed(hasChildren);
    // ObjRef_Value takes the address of a cObj pointer, and the address of d has another type, so
    // the pointer is first copied into a variable of the base type.
    cObj* obj = d;
    EXPECT_EQ(mDoc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&obj)), 0);
    return d;
}

void RecTestDoc::PutChildren(UInt activity, const std::vector<UInt>& children) {
    // Child ids are stored as plain 2-byte values in the given order.
    mDoc->DB_Put_Value(kActivitiesFile, 5, activity, rValue(children.data(), 0, Long(children.size() * 2)));
}
