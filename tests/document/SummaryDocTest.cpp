/*
 * Runs a schedule document through making, listing, hiding and deleting summary bars, through
 * reading and writing bar fields by number, and through a validator that edits a row buffer. Most
 * cases start from an activity entered through a row buffer and hang bars on it with
 * createSummaryBar, then look at the result both on the bar record and in the activity's item
 * lines, since the two have to agree. The last case builds the same bars in two documents, one
 * with its bar fields held, and compares the records byte by byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/buffer/cSchedLRBf.h"
#include "engine/validate/BarValidator.h"
#include "support/LogCapture.h"

namespace {

using ZOV::RetainPointer;

// Day 14007 is a Monday.
constexpr Long kMondayDay = 14007;

class SummaryDocTest : public ::testing::Test {
protected:
    // Loading record 0 starts a new row, so the id exists only once enter() has stored it and must
    // be read after that. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    UInt NewActivity() {
        cSchedLRBf row(mDoc.get(), kActivitiesFile);
        row.load(0);
        row.setActivityName(L"Group");
        EXPECT_TRUE(row.enter());
        return row.LRBf_MasterRecID();
    }
    // An entry matches only when both file number and id agree, as the same id under another file
    // number is a different item. With a count of 0 the loop never touches the returned pointer.
    bool Listed(UInt activity, UInt bar) {
        Long count = 0;
        const rRowItemTL* lines = mDoc->getActivityItemLines(activity, count);
        for (Long i = 0; i < count; ++i)
            if (lines[i].file == 1 && lines[i].id == bar) return true;
        return false;
    }

    RetainPointer<cVPlnDB> mDoc = NewScheduleDocument();
};

TEST_F(SummaryDocTest, SummaryBarsAreMadeListedHiddenAndDeleted) {
    const UInt activity = NewActivity();
    ASSERT_NE(activity, 0u);
    const UInt bar = mDoc->createSummaryBar(activity, 10, true);
    ASSERT_NE(bar, 0u);
    EXPECT_TRUE(mDoc->isSummaryBar(bar));
    EXPECT_TRUE(mDoc->isMasterSummaryBar(bar));
    EXPECT_EQ(mDoc->getConstraintType(bar), 1u);
    UInt owner = 0;
    mDoc->getBarActivityID(bar, owner);
    EXPECT_EQ(owner, activity);
    EXPECT_TRUE(Listed(activity, bar));

    // Hiding adds a bit to those already set, while setBarBits replaces the whole set: the bar
    // goes from summary, master and hidden to summary alone.
    mDoc->hideBar(bar, true);
    EXPECT_TRUE(mDoc->VPlnDB_BarBits(bar) & kBarBit_Hidden);
    EXPECT_EQ(mDoc->setBarBits(bar, kBarBit_Summary), 0);
    EXPECT_EQ(mDoc->VPlnDB_BarBits(bar), kBarBit_Summary);

    // Deleting the record also takes the bar off its activity's item lines, and deleting the same
    // id again returns an error code instead of 0.
    EXPECT_EQ(mDoc->deleteBarRecord(bar), 0);
    EXPECT_FALSE(mDoc->isBarInUse(bar));
    EXPECT_FALSE(Listed(activity, bar));
    EXPECT_NE(mDoc->deleteBarRecord(bar), 0);
}

// A bar file that holds 65,535 records makes no summary bar and loses none of its records; one
// freed id is enough for the next.
TEST_F(SummaryDocTest, AFullBarFileMakesNoSummaryBar) {
    const UInt activity = NewActivity();
    cFileObj* bars = mDoc->DB_File(kBarsFile);
    ASSERT_NE(bars, nullptr);
    while (bars->File_NumRecords() < 65535) bars->File_New_RecID();
    {
        // Said once for the edit, not once per summary bar refused.
        testsupport::LogCapture log;
        EXPECT_EQ(mDoc->createSummaryBar(activity, 10, true), 0u);
        EXPECT_EQ(mDoc->createSummaryBar(activity, 11, false), 0u);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("bar file is full"), std::string::npos);
    }
    // The refused calls leave nothing half done: no record was added and the activity has no item
    // line pointing at a bar that does not exist.
    EXPECT_EQ(bars->File_NumRecords(), 65535u);
    Long items = 0;
    mDoc->getActivityItemLines(activity, items);
    EXPECT_EQ(items, 0);
    // The freed id is the only one available, so the next bar has to come back as 777.
    bars->File_Free_Record(777);
    const UInt bar = mDoc->createSummaryBar(activity, 10, true);
    EXPECT_EQ(bar, 777u);
    EXPECT_TRUE(Listed(activity, bar));
}

TEST_F(SummaryDocTest, NumbersMomentsAndOptionsOfAnyField) {
    const UInt activity = NewActivity();
    const UInt bar = mDoc->createSummaryBar(activity, 10, false);
    ASSERT_NE(bar, 0u);
    Double v = 0;
    EXPECT_EQ(mDoc->setBarNumber(bar, 16, 57.5), 0);
    mDoc->getBarNumber(bar, 16, v);
    EXPECT_EQ(v, 57.5);
    // NilD means no value. It replaces the stored 57.5 and reads back as NilD, not as 0.
    mDoc->setBarNumber(bar, 16, NilD);
    mDoc->getBarNumber(bar, 16, v);
    EXPECT_EQ(v, NilD);
    // A moment is a day and a minute of that day, here 480 for 8:00. It is kept in two fields, 29
    // and 30, and getEarlyStartMoment reads the same pair.
    const rMoment m(kMondayDay, 480);
    EXPECT_EQ(mDoc->setBarMoment(bar, 29, 30, m), 0);
    rMoment back;
    mDoc->getBarMoment(bar, 29, 30, back);
    EXPECT_EQ(back, m);
    mDoc->getEarlyStartMoment(bar, back);
    EXPECT_EQ(back, m);

    rSummaryOptions options;
    // Set to 0 first so that the 2 can only come from the call. The activity's one summary bar was
    // made with master false and style 10.
    options.masterBar = 0;
    mDoc->getActivitySummaryOptions(activity, options);
    EXPECT_EQ(options.masterBar, 2);
    EXPECT_EQ(options.sumBarStyle, 10u);
    EXPECT_EQ(mDoc->getFieldSummaryType(9999), 1);
    EXPECT_FALSE(mDoc->hasScheduleViewModel());
}

// The schedule row buffer is the row the bar validator edits.
TEST_F(SummaryDocTest, ValidatorEditsTheRowBuffer) {
    cSchedLRBf row(mDoc.get(), kBarsFile);
    row.load(0);
    row.setScheduledDuration(1);
    row.setRevisedDuration(1);
    // The start is given as 6:00 on Tuesday. The validator moves it to 8:00 and puts the same
    // moment into the constraint, of type 3.
    row.setScheduledStartMoment(rMoment(kMondayDay + 1, 6 * 60));
    BarValidator validator;
    EXPECT_EQ(validator.handleModifiedValue(1, 0, &row, true), 0);
    EXPECT_EQ(row.getConstraintType(), 3);
    rMoment m;
    row.getConstraintMoment(m);
    EXPECT_EQ(m, rMoment(kMondayDay + 1, 8 * 60));
    row.getScheduledStartMoment(m);
    EXPECT_EQ(m, rMoment(kMondayDay + 1, 8 * 60));
    // Until enter() the validator's changes exist only in the buffer; the document is asked for
    // the constraint type after it.
    ASSERT_TRUE(row.enter());
    const UInt bar = row.LRBf_MasterRecID();
    EXPECT_EQ(mDoc->getConstraintType(bar), 3u);
}

// While the bar fields are held (a summary update) the summary bars are made through one row
// buffer: every bar made holds what a bar made on its own holds, field by field (the GUIDs and
// the time stamp aside, which are new for every bar), and is listed on its activity.
TEST(SummaryDocRows, SummaryBarsMadeWhileHeldAreThoseMadeAlone) {
    RetainPointer<cVPlnDB> alone = NewScheduleDocument(), held = NewScheduleDocument();
    struct Made {
        UInt activity;
        UInt style;
        bool master;
    };
    // Master and plain bars are mixed, and successive bars often change activity, so a reused row
    // buffer that kept something from the bar before would show up as a difference.
    const std::vector<Made> made = {{1, 10, true}, {1, 11, false}, {2, 12, false}, {3, 10, true},
                                    {2, 10, true}, {4, 13, false}, {4, 10, true},  {1, 14, false}};
    for (cVPlnDB* doc : {alone.get(), held.get()}) {
        for (int a = 0; a < 4; ++a) {
            cSchedLRBf row(doc, kActivitiesFile);
            row.load(0);
            row.setActivityName(L"Group");
            ASSERT_TRUE(row.enter());
        }
        // The hold starts after the activities are entered and ends before anything is compared.
        if (doc == held.get()) doc->holdBarFields(true);
        for (const Made& m : made) EXPECT_NE(doc->createSummaryBar(m.activity, m.style, m.master), 0u);
        if (doc == held.get()) doc->holdBarFields(false);
    }
    const cFileObj* a = alone->DB_File(kBarsFile);
    const cFileObj* h = held->DB_File(kBarsFile);
    ASSERT_EQ(a->File_Highest_RecID(), h->File_Highest_RecID());
    // Bar ids must run from 1 to 8 without gaps, because the checks below find the request for a
    // bar at made[bar - 1].
    ASSERT_EQ(a->File_Highest_RecID(), UInt(made.size()));
    for (Long field = 1; field <= a->File_Highest_FldID(); ++field) {
        const cFld* fa = a->File_Fld(field);
        const cFld* fh = h->File_Fld(field);
        if (!fa || !fh || fa->Fld_Stores_Objects() || field == 48 || field == 51) continue;
        for (UInt bar = 1; bar <= a->File_Highest_RecID(); ++bar) {
            const rValue va = fa->Fld_Get_Value(bar, false), vh = fh->Fld_Get_Value(bar, false);
            // Two empty values count as equal, and memcmp is not called for them.
            const bool same = va.size == vh.size &&
                              (va.size == 0 || std::memcmp(va.bytes(), vh.bytes(), size_t(va.size)) == 0);
            EXPECT_TRUE(same) << "bar " << bar << " field " << field;
        }
    }
    for (UInt bar = 1; bar <= UInt(made.size()); ++bar) {
        // Other bits are masked out. A master bar carries both bits, a plain one only the summary
        // bit. Checking one document is enough here, as the field comparison has already tied the
        // other to it.
        const Int both = kBarBit_Summary | kBarBit_MasterSummary;
        const Int expected = made[bar - 1].master ? both : Int(kBarBit_Summary);
        EXPECT_EQ(alone->VPlnDB_BarBits(bar) & both, expected) << "bar " << bar;
        UInt style = 0;
        alone->getBarStyleID(bar, style);
        EXPECT_EQ(style, made[bar - 1].style) << "bar " << bar;
    }
    for (UInt activity = 1; activity <= 4; ++activity) {
        Long na = 0, nh = 0;
        const rRowItemTL* la = alone->getActivityItemLines(activity, na);
        const rRowItemTL* lh = held->getActivityItemLines(activity, nh);
        // Equal counts are required before the loop indexes both lists. The entries must also come
        // in the same order.
        ASSERT_EQ(na, nh) << "activity " << activity;
        for (Long i = 0; i < na; ++i) {
            EXPECT_EQ(la[i].file, lh[i].file);
            EXPECT_EQ(la[i].id, lh[i].id);
        }
    }
}

}  // namespace
