/*
 * Compiles a formula's source text into a token table and evaluates that table by recursive
 * descent. Compiling gives each token a line, its source range in a parallel table and, for
 * constants, a value block under the same number, so the three must stay in step. Evaluation moves
 * one cursor: a level takes operands from the next tighter level and pushes back the token that it
 * cannot use. The first error recorded is kept, so outer levels can add their general codes
 * without hiding the cause. Tokens and values are also written to and read from a stream, while
 * source ranges exist just after compiling.
 */
#include "database/formula/cCalculation.h"

#include <cstring>
#include <string>
#include <utility>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/detail/DBStream.h"
#include "database/db/rValue.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cLexParse.h"

namespace {

// A token line is two 16-bit values, kind and detail. The stored form has the same layout, which
// the fast path of reading relies on.
constexpr Int kTokenLine = 4;
// A 32-bit start followed by a 16-bit length, packed without padding. That is why lines are filled
// and read with memcpy and not through a struct.
constexpr Int kPosLine = 6;

// Counts one level of the evaluator's recursion for as long as it lives.
class cDepthGuard {
public:
    // The destructor undoes the count on every return path, so a failed evaluation cannot leave
    // the depth raised.
    explicit cDepthGuard(Int& depth) : mDepth(depth) { ++mDepth; }
    ~cDepthGuard() { --mDepth; }
    cDepthGuard(const cDepthGuard&) = delete;
    cDepthGuard& operator=(const cDepthGuard&) = delete;

private:
    Int& mDepth;
};

void Put_Token(char* line, const rToken& t) {
    std::memcpy(line, &t.kind, 2);
    std::memcpy(line + 2, &t.detail, 2);
}

void Put_Pos(char* line, const rTokenPos& p) {
    std::memcpy(line, &p.start, 4);
    std::memcpy(line + 4, &p.length, 2);
}

}  // namespace

// Starts with token and value tables but no position table. That one appears when text is
// compiled, and code using it has to cope with its absence.
cCalculation::cCalculation()
    : mTokenTbl(ZOV::RetainPointer<cVLT>::Adopt(new cVLT(kTokenLine))),
      mValBlks(ZOV::RetainPointer<cIB>::Adopt(new cIB)) {}

// Leaves the tables unmade and marks them as absent, which saving writes as "not present".
cCalculation::cCalculation(UnreadTables) : mHasTables(false) {}

cCalculation::~cCalculation() {
    delete mText;
    mTokenTbl.reset();
    mPosTbl.reset();
    mValBlks.reset();
}

// Source text.

void cCalculation::Calculation_Set_Str(const cStr* text) {
    // Copies the text without touching the tokens. Until the tables are built again, evaluation
    // still follows the previous formula.
    if (!mText) mText = new cStr;
    mText->Str_Cpy(text);
}

void cCalculation::Calculation_Cpy_Str(cStr* out) const {
    if (!out) return;
    if (mText)
        out->Str_Cpy(mText);
    else
        out->Str_Cpy();
}

bool cCalculation::Calculation_Replce_Str(const cStr* oldText, const cStr* newText) {
    if (!mText || !oldText || oldText->Str_Empty()) return false;
    // Replaces the first occurrence only. Positions count from 0, so a negative result means not
    // found.
    const Long at = mText->Str_Str(oldText);
    if (at < 0) return false;
    // The end position is inclusive: for a 3-character match at 4 it is 6. Without the -1 the
    // character after the match would be lost as well.
    mText->Str_Delete(at, at + oldText->Str_Length() - 1);
    if (newText && !newText->Str_Empty()) {
        if (mText->Str_Empty())
            mText->Str_Cpy(newText);
        else
            mText->Str_Insert(newText, at);
    }
    return true;
}

// Tables.

const cIB& cCalculation::Calculation_Blocks() const {
    // One shared empty block store stands in when there is none, so readers need no null test. It
    // is made once and not freed.
    static const cIB* const empty = new cIB;
    return mValBlks ? *mValBlks : *empty;
}

Long cCalculation::Calculation_NumTokens() const { return mTokenTbl ? mTokenTbl->mNumLines : 0; }

rToken cCalculation::Calculation_Token(Long i) const {
    rToken t;
    // Tokens count from 1. Any other index gives a default token, which lets callers ask without
    // checking the range.
    if (!mTokenTbl || i < 1 || i > mTokenTbl->mNumLines) return t;
    const char* line = mTokenTbl->L_Ptr(i);
    std::memcpy(&t.kind, line, 2);
    std::memcpy(&t.detail, line + 2, 2);
    return t;
}

rTokenPos cCalculation::Calculation_TokenPos(Long i) const {
    rTokenPos p;
    if (!mPosTbl || i < 1 || i > mPosTbl->mNumLines) return p;
    const char* line = mPosTbl->L_Ptr(i);
    std::memcpy(&p.start, line, 4);
    std::memcpy(&p.length, line + 4, 2);
    return p;
}

Long cCalculation::Calculation_Add_Token(const rToken& token, const rTokenPos& position) {
    // Sized for the longer of the two lines, because the buffer serves the token first and the
    // position after it.
    char line[kPosLine];
    Put_Token(line, token);
    if (!mTokenTbl) mTokenTbl.adopt(new cVLT(kTokenLine));
    mTokenTbl->Ins_LDataPtr(0, line);
    // A position is added for each token while the table exists, which keeps line i of both tables
    // about the same token.
    if (mPosTbl) {
        Put_Pos(line, position);
        mPosTbl->Ins_LDataPtr(0, line);
    }
    // The number of the token just added. Compiling passes it on as the number of the constant's
    // value block.
    return mTokenTbl->mNumLines;
}

// The block number must be the token's number, because evaluation looks the value up by the
// cursor. Tokens without a value leave gaps in the numbering.
void cCalculation::Calculation_Add_Value(Long n, const void* data, Long size) {
    if (!mValBlks) mValBlks.adopt(new cIB);
    mValBlks->IB_Add_Blk(n, false, static_cast<const char*>(data), 0, size);
}

void cCalculation::Calculation_Clear_TokenTbl() {
    if (!mHasTables) return;
    if (mTokenTbl) mTokenTbl->Set_NumLines(0);
    if (mValBlks) mValBlks->IB_Clr_All_Blks();
    if (mPosTbl) mPosTbl->Set_NumLines(0);
    mErrCode = 0;
    mErrRange = rPosRange();
}

// Compiling.

Int cCalculation::Calculation_Build_TokenTbl() {
    cLexParse lex;
    lex.LexParse_Set_Str(mText);
    mPosTbl.reset();
    mPosTbl.adopt(new cVLT(kPosLine));
    if (!mTokenTbl) mTokenTbl.adopt(new cVLT(kTokenLine));
    if (!mValBlks) mValBlks.adopt(new cIB);
    // Set before clearing, because Calculation_Clear_TokenTbl does nothing while the tables count
    // as absent, and new tokens would then follow old ones.
    mHasTables = true;
    Calculation_Clear_TokenTbl();

    // Starting as if after a comma makes a minus at the very start of the formula a sign.
    Int previous = LexCd_Comma;
    rPosRange last;
    Int err = 0;
    for (;;) {
        Int start = 0, length = 0, code = 0;
        const Int r = lex.LexParse_Next_Token(&start, &length, &code);
        // Reaching the end of the text is the normal way out and leaves err at 0.
        if (r == Lex_EndOfText) break;
        if (r != Lex_TokenRead) {
            err = r;
            break;
        }
        rToken token;
        rTokenPos pos{start, length};
        if (code <= LexCd_LessEqual) {
            // The kind is the lexer's code plus 1, except for divide and multiply, which are set
            // explicitly on the next lines. Changing the order of either list breaks this mapping.
            token.kind = Int(code + 1);
            if (code == LexCd_Divide) token.kind = Tok_Divide;
            if (code == LexCd_Multiply) token.kind = Tok_Multiply;
            // Detail 1 marks a sign as opposed to a subtraction. In "-2" the minus gets it; in
            // "7-2" the preceding code is that of a number, so it does not.
            if (code == LexCd_Minus && previous == LexCd_Comma) token.detail = 1;
            Calculation_Add_Token(token, pos);
        } else if (code == LexCd_Field) {
            // Token and range are passed by pointer, so the routine can fill in both. A non-zero
            // result ends compiling with that code.
            const Int refused = Calculation_Add_Varbl_Token(&token, &pos);
            if (refused) {
                W_Bug("EvalErrCd, aErr", Long(mErrCode), Long(refused));
                last = rPosRange{pos.start, pos.start + pos.length};
                err = refused;
                break;
            }
        } else if (code == LexCd_Function) {
            cStr name;
            // The end position is inclusive, so a name of 3 characters starting at 5 is read from
            // 5 to 7.
            mText->Str_Get(&name, start, start + length - 1);
            // Id 0 means that the name is no known function. Otherwise the id becomes the token's
            // detail and selects the routine at evaluation.
            const Int id = Calculation_Function_From_Str(&name);
            if (id == 0) {
                last = rPosRange{pos.start, pos.start + pos.length};
                err = Lex_InvalChar;
                break;
            }
            token = rToken{Tok_Function, id};
            Calculation_Add_Token(token, pos);
        } else if (code == LexCd_True || code == LexCd_False) {
            token = rToken{Tok_Const, TokConst_Bool};
            // Stored as a 16-bit value, because evaluation accepts a logical constant of exactly 2
            // bytes.
            const Int v = code == LexCd_True ? 1 : 0;
            Calculation_Add_Value(Calculation_Add_Token(token, pos), &v, 2);
        } else if (code == LexCd_Number) {
            cStr word;
            mText->Str_Get(&word, start, start + length - 1);
            cStr test(word);
            // Checked before conversion, so a word that is not a number becomes an error with its
            // range instead of some value.
            if (!test.Str_IsDouble(true)) {
                last = rPosRange{pos.start, pos.start + pos.length};
                err = Lex_UnknownErr;
                break;
            }
            token = rToken{Tok_Const, TokConst_Number};
            const Double d = word.Str_Get_Double();
            Calculation_Add_Value(Calculation_Add_Token(token, pos), &d, 8);
        } else if (code == LexCd_String) {
            std::u16string value;
            // Copies the text between the quotes and stops at the literal limit without an error.
            // The cap counts characters of the value, not of the source.
            for (Long i = start; i < start + length && Long(value.size()) < kCalcMaxLiteral; ++i) {
                const UInt c = mText->Str_Chr_At_Pos(i);
                value.push_back(char16_t(c));
                // A doubled quote stands for one. Between the outer quotes of "a""b" lie 4
                // characters, and the loop stores 3 of them: a, one quote and b.
                if (c == '"' && i + 1 < start + length && mText->Str_Chr_At_Pos(i + 1) == '"') ++i;
            }
            token = rToken{Tok_Const, TokConst_Text};
            // The lexer's range excludes the quotes, so it is widened by one on each side. For
            // that literal at the start of a formula, start 1 and length 4 become 0 and 6.
            pos = rTokenPos{start - 1, Int(length + 2)};
            Calculation_Add_Value(Calculation_Add_Token(token, pos), value.data(), Long(value.size()) * 2);
        }
        // When the lexer itself fails, the error is reported at the last token that was read,
        // since the failed one has no entry.
        last = rPosRange{pos.start, pos.start + pos.length};
        previous = code;
    }
    if (err) {
        // An error that the field routine has already recorded, with its own range, is kept. The
        // returned code still tells that compiling failed.
        if (mErrCode == 0) {
            mErrCode = err;
            mErrRange = last;
        }
        if (mTrace) W_Bug("Calculation_Build_TokenTbl error = ", Long(err), mErrRange.start, mErrRange.end);
    }
    return err;
}

// Stepping.

void cCalculation::Calculation_Load_Cur_Token() {
    // Called at every step of the evaluator: reads the lines directly.
    if (mTokenTbl && mCurIndex >= 1 && mCurIndex <= mTokenTbl->mNumLines) {
        const char* t = mTokenTbl->L_Ptr(mCurIndex);
        std::memcpy(&mCurToken.kind, t, 2);
        std::memcpy(&mCurToken.detail, t + 2, 2);
        // Without a position table, as after reading from a stream, the range is 0 to 0, which
        // Calculation_Has_ErrPos reports as no position.
        mCurStart = 0;
        mCurLength = 0;
        if (mPosTbl && mCurIndex <= mPosTbl->mNumLines) {
            const char* p = mPosTbl->L_Ptr(mCurIndex);
            std::memcpy(&mCurStart, p, 4);
            std::memcpy(&mCurLength, p + 4, 2);
        }
    } else {
        // Index 0 and the index after the last token both give a default token. The outermost
        // level recognises the end of the formula by it.
        mCurToken = rToken();
        mCurStart = -1;
        mCurLength = -1;
    }
}

bool cCalculation::Calculation_Pop_Next_Token() {
    // The cursor may go one step past the last token. With 3 tokens it reaches 4, the end token,
    // and a further step from there is an error.
    if (mCurIndex > Calculation_NumTokens()) {
        Calculation_Set_EvalErrCd(CalcErr_OutOfToks);
        return false;
    }
    ++mCurIndex;
    Calculation_Load_Cur_Token();
    return true;
}

// Undoes one step, giving one token of lookahead. At index 0 there is nothing to undo.
void cCalculation::Calculation_Push_Next_Token() {
    if (mCurIndex == 0) return;
    --mCurIndex;
    Calculation_Load_Cur_Token();
}

// Returns a reference to a member that the next call overwrites, so copy it to keep it beyond
// that.
const rPosRange& cCalculation::Calculation_Cur_Range() {
    mCurRange = rPosRange{mCurStart, mCurStart + mCurLength};
    return mCurRange;
}

// Errors.

void cCalculation::Calculation_Set_EvalErrCd(Int code, const rPosRange* range) {
    // The first error wins. An inner step records its precise code and range before the levels
    // above record theirs on the way out, so those later calls change nothing.
    if (mErrCode == 0) {
        mErrCode = code;
        mErrRange = range ? *range : rPosRange();
    }
    if (mTrace) W_Bug("BugMon: _Set_EvalErrCd = ", Long(mErrCode));
}

void cCalculation::Calculation_Set_EvalErrCd(Int code) {
    // Leaves mErrRange as it is. Operators rely on this: their caller puts the operands' range
    // there beforehand.
    if (mErrCode == 0) mErrCode = code;
    if (mTrace) W_Bug("BugMon: _Set_EvalErrCd = ", Long(mErrCode));
}

bool cCalculation::Calculation_Has_ErrPos(Long* start, Long* end) const {
    // The range may hold operand positions while no error is set, so the code is tested first and
    // the range is not used without one.
    if (mErrCode == 0) return false;
    if (start) *start = mErrRange.start;
    if (end) *end = mErrRange.end;
    return mErrRange.end != 0;
}

void cCalculation::Calculation_Bug_EvalErrCd_Str(Int code, cStr* text) {
    if (!text) return;
    // Covers every code without a case, including 0.
    const char* name = "Unknown";
    switch (code) {
    case Lex_QuoteErr:
        name = "Lex_QuoteErr";
        break;
    case Lex_CommentErr:
        name = "Lex_CommentErr";
        break;
    case Lex_VarErr:
        name = "Lex_VarErr";
        break;
    case Lex_InvalChar:
        name = "Lex_InvalChar";
        break;
    case Lex_UnknownErr:
        name = "Lex_UnknownErr";
        break;
    case CalcErr_IntExpected:
        name = "Int_Expected";
        break;
    case CalcErr_OutOfToks:
        name = "OutOfToks";
        break;
    case CalcErr_TypeMismatch:
        name = "TypeMismatch";
        break;
    case CalcErr_CloseParen:
        name = "CloseParen";
        break;
    case CalcErr_FunctErr:
        name = "FunctErr";
        break;
    case CalcErr_ExpErr:
        name = "ExpErr";
        break;
    case CalcErr_UnexpectedTok:
        name = "UnexpectedTok";
        break;
    case CalcErr_ValConv:
        name = "ValConv";
        break;
    case CalcErr_VarConv:
        name = "VarConv";
        break;
    case CalcErr_OpErr:
        name = "OpErr";
        break;
    case CalcErr_InvalType:
        name = "InvalType";
        break;
    case CalcErr_InternalErr:
        name = "InternalErr";
        break;
    case CalcErr_Nesting:
        name = "NestingErr";
        break;
    default:
        break;
    }
    text->Str_Cpy(name);
}

// Evaluation.

void cCalculation::Calculation_Reset_Evaluate_Vars() {
    mErrCode = 0;
    mErrRange = rPosRange();
    mTrace = false;
    mTypeOnly = false;
    // Index 0 together with depth 0 is how evaluation recognises its outermost call. Starting
    // without this reset would skip the test for the invalid mark and the test for leftover
    // tokens.
    mCurIndex = 0;
    mDepth = 0;
    Calculation_Load_Cur_Token();
}

// Reports success with the text "---", so a formula marked invalid produces a visible value and no
// error.
bool cCalculation::Calculation_Invalid_Atm(cCalcAtom* result) {
    if (result) {
        cStr dashes("---");
        result->CalcAtom_Set_Data(&dashes);
    }
    return true;
}

bool cCalculation::Calculation_Eval_DataType() {
    mCurIndex = 0;
    mDepth = 0;
    mErrCode = 0;
    mErrRange = rPosRange();
    // Still set after this method returns. Call Calculation_Reset_Evaluate_Vars before evaluating
    // for a value, or the atoms carry types without computed results.
    mTypeOnly = true;
    Calculation_Load_Cur_Token();
    // The type is that of the formula itself, also while it is marked invalid.
    const bool invalid = mInvalid;
    mInvalid = false;
    cCalcAtom result(true);
    rPosRange range;
    const bool ok = Calculation_Eval_BoolExpression(&result, &range) && mErrCode == 0;
    // Put back on success and on failure alike, before either is looked at.
    mInvalid = invalid;
    if (ok) {
        mDataType = result.CalcAtom_DataType();
        W_Bug("Eval CalcAtm: ", Long(mDataType));
    } else {
        mDataType = 0;
        cStr name;
        Calculation_Bug_EvalErrCd_Str(mErrCode, &name);
        W_Bug("Calc Failed: ", name);
        W_Bug("Calc Failed @ ", mErrRange.start, mErrRange.end);
    }
    return mErrCode == 0;
}

namespace {
// And and or share one level and are taken from left to right, so "true or true and false" is
// (true or true) and false, which is false.
bool IsBoolOp(const rToken& t) { return t.kind == Tok_Or || t.kind == Tok_And; }
bool IsRelOp(const rToken& t) { return t.kind >= Tok_Equal && t.kind <= Tok_LessEqual; }
// A leading minus (after a comma) does not continue the expression: it starts the next argument.
bool IsAddOp(const rToken& t) { return t.kind == Tok_Plus || (t.kind == Tok_Minus && t.detail != 1); }
bool IsMulOp(const rToken& t) { return t.kind == Tok_Multiply || t.kind == Tok_Divide; }
}  // namespace

bool cCalculation::Calculation_Apply_Operator(Int kind, cCalcAtom* left, cCalcAtom* right) {
    switch (kind) {
    case Tok_Or:
        return Calculation_Or_CalcAtm(left, right);
    case Tok_And:
        return Calculation_And_CalcAtm(left, right);
    case Tok_Equal:
        return Calculation_Equal_CalcAtm(left, right);
    case Tok_NotEqual:
        return Calculation_NotEqual_CalcAtm(left, right);
    case Tok_Greater:
        return Calculation_GThan_CalcAtm(left, right);
    case Tok_GreaterEqual:
        return Calculation_GThanEqual_CalcAtm(left, right);
    case Tok_Less:
        return Calculation_LThan_CalcAtm(left, right);
    case Tok_LessEqual:
        return Calculation_LThanEqual_CalcAtm(left, right);
    case Tok_Plus:
        return Calculation_Add_CalcAtm(left, right);
    case Tok_Minus:
        return Calculation_Sub_CalcAtm(left, right);
    case Tok_Multiply:
        return Calculation_Mul_CalcAtm(left, right);
    default:
        return Calculation_Div_CalcAtm(left, right);
    }
}

// The loop shared by all binary levels; operand is the next tighter level. In "2 + 3 * 4" the
// additive level gets 2, sees the plus, asks the multiplying level for the right side, gets 12 and
// ends with 14. Results gather in left, so "10 - 4 - 3" is 6 and then 3.
bool cCalculation::Calculation_Eval_Level(cCalcAtom* result, rPosRange* range, tEvalStep operand,
                                          bool (*isOperator)(const rToken&)) {
    cCalcAtom left(mTypeOnly);
    rPosRange r;
    if (!(this->*operand)(&left, &r)) {
        Calculation_Set_EvalErrCd(CalcErr_ExpErr, &r);
        return false;
    }
    for (;;) {
        if (!Calculation_Pop_Next_Token()) return false;
        if (!isOperator(mCurToken)) {
            // The token that ended this level is seen by the level above.
            Calculation_Push_Next_Token();
            break;
        }
        // Saved now, because reading the right operand moves the cursor and replaces the current
        // token.
        const Int kind = mCurToken.kind;
        cCalcAtom right(mTypeOnly);
        rPosRange rr;
        // The right operand is evaluated in full before the operator is applied, so and and or do
        // not skip it when the left side already decides.
        if (!(this->*operand)(&right, &rr)) {
            Calculation_Set_EvalErrCd(CalcErr_ExpErr, &rr);
            return false;
        }
        r.end = rr.end;
        // An operator's type mismatch covers both operands.
        if (mErrCode == 0) mErrRange = r;
        if (!Calculation_Apply_Operator(kind, &left, &right)) {
            // A fallback, as the operator step has normally recorded a type mismatch already.
            Calculation_Set_EvalErrCd(CalcErr_OpErr);
            return false;
        }
    }
    left.CalcAtom_Duplicate(result);
    if (range) *range = r;
    return true;
}

bool cCalculation::Calculation_Eval_BoolExpression(cCalcAtom* result, rPosRange* range) {
    // Taken before the cursor moves. Calls from inside parentheses run at depth 1 or more, so they
    // are not taken for the outermost one.
    const bool outermost = mCurIndex == 0 && mDepth == 0;
    if (outermost && mInvalid) return Calculation_Invalid_Atm(result);
    if (!Calculation_Eval_Level(result, range, &cCalculation::Calculation_Eval_BoolTerm, IsBoolOp))
        return false;
    if (outermost) {
        // A complete formula uses every token: anything after it is an error.
        if (!Calculation_Pop_Next_Token()) return false;
        // Catches leftovers: in "2 3" the levels stop at the 3, which no operator joins, and this
        // test rejects it.
        if (mCurToken.kind != Tok_End) {
            Calculation_Set_EvalErrCd(CalcErr_UnexpectedTok, &Calculation_Cur_Range());
            return false;
        }
    }
    return true;
}

bool cCalculation::Calculation_Eval_BoolTerm(cCalcAtom* result, rPosRange* range) {
    // Comparisons bind looser than plus and tighter than and, so "a + 1 > b and c" compares the
    // sum first.
    return Calculation_Eval_Level(result, range, &cCalculation::Calculation_Eval_Expression, IsRelOp);
}

bool cCalculation::Calculation_Eval_Expression(cCalcAtom* result, rPosRange* range) {
    return Calculation_Eval_Level(result, range, &cCalculation::Calculation_Eval_Term, IsAddOp);
}

bool cCalculation::Calculation_Eval_Term(cCalcAtom* result, rPosRange* range) {
    return Calculation_Eval_Level(result, range, &cCalculation::Calculation_Eval_Primary, IsMulOp);
}

bool cCalculation::Calculation_Eval_Primary(cCalcAtom* result, rPosRange* range) {
    // Parentheses, signs and nested operands all come back through here, so this one counter
    // limits the recursion. In "((1))" the number is read at depth 3.
    cDepthGuard guard(mDepth);
    if (!Calculation_Pop_Next_Token()) return false;
    rPosRange r = Calculation_Cur_Range();
    // Set before anything can fail, so the caller has at least this token's range for its error.
    if (range) *range = r;
    if (mDepth > kCalcMaxNesting) {
        Calculation_Set_EvalErrCd(CalcErr_Nesting, &r);
        return false;
    }
    cCalcAtom atom(mTypeOnly);
    switch (mCurToken.kind) {
    case Tok_OpenParen: {
        rPosRange inner;
        if (!Calculation_Eval_BoolExpression(&atom, &inner)) {
            Calculation_Set_EvalErrCd(CalcErr_ExpErr, &inner);
            return false;
        }
        r.end = inner.end;
        if (!Calculation_Pop_Next_Token()) return false;
        if (mCurToken.kind != Tok_CloseParen) {
            Calculation_Set_EvalErrCd(CalcErr_CloseParen, &r);
            return false;
        }
        // Widens the range to take in the closing parenthesis, so an error in an enclosing
        // operation marks the whole group.
        r.end = mCurStart + mCurLength;
        break;
    }
    // Unary minus and not take the next operand only, so they bind tighter than * and /.
    case Tok_Minus:
    case Tok_Not: {
        const bool logical = mCurToken.kind == Tok_Not;
        rPosRange operand;
        if (!Calculation_Eval_Primary(&atom, &operand)) {
            Calculation_Set_EvalErrCd(CalcErr_ExpErr, &operand);
            return false;
        }
        r.end = operand.end;
        // Prepared for the negation step, which records its error without a range.
        if (mErrCode == 0) mErrRange = r;
        // Negation would change a number's sign: not of a number is no logical value.
        if (logical && atom.CalcAtom_DataType() != DTyp_Bool) {
            Calculation_Set_EvalErrCd(CalcErr_TypeMismatch);
            return false;
        }
        if (!Calculation_Negate_CalcAtm(&atom)) return false;
        break;
    }
    case Tok_Const:
        if (!Calculation_Value_Token_To_CalcAtm(&atom)) {
            Calculation_Set_EvalErrCd(CalcErr_ValConv, &r);
            return false;
        }
        break;
    case Tok_Function:
        if (!Calculation_Eval_Function(mCurToken.detail, &atom)) {
            Calculation_Set_EvalErrCd(CalcErr_FunctErr, &r);
            return false;
        }
        // The range grows up to the parenthesis when the function routine stopped on it; otherwise
        // it stays that of the name.
        if (mCurToken.kind == Tok_CloseParen) r.end = mCurStart + mCurLength;
        break;
    case Tok_Field: {
        const rToken token = mCurToken;
        if (!Calculation_Varbl_Token_To_CalcAtm(&token, mCurIndex, &atom)) {
            Calculation_Set_EvalErrCd(CalcErr_VarConv, &r);
            return false;
        }
        break;
    }
    default:
        // Reached when an operand is due but something else comes. In "3 +" the token after the
        // plus is the end token, and the error is recorded here.
        Calculation_Set_EvalErrCd(CalcErr_UnexpectedTok, &r);
        return false;
    }
    atom.CalcAtom_Duplicate(result);
    if (range) *range = r;
    return true;
}

bool cCalculation::Calculation_Value_Token_To_CalcAtm(cCalcAtom* atom) {
    Long len = 0;
    char* ptr = nullptr;
    // The cursor is also the block number. A missing block leaves the length at 0, which the size
    // tests for numbers and logical values refuse.
    Calculation_Blocks().IB_Get_Blk(mCurIndex, false, nullptr, &ptr, &len);
    switch (mCurToken.detail) {
    case TokConst_Number: {
        if (len != 8) return false;
        Double d;
        std::memcpy(&d, ptr, 8);
        atom->CalcAtom_Set_DataType(DTyp_Double);
        atom->CalcAtom_Set_Data(d);
        return true;
    }
    case TokConst_Bool: {
        if (len != 2) return false;
        Int v;
        std::memcpy(&v, ptr, 2);
        atom->CalcAtom_Set_DataType(DTyp_Bool);
        atom->CalcAtom_Set_Data(v != 0 ? 1.0 : 0.0);
        return true;
    }
    case TokConst_Text:
        // No size test, because a length of 0 is a valid empty text.
        atom->CalcAtom_Set_Data(DTyp_Text, ptr, len);
        return true;
    default:
        return false;
    }
}

// Operator steps.

namespace {
// Runs one atom operation and turns its false into a type mismatch. The range has to be in
// mErrRange by then.
template <class Op>
bool Apply(cCalculation* calc, Op op) {
    if (op()) return true;
    calc->Calculation_Set_EvalErrCd(CalcErr_TypeMismatch);
    return false;
}
}  // namespace

bool cCalculation::Calculation_Add_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Apply(this, [&] { return l->CalcAtom_Add(r); });
}
bool cCalculation::Calculation_Sub_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Apply(this, [&] { return l->CalcAtom_Sub(r); });
}
bool cCalculation::Calculation_Mul_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Apply(this, [&] { return l->CalcAtom_Mul(r); });
}
bool cCalculation::Calculation_Div_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Apply(this, [&] { return l->CalcAtom_Div(r); });
}
bool cCalculation::Calculation_Equal_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Apply(this, [&] { return l->CalcAtom_Equal(r); });
}
bool cCalculation::Calculation_GThan_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Apply(this, [&] { return l->CalcAtom_GThan(r); });
}
bool cCalculation::Calculation_LThan_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Apply(this, [&] { return l->CalcAtom_LThan(r); });
}
bool cCalculation::Calculation_Or_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Apply(this, [&] { return l->CalcAtom_Or(r); });
}
bool cCalculation::Calculation_And_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    // Combined here through the accessors, because cCalcAtom has no such operation. The types are
    // checked in type-only mode too; the value is left alone there.
    return Apply(this, [&] {
        if (l->CalcAtom_DataType() != DTyp_Bool || r->CalcAtom_DataType() != DTyp_Bool) return false;
        if (!l->CalcAtom_TypeOnly())
            l->CalcAtom_Set_Data(l->CalcAtom_Value() != 0.0 && r->CalcAtom_Value() != 0.0 ? 1.0 : 0.0);
        return true;
    });
}
bool cCalculation::Calculation_Negate_CalcAtm(cCalcAtom* a) {
    return Apply(this, [&] { return a->CalcAtom_Negate(); });
}
bool cCalculation::Calculation_GThanEqual_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    // Computed as "not less". When the types do not fit, the first step fails and the negation is
    // skipped. Two empty numbers satisfy it, since neither is less.
    return Calculation_LThan_CalcAtm(l, r) && Calculation_Negate_CalcAtm(l);
}
bool cCalculation::Calculation_LThanEqual_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    // Computed as "not greater". An empty number is never greater, so it is less than or equal to
    // any number.
    return Calculation_GThan_CalcAtm(l, r) && Calculation_Negate_CalcAtm(l);
}
bool cCalculation::Calculation_NotEqual_CalcAtm(cCalcAtom* l, cCalcAtom* r) {
    return Calculation_Equal_CalcAtm(l, r) && Calculation_Negate_CalcAtm(l);
}

// Argument helpers of the function routines.

bool cCalculation::Calculation_Eval_Arg(cCalcAtom* atom, rPosRange* range, bool condition) {
    // A plain argument stops at the additive level. A bare "a > b" is therefore read in full just
    // as a condition, while "(a > b)" works in both cases because the parentheses start a full
    // expression.
    const bool ok =
        condition ? Calculation_Eval_BoolExpression(atom, range) : Calculation_Eval_Expression(atom, range);
    if (!ok) Calculation_Set_EvalErrCd(CalcErr_ExpErr, range);
    return ok;
}

// Steps over an argument's tokens and finds its type without computing it. The previous mode is
// put back even after a failure, so the rest of the formula is evaluated as before.
bool cCalculation::Calculation_Eval_Arg_TypeOnly(cCalcAtom* atom, rPosRange* range, bool condition) {
    const bool saved = mTypeOnly;
    mTypeOnly = true;
    const bool ok = Calculation_Eval_Arg(atom, range, condition);
    mTypeOnly = saved;
    return ok;
}

bool cCalculation::Calculation_Read_Arg(cCalcAtom* atom, Int type, bool condition) {
    rPosRange r;
    return Calculation_Eval_Arg(atom, &r, condition) && Calculation_Arg_Type(*atom, type, r);
}

bool cCalculation::Calculation_Read_Single_Arg(cCalcAtom* arg, Int type, cCalcAtom* atom, Int resultType) {
    rPosRange r;
    if (!Calculation_Eval_Arg(arg, &r, false)) return false;
    // DTyp_None as the wanted type accepts any argument.
    if (type != DTyp_None && !Calculation_Arg_Type(*arg, type, r)) return false;
    if (!Calculation_Close_Paren()) return false;
    // Sets the result type only. The caller still has to compute the value from arg and store it.
    atom->CalcAtom_Set_DataType(resultType);
    return true;
}

bool cCalculation::Calculation_Arg_Type(const cCalcAtom& atom, Int type, const rPosRange& range) {
    if (atom.CalcAtom_DataType() == type) return true;
    Calculation_Set_EvalErrCd(CalcErr_InvalType, &range);
    return false;
}

// Unlike Calculation_Next_Is_Close, this demands the parenthesis: another token is an error and is
// not pushed back.
bool cCalculation::Calculation_Close_Paren() {
    if (!Calculation_Pop_Next_Token()) return false;
    if (mCurToken.kind == Tok_CloseParen) return true;
    Calculation_Set_EvalErrCd(CalcErr_CloseParen, &Calculation_Cur_Range());
    return false;
}

// Takes the parenthesis when it comes next and otherwise leaves the cursor where it was, as a loop
// over a variable number of arguments needs. False can also mean that the tokens ran out, with the
// error then recorded.
bool cCalculation::Calculation_Next_Is_Close() {
    if (!Calculation_Pop_Next_Token()) return false;
    if (mCurToken.kind == Tok_CloseParen) return true;
    Calculation_Push_Next_Token();
    return false;
}

// Field references and database routines of the base.

bool cCalculation::Calculation_Varbl_Token_To_CalcAtm(const rToken*, Long, cCalcAtom*) { return false; }

// Refuses every field reference, so with this version a formula that names a field does not
// compile.
Int cCalculation::Calculation_Add_Varbl_Token(rToken*, rTokenPos*) { return Lex_UnknownErr; }

// Stored form, after the object header (writer's byte order):
//   Int   version (3)
//   DataRef text present; the text (cStr stored form) when present
//   Int   1; DataRef token table present; Long line count; per line Int kind, Int detail
//   Int   1; DataRef value blocks present; Long block count (highest block number); for each
//         block n from 1 the value of token n (Calculation_TokenValBlk_TokenVal_ApndTo_RWBf)
//   Int   result type
//   Bool  invalid
// The position table is not stored.
Int cCalculation::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mVersion = 3;
    if ((err = stream->RWBf_Apnd_Int(mVersion))) return err;
    if ((err = stream->RWBf_Apnd_DataRef(mText))) return err;
    if (mText && (err = mText->Str_ApndTo_RWBf(stream))) return err;

    if ((err = stream->RWBf_Apnd_Int(1))) return err;
    // The pointer serves as a presence flag here; the object itself is not written.
    if ((err = stream->RWBf_Apnd_DataRef(mHasTables ? this : nullptr))) return err;
    if (mHasTables) {
        if ((err = stream->RWBf_Apnd_Long(Calculation_NumTokens()))) return err;
        for (Long i = 1; i <= Calculation_NumTokens(); ++i) {
            const rToken t = Calculation_Token(i);
            if ((err = stream->RWBf_Apnd_Int(t.kind))) return err;
            if ((err = stream->RWBf_Apnd_Int(t.detail))) return err;
        }
    }

    if ((err = stream->RWBf_Apnd_Int(1))) return err;
    if ((err = stream->RWBf_Apnd_DataRef(mHasTables ? this : nullptr))) return err;
    if (mHasTables) {
        // This is the highest block number and not a count of constants, so the loop also visits
        // tokens without a value, which write nothing.
        const Long blocks = Calculation_Blocks().IB_Num_Blks();
        if ((err = stream->RWBf_Apnd_Long(blocks))) return err;
        for (Long n = 1; n <= blocks; ++n)
            if ((err = Calculation_TokenValBlk_TokenVal_ApndTo_RWBf(n, stream))) return err;
    }

    if ((err = stream->RWBf_Apnd_Int(mDataType))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mInvalid ? 1 : 0));
}

Int cCalculation::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mVersion))) return err;
    Long present = 0;
    if ((err = stream->RWBf_Get_DataRef(present))) return err;
    // The old text is freed and the pointer cleared before reading, so an early return on a stream
    // error leaves no dangling pointer for the destructor.
    delete mText;
    mText = nullptr;
    if (present) {
        mText = new cStr;
        if ((err = mText->Str_GetFrom_RWBf(stream))) return err;
    }

    mTokenTbl.reset();
    mValBlks.reset();
    mPosTbl.reset();
    // The tables are made when there is something to put in them.
    mHasTables = true;

    Int tableVersion = 0;
    if ((err = stream->RWBf_Get_Int(tableVersion))) return err;
    if ((err = stream->RWBf_Get_DataRef(present))) return err;
    if (present) {
        Long count = 0;
        if ((err = stream->RWBf_Get_Long(count))) return err;
        // Bounds the count before memory is reserved for it. Each token takes 4 bytes, so with 40
        // bytes left at most 10 can follow and a larger count is refused.
        if (count < 0 || count > kLexMaxTextLength || count > stream->RWBf_Bytes_Left() / 4)
            return DB_Refuse(stream);
        if (count > 0) {
            mTokenTbl.adopt(new cVLT(kTokenLine));
            // All lines are made at once and then filled in place.
            mTokenTbl->Set_NumLines(count);
        }
        // The tokens are the table's lines as they are stored (kind, then detail): taken in one
        // go when the loaded block holds them all, as it nearly always does.
        static_assert(kTokenLine == 4);
        if (const char* p = count > 0 ? stream->RWBf_Take_Loaded(count * kTokenLine) : nullptr) {
            char* line = mTokenTbl->L_Ptr(1);
            std::memcpy(line, p, size_t(count * kTokenLine));
            // The raw copy keeps the writer's byte order, so each 16-bit value is swapped when the
            // orders differ. The slower loop below reads value by value and has no swap of its
            // own.
            if (stream->HasToSwapBytes())
                for (char* const end = line + count * kTokenLine; line != end; line += 2)
                    std::swap(line[0], line[1]);
            // Makes the loop below do nothing, since the lines are already filled.
            count = 0;
        }
        for (Long i = 1; i <= count; ++i) {
            rToken t;
            if ((err = stream->RWBf_Get_Int(t.kind))) return err;
            if ((err = stream->RWBf_Get_Int(t.detail))) return err;
            Put_Token(mTokenTbl->L_Ptr(i), t);
        }
    }

    if ((err = stream->RWBf_Get_Int(tableVersion))) return err;
    if ((err = stream->RWBf_Get_DataRef(present))) return err;
    if (present) {
        Long count = 0;
        if ((err = stream->RWBf_Get_Long(count))) return err;
        // A value belongs to a token, so there cannot be more of them than tokens. The tokens must
        // be read first, also because their kinds tell which values follow and in what form.
        if (count < 0 || count > Calculation_NumTokens()) return DB_Refuse(stream);
        for (Long n = 1; n <= count; ++n)
            if ((err = Calculation_TokenValBlk_TokenVal_GetFrom_RWBf(n, stream))) return err;
    }

    if ((err = stream->RWBf_Get_Int(mDataType))) return err;
    bool invalid = false;
    if ((err = stream->RWBf_Get_Bool(invalid))) return err;
    mInvalid = invalid;
    mErrCode = 0;
    // Errors and the cursor belong to the formula held before, so they are cleared for the new
    // one.
    mErrRange = rPosRange();
    mTrace = false;
    mTypeOnly = false;
    mCurIndex = 0;
    Calculation_Load_Cur_Token();
    return 0;
}

Int cCalculation::Calculation_TokenValBlk_TokenVal_ApndTo_RWBf(Long n, cRWBf* stream) {
    const rToken t = Calculation_Token(n);
    // Writes nothing for other tokens. The reader decides by the same test, and the two have to
    // agree or every later value is read from the wrong place.
    if (t.kind != Tok_Const) return 0;
    Long len = 0;
    char* ptr = nullptr;
    Calculation_Blocks().IB_Get_Blk(n, false, nullptr, &ptr, &len);
    switch (t.detail) {
    case TokConst_Bool:
        return stream->RWBf_Apnd_Bool(Bool(len > 0 && ptr[0] != 0 ? 1 : 0));
    case TokConst_Text: {
        cStr text;
        if (len >= 2) text.Str_nCpy(reinterpret_cast<const char16_t*>(ptr), len / 2);
        return text.Str_ApndTo_RWBf(stream);
    }
    case TokConst_Number: {
        // A block of unexpected size is written as the nil number, so the stream still holds one
        // value for each number constant.
        Double d = NilD;
        if (len == 8) std::memcpy(&d, ptr, 8);
        return stream->RWBf_Apnd_Double(d);
    }
    default:
        return 0;
    }
}

Int cCalculation::Calculation_TokenValBlk_TokenVal_GetFrom_RWBf(Long n, cRWBf* stream) {
    const rToken t = Calculation_Token(n);
    if (t.kind != Tok_Const) return 0;
    Int err = 0;
    switch (t.detail) {
    case TokConst_Bool: {
        Bool b = 0;
        if ((err = stream->RWBf_Get_Bool(b))) return err;
        // Widened from the stored Bool to the 2 bytes that evaluation requires.
        const Int v = b ? 1 : 0;
        Calculation_Add_Value(n, &v, 2);
        return 0;
    }
    case TokConst_Text: {
        cStr text;
        if ((err = text.Str_GetFrom_RWBf(stream))) return err;
        Long len = text.Str_Length();
        // Applies the same limit as compiling. The whole text has been taken from the stream by
        // now, so cutting it does not disturb the next value.
        if (len > kCalcMaxLiteral) len = kCalcMaxLiteral;
        std::u16string units;
        for (Long i = 0; i < len; ++i) units.push_back(char16_t(text.Str_Chr_At_Pos(i)));
        Calculation_Add_Value(n, units.data(), len * 2);
        return 0;
    }
    case TokConst_Number: {
        Double d = NilD;
        if ((err = stream->RWBf_Get_Double(d))) return err;
        Calculation_Add_Value(n, &d, 8);
        return 0;
    }
    default:
        return 0;
    }
}
