/*
 * Resolves references to the fields of an activity, resource or bar into tokens, and gets, sets
 * and counts through them. A name key gives a token that holds a copy of the container's token
 * data, the field id and a record of the field's name and value read at that moment; the key 'all
 * ' gives a plain list of names instead. A property token wraps the field token: get answers from
 * that record, while set writes to the document. The container kind selects the record file, the
 * first custom id, the document and the field call, so a new kind needs a case in each of those
 * switches.
 */
#include "scripting/object/cScptCUS.h"

#include <vector>

#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "scripting/object/cScptMain.h"
#include "viewengine/view/cUtil.h"

using namespace plat;

namespace {

// These codes serve twice: as the property a script asks for and as the key under which the
// token's record stores it. GetData_PropToken relies on this when it passes the property code on
// as the record key.
constexpr ULong kCUS_PropName = FOUR_CC("pnam"), kCUS_PropValue = FOUR_CC("PCAA");
// Messages of collection 802.
constexpr Int kCUS_MsgEditRefused = 19, kCUS_MsgReadOnlyName = 27, kCUS_MsgNoSuchProperty = 48,
              kCUS_MsgNotText = 56;

// The kind of a container token, by its type.
Long CUS_KindOf(const AEDesc* container) {
    if (!container) return 0;
    if (container->get<rScptACT>()) return cScptCUS::kKindActivity;
    if (container->get<rScptRSR>()) return cScptCUS::kKindResource;
    if (container->get<rScptBAR>()) return cScptCUS::kKindBar;
    return 0;
}

// The container's token data copied into the slot of its kind; false for any other token.
bool CUS_FillSlot(const AEDesc* container, rScptCUS* cus) {
    // The kind is set even when the token is of another type; it is then 0, for which Document
    // gives null and FileOfKind gives 0.
    cus->mKind = CUS_KindOf(container);
    switch (cus->mKind) {
    case cScptCUS::kKindActivity:
        cus->mAct = *container->get<rScptACT>();
        return true;
    case cScptCUS::kKindResource:
        cus->mRsr = *container->get<rScptRSR>();
        return true;
    case cScptCUS::kKindBar:
        cus->mBar = *container->get<rScptBAR>();
        return true;
    default:
        return false;
    }
}

bool CUS_IsText(const AEDesc* value) {
    return value && (value->descriptorType == typeChar || value->descriptorType == typeUTF8Text ||
                     value->descriptorType == typeUnicodeText);
}

}  // namespace

// The switch must cover the same kinds as FirstCustomFldID, since Custom_Names combines the two
// results: ids are compared only with the first id of the same file.
UInt cScptCUS::FileOfKind(Long kind) {
    switch (kind) {
    case kKindActivity:
        return kActivitiesFile;
    case kKindResource:
        return kResourcesFile;
    case kKindBar:
        return kBarsFile;
    default:
        return 0;
    }
}

// A field counts as custom from this id upwards. In the bars' file a field with id 65 is left out
// of the list of names and one with id 66 is taken.
UInt cScptCUS::FirstCustomFldID(Long kind) {
    switch (kind) {
    case kKindActivity:
        return 20;
    case kKindResource:
        return 175;
    case kKindBar:
        return 66;
    default:
        return 0;
    }
}

cVPlnDB* cScptCUS::Document(const rScptCUS* cus) {
    if (!cus) return nullptr;
    switch (cus->mKind) {
    case kKindActivity:
        return cus->mAct.mDB;
    case kKindResource:
        return cus->mRsr.mDB;
    case kKindBar:
        // A bar token has no document of its own; it is reached through the token data of the
        // bar's activity.
        return cus->mBar.mAct.mDB;
    default:
        return nullptr;
    }
}

// Names are appended, so the caller passes an empty list. Without a document or a file the list
// stays as it was, which callers see as no custom fields.
void cScptCUS::Custom_Names(cVPlnDB* db, Long kind, std::vector<cStr>* names) {
    cFileObj* file = db ? db->DB_File(FileOfKind(kind)) : nullptr;
    if (!file) return;
    const UInt first = FirstCustomFldID(kind);
    // Positions run from 1 and are not field ids: the id at each position is looked up first and
    // then used to get the field.
    for (Long p = 1; p <= file->File_NumFldPositions(); ++p) {
        const UInt id = file->File_Fld_ID(p);
        const cFld* field = file->File_Fld(id);
        if (!field || !field->Fld_Visible() || id < first) continue;
        cStr name;
        field->Fld_Cpy_Name(&name);
        names->push_back(name);
    }
}

void cScptCUS::Get_Value(const rScptCUS* cus, cStr* text) {
    text->Str_Cpy();
    cVPlnDB* db = Document(cus);
    if (!db) return;
    switch (cus->mKind) {
    case kKindBar:
        // The document's field call is chosen by kind because the record id lies in a different
        // slot for each: the bar id, the resource's record id or the activity's.
        db->VPln_Auto_Get_Bar_Field(cus->mFieldID, cus->mBar.mBarID, text, nullptr);
        break;
    case kKindResource:
        db->VPln_Auto_Get_Rsrc_Field(cus->mFieldID, cus->mRsr.mRecID, text, nullptr);
        break;
    case kKindActivity:
        db->VPln_Auto_Get_Act_Field(cus->mFieldID, cus->mAct.mRecID, text, nullptr);
        break;
    default:
        break;
    }
}

bool cScptCUS::Put_Value(const rScptCUS* cus, cStr* text) {
    cVPlnDB* db = Document(cus);
    if (!db) return false;
    switch (cus->mKind) {
    case kKindBar:
        // A bar id of 0 stands for an index past the last visible bar and is stopped before the
        // call. The position passed is that of the bar's activity, while the index is the bar's
        // own among the visible ones.
        return cus->mBar.mBarID != 0 && db->VPln_Auto_Put_Bar_Field(cus->mFieldID, cus->mBar.mAct.mPosition,
                                                                    cus->mBar.mBarID, cus->mBar.mIndex, text);
    case kKindResource:
        return db->VPln_Auto_Put_Rsrc_Field(cus->mFieldID, cus->mRsr.mPosition, cus->mRsr.mRecID, text);
    case kKindActivity:
        return db->VPln_Auto_Put_Act_Field(cus->mFieldID, cus->mAct.mPosition, cus->mAct.mRecID, text);
    default:
        return false;
    }
}

OSStatus cScptCUS::Accessor(ULong, const AEDesc* containerToken, ULong containerClass, ULong keyForm,
                            const AEDesc* keyData, AEDesc* result, void*) {
    if (keyForm == formAbsolutePosition)
        return CustomField_from_AbsolutePosition(containerClass, containerToken, keyData, result);
    if (keyForm == formName) return CustomField_from_Name(containerClass, containerToken, keyData, result);
    return wScript_Err;
}

// The search compares names over all positions of the file, with no test for visibility or custom
// ids, so standard fields are found too. Field id 0 means not found yet; it ends the loop at the
// first match, so of two fields with the same name the one at the lower position wins.
Int cScptCUS::CustomField_from_Name(ULong, const AEDesc* container, const AEDesc* keyData, AEDesc* result) {
    rScptCUS cus;
    cStr name;
    if (!result || !CUS_FillSlot(container, &cus) || !cScptMain::Get_Str_From_Desc(keyData, &name))
        return errAEEventFailed;
    cVPlnDB* db = Document(&cus);
    cFileObj* file = db ? db->DB_File(FileOfKind(cus.mKind)) : nullptr;
    if (!file) return errAEEventFailed;
    // Only the container's own file: a field id means another field in another file.
    for (Long p = 1; p <= file->File_NumFldPositions() && cus.mFieldID == 0; ++p) {
        const cFld* field = file->File_Fld(file->File_Fld_ID(p));
        if (field && field->Fld_Name().Str_Cmp(&name) == 0) cus.mFieldID = field->Fld_ID();
    }
    if (cus.mFieldID == 0) return errAEEventFailed;
    cus.mFileID = FileOfKind(cus.mKind);
    // The token's record is made only after the field is known, because Get_Value needs the kind,
    // the slot and the field id to read the value that goes in.
    wScript_Err = Int(AECreateList(true, &cus.mRecord));
    if (wScript_Err) return wScript_Err;
    cScptMain::Put_Desc_In_Record(&cus.mRecord, kCUS_PropName, typeChar, &name, 0);
    cStr value;
    Get_Value(&cus, &value);
    cScptMain::Put_Desc_In_Record(&cus.mRecord, kCUS_PropValue, typeChar, &value, 0);
    *result = AEValueDesc(kToken, std::move(cus));
    return wScript_Err;
}

Int cScptCUS::CustomField_from_AbsolutePosition(ULong, const AEDesc* container, const AEDesc* keyData,
                                                AEDesc* result) {
    ULong ordinal = 0;
    rScptCUS cus;
    // The slot is filled last, once the key has proved to be the ordinal 'all '.
    if (!result || !keyData || keyData->descriptorType != typeAbsoluteOrdinal ||
        !AEGetCode(keyData, &ordinal) || ordinal != kAEAll || !CUS_FillSlot(container, &cus))
        return wScript_Err;
    std::vector<cStr> names;
    Custom_Names(Document(&cus), cus.mKind, &names);
    // The list is created before any name is added, so a container without custom fields gives an
    // empty list, not a missing result.
    wScript_Err = Int(AECreateList(false, result));
    for (const cStr& name : names) {
        if (wScript_Err) break;
        cScptMain::Put_Desc_In_List(result, 0, typeChar, &name, 0);
    }
    return wScript_Err;
}

OSStatus cScptCUS::Prop_Accessor(ULong, const AEDesc* containerToken, ULong, ULong keyForm,
                                 const AEDesc* keyData, AEDesc* result, void*) {
    const rScptCUS* cus = containerToken ? containerToken->get<rScptCUS>() : nullptr;
    ULong prop = 0;
    // The property code is not compared with the known ones here; an unknown code still gives a
    // token, and get or set answers it with a message.
    if (!cus || !result || keyForm != formPropertyID || !AEGetCode(keyData, &prop)) return wScript_Err;
    *result = AEValueDesc(kPropToken, rScptCUSProp{prop, *cus});
    return 0;
}

Int cScptCUS::CountData_Token(const AEDesc* token, Long* count, ULong) {
    const rScptCUS* cus = token ? token->get<rScptCUS>() : nullptr;
    std::vector<cStr> names;
    // Counts the whole list for the token's container, whichever field the token itself names. A
    // token of another type counts 0.
    if (cus) Custom_Names(Document(cus), cus->mKind, &names);
    if (count) *count = Long(names.size());
    return 0;
}

Int cScptCUS::GetData_PropToken(const AEDesc* token, AEDesc* result, AEDesc* reply) {
    const rScptCUSProp* prop = token ? token->get<rScptCUSProp>() : nullptr;
    if (!prop || (prop->mProp != kCUS_PropName && prop->mProp != kCUS_PropValue))
        return cScptMain::Create_Error_Message(reply, kCUS_MsgNoSuchProperty);
    // Texts answer as UTF-8, which keeps every letter.
    wScript_Err = Int(AEGetKeyDesc(&prop->mCus.mRecord, prop->mProp, typeUTF8Text, result));
    return wScript_Err;
}

Int cScptCUS::SetData_PropToken(const AEDesc* token, const AEDesc* value, AEDesc* reply) {
    const rScptCUSProp* prop = token ? token->get<rScptCUSProp>() : nullptr;
    // The value's type is tested first, so a number sent for the read-only name answers message
    // 56, not 27.
    if (!CUS_IsText(value)) return cScptMain::Create_Error_Message(reply, kCUS_MsgNotText);
    if (!prop) return cScptMain::Create_Error_Message(reply, kCUS_MsgNoSuchProperty);
    if (prop->mProp == kCUS_PropName) return cScptMain::Create_Error_Message(reply, kCUS_MsgReadOnlyName);
    if (prop->mProp != kCUS_PropValue) return cScptMain::Create_Error_Message(reply, kCUS_MsgNoSuchProperty);
    cStr text;
    cScptMain::Get_Str_From_Desc(value, &text);
    // A bar past the last visible one (record id 0) has no record to write into: as a set of the
    // bar's own properties, no such object.
    if (prop->mCus.mKind == kKindBar && prop->mCus.mBar.mBarID == 0)
        return wScript_Err = plat::errAENoSuchObject;
    // The pending edit has to finish before the write; if it does not, nothing has been changed
    // yet.
    if (!ENT_CUR_Util_SEL()) return cScptMain::Create_Error_Message(reply, kCUS_MsgEditRefused);
    UNDO_CUR_Util_SEL();
    // False covers both a text the field does not take and a token without a document; both answer
    // with the same message.
    if (!Put_Value(&prop->mCus, &text))
        return cScptMain::Create_Error_Message(reply, cScptMain::kValueRefusedText);
    wScript_Err = 0;
    return 0;
}
