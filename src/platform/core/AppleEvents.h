// Application events and their descriptors: the start's and the end's events (open the
// application 'oapp', open documents 'odoc', print documents 'pdoc', quit 'quit') from the
// command line and the session, and the scripting events that other programs send, with typed
// values, lists, records, object specifiers and the resolver that turns a specifier into the
// token of the object it names.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/core/PlatTypes.h"

namespace plat {

// The results the descriptor calls, the resolver and the scripting handlers answer.
enum : OSStatus {
    errAEDescNotFound = -1701,
    errAECorruptData = -1702,
    errAEWrongDataType = -1703,
    errAENotAEDesc = -1704,
    errAEBadListItem = -1705,
    errAENotAppleEvent = -1707,
    errAEEventNotHandled = -1708,
    errAEParamMissed = -1715,
    errAEHandlerNotFound = -1717,
    errAEIllegalIndex = -1719,
    errAEImpossibleRange = -1720,
    errAEAccessorNotFound = -1723,
    errAEBadTestKey = -1726,
    errAENotAnObjSpec = -1727,
    errAENoSuchObject = -1728,
    errAEEventFailed = -10000,
};

// Descriptor types, keywords, key forms and ordinals the program uses.
constexpr ULong typeNull = FOUR_CC("null"), typeWildCard = FOUR_CC("****"), typeTrue = FOUR_CC("true"),
                typeFalse = FOUR_CC("fals"), typeSInt32 = FOUR_CC("long"), typeChar = FOUR_CC("TEXT"),
                typeUnicodeText = FOUR_CC("utxt"), typeEnumerated = FOUR_CC("enum"),
                typeType = FOUR_CC("type"), typeAbsoluteOrdinal = FOUR_CC("abso"), typeFSS = FOUR_CC("fss "),
                typeAEList = FOUR_CC("list"), typeAERecord = FOUR_CC("reco"),
                typeAppleEvent = FOUR_CC("aevt"), typeObjectSpecifier = FOUR_CC("obj "),
                typeRangeDescriptor = FOUR_CC("rang"), typeCompDescriptor = FOUR_CC("cmpd"),
                typeCurrentContainer = FOUR_CC("ccnt");
constexpr ULong keyDirectObject = FOUR_CC("----"), keyErrorNumber = FOUR_CC("errn"),
                keyErrorString = FOUR_CC("errs"), keyAEDesiredClass = FOUR_CC("want"),
                keyAEKeyForm = FOUR_CC("form"), keyAEKeyData = FOUR_CC("seld"),
                keyAEContainer = FOUR_CC("from"), keyAERangeStart = FOUR_CC("star"),
                keyAERangeStop = FOUR_CC("stop"), keyEventClassAttr = FOUR_CC("evcl"),
                keyEventIDAttr = FOUR_CC("evid");
constexpr ULong formAbsolutePosition = FOUR_CC("indx"), formName = FOUR_CC("name"),
                formPropertyID = FOUR_CC("prop"), formRange = FOUR_CC("rang"), formTest = FOUR_CC("whos");
constexpr ULong kAEAll = FOUR_CC("all "), kAEFirst = FOUR_CC("firs"), kAELast = FOUR_CC("last"),
                kAEMiddle = FOUR_CC("midd"), kAEAny = FOUR_CC("any ");

struct AEKeyDesc;

// A typed value: scalar kinds keep their bytes in data (native order: 'long' 4 bytes, 'bool'
// 1 byte, texts UTF-8 without an end mark, 'enum', 'type' and 'abso' their four-character code
// as a native ULong, 'fss ' a UTF-8 path); 'list' keeps its items (keys 0) and a record its
// fields by keyword. A record is any descriptor made as one: 'reco', 'aevt', 'obj ', 'rang',
// 'cmpd', or a record retyped. A token may also carry a typed C++ value (the record of the
// scripting class that built it), copied with the descriptor.
struct AEDesc {
    ULong descriptorType = typeNull;
    std::vector<char> data;
    std::vector<AEKeyDesc> items;
    bool isRecord = false;
    std::any value;

    bool IsList() const { return descriptorType == typeAEList; }
    // The value when it is of type T; null for any other type or none.
    template <class T>
    T* get() {
        return std::any_cast<T>(&value);
    }
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&value);
    }
    template <class T>
    void set(T v) {
        value = std::move(v);
    }
};

struct AEKeyDesc {
    ULong descKey = 0;
    AEDesc descContent;
};

using AEDescList = AEDesc;
using AERecord = AEDesc;

// An event: a record of parameters (type 'aevt') with its class and id and its attributes.
// The start's 'odoc' and 'pdoc' also carry their files (UTF-8 paths) as '----', a list of 'fss '
// descriptors, and in files; a 'pdoc' may name the PDF file to print into (one file only); a
// 'quit' carries its saving option ('yes ', 'no  ', 'ask '; 0 when none was given).
struct AppleEvent : AEDesc {
    AppleEvent() {
        descriptorType = typeAppleEvent;
        isRecord = true;
    }
    ULong eventClass = 0;
    ULong eventID = 0;
    std::vector<AEKeyDesc> attributes;
    std::vector<std::string> files;
    std::string output;
    ULong saveOption = 0;
};

// ---- Descriptors

// Scalar descriptors of the common kinds.
AEDesc AELongDesc(Long value);
AEDesc AEBoolDesc(bool value);
AEDesc AETextDesc(const std::string& utf8, ULong type = typeUTF8Text);
// 'enum', 'type' or 'abso' of a code.
AEDesc AECodeDesc(ULong type, ULong code);
// The descriptor holding the typed value.
template <class T>
AEDesc AEValueDesc(ULong type, T value) {
    AEDesc d;
    d.descriptorType = type;
    d.set(std::move(value));
    return d;
}

// A scalar descriptor of the bytes (null data with size 0 allowed); paramErr for null data of
// another size or a negative size.
OSStatus AECreateDesc(ULong type, const void* data, Long size, AEDesc* result);
// Back to 'null', nothing held.
OSStatus AEDisposeDesc(AEDesc* desc);
OSStatus AEDuplicateDesc(const AEDesc* desc, AEDesc* result);
// The descriptor as another type; '****' and the same type give a copy. Texts ('utf8', 'TEXT',
// 'utxt') turn into each other, into 'long' when they read as a whole number, into 'bool' for
// "true" and "false", into 'fss ' when they are absolute paths, and into 'enum' and 'type' when
// they are four characters; 'long' into texts and 'bool' (0, 1); 'bool', 'true' and 'fals' into
// each other and 'long'; 'enum', 'type' and 'abso' among themselves and into texts; a record
// into 'reco' or any other record type; anything into a 'list' of itself, and a list of one item
// into what that item coerces to. Else errAECoercionFail.
OSStatus AECoerceDesc(const AEDesc* desc, ULong toType, AEDesc* result);
Long AEGetDescDataSize(const AEDesc* desc);
// Copies at most maxSize bytes of a scalar's data.
OSStatus AEGetDescData(const AEDesc* desc, void* buffer, Long maxSize);

// An empty list, or an empty record ('reco') when isRecord.
OSStatus AECreateList(bool isRecord, AEDescList* result);
// Items of a list, fields of a record; errAEWrongDataType for anything else.
OSStatus AECountItems(const AEDescList* list, Long* count);
// The 1-based item, coerced to the desired type; its key when keyword is given.
// errAEIllegalIndex when there is no such item.
OSStatus AEGetNthDesc(const AEDescList* list, Long index, ULong desiredType, ULong* keyword, AEDesc* result);
// Puts the item at the 1-based index (replacing what is there), 0 or count + 1 appends;
// errAEIllegalIndex past that.
OSStatus AEPutDesc(AEDescList* list, Long index, const AEDesc* desc);
OSStatus AEPutPtr(AEDescList* list, Long index, ULong type, const void* data, Long size);

// Fields of a record (an event's parameters), by keyword: a put replaces the field of the key.
// A get answers errAEDescNotFound without the key, the coercion's error when the field cannot be
// had as the desired type.
OSStatus AEPutKeyDesc(AERecord* record, ULong key, const AEDesc* desc);
OSStatus AEPutKeyPtr(AERecord* record, ULong key, ULong type, const void* data, Long size);
OSStatus AEGetKeyDesc(const AERecord* record, ULong key, ULong desiredType, AEDesc* result);
// The field's data, coerced, into the buffer (at most maxSize bytes); actualType and actualSize
// receive the coerced type and its full size.
OSStatus AEGetKeyPtr(const AERecord* record, ULong key, ULong desiredType, ULong* actualType, void* buffer,
                     Long maxSize, Long* actualSize);
OSStatus AEDeleteKeyDesc(AERecord* record, ULong key);
bool AEHasKey(const AERecord* record, ULong key);
// The event's parameters: the same calls under their event names. Getting '----' as 'obj '
// also hands a 'null' or a 'list' as it is, since the resolver takes both.
OSStatus AEPutParamDesc(AppleEvent* event, ULong key, const AEDesc* desc);
OSStatus AEPutParamPtr(AppleEvent* event, ULong key, ULong type, const void* data, Long size);
OSStatus AEGetParamDesc(const AppleEvent* event, ULong key, ULong desiredType, AEDesc* result);
OSStatus AEGetParamPtr(const AppleEvent* event, ULong key, ULong desiredType, ULong* actualType, void* buffer,
                       Long maxSize, Long* actualSize);
OSStatus AEDeleteParam(AppleEvent* event, ULong key);
// Attributes: 'evcl' and 'evid' answer the event's class and id as 'type'.
OSStatus AEGetAttributeDesc(const AppleEvent* event, ULong key, ULong desiredType, AEDesc* result);
OSStatus AEPutAttributeDesc(AppleEvent* event, ULong key, const AEDesc* desc);
OSStatus AECreateAppleEvent(ULong eventClass, ULong eventID, AppleEvent* result);

// The UTF-8 text of a text descriptor ('utf8', 'TEXT', 'utxt'), or of one that coerces to one;
// false when none.
bool AEGetText(const AEDesc* desc, std::string* utf8);
// A 'long' or a text that reads as a whole number; false for anything else.
bool AEGetLong(const AEDesc* desc, Long* value);
// The code of an 'enum', 'type' or 'abso' descriptor (any 4-byte scalar); false otherwise.
bool AEGetCode(const AEDesc* desc, ULong* code);

// ---- Object specifiers and the resolver

// An object specifier ('obj '): the class wanted, the container (a 'null' for the
// application, another specifier, or a 'ccnt' for the container being resolved), the key form
// and the key data. With disposeInputs the container and the key data are disposed of.
OSStatus CreateObjSpecifier(ULong desiredClass, AEDesc* container, ULong keyForm, AEDesc* keyData,
                            bool disposeInputs, AEDesc* result);
// A range ('rang') of two specifiers, 'star' and 'stop'.
OSStatus CreateRangeDescriptor(AEDesc* start, AEDesc* stop, bool disposeInputs, AEDesc* result);

// An accessor: the token of the elements or property of the desired class in the container
// token (whose class is containerClass: the 'want' of its specifier, 'null' for the
// application), selected by the key form and its data.
using OSLAccessorProcPtr = OSStatus (*)(ULong desiredClass, const AEDesc* containerToken,
                                        ULong containerClass, ULong keyForm, const AEDesc* keyData,
                                        AEDesc* result, void* refcon);
// Forgets every accessor.
OSStatus AEObjectInit();
// One accessor per desired class and container token type; '****' stands for any. The
// system-table flag is accepted and has no effect (there is one table).
OSStatus AEInstallObjectAccessor(ULong desiredClass, ULong containerType, OSLAccessorProcPtr proc,
                                 void* refcon, bool isSysHandler);
OSStatus AERemoveObjectAccessor(ULong desiredClass, ULong containerType);
// The token of the object the specifier names: its container first (absent or 'null': the
// application's 'null' token; 'ccnt': the container of the accessor that resolves a range or
// test now), then the accessor of (want, container token type), else (want, '****'), else
// ('****', container token type), else ('****', '****'); errAEAccessorNotFound without one,
// the accessor's error unchanged (an accessor that answers no token leaves the 'null' token:
// the handlers tell that apart). A 'null' resolves
// to the 'null' token, a 'list' to itself, anything else is errAENotAnObjSpec. The flags are
// accepted and have no effect.
OSStatus AEResolve(const AEDesc* objectSpecifier, Int callbackFlags, AEDesc* theToken);

// ---- Handlers

// The reply of a 'pdoc' carries the print run's status ('long', a native 32-bit value): a
// reply of type 'null' or 'long' becomes that 'long', a record gets it as '----'.
constexpr ULong kReplyStatusType = FOUR_CC("long");
void AESetReplyStatus(AEDesc* reply, Long status);
// The status of a reply; fallback when it carries none.
Long AEReplyStatus(const AEDesc& reply, Long fallback);

using AEEventHandlerProc = OSStatus (*)(const AppleEvent* event, AEDesc* reply, void* refcon);

// A handler per event class and id; the id '****' stands for any id of the class. A later
// install for the same pair replaces the earlier one.
OSStatus AEInstallEventHandler(ULong eventClass, ULong eventID, AEEventHandlerProc proc, void* refcon);
OSStatus AERemoveEventHandler(ULong eventClass, ULong eventID);
// Runs the installed handler of (class, id), else that of (class, '****'); -1717 (no handler)
// when there is none. The reply, when given, receives what the handler answered; without one
// the handler gets a 'null' reply (the sender wants none).
OSStatus AEProcessAppleEvent(const AppleEvent& event, AEDesc* reply = nullptr);
// Queues the event for the application event loop.
void PostAppleEvent(const AppleEvent& event);

// The files of an 'odoc' or 'pdoc': '----' as a list of 'fss ' (or text) paths when it has
// one, else files. False when an item is no path.
bool AEFilesOf(const AppleEvent& event, std::vector<std::string>* files);
// Sets files and '----' to the paths.
void AESetFiles(AppleEvent* event, std::vector<std::string> files);

// The start's events from the arguments after the program's name: 'odoc' with the files, or
// 'pdoc' with all of them when "--print" is among the arguments, its PDF file given by
// "--output FILE" (or "--output=FILE"); 'oapp' when no file is named. After "--" every argument
// is a file. Nothing, with the reason in usageError, for an unknown option, a "--print" without
// a file, or an "--output" without its file, without "--print" or with more than one file.
std::vector<AppleEvent> AppleEventsFromCommandLine(const std::vector<std::string>& arguments,
                                                   std::string* usageError = nullptr);
AppleEvent MakeQuitEvent();

}  // namespace plat
