// What every scripting class shares: the installation of the scripting handlers and accessors,
// the error reply with its text of collection 802, texts and values to and from descriptors,
// the timeline-unit and duration-unit enumerations, and the disposal of temporary descriptors.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"

class cStr;
class cVPlnDB;

// The last result of a descriptor call made by the scripting classes; several operations answer
// it in place of a fresh result.
extern Int wScript_Err;

class cScptMain {
public:
    cScptMain() = delete;

    // The texts of the scripting errors (kind 1, plain strings).
    static constexpr Long kErrorStrings = 802;
    // Texts of the collection that are property values: the layout name of a view without a
    // current layout, and the text of view properties in the calendar view.
    static constexpr Int kNoLayoutText = 59, kCalendarViewText = 60;
    // The value was not taken by the field or the assignment.
    static constexpr Int kValueRefusedText = 61;

    // Installs the scripting event handlers (they replace the application's 'odoc' and 'pdoc')
    // and the object accessors; run once, after the application object's own handlers.
    static void Init_Handlers();

    // The reply's 'errn' (-10000 for a message, else 0) and, for a message, 'errs' (text n of
    // collection 802, 'utf8'): -10000 then, else the result of putting 'errn'. A missing reply
    // answers -10000; a 'null' reply (no answer wanted) gets nothing and answers 0.
    static Int Create_Error_Message(plat::AEDesc* reply, Int n);
    // Disposes of count descriptors given by address (null ones and empty ones are skipped);
    // the result of the last disposal made, 0 when none.
    static Int CleanUp(Long count, ...);
    // A descriptor of the type put into the record under the key, or into the list at the index
    // (0 appends). For 'TEXT' the data is a cStr, put as UTF-8 text of at most 255 characters;
    // for any other type data and size are used as they are.
    static Int Put_Desc_In_Record(plat::AERecord* record, ULong key, ULong type, const void* data, Long size);
    static Int Put_Desc_In_List(plat::AEDescList* list, Long index, ULong type, const void* data, Long size);
    // Copies min(data size, maxSize) bytes; actualSize (optional) gets the full data size, 0
    // without a descriptor or buffer.
    static void GetRawDataFromDescriptor(const plat::AEDesc* desc, void* buffer, Long maxSize,
                                         Long* actualSize);
    // The text of a 'TEXT', 'utf8' or 'utxt' (at most 256 bytes of it) or the decimal text of a
    // 'long'; false for any other type, the string unchanged.
    static bool Get_Str_From_Desc(const plat::AEDesc* desc, cStr* out);
    // A whole number: a 'long', or a text that reads as one; else errAECoercionFail (-1700).
    static Int Get_Long_From_Desc(const plat::AEDesc* desc, Long* value);
    // A flag: 'true', or a 'bool' holding true; false for 'fals', a 'bool' holding false and any
    // other type.
    static bool Get_Bool_From_Desc(const plat::AEDesc* desc);
    // Timeline unit (1 to 6) or duration unit (1 to 12) of an 'enum' value; NilL for a code not
    // in the table. 0 when found and the type is 'enum', else message 54 (timeline) or 55
    // (duration) in the reply.
    static Int Desc_to_SUS(const plat::AEDesc* value, Long* unit, plat::AEDesc* reply);
    static Int Desc_to_DUS(const plat::AEDesc* value, Long* unit, plat::AEDesc* reply);
    // The code of a unit value; 'null' for a value outside the table.
    static ULong RawSUS_from_SUS(Long unit);
    static ULong RawDUS_from_DUS(Long unit);
    // The working-time member of the unit's pair when the document's duration unit is exactly
    // that member, else the elapsed member; a value outside 1 to 12 counts as hours.
    static Long DUS_to_ResourceAllocUnits(cVPlnDB* document, Long unit);
    // The tokens of a range's first and last elements: the range record's start and stop
    // specifiers, resolved. 0 or the first error.
    static Int Resolve_Range(const plat::AEDesc* keyData, plat::AEDesc* startToken, plat::AEDesc* stopToken);
    // A list of the specifiers of the elements from to to of the class by index in the
    // container (the same container for every item); empty when from > to.
    static Int Create_Index_List(plat::AEDescList* list, ULong cls, const plat::AEDesc& container, Long from,
                                 Long to);
    // Brings the program to the front (the window activation event, sent without a reply).
    static Int Send_Activate();
};
