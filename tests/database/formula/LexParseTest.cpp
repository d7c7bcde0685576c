/*
 * Splits formula texts into tokens with cLexParse and compares the result, code, start and length
 * of each with a table. Lex collects tokens until the first result other than 0, which is either
 * the end of the text (6) or an error, so each expected list closes with such an entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "database/formula/cLexParse.h"

using formulatest::Text;

namespace {

struct rLexTok {
    Int result;
    Int code;
    Int start;
    Int length;
    // After a result other than 0, the code and position carry no meaning and are left out of the
    // comparison.
    bool operator==(const rLexTok& o) const {
        return result == o.result &&
               (result != 0 || (code == o.code && start == o.start && length == o.length));
    }
};

// Lets the test framework print readable tokens on a mismatch; it must stay in the namespace of
// rLexTok to be found.
std::ostream& operator<<(std::ostream& os, const rLexTok& t) {
    return os << "{" << t.result << ", " << t.code << ", " << t.start << ", " << t.length << "}";
}

// Every token up to and including the first result other than 0.
std::vector<rLexTok> Lex(const char* text) {
    cStr s = Text(text);
    cLexParse lex;
    lex.LexParse_Set_Str(&s);
    std::vector<rLexTok> out;
    // The limit stops a lexer that never reports an end; the longest case needs 14 calls.
    for (int guard = 0; guard < 100; ++guard) {
        // No token has these values, so an output the lexer leaves unset shows up as a mismatch.
        Int start = -9, length = -9, code = -9;
        const Int r = lex.LexParse_Next_Token(&start, &length, &code);
        out.push_back(rLexTok{r, r == 0 ? code : Int(0), r == 0 ? start : Int(0), r == 0 ? length : Int(0)});
        if (r != 0) break;
    }
    return out;
}

}  // namespace

TEST(LexParse, TokensOfFormulaTexts) {
    struct Case {
        const char* text;
        std::vector<rLexTok> tokens;
    } cases[] = {
        {"", {{6, 0, 0, 0}}},
        {"  {note} // rest\n /* x */ ", {{6, 0, 0, 0}}},
        {"[a]/*x*/+1", {{0, 16, 1, 1}, {0, 2, 8, 1}, {0, 20, 9, 1}, {6, 0, 0, 0}}},
        {"a", {{3, 0, 0, 0}}},
        {"1 // rest", {{0, 20, 0, 1}, {6, 0, 0, 0}}},
        {"1 { note", {{0, 20, 0, 1}, {2, 0, 0, 0}}},
        {"1 /* note *", {{0, 20, 0, 1}, {2, 0, 0, 0}}},
        {"!=", {{0, 10, 0, 2}, {6, 0, 0, 0}}},
        {"<>", {{0, 10, 0, 2}, {6, 0, 0, 0}}},
        {"><", {{0, 10, 0, 2}, {6, 0, 0, 0}}},
        {"=<", {{0, 14, 0, 2}, {6, 0, 0, 0}}},
        {"=>>=", {{0, 12, 0, 2}, {0, 12, 2, 2}, {6, 0, 0, 0}}},
        {"==", {{0, 9, 0, 1}, {0, 9, 1, 1}, {6, 0, 0, 0}}},
        {"! < > = | & ( ) * + , - /",
         {{0, 6, 0, 1},
          {0, 13, 2, 1},
          {0, 11, 4, 1},
          {0, 9, 6, 1},
          {0, 7, 8, 1},
          {0, 8, 10, 1},
          {0, 0, 12, 1},
          {0, 1, 14, 1},
          {0, 5, 16, 1},
          {0, 2, 18, 1},
          {0, 15, 20, 1},
          {0, 3, 22, 1},
          {0, 4, 24, 1},
          {6, 0, 0, 0}}},
        {"\"a\"\"b\"", {{0, 21, 1, 4}, {6, 0, 0, 0}}},
        {"\"a\\\"b\" ", {{0, 21, 1, 4}, {6, 0, 0, 0}}},
        {"\"abc", {{1, 0, 0, 0}}},
        {"[a\\]b]", {{0, 16, 1, 4}, {6, 0, 0, 0}}},
        {"[abc", {{3, 0, 0, 0}}},
        {"sum (1)", {{3, 0, 0, 0}}},
        {"sum(1)", {{0, 17, 0, 4}, {0, 20, 4, 1}, {0, 1, 5, 1}, {6, 0, 0, 0}}},
        {"3.5", {{0, 20, 0, 3}, {6, 0, 0, 0}}},
        {"x_y(", {{3, 0, 0, 0}}},
        {"TRUE true True false AND or Not",
         {{0, 18, 0, 4},
          {0, 18, 5, 4},
          {0, 18, 10, 4},
          {0, 19, 15, 5},
          {0, 8, 21, 3},
          {0, 7, 25, 2},
          {0, 6, 28, 3},
          {6, 0, 0, 0}}},
        {"#", {{4, 0, 0, 0}}},
        {"}", {{4, 0, 0, 0}}},
        {"1-2", {{0, 20, 0, 1}, {0, 3, 1, 1}, {0, 20, 2, 1}, {6, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lex(c.text), c.tokens);
    }
}

TEST(LexParse, NoTextAndOverlongText) {
    cLexParse lex;
    Int start = 0, length = 0, code = 0;
    // Asking for a token before any text is set gives an error, not the end result.
    EXPECT_EQ(lex.LexParse_Next_Token(&start, &length, &code), Lex_UnknownErr);
    // Positions are 16-bit: a text beyond them is refused instead of wrapping.
    cStr huge;
    // One character over the limit, and all digits, so nothing but the length can cause the
    // refusal.
    huge.Str_Cpy(std::string(size_t(kLexMaxTextLength) + 1, '1'));
    lex.LexParse_Set_Str(&huge);
    EXPECT_EQ(lex.LexParse_Next_Token(&start, &length, &code), Lex_UnknownErr);
    EXPECT_EQ(lex.ObjectType(), 539);
}
