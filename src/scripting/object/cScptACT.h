// The activities of a document as scripting objects ('cACT'): the rows of its schedule view by
// display line, their name and outline level, and the element access by index, ordinal and
// range that resources, bars and assignments share.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptDOC.h"

class cSchedSRE;
class cSchedSRpt;

// An activity token's data ('TTAF'): its properties as they were when the token was made, the
// document's token data, the document, the 1-based display line and the activity record.
struct rScptACT {
    plat::AEDesc mRecord;
    rScptDOC mDoc;
    cVPlnDB* mDB = nullptr;
    Long mPosition = 0;
    UInt mRecID = 0;
};

// An activity property token's data ('TTAP').
struct rScptACTProp {
    ULong mCode = 0;
    rScptACT mAct;
};

class cScptACT {
public:
    static constexpr ULong kClass = FOUR_CC("cACT");
    static constexpr ULong kToken = FOUR_CC("TTAF");
    static constexpr ULong kPropToken = FOUR_CC("TTAP");

    // Desired class 'cACT' in a document token: by index ('indx', with the ordinal 'all '),
    // range ('rang') or test ('whos', which selects nothing: -1708).
    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* container, ULong containerClass,
                                   ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result,
                                   void* refcon);
    static plat::OSStatus Activity_from_AbsolutePosition(const plat::AEDesc* container,
                                                         const plat::AEDesc* keyData, plat::AEDesc* result);
    // Negative positions count from the end (-1 the last line); a position past the end makes
    // default activities up to it, refused (-1728, nothing made) when the activities file has
    // no room for them; 0 and positions before the first line are -1728.
    static plat::OSStatus Activity_from_LongInteger(const rScptDOC* doc, Long position, plat::AEDesc* result);
    static plat::OSStatus Activity_from_AbsoluteOrdinal(const rScptDOC* doc, const plat::AEDesc* keyData,
                                                        plat::AEDesc* result);
    static plat::OSStatus Activity_from_Range(const plat::AEDesc* container, const plat::AEDesc* keyData,
                                              plat::AEDesc* result);
    static plat::OSStatus Activity_from_Whose(const plat::AEDesc* keyData);
    // The list of activity specifiers by index for the positions from to to; empty when from
    // is after to.
    static plat::OSStatus Create_List(plat::AEDesc* list, const rScptDOC* doc, Long from, Long to);
    // A 'cACT' specifier in the document's specifier by name; the key data is taken over.
    static plat::OSStatus Create_ObjSpecifier(plat::AEDesc* specifier, const rScptDOC* doc, ULong keyForm,
                                              plat::AEDesc* keyData);
    // The token of the activity on the line (made when it is past the end).
    static plat::OSStatus Create(const rScptDOC* doc, Long position, UInt record, plat::AEDesc* token);

    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* container,
                                        ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                        plat::AEDesc* result, void* refcon);
    // 'cBAR', 'cCUS' or 'prop' asked of an activity that a reference resolved to.
    static plat::OSStatus Object_Prop_Accessor(const plat::AEDesc* resolved, ULong desiredClass,
                                               const plat::AEDesc* container, ULong containerClass,
                                               ULong keyForm, const plat::AEDesc* keyData,
                                               plat::AEDesc* result, void* refcon);
    static plat::OSStatus GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result,
                                            plat::AEDesc* reply);
    // 'pnam' through the schedule view's line buffer, 'PYAA' by shifting the activity's own
    // line; a value the field refuses answers message 61 and changes nothing.
    static plat::OSStatus SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value,
                                            plat::AEDesc* reply);
    static plat::OSStatus CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
    // Removes the activity (its bars, links and assignments with it) through the schedule view's
    // undoable row delete.
    static plat::OSStatus Delete(const plat::AEDesc* token, plat::AEDesc* reply);

    // The document's schedule view model, and the schedule editor of its front window.
    static cSchedSRpt* Sched_SRpt(const cVPlnDB* document);
    static cSchedSRE* Sched_SRE(const cVPlnDB* document);
    // The element position of a key: a 'long' (or a whole-number text) counted back from the
    // end when negative; 0 when it names no element of count.
    static Long Position_From_Key(Long key, Long count);
};
