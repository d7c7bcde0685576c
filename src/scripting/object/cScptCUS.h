// Custom fields as scripting objects ('cCUS'): a field of the record file of an activity, a
// resource or a bar, found by its name in that file, its value the field's display text for the
// container's record; every custom field of a container is the list of the names of its file's
// user-visible custom fields.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptACT.h"
#include "scripting/object/cScptBAR.h"
#include "scripting/object/cScptRSR.h"

class cStr;

// A custom field token's data ('TTAJ'): its properties as they were when the token was made, the
// kind of container (1 activity, 2 resource, 3 bar) with the container's token data in the slot
// of that kind, and the field (file and id).
struct rScptCUS {
    plat::AEDesc mRecord;
    Long mKind = 0;
    rScptACT mAct;
    rScptRSR mRsr;
    rScptBAR mBar;
    UInt mFileID = 0;
    UInt mFieldID = 0;
};

// A custom field property token's data ('TTAT').
struct rScptCUSProp {
    ULong mProp = 0;
    rScptCUS mCus;
};

class cScptCUS {
public:
    cScptCUS() = delete;

    static constexpr ULong kClass = FOUR_CC("cCUS");
    static constexpr ULong kToken = FOUR_CC("TTAJ"), kPropToken = FOUR_CC("TTAT");
    enum : Long { kKindActivity = 1, kKindResource = 2, kKindBar = 3 };

    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                   ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                   plat::AEDesc* result, void* refcon);
    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                        ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                        plat::AEDesc* result, void* refcon);

    // The field of that name in the container's own file (any field of it, standard or
    // custom); a name of no field there, or only of another file's, gives -10000 and no token.
    static Int CustomField_from_Name(ULong containerClass, const plat::AEDesc* container,
                                     const plat::AEDesc* keyData, plat::AEDesc* result);
    // Only the ordinal 'all ': the names ('TEXT') of the user-visible custom fields of the
    // container's file, in field order; any other key gives no token.
    static Int CustomField_from_AbsolutePosition(ULong containerClass, const plat::AEDesc* container,
                                                 const plat::AEDesc* keyData, plat::AEDesc* result);

    // The number of names in the list of every custom field of the token's container.
    static Int CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
    static Int GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply);
    // 'PCAA' takes a text value ('TEXT', 'utf8', 'utxt'; else message 56); a text the field
    // refuses answers message 61 and changes nothing, a pending edit that does not finish 19.
    static Int SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply);

    static void Get_Value(const rScptCUS* cus, cStr* text);
    // True when the field took the text.
    static bool Put_Value(const rScptCUS* cus, cStr* text);

    // The record file of a container kind (bars 1, activities 4, resources 7) and the first id
    // of its custom fields; 0 for another kind.
    static UInt FileOfKind(Long kind);
    static UInt FirstCustomFldID(Long kind);
    // The document of the filled slot.
    static cVPlnDB* Document(const rScptCUS* cus);
    // The names of the user-visible custom fields of the kind's file, in field order.
    static void Custom_Names(cVPlnDB* db, Long kind, std::vector<cStr>* names);
};
