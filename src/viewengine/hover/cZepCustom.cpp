#include "viewengine/hover/cZepCustom.h"

#include <algorithm>
#include <cstring>

#include "core/obj/RetainPointer.h"
#include "core/stream/cAppDRWBf.h"
#include "core/table/cVLT.h"

cZepCustomMgr* cZepCustomMgr::mMgr = nullptr;

namespace {
constexpr Int kFolders[] = {8, 6, 3};
}

cZepCustom::~cZepCustom() {
    DISP_Obj(mAll);
    DISP_Obj(mCur);
}

Long cZepCustom::ZepCustom_All_NumLines() const { return mAll ? mAll->mNumLines : 0; }
Long cZepCustom::ZepCustom_Cur_NumLines() const { return mCur ? mCur->mNumLines : 0; }

void cZepCustom::ZepCustom_Add(UInt line, UInt position) {
    if (!mAll || !mCur || line < 1 || line > mAll->mNumLines) return;
    std::vector<char> buf(size_t(mAll->mSizeLine));
    mAll->GetDel_LData(line, buf.data());
    const Long at = position == 0 || position > mCur->mNumLines ? mCur->mNumLines + 1 : position;
    mCur->Ins_LDataPtr(at, buf.data());
}

void cZepCustom::ZepCustom_Remove(UInt line, UInt position) {
    if (!mAll || !mCur || line < 1 || line > mCur->mNumLines) return;
    std::vector<char> buf(size_t(mCur->mSizeLine));
    mCur->GetDel_LData(line, buf.data());
    const Long at = position == 0 || position > mAll->mNumLines ? mAll->mNumLines + 1 : position;
    mAll->Ins_LDataPtr(at, buf.data());
    ZepCustom_Sort();
}

void cZepCustom::ZepCustom_Shift(UInt line, UInt position) {
    if (!mCur || line < 1 || line > mCur->mNumLines || position == 0) return;
    std::vector<char> buf(size_t(mCur->mSizeLine));
    mCur->GetDel_LData(line, buf.data());
    const Long at = position > mCur->mNumLines ? mCur->mNumLines + 1 : position;
    mCur->Ins_LDataPtr(at, buf.data());
}

void cZepCustom::ZepCustom_Clear() {
    for (Long i = ZepCustom_Cur_NumLines(); i >= 1; --i) ZepCustom_Remove(UInt(i), 0);
}

// Record (folder, ZepCustom_AppD_Type, ZepCustom_AppD_ID), an object stream:
//   the kind's version part (ZepCustom_Apnd_Version)
//   Bool  enabled
//   UInt  count of available lines, then each line (ZepCustom_Apnd_All_Line)
//   UInt  count of chosen lines, then each line (ZepCustom_Apnd_Cur_Line)
void cZepCustom::ZepCustom_Read() {
    bool ok = false;
    if (mAll && mCur) {
        // The first of folders 8, 6 and 3 that holds the record.
        for (Int folder : kFolders) {
            auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(
                AppDRWBf_Init_New(new cAppDRWBf, folder, ZepCustom_AppD_Type(), ZepCustom_AppD_ID()));
            if (!s || s->RWBf_Load_Blk() != 0) continue;
            Bool enabled = 1;
            UInt n = 0;
            ok = ZepCustom_Get_Version(s.get()) && s->RWBf_Get_Bool(enabled) == 0 && s->RWBf_Get_UInt(n) == 0;
            for (UInt i = 0; ok && i < n; ++i) ok = ZepCustom_Get_All_Line(s.get());
            ok = ok && s->RWBf_Get_UInt(n) == 0;
            for (UInt i = 0; ok && i < n; ++i) ok = ZepCustom_Get_Cur_Line(s.get());
            if (ok) mEnabled = enabled != 0;
            break;
        }
    }
    // A record never saved, damaged or of another version gives the defaults as a whole.
    if (!ok) ZepCustom_Reset();
}

void cZepCustom::ZepCustom_Save() {
    if (!mAll || !mCur) return;
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(
        AppDRWBf_Init_New(new cAppDRWBf, kAppDataFolder, ZepCustom_AppD_Type(), ZepCustom_AppD_ID()));
    if (!s) return;
    s->RWBf_Build_BfBlkHdl();
    Int err = ZepCustom_Apnd_Version(s.get());
    if (!err) err = s->RWBf_Apnd_Bool(Bool(mEnabled));
    if (!err) err = s->RWBf_Apnd_UInt(UInt(mAll->mNumLines));
    for (Long i = 1; !err && i <= mAll->mNumLines; ++i) err = ZepCustom_Apnd_All_Line(s.get(), i);
    if (!err) err = s->RWBf_Apnd_UInt(UInt(mCur->mNumLines));
    for (Long i = 1; !err && i <= mCur->mNumLines; ++i) err = ZepCustom_Apnd_Cur_Line(s.get(), i);
    if (err || !s->AppDRWBf_Build_Data()) return;
    const UInt id = mID;
    // This object is deleted here: the manager rebuilds the id from the stored record.
    if (cZepCustomMgr::mMgr) cZepCustomMgr::mMgr->ZepCustomMgr_Reload_Custom(id);
}

bool cZepCustom::ZepCustom_Load(cVLT** out) {
    if (!out) return false;
    *out = nullptr;
    if (!mAll || !mCur) {
        ZepCustom_Build_All();
        ZepCustom_Build_Cur();
        ZepCustom_Read();
    }
    if (!mCur) return false;
    *out = static_cast<cVLT*>(mCur->Clone());
    return *out != nullptr;
}

// ---- 32-bit codes ----

void cLongZepCustom::ZepCustom_Build_All() {
    DISP_Obj(mAll);
    mAll = new cVLT(4);
}

void cLongZepCustom::ZepCustom_Build_Cur() {
    DISP_Obj(mCur);
    mCur = new cVLT(4);
}

Long cLongZepCustom::allCode(Long i) const {
    Long v = 0;
    if (mAll && i >= 1 && i <= mAll->mNumLines) mAll->Get_LData(i, &v);
    return v;
}

Long cLongZepCustom::curCode(Long i) const {
    Long v = 0;
    if (mCur && i >= 1 && i <= mCur->mNumLines) mCur->Get_LData(i, &v);
    return v;
}

Int cLongZepCustom::ZepCustom_Apnd_All_Line(cAppDRWBf* s, Long i) { return s->RWBf_Apnd_Long(allCode(i)); }
Int cLongZepCustom::ZepCustom_Apnd_Cur_Line(cAppDRWBf* s, Long i) { return s->RWBf_Apnd_Long(curCode(i)); }

bool cLongZepCustom::ZepCustom_Get_All_Line(cAppDRWBf* s) {
    Long v = 0;
    if (!mAll || s->RWBf_Get_Long(v) != 0) return false;
    mAll->Ins_LDataPtr(mAll->mNumLines + 1, &v);
    return true;
}

bool cLongZepCustom::ZepCustom_Get_Cur_Line(cAppDRWBf* s) {
    Long v = 0;
    if (!mCur || s->RWBf_Get_Long(v) != 0) return false;
    mCur->Ins_LDataPtr(mCur->mNumLines + 1, &v);
    return true;
}

void cLongZepCustom::ZepCustom_Sort() {
    if (!mAll) return;
    for (Long i = 1; i <= mAll->mNumLines; ++i)
        for (Long j = i + 1; j <= mAll->mNumLines; ++j) {
            const Long a = allCode(i), b = allCode(j);
            if (b < a) {
                mAll->Put_LDataPtr(i, &b);
                mAll->Put_LDataPtr(j, &a);
            }
        }
}

// ---- The manager ----

cZepCustomMgr::~cZepCustomMgr() {
    if (mMgr == this) mMgr = nullptr;
}

void cZepCustomMgr::ZepCustomMgr_Init(cZepCustomMgr* manager) {
    if (!manager) return;
    if (mMgr && mMgr != manager) delete mMgr;
    mMgr = manager;
    manager->ZepCustomMgr_Build_Cache();
}

cZepCustom* cZepCustomMgr::ZepCustomMgr_Get_Custom(UInt id, bool build) {
    if (id == 0) return nullptr;
    if (id <= mCache.size() && mCache[id - 1]) return mCache[id - 1].get();
    return build ? ZepCustomMgr_Build_Custom(id) : nullptr;
}

cZepCustom* cZepCustomMgr::ZepCustomMgr_Build_Custom(UInt id) {
    if (id == 0) return nullptr;
    cZepCustom* c = ZepCustomMgr_Create_Custom(id);
    if (!c) return nullptr;
    c->setID(id);
    c->ZepCustom_Build_All();
    c->ZepCustom_Build_Cur();
    c->ZepCustom_Read();
    if (mCache.size() < id) mCache.resize(id);
    mCache[id - 1].reset(c);
    if (std::find(mKnown.begin(), mKnown.end(), id) == mKnown.end()) mKnown.push_back(id);
    return c;
}

bool cZepCustomMgr::ZepCustomMgr_Load_Custom(UInt id, cVLT** out) {
    if (out) *out = nullptr;
    if (id == 0) return false;
    cZepCustom* c = ZepCustomMgr_Get_Custom(id, true);
    if (!c || !c->enabled()) return false;
    return c->ZepCustom_Load(out);
}

cZepCustom* cZepCustomMgr::ZepCustomMgr_Reload_Custom(UInt id) {
    if (id == 0) return nullptr;
    if (id <= mCache.size()) mCache[id - 1].reset();
    return ZepCustomMgr_Build_Custom(id);
}

void cZepCustomMgr::ZepCustomMgr_Flush_Cache() {
    for (UInt id = 1; id <= mCache.size(); ++id)
        if (cZepCustom* c = ZepCustomMgr_Get_Custom(id, true)) c->ZepCustom_Save();
}

UInt cZepCustomMgr::ZepCustomMgr_Pos_to_ID(UInt position) const {
    return position >= 1 && position <= mKnown.size() ? mKnown[position - 1] : UInt(0);
}

UInt cZepCustomMgr::ZepCustomMgr_ID_to_Pos(UInt id) const {
    const auto it = std::find(mKnown.begin(), mKnown.end(), id);
    return it == mKnown.end() ? UInt(0) : UInt(it - mKnown.begin() + 1);
}
