/*
 * Routes the messages of a dialog layout to the handlers of a pane's controller, and gives the
 * controller access to the dialog around its pane. HandleEvent picks the handler by message
 * number, turns the general source pane and untyped data into the types that handler takes, and
 * passes its answer back as "handled" or "not handled". The remaining methods work through
 * mHelperParent, the controller's pane: from there they climb to the containing window for the
 * dirty mark, climb to the nearest dialog strings, or broadcast a setup message. Without that pane
 * they do nothing, or answer false or null.
 */
#include "ui/pane/cPaneHelper.h"

#include "core/log/W_Bug.h"
#include "ui/control/cArrowPopUp.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cComboBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPolygonEditor.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/control/cUpDown.h"
#include "ui/control/cWorkCalendar.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/except/cKeys.h"
#include "ui/list/cListView.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

namespace VADIZ {

namespace {

// The source typed as the handler's pane class. A defined class is checked, so a handler never
// gets a pane of another kind as its own (the message is then not handled); a class that is only
// declared has no panes yet, and the address is handed on unchanged.
template <class T>
T* As(cPane* source) {
    // The test is made separately for each T and depends on whether the class is defined in this
    // source file, so the includes above decide which branch a handler gets. With the checked
    // branch a subclass of T passes as well. A null source gives null in both branches, so the
    // callers' test for null covers a missing source too.
    if constexpr (requires { sizeof(T); })
        return dynamic_cast<T*>(source);
    else
        return reinterpret_cast<T*>(source);
}

// Reads the untyped message data as a T. Nothing checks the type, so the T named in a case has to
// be the type the sender put behind that message. The pointer must not be null, which is why the
// cases test hasData first. The result refers to the sender's own object, not to a copy.
template <class T>
T& Data(void* data) {
    return *static_cast<T*>(data);
}

}  // namespace

// Looks up the help file for the controller's help index and launches it. The path is used only
// when the lookup succeeds; otherwise the index is logged, so that the missing entry can be found.
bool cPaneHelper::HandleHelpButtonClick() {
    const Long index = GetHelpIndex();
    std::wstring path;
    if (cResourceManager::GetHelpFile(index, path))
        cResourceManager::LaunchHelpFile(path);
    else
        W_Bug("Help File Not found! id=", index);
    // True in both cases: a click without a help file still counts as handled and is not offered
    // to the controllers of the views above.
    return true;
}

// Returns what the chosen handler returns. False has several meanings that the caller cannot tell
// apart: the number is unknown, the data is missing, the source is of the wrong kind, or the
// handler declined. In each of them the message stays open for another controller.
bool cPaneHelper::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // Message numbers run from 1 to 179, so 0 and 180 are both turned away here. A new message
    // with a higher number needs this bound raised as well as a case below, or its case is never
    // reached.
    if (msg < 1 || msg > 179) return false;
    // Messages of a view or a control need a source of that kind; those with data need the data.
    const bool hasData = data != nullptr;
    // The order inside each condition matters: the tests stand to the left of the handler call,
    // and && stops at the first one that fails. Data is therefore never applied to a null pointer,
    // and a handler for a particular kind of pane is not called with a null one.
    switch (msg) {
    case kMsgLeftButtonDown:
        return hasData && HandleLeftButtonDown(source, id, Data<cPoint>(data));
    case kMsgLeftButtonUp:
        return hasData && HandleLeftButtonUp(source, id, Data<cPoint>(data));
    case kMsgContextClick:
        return hasData && HandleContextClick(source, id, Data<cPoint>(data));
    case kMsgMouseMove:
        return hasData && HandleMouseMove(source, id, Data<cPoint>(data));
    case kMsgTooltip:
        // The text goes on as a pointer to the sender's string, not as a copy, so a handler can
        // write its text straight into it.
        return hasData && HandleTooltip(source, id, static_cast<std::wstring*>(data));
    case kMsgBalloon:
        return hasData && HandleBalloon(source, id, static_cast<std::wstring*>(data));
    case kMsgMouseEntered:
        // These messages carry no data, so there is no hasData test; adding one would drop them
        // whenever the sender passes null.
        return HandleMouseEntered(source, id);
    case kMsgMouseExited:
        return HandleMouseExited(source, id);
    case kMsgDraw:
        return hasData && HandleDraw(Data<cDrawInfo>(data), source, id);
    case kMsgViewSetup:
        // The first cast is the test and the second supplies the argument. Nothing changes the
        // source in between, so both give the same pointer. The cases for single control kinds
        // below follow this pattern.
        return As<cView>(source) && HandleViewSetup(As<cView>(source), id);
    case kMsgPreShow:
        return HandlePreShow(source, id);
    case kMsgPostShow:
        return HandlePostShow(source, id);
    case kMsgPreHide:
        return HandlePreHide(source, id);
    case kMsgPostHide:
        return HandlePostHide(source, id);
    case kMsgWindowPreShow:
        return HandleWindowPreShow(source, id);
    case kMsgWindowPostShow:
        return HandleWindowPostShow(source, id);
    case kMsgWindowPreHide:
        return HandleWindowPreHide(source, id);
    case kMsgWindowPostHide:
        return HandleWindowPostHide(source, id);
    case kMsgWindowSize:
        // The size and move messages of the window drop the source and the id: the handler learns
        // only the new size or position.
        return hasData && HandleWindowSize(Data<cSize>(data));
    case kMsgWindowSizing:
        return hasData && HandleWindowSizing(Data<cSize>(data));
    case kMsgWindowMove:
        return hasData && HandleWindowMove(Data<cPoint>(data));
    case kMsgWindowMoving:
        return hasData && HandleWindowMoving(Data<cPoint>(data));
    case kMsgWindowActivate:
        return HandleWindowActivate();
    case kMsgWindowDeactivate:
        return HandleWindowDeactivate();
    case kMsgPreSetup:
        // Takes the source as a plain pane without a cast, so this message works for every kind of
        // pane, unlike the setup messages below, which are each tied to one class.
        return HandlePreSetup(source, id);
    case kMsgKeyDown:
        return hasData && HandleKeyDown(source, id, static_cast<const cKeyInfo*>(data));

    case kMsgArrowPopUpClick:
        return As<cArrowPopUp>(source) && HandleArrowPopUpClick(As<cArrowPopUp>(source), id);
    case kMsgArrowPopUpSetup:
        return As<cArrowPopUp>(source) && HandleArrowPopUpSetup(As<cArrowPopUp>(source), id);
    case kMsgBarPopUpClick:
        return As<cBarPopUp>(source) && HandleBarPopUpClick(As<cBarPopUp>(source), id);
    case kMsgBarPopUpSetup:
        return As<cBarPopUp>(source) && HandleBarPopUpSetup(As<cBarPopUp>(source), id);
    case kMsgWorkCalendarPopUpClick:
        return As<cWorkCalendarPopUp>(source) &&
               HandleWorkCalendarPopUpClick(As<cWorkCalendarPopUp>(source), id);
    case kMsgWorkCalendarPopUpSetup:
        return As<cWorkCalendarPopUp>(source) &&
               HandleWorkCalendarPopUpSetup(As<cWorkCalendarPopUp>(source), id);
    case kMsgWorkCalendarPopUpOkToAdd:
        // The question object belongs to the sender. A handler that takes it by reference can
        // leave its answer there, separately from the returned bool, which only says whether the
        // message was handled.
        return hasData && As<cWorkCalendarPopUp>(source) &&
               HandleWorkCalendarPopUpOkToAdd(As<cWorkCalendarPopUp>(source), id, Data<OkToAdd>(data));
    case kMsgCheckBoxClick:
        return As<cCheckBox>(source) && HandleCheckBoxClick(As<cCheckBox>(source), id);
    case kMsgCheckBoxSetup:
        return As<cCheckBox>(source) && HandleCheckBoxSetup(As<cCheckBox>(source), id);
    case kMsgClockClick:
        return As<cClock>(source) && HandleClockClick(As<cClock>(source), id);
    case kMsgClockSetup:
        return As<cClock>(source) && HandleClockSetup(As<cClock>(source), id);
    case kMsgColorPopUpClick:
        return As<cColorPopUp>(source) && HandleColorPopUpClick(As<cColorPopUp>(source), id);
    case kMsgColorPopUpSetup:
        return As<cColorPopUp>(source) && HandleColorPopUpSetup(As<cColorPopUp>(source), id);
    case kMsgComboBoxClick:
        return As<cComboBox>(source) && HandleComboBoxClick(As<cComboBox>(source), id);
    case kMsgComboBoxSetup:
        return As<cComboBox>(source) && HandleComboBoxSetup(As<cComboBox>(source), id);
    case kMsgComboBoxSetupCustomValidator:
        // The data is the address of the sender's validator pointer, so the handler can put a
        // validator of its own there. hasData tests that address, not the pointer stored in it,
        // which may still be null.
        return hasData && As<cComboBox>(source) &&
               HandleComboBoxSetupCustomValidator(As<cComboBox>(source), id,
                                                  static_cast<ICustomValidator**>(data));
    case kMsgComboBoxModified:
        return As<cComboBox>(source) && HandleComboBoxModified(As<cComboBox>(source), id);
    case kMsgControlGroupClick:
        return As<cControlGroup>(source) && HandleControlGroupClick(As<cControlGroup>(source), id);
    case kMsgControlGroupSetup:
        return As<cControlGroup>(source) && HandleControlGroupSetup(As<cControlGroup>(source), id);
    case kMsgCustomControlClick:
        return hasData && As<cCustomControl>(source) &&
               HandleCustomControlClick(As<cCustomControl>(source), id, Data<cPoint>(data));
    case kMsgCustomControlDoubleClick:
        return hasData && As<cCustomControl>(source) &&
               HandleCustomControlDoubleClick(As<cCustomControl>(source), id, Data<cPoint>(data));
    case kMsgCustomControlDraw:
        return hasData && As<cCustomControl>(source) &&
               HandleCustomControlDraw(Data<cDrawInfo>(data), As<cCustomControl>(source), id);
    case kMsgCustomControlKeyDown:
        return hasData && As<cCustomControl>(source) &&
               HandleCustomControlKeyDown(As<cCustomControl>(source), id, static_cast<const cKeyInfo*>(data));
    case kMsgCustomControlSetup:
        return As<cCustomControl>(source) && HandleCustomControlSetup(As<cCustomControl>(source), id);
    case kMsgCustomControlGainFocus:
        return As<cCustomControl>(source) && HandleCustomControlGainFocus(As<cCustomControl>(source), id);
    case kMsgCustomControlLoseFocus:
        return As<cCustomControl>(source) && HandleCustomControlLoseFocus(As<cCustomControl>(source), id);
    case kMsgEditTextClick:
        return As<cEditText>(source) && HandleEditTextClick(As<cEditText>(source), id);
    case kMsgEditTextSetup:
        return As<cEditText>(source) && HandleEditTextSetup(As<cEditText>(source), id);
    case kMsgEditTextSetupCustomValidator:
        return hasData && As<cEditText>(source) &&
               HandleEditTextSetupCustomValidator(As<cEditText>(source), id,
                                                  static_cast<ICustomValidator**>(data));
    case kMsgEditTextModified:
        return As<cEditText>(source) && HandleEditTextModified(As<cEditText>(source), id);
    case kMsgEditTextReturn:
        return As<cEditText>(source) && HandleEditTextEnterKey(As<cEditText>(source), id);
    case kMsgEditTextKeyDown:
        // The key is passed as a modifiable object here, while the general key message and the one
        // of the custom control pass a pointer to const.
        return hasData && As<cEditText>(source) &&
               HandleEditTextKeyDown(As<cEditText>(source), id, Data<cKeyInfo>(data));
    case kMsgGroupBoxSetup: {
        // The inner box's setup arrives with the inner box as its source: the controller gets
        // the group box that owns it, with the inner box's id, never a pane of another kind.
        cGroupBox* box = As<cGroupBox>(source);
        // Only the direct super view is tried, and only when the source is not a group box itself.
        // A box two levels up is not found, and a source without a super view leaves box null, so
        // the message goes unhandled.
        if (!box && source) box = dynamic_cast<cGroupBox*>(source->GetSuperView());
        return box && HandleGroupBoxSetup(box, id);
    }
    case kMsgLineSizePopUpClick:
        return As<cLineSizePopUp>(source) && HandleLineSizePopUpClick(As<cLineSizePopUp>(source), id);
    case kMsgLineSizePopUpSetup:
        return As<cLineSizePopUp>(source) && HandleLineSizePopUpSetup(As<cLineSizePopUp>(source), id);
    case kMsgListViewSetup:
        return As<cListView>(source) && HandleListViewSetup(As<cListView>(source), id);
    case kMsgListViewSetupCustomValidator:
        return hasData && As<cListView>(source) &&
               HandleListViewSetupCustomValidator(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewItemGet:
        return hasData && As<cListView>(source) &&
               HandleListViewItemGet(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewItemSet:
        return hasData && As<cListView>(source) &&
               HandleListViewItemSet(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewCustomDrawCell:
        // Custom drawing carries a cCustomListViewItem, where the neighbouring item messages carry
        // a cListViewItem. Mixing them up would still compile, because the data is a void pointer.
        return hasData && As<cListView>(source) &&
               HandleListViewCustomDrawCell(As<cListView>(source), id, Data<cCustomListViewItem>(data));
    case kMsgListViewItemClick:
        return hasData && As<cListView>(source) &&
               HandleListViewItemClick(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewItemOkToClick:
        return hasData && As<cListView>(source) &&
               HandleListViewItemOkToClick(As<cListView>(source), id, Data<cOkToClick>(data));
    case kMsgListViewItemOkToSelect:
        return hasData && As<cListView>(source) &&
               HandleListViewItemOkToSelect(As<cListView>(source), id, Data<cOkToSelect>(data));
    case kMsgListViewItemOkToInsert:
        return hasData && As<cListView>(source) &&
               HandleListViewItemOkToInsert(As<cListView>(source), id, Data<cOkToInsert>(data));
    case kMsgListViewItemSelectionChanged:
        // No item comes with this message, so the handler has to ask the list view what is
        // selected now.
        return As<cListView>(source) && HandleListViewItemSelectionChanged(As<cListView>(source), id);
    case kMsgListViewDoubleClick:
        return hasData && As<cListView>(source) &&
               HandleListViewDoubleClick(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewRowMove:
        return hasData && As<cListView>(source) &&
               HandleListViewRowMove(As<cListView>(source), id, Data<cDragDropNotify>(data));
    case kMsgListViewItemDelete:
        return hasData && As<cListView>(source) &&
               HandleListViewItemDelete(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewItemInsert:
        return hasData && As<cListView>(source) &&
               HandleListViewItemInsert(As<cListView>(source), id, Data<Long>(data));
    case kMsgListViewItemGetFastSelectColumn:
        return hasData && As<cListView>(source) &&
               HandleListViewItemGetFastSelectColumn(As<cListView>(source), id, Data<Long>(data));
    case kMsgPatternPopUpClick:
        return As<cPatternPopUp>(source) && HandlePatternPopUpClick(As<cPatternPopUp>(source), id);
    case kMsgPatternPopUpSetup:
        return As<cPatternPopUp>(source) && HandlePatternPopUpSetup(As<cPatternPopUp>(source), id);
    case kMsgPolygonEditorClick:
        return As<cPolygonEditor>(source) && HandlePolygonEditorClick(As<cPolygonEditor>(source), id);
    case kMsgPolygonEditorSetup:
        return As<cPolygonEditor>(source) && HandlePolygonEditorSetup(As<cPolygonEditor>(source), id);
    case kMsgPushButtonClick:
        return As<cPushButton>(source) && HandlePushButtonClick(As<cPushButton>(source), id);
    case kMsgPushButtonSetup:
        return As<cPushButton>(source) && HandlePushButtonSetup(As<cPushButton>(source), id);
    case kMsgPopUpMenuClick:
        return As<cPopUpMenu>(source) && HandlePopUpMenuClick(As<cPopUpMenu>(source), id);
    case kMsgPopUpMenuSetup:
        return As<cPopUpMenu>(source) && HandlePopUpMenuSetup(As<cPopUpMenu>(source), id);
    case kMsgPopUpMenuCustomDraw:
        return hasData && As<cPopUpMenu>(source) &&
               HandlePopUpMenuCustomDraw(As<cPopUpMenu>(source), id, Data<cPopUpMenuItem>(data));
    case kMsgPopUpMenuMeasureItem:
        // The three data messages of this menu each have their own type: an item for drawing, a
        // cSize for measuring and a Long for the number of items.
        return hasData && As<cPopUpMenu>(source) &&
               HandlePopUpMenuMeasureItem(As<cPopUpMenu>(source), id, Data<cSize>(data));
    case kMsgPopUpMenuNumItems:
        return hasData && As<cPopUpMenu>(source) &&
               HandlePopUpMenuNumItems(As<cPopUpMenu>(source), id, Data<Long>(data));
    case kMsgRadioButtonClick:
        return As<cRadioButton>(source) && HandleRadioButtonClick(As<cRadioButton>(source), id);
    case kMsgRadioButtonSetup:
        return As<cRadioButton>(source) && HandleRadioButtonSetup(As<cRadioButton>(source), id);
    case kMsgSeperatorSetup:
        return As<cSeparator>(source) && HandleSeperatorSetup(As<cSeparator>(source), id);
    case kMsgSpinBoxClick:
        return As<cSpinBox>(source) && HandleSpinBoxClick(As<cSpinBox>(source), id);
    case kMsgSpinBoxSetup:
        return As<cSpinBox>(source) && HandleSpinBoxSetup(As<cSpinBox>(source), id);
    case kMsgSpinBoxModified:
        return As<cSpinBox>(source) && HandleSpinBoxModified(As<cSpinBox>(source), id);
    case kMsgStaticTextClick:
        return As<cStaticText>(source) && HandleStaticTextClick(As<cStaticText>(source), id);
    case kMsgStaticTextDoubleClick:
        return As<cStaticText>(source) && HandleStaticTextDoubleClick(As<cStaticText>(source), id);
    case kMsgStaticTextSetup:
        return As<cStaticText>(source) && HandleStaticTextSetup(As<cStaticText>(source), id);
    case kMsgTabSetup:
        return As<cTab>(source) && HandleTabSetup(As<cTab>(source), id);
    case kMsgTabClick:
        return As<cTab>(source) && HandleTabClick(As<cTab>(source), id);
    // The page's pane id travels as the pointer value itself.
    case kMsgTabOkToAdd:
        // There is deliberately no hasData test: page id 0 looks like a null pointer but is still
        // a value to pass on. Page id 300 arrives as a pointer with the value 300 and becomes 300
        // again, so it must never be dereferenced. The step through uintptr_t is needed because a
        // pointer cannot be cast directly to an integer type too small to hold it.
        return As<cTab>(source) &&
               HandleTabOkToAdd(As<cTab>(source), id, ULong(reinterpret_cast<uintptr_t>(data)));
    case kMsgUpDownClick:
        return As<cUpDown>(source) && HandleUpDownClick(As<cUpDown>(source), id);
    case kMsgUpDownSetup:
        return As<cUpDown>(source) && HandleUpDownSetup(As<cUpDown>(source), id);
    case kMsgWorkCalendarClick:
        return As<cWorkCalendar>(source) && HandleWorkCalendarClick(As<cWorkCalendar>(source), id);
    case kMsgWorkCalendarSetup:
        return As<cWorkCalendar>(source) && HandleWorkCalendarSetup(As<cWorkCalendar>(source), id);
    case kMsgCommonViewModified:
        return As<cCommonView>(source) && HandleCommonViewModified(As<cCommonView>(source), id);
    case kMsgCommonViewSetup:
        return As<cCommonView>(source) && HandleCommonViewSetup(As<cCommonView>(source), id);

    case kMsgHelpButtonClick:
        // The standard dialog buttons are told apart by message alone; source and id are not
        // looked at, so a null source does no harm here.
        return HandleHelpButtonClick();
    case kMsgBalloonButtonClick:
        return HandleBalloonButtonClick();
    case kMsgApplyButtonClick:
        return HandleApplyButtonClick();
    case kMsgCancelButtonClick:
        return HandleCancelButtonClick();
    case kMsgOkButtonClick:
        return HandleOkButtonClick();
    // Reached by numbers within 1 to 179 that have no case.
    default:
        return false;
    }
}

namespace {

// The dirty mark belongs to dialog windows; a controller of a plain window has none.
cDialogWindow* DialogOf(const cPane* pane) {
    // Gives null for a null pane, for a pane in no window and for a window that is not a dialog,
    // since dynamic_cast turns null into null. The callers need just one test for all three.
    return pane ? dynamic_cast<cDialogWindow*>(pane->GetContainingWindow()) : nullptr;
}

}  // namespace

// Can be const because the mark is kept by the dialog window, not by the controller. Controllers
// in the same dialog therefore share one mark. Outside a dialog the call has no effect.
void cPaneHelper::SetDirty() const {
    if (cDialogWindow* dialog = DialogOf(mHelperParent)) dialog->SetDirty(true);
}

// Clears the mark for the whole dialog, including changes that other controllers in it have
// reported.
void cPaneHelper::ClearDirty() const {
    if (cDialogWindow* dialog = DialogOf(mHelperParent)) dialog->SetDirty(false);
}

// False also means "no dialog": in a plain window the answer stays false even straight after
// SetDirty.
bool cPaneHelper::IsDirty() const {
    const cDialogWindow* dialog = DialogOf(mHelperParent);
    return dialog && dialog->IsDirty();
}

// Broadcasts the setup message, without data, starting at the controller's pane rather than at the
// window. A controller without a pane sends nothing.
void cPaneHelper::ValidateHelperParent() {
    if (mHelperParent) mHelperParent->BroadcastPaneMessage(kMsgSetup, nullptr);
}

// The same broadcast for const callers. It compiles because const covers the pointer to the pane,
// not the pane itself, so the panes may still change. Keep both bodies alike.
void cPaneHelper::ValidateHelperParent() const {
    if (mHelperParent) mHelperParent->BroadcastPaneMessage(kMsgSetup, nullptr);
}

// Up from the controller's pane: a panel's controller finds the panel's own strings before the
// window's.
cDialogStrings* cPaneHelper::GetDialogStrings() const {
    // Null when the controller has no pane, and whatever the pane's own search returns otherwise,
    // so callers should be ready for null.
    return mHelperParent ? mHelperParent->GetContainingStrings() : nullptr;
}

}  // namespace VADIZ
