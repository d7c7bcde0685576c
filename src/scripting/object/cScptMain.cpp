/*
 * Connects the scripting classes to the Apple Event system and gives them their common tools.
 * Init_Handlers fills the dispatch tables, after which events go to cScptCore or cScptEVT and
 * object references are resolved step by step through the accessors, each chosen by the wanted
 * class and the type of the token reached so far. The other methods build, read and release
 * descriptors, translate unit codes and write error replies. Most of them leave their result in
 * the shared wScript_Err.
 */
#include "scripting/object/cScptMain.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "scripting/object/cScptACT.h"
#include "scripting/object/cScptAPP.h"
#include "scripting/object/cScptASS.h"
#include "scripting/object/cScptBAR.h"
#include "scripting/object/cScptCUS.h"
#include "scripting/object/cScptCore.h"
#include "scripting/object/cScptDOC.h"
#include "scripting/object/cScptEVT.h"
#include "scripting/object/cScptRSR.h"

// Holds the result of the latest scripting call that recorded one. Nearly every helper overwrites
// it, CleanUp included, so a result that is still needed belongs in a local variable.
Int wScript_Err = 0;

namespace {

using namespace plat;

// The two limits count differently: PutText writes at most 255 characters, whatever their length
// in bytes, while Get_Str_From_Desc keeps at most 256 bytes.
constexpr Long kTextLimit = 255;
constexpr Long kTextReadLimit = 256;

struct rUnitCode {
    ULong code;
    Long unit;
};

constexpr rUnitCode kTimelineUnits[] = {
    {FOUR_CC("CHR "), 1}, {FOUR_CC("CDAY"), 2}, {FOUR_CC("CWEK"), 3},
    {FOUR_CC("CMON"), 4}, {FOUR_CC("CQUR"), 5}, {FOUR_CC("CYEA"), 6},
};

// The numbering carries meaning: each odd unit and the even one after it form a pair, such as 5
// and 6, and DUS_to_ResourceAllocUnits finds the partner by parity. New entries must keep these
// pairs.
constexpr rUnitCode kDurationUnits[] = {
    {FOUR_CC("BHR "), 1}, {FOUR_CC("BWHR"), 2},  {FOUR_CC("BDAY"), 3},  {FOUR_CC("BWDY"), 4},
    {FOUR_CC("BWEK"), 5}, {FOUR_CC("BWWK"), 6},  {FOUR_CC("BMON"), 7},  {FOUR_CC("BWMN"), 8},
    {FOUR_CC("BQUR"), 9}, {FOUR_CC("BWQR"), 10}, {FOUR_CC("BYEA"), 11}, {FOUR_CC("BWYR"), 12},
};

// Success needs both a known code and the type typeEnumerated. The unit is written even on
// failure: 'CWEK' in a descriptor of another type stores 3 but answers the message, and an unknown
// code stores NilL. Callers must go by the result, not by the unit.
template <size_t N>
Int UnitFromDesc(const rUnitCode (&table)[N], const AEDesc* value, Long* unit, AEDesc* reply, Int message) {
    ULong code = 0;
    cScptMain::GetRawDataFromDescriptor(value, &code, 4, nullptr);
    Long found = NilL;
    for (const rUnitCode& u : table)
        if (u.code == code) found = u.unit;
    if (unit) *unit = found;
    if (found != NilL && value && value->descriptorType == typeEnumerated) return 0;
    return cScptMain::Create_Error_Message(reply, message);
}

// The reverse lookup: 3 in the timeline table gives 'CWEK', and a number outside the table gives
// typeNull.
template <size_t N>
ULong CodeFromUnit(const rUnitCode (&table)[N], Long unit) {
    for (const rUnitCode& u : table)
        if (u.unit == unit) return u.code;
    return typeNull;
}

// The UTF-8 text of at most limit bytes, cut before a character that would not fit whole.
std::string CutUtf8(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // Steps back while the first byte to be dropped continues a character. With a limit of 256 and
    // a three-byte character at bytes 255 to 257, end moves from 256 to 255 and the whole
    // character is left out.
    size_t end = limit;
    while (end > 0 && (uint8_t(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

Int PutText(const void* data, AEDesc* made) {
    std::string utf8;
    if (const cStr* text = static_cast<const cStr*>(data)) text->Str_Get_UTF8string(utf8);
    // At most 255 characters.
    size_t end = 0;
    // Each round takes one lead byte and the continuation bytes after it, so the cut always falls
    // between characters. 300 two-byte characters are cut to 255 characters, which is 510 bytes.
    for (Long n = 0; end < utf8.size() && n < kTextLimit; ++n) {
        ++end;
        while (end < utf8.size() && (uint8_t(utf8[end]) & 0xC0) == 0x80) ++end;
    }
    utf8.resize(end);
    return Int(AECreateDesc(typeChar, utf8.data(), Long(utf8.size()), made));
}

}  // namespace

// The object support is initialised before any accessor is installed. In both tables "****"
// matches any code, so all ids of 'VRL7' reach the one handler. The container codes must equal the
// token types the classes create, as 'TTAB' and 'TTAL' do in cScptDOC; otherwise references into
// those objects no longer resolve.
void cScptMain::Init_Handlers() {
    wScript_Err = Int(AEObjectInit());
    const struct {
        const char* eventClass;
        const char* eventID;
        AEEventHandlerProc handler;
    } kHandlers[] = {
        {"core", "getd", cScptCore::GetData_Handler},   {"core", "setd", cScptCore::SetData_Handler},
        {"core", "cnte", cScptCore::CountData_Handler}, {"core", "crel", cScptCore::CreateElement_Handler},
        {"core", "clos", cScptCore::Close_Handler},     {"core", "delo", cScptCore::Delete_Handler},
        {"core", "save", cScptCore::Save_Handler},      {"aevt", "pdoc", cScptCore::Print_Handler},
        {"aevt", "odoc", cScptCore::Open_Handler},      {"VRL7", "****", cScptEVT::Main_Handler},
    };
    // Packs four characters with the first in the highest byte, so "core" becomes 0x636F7265. The
    // casts to uint8_t keep a character above 127 from spreading its sign bit over the others.
    auto code = [](const char* s) {
        return (ULong(uint8_t(s[0])) << 24) | (ULong(uint8_t(s[1])) << 16) | (ULong(uint8_t(s[2])) << 8) |
               ULong(uint8_t(s[3]));
    };
    for (const auto& h : kHandlers)
        wScript_Err = Int(AEInstallEventHandler(code(h.eventClass), code(h.eventID), h.handler, nullptr));

    const struct {
        const char* desiredClass;
        const char* container;
        OSLAccessorProcPtr accessor;
    } kAccessors[] = {
        {"capp", "null", cScptAPP::Accessor},
        {"docu", "null", cScptDOC::Accessor},
        {"cACT", "TTAB", cScptACT::Accessor},
        {"cRSR", "TTAB", cScptRSR::Accessor},
        {"cBAR", "TTAF", cScptBAR::Accessor},
        {"cASS", "TTAH", cScptASS::Accessor},
        {"cCUS", "TTAF", cScptCUS::Accessor},
        {"cCUS", "TTAH", cScptCUS::Accessor},
        {"cCUS", "TTAG", cScptCUS::Accessor},
        {"prop", "null", cScptAPP::Prop_Accessor},
        {"****", "list", cScptCore::AEList_Prop_Accessor},
        {"prop", "obj ", cScptCore::Object_Prop_Accessor},
        {"prop", "TTAB", cScptDOC::Prop_Accessor},
        {"prop", "TTAF", cScptACT::Prop_Accessor},
        {"prop", "TTAG", cScptRSR::Prop_Accessor},
        {"prop", "TTAH", cScptBAR::Prop_Accessor},
        {"prop", "TTAI", cScptASS::Prop_Accessor},
        {"prop", "TTAJ", cScptCUS::Prop_Accessor},
        {"****", "TTAK", cScptAPP::Prop_Accessor},
        {"****", "TTAL", cScptDOC::Prop_Accessor},
        {"****", "TTAP", cScptACT::Prop_Accessor},
        {"****", "TTAQ", cScptRSR::Prop_Accessor},
        {"****", "TTAR", cScptBAR::Prop_Accessor},
        {"****", "TTAS", cScptASS::Prop_Accessor},
        {"****", "TTAT", cScptCUS::Prop_Accessor},
        {"cACT", "obj ", cScptCore::Object_Prop_Accessor},
        {"cRSR", "obj ", cScptCore::Object_Prop_Accessor},
        {"cBAR", "obj ", cScptCore::Object_Prop_Accessor},
        {"cASS", "obj ", cScptCore::Object_Prop_Accessor},
        {"cCUS", "obj ", cScptCore::Object_Prop_Accessor},
    };
    for (const auto& a : kAccessors)
        wScript_Err =
            Int(AEInstallObjectAccessor(code(a.desiredClass), code(a.container), a.accessor, nullptr, true));
}

// With n = 0 only an error number of 0 is put into the reply. Any other n stores errAEEventFailed
// as the number and the text numbered n as the message, so the script sees the same number for all
// of these errors and tells them apart by text.
Int cScptMain::Create_Error_Message(AEDesc* reply, Int n) {
    if (!reply) return errAEEventFailed;
    if (reply->descriptorType == typeNull) return 0;
    const Long number = n != 0 ? errAEEventFailed : 0;
    wScript_Err = Int(AEPutKeyPtr(reply, keyErrorNumber, typeSInt32, &number, 4));
    if (n == 0) return wScript_Err;
    std::string text;
    cStr(kErrorStrings, n, cStr::kXMLStrings).Str_Get_UTF8string(text);
    wScript_Err = Int(AEPutKeyPtr(reply, keyErrorString, typeUTF8Text, text.data(), Long(text.size())));
    return errAEEventFailed;
}

Int cScptMain::Resolve_Range(const AEDesc* keyData, AEDesc* startToken, AEDesc* stopToken) {
    AEDesc range, start, stop;
    Int err = Int(AECoerceDesc(keyData, typeAERecord, &range));
    if (!err) err = Int(AEGetKeyDesc(&range, keyAERangeStart, typeObjectSpecifier, &start));
    if (!err) err = Int(AEGetKeyDesc(&range, keyAERangeStop, typeObjectSpecifier, &stop));
    if (!err) err = Int(AEResolve(&start, 0, startToken));
    if (!err) err = Int(AEResolve(&stop, 0, stopToken));
    // CleanUp writes wScript_Err as well, so err is stored again afterwards; without that, a
    // failed resolve would be hidden by a successful disposal.
    CleanUp(3, &range, &start, &stop);
    return wScript_Err = err;
}

Int cScptMain::Create_Index_List(AEDescList* list, ULong cls, const AEDesc& container, Long from, Long to) {
    Int err = Int(AECreateList(false, list));
    for (Long n = from; !err && n <= to; ++n) {
        // CreateObjSpecifier is told to dispose of its inputs, so every round works on a fresh
        // copy of the container; the caller's own must survive. Positions 2 to 4 give three
        // specifiers, and a from above to gives an empty list.
        AEDesc within = container, key = AELongDesc(n), specifier;
        err = Int(CreateObjSpecifier(cls, &within, formAbsolutePosition, &key, true, &specifier));
        if (!err) err = Int(AEPutDesc(list, 0, &specifier));
    }
    return wScript_Err = err;
}

// The arguments after count must be exactly that many AEDesc pointers, since nothing can check
// them. Null pointers and empty descriptors are skipped, which lets callers list descriptors that
// were never filled.
Int cScptMain::CleanUp(Long count, ...) {
    Int result = 0;
    va_list args;
    va_start(args, count);
    for (Long i = 1; i <= count; ++i) {
        AEDesc* desc = va_arg(args, AEDesc*);
        if (!desc || (desc->descriptorType == typeNull && desc->data.empty() && desc->items.empty() &&
                      !desc->value.has_value()))
            continue;
        result = Int(AEDisposeDesc(desc));
        wScript_Err = result;
        if (result != 0)
            W_BUG("cScptMain::CleanUp - AEDisposeDesc failed with an error (function argument number, error) "
                  "= ",
                  2, i, Long(result));
    }
    va_end(args);
    return result;
}

// For typeChar the data must point to a cStr, not to characters, and size is ignored; for other
// types data and size describe the raw bytes. Put_Desc_In_List follows the same rule.
Int cScptMain::Put_Desc_In_Record(AERecord* record, ULong key, ULong type, const void* data, Long size) {
    AEDesc made;
    wScript_Err = type == typeChar ? PutText(data, &made) : Int(AECreateDesc(type, data, size, &made));
    if (wScript_Err != 0) return wScript_Err;
    wScript_Err = Int(AEPutKeyDesc(record, key, &made));
    return wScript_Err;
}

Int cScptMain::Put_Desc_In_List(AEDescList* list, Long index, ULong type, const void* data, Long size) {
    AEDesc made;
    wScript_Err = type == typeChar ? PutText(data, &made) : Int(AECreateDesc(type, data, size, &made));
    if (wScript_Err != 0) return wScript_Err;
    wScript_Err = Int(AEPutDesc(list, index, &made));
    return wScript_Err;
}

// The buffer is cleared first, so data shorter than maxSize is followed by zeros. actualSize
// reports the full size of the data, which can be larger than what was copied.
void cScptMain::GetRawDataFromDescriptor(const AEDesc* desc, void* buffer, Long maxSize, Long* actualSize) {
    if (!desc || !buffer) {
        if (actualSize) *actualSize = 0;
        return;
    }
    const Long size = AEGetDescDataSize(desc);
    if (maxSize > 0) {
        std::memset(buffer, 0, size_t(maxSize));
        AEGetDescData(desc, buffer, maxSize);
    }
    if (actualSize) *actualSize = size;
}

bool cScptMain::Get_Str_From_Desc(const AEDesc* desc, cStr* out) {
    if (!desc || !out) return false;
    const ULong type = desc->descriptorType;
    if (type == typeChar || type == typeUTF8Text) {
        // 'TEXT', the system's 8-bit text, is UTF-8 here.
        out->Str_Cpy(CutUtf8(std::string(desc->data.begin(), desc->data.end()), kTextReadLimit));
        return true;
    }
    if (type == typeUnicodeText) {
        std::string utf8;
        AEGetText(desc, &utf8);
        out->Str_Cpy(CutUtf8(utf8, kTextReadLimit));
        return true;
    }
    // Only a four-byte integer is turned into digits; other sizes and types are logged and
    // answered with false, and out keeps its content.
    if (type == typeSInt32 && desc->data.size() == 4) {
        Long v;
        std::memcpy(&v, desc->data.data(), 4);
        out->Str_Cpy_Long(v);
        return true;
    }
    W_Bug("cScptMain::Get_Str_From_Desc - ERROR, unhandled descriptorType = ", Long(type));
    return false;
}

Int cScptMain::Get_Long_From_Desc(const AEDesc* desc, Long* value) {
    wScript_Err = AEGetLong(desc, value) ? 0 : Int(errAECoercionFail);
    return wScript_Err;
}

// typeTrue counts as true without looking at data, while typeBoolean needs exactly one nonzero
// byte. Everything else, null included, is false.
bool cScptMain::Get_Bool_From_Desc(const AEDesc* desc) {
    if (!desc) return false;
    if (desc->descriptorType == typeTrue) return true;
    return desc->descriptorType == typeBoolean && desc->data.size() == 1 && desc->data[0] != 0;
}

Int cScptMain::Desc_to_SUS(const AEDesc* value, Long* unit, AEDesc* reply) {
    return UnitFromDesc(kTimelineUnits, value, unit, reply, 54);
}

Int cScptMain::Desc_to_DUS(const AEDesc* value, Long* unit, AEDesc* reply) {
    return UnitFromDesc(kDurationUnits, value, unit, reply, 55);
}

ULong cScptMain::RawSUS_from_SUS(Long unit) { return CodeFromUnit(kTimelineUnits, unit); }

ULong cScptMain::RawDUS_from_DUS(Long unit) { return CodeFromUnit(kDurationUnits, unit); }

// The result is the even unit of the pair only when the document itself uses that unit. Unit 5 or
// 6 gives 6 in a document set to 6, and 5 in any other or without a document. Units outside 1 to
// 12 are treated as 1.
Long cScptMain::DUS_to_ResourceAllocUnits(cVPlnDB* document, Long unit) {
    if (unit < 1 || unit > 12) unit = 1;
    const Long elapsed = unit % 2 == 1 ? unit : unit - 1;
    const Long working = elapsed + 1;
    return document && document->getDurationUnits() == working ? working : elapsed;
}

// The event is posted rather than handled here, so a result of 0 means that it was created and
// queued, not that it has taken effect.
Int cScptMain::Send_Activate() {
    AppleEvent event;
    wScript_Err = Int(AECreateAppleEvent(FOUR_CC("wind"), FOUR_CC("actv"), &event));
    if (wScript_Err != 0) return wScript_Err;
    PostAppleEvent(event);
    return 0;
}
