/*
 * Scans a borrowed text from mPosition, one token for each call of LexParse_Next_Token. A call
 * first skips blanks and comments, then chooses by the next character: operators fall through to a
 * shared advance at the end, while strings, fields and words move the position themselves.
 * LexParse_Set_Str must come first, and the text must stay alive while it is scanned. A failed
 * call does not step over the offending text, so calling again does not resume behind it.
 */
#include "database/formula/cLexParse.h"

#include "core/text/cStr.h"

cLexParse::cLexParse() = default;

cLexParse::~cLexParse() {
    if (mOwnsText) delete mText;
}

Int cLexParse::ObjectType() const { return kObjectType; }

void cLexParse::LexParse_Set_Str(cStr* text) {
    if (mOwnsText) delete mText;
    mText = text;
    mOwnsText = false;
    mStart = 0;
    mPosition = 0;
}

// Reads mText unchecked; LexParse_Next_Token has already turned away a null text.
bool cLexParse::LexParse_At_End() const { return mPosition - mStart >= mText->Str_Length(); }

UInt cLexParse::LexParse_Char(Long at) const {
    return at < mText->Str_Length() ? mText->Str_Chr_At_Pos(at) : 0;
}

bool cLexParse::LexParse_Delimit(UInt ch) const {
    // The minus sign always ends a word but a point does not, so "3.14-2" gives the word "3.14",
    // then a minus, then "2".
    if (ch == 9 || ch == 10 || ch == 13 || ch == 32 || ch == '-') return true;
    return !cStr::Str_Char_Is_AlphaNum(ch) && ch != '.';
}

bool cLexParse::LexParse_CheckForLexConsts(Int wordStart, Int length, Int index) const {
    cStr reserved;
    reserved.Str_Get_From_XML_StringCollection(kLexReservedWords, index, cStr::kXMLStrings);
    // Comparing lengths first saves cutting out the word, and the zero test keeps an empty
    // collection entry from matching.
    if (reserved.Str_Length() != length || length == 0) return false;
    cStr word;
    mText->Str_Get(&word, wordStart, wordStart + length - 1);
    return word.Str_iCmp(&reserved) == 0;
}

bool cLexParse::LexParse_Eat_Comments() {
    const Long end = mText->Str_Length();
    // At most one flag is set at a time, so comments do not nest: an opener inside another comment
    // is plain text, and the first matching closer ends it.
    bool brace = false, block = false, line = false;
    Long open = 0;
    Long p = mPosition;
    while (p < end) {
        const UInt c = LexParse_Char(p);
        if (brace) {
            if (c == '}') brace = false;
            ++p;
            continue;
        }
        if (block) {
            if (c == '*') {
                // A star as the very last character fails at once with the position on the star;
                // other unterminated comments are reported at their opener.
                if (p + 1 >= end) {
                    mPosition = Int(p);
                    return false;
                }
                if (LexParse_Char(p + 1) == '/') {
                    block = false;
                    p += 2;
                    continue;
                }
            }
            ++p;
            continue;
        }
        if (line) {
            // The line feed itself is then skipped as a blank.
            if (c == 10)
                line = false;
            else
                ++p;
            continue;
        }
        if (c == '{') {
            brace = true;
            open = p;
            ++p;
        } else if (c == '/') {
            const UInt next = p + 1 < end ? LexParse_Char(p + 1) : 0;
            if (p + 1 < end && next == '/') {
                line = true;
                p += 2;
            } else if (p + 1 < end && next == '*') {
                block = true;
                open = p;
                p += 2;
            } else {
                break;
            }
        } else if (c <= 32) {
            ++p;
        } else {
            break;
        }
    }
    // A line comment may run to the end of the text; only the two bracketed kinds need a closer.
    if (p >= end && (brace || block)) {
        mPosition = Int(open);
        return false;
    }
    mPosition = Int(p);
    return true;
}

bool cLexParse::LexParse_QuoteRun() {
    const Long end = mText->Str_Length();
    Long p = mPosition + 1;
    while (p < end) {
        const UInt c = LexParse_Char(p);
        const UInt next = p + 1 < end ? LexParse_Char(p + 1) : 0;
        // A backslash-quote or a doubled quote belongs to the literal and is stepped over as a
        // pair. Both stay in the token as written: "a""b" at 0 leaves the position at 6, so the
        // token starts at 1 with length 6 - 0 - 2 = 4.
        if ((c == '\\' && next == '"') || (c == '"' && next == '"' && p + 1 < end)) {
            p += 2;
        } else if (c == '"') {
            mPosition = Int(p + 1);
            return true;
        } else {
            ++p;
        }
    }
    return false;
}

bool cLexParse::LexParse_VarRun() {
    const Long end = mText->Str_Length();
    Long p = mPosition + 1;
    while (p < end) {
        const UInt c = LexParse_Char(p);
        // Only a backslash before the closing bracket escapes; a doubled bracket does not, unlike
        // quotes in LexParse_QuoteRun.
        if (c == '\\' && p + 1 < end && LexParse_Char(p + 1) == ']') {
            p += 2;
        } else if (c == ']') {
            mPosition = Int(p + 1);
            return true;
        } else {
            ++p;
        }
    }
    return false;
}

Int cLexParse::LexParse_Next_Token(Int* start, Int* length, Int* code) {
    // The length limit is what makes the casts to Int below lossless. This return and the
    // end-of-text ones leave the caller's variables untouched.
    if (!mText || mText->Str_Length() > kLexMaxTextLength) return Lex_UnknownErr;
    if (LexParse_At_End()) return Lex_EndOfText;
    if (!LexParse_Eat_Comments()) {
        *start = mPosition;
        return Lex_CommentErr;
    }
    // Tested again because the rest of the text may have been only blanks and comments.
    if (LexParse_At_End()) return Lex_EndOfText;

    const Long end = mText->Str_Length();
    *start = mPosition;
    *length = 1;
    const UInt ch = LexParse_Char(mPosition);
    switch (ch) {
    case '|':
        *code = LexCd_Or;
        break;
    case '&':
        *code = LexCd_And;
        break;
    case '(':
        *code = LexCd_OpenParen;
        break;
    case ')':
        *code = LexCd_CloseParen;
        break;
    case '*':
        *code = LexCd_Multiply;
        break;
    case '+':
        *code = LexCd_Plus;
        break;
    case ',':
        *code = LexCd_Comma;
        break;
    case '-':
        *code = LexCd_Minus;
        break;
    case '/':
        *code = LexCd_Divide;
        break;
    case '!':
    case '<':
    case '=':
    case '>': {
        // Pairs count in either order, so "=<" equals "<=" and "><" equals "<>". They must be
        // adjacent: "< =" gives two tokens.
        const UInt next = mPosition + 1 < end ? LexParse_Char(mPosition + 1) : 0;
        Int two = -1;
        if (ch == '!' && next == '=') two = LexCd_NotEqual;
        if (ch == '<' && next == '=') two = LexCd_LessEqual;
        if (ch == '<' && next == '>') two = LexCd_NotEqual;
        if (ch == '=' && next == '<') two = LexCd_LessEqual;
        if (ch == '=' && next == '>') two = LexCd_GreaterEqual;
        if (ch == '>' && next == '=') two = LexCd_GreaterEqual;
        if (ch == '>' && next == '<') two = LexCd_NotEqual;
        if (two >= 0) {
            *code = two;
            *length = 2;
        } else {
            *code = ch == '!' ? LexCd_Not : ch == '<' ? LexCd_Less : ch == '=' ? LexCd_Equal : LexCd_Greater;
        }
        break;
    }
    case '"': {
        const Int open = mPosition;
        if (!LexParse_QuoteRun()) {
            *start = open;
            return Lex_QuoteErr;
        }
        *code = LexCd_String;
        *start = Int(open + 1);
        *length = Int(mPosition - open - 2);
        return Lex_TokenRead;
    }
    case '[': {
        const Int open = mPosition;
        if (!LexParse_VarRun()) {
            *start = open;
            return Lex_VarErr;
        }
        *code = LexCd_Field;
        *start = Int(open + 1);
        *length = Int(mPosition - open - 2);
        return Lex_TokenRead;
    }
    default: {
        // A delimiter that has no case of its own cannot start a word; the position stays on it.
        if (LexParse_Delimit(ch)) return Lex_InvalChar;
        Long p = mPosition + 1;
        while (p < end && !LexParse_Delimit(LexParse_Char(p))) ++p;
        const Int wordStart = mPosition;
        const Int len = Int(p - mPosition);
        // In the order of the collection's entries 1 to 5, as the loop index picks the code.
        static constexpr Int kReservedCodes[5] = {LexCd_True, LexCd_False, LexCd_And, LexCd_Or, LexCd_Not};
        Int found = -1;
        for (Int i = 1; i <= 5 && found < 0; ++i)
            if (LexParse_CheckForLexConsts(wordStart, len, i)) found = kReservedCodes[i - 1];
        // Reserved words win over functions: "not(" gives LexCd_Not when "not" is entry 5, and the
        // parenthesis becomes the next token.
        if (found < 0) {
            cStr word;
            mText->Str_Get(&word, wordStart, wordStart + len - 1);
            if (word.Str_IsNumber(true)) {
                found = LexCd_Number;
            } else if (p < end && LexParse_Char(p) == '(') {
                // The parenthesis is part of the function token, so "SUM(" has length 4 and no
                // LexCd_OpenParen follows for it. With a blank in between, the word is no
                // function.
                found = LexCd_Function;
                ++p;
            }
        }
        // Any other bare word is an error, since field names need brackets.
        if (found < 0) return Lex_VarErr;
        *code = found;
        *length = Int(p - wordStart);
        mPosition = Int(p);
        return Lex_TokenRead;
    }
    }
    mPosition = Int(mPosition + *length);
    return Lex_TokenRead;
}
