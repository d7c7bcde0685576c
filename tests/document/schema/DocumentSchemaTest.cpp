/*
 * Checks a newly built schedule document against tables of expected values: files, field ids,
 * names, classes, flags, defaults, choice lists and display settings. The tests get a fresh
 * document from NewScheduleDocument, except the one for missing names, which builds its own
 * because it must swap the global strings host around the build. Ids below 250 count as built in
 * and the rest as custom; FieldIds and BuiltInIds turn a file into the id sets that this split
 * works on. Expected names are looked up in string collections by number, so a change of wording
 * there needs no change here.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../DocTestSupport.h"
#include "core/except/cZOVException.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "database/buffer/cLRBf.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/cURLFld.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/field/cCalcNumberFlds.h"
#include "document/field/cFlagFld.h"
#include "document/field/cMultFld.h"
#include "document/field/cUniqueIDFld.h"
#include "document/schema/DocumentSchemaBuilder.h"

namespace {

using ZOV::RetainPointer;

std::string DocumentSchemaUtf8(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

// The item number is the file, field or choice number that the text belongs to, so a caller can
// pass the id under test straight through.
std::string DocumentSchemaText(Long collection, Long item) {
    return DocumentSchemaUtf8(cStr(collection, item, cStr::kXMLStrings));
}

// Field positions count from 1. A file that does not exist gives an empty set instead of a crash,
// and an id found at two positions would be counted once, so sizes taken from this set are numbers
// of distinct ids.
std::set<UInt> FieldIds(cVPlnDB* doc, UInt file) {
    std::set<UInt> ids;
    cFileObj* f = doc->DB_File(file);
    for (Long p = 1; f && p <= f->File_NumFldPositions(); ++p) ids.insert(f->File_Fld_ID(p));
    return ids;
}

// Both ends of a range are included: {{1, 6}, {9, 19}} gives 6 + 11 = 17 ids, with 7 and 8 left
// out.
std::set<UInt> Ids(std::initializer_list<std::pair<UInt, UInt>> ranges) {
    std::set<UInt> ids;
    for (auto [first, last] : ranges)
        for (UInt id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

// The ids of each file below the custom ranges: the built-in fields and nothing else.
std::set<UInt> BuiltInIds(cVPlnDB* doc, UInt file, UInt below) {
    std::set<UInt> ids;
    // The limit itself is excluded. With below = 250, id 249 would be kept and 250, the first
    // custom id, is dropped.
    for (UInt id : FieldIds(doc, file))
        if (id < below) ids.insert(id);
    return ids;
}

// The default value of a field as the text a new record gets.
std::string DefaultText(cFld* field) {
    // Stays empty when the field is null or has no default value, so a comparison with a real word
    // then fails as an ordinary expectation.
    cStr text;
    if (field && field->Fld_DBDflVal()) field->Fld_DBDflVal()->DflVal_Get_Default_Str(&text);
    return DocumentSchemaUtf8(text);
}

std::string Shown(cFld* field, Double d) {
    cStr out;
    // The value is handed over as the address of the eight bytes of d, which is the parameter
    // itself and so lives until the call returns.
    field->Fld_Cpy_Value_To_Str(rValue(&d, 0, 8), nullptr, &out);
    return DocumentSchemaUtf8(out);
}

TEST(DocumentSchema, SevenFilesNamedByTheirIds) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    struct Case {
        UInt id;
        // Expected result of both File_Flag1 and File_Flag2; in this table the two agree for each
        // file, and files 5 and 6 are the ones without them.
        bool rowFile;
    } cases[] = {{1, true}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}, {7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.id);
        cFileObj* f = doc->DB_File(c.id);
        // Stops the test here on a missing file, because the lines below dereference the pointer.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->File_ID(), c.id);
        EXPECT_EQ(DocumentSchemaUtf8(f->File_Name()), DocumentSchemaText(650, c.id));
        // Needed beside the comparison above: if the string were missing, the file name and the
        // looked-up text could both be empty and still compare equal.
        EXPECT_FALSE(DocumentSchemaText(650, c.id).empty());
        EXPECT_EQ(f->File_Flag1(), c.rowFile);
        EXPECT_EQ(f->File_Flag2(), c.rowFile);
    }
    // One past the last file id gives null, which fixes the number of files at seven from above.
    EXPECT_EQ(doc->DB_File(8), nullptr);
}

TEST(DocumentSchema, BuiltInFieldsHaveExactlyTheirIds) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    struct Case {
        UInt file;
        std::set<UInt> ids;
    } cases[] = {
        {kBarsFile, Ids({{1, 18}, {21, 64}})},
        {kTextBlocksFile, Ids({{1, 10}})},
        {kPicturesFile, Ids({{1, 10}})},
        {kActivitiesFile, Ids({{1, 6}, {9, 19}})},
        {kBarStylesFile, Ids({{1, 21}})},
        {kBarPointsFile, Ids({{1, 7}})},
        {kResourcesFile, Ids({{1, 9},
                              {11, 20},
                              {50, 59},
                              {70, 70},
                              {80, 97},
                              {100, 110},
                              {120, 125},
                              {140, 145},
                              {160, 162},
                              {170, 174}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.file);
        // Comparing whole sets catches a missing field and an unexpected one alike, and the
        // failure output shows both sets.
        EXPECT_EQ(BuiltInIds(doc.get(), c.file, 250), c.ids);
    }
    // Ids from the gaps between the ranges and from just past their ends, asked for directly. In
    // file 1, for example, 19 and 20 lie between 18 and 21, and 65 follows the last built-in id
    // 64. The lookup by id has to answer null for them, which the sets above, collected by
    // position, do not show.
    for (auto [file, id] : std::vector<std::pair<UInt, UInt>>{{1, 19},
                                                              {1, 20},
                                                              {1, 65},
                                                              {4, 7},
                                                              {4, 8},
                                                              {7, 10},
                                                              {7, 21},
                                                              {7, 60},
                                                              {7, 98},
                                                              {7, 163},
                                                              {7, 175}}) {
        SCOPED_TRACE(testing::Message() << "file " << file << " field " << id);
        EXPECT_EQ(doc->DB_Fld(file, id), nullptr);
    }
}

TEST(DocumentSchema, FieldsAreNamedFromTheirFilesCollections) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // Maps a file id to the string collection with the names of its built-in fields. Within a
    // collection the string number equals the field id, so field 27 of file 1 is named by string
    // 27 of collection 651.
    const std::map<UInt, Long> collections = {{1, 651}, {2, 656}, {3, 655}, {4, 652},
                                              {5, 653}, {6, 654}, {7, 662}};
    for (auto [file, collection] : collections) {
        for (UInt id : BuiltInIds(doc.get(), file, 250)) {
            SCOPED_TRACE(testing::Message() << "file " << file << " field " << id);
            // No null check is needed for a missing id: the ids in this loop were read from the
            // same file a moment ago.
            cFld* f = doc->DB_Fld(file, id);
            EXPECT_EQ(DocumentSchemaUtf8(f->Fld_Name()), DocumentSchemaText(collection, id));
            cStr dflt;
            // In a new document no field has been renamed, so the default name and the current
            // name must be the same text.
            f->Fld_Cpy_Default_Name(&dflt);
            EXPECT_EQ(DocumentSchemaUtf8(dflt), DocumentSchemaText(collection, id));
        }
    }
}

TEST(DocumentSchema, ReportableAndSecondFlagsFollowTheTables) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    struct Case {
        UInt file, field;
        // The first value is compared with Fld_Visible, the second with Fld_Custom. The second is
        // true for some built-in fields too, such as field 2 of file 4, so Fld_Custom cannot be
        // used to tell built-in fields from custom ones; the tests use the id limit 250 for that.
        bool reportable, second;
    } cases[] = {
        {1, 1, true, false},   {1, 24, false, false}, {1, 27, false, false}, {1, 48, false, false},
        {1, 57, false, false}, {1, 64, true, false},  {2, 1, false, false},  {3, 6, false, false},
        {4, 1, false, true},   {4, 2, true, true},    {4, 3, false, true},   {4, 10, true, false},
        {4, 13, false, false}, {5, 16, false, false}, {6, 1, false, false},  {7, 1, true, false},
        {7, 2, true, true},    {7, 9, false, false},  {7, 11, false, true},  {7, 17, true, false},
        {7, 162, false, true}, {7, 174, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.file << " field " << c.field);
        cFld* f = doc->DB_Fld(c.file, c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Fld_Visible(), c.reportable);
        EXPECT_EQ(f->Fld_Custom(), c.second);
    }
    // Activities and resources are left out because the table above has built-in fields of theirs
    // with this flag set.
    for (UInt file : {kBarsFile, kTextBlocksFile, kPicturesFile, kBarStylesFile, kBarPointsFile})
        for (UInt id : BuiltInIds(doc.get(), file, 250)) {
            SCOPED_TRACE(testing::Message() << "file " << file << " field " << id);
            EXPECT_FALSE(doc->DB_Fld(file, id)->Fld_Custom());
        }
}

TEST(DocumentSchema, FieldClassesOfTheCalculatedAndSpecialFields) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // A dynamic_cast of a null pointer gives null, so these checks fail for a missing field just
    // as they do for one of the wrong class.
    EXPECT_NE(dynamic_cast<cBarRsrcListFld*>(doc->DB_Fld(kBarsFile, 21)), nullptr);
    struct Total {
        UInt file, field;
        Int type;
    } totals[] = {{kBarsFile, 22, cBarRsrcTotFld::kWorkFieldType},
                  {kBarsFile, 23, cBarRsrcTotFld::kCostFieldType},
                  {kResourcesFile, 7, cBarRsrcTotFld::kWorkFieldType},
                  {kResourcesFile, 8, cBarRsrcTotFld::kCostFieldType}};
    for (const Total& t : totals) {
        SCOPED_TRACE(testing::Message() << "file " << t.file << " field " << t.field);
        auto* f = dynamic_cast<cBarRsrcTotFld*>(doc->DB_Fld(t.file, t.field));
        ASSERT_NE(f, nullptr);
        // The kind of total is the field's own id, so work is 22 in the bars file but 7 in the
        // resources file, and cost is 23 or 8. Renumbering one of these fields therefore changes
        // its kind as well; FieldType is what the two files share.
        EXPECT_EQ(f->totalKind(), t.field);
        EXPECT_EQ(f->FieldType(), t.type);
    }
    EXPECT_NE(dynamic_cast<cTotalCostCalcFld*>(doc->DB_Fld(kBarsFile, 45)), nullptr);
    EXPECT_NE(dynamic_cast<cPercentUsedCalcFld*>(doc->DB_Fld(kBarsFile, 62)), nullptr);
    EXPECT_NE(dynamic_cast<cStatusCalcFld*>(doc->DB_Fld(kBarsFile, 63)), nullptr);
    EXPECT_NE(dynamic_cast<cBarRowIDFld*>(doc->DB_Fld(kBarsFile, 28)), nullptr);
    EXPECT_NE(dynamic_cast<PredecessorsListFld*>(doc->DB_Fld(kBarsFile, 49)), nullptr);
    EXPECT_NE(dynamic_cast<SuccessorsListFld*>(doc->DB_Fld(kBarsFile, 50)), nullptr);
    EXPECT_NE(dynamic_cast<cUniqueIDFld*>(doc->DB_Fld(kResourcesFile, 1)), nullptr);
    EXPECT_NE(dynamic_cast<ZOV::ImageField*>(doc->DB_Fld(kResourcesFile, 70)), nullptr);
    for (UInt id : {160, 161, 162})
        EXPECT_NE(dynamic_cast<cURLFld*>(doc->DB_Fld(kResourcesFile, id)), nullptr);
    for (UInt id : {18, 50, 174}) EXPECT_EQ(doc->DB_Fld(kResourcesFile, id)->FieldType(), FldTyp_Note);
}

TEST(DocumentSchema, BarDateAndTimeFieldsTakeOnlyDatesAndTimes) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // Counted so that the loop cannot pass merely because it met no date or time field.
    Long dates = 0, times = 0;
    for (UInt id : FieldIds(doc.get(), kBarsFile)) {
        cFld* f = doc->DB_Fld(kBarsFile, id);
        SCOPED_TRACE(testing::Message() << "bars field " << id);
        if (f->FieldType() == FldTyp_Date) {
            // Asserted before use, since fields may come without a choice list, as the text block
            // and picture fields further down do.
            ASSERT_NE(f->Fld_ChoicLMgr(), nullptr);
            EXPECT_EQ(f->Fld_ChoicLMgr()->FldChoicLMgr_Kind(), cFldChoicLMgr::kDatePicker);
            ++dates;
        } else if (f->FieldType() == FldTyp_Time) {
            ASSERT_NE(f->Fld_ChoicLMgr(), nullptr);
            EXPECT_EQ(f->Fld_ChoicLMgr()->FldChoicLMgr_Kind(), cFldChoicLMgr::kTimePicker);
            ++times;
        }
    }
    // Eleven moments of the built-in fields, fifty of each kind among the custom fields.
    EXPECT_EQ(dates, 11 + 50);
    EXPECT_EQ(times, 11 + 50);
    // The rule holds for bars: fields 1 and 2 of these two files must have no choice list at all.
    for (UInt file : {kTextBlocksFile, kPicturesFile})
        for (UInt id : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "file " << file << " field " << id);
            EXPECT_EQ(doc->DB_Fld(file, id)->Fld_ChoicLMgr(), nullptr);
        }

    // A text that is no date is refused in a bar's date field, built in or custom.
    cLRBf row(doc.get(), kBarsFile);
    row.load(0);
    const cStr noDate("not a date");
    bool changed = false;
    // Field 1 stands for the built-in dates and 1310, the first id of a custom date range, for the
    // custom ones. The text has to be refused at both levels: the choice list finds no match, and
    // the row buffer does not take the value.
    for (UInt id : {1, 1310}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(doc->DB_Fld(kBarsFile, id)->Fld_ChoicLMgr()->FldChoicLMgr_FindStr(&noDate));
        EXPECT_FALSE(row.setValue(kBarsFile, id, nullptr, &noDate, &changed));
    }
}

TEST(DocumentSchema, LinkFieldsTargetTheActivitiesFile) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    std::set<std::pair<UInt, UInt>> incoming;
    const cVLT* rev = doc->DB_File(kActivitiesFile)->File_RevLnkTbl();
    // Lines of the table count from 1. Column 0 holds the id of the file a link comes from and
    // column 2 the id of the linking field, so {1, 27} means field 27 of the bars file points at
    // activities.
    for (Long i = 1; i <= rev->mNumLines; ++i) incoming.insert({VLT_UInt(rev, i, 0), VLT_UInt(rev, i, 2)});
    EXPECT_EQ(incoming, (std::set<std::pair<UInt, UInt>>{{1, 27}, {2, 6}, {3, 6}}));
    for (auto [file, id] : incoming) {
        SCOPED_TRACE(testing::Message() << "file " << file);
        // Looks at the same links from the other end: a field listed in the reverse table must
        // itself be a link field that names the activities file as its target.
        auto* link = dynamic_cast<cLinkFld*>(doc->DB_Fld(file, id));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->LinkFld_LinkedFileID(), kActivitiesFile);
        EXPECT_TRUE(link->LinkFld_DeleteLinked());
    }
}

TEST(DocumentSchema, ExtrasOfTheBuiltInFields) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    cStr yes, no;
    // The expected words are fetched from cFlagFld, so the comparison does not depend on how yes
    // and no are written.
    cFlagFld::getValueTypeString(cFlagFld::kYes, yes);
    cFlagFld::getValueTypeString(cFlagFld::kNo, no);
    struct Flag {
        UInt field;
        // A reference to one of the two strings above, which outlive the table.
        const cStr& word;
    } flags[] = {{44, no}, {60, yes}, {61, no}, {64, no}};
    for (const Flag& c : flags) {
        SCOPED_TRACE(c.field);
        cFld* f = doc->DB_Fld(kBarsFile, c.field);
        ASSERT_NE(f->Fld_DBDflVal(), nullptr);
        EXPECT_EQ(f->Fld_DBDflVal()->DflVal_Kind(), cDBDflVal::kStatic);
        EXPECT_EQ(DefaultText(f), DocumentSchemaUtf8(c.word));
    }

    // This default is not a fixed text but the current date and time, so its kind and selector are
    // checked instead of a value that would differ from run to run.
    cDBDflVal* stamp = doc->DB_Fld(kBarsFile, 48)->Fld_DBDflVal();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->DflVal_Kind(), cDBDflVal::kCurrent);
    EXPECT_EQ(stamp->DflVal_Selector(), cDBDflVal::kDateTime);

    // These four fields share the value 2 in word 1 of their display settings and differ in word
    // 2: 1 for fields 5 and 10, 0 for fields 15 and 47.
    struct Third {
        UInt field;
        Int third;
    } durations[] = {{5, 1}, {10, 1}, {15, 0}, {47, 0}};
    for (const Third& c : durations) {
        SCOPED_TRACE(c.field);
        const rFldDisp d = doc->DB_Fld(kBarsFile, c.field)->Fld_Dflt_FldDisp();
        EXPECT_EQ(d.Word(2), c.third);
        EXPECT_EQ(d.Word(1), 2);
    }
    EXPECT_EQ(doc->DB_Fld(kBarsFile, 18)->Fld_Dflt_FldDisp().Word(4), 0);
    // The value 2 in word 4 is also what the custom ranges starting at 830 and 1610 carry, whose
    // numbers are shown with the currency symbol.
    EXPECT_EQ(doc->DB_Fld(kBarsFile, 46)->Fld_Dflt_FldDisp().Word(4), 2);

    EXPECT_EQ(doc->DB_Fld(kActivitiesFile, 1)->Fld_Options(), 16);
    for (UInt id : {2, 3, 4, 5, 6}) EXPECT_EQ(doc->DB_Fld(kActivitiesFile, id)->Fld_Options(), 0);
    EXPECT_EQ(doc->DB_Fld(kResourcesFile, 11)->Fld_Options(), 1);
    // Checks the flag alone; the refusal of a name already taken is tested with real records
    // further down.
    EXPECT_TRUE(doc->DB_Fld(kResourcesFile, 2)->Fld_Unique());
    EXPECT_FALSE(doc->DB_Fld(kResourcesFile, 3)->Fld_Unique());
}

TEST(DocumentSchema, ResourceFieldExtras) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    cFldChoicLMgr* list = doc->DB_Fld(kResourcesFile, 3)->Fld_ChoicLMgr();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->FldChoicLMgr_Kind(), cFldChoicLMgr::kDropDown);
    // Has to hold before the loop, which asks for choices 1 to 8 by number.
    ASSERT_EQ(list->FldChoicLMgr_NumChoices(false), 8);
    for (Int i = 1; i <= 8; ++i) {
        cStr s;
        list->FldChoicLMgr_Get_Str(&s, i);
        EXPECT_EQ(DocumentSchemaUtf8(s), DocumentSchemaText(670, i)) << i;
    }

    // Searched for as parts of the text, so the place of the currency symbol and any spacing
    // around it stay open.
    const std::string shown = Shown(doc->DB_Fld(kResourcesFile, 4), 1234.5);
    EXPECT_NE(shown.find("1,234.50"), std::string::npos) << shown;
    EXPECT_NE(shown.find(DocumentSchemaUtf8(doc->DB_CurrencySymbol(0))), std::string::npos) << shown;
    // Without this the check above could prove nothing: searching for an empty string succeeds at
    // position 0.
    EXPECT_FALSE(doc->DB_CurrencySymbol(0).Str_Empty());
}

TEST(DocumentSchema, AResourceNameIsRefusedWhenAnotherResourceHoldsIt) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    const cStr name("Anna"), other("Bert");
    bool changed = false;
    cLRBf first(doc.get(), kResourcesFile);
    // Record 0 stands for a new record that has no id yet; enter() below stores it.
    first.load(0);
    ASSERT_TRUE(first.setValue(kResourcesFile, 2, nullptr, &name, &changed));
    // The name must be stored before the second buffer tries it, otherwise there would be no other
    // resource holding it.
    ASSERT_TRUE(first.enter());

    cLRBf second(doc.get(), kResourcesFile);
    second.load(0);
    // The refusal comes when the value is set, not later at enter(). The next line shows that the
    // same buffer still accepts a free name afterwards.
    EXPECT_FALSE(second.setValue(kResourcesFile, 2, nullptr, &name, &changed));
    EXPECT_TRUE(second.setValue(kResourcesFile, 2, nullptr, &other, &changed));

    // The resource's own name is no other resource's.
    cLRBf again(doc.get(), kResourcesFile);
    // Loads the stored record by the id it received, so the name being set is the one this record
    // already has.
    again.load(first.LRBf_MasterRecID());
    EXPECT_TRUE(again.setValue(kResourcesFile, 2, nullptr, &name, &changed));
}

TEST(DocumentSchema, CustomFieldRanges) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    struct Range {
        // Both ends belong to the range: 250 to 299 is 50 fields.
        UInt file, first, last;
        Int type;
        // Collection that names the range: 661 for files 1 and 4, 668 for file 7. The string
        // number is the field id again.
        Long names;
    } ranges[] = {
        {1, 250, 299, FldTyp_Dbl, 661},           {4, 450, 549, FldTyp_Note, 661},
        {4, 700, 709, FldTyp_URL, 661},           {1, 1730, 1829, FldTyp_Calculation, 661},
        {1, 890, 899, FldTyp_Dur, 661},           {1, 1550, 1559, FldTyp_Dur, 661},
        {1, 1670, 1679, FldTyp_Dbl, 661},         {7, 780, 879, FldTyp_Calculation, 668},
        {7, 650, 659, FldTyp_URL, 668},           {7, 250, 299, FldTyp_Dbl, 668},
        {7, 450, 499, FldTyp_Note, 668},          {4, 760, 779, cFlagFld::kFieldType, 661},
        {7, 710, 729, cFlagFld::kFieldType, 668}, {1, 830, 839, FldTyp_Dbl, 661},
        {1, 1610, 1619, FldTyp_Dbl, 661},         {1, 1310, 1319, FldTyp_Date, 661},
        {1, 1430, 1439, FldTyp_Date, 661},        {1, 1190, 1199, FldTyp_Date, 661},
        {1, 1070, 1079, FldTyp_Date, 661},        {1, 950, 959, FldTyp_Date, 661},
        {1, 1370, 1379, FldTyp_Time, 661},        {1, 1490, 1499, FldTyp_Time, 661},
        {1, 1130, 1139, FldTyp_Time, 661},        {1, 1250, 1259, FldTyp_Time, 661},
        {1, 1010, 1019, FldTyp_Time, 661},        {4, 1880, 1889, FldTyp_Image, 661},
        {7, 930, 939, FldTyp_Image, 668},
    };
    // Adds up the sizes of the ranges for each file. The ranges of one file do not overlap, so the
    // sum is the number of custom ids it should have: 300 for file 1, 140 for file 4 and 240 for
    // file 7.
    std::map<UInt, size_t> custom;
    for (const Range& r : ranges) {
        for (UInt id = r.first; id <= r.last; ++id) {
            SCOPED_TRACE(testing::Message() << "file " << r.file << " field " << id);
            cFld* f = doc->DB_Fld(r.file, id);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->FieldType(), r.type);
            EXPECT_EQ(DocumentSchemaUtf8(f->Fld_Name()), DocumentSchemaText(r.names, id));
            EXPECT_FALSE(f->Fld_Name().Str_Empty());
            EXPECT_TRUE(f->Fld_Visible());
            EXPECT_TRUE(f->Fld_Custom());
            // The first five fields of a range have options 0 and the rest 16. In the range from
            // 250 to 299, 254 is at offset 4 and gets 0, while 255 is at offset 5 and gets 16. The
            // unsigned subtraction cannot wrap, because id starts at r.first.
            EXPECT_EQ(f->Fld_Options(), id - r.first < 5 ? 0 : 16);
        }
        custom[r.file] += r.last - r.first + 1;
    }
    // Nothing else above the built-in fields.
    for (auto [file, count] : custom) {
        SCOPED_TRACE(testing::Message() << "file " << file);
        // The loop above proved that each listed id exists, so equal counts leave no room for an
        // unlisted one.
        EXPECT_EQ(FieldIds(doc.get(), file).size() - BuiltInIds(doc.get(), file, 250).size(), count);
    }
    EXPECT_EQ(doc->DB_Fld(kBarsFile, 255)->Fld_Options(), 16);
    EXPECT_EQ(doc->DB_Fld(kBarsFile, 254)->Fld_Options(), 0);
    // Ids are unique within a file only: field 250 of bars and field 250 of resources are two
    // objects.
    EXPECT_NE(doc->DB_Fld(kBarsFile, 250), doc->DB_Fld(kResourcesFile, 250));
}

TEST(DocumentSchema, CustomFieldExtras) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    cStr no;
    cFlagFld::getValueTypeString(cFlagFld::kNo, no);
    // The first and last id of the two flag ranges, so that a range set up one field short would
    // show.
    for (auto [file, id] : std::vector<std::pair<UInt, UInt>>{{4, 760}, {4, 779}, {7, 710}, {7, 729}}) {
        SCOPED_TRACE(testing::Message() << "file " << file << " field " << id);
        cFld* f = doc->DB_Fld(file, id);
        EXPECT_EQ(DefaultText(f), DocumentSchemaUtf8(no));
        // The default text must also be readable back into the value, not just look right.
        EXPECT_EQ(cFlagFld::getValueTypeEnum(cStr(DefaultText(f).c_str())), cFlagFld::kNo);
    }
    // First and last id of the two number ranges that are shown as money.
    for (UInt id : {830, 839, 1610, 1619}) {
        SCOPED_TRACE(id);
        cFld* f = doc->DB_Fld(kBarsFile, id);
        const rFldDisp d = f->Fld_Dflt_FldDisp();
        EXPECT_EQ(d.bytes[0], 1);
        EXPECT_EQ(d.bytes[1], 1);
        for (int b = 2; b < 8; ++b) EXPECT_EQ(d.bytes[b], 0) << b;
        EXPECT_EQ(d.Word(4), 2);
        const std::string shown = Shown(f, 1234.5);
        EXPECT_NE(shown.find("1,234.50"), std::string::npos) << shown;
        EXPECT_NE(shown.find(DocumentSchemaUtf8(doc->DB_CurrencySymbol(0))), std::string::npos) << shown;
    }
    // The counterpart to the money ranges: a plain number field keeps the display settings of a
    // freshly constructed cDblFld.
    EXPECT_EQ(doc->DB_Fld(kBarsFile, 250)->Fld_Dflt_FldDisp(), cDblFld().Fld_Dflt_FldDisp());
    // The fields own their copies of the shared lists.
    EXPECT_NE(doc->DB_Fld(kBarsFile, 950)->Fld_ChoicLMgr(), doc->DB_Fld(kBarsFile, 951)->Fld_ChoicLMgr());
}

// Hides one dialog-strings resource of the shipped ones.
class HidingStrings : public IDialogStringsHost {
public:
    // Keeps a plain pointer to the inner host without owning it, so that host must outlive this
    // object. It may be null, in which case no id is found.
    HidingStrings(IDialogStringsHost* inner, Long hidden) : mInner(inner), mHidden(hidden) {}
    VADIZ::cDialogStrings* ReadDialogStrings(Long id) override {
        // Null is how a missing resource is reported; ids other than the hidden one go through to
        // the inner host.
        return id == mHidden || !mInner ? nullptr : mInner->ReadDialogStrings(id);
    }

private:
    IDialogStringsHost* mInner;
    Long mHidden;
};

TEST(DocumentSchema, MissingCustomFieldNamesFailTheBuildWithoutAnyCustomField) {
    struct Case {
        Long hidden;
        const char* message;
    } cases[] = {
        {661, "cVPlnDB::VPlnDB_Build_Custom_Columns: null ScheduleCustomFieldNames field name strings"},
        {668, "cVPlnDB::VPlnDB_Build_Custom_Columns: null ResourceCustomFldNames field name strings"},
    };
    // Kept so that the real host can be put back after each case.
    IDialogStringsHost* shipped = DialogStringsHost_Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        HidingStrings hiding(shipped, c.hidden);
        DialogStringsHost_Set(&hiding);
        // Made by hand because the build is expected to throw; initializeNewDB has to prepare the
        // database before the schema is built on it.
        auto doc = RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
        cDB::initializeNewDB(*doc, nullptr, nullptr);
        // Stays empty if nothing is thrown, and the comparison with the expected message then
        // fails.
        std::string message;
        try {
            DocumentSchema_Build(doc.get());
        } catch (const VADIZ::cZOVException& e) {
            message = e.Message();
        }
        // Put back before the checks and before hiding goes out of scope; otherwise the global
        // host would point at a destroyed object, and the next case would start from it.
        DialogStringsHost_Set(shipped);
        EXPECT_EQ(message, c.message);
        // The built-in schema is there, and no custom field of any file.
        for (UInt file : {kBarsFile, kActivitiesFile, kResourcesFile}) {
            SCOPED_TRACE(testing::Message() << "file " << file);
            EXPECT_FALSE(FieldIds(doc.get(), file).empty());
            // Holds for all three files in both cases. With 668 hidden, the names for bars and
            // activities are still available, yet these files must have no custom field either:
            // the build adds the custom fields completely or not at all.
            EXPECT_EQ(FieldIds(doc.get(), file), BuiltInIds(doc.get(), file, 250));
        }
    }
}

TEST(DocumentSchema, NewDocumentThroughTheBuilderHasTheWholeSchema) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // Built-in plus custom fields. The built-in numbers are the sizes of the sets tested above: 18
    // + 44 = 62 for bars and 6 + 11 = 17 for activities.
    EXPECT_EQ(FieldIds(doc.get(), kBarsFile).size(), 62u + 300u);
    EXPECT_EQ(FieldIds(doc.get(), kActivitiesFile).size(), 17u + 140u);
    EXPECT_EQ(FieldIds(doc.get(), kResourcesFile).size(), 79u + 240u);
    // A null document is answered with -1, not with an exception as missing names are.
    EXPECT_EQ(DocumentSchema_Build(nullptr), -1);
}

}  // namespace
