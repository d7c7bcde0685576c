#include "ui/pane/cPaneHelper.h"

#include "core/log/W_Bug.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cView.h"
#include "ui/window/cWindow.h"

namespace VADIZ {

namespace {

// The source typed as the handler's pane class, without a check of its kind. Once a control
// class is defined (its header included here) the cast is a static_cast; until then the class
// is only declared and no pane of it can exist, so the address is handed on unchanged.
template <class T>
T* As(cPane* source) {
    if constexpr (requires { sizeof(T); })
        return static_cast<T*>(source);
    else
        return reinterpret_cast<T*>(source);
}

template <class T>
T& Data(void* data) {
    return *static_cast<T*>(data);
}

}  // namespace

bool cPaneHelper::HandleHelpButtonClick() {
    W_Bug("Help File Not found! id=", GetHelpIndex());
    return true;
}

bool cPaneHelper::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (msg < 1 || msg > 179) return false;
    const bool hasSource = source != nullptr;
    const bool hasData = data != nullptr;
    // Messages of the control blocks need their source; those with data need the data.
    const bool s = hasSource;
    const bool sd = hasSource && hasData;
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
        return hasData && HandleTooltip(source, id, static_cast<std::wstring*>(data));
    case kMsgBalloon:
        return hasData && HandleBalloon(source, id, static_cast<std::wstring*>(data));
    case kMsgMouseEntered:
        return HandleMouseEntered(source, id);
    case kMsgMouseExited:
        return HandleMouseExited(source, id);
    case kMsgDraw:
        return hasData && HandleDraw(Data<cDrawInfo>(data), source, id);
    case kMsgViewSetup:
        return s && HandleViewSetup(As<cView>(source), id);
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
        return HandlePreSetup(source, id);
    case kMsgKeyDown:
        return hasData && HandleKeyDown(source, id, static_cast<const cKeyInfo*>(data));

    case kMsgArrowPopUpClick:
        return s && HandleArrowPopUpClick(As<cArrowPopUp>(source), id);
    case kMsgArrowPopUpSetup:
        return s && HandleArrowPopUpSetup(As<cArrowPopUp>(source), id);
    case kMsgBarPopUpClick:
        return s && HandleBarPopUpClick(As<cBarPopUp>(source), id);
    case kMsgBarPopUpSetup:
        return s && HandleBarPopUpSetup(As<cBarPopUp>(source), id);
    case kMsgWorkCalendarPopUpClick:
        return s && HandleWorkCalendarPopUpClick(As<cWorkCalendarPopUp>(source), id);
    case kMsgWorkCalendarPopUpSetup:
        return s && HandleWorkCalendarPopUpSetup(As<cWorkCalendarPopUp>(source), id);
    case kMsgWorkCalendarPopUpOkToAdd:
        return sd && HandleWorkCalendarPopUpOkToAdd(As<cWorkCalendarPopUp>(source), id, Data<OkToAdd>(data));
    case kMsgCheckBoxClick:
        return s && HandleCheckBoxClick(As<cCheckBox>(source), id);
    case kMsgCheckBoxSetup:
        return s && HandleCheckBoxSetup(As<cCheckBox>(source), id);
    case kMsgClockClick:
        return s && HandleClockClick(As<cClock>(source), id);
    case kMsgClockSetup:
        return s && HandleClockSetup(As<cClock>(source), id);
    case kMsgColorPopUpClick:
        return s && HandleColorPopUpClick(As<cColorPopUp>(source), id);
    case kMsgColorPopUpSetup:
        return s && HandleColorPopUpSetup(As<cColorPopUp>(source), id);
    case kMsgComboBoxClick:
        return s && HandleComboBoxClick(As<cComboBox>(source), id);
    case kMsgComboBoxSetup:
        return s && HandleComboBoxSetup(As<cComboBox>(source), id);
    case kMsgComboBoxSetupCustomValidator:
        return sd && HandleComboBoxSetupCustomValidator(As<cComboBox>(source), id,
                                                        static_cast<ICustomValidator**>(data));
    case kMsgComboBoxModified:
        return s && HandleComboBoxModified(As<cComboBox>(source), id);
    case kMsgControlGroupClick:
        return s && HandleControlGroupClick(As<cControlGroup>(source), id);
    case kMsgControlGroupSetup:
        return s && HandleControlGroupSetup(As<cControlGroup>(source), id);
    case kMsgCustomControlClick:
        return sd && HandleCustomControlClick(As<cCustomControl>(source), id, Data<cPoint>(data));
    case kMsgCustomControlDoubleClick:
        return sd && HandleCustomControlDoubleClick(As<cCustomControl>(source), id, Data<cPoint>(data));
    case kMsgCustomControlDraw:
        return sd && HandleCustomControlDraw(Data<cDrawInfo>(data), As<cCustomControl>(source), id);
    case kMsgCustomControlKeyDown:
        return sd &&
               HandleCustomControlKeyDown(As<cCustomControl>(source), id, static_cast<const cKeyInfo*>(data));
    case kMsgCustomControlSetup:
        return s && HandleCustomControlSetup(As<cCustomControl>(source), id);
    case kMsgCustomControlGainFocus:
        return s && HandleCustomControlGainFocus(As<cCustomControl>(source), id);
    case kMsgCustomControlLoseFocus:
        return s && HandleCustomControlLoseFocus(As<cCustomControl>(source), id);
    case kMsgEditTextClick:
        return s && HandleEditTextClick(As<cEditText>(source), id);
    case kMsgEditTextSetup:
        return s && HandleEditTextSetup(As<cEditText>(source), id);
    case kMsgEditTextSetupCustomValidator:
        return sd && HandleEditTextSetupCustomValidator(As<cEditText>(source), id,
                                                        static_cast<ICustomValidator**>(data));
    case kMsgEditTextModified:
        return s && HandleEditTextModified(As<cEditText>(source), id);
    case kMsgEditTextReturn:
        return s && HandleEditTextEnterKey(As<cEditText>(source), id);
    case kMsgEditTextKeyDown:
        return sd && HandleEditTextKeyDown(As<cEditText>(source), id, Data<cKeyInfo>(data));
    case kMsgGroupBoxSetup:
        return s && HandleGroupBoxSetup(As<cGroupBox>(source), id);
    case kMsgLineSizePopUpClick:
        return s && HandleLineSizePopUpClick(As<cLineSizePopUp>(source), id);
    case kMsgLineSizePopUpSetup:
        return s && HandleLineSizePopUpSetup(As<cLineSizePopUp>(source), id);
    case kMsgListViewSetup:
        return s && HandleListViewSetup(As<cListView>(source), id);
    case kMsgListViewSetupCustomValidator:
        return sd && HandleListViewSetupCustomValidator(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewItemGet:
        return sd && HandleListViewItemGet(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewItemSet:
        return sd && HandleListViewItemSet(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewCustomDrawCell:
        return sd && HandleListViewCustomDrawCell(As<cListView>(source), id, Data<cCustomListViewItem>(data));
    case kMsgListViewItemClick:
        return sd && HandleListViewItemClick(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewItemOkToClick:
        return sd && HandleListViewItemOkToClick(As<cListView>(source), id, Data<cOkToClick>(data));
    case kMsgListViewItemOkToSelect:
        return sd && HandleListViewItemOkToSelect(As<cListView>(source), id, Data<cOkToSelect>(data));
    case kMsgListViewItemOkToInsert:
        return sd && HandleListViewItemOkToInsert(As<cListView>(source), id, Data<cOkToInsert>(data));
    case kMsgListViewItemSelectionChanged:
        return s && HandleListViewItemSelectionChanged(As<cListView>(source), id);
    case kMsgListViewDoubleClick:
        return sd && HandleListViewDoubleClick(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewRowMove:
        return sd && HandleListViewRowMove(As<cListView>(source), id, Data<cDragDropNotify>(data));
    case kMsgListViewItemDelete:
        return sd && HandleListViewItemDelete(As<cListView>(source), id, Data<cListViewItem>(data));
    case kMsgListViewItemInsert:
        return sd && HandleListViewItemInsert(As<cListView>(source), id, Data<Long>(data));
    case kMsgListViewItemGetFastSelectColumn:
        return sd && HandleListViewItemGetFastSelectColumn(As<cListView>(source), id, Data<Long>(data));
    case kMsgPatternPopUpClick:
        return s && HandlePatternPopUpClick(As<cPatternPopUp>(source), id);
    case kMsgPatternPopUpSetup:
        return s && HandlePatternPopUpSetup(As<cPatternPopUp>(source), id);
    case kMsgPolygonEditorClick:
        return s && HandlePolygonEditorClick(As<cPolygonEditor>(source), id);
    case kMsgPolygonEditorSetup:
        return s && HandlePolygonEditorSetup(As<cPolygonEditor>(source), id);
    case kMsgPushButtonClick:
        return s && HandlePushButtonClick(As<cPushButton>(source), id);
    case kMsgPushButtonSetup:
        return s && HandlePushButtonSetup(As<cPushButton>(source), id);
    case kMsgPopUpMenuClick:
        return s && HandlePopUpMenuClick(As<cPopUpMenu>(source), id);
    case kMsgPopUpMenuSetup:
        return s && HandlePopUpMenuSetup(As<cPopUpMenu>(source), id);
    case kMsgPopUpMenuCustomDraw:
        return sd && HandlePopUpMenuCustomDraw(As<cPopUpMenu>(source), id, Data<cPopUpMenuItem>(data));
    case kMsgPopUpMenuMeasureItem:
        return sd && HandlePopUpMenuMeasureItem(As<cPopUpMenu>(source), id, Data<cSize>(data));
    case kMsgPopUpMenuNumItems:
        return sd && HandlePopUpMenuNumItems(As<cPopUpMenu>(source), id, Data<Long>(data));
    case kMsgRadioButtonClick:
        return s && HandleRadioButtonClick(As<cRadioButton>(source), id);
    case kMsgRadioButtonSetup:
        return s && HandleRadioButtonSetup(As<cRadioButton>(source), id);
    case kMsgSeperatorSetup:
        return s && HandleSeperatorSetup(As<cSeparator>(source), id);
    case kMsgSpinBoxClick:
        return s && HandleSpinBoxClick(As<cSpinBox>(source), id);
    case kMsgSpinBoxSetup:
        return s && HandleSpinBoxSetup(As<cSpinBox>(source), id);
    case kMsgSpinBoxModified:
        return s && HandleSpinBoxModified(As<cSpinBox>(source), id);
    case kMsgStaticTextClick:
        return s && HandleStaticTextClick(As<cStaticText>(source), id);
    case kMsgStaticTextDoubleClick:
        return s && HandleStaticTextDoubleClick(As<cStaticText>(source), id);
    case kMsgStaticTextSetup:
        return s && HandleStaticTextSetup(As<cStaticText>(source), id);
    case kMsgTabSetup:
        return s && HandleTabSetup(As<cTab>(source), id);
    case kMsgTabClick:
        return s && HandleTabClick(As<cTab>(source), id);
    // The page's pane id travels as the pointer value itself.
    case kMsgTabOkToAdd:
        return s && HandleTabOkToAdd(As<cTab>(source), id, ULong(reinterpret_cast<uintptr_t>(data)));
    case kMsgUpDownClick:
        return s && HandleUpDownClick(As<cUpDown>(source), id);
    case kMsgUpDownSetup:
        return s && HandleUpDownSetup(As<cUpDown>(source), id);
    case kMsgWorkCalendarClick:
        return s && HandleWorkCalendarClick(As<cWorkCalendar>(source), id);
    case kMsgWorkCalendarSetup:
        return s && HandleWorkCalendarSetup(As<cWorkCalendar>(source), id);
    case kMsgCommonViewModified:
        return s && HandleCommonViewModified(As<cCommonView>(source), id);
    case kMsgCommonViewSetup:
        return s && HandleCommonViewSetup(As<cCommonView>(source), id);

    case kMsgHelpButtonClick:
        return HandleHelpButtonClick();
    case kMsgBalloonButtonClick:
        return HandleBalloonButtonClick();
    case kMsgApplyButtonClick:
        return HandleApplyButtonClick();
    case kMsgCancelButtonClick:
        return HandleCancelButtonClick();
    case kMsgOkButtonClick:
        return HandleOkButtonClick();
    default:
        return false;
    }
}

// The dirty mark belongs to dialog windows; a controller of a plain window has none.
void cPaneHelper::SetDirty() const {}
void cPaneHelper::ClearDirty() const {}
bool cPaneHelper::IsDirty() const { return false; }

void cPaneHelper::ValidateHelperParent() {
    if (mHelperParent) mHelperParent->BroadcastPaneMessage(kMsgSetup, nullptr);
}

void cPaneHelper::ValidateHelperParent() const {
    if (mHelperParent) mHelperParent->BroadcastPaneMessage(kMsgSetup, nullptr);
}

cDialogStrings* cPaneHelper::GetDialogStrings() const {
    cWindow* window = mHelperParent ? mHelperParent->GetContainingWindow() : nullptr;
    return window ? window->GetContainingStrings() : nullptr;
}

}  // namespace VADIZ
