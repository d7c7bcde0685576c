#include "database/buffer/cLRBf.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cRBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDB.h"
#include "database/db/detail/DBStream.h"
#include "database/default/cDBDflVal.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "database/objfield/ObjRef.h"
#include "database/report/cRpt.h"

namespace {
constexpr Int kLRBfVersion = 10;
constexpr Int kReplaceImageTip = 154;
// Update tables come from documents: a damaged one may hold a cycle, which must not recurse
// without end.
constexpr Int kMaxCalcDepth = 64;

IShowTipHost* sShowTip = nullptr;

std::vector<char> Bytes(const rValue& v) {
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// Whether Bytes(a) == Bytes(b), without copying either.
bool SameBytes(const rValue& a, const rValue& b) {
    const Long na = a.empty() ? 0 : a.size, nb = b.empty() ? 0 : b.size;
    return na == nb && (na == 0 || std::memcmp(a.bytes(), b.bytes(), size_t(na)) == 0);
}

rValue Value(const std::vector<char>& bytes) {
    return bytes.empty() ? rValue() : rValue(bytes.data(), 0, Long(bytes.size()));
}

// A copy of a value's bytes, kept in place when they are few: every calculated value and default
// of a new record is copied once, and most are a number, a date or a flag.
class HeldBytes {
public:
    HeldBytes() = default;
    explicit HeldBytes(const rValue& v) {
        if (!v.empty()) assign(v.bytes(), size_t(v.size));
    }
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;
    void assign(const char* p, size_t n) {
        mSize = n;
        if (n <= kInline) {
            if (n) std::memcpy(mInline, p, n);
        } else {
            mMore.assign(p, p + n);
        }
    }
    // As Value of the same bytes.
    rValue value() const {
        return mSize == 0 ? rValue() : rValue(mSize <= kInline ? mInline : mMore.data(), 0, Long(mSize));
    }

private:
    static constexpr size_t kInline = 32;
    char mInline[kInline];
    std::vector<char> mMore;
    size_t mSize = 0;
};

UInt RecID(const rValue& v) {
    UInt id = 0;
    if (!v.empty() && v.size == 2) std::memcpy(&id, v.bytes(), 2);
    return id;
}

}  // namespace

// The fields of one file that have a line in a manager's update table, from one pass over it: a
// new record's defaults ask for every field of the file, and most are used by no formula.
class cLRBf::DefaultsFields {
public:
    DefaultsFields(const cDBCalcMgr* manager, UInt file)
        : mTable(manager ? manager->DBCalcMgr_ModUpdateTbl() : nullptr),
          mLines(mTable ? mTable->mNumLines : 0) {
        for (Long i = 1; i <= mLines; ++i) {
            if (VLT_UInt(mTable, i, 0) != file) continue;
            const UInt field = VLT_UInt(mTable, i, 2);
            if (field >= mFields.size()) mFields.resize(size_t(field) + 1);
            mFields[field] = true;
        }
    }
    // False only while the manager's table is still the one read, with as many lines.
    bool mayHave(const cDBCalcMgr* manager, UInt field) const { return !sameTable(manager) || has(field); }
    bool sameTable(const cDBCalcMgr* manager) const {
        const cVLT* table = manager ? manager->DBCalcMgr_ModUpdateTbl() : nullptr;
        return table == mTable && (!table || table->mNumLines == mLines);
    }
    bool has(UInt field) const { return field < mFields.size() && mFields[field]; }

private:
    const cVLT* mTable;
    Long mLines;
    std::vector<bool> mFields;
};

namespace {

// One field of a file's plan: where it is, what it is, and its default when that is fixed.
struct PlannedField {
    Long position = 0;
    UInt id = 0;
    cFld* field = nullptr;
    const cDBDflVal* dflVal = nullptr;
    // A default that is the same text for every record and no object: converted once.
    bool fixed = false;
    bool converts = false;
    std::vector<char> bytes;
    bool custom = false, app = false;
    // A default of the current moment (no object) is the same for every record made in the same
    // minute: the last one converted and the minute, kind and selector it was made for.
    bool current = false;
    bool madeCurrent = false;
    bool currentConverts = false;
    rMoment currentMoment;
    Int currentSelector = 0;
    std::vector<char> currentBytes;
};

struct FilePlan {
    cDB* db = nullptr;
    UInt file = 0;
    cFileObj* fileObj = nullptr;
    Long positions = 0;
    Long highestID = 0;
    std::optional<cLRBf::DefaultsFields> custom, app;
    std::vector<PlannedField> fields;
};

cLRBf::DefaultsMemo* gDefaultsMemo = nullptr;
std::vector<FilePlan> gPlans;

bool gTakeRepeatedUpdatesAsRun = true;

// For each calculated (file, field) of the two managers' update tables, the (file, field) lines
// in whose update lists it is: what it is worked out from, as far as the tables tell.
struct CalcSources {
    const cDBCalcMgr* custom = nullptr;
    const cDBCalcMgr* app = nullptr;
    uint64_t customSerial = 0, appSerial = 0;
    bool made = false;
    std::unordered_map<uint32_t, std::vector<rFldOrdTL>> of;
};
thread_local CalcSources tCalcSources;

uint64_t SerialOf(const cDBCalcMgr* manager) { return manager ? manager->DBCalcMgr_Update_Serial() : 0; }

// The (file, field)s that have a line in a manager's update table, as the table was under the
// serial: entering a record asks both managers for the list of each of its modified fields, and
// most have none. The keys are plain so that their look-up costs no more than the list's.
using LineMarks = std::vector<std::vector<bool>>;
struct LineMarksKey {
    const cDBCalcMgr* manager;
    uint64_t serial;
    const cVLT* table;
    Long lines;
    const LineMarks* marks;
};
thread_local LineMarksKey tLineMarksKeys[2] = {};
thread_local unsigned tLineMarksNext = 0;
// Raised whenever marks are made again in a slot.
thread_local uint64_t tLineMarksMade = 0;

const LineMarks& MarksOf(const cDBCalcMgr* manager) {
    const cVLT* table = manager->DBCalcMgr_ModUpdateTbl();
    const Long count = table ? table->mNumLines : 0;
    const uint64_t serial = manager->DBCalcMgr_Update_Serial();
    for (const LineMarksKey& k : tLineMarksKeys)
        if (k.manager == manager && k.serial == serial && k.table == table && k.lines == count)
            return *k.marks;
    thread_local LineMarks made[std::size(tLineMarksKeys)];
    const unsigned slot = tLineMarksNext;
    tLineMarksNext = (slot + 1) % std::size(tLineMarksKeys);
    ++tLineMarksMade;
    LineMarks& m = made[slot];
    m.clear();
    for (Long i = 1; i <= count; ++i) {
        const UInt f = VLT_UInt(table, i, 0), id = VLT_UInt(table, i, 2);
        if (f >= m.size()) m.resize(size_t(f) + 1);
        if (id >= m[f].size()) m[f].resize(size_t(id) + 1, false);
        m[f][id] = true;
    }
    tLineMarksKeys[slot] = LineMarksKey{manager, serial, table, count, &m};
    return m;
}

bool Marked(const LineMarks& marks, UInt file, UInt field) {
    return file < marks.size() && field < marks[file].size() && marks[file][field];
}

bool HasUpdateLine(const cDBCalcMgr* manager, UInt file, UInt field) {
    return Marked(MarksOf(manager), file, field);
}

// The marks of a file's fields in the manager's table as it is now (null for none), valid while
// no marks are made again.
const std::vector<bool>* FileMarksOf(const cDBCalcMgr* manager, UInt file) {
    if (!manager) return nullptr;
    const LineMarks& marks = MarksOf(manager);
    return file < marks.size() ? &marks[file] : nullptr;
}

bool Marked(const std::vector<bool>* fields, UInt field) {
    return fields && field < fields->size() && (*fields)[field];
}

// The sources of (file, field) by the managers' tables as they are now.
const std::vector<rFldOrdTL>& SourcesOf(const cDBCalcMgr* custom, const cDBCalcMgr* app, UInt file,
                                        UInt field) {
    const auto key = [](UInt f, UInt id) { return (uint32_t(f) << 16) | id; };
    CalcSources& c = tCalcSources;
    if (!c.made || c.custom != custom || c.app != app || c.customSerial != SerialOf(custom) ||
        c.appSerial != SerialOf(app)) {
        c.of.clear();
        for (const cDBCalcMgr* manager : {custom, app}) {
            const cVLT* table = manager ? manager->DBCalcMgr_ModUpdateTbl() : nullptr;
            for (Long i = 1; table && i <= table->mNumLines; ++i) {
                const rFldOrdTL source{VLT_UInt(table, i, 0), VLT_UInt(table, i, 2)};
                const cVLT* list = manager->DBCalcMgr_FileFld_UpdateTbl(source.file, source.field);
                for (Long j = 1; list && j <= list->mNumLines; ++j)
                    c.of[key(VLT_UInt(list, j, 0), VLT_UInt(list, j, 2))].push_back(source);
            }
        }
        c.custom = custom;
        c.app = app;
        c.customSerial = SerialOf(custom);
        c.appSerial = SerialOf(app);
        c.made = true;
    }
    static const std::vector<rFldOrdTL> kNone;
    const auto it = c.of.find(key(file, field));
    return it == c.of.end() ? kNone : it->second;
}

bool IsFixedDefault(const cFld* f) {
    const cDBDflVal* d = f->Fld_DBDflVal();
    return d && d->DflVal_Kind() != cDBDflVal::kSerial && d->DflVal_Kind() != cDBDflVal::kCurrent &&
           !f->Fld_Stores_Objects();
}

}  // namespace

cLRBf::DefaultsMemo::DefaultsMemo() : mOuter(gDefaultsMemo) { gDefaultsMemo = this; }

cLRBf::DefaultsMemo::~DefaultsMemo() {
    gDefaultsMemo = mOuter;
    if (!gDefaultsMemo) gPlans.clear();
}

void cLRBf::DefaultsMemo::Forget() { gPlans.clear(); }

void cLRBf::SetTakesRepeatedUpdatesAsRun(bool on) { gTakeRepeatedUpdatesAsRun = on; }

// The update list a walk ran last, as it ran: the calculated values it put, in order.
struct cLRBf::CalcRound {
    bool valid = false;
    const cDBCalcMgr* manager = nullptr;
    bool app = false;
    UInt file = 0;
    Int depth = 0;
    uint64_t customSerial = 0, appSerial = 0;
    // The manager's list, which its serial keeps as it is.
    const cVLT* list = nullptr;
    std::vector<rFldOrdTL> put;
    // Some calculation met the depth limit (and said so).
    bool limited = false;
    // The clock and the document's moment before and after.
    int64_t seconds[2] = {0, 0};
    rMoment moments[2];
    // The buffers' change count when it ended.
    uint64_t end = 0;
    // Whether running it again from where it ended puts the same values (worked out once).
    enum class Again { Unknown, Same, SameAtTheSameMoment, Differs } again = Again::Unknown;
};

class cLRBf::CalcWalk {
public:
    explicit CalcWalk(cLRBf& row) : mRow(row) {
        if (mRow.mCalcWalks++ == 0 && mRow.mLastRound) mRow.mLastRound->valid = false;
    }
    ~CalcWalk() {
        if (--mRow.mCalcWalks == 0 && mRow.mLastRound) mRow.mLastRound->valid = false;
    }
    CalcWalk(const CalcWalk&) = delete;
    CalcWalk& operator=(const CalcWalk&) = delete;

private:
    cLRBf& mRow;
};

void ShowTipHost_Set(IShowTipHost* host) { sShowTip = host; }

IShowTipHost* ShowTipHost_Get() { return sShowTip; }

cLRBf::cLRBf(cDB* db, UInt masterFile)
    : mDB(db), mMasterFile(masterFile), mFiles(ZOV::RetainPointer<cVLT>::Adopt(new cVLT(2))),
      mRBfs(ZOV::RetainPointer<cIOT>::Adopt(new cIOT)) {
    if (mDB) mDB->DB_Build_Linked_FileOrdTbl(masterFile, mFiles.get());
    LRBf_Build_RBfs();
}

cLRBf::~cLRBf() {
    mAffRecs.reset();
    mAffRecsKept.reset();
    mRBfs.reset();
    mFiles.reset();
}

Int cLRBf::ObjectType() const { return kObjectType; }

void cLRBf::LRBf_Build_RBfs() {
    if (!mDB) return;
    for (Long i = 1; i <= mFiles->mNumLines; ++i) {
        const UInt id = VLT_UInt(mFiles.get(), i);
        cFileObj* file = mDB->DB_File(id);
        if (!file) continue;
        UInt linkingFile = 0, linkField = 0;
        file->File_Get_LByFileID_LByFldID(mFiles.get(), &linkingFile, &linkField);
        mRBfs->Put_Obj(id, new cRBf(mDB, id, linkingFile, linkField));
    }
    LRBf_Index_RBfs();
}

void cLRBf::LRBf_Index_RBfs() {
    mRBfByFile.clear();
    UInt highest = 0;
    for (Long i = 1; i <= mFiles->mNumLines; ++i) highest = std::max(highest, VLT_UInt(mFiles.get(), i));
    if (highest >= kIndexedFiles) return;
    mRBfByFile.assign(size_t(highest) + 1, nullptr);
    for (Long i = 1; i <= mFiles->mNumLines; ++i) {
        const UInt file = VLT_UInt(mFiles.get(), i);
        if (file != 0) mRBfByFile[file] = static_cast<cRBf*>(mRBfs->Get_Obj(file));
    }
}

cRBf* cLRBf::LRBf_Build_RBf(UInt file) { return new cRBf(mDB, file, 0, 0); }

bool cLRBf::LRBf_Has_File(UInt file) const {
    Long pos = 0;
    return file != 0 && mFiles->LSearch(&file, 2, 0, 1, &pos);
}

cRBf* cLRBf::LRBf_RBf(UInt file) const {
    if (!mRBfByFile.empty()) return file < mRBfByFile.size() ? mRBfByFile[file] : nullptr;
    return LRBf_Has_File(file) ? static_cast<cRBf*>(mRBfs->Get_Obj(file)) : nullptr;
}

bool cLRBf::formulaRowRecord(UInt file, UInt* record) const {
    const cRBf* b = LRBf_RBf(file);
    if (record) *record = b ? b->RBf_RecID() : 0;
    return b != nullptr;
}

UInt cLRBf::LRBf_RecID(UInt file) const {
    const cRBf* b = LRBf_RBf(file);
    return b ? b->RBf_RecID() : 0;
}

void cLRBf::setDB(cDB* db) {
    mDB = db;
    for (Long i = 1; i <= mRBfs->mNumLines; ++i)
        if (auto* b = static_cast<cRBf*>(mRBfs->Get_Obj(i))) b->RBf_Set_DB(db);
}

cVLT* cLRBf::LRBf_AffRec_RecTbl(UInt file) {
    return mAffRecs ? cDB::DB_Get_LkRecTbl_RecTbl(file, mAffRecs.get()) : nullptr;
}

void cLRBf::detach() {
    for (Long i = mFiles->mNumLines; i >= 1; --i) {
        const UInt file = VLT_UInt(mFiles.get(), i);
        if (file == mMasterFile) {
            if (cRBf* b = LRBf_RBf(file)) b->RBf_Detach();
        } else {
            LRBf_Put_RecID(file, 0);
        }
    }
    mMasterRecord = 0;
}

bool cLRBf::isModified() const {
    if (mDeleteRow) return true;
    for (Long i = 1; i <= mRBfs->mNumLines; ++i)
        if (auto* b = static_cast<cRBf*>(mRBfs->Get_Obj(i)); b && b->RBf_Mod()) return true;
    return false;
}

void cLRBf::handleNonFileCalculations(UInt, UInt, UInt) {}
bool cLRBf::isSuspendCalculations() { return false; }
void cLRBf::validateRecord() {}
void cLRBf::handleLoad(UInt) {}

// Loading.

void cLRBf::load(UInt record) {
    LRBf_Clear();
    LRBf_Put_RecID(mMasterFile, record);
    handleLoad(record);
    for (Long i = 1; i <= mRBfs->mNumLines; ++i)
        if (auto* b = static_cast<cRBf*>(mRBfs->Get_Obj(i))) b->RBf_VDate_OldVals();
}

void cLRBf::LRBf_Clear() {
    mMasterRecord = 0;
    for (Long i = 1; i <= mRBfs->mNumLines; ++i)
        if (auto* b = static_cast<cRBf*>(mRBfs->Get_Obj(i))) b->RBf_Clear();
}

bool cLRBf::LRBf_Put_RecID(UInt file, UInt record) {
    cRBf* b = LRBf_RBf(file);
    if (!b || !mDB) return false;
    UInt id = record;
    rValue link;
    if (id != 0 && mDB->DB_File(file) && !mDB->DB_File_Record_Free(file, id, nullptr))
        link = rValue(&id, 0, 2);
    else
        id = 0;
    if (b->RBf_LinkingFile()) setValue(b->RBf_LinkingFile(), b->RBf_LinkField(), link, nullptr);
    if (file == mMasterFile) mMasterRecord = id;
    b->RBf_Load(id);
    LRBf_Load_Linked_RBfs(file);
    return true;
}

void cLRBf::LRBf_Load_Linked_RBfs(UInt file) {
    cRBf* b = LRBf_RBf(file);
    Long pos = 0;
    if (!b || !mFiles->LSearch(&file, 2, 0, 1, &pos)) return;
    for (Long j = pos + 1; j <= mFiles->mNumLines; ++j) {
        const UInt linked = VLT_UInt(mFiles.get(), j);
        cRBf* lb = LRBf_RBf(linked);
        if (!lb || lb->RBf_LinkingFile() != file) continue;
        rValue v;
        b->RBf_Get_Value(lb->RBf_LinkField(), false, v);
        lb->RBf_Load(RecID(v));
        LRBf_Load_Linked_RBfs(linked);
    }
}

void cLRBf::LRBf_Put_OldValues(UInt record, bool allFiles) {
    if (!mDB) return;
    UInt linkRecord = record, fileRecord = record;
    for (Long i = 1; i <= mFiles->mNumLines; ++i) {
        const UInt file = VLT_UInt(mFiles.get(), i);
        cFileObj* fo = mDB->DB_File(file);
        cRBf* b = LRBf_RBf(file);
        if (!fo || !b) continue;
        if (b->RBf_LinkingFile()) {
            fileRecord = RecID(mDB->DB_Get_Old_Val(b->RBf_LinkingFile(), b->RBf_LinkField(), linkRecord));
            if (fileRecord != b->RBf_RecID()) LRBf_Put_RecID(file, fileRecord);
        }
        if (!allFiles && file != mMasterFile) continue;
        for (Long p = 1; p <= fo->File_NumFldPositions(); ++p) {
            const UInt id = fo->File_Fld_ID(p);
            cFld* f = fo->File_Fld(id);
            rValue v;
            if (!f || !mDB->DB_Get_OldVal_Val(file, id, fileRecord, &v)) continue;
            if (f->Fld_Stores_Objects()) {
                cObj* clone = CloneObject(ObjRef_Obj(v));
                b->RBf_Put_Value(id, clone ? ObjRef_Value(&clone) : rValue());
            } else {
                b->RBf_Put_Value(id, Value(Bytes(v)));
            }
            b->RBf_Flag_Value_Mod(id);
        }
        if (!b->RBf_Exists()) b->RBf_Set_RecID(fileRecord);
        linkRecord = fileRecord;
    }
}

// Values.

void cLRBf::getValue(UInt file, UInt field, bool emptyAsNone, rValue& out) {
    out.clear();
    if (cRBf* b = LRBf_RBf(file)) b->RBf_Get_Value(field, emptyAsNone, out);
}

void cLRBf::getValue(UInt file, UInt field, const rFldDisp* format, cStr* out) {
    if (!out) return;
    cFld* f = mDB ? mDB->DB_Fld(file, field) : nullptr;
    if (!f) {
        out->Str_Cpy();
        return;
    }
    rValue v;
    getValue(file, field, true, v);
    f->Fld_Cpy_Value_To_Str(v, format, out);
}

void cLRBf::getString(UInt file, UInt field, std::wstring& out) {
    cStr s;
    getValue(file, field, static_cast<const rFldDisp*>(nullptr), &s);
    s.Str_Get(out);
}

Int cLRBf::getInt(UInt file, UInt field) {
    cRBf* b = LRBf_RBf(file);
    return b ? b->RBf_Get_Int(field) : NilI;
}

Long cLRBf::getLong(UInt file, UInt field) {
    cRBf* b = LRBf_RBf(file);
    return b ? b->RBf_Get_Long(field) : NilL;
}

Double cLRBf::getDouble(UInt file, UInt field) {
    cRBf* b = LRBf_RBf(file);
    return b ? b->RBf_Get_Double(field) : NilD;
}

void cLRBf::getMoment(UInt file, UInt dayField, UInt minuteField, rMoment& out) {
    cRBf* b = LRBf_RBf(file);
    out = b ? rMoment(b->RBf_Get_Long(dayField), b->RBf_Get_Int(minuteField)) : rMoment();
}

void cLRBf::getObj(UInt file, UInt field, cObj*& out) {
    rValue v;
    getValue(file, field, false, v);
    out = ObjRef_Obj(v);
}

cObj* cLRBf::cloneObj(UInt file, UInt field) {
    cRBf* b = LRBf_RBf(file);
    return b ? b->RBf_Clone_Obj(field) : nullptr;
}

bool cLRBf::setValue(UInt file, UInt field, const rValue& value, bool* changed) {
    if (changed) *changed = false;
    cRBf* b = LRBf_RBf(file);
    cFld* f = mDB ? mDB->DB_Fld(file, field) : nullptr;
    if (!b || !f) return false;
    const bool same = LRBf_Same_Fields(b, file);
    rValue current;
    if (!f->Fld_Stores_Objects()) {
        if (same)
            b->RBf_Get_Field_Value(field, f, true, current);
        else
            b->RBf_Get_Value(field, true, current);
    }
    const bool put = PutOver(b, f, field, current, value, same);
    if (changed) *changed = put;
    return true;
}

bool cLRBf::LRBf_Same_Fields(const cRBf* b, UInt file) const {
    return b->RBf_DB() == mDB && b->RBf_FileID() == file;
}

bool cLRBf::PutOver(cRBf* b, cFld* f, UInt field, const rValue& current, const rValue& value,
                    bool buffersField) {
    // Texts that collate equal but differ ("resume", "résumé") are a real edit.
    if (!f->Fld_Stores_Objects() && f->Fld_Equal_Values(b->RBf_RecID(), current, value, false) &&
        (f->FieldDataType() != DTyp_Text || SameBytes(current, value)))
        return false;
    if (buffersField)
        b->RBf_Put_Field_Value(field, f, value);
    else
        b->RBf_Put_Value(field, value);
    b->RBf_Flag_Value_Mod(field);
    return true;
}

bool cLRBf::setValue(UInt file, UInt field, const rFldDisp* format, const cStr* text, bool* changed) {
    return SetTextValue(file, field, format, text, changed, true);
}

bool cLRBf::setUniqueValue(UInt file, UInt field, const rFldDisp* format, const cStr* text, bool* changed) {
    return SetTextValue(file, field, format, text, changed, false);
}

bool cLRBf::SetTextValue(UInt file, UInt field, const rFldDisp* format, const cStr* text, bool* changed,
                         bool checkUnique) {
    if (changed) *changed = false;
    cFld* f = mDB ? mDB->DB_Fld(file, field) : nullptr;
    if (!f) return true;
    mRefusalTold = false;
    if (!LRBf_RBf(file)) return false;
    if (!acceptText(file, field, text)) return false;
    const cFldChoicLMgr* list = f->Fld_ChoicLMgr();
    if (text && !text->Str_Empty() && list && list->FldChoicLMgr_Restrict() &&
        !list->FldChoicLMgr_FindStr(text))
        return false;
    rValue converted;
    if (!f->Fld_Conv_Str_To_Value(text, format, &converted)) return false;
    // A new object made by the conversion is this call's until the buffer takes it.
    auto made = ZOV::RetainPointer<cObj>::Adopt(f->Fld_Stores_Objects() ? ObjRef_Obj(converted) : nullptr);
    const std::vector<char> bytes = Bytes(converted);
    rValue value = Value(bytes);
    // A linked file's value is compared with the other records of that file, not the master's.
    if (checkUnique && f->Fld_Unique() && f->Fld_Find_Value(LRBf_RecID(file), value)) return false;
    if (f->FieldType() != FldTyp_Link) {
        if (f->Fld_Value_Empty(value)) value.clear();
        const bool ok = setValue(file, field, value, changed);
        if (ok) made.release();
        return ok;
    }
    const UInt id = RecID(value);
    const UInt linkedFile = static_cast<cLinkFld*>(f)->LinkFld_LinkedFileID();
    if (id != 0 && (!mDB->DB_File(linkedFile) || mDB->DB_File_Record_Free(linkedFile, id, nullptr)))
        return false;
    cRBf* linked = LRBf_RBf(linkedFile);
    if (linked && linked->RBf_LinkingFile() == file && linked->RBf_LinkField() == field) {
        LRBf_Put_RecID(linkedFile, id);
    } else {
        // The linked record is not shown in this row (or through another link): the link
        // itself is set.
        const UInt link = id;
        setValue(file, field, id ? rValue(&link, 0, 2) : rValue(), nullptr);
        if (linked) LRBf_Put_RecID(linkedFile, id);
    }
    if (changed) *changed = true;
    return true;
}

bool cLRBf::setString(UInt file, UInt field, const std::wstring& text) {
    cStr s;
    s.Str_Cpy(text);
    return setValue(file, field, nullptr, &s, nullptr);
}

void cLRBf::setInt(UInt file, UInt field, Int value) {
    setValue(file, field, value == NilI ? rValue() : rValue(&value, 0, 2), nullptr);
}

void cLRBf::setLong(UInt file, UInt field, Long value) {
    setValue(file, field, value == NilL ? rValue() : rValue(&value, 0, 4), nullptr);
}

void cLRBf::setDouble(UInt file, UInt field, Double value) {
    setValue(file, field, IS_NilD(value) ? rValue() : rValue(&value, 0, 8), nullptr);
}

void cLRBf::setMoment(UInt file, UInt dayField, UInt minuteField, const rMoment& m) {
    setLong(file, dayField, m.day);
    setInt(file, minuteField, m.minute);
}

void cLRBf::setObj(UInt file, UInt field, const cObj* object) {
    cRBf* b = LRBf_RBf(file);
    if (!b) {
        // Nothing takes it over: the reference it came with goes.
        DISP_Obj(object);
        return;
    }
    b->RBf_Put_Obj(field, object);
    b->RBf_Flag_Value_Mod(field);
}

void cLRBf::setImage(UInt file, UInt field, const cObj* image) {
    auto current = ZOV::RetainPointer<cObj>::Adopt(cloneObj(file, field));
    if (!current && !image) return;
    if (current && sShowTip && !sShowTip->ShowTip(kReplaceImageTip)) return;
    // setObj takes over a reference of its own.
    RETAIN_Obj(image);
    setObj(file, field, image);
}

bool cLRBf::isValueModified(UInt file, UInt field) const {
    cRBf* b = LRBf_RBf(file);
    return b && b->isValueModified(field);
}

// Defaults and calculations.

void cLRBf::initDefaultValues(UInt file) { LRBf_Init_Defaults(file, false); }

void cLRBf::initDefaultValuesAndCalculations(UInt file) { LRBf_Init_Defaults(file, true); }

void cLRBf::LRBf_Init_Defaults(UInt file, bool withCalculations) {
    cFileObj* fo = mDB && file ? mDB->DB_File(file) : nullptr;
    if (!fo) return;
    const CalcWalk walk(*this);
    if (LRBf_Init_Defaults_Planned(file, withCalculations)) return;
    const DefaultsFields custom(mDB->DB_CalcMgr(), file), app(mDB->DB_AppDynCalcMgr(), file);
    LRBf_Init_Defaults_From(file, withCalculations, 1, custom, app);
}

void cLRBf::LRBf_Init_Defaults_From(UInt file, bool withCalculations, Long first,
                                    const DefaultsFields& custom, const DefaultsFields& app) {
    cFileObj* fo = mDB->DB_File(file);
    if (!fo) return;
    for (Long p = first; p <= fo->File_NumFldPositions(); ++p) {
        const UInt id = fo->File_Fld_ID(p);
        cFld* f = fo->File_Fld(id);
        if (!f) continue;
        rValue current, deflt;
        // Most fields have no default: their value need not be read.
        if (f->Fld_DBDflVal()) getValue(file, id, true, current);
        if (f->Fld_DBDflVal() && f->Fld_Value_Empty(current) && f->Fld_Get_Default_Value(&deflt)) {
            // A default that is a new object is released when nothing takes it.
            auto made =
                ZOV::RetainPointer<cObj>::Adopt(f->Fld_Stores_Objects() ? ObjRef_Obj(deflt) : nullptr);
            if (setValue(file, id, HeldBytes(deflt).value(), nullptr)) made.release();
        }
        if (withCalculations) {
            if (custom.mayHave(mDB->DB_CalcMgr(), id)) walkUpdates(mDB->DB_CalcMgr(), false, file, id);
            if (app.mayHave(mDB->DB_AppDynCalcMgr(), id))
                walkUpdates(mDB->DB_AppDynCalcMgr(), true, file, id);
        }
    }
}

bool cLRBf::LRBf_Init_Defaults_Planned(UInt file, bool withCalculations) {
    if (!gDefaultsMemo) return false;
    cFileObj* fo = mDB->DB_File(file);
    cDBCalcMgr* customMgr = mDB->DB_CalcMgr();
    cDBCalcMgr* appMgr = mDB->DB_AppDynCalcMgr();
    FilePlan* plan = nullptr;
    for (FilePlan& p : gPlans)
        if (p.db == mDB && p.file == file) plan = &p;
    // The plan holds while the file has the same fields at the same places, with the same
    // defaults, and the managers the same tables.
    bool valid = plan && plan->fileObj == fo && plan->positions == fo->File_NumFldPositions() &&
                 plan->highestID == fo->File_Highest_FldID() && plan->custom->sameTable(customMgr) &&
                 plan->app->sameTable(appMgr);
    for (size_t i = 0; valid && i < plan->fields.size(); ++i) {
        const PlannedField& pf = plan->fields[i];
        valid = fo->File_Fld_ID(pf.position) == pf.id && fo->File_Fld(pf.id) == pf.field &&
                pf.field->Fld_DBDflVal() == pf.dflVal && IsFixedDefault(pf.field) == pf.fixed;
    }
    if (!valid) {
        if (!plan) plan = &gPlans.emplace_back();
        *plan = FilePlan();
        plan->db = mDB;
        plan->file = file;
        plan->fileObj = fo;
        plan->positions = fo->File_NumFldPositions();
        plan->highestID = fo->File_Highest_FldID();
        plan->custom.emplace(customMgr, file);
        plan->app.emplace(appMgr, file);
        for (Long p = 1; p <= plan->positions; ++p) {
            const UInt id = fo->File_Fld_ID(p);
            cFld* f = fo->File_Fld(id);
            if (!f) continue;
            PlannedField pf;
            pf.position = p;
            pf.id = id;
            pf.field = f;
            pf.dflVal = f->Fld_DBDflVal();
            pf.custom = plan->custom->has(id);
            pf.app = plan->app->has(id);
            if (!pf.dflVal && !pf.custom && !pf.app) continue;
            pf.fixed = IsFixedDefault(f);
            pf.current =
                pf.dflVal && pf.dflVal->DflVal_Kind() == cDBDflVal::kCurrent && !f->Fld_Stores_Objects();
            if (pf.fixed) {
                rValue deflt;
                pf.converts = f->Fld_Get_Default_Value(&deflt);
                pf.bytes = Bytes(deflt);
            }
            plan->fields.push_back(std::move(pf));
        }
    }
    // As the general walk, over only the fields that have something to do; should the entries
    // change a manager's table, the general walk takes over after the field that did it.
    const DefaultsFields& custom = *plan->custom;
    const DefaultsFields& app = *plan->app;
    cRBf* buffer = LRBf_RBf(file);
    const bool same = buffer && LRBf_Same_Fields(buffer, file);
    for (PlannedField& pf : plan->fields) {
        cFld* f = pf.field;
        if (pf.dflVal) {
            // As getValue, with the plan's field (the file's) where it is also the buffer's.
            rValue current;
            if (same)
                buffer->RBf_Get_Field_Value(pf.id, f, true, current);
            else
                getValue(file, pf.id, true, current);
            if (f->Fld_Value_Empty(current)) {
                if (pf.fixed) {
                    // As setValue, with the value just read and the plan's field (the file's).
                    if (pf.converts && buffer) PutOver(buffer, f, pf.id, current, Value(pf.bytes), same);
                } else if (pf.current && pf.dflVal->DflVal_Kind() == cDBDflVal::kCurrent) {
                    const rMoment now = cDateTime::DateTime_Cur_Moment();
                    if (!pf.madeCurrent || now != pf.currentMoment ||
                        pf.dflVal->DflVal_Selector() != pf.currentSelector) {
                        rValue deflt;
                        pf.currentConverts = f->Fld_Get_Default_Value(&deflt);
                        pf.currentBytes = Bytes(deflt);
                        pf.currentMoment = now;
                        pf.currentSelector = pf.dflVal->DflVal_Selector();
                        pf.madeCurrent = true;
                    }
                    if (pf.currentConverts) setValue(file, pf.id, Value(pf.currentBytes), nullptr);
                } else {
                    rValue deflt;
                    if (f->Fld_Get_Default_Value(&deflt)) {
                        auto made = ZOV::RetainPointer<cObj>::Adopt(
                            f->Fld_Stores_Objects() ? ObjRef_Obj(deflt) : nullptr);
                        if (setValue(file, pf.id, HeldBytes(deflt).value(), nullptr)) made.release();
                    }
                }
            }
        }
        if (withCalculations) {
            if (custom.mayHave(mDB->DB_CalcMgr(), pf.id)) walkUpdates(mDB->DB_CalcMgr(), false, file, pf.id);
            if (app.mayHave(mDB->DB_AppDynCalcMgr(), pf.id))
                walkUpdates(mDB->DB_AppDynCalcMgr(), true, file, pf.id);
            if (!custom.sameTable(mDB->DB_CalcMgr()) || !app.sameTable(mDB->DB_AppDynCalcMgr())) {
                LRBf_Init_Defaults_From(file, withCalculations, pf.position + 1, custom, app);
                return true;
            }
        }
    }
    return true;
}

namespace {
// Count lines copied into place when they are at most N, into a block of their own when more:
// every record entered copies its modified fields and their update lists.
template <class T, size_t N>
class InlineLines {
public:
    InlineLines(const InlineLines&) = delete;
    InlineLines& operator=(const InlineLines&) = delete;
    const T* begin() const { return mCount > N ? mMore.data() : mInline; }
    const T* end() const { return begin() + mCount; }

protected:
    InlineLines() = default;
    // Room for count lines, to be filled by the caller.
    T* room(size_t count) {
        mCount = count;
        if (count <= N) return mInline;
        mMore.resize(count);
        return mMore.data();
    }

private:
    T mInline[N];
    std::vector<T> mMore;
    size_t mCount = 0;
};

// A copy of a buffer's modified fields (the walks over them mark more).
class FieldsCopy : public InlineLines<UInt, 64> {
public:
    explicit FieldsCopy(const std::vector<UInt>& fields) {
        if (!fields.empty()) std::memcpy(room(fields.size()), fields.data(), fields.size() * sizeof(UInt));
    }
};
}  // namespace

void cLRBf::updateCalculations() {
    if (!mDB) return;
    const CalcWalk walk(*this);
    for (Long i = mFiles->mNumLines; i >= 1; --i) {
        const UInt file = VLT_UInt(mFiles.get(), i);
        cRBf* b = LRBf_RBf(file);
        if (!b || !b->RBf_Mod()) continue;
        // The updates add to the set while it is walked.
        const FieldsCopy fields(b->RBf_Modified_Fields_Kept());
        // Most modified fields have no line in either manager's table, and their walks run
        // nothing: the marks that the walks read are taken here, again after each walk (which may
        // change a table).
        const std::vector<bool>* custom = nullptr;
        const std::vector<bool>* app = nullptr;
        bool marked = false, filtered = false;
        const auto mark = [&] {
            marked = true;
            // Marks made for the one manager may take the place of the other's: taken again
            // until neither is made, else every field is walked.
            for (int tries = 0; tries < 3; ++tries) {
                const uint64_t made = tLineMarksMade;
                custom = FileMarksOf(mDB->DB_CalcMgr(), file);
                app = FileMarksOf(mDB->DB_AppDynCalcMgr(), file);
                if ((filtered = made == tLineMarksMade)) return;
            }
        };
        for (UInt field : fields) {
            if (!marked) mark();
            if (!filtered || Marked(custom, field)) {
                walkUpdates(mDB->DB_CalcMgr(), false, file, field);
                mark();
            }
            if (!filtered || Marked(app, field)) {
                walkUpdates(mDB->DB_AppDynCalcMgr(), true, file, field);
                marked = false;
            }
        }
    }
}

namespace {
// The (file, field) lines of the manager's update list of (file, field), copied (the updates
// they lead to may change the list). Every value of a new record asks for one: a short list
// stays in place, without a block of its own.
class UpdateList : public InlineLines<rFldOrdTL, 16> {
public:
    UpdateList(cDBCalcMgr* manager, UInt file, UInt field) {
        const cVLT* table = manager ? manager->DBCalcMgr_FileFld_UpdateTbl(file, field) : nullptr;
        const size_t count = table && table->mNumLines > 0 ? size_t(table->mNumLines) : 0;
        rFldOrdTL* lines = room(count);
        for (size_t i = 0; i < count; ++i)
            lines[i] = {VLT_UInt(table, Long(i) + 1, 0), VLT_UInt(table, Long(i) + 1, 2)};
    }
};
}  // namespace

void cLRBf::updateCalculationsForModifiedValue(cDBCalcMgr* manager, UInt file, UInt field) {
    for (const rFldOrdTL& line : UpdateList(manager, file, field))
        if (line.file == file) updateCalculationValue(file, line.field);
}

void cLRBf::updateAppCalculationsForModifiedValue(cDBCalcMgr* manager, UInt file, UInt field) {
    for (const rFldOrdTL& line : UpdateList(manager, file, field)) {
        if (line.file != file) continue;
        updateCalculationValue(file, line.field);
        updateCalculationsForModifiedValue(mDB ? mDB->DB_CalcMgr() : nullptr, file, line.field);
    }
}

// An update list run again at once, from where its run left every buffer of the thread (nothing
// changed since, not even a modified mark) and with the same tables, works every calculation out
// from what it was worked out from the first time, and puts the same values where they are,
// when no calculation is worked out from one that the run put after it (or from itself), as the
// tables tell: each reads what it read then. Then the run is taken as run again. A calculation
// that reads the current moment allows it while the clock's second and the document's moment
// stayed the same from the start of the first run; one that reads another setting of file 0
// (the week start, the work hours, the duration settings) never allows it, nor a run that met
// the depth limit.
void cLRBf::walkUpdates(cDBCalcMgr* manager, bool app, UInt file, UInt field) {
    const auto run = [&] {
        if (app)
            updateAppCalculationsForModifiedValue(manager, file, field);
        else
            updateCalculationsForModifiedValue(manager, file, field);
    };
    // Without lines the list runs nothing.
    if (!manager || !HasUpdateLine(manager, file, field)) return;
    const cVLT* list = manager->DBCalcMgr_FileFld_UpdateTbl(file, field);
    if (!list || list->mNumLines <= 0) return;
    if (mCalcWalks == 0 || mTracing || !gTakeRepeatedUpdatesAsRun || !mDB) {
        run();
        return;
    }
    if (!mLastRound) mLastRound = std::make_unique<CalcRound>();
    CalcRound& r = *mLastRound;
    cDBCalcMgr* custom = mDB->DB_CalcMgr();
    cDBCalcMgr* appMgr = mDB->DB_AppDynCalcMgr();
    bool again = r.valid && r.manager == manager && r.app == app && r.file == file && r.depth == mCalcDepth &&
                 !r.limited && cRBf::RBf_Changes() == r.end && r.customSerial == SerialOf(custom) &&
                 r.appSerial == SerialOf(appMgr);
    // Under the same serials the list run then is still the manager's, as it was.
    again = again && (r.list == list ||
                      (r.list->mNumLines == list->mNumLines && r.list->mSizeLine == list->mSizeLine &&
                       std::memcmp(r.list->mLinesHdl, list->mLinesHdl,
                                   size_t(list->mNumLines) * size_t(list->mSizeLine)) == 0));
    if (again && r.again == CalcRound::Again::Unknown) {
        r.again = CalcRound::Again::Same;
        for (size_t i = 0; i < r.put.size() && r.again != CalcRound::Again::Differs; ++i)
            for (const rFldOrdTL& source : SourcesOf(custom, appMgr, r.put[i].file, r.put[i].field)) {
                if (source.file == 0 && source.field == kPseudoFld_Moment) {
                    r.again = CalcRound::Again::SameAtTheSameMoment;
                    continue;
                }
                bool putAfter = source.file == 0;
                for (size_t j = i; !putAfter && j < r.put.size(); ++j)
                    putAfter = r.put[j].file == source.file && r.put[j].field == source.field;
                if (putAfter) {
                    r.again = CalcRound::Again::Differs;
                    break;
                }
            }
    }
    if (again && r.again == CalcRound::Again::SameAtTheSameMoment)
        again = r.seconds[0] == r.seconds[1] && r.seconds[1] == cDateTime::DateTime_Cur_Seconds() &&
                r.moments[0] == r.moments[1] && r.moments[1] == mDB->DB_Moment();
    if (again && r.again != CalcRound::Again::Differs) return;
    r.valid = false;
    r.manager = manager;
    r.app = app;
    r.file = file;
    r.depth = mCalcDepth;
    r.customSerial = SerialOf(custom);
    r.appSerial = SerialOf(appMgr);
    r.list = list;
    r.put.clear();
    r.limited = false;
    r.again = CalcRound::Again::Unknown;
    r.seconds[0] = cDateTime::DateTime_Cur_Seconds();
    r.moments[0] = mDB->DB_Moment();
    struct Tracing {
        cLRBf* row;
        ~Tracing() { row->mTracing = nullptr; }
    } tracing{this};
    mTracing = &r;
    run();
    r.seconds[1] = cDateTime::DateTime_Cur_Seconds();
    r.moments[1] = mDB->DB_Moment();
    r.end = cRBf::RBf_Changes();
    r.valid = true;
}

void cLRBf::updateCalculationValue(UInt file, UInt field) {
    cFld* f = mDB ? mDB->DB_Fld(file, field) : nullptr;
    cRBf* b = LRBf_RBf(file);
    if (!f) return;
    if (mCalcDepth >= kMaxCalcDepth) {
        if (mTracing) mTracing->limited = true;
        W_Bug("cLRBf::updateCalculationValue - calculations depend on each other in a loop", Long(file),
              Long(field));
        return;
    }
    std::u16string text;
    HeldBytes bytes;
    if (f->FieldType() == FldTyp_Calculation) {
        cDBFldCalc* calc = static_cast<cCalculationFld*>(f)->CalculationFld_Calc();
        if (!calc) return;
        cCalcAtom atom(calc->Calculation_TypeOnly());
        if (!calc->DBFldCalc_Evaluate_From_LRBf(this, &atom)) return;
        if (atom.CalcAtom_DataType() == DTyp_Text) {
            const cStr* t = atom.CalcAtom_Text();
            for (Long k = 0; t && k < t->Str_Length(); ++k) text.push_back(char16_t(t->Str_Chr_At_Pos(k)));
            bytes.assign(reinterpret_cast<const char*>(text.data()), text.size() * 2);
        } else {
            const rValue v =
                f->Fld_Conv_Dbl_To_Val(atom.CalcAtom_IsEmpty(false) ? NilD : atom.CalcAtom_Value());
            if (!v.empty()) bytes.assign(v.bytes(), size_t(v.size));
        }
    } else if (f->Fld_Is_Calculation() && f->FieldType() != FldTyp_RevLink) {
        // The reverse-link field's result is a table object, not value bytes.
        cCalcFld* calc = f->Fld_As_CalcFld();
        if (!calc) return;
        const rValue v = calc->CalcFld_Calculate_Value(LRBf_RecID(file), false, this);
        if (!v.empty()) bytes.assign(v.bytes(), size_t(v.size));
    } else {
        return;
    }
    if (!b) return;
    b->RBf_Put_Value(field, bytes.value());
    b->RBf_Flag_Value_Mod(field);
    if (mTracing) mTracing->put.push_back({file, field});
    ++mCalcDepth;
    updateCalculationsForModifiedValue(mDB->DB_CalcMgr(), file, field);
    updateAppCalculationsForModifiedValue(mDB->DB_AppDynCalcMgr(), file, field);
    --mCalcDepth;
}

void cLRBf::updateNonFileCalculations(cRBf* buffer) {
    if (!buffer) return;
    const FieldsCopy fields(buffer->RBf_Modified_Fields_Kept());
    for (UInt field : fields) handleNonFileCalculations(buffer->RBf_FileID(), field, buffer->RBf_RecID());
}

// Writing back and deleting.

bool cLRBf::LRBf_RecIDs_Left() const {
    for (Long i = 1; i <= mFiles->mNumLines; ++i) {
        cRBf* b = LRBf_RBf(VLT_UInt(mFiles.get(), i));
        if (b && b->RBf_Mod() && !b->RBf_Can_Get_RecID()) return false;
    }
    return true;
}

bool cLRBf::enter() {
    if (!isModified()) return true;
    if (!mDB) return false;
    validateRecord();
    LRBf_Take_AffRecs();
    Int err = 0;
    try {
        err = LRBf_Enter_Records();
    } catch (const std::exception& e) {
        W_Bug((std::string("cLRBf::enter - ") + e.what()).c_str());
        err = kErr_NoRecID;
    }
    if (err == kErr_NoRecID) {
        LRBf_Keep_AffRecs();
        return false;
    }
    if (mRpt) mRpt->updateReport(this);
    LRBf_Keep_AffRecs();
    LRBf_Update_Entered_RBfs();
    mDB->DB_Flag_Mod(true, nullptr);
    return err == 0;
}

void cLRBf::LRBf_Take_AffRecs() {
    mAffRecs.reset();
    // Entering one record after another, a row makes the same few tables each time.
    if (mAffRecsKept && mAffRecsKept->retainCount() == 1) {
        mAffRecs = std::move(mAffRecsKept);
        for (Long i = 1; i <= mAffRecs->mNumLines; ++i)
            if (auto* table = static_cast<cVLT*>(mAffRecs->Get_Obj(i))) table->Set_NumLines(0, true, true);
        return;
    }
    mAffRecsKept.reset();
    mAffRecs.adopt(cDB::DB_Build_LkRecTbl());
}

void cLRBf::LRBf_Keep_AffRecs() {
    mAffRecsKept = std::move(mAffRecs);
    mAffRecs.reset();
}

Int cLRBf::LRBf_Enter_Records() {
    if (!mDB) return 0;
    const bool calculate = !mDeleteRow && !isSuspendCalculations();
    if (calculate) updateCalculations();
    // A row is never half entered for want of an id.
    if (!mDeleteRow && !LRBf_RecIDs_Left()) return kErr_NoRecID;
    Int first = 0;
    for (Long i = mFiles->mNumLines; i >= 1; --i) {
        const UInt file = VLT_UInt(mFiles.get(), i);
        cRBf* b = LRBf_RBf(file);
        if (!b) continue;
        // The master record of a row being deleted goes even when it had no value to empty.
        const bool deleteMaster = mDeleteRow && file == mMasterFile && b->RBf_OldRecID() != 0;
        if (!b->RBf_Mod() && !deleteMaster) continue;
        if (mDeleteRow) {
            LRBf_Delete_Rec(b);
        } else {
            const Int err = LRBf_Enter_Rec(b);
            if (err && !first) first = err;
        }
        if (calculate) updateNonFileCalculations(b);
        b->RBf_Flag_Not_Mod();
    }
    return first;
}

Int cLRBf::LRBf_Enter_Rec(cRBf* buffer) {
    if (!buffer || !mDB) return 0;
    const bool existed = buffer->RBf_Exists();
    const Int err = buffer->RBf_Enter_Rec();
    const UInt file = buffer->RBf_FileID();
    const UInt record = buffer->RBf_RecID();
    if (file == mMasterFile) mMasterRecord = record;
    if (record == 0) return err;
    if (existed) {
        if (mAffRecs) mDB->DB_Build_Linked_Record_Tables(file, record, mAffRecs.get());
    } else {
        if (buffer->RBf_LinkingFile()) {
            const UInt id = record;
            setValue(buffer->RBf_LinkingFile(), buffer->RBf_LinkField(), rValue(&id, 0, 2), nullptr);
        }
        cDB::DB_Add_Linked_Record(file, record, mAffRecs.get());
    }
    return err;
}

void cLRBf::LRBf_Delete_Rec(cRBf* buffer) {
    if (!buffer || !mDB) return;
    buffer->RBf_Delete_Rec();
    if (buffer->RBf_FileID() == mMasterFile) mMasterRecord = 0;
    mDB->DB_Delete_Record(buffer->RBf_FileID(), buffer->RBf_OldRecID(), mAffRecs.get(), nullptr);
    if (buffer->RBf_LinkingFile())
        setValue(buffer->RBf_LinkingFile(), buffer->RBf_LinkField(), rValue(), nullptr);
}

void cLRBf::LRBf_Update_Entered_RBfs() {
    mDeleteRow = false;
    for (Long i = 1; i <= mRBfs->mNumLines; ++i) {
        auto* b = static_cast<cRBf*>(mRBfs->Get_Obj(i));
        if (!b) continue;
        const UInt record = b->RBf_RecID();
        b->RBf_Set_Exists(record != 0 && mDB && mDB->DB_File(b->RBf_FileID()) &&
                          !mDB->DB_File_Record_Free(b->RBf_FileID(), record, nullptr));
        b->RBf_Set_Delete(false);
        b->RBf_VDate_OldVals();
    }
}

void cLRBf::deleteRecord() {
    for (Long i = 1; mDB && i <= mFiles->mNumLines; ++i) {
        const UInt file = VLT_UInt(mFiles.get(), i);
        cFileObj* fo = mDB->DB_File(file);
        cRBf* b = LRBf_RBf(file);
        if (!fo || !b) continue;
        for (Long p = 1; p <= fo->File_NumFldPositions(); ++p) {
            const UInt id = fo->File_Fld_ID(p);
            cFld* f = fo->File_Fld(id);
            if (!f) continue;
            if (f->FieldType() == FldTyp_Link)
                LRBf_Put_RecID(static_cast<cLinkFld*>(f)->LinkFld_LinkedFileID(), 0);
            else
                b->RBf_Delete_Value(id);
        }
    }
    mDeleteRow = true;
}

// Stored form, after the object record header:
//   Int   version 10
//   UInt  master file id, UInt master record id
//   Long  number of files of the row, then each file id (UInt)
//   Long  number of lines of the buffer table, then for each line from 1 a presence word
//         (DataRef) and, when it is not 0, that line's record buffer record
//   Bool  delete row
Int cLRBf::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kLRBfVersion))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mMasterFile))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mMasterRecord))) return err;
    if ((err = stream->RWBf_Apnd_Long(mFiles->mNumLines))) return err;
    for (Long i = 1; i <= mFiles->mNumLines; ++i)
        if ((err = stream->RWBf_Apnd_UInt(VLT_UInt(mFiles.get(), i)))) return err;
    if ((err = stream->RWBf_Apnd_Long(mRBfs->mNumLines))) return err;
    for (Long i = 1; i <= mRBfs->mNumLines; ++i) {
        cObj* b = mRBfs->Get_Obj(i);
        if ((err = stream->RWBf_Apnd_DataRef(b))) return err;
        if (b && (err = APND_Obj(b, stream))) return err;
    }
    return stream->RWBf_Apnd_Bool(Bool(mDeleteRow));
}

Int cLRBf::Obj_GetFrom_RWBf(cRWBf* stream) {
    // The files and buffers change below: until they are indexed again they are searched.
    mRBfByFile.clear();
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    Long count = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    if ((err = stream->RWBf_Get_UInt(mMasterFile))) return err;
    if ((err = stream->RWBf_Get_UInt(mMasterRecord))) return err;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    if (count < 0 || count > Long(MaxUI) || count > stream->RWBf_Bytes_Left() / 2) return DB_Refuse(stream);
    mFiles->Set_NumLines(count);
    for (Long i = 1; i <= count; ++i) {
        UInt id = 0;
        if ((err = stream->RWBf_Get_UInt(id))) return err;
        mFiles->Put_LDataPtr(i, &id);
    }
    if ((err = stream->RWBf_Get_Long(count))) return err;
    if (count < 0 || count > Long(MaxUI) || count > stream->RWBf_Bytes_Left() / 4) return DB_Refuse(stream);
    mRBfs->Disp_Lines();
    for (Long i = 1; i <= count; ++i) {
        Long present = 0;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        if (!present) continue;
        cObj* b = stream->RWBf_Get_Obj(LRBf_Build_RBf(UInt(i)));
        if (!b) return DB_Read_Err(stream);
        mRBfs->Put_Obj(i, b);
    }
    LRBf_Index_RBfs();
    return stream->RWBf_Get_Bool(mDeleteRow);
}

cSRptLRBf::cSRptLRBf(cDB* db, UInt masterFile) : cLRBf(db, masterFile) {}

void cSRptLRBf::detach() {
    cLRBf::detach();
    mDisplayLine = 0;
    mOldDisplayLine = 0;
}

bool cSRptLRBf::isModified() const { return mDisplayLine != mOldDisplayLine || cLRBf::isModified(); }

// Stored form: the row edit buffer's, then Long display line and Long old display line.
Int cSRptLRBf::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cLRBf::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Long(mDisplayLine))) return err;
    return stream->RWBf_Apnd_Long(mOldDisplayLine);
}

Int cSRptLRBf::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cLRBf::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Long(mDisplayLine))) return err;
    return stream->RWBf_Get_Long(mOldDisplayLine);
}
