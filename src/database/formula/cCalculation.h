// A formula: its source text, the token table compiled from it with the constant values of
// its literals, and the recursive-descent evaluator that yields one value per evaluation with
// the first error and the text range where it arose. Field references and the functions that
// need a database belong to subclasses.
#pragma once

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"

class cStr;
class cVLT;
class cIB;
class cRWBf;
class cCalcAtom;
class cFuncListVLT;

// One token line: kind and detail.
struct rToken {
    Int kind = 0;
    Int detail = 0;
};

// Text position of a token: start character (from 0) and length.
struct rTokenPos {
    Long start = 0;
    Int length = 0;
};

// Text range of an expression or error: end is one past the last character.
struct rPosRange {
    Long start = 0;
    Long end = 0;
};

// Token kinds.
enum : Int {
    Tok_End = 0,
    Tok_OpenParen = 1,
    Tok_CloseParen = 2,
    Tok_Plus = 3,
    Tok_Minus = 4,
    Tok_Multiply = 5,
    Tok_Divide = 6,
    Tok_Not = 7,
    Tok_Or = 8,
    Tok_And = 9,
    Tok_Equal = 10,
    Tok_NotEqual = 11,
    Tok_Greater = 12,
    Tok_GreaterEqual = 13,
    Tok_Less = 14,
    Tok_LessEqual = 15,
    Tok_Const = 16,
    Tok_Function = 17,
    Tok_Field = 18,
};

// Details of constant tokens.
enum : Int { TokConst_Number = 0, TokConst_Text = 1, TokConst_Bool = 2 };

// Error codes; 1 to 5 are those of the tokenizer.
enum : Int {
    CalcErr_None = 0,
    CalcErr_IntExpected = -2,
    CalcErr_OutOfToks = -3,
    CalcErr_TypeMismatch = -4,
    CalcErr_CloseParen = -5,
    CalcErr_FunctErr = -6,
    CalcErr_ExpErr = -7,
    CalcErr_UnexpectedTok = -8,
    CalcErr_ValConv = -9,
    CalcErr_VarConv = -10,
    CalcErr_OpErr = -11,
    CalcErr_InvalType = -12,
    CalcErr_InternalErr = -14,
    // Formula texts come from documents: nesting deeper than kCalcMaxNesting is refused.
    CalcErr_Nesting = -15,
};

inline constexpr Int kCalcMaxNesting = 256;
// String literals keep at most this many characters.
inline constexpr Long kCalcMaxLiteral = 255;
// Function identifiers run from 1 to this.
inline constexpr Int kCalcNumFunctions = 71;
// String collections of the function descriptions (kind 1; help texts kind 2) and categories.
inline constexpr Long kCalcFuncTexts = 522;
inline constexpr Long kCalcFuncCategories = 523;

class cCalculation : public cObj {
public:
    cCalculation();
    ~cCalculation() override;
    cCalculation(const cCalculation&) = delete;
    cCalculation& operator=(const cCalculation&) = delete;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Stream one value block: the constant of token n (subclasses add their own kinds).
    virtual Int Calculation_TokenValBlk_TokenVal_ApndTo_RWBf(Long n, cRWBf* stream);
    virtual Int Calculation_TokenValBlk_TokenVal_GetFrom_RWBf(Long n, cRWBf* stream);
    // Value of a field-reference token; the base has none.
    virtual bool Calculation_Varbl_Token_To_CalcAtm(const rToken* token, Long index, cCalcAtom* atom);
    virtual bool Calculation_FuncDescription_From_Func(Int id, cStr* text);
    virtual bool Calculation_FuncName_From_Func(Int id, cStr* text);
    virtual bool Calculation_FuncCatName_From_Cat(Int category, cStr* text);
    // Identifier of a function name given with its "("; 0 when none.
    virtual Int Calculation_Function_From_Str(const cStr* name);
    virtual void Calculation_Build_FuncList(cFuncListVLT* list);
    // Turns a bracketed name into a field-reference token; the base refuses with 5.
    virtual Int Calculation_Add_Varbl_Token(rToken* token, rTokenPos* position);
    // Weekday 1 (Sunday) to 7 (Saturday).
    virtual Int Calculation_DayOfWeek(Long dayNumber);
    // Function routines that subclasses replace; the base's fail.
    virtual bool Calculation_Eval_Func_Duration(cCalcAtom* atom, Int id);
    virtual bool Calculation_Eval_Func_GetDate(cCalcAtom* atom, Int id);
    virtual bool Calculation_Eval_Func_CurDateTime(cCalcAtom* atom, Int id);
    virtual bool Calculation_Eval_Func_DBDateTime(cCalcAtom* atom, Int id);
    virtual bool Calculation_Eval_Func_WrkCal_BaseTot(cCalcAtom* atom, Int id);
    virtual bool Calculation_Eval_Func_WrkCal_TypTot(cCalcAtom* atom, Int id);
    virtual bool Calculation_Eval_Func_WrkCal_DateTot(cCalcAtom* atom, Int id);

    // Source text.
    void Calculation_Set_Str(const cStr* text);
    void Calculation_Cpy_Str(cStr* out) const;
    const cStr* Calculation_Str() const { return mText; }
    // Replaces the first occurrence of oldText in the source; true when one was replaced.
    bool Calculation_Replce_Str(const cStr* oldText, const cStr* newText);

    // Compiling: 0 or the error code.
    Int Calculation_Build_TokenTbl();
    void Calculation_Clear_TokenTbl();

    // Evaluation: callers reset, set up their record, then evaluate the whole formula.
    void Calculation_Reset_Evaluate_Vars();
    bool Calculation_Eval_BoolExpression(cCalcAtom* result, rPosRange* range);
    // The text "---" of an invalid formula; true.
    bool Calculation_Invalid_Atm(cCalcAtom* result);
    // Evaluates in type-only mode and keeps the result type; true when there is no error.
    bool Calculation_Eval_DataType();
    Int Calculation_DataType() const { return mDataType; }

    Int Calculation_Has_Errors() const { return mErrCode; }
    bool Calculation_Has_ErrPos(Long* start, Long* end) const;
    static void Calculation_Bug_EvalErrCd_Str(Int code, cStr* text);
    void Calculation_Set_EvalErrCd(Int code, const rPosRange* range);
    void Calculation_Set_EvalErrCd(Int code);

    bool Calculation_Invalid() const { return mInvalid; }
    void Calculation_Set_Invalid(bool on) { mInvalid = on; }
    bool Calculation_TypeOnly() const { return mTypeOnly; }
    bool Calculation_Trace() const { return mTrace; }
    void Calculation_Set_Trace(bool on) { mTrace = on; }
    Int Calculation_Version() const { return mVersion; }

    // Tables: the token table (4-byte rToken lines), the position table (6-byte lines, null
    // after reading) and the value blocks (block n belongs to token n).
    // A read formula without tokens or value blocks keeps no table of them until it needs one:
    // these are then null, and Calculation_Blocks reads as an empty store.
    cVLT* Calculation_TokenTbl() const { return mTokenTbl.get(); }
    cVLT* Calculation_PosTbl() const { return mPosTbl.get(); }
    cIB* Calculation_ValBlks() const { return mValBlks.get(); }
    const cIB& Calculation_Blocks() const;
    // False only for a calculation made for reading whose tables were not reached.
    bool Calculation_Has_Tables() const { return mHasTables; }
    Long Calculation_NumTokens() const;
    rToken Calculation_Token(Long i) const;
    rTokenPos Calculation_TokenPos(Long i) const;

    // Grammar levels, lowest precedence first.
    bool Calculation_Eval_BoolTerm(cCalcAtom* result, rPosRange* range);
    bool Calculation_Eval_Expression(cCalcAtom* result, rPosRange* range);
    bool Calculation_Eval_Term(cCalcAtom* result, rPosRange* range);
    bool Calculation_Eval_Primary(cCalcAtom* result, rPosRange* range);
    bool Calculation_Pop_Next_Token();
    void Calculation_Push_Next_Token();
    bool Calculation_Value_Token_To_CalcAtm(cCalcAtom* atom);
    bool Calculation_Eval_Function(Int id, cCalcAtom* atom);

    // Operator steps; each records TypeMismatch when the operands do not fit.
    bool Calculation_Add_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_Sub_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_Mul_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_Div_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_Equal_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_GThan_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_LThan_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_Or_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_And_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_Negate_CalcAtm(cCalcAtom* atom);
    bool Calculation_GThanEqual_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_LThanEqual_CalcAtm(cCalcAtom* left, cCalcAtom* right);
    bool Calculation_NotEqual_CalcAtm(cCalcAtom* left, cCalcAtom* right);

protected:
    // A calculation that a reader is about to fill: its tables are made by the reader.
    struct UnreadTables {};
    explicit cCalculation(UnreadTables);

    // Appends a token and its position; the new token count.
    Long Calculation_Add_Token(const rToken& token, const rTokenPos& position);
    // Stores the value block of token n.
    void Calculation_Add_Value(Long n, const void* data, Long size);

    // Helpers of the function routines, used by subclasses too.
    // Reads one argument, an Expression or (condition) a BoolExpression; ExpErr at its range
    // when it fails.
    bool Calculation_Eval_Arg(cCalcAtom* atom, rPosRange* range, bool condition);
    // InvalType at the range unless the atom has the type.
    bool Calculation_Arg_Type(const cCalcAtom& atom, Int type, const rPosRange& range);
    // Calculation_Eval_Arg, then Calculation_Arg_Type at the argument's range.
    bool Calculation_Read_Arg(cCalcAtom* atom, Int type, bool condition);
    // The only argument of a routine (of the type; DTyp_None takes any) and the ")"; the result
    // atom gets the result type.
    bool Calculation_Read_Single_Arg(cCalcAtom* arg, Int type, cCalcAtom* atom, Int resultType);
    // Requires the closing ")".
    bool Calculation_Close_Paren();
    // True (and consumed) when the next token is ")"; otherwise it is put back.
    bool Calculation_Next_Is_Close();
    const rPosRange& Calculation_Cur_Range();
    // Runs an evaluation step in type-only mode and restores the mode.
    bool Calculation_Eval_Arg_TypeOnly(cCalcAtom* atom, rPosRange* range, bool condition);

    Int mVersion = 0;
    cStr* mText = nullptr;
    ZOV::RetainPointer<cVLT> mTokenTbl;
    ZOV::RetainPointer<cVLT> mPosTbl;
    ZOV::RetainPointer<cIB> mValBlks;
    bool mHasTables = true;
    Int mDataType = 0;
    Int mErrCode = 0;
    bool mTrace = false;
    bool mTypeOnly = false;
    Int mCurIndex = 0;
    rToken mCurToken;
    Long mCurStart = -1;
    Int mCurLength = -1;
    rPosRange mErrRange;
    bool mInvalid = false;

private:
    using tEvalStep = bool (cCalculation::*)(cCalcAtom*, rPosRange*);
    // One left-associative two-operand level over operands of the next level.
    bool Calculation_Eval_Level(cCalcAtom* result, rPosRange* range, tEvalStep operand,
                                bool (*isOperator)(const rToken&));
    bool Calculation_Apply_Operator(Int kind, cCalcAtom* left, cCalcAtom* right);
    void Calculation_Load_Cur_Token();
    // The function routines of the base (in cCalculation_Functions.cpp).
    bool Calculation_Eval_Func_Min(cCalcAtom* atom);
    bool Calculation_Eval_Func_Max(cCalcAtom* atom);
    bool Calculation_Eval_Func_MinMax(cCalcAtom* atom, bool maximum);
    bool Calculation_Eval_Func_Ave(cCalcAtom* atom);
    bool Calculation_Eval_Func_AveDev(cCalcAtom* atom);
    bool Calculation_Eval_Func_StdDev(cCalcAtom* atom);
    // Mean (1), mean absolute deviation (2) or sample standard deviation (3) of the arguments.
    bool Calculation_Eval_Func_Statistic(cCalcAtom* atom, Int which);
    bool Calculation_Eval_Func_If(cCalcAtom* atom);
    bool Calculation_Eval_Func_Abs(cCalcAtom* atom);
    bool Calculation_Eval_Func_Round(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_IsInt(cCalcAtom* atom);
    bool Calculation_Eval_Func_EvenOdd(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_IsEvenOdd(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_ModDiv(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_BuiltInMath(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_Finance_Val(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_StrLen(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_StrUpLowProp(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_RtLftWrds(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_MidWrds(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_Trim(cCalcAtom* atom);
    bool Calculation_Eval_Func_Find(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_Replace(cCalcAtom* atom);
    bool Calculation_Eval_Func_DateUnit(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_MakeDate(cCalcAtom* atom);
    bool Calculation_Eval_Func_FromText(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_ToText(cCalcAtom* atom, Int id);
    bool Calculation_Eval_Func_NullNum(cCalcAtom* atom);
    bool Calculation_Eval_Func_IsNull(cCalcAtom* atom);
    bool Calculation_Eval_Func_ToTime(cCalcAtom* atom);

    Int mDepth = 0;
    rPosRange mCurRange;
};
