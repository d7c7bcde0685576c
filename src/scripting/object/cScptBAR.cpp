/*
 * Lets scripts reach the visible bars of an activity and read or set their fields as text. A bar
 * token is made by position among the visible bars and keeps the activity's data, the bar's record
 * ID and a record of its field texts; reads are served from that record. Writes go to the
 * document, after finishing a pending edit and finding the activity's present line. A table of
 * codes, fields and messages drives making, reading and setting, so it decides what a bar offers.
 * Assignments and 'cCUS' elements of a resolved bar are passed on to their own classes.
 */
#include "scripting/object/cScptBAR.h"

#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "scripting/object/cScptASS.h"
#include "scripting/object/cScptCUS.h"
#include "scripting/object/cScptMain.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using plat::AEDesc;
using plat::OSStatus;

// A text property, as at most 255 characters of 'TEXT'.
void BarPutText(AEDesc* record, ULong key, const cStr& text) {
    cScptMain::Put_Desc_In_Record(record, key, plat::typeChar, &text, 0);
}

constexpr Int kBarMsgUnknownProperty = 47, kBarMsgEditNotFinished = 19,
              kBarMsgValueNotTaken = cScptMain::kValueRefusedText;

// The bar's properties in the order of the sequence 'PBAA' ... 'PBAX' ('PBAO' belongs to no
// field), with their bar fields and, for the read-only ones, their messages.
struct rBarBarProp {
    ULong code;
    UInt field;
    // 0 marks a settable property; any other number is the message SetData_PropToken answers in
    // place of a change.
    Int readOnlyMessage;
};
// Codes and fields don't run in step: 'PBAN' is field 14 but 'PBAP' is 15, and 'PBAT' and 'PBAU'
// are 57 and 58 between 18 and 21. That is why lookups search the table and don't compute one from
// the other.
constexpr rBarBarProp kBarBarProps[] = {
    {FOUR_CC("PBAA"), 1, 0},   {FOUR_CC("PBAB"), 2, 0},   {FOUR_CC("PBAC"), 3, 0},
    {FOUR_CC("PBAD"), 4, 0},   {FOUR_CC("PBAE"), 5, 0},   {FOUR_CC("PBAF"), 6, 0},
    {FOUR_CC("PBAG"), 7, 0},   {FOUR_CC("PBAH"), 8, 0},   {FOUR_CC("PBAI"), 9, 0},
    {FOUR_CC("PBAJ"), 10, 0},  {FOUR_CC("PBAK"), 11, 0},  {FOUR_CC("PBAL"), 12, 0},
    {FOUR_CC("PBAM"), 13, 0},  {FOUR_CC("PBAN"), 14, 0},  {FOUR_CC("PBAP"), 15, 0},
    {FOUR_CC("PBAQ"), 16, 0},  {FOUR_CC("PBAR"), 17, 9},  {FOUR_CC("PBAS"), 18, 0},
    {FOUR_CC("PBAT"), 57, 11}, {FOUR_CC("PBAU"), 58, 14}, {FOUR_CC("PBAV"), 21, 13},
    {FOUR_CC("PBAW"), 22, 18}, {FOUR_CC("PBAX"), 23, 17},
};

// Null for a code outside the table, 'PBAO' among them; callers take it as an unknown property.
const rBarBarProp* BarPropOf(ULong code) {
    for (const rBarBarProp& p : kBarBarProps)
        if (p.code == code) return &p;
    return nullptr;
}

// Takes an activity token or a property token of an activity, so bars can be reached from either.
// The pointer leads into the token and lasts no longer than the token does.
const rScptACT* BarActOf(const AEDesc* token) {
    if (!token) return nullptr;
    if (const auto* act = token->get<rScptACT>()) return act;
    if (const auto* prop = token->get<rScptACTProp>()) return &prop->mAct;
    return nullptr;
}

// The same for bars: a property token stands for the bar it was taken from.
const rScptBAR* BarTokenOf(const AEDesc* token) {
    if (!token) return nullptr;
    if (const auto* bar = token->get<rScptBAR>()) return bar;
    if (const auto* prop = token->get<rScptBARProp>()) return &prop->mBar;
    return nullptr;
}

// Asks the schedule view by the activity's record ID, not by its line, so the count holds even if
// the line has moved since the token was made. Without a view model it is 0.
Long BarNumVisBars(const rScptACT* act) {
    cSchedSRpt* report = act ? cScptACT::Sched_SRpt(act->mDB) : nullptr;
    return report ? Long(report->VPlnDB_Num_VisBars(act->mRecID)) : 0;
}

// The activity by its position in the document.
OSStatus BarActSpecifier(const rScptACT* act, AEDesc* specifier) {
    // The key isn't released here because cScptACT::Create_ObjSpecifier takes it over.
    AEDesc position = plat::AELongDesc(act->mPosition);
    return cScptACT::Create_ObjSpecifier(specifier, &act->mDoc, plat::formAbsolutePosition, &position);
}

}  // namespace

ULong cScptBAR::Prop_From_FldID(UInt field) {
    for (const rBarBarProp& p : kBarBarProps)
        if (p.field == field) return p.code;
    return plat::typeNull;
}

UInt cScptBAR::FldID_From_Prop(ULong code) {
    const rBarBarProp* p = BarPropOf(code);
    // No field in the table has the number 0, so 0 can only mean an unknown code.
    return p ? p->field : UInt(0);
}

// ---- Element access ----

OSStatus cScptBAR::Accessor(ULong, const AEDesc* container, ULong, ULong keyForm, const AEDesc* keyData,
                            AEDesc* result, void*) {
    *result = AEDesc();
    if (keyForm == plat::formTest) return Bar_from_Whose(keyData);
    if (keyForm == plat::formRange) return Bar_from_Range(container, keyData, result);
    if (keyForm == plat::formAbsolutePosition) return Bar_from_AbsolutePosition(container, keyData, result);
    return plat::errAEEventFailed;
}

OSStatus cScptBAR::Bar_from_AbsolutePosition(const AEDesc* container, const AEDesc* keyData, AEDesc* result) {
    const rScptACT* act = BarActOf(container);
    if (!act || !keyData) return plat::errAENoSuchObject;
    // Has to come before the number: an ordinal's data is a code such as 'all ' and must not be
    // read as a position.
    if (keyData->descriptorType == plat::typeAbsoluteOrdinal)
        return Bar_from_AbsoluteOrdinal(act, keyData, result);
    Long key = 0;
    if (keyData->descriptorType == plat::typeSInt32 && plat::AEGetLong(keyData, &key))
        return Bar_from_LongInteger(act, key, result);
    return 0;
}

OSStatus cScptBAR::Bar_from_LongInteger(const rScptACT* act, Long key, AEDesc* result) {
    cVPlnDB* db = act ? act->mDB : nullptr;
    if (!db) return wScript_Err = plat::errAENoSuchObject;
    // Negative keys count back, so with 3 visible bars -1 gives 3. A result of 0 means that the
    // key names no bar.
    const Long index = cScptACT::Position_From_Key(key, BarNumVisBars(act));
    if (index == 0) return wScript_Err = plat::errAENoSuchObject;
    rScptBAR bar;
    bar.mAct = *act;
    bar.mIndex = index;
    // The index counts visible bars, while the record ID names the bar itself. Both are kept:
    // lists and specifiers use the index, and a write passes both on.
    bar.mBarID = db->VPlnDB_Activity_VisBar_RecID(act->mRecID, index);
    plat::AECreateList(true, &bar.mRecord);
    for (const rBarBarProp& p : kBarBarProps) {
        cStr text;
        // Without a bar the text stays empty but is still stored, so the record has an entry for
        // each code in the table and a later read finds an empty text instead of a missing key.
        if (bar.mBarID != 0) db->VPln_Auto_Get_Bar_Field(p.field, bar.mBarID, &text, nullptr);
        BarPutText(&bar.mRecord, p.code, text);
    }
    *result = plat::AEValueDesc(kToken, bar);
    return wScript_Err = 0;
}

OSStatus cScptBAR::Bar_from_AbsoluteOrdinal(const rScptACT* act, const AEDesc* keyData, AEDesc* result) {
    ULong ordinal = 0;
    // An activity with no visible bars gives the range 1 to 0, and Create_List then skips the
    // activity specifier.
    if (plat::AEGetCode(keyData, &ordinal) && ordinal == plat::kAEAll)
        return Create_List(result, act, 1, BarNumVisBars(act));
    return wScript_Err;
}

OSStatus cScptBAR::Bar_from_Range(const AEDesc* container, const AEDesc* keyData, AEDesc* result) {
    const rScptACT* act = BarActOf(container);
    if (!act) return wScript_Err = plat::errAENoSuchObject;
    AEDesc startToken, stopToken;
    if (Int err = cScptMain::Resolve_Range(keyData, &startToken, &stopToken)) return err;
    const rScptBAR* from = startToken.get<rScptBAR>();
    const rScptBAR* to = stopToken.get<rScptBAR>();
    if (!from || !to) return wScript_Err = plat::errAENoSuchObject;
    // Just the positions of the two ends are used; the activity is the container's, even if an end
    // was named through another reference.
    return Create_List(result, act, from->mIndex, to->mIndex);
}

OSStatus cScptBAR::Bar_from_Whose(const AEDesc*) { return wScript_Err = plat::errAEEventNotHandled; }

OSStatus cScptBAR::Create_List(AEDesc* list, const rScptACT* act, Long from, Long to) {
    AEDesc activity;
    // The activity specifier is the container of the listed bars, so it is made when there is at
    // least one bar to list; a failure here stops before the list is begun.
    if (from <= to)
        if (OSStatus err = BarActSpecifier(act, &activity)) return wScript_Err = Int(err);
    return cScptMain::Create_Index_List(list, kClass, activity, from, to);
}

OSStatus cScptBAR::Create_ObjSpecifier(AEDesc* specifier, const rScptACT* act, ULong keyForm,
                                       AEDesc* keyData) {
    AEDesc activity;
    OSStatus err = BarActSpecifier(act, &activity);
    // The true hands the activity and key descriptors over to the call, which disposes of them.
    if (err == 0) err = plat::CreateObjSpecifier(kClass, &activity, keyForm, keyData, true, specifier);
    return wScript_Err = Int(err);
}

// ---- Properties ----

OSStatus cScptBAR::Prop_Accessor(ULong, const AEDesc* container, ULong, ULong keyForm, const AEDesc* keyData,
                                 AEDesc* result, void*) {
    // The container may itself be a bar's property token; the new token then refers to the same
    // bar with the new code.
    const rScptBAR* bar = BarTokenOf(container);
    ULong code = 0;
    if (keyForm != plat::formPropertyID || !bar || !plat::AEGetCode(keyData, &code)) return wScript_Err;
    *result = plat::AEValueDesc(kPropToken, rScptBARProp{code, *bar});
    return wScript_Err = 0;
}

OSStatus cScptBAR::Object_Prop_Accessor(const AEDesc* resolved, ULong desiredClass, const AEDesc*, ULong,
                                        ULong keyForm, const AEDesc* keyData, AEDesc* result, void* refcon) {
    // The token that the reference resolved to takes the container's place in these calls, because
    // the accessors read token data and not a reference.
    if (desiredClass == FOUR_CC("cASS"))
        return cScptASS::Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    if (desiredClass == FOUR_CC("cCUS"))
        return cScptCUS::Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    if (desiredClass == FOUR_CC("prop"))
        return Prop_Accessor(desiredClass, resolved, kClass, keyForm, keyData, result, refcon);
    return wScript_Err;
}

OSStatus cScptBAR::GetData_PropToken(const AEDesc* token, AEDesc* result, AEDesc* reply) {
    const auto* prop = token ? token->get<rScptBARProp>() : nullptr;
    // Checked against the table first, so a code such as 'PBAO' answers a message instead of
    // failing in the record lookup.
    if (!prop || !BarPropOf(prop->mCode))
        return cScptMain::Create_Error_Message(reply, kBarMsgUnknownProperty);
    // Texts answer as UTF-8, which keeps every letter.
    return wScript_Err =
               Int(plat::AEGetKeyDesc(&prop->mBar.mRecord, prop->mCode, plat::typeUTF8Text, result));
}

OSStatus cScptBAR::SetData_PropToken(const AEDesc* token, const AEDesc* value, AEDesc* reply) {
    const auto* prop = token ? token->get<rScptBARProp>() : nullptr;
    const rBarBarProp* p = prop ? BarPropOf(prop->mCode) : nullptr;
    if (!p) return cScptMain::Create_Error_Message(reply, kBarMsgUnknownProperty);
    // Decided before the bar and the value are looked at: setting 'PBAR' answers message 9
    // whatever value is given.
    if (p->readOnlyMessage) return cScptMain::Create_Error_Message(reply, p->readOnlyMessage);
    const rScptBAR& bar = prop->mBar;
    // Past the last visible bar there is no bar to change; a new one is not made.
    if (bar.mBarID == 0) return wScript_Err = plat::errAENoSuchObject;
    cStr text;
    if (!cScptMain::Get_Str_From_Desc(value, &text)) return wScript_Err = plat::errAECoercionFail;
    // Waits until the value is known to be a text, so a value of the wrong kind doesn't disturb a
    // pending edit.
    if (!ENT_CUR_Util_SEL()) return cScptMain::Create_Error_Message(reply, kBarMsgEditNotFinished);
    UNDO_CUR_Util_SEL();
    cVPlnDB* db = bar.mAct.mDB;
    cSchedSRpt* report = cScptACT::Sched_SRpt(db);
    // The line is looked up from the record ID and not taken from the token's position, which may
    // be out of date, also because the edit finished above can have changed the rows.
    const Long line = report ? report->SRpt_RecDisTbl_RecLNum(bar.mAct.mRecID) : 0;
    // A line below 1 means there is no view model or no line for the activity; it is tested first
    // so that the document isn't asked to write there.
    if (line < 1 || !db->VPln_Auto_Put_Bar_Field(p->field, line, bar.mBarID, bar.mIndex, &text))
        return cScptMain::Create_Error_Message(reply, kBarMsgValueNotTaken);
    return wScript_Err = 0;
}

OSStatus cScptBAR::CountData_Token(const AEDesc* token, Long* count, ULong) {
    const rScptBAR* bar = BarTokenOf(token);
    // Counts the visible bars of the activity that the token's bar belongs to, as they are now; a
    // token of another kind gives 0.
    if (count) *count = bar ? BarNumVisBars(&bar->mAct) : 0;
    return 0;
}
