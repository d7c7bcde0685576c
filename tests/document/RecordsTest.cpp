/*
 * Checks the record services of a document: initials, old values, font uses, moments, bar bits,
 * activity levels, visible items, field tables and the move of a column between files. Tests
 * create records, store values by file and field number, and then compare what the document's
 * queries return. For old values the order matters: store a value, turn recording on, change the
 * value, and only then read the old one or restore it. Where fonts, lines or periods are involved,
 * a spy view model stands in for the view and keeps what the document passes to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/data/cActData.h"
#include "document/undo/RecTestDoc.h"

namespace {

using RecordsTest = RecTestDoc;

// The first character is taken as it is, then the first character after each run of spaces. A
// leading space therefore becomes an initial itself and does not start a word, so " Ann Lee" gives
// " L" and the A is lost. A trailing space adds nothing.
TEST_F(RecordsTest, ResourceInitialsFollowTheName) {
    struct Case {
        const char16_t* name;
        const char16_t* initials;
    } cases[] = {
        {u"Ann Lee Smith", u"ALS"}, {u"A", u"A"},    {u"Ann  Lee", u"AL"}, {u"Ann   Lee Smith", u"ALS"},
        {u" Ann Lee", u" L"},       {u"Ann ", u"A"}, {u"Ann L", u"AL"},    {u"Ann", u"A"},
    };
    for (const Case& c : cases) {
        // The trace narrows each UTF-16 unit to a char, which works only while the names in the
        // table are plain ASCII.
        SCOPED_TRACE(testing::Message()
                     << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        const UInt r = NewRecord(kResourcesFile);
        PutText(kResourcesFile, 2, r, c.name);
        EXPECT_EQ(Text(kResourcesFile, 88, r), c.initials);
    }
}

// An empty name leaves the initials alone. "Bo" is stored first so that the B that stays can be
// told from a field that was never written.
TEST_F(RecordsTest, EmptyNameWritesNoInitials) {
    const UInt r = NewRecord(kResourcesFile);
    PutText(kResourcesFile, 2, r, u"Bo");
    PutText(kResourcesFile, 2, r, u"");
    EXPECT_EQ(Text(kResourcesFile, 88, r), u"B");
}

TEST_F(RecordsTest, RecordIdZeroRecordsNoOldValue) {
    const UInt r = NewRecord(kActivitiesFile);
    PutText(kActivitiesFile, 2, r, u"Before");
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    PutText(kActivitiesFile, 2, 0, u"Nowhere");
    rValue old;
    EXPECT_FALSE(mDoc->DB_Get_OldVal_Val(kActivitiesFile, 2, 0, &old));
    // The same field of a real record is recorded, which shows that recording was on when the
    // write to id 0 left nothing.
    PutText(kActivitiesFile, 2, r, u"After");
    ASSERT_TRUE(mDoc->DB_Get_OldVal_Val(kActivitiesFile, 2, r, &old));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(old.bytes()), size_t(old.size / 2)),
              u"Before");
}

TEST_F(RecordsTest, NothingIsRecordedWhileRecordingIsOff) {
    const UInt r = NewRecord(kActivitiesFile);
    PutText(kActivitiesFile, 2, r, u"Before");
    PutText(kActivitiesFile, 2, r, u"After");
    rValue old;
    // Two writes went through, but recording was never turned on, so there is no old value.
    EXPECT_FALSE(mDoc->DB_Get_OldVal_Val(kActivitiesFile, 2, r, &old));
    mDoc->VPlnDB_Activate_OldValMgr(true, false);
    PutText(kActivitiesFile, 2, r, u"Later");
    EXPECT_TRUE(mDoc->DB_Get_OldVal_Val(kActivitiesFile, 2, r, &old));
    // Clearing drops the old value that the line before has just found.
    mDoc->VPlnDB_Clear_OldValMgr_OldVals();
    EXPECT_FALSE(mDoc->DB_Get_OldVal_Val(kActivitiesFile, 2, r, &old));
}

// Runs once with recording left on and once with it turned off before the restore, since a restore
// writes values itself and must neither record them for good nor leave the flag changed.
TEST_F(RecordsTest, RestoringOldValuesKeepsTheRecordingFlag) {
    for (bool recording : {true, false}) {
        SCOPED_TRACE(recording);
        const UInt act = NewRecord(kActivitiesFile);
        const UInt rsrc = NewRecord(kResourcesFile);
        PutText(kActivitiesFile, 2, act, u"Design");
        PutText(kResourcesFile, 2, rsrc, u"Ann Lee");
        mDoc->VPlnDB_Activate_OldValMgr(true, true);
        PutText(kActivitiesFile, 2, act, u"Build");
        PutText(kResourcesFile, 2, rsrc, u"Bo Cole");
        // With false as the second argument the values recorded so far are kept; the restore below
        // still finds them even when recording is now off.
        mDoc->VPlnDB_Activate_OldValMgr(recording, false);

        mDoc->VPlnDB_Enter_OldValMgr(nullptr);

        EXPECT_EQ(mDoc->VPlnDB_Recording_OldVals(), recording);
        EXPECT_EQ(Text(kActivitiesFile, 2, act), u"Design");
        EXPECT_EQ(Text(kResourcesFile, 2, rsrc), u"Ann Lee");
        // The initials must go back along with the name, or the record would keep the BC of "Bo
        // Cole".
        EXPECT_EQ(Text(kResourcesFile, 88, rsrc), u"AL");
    }
}

TEST_F(RecordsTest, RestoringTakesTheFontsBackAndDeletingReleasesThem) {
    cSpyViewModel* vm = AddSchedViewModel();
    const UInt act = NewRecord(kActivitiesFile);
    // Two text-info lines of 24 bytes, each with its font id in the first 2 bytes: font 7 at
    // offset 0 and font 9 at offset 24.
    char tinfo[48] = {};
    const Int fonts[2] = {7, 9};
    std::memcpy(tinfo, &fonts[0], 2);
    std::memcpy(tinfo + 24, &fonts[1], 2);
    mDoc->DB_Put_Value(kActivitiesFile, 3, act, rValue(tinfo, 0, 48));
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    PutText(kActivitiesFile, 2, act, u"Build");
    // Only field 2 was changed, yet both fonts of field 3 are taken again. The restore counts the
    // fonts of the whole record, and the deletion below gives the same two up.
    mDoc->VPlnDB_Enter_OldValMgr(vm);
    EXPECT_EQ(vm->mRetained, (std::vector<Int>{7, 9}));

    mDoc->DB_Delete_Record(kActivitiesFile, act, nullptr, nullptr);
    EXPECT_EQ(vm->mReleased, (std::vector<Int>{7, 9}));
    EXPECT_TRUE(mDoc->DB_File_Record_Free(kActivitiesFile, act, nullptr));
}

// No view model is attached, so there is no font map to tell about font 7. The deletion must still
// go through and free the record.
TEST_F(RecordsTest, DeletingWithoutViewModelReleasesNothing) {
    const UInt act = NewRecord(kActivitiesFile);
    char tinfo[24] = {7};
    mDoc->DB_Put_Value(kActivitiesFile, 3, act, rValue(tinfo, 0, 24));
    mDoc->DB_Delete_Record(kActivitiesFile, act, nullptr, nullptr);
    EXPECT_TRUE(mDoc->DB_File_Record_Free(kActivitiesFile, act, nullptr));
}

// The day and the minute are separate fields, and a nil part empties its own field without
// touching the other. {NilL, 480} leaves field 6 empty and keeps 480 in field 7, and reading gives
// the same half-filled moment back by either route.
TEST_F(RecordsTest, MomentsStoreNilPartsAsEmpty) {
    const UInt bar = NewRecord(kBarsFile);
    struct Case {
        rMoment in;
        bool dayEmpty, minuteEmpty;
    } cases[] = {{{9000, 480}, false, false},
                 {{NilL, 480}, true, false},
                 {{9000, NilI}, false, true},
                 {{NilL, NilI}, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.day << " " << c.in.minute);
        EXPECT_EQ(mDoc->setMoment(bar, kBarsFile, 6, 7, c.in), 0);
        EXPECT_EQ(mDoc->DB_Value_Empty(1, 1, 6, bar), c.dayEmpty);
        EXPECT_EQ(mDoc->DB_Value_Empty(1, 1, 7, bar), c.minuteEmpty);
        rMoment back;
        mDoc->getRevisedStartMoment(bar, back);
        EXPECT_EQ(back, c.in);
        rMoment viaFields;
        mDoc->VPlnDB_Get_Moment(mDoc->DB_Fld(1, 6), mDoc->DB_Fld(1, 7), bar, &viaFields);
        EXPECT_EQ(viaFields, c.in);
    }
}

TEST_F(RecordsTest, BarMomentPairs) {
    const UInt bar = NewRecord(kBarsFile);
    // f runs through 1, 3, 6, 8, 11 and 13, the day fields of six pairs, with the minute in the
    // field after each. Day 9000 + f and minute f differ for every pair, so a getter that reads
    // the wrong pair is caught.
    for (UInt f = 1; f <= 14; f += (f == 3 || f == 8 ? 3 : 2)) {
        if (f == 5 || f == 10) continue;
        mDoc->setMoment(bar, kBarsFile, f, UInt(f + 1), rMoment(Long(9000 + f), Int(f)));
    }
    rMoment s, e;
    mDoc->VPlnDB_Get_Bar_Sched_Moms(bar, &s, &e);
    EXPECT_EQ(s, rMoment(9001, 1));
    EXPECT_EQ(e, rMoment(9003, 3));
    mDoc->VPlnDB_Get_Bar_Revised_Moms(bar, &s, &e);
    EXPECT_EQ(s, rMoment(9006, 6));
    EXPECT_EQ(e, rMoment(9008, 8));
    mDoc->VPlnDB_Get_Bar_Actual_Moms(bar, &s, &e);
    EXPECT_EQ(s, rMoment(9011, 11));
    EXPECT_EQ(e, rMoment(9013, 13));
}

TEST_F(RecordsTest, BarBitsNilRules) {
    const UInt bar = NewRecord(kBarsFile);
    EXPECT_EQ(mDoc->VPlnDB_BarBits(bar), 0);
    // Bits that were never set read as 0 although the field holds no value.
    EXPECT_TRUE(mDoc->DB_Value_Empty(1, 1, 25, bar));

    EXPECT_EQ(mDoc->markBarRevised(bar, true), 0);
    EXPECT_TRUE(mDoc->isBarRevised(bar));
    EXPECT_EQ(mDoc->VPlnDB_BarBits(bar), kBarBit_Revised);
    EXPECT_EQ(mDoc->setSummaryBarDisplayable(bar, true), 0);
    EXPECT_TRUE(mDoc->isSummaryBarDisplayable(bar));
    // Setting a second bit must keep the first, so the value is the two combined.
    EXPECT_EQ(mDoc->VPlnDB_BarBits(bar), kBarBit_Revised | kBarBit_SummaryDisplayable);

    mDoc->markBarRevised(bar, false);
    mDoc->setSummaryBarDisplayable(bar, false);
    // When the last bit goes the field becomes empty again, not 0.
    EXPECT_TRUE(mDoc->DB_Value_Empty(1, 1, 25, bar));

    // Nothing is written when the bit already has the wanted value.
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    // The bit is already clear, so no write takes place; an old value would give one away.
    mDoc->markBarRevised(bar, false);
    rValue old;
    EXPECT_FALSE(mDoc->DB_Get_OldVal_Val(1, 25, bar, &old));
    mDoc->markBarRevised(bar, true);
    EXPECT_TRUE(mDoc->DB_Get_OldVal_Val(1, 25, bar, &old));

    struct Case {
        Int bit;
        bool (cVPlnDB::*test)(UInt) const;
    } cases[] = {{kBarBit_Summary, &cVPlnDB::isSummaryBar},
                 {kBarBit_Hidden, &cVPlnDB::VPlnDB_Bar_Hidden},
                 {kBarBit_MasterSummary, &cVPlnDB::isMasterSummaryBar},
                 {kBarBit_Revised, &cVPlnDB::isBarRevised},
                 {kBarBit_SummaryDisplayable, &cVPlnDB::isSummaryBarDisplayable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        // A new bar for each bit, so that no bit of an earlier case can make a test function
        // answer true.
        const UInt b = NewRecord(kBarsFile);
        // The operator ->* is used on the raw pointer, and the outer parentheses are needed
        // because a call binds tighter than ->*.
        EXPECT_FALSE((mDoc.get()->*c.test)(b));
        mDoc->VPlnDB_Set_BarBit(b, c.bit, true);
        EXPECT_TRUE((mDoc.get()->*c.test)(b));
    }
}

TEST_F(RecordsTest, BarMeetsRange) {
    // Range: days 100 to 110.
    const rMoment lo(100, 0), hi(110, 0);
    // The mode is a set of bits, and one that holds is enough: 1 for a start inside, 2 for a
    // finish inside, 4 for a bar wholly inside, 8 for a bar that spans the range. The range
    // includes its end, so a start at {110, 0} is inside. Spanning needs a start before the range,
    // so {100, 0} fails. A bar with a single date uses it for both ends, which is why a lone
    // finish on day 105 passes the start test.
    struct Case {
        const char* name;
        rMoment start, finish;
        Int mode;
        bool meets;
    } cases[] = {
        {"mode 0 always", {NilL, NilI}, {NilL, NilI}, 0, true},
        {"no dates", {NilL, NilI}, {NilL, NilI}, 15, false},
        {"start inside", {105, 0}, {120, 0}, 1, true},
        {"start outside", {90, 0}, {105, 0}, 1, false},
        {"start on the end", {110, 0}, {120, 0}, 1, true},
        {"finish inside", {90, 0}, {105, 0}, 2, true},
        {"finish outside", {105, 0}, {120, 0}, 2, false},
        {"wholly inside", {101, 0}, {109, 0}, 4, true},
        {"not wholly inside", {101, 0}, {111, 0}, 4, false},
        {"spans", {90, 0}, {120, 0}, 8, true},
        {"does not span", {100, 0}, {120, 0}, 8, false},
        {"any bit suffices", {90, 0}, {105, 0}, 1 | 2, true},
        {"only a finish: start test", {NilL, NilI}, {105, 0}, 1, true},
        {"only a finish: finish test", {NilL, NilI}, {105, 0}, 2, true},
        {"only a finish outside", {NilL, NilI}, {95, 0}, 1 | 2, false},
        {"only a start", {105, 0}, {NilL, NilI}, 2, true},
        {"minute 1440 is the next day", {99, 1440}, {99, 1440}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UInt bar = NewRecord(kBarsFile);
        mDoc->setMoment(bar, kBarsFile, 1, 2, c.start);
        mDoc->setMoment(bar, kBarsFile, 3, 4, c.finish);
        EXPECT_EQ(mDoc->VPlnDB_Bar_Meets_Range(bar, 2, lo, hi, c.mode, nullptr), c.meets);
        // The other parts of the bar have no dates.
        if (c.mode) {
            EXPECT_FALSE(mDoc->VPlnDB_Bar_Meets_Range(bar, 5, lo, hi, c.mode, nullptr));
        }
    }
}

// Levels 1, 2 and 3 become 3, 4 and 5 after a shift by 2. The fourth activity is in no child table
// and keeps its level 2, so the shift follows the child tables and not the level numbers.
TEST_F(RecordsTest, ShiftingALevelShiftsTheSubtree) {
    const UInt top = NewRecord(kActivitiesFile), mid = NewRecord(kActivitiesFile),
               leaf = NewRecord(kActivitiesFile), other = NewRecord(kActivitiesFile);
    PutActData(top, 1, true);
    PutActData(mid, 2, true);
    PutActData(leaf, 3);
    PutActData(other, 2);
    PutChildren(top, {mid});
    PutChildren(mid, {leaf});
    // A child table that leads back up is not followed twice.
    PutChildren(leaf, {top});

    mDoc->VPlnDB_Shift_Activity_Level(top, 2);

    EXPECT_EQ(mDoc->VPlnDB_Activity_Level(top), 3);
    EXPECT_EQ(mDoc->VPlnDB_Activity_Level(mid), 4);
    EXPECT_EQ(mDoc->VPlnDB_Activity_Level(leaf), 5);
    EXPECT_EQ(mDoc->VPlnDB_Activity_Level(other), 2);
}

TEST_F(RecordsTest, LevelsWithoutRecordDataAndTheHighestLevel) {
    const UInt a = NewRecord(kActivitiesFile), b = NewRecord(kActivitiesFile);
    // An activity without record data counts as level 1, and so does the highest level when there
    // is no view model with lines to look at.
    EXPECT_EQ(mDoc->VPlnDB_Activity_Level(a), 1);
    EXPECT_EQ(mDoc->VPlnDB_Activity_MaxLevel(), 1);
    PutActData(b, 4);
    cSpyViewModel* vm = AddSchedViewModel();
    // The 0 is a line without an activity and has to be passed over. The lines of a and b give
    // levels 1 and 4, so the highest is 4.
    vm->mLines = {a, 0, b};
    EXPECT_EQ(mDoc->VPlnDB_Activity_MaxLevel(), 4);
    EXPECT_EQ(mDoc->getRowID(a), 0);
    mDoc->DB_Set_Long(kActivitiesFile, 10, a, 12);
    EXPECT_EQ(mDoc->getRowID(a), 12);
}

TEST_F(RecordsTest, VisibleItems) {
    const UInt act = NewRecord(kActivitiesFile);
    UInt bars[4];
    for (UInt& b : bars) b = NewRecord(kBarsFile);
    mDoc->VPlnDB_Set_BarBit(bars[1], kBarBit_Hidden, true);
    // Items are pairs of type and record id, and type 1 is a bar. The second bar is hidden, so
    // item numbers and visible bar numbers drift apart: bars[2] is item 4 but visible bar 2.
    PutVisItems(act, {{1, bars[0]}, {2, 5}, {1, bars[1]}, {1, bars[2]}});

    EXPECT_EQ(mDoc->VPlnDB_Activity_VisItem_ItemNum(act, 2, 5), 2);
    EXPECT_EQ(mDoc->VPlnDB_Activity_VisItem_ItemNum(act, 1, 5), 0);
    EXPECT_EQ(mDoc->VPlnDB_Activity_VisBar_RecID(act, 1), bars[0]);
    EXPECT_EQ(mDoc->VPlnDB_Activity_VisBar_RecID(act, 2), bars[2]);
    EXPECT_EQ(mDoc->VPlnDB_Activity_VisBar_RecID(act, 3), 0);
    EXPECT_EQ(mDoc->VPlnDB_VisBarNum_ItemNum(act, 2), 4);
    // Despite its name this gives the number among the visible bars, 2, and not the item number 4.
    // A hidden bar gives 0.
    EXPECT_EQ(mDoc->VPlnDB_Activity_VisBar_ItemNum(act, bars[2]), 2);
    EXPECT_EQ(mDoc->VPlnDB_Activity_VisBar_ItemNum(act, bars[1]), 0);

    // The last argument is the item number to insert at. 1 puts the bar in front, 99 lies past the
    // end and appends, and a record id of 0 or an activity of 0 adds nothing.
    mDoc->VPlnDB_Add_Activity_VisItem(act, 1, bars[3], 1);
    mDoc->VPlnDB_Add_Activity_VisItem(act, 3, 8, 99);
    mDoc->VPlnDB_Add_Activity_VisItem(act, 3, 0, 1);
    mDoc->VPlnDB_Add_Activity_VisItem(0, 3, 9, 1);
    using Items = std::vector<std::pair<Int, UInt>>;
    EXPECT_EQ(VisItems(act), (Items{{1, bars[3]}, {1, bars[0]}, {2, 5}, {1, bars[1]}, {1, bars[2]}, {3, 8}}));
    mDoc->VPlnDB_Del_Activity_VisItem(act, 2, 5);
    // Deleting an item that is not in the list changes nothing.
    mDoc->VPlnDB_Del_Activity_VisItem(act, 2, 77);
    EXPECT_EQ(VisItems(act), (Items{{1, bars[3]}, {1, bars[0]}, {1, bars[1]}, {1, bars[2]}, {3, 8}}));
}

TEST_F(RecordsTest, NextItemSkipsHiddenAndOnRequestSummaryBars) {
    const UInt act = NewRecord(kActivitiesFile);
    const UInt hidden = NewRecord(kBarsFile), summary = NewRecord(kBarsFile), plain = NewRecord(kBarsFile);
    mDoc->VPlnDB_Set_BarBit(hidden, kBarBit_Hidden, true);
    mDoc->VPlnDB_Set_BarBit(summary, kBarBit_Summary, true);
    PutVisItems(act, {{2, 4}, {1, hidden}, {1, summary}, {1, plain}, {3, 6}});
    struct Case {
        Int type;
        Long from;
        bool skipSummary;
        UInt id;
        Long at;
    } cases[] = {{1, 0, false, summary, 3}, {1, 0, true, plain, 4}, {1, 4, false, plain, 4},
                 {1, 5, false, 0, 0},       {2, -3, false, 4, 1},   {3, 2, false, 6, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " from " << c.from);
        // Both start at 99, so a search without a match has to write the zeros itself.
        UInt id = 99;
        Long at = 99;
        mDoc->VPlnDB_Get_Next_Item(act, nullptr, c.type, c.from, &id, &at, c.skipSummary);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(at, c.at);
    }
    cVLT table(4);
    const UInt line[2] = {1, plain};
    table.Ins_LDataPtr(1, line);
    UInt id = 0;
    Long at = 0;
    // With a table passed in, the items come from it and the activity id may be 0.
    mDoc->VPlnDB_Get_Next_Item(0, &table, 1, 1, &id, &at, true);
    EXPECT_EQ(id, plain);
    EXPECT_EQ(at, 1);
}

TEST_F(RecordsTest, RecordNeedsRedrawnByItsDisplayModes) {
    const UInt act = NewRecord(kActivitiesFile);
    // Without record data there are no display modes and nothing asks for a redraw.
    EXPECT_FALSE(mDoc->VPlnDB_Record_Needs_Redrawn(kActivitiesFile, act));
    struct Case {
        Int back, line;
        bool redrawn;
    } cases[] = {{1, 1, false}, {2, 1, true}, {1, 4, true}, {3, 3, false}};
    // In these cases a back mode of 2 or a line mode of 4 is enough by itself, while 1 and 3 in
    // both are not. The number alone does not decide: the two modes are judged separately.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.back << "/" << c.line);
        cActData* d = PutActData(act, 1);
        d->RecData_Set_BackMode(c.back);
        d->RecData_Set_LineMode(c.line);
        EXPECT_EQ(mDoc->VPlnDB_Record_Needs_Redrawn(kActivitiesFile, act), c.redrawn);
    }
}

TEST_F(RecordsTest, FieldPositionTables) {
    // One field is hidden, so the count of 59 in the result can show that hidden fields are left
    // out.
    mDoc->DB_Fld(kBarsFile, 59)->Fld_Set_Visible(false);
    // The build functions hand over a new table. Adopt takes that reference as it is, and the
    // pointer releases the table at the end of the test.
    auto table = ZOV::RetainPointer<cVLT>::Adopt(mDoc->VPlnDB_Build_User_FldPosTbl(true, false));
    // The visible bar fields in the file's position order.
    std::vector<UInt> expected;
    cFileObj* bars = mDoc->DB_File(kBarsFile);
    for (Long p = 1; p <= bars->File_NumFldPositions(); ++p)
        if (bars->File_Fld(bars->File_Fld_ID(p))->Fld_Visible()) expected.push_back(bars->File_Fld_ID(p));
    std::vector<UInt> got;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        UInt l[2];
        std::memcpy(l, table->L_Ptr(i), 4);
        EXPECT_EQ(l[0], kBarsFile);
        got.push_back(l[1]);
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(std::count(got.begin(), got.end(), 59), 0);
    // Guards against a comparison of two lists that are equal because both are nearly empty.
    EXPECT_GT(got.size(), 10u);

    auto all = ZOV::RetainPointer<cVLT>::Adopt(mDoc->VPlnDB_Build_User_FldPosTbl(false, true));
    // The second argument asks for order by name. Comparing each line with the one before it is
    // enough to show that the whole table is sorted.
    for (Long i = 2; i <= all->mNumLines; ++i) {
        UInt a[2], b[2];
        std::memcpy(a, all->L_Ptr(i - 1), 4);
        std::memcpy(b, all->L_Ptr(i), 4);
        EXPECT_LE(mDoc->DB_Fld(a[0], a[1])->Fld_Name().Str_Cmp(&mDoc->DB_Fld(b[0], b[1])->Fld_Name()), 0);
    }
    auto rsrc = ZOV::RetainPointer<cVLT>::Adopt(mDoc->VPlnDB_Build_Rsrc_FldPosTbl(false));
    EXPECT_EQ(rsrc->mNumLines, 5);

    // Lines are 4 bytes, a file id and a field id. Only resource field 2 gets in; field 3 is
    // refused and leaves the table at one line.
    cVLT t(4);
    cVPlnDB::Add_User_FldPosTbl_Field(mDoc.get(), &t, 2, kResourcesFile);
    cVPlnDB::Add_User_FldPosTbl_Field(mDoc.get(), &t, 3, kResourcesFile);
    ASSERT_EQ(t.mNumLines, 1);
    UInt l[2];
    std::memcpy(l, t.L_Ptr(1), 4);
    EXPECT_EQ(l[0], kResourcesFile);
    EXPECT_EQ(l[1], 2);
}

TEST_F(RecordsTest, MovingACustomColumnBetweenBarsAndActivities) {
    cStr name("Budget");
    ASSERT_NE(mDoc->DB_Add_New_Fld(kBarsFile, 300, mDoc->DB_Alloc_Fld(FldTyp_Dbl), &name, true, true),
              nullptr);
    const UInt a1 = NewRecord(kActivitiesFile), a2 = NewRecord(kActivitiesFile);
    const UInt hidden = NewRecord(kBarsFile), b1 = NewRecord(kBarsFile), b2 = NewRecord(kBarsFile);
    mDoc->VPlnDB_Set_BarBit(hidden, kBarBit_Hidden, true);
    PutDouble(kBarsFile, 300, hidden, 1.0);
    PutDouble(kBarsFile, 300, b1, 2.0);
    // The hidden bar comes first and holds 1.0. The activity must take 2.0 from the first visible
    // bar instead.
    PutVisItems(a1, {{1, hidden}, {1, b1}});
    PutVisItems(a2, {{1, b2}});

    mDoc->VPlnDB_ConvData_BarField_To_ActField(300);

    // The column is moved, not copied: it leaves the bars file and appears among the activities
    // under the same id, type and name.
    EXPECT_EQ(mDoc->DB_Fld(kBarsFile, 300), nullptr);
    cFld* moved = mDoc->DB_Fld(kActivitiesFile, 300);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->FieldType(), FldTyp_Dbl);
    EXPECT_EQ(moved->Fld_Name().Str_Cmp("Budget"), 0);
    EXPECT_DOUBLE_EQ(mDoc->DB_Get_Double(4, 4, 300, a1), 2.0);
    // The only bar of a2 has no value, so the activity stays empty instead of getting 0.
    EXPECT_TRUE(mDoc->DB_Value_Empty(4, 4, 300, a2));

    // The way back finds the activity through field 27 of each bar, so it must be filled in first.
    // b1 then gets the 2.0 of a1 and b2 stays empty like a2. The hidden bar, which has no activity
    // id, ends up empty, so its earlier 1.0 does not survive the round trip.
    mDoc->DB_Set_Int(kBarsFile, 27, b1, Int(a1));
    mDoc->DB_Set_Int(kBarsFile, 27, b2, Int(a2));
    mDoc->VPlnDB_ConvData_ActField_To_BarField(300);
    EXPECT_EQ(mDoc->DB_Fld(kActivitiesFile, 300), nullptr);
    ASSERT_NE(mDoc->DB_Fld(kBarsFile, 300), nullptr);
    EXPECT_DOUBLE_EQ(mDoc->DB_Get_Double(1, 1, 300, b1), 2.0);
    EXPECT_TRUE(mDoc->DB_Value_Empty(1, 1, 300, b2));
    EXPECT_TRUE(mDoc->DB_Value_Empty(1, 1, 300, hidden));
}

TEST_F(RecordsTest, HasRecordQueries) {
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Bars());
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Activities());
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Resources());
    // Records go into two of the three files, so a query that looked at the wrong file would show
    // up at the activities.
    NewRecord(kBarsFile);
    NewRecord(kResourcesFile);
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_Bars());
    EXPECT_FALSE(mDoc->VPlnDB_Sched_Has_Activities());
    EXPECT_TRUE(mDoc->VPlnDB_Sched_Has_Resources());
}

TEST_F(RecordsTest, InitialPeriodIsWholeWeeksOverThreeMonths) {
    cSpyViewModel* sched = AddSchedViewModel();
    cSpyViewModel* rsrc = AddRsrcViewModel();
    // The first day of the week is a static setting shared with other tests and has to be put
    // back. The checks in the loop are EXPECT and not ASSERT, because a fatal failure would return
    // before the last line restores it.
    const Int saved = cDateTime::mStartDayOfWeek;
    for (Int weekStart : {1, 2, 7}) {
        SCOPED_TRACE(weekStart);
        cDateTime::mStartDayOfWeek = weekStart;
        mDoc->VPlnDB_Init_QuickView_Moms();
        const Long today = cDateTime::DateTime_Cur_Moment().day;
        const rMoment s = sched->mPeriodStart, f = sched->mPeriodFinish;
        EXPECT_EQ(cDateTime::DateTime_WeekDay_From_DayNum(s.day), weekStart);
        // Together the two bounds place the start on today or one of the six days before it, the
        // latest day that can begin the week.
        EXPECT_LE(s.day, today);
        EXPECT_GT(s.day, today - 7);
        // The period ends on the day before the week starts, with 1 wrapping round to 7.
        EXPECT_EQ(cDateTime::DateTime_WeekDay_From_DayNum(f.day), weekStart == 1 ? 7 : weekStart - 1);
        // Whole weeks make the difference one day short of a multiple of 7, so within these bounds
        // it can only be 90 or 97 days: a period of 13 or 14 weeks.
        EXPECT_GE(f.day - s.day, 88);
        EXPECT_LE(f.day - s.day, 99);
        EXPECT_EQ(rsrc->mPeriodStart, s);
        EXPECT_EQ(rsrc->mPeriodFinish, f);
    }
    cDateTime::mStartDayOfWeek = saved;
}

TEST_F(RecordsTest, AssignmentUpdatesEnterTheRowsOfExistingRecords) {
    const UInt bar = NewRecord(kBarsFile);
    const UInt rsrc = NewRecord(kResourcesFile);
    PutText(kResourcesFile, 2, rsrc, u"Ann Lee");
    // No calculation fields: the rows enter unchanged, and free records are skipped.
    mDoc->VPlnDB_Manually_Update_For_AddDelMod_Assign(bar, rsrc);
    // Adding 5 to each id gives records that were never made. The call must pass over them and
    // must not bring them into being, which the last check confirms for the bar.
    mDoc->VPlnDB_Manually_Update_For_AddDelMod_Assign(UInt(bar + 5), UInt(rsrc + 5));
    EXPECT_EQ(Text(kResourcesFile, 2, rsrc), u"Ann Lee");
    EXPECT_FALSE(mDoc->DB_File_Record_Free(kBarsFile, bar, nullptr));
    EXPECT_TRUE(mDoc->DB_File_Record_Free(kBarsFile, UInt(bar + 5), nullptr));
}

}  // namespace
