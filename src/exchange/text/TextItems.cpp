/*
 * Splits delimited text into items and converts text between UTF-16 units and the bytes of a file.
 * Next is a resumable reader: the caller keeps the position, and the returned status says what
 * ended the item. Decode tries the encodings from the most to the least certain, and the To
 * functions are the way back. The converters return an empty string when ICU reports a failure.
 */
#include "exchange/text/TextItems.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <bit>

#include "core/text/cStr.h"

namespace TextItems {

char16_t Delimiter(Int kind) { return kind == 2 ? u',' : u'\t'; }

// Each call that finds text moves the position forward, so a loop on the status ends. With a comma
// as delimiter and quotes on, the text "a""b",c first gives a"b with kDelimiter and position 7,
// then c with kTextEnd. A null or exhausted position gives kNothingLeft and an empty item.
Int Next(const std::u16string& text, Long* position, Int delimiterKind, bool quotes, std::u16string* item) {
    const Long n = Long(text.size());
    if (item) item->clear();
    if (!position || *position >= n) return kNothingLeft;
    const char16_t delimiter = Delimiter(delimiterKind);
    Long i = *position;
    bool begun = false, inQuote = false, closed = false;
    while (i < n) {
        const char16_t c = text[size_t(i)];
        if (inQuote) {
            if (c == u'"') {
                if (i + 1 < n && text[size_t(i + 1)] == u'"') {
                    if (item) item->push_back(u'"');
                    i += 2;
                    continue;
                }
                inQuote = false;
                closed = true;
            } else if (item) {
                item->push_back(c);
            }
            ++i;
            continue;
        }
        if (c == 13 || c == 10) {
            Long next = i + 1;
            // The second character of a CR LF pair is consumed here, otherwise it would be read as
            // an empty line.
            if (next < n && text[size_t(next)] == 10) ++next;
            *position = next;
            return next >= n ? Int(kTextEnd) : (c == 13 ? Int(kReturn) : Int(kLineFeed));
        }
        if (c == delimiter) {
            *position = i + 1;
            return *position >= n ? Int(kTextEnd) : Int(kDelimiter);
        }
        // A quote opens quoting only as the first character of an item; in 5" it is ordinary text.
        if (!begun && quotes && c == u'"') {
            begun = inQuote = true;
            ++i;
            continue;
        }
        begun = true;
        // What follows a closing quote before the delimiter is not part of the item.
        if (!closed && item) item->push_back(c);
        ++i;
    }
    *position = n;
    return kTextEnd;
}

std::u16string Units(const cStr& text) {
    std::u16string out;
    const Long n = text.Str_Length();
    out.reserve(size_t(n));
    for (Long i = 0; i < n; ++i) out.push_back(char16_t(text.Str_Chr_At_Pos(i)));
    return out;
}

void Assign(cStr& out, const std::u16string& units) {
    if (units.empty())
        out.Str_Cpy();
    else
        out.Str_nCpy(units.data(), Long(units.size()));
}

namespace {

// Falls back to Mac Roman when the application's encoding cannot be opened. The result may be
// null, and the caller must close it.
UConverter* OpenAppConverter() {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* c = ucnv_open(cStr::Str_Get_AppTextEncoding(), &status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        c = ucnv_open("macintosh", &status);
    }
    return U_SUCCESS(status) ? c : nullptr;
}

bool ValidUTF8(const std::string& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // A run without a buffer only measures, so valid text that is not empty ends in the overflow
    // status, which counts as success here.
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), int32_t(bytes.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status) ||
           status == U_STRING_NOT_TERMINATED_WARNING;
}

std::u16string FromUTF8(const char* data, size_t size) {
    // A UTF-8 byte yields at most one UTF-16 unit, so this size is enough, with one unit for the
    // terminator.
    std::u16string out(size + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), &length, data,
                         int32_t(size), 0xFFFD, nullptr, &status);
    out.resize(U_SUCCESS(status) ? size_t(length) : 0);
    return out;
}

}  // namespace

std::string To8Bit(const std::u16string& text) {
    std::string out;
    if (text.empty()) return out;
    UConverter* c = OpenAppConverter();
    if (!c) return out;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
    ucnv_setSubstChars(c, "?", 1, &status);
    out.assign(text.size() * 4 + 4, '\0');
    // ICU functions do nothing when given a failed status, so it is cleared before the conversion.
    status = U_ZERO_ERROR;
    const int32_t k =
        ucnv_fromUChars(c, out.data(), int32_t(out.size()), reinterpret_cast<const UChar*>(text.data()),
                        int32_t(text.size()), &status);
    ucnv_close(c);
    out.resize(U_SUCCESS(status) ? size_t(k) : 0);
    return out;
}

std::string ToUTF16(const std::u16string& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

std::string ToUTF8(const std::u16string& text) {
    // A unit needs at most three bytes; a surrogate pair takes four for its two units.
    std::string out(text.size() * 3 + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8WithSub(out.data(), int32_t(out.size()), &length, reinterpret_cast<const UChar*>(text.data()),
                       int32_t(text.size()), 0xFFFD, nullptr, &status);
    out.resize(U_SUCCESS(status) ? size_t(length) : 0);
    return out;
}

// The 8-bit encoding comes last because it has no mark and would also accept UTF-8 bytes, turning
// them into wrong characters.
std::u16string Decode(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF))) {
        const bool little = p[0] == 0xFF;
        std::u16string out;
        // The bytes FF FE 41 00 and FE FF 00 41 both give the letter A. An odd last byte is
        // dropped.
        out.reserve((n - 2) / 2);
        for (size_t i = 2; i + 1 < n; i += 2)
            out.push_back(little ? char16_t(p[i] | (p[i + 1] << 8)) : char16_t((p[i] << 8) | p[i + 1]));
        return out;
    }
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return FromUTF8(bytes.data() + 3, n - 3);
    if (ValidUTF8(bytes)) return FromUTF8(bytes.data(), n);
    std::u16string out;
    UConverter* c = OpenAppConverter();
    if (!c) return out;
    out.assign(n * 2 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t k = ucnv_toUChars(c, reinterpret_cast<UChar*>(out.data()), int32_t(out.size()),
                                    bytes.data(), int32_t(n), &status);
    ucnv_close(c);
    out.resize(U_SUCCESS(status) ? size_t(k) : 0);
    return out;
}

}  // namespace TextItems
