// The resources of a document as scripting objects ('cRSR'): the rows of its resource view by
// display line, their fields 1 to 8 as display text, and deleting them as the view does.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptDOC.h"

class cRsrcSRE;
class cVPlnSRpt;

// A resource token's data ('TTAG'): its properties as they were when the token was made, the
// document's token data, the document, the 1-based display line and the resource record.
struct rScptRSR {
    plat::AEDesc mRecord;
    rScptDOC mDoc;
    cVPlnDB* mDB = nullptr;
    Long mPosition = 0;
    UInt mRecID = 0;
};

// A resource property token's data ('TTAQ').
struct rScptRSRProp {
    ULong mProp = 0;
    rScptRSR mRsr;
};

class cScptRSR {
public:
    cScptRSR() = delete;

    static constexpr ULong kClass = FOUR_CC("cRSR");
    static constexpr ULong kToken = FOUR_CC("TTAG"), kPropToken = FOUR_CC("TTAQ");

    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                   ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                   plat::AEDesc* result, void* refcon);
    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                        ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                        plat::AEDesc* result, void* refcon);
    // The resource row of the reference accessor: its custom fields and properties.
    static plat::OSStatus Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass,
                                               const plat::AEDesc* containerToken, ULong containerClass,
                                               ULong keyForm, const plat::AEDesc* keyData,
                                               plat::AEDesc* result, void* refcon);

    static Int Resource_from_AbsolutePosition(const rScptDOC* doc, const plat::AEDesc* keyData,
                                              plat::AEDesc* result);
    static Int Resource_from_AbsoluteOrdinal(const rScptDOC* doc, const plat::AEDesc* keyData,
                                             plat::AEDesc* result);
    // Position p (below 0 counts from the end: -1 is the last line); an empty line first gets a
    // default resource. 0, a position before the first line, and one past the end whose lines
    // the resources file could not all give records (16-bit ids) answer -1728 and make nothing.
    static Int Resource_from_LongInteger(const rScptDOC* doc, Long position, plat::AEDesc* result);
    static Int Resource_from_Range(const rScptDOC* doc, const plat::AEDesc* keyData, plat::AEDesc* result);
    // Selection by test is not offered: -1708.
    static Int Resource_from_Whose(const plat::AEDesc* keyData);
    // Specifiers by index of the positions from to to, in the document by name; empty when
    // from > to.
    static Int Create_List(plat::AEDescList* list, const rScptDOC* doc, Long from, Long to);
    static Int Create_ObjSpecifier(plat::AEDesc* specifier, const rScptDOC* doc, ULong keyForm,
                                   plat::AEDesc* keyData);

    static Int CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
    static Int GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply);
    // A value the field refuses answers message 61 and changes nothing; a pending edit that does
    // not finish, message 19.
    static Int SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply);
    // Removes the resource with its assignments through the resource view's undoable row delete,
    // without the view's advisory tip.
    static Int Delete(const plat::AEDesc* token, plat::AEDesc* reply);

    // The resource view model of the document (null without one) and its editor (the window's
    // resource view, else the model's first editor).
    static cVPlnSRpt* ViewModel(cVPlnDB* db);
    static cRsrcSRE* Editor(cVPlnDB* db);
    // The display lines of the resource view model; 0 without one.
    static Long Count(cVPlnDB* db);
    // The property code of resource field 1 to 8; 'null' for any other field, and the field of
    // a code (0 when it is none).
    static ULong Prop_From_FldID(UInt field);
    static UInt FldID_From_Prop(ULong prop);
};
