/*
 * Runs the choice list of an in-place editor, from the arrow button and its keys to the text
 * written back. Showing a list sets the pending flag, asks the installed pop-up host for a value,
 * replaces editor text with it and clears the flag again; while the flag is set the button is
 * drawn pressed and typed characters are swallowed. Type-ahead takes another path: after a
 * keystroke the drop-down list looks for a choice beginning with the text and fills in the rest as
 * a selection.
 */
#include "viewengine/text/cChoicLst.h"

#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/host/IUtilViewHost.h"
#include "viewengine/text/ThemeMetric.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"

namespace {

constexpr Int kOptionKey = 58;
constexpr Int kMaxSel = 32000;

IChoicePopupHost* sPopups = nullptr;

// Without an editor or its host the point is returned unconverted.
Point ToGlobal(const cTE* editor, Point p) {
    return editor && editor->TE_Host() ? editor->TE_Host()->host().localPointToGlobal(p) : p;
}

Rect ToGlobal(const cTE* editor, Rect r) {
    return editor && editor->TE_Host() ? editor->TE_Host()->host().localRectToGlobal(r) : r;
}

Int TextEnd(cTE* editor) {
    cStr text;
    editor->TE_Cpy_String(text);
    return Int(std::min<Long>(text.Str_Length(), kMaxSel));
}

// Whether a list of values joined by the separator holds the value as one of its items; without
// a separator, whether the text contains it.
bool HoldsValue(const cStr& text, const cStr& separator, const cStr& value) {
    // This case must leave here: with a separator of length 0 the loop below would match at the
    // same place again and never advance.
    if (separator.Str_Empty()) return text.Str_Str(&value) >= 0;
    const Long n = text.Str_Length(), step = separator.Str_Length();
    Long start = 0;
    while (start <= n) {
        Long at = start;
        while (at <= n - step) {
            bool match = true;
            for (Long k = 0; k < step && match; ++k)
                match = text.Str_Chr_At_Pos(at + k) == separator.Str_Chr_At_Pos(k);
            if (match) break;
            ++at;
        }
        // No separator is left, so the last item runs to the end of the text. For "Red, Blue" and
        // ", " the items are 0 to 3 and 5 to 9; the next start, 11, ends the loop.
        if (at > n - step) at = n;
        cStr item;
        item.Str_Cpy(&text, start, at - start);
        if (item.Str_Cmp(&value) == 0) return true;
        start = at + step;
    }
    return false;
}

}  // namespace

void ChoicePopupHost_Set(IChoicePopupHost* host) { sPopups = host; }
IChoicePopupHost* ChoicePopupHost_Get() { return sPopups; }

cChoicLst::cChoicLst(cTE* editor) : mEditor(editor), mSeparator(new cStr) {
    if (mEditor) mEditor->TE_Set_TEChoicLst(this);
}

cChoicLst::~cChoicLst() {
    DISP_Obj(mChoices);
    delete mSeparator;
}

Int cChoicLst::ObjectType() const { return kObjectType; }

Int cChoicLst::ChoicLst_NumChoices() const { return mChoices ? Int(mChoices->StrLst_Count()) : 0; }

bool cChoicLst::ChoicLst_Get_Str(Int i, cStr* out) const {
    if (!out) return false;
    // Cleared first, so a missing choice leaves an empty string and not the caller's old text.
    out->Str_Cpy("");
    if (!mChoices || i < 1 || i > mChoices->StrLst_Count()) return false;
    mChoices->StrLst_Get_Str(i, out);
    return !out->Str_Empty();
}

void cChoicLst::ChoicLst_Get_AppendedTextListSeparator(cStr* out) const {
    if (out) out->Str_Cpy(mSeparator);
}

void cChoicLst::ChoicLst_Set_AppendedTextListSeparator(const cStr* separator) {
    if (separator)
        mSeparator->Str_Cpy(separator);
    else
        mSeparator->Str_Cpy("");
}

void cChoicLst::ChoicLst_Load_ChoicLst(cStrLst* choices) {
    // ChoicLst_Choices_StrLst hands out this very list; loading it again would dispose of it
    // before it could be duplicated.
    if (choices == mChoices) return;
    DISP_Obj(mChoices);
    // The object keeps a duplicate, which its destructor disposes of; the list passed in is not
    // kept.
    mChoices = choices ? choices->StrLst_Duplicate(new cStrLst) : nullptr;
}

void cChoicLst::ChoicLst_Set_Flags(bool limitToList, bool append) {
    mLimitToList = limitToList;
    mAppend = append;
}

void cChoicLst::ChoicLst_Flag_Pending(bool pending) {
    // The editor is redrawn just on a real change, which is what switches the button between its
    // two face colours.
    if (pending == mPending) return;
    mPending = pending;
    if (mEditor) mEditor->invalidateEditor();
}

Int cChoicLst::ChoicLst_Butt_Width() { return ThemeMetric(kThemeMetricChoiceButtonWidth); }

bool cChoicLst::ChoicLst_Get_ButtRect(Rect* out) const {
    if (!mEditor) {
        if (out) *out = NullRect;
        return false;
    }
    const Rect e = mEditor->TE_TERect();
    const Int height = ThemeMetric(kThemeMetricChoiceButtonHeight);
    // Rect runs top, left, bottom, right. An editor with top 10, bottom 30 and right 200 gets a
    // button from 11 to 29 and from 185 to 199; in a taller editor it stops at the table's height
    // of 20 and stays at the top.
    const Rect r{Int(e.top + 1), Int(e.right + 1 - ChoicLst_Butt_Width()),
                 Int(e.top + 1 + std::min<Int>(height, Int(e.bottom - e.top - 2))), Int(e.right - 1)};
    if (out) *out = r;
    return true;
}

bool cChoicLst::ChoicLst_PtIn_Button(Point p) const {
    Rect r;
    return ChoicLst_Get_ButtRect(&r) && PT_IN_RECT(p, r);
}

bool cChoicLst::ChoicLst_Char() { return mPending; }

bool cChoicLst::ChoicLst_PostedChar() { return false; }

// While the pop-up is open, three keys are translated and the rest give 0. Otherwise key 31 with
// Option gives 3, the direction baseCursorKey accepts for opening the list.
Int cChoicLst::ChoicLst_Dir_From_Key(UInt key) const {
    if (mPending) {
        switch (key) {
        case 27:
            return 27;
        case 30:
            return 1;
        case 31:
            return 3;
        default:
            return 0;
        }
    }
    return key == 31 && CUREVENT_KEY_DOWN(kOptionKey) ? 3 : 0;
}

bool cChoicLst::ChoicLst_Curs_Key(Int direction, UInt key) {
    // Keeps a cursor key from opening a second pop-up over the open one.
    if (mPending) return false;
    return baseCursorKey(direction, key);
}

bool cChoicLst::baseCursorKey(Int direction, UInt) {
    if (direction != 3 || !CUREVENT_KEY_DOWN(kOptionKey)) return false;
    ChoicLst_Show();
    return true;
}

void cChoicLst::ChoicLst_Draw_Button(ZOV::DrawingContext& context) const {
    Rect r;
    // Only a context with pixels behind it shows a button.
    if (!ChoicLst_Get_ButtRect(&r) || Empty_Rect(r) || !context.osContext()) return;
    ZOV::TextLayoutManager::StateSaver saved(context);
    static const ZOV::cColor kFace(0.87f, 0.87f, 0.87f, 1.0f), kPressed(0.67f, 0.67f, 0.67f, 1.0f);
    context.setColor(mPending ? kPressed : kFace);
    context.fillRectangle(ZOV::Rectangle(r));
    context.setColor(ZOV::cColor::black);
    context.setLineWidth(1);
    // The half-pixel offsets centre the one-pixel line on whole pixels, which keeps the frame
    // sharp.
    context.strokeRectangle(ZOV::Rectangle(float(r.left) + 0.5f, float(r.top) + 0.5f, float(r.right) - 0.5f,
                                           float(r.bottom) - 0.5f));
    const float cx = float(r.left + r.right) / 2, cy = float(r.top + r.bottom) / 2;
    for (int row = 0; row < 3; ++row)
        context.strokeLine(ZOV::Point2D(cx - 3 + float(row), cy - 1 + float(row)),
                           ZOV::Point2D(cx + 3 - float(row), cy - 1 + float(row)));
}

// Appending applies to picked choices; type-ahead passes typing as true and replaces the whole
// text. An index without a choice, such as 0, changes nothing.
void cChoicLst::ChoicLst_Choose(Int index, bool typing) {
    cStr choice;
    if (!ChoicLst_Get_Str(index, &choice) || !mEditor) return;
    if (mAppend && !typing) {
        cStr whole;
        mEditor->TE_Cpy_String(whole);
        if (whole.Str_Empty()) {
            mEditor->TE_Replace_Sel_String(&choice);
            return;
        }
        // With the separator ", ", picking "Green" turns "Red, Blue" into "Red, Blue, Green";
        // picking "Blue" leaves the text as it was.
        if (!HoldsValue(whole, *mSeparator, choice)) {
            whole.Str_Cat(mSeparator);
            whole.Str_Cat(&choice);
        }
        mEditor->TE_Select_All();
        mEditor->TE_Replace_Sel_String(&whole);
        return;
    }
    mEditor->TE_Select_All();
    mEditor->TE_Replace_Sel_String(&choice);
}

Int cChoicLst::ChoicLst_ClairVoyStr_ClosestIndx(const cStr* text, UInt start) const {
    const Int n = ChoicLst_NumChoices();
    if (!text || n == 0) return 0;
    const Int first = start >= 1 && start <= UInt(n) ? Int(start) : 1;
    cStr choice;
    for (Int k = 0; k < n; ++k) {
        // Searches from the start and wraps around: with 5 choices and start 4 the order is 4, 5,
        // 1, 2, 3. A start outside 1 to 5 counts as 1.
        const Int i = Int((first - 1 + k) % n + 1);
        if (!ChoicLst_Get_Str(i, &choice) || choice.Str_Length() < text->Str_Length()) continue;
        if (choice.Str_niCmp(text, text->Str_Length()) == 0) return i;
    }
    return 0;
}

Int cDropDwnChLst::ObjectType() const { return kObjectType; }

bool cDropDwnChLst::ChoicLst_Show() {
    ChoicLst_Flag_Pending(true);
    Rect button;
    ChoicLst_Get_ButtRect(&button);
    const Point where = ToGlobal(mEditor, Point{Int(button.top + ChoicLst_Butt_Width()), button.left});
    if (mEditor) mEditor->TE_Select_All();
    Int picked = 0;
    if (sPopups && ChoicLst_Choices_StrLst())
        picked = sPopups->ChoiceMenu_PopUp(*ChoicLst_Choices_StrLst(), where, 1);
    // A result of 0, from a dismissed menu or a missing host, leaves the text alone. The call
    // still returns true.
    if (picked > 0 && ChoicLst_NumChoices() > 0) ChoicLst_Choose(picked, false);
    ChoicLst_Flag_Pending(false);
    return true;
}

Int cDropDwnChLst::AutoFill_Search_TE(Long* typedLength) const {
    if (!mEditor) return 0;
    cStr text;
    mEditor->TE_Cpy_String(text);
    if (typedLength) *typedLength = text.Str_Length();
    // An empty text is a prefix of every choice, so it is answered here, before the search could
    // fill in the first one.
    if (text.Str_Empty()) return 0;
    return ChoicLst_ClairVoyStr_ClosestIndx(&text, 1);
}

bool cDropDwnChLst::ChoicLst_PostedChar() {
    if (!mEditor) return false;
    Long typed = 0;
    const Int found = AutoFill_Search_TE(&typed);
    if (found > 0) {
        mEditor->TE_Select_All();
        ChoicLst_Choose(found, true);
        // Selects just the filled-in part, so the next keystroke replaces it: after typing "Gr"
        // with the choice "Green", the selection is 2 to 5.
        mEditor->TE_Set_Sel(Int(typed), TextEnd(mEditor));
        mLastFill = found;
        mTypedLength = typed;
        return true;
    }
    // A text that matches nothing may stay unless the list is limiting.
    if (!ChoicLst_LimitToList()) return false;
    mEditor->TE_Select_All();
    if (mLastFill > 0) {
        // Goes back to the last match: "Grx" becomes "Green" again with 2 to 5 selected. If
        // nothing has matched yet, the text is deleted instead.
        ChoicLst_Choose(mLastFill, true);
        mEditor->TE_Set_Sel(Int(mTypedLength), TextEnd(mEditor));
    } else {
        mEditor->TE_Delete();
    }
    return false;
}

bool cTimePicker::ChoicLst_Show() {
    ChoicLst_Flag_Pending(true);
    try {
        TimeChLst_ShowTimeControl(mEditor, true);
    } catch (...) {}
    ChoicLst_Flag_Pending(false);
    return true;
}

void cTimePicker::TimeChLst_ShowTimeControl(cTE* editor, bool selectAll) {
    if (!editor) return;
    if (selectAll) editor->TE_Select_All();
    cStr text;
    editor->TE_Cpy_String(text);
    const Int clock = cDateTime::mTimeStl.clock;
    Int minutes = NilI;
    if (!cDateTime::DateTime_MinNum_From_Str(&text, &minutes, clock) || minutes == NilI) {
        // Reset in case the failed attempt wrote a value. The text is then tried in the other
        // clock style, 1 after 2 and otherwise 2, before falling back to the current time.
        minutes = NilI;
        if (!cDateTime::DateTime_MinNum_From_Str(&text, &minutes, clock == 2 ? 1 : 2) || minutes == NilI)
            minutes = cDateTime::DateTime_Cur_Moment().minute;
    }
    if (!sPopups || !sPopups->ClockPopup_Show(&minutes, ToGlobal(editor, editor->TE_TERect()))) return;
    cStr formatted;
    cDateTime::DateTime_TimeStr_From_MinNum(minutes, &formatted, clock);
    if (formatted.Str_Empty()) return;
    if (ICommandChainHost* shell = CommandChainHost_Get()) shell->UApp_TE_Key(editor);
    // Replaces the selection, so without selectAll the text around it stays.
    editor->TE_Replace_Sel_String(&formatted);
}

void cDatePicker::CalChLst_ShowCalendar(cTE* editor, bool selectAll, Int outputType, Int outputFormat) {
    if (!editor) return;
    if (selectAll) editor->TE_Set_Sel(0, 32000);
    if (sPopups) sPopups->DatePickerMenu_Show(editor, outputType, outputFormat);
}

bool cDatePicker::ChoicLst_Show() {
    ChoicLst_Flag_Pending(true);
    if (mEditor && sPopups) {
        cStr text, chosen;
        mEditor->TE_Cpy_String(text);
        // The text changes just on a confirmed, non-empty date; cancelling leaves the content as
        // it was.
        if (sPopups->DatePicker_Show(text, ToGlobal(mEditor, mEditor->TE_TERect()), &chosen) &&
            !chosen.Str_Empty()) {
            mEditor->TE_Select_All();
            if (ICommandChainHost* shell = CommandChainHost_Get()) shell->UApp_TE_Key(mEditor);
            mEditor->TE_Replace_Sel_String(&chosen);
        }
    }
    ChoicLst_Flag_Pending(false);
    return true;
}
