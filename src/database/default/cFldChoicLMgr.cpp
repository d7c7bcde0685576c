/*
 * Keeps the texts of a field's choice list and decides by mKind how a text is judged and which
 * control is built. The texts are numbered from 1, and removing empty ones renumbers those behind
 * them. Pop-up lists are logged and turned down in use, while the reader changes them into
 * drop-down lists. Controls come from one builder shared by all managers, which must be set before
 * the first one is asked for. The clipboard calls work on the same list, one line for each text.
 */
#include "database/default/cFldChoicLMgr.h"

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "database/db/detail/DBCopy.h"
#include "database/db/detail/DBStream.h"
#include "database/host/IChoicLstBuilderHost.h"

namespace {
constexpr Int kChoicLMgrVersion = 4;
// Held without ownership: nothing here deletes it, and while it is null no control is built.
IChoicLstBuilderHost* sBuilder = nullptr;
}  // namespace

void ChoicLstBuilderHost_Set(IChoicLstBuilderHost* builder) { sBuilder = builder; }
IChoicLstBuilderHost* ChoicLstBuilderHost_Get() { return sBuilder; }

cFldChoicLMgr::cFldChoicLMgr() : mChoices(ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst)) {}

cFldChoicLMgr::~cFldChoicLMgr() = default;

Int cFldChoicLMgr::ObjectType() const { return kObjectType; }

cObj* cFldChoicLMgr::NewSameClassObject() const { return new cFldChoicLMgr; }

void cFldChoicLMgr::FldChoicLMgr_RemoveEmpty() {
    if (!mChoices) return;
    cStr text;
    // Runs backwards because a deletion moves the later texts down. With "a", "", "", "b" a
    // forward run would delete text 2, go on to 3, now "b", and miss the second empty one.
    for (Long i = mChoices->StrLst_Count(); i >= 1; --i)
        if (mChoices->StrLst_Get_Str(i, &text)->Str_Empty()) mChoices->StrLst_Delete_Str(i);
}

// With removeEmpty the list itself changes, so numbers obtained before the call may point at other
// texts.
Long cFldChoicLMgr::FldChoicLMgr_NumChoices(bool removeEmpty) {
    if (removeEmpty) FldChoicLMgr_RemoveEmpty();
    return mChoices ? mChoices->StrLst_Count() : 0;
}

void cFldChoicLMgr::FldChoicLMgr_Get_Str(cStr* out, Int n) const {
    if (!out) return;
    if (mChoices)
        mChoices->StrLst_Get_Str(n, out);
    else
        out->Str_Cpy("");
}

void cFldChoicLMgr::FldChoicLMgr_Set_Str(cStr* text, Int n) {
    if (mChoices && text) mChoices->StrLst_Set_Str(n, text);
}

void cFldChoicLMgr::FldChoicLMgr_Ins_Str(cStr* text, Int n) {
    if (mChoices && text) mChoices->StrLst_Insert_Str(n, text);
}

void cFldChoicLMgr::FldChoicLMgr_Del_Str(Int n) {
    if (mChoices) mChoices->StrLst_Delete_Str(n);
}

// Only a drop-down list looks the text up. The date and time kinds accept whatever parses as a
// date or time and drop the parsed value. The restrict setting is not consulted, so the caller has
// to weigh it.
bool cFldChoicLMgr::FldChoicLMgr_FindStr(const cStr* text) const {
    if (!text) return false;
    if (mKind == kPopUp) {
        W_Bug("cFldChoicLMgr::FldChoicLMgr_FindStr: Using deprecated ChLstTyp_PopUp value");
        return false;
    }
    if (!mChoices) return false;
    switch (mKind) {
    case kDropDown:
        return mChoices->StrLst_StrID_From_Str(text) > 0;
    case kDatePicker: {
        Long day = NilL;
        return cDateTime::DateTime_DayNum_From_Str(text, &day, NilI);
    }
    case kTimePicker: {
        Int minute = NilI;
        return cDateTime::DateTime_MinNum_From_Str(text, &minute, NilI);
    }
    default:
        return false;
    }
}

// Gives null for pop-up and unknown kinds and when no builder is set, so callers must be ready for
// no control. The builder gets the manager's own list, not a copy made here.
cChoicLst* cFldChoicLMgr::FldChoicLMgr_Build_ChoicLst(cTE* editor) const {
    if (mKind == kPopUp) {
        W_Bug("cFldChoicLMgr:FldChoicLMgr_Build_ChoicLst: Popup choice lists are deprecated.");
        return nullptr;
    }
    if (mKind != kDropDown && mKind != kDatePicker && mKind != kTimePicker) return nullptr;
    if (!sBuilder) return nullptr;
    return sBuilder->ChoicLstBuilder_Make(mKind, editor, mRestrict, mFlag2, mChoices.get());
}

// Removes the empty texts from the manager too, not just from the output: "Red", "", "Blue" leaves
// two texts and gives "Red\rBlue\r".
void cFldChoicLMgr::FldChoicLMgr_ApndTo_Scrap() {
    FldChoicLMgr_RemoveEmpty();
    cStr all, text;
    const Long n = mChoices ? mChoices->StrLst_Count() : 0;
    for (Long i = 1; i <= n; ++i) {
        all.Str_Cat(mChoices->StrLst_Get_Str(i, &text));
        all.Str_Cat(u"\r");
    }
    all.Str_Put_Scrap();
}

void cFldChoicLMgr::FldChoicLMgr_GetFrom_Scrap() {
    cStr all;
    if (!all.Str_Get_Scrap() || !mChoices) return;
    Long position = 0;
    cStr line, copy;
    for (;;) {
        Int r = all.Str_Get_Next_Str(&position, all.Str_Length(), 0, false, false, true, true, &line);
        // A result above 5 ends the loop with the line unused; 4 ends it further down, after the
        // line has been handled.
        if (r > 5) break;
        copy.Str_Cpy(&line);
        W_Bug(copy);
        // Each new line enters the list at once, so in a drop-down list a line repeated in the
        // clipboard is found the second time and skipped.
        if (!FldChoicLMgr_FindStr(&copy)) {
            FldChoicLMgr_RemoveEmpty();
            mChoices->StrLst_Insert_Str(0, &copy);
        }
        if (r == 4) break;
    }
}

cFldChoicLMgr* cFldChoicLMgr::FldChoicLMgr_Duplicate(cFldChoicLMgr* into) {
    // The copy passes through the reader below, so a pop-up list (kind 1) comes out as a drop-down
    // list (3).
    return static_cast<cFldChoicLMgr*>(DB_Copy_Obj_Into(this, into));
}

// Stored form, after the object header:
//   Int version (4), Int list kind, Long reserved, the texts (cStrLst record),
//   Bool restrict to list (from version 3), Bool second list flag (from version 4).
Int cFldChoicLMgr::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mVersion = kChoicLMgrVersion;
    if ((err = stream->RWBf_Apnd_Int(mVersion))) return err;
    if ((err = stream->RWBf_Apnd_Int(mKind))) return err;
    if ((err = stream->RWBf_Apnd_Long(mReserved))) return err;
    // The reader expects a list record at this place, so a missing list is written as an empty
    // one.
    if (!mChoices) mChoices.adopt(new cStrLst);
    if ((err = mChoices->Obj_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mRestrict)))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mFlag2));
}

Int cFldChoicLMgr::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mVersion))) return err;
    if ((err = stream->RWBf_Get_Int(mKind))) return err;
    // Done right after reading, so the rest of the class meets these two stored kinds only as
    // drop-down.
    if (mKind == kPopUp || mKind == 4) mKind = kDropDown;
    if ((err = stream->RWBf_Get_Long(mReserved))) return err;
    // The list is read into this manager's own one when nothing else holds it (a manager made to
    // be read has an empty one): the list's reader empties it first.
    cStrLst* into = mChoices && mChoices->retainCount() == 1 ? mChoices.release() : new cStrLst;
    // When others hold the list too, a new one was made above and this only gives up our share,
    // leaving their texts unchanged.
    mChoices.reset();
    mChoices.adopt(static_cast<cStrLst*>(stream->RWBf_Get_Obj(into)));
    if (!mChoices) {
        // Even a failed read leaves an empty list in place of null.
        mChoices.adopt(new cStrLst);
        return DB_Read_Err(stream);
    }
    if ((err = stream->RWBf_Last_Err())) return err;
    // Both are cleared before the version tests: version 2 ends with both false, version 3 reads
    // only the first, version 4 reads both.
    mRestrict = false;
    mFlag2 = false;
    if (mVersion < 3) return 0;
    if ((err = stream->RWBf_Get_Bool(mRestrict))) return err;
    if (mVersion >= 4) err = stream->RWBf_Get_Bool(mFlag2);
    return err;
}
