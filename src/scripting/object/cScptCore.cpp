/*
 * Handles the scripting events get, set, count, make, close, delete, save, print and open. Most
 * handlers resolve the direct parameter to a token and pick the class to call by the token's
 * descriptor type. When the token is itself an object specifier, count, close, save and print put
 * it into a copy of the event and call themselves again, while get answers with the specifier it
 * was sent and set refuses. The two accessors at the end find items in a list and elements of an
 * object that is given by a reference.
 */
#include "scripting/object/cScptCore.h"

#include "core/log/W_Bug.h"
#include "database/db/cDBMgr.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "scripting/object/cScptACT.h"
#include "scripting/object/cScptAPP.h"
#include "scripting/object/cScptASS.h"
#include "scripting/object/cScptBAR.h"
#include "scripting/object/cScptCUS.h"
#include "scripting/object/cScptDOC.h"
#include "scripting/object/cScptMain.h"
#include "scripting/object/cScptRSR.h"
#include "shell/app/cVPlnApp.h"
#include "viewmodel/report/cSRpt.h"

using namespace plat;

namespace {

// The save option can come under either of two keys. Close_Handler reads both and writes the
// second one itself when it hands an event on to itself.
constexpr ULong kSaveOption = FOUR_CC("savo"), kSaveOptionOwn = FOUR_CC("KSAV"),
                kShowDialog = FOUR_CC("KSHW"), kClassParam = FOUR_CC("kocl"), kDataParam = FOUR_CC("data");
constexpr ULong kYes = FOUR_CC("yes "), kNo = FOUR_CC("no  "), kAsk = FOUR_CC("ask ");
// These types must equal the token constants of the object classes, such as 'TTAH' for bars and
// 'TTAJ' for custom fields, because the handlers compare them with the descriptor type of the
// resolved token.
constexpr ULong kAppToken = FOUR_CC("TTAA"), kDocToken = FOUR_CC("TTAB"), kActToken = FOUR_CC("TTAF"),
                kRsrcToken = FOUR_CC("TTAG"), kBarToken = FOUR_CC("TTAH"), kAssignToken = FOUR_CC("TTAI"),
                kCustomToken = FOUR_CC("TTAJ");
constexpr ULong kAppProp = FOUR_CC("TTAK"), kDocProp = FOUR_CC("TTAL"), kActProp = FOUR_CC("TTAP"),
                kRsrcProp = FOUR_CC("TTAQ"), kBarProp = FOUR_CC("TTAR"), kAssignProp = FOUR_CC("TTAS"),
                kCustomProp = FOUR_CC("TTAT");
constexpr ULong kActivityCount = FOUR_CC("actv");

// Object tokens only, not property tokens: get answers the former with a reference and reads a
// value for the latter.
bool IsObjectToken(ULong t) {
    return t == kAppToken || t == kDocToken || t == kActToken || t == kRsrcToken || t == kBarToken ||
           t == kAssignToken || t == kCustomToken;
}

// The reply's direct result; a sender that wants no reply gets none.
OSStatus PutResult(AEDesc* reply, const AEDesc* result) {
    if (reply->descriptorType == typeNull) return noErr;
    return AEPutKeyDesc(reply, keyDirectObject, result);
}

ULong CodeParam(const AppleEvent* event, ULong key, ULong type, ULong fallback) {
    AEDesc d;
    ULong code = fallback;
    // The fallback covers both a missing parameter and one that holds no code. It is assigned
    // again after a failed AEGetCode so that nothing the call may have left in the variable is
    // returned.
    if (AEGetParamDesc(event, key, type, &d) == noErr && !AEGetCode(&d, &code)) code = fallback;
    return code;
}

// The event again with the direct parameter replaced.
AppleEvent WithDirect(const AppleEvent* event, const AEDesc* direct) {
    // The sender's event stays as it is. The copy keeps the other parameters, so the class to
    // count or the save option reaches the nested call.
    AppleEvent copy = *event;
    AEPutParamDesc(&copy, keyDirectObject, direct);
    return copy;
}

Long ActivityLinesOfCurrentDocument() {
    auto* document = wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr;
    // Without a current document, or when its schedule view model is not a cSRpt, the count is 0.
    // The number is that of the lines in the report's display table, not of the activity records
    // in the file.
    auto* report = document ? dynamic_cast<cSRpt*>(document->VPlnDB_SchedViewModel()) : nullptr;
    return report ? report->SRpt_RecDisTbl_NumLines() : 0;
}

Long OpenDocuments() { return wDBMgr ? wDBMgr->ObjPosSrv_Num_Pos() : 0; }

bool AllObjectSpecifiers(const AEDesc& list) {
    // An empty list answers false, so Print_Handler passes it to the application and does not
    // treat it as a list of documents.
    if (list.items.empty()) return false;
    for (const AEKeyDesc& item : list.items)
        if (item.descContent.descriptorType != typeObjectSpecifier) return false;
    return true;
}

}  // namespace

OSStatus cScptCore::GetData_Handler(const AppleEvent* event, AEDesc* reply, void*) {
    if (!event || !reply) return errAEEventFailed;
    AEDesc direct, token, result;
    if (OSStatus st = AEGetParamDesc(event, keyDirectObject, typeObjectSpecifier, &direct)) return st;
    if (OSStatus st = AEResolve(&direct, 0, &token)) return st;
    const ULong type = token.descriptorType;
    Int st = 0;
    // An object has no single value to return, so the answer is the specifier the sender used,
    // which a script can use again in later events. Lists and plain text, such as the names of
    // every custom field, are already values and go out as they are.
    if (IsObjectToken(type) || type == typeObjectSpecifier)
        result = direct;
    else if (type == typeAEList || type == typeChar)
        result = token;
    else if (type == kAppProp)
        st = cScptAPP::GetData_PropToken(&token, &result, reply);
    else if (type == kDocProp)
        st = cScptDOC::GetData_PropToken(&token, &result, reply);
    else if (type == kActProp)
        st = cScptACT::GetData_PropToken(&token, &result, reply);
    else if (type == kRsrcProp)
        st = cScptRSR::GetData_PropToken(&token, &result, reply);
    else if (type == kBarProp)
        st = cScptBAR::GetData_PropToken(&token, &result, reply);
    else if (type == kAssignProp)
        st = cScptASS::GetData_PropToken(&token, &result, reply);
    else if (type == kCustomProp)
        st = cScptCUS::GetData_PropToken(&token, &result, reply);
    else
        st = cScptMain::Create_Error_Message(reply, 41);
    // On an error the function returns before PutResult, so a reply in which the class has put a
    // message gets no direct result as well.
    wScript_Err = st;
    if (st != 0) return st;
    return PutResult(reply, &result);
}

OSStatus cScptCore::SetData_Handler(const AppleEvent* event, AEDesc* reply, void*) {
    if (!event || !reply) return errAEEventFailed;
    AEDesc direct, value, token;
    if (OSStatus st = AEGetParamDesc(event, keyDirectObject, typeObjectSpecifier, &direct)) return st;
    // The value is taken in whatever type it was sent; each property's class decides which types
    // it accepts, as the custom fields do with text.
    if (OSStatus st = AEGetParamDesc(event, kDataParam, typeWildCard, &value)) return st;
    if (OSStatus st = AEResolve(&direct, 0, &token)) return st;
    const ULong type = token.descriptorType;
    Int st;
    // Only property tokens can be set. An object token such as a bar falls through to message 41,
    // and a reference that resolves to another specifier gets message 34.
    if (type == kAppProp)
        st = cScptAPP::SetData_PropToken(&token, &value, reply);
    else if (type == kDocProp)
        st = cScptDOC::SetData_PropToken(&token, &value, reply);
    else if (type == kActProp)
        st = cScptACT::SetData_PropToken(&token, &value, reply);
    else if (type == kRsrcProp)
        st = cScptRSR::SetData_PropToken(&token, &value, reply);
    else if (type == kBarProp)
        st = cScptBAR::SetData_PropToken(&token, &value, reply);
    else if (type == kAssignProp)
        st = cScptASS::SetData_PropToken(&token, &value, reply);
    else if (type == kCustomProp)
        st = cScptCUS::SetData_PropToken(&token, &value, reply);
    else if (type == typeObjectSpecifier)
        st = cScptMain::Create_Error_Message(reply, 34);
    else
        st = cScptMain::Create_Error_Message(reply, 41);
    wScript_Err = st;
    return st;
}

OSStatus cScptCore::CountData_Handler(const AppleEvent* event, AEDesc* reply, void* refcon) {
    if (!event || !reply) return errAEEventFailed;
    AEDesc direct, token, classDesc;
    if (OSStatus st = AEGetParamDesc(event, keyDirectObject, typeWildCard, &direct)) return st;
    // A null direct parameter means the application itself. A list of all open documents takes the
    // place of the token, so with three documents open the list branch below can count three
    // items.
    if (direct.descriptorType == typeNull) {
        wScript_Err = cScptDOC::Create_List(&token, 1, OpenDocuments());
    } else if (AEResolve(&direct, 0, &token) != noErr) {
        // A failed resolve does not end the handler, because the activity count below depends only
        // on the class asked for. The token is emptied so that nothing half resolved is used.
        token = AEDesc();
    }
    if (OSStatus st = AEGetParamDesc(event, kClassParam, typeType, &classDesc)) return st;
    ULong cls = 0;
    AEGetCode(&classDesc, &cls);

    Long count = 0;
    Int st = 0;
    const ULong type = token.descriptorType;
    // This test comes before those on the token type: when activities are asked for, the answer is
    // the line count of the current document, whatever the direct parameter names.
    if (cls == kActToken || cls == kActivityCount) {
        count = ActivityLinesOfCurrentDocument();
    } else if (type == typeObjectSpecifier) {
        // The specifier that came out of the resolve becomes the new direct parameter, and the
        // class asked for travels along in the copy.
        const AppleEvent copy = WithDirect(event, &token);
        return CountData_Handler(&copy, reply, refcon);
    } else if (type == typeAEList) {
        st = Int(AECountItems(&token, &count));
    } else if (type == kDocToken) {
        st = cScptDOC::CountData_Token(&token, &count, cls);
    } else if (type == kActToken || type == kActivityCount) {
        st = cScptACT::CountData_Token(&token, &count, cls);
    } else if (type == kRsrcToken) {
        st = cScptRSR::CountData_Token(&token, &count, cls);
    } else if (type == kBarToken) {
        st = cScptBAR::CountData_Token(&token, &count, cls);
    } else if (type == kAssignToken) {
        st = cScptASS::CountData_Token(&token, &count, cls);
    } else if (type == kCustomToken) {
        st = cScptCUS::CountData_Token(&token, &count, cls);
    } else {
        st = cScptMain::Create_Error_Message(reply, 41);
    }
    wScript_Err = st;
    if (st != 0) return st;
    const AEDesc result = AELongDesc(count);
    return PutResult(reply, &result);
}

OSStatus cScptCore::CreateElement_Handler(const AppleEvent* event, AEDesc* reply, void*) {
    if (!event || !reply) return errAEEventFailed;
    const ULong cls = CodeParam(event, kClassParam, typeType, 0);
    // Documents are the only class that can be made by this event; any other, or no class at all
    // (code 0), answers message 4.
    if (cls == FOUR_CC("docu")) return cScptDOC::CreateElement(reply);
    return cScptMain::Create_Error_Message(reply, 4);
}

OSStatus cScptCore::Close_Handler(const AppleEvent* event, AEDesc* reply, void* refcon) {
    if (!event || !reply) return errAEEventFailed;
    AEDesc direct, token;
    OSStatus st = AEGetParamDesc(event, keyDirectObject, typeObjectSpecifier, &direct);
    // The inner call is evaluated first and becomes the fallback of the outer one. So 'savo' wins
    // over 'KSAV', and with neither present the option is 'ask '.
    const ULong option =
        CodeParam(event, kSaveOption, typeEnumerated, CodeParam(event, kSaveOptionOwn, typeEnumerated, kAsk));
    if (st == noErr) st = AEResolve(&direct, 0, &token);
    // One test serves both steps, since the resolve is skipped when the direct parameter could not
    // be read. The real status goes only to the log; the sender gets message 3.
    if (st != noErr) {
        W_Bug("cScptCore::Close_Handler - Returning errAEEventFailed; something failed with an err = ",
              Long(st));
        return cScptMain::Create_Error_Message(reply, 3);
    }
    const AEDesc saveNo = AECodeDesc(typeEnumerated, kNo);
    const ULong type = token.descriptorType;
    if (type == kDocToken) {
        cVPlnApp* app = cVPlnApp::Get();
        // The application's close state is shared, so the old values are kept and put back after
        // the call. Without that, a later close by the user would still count as scripted, and a
        // scripted close running inside another would lose the outer one's option.
        const bool keptScripted = app ? app->mScriptedClose : false;
        const ULong keptOption = app ? app->mSaveOption : 0;
        if (app) {
            app->mScriptedClose = true;
            // Any code other than yes or no is reduced to 'ask ', so the application sees just
            // these three values.
            app->mSaveOption = option == kYes || option == kNo ? option : kAsk;
        }
        // The second argument is false only for 'no  '; 'yes ' and 'ask ' both pass true and
        // differ through the option stored in the application.
        const Int closed = cScptDOC::Close(&token, option != kNo);
        if (app) {
            app->mScriptedClose = keptScripted;
            app->mSaveOption = keptOption;
        }
        return closed != 0 ? cScptMain::Create_Error_Message(reply, 3) : 0;
    }
    if (type == typeAEList) {
        Long count = 0;
        AECountItems(&token, &count);
        OSStatus result = noErr;
        // List items count from 1. Each goes through the whole handler again as its own event, so
        // an item may resolve to a document, a further specifier or another list. An empty list
        // closes nothing and returns noErr.
        for (Long i = 1; i <= count; ++i) {
            AEDesc item;
            AEGetNthDesc(&token, i, typeObjectSpecifier, nullptr, &item);
            AppleEvent copy = WithDirect(event, &item);
            if (option == kNo) AEPutParamDesc(&copy, kSaveOptionOwn, &saveNo);
            result = Close_Handler(&copy, reply, refcon);
        }
        return result;
    }
    if (type == typeObjectSpecifier) {
        AppleEvent copy = WithDirect(event, &token);
        if (option == kNo) AEPutParamDesc(&copy, kSaveOptionOwn, &saveNo);
        return Close_Handler(&copy, reply, refcon);
    }
    // A null token, which stands for the application, answers message 41; objects that cannot be
    // closed, such as an activity, answer 3.
    return cScptMain::Create_Error_Message(reply, type == typeNull ? 41 : 3);
}

OSStatus cScptCore::Delete_Handler(const AppleEvent* event, AEDesc* reply, void*) {
    if (!event || !reply) return errAEEventFailed;
    AEDesc direct, token;
    if (OSStatus st = AEGetParamDesc(event, keyDirectObject, typeObjectSpecifier, &direct)) return st;
    if (OSStatus st = AEResolve(&direct, 0, &token)) return st;
    // Only resources and activities can be deleted. Their classes receive the reply, so they can
    // report their own reasons; any other token answers message 5.
    if (token.descriptorType == kRsrcToken) return cScptRSR::Delete(&token, reply);
    if (token.descriptorType == kActToken) return cScptACT::Delete(&token, reply);
    return cScptMain::Create_Error_Message(reply, 5);
}

OSStatus cScptCore::Save_Handler(const AppleEvent* event, AEDesc* reply, void* refcon) {
    if (!event || !reply) return errAEEventFailed;
    AEDesc direct, token;
    if (OSStatus st = AEGetParamDesc(event, keyDirectObject, typeObjectSpecifier, &direct)) return st;
    if (OSStatus st = AEResolve(&direct, 0, &token)) return st;
    if (token.descriptorType == typeObjectSpecifier) {
        const AppleEvent copy = WithDirect(event, &token);
        return Save_Handler(&copy, reply, refcon);
    }
    // The type test stands first, so Save is called with document tokens only. A token of another
    // type and a save that fails both end in message 6.
    if (token.descriptorType == kDocToken && cScptDOC::Save(&token) == 0) return 0;
    return cScptMain::Create_Error_Message(reply, 6);
}

OSStatus cScptCore::Print_Handler(const AppleEvent* event, AEDesc* reply, void* refcon) {
    if (!event || !reply) return errAEEventFailed;
    AEDesc direct, token;
    if (OSStatus st = AEGetParamDesc(event, keyDirectObject, typeObjectSpecifier, &direct)) {
        // A start's print that names its files only in the event's file list.
        cVPlnApp* app = cVPlnApp::Get();
        // Only a direct parameter that is absent leads on to the file list. One that is present
        // but cannot be read as a specifier returns its own error, as does an event without files.
        if (st != errAEDescNotFound || event->files.empty() || !app) return st;
        return app->HandleOpenPrintAppleEvent(*event, reply, FOUR_CC("pdoc"), false);
    }
    // The dialog appears only on an explicit 'yes '; a missing parameter or any other code prints
    // without it.
    const bool showDialog = CodeParam(event, kShowDialog, typeEnumerated, kNo) == kYes;
    if (OSStatus st = AEResolve(&direct, 0, &token)) return st;
    const ULong type = token.descriptorType;
    if (type == kDocToken) return cScptDOC::Print(&token, showDialog);
    const AEDesc showYes = AECodeDesc(typeEnumerated, kYes);
    // A list of documents (every document, or specifiers sent as a list) prints each of them;
    // a list of files, or the application, goes to the application's open-or-print.
    if (type == typeAEList && AllObjectSpecifiers(token)) {
        OSStatus result = noErr;
        // Each specifier is printed through a nested call with its own copy of the event. The
        // dialog choice is put on the copy, so it holds for each document in the list.
        for (const AEKeyDesc& item : token.items) {
            AppleEvent copy = WithDirect(event, &item.descContent);
            if (showDialog) AEPutParamDesc(&copy, kShowDialog, &showYes);
            result = Print_Handler(&copy, reply, refcon);
        }
        return result;
    }
    if (type == typeAEList || type == typeNull) {
        cVPlnApp* app = cVPlnApp::Get();
        if (!app) return errAEEventFailed;
        const AppleEvent copy = *event;
        // The whole event is handed over and not the token, so the application reads the files
        // from the event itself.
        return app->HandleOpenPrintAppleEvent(copy, reply, FOUR_CC("pdoc"), showDialog);
    }
    if (type == typeObjectSpecifier) {
        AppleEvent copy = WithDirect(event, &token);
        if (showDialog) AEPutParamDesc(&copy, kShowDialog, &showYes);
        return Print_Handler(&copy, reply, refcon);
    }
    return 0;
}

OSStatus cScptCore::Open_Handler(const AppleEvent* event, AEDesc* reply, void*) {
    if (!event || !reply) return errAEEventFailed;
    cVPlnApp* app = cVPlnApp::Get();
    // The caller's reply: a print handed on by a later start answers its status through it.
    const OSStatus st =
        app ? app->HandleOpenPrintAppleEvent(*event, reply, FOUR_CC("odoc"), false) : errAEEventFailed;
    // Success also passes through the message function, with number 0, so the sender's reply is
    // filled in on both paths.
    if (st == noErr) return cScptMain::Create_Error_Message(reply, 0);
    return cScptMain::Create_Error_Message(reply, 20);
}

OSStatus cScptCore::AEList_Prop_Accessor(ULong, const AEDesc* containerToken, ULong, ULong keyForm,
                                         const AEDesc* keyData, AEDesc* result, void*) {
    // A list has no properties of its own, so this form is refused outright; an index is the one
    // key that fetches an item.
    if (keyForm == formPropertyID) return errAEEventFailed;
    Long index = 0;
    // The length test guards the copy below, which takes exactly four bytes into the index. Other
    // key forms and other number types leave the result untouched.
    if (keyForm == formAbsolutePosition && keyData && keyData->descriptorType == typeSInt32 &&
        keyData->data.size() == 4) {
        cScptMain::GetRawDataFromDescriptor(keyData, &index, 4, nullptr);
        wScript_Err = Int(AEGetNthDesc(containerToken, index, typeWildCard, nullptr, result));
    }
    return noErr;
}

OSStatus cScptCore::Object_Prop_Accessor(ULong desiredClass, const AEDesc* containerToken,
                                         ULong containerClass, ULong keyForm, const AEDesc* keyData,
                                         AEDesc* result, void* refcon) {
    AEDesc resolved;
    // The container is still a reference here, so it has to be resolved before its class is known.
    // The class then gets both the resolved token and the container as it was sent.
    if (OSStatus st = AEResolve(containerToken, 0, &resolved)) return st;
    switch (resolved.descriptorType) {
    case kDocToken:
        return cScptDOC::Object_Prop_Accessor(&resolved, desiredClass, containerToken, containerClass,
                                              keyForm, keyData, result, refcon);
    case kActToken:
        return cScptACT::Object_Prop_Accessor(&resolved, desiredClass, containerToken, containerClass,
                                              keyForm, keyData, result, refcon);
    case kRsrcToken:
        return cScptRSR::Object_Prop_Accessor(&resolved, desiredClass, containerToken, containerClass,
                                              keyForm, keyData, result, refcon);
    case kBarToken:
        return cScptBAR::Object_Prop_Accessor(&resolved, desiredClass, containerToken, containerClass,
                                              keyForm, keyData, result, refcon);
    case kAssignToken:
        return cScptASS::Object_Prop_Accessor(&resolved, desiredClass, containerToken, containerClass,
                                              keyForm, keyData, result, refcon);
    // Tokens without a case here, such as those of the application or a custom field, leave the
    // result as it was passed in.
    default:
        return noErr;
    }
}
