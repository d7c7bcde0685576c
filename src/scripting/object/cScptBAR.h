// The bars of an activity as scripting objects ('cBAR'): its visible bars by 1-based index,
// their date, duration, progress and link fields as display text.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptACT.h"

// A bar token's data ('TTAH'): its properties as they were when the token was made, the
// activity's token data, the bar record (0 past the last visible bar) and its index among the
// activity's visible bars.
struct rScptBAR {
    plat::AEDesc mRecord;
    rScptACT mAct;
    UInt mBarID = 0;
    Long mIndex = 0;
};

// A bar property token's data ('TTAR').
struct rScptBARProp {
    ULong mCode = 0;
    rScptBAR mBar;
};

class cScptBAR {
public:
    static constexpr ULong kClass = FOUR_CC("cBAR");
    static constexpr ULong kToken = FOUR_CC("TTAH");
    static constexpr ULong kPropToken = FOUR_CC("TTAR");

    // Desired class 'cBAR' in an activity token, as the activities' element access.
    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* container, ULong containerClass,
                                   ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result,
                                   void* refcon);
    static plat::OSStatus Bar_from_AbsolutePosition(const plat::AEDesc* container,
                                                    const plat::AEDesc* keyData, plat::AEDesc* result);
    // Negative indexes count from the end; an index past the last visible bar still gives a
    // token, whose bar record is 0.
    static plat::OSStatus Bar_from_LongInteger(const rScptACT* act, Long index, plat::AEDesc* result);
    static plat::OSStatus Bar_from_AbsoluteOrdinal(const rScptACT* act, const plat::AEDesc* keyData,
                                                   plat::AEDesc* result);
    static plat::OSStatus Bar_from_Range(const plat::AEDesc* container, const plat::AEDesc* keyData,
                                         plat::AEDesc* result);
    static plat::OSStatus Bar_from_Whose(const plat::AEDesc* keyData);
    static plat::OSStatus Create_List(plat::AEDesc* list, const rScptACT* act, Long from, Long to);
    // A 'cBAR' specifier in the activity's specifier by index; the key data is taken over.
    static plat::OSStatus Create_ObjSpecifier(plat::AEDesc* specifier, const rScptACT* act, ULong keyForm,
                                              plat::AEDesc* keyData);

    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* container,
                                        ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                        plat::AEDesc* result, void* refcon);
    // 'cASS', 'cCUS' or 'prop' asked of a bar that a reference resolved to.
    static plat::OSStatus Object_Prop_Accessor(const plat::AEDesc* resolved, ULong desiredClass,
                                               const plat::AEDesc* container, ULong containerClass,
                                               ULong keyForm, const plat::AEDesc* keyData,
                                               plat::AEDesc* result, void* refcon);
    static plat::OSStatus GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result,
                                            plat::AEDesc* reply);
    // Through the schedule view's line buffer of the activity's line; a bar past the last visible
    // one changes nothing (-1728), a text the field refuses answers message 61.
    static plat::OSStatus SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value,
                                            plat::AEDesc* reply);
    static plat::OSStatus CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);

    // The property code of a bar field: fields 1 to 18, 21 to 23, 57 and 58; 'null' otherwise.
    static ULong Prop_From_FldID(UInt field);
    // The bar field of a property code; 0 for none.
    static UInt FldID_From_Prop(ULong code);
};
