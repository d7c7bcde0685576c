/*
 * Builds small schedule databases for tests, reads and writes their values, and checks that two
 * databases match. BuildScheduleDB works in a fixed order: files first, because the fields, links
 * and records address them by number, then fields, then records and their values. ExpectSameDB
 * walks both databases by position and hands each pair of fields to ExpectSameFld, which compares
 * stored objects through the bytes WriteObj produces. A failed ASSERT leaves only the function it
 * stands in, so a fatal difference in one field still lets ExpectSameDB go on to the next.
 */
#include "support/ScheduleDB.h"

#include <cstring>

#include "core/server/cIDSrv.h"
#include "core/server/cObjPosSrv.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "database/report/cRpt.h"
#include "support/ByteImage.h"
cTestDB* NewTestDB() {
    auto* db = new cTestDB;
    cDB::initializeNewDB(*db, nullptr, nullptr);
    return db;
}

cFld* AddFld(cDB* db, UInt file, UInt id, Int type, const char* name) {
    cStr n(name);
    return db->DB_Add_New_Fld(file, id, db->DB_Alloc_Fld(type), &n, true, false);
}

cFld* AddLink(cDB* db, UInt linkingFile, UInt field, UInt linkedFile, const char* name) {
    cFld* f = AddFld(db, linkingFile, field, FldTyp_Link, name);
    // The id comes from the field just made, not from the argument, since the argument may be 0
    // for a new id. If no field was made, the linked file is left untouched and null is returned.
    if (f) db->DB_File(linkedFile)->File_Link(linkingFile, f->Fld_ID());
    return f;
}

Int PutText(cDB* db, UInt file, UInt field, UInt record, const char16_t* text) {
    cStr s(text);
    return db->DB_Put_ValueStr(file, field, record, nullptr, &s);
}

std::u16string GetText(const cDB* db, UInt file, UInt field, UInt record) {
    rValue v;
    db->DB_Get_Value(file, file, field, record, true, v);
    // The value's size is in bytes and a UTF-16 unit takes two, so a 12-byte value gives 6 units.
    // An odd last byte would be dropped, and an empty value gives an empty string without touching
    // its bytes.
    std::u16string out(size_t(v.size / 2), u'\0');
    if (v.size) std::memcpy(out.data(), v.bytes(), size_t(v.size / 2) * 2);
    return out;
}

UInt NewRec(cDB* db, UInt file) { return db->DB_File(file)->File_New_RecID(); }

void BuildScheduleDB(cTestDB* db, bool barTexts) {
    // Set before anything is added, so that DB_Row_Parent_File already answers 4 for files 1 to 3
    // during the rest of the build.
    db->mScheduleRows = true;
    // The order of the names matters: the calls below count on "Bars" becoming file 1 and
    // "Activities" file 4.
    for (const char* n :
         {"Bars", "Text blocks", "Pictures", "Activities", "Bar styles", "Bar points", "Resources"}) {
        cStr s(n);
        db->DB_Add_New_File(0, &s, false, false);
    }
    AddFld(db, 4, 2, FldTyp_Txt, "Activity name");
    AddFld(db, 4, 3, FldTyp_Int, "Priority");
    AddFld(db, 1, 2, FldTyp_Txt, "Bar text");
    AddLink(db, 1, 27, 4, "Activity");
    // The records must exist before the texts are put; the puts below address them as records 1 to
    // 3.
    for (int i = 0; i < 3; ++i) NewRec(db, 4);
    PutText(db, 4, 2, 1, u"Design");
    PutText(db, 4, 2, 2, u"Build");
    PutText(db, 4, 2, 3, u"Test");
    for (UInt bar = 1; bar <= 6; ++bar) {
        NewRec(db, 1);
        // Integer division pairs the bars: 1 and 2 give activity 1, 3 and 4 give 2, 5 and 6 give
        // 3.
        db->DB_Set_Int(1, 27, bar, Int((bar + 1) / 2));
        if (barTexts) {
            // Builds "B1" to "B6" by adding the bar number to the character 0, which yields a
            // digit only up to 9.
            const std::u16string text = u"B" + std::u16string(1, char16_t(u'0' + bar));
            PutText(db, 1, 2, bar, text.c_str());
        }
    }
}

namespace {
std::vector<char> Bytes(const rValue& v) {
    if (v.empty()) return {};
    return std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// Flattens a table's lines into one byte vector. A null table and a table without lines both give
// an empty vector and so compare equal. Lines that hold pointers would be compared by address, so
// such tables have to be compared member by member.
std::vector<char> Lines(const cVLT* t) {
    if (!t || t->mNumLines == 0) return {};
    return std::vector<char>(t->mLinesHdl, t->mLinesHdl + t->mNumLines * Long(t->mSizeLine));
}

void ExpectSameFld(cFld* a, cFld* b, UInt highRec) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->ObjectType(), b->ObjectType());
    EXPECT_EQ(a->FieldType(), b->FieldType());
    EXPECT_EQ(a->Fld_Name().Str_Cmp(&b->Fld_Name()), 0);
    EXPECT_EQ(a->Fld_Options(), b->Fld_Options());
    EXPECT_EQ(a->Fld_Visible(), b->Fld_Visible());
    EXPECT_EQ(a->Fld_Custom(), b->Fld_Custom());
    EXPECT_EQ(a->Fld_Unique(), b->Fld_Unique());
    EXPECT_TRUE(a->Fld_Dflt_FldDisp() == b->Fld_Dflt_FldDisp());
    // Whether a list is present is compared first and fatally, so the block below may use b's list
    // after testing only a's. The default value further down follows the same pattern.
    ASSERT_EQ(a->Fld_ChoicLMgr() != nullptr, b->Fld_ChoicLMgr() != nullptr);
    if (a->Fld_ChoicLMgr()) {
        EXPECT_EQ(a->Fld_ChoicLMgr()->FldChoicLMgr_Kind(), b->Fld_ChoicLMgr()->FldChoicLMgr_Kind());
        EXPECT_EQ(a->Fld_ChoicLMgr()->FldChoicLMgr_Restrict(), b->Fld_ChoicLMgr()->FldChoicLMgr_Restrict());
        // Fatal, because the loop runs to a's count and reads b's choices with the same 1-based
        // index.
        ASSERT_EQ(a->Fld_ChoicLMgr()->FldChoicLMgr_NumChoices(false),
                  b->Fld_ChoicLMgr()->FldChoicLMgr_NumChoices(false));
        for (Int i = 1; i <= a->Fld_ChoicLMgr()->FldChoicLMgr_NumChoices(false); ++i) {
            cStr x, y;
            a->Fld_ChoicLMgr()->FldChoicLMgr_Get_Str(&x, i);
            b->Fld_ChoicLMgr()->FldChoicLMgr_Get_Str(&y, i);
            EXPECT_EQ(x.Str_Cmp(&y), 0);
        }
    }
    ASSERT_EQ(a->Fld_DBDflVal() != nullptr, b->Fld_DBDflVal() != nullptr);
    if (a->Fld_DBDflVal()) {
        EXPECT_EQ(a->Fld_DBDflVal()->DflVal_Kind(), b->Fld_DBDflVal()->DflVal_Kind());
        EXPECT_EQ(a->Fld_DBDflVal()->DflVal_Next(), b->Fld_DBDflVal()->DflVal_Next());
        EXPECT_EQ(a->Fld_DBDflVal()->DflVal_Step(), b->Fld_DBDflVal()->DflVal_Step());
    }
    if (auto* la = dynamic_cast<cLinkFld*>(a)) {
        auto* lb = dynamic_cast<cLinkFld*>(b);
        // The field types were compared above without stopping, so b may still be another class
        // here.
        ASSERT_NE(lb, nullptr);
        EXPECT_EQ(la->LinkFld_LinkedFileID(), lb->LinkFld_LinkedFileID());
        EXPECT_EQ(la->LinkFld_DeleteLinked(), lb->LinkFld_DeleteLinked());
    }
    // An object field's value is a reference to its object: the objects are compared by their
    // stored form.
    const bool objects = a->Fld_Stores_Objects();
    EXPECT_EQ(objects, b->Fld_Stores_Objects());
    // Reads one record past the highest id: with a highest id of 6 it compares records 1 to 7, so
    // both fields must also agree on a record beyond the end. A file without records still has
    // record 1 read.
    for (UInt r = 1; r <= UInt(highRec + 1); ++r) {
        SCOPED_TRACE(testing::Message() << "record " << r);
        const rValue va = a->Fld_Get_Value(r, false), vb = b->Fld_Get_Value(r, false);
        cObj* oa = objects ? ObjRef_Obj(va) : nullptr;
        cObj* ob = objects ? ObjRef_Obj(vb) : nullptr;
        // If either side refers to an object, both must, and the raw references are not compared.
        // When neither does, the values are compared byte by byte below.
        if (oa || ob) {
            ASSERT_TRUE(oa && ob);
            EXPECT_EQ(WriteObj(oa, false), WriteObj(ob, false));
            continue;
        }
        EXPECT_EQ(Bytes(va), Bytes(vb));
    }
}
}  // namespace

// Compares in order: ids and counts are checked fatally before they are used to fetch from b,
// because a's positions and ids drive each loop. The order of files, fields and reports therefore
// has to match, not just the set of them.
void ExpectSameDB(const cDB& a, const cDB& b) {
    ASSERT_NE(a.DB_Files(), nullptr);
    ASSERT_NE(b.DB_Files(), nullptr);
    ASSERT_EQ(a.DB_Files()->ObjPosSrv_Num_Pos(), b.DB_Files()->ObjPosSrv_Num_Pos());
    for (Long p = 1; p <= a.DB_Files()->ObjPosSrv_Num_Pos(); ++p) {
        const Long id = a.DB_Files()->ObjPosSrv_Get_ID(p);
        SCOPED_TRACE(testing::Message() << "file " << id);
        ASSERT_EQ(id, b.DB_Files()->ObjPosSrv_Get_ID(p));
        cFileObj* fa = a.DB_File(id);
        cFileObj* fb = b.DB_File(id);
        ASSERT_NE(fb, nullptr);
        // The owner must be b itself; this catches a copy whose files still point back to the
        // database they came from. Fields, reports and the calculation manager get the same check.
        EXPECT_EQ(fb->File_DB(), &b);
        EXPECT_EQ(fa->File_Name().Str_Cmp(&fb->File_Name()), 0);
        EXPECT_EQ(fa->File_Flag1(), fb->File_Flag1());
        EXPECT_EQ(fa->File_Flag2(), fb->File_Flag2());
        EXPECT_EQ(Lines(fa->File_RevLnkTbl()), Lines(fb->File_RevLnkTbl()));
        EXPECT_EQ(fa->File_Highest_RecID(), fb->File_Highest_RecID());
        EXPECT_EQ(fa->File_NumRecords(), fb->File_NumRecords());
        EXPECT_EQ(Lines(fa->File_RecIDs()->mFreeTbl.get()), Lines(fb->File_RecIDs()->mFreeTbl.get()));
        ASSERT_EQ(fa->File_NumFldPositions(), fb->File_NumFldPositions());
        for (Long q = 1; q <= fa->File_NumFldPositions(); ++q) {
            const UInt fid = fa->File_Fld_ID(q);
            SCOPED_TRACE(testing::Message() << "field " << fid);
            ASSERT_EQ(fid, fb->File_Fld_ID(q));
            cFld* x = fa->File_Fld(fid);
            cFld* y = fb->File_Fld(fid);
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(y->Fld_File(), fb);
            ExpectSameFld(x, y, fa->File_Highest_RecID());
        }
    }
    ASSERT_EQ(a.DB_Rpts()->ObjPosSrv_Num_Pos(), b.DB_Rpts()->ObjPosSrv_Num_Pos());
    for (Long p = 1; p <= a.DB_Rpts()->ObjPosSrv_Num_Pos(); ++p) {
        const Long id = a.DB_Rpts()->ObjPosSrv_Get_ID(p);
        ASSERT_EQ(id, b.DB_Rpts()->ObjPosSrv_Get_ID(p));
        cRpt* rb = b.DB_Rpt(id);
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->Rpt_DB(), &b);
        // Reports are compared by id, owner, file and name only; their contents are not looked at.
        EXPECT_EQ(rb->Rpt_FileID(), a.DB_Rpt(id)->Rpt_FileID());
        EXPECT_EQ(rb->Rpt_Name().Str_Cmp(&a.DB_Rpt(id)->Rpt_Name()), 0);
    }
    for (Int n = 0; n < 2; ++n) EXPECT_EQ(a.DB_CurrencySymbol(n).Str_Cmp(&b.DB_CurrencySymbol(n)), 0);
    ASSERT_EQ(a.DB_CalcMgr() != nullptr, b.DB_CalcMgr() != nullptr);
    if (a.DB_CalcMgr()) {
        EXPECT_EQ(b.DB_CalcMgr()->DBCalcMgr_DB(), &b);
        const cVLT* ta = a.DB_CalcMgr()->DBCalcMgr_ModUpdateTbl();
        const cVLT* tb = b.DB_CalcMgr()->DBCalcMgr_ModUpdateTbl();
        ASSERT_EQ(ta != nullptr, tb != nullptr);
        if (ta) {
            ASSERT_EQ(ta->mNumLines, tb->mNumLines);
            for (Long i = 1; i <= ta->mNumLines; ++i) {
                rModUpdtTL la, lb;
                // Each line is copied into a local struct and compared by member, because its list
                // is a pointer to a table of its own: the addresses differ between two databases
                // even when the lists hold the same lines.
                std::memcpy(&la, ta->L_Ptr(i), sizeof la);
                std::memcpy(&lb, tb->L_Ptr(i), sizeof lb);
                EXPECT_EQ(la.file, lb.file);
                EXPECT_EQ(la.field, lb.field);
                EXPECT_EQ(Lines(la.list), Lines(lb.list));
            }
        }
    }
    // For these two managers only their presence is compared, not what they hold.
    ASSERT_EQ(a.DB_AppDynCalcMgr() != nullptr, b.DB_AppDynCalcMgr() != nullptr);
    EXPECT_EQ(a.DB_MacroMgr() != nullptr, b.DB_MacroMgr() != nullptr);
}

std::vector<char> WriteObj(cObj* obj, bool withVersion) {
    cExpRWBf* s = NewMemStream();
    if (withVersion) s->RWBf_Apnd_Version();
    obj->Obj_ApndTo_RWBf(s);
    // The bytes are taken out before the stream is disposed of. The object itself stays with the
    // caller.
    std::vector<char> out = Written(s);
    DISP_Obj(s);
    return out;
}
