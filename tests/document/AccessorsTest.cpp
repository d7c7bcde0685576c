/*
 * Checks that the typed getters and setters of a cVPlnDB document agree with the numbered fields
 * behind them. The first half drives single accessors on a small document held by AccessorsTest,
 * comparing them with raw reads such as DB_Get_Long and with what AccessorViewModel recorded. The
 * second half treats holdBarFields as something that may change how a value is reached but not the
 * outcome: the same reads or the same seeded series of writes run with and without the hold, and
 * the two results are compared entry by entry. The bulk calls getBarPassValues, getBarTaskValues
 * and setBarMoments are checked the same way against the one-field accessors. A hold has to be
 * released as often as it was taken before the fields are looked up afresh.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "DocTestSupport.h"
#include "core/except/cZOVException.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/field/cFlagFld.h"
#include "engine/schedule/ScheduleEngine.h"
#include "support/ScheduleGenerator.h"

namespace {

// A view model that keeps what the accessors hand to it.
class AccessorViewModel : public cRpt, public IDocumentViewModel {
public:
    // The four overrides from here on do nothing for the tests. They give the class a type number
    // and a way to make another of its kind, and leave the update and initialization hooks empty.
    Int ObjectType() const override { return 9401; }
    cObj* NewSameClassObject() const override { return new AccessorViewModel; }
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}

    Long getLastRowID() const override { return Long(mRows.size()); }
    // Rows count from 1, so row 1 is mRows[0]. With mRows = {act, 0}, row 1 gives act, row 2 gives
    // the stored 0 and row 3 gives 0 because it lies past the end. The lower bound is tested
    // before the cast to size_t, so a zero or negative row does not turn into a huge index.
    UInt getActivityID(Long row) const override {
        return row >= 1 && row <= Long(mRows.size()) ? mRows[size_t(row - 1)] : 0;
    }
    // Both ends arrive in one call and replace what was kept, so after several calls only the
    // latest pair can be seen.
    void setProjectMoments(const rMoment& start, const rMoment& finish) override {
        mStart = start;
        mFinish = finish;
    }
    // Kept as {field, record}, in the order of the arguments. The updates below start with the
    // record instead, so expected lists for the two vectors read differently.
    void addModifiedValue(UInt field, UInt record) override { mModified.push_back({field, record}); }
    void clearModifiedValuesTable() override { mModified.clear(); }
    void updateCalculationsForModifiedValue(UInt record, UInt file, UInt field) override {
        mUpdated.push_back({record, file, field});
    }

    // Filled by the tests themselves. An entry of 0 stands for a row that has no activity.
    std::vector<UInt> mRows;
    rMoment mStart, mFinish;
    std::vector<std::vector<UInt>> mModified, mUpdated;
};

class AccessorsTest : public testing::Test {
protected:
    // Each test gets its own document, so record ids, field defaults and attached view models do
    // not carry over from one test to the next.
    void SetUp() override { mDoc = NewScheduleDocument(); }

    // Puts a view model for the activities file at report number 1 and one for the resources file
    // at number 2, and returns them in that order. The key files, fields and reports are set only
    // after both are added, so that step finds both in place. The tests use the returned raw
    // pointers while mDoc lives and never delete them.
    std::pair<AccessorViewModel*, AccessorViewModel*> AttachViewModels() {
        auto* schedule = new AccessorViewModel;
        auto* resource = new AccessorViewModel;
        const cStr a("Schedule"), b("Resources");
        cRpt::initializeNewReport(schedule, &a, mDoc.get(), kActivitiesFile);
        cRpt::initializeNewReport(resource, &b, mDoc.get(), kResourcesFile);
        EXPECT_EQ(mDoc->DB_Add_Rpt(schedule, 1), 1u);
        EXPECT_EQ(mDoc->DB_Add_Rpt(resource, 2), 2u);
        mDoc->VPlnDB_Set_Key_Files_Flds_Rpts();
        return {schedule, resource};
    }
    UInt NewRecord(UInt file) { return mDoc->DB_File(file)->File_New_RecID(); }
    bool Empty(UInt file, UInt field, UInt record) { return mDoc->DB_Value_Empty(file, file, field, record); }

    ZOV::RetainPointer<cVPlnDB> mDoc;
};

TEST_F(AccessorsTest, MomentsStoreEachPartAndReadBackEmptyWhenOneIsNil) {
    // One bar serves every case. The cases use different fields, so a value left by one accessor
    // pair does not affect the next.
    const UInt bar = NewRecord(kBarsFile);
    using Setter = Int (cVPlnDB::*)(UInt, const rMoment&);
    using Getter = void (cVPlnDB::*)(UInt, rMoment&) const;
    // Each case names the field of the day. The minute lives in the next field, so the scheduled
    // start uses fields 1 and 2 and the constraint uses 38 and 39.
    struct Case {
        const char* name;
        Setter set;
        Getter get;
        UInt dateField;
    } cases[] = {
        {"scheduled start", &cVPlnDB::setScheduledStartMoment, &cVPlnDB::getScheduledStartMoment, 1},
        {"scheduled finish", &cVPlnDB::setScheduledFinishMoment, &cVPlnDB::getScheduledFinishMoment, 3},
        {"revised start", &cVPlnDB::setRevisedStartMoment, &cVPlnDB::getRevisedStartMoment, 6},
        {"revised finish", &cVPlnDB::setRevisedFinishMoment, &cVPlnDB::getRevisedFinishMoment, 8},
        {"actual start", &cVPlnDB::setActualStartMoment, &cVPlnDB::getActualStartMoment, 11},
        {"actual finish", &cVPlnDB::setActualFinishMoment, &cVPlnDB::getActualFinishMoment, 13},
        {"early start", &cVPlnDB::setEarlyStartMoment, &cVPlnDB::getEarlyStartMoment, 29},
        {"early finish", &cVPlnDB::setEarlyFinishMoment, &cVPlnDB::getEarlyFinishMoment, 31},
        {"late start", &cVPlnDB::setLateStartMoment, &cVPlnDB::getLateStartMoment, 33},
        {"late finish", &cVPlnDB::setLateFinishMoment, &cVPlnDB::getLateFinishMoment, 35},
        {"constraint", &cVPlnDB::setConstraintMoment, &cVPlnDB::getConstraintMoment, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rMoment m;
        // The parentheses around the ->* expression are required, because the call operator binds
        // tighter than ->* does.
        EXPECT_EQ((mDoc.get()->*c.set)(bar, rMoment(9000, 480)), 0);
        (mDoc.get()->*c.get)(bar, m);
        EXPECT_EQ(m, rMoment(9000, 480));

        // The bar already holds day 9000 and minute 480. Writing a nil minute must therefore clear
        // the stored 480 as well as change the day, and it still counts as success.
        EXPECT_EQ((mDoc.get()->*c.set)(bar, rMoment(9001, NilI)), 0);
        EXPECT_EQ(mDoc->DB_Get_Long(kBarsFile, kBarsFile, c.dateField, bar), 9001);
        EXPECT_TRUE(Empty(kBarsFile, UInt(c.dateField + 1), bar));
        (mDoc.get()->*c.get)(bar, m);
        // Day 9001 is still in its field, yet the getter gives back a wholly empty moment because
        // the minute is missing. The variable held 9000/480 from the read before, so the getter
        // must overwrite it.
        EXPECT_TRUE(m.isEmpty());
        EXPECT_EQ(m.minute, NilI);
    }
}

TEST_F(AccessorsTest, SetMomentGivesTheTimeFieldsResult) {
    const UInt bar = NewRecord(kBarsFile);
    // Field 19 does not exist in the bars file: the day is refused, the minute is stored.
    EXPECT_EQ(mDoc->setMoment(bar, kBarsFile, 19, 2, rMoment(9000, 60)), 0);
    // The result 0 came from storing the minute, and this read shows that the minute did reach
    // field 2 although the day had nowhere to go.
    EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, 2, bar), 60);
    // Now the day has a field and the minute does not, so the nonzero result can only speak for
    // the minute.
    EXPECT_NE(mDoc->setMoment(bar, kBarsFile, 1, 19, rMoment(9000, 60)), 0);
}

TEST_F(AccessorsTest, DoublesRoundTripAndTinyValuesStoreEmpty) {
    const UInt bar = NewRecord(kBarsFile);
    using Setter = Int (cVPlnDB::*)(UInt, Double);
    using Getter = void (cVPlnDB::*)(UInt, Double&) const;
    struct Case {
        const char* name;
        Setter set;
        Getter get;
        UInt field;
    } cases[] = {
        {"scheduled duration", &cVPlnDB::setScheduledDuration, &cVPlnDB::getScheduledDuration, 5},
        {"revised duration", &cVPlnDB::setRevisedDuration, &cVPlnDB::getRevisedDuration, 10},
        {"actual duration", &cVPlnDB::setActualDuration, &cVPlnDB::getActualDuration, 15},
        {"percent complete", &cVPlnDB::setPercentComplete, &cVPlnDB::getPercentComplete, 16},
        {"finish float", &cVPlnDB::setFinishFloat, &cVPlnDB::getFinishFloat, 40},
        {"start float", &cVPlnDB::setStartFloat, &cVPlnDB::getStartFloat, 41},
        {"free float", &cVPlnDB::setFreeFloat, &cVPlnDB::getFreeFloat, 42},
        {"total float", &cVPlnDB::setTotalFloat, &cVPlnDB::getTotalFloat, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 0 so that NilD after the call shows the getter wrote it. A field never written
        // reads as NilD, not as zero.
        Double v = 0;
        (mDoc.get()->*c.get)(bar, v);
        EXPECT_EQ(v, NilD);
        EXPECT_EQ((mDoc.get()->*c.set)(bar, 37.5), 0);
        (mDoc.get()->*c.get)(bar, v);
        EXPECT_EQ(v, 37.5);
        // A number as close to zero as 5e-32 is accepted with result 0 but stored as no value. It
        // follows 37.5 on the same bar, so the write has to remove what was there, and the next
        // read gives NilD again.
        EXPECT_EQ((mDoc.get()->*c.set)(bar, 5e-32), 0);
        EXPECT_TRUE(Empty(kBarsFile, c.field, bar));
        (mDoc.get()->*c.get)(bar, v);
        EXPECT_EQ(v, NilD);
    }
    Double priority = 0;
    // The priority is put in field 18 by number, so this checks the getter alone.
    mDoc->DB_Set_Double(kBarsFile, 18, bar, 500.0);
    mDoc->getPriority(bar, priority);
    EXPECT_EQ(priority, 500.0);
}

TEST_F(AccessorsTest, FlagsAndConstraintTypeReadTheStoredValueOnly) {
    const UInt bar = NewRecord(kBarsFile);
    // Starts as true, so reading false proves that the getter assigned it.
    bool critical = true;
    // Field 44 has a default of "no" and a never written flag reads as no.
    mDoc->getIsCritical(bar, critical);
    EXPECT_FALSE(critical);
    // The form with one argument sets the option of the document, the form with a record id sets
    // it for one bar. Setting the first must not make a bar with no stored flag read as effort
    // driven.
    mDoc->setEffortDriven(true);
    EXPECT_FALSE(mDoc->isEffortDriven(bar));
    EXPECT_EQ(mDoc->getConstraintType(bar), 0u);

    using Setter = Int (cVPlnDB::*)(UInt, bool);
    using Getter = bool (cVPlnDB::*)(UInt) const;
    // The Setter and Getter types pick the overloads that take a bar id, since the same names also
    // exist without one.
    struct Case {
        const char* name;
        Setter set;
        Getter get;
        UInt field;
    } cases[] = {
        {"effort driven", &cVPlnDB::setEffortDriven, &cVPlnDB::isEffortDriven, 60},
        {"fixed duration", &cVPlnDB::setFixedDuration, &cVPlnDB::isFixedDuration, 61},
        {"ignore resource calendars", &cVPlnDB::setIgnoreResourceCalendars,
         &cVPlnDB::isIgnoreResourceCalendars, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((mDoc.get()->*c.set)(bar, true), 0);
        EXPECT_TRUE((mDoc.get()->*c.get)(bar));
        // A flag is stored as a small number, 1 for yes and 2 for no. A stored no is therefore
        // different from a value of 0, and the check after setting false expects 2.
        EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, c.field, bar), 1);
        EXPECT_EQ((mDoc.get()->*c.set)(bar, false), 0);
        EXPECT_FALSE((mDoc.get()->*c.get)(bar));
        EXPECT_EQ(mDoc->DB_Get_Int(kBarsFile, kBarsFile, c.field, bar), 2);
    }
    EXPECT_EQ(mDoc->setIsCritical(bar, true), 0);
    mDoc->getIsCritical(bar, critical);
    EXPECT_TRUE(critical);
    EXPECT_EQ(mDoc->setConstraintType(bar, 7), 0);
    EXPECT_EQ(mDoc->getConstraintType(bar), 7u);
}

TEST_F(AccessorsTest, DocumentWideOptionsLiveInStaticTextDefaults) {
    // The three option fields get a static default of their own field type before any option is
    // set. The setters write into such a default, and the end of the test shows that they do not
    // convert a default of another kind.
    for (UInt field : {60u, 61u, 64u}) {
        auto* dflt = new cDBDflVal;
        dflt->DflVal_Set_Type(cDBDflVal::kStatic, mDoc->DB_Fld(kBarsFile, field)->FieldType());
        mDoc->DB_Fld(kBarsFile, field)->Fld_Set_DBDflVal(dflt);
    }
    // Here the member pointers have no record parameter, which selects the overloads for the whole
    // document.
    struct Case {
        const char* name;
        void (cVPlnDB::*set)(bool);
        bool (cVPlnDB::*get)() const;
        UInt field;
    } cases[] = {
        {"effort driven", &cVPlnDB::setEffortDriven, &cVPlnDB::isEffortDriven, 60},
        {"fixed duration", &cVPlnDB::setFixedDuration, &cVPlnDB::isFixedDuration, 61},
        {"ignore resource calendars", &cVPlnDB::setIgnoreResourceCalendars,
         &cVPlnDB::isIgnoreResourceCalendars, 64},
    };
    // The texts for yes and no are asked from cFlagFld, so the comparison below follows whatever
    // wording that class uses.
    cStr yes, no;
    cFlagFld::getValueTypeString(cFlagFld::kYes, yes);
    cFlagFld::getValueTypeString(cFlagFld::kNo, no);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A static default that has no text yet reads as false.
        EXPECT_FALSE((mDoc.get()->*c.get)());
        (mDoc.get()->*c.set)(true);
        EXPECT_TRUE((mDoc.get()->*c.get)());
        cStr text;
        // Looks behind the getter at the text itself, so a setter and getter that merely agree
        // with each other on some other storage would not pass.
        mDoc->DB_Fld(kBarsFile, c.field)->Fld_DBDflVal()->DflVal_Get_Default_Str(&text);
        EXPECT_EQ(text.Str_Cmp(&yes), 0);
        (mDoc.get()->*c.set)(false);
        EXPECT_FALSE((mDoc.get()->*c.get)());
        mDoc->DB_Fld(kBarsFile, c.field)->Fld_DBDflVal()->DflVal_Get_Default_Str(&text);
        EXPECT_EQ(text.Str_Cmp(&no), 0);
    }
    // A default of another kind is left alone.
    auto* serial = new cDBDflVal;
    // Field 60 had a static default holding the text for no. It is replaced by a serial one, and
    // the call with true must then change neither its kind nor the answer of the getter, which
    // stays false.
    serial->DflVal_Set_Type(cDBDflVal::kSerial, mDoc->DB_Fld(kBarsFile, 60)->FieldType());
    mDoc->DB_Fld(kBarsFile, 60)->Fld_Set_DBDflVal(serial);
    mDoc->setEffortDriven(true);
    EXPECT_EQ(mDoc->DB_Fld(kBarsFile, 60)->Fld_DBDflVal()->DflVal_Kind(), cDBDflVal::kSerial);
    EXPECT_FALSE(mDoc->isEffortDriven());
}

TEST_F(AccessorsTest, ProjectMomentsByFileGUID) {
    auto [schedule, resource] = AttachViewModels();
    const rMoment start(9000, 480), finish(9100, 1020);
    mDoc->setProjectStartMoment(kThisFileGUID, start);
    mDoc->setProjectFinishMoment(kThisFileGUID, finish);
    for (AccessorViewModel* vm : {schedule, resource}) {
        // The finish was set last, and setProjectMoments always carries both ends, so finding the
        // right start here shows that setting the finish passed the stored start along with it.
        EXPECT_EQ(vm->mStart, start);
        EXPECT_EQ(vm->mFinish, finish);
    }
    rMoment m;
    mDoc->getProjectStartMoment(kThisFileGUID, m);
    EXPECT_EQ(m, start);

    // Only the start is given when the file G1 is added. Its finish is set afterwards through the
    // document, and the start must come through that unchanged.
    rPawnFileInfo info;
    info.path = L"/p/Sub";
    info.start = rMoment(8000, 0);
    mDoc->addPawnFile(L"G1", info);
    mDoc->setProjectFinishMoment(L"G1", rMoment(8100, 60));
    mDoc->getProjectStartMoment(L"G1", m);
    EXPECT_EQ(m, rMoment(8000, 0));
    mDoc->getProjectFinishMoment(L"G1", m);
    EXPECT_EQ(m, rMoment(8100, 60));
    // G1 is another file, so its finish of 8100/60 must reach neither the view model nor the
    // moments kept for this document, which stay at 9100/1020.
    EXPECT_EQ(schedule->mFinish, finish);
    mDoc->getProjectFinishMoment(kThisFileGUID, m);
    EXPECT_EQ(m, finish);

    // The lambdas capture by reference and run only inside the loop, so each of the four accessors
    // can fail on the unknown key in its own traced case.
    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"get start", [&] { mDoc->getProjectStartMoment(L"nope", m); }},
        {"get finish", [&] { mDoc->getProjectFinishMoment(L"nope", m); }},
        {"set start", [&] { mDoc->setProjectStartMoment(L"nope", start); }},
        {"set finish", [&] { mDoc->setProjectFinishMoment(L"nope", start); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A try block is used instead of EXPECT_THROW because the message is compared too. The
        // failure line is reached only when the call returns normally.
        try {
            c.call();
            ADD_FAILURE() << "no throw";
        } catch (const VADIZ::cZOVException& e) {
            EXPECT_EQ(e.Message(), "ConsolidationManager::getFileInfo: invalid key");
        }
    }
    EXPECT_FALSE(mDoc->isSeperateProjects());
    mDoc->setSeperateProjects(true);
    EXPECT_TRUE(mDoc->isSeperateProjects());
    // The option is set through the document and read from the manager as well, which shows that
    // both look at the same state.
    EXPECT_TRUE(mDoc->getConsolidationManager()->isSeperateProjects());
}

TEST_F(AccessorsTest, UnknownFileOfADocumentWithoutConsolidationTableThrows) {
    rMoment m;
    // No file has been added to this document, so asking for G1 must throw just as an unknown key
    // does once files are known.
    EXPECT_THROW(mDoc->getProjectStartMoment(L"G1", m), VADIZ::cZOVException);
}

TEST_F(AccessorsTest, LinkLinesAreReadInPlaceAndTheDurationWrittenInPlace) {
    const UInt bar = NewRecord(kBarsFile), succ = NewRecord(kBarsFile);
    // Starts at 5 so that the 0 checked below must have been written by the getter. A bar without
    // lines gives a null pointer together with that zero count.
    Long count = 5;
    EXPECT_EQ(mDoc->getSuccessorLines(bar, count), nullptr);
    EXPECT_EQ(count, 0);

    rSuccLinkTL lines[2];
    lines[0].bar = succ;
    // The link is given as type, lag, lag calendar and duration, so this line has a lag of 60 and
    // a duration of 10.
    lines[0].link = {kLink_FinishToStart, 60, kLagCal_Successor, 10};
    // No bar is created for id 77. The lines are read back as stored, without a look at the bars
    // they name.
    lines[1].bar = 77;
    lines[1].link = {kLink_StartToStart, 0, kLagCal_Default, 20};
    // The whole array goes into field 58 as one value. The number of lines follows from its size,
    // two structures here, which is why the byte count has to cover whole structures.
    mDoc->DB_Put_Value(kBarsFile, 58, bar, rValue(lines, 0, Long(sizeof lines)));
    // The same link seen from the other end, in field 57 of the successor. The two values are
    // stored separately, and the end of the test depends on that.
    rPredLinkTL pred;
    pred.file = 1;
    pred.id = bar;
    pred.link = lines[0].link;
    mDoc->DB_Put_Value(kBarsFile, 57, succ, rValue(&pred, 0, Long(sizeof pred)));

    const rSuccLinkTL* read = mDoc->getSuccessorLines(bar, count);
    ASSERT_EQ(count, 2);
    rValue stored;
    mDoc->DB_Get_Value(kBarsFile, kBarsFile, 58, bar, false, stored);
    // The getter returns the address of the stored bytes, not of a copy. Callers must not keep the
    // pointer across a write to the value, and the test fetches it again after changing a
    // duration.
    EXPECT_EQ(static_cast<const void*>(read), static_cast<const void*>(stored.bytes()));
    EXPECT_EQ(Long(read[1].bar), 77);
    EXPECT_EQ(Long(read[0].link.lag), 60);

    const rPredLinkTL* back = mDoc->getPredecessorLines(succ, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(Long(back[0].id), bar);

    // Recording of old values is switched on first, so that finding none for field 58 afterwards
    // says something about the write and not about the recorder being idle.
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    mDoc->setSuccessorLinkDuration(bar, 2, 480);
    mDoc->setSuccessorLinkDuration(bar, 3, 999);
    mDoc->setSuccessorLinkDuration(bar, 0, 999);
    read = mDoc->getSuccessorLines(bar, count);
    EXPECT_EQ(Long(read[1].link.duration), 480);
    EXPECT_EQ(Long(read[0].link.duration), 10);
    EXPECT_FALSE(mDoc->DB_Get_OldVal_Val(kBarsFile, 58, bar, nullptr));
    // The successor's predecessor line keeps its own value.
    EXPECT_EQ(Long(mDoc->getPredecessorLines(succ, count)[0].link.duration), 10);
}

TEST_F(AccessorsTest, RowsItemsAndRecordIds) {
    // Without any view model attached there are no rows, and the answer is 0.
    EXPECT_EQ(mDoc->getLastRowID(), 0);
    auto [schedule, resource] = AttachViewModels();
    const UInt act = NewRecord(kActivitiesFile);
    schedule->mRows = {act, 0};
    EXPECT_EQ(mDoc->getLastRowID(), 2);
    EXPECT_EQ(mDoc->getRowActivityID(1), act);
    // Rows 2 and 3 both give 0 for different reasons: row 2 exists and has no activity, row 3 is
    // past the last row.
    EXPECT_EQ(mDoc->getRowActivityID(2), 0u);
    EXPECT_EQ(mDoc->getRowActivityID(3), 0u);

    // Each item is a file number and a record id in that file, stored one after the other in field
    // 4 of the activity.
    const rRowItemTL items[2] = {{1, 4}, {2, 9}};
    mDoc->DB_Put_Value(kActivitiesFile, 4, act, rValue(items, 0, Long(sizeof items)));
    Long count = 0;
    const rRowItemTL* read = mDoc->getActivityItemLines(act, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(Long(read[1].file), 2);
    EXPECT_EQ(Long(read[1].id), 9);

    const UInt a = NewRecord(kBarsFile), b = NewRecord(kBarsFile);
    // Freeing the lower of the two bars leaves a hole. The highest id stays at b, so an id up to
    // the highest is not necessarily in use and has to be asked for.
    mDoc->DB_File(kBarsFile)->File_Free_Record(a);
    EXPECT_EQ(mDoc->getHighestBarId(), b);
    EXPECT_FALSE(mDoc->isBarInUse(a));
    EXPECT_TRUE(mDoc->isBarInUse(b));
    EXPECT_FALSE(mDoc->isBarInUse(0));
    EXPECT_FALSE(mDoc->isBarInUse(UInt(b + 1)));
    {
        // Free ids alone and in runs, the first of them below b, as isBarInUse finds each.
        std::vector<UInt> made;
        for (int i = 0; i < 9; ++i) made.push_back(NewRecord(kBarsFile));
        // Positions 0 and 7 free one id each, 3 and 4 free two neighbours, so the table has to
        // mark both a lone free id and every member of a run.
        for (size_t i : {0u, 3u, 4u, 7u}) mDoc->DB_File(kBarsFile)->File_Free_Record(made[i]);
        std::vector<unsigned char> inUse;
        mDoc->getBarsInUse(inUse);
        // The table is indexed by the id itself. It has one entry more than the highest id because
        // entry 0 stands for id 0, which no bar has.
        ASSERT_EQ(inUse.size(), size_t(mDoc->getHighestBarId()) + 1);
        for (UInt id = 0; id < inUse.size(); ++id) EXPECT_EQ(inUse[id] != 0, mDoc->isBarInUse(id)) << id;
    }
    const UInt r = NewRecord(kResourcesFile);
    EXPECT_EQ(mDoc->getHighestResourceId(), r);
    EXPECT_TRUE(mDoc->isResourceInUse(r));
    EXPECT_FALSE(mDoc->isResourceInUse(UInt(r + 1)));
}

TEST_F(AccessorsTest, ReportsGoToTheScheduleViewModel) {
    auto [schedule, resource] = AttachViewModels();
    // The arguments are field, then record: fields 29 and 30 of record 3. They must arrive in call
    // order, and only at the schedule view model.
    mDoc->reportModifiedValue(29, 3);
    mDoc->reportModifiedValue(30, 3);
    EXPECT_EQ(schedule->mModified, (std::vector<std::vector<UInt>>{{29, 3}, {30, 3}}));
    EXPECT_TRUE(resource->mModified.empty());
    const Int fields[] = {29, 41};
    // One call with two fields becomes two updates, each naming record 3 and file 1, in the order
    // of the array.
    mDoc->updateCalculationsForModifiedFields(3, fields, 2);
    EXPECT_EQ(schedule->mUpdated, (std::vector<std::vector<UInt>>{{3, 1, 29}, {3, 1, 41}}));
    mDoc->clearModifiedValuesTable();
    EXPECT_TRUE(schedule->mModified.empty());
}

TEST_F(AccessorsTest, TextsGUIDsAndCalendarsOfItems) {
    const UInt bar = NewRecord(kBarsFile), act = NewRecord(kActivitiesFile), rsrc = NewRecord(kResourcesFile);
    const UInt style = NewRecord(kBarStylesFile), point = NewRecord(kBarPointsFile);
    const cStr guid("{ABC}");
    // The texts go straight into the numbered fields, so the getters that follow are checked
    // without help from a setter. The same text is used throughout, and the file GUIDs are
    // expected back as wide strings.
    mDoc->DB_Put_ValueStr(kBarsFile, 51, bar, nullptr, &guid);
    mDoc->DB_Put_ValueStr(kBarsFile, 21, bar, nullptr, &guid);
    mDoc->DB_Put_ValueStr(kActivitiesFile, 13, act, nullptr, &guid);
    mDoc->DB_Put_ValueStr(kActivitiesFile, 12, act, nullptr, &guid);
    mDoc->DB_Put_ValueStr(kResourcesFile, 13, rsrc, nullptr, &guid);
    cStr text;
    std::wstring wide;
    mDoc->getBarGUID(bar, text);
    EXPECT_EQ(text.Str_Cmp(&guid), 0);
    mDoc->getResourcesAssigned(bar, text);
    EXPECT_EQ(text.Str_Cmp(&guid), 0);
    mDoc->getActivityGUID(act, text);
    EXPECT_EQ(text.Str_Cmp(&guid), 0);
    mDoc->getActivityFileGUID(act, wide);
    EXPECT_EQ(wide, L"{ABC}");
    mDoc->getResourceFileGUID(rsrc, wide);
    EXPECT_EQ(wide, L"{ABC}");

    const cStr notes("Line one");
    EXPECT_EQ(mDoc->setNotes(act, notes), 0);
    mDoc->getNotes(act, text);
    EXPECT_EQ(text.Str_Cmp(&notes), 0);

    // From here each setter is paired with its own getter. The style and point ids are narrow
    // texts, their file GUIDs wide ones, and the different values F1 and F2 keep styles and points
    // apart.
    EXPECT_EQ(mDoc->setBarStyleGUID(style, guid), 0);
    mDoc->getBarStyleGUID(style, text);
    EXPECT_EQ(text.Str_Cmp(&guid), 0);
    EXPECT_EQ(mDoc->setBarStyleFileGUID(style, L"F1"), 0);
    mDoc->getBarStyleFileGUID(style, wide);
    EXPECT_EQ(wide, L"F1");
    EXPECT_EQ(mDoc->setBarStylePointGUID(point, guid), 0);
    mDoc->getBarStylePointGUID(point, text);
    EXPECT_EQ(text.Str_Cmp(&guid), 0);
    EXPECT_EQ(mDoc->setBarStylePointFileGUID(point, L"F2"), 0);
    mDoc->getBarStylePointFileGUID(point, wide);
    EXPECT_EQ(wide, L"F2");

    // One call fills two fields: 12 goes to field 16 and 2 to field 17. Reading both by number
    // would reveal swapped arguments.
    EXPECT_EQ(mDoc->setResourceWorkCalendarId(rsrc, 12, 2), 0);
    EXPECT_EQ(mDoc->DB_Get_Long(kResourcesFile, kResourcesFile, 16, rsrc), 12);
    EXPECT_EQ(mDoc->DB_Get_Long(kResourcesFile, kResourcesFile, 17, rsrc), 2);
    EXPECT_EQ(mDoc->setTaskWorkCalendarId(bar, 3), 0);
    Long id = 0;
    mDoc->getTaskWorkCalendarId(bar, id);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(mDoc->setBarStyleID(bar, 5), 0);
    UInt styleId = 0;
    mDoc->getBarStyleID(bar, styleId);
    EXPECT_EQ(styleId, 5u);
}

}  // namespace

// While a pass holds the bar fields, every accessor reads what it reads without the hold: set
// values, nil values, records past the end of a field's lines and ids no record has; holds
// nest, and once released the fields are looked up again.
TEST_F(AccessorsTest, HeldBarFieldsReadWhatTheFieldsHold) {
    const UInt first = NewRecord(kBarsFile), second = NewRecord(kBarsFile), third = NewRecord(kBarsFile);
    mDoc->setEarlyStartMoment(first, rMoment(9000, 480));
    // A day without a minute is stored in part but reads as an empty moment, so this is one of the
    // cases where a held read could easily differ.
    mDoc->setLateFinishMoment(first, rMoment(9001, NilI));
    mDoc->setRevisedDuration(first, 2.5);
    mDoc->setTotalFloat(first, NilD);
    mDoc->setIsCritical(first, true);
    mDoc->setBarStyleID(first, 7);
    mDoc->setTaskWorkCalendarId(first, 3);
    mDoc->setConstraintType(first, 4);
    mDoc->setBarBits(first, 16 | 4);
    // Stores a zero on purpose. A zero that is present and a value that is missing are different
    // states of the field, and the hold must treat both as the field does.
    mDoc->setBarShortValue(first, 61, 0);
    mDoc->setRevisedStartMoment(third, rMoment(9100, 600));
    mDoc->setPercentComplete(third, 40.0);
    // Flattens a bar's values into one list of doubles so that two reads compare with a single ==.
    // Variables that a getter might leave untouched start from the same value in every call, so
    // they cannot cause a difference on their own.
    auto read = [&](UInt bar) {
        std::vector<double> v;
        rMoment m;
        // A braced list in a range-for needs one element type, so the moment getters and the
        // double getters have separate loops.
        for (auto get : {&cVPlnDB::getEarlyStartMoment, &cVPlnDB::getLateFinishMoment,
                         &cVPlnDB::getRevisedStartMoment, &cVPlnDB::getScheduledFinishMoment}) {
            (mDoc.get()->*get)(bar, m);
            v.insert(v.end(), {double(m.day), double(m.minute)});
        }
        Double d = 0;
        for (auto get :
             {&cVPlnDB::getRevisedDuration, &cVPlnDB::getTotalFloat, &cVPlnDB::getPercentComplete}) {
            (mDoc.get()->*get)(bar, d);
            v.push_back(d);
        }
        bool critical = false;
        mDoc->getIsCritical(bar, critical);
        UInt style = 0, activity = 0;
        mDoc->getBarStyleID(bar, style);
        mDoc->getBarActivityID(bar, activity);
        Long calendar = 0;
        mDoc->getTaskWorkCalendarId(Long(bar), calendar);
        v.insert(v.end(), {double(critical), double(style), double(activity), double(calendar),
                           double(mDoc->getConstraintType(bar)), double(mDoc->VPlnDB_BarBits(bar)),
                           double(mDoc->getBarShortValue(bar, 61)), double(mDoc->getBarShortValue(bar, 64))});
        return v;
    };
    // The second bar has had nothing set by the test and the third only a few fields. Third + 40
    // is past the records, and 0 is no record at all.
    const std::vector<UInt> bars = {first, second, third, UInt(third + 40), 0};
    std::vector<std::vector<double>> free;
    for (UInt bar : bars) free.push_back(read(bar));
    // Taken twice and released once before the second comparison. That comparison therefore still
    // runs under a hold, and a release that dropped it too early must at least not change what is
    // read.
    mDoc->holdBarFields(true);
    mDoc->holdBarFields(true);
    for (size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(read(bars[i]), free[i]) << "bar " << bars[i];
    mDoc->holdBarFields(false);
    for (size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(read(bars[i]), free[i]) << "bar " << bars[i];
    mDoc->holdBarFields(false);
    // Released: a field put in place of another is the one read.
    cFileObj* file = mDoc->DB_File(kBarsFile);
    // The critical flag is in field 44. The new field is of the same type but holds no value for
    // the first bar, so the getter turns from true to false only if it looks the field up again.
    cFld* critical = file->File_Fld(44);
    cFld* fresh = mDoc->DB_Alloc_Fld(critical->FieldType());
    ASSERT_NE(fresh, nullptr);
    // The test takes its own reference before the swap, because the field leaves the file and is
    // put back further down. Without it the field might not outlive the replacement.
    critical->retain();
    file->File_Replace_Fld(44, fresh);
    bool now = true;
    mDoc->getIsCritical(first, now);
    EXPECT_FALSE(now);
    file->File_Replace_Fld(44, critical);
    mDoc->getIsCritical(first, now);
    EXPECT_TRUE(now);
}

// While the bar fields are held, a value written to a bar field goes straight into the held
// field: the same writes on two sets of bars, one set held and one not, give the same stored
// values, the same results (a bar id past the file's records, id 0, a field past the held ones)
// and the same counts of changes, edits and layout changes.
// Whether a bar comes from another file, held and not: a GUID, an empty text, a text of one
// byte, a bar without a value, a bar past the field's blocks and id 0.
TEST_F(AccessorsTest, HeldBarFieldsTellABarOfAnotherFile) {
    constexpr UInt kSourceGUID = 52;
    const UInt withGuid = NewRecord(kBarsFile), emptyText = NewRecord(kBarsFile),
               oneByte = NewRecord(kBarsFile), none = NewRecord(kBarsFile), last = NewRecord(kBarsFile);
    const cStr guid("6F9619FF-8B86-D011-B42D-00C04FC964FF"), empty("");
    mDoc->DB_Put_ValueStr(kBarsFile, kSourceGUID, withGuid, nullptr, &guid);
    mDoc->DB_Put_ValueStr(kBarsFile, kSourceGUID, emptyText, nullptr, &empty);
    const char byte = 'x';
    // Put as raw bytes instead of through DB_Put_ValueStr, so that the stored value is exactly one
    // byte long. A value that short is expected to count as no GUID.
    mDoc->DB_Put_Value(kBarsFile, kSourceGUID, oneByte, rValue(&byte, 0, 1));
    struct Case {
        UInt bar;
        bool other;
    } cases[] = {{withGuid, true}, {emptyText, false},       {oneByte, false}, {none, false},
                 {last, false},    {UInt(last + 40), false}, {0, false}};
    // Both rounds are compared with the written expectation and not with each other, so a mistake
    // shared by the held and the plain path would still show.
    for (bool held : {false, true}) {
        if (held) mDoc->holdBarFields(true);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "bar " << c.bar << (held ? " held" : ""));
            EXPECT_EQ(mDoc->hasBarFileGUID(c.bar), c.other);
        }
        if (held) mDoc->holdBarFields(false);
    }
}

TEST_F(AccessorsTest, HeldBarFieldsTakeWhatTheFieldsTake) {
    struct Outcome {
        std::vector<Int> results;
        std::vector<double> values;
        ULong changes = 0, edits = 0, layouts = 0;
    };
    // Each run creates its own two bars, so the second does not start from values the first stored
    // on them. The counters are read after the bars are made, which keeps the creation out of the
    // differences.
    auto run = [&](bool held) {
        const UInt a = NewRecord(kBarsFile), b = NewRecord(kBarsFile);
        Outcome out;
        const ULong changes = mDoc->DB_Change_Count(), edits = mDoc->VPlnDB_Edit_Serial(),
                    layouts = mDoc->VPlnDB_Layout_Serial();
        if (held) mDoc->holdBarFields(true);
        const Int shortValue = 3;
        // The four ids are two bars with records, one 30 past the last record, and 0. The casts
        // give the braced list a single element type. Results are collected for each id, including
        // those of writes that are refused.
        for (UInt bar : {a, b, UInt(b + 30), UInt(0)}) {
            out.results.push_back(mDoc->setEarlyStartMoment(bar, rMoment(9000, 480)));
            out.results.push_back(mDoc->setLateFinishMoment(bar, rMoment(9001, NilI)));
            // Only bar a gets real values for the float, the flag and the bits. The others get
            // empty or zero ones, so writes that change something and writes that may change
            // nothing are both counted.
            out.results.push_back(mDoc->setTotalFloat(bar, bar == a ? 1.5 : NilD));
            out.results.push_back(mDoc->setIsCritical(bar, bar == a));
            out.results.push_back(mDoc->setBarBits(bar, bar == a ? Int(16 | 4) : Int(0)));
            out.results.push_back(mDoc->setRevisedDuration(bar, 2.5));
            out.results.push_back(mDoc->DB_Put_Value(kBarsFile, 61, bar, rValue(&shortValue, 0, 2)));
            // A value of the wrong size is refused by the field.
            out.results.push_back(mDoc->DB_Put_Value(kBarsFile, 29, bar, rValue(&shortValue, 0, 2)));
            out.results.push_back(mDoc->DB_Put_Value(kBarsFile, 200, bar, rValue(&shortValue, 0, 2)));
        }
        if (held) mDoc->holdBarFields(false);
        // Differences are compared, because the document's counters keep growing from one run to
        // the next. They are taken after the release, so work done at that point is included.
        out.changes = mDoc->DB_Change_Count() - changes;
        out.edits = mDoc->VPlnDB_Edit_Serial() - edits;
        out.layouts = mDoc->VPlnDB_Layout_Serial() - layouts;
        // Id 0 is left out when reading back. For it, the results of the writes are what is
        // compared.
        for (UInt bar : {a, b, UInt(b + 30)}) {
            rMoment m;
            mDoc->getEarlyStartMoment(bar, m);
            out.values.insert(out.values.end(), {double(m.day), double(m.minute)});
            mDoc->getLateFinishMoment(bar, m);
            out.values.insert(out.values.end(), {double(m.day), double(m.minute)});
            Double d = 0;
            mDoc->getTotalFloat(bar, d);
            out.values.push_back(d);
            mDoc->getRevisedDuration(bar, d);
            out.values.push_back(d);
            bool critical = false;
            mDoc->getIsCritical(bar, critical);
            out.values.insert(out.values.end(), {double(critical), double(mDoc->VPlnDB_BarBits(bar)),
                                                 double(mDoc->getBarShortValue(bar, 61))});
        }
        return out;
    };
    const Outcome plain = run(false), held = run(true);
    EXPECT_EQ(held.results, plain.results);
    EXPECT_EQ(held.values, plain.values);
    EXPECT_EQ(held.changes, plain.changes);
    EXPECT_EQ(held.edits, plain.edits);
    EXPECT_EQ(held.layouts, plain.layouts);
    // Without this, two runs that counted nothing at all would also agree.
    EXPECT_GT(plain.changes, 0u);
}

// The values a pass compares with, read for a bar at once, are what each getter reads, held and
// not: on a scheduled generated network with some values emptied, flags set and bars past
// the lines of some fields, and on the ids no record has.
TEST(AccessorsPassValues, ReadAtOnceAsEachGetterReadsThem) {
    auto doc = ScheduleGenerator({ScheduleShape::kNetwork, 300}).build();
    ASSERT_TRUE(doc->getScheduleEngine()->calculate().ok);
    // A constant seed gives the same numbers on every run, since the output of mt19937 is laid
    // down by the standard. A failure at a given bar can therefore be repeated.
    std::mt19937 rng(7);
    // Moves on by 1 to 5 bars, so runs of bars keep the scheduled values between the altered ones.
    for (UInt bar = 1; bar <= 300; bar += 1 + UInt(rng() % 5)) {
        switch (rng() % 5) {
        case 0:
            doc->setTotalFloat(bar, NilD);
            doc->setEarlyStartMoment(bar, rMoment(NilL, NilI));
            break;
        case 1:
            doc->setIsCritical(bar, true);
            doc->markBarRevised(bar, true);
            break;
        case 2:
            // The finish lacks its minute and the scheduled start below lacks its day. Together
            // they cover both halves of a moment being absent, besides the wholly empty one in the
            // first case.
            doc->setLateFinishMoment(bar, rMoment(9001, NilI));
            doc->setScheduledStartMoment(bar, rMoment(NilL, 600));
            break;
        case 3:
            doc->setFreeFloat(bar, -2.5);
            doc->setIsCritical(bar, false);
            break;
        default:
            break;
        }
    }
    // Written past the last bar: the other fields' lines end before this one.
    doc->setStartFloat(340, 1.0);
    // The reference for the comparison: every member is fetched by its own accessor, so a member
    // added to rBarPassValues needs a line here and one in the comparison below.
    auto byGetters = [&](UInt bar) {
        rBarPassValues v;
        doc->getEarlyStartMoment(bar, v.earlyStart);
        doc->getEarlyFinishMoment(bar, v.earlyFinish);
        doc->getLateStartMoment(bar, v.lateStart);
        doc->getLateFinishMoment(bar, v.lateFinish);
        doc->getRevisedStartMoment(bar, v.revisedStart);
        doc->getRevisedFinishMoment(bar, v.revisedFinish);
        doc->getScheduledStartMoment(bar, v.scheduledStart);
        doc->getScheduledFinishMoment(bar, v.scheduledFinish);
        doc->getStartFloat(bar, v.startFloat);
        doc->getFinishFloat(bar, v.finishFloat);
        doc->getTotalFloat(bar, v.totalFloat);
        doc->getFreeFloat(bar, v.freeFloat);
        doc->getIsCritical(bar, v.critical);
        v.revised = doc->isBarRevised(bar);
        return v;
    };
    auto same = [](const rBarPassValues& a, const rBarPassValues& b) {
        // Doubles are compared by their bit pattern. Plain == would accept 0.0 for -0.0, while the
        // bulk read is expected to deliver exactly the stored number.
        auto bits = [](Double d) {
            uint64_t u = 0;
            std::memcpy(&u, &d, 8);
            return u;
        };
        return a.earlyStart == b.earlyStart && a.earlyFinish == b.earlyFinish && a.lateStart == b.lateStart &&
               a.lateFinish == b.lateFinish && a.revisedStart == b.revisedStart &&
               a.revisedFinish == b.revisedFinish && a.scheduledStart == b.scheduledStart &&
               a.scheduledFinish == b.scheduledFinish && bits(a.startFloat) == bits(b.startFloat) &&
               bits(a.finishFloat) == bits(b.finishFloat) && bits(a.totalFloat) == bits(b.totalFloat) &&
               bits(a.freeFloat) == bits(b.freeFloat) && a.critical == b.critical && a.revised == b.revised;
    };
    Long differ = 0, critical = 0, revised = 0, empty = 0;
    for (bool held : {false, true}) {
        if (held) doc->holdBarFields(true);
        // Goes from id 0 through the 300 bars and the gap after them to bar 340, which has only a
        // start float written, and then on past that.
        for (UInt bar = 0; bar <= 360; ++bar) {
            rBarPassValues v;
            doc->getBarPassValues(bar, v);
            const rBarPassValues w = byGetters(bar);
            if (!same(v, w)) {
                ++differ;
                ADD_FAILURE() << "bar " << bar << (held ? " held" : "");
            }
            // These count how often the special cases turn up in the values the getters gave. The
            // checks after the loop then fail if the random series stopped producing them and the
            // comparison became too easy.
            critical += w.critical;
            revised += w.revised;
            empty += IS_NilD(w.totalFloat);
        }
        if (held) doc->holdBarFields(false);
    }
    EXPECT_EQ(differ, 0);
    // The cases above were met.
    EXPECT_GT(critical, 0);
    EXPECT_GT(revised, 0);
    EXPECT_GT(empty, 0);
}

// A bar's link lines and an activity's item lines read in place with the bar fields held are
// the lines read without the hold, on a generated network: bars with links of both kinds, bars
// without, ids past the last bar and id 0.
TEST(AccessorsPassValues, LinkAndItemLinesReadHeldAsNotHeld) {
    auto doc = ScheduleGenerator({ScheduleShape::kNetwork, 200}).build();
    ASSERT_TRUE(doc->getScheduleEngine()->calculate().ok);
    // Turns the three kinds of lines of an id into one string, each as a count and the raw bytes,
    // or a dash when the pointer is null. An id with none of them gives 0:-0:-0:-. The bytes are
    // taken with an explicit length, because the structures may contain zero bytes.
    auto lines = [&](UInt id) {
        std::string out;
        Long count = 0;
        const char* p = reinterpret_cast<const char*>(doc->getPredecessorLines(id, count));
        out += std::to_string(count) + ":" + (p ? std::string(p, size_t(count) * sizeof(rPredLinkTL)) : "-");
        p = reinterpret_cast<const char*>(doc->getSuccessorLines(id, count));
        out += std::to_string(count) + ":" + (p ? std::string(p, size_t(count) * sizeof(rSuccLinkTL)) : "-");
        p = reinterpret_cast<const char*>(doc->getActivityItemLines(id, count));
        out += std::to_string(count) + ":" + (p ? std::string(p, size_t(count) * sizeof(rRowItemTL)) : "-");
        return out;
    };
    std::vector<std::string> plain;
    // Starts at 0 so that the position in the vector is the id, which the held loop relies on when
    // it looks up plain[id]. The last 30 ids are past the generated bars.
    for (UInt id = 0; id <= 230; ++id) plain.push_back(lines(id));
    doc->holdBarFields(true);
    Long linked = 0;
    for (UInt id = 0; id <= 230; ++id) {
        SCOPED_TRACE(testing::Message() << "id " << id);
        const std::string held = lines(id);
        EXPECT_EQ(held, plain[id]);
        // Counts ids whose string does not begin with 0:-, which means those with predecessor
        // lines, as these come first. More than 100 are required, so that the comparison is not
        // made mostly on empty lists.
        linked += held.rfind("0:-", 0) != 0;
    }
    doc->holdBarFields(false);
    EXPECT_GT(linked, 100);
}

// What a pass reads of a bar before it schedules, read at once, is what each getter reads,
// held and not: on a generated network with durations, percentages and constraint types
// emptied or set, constraint moments, actual dates, calendar ids and styles on some bars, a
// field's lines ending early, and the ids no record has.
TEST(AccessorsPassValues, TaskValuesReadAtOnceAsEachGetterReadsThem) {
    auto doc = ScheduleGenerator({ScheduleShape::kNetwork, 300}).build();
    ASSERT_TRUE(doc->getScheduleEngine()->calculate().ok);
    std::mt19937 rng(13);
    for (UInt bar = 1; bar <= 300; bar += 1 + UInt(rng() % 4)) {
        switch (rng() % 6) {
        case 0:
            doc->setRevisedDuration(bar, NilD);
            doc->setPercentComplete(bar, 40.0);
            break;
        case 1:
            // Gives types 3 to 8, each with a constraint moment. The case that sets type 2 adds no
            // moment, which leaves it outside the count of constrained bars below.
            doc->setConstraintType(bar, UInt(3 + rng() % 6));
            doc->setConstraintMoment(bar, rMoment(9000 + Long(rng() % 50), Int(rng() % 1440)));
            break;
        case 2:
            doc->setActualStartMoment(bar, rMoment(9001, 480));
            // The finish has a day but no minute, so the bulk read must hand it out as empty, as
            // the getter does, while the start beside it is complete.
            doc->setActualFinishMoment(bar, rMoment(9003, NilI));
            break;
        case 3:
            // Calendar id 2 is the value counted as ownCalendar further down. The two have to be
            // changed together.
            doc->setTaskWorkCalendarId(bar, 2);
            doc->setBarStyleID(bar, UInt(rng() % 4));
            break;
        case 4:
            doc->setConstraintType(bar, 2);
            doc->setPercentComplete(bar, NilD);
            break;
        default:
            break;
        }
    }
    // Written past the last bar: the other fields' lines end before this one.
    doc->setPercentComplete(340, 10.0);
    auto byGetters = [&](UInt bar) {
        rBarTaskValues v;
        doc->getTaskWorkCalendarId(Long(bar), v.calendarId);
        // Not a plain field read: the answer is asked for the bar's style, so the bulk call has to
        // reach the same conclusion from the style id.
        v.milestone = doc->isMilestoneBarStyle(bar);
        doc->getRevisedDuration(bar, v.duration);
        doc->getPercentComplete(bar, v.percentComplete);
        v.constraintType = doc->getConstraintType(bar);
        doc->getConstraintMoment(bar, v.constraint);
        doc->getActualStartMoment(bar, v.actualStart);
        doc->getActualFinishMoment(bar, v.actualFinish);
        return v;
    };
    auto bits = [](Double d) {
        uint64_t u = 0;
        std::memcpy(&u, &d, 8);
        return u;
    };
    auto same = [&](const rBarTaskValues& a, const rBarTaskValues& b) {
        return a.calendarId == b.calendarId && a.milestone == b.milestone &&
               bits(a.duration) == bits(b.duration) && bits(a.percentComplete) == bits(b.percentComplete) &&
               a.constraintType == b.constraintType && a.constraint == b.constraint &&
               a.actualStart == b.actualStart && a.actualFinish == b.actualFinish;
    };
    Long differ = 0, constrained = 0, started = 0, ownCalendar = 0, noDuration = 0;
    for (bool held : {false, true}) {
        if (held) doc->holdBarFields(true);
        for (UInt bar = 0; bar <= 360; ++bar) {
            rBarTaskValues v;
            doc->getBarTaskValues(bar, v);
            const rBarTaskValues w = byGetters(bar);
            if (!same(v, w)) {
                ++differ;
                ADD_FAILURE() << "bar " << bar << (held ? " held" : "");
            }
            // A bar counts as constrained only with a type of 3 or more and a complete moment. The
            // bars are visited twice, held and not, so the counts add up both rounds.
            constrained += w.constraintType >= 3 && !w.constraint.isEmpty();
            started += !w.actualStart.isEmpty();
            ownCalendar += w.calendarId == 2;
            noDuration += IS_NilD(w.duration);
        }
        if (held) doc->holdBarFields(false);
    }
    EXPECT_EQ(differ, 0);
    // The cases above were met.
    EXPECT_GT(constrained, 0);
    EXPECT_GT(started, 0);
    EXPECT_GT(ownCalendar, 0);
    EXPECT_GT(noDuration, 0);
}

namespace {

// A generated network's bars written by a random series of moments and numbers, some empty or
// tiny, some past the lines of their field or on lines that only the field's empty run covers;
// each field's stored lines afterwards, and the counts of changes and edits.
std::vector<std::string> WrittenLines(bool held) {
    auto doc = ScheduleGenerator({ScheduleShape::kNetwork, 120}).build();
    // Both runs build the same document and draw from the same seed. None of the draws depends on
    // held, so the two runs perform identical writes and their entries line up.
    std::mt19937 rng(11);
    // Some fields end early, so later writes grow them over lines their empty run covers.
    for (UInt bar = 60; bar <= 120; ++bar) {
        doc->setTotalFloat(bar, NilD);
        doc->setLateStartMoment(bar, rMoment(NilL, NilI));
    }
    // Read after the fields were shortened, so only the writes of the series are counted.
    const ULong changes = doc->DB_Change_Count(), edits = doc->VPlnDB_Edit_Serial();
    if (held) doc->holdBarFields(true);
    std::vector<std::string> out;
    // A value past the end leaves an empty run below it; a value written into that run and the
    // last value emptied again: the compaction keeps the value in the run.
    for (UInt bar : {UInt(150), UInt(155)}) {
        out.push_back(std::to_string(doc->setLateStartMoment(bar, rMoment(9050, 120))));
        out.push_back(std::to_string(doc->setLateStartMoment(bar - 20, rMoment(9051, 240))));
        out.push_back(std::to_string(doc->setLateStartMoment(bar, rMoment(NilL, NilI))));
        out.push_back(std::to_string(doc->setTotalFloat(bar, 4.0)));
        out.push_back(std::to_string(doc->setTotalFloat(bar - 20, 5.0)));
        out.push_back(std::to_string(doc->setTotalFloat(bar, NilD)));
        rMoment m;
        doc->getLateStartMoment(bar - 20, m);
        Double d = 0;
        doc->getTotalFloat(bar - 20, d);
        out.push_back(std::to_string(m.day) + "," + std::to_string(m.minute) + "," + std::to_string(d));
    }
    for (int step = 0; step < 3000; ++step) {
        // Ids run to 160 while the document was built with 120 bars, so about a quarter of the
        // writes fall past them.
        const UInt bar = UInt(1 + rng() % 160);
        const Long day = rng() % 6 == 0 ? NilL : Long(9000 + rng() % 40);
        const Int minute = rng() % 7 == 0 ? NilI : Int(rng() % 1440);
        // About one number in six is empty, one in nine of the rest is 1e-12, and the others are
        // eighths from 0 to 124.875, which a double holds exactly.
        const Double number = rng() % 6 == 0 ? NilD : rng() % 9 == 0 ? 1e-12 : double(rng() % 1000) / 8.0;
        Int result = 0;
        switch (rng() % 5) {
        case 0:
            result = doc->setLateStartMoment(bar, rMoment(day, minute));
            break;
        case 1:
            result = doc->setEarlyFinishMoment(bar, rMoment(day, minute));
            break;
        case 2:
            result = doc->setTotalFloat(bar, number);
            break;
        case 3:
            // An empty number is passed on as it is, because adding 1 to it would no longer be the
            // empty value. Others are raised by 1, so a tiny number becomes a duration just over
            // 1.
            result = doc->setRevisedDuration(bar, IS_NilD(number) ? number : number + 1);
            break;
        default:
            result = doc->setConstraintType(bar, UInt(rng() % 9));
            break;
        }
        out.push_back(std::to_string(result));
    }
    // Released before the lines are read, so both runs are inspected through the fields in the
    // same way and a value that had stayed behind in the hold would be missing.
    if (held) doc->holdBarFields(false);
    out.push_back(std::to_string(doc->DB_Change_Count() - changes) + " " +
                  std::to_string(doc->VPlnDB_Edit_Serial() - edits));
    const cFileObj* bars = doc->DB_File(kBarsFile);
    for (UInt field : {UInt(33), UInt(34), UInt(31), UInt(32), UInt(43), UInt(10), UInt(25)}) {
        const cFld* f = bars->File_Fld(field);
        if (!f) continue;
        for (UInt bar = 1; bar <= 170; ++bar) {
            // Takes the stored bytes from the field itself and not from a getter. A dash marks a
            // line without a value, which keeps it apart from a stored zero.
            const rValue v = f->Fld_Get_Value(bar, false);
            out.push_back(std::to_string(field) + "/" + std::to_string(bar) + ":" +
                          (v.empty() ? std::string("-") : std::string(v.bytes(), size_t(v.size))));
        }
    }
    // Appending after the series meets what the fields' empty runs say of the lines between.
    doc->setLateStartMoment(200, rMoment(9100, 60));
    doc->setTotalFloat(210, 2.0);
    for (UInt bar = 150; bar <= 215; ++bar) {
        rMoment m;
        doc->getLateStartMoment(bar, m);
        Double d = 0;
        doc->getTotalFloat(bar, d);
        out.push_back(std::to_string(bar) + ":" + std::to_string(m.day) + "," + std::to_string(m.minute) +
                      "," + std::to_string(d));
    }
    return out;
}

}  // namespace

// Held, a fixed field's value goes straight into its line; every value, result and count is what
// the field's own write gives.
TEST(AccessorsHeldWrites, ARandomSeriesStoresWhatTheFieldsStore) {
    const std::vector<std::string> plain = WrittenLines(false), held = WrittenLines(true);
    // The loop uses one index for both vectors, so their sizes have to match first. The entry
    // number in a failure leads back to a result of a write, the counts or a stored line.
    ASSERT_EQ(plain.size(), held.size());
    for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(held[i], plain[i]) << "entry " << i;
}

namespace {

// The counts of changes and edits since those given, then every line of the bar fields up to
// lastField over the bars and 60 lines past them.
void AppendBarFieldLines(cVPlnDB& doc, ULong changes, ULong edits, UInt lastField, Long bars,
                         std::vector<std::string>& out) {
    // The counts form one entry ahead of the lines, with changes before edits, so a difference in
    // counting shows even when every line agrees.
    out.push_back(std::to_string(doc.DB_Change_Count() - changes) + " " +
                  std::to_string(doc.VPlnDB_Edit_Serial() - edits));
    const cFileObj* file = doc.DB_File(kBarsFile);
    for (UInt field = 1; field <= lastField; ++field) {
        const cFld* f = file->File_Fld(field);
        if (!f) continue;
        // The 60 extra lines cover the farthest writes of both series. PassFieldWrites reaches at
        // most bars + 39 + 12 = bars + 51 and BarMomentSeries at most bars + 39 + 8 = bars + 47.
        for (UInt bar = 1; bar <= UInt(bars + 60); ++bar) {
            const rValue v = f->Fld_Get_Value(bar, false);
            out.push_back(std::to_string(field) + "/" + std::to_string(bar) + ":" +
                          (v.empty() ? std::string("-") : std::string(v.bytes(), size_t(v.size))));
        }
    }
}

// Every moment and float field a pass writes, written on a generated document by a random
// series (empty values, values past the lines, the float that reads as empty), held or not:
// each field's lines afterwards, the results, and the counts of changes and edits.
std::vector<std::string> PassFieldWrites(ScheduleShape shape, Long bars, uint32_t seed, bool held) {
    ScheduleGeneratorOptions options;
    options.shape = shape;
    options.bars = bars;
    options.seed = seed;
    auto doc = ScheduleGenerator(options).build();
    std::mt19937 rng(seed);
    using MomentSetter = Int (cVPlnDB::*)(UInt, const rMoment&);
    using DoubleSetter = Int (cVPlnDB::*)(UInt, Double);
    // The order of these tables gives meaning to the random choice below: 0 to 9 pick a moment
    // setter and 10 to 13 pick a float setter after subtracting 10.
    const MomentSetter moments[] = {&cVPlnDB::setEarlyStartMoment,     &cVPlnDB::setEarlyFinishMoment,
                                    &cVPlnDB::setLateStartMoment,      &cVPlnDB::setLateFinishMoment,
                                    &cVPlnDB::setRevisedStartMoment,   &cVPlnDB::setRevisedFinishMoment,
                                    &cVPlnDB::setScheduledStartMoment, &cVPlnDB::setScheduledFinishMoment,
                                    &cVPlnDB::setActualStartMoment,    &cVPlnDB::setActualFinishMoment};
    const DoubleSetter numbers[] = {&cVPlnDB::setStartFloat, &cVPlnDB::setFinishFloat,
                                    &cVPlnDB::setTotalFloat, &cVPlnDB::setFreeFloat};
    const ULong changes = doc->DB_Change_Count(), edits = doc->VPlnDB_Edit_Serial();
    if (held) doc->holdBarFields(true);
    std::vector<std::string> out;
    for (int step = 0; step < 4000; ++step) {
        const UInt bar = UInt(1 + rng() % UInt(bars + 20));
        const Long day = rng() % 8 == 0 ? NilL : Long(9000 + rng() % 60);
        const Int minute = rng() % 9 == 0 ? NilI : Int(rng() % 1440);
        // The ordinary numbers are sixteenths from -40 to 84.9375, so negative floats occur too.
        // The 1e-40 is the float that reads as empty.
        const Double number = rng() % 7 == 0    ? NilD
                              : rng() % 11 == 0 ? 1e-40
                                                : double(rng() % 2000) / 16.0 - 40;
        const uint32_t which = rng() % 14;
        const Int result = which < 10 ? (doc.get()->*moments[which])(bar, rMoment(day, minute))
                                      : (doc.get()->*numbers[which - 10])(bar, number);
        out.push_back(std::to_string(result));
        // Now and then the field's last lines are emptied and a value goes past its end, then
        // one into the empty run between, which the field keeps track of.
        if (step % 97 == 0) {
            const UInt last = UInt(bars + 30 + rng() % 10);
            for (UInt at : {last, UInt(last + 12), UInt(last + 6), UInt(last + 12), UInt(last + 3)}) {
                // The random number is drawn only for last + 12, because && stops early for the
                // others. Both runs take the same path here, so their later draws stay in step.
                const bool empty = at == last || (at == last + 12 && rng() % 2 == 0);
                out.push_back(std::to_string(
                    which < 10
                        ? (doc.get()->*moments[which])(at, empty ? rMoment(NilL, NilI) : rMoment(9100, 60))
                        : (doc.get()->*numbers[which - 10])(at, empty ? NilD : 2.5)));
            }
        }
    }
    if (held) doc->holdBarFields(false);
    // Field 43, the total float, is the highest field these setters write, so no written line is
    // left out.
    AppendBarFieldLines(*doc, changes, edits, 43, bars, out);
    return out;
}

}  // namespace

// The moment and float writes of a pass, straight into the held fields' lines, store on varied
// documents what the fields' own writes store.
TEST(AccessorsHeldWrites, ThePassFieldsStoreWhatTheFieldsStoreOnVariedDocuments) {
    struct Case {
        ScheduleShape shape;
        Long bars;
        uint32_t seed;
    } cases[] = {
        {ScheduleShape::kSingleChain, 30, 3},
        {ScheduleShape::kChainsOfTen, 95, 17},
        {ScheduleShape::kNetwork, 140, 29},
        {ScheduleShape::kNetworkWithResources, 80, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shape " << int(c.shape) << ", " << c.bars << " bars, seed " << c.seed);
        // The two runs differ only in the last argument. Each builds its own document from the
        // same shape, size and seed.
        const std::vector<std::string> plain = PassFieldWrites(c.shape, c.bars, c.seed, false),
                                       held = PassFieldWrites(c.shape, c.bars, c.seed, true);
        ASSERT_EQ(plain.size(), held.size());
        // Counts every differing entry but names only the first five, because the increment
        // happens on each mismatch while the report depends on its earlier value. One early
        // difference would otherwise bury the output.
        size_t differ = 0;
        for (size_t i = 0; i < plain.size(); ++i)
            if (held[i] != plain[i] && differ++ < 5) ADD_FAILURE() << "entry " << i;
        EXPECT_EQ(differ, 0u);
    }
}

namespace {

// The moments of a random series of bars, a few at a time (empty days or minutes, bars past the
// lines, lines of a field's empty run, a field no setter of setBarMoments has), stored by
// setBarMoments or by each field's setter, held or not, with old values recorded or not: each
// field's lines afterwards and the counts of changes and edits.
std::vector<std::string> BarMomentSeries(ScheduleShape shape, Long bars, uint32_t seed, bool held,
                                         bool together, bool oldValues) {
    ScheduleGeneratorOptions options;
    options.shape = shape;
    options.bars = bars;
    options.seed = seed;
    auto doc = ScheduleGenerator(options).build();
    // Recording starts before the fields are shortened, so the emptying writes run under it too.
    // The manager is built first and then activated.
    if (oldValues) {
        doc->VPlnDB_Build_OldValMgr();
        doc->VPlnDB_Activate_OldValMgr(true, true);
    }
    // Some fields end early, so later writes grow them over lines their empty run covers.
    for (UInt bar = UInt(bars / 2); bar <= UInt(bars); ++bar) {
        doc->setLateFinishMoment(bar, rMoment(NilL, NilI));
        doc->setScheduledStartMoment(bar, rMoment(NilL, NilI));
    }
    std::mt19937 rng(seed);
    // The day fields of the eleven moments. Field 38 is the constraint moment, and the minute of
    // each goes to the field after it.
    static constexpr Int kFields[] = {1, 3, 6, 8, 11, 13, 29, 31, 33, 35, 38};
    const ULong changes = doc->DB_Change_Count(), edits = doc->VPlnDB_Edit_Serial();
    if (held) doc->holdBarFields(true);
    for (int step = 0; step < 1500; ++step) {
        const UInt bar = UInt(1 + rng() % UInt(bars + 25));
        rBarMomentWrite writes[10];
        // One to ten writes, the size of the array. The fields are drawn independently, so one can
        // occur twice in the same call, and then the later moment has to win just as it does with
        // separate setters.
        const Long count = Long(1 + rng() % 10);
        for (Long i = 0; i < count; ++i) {
            const Long day = rng() % 8 == 0 ? NilL : Long(9000 + rng() % 60);
            const Int minute = rng() % 9 == 0 ? NilI : Int(rng() % 1440);
            writes[i] = {kFields[rng() % std::size(kFields)], rMoment(day, minute)};
        }
        // The moments are drawn before this choice, so both ways store the same list in the same
        // order and the random series goes on unchanged.
        if (together) {
            doc->setBarMoments(bar, writes, count);
        } else {
            for (Long i = 0; i < count; ++i) doc->setBarMomentOf(bar, writes[i]);
        }
        // Now and then a field's last lines are emptied and a moment goes past its end.
        if (step % 89 == 0) {
            // The line to empty lies 30 to 39 past the bars. Two moments then go 8 lines further
            // on, so each of those fields has to grow across lines without values.
            const UInt last = UInt(bars + 30 + rng() % 10);
            doc->setEarlyStartMoment(last, rMoment(NilL, NilI));
            const rBarMomentWrite past[] = {{29, rMoment(9100, 60)}, {33, rMoment(9101, 120)}};
            if (together) {
                doc->setBarMoments(UInt(last + 8), past, 2);
            } else {
                for (const rBarMomentWrite& w : past) doc->setBarMomentOf(UInt(last + 8), w);
            }
        }
    }
    if (held) doc->holdBarFields(false);
    std::vector<std::string> out;
    // Field 40 is enough as a limit: the highest moment field here is 38, with its minute in 39.
    AppendBarFieldLines(*doc, changes, edits, 40, bars, out);
    return out;
}

}  // namespace

// A bar's moments stored in one call store what each field's setter stores, in the same order.
TEST(AccessorsHeldWrites, BarMomentsTogetherStoreWhatEachSetterStores) {
    struct Case {
        ScheduleShape shape;
        Long bars;
        uint32_t seed;
        // One shape, size and seed appears both held and not held, so the bulk call is also
        // checked on its path without a hold. One case records old values while held.
        bool held;
        bool oldValues;
    } cases[] = {
        {ScheduleShape::kSingleChain, 30, 5, true, false},
        {ScheduleShape::kNetwork, 120, 23, true, false},
        {ScheduleShape::kNetwork, 120, 23, false, false},
        {ScheduleShape::kChainsOfTen, 70, 31, true, true},
        {ScheduleShape::kNetworkWithResources, 80, 47, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shape " << int(c.shape) << ", " << c.bars << " bars, seed " << c.seed
                     << (c.held ? ", held" : "") << (c.oldValues ? ", old values" : ""));
        // Both runs use the same hold and the same recording of old values. Only the way the
        // moments are stored differs, so any mismatch points to setBarMoments or to
        // setBarMomentOf.
        const std::vector<std::string> each = BarMomentSeries(c.shape, c.bars, c.seed, c.held, false,
                                                              c.oldValues),
                                       together = BarMomentSeries(c.shape, c.bars, c.seed, c.held, true,
                                                                  c.oldValues);
        ASSERT_EQ(each.size(), together.size());
        size_t differ = 0;
        for (size_t i = 0; i < each.size(); ++i)
            if (together[i] != each[i] && differ++ < 5) ADD_FAILURE() << "entry " << i;
        EXPECT_EQ(differ, 0u);
    }
}
