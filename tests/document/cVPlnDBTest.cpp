/*
 * Pins down what a cVPlnDB holds at successive stages of its life: bare from its constructor,
 * initialised through NewScheduleDocument, and built by BUILD_VPlnDB, which also names it and
 * enters it in wDBMgr. Expected names come from the string collections, and expected schema from
 * tables of file and field IDs, so a changed ID, class or line size shows up as a failure with the
 * file and field in its trace. Further tests follow the cached handles, the view model lookup, and
 * the ownership of tables handed to the document. The naming test depends on process-wide state;
 * the other document tests create their own objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DocTestSupport.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTableFld.h"
#include "database/file/cFileObj.h"
#include "database/host/IFilePkg.h"
#include "document/cSumBarFldTbl.h"
#include "document/data/cActData.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cAColTInfo.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/field/cFlagFld.h"
#include "document/field/cItmVisOrdFld.h"
#include "document/field/cPerComplFld.h"
#include "document/field/cRecDataFld.h"
#include "document/field/cRsrcRateFld.h"
#include "document/field/cUniqueIDFld.h"
#include "document/links/cPredTblFld.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/critpath/cCritPathTbl.h"
#include "support/ByteImage.h"
#include "support/ScheduleDB.h"

namespace {

using ZOV::RetainPointer;

// Turns a cStr into a std::string, so that EXPECT_EQ compares by content and prints readable text
// on failure.
std::string VPlnDBUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Fetches an expected word from the string collections, which keeps the tests free of literal
// names.
std::string Text(Long collection, Long item) { return VPlnDBUtf8(cStr(collection, item, cStr::kXMLStrings)); }

// A document without a file package leaves the name as constructed, so the caller's comparison
// fails instead of dereferencing null.
std::string DocName(cDB* db) {
    cStr name;
    if (db->DB_FilePkg()) db->DB_FilePkg()->FilePkg_Get_FileName(&name);
    return VPlnDBUtf8(name);
}

// The running number of new documents is process-wide: this is the only test of the program that
// names new documents, and it checks the whole sequence from start-up on.
TEST(NewDocument, NamesCountFromTheSecondDocumentAndPeekingDoesNotAdvance) {
    // Fatal on purpose: the manager is dereferenced throughout the rest of the test.
    ASSERT_NE(wDBMgr, nullptr);
    const std::string base = Text(677, 1), ext = Text(817, 7);
    // With an empty base or extension the comparisons below could hold without proving much, so
    // the test stops here.
    ASSERT_FALSE(base.empty());
    ASSERT_FALSE(ext.empty());

    cStr peeked;
    // With true the name is shown but not used up, so the second peek must give the same text. The
    // first name is the bare base, without a number.
    GET_NEXT_DBName(&peeked, true);
    EXPECT_EQ(VPlnDBUtf8(peeked), base);
    GET_NEXT_DBName(&peeked, true);
    EXPECT_EQ(VPlnDBUtf8(peeked), base);

    // With false the name is used up, and the next one carries 2. GET_NEXT_DBName gives the name
    // without an extension; the one in the file package has it added.
    cVPlnDB* first = BUILD_VPlnDB(false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DocName(first), base + ext);
    // Building makes the document current and lets the manager find it by its ID.
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), first);
    EXPECT_EQ(wDBMgr->DBMgr_DB(first->DB_ID()), first);

    // A peeking build takes the next name but leaves it for the next document.
    cVPlnDB* peek = BUILD_VPlnDB(true);
    // The counter stands at 2 after the first document. This build reads 2 without moving it on,
    // so the next document gets the same name while this one is still open.
    ASSERT_NE(peek, nullptr);
    EXPECT_EQ(DocName(peek), base + " 2" + ext);

    cVPlnDB* second = BUILD_VPlnDB(false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(DocName(second), base + " 2" + ext);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), second);

    cStr next;
    // The calls so far gave: base, base 2 (peeked), base 2, and now base 3. Had the peeking build
    // moved the counter, this would be 4.
    GET_NEXT_DBName(&next, false);
    EXPECT_EQ(VPlnDBUtf8(next), base + " 3");

    // A built document is complete: schema, handles and settings.
    EXPECT_NE(second->VPlnDB_File(kResourcesFile), nullptr);
    // The cached handle must be the very field object of the schema, hence a comparison of
    // pointers.
    EXPECT_EQ(second->VPlnDB_BarFld(57), second->DB_Fld(kBarsFile, 57));
    EXPECT_EQ(second->getViewType(), 3);

    // Closing all three must leave the manager with no positions. The raw pointers hold no
    // reference of their own and are not to be used after this loop.
    for (cVPlnDB* doc : {first, peek, second}) wDBMgr->DBMgr_Close_DB(doc);
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), 0);
}

TEST(NewDocument, BareObjectHoldsTheConstructionDefaults) {
    // Adopt takes over the reference that new creates and adds none, so the pointer's end releases
    // the document. Nothing has initialised it yet, which is the state a reader starts from.
    auto doc = RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    EXPECT_EQ(doc->ObjectType(), 300);
    EXPECT_EQ(doc->getViewType(), 0);
    EXPECT_EQ(doc->getDurationUnits(), 0);
    EXPECT_EQ(doc->VPlnDB_Setting(), 0);
    EXPECT_EQ(doc->getPrivacyLevel(), 0);
    EXPECT_TRUE(doc->getFillDescriptiveProperties());
    EXPECT_EQ(doc->getSourceFormat(), 0);
    EXPECT_EQ(doc->getDefaultBarStyleId(), 1);
    // Exact comparison of doubles works here because 8, 40 and 22 are whole numbers with an exact
    // binary form.
    EXPECT_EQ(doc->getHoursPerDay(), 8.0);
    EXPECT_EQ(doc->getHoursPerWeek(), 40.0);
    EXPECT_EQ(doc->getDaysPerMonth(), 22.0);
    EXPECT_NE(doc->getScheduleEngine(), nullptr);
    EXPECT_NE(doc->getSummaryBarEngine(), nullptr);
    EXPECT_NE(doc->getConsolidationManager(), nullptr);
    EXPECT_NE(doc->getPublishLog(), nullptr);
    EXPECT_NE(doc->getAutoArchiveSettings(), nullptr);
    EXPECT_NE(doc->getDocProperties(), nullptr);
    // The calendar store exists already in a bare document, and its next ID starts at 1.
    EXPECT_EQ(doc->getWorkCalendarDB()->getNextId(), 1);
    // What initialisation makes is absent; the reader fills it.
    EXPECT_EQ(doc->getAssignDB(), nullptr);
    // These getters must return null on a bare document, so code that runs before initialisation
    // or reading has to test for it.
    EXPECT_EQ(doc->getSumBarFldTbl(), nullptr);
    EXPECT_EQ(doc->VPlnDB_TxtBlkLeaderIndex(), nullptr);
    EXPECT_EQ(doc->VPlnDB_OldValMgr(), nullptr);
    EXPECT_EQ(doc->getDefaultResourceWorkCalendar(), nullptr);
    EXPECT_EQ(doc->VPlnDB_File(kBarsFile), nullptr);
    EXPECT_EQ(doc->VPlnDB_SchedViewModel(), nullptr);
}

TEST(NewDocument, FreshDocumentHoldsTheInitialisedMembers) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // Initialisation changes the view type from 0 to 3, the duration units from 0 to 4 and the
    // setting from 0 to 1. The bar style ID and the working hours keep their construction values.
    EXPECT_EQ(doc->getViewType(), 3);
    EXPECT_EQ(doc->getDurationUnits(), 4);
    EXPECT_EQ(doc->getDefaultBarStyleId(), 1);
    EXPECT_EQ(doc->getHoursPerDay(), 8.0);
    EXPECT_EQ(doc->getHoursPerWeek(), 40.0);
    EXPECT_EQ(doc->getDaysPerMonth(), 22.0);
    // Initialisation does not make this table; it stays null until setCritPathTbl supplies one.
    EXPECT_EQ(doc->getCritPathTbl(), nullptr);
    EXPECT_EQ(doc->VPlnDB_Setting(), 1);
    // The manager for old values is in place from the start, but recording is off.
    EXPECT_FALSE(doc->VPlnDB_Recording_OldVals());
    EXPECT_NE(doc->VPlnDB_OldValMgr(), nullptr);

    ASSERT_NE(doc->VPlnDB_TxtBlkLeaderIndex(), nullptr);
    ASSERT_NE(doc->VPlnDB_PictBlkLeaderIndex(), nullptr);
    // Two separate tables are required: if both getters gave the same one, entries for text blocks
    // and pictures would overwrite each other.
    EXPECT_NE(doc->VPlnDB_TxtBlkLeaderIndex(), doc->VPlnDB_PictBlkLeaderIndex());
    // Both tables start with their line size set and no lines, so callers can add lines without
    // creating the table first.
    for (cVLT* t : {doc->VPlnDB_BarStyleOrdTbl(), doc->VPlnDB_BarPointDisTbl()}) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->mSizeLine, 2);
        EXPECT_EQ(t->mNumLines, 0);
    }
    EXPECT_NE(doc->VPlnDB_Dflt_ActData(), nullptr);
    EXPECT_NE(doc->VPlnDB_Dflt_RsrcData(), nullptr);
    ASSERT_NE(doc->getSumBarFldTbl(), nullptr);
    EXPECT_EQ(doc->getSumBarFldTbl()->SumBarFldTbl_Version(), 1u);
    EXPECT_EQ(doc->getSumBarFldTbl()->mNumLines, 0);
    EXPECT_NE(doc->getRangeMgr(), nullptr);
    ASSERT_NE(doc->getAssignDB(), nullptr);
    // The cast selects the engine interface of the document, so both sides are pointers of the
    // same type to the same base.
    EXPECT_EQ(doc->getAssignDB()->getDocument(), static_cast<IEngineDocument*>(doc.get()));

    // The built-in calendars, and a default resource calendar on the default base calendar.
    WorkCalendarDB* cals = doc->getWorkCalendarDB();
    // The calendar IDs are asked of the store instead of being written here, so the test does not
    // depend on their numbers.
    EXPECT_TRUE(cals->hasWorkCalendar(cals->getProjectCalendarId()));
    EXPECT_TRUE(cals->hasWorkCalendar(cals->get24HourCalendarId()));
    EXPECT_TRUE(cals->hasWorkCalendar(cals->getNightShiftCalendarId()));
    ASSERT_NE(doc->getDefaultResourceWorkCalendar(), nullptr);
    EXPECT_EQ(doc->getDefaultResourceWorkCalendar()->getBaseCalendarId(),
              cals->getDefaultResourceBaseCalendarId());
}

TEST(NewDocument, CriticalPathTableIsHeldUntilRemoved) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // The count goes 1 after Adopt, 2 once the document holds the table, and back to 1 when null
    // is set. The setter thus retains what it is given and releases what it held.
    auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(doc.get()));
    doc->setCritPathTbl(table.get());
    EXPECT_EQ(doc->getCritPathTbl(), table.get());
    EXPECT_EQ(table->retainCount(), 2);
    doc->setCritPathTbl(nullptr);
    EXPECT_EQ(doc->getCritPathTbl(), nullptr);
    EXPECT_EQ(table->retainCount(), 1);
}

// Every built-in field: its class, and the size of table lines.
TEST(NewDocumentSchema, FilesAndFieldsHaveTheirIdsAndClasses) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    struct FileCase {
        UInt file;
        // Counts positions, not the highest ID, because IDs have gaps. Bars have a field 64 but no
        // 19 or 20, which fits 64 - 2 = 62; activities have 19 but no 7 or 8, which fits 17.
        Long fields;
        // String collection in which the field's ID is the item number of its name.
        Long nameCollection;
    } files[] = {
        {kBarsFile, 62 + 300, 651},       {kTextBlocksFile, 10, 656}, {kPicturesFile, 10, 655},
        {kActivitiesFile, 17 + 140, 652}, {kBarStylesFile, 21, 653},  {kBarPointsFile, 7, 654},
        {kResourcesFile, 79 + 240, 662},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(testing::Message() << "file " << c.file);
        cFileObj* f = doc->DB_File(c.file);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(doc->VPlnDB_File(c.file), f);
        EXPECT_EQ(VPlnDBUtf8(f->File_Name()), Text(650, c.file));
        EXPECT_EQ(f->File_NumFldPositions(), c.fields);
        // Positions run from 1 without gaps, so the walk goes by position and asks for the ID at
        // each one.
        for (Long p = 1; p <= f->File_NumFldPositions(); ++p) {
            const UInt id = f->File_Fld_ID(p);
            SCOPED_TRACE(testing::Message() << "field " << id);
            // Custom fields from 250 on are named by the custom-field collections.
            const Long names = id < 250 ? c.nameCollection : c.file == kResourcesFile ? 668 : 661;
            // For the resources file, ID 249 would be looked up in collection 662 and ID 250 in
            // 668. The other files share 661 from 250 on.
            EXPECT_EQ(VPlnDBUtf8(f->File_Fld(id)->Fld_Name()), Text(names, id));
        }
    }

    // One expected field. A type of 0 means that the ID must have no field, and a lineSize of 0
    // means that no table template is checked.
    struct FieldCase {
        UInt file, field;
        Int type;
        Int lineSize;  // table fields
    } fields[] = {
        {kBarsFile, 1, FldTyp_Date, 0},
        {kBarsFile, 2, FldTyp_Time, 0},
        {kBarsFile, 5, FldTyp_Dur, 0},
        {kBarsFile, 16, cPerComplFld::kFieldType, 0},
        {kBarsFile, 19, 0, 0},
        {kBarsFile, 20, 0, 0},
        {kBarsFile, 21, cBarRsrcListFld::kFieldType, 0},
        {kBarsFile, 25, FldTyp_Int, 0},
        {kBarsFile, 27, FldTyp_Link, 0},
        {kBarsFile, 39, FldTyp_Time, 0},
        {kBarsFile, 43, FldTyp_Dur, 0},
        {kBarsFile, 44, cFlagFld::kFieldType, 0},
        {kBarsFile, 53, FldTyp_LInt, 0},
        {kBarsFile, 57, cPredTblFld::kFieldType, 18},
        {kBarsFile, 58, cSuccTblFld::kFieldType, 16},
        {kBarsFile, 64, cFlagFld::kFieldType, 0},
        {kBarsFile, 65, 0, 0},
        {kActivitiesFile, 1, cActDataFld::kFieldType, 0},
        {kActivitiesFile, 2, FldTyp_Note, 0},
        {kActivitiesFile, 3, cAColTInfo::kFieldType, 24},
        {kActivitiesFile, 4, cItmVisOrdFld::kFieldType, 4},
        {kActivitiesFile, 5, cCompActsFld::kFieldType, 2},
        {kActivitiesFile, 6, cSumBaryOffTblFld::kFieldType, 4},
        {kActivitiesFile, 7, 0, 0},
        {kActivitiesFile, 8, 0, 0},
        {kActivitiesFile, 18, FldTyp_LInt, 0},
        {kActivitiesFile, 19, FldTyp_Txt, 0},
        {kTextBlocksFile, 4, FldTyp_Var, 0},
        {kTextBlocksFile, 5, FldTyp_Txt, 0},
        {kTextBlocksFile, 6, FldTyp_Link, 0},
        {kPicturesFile, 5, FldTyp_Var, 0},
        {kPicturesFile, 6, FldTyp_Link, 0},
        {kBarStylesFile, 1, FldTyp_Int, 0},
        {kBarStylesFile, 3, FldTyp_Var, 0},
        {kBarStylesFile, 10, FldTyp_Int, 0},
        {kBarStylesFile, 16, FldTyp_Var, 0},
        {kBarStylesFile, 21, FldTyp_LInt, 0},
        {kBarPointsFile, 1, FldTyp_Int, 0},
        {kBarPointsFile, 3, FldTyp_Var, 0},
        {kResourcesFile, 2, FldTyp_Note, 0},
        {kResourcesFile, 5, cRsrcRateFld::kFieldType, 0},
        {kResourcesFile, 6, cRsrcRateFld::kFieldType, 0},
        {kResourcesFile, 10, 0, 0},
        {kResourcesFile, 11, cAColTInfo::kFieldType, 24},
        {kResourcesFile, 17, TaskCalendarField::kFieldType, 0},
        {kResourcesFile, 60, 0, 0},
        {kResourcesFile, 88, FldTyp_Note, 0},
        {kResourcesFile, 174, FldTyp_Note, 0},
    };
    // The type number does not settle the class: resources field 17 reports TaskCalendarField's
    // number in the table above, yet must be a ResourceBaseCalendarField. The casts check the
    // class itself.
    EXPECT_NE(dynamic_cast<ResourceBaseCalendarField*>(doc->DB_Fld(kResourcesFile, 17)), nullptr);
    EXPECT_NE(dynamic_cast<ConstraintTypeFld*>(doc->DB_Fld(kBarsFile, 37)), nullptr);
    EXPECT_NE(dynamic_cast<cUniqueIDFld*>(doc->DB_Fld(kBarsFile, 17)), nullptr);
    EXPECT_NE(dynamic_cast<TaskCalendarField*>(doc->DB_Fld(kBarsFile, 59)), nullptr);
    for (const auto& c : fields) {
        SCOPED_TRACE(testing::Message() << "file " << c.file << " field " << c.field);
        cFld* f = doc->DB_Fld(c.file, c.field);
        // An absent field has nothing more to check, and going on would dereference null.
        if (c.type == 0) {
            EXPECT_EQ(f, nullptr);
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FieldType(), c.type);
        // Table fields carry a template whose line size is part of the schema. Predecessors (57)
        // and successors (58) differ, 18 against 16, so their lines are not interchangeable.
        if (c.lineSize) {
            auto* table = dynamic_cast<cTableFld*>(f);
            ASSERT_NE(table, nullptr);
            ASSERT_NE(table->TableFld_Template(), nullptr);
            EXPECT_EQ(table->TableFld_Template()->mSizeLine, c.lineSize);
        }
        // The link cases are bars 27, text blocks 6 and pictures 6, and they all point at the
        // activities file.
        if (c.type == FldTyp_Link) {
            EXPECT_EQ(static_cast<cLinkFld*>(f)->LinkFld_LinkedFileID(), kActivitiesFile);
        }
    }
    // The activities file knows the three files that link to it.
    EXPECT_EQ(doc->DB_File(kActivitiesFile)->File_RevLnkTbl()->mNumLines, 3);
}

TEST(NewDocumentSchema, NewBarsAreNotCritical) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    cFld* critical = doc->DB_Fld(kBarsFile, 44);
    ASSERT_NE(critical, nullptr);
    ASSERT_NE(critical->Fld_DBDflVal(), nullptr);
    // The default must be a fixed value held by the field, and it is handed out as text.
    EXPECT_EQ(critical->Fld_DBDflVal()->DflVal_Kind(), cDBDflVal::kStatic);
    cStr text, no;
    critical->Fld_DBDflVal()->DflVal_Get_Default_Str(&text);
    // The expected text comes from cFlagFld itself, so the check does not depend on the wording.
    // Parsing the default back must give kNo again, which shows that text and enum agree in both
    // directions.
    cFlagFld::getValueTypeString(cFlagFld::kNo, no);
    EXPECT_EQ(VPlnDBUtf8(text), VPlnDBUtf8(no));
    EXPECT_EQ(cFlagFld::getValueTypeEnum(text), cFlagFld::kNo);
}

TEST(NewDocument, CachedHandlesFollowTheSchema) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // These IDs must all have a cached handle, and it must equal the result of a fresh lookup.
    for (UInt id : {1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u, 17u, 24u, 57u, 58u, 44u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(doc->VPlnDB_BarFld(id), doc->DB_Fld(kBarsFile, id));
    }
    // Bars have no field 19, so its handle is null and not left unset.
    EXPECT_EQ(doc->VPlnDB_BarFld(19), nullptr);
    for (Int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        const rComponentPartFlds& p = doc->VPlnDB_CompPartFlds(part);
        // Each part takes five consecutive bar style fields. Parts 0, 1 and 2 start at 1, 6 and
        // 11, so part 2 uses 11 for its start point, 13 for the body and 15 for its end point. The
        // two bar point fields are the same for all parts.
        const UInt first = UInt(part * 5 + 1);
        EXPECT_EQ(p.startPointId, doc->DB_Fld(kBarStylesFile, first));
        EXPECT_EQ(p.bodyAppearance, doc->DB_Fld(kBarStylesFile, first + 2));
        EXPECT_EQ(p.endPointId, doc->DB_Fld(kBarStylesFile, first + 4));
        EXPECT_EQ(p.pointShape, doc->DB_Fld(kBarPointsFile, 1));
        EXPECT_EQ(p.pointData, doc->DB_Fld(kBarPointsFile, 2));
        EXPECT_EQ(p.unused[0], nullptr);
    }
    // A refresh after a field went away drops its handle.
    doc->DB_Disp_Fld(kBarsFile, 57, false, 0);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    EXPECT_EQ(doc->VPlnDB_BarFld(57), nullptr);
}

TEST(NewDocument, RowParentFileIsTheActivitiesFileForChartItems) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // Indexed by file ID, with 0 for no parent. Files 1 to 3 give 4, and 4 itself gives 0, so
    // following parents ends after one step.
    const UInt expected[] = {0, 4, 4, 4, 0, 0, 0, 0, 0};
    for (UInt file = 0; file <= 8; ++file) {
        SCOPED_TRACE(file);
        EXPECT_EQ(doc->DB_Row_Parent_File(file), expected[file]);
    }
    EXPECT_TRUE(doc->isScheduleDocument());
}

// A report that is not a view model.
class PlainRpt : public cRpt {
public:
    // Both overrides are empty because the test merely registers the report and never draws it.
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}
};

TEST(NewDocument, ViewModelsAreTheReportsThatImplementTheInterface) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    // A new document has no reports that serve as view models, so both lookups start out null.
    EXPECT_EQ(doc->VPlnDB_SchedViewModel(), nullptr);
    EXPECT_EQ(doc->VPlnDB_RsrcViewModel(), nullptr);
    auto [schedule, resource] = AttachSpyViewModels(doc.get());
    // The cast converts the spy to the interface the document returns, so that the same address is
    // compared.
    EXPECT_EQ(doc->VPlnDB_SchedViewModel(), static_cast<IDocumentViewModel*>(schedule));
    EXPECT_EQ(doc->VPlnDB_RsrcViewModel(), static_cast<IDocumentViewModel*>(resource));
    EXPECT_EQ(schedule->ObjectType(), SpyViewModel::kScheduleTag);
    EXPECT_EQ(resource->ObjectType(), SpyViewModel::kResourceTag);

    auto other = RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    // This document is set up through cDB alone, which is enough to hold a report.
    cDB::initializeNewDB(*other, nullptr, nullptr);
    auto* plain = new PlainRpt;
    const cStr name("Plain");
    // The report is initialised with its name, document and file before it is added.
    cRpt::initializeNewReport(plain, &name, other.get(), kBarsFile);
    ASSERT_EQ(other->DB_Add_Rpt(plain, 1), 1u);
    // The registered report does not implement the interface, so the lookup must pass over it and
    // return null instead of treating it as a view model.
    EXPECT_EQ(other->VPlnDB_SchedViewModel(), nullptr);
}

TEST(NewDocument, SpyViewModelsStreamUnderTheirTags) {
    for (Int tag : {SpyViewModel::kScheduleTag, SpyViewModel::kResourceTag}) {
        SCOPED_TRACE(tag);
        auto spy = RetainPointer<SpyViewModel>::Adopt(new SpyViewModel(tag));
        const std::vector<char> bytes = WriteObj(spy.get(), false);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
        // The reader is given no object to fill, so it has to create the right class from the
        // stored tag. The cast checks the class, and the type check shows that the two tags are
        // kept apart.
        auto back = RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj());
        ASSERT_NE(dynamic_cast<SpyViewModel*>(back.get()), nullptr);
        EXPECT_EQ(back->ObjectType(), tag);
    }
}

TEST(NewDocument, LeaderTablesAreReleasedWithTheDocument) {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    auto leaders = RetainPointer<cVLT>::Adopt(new cVLT(16));
    leaders->Set_NumLines(2);
    // Put_Obj takes over a reference without adding one. This extra retain is the one given away,
    // and the test keeps the first so it can read the count after the document is gone.
    leaders->retain();
    doc->VPlnDB_TxtBlkLeaderIndex()->Put_Obj(1, leaders.get());
    // Here the only reference is given away, so this table belongs to the document from now on.
    doc->VPlnDB_PictBlkLeaderIndex()->Put_Obj(3, new cVLT(16));
    EXPECT_EQ(leaders->retainCount(), 2);
    doc.reset();
    // The count fell from 2 to 1: releasing the document released its index table and, with it,
    // the entry inside.
    EXPECT_EQ(leaders->retainCount(), 1);
}

TEST(BarIDScratchTable, HoldsEighteenByteLinesAndClears) {
    ASSERT_NE(wABarIDTbl(), nullptr);
    EXPECT_EQ(wABarIDTbl()->mSizeLine, 18);
    // Initialising again must keep the existing table, so that pointers obtained earlier stay
    // valid.
    cVLT* before = wABarIDTbl();
    INIT_DBAccess();
    EXPECT_EQ(wABarIDTbl(), before);
    wABarIDTbl()->Set_NumLines(3);
    // Clearing drops the three lines but leaves the table in place for the next use.
    CLEAR_wABarIDTbl();
    EXPECT_EQ(wABarIDTbl()->mNumLines, 0);
}

}  // namespace
