// The dialog controller base: every pane message that reaches a controller is mapped to one
// virtual handler, which answers whether it handled the message. Controllers override the
// handlers they need; the order of the handlers is fixed.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/MessageID.h"

// Declared at global scope, unlike the types below. Moved into VADIZ it would name a different
// class, and the key handlers would no longer accept the global one.
class cKeyInfo;

namespace VADIZ {

// Forward declarations are enough because the handlers pass these types by pointer or reference. A
// controller that calls into a control, or uses dynamic_cast to get one from a cPane, has to
// include that control's own header.
struct cPoint;
struct cSize;
class cArrowPopUp;
class cBarPopUp;
class cCheckBox;
class cClock;
class cColorPopUp;
class cComboBox;
class cCommonView;
class cControlGroup;
class cCustomControl;
class cCustomListViewItem;
class cDialogStrings;
class cDragDropNotify;
class cDrawInfo;
class cEditText;
class cGroupBox;
class cLineSizePopUp;
class cListView;
class cListViewItem;
class cOkToClick;
class cOkToInsert;
class cOkToSelect;
class cPane;
class cPatternPopUp;
class cPolygonEditor;
class cPopUpMenu;
class cPopUpMenuItem;
class cPushButton;
class cRadioButton;
class cSeparator;
class cSpinBox;
class cStaticText;
class cTab;
class cUpDown;
class cView;
class cWorkCalendar;
class cWorkCalendarPopUp;
class ICustomValidator;
class OkToAdd;

// The inline bodies are what a controller gets for a message it does not care about. An override
// must repeat the parameter list exactly, constness included; otherwise it becomes a new function
// that hides this one, and the default keeps running. Marking it override lets the compiler catch
// that.
class cPaneHelper {
public:
    // mHelperParent is still null while a controller is being constructed, so a constructor can
    // prepare its own data but cannot use the pane; that work waits for a message such as
    // pre-setup.
    cPaneHelper() = default;
    // A copy would point at the same pane as the original, so a controller can be neither copied
    // nor assigned.
    cPaneHelper(const cPaneHelper&) = delete;
    cPaneHelper& operator=(const cPaneHelper&) = delete;
    // Virtual so that a derived controller can be destroyed through a cPaneHelper pointer. The
    // pane behind mHelperParent is left alone.
    virtual ~cPaneHelper() = default;

    // A controller without an index of its own answers 0; HandleHelpButtonClick works from the
    // value returned here.
    virtual Long GetHelpIndex() { return 0; }

    // The ULong carries the id sent with the message, so one controller can serve many panes by
    // switching on it, as cCommonBorderHelper does for its controls. The point is const: a handler
    // reads it but cannot send a changed one back.
    virtual bool HandleLeftButtonDown(cPane*, ULong, const cPoint&) { return false; }
    virtual bool HandleLeftButtonUp(cPane*, ULong, const cPoint&) { return false; }
    virtual bool HandleContextClick(cPane*, ULong, const cPoint&) { return false; }
    virtual bool HandleMouseMove(cPane*, ULong, const cPoint&) { return false; }
    virtual bool HandleMouseEntered(cPane*, ULong) { return false; }
    virtual bool HandleMouseExited(cPane*, ULong) { return false; }
    // Text goes back through the string pointer, while the bool just tells whether the message was
    // handled. The default leaves the string as it was.
    virtual bool HandleTooltip(cPane*, ULong, std::wstring*) { return false; }
    virtual bool HandleBalloon(cPane*, ULong, std::wstring*) { return false; }
    virtual bool HandleKeyDown(cPane*, ULong, const cKeyInfo*) { return false; }
    // cView::Draw sends kMsgDraw with the address of its cDrawInfo as the message data. The draw
    // handlers take that object by non-const reference, ahead of the pane.
    virtual bool HandleDraw(cDrawInfo&, cPane*, ULong) { return false; }
    // cView::HandleEvent turns a setup message that bears the view's own id into kMsgViewSetup,
    // which keeps the setup of a view apart from that of the controls inside it.
    virtual bool HandleViewSetup(cView*, ULong) { return false; }
    // cView::Create creates the sub-panes before it sends the view's own kMsgPreSetup, so children
    // report ahead of their container. A controller can collect control pointers here and, when
    // its own pane arrives, check that none is missing; cCommonBorderHelper relies on that order.
    virtual bool HandlePreSetup(cPane*, ULong) { return false; }
    virtual bool HandlePreShow(cPane*, ULong) { return false; }
    virtual bool HandlePostShow(cPane*, ULong) { return false; }
    virtual bool HandlePreHide(cPane*, ULong) { return false; }
    virtual bool HandlePostHide(cPane*, ULong) { return false; }
    virtual bool HandleWindowPreShow(cPane*, ULong) { return false; }
    virtual bool HandleWindowPostShow(cPane*, ULong) { return false; }
    virtual bool HandleWindowPreHide(cPane*, ULong) { return false; }
    virtual bool HandleWindowPostHide(cPane*, ULong) { return false; }
    // From here down to HandleWindowDeactivate the handlers get neither pane nor id; a controller
    // that needs its pane goes through mHelperParent.
    virtual bool HandleWindowSize(const cSize&) { return false; }
    virtual bool HandleWindowSizing(const cSize&) { return false; }
    virtual bool HandleWindowMove(const cPoint&) { return false; }
    virtual bool HandleWindowMoving(const cPoint&) { return false; }
    virtual bool HandleWindowActivate() { return false; }
    virtual bool HandleWindowDeactivate() { return false; }

    virtual bool HandleArrowPopUpClick(cArrowPopUp*, ULong) { return false; }
    virtual bool HandleArrowPopUpSetup(cArrowPopUp*, ULong) { return false; }
    virtual bool HandleBarPopUpClick(cBarPopUp*, ULong) { return false; }
    virtual bool HandleBarPopUpSetup(cBarPopUp*, ULong) { return false; }
    virtual bool HandleWorkCalendarPopUpClick(cWorkCalendarPopUp*, ULong) { return false; }
    virtual bool HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp*, ULong) { return false; }
    // The third argument is a non-const reference, so an override can answer through it; the
    // default leaves it as the sender filled it.
    virtual bool HandleWorkCalendarPopUpOkToAdd(cWorkCalendarPopUp*, ULong, OkToAdd&) { return false; }
    virtual bool HandleCheckBoxClick(cCheckBox*, ULong) { return false; }
    virtual bool HandleCheckBoxSetup(cCheckBox*, ULong) { return false; }
    virtual bool HandleClockClick(cClock*, ULong) { return false; }
    virtual bool HandleClockSetup(cClock*, ULong) { return false; }
    virtual bool HandleColorPopUpClick(cColorPopUp*, ULong) { return false; }
    virtual bool HandleColorPopUpSetup(cColorPopUp*, ULong) { return false; }
    virtual bool HandleComboBoxClick(cComboBox*, ULong) { return false; }
    virtual bool HandleComboBoxSetup(cComboBox*, ULong) { return false; }
    // The double pointer lets an override hand a validator object back to the sender. The default
    // does not touch it, so the sender keeps whatever value it put there.
    virtual bool HandleComboBoxSetupCustomValidator(cComboBox*, ULong, ICustomValidator**) { return false; }
    virtual bool HandleComboBoxModified(cComboBox*, ULong) { return false; }
    virtual bool HandleControlGroupClick(cControlGroup*, ULong) { return false; }
    virtual bool HandleControlGroupSetup(cControlGroup*, ULong) { return false; }
    // The point is non-const here, unlike in the mouse handlers above. An override written with
    // const cPoint& would not match this function.
    virtual bool HandleCustomControlClick(cCustomControl*, ULong, cPoint&) { return false; }
    virtual bool HandleCustomControlDoubleClick(cCustomControl*, ULong, cPoint&) { return false; }
    virtual bool HandleCustomControlKeyDown(cCustomControl*, ULong, const cKeyInfo*) { return false; }
    virtual bool HandleCustomControlSetup(cCustomControl*, ULong) { return false; }
    virtual bool HandleCustomControlDraw(cDrawInfo&, cCustomControl*, ULong) { return false; }
    virtual bool HandleCustomControlGainFocus(cCustomControl*, ULong) { return false; }
    virtual bool HandleCustomControlLoseFocus(cCustomControl*, ULong) { return false; }
    virtual bool HandleEditTextClick(cEditText*, ULong) { return false; }
    virtual bool HandleEditTextSetup(cEditText*, ULong) { return false; }
    virtual bool HandleEditTextSetupCustomValidator(cEditText*, ULong, ICustomValidator**) { return false; }
    virtual bool HandleEditTextModified(cEditText*, ULong) { return false; }
    virtual bool HandleEditTextEnterKey(cEditText*, ULong) { return false; }
    // Reached by no message: Escape in an edit text is not dispatched.
    virtual bool HandleEditTextEscapeKey(cEditText*, ULong) { return false; }
    // Key data is writable here, whereas HandleKeyDown and HandleCustomControlKeyDown receive it
    // as a pointer to const.
    virtual bool HandleEditTextKeyDown(cEditText*, ULong, cKeyInfo&) { return false; }
    virtual bool HandleGroupBoxSetup(cGroupBox*, ULong) { return false; }
    virtual bool HandleLineSizePopUpClick(cLineSizePopUp*, ULong) { return false; }
    virtual bool HandleLineSizePopUpSetup(cLineSizePopUp*, ULong) { return false; }
    virtual bool HandleListViewSetup(cListView*, ULong) { return false; }
    // Unlike the combo box and edit text versions, this one gets a list item instead of an
    // ICustomValidator**, so an override can tell which item is concerned.
    virtual bool HandleListViewSetupCustomValidator(cListView*, ULong, cListViewItem&) { return false; }
    // The item travels by non-const reference both here and in HandleListViewItemSet, so an
    // override can read it as well as write to it.
    virtual bool HandleListViewItemGet(cListView*, ULong, cListViewItem&) { return false; }
    virtual bool HandleListViewItemSet(cListView*, ULong, cListViewItem&) { return false; }
    virtual bool HandleListViewCustomDrawCell(cListView*, ULong, cCustomListViewItem&) { return false; }
    virtual bool HandleListViewItemClick(cListView*, ULong, cListViewItem&) { return false; }
    // For the three handlers that take an OkTo object, an answer can be written into that object.
    // The bool is no verdict: it says whether the message was handled.
    virtual bool HandleListViewItemOkToClick(cListView*, ULong, cOkToClick&) { return false; }
    virtual bool HandleListViewItemOkToSelect(cListView*, ULong, cOkToSelect&) { return false; }
    virtual bool HandleListViewItemOkToInsert(cListView*, ULong, cOkToInsert&) { return false; }
    virtual bool HandleListViewItemSelectionChanged(cListView*, ULong) { return false; }
    virtual bool HandleListViewDoubleClick(cListView*, ULong, cListViewItem&) { return false; }
    virtual bool HandleListViewRowMove(cListView*, ULong, cDragDropNotify&) { return false; }
    virtual bool HandleListViewItemDelete(cListView*, ULong, cListViewItem&) { return false; }
    // The Long comes by value, so changing it has no effect on the sender; in
    // HandleListViewItemGetFastSelectColumn below it is a reference and carries the result back.
    virtual bool HandleListViewItemInsert(cListView*, ULong, Long) { return false; }
    virtual bool HandleListViewItemGetFastSelectColumn(cListView*, ULong, Long&) { return false; }
    virtual bool HandlePatternPopUpClick(cPatternPopUp*, ULong) { return false; }
    virtual bool HandlePatternPopUpSetup(cPatternPopUp*, ULong) { return false; }
    virtual bool HandlePolygonEditorClick(cPolygonEditor*, ULong) { return false; }
    virtual bool HandlePolygonEditorSetup(cPolygonEditor*, ULong) { return false; }
    virtual bool HandlePushButtonClick(cPushButton*, ULong) { return false; }
    virtual bool HandlePushButtonSetup(cPushButton*, ULong) { return false; }
    virtual bool HandlePopUpMenuClick(cPopUpMenu*, ULong) { return false; }
    virtual bool HandlePopUpMenuSetup(cPopUpMenu*, ULong) { return false; }
    virtual bool HandlePopUpMenuCustomDraw(cPopUpMenu*, ULong, cPopUpMenuItem&) { return false; }
    // The size here and the number in HandlePopUpMenuNumItems are results written through the
    // reference. Under the defaults both keep the sender's values.
    virtual bool HandlePopUpMenuMeasureItem(cPopUpMenu*, ULong, cSize&) { return false; }
    virtual bool HandlePopUpMenuNumItems(cPopUpMenu*, ULong, Long&) { return false; }
    virtual bool HandleRadioButtonClick(cRadioButton*, ULong) { return false; }
    virtual bool HandleRadioButtonSetup(cRadioButton*, ULong) { return false; }
    virtual bool HandleSeperatorSetup(cSeparator*, ULong) { return false; }
    virtual bool HandleSpinBoxClick(cSpinBox*, ULong) { return false; }
    virtual bool HandleSpinBoxSetup(cSpinBox*, ULong) { return false; }
    virtual bool HandleSpinBoxModified(cSpinBox*, ULong) { return false; }
    virtual bool HandleStaticTextClick(cStaticText*, ULong) { return false; }
    virtual bool HandleStaticTextDoubleClick(cStaticText*, ULong) { return false; }
    virtual bool HandleStaticTextSetup(cStaticText*, ULong) { return false; }
    virtual bool HandleTabClick(cTab*, ULong) { return false; }
    virtual bool HandleTabSetup(cTab*, ULong) { return false; }
    // Every page is added unless a controller refuses.
    virtual bool HandleTabOkToAdd(cTab*, ULong, ULong) { return true; }
    virtual bool HandleUpDownClick(cUpDown*, ULong) { return false; }
    virtual bool HandleUpDownSetup(cUpDown*, ULong) { return false; }
    virtual bool HandleWorkCalendarClick(cWorkCalendar*, ULong) { return false; }
    virtual bool HandleWorkCalendarSetup(cWorkCalendar*, ULong) { return false; }
    virtual bool HandleCommonViewModified(cCommonView*, ULong) { return false; }
    virtual bool HandleCommonViewSetup(cCommonView*, ULong) { return false; }

    // Opens the help file of GetHelpIndex; logs when there is none.
    virtual bool HandleHelpButtonClick();
    // This and the next three handlers answer true by default, unlike the control handlers: a
    // controller that ignores these buttons still reports them as handled. An override has to
    // return true itself to keep that answer.
    virtual bool HandleBalloonButtonClick() { return true; }
    virtual bool HandleApplyButtonClick() { return true; }
    virtual bool HandleCancelButtonClick() { return true; }
    virtual bool HandleOkButtonClick() { return true; }

    // Maps the message to its handler; false for numbers outside 1 to 179 and for numbers
    // that only controls translate.
    virtual bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data);

    // Marks the dialog that holds the controller's pane dirty and enables its Apply button.
    void SetDirty() const;
    // Const, like SetDirty and IsDirty, because the controller stores no mark of its own:
    // mHelperParent is its one data member.
    void ClearDirty() const;
    bool IsDirty() const;
    // Broadcasts setup over the pane's subtree, so the controls show the current data again.
    void ValidateHelperParent();
    // Same job for callers that hold a const controller; overload resolution picks between the
    // two.
    void ValidateHelperParent() const;
    // Callers have to be ready for null: cCommonBorderHelper tests the result before it asks for a
    // string.
    cDialogStrings* GetDialogStrings() const;

    // The pane the controller is attached to (not owned).
    cPane* mHelperParent = nullptr;
};

}  // namespace VADIZ
