// The choice list of an in-place editor: an arrow button at the editor's right end, a pop-up of
// allowed or suggested values, type-ahead from them, and the clock and date pop-ups of time and
// date cells. The pop-ups themselves sit above the view engine and come through IChoicePopupHost.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cStr;
class cStrLst;
class cTE;
namespace ZOV {
class DrawingContext;
}

class cChoicLst : public cObj {
public:
    static constexpr Int kObjectType = 515;

    // Attaches itself to the editor (which then owns it).
    explicit cChoicLst(cTE* editor);
    ~cChoicLst() override;
    Int ObjectType() const override;

    virtual Int ChoicLst_NumChoices() const;
    // Choice i (1-based) into out; false when it is missing or empty.
    virtual bool ChoicLst_Get_Str(Int i, cStr* out) const;
    virtual cStrLst* ChoicLst_Choices_StrLst() const { return mChoices; }
    virtual void ChoicLst_Get_AppendedTextListSeparator(cStr* out) const;
    virtual void ChoicLst_Set_AppendedTextListSeparator(const cStr* separator);
    virtual bool ChoicLst_Show() = 0;
    // True (swallow the key) while the pop-up is open.
    virtual bool ChoicLst_Char();
    // After an accepted keystroke or paste.
    virtual bool ChoicLst_PostedChar();
    virtual bool ChoicLst_PtIn_Button(Point p) const;
    virtual bool ChoicLst_Curs_Key(Int direction, UInt key);
    virtual Int ChoicLst_Dir_From_Key(UInt key) const;
    virtual void ChoicLst_Draw_Button(ZOV::DrawingContext& context) const;
    // Option-Down opens the list.
    virtual bool baseCursorKey(Int direction, UInt key);

    void ChoicLst_Load_ChoicLst(cStrLst* choices);
    void ChoicLst_Flag_Pending(bool pending);
    bool ChoicLst_Pending() const { return mPending; }
    void ChoicLst_Set_Flags(bool limitToList, bool append);
    bool ChoicLst_LimitToList() const { return mLimitToList; }
    bool ChoicLst_Append() const { return mAppend; }
    bool ChoicLst_Get_ButtRect(Rect* out) const;
    static Int ChoicLst_Butt_Width();
    void ChoicLst_Choose(Int index, bool typing);
    Int ChoicLst_ClairVoyStr_ClosestIndx(const cStr* text, UInt start) const;
    cTE* ChoicLst_Editor() const { return mEditor; }
    // The editor lets go of the list it is destroying.
    void ChoicLst_Detach() { mEditor = nullptr; }

protected:
    cTE* mEditor;

private:
    bool mPending = false;
    bool mLimitToList = false;
    bool mAppend = false;
    cStrLst* mChoices = nullptr;
    cStr* mSeparator;
};

// A drop-down list of choices with type-ahead.
class cDropDwnChLst : public cChoicLst {
public:
    static constexpr Int kObjectType = 516;
    using cChoicLst::cChoicLst;
    Int ObjectType() const override;
    bool ChoicLst_Show() override;
    bool ChoicLst_PostedChar() override;
    // The first choice that starts with the editor's whole text; 0 for an empty text or none.
    Int AutoFill_Search_TE(Long* typedLength) const;

private:
    Int mLastFill = 0;
    Long mTypedLength = 0;
};

// The clock pop-up of time cells.
class cTimePicker : public cChoicLst {
public:
    using cChoicLst::cChoicLst;
    bool ChoicLst_Show() override;
    // Also used by the Insert Time command and a cell's contextual menu.
    static void TimeChLst_ShowTimeControl(cTE* editor, bool selectAll);
};

// The date pop-up of date cells.
class cDatePicker : public cChoicLst {
public:
    using cChoicLst::cChoicLst;
    bool ChoicLst_Show() override;
    // The graphical date-picker menu for the editor (the whole text selected first when asked);
    // its date replaces the selection in that output type and format. A null editor opens nothing.
    static void CalChLst_ShowCalendar(cTE* editor, bool selectAll, Int outputType, Int outputFormat);
};

// The pop-ups of the choice lists, which the user-interface layers provide. Coordinates are global.
class IChoicePopupHost {
public:
    virtual ~IChoicePopupHost() = default;
    // The shared choice-list menu of the choices at a point with item current marked; the item
    // picked (1-based), 0 when none.
    virtual Int ChoiceMenu_PopUp(const cStrLst& choices, Point where, Int current) = 0;
    // The clock pop-up at a rectangle; true when the user confirms, with *minutes updated.
    virtual bool ClockPopup_Show(Int* minutes, Rect where) = 0;
    // The date pop-up for a text at a rectangle; true when the user confirms, with the date text.
    virtual bool DatePicker_Show(const cStr& text, Rect where, cStr* chosen) = 0;
    // The graphical date-picker menu at the mouse, writing into the editor's selection.
    virtual void DatePickerMenu_Show(cTE* /*editor*/, Int /*outputType*/, Int /*outputFormat*/) {}
};

// Installs the host (not owned); null removes it, and the pop-ups then open nothing.
void ChoicePopupHost_Set(IChoicePopupHost* host);
IChoicePopupHost* ChoicePopupHost_Get();
