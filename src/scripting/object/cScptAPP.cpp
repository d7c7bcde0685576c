/*
 * Answers scripting requests about the application with tokens whose texts are gathered when the
 * token is made. Accessor and Prop_Accessor both build their record through Create, so a property
 * token carries its own texts and GetData_PropToken reads those instead of asking the application
 * again. The current document is the exception: it is kept out of the record and answered as a
 * reference by name, made at the time of the request. Errors pass through the shared wScript_Err
 * as well as through return values, and SetData_PropToken changes nothing.
 */
#include "scripting/object/cScptAPP.h"

#include <string>

#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "scripting/object/cScptDOC.h"
#include "scripting/object/cScptMain.h"
#include "shell/app/cVPlnApp.h"

using namespace plat;

namespace {

constexpr ULong kName = FOUR_CC("pnam"), kPath = FOUR_CC("PAAA"), kCurrentDocument = FOUR_CC("PAAB"),
                kFolder = FOUR_CC("PAAC");

void PutText(AERecord* record, ULong key, const std::string& utf8) {
    cStr text;
    text.Str_Cpy(utf8);
    cScptMain::Put_Desc_In_Record(record, key, typeChar, &text, 0);
}

// The reference to the current document, by its display name; false when none is current.
bool CurrentDocumentSpecifier(AEDesc* specifier) {
    cDB* document = wDBMgr ? wDBMgr->CurrentDB() : nullptr;
    if (!document) return false;
    cStr name;
    document->DB_Get_Display_FileName(&name, true);
    std::string utf8;
    name.Str_Get_UTF8string(utf8);
    AEDesc key = AETextDesc(utf8, typeChar);
    // The true that follows says that a document is current, not that its specifier was made; that
    // outcome is in wScript_Err, which callers have to return.
    wScript_Err = cScptDOC::Create_ObjSpecifier(specifier, formName, &key);
    return true;
}

}  // namespace

OSStatus cScptAPP::Accessor(ULong, const AEDesc*, ULong, ULong keyForm, const AEDesc*, AEDesc* result,
                            void*) {
    if (keyForm != formName) return noErr;
    rScptAPP record;
    Create(&record, result);
    return wScript_Err;
}

Int cScptAPP::Create(rScptAPP* record, AEDesc* token) {
    if (!record || !token) return errAEEventFailed;
    wScript_Err = Int(AECreateList(true, &record->record));
    std::string name, path, folder;
    cVPlnApp::UApp_Build_Appl_ExeName(&name);
    std::string named = name;
    cVPlnApp::UApp_Build_Appl_FileName(&named, path);
    // Without a name the same call gives the text kept under 'PAAC'.
    cVPlnApp::UApp_Build_Appl_FileName(nullptr, folder);
    PutText(&record->record, kName, name);
    PutText(&record->record, kPath, path);
    PutText(&record->record, kFolder, folder);
    *token = AEValueDesc(kToken, *record);
    return wScript_Err;
}

OSStatus cScptAPP::Prop_Accessor(ULong, const AEDesc*, ULong, ULong keyForm, const AEDesc* keyData,
                                 AEDesc* result, void*) {
    if (keyForm != formPropertyID) return wScript_Err;
    ULong code = 0;
    cScptMain::GetRawDataFromDescriptor(keyData, &code, 4, nullptr);
    // With no current document this falls through to an ordinary property token with the code
    // 'PAAB'. GetData_PropToken then looks for a document again, and answers message 52 if there
    // is still none.
    if (code == kCurrentDocument && CurrentDocumentSpecifier(result)) return wScript_Err;
    rScptAPPProp prop;
    prop.code = code;
    // Needed because Create refuses a null token; what counts here is the record it fills in
    // prop.app.
    AEDesc appToken;
    Create(&prop.app, &appToken);
    *result = AEValueDesc(kPropToken, prop);
    return noErr;
}

Int cScptAPP::GetData_PropToken(const AEDesc* token, AEDesc* result, AEDesc* reply) {
    const rScptAPPProp* prop = token ? token->get<rScptAPPProp>() : nullptr;
    if (!prop || !result) return cScptMain::Create_Error_Message(reply, 52);
    switch (prop->code) {
    case kName:
    case kPath:
    case kFolder:
        // Texts cross the bus as UTF-8 ('utf8'), as every scripting text does.
        wScript_Err = Int(AEGetKeyDesc(&prop->app.record, prop->code, typeUTF8Text, result));
        return wScript_Err;
    case kCurrentDocument:
        if (CurrentDocumentSpecifier(result)) return wScript_Err;
        return cScptMain::Create_Error_Message(reply, 52);
    default:
        return cScptMain::Create_Error_Message(reply, 52);
    }
}

Int cScptAPP::SetData_PropToken(const AEDesc* token, const AEDesc*, AEDesc* reply) {
    const rScptAPPProp* prop = token ? token->get<rScptAPPProp>() : nullptr;
    // A missing or foreign token counts as code 0, which matches no property and so ends in
    // message 52.
    switch (prop ? prop->code : 0) {
    case kCurrentDocument:
        return cScptMain::Create_Error_Message(reply, 21);
    case kPath:
        return cScptMain::Create_Error_Message(reply, 24);
    case kName:
        return cScptMain::Create_Error_Message(reply, 26);
    case kFolder:
        return cScptMain::Create_Error_Message(reply, 30);
    default:
        return cScptMain::Create_Error_Message(reply, 52);
    }
}
