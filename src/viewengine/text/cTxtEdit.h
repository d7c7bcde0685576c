// The program's own multi-line text engine: one text broken into display lines for a width and
// font, a caret or selected range, hit testing, editing and drawing through a drawing context.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"

class cStr;
class cUtil;
namespace ZOV {
class DrawingContext;
class TextLayoutManager;
}  // namespace ZOV

class cTxtEdit : public cObj {
public:
    static constexpr Int kObjectType = 563;
    static constexpr UInt kLineBreak = 13;

    // A 1-based character index and a side: -1 the gap before the character, 0 the gap after.
    struct rCharPos {
        Long index = 1;
        Long side = -1;
    };
    // One step of a drag selection at the mouse point; false ends the drag. *scrolled tells that
    // the hook scrolled the view.
    using ClickLoopHook = bool (*)(const Point& mouse, bool* scrolled);

    cTxtEdit(ZOV::TextLayoutManager& layout, const rTInfo& attrs, Rect bounds, Rect insets, Int lineHeight,
             Int ascent, Int wrapMode, const cStr* text);
    ~cTxtEdit() override;
    Int ObjectType() const override;

    void TxtEdit_Set_EInfo(Int lineHeight, Int ascent, Int wrapMode);
    void TxtEdit_Set_Text(const cStr* text);
    // New attributes, bounds and insets (the editor re-places the engine); lines are recomputed.
    void TxtEdit_Set_TInfo(const rTInfo& attrs);
    void TxtEdit_Set_BndRect(Rect bounds, Rect insets);
    void TxtEdit_Load_ClickLoop(ClickLoopHook hook) { mClickLoop = hook; }

    const rTInfo& TxtEdit_TInfo() const { return mTInfo; }
    const cStr& TxtEdit_Text() const;
    Long TxtEdit_NumChars() const;
    Int TxtEdit_NumLines() const { return Int(mLineStarts.size() - 1); }
    // Line n's first character and the first of the next line (1-based).
    Long TxtEdit_LineStart(Int line) const;
    Long TxtEdit_LineEnd(Int line) const;
    bool TxtEdit_EndsWithEmptyLine() const { return mEndsWithEmptyLine; }
    Int TxtEdit_WrapMode() const { return mWrapMode; }
    Int TxtEdit_LineHeight() const { return mLineHeight; }
    Rect TxtEdit_DispRect() const { return mDispRect; }
    Rect TxtEdit_BndRect() const { return mBndRect; }
    Rect TxtEdit_Insets() const { return mInsets; }

    // 0-based gap offsets; a caret gives start = end, no selection 0, 0.
    void TxtEdit_GetSel(Int* start, Int* end) const;
    Int TxtEdit_SelKind() const { return mSelKind; }
    rCharPos TxtEdit_SelStart() const { return mSelStart; }
    rCharPos TxtEdit_SelEnd() const { return mSelEnd; }
    Int TxtEdit_NumLogicalLines();
    Int TxtEdit_GetSelectedLogicalLine() const { return 0; }
    static Long TxtEdit_TEditIdleTicks() { return 30; }

    // Kind 1 a caret at start, 2 a range, anything else no selection.
    void TxtEdit_SetSel(Long kind, const rCharPos& start, const rCharPos& end);
    // The gap at a 0-based offset.
    rCharPos TxtEdit_PosFromOffset(Long offset) const;

    void TxtEdit_Char(UInt c);
    void TxtEdit_DeleteKey(UInt key);
    void TxtEdit_DelSelChars();
    void TxtEdit_Paste(const cStr* text);
    void TxtEdit_InsStringAtCharPos(rCharPos at, const cStr* text);
    // Deletes characters range[0]..range[1] (1-based); NilI deletes nothing.
    void TxtEdit_DelCharNumRng(const Long range[2]);

    Int TxtEdit_DirFromKey(UInt key, Int verticalAllowed) const;
    void TxtEdit_Curs_Key(Int direction, bool extend, bool byWords);
    void TxtEdit_Mouse(const cUtil& view, const Point& where, int clickKind, bool extend);
    // One blink step; true when the caret's visibility changed.
    bool TxtEdit_IdleSel(const cUtil* view);
    bool TxtEdit_CaretVisible() const { return mCaretVisible; }

    void TxtEdit_CalcLineBreaks();
    void TxtEdit_VDateBndRect();
    void TxtEdit_Reset_BndRect(Int verticalAlignment);
    void TxtEdit_CalcSelRect();
    Int TxtEdit_NumSelRects() const { return mNumSelRects; }
    Rect TxtEdit_SelRect(Int i) const { return mSelRects[i]; }
    void TxtEdit_Draw(ZOV::DrawingContext& context, Int firstLine, Int lastLine) const;
    Rect TxtEdit_LineRectFromLineNum(Int line) const;
    Int TxtEdit_xLineOrigin(Long line) const;
    Int TxtEdit_xCoordFromCharPos(rCharPos p, Int line, Int mode) const;
    rCharPos TxtEdit_CharPosFromPt(Point p, bool beforeLineBreak) const;
    rCharPos TxtEdit_CharPosFromxCoord(Int x, Int line, bool beforeLineBreak) const;
    // The display line a position lies on.
    Int TxtEdit_LineOfPos(rCharPos p) const;
    // Width of a line's text without trailing line breaks.
    Int TxtEdit_LineTextWidth(Int line) const;
    // Last character of a line without trailing line breaks.
    Long TxtEdit_LineLastChar(Int line, bool dropLineBreaks) const;

    // Letters, digits and the underscore 1, the space 2, anything else 0.
    static Int TxtEdit_CharType(UInt c);

private:
    class cTxtEdLineBreaker;
    struct rLogicalLine {
        Long start, end;
    };

    UInt ch(Long index) const;
    // The width of characters first..last, from the ends of the whole text measured once.
    float width(Long first, Long last) const;
    void forgetWidths() { mEndsValid = false; }
    // After `removed` characters at 0-based offset `at` became `inserted` ones: without a line
    // break among them only the edited paragraph is measured again and the ends after it move.
    void widthsAfterEdit(Long at, Long removed, Long inserted, bool lineBreaks);
    Long gapOf(rCharPos p) const;
    rCharPos clampPos(rCharPos p) const;
    rCharPos posOnLine(Long gap, Int line) const;
    void charRange(Long index, bool byWords, rCharPos* start, rCharPos* end) const;
    void insertAt(rCharPos at, const cStr& text);
    void deleteChars(Long first, Long last);

    ZOV::TextLayoutManager& mLayout;
    rTInfo mTInfo;
    Rect mBndRect;
    Rect mDispRect;
    Rect mInsets;
    Int mLineHeight = 0;
    Int mAscent = 0;
    Int mDescent = 0;
    Int mWrapMode = 0;
    cStr* mText;
    std::vector<Long> mLineStarts;
    bool mEndsWithEmptyLine = false;
    Int mSelKind = 0;
    rCharPos mSelStart, mSelEnd;
    Int mNumSelRects = 0;
    Rect mSelRects[3]{};
    Long mBlinkTime = 0;
    bool mCaretVisible = false;
    ClickLoopHook mClickLoop = nullptr;
    std::vector<rLogicalLine> mLogicalLines;
    // Each character's end as the whole text is laid out on one line in the attributes' font.
    mutable std::vector<float> mEnds;
    mutable bool mEndsValid = false;
};
