/*
 * Ties one cTxtEdit engine to a rectangle in a view and puts the field's rules around it. Keys,
 * clicks and clipboard text come in here, typed and pasted text is checked against the edit
 * metrics, and the engine then changes its characters, line breaks and selection. After an
 * insertion the editor grows if the lines need it and the host is asked to redraw. CurTE names the
 * editor whose selection is showing, and the engine's drag hook finds its editor through it. A new
 * rectangle, metrics or choice list reaches the engine through TE_Calc_DRect_and_VRect.
 */
#include "viewengine/text/cTE.h"

#include <algorithm>

#include "core/clip/Scrap.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/host/IUtilViewHost.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/text/cTxtEdit.h"
#include "viewengine/view/cUtil.h"

// Does not own the editor. TE_Act_Sel sets it when an editor shows its selection and clears it
// when that same editor hides it; the destructor clears it too, so it does not dangle.
cTE* CurTE = nullptr;

namespace {

constexpr Int kCommandKey = 55;
constexpr Int kShiftKey = 56;
// The furthest offset TE_Select_All reaches: in a text of 40000 characters the selection ends at
// 32000.
constexpr Int kTEMaxSel = 32000;

// The engine's wrap mode for the edit metrics' one.
Int EngineWrap(Int wrap) {
    // 0 gives one unbroken line, 1 lets the engine move or cut words at the width, 2 leaves words
    // whole. Modes -1 and 1 are laid out alike; they differ in TE_Vdate_Text, which refuses line
    // breaks below 1.
    switch (wrap) {
    case -1:
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

ICommandChainHost* Shell() { return CommandChainHost_Get(); }

}  // namespace

cTE::cTE(ZOV::TextLayoutManager& layout, cUtil* host, const rTInfo& attrs, const rEInfo& metrics, Rect editor,
         Rect maximum, const cStr* text, Int selStart, Int selEnd)
    : mEInfo(metrics), mHost(host), mTERect(editor), mMaxRect(maximum) {
    // The engine starts with empty insets and an ascent of 0, because TE_Calc_DRect_and_VRect,
    // called next, works out the real ones from the metrics.
    mEngine = new cTxtEdit(layout, attrs, editor, Rect{0, 0, 0, 0}, metrics.lineHeight, 0,
                           EngineWrap(metrics.lineBreaks), text);
    TE_Calc_DRect_and_VRect();
    mEngine->TxtEdit_Load_ClickLoop(&cTE::TE_Hk_Dflt_ClickLoop);
    // A negative start, or one past the end, leaves the engine's initial selection in place.
    // TE_Calc_Hth and TE_Draw_TE_Text pass -1 and have no host either.
    if (selStart >= 0 && selStart <= selEnd && mHost) TE_Set_Sel(selStart, selEnd);
    if (mHost) TE_VDate_Color_For_Edit();
}

cTE::cTE(ZOV::TextLayoutManager& layout)
    : cTE(layout, nullptr, rTInfo(), rEInfo(), NullRect, NullRect, nullptr, -1, -1) {}

cTE::~cTE() {
    // CurTE is cleared first, so that no call through it can reach this editor once the list and
    // the engine are released.
    if (CurTE == this) CurTE = nullptr;
    if (mChoicLst) {
        mChoicLst->ChoicLst_Detach();
        DISP_Obj(mChoicLst);
    }
    DISP_Obj(mEngine);
}

Int cTE::ObjectType() const { return kObjectType; }

const rTInfo& cTE::tInfo() const { return mEngine->TxtEdit_TInfo(); }

// Derives the layout from mTERect, mMaxRect, the margins and the list button. display is the
// engine's rectangle, one pixel inside the margins and short of the button; mVRect is the part
// that may be painted, limited to mMaxRect less a pixel on each side. Until this runs, a change to
// those inputs does not reach the line breaks or the selection rectangles.
void cTE::TE_Calc_DRect_and_VRect() {
    const Rect& m = mEInfo.margins;
    const Int button = mChoicLst ? cChoicLst::ChoicLst_Butt_Width() : 0;
    Rect display{Int(mTERect.top + m.top + 1), Int(mTERect.left + m.left + 1),
                 Int(mTERect.bottom - m.bottom - 1), Int(mTERect.right - m.right - 1 - button)};
    Rect view = display;
    view.right = Int(mTERect.right - m.right);
    Rect limit = mMaxRect;
    INSET_RECT(&limit, 1, 1);
    if (!SECT_RECT(view, limit, &mVRect)) mVRect = NullRect;
    Rect buttonRect;
    if (mChoicLst && mChoicLst->ChoicLst_Get_ButtRect(&buttonRect)) mVRect.right = buttonRect.left;
    // The insets take back the margin and the extra pixel already used by display, so the first
    // baseline lands at mTERect.top + baseline. With top 100, margin 2 and baseline 11, display
    // starts at 103, the inset is 8 and the baseline is at 111.
    const Rect insets{Int(mEInfo.baseline - 1 - m.top), Int(mEInfo.hInset - 1 - m.left),
                      Int(mEInfo.lineHeight - mEInfo.baseline + m.top), Int(mEInfo.hInset - 1 - m.right)};
    // The metrics go before the bounds: TxtEdit_Set_BndRect breaks the lines and places the
    // selection, and both steps read the wrap mode and line height stored here.
    mEngine->TxtEdit_Set_EInfo(mEInfo.lineHeight, insets.top, EngineWrap(mEInfo.lineBreaks));
    mEngine->TxtEdit_Set_BndRect(display, insets);
}

// drawInContext fills the field with white, where white text would vanish, so the engine's copy of
// the attributes is turned black. A null colour is left alone. The lines need no new breaking,
// since colour does not alter widths.
void cTE::TE_VDate_Color_For_Edit() {
    rTInfo attrs = mEngine->TxtEdit_TInfo();
    if (!attrs.color.IsNull() && attrs.color == cZOVColor::white) {
        attrs.color = cZOVColor::black;
        mEngine->TxtEdit_Set_TInfo(attrs);
    }
}

void cTE::invalidateEditor() {
    if (mHost) mHost->host().invalidateSelectionOverlay();
}

// The engine's hook is a plain function pointer with no object attached, so the editor is found
// through CurTE. With no current editor the drag simply goes on.
bool cTE::TE_Hk_Dflt_ClickLoop(const Point& mouse, bool* scrolled) {
    return CurTE ? CurTE->TE_Dflt_ClickLoop(mouse, scrolled) : true;
}

// The base editor does not scroll. An override that does must set scrolled, which makes the engine
// reselect even when the mouse is over the same position.
bool cTE::TE_Dflt_ClickLoop(const Point&, bool* scrolled) {
    if (scrolled) *scrolled = false;
    return true;
}

void cTE::TE_Load_ClickLoop(bool (*hook)(const Point&, bool*)) { mEngine->TxtEdit_Load_ClickLoop(hook); }

// An empty text still counts as one line. The 2 is the pixel that display leaves above and below:
// top 10, no margins and 3 lines of 12 give 10 + 36 + 2 = 48. The sum is formed in Long and cut to
// MaxI, so the cast to Int cannot overflow.
Int cTE::TE_Calc_TERect_Bottom() const {
    const Long lines = std::max<Int>(mEngine->TxtEdit_NumLines(), 1);
    const Long bottom =
        Long(mTERect.top) + mEInfo.margins.top + mEInfo.margins.bottom + lines * mEInfo.lineHeight + 2;
    return Int(std::min<Long>(bottom, MaxI));
}

void cTE::TE_ShrinkExpand_TERect() {
    const Int bottom = TE_Calc_TERect_Bottom();
    // Growth only: when lines are deleted the rectangle keeps its height. TE_Reset_TEInfo can also
    // make it shorter.
    if (bottom <= mTERect.bottom) return;
    mTERect.bottom = bottom;
    TE_Calc_DRect_and_VRect();
    invalidateEditor();
}

// Hiding the old selection clears CurTE as well; it is set again at the end if the editor is
// active, so an inactive editor ends with its selection changed but hidden. Equal offsets make a
// caret (kind 1), others a range (kind 2), and the engine limits both to the text.
void cTE::TE_Set_Sel(Int start, Int end) {
    if (mSelShown) TE_Act_Sel(false);
    const cTxtEdit::rCharPos a = mEngine->TxtEdit_PosFromOffset(start);
    const cTxtEdit::rCharPos b = mEngine->TxtEdit_PosFromOffset(end);
    mEngine->TxtEdit_SetSel(start == end ? 1 : 2, a, b);
    if (mActive) TE_Act_Sel(true);
}

void cTE::TE_Get_Sel(Int* start, Int* end) { mEngine->TxtEdit_GetSel(start, end); }

void cTE::TE_Select_All() {
    TE_Set_Sel(0, Int(std::min<Long>(kTEMaxSel, mEngine->TxtEdit_NumChars())));
    invalidateEditor();
}

void cTE::TE_Activate(bool active) {
    if (active == mActive) return;
    mActive = active;
    TE_Act_Sel(active);
}

// Hiding clears CurTE only if it is this editor, so a late hide by the previous editor cannot drop
// the one that has taken over.
void cTE::TE_Act_Sel(bool show) {
    mSelShown = show;
    if (show)
        CurTE = this;
    else if (CurTE == this)
        CurTE = nullptr;
    invalidateEditor();
}

// Needs to be called again and again: the engine answers true when enough ticks have passed for
// the caret to flip, and a redraw is requested just then.
void cTE::TE_Idle() {
    if (mEngine->TxtEdit_IdleSel(mHost)) invalidateEditor();
}

// Judges the text as it would be after the replacement, on a copy: the selection is cut out, the
// new text put in and the outcome tested as a whole. Kinds outside 1 to 4 accept anything, and an
// empty outcome passes, so a number field can be cleared.
bool cTE::TE_Vdate_Text_Contents(const cStr& text) const {
    const Int kind = mEInfo.entryKind;
    if (kind < 1 || kind > 4) return true;
    if (text.Str_Length() == 1 && text.Str_Chr_At_Pos(0) == 8) return true;
    Int s = 0, e = 0;
    mEngine->TxtEdit_GetSel(&s, &e);
    cStr result(&mEngine->TxtEdit_Text());
    // Str_Delete removes the end position too, hence e - 1: a selection from 2 to 5 covers
    // positions 2, 3 and 4.
    result.Str_Delete(s, e - 1);
    result.Str_Insert(&text, s);
    if (result.Str_Empty()) return true;
    if (kind <= 2) {
        if (result.Str_IsNumber(kind == 2)) return true;
        // A number being typed: a lone minus or decimal mark is accepted while a digit can
        // still follow it.
        cStr completed(result);
        completed.Str_Cat("0");
        return completed.Str_IsNumber(kind == 2);
    }
    return result.Str_IsDouble(kind == 4);
}

// Changes nothing but mErrCd. The first rule broken gives the code, so a text that is both too
// long and not a number reports kErrTooLong. Selected characters are taken off the count because
// they will be replaced: 8 characters with 3 selected and 6 arriving make 11, over a limit of 10.
Int cTE::TE_Vdate_Text(const cStr& text) {
    Int s = 0, e = 0;
    mEngine->TxtEdit_GetSel(&s, &e);
    if (mEngine->TxtEdit_NumChars() - (e - s) + text.Str_Length() > mEInfo.maxChars)
        mErrCd = kErrTooLong;
    else if (mEInfo.lineBreaks < 1 && text.Str_Chr(cTxtEdit::kLineBreak) >= 0)
        mErrCd = kErrLineBreak;
    else if (!TE_Vdate_Text_Contents(text))
        mErrCd = kErrNotNumber;
    else
        mErrCd = kErrNone;
    return mErrCd;
}

// Must follow the engine's edit, because the growth is worked out from the engine's new line
// count.
void cTE::afterChange() {
    mModified = true;
    TE_ShrinkExpand_TERect();
}

// Passes a typed character through the choice list, the validation and then the engine. False
// means it was not used: either Command was down or the validation refused it.
bool cTE::TE_Char(UInt c) {
    if (CUREVENT_KEY_DOWN(kCommandKey)) return false;
    if (mChoicLst && mChoicLst->ChoicLst_Char()) return true;
    TE_VDate_Color_For_Edit();
    cStr one;
    one.Str_Insert_Char(0, c);
    if (TE_Vdate_Text(one) != kErrNone) {
        // The first and second refusals in a row beep; the third goes to the shell as an error
        // code instead and starts the count again. An accepted character also resets it.
        if (++mFailCount >= 3) {
            if (ICommandChainHost* shell = Shell()) shell->UApp_TE_Report_TEErrCd(this, mErrCd);
            mFailCount = 0;
        } else {
            Sys_Beep();
        }
        return false;
    }
    mFailCount = 0;
    // The shell hears of the key before the edit, while the engine still holds the old text and
    // selection.
    if (ICommandChainHost* shell = Shell()) shell->UApp_TE_Key(this);
    if (mHost) SHOWHIDE_CURSOR(false);
    mEngine->TxtEdit_Char(c);
    afterChange();
    if (mChoicLst) mChoicLst->ChoicLst_PostedChar();
    invalidateEditor();
    return true;
}

bool cTE::TE_KeyEvent_CanMod(UInt key) const {
    if (CUREVENT_KEY_DOWN(kCommandKey)) return false;
    if (key == 8 || key == 127) return true;
    if (key == 13 || key == 3) return mEInfo.lineBreaks > 0;
    return key >= 32;
}

bool cTE::TE_KeyDown(UInt key) {
    if (CUREVENT_KEY_DOWN(kCommandKey)) return false;
    TE_VDate_Color_For_Edit();
    if (!mHost) return false;
    if (key == 13 || key == 3) {
        // Without line breaks allowed, Return is swallowed: the text stays as it is, yet the key
        // counts as handled.
        if (mEInfo.lineBreaks <= 0) {
            if (mModified) invalidateEditor();
            return true;
        }
        // Enter is taken as Return, so the control character 3 never reaches a stored text. A
        // line break counts against the maximum length like any typed character.
        constexpr UInt kReturn = 13;
        cStr one;
        one.Str_Insert_Char(0, kReturn);
        if (TE_Vdate_Text(one) == kErrTooLong) {
            Sys_Beep();
            return true;
        }
        if (ICommandChainHost* shell = Shell()) shell->UApp_TE_Key(this);
        mEngine->TxtEdit_Char(kReturn);
    } else if (key == 8 || key == 127) {
        if (ICommandChainHost* shell = Shell()) shell->UApp_TE_Key(this);
        mEngine->TxtEdit_DeleteKey(key);
    } else {
        return false;
    }
    afterChange();
    invalidateEditor();
    return true;
}

// The choice list has first claim on the key. The engine takes the wrap mode as permission to move
// between lines, so in mode 0 the vertical keys are claimed only with Shift down.
Int cTE::TE_Dir_From_Key(UInt key) {
    Int direction = mChoicLst ? mChoicLst->ChoicLst_Dir_From_Key(key) : 0;
    if (direction == 0) direction = mEngine->TxtEdit_DirFromKey(key, EngineWrap(mEInfo.lineBreaks));
    return direction;
}

bool cTE::TE_Curs_Key(UInt key) {
    const Int direction = TE_Dir_From_Key(key);
    if (direction == 0) return false;
    if (mChoicLst && mChoicLst->ChoicLst_Curs_Key(direction, key)) return true;
    // Shift extends the selection and Command moves by words.
    mEngine->TxtEdit_Curs_Key(direction, CUREVENT_KEY_DOWN(kShiftKey), CUREVENT_KEY_DOWN(kCommandKey));
    invalidateEditor();
    return true;
}

Int cTE::TE_WrapMode() const { return mEInfo.lineBreaks; }

// The list button is tested before the text. A click inside mTERect but on neither, such as on a
// margin, still returns true although the selection does not move.
bool cTE::TE_Mouse(const ZOV::Point2D& where, Int clicks) {
    const Point p = where.legacyPointValue();
    if (!PT_IN_RECT(p, mTERect)) return false;
    if (ICommandChainHost* shell = Shell()) shell->UApp_TE_Mouse(this);
    if (mChoicLst && mChoicLst->ChoicLst_PtIn_Button(p)) {
        mChoicLst->ChoicLst_Show();
    } else if (mHost && PT_IN_RECT(p, mVRect)) {
        mEngine->TxtEdit_Mouse(*mHost, p, clicks, CUREVENT_KEY_DOWN(kShiftKey));
    }
    return true;
}

// A refusal is reported at once here, not at the third failure as in TE_Char. The engine's paste
// removes the selection before inserting, which is what TE_Vdate_Text counted on.
bool cTE::TE_Replace_Sel_String(const cStr* text) {
    if (!mHost || !text) return false;
    if (TE_Vdate_Text(*text) != kErrNone) {
        if (ICommandChainHost* shell = Shell()) shell->UApp_TE_Report_TEErrCd(this, mErrCd);
        return false;
    }
    mEngine->TxtEdit_Paste(text);
    afterChange();
    invalidateEditor();
    return true;
}

bool cTE::TE_Cpy_Sel_Str(cStr* out) const {
    if (!out) return false;
    Int s = 0, e = 0;
    mEngine->TxtEdit_GetSel(&s, &e);
    if (e <= s) {
        out->Str_Cpy("");
        return false;
    }
    // Selection offsets are gaps between characters, so s is also the zero-based position of the
    // first selected one: 2 to 5 copies three characters from position 2.
    out->Str_Cpy(&mEngine->TxtEdit_Text(), s, e - s);
    return !out->Str_Empty();
}

void cTE::TE_Delete() {
    TE_VDate_Color_For_Edit();
    mEngine->TxtEdit_DelSelChars();
    mModified = true;
    invalidateEditor();
}

void cTE::TE_Copy() {
    cStr selected;
    TE_Cpy_Sel_Str(&selected);
    if (!OPEN_SCRAP()) {
        Sys_Beep();
        W_Bug("TE_Copy - FAILED to Open Scrap");
        return;
    }
    // The scrap is open from here on, so a failure to empty it still runs down to CLOSE_SCRAP.
    if (!EMPTY_SCRAP()) {
        Sys_Beep();
        W_Bug("TE_Copy - FAILED to Empty Scrap");
    } else if (!selected.Str_Empty()) {
        selected.Str_Put_Scrap();
    }
    if (!CLOSE_SCRAP()) {
        Sys_Beep();
        W_Bug("TE_Copy - FAILED to Close Scrap");
    }
}

void cTE::TE_Cut() {
    // The copy comes first because the deletion removes the selection it reads.
    TE_Copy();
    TE_Delete();
}

void cTE::TE_Paste() {
    cStr text;
    if (!text.Str_FindScrap()) return;
    if (!OPEN_SCRAP()) {
        Sys_Beep();
        W_Bug("TE_Paste - FAILED to Open Scrap");
        return;
    }
    if (!text.Str_Get_Scrap()) {
        Sys_Beep();
        W_Bug("TE_Paste - FAILED to Get Scrap");
    } else {
        // Other programs end lines with CR LF or LF; the editor knows only CR.
        text.Str_Convert_CRLF_To_CR();
        text.Str_Replace_Char(10, cTxtEdit::kLineBreak);
        TE_VDate_Color_For_Edit();
        TE_Replace_Sel_String(&text);
    }
    if (!CLOSE_SCRAP()) {
        Sys_Beep();
        W_Bug("TE_Paste - FAILED to Close Scrap");
    }
    if (mChoicLst) mChoicLst->ChoicLst_PostedChar();
}

void cTE::TE_Cpy_String(cStr& out) { out.Str_Cpy(&mEngine->TxtEdit_Text()); }

void cTE::TE_Set_TE_String(const cStr& text, Int start, Int end) { TE_Set_TE_String(&text, start, end); }

// Replaces the whole text without validation and leaves mModified alone; TE_Set_Changed controls
// that. TxtEdit_Set_Text drops the selection, so the new one has to be set after it.
void cTE::TE_Set_TE_String(const cStr* text, Int start, Int end) {
    mEngine->TxtEdit_Set_Text(text);
    TE_Set_Sel(start, end);
    TE_ShrinkExpand_TERect();
    invalidateEditor();
}

bool cTE::TE_Empty() const { return mEngine->TxtEdit_NumChars() == 0; }

Int cTE::TE_NumTxtLines() const { return mEngine->TxtEdit_NumLines(); }

Int cTE::TE_Num_Logical_Lines() const { return mEngine->TxtEdit_NumLogicalLines(); }

Int cTE::TE_Get_Sel_Logical_Line() const { return mEngine->TxtEdit_GetSelectedLogicalLine(); }

Int cTE::TE_Get_Line_StartEnd_Chars(Int line, Int* first, Int* last, bool dropLineBreaks) const {
    if (line < 1 || line > mEngine->TxtEdit_NumLines()) {
        if (first) *first = 0;
        if (last) *last = 0;
        return 0;
    }
    const Long start = mEngine->TxtEdit_LineStart(line);
    const Long end = mEngine->TxtEdit_LineLastChar(line, dropLineBreaks);
    if (first) *first = Int(start);
    if (last) *last = Int(end);
    return Int(std::max<Long>(end - start + 1, 0));
}

Int cTE::TE_Line_Text_Width(Int line) const { return mEngine->TxtEdit_LineTextWidth(line); }

// Setting the text breaks it at the old width; TE_Calc_DRect_and_VRect then breaks it again for
// the new rectangles and metrics. The caret is put at the start because the new text dropped the
// selection. mModified keeps its value.
void cTE::TE_Reset(Rect editor, Rect maximum, const rTInfo& attrs, const rEInfo& metrics, const cStr* text) {
    mTERect = editor;
    mMaxRect = maximum;
    mEInfo = metrics;
    mEngine->TxtEdit_Set_TInfo(attrs);
    mEngine->TxtEdit_Set_Text(text);
    TE_Calc_DRect_and_VRect();
    if (mHost) TE_VDate_Color_For_Edit();
    TE_Set_Sel(0, 0);
    invalidateEditor();
}

void cTE::TE_Reset_TEInfo(const rTInfo& attrs, const rEInfo& metrics, bool recomputeHeight, bool invalidate) {
    if (invalidate) invalidateEditor();
    mEInfo = metrics;
    mEngine->TxtEdit_Set_TInfo(attrs);
    TE_Calc_DRect_and_VRect();
    if (recomputeHeight) {
        // The height depends on the line count, which is known only after the first layout with
        // the new metrics. The second layout then uses the new bottom.
        mTERect.bottom = TE_Calc_TERect_Bottom();
        TE_Calc_DRect_and_VRect();
    }
    mEngine->TxtEdit_CalcSelRect();
    if (invalidate) invalidateEditor();
}

void cTE::TE_Set_TERect(Rect r) {
    mTERect = r;
    TE_Calc_DRect_and_VRect();
}

// Applies the limit at once, whereas TE_Set_MaxV stores it for the next layout.
void cTE::TE_Reset_MaxV(Rect r) {
    mMaxRect = r;
    TE_Calc_DRect_and_VRect();
}

// Scales the two rectangles but not the metrics or the font, so the text keeps its size and is
// broken anew for the new width.
void cTE::TE_Map(const Rect& from, const Rect& to, bool invalidate) {
    if (invalidate) invalidateEditor();
    MAP_RECT(mTERect, from, to, &mTERect);
    MAP_RECT(mMaxRect, from, to, &mMaxRect);
    TE_Calc_DRect_and_VRect();
    if (invalidate) invalidateEditor();
}

void cTE::TE_Set_TEChoicLst(cChoicLst* list) {
    // Setting the same list again must do nothing: going on would release it and then keep a
    // pointer to it.
    if (list == mChoicLst) return;
    if (mChoicLst) {
        mChoicLst->ChoicLst_Detach();
        DISP_Obj(mChoicLst);
    }
    mChoicLst = list;
    // The button takes width away from the text, so the lines may now break elsewhere.
    TE_Calc_DRect_and_VRect();
}

bool cTE::TE_PtIn_TEButton(Point p) const { return mChoicLst && mChoicLst->ChoicLst_PtIn_Button(p); }

// Lays the text out in a temporary editor without a host. The width of box decides the line breaks
// and its height plays no part: two lines of 12 without margins give 24 + 2 - 1 = 25.
Int cTE::TE_Calc_Hth(ZOV::TextLayoutManager& layout, const rTInfo* attrs, const rEInfo* metrics, Rect box,
                     const cStr* text) {
    if (!attrs || !metrics) return 0;
    cTE measure(layout, nullptr, *attrs, *metrics, box, box, text, -1, -1);
    return Int(measure.TE_Calc_TERect_Bottom() - 1 - box.top);
}

namespace {

bool IsDigit(UInt c) { return c >= '0' && c <= '9'; }

bool IsLineBreak(UInt c) { return c == 13 || c == 10; }

bool OneOf(UInt c, const cStr& set) {
    for (Long i = 0; i < set.Str_Length(); ++i)
        if (set.Str_Chr_At_Pos(i) == c) return true;
    return false;
}

// Signs, brackets and currency signs a number may begin with.
bool NumberLead(UInt c) {
    return c == '-' || c == '+' || c == '(' || c == 0x2212 || c == '$' || c == 0x20AC || c == 0xA3 ||
           c == 0xA5 || OneOf(c, cNumLib::mNegativeSign) || OneOf(c, cNumLib::mOpenParen);
}

// What may stand between and after the digits of a number, a date or a time.
bool NumberPart(UInt c) {
    return IsDigit(c) || c == '.' || c == ',' || c == '\'' || c == ':' || c == '/' || c == '-' || c == '%' ||
           c == ')' || OneOf(c, cNumLib::mDecPt) || OneOf(c, cNumLib::mPercentSign) ||
           OneOf(c, cNumLib::mCloseParen);
}

// The length of the number a text begins with (0 when it does not begin with one). plain is
// false for a date or a time, whose following words (a time of day, AM or PM) are part of it.
Long LeadingNumber(const cStr& text, bool* plain) {
    // "1250 kg" gives 4. "12/05/2024 10:30" gives 10 with plain false. "12abc" gives 0, because
    // something other than a space ends the number.
    const Long n = text.Str_Length();
    Long i = 0;
    while (i < n && i < 3 && NumberLead(text.Str_Chr_At_Pos(i))) ++i;
    if (i >= n || !IsDigit(text.Str_Chr_At_Pos(i))) return 0;
    *plain = true;
    for (; i < n; ++i) {
        const UInt c = text.Str_Chr_At_Pos(i);
        // A thousands separator may be a space: it belongs to the number between two digits.
        if (OneOf(c, cNumLib::mThouSep) && i > 0 && IsDigit(text.Str_Chr_At_Pos(i - 1)) && i + 1 < n &&
            IsDigit(text.Str_Chr_At_Pos(i + 1)))
            continue;
        if (!NumberPart(c)) break;
        if (c == ':' || c == '/' || (c == '-' && i > 0 && IsDigit(text.Str_Chr_At_Pos(i - 1))))
            *plain = false;
    }
    if (i < n && text.Str_Chr_At_Pos(i) != ' ') return 0;
    return i;
}

float Width(ZOV::TextLayoutManager& layout, const cStr& text, Long length) {
    return length > 0 ? layout.stringLineWidth(text, 0, ULong(length)) : 0.0f;
}

}  // namespace

bool cTE::TE_Fit_Number_Text(ZOV::TextLayoutManager& layout, float available, cStr* text) {
    if (!text) return false;
    bool plain = true;
    const Long number = LeadingNumber(*text, &plain);
    if (number == 0) return false;
    const Long n = text->Str_Length();
    for (Long i = 0; i < n; ++i)
        if (IsLineBreak(text->Str_Chr_At_Pos(i))) return false;
    if (Width(layout, *text, n) <= available) return false;
    // The longest run of whole words after the number that still fits.
    if (plain) {
        // In "1250 kg net" the candidates are 7 ("1250 kg") and then 4 ("1250"), the places where
        // a space follows a word. A text that is nothing but the number has no candidate and goes
        // on to the "#" signs.
        for (Long kept = n - 1; kept >= number; --kept) {
            const bool wordEnd = text->Str_Chr_At_Pos(kept) == ' ' && text->Str_Chr_At_Pos(kept - 1) != ' ';
            if (!wordEnd || Width(layout, *text, kept) > available) continue;
            cStr shown;
            shown.Str_Cpy(text, 0, kept);
            text->Str_Cpy(&shown);
            return true;
        }
    }
    static const cStr kHash("#");
    const float hash = layout.stringLineWidth(kHash, 0, 1);
    // 50 pixels at 8 for each "#" give 6 signs, and 255 is the most. With no room for even one the
    // text becomes empty, and the answer is still true.
    const Long count = hash > 0 && available >= hash ? std::min<Long>(Long(available / hash), 255) : 0;
    text->Str_Cpy("");
    for (Long i = 0; i < count; ++i) text->Str_Cat("#");
    return true;
}

void cTE::TE_Keep_Whole_Text(ZOV::TextLayoutManager& layout) {
    cStr text(mEngine->TxtEdit_Text());
    const Rect disp = mEngine->TxtEdit_BndRect(), insets = mEngine->TxtEdit_Insets();
    // TE_Fit_Number_Text measures in the layout's current font, so the engine's must be set first.
    // TE_Draw_TE_Text restores the layout afterwards.
    layout.setFontInfo(mEngine->TxtEdit_TInfo());
    if (TE_Fit_Number_Text(layout, float(disp.right - disp.left - insets.left - insets.right), &text)) {
        mEngine->TxtEdit_Set_Text(&text);
        return;
    }
    const Int lines = mEngine->TxtEdit_NumLines(), height = mEngine->TxtEdit_LineHeight();
    if (lines < 2 || height < 1) return;
    // Counts whole lines, at least one: a height of 40 with lines of 12 holds 3.
    const Int fit = Int(std::clamp<Long>((Long(disp.bottom) - disp.top) / height, 1, lines));
    if (fit == lines) return;
    // The end of a line is the 1-based position after it, so one less is the number of characters
    // to keep. Line breaks at the cut are dropped, or the shortened text would end in an extra
    // empty line.
    Long end = mEngine->TxtEdit_LineEnd(fit) - 1;
    while (end > 0 && IsLineBreak(text.Str_Chr_At_Pos(end - 1))) --end;
    cStr kept;
    kept.Str_Cpy(&text, 0, end);
    mEngine->TxtEdit_Set_Text(&kept);
}

void cTE::TE_Draw_TE_Text(ZOV::DrawingContext& context, const rTInfo& attrs, const rEInfo& metrics, Rect box,
                          Rect clip, bool centre, const cStr* text) {
    if (!text || text->Str_Empty()) return;
    cTE drawn(context, nullptr, attrs, metrics, box, clip, text, -1, -1);
    {
        ZOV::TextLayoutManager::StateSaver saved(context);
        drawn.TE_Keep_Whole_Text(context);
    }
    drawn.TE_Draw_Text(context, centre);
}

void cTE::TE_Draw_Text(ZOV::DrawingContext& context, bool centre) const {
    if (mEngine->TxtEdit_NumChars() == 0 || Empty_Rect(mVRect)) return;
    ZOV::TextLayoutManager::StateSaver saved(context);
    context.clipToRectangle(ZOV::Rectangle(mVRect));
    // Moves the engine's display rectangle even though this method is const, which is possible
    // because the engine is held by pointer.
    if (centre) mEngine->TxtEdit_Reset_BndRect(1);
    mEngine->TxtEdit_Draw(context, 1, mEngine->TxtEdit_NumLines());
    // Centring is for this drawing only: hit testing keeps the stored alignment.
    if (centre) mEngine->TxtEdit_VDateBndRect();
}

void cTE::TE_Draw_Text(ZOV::DrawingContext& context, const rTInfo& attrs, Int hOffset, Int baseline, Rect box,
                       Rect clip, const cStr* text) {
    if (!text || text->Str_Empty()) return;
    Rect area;
    if (!SECT_RECT(box, clip, &area)) return;
    ZOV::TextLayoutManager::StateSaver saved(context);
    context.clipToRectangle(ZOV::Rectangle(area));
    context.setFontInfo(attrs);
    cStr shown(*text);
    // Centred text may use the whole box; otherwise one hOffset is taken off. For a box from 10 to
    // 110 and hOffset 4 that leaves 96, and a right-aligned text 40 wide starts at 110 - 4 - 40 =
    // 66.
    TE_Fit_Number_Text(context, float(Long(box.right) - box.left - (attrs.hAlign == 0 ? 0 : hOffset)),
                       &shown);
    if (shown.Str_Empty()) return;
    text = &shown;
    const Int width = Int(context.stringLineWidth(*text, 0, ULong(text->Str_Length())) + 0.5f);
    Long x;
    switch (attrs.hAlign) {
    case 0:
        x = RND_DIV(Long(box.left) + box.right - width - 1, 2);
        break;
    case 1:
        x = box.right - hOffset - width;
        break;
    default:
        x = box.left + hOffset;
        break;
    }
    context.drawStringLineAtPoint(*text, ZOV::Point2D(float(x), float(box.top + baseline)));
}

// Paints from back to front: white ground, text, list button, then caret or highlight, where an
// editor without a host stops short. The caret needs both mSelShown and the visible half of the
// engine's blink.
void cTE::drawInContext(ZOV::DrawingContext& context) const {
    ZOV::TextLayoutManager::StateSaver saved(context);
    context.clipToRectangle(ZOV::Rectangle(mMaxRect));
    context.setColor(ZOV::cColor::white);
    context.fillRectangle(ZOV::Rectangle(mVRect));
    if (!TE_Empty()) TE_Draw_Text(context, false);
    if (mChoicLst) mChoicLst->ChoicLst_Draw_Button(context);
    if (!mHost) return;
    const cTxtEdit& engine = *mEngine;
    if (engine.TxtEdit_SelKind() == 1) {
        if (mSelShown && engine.TxtEdit_CaretVisible()) {
            context.setColor(ZOV::cColor::black);
            context.fillRectangle(ZOV::Rectangle(engine.TxtEdit_SelRect(0)));
        }
    } else if (engine.TxtEdit_SelKind() == 2 && mSelShown) {
        const bool active = mHost->host().isActive();
        if (const ZOV::cColor* colour = ZOV::selectionOverlayColor(active)) context.setColor(*colour);
        context.setGlobalAlpha(ZOV::selectionOverlayAlpha(false));
        // One shape, so that where the rectangles meet nothing is filled twice; multiplied, so
        // that the text under it stays dark.
        context.setBlendMode(ZOV::BlendMode::multiply);
        auto area = ZOV::RetainPointer<ZOV::cRectangleSet>::Adopt(new ZOV::cRectangleSet);
        for (Int i = 0; i < engine.TxtEdit_NumSelRects(); ++i)
            area->unionWithRectangle(ZOV::Rectangle(engine.TxtEdit_SelRect(i)));
        context.fillGeometry(*area);
    }
}

Int CUR_TE_DIR_FROM_KEY(UInt key) { return CurTE ? CurTE->TE_Dir_From_Key(key) : 0; }

bool CUR_TE_Mod() { return CurTE && CurTE->TE_Modified(); }

void CurTE_Cpy_String(cStr* out) {
    if (!out) return;
    if (CurTE)
        CurTE->TE_Cpy_String(*out);
    else
        out->Str_Cpy("");
}
