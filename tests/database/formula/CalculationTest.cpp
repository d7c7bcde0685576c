/*
 * Takes formulas from source text through tokens to a typed result, and from stored bytes back to
 * a working formula. Most tests pass a formula to a support function that compiles and evaluates
 * it, then compare type, value, or error code and character range; the others call the steps
 * themselves. Those steps have an order: set the text, build the token table, reset the evaluation
 * variables, then evaluate. The storage tests skip the build, because a formula that was read
 * already has its tokens. Tokens and value blocks are numbered from 1 and run in parallel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "database/db/rValue.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculation.h"
#include "database/formula/cLexParse.h"

using formulatest::Eval;
using formulatest::ReadInto;
using formulatest::rEval;
using formulatest::Text;
using formulatest::TypeOf;
using formulatest::Utf8;
using formulatest::Written;

// "&" does not bind tighter than "|": the formula with both works from left to right, (true |
// false) & false, and gives 0, where the usual precedence would give 1. Arguments may stand
// without commas, so min(1 2 3) has three of them, but in min(1 -2 3) the minus joins its
// neighbours and leaves -1 and 3.
TEST(Calculation, ValuesOfFormulas) {
    struct Case {
        const char* formula;
        Int type;
        Double value;
    } cases[] = {
        {"1 + 2 * 3", DTyp_Double, 7},
        {"(1 + 2) * 3", DTyp_Double, 9},
        // Unary minus and not bind tighter than * and /.
        {"-2 + 3", DTyp_Double, 1},
        {"2 * -3 + 1", DTyp_Double, -5},
        {"1 - -2", DTyp_Double, 3},
        {"- - 2", DTyp_Double, 2},
        {"-(2 + 3) * 2", DTyp_Double, -10},
        {"10 / 4 - 1", DTyp_Double, 1.5},
        {"8 / 2 / 2", DTyp_Double, 2},
        {"1 = 1 | 1 = 2 & 1 = 2", DTyp_Bool, 0},
        {"1 = 1 or 1 = 2", DTyp_Bool, 1},
        {"not true or true", DTyp_Bool, 1},
        {"!(1 = 1)", DTyp_Bool, 0},
        {"2 >= 2 and 2 <= 2 and 2 <> 3 and 3 > 2 and 1 < 2", DTyp_Bool, 1},
        {"\"abc\" = \"ABC\"", DTyp_Bool, 1},
        {"min(1, -2, 3)", DTyp_Double, -2},
        {"min(1 2 3)", DTyp_Double, 1},
        {"min(1 -2 3)", DTyp_Double, -1},
        {"MIN(4, 5)", DTyp_Double, 4},
        {"{a comment} 4 // and another", DTyp_Double, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const rEval e = Eval(c.formula);
        ASSERT_TRUE(e.ok) << e.err;
        EXPECT_EQ(e.type, c.type);
        EXPECT_DOUBLE_EQ(e.value, c.value);
    }
}

// Ranges are character offsets with the end excluded. In "1 < 2 = 1 < 2" the comparisons run from
// the left, so a bool meets the number 1 and the error covers "1 < 2 = 1", which is 0 to 9. A
// function token includes its opening parenthesis, hence 0 to 6 for "today(". When the formula
// ends too early there is no token to point at, and the range is -1, -2.
TEST(Calculation, ErrorsWithTheirRanges) {
    struct Case {
        const char* formula;
        Int err;
        Long start, end;
    } cases[] = {
        // Tokens left over after a complete expression are an error at the first of them.
        {"1 2", CalcErr_UnexpectedTok, 2, 3},
        {"(1) (2)", CalcErr_UnexpectedTok, 4, 5},
        {"1 < 2 = 1 < 2", CalcErr_TypeMismatch, 0, 9},
        {"1 +", CalcErr_UnexpectedTok, -1, -2},
        {"(1 + 2", CalcErr_CloseParen, 0, 6},
        {"1 + \"a\" * 2", CalcErr_TypeMismatch, 4, 11},
        {"-\"a\"", CalcErr_TypeMismatch, 0, 4},
        // Not takes a bool only; of a number it is no sign change.
        {"not 3 = 5", CalcErr_TypeMismatch, 0, 5},
        {"!(1 + 2)", CalcErr_TypeMismatch, 0, 8},
        {"min(true, false)", CalcErr_InvalType, 4, 8},
        {"min(1, \"a\")", CalcErr_TypeMismatch, 7, 10},
        {"min(1)", CalcErr_UnexpectedTok, 5, 6},
        {"abs()", CalcErr_UnexpectedTok, 4, 5},
        {"abs(1 2)", CalcErr_CloseParen, 6, 7},
        {"today()", CalcErr_InternalErr, 0, 6},
        {"duration(1, 2)", CalcErr_FunctErr, 0, 9},
        // Errors found while compiling: at the last token read ((0, 0) when it was the first).
        {"1 + \"abc", Lex_QuoteErr, 2, 3},
        {"\"abc", Lex_QuoteErr, 0, 0},
        {"1 + sum(2)", Lex_InvalChar, 4, 8},
        // A word that is no whole number is no number: an unknown word, as "abc" is.
        {"3.5.1", Lex_VarErr, 0, 0},
        {"2 + 12abc", Lex_VarErr, 2, 3},
        {"[a] + 1", Lex_UnknownErr, 1, 2},
        {"1 # 2", Lex_InvalChar, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const rEval e = Eval(c.formula);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.err, c.err);
        EXPECT_EQ(e.errStart, c.start);
        EXPECT_EQ(e.errEnd, c.end);
    }
    // A compile error at the very first token has no position to report. The call then returns
    // false and still writes both outputs; starting them at 7 makes that visible.
    cCalculation calc;
    Eval("\"abc", &calc);
    Long s = 7, e = 7;
    EXPECT_FALSE(calc.Calculation_Has_ErrPos(&s, &e));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 0);
}

TEST(Calculation, NestingIsLimited) {
    // Puts the opening text depth times before a 1 and the closing text depth times after it:
    // depth 2 gives "((1))" with parentheses and "--1" with a minus and no closing text.
    auto nested = [](int depth, const char* open, const char* close) {
        std::string f;
        for (int i = 0; i < depth; ++i) f += open;
        f += "1";
        for (int i = 0; i < depth; ++i) f += close;
        return f;
    };
    // Parentheses, leading minuses and function calls each have to work at ordinary depths, so the
    // limit must not be lowered below what these three need.
    EXPECT_TRUE(Eval(nested(200, "(", ")").c_str()).ok);
    EXPECT_TRUE(Eval(nested(200, "-", "").c_str()).ok);
    EXPECT_TRUE(Eval(nested(100, "abs(", ")").c_str()).ok);
    // One level above kCalcMaxNesting must already fail. The much deeper formulas have to end with
    // the same error code and not run out of stack, whichever construct does the nesting.
    for (const std::string& f : {nested(kCalcMaxNesting + 1, "(", ")"), nested(5000, "-", ""),
                                 nested(1000, "abs(", ")"), nested(1000, "if(true, ", ", 1)")}) {
        // Twelve characters are enough to tell the formulas apart; the full text can run to
        // thousands.
        SCOPED_TRACE(f.substr(0, 12));
        const rEval e = Eval(f.c_str());
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.err, CalcErr_Nesting);
    }
}

// Finding the type has to agree with evaluating. Both branches of an "if" need the same type even
// when the condition is a constant, so if(true, 1, "y") is an error although its second branch
// would never be chosen. On an error the type is 0.
TEST(Calculation, ResultTypes) {
    struct Case {
        const char* formula;
        Int type;
        Int err;
    } cases[] = {
        {"1 + 2", DTyp_Double, 0},
        {"\"a\" + 1", DTyp_Text, 0},
        {"1 < 2", DTyp_Bool, 0},
        {"if(1 > 2, \"x\", \"y\")", DTyp_Text, 0},
        {"if(true, 1, \"y\")", 0, CalcErr_TypeMismatch},
        {"1 + true", 0, CalcErr_TypeMismatch},
        {"today()", 0, CalcErr_InternalErr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const rEval e = TypeOf(c.formula);
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.err, c.err);
        EXPECT_EQ(e.ok, c.err == 0);
    }
}

TEST(Calculation, LiteralsAndTokens) {
    cCalculation calc;
    // The formula text is "say ""hi"" \n" + "". A doubled quote stands for one quote, the
    // backslash is an ordinary character, and the empty literal adds nothing.
    const rEval e = Eval("\"say \"\"hi\"\" \\n\" + \"\"", &calc);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.text, "say \"hi\" \\n");
    // A literal covers both quotes; a minus after a comma or at the start leads.
    const rTokenPos p = calc.Calculation_TokenPos(1);
    EXPECT_EQ(p.start, 0);
    EXPECT_EQ(p.length, 15);

    // The result is ignored, as only the tokens matter here. The comma gives no token of its own,
    // which leaves six: three minuses and three numbers. It does make the minus after it a leading
    // one (detail 1), while the minus between 2 and 3 subtracts (detail 0).
    Eval("-1, -2 - 3", &calc);
    ASSERT_EQ(calc.Calculation_NumTokens(), 6);
    EXPECT_EQ(calc.Calculation_Token(1).detail, 1);
    EXPECT_EQ(calc.Calculation_Token(3).detail, 1);
    EXPECT_EQ(calc.Calculation_Token(5).detail, 0);

    // A literal is cut to 255 characters without an error.
    std::string longLiteral = "\"" + std::string(300, 'x') + "\"";
    const rEval l = Eval(longLiteral.c_str());
    EXPECT_EQ(l.text.size(), 255u);

    cStr name;
    cCalculation::Calculation_Bug_EvalErrCd_Str(CalcErr_UnexpectedTok, &name);
    EXPECT_EQ(Utf8(name), "UnexpectedTok");
    // A code without a name still yields a string, so callers can print whatever they have.
    cCalculation::Calculation_Bug_EvalErrCd_Str(-13, &name);
    EXPECT_EQ(Utf8(name), "Unknown");
}

TEST(Calculation, InvalidFormulaGivesDashes) {
    cCalculation calc;
    const cStr text = Text("1 + 1");
    calc.Calculation_Set_Str(&text);
    ASSERT_EQ(calc.Calculation_Build_TokenTbl(), 0);
    // The flag is set after a successful build, so the tokens are good and would give 2;
    // evaluation still succeeds, but with the text "---" in place of the value.
    calc.Calculation_Set_Invalid(true);
    calc.Calculation_Reset_Evaluate_Vars();
    cCalcAtom atom(false);
    rPosRange r;
    ASSERT_TRUE(calc.Calculation_Eval_BoolExpression(&atom, &r));
    cStr s;
    atom.CalcAtom_Get_Str(&s);
    EXPECT_EQ(Utf8(s), "---");
    // Its result type stays that of the formula.
    EXPECT_TRUE(calc.Calculation_Eval_DataType());
    EXPECT_EQ(calc.Calculation_DataType(), DTyp_Double);
    EXPECT_TRUE(calc.Calculation_Invalid());
}

TEST(Calculation, ReplaceFirstOccurrence) {
    cCalculation calc;
    const cStr text = Text("[a] + [a]");
    calc.Calculation_Set_Str(&text);
    const cStr a = Text("[a]"), b = Text("[bb]"), none = Text("[z]");
    // The return value tells whether the text was found. Replacing a name throughout takes
    // repeated calls, since the second "[a]" stays.
    EXPECT_TRUE(calc.Calculation_Replce_Str(&a, &b));
    cStr out;
    calc.Calculation_Cpy_Str(&out);
    EXPECT_EQ(Utf8(out), "[bb] + [a]");
    EXPECT_FALSE(calc.Calculation_Replce_Str(&none, &b));
}

TEST(Calculation, StoredFormulaEvaluatesWithoutRebuilding) {
    cCalculation calc;
    ASSERT_TRUE(Eval("if(true and 1.5 > 1, \"yes\" + \"!\", \"no\")", &calc).ok);
    // The result type and the invalid flag are stored with the formula, so both are settled before
    // writing; the type is compared after reading.
    ASSERT_TRUE(calc.Calculation_Eval_DataType());
    calc.Calculation_Set_Invalid(false);
    const std::vector<char> bytes = Written(&calc);

    cCalculation back;
    ASSERT_EQ(ReadInto(bytes, MachineType_Native, &back), 0);
    EXPECT_EQ(back.Calculation_Version(), 3);
    EXPECT_EQ(back.Calculation_DataType(), DTyp_Text);
    EXPECT_EQ(back.Calculation_NumTokens(), calc.Calculation_NumTokens());
    // Token positions are not restored by reading, so code that maps a token to its source text
    // has to allow for a null table.
    EXPECT_EQ(back.Calculation_PosTbl(), nullptr);
    // There is no build before this: evaluation runs on the tokens and value blocks that were
    // read.
    back.Calculation_Reset_Evaluate_Vars();
    cCalcAtom atom(false);
    rPosRange r;
    ASSERT_TRUE(back.Calculation_Eval_BoolExpression(&atom, &r));
    cStr s;
    atom.CalcAtom_Get_Str(&s);
    EXPECT_EQ(Utf8(s), "yes!");
    cStr src;
    back.Calculation_Cpy_Str(&src);
    EXPECT_EQ(Utf8(src), "if(true and 1.5 > 1, \"yes\" + \"!\", \"no\")");
}

TEST(Calculation, ReadsTheOtherByteOrder) {
    // A formula "-2.5 = x" with its tokens written big-endian by hand: minus (leading), the
    // number 2.5, "=", and a bool constant true; result type 6 and the invalid flag set.
    std::vector<char> b = {0, 0, 0, 0, 0, 0};  // header, skipped by the reader
    // Writes the high byte first, so 3 becomes the bytes 0 and 3; i32 does the same with four
    // bytes.
    auto i16 = [&](int v) {
        b.push_back(char((v >> 8) & 0xFF));
        b.push_back(char(v & 0xFF));
    };
    auto i32 = [&](long v) {
        for (int k = 3; k >= 0; --k) b.push_back(char((v >> (8 * k)) & 0xFF));
    };
    i16(3);  // version
    i32(0);  // no text
    i16(1);  // token table
    i32(1);
    // The number of tokens. Each token follows as two 16-bit values, its kind and its detail,
    // which makes 16 bytes for the four.
    i32(4);
    i16(Tok_Minus), i16(1);
    i16(Tok_Const), i16(TokConst_Number);
    i16(Tok_Equal), i16(0);
    i16(Tok_Const), i16(TokConst_Bool);
    i16(1);  // value blocks
    i32(1);
    // One block per token, including the minus and the "=", though only tokens 2 and 4 put bytes
    // in the stream.
    i32(4);
    const unsigned char d25[8] = {0x40, 0x04, 0, 0, 0, 0, 0, 0};  // 2.5
    for (unsigned char c : d25) b.push_back(char(c));
    b.push_back(1);  // the bool of token 4
    i16(6);
    b.push_back(1);

    cCalculation back;
    // The machine type tells the reader which byte order the stream has; the values must come out
    // in the order of the running machine.
    ASSERT_EQ(ReadInto(b, MachineType_Mac, &back), 0);
    EXPECT_EQ(back.Calculation_NumTokens(), 4);
    EXPECT_EQ(back.Calculation_DataType(), DTyp_Bool);
    EXPECT_TRUE(back.Calculation_Invalid());
    EXPECT_EQ(back.Calculation_Token(1).detail, 1);
    Long off = 0, len = 0;
    char* p = nullptr;
    ASSERT_TRUE(back.Calculation_ValBlks()->IB_Get_Blk(2, false, &off, &p, &len));
    // The block is a plain run of bytes, so the value is copied out and not read through a Double
    // pointer, which might not be aligned.
    Double d;
    std::memcpy(&d, p, 8);
    EXPECT_EQ(d, 2.5);
    ASSERT_TRUE(back.Calculation_ValBlks()->IB_Get_Blk(4, false, &off, &p, &len));
    // The bool took one byte in the stream but fills two in its block, so stored sizes and block
    // sizes must not be mixed up.
    EXPECT_EQ(len, 2);

    // A block count beyond the tokens is refused.
    std::vector<char> bad = b;
    // The sum walks the fields in the order written above: header 6, version 2, text 4, token
    // table 2 + 4 + 4 + 16, blocks 2 + 4, then 3 to reach the low byte of the block count. That is
    // index 47, where 4 becomes 9 against four tokens.
    bad[6 + 2 + 4 + 2 + 4 + 4 + 16 + 2 + 4 + 3] = 9;
    cCalculation refused;
    EXPECT_NE(ReadInto(bad, MachineType_Mac, &refused), 0);
}

// A read formula without tokens or without value blocks makes those tables only when it needs
// them: it writes the bytes it was read from, evaluates, compiles and clears as one that has them.
TEST(Calculation, ReadFormulasWithoutTablesWorkAsWithThem) {
    struct Case {
        const char* formula;  // null: never compiled
        const char* result;
    } cases[] = {{nullptr, ""}, {"", ""}, {"(1 < 2) or (2 < 1)", "true"}, {"1 + 2", "3.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula ? c.formula : "(none)");
        cCalculation calc;
        // With a null formula the calculation is written exactly as constructed, with no text ever
        // set.
        if (c.formula) Eval(c.formula, &calc);
        const std::vector<char> bytes = Written(&calc);
        cCalculation back;
        ASSERT_EQ(ReadInto(bytes, MachineType_Native, &back), 0);
        EXPECT_TRUE(back.Calculation_Has_Tables());
        EXPECT_EQ(back.Calculation_NumTokens(), calc.Calculation_NumTokens());
        // The read formula is asked through Calculation_Blocks, because its Calculation_ValBlks
        // pointer can be null when there are no blocks.
        EXPECT_EQ(back.Calculation_Blocks().IB_Num_Blks(), calc.Calculation_ValBlks()->IB_Num_Blks());
        // Equal bytes mean that a document can be loaded and saved again without its formulas
        // changing.
        EXPECT_EQ(Written(&back), bytes);
        // Without tokens there is nothing to evaluate, so the two empty cases go straight to
        // clearing and compiling.
        if (calc.Calculation_NumTokens() > 0) {
            back.Calculation_Reset_Evaluate_Vars();
            cCalcAtom atom(false);
            rPosRange r;
            ASSERT_TRUE(back.Calculation_Eval_BoolExpression(&atom, &r));
            cStr s;
            atom.CalcAtom_Get_Str(&s);
            EXPECT_EQ(Utf8(s), c.result);
        }
        // Cleared, the errors go with the tokens; compiled again, the formula has its tables.
        back.Calculation_Set_EvalErrCd(CalcErr_OpErr);
        back.Calculation_Clear_TokenTbl();
        EXPECT_EQ(back.Calculation_Has_Errors(), 0);
        EXPECT_EQ(back.Calculation_NumTokens(), 0);
        const cStr text = Text("\"a\" + \"b\"");
        back.Calculation_Set_Str(&text);
        ASSERT_EQ(back.Calculation_Build_TokenTbl(), 0);
        ASSERT_NE(back.Calculation_ValBlks(), nullptr);
        // Three tokens give three blocks: the plus sign has one too, although it carries no value.
        EXPECT_EQ(back.Calculation_ValBlks()->IB_Num_Blks(), 3);
    }
    // A calculation made for reading that was never read writes no tables.
    struct Unread : cCalculation {
        Unread() : cCalculation(UnreadTables{}) {}
    } unread;
    EXPECT_FALSE(unread.Calculation_Has_Tables());
    cCalculation none;
    ASSERT_EQ(ReadInto(Written(&unread), MachineType_Native, &none), 0);
    EXPECT_EQ(none.Calculation_NumTokens(), 0);
}

// A damaged formula whose constant token has no value block evaluates to no value.
TEST(Calculation, ConstantWithoutItsBlockHasNoValue) {
    // The same hand-written big-endian layout as in ReadsTheOtherByteOrder, beginning with the six
    // header bytes.
    std::vector<char> b = {0, 0, 0, 0, 0, 0};
    auto i16 = [&](int v) {
        b.push_back(char((v >> 8) & 0xFF));
        b.push_back(char(v & 0xFF));
    };
    auto i32 = [&](long v) {
        for (int k = 3; k >= 0; --k) b.push_back(char((v >> (8 * k)) & 0xFF));
    };
    i16(3), i32(0);                                                // version, no text
    i16(1), i32(1), i32(1), i16(Tok_Const), i16(TokConst_Number);  // one number token
    i16(1), i32(1), i32(0);                                        // no value block
    i16(DTyp_Double), b.push_back(0);
    cCalculation back;
    // Fewer blocks than tokens is accepted when reading, whereas more blocks than tokens is
    // refused, so the shortage has to be handled during evaluation.
    ASSERT_EQ(ReadInto(b, MachineType_Mac, &back), 0);
    EXPECT_EQ(back.Calculation_ValBlks(), nullptr);
    back.Calculation_Reset_Evaluate_Vars();
    cCalcAtom atom(false);
    rPosRange r;
    // Evaluation must report failure here and not go through the null block table.
    EXPECT_FALSE(back.Calculation_Eval_BoolExpression(&atom, &r));
}
