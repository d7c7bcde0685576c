/*
 * Resolves script references to a document's resources into tokens, and counts, reads, writes and
 * deletes through those tokens. Accessor picks a path by key form: one position ends in
 * RSR_Create, which makes a resource token, while a range or "all" gives a list of index
 * specifiers to be resolved in turn. Prop_Accessor pairs a copy of the resource token with a
 * property code for GetData_PropToken and SetData_PropToken. Reads answer from the texts stored in
 * the token, whereas writes and deletions act on the live document. Results of descriptor calls
 * are shared through wScript_Err.
 */
#include "scripting/object/cScptRSR.h"

#include <stdexcept>

#include "core/app/IPromptHost.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "scripting/object/cScptCUS.h"
#include "scripting/object/cScptMain.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/resource/cRsrcSRE.h"

using namespace plat;

namespace {

// Serves twice: as the code of resource field 2, and in RSR_DocSpecifier as the key of the
// document's name in its own token record.
constexpr ULong kRSR_PropName = FOUR_CC("pnam");
// The property of resource fields 1 to 8, in field order.
constexpr ULong kRSR_FieldProps[9] = {0,
                                      FOUR_CC("PRAA"),
                                      kRSR_PropName,
                                      FOUR_CC("PRAB"),
                                      FOUR_CC("PRAC"),
                                      FOUR_CC("PRAD"),
                                      FOUR_CC("PRAE"),
                                      FOUR_CC("PRAF"),
                                      FOUR_CC("PRAG")};
// Messages of collection 802.
constexpr Int kRSR_MsgEditRefused = 19, kRSR_MsgNoSuchProperty = 50;
// The refusals SetData_PropToken gives for fields 1, 7 and 8, in that order.
constexpr Int kRSR_MsgReadOnlyID = 10, kRSR_MsgReadOnlyWork = 16, kRSR_MsgReadOnlyCost = 15;
// Record ids are 16-bit.
constexpr Long kRSR_MaxRecords = 65535;

// While the script deletes, the view's advisory tips are passed as if dismissed; every other
// question still goes to the installed host.
class cRSR_NoTipsPromptHost : public IPromptHost {
public:
    // Holds a reference only, so the wrapped host must outlive this one.
    explicit cRSR_NoTipsPromptHost(IPromptHost& next) : mNext(next) {}
    void SHOW_OK_ALERT(Long listId, Long collection, Long item) override {
        mNext.SHOW_OK_ALERT(listId, collection, item);
    }
    bool SHOW_CAN_ALERT(Long listId, Long collection, Long item) override {
        return mNext.SHOW_CAN_ALERT(listId, collection, item);
    }
    Int QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Int buttonSet, Int icon) override {
        return mNext.QwikBox_SHOW_Variable(text, variable, buttonSet, icon);
    }
    bool QwikTips_Show(Long) override { return true; }
    Int PasswordPrompt_Show(bool readOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) override {
        return mNext.PasswordPrompt_Show(readOnly, readOnlyEnabled, wrongBefore, typed);
    }

private:
    IPromptHost& mNext;
};

// Swaps the prompt host for the length of a scope; the destructor puts the former host back even
// when the scope is left by an exception.
class cRSR_TipsPassed {
public:
    cRSR_TipsPassed() : mNext(PromptHost()), mQuiet(mNext) { PromptHost_Set(&mQuiet); }
    ~cRSR_TipsPassed() { PromptHost_Set(&mNext); }
    // A copy would restore the host a second time from its own destructor, so copying is ruled
    // out.
    cRSR_TipsPassed(const cRSR_TipsPassed&) = delete;
    cRSR_TipsPassed& operator=(const cRSR_TipsPassed&) = delete;

private:
    // Must stay declared before mQuiet: members are initialised in declaration order, and mQuiet
    // is built from this reference.
    IPromptHost& mNext;
    cRSR_NoTipsPromptHost mQuiet;
};

// Free record ids of the resources file.
Long RSR_FreeRecords(cVPlnDB* db) {
    // Without a document or resources file the answer is 0, so the caller then accepts no position
    // past the last line. With 65000 records in the file, 535 are free.
    cFileObj* file = db ? db->DB_File(kResourcesFile) : nullptr;
    return file ? kRSR_MaxRecords - Long(file->File_NumRecords()) : 0;
}

// Takes the data by value, fills its record with the display texts of the eight fields and moves
// the whole into the token. Reading a property later needs no access to the document.
Int RSR_Create(rScptRSR rsr, AEDesc* token) {
    wScript_Err = Int(AECreateList(true, &rsr.mRecord));
    if (wScript_Err) return wScript_Err;
    for (UInt field = 1; field <= 8; ++field) {
        // A fresh string for each field, so that no text carries over from the field before.
        cStr text;
        rsr.mDB->VPln_Auto_Get_Rsrc_Field(field, rsr.mRecID, &text, nullptr);
        // The size is 0 because a text is passed as a cStr. Put_Desc_In_Record keeps at most 255
        // characters, which therefore also limits what a script reads back.
        cScptMain::Put_Desc_In_Record(&rsr.mRecord, kRSR_FieldProps[field], typeChar, &text, 0);
    }
    *token = AEValueDesc(cScptRSR::kToken, std::move(rsr));
    return wScript_Err;
}

// The specifier of the resource's document, by its name; 0 or wScript_Err.
Int RSR_DocSpecifier(const rScptDOC* doc, AEDesc* specifier) {
    // The name is the one stored when the document token was made, not one asked of the document
    // now.
    AEDesc name;
    wScript_Err = Int(AEGetKeyDesc(&doc->mRecord, kRSR_PropName, typeWildCard, &name));
    if (!wScript_Err) wScript_Err = Int(cScptDOC::Create_ObjSpecifier(specifier, formName, &name));
    return wScript_Err;
}

}  // namespace

ULong cScptRSR::Prop_From_FldID(UInt field) {
    // The range test comes before the table is read: slot 0 is only a filler, and an index above 8
    // would lie outside the array. Field 3 gives 'PRAB'.
    return field >= 1 && field <= 8 ? kRSR_FieldProps[field] : typeNull;
}

UInt cScptRSR::FldID_From_Prop(ULong prop) {
    // Starts at 1 so that the filler in slot 0 can't match; 0 is free to mean "no such field".
    // 'pnam' gives 2.
    for (UInt field = 1; field <= 8; ++field)
        if (kRSR_FieldProps[field] == prop) return field;
    return 0;
}

cVPlnSRpt* cScptRSR::ViewModel(cVPlnDB* db) {
    // The cast gives null for a view model of another type, which callers treat like a missing
    // one.
    return db ? dynamic_cast<cVPlnSRpt*>(db->VPlnDB_RsrcViewModel()) : nullptr;
}

cRsrcSRE* cScptRSR::Editor(cVPlnDB* db) {
    if (cDocumentWindow* window = db ? cDocumentWindow::frontDocumentWindowForDB(db, false) : nullptr)
        if (cRsrcSRE* editor = window->resourceReportEditor()) return editor;
    cVPlnSRpt* model = ViewModel(db);
    return model ? dynamic_cast<cRsrcSRE*>(model->SRpt_SRE(1)) : nullptr;
}

Long cScptRSR::Count(cVPlnDB* db) {
    cVPlnSRpt* model = ViewModel(db);
    return model ? model->SRpt_RecDisTbl_NumLines() : 0;
}

OSStatus cScptRSR::Accessor(ULong, const AEDesc* containerToken, ULong, ULong keyForm, const AEDesc* keyData,
                            AEDesc* result, void*) {
    // The result is emptied before anything can fail, so a refused reference leaves no earlier
    // descriptor in it.
    if (!result) return errAEEventFailed;
    *result = AEDesc();
    const rScptDOC* doc = containerToken ? containerToken->get<rScptDOC>() : nullptr;
    if (!doc || !doc->mDB) return errAENoSuchObject;
    switch (keyForm) {
    case formTest:
        return Resource_from_Whose(keyData);
    case formRange:
        return Resource_from_Range(doc, keyData, result);
    case formAbsolutePosition:
        return Resource_from_AbsolutePosition(doc, keyData, result);
    default:
        return errAEEventFailed;
    }
}

Int cScptRSR::Resource_from_AbsolutePosition(const rScptDOC* doc, const AEDesc* keyData, AEDesc* result) {
    if (!keyData) return 0;
    // An ordinal carries a code such as "all", a 'long' carries a line number, so the two are told
    // apart by type before the data is read.
    if (keyData->descriptorType == typeAbsoluteOrdinal)
        return Resource_from_AbsoluteOrdinal(doc, keyData, result);
    if (keyData->descriptorType != typeSInt32) return 0;
    Long position = 0;
    wScript_Err = Int(AEGetDescData(keyData, &position, sizeof position));
    if (wScript_Err) return wScript_Err;
    return Resource_from_LongInteger(doc, position, result);
}

Int cScptRSR::Resource_from_AbsoluteOrdinal(const rScptDOC* doc, const AEDesc* keyData, AEDesc* result) {
    ULong ordinal = 0;
    // "All" becomes the positions 1 to Count. With no lines that is 1 to 0, which gives an empty
    // list, not an error.
    if (AEGetCode(keyData, &ordinal) && ordinal == kAEAll)
        return Create_List(result, doc, 1, Count(doc->mDB));
    return wScript_Err;
}

Int cScptRSR::Resource_from_LongInteger(const rScptDOC* doc, Long position, AEDesc* result) {
    cVPlnSRpt* model = ViewModel(doc->mDB);
    if (!model) return errAENoSuchObject;
    const Long count = model->SRpt_RecDisTbl_NumLines();
    // With 10 lines, -1 becomes 10 and -10 becomes 1, while -11 becomes 0 and is refused below, as
    // a plain 0 is.
    if (position < 0) position = position + 1 + count;
    if (position < 1) return errAENoSuchObject;
    // Every line up to a position past the end is one the file must be able to fill.
    if (position > count && position - count > RSR_FreeRecords(doc->mDB)) return errAENoSuchObject;
    UInt record = 0;
    // This lookup may add resources to the document, so merely resolving a reference can change
    // it. A runtime_error thrown meanwhile is turned into "no such object" and does not leave the
    // accessor.
    try {
        record = model->VPlnSRpt_RecDisTbl_RecID(position, true, true);
    } catch (const std::runtime_error&) {
        record = 0;
    }
    if (record == 0 || record == NilUI) return errAENoSuchObject;
    rScptRSR rsr;
    // The document data is copied because doc points into the container's token, which this token
    // must not depend on.
    rsr.mDoc = *doc;
    rsr.mDB = doc->mDB;
    rsr.mPosition = position;
    rsr.mRecID = record;
    return RSR_Create(std::move(rsr), result);
}

Int cScptRSR::Resource_from_Range(const rScptDOC* doc, const AEDesc* keyData, AEDesc* result) {
    AEDesc startToken, stopToken;
    if (cScptMain::Resolve_Range(keyData, &startToken, &stopToken)) return wScript_Err;
    const rScptRSR* first = startToken.get<rScptRSR>();
    const rScptRSR* last = stopToken.get<rScptRSR>();
    return wScript_Err = first && last ? Int(Create_List(result, doc, first->mPosition, last->mPosition))
                                       : Int(errAENoSuchObject);
}

Int cScptRSR::Resource_from_Whose(const AEDesc*) { return Int(errAEEventNotHandled); }

Int cScptRSR::Create_List(AEDescList* list, const rScptDOC* doc, Long from, Long to) {
    AEDesc document;
    // The document specifier is needed only when there are items to put in it, so an empty list is
    // made without one.
    if (from <= to && RSR_DocSpecifier(doc, &document)) return wScript_Err;
    return cScptMain::Create_Index_List(list, kClass, document, from, to);
}

Int cScptRSR::Create_ObjSpecifier(AEDesc* specifier, const rScptDOC* doc, ULong keyForm, AEDesc* keyData) {
    AEDesc document;
    if (!RSR_DocSpecifier(doc, &document))
        wScript_Err = Int(CreateObjSpecifier(kClass, &document, keyForm, keyData, true, specifier));
    // Runs on success and failure alike, so the caller gives up keyData with this call and must
    // not use it afterwards.
    cScptMain::CleanUp(2, &document, keyData);
    return wScript_Err;
}

OSStatus cScptRSR::Prop_Accessor(ULong, const AEDesc* containerToken, ULong, ULong keyForm,
                                 const AEDesc* keyData, AEDesc* result, void*) {
    const rScptRSR* rsr = containerToken ? containerToken->get<rScptRSR>() : nullptr;
    ULong prop = 0;
    // The property code is not checked against the field table here; an unknown one still gets a
    // token and is answered with message 50 when it is read or written.
    if (!rsr || !result || keyForm != formPropertyID || !AEGetCode(keyData, &prop)) return wScript_Err;
    *result = AEValueDesc(kPropToken, rScptRSRProp{prop, *rsr});
    return 0;
}

OSStatus cScptRSR::Object_Prop_Accessor(const AEDesc* resolvedToken, ULong desiredClass, const AEDesc*, ULong,
                                        ULong keyForm, const AEDesc* keyData, AEDesc* result, void* refcon) {
    // The resource just resolved becomes the container of the next step, hence resolvedToken and
    // kClass in the container's place.
    if (desiredClass == FOUR_CC("cCUS"))
        return cScptCUS::Accessor(desiredClass, resolvedToken, kClass, keyForm, keyData, result, refcon);
    // The form code 'prop' is also the class code of a property, so it can be compared with the
    // desired class.
    if (desiredClass == formPropertyID)
        return Prop_Accessor(desiredClass, resolvedToken, kClass, keyForm, keyData, result, refcon);
    return 0;
}

Int cScptRSR::CountData_Token(const AEDesc* token, Long* count, ULong) {
    const rScptRSR* rsr = token ? token->get<rScptRSR>() : nullptr;
    // Counts the lines of the whole document; which resource the token stands for plays no part.
    if (count) *count = rsr ? Count(rsr->mDB) : 0;
    return 0;
}

Int cScptRSR::GetData_PropToken(const AEDesc* token, AEDesc* result, AEDesc* reply) {
    const rScptRSRProp* prop = token ? token->get<rScptRSRProp>() : nullptr;
    // Also covers a token that holds no property.
    if (!prop || FldID_From_Prop(prop->mProp) == 0)
        return cScptMain::Create_Error_Message(reply, kRSR_MsgNoSuchProperty);
    // Texts answer as UTF-8, which keeps every letter.
    wScript_Err = Int(AEGetKeyDesc(&prop->mRsr.mRecord, prop->mProp, typeUTF8Text, result));
    return wScript_Err;
}

Int cScptRSR::SetData_PropToken(const AEDesc* token, const AEDesc* value, AEDesc* reply) {
    const rScptRSRProp* prop = token ? token->get<rScptRSRProp>() : nullptr;
    const UInt field = prop ? FldID_From_Prop(prop->mProp) : 0;
    // Read-only and unknown fields are refused before the value is looked at or a pending edit is
    // ended, so such a call leaves the user's editing alone.
    switch (field) {
    case 0:
        return cScptMain::Create_Error_Message(reply, kRSR_MsgNoSuchProperty);
    case 1:
        return cScptMain::Create_Error_Message(reply, kRSR_MsgReadOnlyID);
    case 7:
        return cScptMain::Create_Error_Message(reply, kRSR_MsgReadOnlyWork);
    case 8:
        return cScptMain::Create_Error_Message(reply, kRSR_MsgReadOnlyCost);
    default:
        break;
    }
    cStr text;
    // A value that is no text would be written as an empty one.
    if (!cScptMain::Get_Str_From_Desc(value, &text)) return wScript_Err = Int(errAECoercionFail);
    if (!ENT_CUR_Util_SEL()) return cScptMain::Create_Error_Message(reply, kRSR_MsgEditRefused);
    UNDO_CUR_Util_SEL();
    // prop can't be null here, since a missing token gives field 0 and has returned above. The
    // texts stored in the token are not renewed by the write; reading the new value takes a newly
    // resolved token.
    const rScptRSR& rsr = prop->mRsr;
    if (!rsr.mDB || !rsr.mDB->VPln_Auto_Put_Rsrc_Field(field, rsr.mPosition, rsr.mRecID, &text))
        return cScptMain::Create_Error_Message(reply, cScptMain::kValueRefusedText);
    wScript_Err = 0;
    return 0;
}

Int cScptRSR::Delete(const AEDesc* token, AEDesc*) {
    const rScptRSR* rsr = token ? token->get<rScptRSR>() : nullptr;
    // A pending edit is ended before the line is looked up.
    if (!rsr || !ENT_CUR_Util_SEL()) return errAEEventFailed;
    UNDO_CUR_Util_SEL();
    cVPlnSRpt* model = ViewModel(rsr->mDB);
    cRsrcSRE* editor = Editor(rsr->mDB);
    if (!model || !editor) return errAEEventFailed;
    // The line the record is on now; the token's position was taken when it was made.
    const Long line = model->SRpt_RecDisTbl_RecLNum(rsr->mRecID);
    // Confirms that the line found really shows this record, because the deletion below works by
    // line and would otherwise hit another resource.
    if (line < 1 || model->SRpt_RecDisTbl_RecID(line) != rsr->mRecID) return errAENoSuchObject;
    // The delete command takes whatever rows are selected, so rows the user had selected must be
    // dropped first or they would go too.
    editor->SRE_Clear_Selection();
    editor->SRE_Flag_Item_Sel(kSel_Rows, true, true, rSelTL{line, 0, 0});
    {
        // The inner block limits the quiet host to the deletion itself.
        cRSR_TipsPassed tips;
        editor->VPlnSRE_Delete_Selected_Records(true, true);
    }
    return model->SRpt_RecDisTbl_RecID(line) == rsr->mRecID ? errAEEventFailed : 0;
}
