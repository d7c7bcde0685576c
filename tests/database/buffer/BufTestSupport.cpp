#include "BufTestSupport.h"

#include "../objfield/ObjFieldTestSupport.h"

#include <cstring>

#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cOldValMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"

namespace buftest {

Int cRecDB::DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value) {
    mLog.push_back(
        {file, field, record,
         value.empty() ? std::vector<char>() : std::vector<char>(value.bytes(), value.bytes() + value.size)});
    if (file == mFailFile && field == mFailField) return -1;
    return cTestDB::DB_Put_Value(file, field, record, value);
}

rValue cRecDB::DB_Get_Old_Val(UInt file, UInt field, UInt record) {
    return mOldVals ? mOldVals->OldValMgr_Get_Val(file, field, record) : rValue();
}

bool cRecDB::DB_Get_OldVal_Val(UInt file, UInt field, UInt record, rValue* out) {
    return mOldVals ? mOldVals->OldValMgr_Get_Old_Val(file, field, record, out)
                    : cTestDB::DB_Get_OldVal_Val(file, field, record, out);
}

std::vector<cRecDB::Put> cRecDB::PutsOf(UInt file) const {
    std::vector<Put> out;
    for (const Put& p : mLog)
        if (p.file == file) out.push_back(p);
    return out;
}

cRecDB* NewRecScheduleDB() {
    auto* db = new cRecDB;
    cDB::initializeNewDB(*db, nullptr, nullptr);
    db->mScheduleRows = true;
    for (const char* n :
         {"Bars", "Text blocks", "Pictures", "Activities", "Bar styles", "Bar points", "Resources"}) {
        cStr s(n);
        db->DB_Add_New_File(0, &s, false, false);
    }
    AddFld(db, 4, 2, FldTyp_Txt, "Activity name");
    AddFld(db, 4, 3, FldTyp_Int, "Priority");
    AddFld(db, 1, 2, FldTyp_Txt, "Bar text");
    AddLink(db, 1, 27, 4, "Activity");
    const char16_t* names[] = {u"Design", u"Build", u"Test"};
    for (const char16_t* n : names) PutText(db, 4, 2, NewRec(db, 4), n);
    for (UInt bar = 1; bar <= 6; ++bar) {
        NewRec(db, 1);
        db->DB_Set_Int(1, 27, bar, Int((bar + 1) / 2));
        const std::u16string text = u"B" + std::u16string(1, char16_t(u'0' + bar));
        PutText(db, 1, 2, bar, text.c_str());
    }
    db->mLog.clear();
    return db;
}

void cCountRpt::updateReport(cLRBf* row) {
    ++mUpdates;
    for (UInt file : {UInt(1), UInt(4)}) {
        mTouched[file].clear();
        const cVLT* t = row->LRBf_AffRec_RecTbl(file);
        for (Long i = 1; t && i <= t->mNumLines; ++i) mTouched[file].push_back(VLT_UInt(t, i));
    }
}

void BufferFixture::SetUp() {
    objtest::RegisterAll();
    objtest::cCountedLink::sLive = 0;
    mDB = NewRecScheduleDB();
}

void BufferFixture::TearDown() {
    DISP_Obj(mDB);
    EXPECT_EQ(objtest::cCountedLink::sLive, 0) << "links left alive";
}

std::u16string Str(const rValue& v) {
    std::u16string out(size_t(v.empty() ? 0 : v.size / 2), u'\0');
    if (!out.empty()) std::memcpy(out.data(), v.bytes(), out.size() * 2);
    return out;
}

}  // namespace buftest
