#include "core/text/cStr.h"

namespace {

enum : Int {
    kEndSeparator = 1,
    kEndLF = 2,
    kEndCR = 3,
    kEndText = 4,
    kEndClass = 5,
    kEndNothing = 6,
};

bool IsSeparator(Int kind, UInt c) {
    switch (kind) {
    case 1:
        return c == 9;
    case 2:
        return c == ',';
    case 3:
        return !cStr::Str_Char_Is_AlphaNum(c);
    case 6:
        return c == ';';
    default:
        return false;
    }
}

// Characters that make up a field of the run kinds (4: letters or digits, 5: words).
bool InRun(Int kind, UInt c) {
    return kind == 4 ? cStr::Str_Char_Is_AlphaNum(c) : cStr::Str_Char_is_Word_Able(c);
}

}  // namespace

Int cStr::Str_Get_Next_Str(Long* position, Long, Int separatorKind, bool braces, bool quotes,
                           bool keepEmptyFields, bool keepEmptyLines, cStr* field) const {
    const Long n = mLength;
    const Long unit = mKind == kKind8Bit ? 1 : 2;
    const bool runKind = separatorKind == 4 || separatorKind == 5;
    auto give = [&](Long start, Long end) {
        if (!field) return;
        if (start >= 0 && end > start)
            field->Str_Reference_Data(mKind, mBuffer, mOffset + start * unit, (end - start) * unit);
        else
            field->Str_Reference_Data(mKind, nullptr, 0, 0);
    };
    if (!position || *position >= n) {
        give(0, 0);
        return kEndNothing;
    }
    auto endsQuote = [&](Long next) {
        if (next >= n) return true;
        UInt c = Str_Chr_At_Pos(next);
        if (c == 13 || c == 10) return true;
        return runKind ? !InRun(separatorKind, c) : IsSeparator(separatorKind, c);
    };
    // A line end or separator that was the text's last character counts as the end of the text.
    auto finish = [&](Long start, Long end, Long next, Int result) {
        give(start, end);
        *position = next;
        return next >= n ? Int(kEndText) : result;
    };

    Long i = *position;
    Long start = -1, end = -1;
    bool inBrace = false, inQuote = false, digitsRun = false;
    while (i < n) {
        UInt c = Str_Chr_At_Pos(i);
        if (inBrace) {
            if (c == '}') inBrace = false;
            ++i;
            continue;
        }
        if (inQuote) {
            if (c == '"' && endsQuote(i + 1)) {
                inQuote = false;
                end = i;
            }
            ++i;
            continue;
        }
        bool begun = start >= 0;
        if (!begun && braces && c == '{') {
            inBrace = true;
            ++i;
            continue;
        }
        if (!begun && quotes && c == '"') {
            inQuote = true;
            start = i + 1;
            ++i;
            continue;
        }
        Long fieldEnd = end >= 0 ? end : i;
        bool hasChars = begun && fieldEnd > start;
        if (c == 13 || c == 10) {
            Long next = i + 1;
            if (next < n && Str_Chr_At_Pos(next) == 10) ++next;
            Int result = c == 13 ? kEndCR : kEndLF;
            if (hasChars || keepEmptyLines) return finish(start, fieldEnd, next, result);
            start = end = -1;
            i = next;
            continue;
        }
        if (runKind) {
            bool digit = Str_Char_Is_Num(c);
            bool in = InRun(separatorKind, c);
            if (!begun) {
                if (in) {
                    start = i;
                    digitsRun = digit;
                }
                ++i;
                continue;
            }
            bool classChange = !in || (separatorKind == 4 && digit != digitsRun);
            if (classChange) return finish(start, fieldEnd, i, kEndClass);
            ++i;
            continue;
        }
        if (IsSeparator(separatorKind, c)) {
            // A '{' that ends a field is left for the next call (kind 3) so that a group can open there.
            Long next = (separatorKind == 3 && c == '{' && hasChars) ? i : i + 1;
            if (hasChars || keepEmptyFields) return finish(start, fieldEnd, next, kEndSeparator);
            start = end = -1;
            i = next;
            continue;
        }
        if (!begun) start = i;
        ++i;
    }
    *position = n;
    if (start < 0) {
        give(0, 0);
    } else {
        give(start, end >= 0 ? end : n);
    }
    return kEndText;
}
