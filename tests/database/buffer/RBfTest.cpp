/*
 * Drives the record buffer cRBf and the old-value manager cOldValMgr against a small test
 * database. A buffer loads one record, hands out its own copies of the values, takes changed
 * values and marks for them, and on entering writes the marked ones to the database. The old-value
 * manager copies a database value when told to, so that it can still be read after the database
 * has moved on. Link objects are counted while they live, and that count shows who owns which
 * copy. Put and mark are separate calls, and the tests that write a value make both before they
 * enter the record.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "../objfield/ObjFieldTestSupport.h"
#include "BufTestSupport.h"
#include "core/text/cStr.h"
#include "database/buffer/cOldValMgr.h"
#include "database/buffer/cRBf.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"

using namespace buftest;
using namespace objtest;

namespace {

class RBfTest : public BufferFixture {
protected:
    void SetUp() override {
        BufferFixture::SetUp();
        cStr n("Link");
        // The database picks the field's id, so the tests must use mLink rather than a fixed
        // number. The field class belongs to the counted kind, which lets the tests follow its
        // links through cCountedLink::sLive.
        mLink = mDB->DB_Add_New_Fld(kActs, 0, new cCountedURLFld, &n, true, false)->Fld_ID();
    }
    std::u16string Get(cRBf& b, UInt field, bool emptyAsNone = true) {
        rValue v;
        b.RBf_Get_Value(field, emptyAsNone, v);
        return Str(v);
    }
    // The assertion sits in a void helper, so a failure leaves only the helper and the calling
    // test goes on.
    void PutLinkInDB(UInt record, const char16_t* name) {
        cObj* link = NewLink(name, u"http://x.example");
        ASSERT_EQ(mDB->DB_Put_Value(kActs, mLink, record, ObjRef_Value(&link)), 0);
    }
    // A record without a link gives the marker text, which keeps it apart from a link whose name
    // is empty.
    std::u16string DBLinkName(UInt record) {
        auto* link = cURLFld::URLFld_GetObj(mDB->DB_Fld(kActs, mLink)->Fld_Get_Value(record, true));
        return link ? U16(link->URLObj_DisplayName()) : u"<none>";
    }

    UInt mLink = 0;
};

TEST_F(RBfTest, LoadsAValueOnceAndKeepsWhatWasPutInItsPlace) {
    cRBf b(mDB, kActs, 0, 0);
    b.RBf_Load(1);
    EXPECT_TRUE(b.RBf_Exists());
    EXPECT_EQ(Get(b, kName), u"Design");
    // The change goes straight to the database, past the buffer. The buffer has already given out
    // "Design" and must go on doing so.
    PutText(mDB, kActs, kName, 1, u"Changed");
    EXPECT_EQ(Get(b, kName), u"Design") << "read from the buffer's copy";

    mDB->DB_Set_Int(kActs, kPriority, 1, 7);
    // An empty value that was put counts as the buffer's value. If it were taken for "not loaded
    // yet", the next read would fetch the 7 just written to the database.
    b.RBf_Put_Value(kPriority, rValue());
    EXPECT_EQ(b.RBf_Get_Int(kPriority), NilI) << "the field's nil value, not the database's 7";
    EXPECT_FALSE(b.RBf_Mod()) << "putting does not mark";

    cRBf none(mDB, kActs, 0, 0);
    none.RBf_Load(0);
    EXPECT_FALSE(none.RBf_Exists());
    // File 99 does not exist. Loading from it must leave a buffer that can still be asked for
    // values and answers with empty ones.
    cRBf missing(mDB, 99, 0, 0);
    missing.RBf_Load(1);
    EXPECT_FALSE(missing.RBf_Exists()) << "no file, no record";
    EXPECT_EQ(Get(missing, kName), u"");
}

// The modified fields come in field-id order, each once, however they were marked and however
// often they are asked for between the marks.
TEST_F(RBfTest, TheModifiedFieldsComeInFieldOrderEachOnce) {
    cRBf b(mDB, kActs, 0, 0);
    b.RBf_Load(1);
    // Marks add up from step to step unless clearFirst is set. After {3, 5, 9}, marking 7 and 2
    // gives {2, 3, 5, 7, 9}; marking 12 twice adds it once; after a clear, 4 and 1 give just {1,
    // 4}.
    struct Step {
        std::vector<UInt> marks;
        bool clearFirst;
        std::vector<UInt> expected;
    } const kSteps[] = {
        {{}, false, {}},
        {{5, 3, 9, 3}, false, {3, 5, 9}},
        {{7, 2}, false, {2, 3, 5, 7, 9}},
        {{9, 12, 12}, false, {2, 3, 5, 7, 9, 12}},
        {{4, 1}, true, {1, 4}},
        {{2, 3, 8}, true, {2, 3, 8}},
    };
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        SCOPED_TRACE(i);
        if (kSteps[i].clearFirst) b.RBf_Flag_Not_Mod();
        for (UInt field : kSteps[i].marks) b.RBf_Flag_Value_Mod(field);
        EXPECT_EQ(b.RBf_Modified_Fields(), kSteps[i].expected);
        // The second call shows that asking for the list does not use it up or add to it.
        EXPECT_EQ(b.RBf_Modified_Fields(), kSteps[i].expected) << "asked again";
        EXPECT_EQ(b.RBf_Mod(), !kSteps[i].expected.empty());
    }
}

TEST_F(RBfTest, DeletingAnEmptyValueMarksNothing) {
    cRBf b(mDB, kActs, 0, 0);
    b.RBf_Load(2);
    // Record 2 has no priority, so there is nothing to remove and nothing to write back. Its name
    // does have a value, so deleting that one is a change and gets marked.
    b.RBf_Delete_Value(kPriority);
    EXPECT_FALSE(b.isValueModified(kPriority));
    b.RBf_Delete_Value(kName);
    EXPECT_TRUE(b.isValueModified(kName));
    EXPECT_EQ(Get(b, kName), u"");
}

TEST_F(RBfTest, ANewRecordTakesTheLowestFreeIdOrTheFreeIdItCarries) {
    // With record 2 freed, a new record has to fill that gap instead of going after the last
    // record.
    mDB->DB_File(kActs)->File_Free_Record(2);
    cRBf fresh(mDB, kActs, 0, 0);
    // The last argument is the length in bytes without a terminator: five characters of two bytes
    // make 10.
    fresh.RBf_Put_Value(kName, rValue(u"Fresh", 0, 10));
    fresh.RBf_Flag_Value_Mod(kName);
    ASSERT_EQ(fresh.RBf_Enter_Rec(), 0);
    EXPECT_EQ(fresh.RBf_RecID(), 2);
    EXPECT_EQ(GetText(mDB, kActs, kName, 2), u"Fresh");

    mDB->DB_File(kActs)->File_Free_Record(3);
    cRBf restored(mDB, kActs, 0, 0);
    // The buffer carries id 3 without having loaded a record. As 3 is free, entering makes the
    // record there, and the file no longer reports it as free.
    restored.RBf_Set_RecID(3);
    restored.RBf_Put_Value(kName, rValue(u"Back", 0, 8));
    restored.RBf_Flag_Value_Mod(kName);
    ASSERT_EQ(restored.RBf_Enter_Rec(), 0);
    EXPECT_EQ(restored.RBf_RecID(), 3);
    EXPECT_FALSE(mDB->DB_File_Record_Free(kActs, 3, nullptr));
}

TEST_F(RBfTest, ASerialDefaultAdvancesOncePerNewRecord) {
    auto* dflt = new cDBDflVal;
    dflt->DflVal_Set_Type(cDBDflVal::kSerial, FldTyp_Int);
    // The serial starts at 100 and goes up in steps of 5. The raw pointer is kept after the field
    // gets the default, to read the counter later.
    dflt->DflVal_Set_Serial(100, 5);
    mDB->DB_Fld(kActs, kPriority)->Fld_Set_DBDflVal(dflt);

    cRBf b(mDB, kActs, 0, 0);
    // The priority put here is the very number the serial would give next. Two fields are marked
    // but just one record is made, so the counter goes from 100 to 105 and not to 110.
    const Int p = 100;
    b.RBf_Put_Value(kPriority, rValue(&p, 0, 2));
    b.RBf_Flag_Value_Mod(kPriority);
    b.RBf_Put_Value(kName, rValue(u"N", 0, 2));
    b.RBf_Flag_Value_Mod(kName);
    ASSERT_EQ(b.RBf_Enter_Rec(), 0);
    EXPECT_EQ(dflt->DflVal_Next(), 105);

    // An existing record takes no new number.
    cRBf old(mDB, kActs, 0, 0);
    // Loading makes this an existing record. The same 100 is written to it, yet the counter has to
    // stay at 105.
    old.RBf_Load(1);
    old.RBf_Put_Value(kPriority, rValue(&p, 0, 2));
    old.RBf_Flag_Value_Mod(kPriority);
    ASSERT_EQ(old.RBf_Enter_Rec(), 0);
    EXPECT_EQ(dflt->DflVal_Next(), 105);
}

TEST_F(RBfTest, EnteringReportsAFailedWriteAndWritesTheRest) {
    // From here on the test database fails each put to the name field of this file, while other
    // fields can still be written.
    mDB->mFailFile = kActs;
    mDB->mFailField = kName;
    cRBf b(mDB, kActs, 0, 0);
    b.RBf_Load(1);
    const Int p = 9;
    b.RBf_Put_Value(kName, rValue(u"X", 0, 2));
    b.RBf_Flag_Value_Mod(kName);
    b.RBf_Put_Value(kPriority, rValue(&p, 0, 2));
    b.RBf_Flag_Value_Mod(kPriority);
    // The error has to come back to the caller without ending the work: the priority of 9 still
    // reaches record 1.
    EXPECT_EQ(b.RBf_Enter_Rec(), -1);
    EXPECT_EQ(mDB->DB_Get_Int(kActs, kActs, kPriority, 1), 9);
}

// The fixture's tear-down finds any link the database neither holds nor released.
TEST_F(RBfTest, ALinkMadeFromTextIsHeldOrReleased) {
    const cStr home("Home");
    ASSERT_EQ(mDB->DB_Put_ValueStr(kActs, mLink, 1, nullptr, &home), 0);
    EXPECT_EQ(DBLinkName(1), u"Home");
    EXPECT_EQ(cCountedLink::sLive, 1);
    // A refused put must not leave a link behind. The one live link is still the "Home" of record
    // 1.
    EXPECT_NE(mDB->DB_Put_ValueStr(kActs, mLink, 0, nullptr, &home), 0) << "no record 0";
    EXPECT_EQ(cCountedLink::sLive, 1);
    // Here the record is valid but the write itself fails, so a link made from the text has no
    // holder and must be released. The count stays at 1 and record 2 has no link.
    mDB->mFailFile = kActs;
    mDB->mFailField = mLink;
    EXPECT_EQ(mDB->DB_Put_ValueStr(kActs, mLink, 2, nullptr, &home), -1);
    EXPECT_EQ(DBLinkName(2), u"<none>");
    EXPECT_EQ(cCountedLink::sLive, 1);
}

TEST_F(RBfTest, ObjectValuesAreTheBuffersOwnClones) {
    PutLinkInDB(1, u"Stored");
    // Taken before the buffer exists, to compare addresses with the buffer's object. Entering the
    // record below replaces this link, so the pointer is of no use after that.
    cObj* stored = static_cast<cObjFld*>(mDB->DB_Fld(kActs, mLink))->ObjFld_Obj(1);
    {
        cRBf b(mDB, kActs, 0, 0);
        b.RBf_Load(1);
        rValue v;
        b.RBf_Get_Value(mLink, true, v);
        cObj* mine = ObjRef_Obj(v);
        ASSERT_NE(mine, nullptr);
        EXPECT_NE(mine, stored);
        // One link belongs to the database and one to the buffer.
        EXPECT_EQ(cCountedLink::sLive, 2);

        // The caller owns what RBf_Clone_Obj returns and has to release it, which is why it is
        // disposed of here.
        cObj* copy = b.RBf_Clone_Obj(mLink);
        EXPECT_NE(copy, mine);
        DISP_Obj(copy);
        EXPECT_EQ(b.RBf_Clone_Obj(kName), nullptr) << "not an object field";

        // The buffer takes over the new link and releases the clone it held, so mine must not be
        // used from here on.
        b.RBf_Put_Obj(mLink, NewLink(u"Edited", u"http://e.example"));
        EXPECT_EQ(cCountedLink::sLive, 2) << "the replaced clone is released";
        b.RBf_Flag_Value_Mod(mLink);
        // Entering hands the database a clone and not the buffer's own link. If both held the same
        // object, it would be released twice, once with the buffer and once with the database.
        ASSERT_EQ(b.RBf_Enter_Rec(), 0);
        EXPECT_EQ(DBLinkName(1), u"Edited");
        EXPECT_EQ(cCountedLink::sLive, 2) << "the database has a copy of its own, its old link is gone";
    }
    EXPECT_EQ(cCountedLink::sLive, 1) << "only the buffer's clone went with the buffer";
    EXPECT_EQ(DBLinkName(1), u"Edited");
    const auto puts = mDB->PutsOf(kActs);
    ASSERT_FALSE(puts.empty());
    EXPECT_EQ(puts.back().field, mLink) << "object values go through the database's put";
}

TEST_F(RBfTest, DetachingLeavesOutComputedFields) {
    // Three kinds of computed field are added: one by its class, and two by their field type.
    // Their contents follow from other data, so a copied record must not write them.
    cStr n("Calc");
    const UInt calc = mDB->DB_Add_New_Fld(kActs, 0, new cCalcFld, &n, true, false)->Fld_ID();
    const UInt rev = AddFld(mDB, kActs, 0, FldTyp_RevLink, "Bars of activity")->Fld_ID();
    const UInt formula = AddFld(mDB, kActs, 0, FldTyp_Calculation, "Formula")->Fld_ID();
    PutLinkInDB(2, u"Linked");

    cRBf b(mDB, kActs, 0, 0);
    b.RBf_Load(2);
    // Detaching turns the loaded record into the draft of a new one: the id goes to 0, the record
    // no longer counts as existing, and the stored values are marked so that entering writes them
    // all out.
    b.RBf_Detach();
    EXPECT_EQ(b.RBf_RecID(), 0);
    EXPECT_FALSE(b.RBf_Exists());
    for (UInt f : {calc, rev, formula}) EXPECT_FALSE(b.isValueModified(f)) << "field " << f;
    EXPECT_TRUE(b.isValueModified(kName));
    EXPECT_TRUE(b.isValueModified(mLink));

    // Drops the puts made while setting up, so that the loop at the end sees only what entering
    // the copy wrote.
    mDB->mLog.clear();
    ASSERT_EQ(b.RBf_Enter_Rec(), 0);
    const UInt copy = b.RBf_RecID();
    // Records 1 to 3 are taken, so the copy becomes record 4.
    EXPECT_EQ(copy, 4);
    EXPECT_EQ(GetText(mDB, kActs, kName, copy), u"Build");
    EXPECT_EQ(DBLinkName(copy), u"Linked");
    for (const auto& p : mDB->mLog) EXPECT_TRUE(p.field != calc && p.field != rev && p.field != formula);
}

TEST_F(RBfTest, StreamRoundTripKeepsValuesMarksAndObjects) {
    PutLinkInDB(1, u"One");
    cRBf b(mDB, kActs, kBars, kBarAct);
    b.RBf_Load(1);
    b.RBf_VDate_OldVals();
    const Int p = 42;
    b.RBf_Put_Value(kPriority, rValue(&p, 0, 2));
    b.RBf_Flag_Value_Mod(kPriority);
    // Reading the link and the name brings them into the buffer, and so into the stream, without
    // marking them. That is why priority is the one modified field after the round trip.
    rValue v;
    b.RBf_Get_Value(mLink, true, v);
    b.RBf_Get_Value(kName, true, v);
    b.RBf_Set_Delete(true);
    const std::vector<char> bytes = Write(&b);

    // The receiving buffer starts with zero for the file, the linking file and the link field, so
    // the right ids can only come from the stream. The database is not streamed but given to the
    // constructor.
    auto* back = static_cast<cRBf*>(ReadInto(new cRBf(mDB, 0, 0, 0), bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->RBf_FileID(), kActs);
    EXPECT_EQ(back->RBf_RecID(), 1);
    EXPECT_EQ(back->RBf_OldRecID(), 1);
    EXPECT_TRUE(back->RBf_Exists());
    EXPECT_TRUE(back->RBf_Delete());
    EXPECT_EQ(back->RBf_LinkingFile(), kBars);
    EXPECT_EQ(back->RBf_LinkField(), kBarAct);
    EXPECT_EQ(back->RBf_Modified_Fields(), std::vector<UInt>{kPriority});
    // Changed after writing. The buffer that was read back must answer from its streamed copy.
    PutText(mDB, kActs, kName, 1, u"Not loaded again");
    EXPECT_EQ(Get(*back, kName), u"Design");
    EXPECT_EQ(back->RBf_Get_Int(kPriority), 42);
    rValue obj;
    back->RBf_Get_Value(mLink, true, obj);
    auto* link = cURLFld::URLFld_GetObj(obj);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(U16(link->URLObj_DisplayName()), u"One");
    // The read buffer must have built a link of its own; sharing the object with the first buffer
    // would release it twice.
    rValue orig;
    b.RBf_Get_Value(mLink, true, orig);
    EXPECT_NE(ObjRef_Obj(orig), ObjRef_Obj(obj));
    DISP_Obj(back);

    // A stream cut inside the link reads nothing that could be taken for a reference.
    std::vector<char> cut(bytes.begin(), bytes.end() - 6);
    EXPECT_EQ(ReadInto(new cRBf(mDB, 0, 0, 0), cut), nullptr);
}

TEST_F(RBfTest, ReadsABigEndianImage) {
    BigEndian img;
    img.Header(119)
        .Int16(10)
        .UInt16(kActs)
        .UInt16(2)
        .Bool8(true)
        .Bool8(false)
        .UInt16(kBars)
        .UInt16(kBarAct)
        .UInt16(2);
    // The value blocks: field 2 the text "Ab", field 3 the 16-bit 7.
    img.Header(15).Long32(3).Long32(16).Long32(0).Long32(0).Long32(4).Long32(6);
    img.Long32(6).Bytes({0, 'A', 0, 'b', 0, 7});
    // The list of modified fields, with the name as its single entry.
    img.Long32(1).UInt16(kName);
    // The machine type tells the reader that high bytes come first. Taken in the wrong order, the
    // bytes 0 and 7 would give 1792 instead of 7, and the text would be garbled as well.
    auto* b = static_cast<cRBf*>(ReadInto(new cRBf(mDB, 0, 0, 0), img.bytes(), MachineType_Mac));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->RBf_RecID(), 2);
    EXPECT_EQ(b->RBf_LinkField(), kBarAct);
    EXPECT_EQ(Get(*b, kName), u"Ab");
    EXPECT_EQ(b->RBf_Get_Int(kPriority), 7);
    EXPECT_TRUE(b->isValueModified(kName));
    DISP_Obj(b);
}

class OldValTest : public RBfTest {
protected:
    void SetUp() override {
        RBfTest::SetUp();
        mMgr = new cOldValMgr(mDB);
    }
    // The manager goes first, because it may hold link clones that the fixture's tear-down would
    // otherwise count as left over.
    void TearDown() override {
        DISP_Obj(mMgr);
        RBfTest::TearDown();
    }
    cOldValMgr* mMgr = nullptr;
};

TEST_F(OldValTest, RecordsTellEmptyValuesFromValuesNeverRecorded) {
    mDB->DB_Put_Value(kActs, kName, 2, rValue());
    // Recording copies what the database holds at this moment, so the value has to be emptied
    // before the call.
    mMgr->OldValMgr_Put_OldVal(kActs, kName, 2);
    // Starts with a text in it, so that an empty result shows the call really cleared it.
    rValue v(u"x", 0, 2);
    // The return value tells whether anything was recorded, and the value tells what it was. True
    // with an empty value means "was empty"; false means nothing is known.
    EXPECT_TRUE(mMgr->OldValMgr_Get_Old_Val(kActs, kName, 2, &v));
    EXPECT_TRUE(v.empty());
    EXPECT_FALSE(mMgr->OldValMgr_Get_Old_Val(kActs, kName, 3, &v));
    EXPECT_TRUE(v.empty());
    EXPECT_FALSE(mMgr->OldValMgr_Get_Old_Val(kActs, kPriority, 2, &v));
    EXPECT_FALSE(mMgr->OldValMgr_Get_Old_Val(kActs, 99, 2, &v)) << "unknown field";
    EXPECT_FALSE(mMgr->OldValMgr_Get_Old_Val(5, kName, 2, &v)) << "no table";

    // A value that is the empty marker of old is kept as a value.
    mDB->DB_Set_Int(kActs, kPriority, 1, VoidI);
    mMgr->OldValMgr_Put_OldVal(kActs, kPriority, 1);
    // The database moves on to 3, so the marker read below can only come from the recording.
    mDB->DB_Set_Int(kActs, kPriority, 1, 3);
    ASSERT_TRUE(mMgr->OldValMgr_Get_Old_Val(kActs, kPriority, 1, &v));
    ASSERT_EQ(v.size, 2);
    Int n = 0;
    std::memcpy(&n, v.bytes(), 2);
    EXPECT_EQ(n, VoidI);
}

TEST_F(OldValTest, ALaterRecordingReplacesAndCurrentValuesFillIn) {
    // The manager keeps "Design" while the database goes on to "Second". OldValMgr_Get_Val prefers
    // the recorded value and uses the database's when there is none, as for record 3;
    // OldValMgr_Get_DB_Val goes past the recordings.
    mMgr->OldValMgr_Put_OldVal(kActs, kName, 1);
    PutText(mDB, kActs, kName, 1, u"Second");
    EXPECT_EQ(Str(mMgr->OldValMgr_Get_Val(kActs, kName, 1)), u"Design");
    EXPECT_EQ(Str(mMgr->OldValMgr_Get_DB_Val(kActs, kName, 1)), u"Second");
    mMgr->OldValMgr_Put_OldVal(kActs, kName, 1);
    EXPECT_EQ(Str(mMgr->OldValMgr_Get_Val(kActs, kName, 1)), u"Second");
    // Text values keep their last character, zero high byte and all.
    EXPECT_EQ(Str(mMgr->OldValMgr_Get_Val(kActs, kName, 3)), u"Test");
    EXPECT_TRUE(mMgr->OldValMgr_Get_DB_Val(kActs, 99, 1).empty());
    // Forgets the recordings themselves, so the look-up reports false and not an empty old value.
    mMgr->OldValMgr_Clear_OldVals();
    rValue v;
    EXPECT_FALSE(mMgr->OldValMgr_Get_Old_Val(kActs, kName, 1, &v));
}

TEST_F(OldValTest, ObjectValuesAreRecordedAsClones) {
    PutLinkInDB(1, u"Before");
    // Recorded out of order on purpose: each record must still be found by its own id. Records 2
    // and 3 have no link and are recorded as empty.
    for (UInt r : {3, 1, 2}) mMgr->OldValMgr_Put_OldVal(kActs, mLink, r);
    PutLinkInDB(1, u"After");
    rValue v;
    ASSERT_TRUE(mMgr->OldValMgr_Get_Old_Val(kActs, mLink, 1, &v));
    auto* old = cURLFld::URLFld_GetObj(v);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(U16(old->URLObj_DisplayName()), u"Before");
    ASSERT_TRUE(mMgr->OldValMgr_Get_Old_Val(kActs, mLink, 2, &v));
    EXPECT_TRUE(v.empty()) << "no link was there";
    // "After" in the database and the clone of "Before" in the manager.
    EXPECT_EQ(cCountedLink::sLive, 2);
    // The clone of "After" takes the place of "Before", so old must not be used past this line.
    mMgr->OldValMgr_Put_OldVal(kActs, mLink, 1);
    EXPECT_EQ(cCountedLink::sLive, 2) << "the replaced clone is released";
    mMgr->OldValMgr_Clear_OldVals();
    EXPECT_EQ(cCountedLink::sLive, 1);
}

}  // namespace
