/*
 * Lets scripts reach, read and change the resources assigned to a bar. Accessor sorts a request by
 * key form into a single token or a list of references, and Prop_Accessor wraps a token together
 * with a property code. A token holds a copy of its bar's token data, a position and the texts
 * read when it was made: GetData_PropToken answers from those texts, while a write looks the
 * assignment up again by bar and position. Writes run from SetData_PropToken through Put_Value to
 * the schedule view's editor. Failures are shared through wScript_Err, except that Put_Value
 * reports by message number.
 */
#include "scripting/object/cScptASS.h"

#include <cmath>

#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "scripting/object/cScptMain.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace plat;

namespace {

// The filler at 0 makes a property's place in the table equal to the number that Get_Value and
// Put_Value switch on: 'PZAC' stands at 3, the fixed cost in both. A new property needs its place
// here and a case in those switches.
constexpr ULong kASS_Props[8] = {0,
                                 FOUR_CC("PZAA"),
                                 FOUR_CC("PZAB"),
                                 FOUR_CC("PZAC"),
                                 FOUR_CC("PZAD"),
                                 FOUR_CC("PZAE"),
                                 FOUR_CC("PZAF"),
                                 FOUR_CC("PZAG")};
// Messages of collection 802.
constexpr Int kASS_MsgReadOnlyTotalCost = 7, kASS_MsgReadOnlyWork = 8, kASS_MsgReadOnlyResource = 12,
              kASS_MsgEditRefused = 19, kASS_MsgNoSuchProperty = 53;
// The bar field whose calculations follow an effort change.
constexpr UInt kASS_BarWorkFld = 21;

// The search starts at 1 so that the filler can't match; 0 is therefore free to mean an unknown
// code.
Int ASS_PropIndex(ULong prop) {
    for (Int n = 1; n <= 7; ++n)
        if (kASS_Props[n] == prop) return n;
    return 0;
}

cVPlnDB* ASS_DocOf(const rScptBAR* bar) { return bar ? bar->mAct.mDB : nullptr; }

// Null covers a missing bar, a bar without a document and a document without a store, so callers
// need one test for the three.
cAssignDB* ASS_AssignDBOf(const rScptBAR* bar) {
    cVPlnDB* db = ASS_DocOf(bar);
    return db ? db->getAssignDB() : nullptr;
}

// Takes the data by value because the record is filled in place and the whole is then moved into
// the token. If the record can't be created, the token is left as it was.
Int ASS_Create(rScptASS ass, AEDesc* token) {
    wScript_Err = Int(AECreateList(true, &ass.mRecord));
    if (wScript_Err) return wScript_Err;
    for (Int n = 1; n <= 7; ++n) {
        cStr text;
        cScptASS::Get_Value(&ass, n, &text);
        cScptMain::Put_Desc_In_Record(&ass.mRecord, kASS_Props[n], typeChar, &text, 0);
    }
    *token = AEValueDesc(cScptASS::kToken, std::move(ass));
    return wScript_Err;
}

// A number of the text, or false when it reads as none.
bool ASS_NumberOf(const cStr* text, Double* value) {
    *value = NilD;
    // Success of the parser alone isn't enough: NaN and the empty marker NilD are refused too, so
    // the value may be used only after true.
    return text && cNumLib::NumLib_Double_From_NumStr(text, value, nullptr) && !std::isnan(*value) &&
           *value != NilD;
}

}  // namespace

// A bar token can carry the record ID 0, when no visible bar stood at its index; it counts as
// having no assignments and the store isn't asked.
Long cScptASS::Count(const rScptBAR* bar) {
    cAssignDB* store = ASS_AssignDBOf(bar);
    return store && bar->mBarID != 0 ? store->countResourcesAssigned(Long(bar->mBarID)) : 0;
}

// Looks the assignment up afresh at each call instead of keeping a pointer in the token. The index
// is a position, so once the bar's assignments change, the same token can lead to a different one.
cAssignment* cScptASS::Assignment(const rScptASS* ass) {
    cAssignDB* store = ass ? ASS_AssignDBOf(&ass->mBar) : nullptr;
    if (!store || ass->mBar.mBarID == 0 || ass->mIndex < 1) return nullptr;
    return store->getAssignmentByPosition(Long(ass->mBar.mBarID), ass->mIndex);
}

cVPlnSRE* cScptASS::Editor(cVPlnDB* db) {
    // The casts turn a view model or an editor of another kind into null, the same answer as for a
    // missing one.
    auto* model = db ? dynamic_cast<cVPlnSRpt*>(db->VPlnDB_SchedViewModel()) : nullptr;
    return model ? dynamic_cast<cVPlnSRE*>(model->SRpt_SRE(1)) : nullptr;
}

void cScptASS::Recalculate(cVPlnSRE* editor) {
    if (!editor) return;
    editor->calculateSchedule();
    editor->calculateSummaryBars(false);
    editor->calculateGraphSummaries();
    editor->calculateColumnSummaries();
    editor->calculateCriticalPath();
    // Comes last so that the view is redrawn after the new figures are in place.
    editor->invalidate();
}

void cScptASS::Get_Value(const rScptASS* ass, Int n, cStr* text) {
    // Emptied first, so that the early return and an unknown n leave an empty text and not what
    // the caller had in it.
    text->Str_Cpy();
    const cAssignment* a = Assignment(ass);
    cVPlnDB* db = ass ? ASS_DocOf(&ass->mBar) : nullptr;
    if (!a || !db) return;
    switch (n) {
    case 1:
        // The assignment keeps just the resource's ID; the text comes from field 2 of that record
        // in the resources file.
        db->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, 2, a->getResourceID(), nullptr, text);
        break;
    case 2:
        // The effort is a fraction in the assignment and a percentage in scripts: 0.5 reads as 50.
        // Put_Value divides by 100 on the way back, so the two must change together.
        text->Str_Cpy_Double(a->getPercentEffort() * 100.0, 2, false, false);
        break;
    case 3:
        AssignmentUtils::GetFixedCostString(a, *text);
        break;
    case 4:
        AssignmentUtils::GetStandardRateString(a, *text);
        break;
    case 5:
        AssignmentUtils::GetStandardOvertimeString(a, *text);
        break;
    case 6:
        AssignmentUtils::GetTotalCostString(a, *text);
        break;
    case 7:
        AssignmentUtils::GetWorkString(a, db->getDurationUnits(), *text);
        break;
    default:
        break;
    }
}

Int cScptASS::Put_Value(const rScptASSProp* prop, const cStr* text) {
    // Stands before the lookup and the setters, so a pending edit that can't be finished ends the
    // call with the assignment untouched.
    if (!ENT_CUR_Util_SEL()) return kASS_MsgEditRefused;
    UNDO_CUR_Util_SEL();
    cAssignment* a = Assignment(&prop->mAss);
    cVPlnDB* db = ASS_DocOf(&prop->mAss.mBar);
    cVPlnSRE* editor = Editor(db);
    if (!a || !editor) return cScptMain::kValueRefusedText;
    Double number = NilD;
    switch (ASS_PropIndex(prop->mProp)) {
    case 2: {
        // Tested before the editor is called, so a refused text changes nothing. 0 is accepted,
        // and so are values above 100.
        if (!ASS_NumberOf(text, &number) || number < 0) return cScptMain::kValueRefusedText;
        const UInt bar = prop->mAss.mBar.mBarID;
        // The text "25" arrives as 25 and is set as 0.25. The attribute and the bar's work field
        // follow before Recalculate, so that the schedule is worked out from the finished change.
        editor->VPlnSRE_Set_Assign_PerEffort(a, number / 100.0);
        if (db->isFixedDuration(bar)) db->getAssignDB()->setTaskAttributeFixed(Long(bar), 1);
        if (cVPlnSRpt* model = editor->VPlnSRpt())
            model->updateCalculationValue(bar, kBarsFile, kASS_BarWorkFld);
        Recalculate(editor);
        return 0;
    }
    case 3:
        if (!ASS_NumberOf(text, &number)) return cScptMain::kValueRefusedText;
        editor->VPlnSRE_Set_Assign_FxdCost(a, number);
        return 0;
    case 4:
        // Rates go to the editor as text and not as a number, so the editor decides what reads as
        // a rate; its refusal becomes the general message for a refused value.
        return editor->VPlnSRE_Set_Assign_StdRate(a, *text) ? 0 : cScptMain::kValueRefusedText;
    case 5:
        return editor->VPlnSRE_Set_Assign_OvtRate(a, *text) ? 0 : cScptMain::kValueRefusedText;
    default:
        return kASS_MsgNoSuchProperty;
    }
}

OSStatus cScptASS::Accessor(ULong, const AEDesc* containerToken, ULong, ULong keyForm, const AEDesc* keyData,
                            AEDesc* result, void*) {
    // Cleared before the first test, so a failing request can't hand back an older descriptor.
    if (!result) return errAEEventFailed;
    *result = AEDesc();
    const rScptBAR* bar = containerToken ? containerToken->get<rScptBAR>() : nullptr;
    if (!bar || !ASS_DocOf(bar)) return errAENoSuchObject;
    switch (keyForm) {
    case formTest:
        return Assignment_from_Whose(keyData);
    case formRange:
        return Assignment_from_Range(bar, keyData, result);
    case formAbsolutePosition:
        return Assignment_from_AbsolutePosition(bar, keyData, result);
    default:
        return errAEEventFailed;
    }
}

Int cScptASS::Assignment_from_AbsolutePosition(const rScptBAR* bar, const AEDesc* keyData, AEDesc* result) {
    if (!keyData) return 0;
    // Ordinals are sorted out first because their data is a four-character code, not a position.
    if (keyData->descriptorType == typeAbsoluteOrdinal)
        return Assignment_from_AbsoluteOrdinal(bar, keyData, result);
    if (keyData->descriptorType != typeSInt32) return 0;
    Long index = 0;
    wScript_Err = Int(AEGetDescData(keyData, &index, sizeof index));
    if (wScript_Err) return wScript_Err;
    return Assignment_from_LongInteger(bar, index, result);
}

Int cScptASS::Assignment_from_AbsoluteOrdinal(const rScptBAR* bar, const AEDesc* keyData, AEDesc* result) {
    ULong ordinal = 0;
    // 'all ' becomes the range from 1 to the count. A bar without assignments gives 1 to 0, for
    // which Create_List makes no bar specifier.
    if (AEGetCode(keyData, &ordinal) && ordinal == kAEAll) return Create_List(result, bar, 1, Count(bar));
    return wScript_Err;
}

Int cScptASS::Assignment_from_LongInteger(const rScptBAR* bar, Long index, AEDesc* result) {
    // Turns a position from the end into one from the start: with 4 assignments -1 becomes 4 and
    // -4 becomes 1, while -5 becomes 0 and is refused by the next test.
    if (index < 0) index = index + 1 + Count(bar);
    if (index < 1) return errAENoSuchObject;
    rScptASS ass;
    ass.mBar = *bar;
    ass.mIndex = index;
    return ASS_Create(std::move(ass), result);
}

Int cScptASS::Assignment_from_Range(const rScptBAR* bar, const AEDesc* keyData, AEDesc* result) {
    AEDesc startToken, stopToken;
    // Both ends are resolved to assignment tokens, of which just the positions are used; the bar
    // of the list is the container's. An end that resolves to something else answers that there is
    // no such object.
    if (cScptMain::Resolve_Range(keyData, &startToken, &stopToken)) return wScript_Err;
    const rScptASS* first = startToken.get<rScptASS>();
    const rScptASS* last = stopToken.get<rScptASS>();
    return wScript_Err = first && last ? Int(Create_List(result, bar, first->mIndex, last->mIndex))
                                       : Int(errAENoSuchObject);
}

Int cScptASS::Assignment_from_Whose(const AEDesc*) { return Int(errAEEventNotHandled); }

Int cScptASS::Create_List(AEDescList* list, const rScptBAR* bar, Long from, Long to) {
    // The bar is named by its index within its activity, so the references depend on the order of
    // the visible bars. With from after to the bar specifier is not needed and stays empty.
    AEDesc barIndex = AELongDesc(bar->mIndex), barSpecifier;
    if (from <= to &&
        cScptBAR::Create_ObjSpecifier(&barSpecifier, &bar->mAct, formAbsolutePosition, &barIndex))
        return wScript_Err;
    return cScptMain::Create_Index_List(list, kClass, barSpecifier, from, to);
}

Int cScptASS::Create_ObjSpecifier(AEDesc* specifier, const rScptBAR* bar, ULong keyForm, AEDesc* keyData) {
    AEDesc barIndex = AELongDesc(bar->mIndex), barSpec;
    wScript_Err = Int(cScptBAR::Create_ObjSpecifier(&barSpec, &bar->mAct, formAbsolutePosition, &barIndex));
    if (!wScript_Err)
        wScript_Err = Int(CreateObjSpecifier(kClass, &barSpec, keyForm, keyData, true, specifier));
    // Runs after success and failure alike, so the key data is given up in both cases and the
    // caller must not use it again.
    cScptMain::CleanUp(3, &barIndex, &barSpec, keyData);
    return wScript_Err;
}

OSStatus cScptASS::Prop_Accessor(ULong, const AEDesc* containerToken, ULong, ULong keyForm,
                                 const AEDesc* keyData, AEDesc* result, void*) {
    const rScptASS* ass = containerToken ? containerToken->get<rScptASS>() : nullptr;
    ULong prop = 0;
    // The property code isn't checked here. An unknown one still gives a token, and is refused
    // with message 53 when it is read or set.
    if (!ass || !result || keyForm != formPropertyID || !AEGetCode(keyData, &prop)) return wScript_Err;
    *result = AEValueDesc(kPropToken, rScptASSProp{prop, *ass});
    return 0;
}

OSStatus cScptASS::Object_Prop_Accessor(const AEDesc* resolvedToken, ULong desiredClass, const AEDesc*, ULong,
                                        ULong keyForm, const AEDesc* keyData, AEDesc* result, void* refcon) {
    // formPropertyID has the same code as the class 'prop', which is why a key form can be
    // compared with a desired class.
    if (desiredClass == formPropertyID)
        return Prop_Accessor(desiredClass, resolvedToken, kClass, keyForm, keyData, result, refcon);
    return 0;
}

Int cScptASS::CountData_Token(const AEDesc* token, Long* count, ULong) {
    const rScptASS* ass = token ? token->get<rScptASS>() : nullptr;
    // The token is one assignment, but the count is that of its whole bar, taken from the store at
    // the time of the call.
    if (count) *count = ass ? Count(&ass->mBar) : 0;
    return 0;
}

Int cScptASS::GetData_PropToken(const AEDesc* token, AEDesc* result, AEDesc* reply) {
    const rScptASSProp* prop = token ? token->get<rScptASSProp>() : nullptr;
    if (!prop || ASS_PropIndex(prop->mProp) == 0)
        return cScptMain::Create_Error_Message(reply, kASS_MsgNoSuchProperty);
    // Texts answer as UTF-8, which keeps every letter.
    wScript_Err = Int(AEGetKeyDesc(&prop->mAss.mRecord, prop->mProp, typeUTF8Text, result));
    return wScript_Err;
}

Int cScptASS::SetData_PropToken(const AEDesc* token, const AEDesc* value, AEDesc* reply) {
    const rScptASSProp* prop = token ? token->get<rScptASSProp>() : nullptr;
    // Read-only and unknown properties are answered before the value is looked at, so they give
    // their own message even when the value is unusable. A missing token counts as 0 and ends in
    // message 53.
    switch (prop ? ASS_PropIndex(prop->mProp) : 0) {
    case 1:
        return cScptMain::Create_Error_Message(reply, kASS_MsgReadOnlyResource);
    case 6:
        return cScptMain::Create_Error_Message(reply, kASS_MsgReadOnlyTotalCost);
    case 7:
        return cScptMain::Create_Error_Message(reply, kASS_MsgReadOnlyWork);
    case 2:
    case 3:
    case 4:
    case 5:
        break;
    default:
        return cScptMain::Create_Error_Message(reply, kASS_MsgNoSuchProperty);
    }
    cStr text;
    // A value that is no text would be written as an empty one.
    if (!cScptMain::Get_Str_From_Desc(value, &text)) return wScript_Err = Int(errAECoercionFail);
    const Int message = Put_Value(prop, &text);
    // Put_Value reports by message number, so the shared error is reset here to keep an earlier
    // failure from standing beside a successful change.
    wScript_Err = 0;
    return message ? cScptMain::Create_Error_Message(reply, message) : 0;
}
