/*
 * Stores text as a heap block with an offset, byte length, unit count and kind, either owning the
 * block or viewing one that belongs elsewhere. Text is set through Str_Cpy_Data, which makes an
 * owned copy and sends 8-bit input on to Str_Convert_To_Wide. Edits rest on Str_Insert, Str_Delete
 * and Str_Set_Chr_At_Pos, which leave a view untouched, so a view has to be copied before it can
 * change. Comparisons and the case-blind search meet in Str_Compare_Data and follow the collation,
 * where 2 means no answer; Str_Str and the character searches compare plain units.
 */
#include "core/text/cStr.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/text/detail/StrInternal.h"

const cStr kNullStr;

namespace {

// n is the new total size, not an increment. The block may move, so callers store the result back
// at once; a failed allocation throws instead of returning null.
char* GrowBlock(char* block, Long n) {
    char* b = block ? REALLOC_HDL(block, n) : NEW_HDL(n);
    if (!b) throw ULong(FOUR_CC("Mem0"));
    return b;
}

}  // namespace

namespace StrInternal {

// 8-bit text is copied into a temporary cStr first, because that copy runs the character-set
// conversion. WidenedUnits skips the conversion and keeps each byte's value, so the two can differ
// for bytes from 0x80 up.
std::u16string Units(const cStr* s) {
    std::u16string u;
    if (!s || s->Str_Empty()) return u;
    if (s->Str_Kind() == cStr::kKind8Bit) {
        cStr wide;
        wide.Str_Cpy(s);
        return Units(&wide);
    }
    u.resize(size_t(s->Str_Length()));
    std::memcpy(u.data(), s->Str_Get_DataPtr(), u.size() * 2);
    return u;
}

std::u16string WidenedUnits(const cStr* s) {
    std::u16string u;
    if (!s || s->Str_Empty()) return u;
    const char* p = s->Str_Get_DataPtr();
    u.resize(size_t(s->Str_Length()));
    if (s->Str_Kind() == cStr::kKind8Bit) {
        for (size_t i = 0; i < u.size(); ++i) u[i] = char16_t(static_cast<unsigned char>(p[i]));
    } else {
        std::memcpy(u.data(), p, u.size() * 2);
    }
    return u;
}

}  // namespace StrInternal

// Construction and assignment.

cStr::cStr() { Str_Dflt_Constructor(); }

cStr::cStr(const char* text) {
    Str_Dflt_Constructor();
    Str_Cpy(text);
}

cStr::cStr(const char16_t* text) {
    Str_Dflt_Constructor();
    Str_Cpy(text);
}

cStr::cStr(const cStr* other) {
    Str_Dflt_Constructor();
    Str_Cpy(other);
}

cStr::cStr(const cStr& other) {
    Str_Dflt_Constructor();
    Str_Cpy(&other);
}

// Only an owned block can be taken over; other is then reset so that its destructor does not
// release the block too. A view is copied instead, so the new string does not depend on the viewed
// block.
cStr::cStr(cStr&& other) noexcept {
    Str_Dflt_Constructor();
    if (other.mOwned) {
        mBuffer = other.mBuffer;
        mOffset = other.mOffset;
        mByteLength = other.mByteLength;
        mLength = other.mLength;
        mKind = other.mKind;
        other.Str_Dflt_Constructor();
    } else {
        Str_Cpy(&other);
    }
}

cStr::cStr(char* data, Long byteOffset, Long byteLength) {
    Str_Dflt_Constructor();
    Str_Cpy_Data(data, byteOffset, byteLength, kKindUTF16);
}

cStr::cStr(Long collectionId, Long index, XML_StringCollections kind) {
    Str_Dflt_Constructor();
    Str_Get_From_XML_StringCollection(collectionId, index, kind);
}

cStr& cStr::operator=(const cStr& other) {
    if (&other != this) Str_Cpy(&other);
    return *this;
}

cStr& cStr::operator=(cStr&& other) noexcept {
    if (&other == this) return *this;
    if (!other.mOwned) {
        Str_Cpy(&other);
        return *this;
    }
    if (mOwned && mBuffer) DISP_HDL(mBuffer);
    mBuffer = other.mBuffer;
    mOffset = other.mOffset;
    mByteLength = other.mByteLength;
    mLength = other.mLength;
    mKind = other.mKind;
    mOwned = true;
    other.Str_Dflt_Constructor();
    return *this;
}

cStr::~cStr() {
    if (mOwned && mBuffer) DISP_HDL(mBuffer);
}

// Sets the fields and frees nothing: a caller has to release an owned block or hand it over first,
// or it leaks.
void cStr::Str_Dflt_Constructor() {
    mBuffer = nullptr;
    mOffset = 0;
    mByteLength = 0;
    mLength = 0;
    mKind = kKindUTF16;
    mOwned = true;
}

void cStr::Str_Drop_View() {
    if (!mOwned) Str_Dflt_Constructor();
}

// Setting text.

cStr* cStr::Str_Cpy_Data(const char* data, Long byteOffset, Long byteLength, Int kind) {
    // After this, mBuffer is null or owned, so the resize below cannot touch a block that belongs
    // elsewhere. data may still point into the block viewed until now, as that is not released.
    Str_Drop_View();
    Int k = kind == kKind8Bit ? kKind8Bit : kKindUTF16;
    if (k == kKindUTF16) byteLength &= ~Long(1);
    if (byteLength < 1 || !data) {
        if (mBuffer) DISP_HDL(mBuffer);
        Str_Dflt_Constructor();
        return this;
    }
    const char* src = data + byteOffset;
    // The source may lie in this string's own block, which the resize can move.
    std::vector<char> copy;
    if (mBuffer && src < mBuffer + HDL_SIZE(mBuffer) && src + byteLength > mBuffer) {
        copy.assign(src, src + byteLength);
        src = copy.data();
    }
    mBuffer = GrowBlock(mBuffer, byteLength);
    std::memcpy(mBuffer, src, size_t(byteLength));
    mOffset = 0;
    mByteLength = byteLength;
    mKind = Char(k);
    mLength = k == kKind8Bit ? byteLength : byteLength / 2;
    if (k == kKind8Bit) Str_Convert_To_Wide();
    return this;
}

cStr* cStr::Str_Cpy() { return Str_Cpy_Data(nullptr, 0, 0, kKindUTF16); }

cStr* cStr::Str_Cpy(const char* text) {
    return Str_Cpy_Data(text, 0, text ? Long(std::strlen(text)) : 0, kKind8Bit);
}

cStr* cStr::Str_Cpy(const char16_t* text) { return Str_nCpy(text, Str_Len(text)); }

cStr* cStr::Str_nCpy(const char16_t* text, Long n) {
    return Str_Cpy_Data(reinterpret_cast<const char*>(text), 0, n > 0 ? n * 2 : 0, kKindUTF16);
}

cStr* cStr::Str_Cpy(const cStr* source) {
    if (source == this) return this;
    if (!source || source->Str_Empty()) return Str_Cpy();
    return Str_Cpy_Data(source->Str_Get_DataPtr(), 0, source->mByteLength, source->mKind);
}

// start and count are in units, and NilL as count means up to the end. With a 10-unit UTF-16
// source, start 7 and count 5, only 3 units remain, so 6 bytes are copied from byte 14. source may
// be this string, since Str_Cpy_Data handles overlap with its own block.
cStr* cStr::Str_Cpy(const cStr* source, Long start, Long count) {
    if (!source || source->Str_Empty() || start >= source->mLength) return Str_Cpy();
    if (start < 0) start = 0;
    Long avail = source->mLength - start;
    if (count == NilL || count > avail) count = avail;
    Long unit = source->mKind == kKind8Bit ? 1 : 2;
    return Str_Cpy_Data(source->Str_Get_DataPtr(), start * unit, count * unit, source->mKind);
}

cStr* cStr::Str_Cpy_Long(Long n) {
    if (n == NilL) return Str_Cpy();
    // Digits and the sign are the same in every 8-bit set: widened here, not through the
    // converter, as outline codes and link texts ask for one number a row.
    const std::string digits = StrInternal::LongText(n);
    char16_t wide[16];
    const Long count = Long(std::min(digits.size(), sizeof wide / sizeof wide[0]));
    Str_ASCII_To_Wide(digits.data(), count, wide, count);
    return Str_nCpy(wide, count);
}

cStr* cStr::Str_Cpy_Int(Int n) {
    if (n == NilI) return Str_Cpy();
    return Str_Cpy_Long(n);
}

cStr* cStr::Str_Cpy_UInt(UInt n) {
    if (n == NilUI) return Str_Cpy();
    return Str_Cpy_Long(n);
}

cStr* cStr::Str_Cpy_Bool(bool b) { return Str_Cpy(b ? "true" : "false"); }

cStr* cStr::Str_Cpy_Double(Double d, Int decimals, bool useNumberFormat, bool currency) {
    // At most 30 decimals keep the text within DoubleText's 400-byte buffer, as values beyond 1e14
    // in size switch to exponent form there: 1e15 with 2 decimals reads 1.00E+15.
    decimals = std::clamp<Int>(decimals, 0, 30);
    if (useNumberFormat) return StrInternal::NumberFormatText(this, d, decimals, currency);
    return Str_Cpy(StrInternal::DoubleText(d, decimals).c_str());
}

// Appending and inserting.

cStr* cStr::Str_Insert(const cStr* piece, Long position) {
    if (!piece || piece->Str_Empty() || !mOwned) return this;
    // A separate copy of the piece is taken first, so that a string can be inserted into itself
    // although its block is resized below.
    std::u16string add = StrInternal::Units(piece);
    if (mKind == kKind8Bit) Str_Convert_To_Wide();
    if (position < 0) position = 0;
    if (position > mLength) position = mLength;
    Long addBytes = Long(add.size()) * 2;
    Long newBytes = mByteLength + addBytes;
    mBuffer = GrowBlock(mBuffer, newBytes);
    char* at = mBuffer + position * 2;
    // The tail moves up before the piece is written over its old place. Inserting XY into abcd at
    // 2 moves the 4 bytes at byte 4 to byte 8, then fills bytes 4 to 7.
    std::memmove(at + addBytes, at, size_t(mByteLength - position * 2));
    std::memcpy(at, add.data(), size_t(addBytes));
    mByteLength = newBytes;
    mLength = newBytes / 2;
    mKind = kKindUTF16;
    return this;
}

cStr* cStr::Str_Cat(const cStr* piece) { return Str_Insert(piece, MaxL); }

cStr* cStr::Str_Cat(const char* text) {
    cStr t(text);
    return Str_Cat(&t);
}

cStr* cStr::Str_Cat(const char16_t* text) {
    cStr t(text);
    return Str_Cat(&t);
}

cStr* cStr::Str_Cat(const wchar_t* text) {
    if (!text) return this;
    return Str_Cat(std::wstring(text));
}

cStr* cStr::Str_Cat(const std::wstring& text) {
    cStr t;
    t.Str_Cpy(text);
    return Str_Cat(&t);
}

cStr* cStr::Str_Cat(Long n) { return Str_Cat_Long(n); }

cStr* cStr::Str_Cat_Long(Long n) {
    if (n == NilL) return this;
    cStr t;
    t.Str_Cpy_Long(n);
    return Str_Cat(&t);
}

cStr* cStr::Str_Cat_Int(Int n) {
    if (n == NilI) return this;
    return Str_Cat_Long(n);
}

cStr* cStr::Str_Cat(Long collectionId, Long index, XML_StringCollections kind) {
    cStr t(collectionId, index, kind);
    return Str_Cat(&t);
}

cStr* cStr::Str_Insert_Char(Long position, UInt c) {
    char16_t u[1] = {char16_t(c)};
    cStr t;
    t.Str_nCpy(u, 1);
    return Str_Insert(&t, position);
}

cStr* cStr::Str_Insert_EOL(Long position) { return Str_Insert_Char(position, 13); }

// Without removeMark the piece goes before the mark; a missing mark means the end of the text.
// Deleting the mark leaves pos on the character that followed it. Example: a^b with mark ^,
// removeMark, addSpace and piece X becomes ab, then gets a space at 1 and X at 2, giving a Xb.
cStr* cStr::Str_Insert_At_Mark(const cStr* piece, UInt mark, bool lastMark, bool removeMark, bool addSpace) {
    Long pos = lastMark ? Str_rChr(mark) : Str_Chr(mark);
    if (pos < 0) {
        pos = mLength;
    } else if (removeMark) {
        Str_Delete(pos, pos);
    }
    if (addSpace) {
        Str_Insert_Char(pos, ' ');
        ++pos;
    }
    return Str_Insert(piece, pos);
}

cStr* cStr::Str_Bracket() {
    Str_Insert_Char(0, '[');
    return Str_Insert_Char(MaxL, ']');
}

// Deleting, replacing and trimming.

cStr* cStr::Str_Delete(Long first, Long last) {
    if (!mOwned || Str_Empty()) return this;
    // Both ends are inclusive and clamped. Deleting 1 to 2 from UTF-16 abcdef moves the 6 bytes at
    // byte 6 down to byte 2, and the size falls from 12 to 8 bytes.
    if (first < 0) first = 0;
    if (last >= mLength) last = mLength - 1;
    if (last < first) return this;
    Long unit = mKind == kKind8Bit ? 1 : 2;
    Long from = (last + 1) * unit;
    Long removed = (last - first + 1) * unit;
    std::memmove(mBuffer + first * unit, mBuffer + from, size_t(mByteLength - from));
    return Str_Set_Size(mByteLength - removed)->Str_Fix_Length();
}

// Except at zero, mLength is not updated, so a caller sets it or calls Str_Fix_Length next. Bytes
// gained by growing are not filled here. Zero or less releases the block and keeps mKind.
cStr* cStr::Str_Set_Size(Long byteLength) {
    if (!mOwned) return this;
    if (byteLength <= 0) {
        if (mBuffer) DISP_HDL(mBuffer);
        mBuffer = nullptr;
        mOffset = 0;
        mByteLength = 0;
        mLength = 0;
        return this;
    }
    mBuffer = GrowBlock(mBuffer, byteLength);
    mByteLength = byteLength;
    return this;
}

cStr* cStr::Str_Fix_Length() {
    mLength = mKind == kKind8Bit ? mByteLength : mByteLength / 2;
    return this;
}

cStr* cStr::Str_Set_Chr_At_Pos(Long position, UInt c) {
    if (!mOwned || position < 0 || position >= mLength) return this;
    if (mKind == kKind8Bit)
        mBuffer[mOffset + position] = char(c >= 256 ? '-' : c);
    else
        Units()[position] = char16_t(c);
    return this;
}

cStr* cStr::Str_Replace_Char(UInt from, UInt to) {
    for (Long i = 0; i < mLength; ++i)
        if (Str_Chr_At_Pos(i) == from) Str_Set_Chr_At_Pos(i, to);
    return this;
}

cStr* cStr::Str_Replace_Char_by_CharCode(Int from, Int to) {
    if (from < 0) return this;
    return Str_Replace_Char(UInt(from), UInt(to));
}

// count must equal the number of further arguments, each an int or a type promoted to int, because
// va_arg cannot check either. They are collected first since the whole set is needed again at each
// position.
cStr* cStr::Str_Replace_Chars(UInt to, int count, ...) {
    std::vector<UInt> set;
    va_list ap;
    va_start(ap, count);
    for (int i = 0; i < count; ++i) set.push_back(UInt(va_arg(ap, int)));
    va_end(ap);
    for (Long i = 0; i < mLength; ++i)
        if (std::find(set.begin(), set.end(), Str_Chr_At_Pos(i)) != set.end()) Str_Set_Chr_At_Pos(i, to);
    return this;
}

cStr* cStr::Str_Trim_Char(UInt c) {
    Long lead = 0;
    while (lead < mLength && Str_Chr_At_Pos(lead) == c) ++lead;
    if (lead > 0) Str_Delete(0, lead - 1);
    Long end = mLength;
    while (end > 0 && Str_Chr_At_Pos(end - 1) == c) --end;
    if (end < mLength) Str_Delete(end, mLength - 1);
    return this;
}

cStr* cStr::Str_Trim_Consecutive_Spaces() {
    // Going backwards, a deletion shifts only characters already visited. With three spaces
    // between a and b, i = 3 and then i = 2 each delete one, and a single space is left.
    for (Long i = mLength - 1; i > 0; --i)
        if (Str_Chr_At_Pos(i) == ' ' && Str_Chr_At_Pos(i - 1) == ' ') Str_Delete(i, i);
    return this;
}

// The result tells whether c was found, not whether the text got shorter: with removeChar off and
// c at the very end nothing is cut. Cutting a.b.c at the last dot with removeChar gives a.b.
bool cStr::Str_Truncate(UInt c, bool fromEnd, bool removeChar) {
    Long pos = fromEnd ? Str_rChr(c) : Str_Chr(c);
    if (pos < 0) return false;
    Str_Delete(removeChar ? pos : pos + 1, mLength - 1);
    return true;
}

cStr* cStr::Str_Change_To_Upper() {
    for (Long i = 0; i < mLength; ++i) {
        UInt c = Str_Chr_At_Pos(i);
        if (c >= 'a' && c <= 'z') Str_Set_Chr_At_Pos(i, UInt(c - 'a' + 'A'));
    }
    return this;
}

cStr* cStr::Str_Convert_CRLF_To_CR() {
    for (Long i = 0; i + 1 < mLength; ++i)
        if (Str_Chr_At_Pos(i) == 13 && Str_Chr_At_Pos(i + 1) == 10) Str_Delete(i + 1, i + 1);
    return this;
}

// The old extension runs from the last dot to the end: photo.tar.gz with zip, or with .zip,
// becomes photo.tar.zip. A null or empty extension just removes the old one.
cStr* cStr::SetFileExtensionTo(const char* extension) {
    Str_Truncate('.', true, true);
    if (extension && *extension) {
        if (*extension != '.') Str_Insert_Char(MaxL, '.');
        Str_Cat(extension);
    }
    return this;
}

cStr* cStr::SetFileExtensionTo(cStr& extension) {
    // The extension's characters are taken as they are: a detour through 8-bit text
    // would read Latin-1 bytes back as Mac Roman and change the letters.
    cStr ext;
    // Copied before the truncation, so extension may be this very string; at most 255 units are
    // used.
    ext.Str_Cpy(&extension, 0, 255);
    Str_Truncate('.', true, true);
    if (!ext.Str_Empty()) {
        if (ext.Str_Chr_At_Pos(0) != '.') Str_Insert_Char(MaxL, '.');
        Str_Cat(&ext);
    }
    return this;
}

// Reading.

char* cStr::Str_Get_DataPtr() const { return mBuffer ? mBuffer + mOffset : nullptr; }

Long cStr::Str_Get_Data(char** buffer, Long* offset, Long* byteLength) const {
    if (buffer) *buffer = mBuffer;
    if (offset) *offset = mOffset;
    if (byteLength) *byteLength = mByteLength;
    return mByteLength;
}

// position is not checked against the length, so callers stay within 0 to mLength - 1. The unit is
// read with memcpy because a view's offset may put it at an odd address.
UInt cStr::Str_Chr_At_Pos(Long position) const {
    if (!mBuffer) return 0;
    if (mKind == kKind8Bit) return static_cast<unsigned char>(mBuffer[mOffset + position]);
    char16_t u;
    std::memcpy(&u, mBuffer + mOffset + position * 2, 2);
    return u;
}

bool cStr::Str_Char_Pos_Is_Num(Long position) const { return Str_Char_Is_Num(Str_Chr_At_Pos(position)); }

// max leaves out the terminator, so out needs room for max + 1 units when terminate is set. The
// wchar_t form instead counts the terminator within max.
void cStr::Str_Get(char16_t* out, Long max, bool terminate) const {
    if (!out) return;
    Long n = std::clamp<Long>(max, 0, mLength);
    for (Long i = 0; i < n; ++i) out[i] = char16_t(Str_Chr_At_Pos(i));
    if (terminate) out[n] = 0;
}

void cStr::Str_Get(char* out, Long max, bool terminate) const {
    if (!out) return;
    Long n = std::clamp<Long>(max, 0, mLength);
    for (Long i = 0; i < n; ++i) {
        UInt c = Str_Chr_At_Pos(i);
        out[i] = char(c < 256 ? c : '-');
    }
    if (terminate) out[n] = 0;
}

void cStr::Str_Get(wchar_t* out, Long max, bool terminate) const {
    if (!out) return;
    Long cap = terminate ? max - 1 : max;
    if (cap < 0) return;
    std::wstring w;
    Str_Get(w);
    Long n = std::min<Long>(cap, Long(w.size()));
    for (Long i = 0; i < n; ++i) out[i] = w[size_t(i)];
    if (terminate) out[n] = 0;
}

void cStr::Str_Get(cStr* out, Long first, Long last) const {
    if (!out) return;
    if (first < 0) first = 0;
    if (last >= mLength) last = mLength - 1;
    if (last < first) {
        out->Str_Cpy();
        return;
    }
    if (out == this) {
        cStr copy(this);
        copy.Str_Get(out, first, last);
        return;
    }
    Long unit = mKind == kKind8Bit ? 1 : 2;
    out->Str_Cpy_Data(Str_Get_DataPtr(), first * unit, (last - first + 1) * unit, mKind);
}

void cStr::Str_Get(std::wstring& out) const {
    out.clear();
    out.reserve(size_t(mLength));
    for (Long i = 0; i < mLength; ++i) {
        UInt c = Str_Chr_At_Pos(i);
        // A high surrogate followed by a low one is joined into a single character: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner is
        // passed on unchanged.
        if (mKind != kKind8Bit && c >= 0xD800 && c <= 0xDBFF && i + 1 < mLength) {
            UInt d = Str_Chr_At_Pos(i + 1);
            if (d >= 0xDC00 && d <= 0xDFFF) {
                out.push_back(wchar_t(0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00)));
                ++i;
                continue;
            }
        }
        out.push_back(wchar_t(c));
    }
}

void cStr::Str_Get(std::string& out) const {
    out.clear();
    out.reserve(size_t(mLength));
    for (Long i = 0; i < mLength; ++i) {
        UInt c = Str_Chr_At_Pos(i);
        out.push_back(char(c < 256 ? c : '-'));
    }
}

// block is resized to fit, or created when null, and the caller goes on with the returned pointer
// only. No terminator is added, so the length has to come from the string.
char16_t* cStr::Str_Get_Hdl(char16_t* block) const {
    char* b = GrowBlock(reinterpret_cast<char*>(block), mLength * 2);
    char16_t* u = reinterpret_cast<char16_t*>(b);
    for (Long i = 0; i < mLength; ++i) u[i] = char16_t(Str_Chr_At_Pos(i));
    return u;
}

char* cStr::Str_Get_Hdl(char* block) const {
    char* b = GrowBlock(block, mLength);
    Str_Get(b, mLength, false);
    return b;
}

// Makes this string a view: data is neither copied nor released and has to outlive the view. It
// may not lie in this string's own block, which is released first.
cStr* cStr::Str_Reference_Data(Int kind, char* data, Long offset, Long byteLength) {
    if (mOwned && mBuffer) DISP_HDL(mBuffer);
    Str_Dflt_Constructor();
    if (!data || byteLength < 1) return this;
    mBuffer = data;
    mOffset = offset;
    mByteLength = byteLength;
    mKind = kind == kKind8Bit ? kKind8Bit : kKindUTF16;
    mLength = mKind == kKind8Bit ? byteLength : byteLength / 2;
    mOwned = false;
    return this;
}

// A view of a view points at the original block, so the string in between may go away, but the
// block itself has to stay in place while the view is used.
cStr* cStr::Str_Reference_Data(const cStr* other) {
    if (!other || other == this) return this;
    // As the form above with other's parts, in one step: fields refer to their names this way
    // by the thousand as a document is read.
    if (mOwned && mBuffer) DISP_HDL(mBuffer);
    if (!other->mBuffer || other->mByteLength < 1) {
        Str_Dflt_Constructor();
        return this;
    }
    const Char kind = other->mKind == kKind8Bit ? Char(kKind8Bit) : Char(kKindUTF16);
    mBuffer = other->mBuffer;
    mOffset = other->mOffset;
    mByteLength = other->mByteLength;
    mKind = kind;
    mLength = kind == kKind8Bit ? other->mByteLength : other->mByteLength / 2;
    mOwned = false;
    return this;
}

Long cStr::Str_Len(const char16_t* text) {
    if (!text) return 0;
    Long n = 0;
    while (text[n]) ++n;
    return n;
}

Long cStr::Str_Len(const char* text) { return text ? Long(std::strlen(text)) : 0; }

char* cStr::Str_Cpy(char* dst, const char* src) { return std::strcpy(dst, src); }

// Comparing.

Int cStr::Str_Compare_Data(const char* a, Long aBytes, const char* b, Long bBytes, bool ignoreCase) {
    // Both sides empty is equal, then a side with less than one whole unit sorts first. A
    // difference in length decides nothing by itself, since folding lets texts of different size
    // be equal, such as an e alone and an e followed by a combining acute.
    if ((aBytes <= 0 && bBytes <= 0) || (!a && !b)) return 0;
    if (!a || aBytes < 2) return -1;
    if (!b || bBytes < 2) return 1;
    return StrInternal::Collate(a, aBytes / 2, b, bBytes / 2, ignoreCase);
}

bool cStr::Str_Equal_Data(const char* a, Long aBytes, const char* b, Long bBytes, bool ignoreCase) {
    return Str_Compare_Data(a, aBytes, b, bBytes, ignoreCase) == 0;
}

bool cStr::Str_EqualStrings(const cStr* a, const cStr* b) {
    if (!a || !b) return false;
    return a->Str_nCmp(b, std::max(a->mLength, b->mLength)) == 0;
}

// Gives -1, 0 or 1, and 2 when no comparison is possible, as between two non-empty texts of which
// one is 8-bit; a test for a value above 0 would take 2 as greater. n is in units, and a limit of
// 0 makes two non-empty UTF-16 texts equal.
Int cStr::Str_nCmp(const cStr* other, Long n) const {
    if (!other) return Str_Empty() ? 0 : 2;
    if (Str_Empty() && other->Str_Empty()) return 0;
    if (Str_Empty()) return -1;
    if (other->Str_Empty()) return 1;
    if (mKind != kKindUTF16 || other->mKind != kKindUTF16) return 2;
    Long na = std::clamp<Long>(n, 0, mLength), nb = std::clamp<Long>(n, 0, other->mLength);
    return Str_Compare_Data(Str_Get_DataPtr(), na * 2, other->Str_Get_DataPtr(), nb * 2, false);
}

Int cStr::Str_Cmp(const cStr* other) const {
    return Str_nCmp(other, std::max(mLength, other ? other->mLength : 0));
}

// Two strings have equal keys when Str_Cmp gives 0 for them, so keys can replace pairwise
// comparison in a map. The first letter separates the two kinds of key. When the result is false,
// key is unchanged.
bool cStr::Str_Equality_Key(std::string& key) const {
    // Empty strings equal each other only; a text that folds to nothing is not empty.
    if (Str_Empty()) {
        key = "E";
        return true;
    }
    if (mKind != kKindUTF16) return false;
    std::string sortKey;
    if (!StrInternal::CollationKey(Str_Get_DataPtr(), mLength, false, sortKey)) return false;
    key = "K" + sortKey;
    return true;
}

Int cStr::Str_Cmp(const char* text) const {
    cStr t(text);
    return Str_Cmp(&t);
}

// Unlike Str_nCmp, a null other gives 2 even when this string is empty.
Int cStr::Str_niCmp(const cStr* other, Long n) const {
    if (!other) return 2;
    if (mKind != kKindUTF16 || other->mKind != kKindUTF16) return 2;
    Long na = std::clamp<Long>(n, 0, mLength), nb = std::clamp<Long>(n, 0, other->mLength);
    return Str_Compare_Data(Str_Get_DataPtr(), na * 2, other->Str_Get_DataPtr(), nb * 2, true);
}

Int cStr::Str_iCmp(const cStr* other) const {
    return Str_niCmp(other, std::max(mLength, other ? other->mLength : 0));
}

Int cStr::Str_iCmp(const char* text) const {
    cStr t(text);
    return Str_iCmp(&t);
}

Int cStr::Str_niCmp(const char* text, Long n) const {
    cStr t(text);
    return Str_niCmp(&t, n);
}

Int cStr::Str_niCmp(const char16_t* text, Long n) const {
    cStr t(text);
    return Str_niCmp(&t, n);
}

Int cStr::Str_Compare(const cStr* other, bool ignoreCase) const {
    if (!other) return 2;
    if (mKind != kKindUTF16 || other->mKind != kKindUTF16) return 2;
    return Str_Compare_Data(Str_Get_DataPtr(), mByteLength, other->Str_Get_DataPtr(), other->mByteLength,
                            ignoreCase);
}

// Searching.

Long cStr::Str_Str(const cStr* pattern) const {
    // An empty pattern is found at 0 here, while Str_iStr answers -1 for it. The match is unit by
    // unit, so case and accents count.
    if (!pattern || pattern->Str_Empty()) return 0;
    if (Str_Empty() || mLength < pattern->mLength) return -1;
    std::u16string text = StrInternal::WidenedUnits(this);
    std::u16string pat = StrInternal::WidenedUnits(pattern);
    size_t at = text.find(pat);
    return at == std::u16string::npos ? -1 : Long(at);
}

Long cStr::Str_FindStr(cStr* pattern) const { return Str_Str(pattern); }

Long cStr::Str_Chr(UInt c) const {
    for (Long i = 0; i < mLength; ++i) {
        UInt u = Str_Chr_At_Pos(i);
        // The forward search ends at a zero unit, so looking for 0 finds nothing; Str_rChr has no
        // such stop.
        if (u == 0) break;
        if (u == c) return i;
    }
    return -1;
}

Long cStr::Str_rChr(UInt c) const {
    for (Long i = mLength - 1; i >= 0; --i)
        if (Str_Chr_At_Pos(i) == c) return i;
    return -1;
}

// tail receives the text from c on, c included, and stays as it was when c is not found: a/b/c
// searched for / gives 3 and /c.
Long cStr::Str_rChr(UInt c, cStr* tail) const {
    Long pos = Str_rChr(c);
    if (pos >= 0 && tail) Str_Get(tail, pos, mLength - 1);
    return pos;
}

Long cStr::Str_iStr(const cStr* pattern) const {
    if (!pattern || pattern->Str_Empty() || Str_Empty()) return -1;
    std::u16string text = StrInternal::Units(this);
    std::u16string pat = StrInternal::Units(pattern);
    Long offset = 0;
    if (!Str_Find_Chars(reinterpret_cast<const char*>(pat.data()), Long(pat.size()) * 2,
                        reinterpret_cast<const char*>(text.data()), Long(text.size()) * 2, 3, true, &offset))
        return -1;
    return offset / 2;
}

Long cStr::Str_iStr(cStr* pattern, cStr* tail) const {
    Long pos = Str_iStr(pattern);
    if (pos >= 0 && tail) Str_Get(tail, pos, mLength - 1);
    return pos;
}

bool cStr::Str_Find_Chars(const char* pattern, Long patternBytes, const char* text, Long textBytes, Int mode,
                          bool ignoreCase, Long* byteOffset) {
    if (!pattern || !text || patternBytes <= 0 || textBytes <= 0 || textBytes < patternBytes) return false;
    // Mode 1 tests only the end of the text, mode 2 only the start, and other values try each
    // unit. A 4-byte pattern in 10 bytes of text is tried at 0, 2, 4 and 6; mode 1 tries 6 alone.
    // Each try collates a stretch exactly as long as the pattern.
    Long first = 0, last = textBytes - patternBytes;
    if (mode == 1) {
        first = last;
    } else if (mode == 2) {
        last = 0;
    }
    for (Long at = first; at <= last; at += 2) {
        if (Str_Compare_Data(pattern, patternBytes, text + at, patternBytes, ignoreCase) == 0) {
            if (byteOffset) *byteOffset = at;
            return true;
        }
        if (mode == 1) break;
    }
    return false;
}

// Character classes.

bool cStr::Str_Char_Is_Num(UInt c) { return c >= '0' && c <= '9'; }

bool cStr::Str_Char_Is_Num(char c) { return c >= '0' && c <= '9'; }

bool cStr::Str_Char_Is_Alpha(UInt c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool cStr::Str_Char_Is_AlphaNum(UInt c) { return Str_Char_Is_Alpha(c) || Str_Char_Is_Num(c); }

bool cStr::Str_Char_Is_WhiteSpace(UInt c) { return (c >= 9 && c <= 13) || c == 32; }

bool cStr::Str_Char_is_Word_Able(UInt c) { return Str_Char_Is_AlphaNum(c) || c == 39 || c == 45; }

// Numbers.

Long cStr::Str_Get_Long() const {
    if (Str_Empty()) return NilL;
    // Only the first 30 units are looked at. Reading stops at the first non-digit, so -12ab gives
    // -12, and non-empty text without digits gives 0, not NilL.
    Long n = std::min<Long>(mLength, 30), i = 0;
    while (i < n && Str_Char_Is_WhiteSpace(Str_Chr_At_Pos(i))) ++i;
    bool negative = false;
    if (i < n && (Str_Chr_At_Pos(i) == '-' || Str_Chr_At_Pos(i) == '+'))
        negative = Str_Chr_At_Pos(i++) == '-';
    // Read as a 32-bit long does: out-of-range values stop at the limits.
    int64_t v = 0;
    for (; i < n && Str_Char_Is_Num(Str_Chr_At_Pos(i)); ++i) {
        v = v * 10 + (Str_Chr_At_Pos(i) - '0');
        // Capping at each digit keeps v from overflowing. The cap is MaxL + 1 rather than MaxL so
        // that the lowest negative value can still be reached once the sign is applied.
        if (v > int64_t(MaxL) + 1) v = int64_t(MaxL) + 1;
    }
    if (negative) v = -v;
    return Long(std::clamp<int64_t>(v, int64_t(-MaxL) - 1, MaxL));
}

Int cStr::Str_Get_Int() const {
    if (Str_Empty()) return NilI;
    // Only the low 16 bits of the number are kept: 70000 gives 4464.
    return Int(uint16_t(uint32_t(Str_Get_Long())));
}

UInt cStr::Str_Get_UInt() const {
    if (Str_Empty()) return NilUI;
    return UInt(uint32_t(Str_Get_Long()));
}

Double cStr::Str_Get_Double() const {
    if (Str_Empty()) return NilD;
    std::string narrow;
    Long n = std::min<Long>(mLength, 30);
    for (Long i = 0; i < n; ++i) {
        UInt c = Str_Chr_At_Pos(i);
        if (c == 0 || c > 127) break;
        narrow.push_back(char(c));
    }
    return StrInternal::ReadDouble(narrow.c_str());
}
