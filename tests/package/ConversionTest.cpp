// Documents of older releases, written in their layouts by the fixture builder and read through
// the real reader: custom fields renumbered, references following them, the version-9 records
// and the version-10 scheduling options converted; a conversion that fails opens nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/color/cZOVColor.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "database/objfield/ObjRef.h"
#include "document/IDocConversionHost.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/field/cRecDataFld.h"
#include "document/styles/rBarStyle.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/assign/rRsrcRateData.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/calendar/rWrkDay.h"
#include "engine/links/rLink.h"
#include "engine/work/WorkContour.h"
#include "package/OldDocFixture.h"
#include "package/PackageTestSupport.h"
#include "package/conversion/CustomFieldIDCounter.h"
#include "package/conversion/CyclicLinkReport.h"
#include "package/conversion/DocConversion.h"
#include "package/conversion/Version9FieldSets.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/LogCapture.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

using namespace olddoc;
using ZOV::RetainPointer;

// Builds documents in an older schema, writes them to bytes in a chosen section version, reads
// them back and checks what the conversion made of them. A typical test fills a document from
// NewOldSchemaDoc, passes it through WriteOldDoc and ReadOldDoc, and holds the result in a
// RetainPointer. Custom fields are looked up by name, since renumbering changes their ids, while
// bars, resources and style records are found again under the ids they had. Dialog, string and
// conversion hosts are process-wide, so a test that replaces one has to put it back or clear it.
UInt FieldIdNamed(cVPlnDB* doc, UInt file, const std::string& name) {
    cFileObj* f = doc->DB_File(file);
    for (Long p = 1; f && p <= f->File_NumFldPositions(); ++p) {
        // Positions run without gaps from 1 to the count while field ids do not, so the loop walks
        // positions and asks for the id at each.
        cFld* fld = f->File_Fld(f->File_Fld_ID(p));
        std::string n;
        if (fld) fld->Fld_Name().Str_Get(n);
        if (fld && n == name) return fld->Fld_ID();
    }
    // 0 means not found, also when the document lacks the file. Tests use it to show that a field
    // was left out.
    return 0;
}

// This has to match the names AddOldField gives, as it is how a field is recognised after its id
// changed: file 1 and old id 29 give "Custom 1/29".
std::string Name(UInt file, UInt id) { return "Custom " + std::to_string(file) + "/" + std::to_string(id); }

// A save dialog that answers with a path chosen by the test.
class ChosenPath : public IFileDialogHost {
public:
    // The object is the current dialog host from here until its destructor, which clears the host
    // and does not bring back an earlier one. With two of them alive, the later one answers.
    explicit ChosenPath(std::string p) : path(std::move(p)) { FileDialogHost_Set(this); }
    ~ChosenPath() override { FileDialogHost_Set(nullptr); }
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string&) override {
        return false;
    }
    // The proposed name is noted before the answer, so it can be checked after a cancelled dialog
    // too. An empty path plays the user cancelling.
    bool FileDialog_PutFile(const rFileDialogOptions& o, std::string& out) override {
        o.proposedName.Str_Get(proposed);
        out = path;
        return !path.empty();
    }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
    std::string path, proposed;
};

}  // namespace

// getNewFieldID looks up where an old field went, and getNextFieldID hands out the next id of the
// range for the field's type and records it for later lookups. The order of the calls matters,
// because each one that finds room advances a counter.
TEST(CustomFieldIDCounter, FixedMovesMapsAndSharedRanges) {
    CustomFieldIDCounter c;
    struct Case {
        UInt file, old, want;
    } fixed[] = {{1, 19, 49}, {1, 20, 50}, {4, 7, 16}, {4, 8, 17}, {4, 12, 0}, {7, 30, 0}, {2, 7, 0}};
    for (const auto& k : fixed) {
        SCOPED_TRACE(testing::Message() << k.file << "/" << k.old);
        // These answers exist before any id was handed out: bars 19 and 20 and activities 7 and 8
        // have fixed new ids, and a field without a move gives 0.
        EXPECT_EQ(c.getNewFieldID(k.file, k.old), k.want);
    }
    // The activity field 12 that was never renumbered is now recorded as 0.
    EXPECT_EQ(c.getNewFieldID(4, 12), 0);
    // Bars and activities share the text counter; resources have their own.
    EXPECT_EQ(c.getNextFieldID(FldTyp_Txt, 1, 30), 450);
    // The bars text field above took 450, so this activity note gets 451, which shows that text
    // and note fields draw on one counter.
    EXPECT_EQ(c.getNextFieldID(FldTyp_Note, 4, 9), 451);
    EXPECT_EQ(c.getNextFieldID(FldTyp_Txt, 7, 12), 450);
    EXPECT_EQ(c.getNextFieldID(FldTyp_Calculation, 7, 13), 780);
    EXPECT_EQ(c.getNextFieldID(FldTyp_URL, 1, 31), 700);
    // A bars date field has no range to draw on, nor has a number field of file 2 below. Both give
    // 0 without using up an id.
    EXPECT_EQ(c.getNextFieldID(FldTyp_Date, 1, 32), 0);
    EXPECT_EQ(c.getNextFieldID(FldTyp_Dbl, 2, 40), 0);
    // The lookups now return what was handed out above, including the 0 recorded for the date
    // field 32.
    EXPECT_EQ(c.getNewFieldID(1, 30), 450);
    EXPECT_EQ(c.getNewFieldID(4, 9), 451);
    EXPECT_EQ(c.getNewFieldID(1, 32), 0);
    // A hyperlink range of ten: the eleventh gets 0, recorded.
    for (UInt i = 0; i < 9; ++i) EXPECT_NE(c.getNextFieldID(FldTyp_URL, 4, UInt(100 + i)), 0);
    // One hyperlink id went to bars field 31 above and nine went to the loop, so old field 200
    // asks for the eleventh.
    EXPECT_EQ(c.getNextFieldID(FldTyp_URL, 4, 200), 0);
    EXPECT_EQ(c.getNewFieldID(4, 200), 0);
}

// Thirty bars fields and twenty activity fields fill the fifty ids 250 to 299 exactly. Bars go
// first: old 29 becomes 250 and old 58 becomes 279, then activity field 9 becomes 280 and 28
// becomes 299.
TEST(Conversion, FiftyNumberFieldsTakeTheRangeBarsFirst) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    for (UInt i = 0; i < 30; ++i) AddOldField(doc, kBarsFile, UInt(29 + i), FldTyp_Dbl);
    for (UInt i = 0; i < 20; ++i) AddOldField(doc, kActivitiesFile, UInt(9 + i), FldTyp_Dbl);
    AddBar(doc, true);
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 7), &err));
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(err, 0);
    for (UInt i = 0; i < 30; ++i)
        EXPECT_EQ(FieldIdNamed(back.get(), kBarsFile, Name(1, 29 + i)), 250 + i) << i;
    for (UInt i = 0; i < 20; ++i)
        EXPECT_EQ(FieldIdNamed(back.get(), kActivitiesFile, Name(4, 9 + i)), 280 + i) << i;
    // The built-in fields of the current schema are back under their ids.
    for (UInt id : {29, 37, 44, 49, 50, 57, 58, 59, 64})
        EXPECT_NE(back->DB_Fld(kBarsFile, id), nullptr) << id;
}

// Thirty bars fields leave twenty ids for the activities, whose fields 9 to 28 take them. Activity
// field 29 is the fifty-first, and it fails the whole read instead of being left out.
TEST(Conversion, TheFiftyFirstNumberFieldEndsTheReadWithError17) {
    ScriptedPrompts prompts;
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    for (UInt i = 0; i < 30; ++i) AddOldField(doc, kBarsFile, UInt(29 + i), FldTyp_Dbl);
    for (UInt i = 0; i < 30; ++i) AddOldField(doc, kActivitiesFile, UInt(9 + i), FldTyp_Dbl);
    Int err = 0;
    cVPlnDB* back = ReadOldDoc(WriteOldDoc(doc, 6), &err);
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(err, 17);
    // Nine more fields would find no id either, yet one message is shown, so the first shortage
    // ends the conversion.
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"ok 801/142"});
}

// A type without a range is treated differently from a range that is full: the field is dropped
// with a log line, no message appears and the document opens.
TEST(Conversion, ACustomFieldOfAKindWithoutARangeIsLeftOutAndTheRestConverted) {
    ScriptedPrompts prompts;
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    AddOldField(doc, kBarsFile, 29, FldTyp_Date);
    AddOldField(doc, kBarsFile, 30, FldTyp_Dbl);
    testsupport::LogCapture log;
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 6), &err));
    ASSERT_TRUE(back) << err;
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(FieldIdNamed(back.get(), kBarsFile, Name(1, 29)), 0);
    // The dropped date field used up no number id, so the number field after it still gets the
    // first one.
    EXPECT_EQ(FieldIdNamed(back.get(), kBarsFile, Name(1, 30)), 250);
    EXPECT_TRUE(log.contains("type without a range left out"));
}

// Eleven hyperlink fields meet a range of ten, so the conversion fails. This test goes through
// Open with a real file, to show that the failure also leaves nothing behind in the document
// manager.
TEST(Conversion, AFailedConversionOpensNothing) {
    ScriptedPrompts prompts;
    testsupport::TempDir dir("vantrel-conv");
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    for (UInt i = 0; i < 11; ++i) AddOldField(doc, kBarsFile, UInt(29 + i), FldTyp_URL);
    std::vector<char> bytes = WriteOldDoc(doc, 6);
    // The file: the version record, no header blocks (a 0 length), the document.
    std::vector<char> file(bytes.begin(), bytes.begin() + 28);
    // Four zero bytes are that length. They have to sit between the 28-byte version record and the
    // rest, as WriteOldDoc's bytes hold no header blocks.
    file.insert(file.end(), 4, '\0');
    file.insert(file.end(), bytes.begin() + 28, bytes.end());
    const std::string path = dir / "Old.vrl";
    pkgtest::WriteBytes(path, file);
    // The count is taken after the fixture's document was built, so any difference later comes
    // from the failed opening.
    const Long before = pkgtest::ManagedCount();
    cVPlnDB* opened = nullptr;
    EXPECT_NE(pkgtest::Open(path, &opened), 0);
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(pkgtest::ManagedCount(), before);
    EXPECT_EQ(prompts.shown.back(), "ok 801/144");
}

// The reader must return null and an error for a stream that ends early, never a partly filled
// document. The three cuts lose the last 3 bytes, the last 200 and half of the document, so the
// end is met at different depths.
TEST(Conversion, ACutOffOlderDocumentFailsWithTheStreamError) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    const UInt a = AddBar(doc, true), b = AddBar(doc, true);
    const std::vector<char> whole = WriteOldDoc(doc, 6, {{a, b}});
    for (size_t cut : {whole.size() - 3, whole.size() - 200, whole.size() / 2}) {
        SCOPED_TRACE(cut);
        // Starting from 0 makes the check below show that the reader itself reported an error.
        Int err = 0;
        cVPlnDB* back = ReadOldDoc(std::vector<char>(whole.begin(), whole.begin() + long(cut)), &err);
        EXPECT_EQ(back, nullptr);
        EXPECT_NE(err, 0);
    }
}

// The conversion is reached through a host that can be absent. The older document must then be
// refused with kErr_OldSection, not read as if its layout were current.
TEST(Conversion, WithoutTheHostAnOlderDocumentIsRefused) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    const std::vector<char> bytes = WriteOldDoc(doc, 7);
    DocConversionHost_Set(nullptr);
    Int err = 0;
    cVPlnDB* back = ReadOldDoc(bytes, &err);
    // The host goes back in before the checks, since the tests that follow need it for their
    // conversions.
    DocConversionHost_Set(&DocConversionHost_Package());
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(err, cVPlnDB::kErr_OldSection);
    // A current generation with an old section is refused the same way.
    DocConversionHost_Set(nullptr);
    // The last argument gives the document a current generation while its section stays at version
    // 7, so the section version alone is enough for the refusal.
    back = ReadOldDoc(WriteOldDoc(doc, 7, {}, {}, 16), &err);
    DocConversionHost_Set(&DocConversionHost_Package());
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(err, cVPlnDB::kErr_OldSection);
}

// Converted fields take the start of each range, and new fields fill the ids after them. Old bars
// fields 29 and 31 become 250 and 251, closing the gap between them, so the new number fields of
// the bars start at 252.
TEST(Conversion, TheCustomRangesAreFilledFromTheFirstFreeId) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    AddOldField(doc, kBarsFile, 29, FldTyp_Dbl);
    AddOldField(doc, kBarsFile, 31, FldTyp_Dbl);
    AddOldField(doc, kActivitiesFile, 9, FldTyp_Note);
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 6), &err));
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(FieldIdNamed(back.get(), kBarsFile, Name(1, 31)), 251);
    // The rows test range edges where converted fields matter: the activities start at 451 because
    // old note 9 took 450, while the resources start at 250 and 780, having had no custom field of
    // their own.
    struct Case {
        UInt file, id;
        Int type;
    } cases[] = {{1, 252, FldTyp_Dbl},   {1, 299, FldTyp_Dbl},   {4, 451, FldTyp_Note},
                 {4, 549, FldTyp_Note},  {4, 700, FldTyp_URL},   {1, 1730, FldTyp_Calculation},
                 {1, 890, FldTyp_Dur},   {7, 250, FldTyp_Dbl},   {7, 780, FldTyp_Calculation},
                 {1, 1310, FldTyp_Date}, {1, 1019, FldTyp_Time}, {4, 1880, FldTyp_Image}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << "/" << c.id);
        cFld* f = back->DB_Fld(c.file, c.id);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FieldType(), c.type);
    }
    // Date and time fields accept only dates and times; two number ranges show currency.
    for (const auto& [id, kind] : {std::pair<UInt, Int>{29, cFldChoicLMgr::kDatePicker},
                                   {30, cFldChoicLMgr::kTimePicker},
                                   {1310, cFldChoicLMgr::kDatePicker},
                                   {1019, cFldChoicLMgr::kTimePicker}}) {
        // Field 29 was a custom number field in the old document. Its id now belongs to a built-in
        // date field, so finding the date picker there also shows that the custom field moved out.
        cFldChoicLMgr* list = back->DB_Fld(kBarsFile, id)->Fld_ChoicLMgr();
        ASSERT_NE(list, nullptr) << id;
        EXPECT_EQ(list->FldChoicLMgr_Kind(), kind) << id;
    }
    for (const UInt id : {830u, 1619u}) {
        const rFldDisp d = back->DB_Fld(kBarsFile, id)->Fld_Dflt_FldDisp();
        EXPECT_EQ(d.bytes[1], 1) << id;
        EXPECT_EQ(d.Word(4), 2) << id;
    }
    // A custom flag of the activities defaults to "no".
    ASSERT_NE(back->DB_Fld(kActivitiesFile, 760), nullptr);
    EXPECT_NE(back->DB_Fld(kActivitiesFile, 760)->Fld_DBDflVal(), nullptr);
}

// The column records of the schedule view model showing (file, field).
std::vector<Long> ColumnsShowing(cVPlnDB* doc, UInt file, UInt field) {
    // The result holds line numbers, in ascending order, because tests follow one column through a
    // save by its line. A field can have several columns, and a missing view model gives an empty
    // list.
    std::vector<Long> lines;
    auto* sched = dynamic_cast<cSRpt*>(doc->DB_Rpt(1));
    cDynVLT* cols = sched ? sched->SRpt_ColTbl() : nullptr;
    for (Long n = 1; cols && n <= cols->mNumLines; ++n) {
        auto* col = reinterpret_cast<rColTL*>(cols->Line_Ptr(n));
        if (col && col->mFileID == file && col->mFldID == field) lines.push_back(n);
    }
    return lines;
}

// Whether a column record of the schedule view model for (file, field) is in its display order.
bool ColumnShown(cVPlnDB* doc, UInt file, UInt field) {
    auto* sched = dynamic_cast<cSRpt*>(doc->DB_Rpt(1));
    // The display table is separate from the table of column records, and each of its entries
    // leads to one record. A record that no entry leads to is a hidden column.
    cDynVLT* shown = sched ? sched->SRpt_ColDisTbl() : nullptr;
    for (Long r = 1; shown && r <= shown->mNumLines; ++r) {
        const rColTL* col = sched->SRpt_ColDisTbl_ColPtr(r);
        if (col && col->mFileID == file && col->mFldID == field) return true;
    }
    return false;
}

// Old field 35 becomes 250 and old field 250 becomes 251. A column must be mapped once from its
// old id: if the moves were applied one after the other, the column of 35 would go on from 250 to
// 251 and show the wrong field.
TEST(Conversion, ColumnsFollowTheirFieldsOnce) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    AddOldField(doc, kBarsFile, 35, FldTyp_Dbl);
    AddOldField(doc, kBarsFile, 250, FldTyp_Dbl);
    auto* sched = dynamic_cast<cSRpt*>(doc->DB_Rpt(1));
    ASSERT_NE(sched, nullptr);
    // The line of the column just added for each field (the view model may show some already).
    auto added = [&](UInt field) {
        // The lines are noted before adding, so the new column is the one line that was not there.
        // Searching by field alone could return a column the view model already had.
        const std::vector<Long> before = ColumnsShowing(doc, kBarsFile, field);
        EXPECT_NE(sched->SRpt_Add_Dflt_Col(kBarsFile, field, NilL), 0);
        for (Long line : ColumnsShowing(doc, kBarsFile, field))
            if (std::find(before.begin(), before.end(), line) == before.end()) return line;
        // 0 means that no new line appeared, which the assertion after the three calls turns into
        // a failure.
        return Long(0);
    };
    const Long col35 = added(35), col250 = added(250), col20 = added(20);
    ASSERT_TRUE(col35 && col250 && col20);
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 6), &err));
    ASSERT_TRUE(back) << err;
    // The check asks for the same line number as before the save, so it tells the moved column
    // from another one that shows the same field.
    auto shows = [&](Long line, UInt field) {
        const std::vector<Long> lines = ColumnsShowing(back.get(), kBarsFile, field);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(shows(col35, 250));
    EXPECT_TRUE(shows(col250, 251));
    // The old successor-text column shows the successor list field, under the old field's name.
    EXPECT_TRUE(shows(col20, 50));
    std::string name;
    back->DB_Fld(kBarsFile, 50)->Fld_Name().Str_Get(name);
    EXPECT_EQ(name, "Old link text 1/20");
    // New custom fields have columns of their own, 60 pixels wide, that cannot be deleted.
    const std::vector<Long> col299 = ColumnsShowing(back.get(), kBarsFile, 299);
    // (the fixture's document may keep a column of its own for the id: the new one comes last)
    ASSERT_FALSE(col299.empty());
    // Lines come back in ascending order, so the last one is the most recently added record.
    auto* c = reinterpret_cast<rColTL*>(
        dynamic_cast<cSRpt*>(back->DB_Rpt(1))->SRpt_ColTbl()->Line_Ptr(col299.back()));
    EXPECT_EQ(c->mWidth, 60);
    EXPECT_TRUE(c->mColFlag2);
    EXPECT_FALSE(c->mUseFldName);
    EXPECT_FALSE(ColumnShown(back.get(), kBarsFile, 299));
}

// The activity fields every read adds when missing get a column record that is not shown and
// cannot be deleted.
TEST(Conversion, AddedActivityFieldsGetAHiddenPermanentColumn) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    std::vector<Long> before[2];
    for (const UInt field : {18u, 19u}) {
        // Removing the field makes the read add it again. Its old column records can stay in the
        // table, so the lines still showing it are noted afterwards.
        doc->DB_File(kActivitiesFile)->File_Disp_Fld(field);
        // The index turns fields 18 and 19 into slots 0 and 1.
        before[field - 18] = ColumnsShowing(doc, kActivitiesFile, field);
    }
    Int err = -1;
    RetainPointer<cVPlnDB> back =
        RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteWithSectionVersion(doc, 10), &err));
    ASSERT_TRUE(back) << err;
    auto* sched = dynamic_cast<cSRpt*>(back->DB_Rpt(1));
    ASSERT_NE(sched, nullptr);
    for (const UInt field : {18u, 19u}) {
        SCOPED_TRACE(field);
        ASSERT_NE(back->DB_Fld(kActivitiesFile, field), nullptr);
        std::vector<Long> added = ColumnsShowing(back.get(), kActivitiesFile, field);
        // Taking out the lines known from before leaves those the read added, and exactly one is
        // expected for each field.
        for (Long line : before[field - 18])
            added.erase(std::remove(added.begin(), added.end(), line), added.end());
        ASSERT_EQ(added.size(), 1u);
        auto* col = reinterpret_cast<rColTL*>(sched->SRpt_ColTbl()->Line_Ptr(added[0]));
        EXPECT_TRUE(col->mColFlag2);
        EXPECT_FALSE(ColumnShown(back.get(), kActivitiesFile, field));
    }
}

TEST(Conversion, TheOldBuiltInFieldsOfferedByTheViewsAreReportable) {
    const struct {
        UInt file, id;
        bool reportable;
    } cases[] = {{kActivitiesFile, 2, true}, {kActivitiesFile, 3, false}, {kBarsFile, 3, true},
                 {kBarsFile, 22, true},      {kBarsFile, 24, false},      {kResourcesFile, 2, true},
                 {kResourcesFile, 9, false}};
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    for (const auto& c : cases) {
        ASSERT_NE(doc->DB_Fld(c.file, c.id), nullptr) << c.file << "/" << c.id;
        // Each field is saved with the opposite of the expected value, so a flag that was merely
        // kept from the file would fail the check.
        doc->DB_Fld(c.file, c.id)->Fld_Set_Visible(!c.reportable);
    }
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 6), &err));
    ASSERT_TRUE(back) << err;
    for (const auto& c : cases)
        EXPECT_EQ(back->DB_Fld(c.file, c.id)->Fld_Visible(), c.reportable) << c.file << "/" << c.id;
}

// The names of the custom fields come from the dialog strings host. Without it the read must fail
// as a whole with kErr_V9_MissingNames, and not produce fields without names.
TEST(Conversion, WithoutTheCustomFieldNamesNothingOpens) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    const std::vector<char> bytes = WriteOldDoc(doc, 6);
    // The host is remembered and restored straight after the read, before any check. The bytes
    // were written earlier, so its absence affects the reading alone.
    IDialogStringsHost* strings = DialogStringsHost_Get();
    DialogStringsHost_Set(nullptr);
    Int err = 0;
    cVPlnDB* back = ReadOldDoc(bytes, &err);
    DialogStringsHost_Set(strings);
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(err, kErr_V9_MissingNames);
}

// One save carries references of several kinds. Bars 19 becomes 49 and activity 7 becomes 16 by
// fixed moves, and custom bars field 29 becomes 250 by renumbering. A time period sum that names
// bars 19 must still name 19 afterwards.
TEST(Conversion, FilterAndSortLinesFollowTheFixedMovesTimePeriodSumsKeepThem) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    AddOldField(doc, kBarsFile, 29, FldTyp_Dbl);
    auto* sched = dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(1));
    ASSERT_NE(sched, nullptr);
    cVPlnFilterTbl* filters = sched->VPlnSRpt_FilterTbl();
    ASSERT_TRUE(filters && filters->VPlnFilterTbl_NumFilters() > 0);
    // The first filter with lines: its first names bars field 19, its last the custom field 29.
    Long which = 0;
    // Two lines are needed, one for each kind of move, so filters with fewer lines are passed
    // over. The position found here is used again in the document read back.
    for (Long n = 1; n <= filters->VPlnFilterTbl_NumFilters() && !which; ++n)
        if (filters->VPlnFilterTbl_Filter(n)->VPlnFilter_NumLines() >= 2) which = n;
    ASSERT_NE(which, 0);
    cFltrLinesTbl* lines = filters->VPlnFilterTbl_Filter(which)->VPlnFilter_Lines();
    lines->FltrLinesTbl_TL(1)->mFileID = 1;
    lines->FltrLinesTbl_TL(1)->mFldID = 19;
    lines->FltrLinesTbl_TL(2)->mFileID = 1;
    lines->FltrLinesTbl_TL(2)->mFldID = 29;
    cVPlnSortTbl* sorts = sched->VPlnSRpt_SortTbl();
    ASSERT_TRUE(sorts && sorts->mNumLines > 0 && sorts->VPlnSortTbl_Sort(1)->VPlnSort_NumLines() > 0);
    sorts->VPlnSortTbl_Sort(1)->VPlnSort_SortTLPtr(1)->fileID = 4;
    sorts->VPlnSortTbl_Sort(1)->VPlnSort_SortTLPtr(1)->fldID = 7;
    // Calendar-view labels: a custom field and a built-in one.
    cCalViewProp* cal = dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(1))->VPlnSRpt_CalViewProp();
    ASSERT_NE(cal, nullptr);
    // The existing labels are removed from the front until none is left. The positions checked
    // after the read are then known: 1 is the custom field and 2 the built-in one.
    while (cal->CalViewProp_Num_LblFlds() > 0) {
        Long f = 0, d = 0;
        cal->CalViewProp_Get_LblFld(1, &f, &d);
        cal->CalViewProp_Remove_LblFld(f, d);
    }
    cal->CalViewProp_Add_LblFld(1, 29);
    cal->CalViewProp_Add_LblFld(1, 5);
    // A summary the view model already has is used again, and one is created just when there is
    // none.
    cTimePeriodSummary* tps =
        sched->SRpt_TimePerSum() ? sched->SRpt_TimePerSum() : sched->SRpt_Init_New_TimePerSum();
    ASSERT_NE(tps, nullptr);
    const UInt row = tps->TimePerSum_Add_Dflt_TimePerSumRow(1, 0);
    ASSERT_NE(row, 0);
    ASSERT_NE(tps->TimePerSum_Row(row)->TimePerSumRow_Add_Dflt_Sum(0, 1, 19, 0, 0), nullptr);
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 6), &err));
    ASSERT_TRUE(back) << err;
    auto* bsched = dynamic_cast<cVPlnSRpt*>(back->DB_Rpt(1));
    cFltrLinesTbl* blines = bsched->VPlnSRpt_FilterTbl()->VPlnFilterTbl_Filter(which)->VPlnFilter_Lines();
    EXPECT_EQ(blines->FltrLinesTbl_TL(1)->mFldID, 49);
    EXPECT_EQ(blines->FltrLinesTbl_TL(2)->mFldID, 250);
    cCalViewProp* bcal = bsched->VPlnSRpt_CalViewProp();
    Long f = 0, d = 0;
    ASSERT_EQ(bcal->CalViewProp_Num_LblFlds(), 2);
    bcal->CalViewProp_Get_LblFld(1, &f, &d);
    // The custom label followed its field to 250, while the built-in field 5 has no new id and
    // stays as it was.
    EXPECT_EQ(d, 250);
    bcal->CalViewProp_Get_LblFld(2, &f, &d);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(bsched->VPlnSRpt_SortTbl()->VPlnSortTbl_Sort(1)->VPlnSort_SortTLPtr(1)->fldID, 16);
    cTimePeriodSummary* btps = bsched->SRpt_TimePerSum();
    ASSERT_NE(btps, nullptr);
    bool found = false;
    // The loop runs over row ids, and the test on r passes over an id without a row.
    for (Long id = 1; id <= btps->TimePerSum_Num_RowIDs(); ++id) {
        cTimePerSumRow* r = btps->TimePerSum_Row(UInt(id));
        for (Long k = 1; r && k <= r->TimePerSumRow_Num_Sums(); ++k) {
            UInt f = 0, d = 0;
            r->TimePerSumRow_Sum(k)->TimePerSumSum_Get_FileID_FldID(&f, &d);
            if (f == 1 && d == 19) found = true;
        }
    }
    // A sum that had followed the fixed move would name 49 here, and nothing would be found.
    EXPECT_TRUE(found);
}

// Old documents keep the unit of a duration on the column, and the field takes it over as its
// default display. Columns are applied in order, so with units 9 and then 7 the field ends at 7.
TEST(Conversion, DurationColumnsGiveTheirUnitToTheirField) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    // A duration field of the document with two columns: the last one's unit wins.
    AddOldField(doc, kBarsFile, 890, FldTyp_Dur);
    auto* sched = dynamic_cast<cSRpt*>(doc->DB_Rpt(1));
    ASSERT_NE(sched, nullptr);
    for (Int unit : {9, 7}) {
        const UInt col = sched->SRpt_Add_Dflt_Col(kBarsFile, 890, NilL);
        ASSERT_NE(col, 0);
        // Word 0 of the display record holds the unit. The same word is read from the field's
        // default display at the end.
        sched->SRpt_ColID_ColPtr(col)->mFldDisp.Set_Word(0, unit);
    }
    // A current generation: no renumbering, and so no new columns for the custom fields.
    Int err = -1;
    RetainPointer<cVPlnDB> back =
        RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 7, {}, {}, 16), &err));
    ASSERT_TRUE(back) << err;
    ASSERT_NE(back->DB_Fld(kBarsFile, 890), nullptr);
    EXPECT_EQ(back->DB_Fld(kBarsFile, 890)->Fld_Dflt_FldDisp().Word(0), 7);
}

TEST(Conversion, ConsolidatedFilesTakeTheProjectCalendar) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    ConsolidationManager::FileInfo info;
    info.path = L"/p/sub";
    info.name = L"Sub";
    // This id is there to be replaced: the entry must come back with the project calendar id of
    // the document that was read, whatever that id is.
    info.projectCalendarId = 77;
    doc->getConsolidationManager()->insertFile(L"GUID-1", info);
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 7), &err));
    ASSERT_TRUE(back) << err;
    ConsolidationManager::FileInfo got;
    ASSERT_TRUE(back->getConsolidationManager()->getFileInfo(L"GUID-1", got));
    EXPECT_EQ(got.projectCalendarId, back->getWorkCalendarDB()->getProjectCalendarId());
}

// Of the four cells, two survive. The resource cell and the one naming the missing bars field 40
// go, activity field 8 becomes 17, and the cell of file 2 stays as it is.
TEST(Conversion, BarStyleCellsFollowTheirFieldsOrGo) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    cFileObj* styles = doc->DB_File(kBarStylesFile);
    // Record ids can have gaps, so the search moves past free ones to the first style in use.
    UInt style = 1;
    while (style <= styles->File_Highest_RecID() && styles->File_Record_Free(style, nullptr)) ++style;
    ASSERT_LE(style, styles->File_Highest_RecID());
    // A resource field, activity field 8, a custom bars field that no longer exists, a text block field.
    const UInt pairs[][2] = {{7, 2}, {4, 8}, {1, 40}, {2, 5}};
    // A cell is 88 bytes, with the file id in the two bytes at 84 and the field id in the two at
    // 86. Byte 0 gets the number 1 to 4, so that a surviving cell can be recognised.
    std::vector<char> cells(88 * 4, 0);
    for (int c = 0; c < 4; ++c) {
        cells[size_t(88 * c)] = char(c + 1);
        std::memcpy(&cells[size_t(88 * c + 84)], &pairs[c][0], 2);
        std::memcpy(&cells[size_t(88 * c + 86)], &pairs[c][1], 2);
    }
    doc->DB_Put_Value(kBarStylesFile, 17, style, rValue(cells.data(), 0, Long(cells.size())));
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 6), &err));
    ASSERT_TRUE(back) << err;
    rValue kept;
    back->DB_Get_Value(kBarStylesFile, kBarStylesFile, 17, style, false, kept);
    // Two cells of 88 bytes are left.
    ASSERT_EQ(kept.size, 176);
    UInt file = 0, field = 0;
    std::memcpy(&file, kept.bytes() + 84, 2);
    std::memcpy(&field, kept.bytes() + 86, 2);
    // Mark 2 shows that the first cell kept is the second one written, now naming field 17 in
    // place of 8.
    EXPECT_EQ(kept.bytes()[0], 2);
    EXPECT_EQ(file, 4);
    EXPECT_EQ(field, 17);
    std::memcpy(&file, kept.bytes() + 88 + 84, 2);
    std::memcpy(&field, kept.bytes() + 88 + 86, 2);
    EXPECT_EQ(file, 2);
    EXPECT_EQ(field, 5);
}

// The formula fields that follow (file, field), from the formula or the schedule's own manager.
std::vector<std::pair<UInt, UInt>> Dependents(cVPlnDB* doc, UInt file, UInt field, bool schedules = false) {
    std::vector<std::pair<UInt, UInt>> out;
    // Formula fields and the schedule's own calculated fields are tracked by different managers,
    // and the flag picks which one is asked.
    const cDBCalcMgr* mgr = schedules ? static_cast<cDBCalcMgr*>(doc->DB_AppDynCalcMgr()) : doc->DB_CalcMgr();
    // A null table simply means that nothing follows the field, so the result is empty.
    const cVLT* list = mgr ? mgr->DBCalcMgr_FileFld_UpdateTbl(file, field) : nullptr;
    for (Long n = 1; list && n <= list->mNumLines; ++n) {
        UInt pair[2] = {0, 0};
        // An entry starts with two 2-byte ids, file and then field, which are copied out together
        // as four bytes.
        std::memcpy(pair, list->L_Ptr(n), 4);
        out.emplace_back(pair[0], pair[1]);
    }
    return out;
}

// The tokens of a formula's field references, (file, field) each.
std::vector<std::pair<UInt, UInt>> FormulaFields(cVPlnDB* doc, UInt file, UInt field) {
    std::vector<std::pair<UInt, UInt>> out;
    auto* f = dynamic_cast<cCalculationFld*>(doc->DB_Fld(file, field));
    cDBFldCalc* calc = f ? f->CalculationFld_Calc() : nullptr;
    for (Long n = 1; calc && n <= calc->Calculation_NumTokens(); ++n) {
        // Operators, numbers and function names are tokens too, but just the field tokens carry a
        // reference.
        if (calc->Calculation_Token(n).kind != Tok_Field) continue;
        Long offset = 0, len = 0;
        char* ptr = nullptr;
        // The value block of a token has the token's own number. A reference is exactly four
        // bytes, a file id and a field id, and a block of another length is skipped.
        if (!calc->Calculation_ValBlks()->IB_Get_Blk(n, false, &offset, &ptr, &len) || len != 4) continue;
        UInt pair[2] = {0, 0};
        std::memcpy(pair, ptr, 4);
        out.emplace_back(pair[0], pair[1]);
    }
    return out;
}

// A formula stores its references as ids, so they have to be rewritten when fields move, within
// the bars file and across files. The test then evaluates a converted formula to show that it
// works and not just that its tokens look right.
TEST(Conversion, FormulasFollowTheFieldsTheyName) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    AddOldField(doc, kBarsFile, 29, FldTyp_Dbl);
    AddOldField(doc, kBarsFile, 30, FldTyp_Calculation);
    ASSERT_EQ(pkgtest::SetBarsFormula(doc, 30, "[Custom 1/29] * 2 + Length([Old link text 1/19])"), 0);
    // The references are checked before the save as well, so that a wrong result later can be put
    // down to the conversion.
    ASSERT_EQ(FormulaFields(doc, kBarsFile, 30), (std::vector<std::pair<UInt, UInt>>{{1, 29}, {1, 19}}));
    // A formula naming resource field 12 (a custom field of the old resources file).
    AddOldField(doc, kResourcesFile, 12, FldTyp_Txt);
    AddOldField(doc, kBarsFile, 31, FldTyp_Calculation);
    // The formula is first entered with a bars field, and its stored reference is then overwritten
    // with resource field 12. That gives a reference into another file without having to enter one
    // by name.
    ASSERT_EQ(pkgtest::SetBarsFormula(doc, 31, "Length([Old link text 1/20])"), 0);
    {
        cDBFldCalc* calc = dynamic_cast<cCalculationFld*>(doc->DB_Fld(kBarsFile, 31))->CalculationFld_Calc();
        for (Long n = 1; n <= calc->Calculation_NumTokens(); ++n) {
            Long offset = 0, len = 0;
            char* ptr = nullptr;
            if (calc->Calculation_Token(n).kind != Tok_Field ||
                !calc->Calculation_ValBlks()->IB_Get_Blk(n, false, &offset, &ptr, &len))
                continue;
            const UInt pair[2] = {kResourcesFile, 12};
            // The four bytes are replaced in place, so the block keeps its length and the token
            // table stays valid.
            std::memcpy(ptr, pair, 4);
        }
    }
    ASSERT_EQ(FormulaFields(doc, kBarsFile, 31), (std::vector<std::pair<UInt, UInt>>{{7, 12}}));
    const UInt bar = AddBar(doc, false);
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 6), &err));
    ASSERT_TRUE(back) << err;
    ASSERT_EQ(FieldIdNamed(back.get(), kBarsFile, Name(1, 29)), 250);
    // Calculations have a range of their own: old field 30 gets 1730 and old field 31 gets 1731,
    // the id used for the second formula below.
    ASSERT_EQ(FieldIdNamed(back.get(), kBarsFile, Name(1, 30)), 1730);
    EXPECT_EQ(FormulaFields(back.get(), kBarsFile, 1730),
              (std::vector<std::pair<UInt, UInt>>{{1, 250}, {1, 49}}));
    ASSERT_EQ(FieldIdNamed(back.get(), kResourcesFile, Name(7, 12)), 450);
    EXPECT_EQ(FormulaFields(back.get(), kBarsFile, 1731), (std::vector<std::pair<UInt, UInt>>{{7, 450}}));
    auto* moved = dynamic_cast<cCalculationFld*>(back->DB_Fld(kBarsFile, 1730));
    ASSERT_NE(moved, nullptr);
    // The formula object keeps the id of its own field, which has to move along with the field.
    EXPECT_EQ(moved->CalculationFld_Calc()->DBFldCalc_FldID(), 1730u);
    // The formula reads the renumbered field, and a change of that field recomputes it.
    back->DB_Put_Value(kBarsFile, 250, bar, back->DB_Fld(kBarsFile, 250)->Fld_Conv_Dbl_To_Val(4.0));
    ASSERT_TRUE(moved->CalculationFld_Evaluate_Record(bar));
    // The bar has no links, so its predecessor text is empty with length 0, and 4.0 * 2 + 0 gives
    // 8.
    EXPECT_EQ(moved->Fld_Conv_Val_To_Dbl(moved->Fld_Get_Value(bar, false)), 8.0);
    // A single entry under the new id shows that the dependency was registered once, for the
    // formula's new id too.
    EXPECT_EQ(Dependents(back.get(), kBarsFile, 250), (std::vector<std::pair<UInt, UInt>>{{1, 1730}}));
}

// Version 6 starts from the old ids 29 and 30 and is renumbered, while version 10 already uses 250
// and 1730. Both have to end with the same dependency, so the checks after the read need no
// distinction.
TEST(Conversion, AReadDocumentKeepsWhatItsFormulasDependOn) {
    for (const Int version : {6, 10}) {
        SCOPED_TRACE(version);
        cVPlnDB* doc = version == 6 ? NewOldSchemaDoc() : BUILD_VPlnDB(false);
        ASSERT_NE(doc, nullptr);
        const UInt number = version == 6 ? 29 : 250, formula = version == 6 ? 30 : 1730;
        if (version == 6) {
            AddOldField(doc, kBarsFile, number, FldTyp_Dbl);
            AddOldField(doc, kBarsFile, formula, FldTyp_Calculation);
        }
        std::string name;
        // The name is taken from the field because the two documents name it differently, and the
        // formula refers to it by name.
        doc->DB_Fld(kBarsFile, number)->Fld_Name().Str_Get(name);
        ASSERT_EQ(pkgtest::SetBarsFormula(doc, formula, ("[" + name + "] + 1").c_str()), 0);
        ASSERT_EQ(Dependents(doc, kBarsFile, number), (std::vector<std::pair<UInt, UInt>>{{1, formula}}));
        Int err = -1;
        RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(
            ReadOldDoc(version == 6 ? WriteOldDoc(doc, 6) : WriteWithSectionVersion(doc, 10), &err));
        ASSERT_TRUE(back) << err;
        EXPECT_EQ(Dependents(back.get(), kBarsFile, 250), (std::vector<std::pair<UInt, UInt>>{{1, 1730}}));
        // The schedule's own dependencies are there too.
        EXPECT_FALSE(Dependents(back.get(), kBarsFile, 6, true).empty());
    }
}

TEST(Conversion, Version10AddsTheDefaultBarStyleFirstAndMendsOutlinesAndFills) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    const UInt style = doc->VPlnDB_Get_First_BarStyleID();
    ASSERT_NE(style, 0u);
    // The appearance records are plain bytes, so 2-byte values are copied in and out and not read
    // through a cast pointer, which could be misaligned.
    const auto word = [](const Char* at) {
        Int v = 0;
        std::memcpy(&v, at, 2);
        return v;
    };
    const auto setWord = [](Char* at, Int v) { std::memcpy(at, &v, 2); };
    rBarStyle before;
    ASSERT_TRUE(doc->VPlnDB_Get_BarStyle(style, &before, false, false));
    // Scheduled part: start point 5 and end point 13 without outline, the body in pattern 20.
    setWord(before.parts[0].startAppearance + 8, 0);
    setWord(before.parts[0].endAppearance + 8, 0);
    // Pattern 20 must come back as pattern 1, and the colour word at offset 16, set to 0 here,
    // must then hold the red part of white.
    setWord(before.parts[0].bodyAppearance + 2, 20);
    setWord(before.parts[0].bodyAppearance + 16, 0);
    const Int points[6] = {5, 13, 1, 2, 1, 2};
    doc->VPlnDB_Enter_BarStyle(&before, points, style, false);
    // The number of styles is noted before the save, as the read is expected to add exactly one.
    const Long oldStyles = doc->VPlnDB_BarStyleOrdTbl()->mNumLines;
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 7), &err));
    ASSERT_TRUE(back) << err;
    const cVLT* order = back->VPlnDB_BarStyleOrdTbl();
    ASSERT_EQ(order->mNumLines, oldStyles + 1);
    UInt first = 0;
    // The order table starts with the id of the added style. It must be the document's default
    // style and must not have taken the place of the existing one.
    std::memcpy(&first, order->L_Ptr(1), 2);
    EXPECT_EQ(back->getDefaultBarStyleId(), Long(first));
    EXPECT_NE(first, style);
    rBarStyle after;
    ASSERT_TRUE(back->VPlnDB_Get_BarStyle(style, &after, false, false));
    EXPECT_EQ(word(after.parts[0].startAppearance + 8), 100);
    EXPECT_EQ(word(after.parts[0].endAppearance + 8), 0);
    EXPECT_EQ(word(after.parts[0].bodyAppearance + 2), 1);
    UInt r = 0, g = 0, b = 0;
    cZOVColor::white.GetRGBColor(&r, &g, &b, cZOVColor::white.Is16Bit());
    EXPECT_EQ(UInt(word(after.parts[0].bodyAppearance + 16)), r);
    EXPECT_EQ(back->DB_Get_Int(kBarStylesFile, kBarStylesFile, 1, style), 5);
}

TEST(Conversion, Version10SetsTheSchedulingOptionsOfEveryBarAndNamesResources) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    std::vector<UInt> bars;
    for (int i = 0; i < 3; ++i) bars.push_back(AddBar(doc, true));
    // This resource gets no name, so the read has to provide one. The other keeps "Crane", which
    // shows that existing names are left alone.
    const UInt nameless = doc->DB_File(kResourcesFile)->File_New_RecID();
    const UInt named = doc->DB_File(kResourcesFile)->File_New_RecID();
    doc->setResourceName(named, L"Crane");
    // The same document is written in both versions, since version 6 runs through more steps than
    // 7 and must end with the same options.
    for (Int v : {7, 6}) {
        SCOPED_TRACE(v);
        Int err = -1;
        RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, v), &err));
        ASSERT_TRUE(back) << err;
        EXPECT_TRUE(back->isFixedDuration());
        std::wstring name;
        back->getResourceName(named, name);
        EXPECT_EQ(name, L"Crane");
        back->getResourceName(nameless, name);
        // The exact name given is left open: it must not be empty or repeat the other resource's
        // name.
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name, L"Crane");
        // Each resource has a work calendar of its own, named after it, based on the default
        // resource base calendar.
        for (UInt r : {named, nameless}) {
            std::wstring who;
            back->getResourceName(r, who);
            // Field 16 of a resource holds the id of its work calendar.
            const Long own = back->DB_Get_Long(kResourcesFile, kResourcesFile, 16, r);
            ASSERT_TRUE(back->getWorkCalendarDB()->hasWorkCalendar(own)) << r;
            cWrkCal* cal = back->getWorkCalendarDB()->getWorkCalendar(own);
            std::wstring calName;
            cal->getCalendarName().Str_Get(calName);
            EXPECT_EQ(calName, who);
            EXPECT_EQ(cal->getCalendarType(), cWrkCal::kResourceCalendarType);
        }
        // The bars are checked one by one because the options are stored for each bar, apart from
        // the fixed-duration setting of the document checked above.
        for (UInt bar : bars) {
            EXPECT_TRUE(back->isIgnoreResourceCalendars(bar)) << bar;
            EXPECT_FALSE(back->isEffortDriven(bar)) << bar;
            EXPECT_TRUE(back->isFixedDuration(bar)) << bar;
        }
    }
}

TEST(Conversion, DaysOfAnOldResourceCalendarLikeTheBaseFollowIt) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    cFileObj* rsrcs = doc->DB_File(kResourcesFile);
    // The old calendar field needs id 10, so a field that already holds it is removed first. The
    // assertion below checks that the new field really got that id.
    if (rsrcs->File_Fld(10)) rsrcs->File_Disp_Fld(10);
    const cStr fieldName("Old calendar");
    ASSERT_EQ(
        rsrcs->File_Add_Fld(cFld::initializeNewField(new cRsrcWrkCalFld, &fieldName, false, false), 0, 10),
        10);
    const UInt r = rsrcs->File_New_RecID();
    doc->setResourceName(r, L"Crane");
    // The old calendar: the standard week of the base, but Tuesday works 9:00 to 12:00 only.
    cObj* old = nullptr;
    {
        auto* cal = new cWrkCal(doc);
        cal->initStandard();
        rWrkDay tuesday;
        // Times are minutes from midnight: 540 is 9:00 and 720 is 12:00, which makes 180 minutes
        // of work.
        tuesday.setShift(0, 540, 720);
        // Days are numbered from Sunday as 1, so Tuesday is 3, and the Monday checked below is 2.
        cal->setStandardDay(3, tuesday);
        old = cal;
    }
    ASSERT_EQ(doc->DB_Put_Value(kResourcesFile, 10, r, ObjRef_Value(&old)), 0);
    Int err = -1;
    RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 7), &err));
    ASSERT_TRUE(back) << err;
    const Long own = back->DB_Get_Long(kResourcesFile, kResourcesFile, 16, r);
    ASSERT_TRUE(back->getWorkCalendarDB()->hasWorkCalendar(own));
    const cWrkCal* cal = back->getWorkCalendarDB()->getWorkCalendar(own);
    // Monday equals the base calendar's day, so it is stored as default and takes its hours from
    // the base. Tuesday differs and must keep its own 180 minutes.
    EXPECT_TRUE(cal->getStandardDay(2, false).isDefault());
    EXPECT_FALSE(cal->getStandardDay(3, false).isDefault());
    EXPECT_EQ(cal->getStandardDay(3, false).getTotalMinutes(), 180);
    // With its content moved to the work calendar, the old field must be gone.
    EXPECT_EQ(back->DB_Fld(kResourcesFile, 10), nullptr);
}

// An assignment as releases before the current scheduling model stored it: an effort per
// period of a time unit in place of a contour.
class OldPeriodAssignment : public cAssignment {
public:
    // The base class gets ordinary values so that the object is a valid assignment in memory. The
    // members repeat what the old layout needs when the object is written.
    OldPeriodAssignment(IEngineDocument* doc, UInt resource, UInt bar, Int unit, std::vector<Long> values)
        : cAssignment(doc, resource, bar, 2400.0, 1.0), mResource(resource), mBar(bar), mUnit(unit),
          mValues(std::move(values)) {}
    Int Obj_ApndTo_RWBf(cRWBf* s) override {
        // The call goes straight to cObj and passes over cAssignment, which would write its own
        // layout here.
        Int err = cObj::Obj_ApndTo_RWBf(s);
        // The values carry no names in the stream, so their order and types are the format: moving
        // one line would make the reader take each later value for another. After a first error
        // nothing more is written and that error is returned.
        if (!err) err = s->RWBf_Apnd_Int(1);
        if (!err) err = s->RWBf_Apnd_UInt(mResource);
        if (!err) err = s->RWBf_Apnd_UInt(mBar);
        if (!err) err = s->RWBf_Apnd_Double(1.0);
        for (int k = 0; k < 4 && !err; ++k) err = s->RWBf_Apnd_Bool(Bool(0));
        if (!err) err = s->RWBf_Apnd_Double(0.0);
        if (!err) err = RsrcRate_Apnd_To_RWBf(s, rRsrcRateData());
        if (!err) err = RsrcRate_Apnd_To_RWBf(s, rRsrcRateData());
        if (!err) err = s->RWBf_Apnd_ULong(1);
        if (!err) err = s->RWBf_Apnd_Int(0);
        if (!err) err = s->RWBf_Apnd_Int(mUnit);
        // The count comes before the values, so the reader knows how many periods follow.
        if (!err) err = s->RWBf_Apnd_Long(Long(mValues.size()));
        for (Long v : mValues)
            if (!err) err = s->RWBf_Apnd_Long(v);
        return err;
    }

private:
    UInt mResource, mBar;
    Int mUnit;
    std::vector<Long> mValues;
};

// The table separates a period without a value, NilL, from one with a value of 0. Two NilL periods
// leave the assignment without a custom contour, but NilL followed by 0 makes one, because no work
// on the second day is a statement about that day.
TEST(Conversion, OldPeriodEffortsBecomeTheAssignmentsContour) {
    constexpr Int kDays = 2;
    const struct {
        const char* name;
        std::vector<Long> values;
        bool contoured;
    } cases[] = {
        {"no period given", {NilL, NilL}, false},
        {"a period of no work is a period of its own", {NilL, 0}, true},
        {"work in the first two days", {240, 480}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cVPlnDB* doc = NewOldSchemaDoc();
        ASSERT_NE(doc, nullptr);
        const UInt bar = AddBar(doc, true);
        const UInt r = doc->DB_File(kResourcesFile)->File_New_RecID();
        doc->setResourceName(r, L"Crane");
        doc->getAssignDB()->AssignDB_Add_Assignment(new OldPeriodAssignment(doc, r, bar, kDays, c.values), 0,
                                                    0);
        Int err = -1;
        RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 7), &err));
        ASSERT_TRUE(back) << err;
        cAssignment* a = back->getAssignDB()->getAssignmentByPosition(bar, 1);
        ASSERT_NE(a, nullptr);
        // The old efforts must have been used up by the conversion, whether or not they led to a
        // contour.
        EXPECT_TRUE(a->getLegacyAllocations().empty());
        EXPECT_EQ(a->getWorkContourType() == kCustomContour, c.contoured);
    }
}

// Covers the steps that depend on each other: empty bars go first, links that would close a loop
// are removed and reported, and link texts are computed with the final rows. The dialog host is
// needed because the report offers to save its list.
TEST(Conversion, Version9RemovesEmptyBarsAndCyclicLinks) {
    ScriptedPrompts prompts;
    ChosenPath dialog("");  // the report's file is not kept
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    const UInt a = AddBar(doc, true), b = AddBar(doc, true), empty = AddBar(doc, false),
               c = AddBar(doc, true);
    UInt emptyAct = 0;
    // The activity's id is fetched now, as the bar it belongs to will not be in use after the
    // read.
    doc->getBarActivityID(empty, emptyAct);
    // The activities on the schedule's lines, in order.
    IDocumentViewModel* vm = doc->VPlnDB_SchedViewModel();
    ASSERT_NE(vm, nullptr);
    for (UInt bar : {a, b, empty, c}) {
        UInt act = 0;
        doc->getBarActivityID(bar, act);
        vm->insertRecord(act, vm->lineCount() + 1);
    }
    // a <-> b both ways; a -> c; a predecessor line of c naming b without a successor line,
    // and one naming a bar that is not there.
    const std::vector<rOldLink> links = {{a, b}, {b, a}, {a, c, kLink_StartToStart, 60}, {a, 950}};
    Int err = -1;
    RetainPointer<cVPlnDB> back =
        RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteOldDoc(doc, 6, links, {{b, c}, {900, c}}), &err));
    ASSERT_TRUE(back) << err;
    EXPECT_FALSE(back->isBarInUse(empty));
    // 0 means that the empty bar has no row in the schedule any more.
    EXPECT_EQ(back->VPlnDB_Activity_VisItem_ItemNum(emptyAct, 1, empty), 0);
    auto* sched = dynamic_cast<cVPlnSRpt*>(back->DB_Rpt(1));
    ASSERT_NE(sched, nullptr);
    // The links are taken in order: a to b is kept, and b to a, which would close the loop, is the
    // one removed.
    EXPECT_TRUE(sched->isLinked(a, b));
    EXPECT_FALSE(sched->isLinked(b, a));
    EXPECT_TRUE(sched->isLinked(a, c));
    // The successor line naming a bar that is not there is skipped.
    SuccessorsTable succs;
    back->getSuccessorsTable(a, succs);
    // Bar a had three successor lines, to b, c and the missing 950, and the first two remain.
    EXPECT_EQ(succs.mNumLines, 2);
    EXPECT_FALSE(sched->isLinked(a, 950));
    PredecessorsTable preds;
    back->getPredecessorsTable(c, preds);
    // Neither extra predecessor line survives, so c is left with a alone. That line has to carry
    // the type and the lag of 60 from the successor side.
    ASSERT_EQ(preds.mNumLines, 1);
    const rPredLinkTL line = preds.Line(1);
    const UInt predId = line.id;
    const Int type = line.link.type;
    const Long lag = line.link.lag, lagCalendar = line.link.lagCalendar;
    EXPECT_EQ(predId, a);
    EXPECT_EQ(type, kLink_StartToStart);
    EXPECT_EQ(lag, 60);
    EXPECT_EQ(lagCalendar, kLagCal_Default);
    ASSERT_EQ(prompts.shown.size(), 1u);
    // The message lists the removed link by the rows of its bars, then the save dialog comes
    // with the proposed name.
    UInt actA = 0, actB = 0;
    back->getBarActivityID(a, actA);
    back->getBarActivityID(b, actB);
    // Rows of 0 would make the expected message meaningless, so both are checked before it is put
    // together.
    ASSERT_TRUE(back->getRowID(actA) != 0 && back->getRowID(actB) != 0);
    EXPECT_EQ(prompts.shown[0],
              "box Some links of this older document would have made a loop of links and were "
              "removed:|\n\nPredecessor: " +
                  std::to_string(back->getRowID(actB)) +
                  "    Successor: " + std::to_string(back->getRowID(actA)) + "\n\n");
    EXPECT_EQ(dialog.proposed, "Removed Links.txt");
    // The link texts name the rows the bars got after their links: each stored text is the one
    // computed now, and the predecessor text of c names the row of a.
    for (UInt text : {49u, 50u}) {
        auto* field = dynamic_cast<cCalcFld*>(back->DB_Fld(kBarsFile, text));
        ASSERT_NE(field, nullptr) << text;
        for (UInt bar : {a, b, c}) {
            const auto bytes = [](const rValue& v) {
                return v.empty() ? std::string() : std::string(v.bytes(), size_t(v.size));
            };
            const std::string stored = bytes(field->Fld_Get_Value(bar, false));
            // The calculation runs afresh here. A difference would mean that the stored text was
            // computed before the links or rows had their final state.
            EXPECT_EQ(stored, bytes(field->CalcFld_Calculate_Value(bar, true, nullptr)))
                << text << " " << bar;
        }
    }
    const rValue predText = back->DB_Fld(kBarsFile, 49)->Fld_Get_Value(c, false);
    ASSERT_FALSE(predText.empty());
    // The stored text is UTF-16, two bytes a unit, so its size is halved to get the number of
    // units.
    std::u16string units(size_t(predText.size) / 2, u'\0');
    std::memcpy(units.data(), predText.bytes(), units.size() * 2);
    const std::string row = std::to_string(back->getRowID(actA));
    // A row number has digits alone, so widening each character gives its UTF-16 form.
    EXPECT_NE(units.find(std::u16string(row.begin(), row.end())), std::u16string::npos);
    // The old link-text fields are gone, their successors there.
    EXPECT_EQ(back->DB_Fld(kBarsFile, 19), nullptr);
    EXPECT_EQ(back->DB_Fld(kActivitiesFile, 8), nullptr);
    EXPECT_NE(back->DB_Fld(kActivitiesFile, 17), nullptr);
}

TEST(Conversion, APasswordGivesPrivacyLevel3) {
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    AddBar(doc, true);
    const std::vector<char> bytes = WriteOldDoc(doc, 6);
    // The same bytes are read twice and just the password flag differs, so the differences below
    // come from that flag.
    for (bool password : {true, false}) {
        SCOPED_TRACE(password);
        Int err = -1;
        RetainPointer<cVPlnDB> back = RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(bytes, &err, password));
        ASSERT_TRUE(back) << err;
        EXPECT_EQ(back->getPrivacyLevel(), password ? 3 : 0);
        EXPECT_EQ(back->getFillDescriptiveProperties(), !password);
    }
}

TEST(CyclicLinkReport, TheTextFileIsWrittenInUTF8AndOpenedWithoutAShell) {
    testsupport::TempDir dir("vantrel-cyc");
    const std::string bin = dir / "bin";
    std::filesystem::create_directories(bin);
    const std::string seen = dir / "seen.txt";
    {
        std::ofstream script(bin + "/xdg-open");
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << seen << "'\n";
    }
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    testsupport::EnvScope env;
    env.Set("PATH", bin + ":/usr/bin:/bin");
    // The name holds a space, a semicolon and a command substitution. A shell would split or
    // replace them, so the check that the script received the path unchanged shows that none was
    // involved.
    const std::string path = dir / "Liens é; $(x).txt";
    ChosenPath dialog(path);
    cStr text(u"\n\nPr\u00e9d\u00e9cesseur: 3    Successor: 4\n\n");
    ASSERT_TRUE(saveMessageToTextFile(cStr("Links.txt"), text));
    EXPECT_EQ(dialog.proposed, "Links.txt");
    const std::vector<char> got = pkgtest::ReadBytes(path);
    // The literal is split after each \xA9 because the letters that follow, d and c, are hex
    // digits and would be read as part of the escape.
    EXPECT_EQ(std::string(got.begin(), got.end()), "\n\nPr\xC3\xA9"
                                                   "d\xC3\xA9"
                                                   "cesseur: 3    Successor: 4\n\n");
    // The opener runs on its own, so the test waits for its output file, 200 times 10 ms or about
    // two seconds at most.
    for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i) usleep(10000);
    const std::vector<char> arg = pkgtest::ReadBytes(seen);
    EXPECT_EQ(std::string(arg.begin(), arg.end()), path);
    // Cancelled: nothing written.
    ChosenPath cancel("");
    // An empty path makes the dialog report a cancel, and the function must pass that on as false.
    EXPECT_FALSE(saveMessageToTextFile(cStr("Links.txt"), text));
}

TEST(Conversion, Version8DropsStrayBarsAndRepeatedDataCells) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    const UInt mine = AddBar(doc, true), stray = AddBar(doc, true);
    const cStr ghost("GHOST-GUID");
    // Field 52 ties a bar to a consolidated file by its GUID. The document has no file with this
    // one, which makes the bar a stray.
    doc->DB_Put_ValueStr(kBarsFile, 52, stray, nullptr, &ghost);
    // The first bar style's data cells, each twice; and a cell of its own once.
    cFileObj* styles = doc->DB_File(kBarStylesFile);
    UInt style = 1;
    while (style <= styles->File_Highest_RecID() && styles->File_Record_Free(style, nullptr)) ++style;
    ASSERT_LE(style, styles->File_Highest_RecID());
    std::vector<char> cells(88 * 3, 0);
    cells[1] = 5;
    const UInt file = 1, field = 6, other = 8;
    // Cells 0 and 1 both name bars field 6 and are alike in every byte, and cell 2 names field 8,
    // so one cell of the three is a repeat.
    for (int c = 0; c < 3; ++c) {
        cells[size_t(88 * c + 1)] = 5;
        std::memcpy(&cells[size_t(88 * c + 84)], &file, 2);
        std::memcpy(&cells[size_t(88 * c + 86)], c == 2 ? &other : &field, 2);
    }
    doc->DB_Put_Value(kBarStylesFile, 17, style, rValue(cells.data(), 0, Long(cells.size())));
    // Version 9 is the counter-example: this cleaning belongs to the step from version 8, so a
    // version 9 document must keep both the stray bar and the repeated cell.
    for (Int v : {8, 9}) {
        SCOPED_TRACE(v);
        Int err = -1;
        testsupport::LogCapture log;
        RetainPointer<cVPlnDB> back =
            RetainPointer<cVPlnDB>::Adopt(ReadOldDoc(WriteWithSectionVersion(doc, v), &err));
        ASSERT_TRUE(back) << err;
        EXPECT_TRUE(back->isBarInUse(mine));
        EXPECT_EQ(back->isBarInUse(stray), v != 8);
        // The stray is gone before anything asks for its file; a kept one counts as the
        // document's own in the schedule pass, which says so.
        EXPECT_EQ(log.contains("invalid key"), v != 8);
        rValue kept;
        back->DB_Get_Value(kBarStylesFile, kBarStylesFile, 17, style, false, kept);
        // Two cells of 88 bytes make 176, and all three make 264.
        EXPECT_EQ(kept.size, v == 8 ? 176 : 264);
    }
}

// With VANTREL_OLD_CORPUS set to a folder, writes the older layouts there for the document
// reader's fuzz corpus (tests/fuzz/corpus/document_stream).
TEST(Conversion, WritesTheFuzzSeedsWhenAsked) {
    // The test is skipped unless a folder is named, so an ordinary run writes no seed files.
    const char* folder = std::getenv("VANTREL_OLD_CORPUS");
    if (!folder) GTEST_SKIP() << "VANTREL_OLD_CORPUS not set";
    cVPlnDB* doc = NewOldSchemaDoc();
    ASSERT_NE(doc, nullptr);
    // One custom field in each of the three files, of three different types, gives the seeds
    // renumbering work in all of them.
    AddOldField(doc, kBarsFile, 29, FldTyp_Dbl);
    AddOldField(doc, kActivitiesFile, 9, FldTyp_Txt);
    AddOldField(doc, kResourcesFile, 12, FldTyp_URL);
    const UInt a = AddBar(doc, true), b = AddBar(doc, true);
    AddBar(doc, false);
    pkgtest::WriteBytes(std::string(folder) + "/seed-old-v7", WriteOldDoc(doc, 7));
    // The version 6 seed adds a loop between a and b and a predecessor line naming a bar that does
    // not exist, so the link steps have something to remove.
    pkgtest::WriteBytes(std::string(folder) + "/seed-old-v6",
                        WriteOldDoc(doc, 6, {{a, b}, {b, a}}, {{900, b}}));
}
