/*
 * Ties the element names used in layout files to the functions that create the matching objects,
 * with one RegisterObject call for each name. Only the address of a CreateInstance function is
 * handed over, so no window or control is built here; that happens later, when the parser meets
 * the element. cResourceManager builds on these pairs: it reads a resource through the parser and
 * keeps the result only if it has the class it asked for. The registration therefore has to run
 * before the first layout is read.
 */
#include "ui/control/cArrowPopUp.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cComboBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cCustomGroupBox.h"
#include "ui/control/cEditText.h"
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
#include "ui/control/cSystemGroupBox.h"
#include "ui/control/cTab.h"
#include "ui/control/cUpDown.h"
#include "ui/control/cWorkCalendar.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/list/cListView.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/strings/cDialogStringsResource.h"
#include "ui/strings/cStringCollection.h"
#include "ui/tips/cUIQwikTip.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cPopupWindow.h"

namespace VADIZ {

// Each framework class that a layout can name adds its element here as it is built.
void RegisterUIElements() {
    cResourceParser::RegisterObject("view", &cView::CreateInstance);
    // ReadDialog and ReadPopup of cResourceManager test what they get with dynamic_cast. The
    // classes created for "dialog" and "popup" must therefore be cDialogWindow and cPopupWindow or
    // derive from them; any other object is deleted and the caller gets null.
    cResourceParser::RegisterObject("dialog", &cDialogWindow::CreateInstance);
    cResourceParser::RegisterObject("popup", &cPopupWindow::CreateInstance);
    cResourceParser::RegisterObject("tool", &cToolWindow::CreateInstance);
    cResourceParser::RegisterObject("pushbutton", &cPushButton::CreateInstance);
    // The layouts' own spelling; "separator" is not an element.
    cResourceParser::RegisterObject("seperator", &cSeparator::CreateInstance);
    cResourceParser::RegisterObject("checkbox", &cCheckBox::CreateInstance);
    cResourceParser::RegisterObject("radiobutton", &cRadioButton::CreateInstance);
    cResourceParser::RegisterObject("controlgroup", &cControlGroup::CreateInstance);
    cResourceParser::RegisterObject("statictext", &cStaticText::CreateInstance);
    cResourceParser::RegisterObject("groupbox", &cGroupBox::CreateInstance);
    cResourceParser::RegisterObject("systemgroupbox", &cSystemGroupBox::CreateInstance);
    cResourceParser::RegisterObject("customgroupbox", &cCustomGroupBox::CreateInstance);
    cResourceParser::RegisterObject("customcontrol", &cCustomControl::CreateInstance);
    cResourceParser::RegisterObject("tab", &cTab::CreateInstance);
    cResourceParser::RegisterObject("edittext", &cEditText::CreateInstance);
    cResourceParser::RegisterObject("updown", &cUpDown::CreateInstance);
    cResourceParser::RegisterObject("popupmenu", &cPopUpMenu::CreateInstance);
    cResourceParser::RegisterObject("spinbox", &cSpinBox::CreateInstance);
    // The readers in cResourceManager look for a cDialogStrings in the object created here. If the
    // class stopped deriving from it, layouts would be parsed without their strings, with no error
    // from the cast.
    cResourceParser::RegisterObject("dialogstrings", &cDialogStringsResource::CreateInstance);
    cResourceParser::RegisterObject("stringcollection", &cStringCollection::CreateInstance);
    cResourceParser::RegisterObject("string", &cStringContainer::CreateInstance);
    cResourceParser::RegisterObject("qwiktip", &cUIQwikTip::CreateInstance);
    cResourceParser::RegisterObject("combobox", &cComboBox::CreateInstance);
    cResourceParser::RegisterObject("colorpopup", &cColorPopUp::CreateInstance);
    cResourceParser::RegisterObject("patternpopup", &cPatternPopUp::CreateInstance);
    cResourceParser::RegisterObject("linesizepopup", &cLineSizePopUp::CreateInstance);
    cResourceParser::RegisterObject("barpopup", &cBarPopUp::CreateInstance);
    cResourceParser::RegisterObject("arrowpopup", &cArrowPopUp::CreateInstance);
    // The element name does not follow the class name here: a clock appears in a layout as
    // "datetime", so that is the word to search the layouts for.
    cResourceParser::RegisterObject("datetime", &cClock::CreateInstance);
    cResourceParser::RegisterObject("listview", &cListView::CreateInstance);
    cResourceParser::RegisterObject("polygoneditor", &cPolygonEditor::CreateInstance);
    cResourceParser::RegisterObject("workcalendar", &cWorkCalendar::CreateInstance);
    // A stand-in listing the document's calendars, until the preferences dialogs register theirs.
    cResourceParser::RegisterObject("workcalendarpopup", &cWorkCalendarPopUp::CreateInstance);
    // The common views are registered by a function of their own, which runs after the names above
    // are in place.
    RegisterCommonViews();
}

}  // namespace VADIZ
