/*
 * Exercises a database made of numbered files, fields and records, from creating fields and
 * reading values through links to deletion, field replacement and saving. Each test builds its own
 * objects, either an empty database filled step by step or a schedule whose bars (file 1) link to
 * activities (file 4) through field 27. Typed reads name a master file, a file, a field and a
 * record of the master, and follow the links when the two files differ. Fake reports, packages and
 * shell windows record what they are told, and the tests read those records back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/server/cIDSrv.h"
#include "core/server/cObjPosSrv.h"
#include "core/table/cVLT.h"
#include "database/DBTestSupport.h"
#include "database/FakeHosts.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFldOrdTbl.h"
#include "database/field/cIntFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"

namespace {
// Lines count from 1 and the offset is in bytes. In a line that starts with a file id and a field
// id, offset 0 gives the file and offset 2 the field.
UInt Line16(const cVLT* t, Long i, Int offset = 0) { return VLT_UInt(t, i, offset); }
}  // namespace

// The table pins both the result and the log for types 0 to 21. A refusal is not always logged: 0,
// 17, 20 and 21 give null silently, while 5, 12, 14 and 18 give null with one message.
TEST(DBAllocFld, FactoryTableAndLogLines) {
    struct Case {
        Int type;
        bool made;
        const char* log;
    } cases[] = {
        {0, false, nullptr},
        {1, true, nullptr},
        {2, true, nullptr},
        {3, true, nullptr},
        {4, true, nullptr},
        {5, false, "cDB::DB_Alloc_Fld: Asked for a pure cFixedFld"},
        {6, true, nullptr},
        {7, true, nullptr},
        {8, true, nullptr},
        {9, true, nullptr},
        {10, true, nullptr},
        {11, true, nullptr},
        {12, false, "cDB::DB_Alloc_Fld: Asked for a unit field"},
        {13, true, nullptr},
        {14, false, "cDB::DB_Alloc_Fld: Asked for pure cCalcFld object"},
        {15, true, nullptr},
        {16, true, nullptr},
        {17, false, nullptr},
        {18, false, "cDB::DB_Alloc_Fld: Why do we want a raw cObjFld???"},
        {19, true, nullptr},
        {20, false, nullptr},
        {21, false, nullptr},
    };
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        // The capture lives inside the loop, so the line count below belongs to a single type.
        // Declared outside, it would still hold the messages of earlier types.
        cBugCapture capture;
        cFld* f = db->DB_Alloc_Fld(c.type);
        EXPECT_EQ(f != nullptr, c.made);
        ASSERT_EQ(capture.lines().size(), c.log ? 1u : 0u);
        if (c.log) {
            EXPECT_TRUE(capture.contains(c.log));
        }
        if (f) {
            EXPECT_EQ(f->FieldType(), c.type);
        }
        // Refused types reach this call with a null field.
        DISP_Obj(f);
    }
}

TEST(DBValues, ReadsThroughLinkField) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewScheduleDB());
    rValue v;
    // Bar 5 links to activity 3 through field 27.
    ASSERT_EQ(db->DB_Get_UInt(1, 1, 27, 5), 3);
    // The record number is that of the master file: bar 5 leads to activity 3, whose name is
    // "Test". Four UTF-16 units make the size of 8 bytes.
    db->DB_Get_Value(1, 4, 2, 5, true, v);
    ASSERT_EQ(v.size, 8);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(v.bytes()), 4), u"Test");
    cStr text;
    db->DB_Cpy_ValueStr(1, 4, 2, 2, nullptr, &text);
    EXPECT_EQ(text.Str_Cmp("Design"), 0);
    // The value is written straight into activity 3 and then read as seen from bar 6, which links
    // to the same activity.
    db->DB_Set_Int(4, 3, 3, 7);
    EXPECT_EQ(db->DB_Get_Int(1, 4, 3, 6), 7);
    // No chain of links from file 4 to file 7; masters other than the file do not follow links here.
    EXPECT_EQ(db->DB_Get_Int(7, 4, 3, 1), NilI);
    // Bar 5 links to activity 3, whose field 3 now holds 7, yet these two calls report nothing for
    // master 1. With the file as its own master the 7 comes back.
    EXPECT_TRUE(db->DB_Value_Empty(1, 4, 3, 5));
    EXPECT_EQ(db->DB_Get_Val_As_Dbl(1, 4, 3, 5), NilD);
    EXPECT_EQ(db->DB_Get_Val_As_Dbl(4, 4, 3, 3), 7.0);
    // A bar without a link reads nothing of the activities.
    db->DB_Set_Int(1, 27, 6, NilI);
    EXPECT_EQ(db->DB_Get_Int(1, 4, 3, 6), NilI);
}

TEST(DBValues, TypedSettersAndEmptyValues) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    db->DB_Add_New_File(0, nullptr, false, false);
    AddFld(db.get(), 1, 1, FldTyp_Dbl, "D");
    AddFld(db.get(), 1, 2, FldTyp_LInt, "L");
    // An empty key matches no record, and the answer is NilUI rather than record 0.
    EXPECT_EQ(db->DB_Get_RecID(1, 1, rValue()), NilUI);
    // A magnitude as tiny as 5e-32 counts as empty, so the field still holds nothing after the
    // call. An exact 0.0 is a real value and must not be confused with it.
    db->DB_Set_Double(1, 1, 3, 5e-32);
    EXPECT_TRUE(db->DB_Fld(1, 1)->Fld_Empty());
    db->DB_Set_Double(1, 1, 3, 0.0);
    EXPECT_EQ(db->DB_Get_Double(1, 1, 1, 3), 0.0);
    EXPECT_FALSE(db->DB_Fld(1, 1)->Fld_Empty());
    db->DB_Set_Long(1, 2, 2, NilL);
    EXPECT_TRUE(db->DB_Fld(1, 2)->Fld_Empty());
    // File 0, an absent file 9, an absent field 9 and record 0 are each refused with -1.
    EXPECT_EQ(db->DB_Put_Value(0, 1, 1, rValue()), -1);
    EXPECT_EQ(db->DB_Put_Value(9, 1, 1, rValue()), -1);
    EXPECT_EQ(db->DB_Put_Value(1, 9, 1, rValue()), -1);
    EXPECT_EQ(db->DB_Put_Value(1, 1, 0, rValue()), -1);
    // Lowest record in use with the value; free records do not count.
    for (int i = 0; i < 4; ++i) NewRec(db.get(), 1);
    db->DB_Set_Long(1, 2, 2, 42);
    db->DB_Set_Long(1, 2, 4, 42);
    Long key = 42;
    EXPECT_EQ(db->DB_Get_RecID(1, 2, rValue(&key, 0, 4)), 2);
    // Freeing record 2 moves the answer on to record 4, the next one in use that holds 42.
    db->DB_File(1)->File_Free_Record(2);
    EXPECT_EQ(db->DB_Get_RecID(1, 2, rValue(&key, 0, 4)), 4);
    // The number passed is not itself a candidate: given 4 the search fails, although record 4
    // holds 42.
    EXPECT_TRUE(db->DB_Fld(1, 2)->Fld_Find_Value(1, rValue(&key, 0, 4)));
    EXPECT_FALSE(db->DB_Fld(1, 2)->Fld_Find_Value(4, rValue(&key, 0, 4)));
}

// A refused value returns -1 and leaves the stored one alone, whereas an empty text is accepted
// and clears the field.
TEST(DBValues, IntegerFieldsRefuseWhatTheyCannotHold) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    db->DB_Add_New_File(0, nullptr, false, false);
    AddFld(db.get(), 1, 1, FldTyp_Int, "I");
    AddFld(db.get(), 1, 2, FldTyp_LInt, "L");
    db->DB_Set_Int(1, 1, 1, 5);
    // The limits are those of 16 and 32 bits: 32767 fits field 1 and 40000 does not, while field 2
    // takes 40000 but not 2147483648. Blanks around a number are ignored; trailing letters or a
    // fraction make the text invalid.
    struct Case {
        UInt field;
        const char* text;
        Int result;
        Long stored;  // NilL: empty
    } cases[] = {
        {1, "123", 0, 123},     {1, " -12 ", 0, -12},         {1, "abc", -1, 5},     {1, "12a", -1, 5},
        {1, "40000", -1, 5},    {1, "-40000", -1, 5},         {1, "", 0, NilL},      {1, "32767", 0, 32767},
        {2, "40000", 0, 40000}, {2, "2147483648", -1, 40000}, {2, "1.5", -1, 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Field 1 starts from 5 in each case, which is what a refusal must leave. Field 2 is not
        // reset, so its refused cases expect the 40000 stored by its first case and must stay
        // behind it.
        if (c.field == 1) db->DB_Set_Int(1, 1, 1, 5);
        cStr text(c.text);
        EXPECT_EQ(db->DB_Put_ValueStr(1, c.field, 1, nullptr, &text), c.result);
        // An empty field 1 is mapped to NilL so that both widths can be compared with the same
        // column of the table.
        const Long got = c.field == 1 ? (db->DB_Value_Empty(1, 1, 1, 1) ? NilL : db->DB_Get_Int(1, 1, 1, 1))
                                      : db->DB_Get_Long(1, 1, 2, 1);
        EXPECT_EQ(got, c.stored);
    }
    db->DB_Set_Int(1, 1, 1, 5);
    EXPECT_EQ(db->DB_Set_Dbl_As_Val(1, 1, 1, 40000.0), -1);
    EXPECT_EQ(db->DB_Get_Int(1, 1, 1, 1), 5);
    // A fraction given as a number is rounded, 2.5 to 3, while field 2 refused the text "1.5"
    // above.
    EXPECT_EQ(db->DB_Set_Dbl_As_Val(1, 1, 1, 2.5), 0);
    EXPECT_EQ(db->DB_Get_Int(1, 1, 1, 1), 3);
    EXPECT_EQ(db->DB_Set_Dbl_As_Val(1, 9, 1, 2.5), -1);
}

TEST(DBValues, DefaultDisplayFormats) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    // Type 7 has no settings of its own and must equal a freshly constructed format. The types
    // after it each fill in some words or bytes.
    rFldDisp d = db->DB_Dflt_FldDisp(7);
    EXPECT_TRUE(d == rFldDisp());
    d = db->DB_Dflt_FldDisp(8);
    EXPECT_EQ(d.Word(0), 3);
    EXPECT_EQ(d.Word(1), 2);
    EXPECT_EQ(db->DB_Dflt_FldDisp(9).Word(0), 1);
    d = db->DB_Dflt_FldDisp(10);
    EXPECT_EQ(d.bytes[0], 1);
    EXPECT_EQ(d.Word(4), 2);
    d = db->DB_Dflt_FldDisp(11);
    EXPECT_EQ(d.Word(0), 4);
    EXPECT_EQ(d.Word(1), 2);
}

// Files 1 and 2 link to each other and file 1 also links to itself, so a search that did not
// notice files it had already passed would circle without end.
TEST(DBLinks, CyclicReverseLinksEndTheSearch) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    for (int i = 0; i < 3; ++i) db->DB_Add_New_File(0, nullptr, false, false);
    AddFld(db.get(), 1, 1, FldTyp_Txt, "Value");
    AddLink(db.get(), 1, 2, 2, "To 2");
    AddLink(db.get(), 2, 1, 1, "To 1");
    AddLink(db.get(), 1, 3, 1, "Self");
    // A damaged file: a reverse-link line naming a field that is no link, and repeats.
    const UInt bad[2] = {2, 9};
    db->DB_File(1)->File_RevLnkTbl()->Ins_LDataPtr(0, bad);
    // Field 3 of file 1 is a link, but to file 1 itself, so listing it under file 2 sends the
    // search round once more.
    const UInt again[2] = {1, 3};
    db->DB_File(2)->File_RevLnkTbl()->Ins_LDataPtr(0, again);
    NewRec(db.get(), 1);
    PutText(db.get(), 1, 1, 1, u"x");
    rValue v;
    // No field links file 3 to the others, so the search has to run out of candidates: the value
    // stays empty and the path below is null.
    db->DB_Get_Value(3, 1, 1, 1, true, v);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(db->DB_Build_New_Linked_Path(1, 1, 3), nullptr);
    // The path is a new table that the caller must dispose of.
    cVLT* path = db->DB_Build_New_Linked_Path(1, 1, 2);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->mNumLines, 2);
    DISP_Obj(path);
}

// Deleting an activity affects the bars that link to it. A bar with other content loses just its
// link; a bar that held nothing else is deleted as well.
TEST(DBLinks, DeletionUnlinksOrDeletesDependants) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewScheduleDB());
    // Bars 1 and 2 link to activity 1; bar 1 also has a text, bar 2 nothing but the link.
    PutText(db.get(), 1, 2, 1, u"keep me");
    // The first set collects the records the deletion has dealt with, the second the linked
    // records it removed. Both belong to the caller and are filled across files.
    cIOT* touched = cDB::DB_Build_LkRecTbl();
    cIOT* deleted = cDB::DB_Build_LkRecTbl();
    const int putsBefore = db->mPuts;
    db->DB_Delete_Record(4, 1, touched, deleted);
    EXPECT_GT(db->mPuts, putsBefore);
    EXPECT_TRUE(db->DB_File_Record_Free(4, 1, nullptr));
    EXPECT_FALSE(db->DB_File_Record_Free(1, 1, nullptr));
    // An unlinked field reads as record 0, which is no valid record id.
    EXPECT_EQ(db->DB_Get_UInt(1, 1, 27, 1), 0);
    EXPECT_EQ(GetText(db.get(), 1, 2, 1), u"keep me");
    EXPECT_TRUE(db->DB_File_Record_Free(1, 2, nullptr));
    cVLT* delBars = cDB::DB_Get_LkRecTbl_RecTbl(1, deleted);
    ASSERT_EQ(delBars->mNumLines, 1);
    EXPECT_EQ(Line16(delBars, 1), 2);
    // Both bars count as touched, the one that was kept as well as the one deleted.
    cVLT* touchedBars = cDB::DB_Get_LkRecTbl_RecTbl(1, touched);
    EXPECT_EQ(touchedBars->mNumLines, 2);
    ASSERT_EQ(db->mPreDeleted.size(), 2u);
    // The notices come in order of deletion: the activity first, then the bar that depended on it.
    EXPECT_EQ(db->mPreDeleted[0], std::make_pair(UInt(4), UInt(1)));
    EXPECT_EQ(db->mPreDeleted[1], std::make_pair(UInt(1), UInt(2)));
    // The same record again within the same touched set does nothing.
    db->mPreDeleted.clear();
    // Record 1 is put back in use so that a second deletion would show. Because the touched set
    // already lists it, the call returns without a notice and the record stays in use.
    db->DB_File(4)->File_Use_RecID(1);
    db->DB_Delete_Record(4, 1, touched, deleted);
    EXPECT_TRUE(db->mPreDeleted.empty());
    EXPECT_FALSE(db->DB_File_Record_Free(4, 1, nullptr));
    DISP_Obj(touched);
    DISP_Obj(deleted);
}

// With the flag set on the link field, a bar goes with its activity even if it has content of its
// own. Bars 3 and 4 link to activity 2, so six bars become four.
TEST(DBLinks, DeleteLinkedFlagDeletesDependants) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewScheduleDB());
    static_cast<cLinkFld*>(db->DB_Fld(1, 27))->LinkFld_Set_DeleteLinked(true);
    PutText(db.get(), 1, 2, 3, u"still deleted");
    // Both sets may be null when the caller does not need to know what was changed.
    db->DB_Delete_Record(4, 2, nullptr, nullptr);
    EXPECT_TRUE(db->DB_File_Record_Free(1, 3, nullptr));
    EXPECT_TRUE(db->DB_File_Record_Free(1, 4, nullptr));
    // The freed record must not keep its text, or a later record with the same id would inherit
    // it.
    EXPECT_EQ(GetText(db.get(), 1, 2, 3), u"");
    EXPECT_EQ(db->DB_File(1)->File_NumRecords(), 4);
}

// The links form a cycle on two levels: files 1 and 2 refer to each other, and the records of file
// 1 form one ring. Handling each link with a nested call could go 8000 levels deep.
TEST(DBLinks, LongAndCyclicChainsNeedNoRecursion) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    db->DB_Add_New_File(0, nullptr, false, false);
    db->DB_Add_New_File(0, nullptr, false, false);
    auto* link = static_cast<cLinkFld*>(AddLink(db.get(), 1, 1, 1, "Previous"));
    link->LinkFld_Set_DeleteLinked(true);
    AddLink(db.get(), 2, 1, 1, "Owner");
    AddLink(db.get(), 1, 2, 2, "Back");
    const UInt n = 8000;
    for (UInt r = 1; r <= n; ++r) {
        NewRec(db.get(), 1);
        // Record 2 links to 1, 3 to 2 and so on, while record 1 links to 8000 and closes the ring.
        db->DB_Set_Int(1, 1, r, Int(r == 1 ? n : r - 1));  // a ring: 1 <- 2 <- ... <- n <- 1
    }
    cIOT* set = cDB::DB_Build_LkRecTbl();
    // Starting at record 5, the search goes round the whole ring and stops when it meets a record
    // already in the set. The count of 8000 includes record 5 itself.
    db->DB_Build_Linked_Record_Tables(1, 5, set);
    EXPECT_EQ(cDB::DB_Get_LkRecTbl_RecTbl(1, set)->mNumLines, Long(n));
    DISP_Obj(set);
    // Record 1 takes 2 with it, 2 takes 3, up to 8000. The link of record 1 back to 8000 must not
    // start the round again.
    db->DB_Delete_Record(1, 1, nullptr, nullptr);
    EXPECT_EQ(db->DB_File(1)->File_NumRecords(), 0);
}

// Adding a record returns false just for one already in the set. Record 0 and a null set both
// return true, though nothing is stored, which is why the table ends up with three lines.
TEST(DBLinks, RecordTableSets) {
    cIOT* set = cDB::DB_Build_LkRecTbl();
    EXPECT_TRUE(cDB::DB_Add_Linked_Record(3, 9, set));
    EXPECT_TRUE(cDB::DB_Add_Linked_Record(3, 2, set));
    EXPECT_TRUE(cDB::DB_Add_Linked_Record(3, 5, set));
    EXPECT_FALSE(cDB::DB_Add_Linked_Record(3, 5, set));
    EXPECT_TRUE(cDB::DB_Add_Linked_Record(3, 0, set));
    EXPECT_TRUE(cDB::DB_Add_Linked_Record(3, 7, nullptr));
    cVLT* t = cDB::DB_Get_LkRecTbl_RecTbl(3, set);
    ASSERT_EQ(t->mNumLines, 3);
    // The records were added as 9, 2, 5 and come back in ascending order.
    EXPECT_EQ(Line16(t, 1), 2);
    EXPECT_EQ(Line16(t, 2), 5);
    EXPECT_EQ(Line16(t, 3), 9);
    DISP_Obj(set);

    cVLT ids(2);
    // The value 4 goes in first, third and fourth, so looking for it below yields three lines.
    for (UInt v : {4, 1, 4, 4, 2}) ids.Ins_LDataPtr(0, &v);
    cVLT out(2);
    EXPECT_EQ(BUILD_REVERSE_LINK_RecTbl(&ids, 4, &out), 3);
    EXPECT_EQ(Line16(&out, 3), 4);
    // The 9 is there to show that a failed search writes 0 instead of leaving the variable as it
    // was.
    UInt line = 9;
    EXPECT_FALSE(cDB::DB_MASS_SEARCH_RecID(&ids, 6, 4, &line));
    EXPECT_EQ(line, 0);
}

TEST(DBFiles, RowsFieldTablesAndNames) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewScheduleDB());
    cVLT files(2);
    struct Case {
        UInt file;
        std::vector<UInt> row;
    } cases[] = {{1, {1, 4}}, {3, {3, 4}}, {4, {4}}, {7, {7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The same table is passed for each file, and the exact line counts show that its old
        // lines are replaced, not added to.
        db->DB_Build_Linked_FileOrdTbl(c.file, &files);
        ASSERT_EQ(files.mNumLines, Long(c.row.size()));
        for (size_t i = 0; i < c.row.size(); ++i) EXPECT_EQ(Line16(&files, Long(i) + 1), c.row[i]);
    }
    // Field 27 still links bars to activities, yet the row of file 1 shrinks to one line. The link
    // alone therefore does not put the activities into the row.
    db->mScheduleRows = false;
    db->DB_Build_Linked_FileOrdTbl(1, &files);
    EXPECT_EQ(files.mNumLines, 1);

    // Both start at 9, a value that is not expected, so a lookup that wrote nothing would be
    // noticed.
    UInt linkingFile = 9, linkField = 9;
    db->DB_Build_Linked_FileOrdTbl(1, &files);
    db->DB_File(4)->File_Get_LByFileID_LByFldID(&files, &linkingFile, &linkField);
    EXPECT_EQ(linkingFile, 1);
    EXPECT_EQ(linkField, 27);

    // Columns of the bars: its text, then the activity fields reached through field 27.
    cFldOrdTbl* t = db->DB_Build_FldOrdTbl(nullptr, 0, 1, 1, 0, 2);
    ASSERT_EQ(t->mNumLines, 3);
    EXPECT_EQ(Line16(t, 1, 0), 1);
    EXPECT_EQ(Line16(t, 1, 2), 2);
    EXPECT_EQ(Line16(t, 2, 0), 4);
    EXPECT_EQ(Line16(t, 3, 2), 3);
    EXPECT_EQ(Line16(t, 3, 4), FldTyp_Int);
    DISP_Obj(t);
    // With 1 as the last argument the link is not followed: the second line is field 27 itself,
    // where the 2 above gave the activity fields in its place. Each table returned is new and must
    // be disposed of.
    t = db->DB_Build_FldOrdTbl(nullptr, 0, 1, 1, 0, 1);
    ASSERT_EQ(t->mNumLines, 2);
    EXPECT_EQ(Line16(t, 2, 2), 27);
    DISP_Obj(t);

    cVLT reach(4);
    db->DB_Build_Linked_FldOrdTbl(1, 1, &reach, 0, nullptr);
    EXPECT_EQ(reach.mNumLines, 3);

    UInt file = 0, field = 0;
    cStr name("Priority");
    EXPECT_TRUE(db->DB_Find_Field_From_Name(&name, &file, &field));
    EXPECT_EQ(file, 4);
    EXPECT_EQ(field, 3);
    cStr none("Nothing");
    EXPECT_FALSE(db->DB_Find_Field_From_Name(&none, nullptr, nullptr));
    // An empty name is replaced by the untitled text.
    cFileObj* f = db->DB_Add_New_File(0, nullptr, false, false);
    EXPECT_EQ(f->File_Name().Str_Cmp("Untitled"), 0);
    EXPECT_EQ(f->File_ID(), 8);
}

// The two files link to each other, but each is to be visited once. The result is just the texts A
// and B, as link fields are followed and not listed.
TEST(DBFiles, ReachableFieldsOfCyclicLinks) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    db->DB_Add_New_File(0, nullptr, false, false);
    db->DB_Add_New_File(0, nullptr, false, false);
    AddFld(db.get(), 1, 1, FldTyp_Txt, "A");
    AddLink(db.get(), 1, 2, 2, "To 2");
    AddLink(db.get(), 2, 1, 1, "To 1");
    AddFld(db.get(), 2, 2, FldTyp_Txt, "B");
    cVLT out(4);
    db->DB_Build_Linked_FldOrdTbl(1, 1, &out, 0, nullptr);
    ASSERT_EQ(out.mNumLines, 2);
    EXPECT_EQ(Line16(&out, 2, 0), 2);
    EXPECT_EQ(Line16(&out, 2, 2), 2);
}

// Follows fields through replacement, buffering and removal, with a fake report attached that
// notes which changes it hears of. The steps build on each other, so the counts further down
// depend on the order.
TEST(DBFields, ReplaceDisposeAndBufferFields) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewScheduleDB());
    auto* rpt = new cFakeRpt;
    cStr rname("Schedule");
    ASSERT_EQ(db->DB_Add_New_Rpt(rpt, &rname, 1, 0), rpt);
    EXPECT_EQ(rpt->Rpt_ID(), 1);
    EXPECT_EQ(rpt->mInits, 1);

    cFld* old = db->DB_Fld(4, 2);
    // The old field gets a default value and a choice list so that the replacement can show which
    // of them carry over.
    auto* dfl = new cDBDflVal;
    dfl->DflVal_Set_Type(cDBDflVal::kSerial, FldTyp_Txt);
    old->Fld_Set_DBDflVal(dfl);
    auto* list = new cFldChoicLMgr;
    cStr a("a");
    list->FldChoicLMgr_Ins_Str(&a, 0);
    old->Fld_Set_ChoicLMgr(list);

    // The counter is static because the callback captures nothing and could not reach an ordinary
    // local.
    static int calls = 0;
    cFld* repl = cFld::initializeNewField(db->DB_Alloc_Fld(FldTyp_Int), nullptr, true, true);
    db->DB_Replace_Fld(repl, 4, 2, [](cFld* n, cFld* o) {
        ++calls;
        EXPECT_NE(n, o);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(db->DB_Fld(4, 2), repl);
    EXPECT_EQ(repl->Fld_Name().Str_Cmp("Activity name"), 0);
    EXPECT_EQ(repl->Fld_ID(), 2);
    ASSERT_NE(repl->Fld_ChoicLMgr(), nullptr);
    // The replacement must have a choice list of its own. The old pointer is just compared here,
    // not followed.
    EXPECT_NE(repl->Fld_ChoicLMgr(), list);
    // A serial number does not suit an integer field.
    EXPECT_EQ(repl->Fld_DBDflVal(), nullptr);

    // A buffer copy of the link field goes away without unlinking the original.
    cFld* buffer = db->DB_Create_Buffer_Fld(db->DB_Fld(1, 27), 0, 0, 0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->FieldType(), FldTyp_Link);
    EXPECT_EQ(static_cast<cLinkFld*>(buffer)->LinkFld_RecID(5), 3);
    DISP_Obj(buffer);
    EXPECT_EQ(static_cast<cLinkFld*>(db->DB_Fld(1, 27))->LinkFld_LinkedFileID(), 4);
    EXPECT_EQ(db->DB_File(4)->File_RevLnkTbl()->mNumLines, 1);

    // A new buffer field is told the id the file would give next (the free id 1), which stays free.
    AddFld(db.get(), 4, 5, FldTyp_Int, "Five");
    cFld* fresh = db->DB_Create_Buffer_Fld(nullptr, 4, 0, FldTyp_Dbl);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Fld_ID(), 1);
    EXPECT_EQ(fresh->Fld_Name().Str_Cmp("BfFld"), 0);
    // An id of 0 asks for the next free one. It is still 1, so the buffer field has not used it
    // up.
    EXPECT_EQ(AddFld(db.get(), 4, 0, FldTyp_Int, "Next")->Fld_ID(), 1);
    DISP_Obj(fresh);

    // Removing a field tells the reports.
    db->DB_Disp_Fld(4, 5, true, 0x10);
    EXPECT_EQ(db->DB_Fld(4, 5), nullptr);
    ASSERT_EQ(rpt->mMods.size(), 1u);
    EXPECT_EQ(rpt->mMods[0].field, 5);
    EXPECT_TRUE(rpt->mMods[0].removed);
    EXPECT_FALSE(rpt->mMods[0].changed);
    EXPECT_EQ(rpt->mMods[0].flags, 0x10u);
    // There is no field 77, so the report must not hear of a removal.
    db->DB_Disp_Fld(4, 77, true, 0);
    EXPECT_EQ(rpt->mMods.size(), 1u);

    // Removing the link field unlinks it.
    db->DB_Disp_Fld(1, 27, false, 0);
    EXPECT_EQ(db->DB_File(4)->File_RevLnkTbl()->mNumLines, 0);

    db->DB_Clear_All_Values(false);
    EXPECT_EQ(rpt->mClears, 1);
    EXPECT_EQ(db->DB_File(4)->File_NumRecords(), 0);
    EXPECT_TRUE(db->DB_File(4)->File_Empty());
    auto* orphan = new cFakeRpt;
    // A report cannot be set up without a database. After the exception it still belongs to the
    // caller, who disposes of it.
    EXPECT_THROW(cRpt::initializeNewReport(orphan, nullptr, nullptr, 1), VADIZ::cZOVException);
    DISP_Obj(orphan);
}

TEST(DBFiles, RecordIds) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    cFileObj* f = db->DB_Add_New_File(0, nullptr, false, false);
    for (int i = 0; i < 5; ++i) f->File_New_RecID();
    // Freeing the highest id makes it available again: five ids less one leaves 4, and the next
    // new one is 5. Freeing 2 instead leaves a gap, and the count drops although the highest id
    // does not.
    f->File_Free_Record(5);
    EXPECT_EQ(f->File_NumRecords(), 4);
    EXPECT_EQ(f->File_New_RecID(), 5);
    f->File_Free_Record(2);
    EXPECT_EQ(f->File_NumRecords(), 4);
    EXPECT_TRUE(f->File_Record_Free(2, nullptr));
    // Record 0 and ids beyond the highest in use count as free rather than as errors.
    EXPECT_TRUE(f->File_Record_Free(0, nullptr));
    EXPECT_TRUE(f->File_Record_Free(6, nullptr));
    // Taking the highest possible id first leaves a wide gap, which the loop fills from the top
    // down, skipping ids already in use. After that no id is left to give out.
    f->File_Use_RecID(65535);
    for (UInt r = 65534; r >= 1; --r)
        if (f->File_Record_Free(r, nullptr)) f->File_Use_RecID(r);
    EXPECT_EQ(f->File_NumRecords(), 65535);
    try {
        f->File_New_RecID();
        // The test must fail here if nothing is thrown. A catch block is used because the message
        // is checked too.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "max recordID exceeded");
    }
    AddFld(db.get(), 1, 1, FldTyp_Txt, "T");
    AddFld(db.get(), 1, 2, FldTyp_Int, "I");
    PutText(db.get(), 1, 1, 9, u"only");
    // The second argument names a field to leave out: without field 1 the record is empty, without
    // field 2 its text still counts.
    EXPECT_TRUE(f->File_Record_Empty(9, 1));
    EXPECT_FALSE(f->File_Record_Empty(9, 2));
}

TEST(DBPackage, SaveKindsNamesAndPostSave) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(new cTestDB);
    auto* pkg = new cFakePkg;
    cStr name("Plan");
    cDB::initializeNewDB(*db.get(), &name, pkg);
    EXPECT_EQ(pkg->mDB, db.get());
    cStr out;
    EXPECT_EQ(db->DB_Get_Name(&out)->Str_Cmp("Plan"), 0);
    pkg->mReadOnly = true;
    EXPECT_EQ(db->DB_Get_Display_FileName(&out, true)->Str_Cmp("Plan [read-only]"), 0);
    EXPECT_EQ(db->DB_Get_Display_FileName(&out, false)->Str_Cmp("Plan"), 0);
    struct Case {
        // The kind seen on the package and the kind it is told to save as. Most change, such as 10
        // to 19, while 14 and 16 stay the same.
        Int kind, saved;
    } cases[] = {{10, 19}, {11, 21}, {12, 20}, {13, 23}, {14, 14}, {15, 22}, {16, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        pkg->mFileKind = c.kind;
        EXPECT_EQ(db->DB_Save(true, false), 0);
        EXPECT_EQ(pkg->mSavedKind, c.saved);
        EXPECT_TRUE(pkg->mSavedFlag);
        EXPECT_EQ(pkg->mSavedDocument, nullptr);
    }
    // The package is handed the database as a document just when it is a schedule; in the loop
    // above it got null.
    db->mSchedule = true;
    db->DB_Save(false, false);
    EXPECT_EQ(pkg->mSavedDocument, db.get());

    cFakeShell shell;
    DBShellHost_Set(&shell);
    cTestDB* other = NewTestDB();
    // The windows of this database stand on either side of one that belongs to another, so
    // retitling must go by owner and must not stop at the first match.
    shell.mWindows = {{db.get(), u""}, {other, u""}, {db.get(), u""}};
    db->DB_Flag_Mod(true, nullptr);
    EXPECT_TRUE(db->DB_Mod());
    {
        cBugCapture capture;
        db->DB_Post_Save_Actions(true, nullptr);
        EXPECT_TRUE(capture.contains("cDB::DB_Post_Save_Actions - DBFPkg = "));
    }
    EXPECT_FALSE(db->DB_Mod());
    // The package is still read-only from above, hence the suffix in the window titles.
    EXPECT_EQ(shell.mWindows[0].title, u"Plan [read-only]");
    EXPECT_EQ(shell.mWindows[1].title, u"");
    EXPECT_EQ(shell.mWindows[2].title, u"Plan [read-only]");
    EXPECT_EQ(shell.mKinds, std::vector<Int>{5});
    EXPECT_EQ(shell.mRecent.size(), 1u);
    // With false, the file is not added to the recent list again.
    db->DB_Post_Save_Actions(false, nullptr);
    EXPECT_EQ(shell.mRecent.size(), 1u);
    // The host pointer is shared by the whole program and refers to a local object, so it has to
    // be cleared before the test ends.
    DBShellHost_Set(nullptr);
    DISP_Obj(other);

    auto bare = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    EXPECT_FALSE(bare->DB_Mod());
    // Without a package a save fails with -1, and asking for the display name leaves the caller's
    // text as it was.
    EXPECT_EQ(bare->DB_Save(false, false), -1);
    cStr keep("keep");
    EXPECT_EQ(bare->DB_Get_Display_FileName(&keep, true)->Str_Cmp("keep"), 0);
}

// Going over a file's fields meets the fields that a lookup of every id up to the highest finds,
// in id order: with gaps among the ids, a field given at a high id, and one disposed of.
TEST(DBFiles, EachFieldIsTheFieldOfItsId) {
    auto db = ZOV::RetainPointer<cTestDB>::Adopt(NewTestDB());
    db->DB_Add_New_File(0, nullptr, false, false);
    cFileObj* file = db->DB_File(1);
    ASSERT_NE(file, nullptr);
    // The ids leave small gaps and one wide one, from 9 to 300. Disposing of 5 then opens another,
    // and four fields remain.
    for (Long id : {1, 2, 5, 9, 300}) {
        auto* field = new cTxtFld;
        field->initializeFieldAfterConstruction();
        ASSERT_EQ(file->File_Add_Fld(field, 0, id), id);
    }
    file->File_Disp_Fld(5);
    std::vector<std::pair<Long, cFld*>> looked, each;
    // The slow lookup of each possible id serves as the reference for the direct walk below.
    for (Long id = 1; id <= file->File_Highest_FldID(); ++id)
        if (cFld* f = file->File_Fld(id)) looked.emplace_back(id, f);
    file->File_For_Each_Fld([&](Long id, cFld* f) { each.emplace_back(id, f); });
    EXPECT_EQ(each, looked);
    EXPECT_EQ(each.size(), 4u);
}
