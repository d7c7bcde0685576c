// The assignments of a bar as scripting objects ('cASS'): the resources assigned to it by
// 1-based position, their resource, effort, costs, rates and work as text, four of them settable.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptBAR.h"

class cAssignment;
class cStr;
class cVPlnDB;
class cVPlnSRE;

// An assignment token's data ('TTAI'): its properties as they were when the token was made, the
// bar's token data and the 1-based position among the bar's assignments.
struct rScptASS {
    plat::AEDesc mRecord;
    rScptBAR mBar;
    Long mIndex = 0;
};

// An assignment property token's data ('TTAS').
struct rScptASSProp {
    ULong mProp = 0;
    rScptASS mAss;
};

class cScptASS {
public:
    cScptASS() = delete;

    static constexpr ULong kClass = FOUR_CC("cASS");
    static constexpr ULong kToken = FOUR_CC("TTAI"), kPropToken = FOUR_CC("TTAS");

    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                   ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                   plat::AEDesc* result, void* refcon);
    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                        ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                        plat::AEDesc* result, void* refcon);
    // Only the properties of an assignment are reached through a reference.
    static plat::OSStatus Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass,
                                               const plat::AEDesc* containerToken, ULong containerClass,
                                               ULong keyForm, const plat::AEDesc* keyData,
                                               plat::AEDesc* result, void* refcon);

    static Int Assignment_from_AbsolutePosition(const rScptBAR* bar, const plat::AEDesc* keyData,
                                                plat::AEDesc* result);
    static Int Assignment_from_AbsoluteOrdinal(const rScptBAR* bar, const plat::AEDesc* keyData,
                                               plat::AEDesc* result);
    // Index i (below 0 counts from the end); 0 and an index before the first answer -1728. An
    // index past the last assignment still gives a token, whose texts are empty.
    static Int Assignment_from_LongInteger(const rScptBAR* bar, Long index, plat::AEDesc* result);
    static Int Assignment_from_Range(const rScptBAR* bar, const plat::AEDesc* keyData, plat::AEDesc* result);
    // Selection by test is not offered: -1708.
    static Int Assignment_from_Whose(const plat::AEDesc* keyData);
    static Int Create_List(plat::AEDescList* list, const rScptBAR* bar, Long from, Long to);
    // Of class 'cASS' in the bar's specifier by index.
    static Int Create_ObjSpecifier(plat::AEDesc* specifier, const rScptBAR* bar, ULong keyForm,
                                   plat::AEDesc* keyData);

    static Int CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
    static Int GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply);
    static Int SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply);

    // The assignment behind the token's data; null when the bar has none at the index.
    static cAssignment* Assignment(const rScptASS* ass);
    // Property n (1 to 7: 'PZAA' … 'PZAG') as text; empty without an assignment.
    static void Get_Value(const rScptASS* ass, Int n, cStr* text);
    // Sets 'PZAB' to 'PZAE' from the text through the schedule view's editor: 0, or the message
    // number: 19 when the pending edit does not finish, 61 when there is no assignment or the
    // value is refused (a negative effort, a text that is no number or no rate).
    static Int Put_Value(const rScptASSProp* prop, const cStr* text);
    // The resources assigned to the bar; 0 without a bar.
    static Long Count(const rScptBAR* bar);
    // The schedule view's editor that assignment edits go through (the model's first editor);
    // null without one.
    static cVPlnSRE* Editor(cVPlnDB* db);
    // After an assignment was added or its effort changed: schedule, summaries, costs and the
    // critical path, as the activity's assignment page recalculates them.
    static void Recalculate(cVPlnSRE* editor);
};
