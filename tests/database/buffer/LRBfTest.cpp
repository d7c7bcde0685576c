/*
 * Tests the row buffer cLRBf, which joins a master record with the records it links to, here a bar
 * in file 1 and its activity in file 4, linked through field 27. The usual path is to load a
 * record or start a new row, edit values in the row, call enter, and compare the database, the log
 * of puts and the report's counters. The LRBfTest cases share a fixture that makes a fresh
 * database and report, while the LRBfFormulas cases build formula databases of their own. Rows
 * point at both the database and the report, so a test disposes its row before those go.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../formula/FormulaDBSupport.h"
#include "../objfield/ObjFieldTestSupport.h"
#include "BufTestSupport.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cOldValMgr.h"
#include "database/buffer/cRBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/ObjRef.h"

using namespace buftest;
using namespace objtest;

namespace {

// Adds a counting report to the buffer fixture. The report is made after the database and disposed
// before it, and tests dispose their own rows earlier still.
class LRBfTest : public BufferFixture {
protected:
    void SetUp() override {
        BufferFixture::SetUp();
        mRpt = new cCountRpt;
    }
    void TearDown() override {
        DISP_Obj(mRpt);
        BufferFixture::TearDown();
    }

    // The caller owns the row. Until a record is loaded it stands for a new bar, so entering it
    // with values makes a new record.
    cLRBf* NewBarRow() {
        auto* row = new cLRBf(mDB, kBars);
        row->LRBf_Set_Rpt(mRpt);
        return row;
    }
    // The string starts empty, so a file that the row does not hold gives an empty text.
    static std::wstring Text(cLRBf* row, UInt file, UInt field) {
        std::wstring s;
        row->getString(file, field, s);
        return s;
    }
    // Passes text alone, so "5" has to be turned into a link by the field. The result says whether
    // the row accepted the text; whether the value became different is told through changed.
    static bool SetText(cLRBf* row, UInt file, UInt field, const char* text, bool* changed = nullptr) {
        cStr s(text);
        return row->setValue(file, field, nullptr, &s, changed);
    }

    cCountRpt* mRpt = nullptr;
};

TEST_F(LRBfTest, ABarRowLoadsItsActivityAndFollowsANewLink) {
    cLRBf* row = NewBarRow();
    ASSERT_EQ(row->LRBf_Files()->mNumLines, 2);
    EXPECT_EQ(VLT_UInt(row->LRBf_Files(), 1), kBars);
    EXPECT_EQ(VLT_UInt(row->LRBf_Files(), 2), kActs);
    EXPECT_EQ(row->LRBf_RBf(kActs)->RBf_LinkingFile(), kBars);
    EXPECT_EQ(row->LRBf_RBf(kActs)->RBf_LinkField(), kBarAct);

    row->load(5);
    EXPECT_EQ(row->LRBf_MasterRecID(), 5);
    EXPECT_EQ(row->LRBf_RBf(kActs)->RBf_RecID(), 3);
    EXPECT_EQ(Text(row, kActs, kName), L"Test");
    EXPECT_FALSE(row->isModified());

    // The schedule has three activities. This call takes id 4 and the next one id 5, so activity 5
    // exists for the link below and activity 9 does not.
    NewRec(mDB, kActs);
    PutText(mDB, kActs, kName, NewRec(mDB, kActs), u"Fifth");
    bool changed = false;
    EXPECT_TRUE(SetText(row, kBars, kBarAct, "5", &changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(row->LRBf_RBf(kActs)->RBf_RecID(), 5);
    EXPECT_EQ(Text(row, kActs, kName), L"Fifth");
    EXPECT_TRUE(row->isValueModified(kBars, kBarAct));

    // A refused link must leave the row as it was, so the activity buffer still shows record 5.
    EXPECT_FALSE(SetText(row, kBars, kBarAct, "9")) << "no activity 9";
    EXPECT_EQ(row->LRBf_RBf(kActs)->RBf_RecID(), 5);
    // The field is added to the database first, so the refusal comes from the row having no buffer
    // for file 7. Reading such a file gives NilI or an empty text and no error.
    AddFld(mDB, 7, 2, FldTyp_Txt, "Resource name");
    EXPECT_FALSE(SetText(row, 7, 2, "x")) << "a file that is not in the row";
    EXPECT_EQ(row->getInt(7, 2), NilI);
    EXPECT_EQ(Text(row, 7, 2), L"");
    DISP_Obj(row);
}

// Neither record exists yet. The schedule has three activities and six bars, so the new ids are 4
// and 7. The bar's field 27 has to carry the activity's id, which is why the activity must be
// written first.
TEST_F(LRBfTest, ANewBarWithANewActivityWritesTheActivityFirst) {
    cLRBf* row = NewBarRow();
    row->setString(kActs, kName, L"New activity");
    row->setString(kBars, kBarText, L"New bar");
    ASSERT_TRUE(row->enter());

    ASSERT_FALSE(mDB->mLog.empty());
    // Finds the last put of an activity and the first put of a bar. Activity puts at 0 and 1
    // followed by bar puts at 2 and 3 give 1 < 2. Had the log begun with a bar and held no
    // activity, the comparison would be 0 < 0 and fail.
    size_t lastActivity = 0, firstBar = mDB->mLog.size();
    for (size_t i = 0; i < mDB->mLog.size(); ++i) {
        if (mDB->mLog[i].file == kActs) lastActivity = i;
        if (mDB->mLog[i].file == kBars && i < firstBar) firstBar = i;
    }
    EXPECT_LT(lastActivity, firstBar) << "the activity is written before the bar";
    const UInt activity = 4, bar = 7;
    bool linked = false;
    for (const auto& p : mDB->PutsOf(kBars)) {
        EXPECT_EQ(p.record, bar);
        if (p.field == kBarAct) {
            UInt id = 0;
            // The link is read as two bytes into an id that starts at 0.
            std::memcpy(&id, p.bytes.data(), 2);
            EXPECT_EQ(id, activity);
            linked = true;
        }
    }
    EXPECT_TRUE(linked) << "field 27 carries the new activity";
    EXPECT_EQ(row->LRBf_MasterRecID(), bar);
    EXPECT_EQ(GetText(mDB, kActs, kName, activity), u"New activity");
    EXPECT_EQ(mDB->DB_Get_Int(kBars, kBars, kBarAct, bar), Int(activity));
    EXPECT_EQ(mRpt->mUpdates, 1);
    EXPECT_EQ(mRpt->mTouched[kActs], std::vector<UInt>{activity}) << "the report sees the records entered";
    EXPECT_EQ(mRpt->mTouched[kBars], std::vector<UInt>{bar});
    // The tables of affected records are gone once enter returns, so cCountRpt has to copy them
    // inside updateReport.
    EXPECT_EQ(row->LRBf_AffRec_RecTbl(kBars), nullptr) << "only while an entry runs";
    EXPECT_EQ(mDB->mFlagged, 1);
    EXPECT_FALSE(row->isModified());
    EXPECT_TRUE(row->LRBf_RBf(kBars)->RBf_Exists());
    EXPECT_TRUE(row->LRBf_RBf(kActs)->RBf_Exists());
    DISP_Obj(row);
}

// Enter returns true here although nothing is stored: the result tells that nothing failed, not
// that something was written. The database is not flagged as modified and the report is not told.
TEST_F(LRBfTest, EnteringAnUnmodifiedRowChangesNothing) {
    cLRBf* row = NewBarRow();
    row->load(1);
    EXPECT_TRUE(row->enter());
    EXPECT_TRUE(mDB->mLog.empty());
    EXPECT_EQ(mDB->mFlagged, 0);
    EXPECT_EQ(mRpt->mUpdates, 0);
    DISP_Obj(row);
}

TEST_F(LRBfTest, EqualValuesAreNotMarkedButObjectValuesAlwaysAre) {
    cStr n("Link");
    const UInt link = mDB->DB_Add_New_Fld(kBars, 0, new cCountedURLFld, &n, true, false)->Fld_ID();
    cLRBf* row = NewBarRow();
    row->load(1);
    bool changed = true;
    // Bar 1 already holds this text. The last number is the size in bytes, so "B1" takes 4 and the
    // six-letter texts below take 12.
    EXPECT_TRUE(row->setValue(kBars, kBarText, rValue(u"B1", 0, 4), &changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(row->isValueModified(kBars, kBarText));
    // Texts that collate alike are still an edit.
    row->setValue(kBars, kBarText, rValue(u"resume", 0, 12), nullptr);
    EXPECT_TRUE(row->setValue(kBars, kBarText, rValue(u"r\u00E9sum\u00E9", 0, 12), &changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(Text(row, kBars, kBarText), L"r\u00E9sum\u00E9");

    cObj* obj = nullptr;
    row->getObj(kBars, link, obj);
    EXPECT_EQ(obj, nullptr);
    EXPECT_TRUE(SetText(row, kBars, link, "Home", &changed));
    EXPECT_TRUE(changed);
    // Clears the mark left by the text edit, so the mark checked further down can come only from
    // putting the object back.
    row->LRBf_RBf(kBars)->RBf_Flag_Not_Mod();
    row->getObj(kBars, link, obj);
    ASSERT_NE(obj, nullptr);
    // Puts back the very object the row already holds. An object can be changed in place behind
    // the same pointer, so equality of pointers is no proof that nothing changed. The count of 1
    // below shows that it was neither freed nor doubled.
    EXPECT_TRUE(row->setValue(kBars, link, ObjRef_Value(&obj), &changed));
    EXPECT_TRUE(changed) << "object values are always put";
    EXPECT_TRUE(row->isValueModified(kBars, link));
    EXPECT_EQ(cCountedLink::sLive, 1);

    // The caller gets a copy of its own and has to dispose it apart from the row; the count of
    // live links at teardown would show either one left behind.
    cURLObj* copy = cURLFld::URLFld_GetObj_FromLRBF(nullptr, row, kBars, link, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, obj);
    DISP_Obj(copy);
    DISP_Obj(row);
}

TEST_F(LRBfTest, TextThatTheFieldRefusesIsNotSet) {
    auto* list = new cFldChoicLMgr;
    cStr high("9");
    list->FldChoicLMgr_Ins_Str(&high, 1);
    // With the restriction on, the priority accepts nothing but the listed "9". The text "3" is a
    // fine number and is still refused.
    list->FldChoicLMgr_Set_Restrict(true);
    mDB->DB_Fld(kActs, kPriority)->Fld_Set_ChoicLMgr(list);
    mDB->DB_Fld(kActs, kName)->Fld_Set_Unique(true);
    cLRBf* row = new cLRBf(mDB, kActs);
    row->load(1);
    // The cases run in order on one row that shows activity 1. "Build" is the name of activity 2,
    // so the unique field refuses it, while "Design" is the record's own name and passes. A
    // refused text leaves the value before it in place, so the row ends with 9 and "Other", the
    // last ones accepted.
    struct Case {
        UInt field;
        const char* text;
        bool ok;
    } cases[] = {
        {kPriority, "3", false}, {kPriority, "x", false}, {kPriority, "9", true}, {kName, "Build", false},
        {kName, "Design", true}, {kName, "Other", true},  {99, "x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " text " << c.text);
        EXPECT_EQ(SetText(row, kActs, c.field, c.text), c.ok);
    }
    EXPECT_EQ(row->getInt(kActs, kPriority), 9);
    EXPECT_EQ(Text(row, kActs, kName), L"Other");
    DISP_Obj(row);
}

TEST_F(LRBfTest, DeletingARowDeletesItsRecordAndEmptiesTheLink) {
    cLRBf* row = NewBarRow();
    row->load(5);
    // Marks the row for deletion and nothing more; the record goes when the row is entered, and
    // until then the row counts as modified.
    row->deleteRecord();
    EXPECT_TRUE(row->isModified());
    ASSERT_TRUE(row->enter());
    // After the deletion the row stands for no record: its id is 0, its link is empty and the
    // delete mark is off.
    EXPECT_EQ(row->LRBf_MasterRecID(), 0);
    EXPECT_TRUE(mDB->DB_File_Record_Free(kBars, 5, nullptr));
    EXPECT_FALSE(mDB->DB_File_Record_Free(kActs, 3, nullptr)) << "the activity stays";
    rValue v;
    row->getValue(kBars, kBarAct, true, v);
    EXPECT_TRUE(v.empty());
    EXPECT_FALSE(row->LRBf_DeleteRow());

    // A record with no value to empty is deleted as well.
    const UInt bare = NewRec(mDB, kBars);
    row->load(bare);
    row->deleteRecord();
    ASSERT_TRUE(row->enter());
    EXPECT_TRUE(mDB->DB_File_Record_Free(kBars, bare, nullptr));
    DISP_Obj(row);
}

// A row entered again and again shows its report the records each entry affected, as a row
// made for each entry does: edits of bars and of their activities, new records, a deletion and
// an entry with nothing to enter, one after another.
TEST_F(LRBfTest, ARowEnteredAgainShowsTheRecordsEachEntryAffected) {
    using Step = void (*)(cLRBf * row);
    // The order matters, as later steps build on the records earlier ones made or deleted. Loading
    // record 0 starts a new record. The step that loads bar 4 edits nothing, so its entry has
    // nothing to tell the report.
    const Step steps[] = {
        [](cLRBf* row) {
            row->load(1);
            SetText(row, kBars, kBarText, "first");
        },
        [](cLRBf* row) {
            row->load(2);
            SetText(row, kActs, kName, "an activity renamed");
        },
        [](cLRBf* row) {
            row->load(0);
            SetText(row, kBars, kBarText, "a new bar");
        },
        [](cLRBf* row) {
            row->load(3);
            SetText(row, kBars, kBarText, "third");
            SetText(row, kActs, kName, "its activity too");
        },
        [](cLRBf* row) { row->load(4); },
        [](cLRBf* row) {
            row->load(0);
            SetText(row, kActs, kName, "a new activity");
            SetText(row, kBars, kBarText, "with a new bar");
        },
        [](cLRBf* row) {
            row->load(5);
            row->deleteRecord();
        },
        [](cLRBf* row) {
            row->load(1);
            SetText(row, kBars, kBarText, "first again");
        },
    };
    // What the report holds after a step. The update count runs on through the steps, so an entry
    // that tells the report nothing repeats the count and the records of the step before.
    struct Seen {
        int updates;
        std::vector<UInt> bars, acts;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen[2];
    // The first pass makes a row for each step and the second keeps one row for all of them, so
    // seen[0] is the measure for seen[1].
    for (int kept = 0; kept < 2; ++kept) {
        // Starts each pass on a fresh database and report, since records added in the first pass
        // would shift the ids in the second. googletest ran SetUp before the test and runs
        // TearDown after it, so the calls stay paired.
        TearDown();
        SetUp();
        cLRBf* row = kept ? NewBarRow() : nullptr;
        for (Step step : steps) {
            cLRBf* r = row ? row : NewBarRow();
            step(r);
            EXPECT_TRUE(r->enter());
            EXPECT_EQ(r->LRBf_AffRec_RecTbl(kBars), nullptr) << "only while an entry runs";
            seen[kept].push_back({mRpt->mUpdates, mRpt->mTouched[kBars], mRpt->mTouched[kActs]});
            if (!row) DISP_Obj(r);
        }
        // The kept row has to go before the next TearDown disposes the report and the database it
        // points at.
        if (row) DISP_Obj(row);
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (size_t i = 0; i < seen[0].size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        EXPECT_EQ(seen[1][i].updates, seen[0][i].updates);
        EXPECT_EQ(seen[1][i].bars, seen[0][i].bars);
        EXPECT_EQ(seen[1][i].acts, seen[0][i].acts);
    }
}

TEST_F(LRBfTest, ADetachedRowIsEnteredAsANewRecord) {
    cLRBf* row = NewBarRow();
    row->load(1);
    // Detaching drops the record ids of both buffers but keeps the values. The entry therefore
    // makes bar 7 with the text "B1", and bar 1 keeps its own.
    row->detach();
    EXPECT_EQ(row->LRBf_MasterRecID(), 0);
    EXPECT_EQ(row->LRBf_RBf(kActs)->RBf_RecID(), 0);
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(row->LRBf_MasterRecID(), 7);
    EXPECT_EQ(GetText(mDB, kBars, kBarText, 7), u"B1");
    EXPECT_EQ(GetText(mDB, kBars, kBarText, 1), u"B1");
    EXPECT_EQ(mDB->DB_Get_Int(kBars, kBars, kBarAct, 1), 1) << "the original keeps its activity";
    DISP_Obj(row);
}

TEST_F(LRBfTest, ARowIsNeverHalfEnteredForWantOfARecordId) {
    // Takes bar ids until the highest one is MaxUI, so a new bar can get none. Activities still
    // have free ids, and they are written before bars, so an entry that found the shortage too
    // late would leave an activity without its bar.
    cFileObj* bars = mDB->DB_File(kBars);
    while (bars->File_Highest_RecID() < MaxUI) bars->File_New_RecID();
    cLRBf* row = NewBarRow();
    row->setString(kActs, kName, L"Orphan");
    row->setString(kBars, kBarText, L"No room");
    // Counted before the entry, to show that no activity record was made for it either.
    const UInt activities = mDB->DB_File(kActs)->File_NumRecords();
    EXPECT_FALSE(row->enter());
    EXPECT_TRUE(mDB->mLog.empty()) << "nothing written";
    EXPECT_EQ(mDB->DB_File(kActs)->File_NumRecords(), activities);
    EXPECT_EQ(mDB->mFlagged, 0);
    EXPECT_EQ(mRpt->mUpdates, 0);
    EXPECT_TRUE(row->isModified()) << "the edit is kept";

    // An existing bar still enters.
    row->load(1);
    row->setString(kBars, kBarText, L"Fine");
    EXPECT_TRUE(row->enter());
    DISP_Obj(row);
}

// The put of the bar text returns -1, which makes enter return false. The entry is not rolled
// back: activity 1, which bar 2 shows, has its new name in the database all the same.
TEST_F(LRBfTest, AFailedWriteMakesEnterFail) {
    mDB->mFailFile = kBars;
    mDB->mFailField = kBarText;
    cLRBf* row = NewBarRow();
    row->load(2);
    row->setString(kBars, kBarText, L"Refused");
    row->setString(kActs, kName, L"Renamed");
    EXPECT_FALSE(row->enter());
    EXPECT_EQ(GetText(mDB, kActs, kName, 1), u"Renamed");
    DISP_Obj(row);
}

TEST_F(LRBfTest, AReportRowMovedToAnotherLineIsModified) {
    auto* row = new cSRptLRBf(mDB, kBars);
    row->load(1);
    EXPECT_FALSE(row->isModified());
    row->setDisplayLineNum(4);
    EXPECT_TRUE(row->isModified());
    row->setOldDisplayLineNum(4);
    EXPECT_FALSE(row->isModified());
    row->detach();
    EXPECT_EQ(row->getDisplayLineNum(), 0);
    EXPECT_TRUE(row->isVDateFlag());
    DISP_Obj(row);
}

TEST_F(LRBfTest, StreamRoundTripOfARow) {
    auto* row = new cSRptLRBf(mDB, kBars);
    row->load(3);
    row->setString(kBars, kBarText, L"Edited");
    row->setDisplayLineNum(12);
    row->setOldDisplayLineNum(11);
    const std::vector<char> bytes = Write(row);
    // The receiving row is made for file 0, so its master file, its list of files and its link
    // field all have to come from the stream. The pending edit travels along, which is why
    // entering the copy writes "Edited" to bar 3.
    auto* back = static_cast<cSRptLRBf*>(ReadInto(new cSRptLRBf(mDB, 0), bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LRBf_MasterFile(), kBars);
    EXPECT_EQ(back->LRBf_MasterRecID(), 3);
    ASSERT_EQ(back->LRBf_Files()->mNumLines, 2);
    EXPECT_EQ(Text(back, kBars, kBarText), L"Edited");
    EXPECT_TRUE(back->isValueModified(kBars, kBarText));
    EXPECT_EQ(Text(back, kActs, kName), L"Build");
    EXPECT_EQ(back->LRBf_RBf(kActs)->RBf_LinkField(), kBarAct);
    EXPECT_EQ(back->getDisplayLineNum(), 12);
    EXPECT_EQ(back->getOldDisplayLineNum(), 11);
    ASSERT_TRUE(back->enter());
    EXPECT_EQ(GetText(mDB, kBars, kBarText, 3), u"Edited");
    DISP_Obj(back);
    DISP_Obj(row);

    // Without its last 12 bytes the stored row is incomplete, and reading it has to give null, not
    // a row filled in part.
    std::vector<char> cut(bytes.begin(), bytes.end() - 12);
    EXPECT_EQ(ReadInto(new cSRptLRBf(mDB, 0), cut), nullptr);
}

// A row finds the buffer of each of its files, and none for any other file id, both as made and
// as read back from its stored form (a row's buffers are looked up for every value it reads).
TEST_F(LRBfTest, ARowFindsTheBufferOfEachOfItsFilesOnly) {
    // Compares the row's list of files with the buffer lookup for the ids 0 to 399. For a bar row,
    // ids 1 and 4 must give a buffer of that file and the others null. Id 0 is no file and must
    // give null even if it were listed. The list serves as an index here, so its ids have to stay
    // below 400.
    const auto check = [](cLRBf* row) {
        std::vector<bool> inRow(400, false);
        for (Long i = 1; i <= row->LRBf_Files()->mNumLines; ++i) inRow[VLT_UInt(row->LRBf_Files(), i)] = true;
        for (UInt file = 0; file < inRow.size(); ++file) {
            SCOPED_TRACE(testing::Message() << "file " << file);
            cRBf* b = row->LRBf_RBf(file);
            EXPECT_EQ(b != nullptr, file != 0 && inRow[file]);
            if (b) {
                EXPECT_EQ(b->RBf_FileID(), file);
            }
        }
    };
    for (UInt master : {kBars, kActs}) {
        SCOPED_TRACE(testing::Message() << "master " << master);
        auto* row = new cSRptLRBf(mDB, master);
        row->load(3);
        check(row);
        const std::vector<char> bytes = Write(row);
        // The receiving row is made for activities even when the stored one is a bar row, so the
        // files it was made with have to be replaced by those read.
        auto* back = static_cast<cSRptLRBf*>(ReadInto(new cSRptLRBf(mDB, kActs), bytes));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->LRBf_Files()->mNumLines, row->LRBf_Files()->mNumLines);
        check(back);
        EXPECT_EQ(Text(back, kActs, kName), Text(row, kActs, kName));
        DISP_Obj(back);
        DISP_Obj(row);
    }
}

// A default of the current moment made through a defaults memo's plan is the one the walk of
// all fields makes, as the clock moves and as the default changes what it shows.
TEST_F(LRBfTest, ACurrentMomentDefaultIsTheSameWithTheDefaultsPlan) {
    // A clock that stands still until the test moves it. The host keeps a pointer to this local
    // object, so it is unset before the test ends.
    struct FixedClock : IClockHost {
        Long now = 0;
        Long Now() override { return now; }
    } clock;
    ClockHost_Set(&clock);
    auto* dflt = new cDBDflVal;
    dflt->DflVal_Set_Type(cDBDflVal::kCurrent, FldTyp_Txt);
    dflt->DflVal_Set_Selector(cDBDflVal::kDateTime);
    mDB->DB_Fld(kBars, kBarText)->Fld_Set_DBDflVal(dflt);
    // Makes a new row for each call, so the default is worked out afresh, and disposes the row
    // without entering it, so no record is added.
    const auto made = [&] {
        auto* row = new cLRBf(mDB, kBars);
        row->initDefaultValues(kBars);
        const std::wstring text = Text(row, kBars, kBarText);
        DISP_Obj(row);
        return text;
    };
    // The first moment is 40 seconds into a minute: 10 seconds later the text is the same, and 70
    // seconds later it shows the next minute. The following steps change what the default shows
    // while the clock hardly moves, then move the clock by about a day with the same selector, and
    // at last change the selector with the clock standing still.
    struct Step {
        Long now;
        Int selector;
    } const kSteps[] = {{1300000000, cDBDflVal::kDateTime}, {1300000010, cDBDflVal::kDateTime},
                        {1300000070, cDBDflVal::kDateTime}, {1300000071, cDBDflVal::kDate},
                        {1300000072, cDBDflVal::kTime},     {1300086400, cDBDflVal::kTime},
                        {1300086400, cDBDflVal::kDateTime}};
    std::vector<std::wstring> walked, planned;
    for (const Step& step : kSteps) {
        clock.now = step.now;
        dflt->DflVal_Set_Selector(step.selector);
        walked.push_back(made());
    }
    {
        // The memo is not handed to anything: rows made while it is alive use its plan, so the
        // block sets how long the plan lasts.
        cLRBf::DefaultsMemo defaults;
        for (const Step& step : kSteps) {
            clock.now = step.now;
            dflt->DflVal_Set_Selector(step.selector);
            planned.push_back(made());
            // Made a second time with nothing changed, so a value taken again from the plan is
            // checked as well. This gives two texts for a step, at 2 * i and 2 * i + 1.
            planned.push_back(made());
        }
    }
    ClockHost_Set(nullptr);
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(walked[i].empty());
        EXPECT_EQ(planned[2 * i], walked[i]);
        EXPECT_EQ(planned[2 * i + 1], walked[i]);
    }
    EXPECT_NE(walked[0], walked[2]) << "the minute changed";
    EXPECT_EQ(walked[0], walked[1]);
}

TEST_F(LRBfTest, OldValuesArePutBackIntoTheRow) {
    cOldValMgr old(mDB);
    mDB->mOldVals = &old;
    // Saves the values as they are now, before the changes below: bar 4 has the text "B4" and
    // links to activity 2, whose name is "Build".
    for (UInt f : {kBarText, kBarAct}) old.OldValMgr_Put_OldVal(kBars, f, 4);
    old.OldValMgr_Put_OldVal(kActs, kName, 2);
    PutText(mDB, kBars, kBarText, 4, u"Changed");
    PutText(mDB, kActs, kName, 2, u"Renamed");
    // Moves the bar to activity 3 directly in the database, so a row loaded now shows a different
    // activity from the one in the saved link.
    mDB->DB_Set_Int(kBars, kBarAct, 4, 3);

    cLRBf* row = NewBarRow();
    row->load(4);
    EXPECT_EQ(row->LRBf_RBf(kActs)->RBf_RecID(), 3);
    // The old name was saved for activity 2 while the row shows activity 3. The link has to be put
    // back and its record loaded before the name, or "Build" would miss the record it belongs to.
    row->LRBf_Put_OldValues(4, true);
    EXPECT_EQ(row->LRBf_RBf(kActs)->RBf_RecID(), 2) << "the link's old record is loaded";
    EXPECT_EQ(Text(row, kBars, kBarText), L"B4");
    EXPECT_EQ(Text(row, kActs, kName), L"Build");
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(GetText(mDB, kBars, kBarText, 4), u"B4");
    EXPECT_EQ(GetText(mDB, kActs, kName, 2), u"Build");
    // The manager is a local object, so the database must let go of it before the test ends.
    mDB->mOldVals = nullptr;
    DISP_Obj(row);
}

TEST_F(LRBfTest, ReplacingAPictureAsksFirst) {
    PictureHostScope pictures;
    cStr n("Picture");
    auto* field = new ZOV::ImageField;
    const UInt pic = mDB->DB_Add_New_Fld(kBars, 0, field, &n, true, false)->Fld_ID();
    // A local class cannot use the automatic variables of the function around it, so the answer
    // and the count are static.
    static bool sAnswer = false;
    static int sAsked = 0;
    struct Tips : IShowTipHost {
        // Stands for the question put to the user; false means that the user does not go on.
        bool ShowTip(Int tip) override {
            ++sAsked;
            EXPECT_EQ(tip, 154);
            return sAnswer;
        }
    } tips;
    ShowTipHost_Set(&tips);
    auto* first = new cTestPicture(10, 10);
    auto* second = new cTestPicture(20, 20);
    cLRBf* row = NewBarRow();
    row->load(1);
    row->setImage(kBars, pic, nullptr);
    EXPECT_FALSE(row->isModified()) << "no picture to replace by none";
    row->setImage(kBars, pic, first);
    EXPECT_EQ(sAsked, 0) << "nothing to replace yet";
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(first->retainCount(), 2) << "the caller's and the row's; the field keeps a copy";
    EXPECT_NE(ObjRef_Obj(field->Fld_Get_Value(1, true)), first);

    // The answer is still false, so the row keeps the first picture and stays unmodified. After
    // the answer turns true, the same call replaces the picture, and the first one's count falls
    // from 2 to 1, the caller's own.
    row->setImage(kBars, pic, second);
    EXPECT_EQ(sAsked, 1);
    EXPECT_FALSE(row->isModified()) << "the user did not go on";
    sAnswer = true;
    row->setImage(kBars, pic, second);
    EXPECT_EQ(first->retainCount(), 1) << "the row let go of the replaced picture";
    ASSERT_TRUE(row->enter());
    // The field stores a copy, so pointers cannot tell which picture arrived; the width can, 20
    // for the second against 10 for the first.
    auto* stored = static_cast<cTestPicture*>(ObjRef_Obj(field->Fld_Get_Value(1, true)));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->mWidth, 20);
    ShowTipHost_Set(nullptr);
    // The row holds a reference to the second picture, so the count is back at 1 only after the
    // row is gone.
    DISP_Obj(row);
    EXPECT_EQ(second->retainCount(), 1);
    DISP_Obj(first);
    DISP_Obj(second);
}

namespace {
// A calculated column that keeps the record it was computed for.
class cRecordFld : public cCalcFld {
public:
    // An empty result is enough, as the test looks at the record passed in and not at the value.
    rValue CalcFld_Calculate_Value(UInt record, bool, cLRBf*) override {
        mRecords.push_back(record);
        return rValue();
    }
    std::vector<UInt> mRecords;
};
}  // namespace

// Bar 3 shows activity 2: a wrong record would be the bar's.
TEST_F(LRBfTest, ALinkedFileIsComputedAndCheckedForItsOwnRecord) {
    using namespace formulatest;
    const UInt twice = AddFormulaFld(mDB, kActs, "Twice");
    mDB->DB_Set_Int(kActs, kPriority, 2, 5);
    ASSERT_EQ(SetFormula(mDB, kActs, twice, "[Priority]*2"), 0);
    ASSERT_EQ(Number(mDB, kActs, twice, 2), 10);
    // Whatever activity 3 shows now must be unchanged after the entry.
    const Double other = Number(mDB, kActs, twice, 3);
    auto* column = static_cast<cRecordFld*>(cFld::initializeNewField(new cRecordFld, nullptr, false, false));
    mDB->DB_File(kActs)->File_Add_Fld(column, 0, 50);
    // The column has no formula that could give it an update line, so the line from the priority
    // to field 50 is added by hand.
    mDB->DB_CalcMgr()->DBCalcMgr_Add_ModUpdate(kActs, kPriority, kActs, 50);
    mDB->DB_Fld(kActs, kName)->Fld_Set_Unique(true);

    cLRBf* row = NewBarRow();
    row->load(3);
    row->setInt(kActs, kPriority, 7);
    // The priority goes from 5 to 7, so the formula of activity 2 goes from 10 to 14. Taking the
    // bar's id 3 for the activity would change the wrong record, and the column would have noted
    // 3.
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(Number(mDB, kActs, twice, 2), 14);
    EXPECT_EQ(Number(mDB, kActs, twice, 3), other) << "only the row's activity";
    EXPECT_EQ(column->mRecords, std::vector<UInt>{2});

    // Activity 2 is itself named "Build", so that text passes, while "Design" belongs to activity
    // 1. Checked for record 3 by mistake, "Build" would be refused as already taken by record 2.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"Build", true}, {"Design", false}, {"Other", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SetText(row, kActs, kName, c.text), c.ok);
    }
    DISP_Obj(row);
}

// A calculated text is entered whole, whatever its length (short values are copied in place,
// long ones apart).
TEST(LRBfFormulas, EnteringRecomputesTextFormulasOfAnyLength) {
    using namespace formulatest;
    cFormulaDB* db = NewFormulaDB(2);
    const UInt t = AddFld(db, 1, 0, FldTyp_Txt, "T")->Fld_ID();
    const UInt f = AddFormulaFld(db, 1, "F");
    ASSERT_EQ(SetFormula(db, 1, f, "[T] + \"!\""), 0);
    // The formula adds one character, so a text of 15 gives a result of 16. The lengths from 14 to
    // 17 lie close on both sides of that, and 300 is far beyond it.
    for (size_t length :
         {size_t(1), size_t(14), size_t(15), size_t(16), size_t(17), size_t(40), size_t(300)}) {
        SCOPED_TRACE(length);
        std::string text;
        // Runs through the alphabet again and again, so a text of 40 ends in "n"; a result cut
        // short or filled with one repeated letter would not match.
        for (size_t i = 0; i < length; ++i) text += char('a' + i % 26);
        auto* row = new cLRBf(db, 1);
        row->load(1);
        ASSERT_TRUE(row->setString(1, t, std::wstring(text.begin(), text.end())));
        ASSERT_TRUE(row->enter());
        EXPECT_EQ(Shown(db, 1, f, 1), text + "!");
        DISP_Obj(row);
    }
    DISP_Obj(db);
}

TEST(LRBfFormulas, EnteringRecomputesChainedFormulas) {
    using namespace formulatest;
    cFormulaDB* db = NewFormulaDB(2);
    const UInt a = AddFld(db, 1, 0, FldTyp_Dbl, "A")->Fld_ID();
    const UInt b = AddFormulaFld(db, 1, "B");
    const UInt c = AddFormulaFld(db, 1, "C");
    ASSERT_EQ(SetFormula(db, 1, b, "[A]*2"), 0);
    ASSERT_EQ(SetFormula(db, 1, c, "[B]+1"), 0);
    // B stands before C in the list because C reads B; in the other order C would be worked out
    // from the old B.
    ASSERT_EQ(UpdateList(db, 1, a), (std::vector<std::pair<UInt, UInt>>{{1, b}, {1, c}}));

    auto* row = new cLRBf(db, 1);
    row->load(1);
    row->setDouble(1, a, 5);
    // Runs the formulas inside the row before anything is entered: A = 5 gives B = 10 and C = 11,
    // both marked as modified so that the entry writes them.
    row->updateCalculations();
    EXPECT_TRUE(row->isValueModified(1, b));
    EXPECT_TRUE(row->isValueModified(1, c));
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(Number(db, 1, b, 1), 10);
    EXPECT_EQ(Number(db, 1, c, 1), 11);
    EXPECT_NE(Number(db, 1, b, 2), 10) << "only the row's record";

    // Defaults of a new row feed its formulas.
    auto* dflt = new cDBDflVal;
    dflt->DflVal_Set_Type(cDBDflVal::kStatic, FldTyp_Dbl);
    const cStr three("3");
    dflt->DflVal_Set_Static_Str(&three);
    db->DB_Fld(1, a)->Fld_Set_DBDflVal(dflt);
    auto* fresh = new cLRBf(db, 1);
    // Fills A with its default 3, from which the formulas make B = 6 and C = 7. The record has no
    // id until the row is entered.
    fresh->initDefaultValuesAndCalculations(1);
    EXPECT_EQ(fresh->getDouble(1, a), 3);
    ASSERT_TRUE(fresh->enter());
    EXPECT_EQ(Number(db, 1, b, fresh->LRBf_MasterRecID()), 6);
    EXPECT_EQ(Number(db, 1, c, fresh->LRBf_MasterRecID()), 7);
    // A value already there is kept.
    row->initDefaultValues(1);
    EXPECT_EQ(row->getDouble(1, a), 5);
    DISP_Obj(fresh);

    // A damaged update table that runs in a loop ends.
    db->DB_CalcMgr()->DBCalcMgr_Add_ModUpdate(1, c, 1, b);
    row->setDouble(1, a, 6);
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(Number(db, 1, c, 1), 13);
    DISP_Obj(row);
    DISP_Obj(db);
}

// A new record's defaults and their formulas, and the updates before its entry, with the update
// lists that a walk meets again at once taken as run again and with each list run every time:
// the row holds the same values after the defaults, and the record the same after the entry.
// Plain fields A, B and C come in that order; each case gives some of them values before the
// defaults and some defaults, and the formulas that read them.
TEST(LRBfFormulas, RepeatedUpdateListsTakenAsRunLeaveTheSameValues) {
    using namespace formulatest;
    // In the third case the defaults make F = 1 + 2 + 3 = 6, and in the fourth one default and two
    // given values make 1 + 5 + 6 = 12. In the chain F is 1 + 2 = 3, G is 3 * 2 + 3 = 9 and H is 9
    // + 1 = 10. Formulas left null stay unset. The case with Now() has no fixed sum to expect.
    struct Case {
        const char* name;
        Double given[3];      // NilD: none given
        const char* dflt[3];  // null: no default
        const char* formulas[3];
        Double expectF;  // NilD: not checked
    } const kCases[] = {
        {"the same list three times, nothing between", {1, 2, 4}, {}, {"[A] + [B] + [C]"}, 7},
        {"a default between the lists", {1, 2, NilD}, {nullptr, nullptr, "3"}, {"[A] + [B] + [C]"}, 6},
        {"every value a default", {NilD, NilD, NilD}, {"1", "2", "3"}, {"[A] + [B] + [C]"}, 6},
        {"a default of the first only", {NilD, 5, 6}, {"1"}, {"[A] + [B] + [C]"}, 12},
        {"a chain", {1, 2, NilD}, {nullptr, nullptr, "3"}, {"[A] + [B]", "[F] * 2 + [C]", "[G] + [A]"}, 3},
        {"lists that differ", {1, NilD, 4}, {nullptr, "2"}, {"[A] + [B]", "[B] + [C]", "[F] + [G]"}, 3},
        {"the document's moment", {1, 2, 4}, {}, {"[A] + [B] + [C] + Now()"}, NilD},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<char>> after[2], entered[2];
        for (int taken = 0; taken < 2; ++taken) {
            // The switch is static and so holds for all rows; it is set before the pass makes its
            // row.
            cLRBf::SetTakesRepeatedUpdatesAsRun(taken == 1);
            // A new database for each pass gives both the same field ids and the same new record,
            // so their results can be compared place by place.
            cFormulaDB* db = NewFormulaDB(0);
            // Holds A, B and C at 0 to 2 and F, G and H at 3 to 5, so formula i belongs to the
            // field at 3 + i.
            std::vector<UInt> fields;
            const char* const kNames[] = {"A", "B", "C"};
            for (int i = 0; i < 3; ++i) {
                fields.push_back(AddFld(db, 1, 0, FldTyp_Dbl, kNames[i])->Fld_ID());
                if (!c.dflt[i]) continue;
                auto* d = new cDBDflVal;
                d->DflVal_Set_Type(cDBDflVal::kStatic, FldTyp_Dbl);
                const cStr text(c.dflt[i]);
                d->DflVal_Set_Static_Str(&text);
                db->DB_Fld(1, fields.back())->Fld_Set_DBDflVal(d);
            }
            const char* const kFormulaNames[] = {"F", "G", "H"};
            // The formula fields are all made before a formula is set, so that a formula can name
            // another one, as G names F in the chain.
            for (int i = 0; i < 3; ++i) fields.push_back(AddFormulaFld(db, 1, kFormulaNames[i]));
            for (int i = 0; i < 3; ++i) {
                if (!c.formulas[i]) continue;
                ASSERT_EQ(SetFormula(db, 1, fields[size_t(3 + i)], c.formulas[i]), 0) << i;
            }
            auto* row = new cLRBf(db, 1);
            // Given values go in before the defaults, which then fill just the fields that are
            // still empty.
            for (int i = 0; i < 3; ++i)
                if (c.given[i] != NilD) row->setDouble(1, fields[size_t(i)], c.given[i]);
            row->initDefaultValuesAndCalculations(1);
            for (UInt field : fields) {
                rValue v;
                row->getValue(1, field, false, v);
                // Keeps the raw bytes, so the two passes have to agree exactly. A missing value
                // becomes an empty vector and stays distinct from a zero.
                after[taken].push_back(v.empty() ? std::vector<char>()
                                                 : std::vector<char>(v.bytes(), v.bytes() + v.size));
            }
            ASSERT_TRUE(row->enter());
            const UInt record = row->LRBf_MasterRecID();
            for (UInt field : fields) {
                const rValue v = db->DB_Fld(1, field)->Fld_Get_Value(record, false);
                entered[taken].push_back(v.empty() ? std::vector<char>()
                                                   : std::vector<char>(v.bytes(), v.bytes() + v.size));
            }
            if (c.expectF != NilD) {
                Double f = NilD;
                // Place 3 is F. If it has no value of the right size, f stays NilD and the
                // comparison fails without reading past the bytes.
                if (after[taken][3].size() == sizeof f) std::memcpy(&f, after[taken][3].data(), sizeof f);
                EXPECT_EQ(f, c.expectF) << (taken ? "taken as run" : "run");
            }
            DISP_Obj(row);
            DISP_Obj(db);
        }
        // Leaves the switch on for the tests that run after this one.
        cLRBf::SetTakesRepeatedUpdatesAsRun(true);
        for (size_t i = 0; i < after[0].size(); ++i) {
            EXPECT_EQ(after[1][i], after[0][i]) << "after the defaults, field " << i;
            EXPECT_EQ(entered[1][i], entered[0][i]) << "entered, field " << i;
        }
    }
}

// The fields with update lists are told from the tables as they are: a formula made or changed
// after a row was entered is updated at its next entry.
TEST(LRBfFormulas, UpdateListsMadeAfterAnEntryAreRunAtTheNext) {
    using namespace formulatest;
    cFormulaDB* db = NewFormulaDB(1);
    const UInt a = AddFld(db, 1, 0, FldTyp_Dbl, "A")->Fld_ID();
    const UInt b = AddFld(db, 1, 0, FldTyp_Dbl, "B")->Fld_ID();
    const UInt f = AddFormulaFld(db, 1, "F");
    const UInt g = AddFormulaFld(db, 1, "G");
    ASSERT_EQ(SetFormula(db, 1, f, "[A] + 1"), 0);
    auto* row = new cLRBf(db, 1);
    row->load(1);
    row->setDouble(1, a, 2);
    row->setDouble(1, b, 5);
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(Number(db, 1, f, 1), 3);
    // G gets its formula after the row was entered, when B had no update line. If the row went by
    // what it had found then, setting B to 6 would leave G without its 12.
    ASSERT_EQ(SetFormula(db, 1, g, "[B] * 2"), 0);
    row->load(1);
    row->setDouble(1, b, 6);
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(Number(db, 1, g, 1), 12);
    // A formula changed is worked out from what it now reads.
    ASSERT_EQ(SetFormula(db, 1, f, "[A] + 10"), 0);
    // F now adds 10, so A = 3 has to give 13; the formula it had before would give 4.
    row->load(1);
    row->setDouble(1, a, 3);
    ASSERT_TRUE(row->enter());
    EXPECT_EQ(Number(db, 1, f, 1), 13);
    DISP_Obj(row);
    DISP_Obj(db);
}

// Entering asks the update tables only for the fields that have a line: rows of documents whose
// formulas read different fields, entered by turns in orders that make the tables' marks be made
// again and again, each update their own formulas and only those.
TEST(LRBfFormulas, RowsOfDocumentsByTurnsUpdateTheirOwnFormulas) {
    using namespace formulatest;
    const char* const kFormulas[] = {"[A] * 2", "[B] + 1", "[C] * 3 + [A]"};
    // Works out in plain arithmetic what the formula of the same index in kFormulas gives, so the
    // two have to be changed together.
    const auto expected = [](int doc, Double a, Double b, Double c) {
        return doc == 0 ? a * 2 : doc == 1 ? b + 1 : c * 3 + a;
    };
    struct Doc {
        cFormulaDB* db;
        UInt fields[3];
        UInt f;
    } docs[3];
    for (int d = 0; d < 3; ++d) {
        docs[d].db = NewFormulaDB(2);
        const char* const kNames[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i)
            docs[d].fields[i] = AddFld(docs[d].db, 1, 0, FldTyp_Dbl, kNames[i])->Fld_ID();
        docs[d].f = AddFormulaFld(docs[d].db, 1, "F");
        ASSERT_EQ(SetFormula(docs[d].db, 1, docs[d].f, kFormulas[d]), 0) << d;
    }
    // The first order changes documents at every step, the second enters each one twice in a row,
    // and the last two mix both, so marks are reused in some steps and made for another document
    // in others.
    const int kOrders[][6] = {{0, 1, 2, 0, 1, 2}, {0, 0, 1, 1, 2, 2}, {2, 1, 0, 0, 2, 1}, {1, 2, 1, 0, 0, 2}};
    int step = 0;
    for (const auto& order : kOrders) {
        for (int d : order) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", document " << d);
            Doc& doc = docs[d];
            const UInt record = UInt(1 + step % 2);
            // Step 3 works on record 2 and sets all three fields, to 4, 9 and 3. Step 4 works on
            // record 1 with the values 5, 11 and 4, but as 4 % 3 is 1 it sets B alone.
            const Double values[3] = {Double(step + 1), Double(2 * step + 3), Double(step % 5)};
            auto* row = new cLRBf(doc.db, 1);
            row->load(record);
            // Some steps change one field only: the one the formula reads, or one it does not.
            for (int i = 0; i < 3; ++i)
                if (step % 3 == 0 || i == step % 3) row->setDouble(1, doc.fields[i], values[i]);
            ASSERT_TRUE(row->enter());
            DISP_Obj(row);
            // Read back from the database, because a step may set one field while the others keep
            // what earlier steps left in the record.
            const Double a = Number(doc.db, 1, doc.fields[0], record);
            const Double b = Number(doc.db, 1, doc.fields[1], record);
            const Double c = Number(doc.db, 1, doc.fields[2], record);
            // A field not set so far reads as NilD, for which the plain arithmetic above has no
            // answer, so the formula is compared once all three have a value.
            if (!IS_NilD(a) && !IS_NilD(b) && !IS_NilD(c)) {
                EXPECT_EQ(Number(doc.db, 1, doc.f, record), expected(d, a, b, c));
            }
            ++step;
        }
    }
    // A line that the other manager's table gains between two entries of one document: the marks
    // made for it again take the place of the first manager's, which are then made again too.
    Doc& doc = docs[0];
    // Round 0 adds no line; rounds 1 and 2 add one from B and one from C to the formula field. The
    // formula itself still reads A alone, so the extra lines must not alter its result: 20, 22 and
    // 24.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        if (round > 0) doc.db->DB_AppDynCalcMgr()->DBCalcMgr_Add_ModUpdate(1, doc.fields[round], 1, doc.f);
        auto* row = new cLRBf(doc.db, 1);
        row->load(1);
        row->setDouble(1, doc.fields[0], Double(10 + round));
        ASSERT_TRUE(row->enter());
        DISP_Obj(row);
        EXPECT_EQ(Number(doc.db, 1, doc.f, 1), Double(2 * (10 + round)));
    }
    for (Doc& d : docs) DISP_Obj(d.db);
}

}  // namespace
