// The in-place text editor of a view: one text engine placed in a cell, item or label, with
// validation by the field's edit metrics, an optional choice list, caret blink and clipboard.
// Without a host view it measures and draws text that is not being edited.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"
#include "core/undo/IUndoTextEditor.h"
#include "database/field/rEInfo.h"

class cChoicLst;
class cStr;
class cTxtEdit;
class cUtil;
namespace ZOV {
class DrawingContext;
class Point2D;
class TextLayoutManager;
}  // namespace ZOV

class cTE : public cObj, public IUndoTextEditor {
public:
    static constexpr Int kObjectType = 562;
    // Validation results.
    enum : Int { kErrNone = 0, kErrTooLong = 1, kErrLineBreak = 2, kErrNotNumber = 3 };

    cTE(ZOV::TextLayoutManager& layout, cUtil* host, const rTInfo& attrs, const rEInfo& metrics, Rect editor,
        Rect maximum, const cStr* text, Int selStart, Int selEnd);
    ~cTE() override;
    Int ObjectType() const override;

    // Grows the editor to fit its text.
    virtual void TE_ShrinkExpand_TERect();
    // Invalidates the host view's selection overlay.
    void invalidateEditor() override;
    // One step of a drag selection; true continues it.
    virtual bool TE_Dflt_ClickLoop(const Point& mouse, bool* scrolled);

    // Passes a click with its click count; true when the editor took it.
    virtual bool TE_Mouse(const ZOV::Point2D& where, Int clicks);
    virtual bool TE_Char(UInt c);
    virtual bool TE_KeyDown(UInt key);
    // Whether the key, typed now, would change the text: a character, Backspace or Delete, or a
    // line break in an editor that takes one. Command-key shortcuts and moves change nothing.
    bool TE_KeyEvent_CanMod(UInt key) const;
    // An arrow, Home or End key; true when the editor took it.
    virtual bool TE_Curs_Key(UInt key);
    // Non-zero when the editor keeps the key for itself (it moves the caret).
    virtual Int TE_Dir_From_Key(UInt key);
    // The edit metrics' wrap mode: 0 and -1 refuse line breaks.
    virtual Int TE_WrapMode() const;
    // The selected text; false when it is empty.
    virtual bool TE_Cpy_Sel_Str(cStr* out) const;
    virtual void drawInContext(ZOV::DrawingContext& context) const;

    void TE_Set_Sel(Int start, Int end);
    void TE_Get_Sel(Int* start, Int* end) override;
    void TE_Select_All();
    void TE_Activate(bool active);
    void TE_Act_Sel(bool show);
    void TE_Idle();
    bool TE_Replace_Sel_String(const cStr* text);
    void TE_Delete();
    void TE_Cut();
    void TE_Copy();
    void TE_Paste();
    void TE_Cpy_String(cStr& out) override;
    void TE_Set_TE_String(const cStr& text, Int start, Int end) override;
    void TE_Set_TE_String(const cStr* text, Int start, Int end);
    void TE_Set_Changed(bool changed) override { mModified = changed; }
    bool TE_Empty() const;
    Int TE_NumTxtLines() const;
    Int TE_Num_Logical_Lines() const;
    Int TE_Get_Sel_Logical_Line() const;
    // First and last character (1-based) of a display line; the count.
    Int TE_Get_Line_StartEnd_Chars(Int line, Int* first, Int* last, bool dropLineBreaks) const;
    Int TE_Line_Text_Width(Int line) const;

    void TE_Reset(Rect editor, Rect maximum, const rTInfo& attrs, const rEInfo& metrics, const cStr* text);
    void TE_Reset_TEInfo(const rTInfo& attrs, const rEInfo& metrics, bool recomputeHeight, bool invalidate);
    void TE_Set_TERect(Rect r);
    void TE_Set_MaxV(Rect r) { mMaxRect = r; }
    void TE_Reset_MaxV(Rect r);
    void TE_Map(const Rect& from, const Rect& to, bool invalidate);
    // Attaches a choice list (owned; a previous one is released).
    void TE_Set_TEChoicLst(cChoicLst* list);
    cChoicLst* TE_ChoicLst() const { return mChoicLst; }
    bool TE_PtIn_TEButton(Point p) const;
    void TE_Load_ClickLoop(bool (*hook)(const Point&, bool*));
    Int TE_Calc_TERect_Bottom() const;
    static Int TE_Calc_Hth(ZOV::TextLayoutManager& layout, const rTInfo* attrs, const rEInfo* metrics,
                           Rect box, const cStr* text);
    static void TE_Draw_TE_Text(ZOV::DrawingContext& context, const rTInfo& attrs, const rEInfo& metrics,
                                Rect box, Rect clip, bool centre, const cStr* text);
    void TE_Draw_Text(ZOV::DrawingContext& context, bool centre) const;
    static void TE_Draw_Text(ZOV::DrawingContext& context, const rTInfo& attrs, Int hOffset, Int baseline,
                             Rect box, Rect clip, const cStr* text);
    // A text that begins with a number and is wider than available (in the layout's current font)
    // becomes what of it can be read whole: the number with the words after it that fit (not for
    // a date or a time), else as many "#" as fit. False, and the text untouched, for any other text.
    static bool TE_Fit_Number_Text(ZOV::TextLayoutManager& layout, float available, cStr* text);

    const rTInfo& tInfo() const;
    const rEInfo& TE_EInfo() const { return mEInfo; }
    cUtil* TE_Host() const { return mHost; }
    cTxtEdit& TE_Engine() const { return *mEngine; }
    Rect TE_TERect() const { return mTERect; }
    Rect TE_MaxRect() const { return mMaxRect; }
    Rect TE_VRect() const { return mVRect; }
    bool TE_Active() const { return mActive; }
    bool TE_SelShown() const { return mSelShown; }
    bool TE_Modified() const { return mModified; }
    Int TE_ErrCd() const { return mErrCd; }
    Int TE_FailCount() const { return mFailCount; }
    // What a replacement of the selection by text would give: one of the validation results.
    Int TE_Vdate_Text(const cStr& text);

protected:
    // A subclass without a host of its own (the view-base tests' stand-in).
    explicit cTE(ZOV::TextLayoutManager& layout);

private:
    void TE_Calc_DRect_and_VRect();
    // Keeps of a text being drawn only what shows whole: a number as TE_Fit_Number_Text makes it,
    // and the lines that fit the editor's height (the first always).
    void TE_Keep_Whole_Text(ZOV::TextLayoutManager& layout);
    void TE_VDate_Color_For_Edit();
    bool TE_Vdate_Text_Contents(const cStr& text) const;
    void afterChange();
    static bool TE_Hk_Dflt_ClickLoop(const Point& mouse, bool* scrolled);

    rEInfo mEInfo;
    cUtil* mHost = nullptr;
    cTxtEdit* mEngine = nullptr;
    cChoicLst* mChoicLst = nullptr;
    Rect mTERect{0, 0, 0, 0};
    Rect mMaxRect{0, 0, 0, 0};
    Rect mVRect{0, 0, 0, 0};
    bool mActive = false;
    bool mSelShown = false;
    Int mErrCd = 0;
    Int mFailCount = 0;
    bool mModified = false;
};

// The editor that is editing, or null.
extern cTE* CurTE;

// The current editor's claim on a key: 0 when there is no editor or it leaves the key alone.
Int CUR_TE_DIR_FROM_KEY(UInt key);
// True when there is a current editor and its text changed.
bool CUR_TE_Mod();
// The current editor's whole text; empty when none is open.
void CurTE_Cpy_String(cStr* out);
