// The text value of the whole program: UTF-16 code units in an owned heap block,
// or a non-owning view of text held elsewhere (UTF-16 or one byte per character).
#pragma once

#include <string>

#include "core/cTypes.h"

class cRWBf;
class cFileInfo;
struct UConverter;

class cStr {
public:
    // Tables of a string collection; a lookup with another kind uses the plain strings.
    enum XML_StringCollections : Long {
        kXMLStrings = 1,
        kXMLTooltips = 2,
        kXMLBalloons = 3,
        kXMLMenuTitles = 4,
        kXMLMenuItems = 5,
        kXMLMenuHelps = 6,
    };

    // Kinds of storage: one byte per character (views of outside 8-bit data only) or UTF-16.
    static constexpr Int kKind8Bit = 0;
    static constexpr Int kKindUTF16 = 2;

    // Construction and assignment.
    cStr();
    cStr(const char* text);
    cStr(const char16_t* text);
    cStr(const cStr* other);
    cStr(const cStr& other);
    cStr(cStr&& other) noexcept;
    cStr(char* data, Long byteOffset, Long byteLength);
    cStr(Long collectionId, Long index, XML_StringCollections kind);
    cStr& operator=(const cStr& other);
    cStr& operator=(cStr&& other) noexcept;
    ~cStr();
    // Resets the fields for raw storage; an owned block is not freed.
    void Str_Dflt_Constructor();

    // Size and kind.
    Long Str_Length() const { return mLength; }
    Long Str_ByteLength() const { return mByteLength; }
    Int Str_Kind() const { return mKind; }
    bool Str_Owned() const { return mOwned; }
    bool Str_Empty() const { return mLength <= 0; }

    // Setting text.
    cStr* Str_Cpy_Data(const char* data, Long byteOffset, Long byteLength, Int kind);
    cStr* Str_Cpy();
    cStr* Str_Cpy(const char* text);
    cStr* Str_Cpy(const char16_t* text);
    cStr* Str_nCpy(const char16_t* text, Long n);
    cStr* Str_Cpy(const cStr* source);
    cStr* Str_Cpy(const cStr* source, Long start, Long count);
    cStr* Str_Cpy(const std::wstring& text);
    cStr* Str_Cpy(const std::string& utf8);
    cStr* Str_Cpy_Pascal(const unsigned char* text);
    cStr* Str_Cpy_Multi(const char* text, Long byteLength);
    cStr* Str_Cpy_Multi_Data(const char* data, Long byteOffset, Long byteLength);
    cStr* Str_Cpy_FilePath(cFileInfo* file);
    cStr* Str_Cpy_FileContents(cFileInfo* file, bool utf8);
    cStr* Str_Reference_TextFile_Data(char* data, Long byteOffset, Long byteLength, bool copy, bool utf8);
    cStr* Str_Cpy_Long(Long n);
    cStr* Str_Cpy_Int(Int n);
    cStr* Str_Cpy_UInt(UInt n);
    cStr* Str_Cpy_Bool(bool b);
    cStr* Str_Cpy_Double(Double d, Int decimals, bool useNumberFormat, bool currency);

    // Appending and inserting.
    cStr* Str_Insert(const cStr* piece, Long position);
    cStr* Str_Cat(const cStr* piece);
    cStr* Str_Cat(const char* text);
    cStr* Str_Cat(const char16_t* text);
    cStr* Str_Cat(const wchar_t* text);
    cStr* Str_Cat(const std::wstring& text);
    cStr* Str_Cat(Long n);
    cStr* Str_Cat_Long(Long n);
    cStr* Str_Cat_Int(Int n);
    cStr* Str_Cat(Long collectionId, Long index, XML_StringCollections kind);
    cStr* Str_Insert_Char(Long position, UInt c);
    cStr* Str_Insert_EOL(Long position);
    cStr* Str_Insert_At_Mark(const cStr* piece, UInt mark, bool lastMark, bool removeMark, bool addSpace);
    cStr* Str_Bracket();

    // Deleting, replacing and trimming.
    cStr* Str_Delete(Long first, Long last);
    // Resizes the owned block; the length field is left to the caller.
    cStr* Str_Set_Size(Long byteLength);
    cStr* Str_Set_Chr_At_Pos(Long position, UInt c);
    cStr* Str_Replace_Char(UInt from, UInt to);
    cStr* Str_Replace_Char_by_CharCode(Int from, Int to);
    // The count further arguments (passed as int) are the characters replaced by to.
    cStr* Str_Replace_Chars(UInt to, int count, ...);
    cStr* Str_Trim_Char(UInt c);
    cStr* Str_Trim_Consecutive_Spaces();
    bool Str_Truncate(UInt c, bool fromEnd, bool removeChar);
    cStr* Str_Change_To_Upper();
    cStr* Str_Convert_CRLF_To_CR();
    cStr* SetFileExtensionTo(const char* extension);
    cStr* SetFileExtensionTo(cStr& extension);

    // Reading.
    char* Str_Get_DataPtr() const;
    Long Str_Get_Data(char** buffer, Long* offset, Long* byteLength) const;
    UInt Str_Chr_At_Pos(Long position) const;
    bool Str_Char_Pos_Is_Num(Long position) const;
    void Str_Get(char16_t* out, Long max, bool terminate) const;
    void Str_Get(char* out, Long max, bool terminate) const;
    void Str_Get(wchar_t* out, Long max, bool terminate) const;
    void Str_Get(cStr* out, Long first, Long last) const;
    void Str_Get(std::wstring& out) const;
    // One byte per character (units above 255 as '-'); not UTF-8.
    void Str_Get(std::string& out) const;
    Long Str_Get_UTF8string(std::string& out) const;
    // The form the file system takes a path in (UTF-8): every path made from a cStr goes through here.
    std::string Str_Get_Path() const;
    // Heap blocks (a new one when block is null) that the caller frees with DISP_HDL.
    char16_t* Str_Get_Hdl(char16_t* block) const;
    char* Str_Get_Hdl(char* block) const;
    cStr* Str_Reference_Data(Int kind, char* data, Long offset, Long byteLength);
    cStr* Str_Reference_Data(const cStr* other);
    static Long Str_Len(const char16_t* text);
    static Long Str_Len(const char* text);
    static char* Str_Cpy(char* dst, const char* src);

    // Comparing: -1, 0, 1, or 2 when the two cannot be compared.
    static Int Str_Compare_Data(const char* a, Long aBytes, const char* b, Long bBytes, bool ignoreCase);
    static bool Str_Equal_Data(const char* a, Long aBytes, const char* b, Long bBytes, bool ignoreCase);
    static bool Str_EqualStrings(const cStr* a, const cStr* b);
    Int Str_nCmp(const cStr* other, Long n) const;
    Int Str_Cmp(const cStr* other) const;
    // A key that two strings share exactly when Str_Cmp finds them equal, for looking a name up
    // among many; false when the string can equal none (not UTF-16, or no collation).
    bool Str_Equality_Key(std::string& key) const;
    Int Str_Cmp(const char* text) const;
    Int Str_niCmp(const cStr* other, Long n) const;
    Int Str_iCmp(const cStr* other) const;
    Int Str_iCmp(const char* text) const;
    Int Str_niCmp(const char* text, Long n) const;
    Int Str_niCmp(const char16_t* text, Long n) const;
    Int Str_Compare(const cStr* other, bool ignoreCase) const;

    // Searching: positions, -1 when not found.
    Long Str_Str(const cStr* pattern) const;
    Long Str_FindStr(cStr* pattern) const;
    Long Str_Chr(UInt c) const;
    Long Str_rChr(UInt c) const;
    Long Str_rChr(UInt c, cStr* tail) const;
    Long Str_iStr(const cStr* pattern) const;
    Long Str_iStr(cStr* pattern, cStr* tail) const;
    static bool Str_Find_Chars(const char* pattern, Long patternBytes, const char* text, Long textBytes,
                               Int mode, bool ignoreCase, Long* byteOffset);

    // Character classes of the plain C locale.
    static bool Str_Char_Is_Num(UInt c);
    static bool Str_Char_Is_Num(char c);
    static bool Str_Char_Is_Alpha(UInt c);
    static bool Str_Char_Is_AlphaNum(UInt c);
    static bool Str_Char_Is_WhiteSpace(UInt c);
    static bool Str_Char_is_Word_Able(UInt c);

    // Numbers read from the text (first 30 characters).
    Long Str_Get_Long() const;
    Int Str_Get_Int() const;
    UInt Str_Get_UInt() const;
    Double Str_Get_Double() const;
    // Number tests by the number settings; defined beside cNumLib.
    bool Str_IsNumber(bool allowMinus) const;
    bool Str_IsDouble(bool allowMinus);

    // Stored form: UInt version 1, then a sized block of UTF-16 units in the writer's order.
    Int Str_ApndTo_RWBf(cRWBf* stream) const;
    Int Str_GetFrom_RWBf(cRWBf* stream);
    // Reads as Str_GetFrom_RWBf does, except that units which a text kept for the run
    // (Str_XML_String) holds exactly make this string a view of that text, with no block of its
    // own: a document's field names are mostly its default names.
    Int Str_GetFrom_RWBf_Referring(cRWBf* stream);
    // A text kept for the run with exactly these UTF-16 units (byteLength bytes); null when none is.
    static const cStr* Str_Lasting_Text(const char* units, Long byteLength);
    void Str_Swap(cRWBf* stream);

    // Converters between 8-bit text and UTF-16, shared by the process.
    static Int Str_Set_CurScriptCode();
    static Long Str_Set_UnicodeToTextRunInfo();
    static Long Str_Set_TextToUnicodeInfo();
    // Throw the 32-bit value '0TEC' when the converter cannot be made.
    static UConverter* Str_Get_UnicodeToTextRunInfo();
    static UConverter* Str_Get_TextToUnicodeInfo();
    static void Str_Dispose_UnicodeToTextRunInfo();
    static void Str_Dispose_TextToUnicodeInfo();
    // The application's 8-bit text encoding (an ICU converter name), Mac Roman by default.
    static void Str_Set_AppTextEncoding(const char* converterName);
    static const char* Str_Get_AppTextEncoding();
    // The keyboard script: 0 Roman, 1 Japanese; converters made for another script are remade.
    static void Str_Set_KeyScript(Int script);
    static Int Str_Get_KeyScript();

    // Raw conversions.
    static Long Str_Multi_To_Wide(const char* text, Long byteLength, char16_t* out, Long outUnits,
                                  Long codePage);
    static Long Str_Wide_To_Multi(const char16_t* text, Long length, char* out, Long outBytes);
    static void Str_ASCII_To_Wide(const char* text, Long length, char16_t* out, Long outUnits);

    // Other forms of text.
    cStr* Str_Convert_To_Wide();
    cStr* Canonicalize(bool unused = false);
    cStr* Str_Prepend_BOM();
    void Str_Get_Multi(char* out, Long outBytes) const;
    void Str_Get_Pascal(char* out, Long max) const;

    // Localized texts.
    cStr* Str_Get_From_XML_StringCollection(Long collectionId, Long index, XML_StringCollections kind);
    cStr* Str_Get_From_XML_StringCollection(std::wstring& out, Long collectionId, Long index,
                                            XML_StringCollections kind);
    // The plain text (kXMLStrings) that Str_Get_From_XML_StringCollection copies; empty when there
    // is none. The text is kept for the run, unchanged, also past
    // Str_Forget_XML_StringCollections: a view of it stays valid.
    static const cStr& Str_XML_String(Long collectionId, Long index);
    // Forgets the string collections read and the texts kept from them, so that the next use reads
    // them again (tests that change the string collections host).
    static void Str_Forget_XML_StringCollections();
    // Changes whenever Str_Forget_XML_StringCollections forgets them, so that a table of the
    // texts Str_XML_String handed out knows when to ask again.
    static ULong Str_XML_Strings_Generation();
    cStr* Str_Get_From_Res(Int resourceId, Int index);
    cStr* Str_Get_From_Res(Int typeCode, Int resourceId, Int index);

    // Field tokenizer: field becomes a view of the next field; the result tells what ended it.
    Int Str_Get_Next_Str(Long* position, Long limit, Int separatorKind, bool braces, bool quotes,
                         bool keepEmptyFields, bool keepEmptyLines, cStr* field) const;

    // Cipher of stored passwords: upper-case hexadecimal cipher text in place; a null
    // passphrase uses the configured default.
    cStr* Str_EncryptAES(cStr* passphrase);
    cStr* Str_DecryptAES(cStr* passphrase);

    // Clipboard text; defined beside the clipboard wrapper.
    bool Str_FindScrap();
    bool Str_Get_Scrap();
    bool Str_Put_Scrap();

private:
    void Str_Drop_View();
    cStr* Str_Fix_Length();
    Int Str_Read(cRWBf* stream, bool referLasting);
    const char16_t* Units() const { return reinterpret_cast<const char16_t*>(mBuffer + mOffset); }
    char16_t* Units() { return reinterpret_cast<char16_t*>(mBuffer + mOffset); }

    char* mBuffer;
    Long mOffset;
    Long mByteLength;
    Long mLength;
    Char mKind;
    bool mOwned;

    static UConverter* mUnicodeToTextRunInfo;
    static Int mUnicodeToTextRunInfoScriptCode;
    static UConverter* mTextToUnicodeInfo;
    static Int mTextToUnicodeInfoScriptCode;
};

// A global empty string for where an empty text value is needed.
extern const cStr kNullStr;
