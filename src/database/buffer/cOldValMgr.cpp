/*
 * Keeps values by file, then record, then field: the manager finds or makes the file's table, the
 * table finds or makes the record's line by binary search, and that line's block store holds the
 * field's value. Recording reads the database at the moment of the call, so it has to come before
 * the change is written. Lookups take the same path but make nothing on the way, and they tell a
 * value recorded as empty from one never recorded. Object values are recorded as clones, which the
 * block store releases.
 */
#include "database/buffer/cOldValMgr.h"

#include <cstring>
#include <set>
#include <vector>

#include "core/table/cIB.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/objfield/ObjRef.h"

// The old values of one record: block n holds field n's value. The fields whose block is an
// object clone and those recorded as empty are kept beside the blocks, so that neither depends
// on what the file's fields are when the line is released or read.
class cOldValBlks : public cIB {
public:
    // The blocks hold object references as plain bytes, so the clones are released here, while the
    // base's blocks can still be read.
    ~cOldValBlks() override {
        for (UInt field : mObjects) DISP_Obj(Obj(field));
    }

    cObj* Obj(UInt field) const {
        Long len = 0;
        char* p = nullptr;
        if (!IB_Get_Blk(field, false, nullptr, &p, &len)) return nullptr;
        return ObjRef_Obj(rValue(p, 0, len));
    }

    void Put(UInt field, const rValue& value, bool isObject) {
        // The former clone is looked up before its block is overwritten and released only at the
        // end, once no block refers to it.
        cObj* old = mObjects.count(field) ? Obj(field) : nullptr;
        mObjects.erase(field);
        const std::vector<char> bytes = value.empty()
                                            ? std::vector<char>()
                                            : std::vector<char>(value.bytes(), value.bytes() + value.size);
        if (bytes.empty()) {
            IB_Clr_Blk(field);
            mEmpty.insert(field);
        } else {
            IB_Add_Blk(field, false, bytes.data(), 0, Long(bytes.size()));
            mEmpty.erase(field);
            if (isObject) mObjects.insert(field);
        }
        DISP_Obj(old);
    }

    bool Get(UInt field, rValue* out) const {
        // An empty value has no block, so this set alone shows that it was recorded; out is left
        // as the caller passed it.
        if (mEmpty.count(field)) return true;
        Long len = 0;
        char* p = nullptr;
        if (!IB_Get_Blk(field, false, nullptr, &p, &len)) return false;
        *out = rValue(p, 0, len);
        return true;
    }

private:
    // A field is in at most one of the two sets: here with a clone in its block, or in mEmpty with
    // no block.
    std::set<UInt> mObjects;
    std::set<UInt> mEmpty;
};

cOldValTbl::cOldValTbl(cDB* db, UInt file) : cVLT(kLineSize), mDB(db), mFile(file) {}

cOldValTbl::~cOldValTbl() { ClearLineContents(); }

void cOldValTbl::Disp_Lines() { ClearLineContents(); }

cOldValBlks* cOldValTbl::OldValTbl_Blks(Long line) const {
    if (line < 1 || line > mNumLines) return nullptr;
    cOldValBlks* blks = nullptr;
    std::memcpy(&blks, L_Ptr(line) + 6, sizeof blks);
    return blks;
}

void cOldValTbl::OldValTbl_Disp_LData(Long line) {
    cOldValBlks* blks = OldValTbl_Blks(line);
    if (!blks) return;
    // The line forgets its store before the release, so a second call for the same line does
    // nothing.
    const cOldValBlks* none = nullptr;
    std::memcpy(L_Ptr(line) + 6, &none, sizeof none);
    DISP_Obj(blks);
}

void cOldValTbl::ClearLineContents() {
    for (Long i = 1; i <= mNumLines; ++i) OldValTbl_Disp_LData(i);
    Set_NumLines(0);
}

char* cOldValTbl::OldValTbl_Get_OldVal(UInt record, Long* line) {
    Long pos = 0;
    if (!BSearch(&record, 2, 0, &pos)) {
        char data[kLineSize] = {};
        std::memcpy(data, &record, 2);
        cOldValBlks* blks = new cOldValBlks;
        std::memcpy(data + 6, &blks, sizeof blks);
        // A failed search gives the place to insert at; one outside the lines means the end. In an
        // empty table it becomes 1.
        if (pos < 1 || pos > mNumLines) pos = mNumLines + 1;
        Ins_LDataPtr(pos, data);
    }
    if (line) *line = pos;
    return Line_Ptr(pos);
}

void cOldValTbl::OldValTbl_Put_OldVal(UInt field, UInt record) {
    cFld* f = mDB ? mDB->DB_Fld(mFile, field) : nullptr;
    // An unknown field leaves before a line is made for the record.
    if (!f) return;
    rValue current;
    mDB->DB_Get_Value(mFile, mFile, field, record, false, current);
    Long line = 0;
    if (!OldValTbl_Get_OldVal(record, &line)) return;
    cOldValBlks* blks = OldValTbl_Blks(line);
    if (!blks) return;
    if (f->Fld_Stores_Objects()) {
        // A clone keeps the old state even if the database's object is changed in place later.
        // Without an object, the field is recorded as empty.
        cObj* clone = CloneObject(ObjRef_Obj(current));
        blks->Put(field, clone ? ObjRef_Value(&clone) : rValue(), true);
    } else {
        blks->Put(field, current, false);
    }
}

bool cOldValTbl::OldValTbl_Get_Old_Val(UInt field, UInt record, rValue* out) const {
    if (out) out->clear();
    Long pos = 0;
    if (!BSearch(&record, 2, 0, &pos)) return false;
    const cOldValBlks* blks = OldValTbl_Blks(pos);
    rValue v;
    if (!blks || !blks->Get(field, &v)) return false;
    if (out) *out = v;
    return true;
}

cOldValMgr::cOldValMgr(cDB* db) : mDB(db), mTables(ZOV::RetainPointer<cIOT>::Adopt(new cIOT)) {}

cOldValMgr::~cOldValMgr() = default;

void cOldValMgr::OldValMgr_Clear_OldVals() { mTables->Disp_Lines(); }

cOldValTbl* cOldValMgr::OldValMgr_Build_OldValTbl(UInt file) { return new cOldValTbl(mDB, file); }

cOldValTbl* cOldValMgr::OldValMgr_Get_OldValTbl(UInt file) {
    if (file == 0) return nullptr;
    if (auto* t = static_cast<cOldValTbl*>(mTables->Get_Obj(file))) return t;
    cOldValTbl* t = OldValMgr_Build_OldValTbl(file);
    mTables->Put_Obj(file, t);
    return t;
}

void cOldValMgr::OldValMgr_Put_OldVal(UInt file, UInt field, UInt record) {
    if (cOldValTbl* t = OldValMgr_Get_OldValTbl(file)) t->OldValTbl_Put_OldVal(field, record);
}

bool cOldValMgr::OldValMgr_Get_Old_Val(UInt file, UInt field, UInt record, rValue* out) const {
    if (out) out->clear();
    auto* t = file ? static_cast<cOldValTbl*>(mTables->Get_Obj(file)) : nullptr;
    // A field the database no longer knows reads as not recorded, even when its table still holds
    // a value.
    if (!t || !mDB || !mDB->DB_Fld(file, field)) return false;
    return t->OldValTbl_Get_Old_Val(field, record, out);
}

rValue cOldValMgr::OldValMgr_Get_DB_Val(UInt file, UInt field, UInt record) const {
    cFld* f = mDB ? mDB->DB_Fld(file, field) : nullptr;
    return f ? f->Fld_Get_Value(record, false) : rValue();
}

rValue cOldValMgr::OldValMgr_Get_Val(UInt file, UInt field, UInt record) const {
    rValue v;
    // A field recorded as empty that now holds 5 gives the empty value, not 5: the result of the
    // lookup decides, not whether v is empty.
    if (OldValMgr_Get_Old_Val(file, field, record, &v)) return v;
    return OldValMgr_Get_DB_Val(file, field, record);
}
