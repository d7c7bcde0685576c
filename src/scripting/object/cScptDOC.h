// The open schedule documents as scripting objects ('docu'): found by name or position in the
// database manager, their properties (most belong to the current view), and making, closing,
// saving and printing them.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"

class cStr;
class cVPlnDB;
class cVPlnSRpt;

// A document token's data ('TTAB'): the document's properties as they were when the token was
// made, and the document.
struct rScptDOC {
    plat::AEDesc mRecord;
    cVPlnDB* mDB = nullptr;
};

// A document property token's data ('TTAL').
struct rScptDOCProp {
    ULong mCode = 0;
    rScptDOC mDoc;
};

class cScptDOC {
public:
    static constexpr ULong kClass = FOUR_CC("docu");
    static constexpr ULong kToken = FOUR_CC("TTAB");
    static constexpr ULong kPropToken = FOUR_CC("TTAL");

    // Desired class 'docu' in the application: by name or by position.
    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* container, ULong containerClass,
                                   ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result,
                                   void* refcon);
    static plat::OSStatus Doc_from_Name(const plat::AEDesc* keyData, plat::AEDesc* token);
    static plat::OSStatus Doc_from_AbsolutePosition(const plat::AEDesc* keyData, plat::AEDesc* token);
    // Positions count from 1 only: -1 is no document.
    static plat::OSStatus Doc_from_LongInteger(const plat::AEDesc* keyData, plat::AEDesc* token);
    static plat::OSStatus Doc_from_AbsoluteOrdinal(const plat::AEDesc* keyData, plat::AEDesc* token);
    // The first open document, in position order, whose display name (with the read-only mark)
    // is the name; null when none is.
    static cVPlnDB* Named_DB(const cStr& name);
    // The document's scripting name: its display name with the read-only mark.
    static cStr Name_Of(const cVPlnDB* document);
    // The number of open documents, and the one at a position (null when none is there).
    static Long Num_Docs();
    static cVPlnDB* Doc_At(Long position);

    // The list of document specifiers by name for the positions from to to.
    static plat::OSStatus Create_List(plat::AEDesc* list, Long from, Long to);
    // A 'docu' specifier in the application; the key data is taken over.
    static plat::OSStatus Create_ObjSpecifier(plat::AEDesc* specifier, ULong keyForm, plat::AEDesc* keyData);
    // The specifier of the document by its name.
    static plat::OSStatus Create_NameSpecifier(const cVPlnDB* document, plat::AEDesc* specifier);
    // The property record of the document and its token.
    static plat::OSStatus Create(rScptDOC* record, const cStr* name, plat::AEDesc* token);

    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* container,
                                        ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                        plat::AEDesc* result, void* refcon);
    // 'cACT', 'cRSR' or 'prop' asked of a document that a reference resolved to.
    static plat::OSStatus Object_Prop_Accessor(const plat::AEDesc* resolved, ULong desiredClass,
                                               const plat::AEDesc* container, ULong containerClass,
                                               ULong keyForm, const plat::AEDesc* keyData,
                                               plat::AEDesc* result, void* refcon);
    // The activities ('cACT') or resources ('cRSR') of the document; the open documents for
    // any other class.
    static plat::OSStatus CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
    static plat::OSStatus GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result,
                                            plat::AEDesc* reply);
    static plat::OSStatus SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value,
                                            plat::AEDesc* reply);
    // Refreshes the current view model after a change (and its time-period summary when asked).
    static void VDate_SRpt(rScptDOC* record, bool summary);

    // A new document, shown; its specifier by name goes into the reply.
    static plat::OSStatus CreateElement(plat::AEDesc* reply);
    // Close, save and print act on the document of the token: its window comes to the front
    // first. Without a window, or when the pending edit does not finish, they fail (-10000; the
    // core answers message 3 for a close, 6 for a save). The close's saving choice travels
    // through the application's flags.
    static Int Close(const plat::AEDesc* token, bool save);
    static Int Save(const plat::AEDesc* token);
    static Int Print(const plat::AEDesc* token, bool showDialog);

    // The view model the document's current view shows (the resource view model in the
    // resource view, else the schedule view model); null without one.
    static cVPlnSRpt* Current_SRpt(const cVPlnDB* document);
    // The document's view kind is the calendar view.
    static bool In_Calendar(const cVPlnDB* document);
};
