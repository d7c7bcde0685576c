/*
 * Supplies the database, report and fixture that the buffer tests run on. A put is logged first,
 * then checked against the field chosen to fail, and then passed to the base database; old values
 * come from a manager when a test has set one.
 */
#include "BufTestSupport.h"

#include "../objfield/ObjFieldTestSupport.h"

#include <cstring>

#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cOldValMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"

namespace buftest {

Int cRecDB::DB_Put_Value(UInt file, UInt field, UInt record, const rValue& value) {
    // Logged before the failure check, so a refused put is in the log too. The bytes are copied
    // because the value may be gone when the test reads them.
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
    cRecDB* db = NewScheduleDB<cRecDB>(true);
    // Building the schedule may itself put values, which would come before the test's own.
    db->mLog.clear();
    return db;
}

void cCountRpt::updateReport(cLRBf* row) {
    ++mUpdates;
    for (UInt file : {UInt(1), UInt(4)}) {
        // Replaces the records of the entry before; a file without a table ends with an empty
        // list.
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
    // Links stored in the database count as live until it is disposed, so the count is checked
    // afterwards.
    DISP_Obj(mDB);
    EXPECT_EQ(objtest::cCountedLink::sLive, 0) << "links left alive";
}

std::u16string Str(const rValue& v) {
    // The size is in bytes, two to a character: 4 bytes give 2 characters.
    std::u16string out(size_t(v.empty() ? 0 : v.size / 2), u'\0');
    if (!out.empty()) std::memcpy(out.data(), v.bytes(), out.size() * 2);
    return out;
}

}  // namespace buftest
