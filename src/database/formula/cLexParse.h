// The lexical scanner of formula texts: cuts a text into tokens one call at a time and knows
// comments, string literals, bracketed field names, operators, numbers, the reserved words
// and function names, but nothing of grammar.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cStr;

// Results of LexParse_Next_Token; 1 to 5 are also the formula's error codes.
enum : Int {
    Lex_TokenRead = 0,
    Lex_QuoteErr = 1,
    Lex_CommentErr = 2,
    Lex_VarErr = 3,
    Lex_InvalChar = 4,
    Lex_UnknownErr = 5,
    Lex_EndOfText = 6,
};

// Lexical codes of the tokens.
enum : Int {
    LexCd_OpenParen = 0,
    LexCd_CloseParen = 1,
    LexCd_Plus = 2,
    LexCd_Minus = 3,
    LexCd_Divide = 4,
    LexCd_Multiply = 5,
    LexCd_Not = 6,
    LexCd_Or = 7,
    LexCd_And = 8,
    LexCd_Equal = 9,
    LexCd_NotEqual = 10,
    LexCd_Greater = 11,
    LexCd_GreaterEqual = 12,
    LexCd_Less = 13,
    LexCd_LessEqual = 14,
    LexCd_Comma = 15,
    LexCd_Field = 16,
    LexCd_Function = 17,
    LexCd_True = 18,
    LexCd_False = 19,
    LexCd_Number = 20,
    LexCd_String = 21,
};

// String collection of the reserved words: 1 true, 2 false, 3 and, 4 or, 5 not.
inline constexpr Long kLexReservedWords = 521;
// Positions are 16-bit: longer texts are refused as a whole.
inline constexpr Long kLexMaxTextLength = 32767;

class cLexParse : public cObj {
public:
    cLexParse();
    ~cLexParse() override;
    cLexParse(const cLexParse&) = delete;
    cLexParse& operator=(const cLexParse&) = delete;

    static constexpr Int kObjectType = 539;
    Int ObjectType() const override;

    // Takes the text (not owned) and starts again at its first character.
    void LexParse_Set_Str(cStr* text);
    // On Lex_TokenRead the token spans length characters from start and has the lexical code.
    Int LexParse_Next_Token(Int* start, Int* length, Int* code);

    Int LexParse_Position() const { return mPosition; }

private:
    bool LexParse_At_End() const;
    UInt LexParse_Char(Long at) const;
    // Skips blanks and comments; false on an unterminated comment, the position then on the
    // place reported as the error.
    bool LexParse_Eat_Comments();
    bool LexParse_QuoteRun();
    bool LexParse_VarRun();
    bool LexParse_Delimit(UInt ch) const;
    bool LexParse_CheckForLexConsts(Int wordStart, Int length, Int index) const;

    cStr* mText = nullptr;
    Int mStart = 0;
    Int mPosition = 0;
    bool mOwnsText = false;
};
