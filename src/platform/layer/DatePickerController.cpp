/*
 * Connects the graphical date picker to a text editor: showing the menu loads the picker from the
 * current text, and a picked date comes back through setDateValueForKey and replaces the editor's
 * selection. The editor and output format must be set before the menu is shown.
 */
#include "platform/layer/DatePickerController.h"

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "platform/core/EventLoop.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/text/cTE.h"

DatePickerController& DatePickerController::sharedDatePickerController() {
    static auto* c = new DatePickerController;
    return *c;
}

DatePickerController::DatePickerController()
    : mViewController(std::make_unique<ZOVGraphicalDatePickerController>(this, "editedDate")) {}

DatePickerController::~DatePickerController() = default;

void DatePickerController::showMenu() {
    menuNeedsUpdate();
    const plat::HIPoint mouse = plat::MouseLocation();
    mViewController->popUpAt(mouse.x, mouse.y);
}

void DatePickerController::menuNeedsUpdate() { mViewController->setDateValue(editedDate()); }

ZOVNSDateAdditions::Date DatePickerController::editedDate() const {
    cStr text;
    CurTE_Cpy_String(&text);
    Long day = NilL;
    if (!cDateTime::DateTime_DayNum_From_Str(&text, &day, NilI)) day = NilL;
    if (day == NilL) day = cDateTime::DateTime_Cur_Moment().day;
    // 720 minutes is 12 hours, which places the moment at noon.
    const rMoment noon(day, 720);
    return ZOVNSDateAdditions::dateWithZOVMoment(&noon);
}

void DatePickerController::setEditedDate(const std::optional<ZOVNSDateAdditions::Date>& date) {
    const Long day = date ? ZOVNSDateAdditions::zovMoment(*date).day : 0;
    cStr text;
    cDateTime::DateTime_DateStr_From_DayNum(day, &text, mType, mFormat);
    // Without a formatted text or an editor, neither the shell nor the selection is touched.
    if (text.Str_Empty() || !mEditedTE) return;
    if (ICommandChainHost* shell = CommandChainHost_Get()) shell->UApp_TE_Key(mEditedTE);
    mEditedTE->TE_Replace_Sel_String(&text);
}

void DatePickerController::setDateValueForKey(const std::string& key,
                                              const std::optional<ZOVNSDateAdditions::Date>& date) {
    if (key == "editedDate") setEditedDate(date);
}
