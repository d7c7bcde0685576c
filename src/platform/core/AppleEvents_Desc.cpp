// Descriptors: scalars, lists, records and event parameters, with the coercions scripts rely on.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/AppleEvents.h"

namespace plat {

namespace {

bool IsTextType(ULong t) { return t == typeUTF8Text || t == typeChar || t == typeUnicodeText; }
bool IsCodeType(ULong t) { return t == typeEnumerated || t == typeType || t == typeAbsoluteOrdinal; }
bool IsBoolType(ULong t) { return t == typeBoolean || t == typeTrue || t == typeFalse; }

// A record of the types that only exist as records.
bool IsRecordType(ULong t) {
    return t == typeAERecord || t == typeAppleEvent || t == typeObjectSpecifier || t == typeRangeDescriptor ||
           t == typeCompDescriptor;
}

std::string TextOf(const AEDesc& d) { return std::string(d.data.begin(), d.data.end()); }

ULong CodeOf(const std::string& s) {
    return (ULong(uint8_t(s[0])) << 24) | (ULong(uint8_t(s[1])) << 16) | (ULong(uint8_t(s[2])) << 8) |
           ULong(uint8_t(s[3]));
}

// A whole number in decimal, with an optional sign and surrounding blanks, in 32 bits.
bool ReadWholeNumber(const std::string& text, Long* out) {
    const char* s = text.c_str();
    while (*s == ' ' || *s == '\t') ++s;
    if (!*s) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s, &end, 10);
    if (end == s || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end || v < INT32_MIN || v > INT32_MAX) return false;
    *out = Long(v);
    return true;
}

bool ReadFlag(const AEDesc& d, bool* out) {
    if (d.descriptorType == typeTrue || d.descriptorType == typeFalse) {
        *out = d.descriptorType == typeTrue;
        return true;
    }
    if (d.descriptorType == typeBoolean && d.data.size() == 1) {
        *out = d.data[0] != 0;
        return true;
    }
    return false;
}

AEKeyDesc* FindKey(AEDesc* record, ULong key) {
    for (AEKeyDesc& k : record->items)
        if (k.descKey == key) return &k;
    return nullptr;
}
const AEKeyDesc* FindKey(const AEDesc* record, ULong key) {
    for (const AEKeyDesc& k : record->items)
        if (k.descKey == key) return &k;
    return nullptr;
}

OSStatus CopyOut(const AEDesc& d, ULong* actualType, void* buffer, Long maxSize, Long* actualSize) {
    if (actualType) *actualType = d.descriptorType;
    const Long size = Long(d.data.size());
    if (actualSize) *actualSize = size;
    if (buffer && maxSize > 0 && size > 0)
        std::memcpy(buffer, d.data.data(), size_t(std::min(size, maxSize)));
    return noErr;
}

}  // namespace

AEDesc AELongDesc(Long value) {
    AEDesc d;
    AECreateDesc(typeSInt32, &value, 4, &d);
    return d;
}

AEDesc AEBoolDesc(bool value) {
    const char b = value ? 1 : 0;
    AEDesc d;
    AECreateDesc(typeBoolean, &b, 1, &d);
    return d;
}

AEDesc AETextDesc(const std::string& utf8, ULong type) {
    AEDesc d;
    AECreateDesc(type, utf8.data(), Long(utf8.size()), &d);
    return d;
}

AEDesc AECodeDesc(ULong type, ULong code) {
    AEDesc d;
    AECreateDesc(type, &code, 4, &d);
    return d;
}

OSStatus AECreateDesc(ULong type, const void* data, Long size, AEDesc* result) {
    if (!result || size < 0 || (!data && size > 0)) return paramErr;
    AEDesc d;
    d.descriptorType = type;
    d.isRecord = IsRecordType(type);
    if (size > 0) d.data.assign(static_cast<const char*>(data), static_cast<const char*>(data) + size);
    *result = std::move(d);
    return noErr;
}

OSStatus AEDisposeDesc(AEDesc* desc) {
    if (desc) *desc = AEDesc();
    return noErr;
}

OSStatus AEDuplicateDesc(const AEDesc* desc, AEDesc* result) {
    if (!desc || !result) return paramErr;
    *result = *desc;
    return noErr;
}

OSStatus AECoerceDesc(const AEDesc* desc, ULong toType, AEDesc* result) {
    if (!desc || !result) return paramErr;
    const ULong from = desc->descriptorType;
    if (toType == typeWildCard || toType == from) return AEDuplicateDesc(desc, result);
    if (toType == typeAEList) {
        AEDesc list;
        AECreateList(false, &list);
        AEPutDesc(&list, 0, desc);
        *result = std::move(list);
        return noErr;
    }
    if (desc->IsList()) {
        if (desc->items.size() != 1) return errAECoercionFail;
        return AECoerceDesc(&desc->items.front().descContent, toType, result);
    }
    if (desc->isRecord) {
        if (!IsRecordType(toType) || toType == typeAppleEvent) return errAECoercionFail;
        AEDesc copy = *desc;
        copy.descriptorType = toType;
        *result = std::move(copy);
        return noErr;
    }
    if (IsTextType(from)) {
        const std::string text = TextOf(*desc);
        if (IsTextType(toType)) {
            *result = AETextDesc(text, toType);
            return noErr;
        }
        if (toType == typeSInt32) {
            Long v;
            if (!ReadWholeNumber(text, &v)) return errAECoercionFail;
            *result = AELongDesc(v);
            return noErr;
        }
        if (toType == typeBoolean) {
            if (text != "true" && text != "false") return errAECoercionFail;
            *result = AEBoolDesc(text == "true");
            return noErr;
        }
        if (toType == typeFSS) {
            if (text.empty() || text[0] != '/') return errAECoercionFail;
            *result = AETextDesc(text, typeFSS);
            return noErr;
        }
        if (toType == typeEnumerated || toType == typeType) {
            if (text.size() != 4) return errAECoercionFail;
            *result = AECodeDesc(toType, CodeOf(text));
            return noErr;
        }
        return errAECoercionFail;
    }
    if (from == typeSInt32 && desc->data.size() == 4) {
        Long v;
        std::memcpy(&v, desc->data.data(), 4);
        if (IsTextType(toType)) {
            *result = AETextDesc(std::to_string(v), toType);
            return noErr;
        }
        if (toType == typeBoolean && (v == 0 || v == 1)) {
            *result = AEBoolDesc(v == 1);
            return noErr;
        }
        return errAECoercionFail;
    }
    if (IsBoolType(from)) {
        bool flag;
        if (!ReadFlag(*desc, &flag)) return errAECoercionFail;
        if (toType == typeBoolean) {
            *result = AEBoolDesc(flag);
        } else if (toType == typeTrue || toType == typeFalse) {
            AECreateDesc(flag ? typeTrue : typeFalse, nullptr, 0, result);
        } else if (toType == typeSInt32) {
            *result = AELongDesc(flag ? 1 : 0);
        } else if (IsTextType(toType)) {
            *result = AETextDesc(flag ? "true" : "false", toType);
        } else {
            return errAECoercionFail;
        }
        return noErr;
    }
    if (IsCodeType(from) && desc->data.size() == 4) {
        ULong code;
        std::memcpy(&code, desc->data.data(), 4);
        if (IsCodeType(toType)) {
            *result = AECodeDesc(toType, code);
            return noErr;
        }
        if (IsTextType(toType)) {
            const char s[5] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code), 0};
            *result = AETextDesc(std::string(s, 4), toType);
            return noErr;
        }
        return errAECoercionFail;
    }
    if (from == typeFSS && IsTextType(toType)) {
        *result = AETextDesc(TextOf(*desc), toType);
        return noErr;
    }
    return errAECoercionFail;
}

Long AEGetDescDataSize(const AEDesc* desc) { return desc ? Long(desc->data.size()) : 0; }

OSStatus AEGetDescData(const AEDesc* desc, void* buffer, Long maxSize) {
    if (!desc || (!buffer && maxSize > 0)) return paramErr;
    return CopyOut(*desc, nullptr, buffer, maxSize, nullptr);
}

OSStatus AECreateList(bool isRecord, AEDescList* result) {
    if (!result) return paramErr;
    AEDesc d;
    d.descriptorType = isRecord ? typeAERecord : typeAEList;
    d.isRecord = isRecord;
    *result = std::move(d);
    return noErr;
}

OSStatus AECountItems(const AEDescList* list, Long* count) {
    if (!list || !count) return paramErr;
    if (!list->IsList() && !list->isRecord) return errAEWrongDataType;
    *count = Long(list->items.size());
    return noErr;
}

OSStatus AEGetNthDesc(const AEDescList* list, Long index, ULong desiredType, ULong* keyword, AEDesc* result) {
    if (!list || !result) return paramErr;
    if (!list->IsList() && !list->isRecord) return errAEWrongDataType;
    if (index < 1 || index > Long(list->items.size())) return errAEIllegalIndex;
    const AEKeyDesc& item = list->items[size_t(index - 1)];
    if (keyword) *keyword = item.descKey;
    return AECoerceDesc(&item.descContent, desiredType, result);
}

OSStatus AEPutDesc(AEDescList* list, Long index, const AEDesc* desc) {
    if (!list || !desc) return paramErr;
    if (!list->IsList()) return errAEWrongDataType;
    const Long count = Long(list->items.size());
    if (index < 0 || index > count + 1) return errAEIllegalIndex;
    if (index == 0 || index == count + 1)
        list->items.push_back(AEKeyDesc{0, *desc});
    else
        list->items[size_t(index - 1)].descContent = *desc;
    return noErr;
}

OSStatus AEPutPtr(AEDescList* list, Long index, ULong type, const void* data, Long size) {
    AEDesc d;
    if (OSStatus st = AECreateDesc(type, data, size, &d)) return st;
    return AEPutDesc(list, index, &d);
}

OSStatus AEPutKeyDesc(AERecord* record, ULong key, const AEDesc* desc) {
    if (!record || !desc) return paramErr;
    if (!record->isRecord) return errAEWrongDataType;
    if (AEKeyDesc* k = FindKey(record, key))
        k->descContent = *desc;
    else
        record->items.push_back(AEKeyDesc{key, *desc});
    return noErr;
}

OSStatus AEPutKeyPtr(AERecord* record, ULong key, ULong type, const void* data, Long size) {
    AEDesc d;
    if (OSStatus st = AECreateDesc(type, data, size, &d)) return st;
    return AEPutKeyDesc(record, key, &d);
}

OSStatus AEGetKeyDesc(const AERecord* record, ULong key, ULong desiredType, AEDesc* result) {
    if (!record || !result) return paramErr;
    if (!record->isRecord) return errAEWrongDataType;
    const AEKeyDesc* k = FindKey(record, key);
    if (!k) return errAEDescNotFound;
    return AECoerceDesc(&k->descContent, desiredType, result);
}

OSStatus AEGetKeyPtr(const AERecord* record, ULong key, ULong desiredType, ULong* actualType, void* buffer,
                     Long maxSize, Long* actualSize) {
    AEDesc d;
    if (OSStatus st = AEGetKeyDesc(record, key, desiredType, &d)) return st;
    return CopyOut(d, actualType, buffer, maxSize, actualSize);
}

OSStatus AEDeleteKeyDesc(AERecord* record, ULong key) {
    if (!record) return paramErr;
    for (auto it = record->items.begin(); it != record->items.end(); ++it)
        if (it->descKey == key) {
            record->items.erase(it);
            return noErr;
        }
    return errAEDescNotFound;
}

bool AEHasKey(const AERecord* record, ULong key) {
    return record && record->isRecord && FindKey(record, key);
}

OSStatus AEPutParamDesc(AppleEvent* event, ULong key, const AEDesc* desc) {
    return AEPutKeyDesc(event, key, desc);
}

OSStatus AEPutParamPtr(AppleEvent* event, ULong key, ULong type, const void* data, Long size) {
    return AEPutKeyPtr(event, key, type, data, size);
}

OSStatus AEGetParamDesc(const AppleEvent* event, ULong key, ULong desiredType, AEDesc* result) {
    if (!event || !result) return paramErr;
    if (desiredType == typeObjectSpecifier) {
        const AEKeyDesc* k = FindKey(event, key);
        if (k && (k->descContent.descriptorType == typeNull || k->descContent.IsList()))
            return AEDuplicateDesc(&k->descContent, result);
    }
    return AEGetKeyDesc(event, key, desiredType, result);
}

OSStatus AEGetParamPtr(const AppleEvent* event, ULong key, ULong desiredType, ULong* actualType, void* buffer,
                       Long maxSize, Long* actualSize) {
    return AEGetKeyPtr(event, key, desiredType, actualType, buffer, maxSize, actualSize);
}

OSStatus AEDeleteParam(AppleEvent* event, ULong key) { return AEDeleteKeyDesc(event, key); }

OSStatus AEGetAttributeDesc(const AppleEvent* event, ULong key, ULong desiredType, AEDesc* result) {
    if (!event || !result) return paramErr;
    if (key == keyEventClassAttr || key == keyEventIDAttr) {
        const AEDesc code =
            AECodeDesc(typeType, key == keyEventClassAttr ? event->eventClass : event->eventID);
        return AECoerceDesc(&code, desiredType, result);
    }
    for (const AEKeyDesc& k : event->attributes)
        if (k.descKey == key) return AECoerceDesc(&k.descContent, desiredType, result);
    return errAEDescNotFound;
}

OSStatus AEPutAttributeDesc(AppleEvent* event, ULong key, const AEDesc* desc) {
    if (!event || !desc) return paramErr;
    if (key == keyEventClassAttr || key == keyEventIDAttr) {
        ULong code;
        if (!AEGetCode(desc, &code)) return errAEWrongDataType;
        (key == keyEventClassAttr ? event->eventClass : event->eventID) = code;
        return noErr;
    }
    for (AEKeyDesc& k : event->attributes)
        if (k.descKey == key) {
            k.descContent = *desc;
            return noErr;
        }
    event->attributes.push_back(AEKeyDesc{key, *desc});
    return noErr;
}

OSStatus AECreateAppleEvent(ULong eventClass, ULong eventID, AppleEvent* result) {
    if (!result) return paramErr;
    *result = AppleEvent();
    result->eventClass = eventClass;
    result->eventID = eventID;
    return noErr;
}

bool AEGetText(const AEDesc* desc, std::string* utf8) {
    if (!desc) return false;
    AEDesc text;
    if (AECoerceDesc(desc, typeUTF8Text, &text) != noErr) return false;
    if (utf8) *utf8 = TextOf(text);
    return true;
}

bool AEGetLong(const AEDesc* desc, Long* value) {
    if (!desc || !(desc->descriptorType == typeSInt32 || IsTextType(desc->descriptorType))) return false;
    AEDesc n;
    if (AECoerceDesc(desc, typeSInt32, &n) != noErr || n.data.size() != 4) return false;
    if (value) std::memcpy(value, n.data.data(), 4);
    return true;
}

bool AEGetCode(const AEDesc* desc, ULong* code) {
    if (!desc || desc->isRecord || desc->IsList() || desc->data.size() != 4) return false;
    if (code) std::memcpy(code, desc->data.data(), 4);
    return true;
}

bool AEFilesOf(const AppleEvent& event, std::vector<std::string>* files) {
    const AEKeyDesc* direct = FindKey(&event, keyDirectObject);
    if (!direct) {
        if (files) *files = event.files;
        return true;
    }
    std::vector<std::string> out;
    const AEDesc& d = direct->descContent;
    if (d.descriptorType == typeNull) {
        if (files) files->clear();
        return true;
    }
    auto take = [&out](const AEDesc& item) {
        std::string path;
        if (item.descriptorType != typeFSS && !IsTextType(item.descriptorType)) return false;
        path = TextOf(item);
        out.push_back(path);
        return true;
    };
    bool ok = true;
    if (d.IsList()) {
        for (const AEKeyDesc& item : d.items) ok = take(item.descContent) && ok;
    } else {
        ok = take(d);
    }
    if (files) *files = std::move(out);
    return ok;
}

void AESetFiles(AppleEvent* event, std::vector<std::string> files) {
    if (!event) return;
    AEDesc list;
    AECreateList(false, &list);
    for (const std::string& f : files) {
        AEDesc item = AETextDesc(f, typeFSS);
        AEPutDesc(&list, 0, &item);
    }
    AEPutKeyDesc(event, keyDirectObject, &list);
    event->files = std::move(files);
}

}  // namespace plat
