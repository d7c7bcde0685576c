/*
 * Moves text between 8-bit encodings, UTF-8, wide strings and the UTF-16 units a cStr holds, with
 * ICU doing the code page work. Two kinds of converter are kept: a shared pair in static members,
 * made on demand and remade when the key script changes, and a per-thread cache looked up by name.
 * The raw conversions try these in turn, from exact to lossy, and the setters and getters of cStr
 * build on them or on the XML UTF-8 helpers. Loading a file or its path also needs a host set
 * beforehand through StrFileAccessHost_Set; without one those calls leave the string empty.
 */
#include <unicode/ucnv.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/text/IStrFileAccessHost.h"
#include "core/text/cStr.h"
#include "core/text/detail/StrInternal.h"
#include "core/xml/XMLStringUtilities.h"

UConverter* cStr::mUnicodeToTextRunInfo = nullptr;
// The key script the matching converter was chosen for. Starting at 0, like gKeyScript, it causes
// no needless remake on first use.
Int cStr::mUnicodeToTextRunInfoScriptCode = 0;
UConverter* cStr::mTextToUnicodeInfo = nullptr;
Int cStr::mTextToUnicodeInfoScriptCode = 0;

namespace {

// Alternative names for one encoding, tried in order because an ICU build may not know all of
// them. The first entry is also the default application encoding, so reordering the list changes
// that default.
constexpr const char* kMacRomanNames[] = {"macos-0_2-10.2", "macintosh", "x-mac-roman"};
constexpr const char* kJapaneseNames[] = {"Shift_JIS", "ibm-943_P15A-2003", "windows-31j"};
constexpr Long kUTF8CodePage = 65001;
constexpr Int kJapaneseScript = 1;

std::string gAppEncoding = kMacRomanNames[0];
Int gKeyScript = 0;
// Borrowed: it is never deleted here, so the host must outlive its use or be replaced by null.
IStrFileAccessHost* gFileAccess = nullptr;

template <size_t N>
UConverter* OpenFirst(const char* const (&names)[N], UErrorCode& status) {
    for (const char* name : names) {
        // ICU functions return at once when handed a failed status, so it is cleared before each
        // name. After a complete failure the caller sees the error of the last name.
        status = U_ZERO_ERROR;
        UConverter* c = ucnv_open(name, &status);
        if (U_SUCCESS(status)) return c;
    }
    return nullptr;
}

// Converters of one thread, by name, for the strict first reading and the last-resort one;
// the two shared converters stay the process-wide ones of the class.
class ThreadConverters {
public:
    ~ThreadConverters() {
        for (auto& [name, c] : mOpen)
            if (c) ucnv_close(c);
    }
    UConverter* Get(const std::string& name) {
        auto it = mOpen.find(name);
        if (it == mOpen.end()) {
            UErrorCode status = U_ZERO_ERROR;
            UConverter* c = ucnv_open(name.c_str(), &status);
            // A failed open is cached as null too, so an unknown name costs one attempt per
            // thread. ToUnicode and FromUnicode accept the null and report failure.
            if (U_FAILURE(status)) c = nullptr;
            it = mOpen.emplace(name, c).first;
        }
        // A converter keeps state between calls, so leftovers of an earlier text are cleared here.
        // The cache keeps ownership; callers must not close the result.
        if (it->second) ucnv_reset(it->second);
        return it->second;
    }

private:
    std::map<std::string, UConverter*> mOpen;
};

ThreadConverters& Converters() {
    // An ICU converter must not be used by two threads at once. One cache per thread avoids a
    // lock, and its destructor closes the converters when the thread ends.
    thread_local ThreadConverters converters;
    return converters;
}

// Bytes to UTF-16 with conversion errors fatal (strict) or replaced by '?'.
bool ToUnicode(UConverter* c, const char* text, Long n, std::u16string& out, bool strict) {
    if (!c) return false;
    UErrorCode status = U_ZERO_ERROR;
    // The callback is set on every call because the same cached converter may serve a strict
    // reading and later a lossy one.
    if (strict)
        ucnv_setToUCallBack(c, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    else
        ucnv_setToUCallBack(c, UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
    ucnv_reset(c);
    out.assign(size_t(n) * 2 + 1, u'\0');
    status = U_ZERO_ERROR;
    int32_t k = ucnv_toUChars(c, reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), text, int32_t(n),
                              &status);
    if (U_FAILURE(status)) return false;
    out.resize(size_t(k));
    // The substitute callback yields U+FFFD for unreadable bytes. A U+FFFD that was properly
    // encoded in the input turns into '?' as well.
    if (!strict) std::replace(out.begin(), out.end(), u'\uFFFD', u'?');
    return true;
}

bool FromUnicode(UConverter* c, const char16_t* text, Long n, std::string& out) {
    if (!c) return false;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
    ucnv_setSubstChars(c, "?", 1, &status);
    ucnv_reset(c);
    // Four bytes per unit plus four spare, so 3 units get 16 bytes. If a converter needed more,
    // ICU would report an overflow and the result would be false, not a cut text.
    out.assign(size_t(n) * 4 + 4, '\0');
    status = U_ZERO_ERROR;
    int32_t k = ucnv_fromUChars(c, out.data(), int32_t(out.size()), reinterpret_cast<const UChar*>(text),
                                int32_t(n), &status);
    if (U_FAILURE(status)) return false;
    out.resize(size_t(k));
    return true;
}

std::u16string FromWide(const wchar_t* w, size_t n) {
    std::u16string u;
    u.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        long v = long(w[i]);
        // Splits a code point above the 16-bit range into a surrogate pair: 0x1F600 less 0x10000
        // is 0xF600, giving 0xD83D and 0xDE00. Where wchar_t has 16 bits this branch is not
        // reached and existing pairs pass through unit by unit.
        if (v >= 0x10000 && v <= 0x10FFFF) {
            v -= 0x10000;
            u.push_back(char16_t(0xD800 + (v >> 10)));
            u.push_back(char16_t(0xDC00 + (v & 0x3FF)));
        } else if (v < 0 || v > 0x10FFFF) {
            u.push_back(u'\uFFFD');
        } else {
            u.push_back(char16_t(v));
        }
    }
    return u;
}

// Characters a URL may hold as they are: the unreserved and the reserved ones.
bool UrlLegal(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // strchr also matches the terminating zero of its list, hence the separate test for c.
    return std::strchr("-_.!~*'();/?:@&=+$,#[]", c) != nullptr && c != 0;
}

}  // namespace

void StrFileAccessHost_Set(IStrFileAccessHost* access) { gFileAccess = access; }

IStrFileAccessHost* StrFileAccessHost_Get() { return gFileAccess; }

// Converters.

Int cStr::Str_Set_CurScriptCode() {
    mUnicodeToTextRunInfoScriptCode = gKeyScript;
    mTextToUnicodeInfoScriptCode = gKeyScript;
    return gKeyScript;
}

Long cStr::Str_Set_UnicodeToTextRunInfo() {
    // An existing converter is kept whatever the script, so a change of script takes effect only
    // after a dispose, as the getter does it.
    if (mUnicodeToTextRunInfo) return 0;
    UErrorCode status = U_ZERO_ERROR;
    mUnicodeToTextRunInfo = mUnicodeToTextRunInfoScriptCode == kJapaneseScript
                                ? OpenFirst(kJapaneseNames, status)
                                : OpenFirst(kMacRomanNames, status);
    return U_SUCCESS(status) ? 0 : Long(status);
}

Long cStr::Str_Set_TextToUnicodeInfo() {
    if (mTextToUnicodeInfo) return 0;
    UErrorCode status = U_ZERO_ERROR;
    mTextToUnicodeInfo = OpenFirst(kMacRomanNames, status);
    return U_SUCCESS(status) ? 0 : Long(status);
}

UConverter* cStr::Str_Get_UnicodeToTextRunInfo() {
    if (gKeyScript != mUnicodeToTextRunInfoScriptCode) {
        // The new script must be recorded before the converter is made, since
        // Str_Set_UnicodeToTextRunInfo picks its name list by this field.
        mUnicodeToTextRunInfoScriptCode = gKeyScript;
        Str_Dispose_UnicodeToTextRunInfo();
    }
    if (!mUnicodeToTextRunInfo) Str_Set_UnicodeToTextRunInfo();
    if (!mUnicodeToTextRunInfo) {
        W_Bug("Str_Get_UnicodeToTextRunInfo - cStr::mUnicodeToTextRunInfo is NULL, THROWING '0TEC'");
        throw ULong(FOUR_CC("0TEC"));
    }
    return mUnicodeToTextRunInfo;
}

UConverter* cStr::Str_Get_TextToUnicodeInfo() {
    if (gKeyScript != mTextToUnicodeInfoScriptCode) {
        mTextToUnicodeInfoScriptCode = gKeyScript;
        Str_Dispose_TextToUnicodeInfo();
    }
    if (!mTextToUnicodeInfo) Str_Set_TextToUnicodeInfo();
    if (!mTextToUnicodeInfo) {
        W_Bug("Str_Get_TextToUnicodeInfo - cStr::mTextToUnicodeInfo is NULL, THROWING '0TEC'");
        throw ULong(FOUR_CC("0TEC"));
    }
    return mTextToUnicodeInfo;
}

void cStr::Str_Dispose_UnicodeToTextRunInfo() {
    if (mUnicodeToTextRunInfo) ucnv_close(mUnicodeToTextRunInfo);
    mUnicodeToTextRunInfo = nullptr;
}

void cStr::Str_Dispose_TextToUnicodeInfo() {
    if (mTextToUnicodeInfo) ucnv_close(mTextToUnicodeInfo);
    mTextToUnicodeInfo = nullptr;
}

void cStr::Str_Set_AppTextEncoding(const char* converterName) {
    gAppEncoding = converterName && *converterName ? converterName : kMacRomanNames[0];
}

// The pointer is into the global string and holds only until the next Str_Set_AppTextEncoding.
const char* cStr::Str_Get_AppTextEncoding() { return gAppEncoding.c_str(); }

// Nothing is remade here; the two getters notice the difference at their next call.
void cStr::Str_Set_KeyScript(Int script) { gKeyScript = script; }

Int cStr::Str_Get_KeyScript() { return gKeyScript; }

// Raw conversions.

Long cStr::Str_Multi_To_Wide(const char* text, Long byteLength, char16_t* out, Long outUnits, Long codePage) {
    // The result counts the terminator: "abc" gives 4, or 3 with "ab" stored when outUnits is 3. A
    // result of 0 means nothing was written, not even a terminator. A negative byteLength means
    // the text ends at its first zero byte.
    if (!text || !out || outUnits < 1) return 0;
    if (byteLength < 0) byteLength = Long(std::strlen(text));
    if (byteLength == 0) return 0;
    std::u16string u;
    std::string first = codePage == kUTF8CodePage       ? std::string("UTF-8")
                        : gKeyScript == kJapaneseScript ? std::string(kJapaneseNames[0])
                                                        : gAppEncoding;
    // Strict reading lets a wrong guess show itself: a lone byte 0x8E is not valid UTF-8, so the
    // Mac Roman converter gets its turn and reads it as é. Only after both strict attempts fail
    // are bad bytes replaced, and as a last resort each byte becomes one '?'.
    bool done = ToUnicode(Converters().Get(first), text, byteLength, u, true);
    if (!done) done = ToUnicode(Str_Get_TextToUnicodeInfo(), text, byteLength, u, true);
    if (!done) {
        for (const char* name : kMacRomanNames)
            if ((done = ToUnicode(Converters().Get(name), text, byteLength, u, false))) break;
    }
    if (!done) u.assign(byteLength, u'?');
    Long n = std::min<Long>(Long(u.size()), outUnits - 1);
    std::memcpy(out, u.data(), size_t(n) * 2);
    out[n] = 0;
    return n + 1;
}

Long cStr::Str_Wide_To_Multi(const char16_t* text, Long length, char* out, Long outBytes) {
    if (!text || !out || outBytes < 1) return 0;
    if (length < 0) length = Str_Len(text);
    if (length == 0) return 0;
    std::string bytes;
    // Characters without a Mac Roman form become '?' and do not count as failure, so the shared
    // converter is a fallback for when this one cannot be opened or used.
    bool done = FromUnicode(Converters().Get(kMacRomanNames[0]), text, length, bytes);
    if (!done) done = FromUnicode(Str_Get_UnicodeToTextRunInfo(), text, length, bytes);
    if (!done) return 0;
    Long n = std::min<Long>(Long(bytes.size()), outBytes - 1);
    std::memcpy(out, bytes.data(), size_t(n));
    out[n] = 0;
    return n + 1;
}

void cStr::Str_ASCII_To_Wide(const char* text, Long length, char16_t* out, Long outUnits) {
    if (!text || !out) return;
    Long n = std::min(length, outUnits);
    // Going through unsigned char keeps bytes above 127 from being sign-extended: 0xE9 becomes
    // 0x00E9. No terminator is added.
    for (Long i = 0; i < n; ++i) out[i] = char16_t(static_cast<unsigned char>(text[i]));
}

// Setting a string from other forms.

cStr* cStr::Str_Convert_To_Wide() {
    // A view is left as it is, even an 8-bit one, because its bytes belong to someone else.
    if (!mOwned) return this;
    if (mKind == kKindUTF16 || Str_Empty()) {
        mKind = kKindUTF16;
        return this;
    }
    // The text is converted into a separate buffer because the source block is resized before the
    // result is copied back.
    std::vector<char16_t> wide(size_t(mByteLength) + 1);
    Long k = Str_Multi_To_Wide(mBuffer, mByteLength, wide.data(), Long(wide.size()), 0);
    Long units = k > 0 ? k - 1 : 0;
    mKind = kKindUTF16;
    Str_Set_Size(units * 2);
    if (units > 0) std::memcpy(mBuffer, wide.data(), size_t(units) * 2);
    return Str_Fix_Length();
}

cStr* cStr::Str_Cpy_Multi(const char* text, Long byteLength) {
    if (text && byteLength < 0) byteLength = Long(std::strlen(text));
    return Str_Cpy_Data(text, 0, byteLength, kKind8Bit);
}

cStr* cStr::Str_Cpy_Multi_Data(const char* data, Long byteOffset, Long byteLength) {
    return Str_Cpy_Data(data, byteOffset, byteLength, kKind8Bit);
}

cStr* cStr::Str_Cpy_Pascal(const unsigned char* text) {
    // The first byte is the length: 3, 'a', 'b', 'c' sets "abc". No terminator is needed in the
    // source.
    if (!text || text[0] == 0) return Str_Cpy();
    return Str_Cpy_Data(reinterpret_cast<const char*>(text + 1), 0, text[0], kKind8Bit);
}

std::string cStr::Str_Get_Path() const {
    std::string out;
    Str_Get_UTF8string(out);
    return out;
}

cStr* cStr::Str_Cpy(const std::wstring& text) {
    std::u16string u = FromWide(text.data(), text.size());
    return Str_nCpy(u.data(), Long(u.size()));
}

cStr* cStr::Str_Cpy(const std::string& utf8) {
    std::wstring w;
    // Only a pointer is passed, so text after an embedded zero byte is not taken over.
    XML::StringUtilities::UTF8ToWString(utf8.c_str(), w);
    return Str_Cpy(w);
}

cStr* cStr::Str_Reference_TextFile_Data(char* data, Long byteOffset, Long byteLength, bool copy, bool utf8) {
    if (!data || byteLength < 1) return Str_Cpy();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data + byteOffset);
    bool utf16 = false, otherOrder = false, isUTF8 = utf8;
    Long skip = 0;
    constexpr bool kLittleEndian = std::endian::native == std::endian::little;
    // A UTF-16 byte order mark outranks the utf8 argument. On a little-endian machine FF FE 41 00
    // is "A" as it stands, while FE FF 00 41 needs its bytes swapped first.
    if (byteLength >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        utf16 = true;
        otherOrder = !kLittleEndian;
        skip = 2;
    } else if (byteLength >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
        utf16 = true;
        otherOrder = kLittleEndian;
        skip = 2;
    } else if (byteLength >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        isUTF8 = true;
        skip = utf8 ? 0 : 3;
    }
    // UTF-8 has to be converted, so this path makes an own copy even when copy is false.
    if (isUTF8 && !utf16) {
        std::wstring w;
        XML::StringUtilities::UTF8ToWString(data + byteOffset + skip, (unsigned long)(byteLength - skip), w);
        return Str_Cpy(w);
    }
    Int kind = utf16 ? kKindUTF16 : kKind8Bit;
    if (copy)
        Str_Cpy_Data(data, byteOffset + skip, byteLength - skip, kind);
    else
        Str_Reference_Data(kind, data, byteOffset + skip, byteLength - skip);
    if (otherOrder && mBuffer) {
        char* b = mBuffer + mOffset;
        // Swaps in place, which for a view means in the caller's data. An odd last byte is left
        // alone.
        for (Long i = 0; i + 1 < mByteLength; i += 2) std::swap(b[i], b[i + 1]);
    }
    return this;
}

cStr* cStr::Str_Cpy_FileContents(cFileInfo* file, bool utf8) {
    // Cleared first, so that every early return leaves an empty string instead of the former text.
    Str_Cpy();
    if (!file || !gFileAccess) return this;
    Long size = 0;
    char* block = gFileAccess->FileToHdl(file, &size);
    if (!block) return this;
    if (utf8) {
        std::wstring w;
        // A negative size would become huge in the unsigned cast, so it is raised to 0.
        XML::StringUtilities::UTF8ToWString(block, (unsigned long)std::max<Long>(size, 0), w);
        Str_Cpy(w);
        W_Bug_Str("Str_Cpy_FileContents - Text File String (converted from UTF8): ", *this);
    } else {
        Str_Cpy_Data(block, 0, size, kKind8Bit);
    }
    // The block from the host is owned here and is released once its text has been taken over.
    DISP_HDL(block);
    return this;
}

cStr* cStr::Str_Cpy_FilePath(cFileInfo* file) {
    Str_Cpy();
    if (!file || !gFileAccess) return this;
    gFileAccess->FullPathName(file, this);
    W_Bug_Str("Str_Cpy_FilePath - Full file's path: ", *this);
    return this;
}

cStr* cStr::Canonicalize(bool) {
    std::string utf8;
    Str_Get_UTF8string(utf8);
    std::string escaped;
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : utf8) {
        // Works on UTF-8 bytes, so é becomes %C3%A9. The percent sign is not a legal character
        // here, so a second call escapes again: a space becomes %20, then %2520.
        if (UrlLegal(c)) {
            escaped.push_back(char(c));
        } else {
            escaped.push_back('%');
            escaped.push_back(hex[c >> 4]);
            escaped.push_back(hex[c & 15]);
        }
    }
    return Str_Cpy(escaped.c_str());
}

cStr* cStr::Str_Prepend_BOM() {
    if (mKind != kKindUTF16) return this;
    return Str_Insert_Char(0, 0xFEFF);
}

// Getting other forms from a string.

void cStr::Str_Get_Multi(char* out, Long outBytes) const {
    if (!out || outBytes < 1) return;
    if (Str_Empty()) {
        std::memset(out, 0, size_t(std::min<Long>(outBytes, 2)));
        return;
    }
    if (mKind == kKind8Bit) {
        std::memcpy(out, Str_Get_DataPtr(), size_t(std::min(outBytes, mLength)));
        return;
    }
    std::u16string u = StrInternal::Units(this);
    Str_Wide_To_Multi(u.data(), Long(u.size()), out, outBytes);
}

void cStr::Str_Get_Pascal(char* out, Long max) const {
    if (!out) return;
    Long n = 0;
    if (mKind == kKind8Bit) {
        // The length byte can express at most 255, which bounds the copy. The buffer must hold max
        // + 1 bytes.
        max = std::clamp<Long>(max, 0, 255);
        n = std::min(max, mLength);
        if (n > 0) std::memcpy(out + 1, Str_Get_DataPtr(), size_t(n));
    } else if (!Str_Empty() && max > 0) {
        // Here max includes the terminator that Str_Wide_To_Multi writes: 256 allows 255
        // characters, and 32 allows 31. The terminator is not counted in the length byte.
        max = std::min<Long>(max, 256);
        std::u16string u = StrInternal::Units(this);
        Long k = Str_Wide_To_Multi(u.data(), Long(u.size()), out + 1, max);
        n = k > 0 ? k - 1 : 0;
    }
    out[0] = char(static_cast<unsigned char>(n));
}

Long cStr::Str_Get_UTF8string(std::string& out) const {
    std::wstring w;
    Str_Get(w);
    return XML::StringUtilities::WStringToUTF8(w, out);
}
