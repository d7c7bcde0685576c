#include "views/schedule/find/cFindParams.h"

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"

cFindParams* wFindParams = nullptr;

cFindParams::cFindParams() { FindParams_INIT(); }

cFindParams::~cFindParams() = default;

void cFindParams::FindParams_INIT() {
    mFindText = std::make_unique<cStr>();
    mReplaceText = std::make_unique<cStr>();
    mMatchCase = false;
    mWholeWords = false;
    mWrapAround = true;
    mSearchCells = true;
    mSearchTextBlocks = false;
    mCurrentColumnOnly = false;
    mMatchMode = kMatchContains;
    mSpare = false;
}

void cFindParams::FindParams_Set_FindText(const cStr& text) { mFindText->Str_Cpy(&text); }
void cFindParams::FindParams_Set_ReplaceText(const cStr& text) { mReplaceText->Str_Cpy(&text); }

// Record after the object header, in the writer's byte order:
//   UInt  version (3)
//   cStr  find text      (UInt 1, Long byte count, UTF-16 units)
//   cStr  replace text
//   Bool  match case, whole words, wrap around, search cells, search text blocks,
//         current column only
//   Char  match mode (signed)
//   Bool  spare flag
Int cFindParams::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cObj::Obj_ApndTo_RWBf(s);
    if (!err) err = s->RWBf_Apnd_UInt(kClassVersion);
    if (!err) err = mFindText->Str_ApndTo_RWBf(s);
    if (!err) err = mReplaceText->Str_ApndTo_RWBf(s);
    for (bool flag :
         {mMatchCase, mWholeWords, mWrapAround, mSearchCells, mSearchTextBlocks, mCurrentColumnOnly})
        if (!err) err = s->RWBf_Apnd_Bool(Bool(flag));
    if (!err) err = s->RWBf_Apnd_Char(Char(uint8_t(mMatchMode)));
    if (!err) err = s->RWBf_Apnd_Bool(Bool(mSpare));
    return err;
}

Int cFindParams::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cObj::Obj_GetFrom_RWBf(s);
    UInt version = 0;
    if (!err) err = s->RWBf_Get_UInt(version);
    if (!err) err = mFindText->Str_GetFrom_RWBf(s);
    if (!err) err = mReplaceText->Str_GetFrom_RWBf(s);
    for (bool* flag :
         {&mMatchCase, &mWholeWords, &mWrapAround, &mSearchCells, &mSearchTextBlocks, &mCurrentColumnOnly})
        if (!err) err = s->RWBf_Get_Bool(*flag);
    Char mode = 0;
    if (!err) err = s->RWBf_Get_Char(mode);
    if (!err) mMatchMode = int8_t(mode);
    if (!err) err = s->RWBf_Get_Bool(mSpare);
    return err;
}

cFindParams* cFindParams::FindParams_DUPLICATE() const {
    auto stream =
        ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    if (!stream || !stream->RWBf_Data()) return nullptr;
    // Writing changes nothing of the settings; the stream interface is not const.
    if (const_cast<cFindParams*>(this)->Obj_ApndTo_RWBf(stream.get()) != 0) return nullptr;
    return static_cast<cFindParams*>(stream->RWBf_Get_Obj(new cFindParams));
}
