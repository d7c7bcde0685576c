/*
 * Runs the cell editor's choice, clock and date pop-ups and turns each outcome into a plain
 * result: an item number with 0 for no choice, or a bool with the value written to the caller's
 * variable only on success. The choice list is shown through a menu definition that reads the
 * caller's list while the menu is open. The date-picker menu returns nothing, because the shared
 * DatePickerController puts the chosen date into the editor itself.
 */
#include "platform/layer/ChoicePopupHost.h"

#include "platform/layer/DatePickerController.h"

#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "platform/controls/ControlView.h"
#include "platform/controls/MenuDefinition.h"
#include "platform/controls/PopupButtonView.h"
#include "ui/control/cCalendarPopup.h"
#include "ui/control/cClock.h"
#include "ui/control/cClockPopup.h"

namespace plat {

namespace {

// Items count from 1. The buffer has exactly the text's length, with no room for a terminator, and
// an empty text skips the copy.
std::u16string Text(const cStrLst& choices, Long item) {
    cStr text;
    choices.StrLst_Get_Str(item, &text);
    std::u16string out(size_t(text.Str_Length()), u'\0');
    if (!out.empty()) text.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

// The choices as a plain menu of texts in the popup buttons' font, the current one marked.
class ChoiceMenuDefinition : public MenuDefinition {
public:
    ChoiceMenuDefinition(const cStrLst& choices, Long current) : mChoices(choices), mCurrent(current) {}
    bool CountItems(Long& count) override {
        count = mChoices.StrLst_Count();
        return true;
    }
    bool MeasureItem(Long& width, Long& height) override {
        float widest = 0;
        // The widest text decides the width for all items. The cast below drops the fraction, so
        // 80.6 counts as 80 before the fixed columns are added.
        for (Long i = 1; i <= mChoices.StrLst_Count(); ++i)
            widest = std::max(widest, ControlView::SmallSystemTextWidth(Text(mChoices, i)));
        width = Long(widest) + kMarkColumnWidth + 14 + kArrowsWidth + kIndent;
        height = PopupButtonView::kItemHeight;
        return true;
    }
    bool IsMarked(Long item) override { return item == mCurrent; }
    void DrawItemContent(Long item, const MenuBox& r, ZOV::DrawingContext& dc, bool selected) override {
        ControlView::UseSmallSystemFont(dc, true);
        if (selected) dc.setColor(ZOV::cColor::white);
        // The text starts where the mark column ends, as in the popup buttons' plain menus.
        dc.drawStringLine(
            cStr(Text(mChoices, item).c_str()),
            ZOV::Rectangle(float(r.left - 14), float(r.top - 4), float(r.right), float(r.bottom + 3)));
    }

private:
    // A reference to the caller's list, so the list must outlive the menu definition.
    const cStrLst& mChoices;
    Long mCurrent;
};

VADIZ::cRect ToRect(const Rect& r) { return VADIZ::cRect(r.left, r.top, r.right, r.bottom); }

}  // namespace

ChoicePopupHost& ChoicePopupHost::Shared() {
    // Never deleted, so the reference stays valid until the program ends.
    static ChoicePopupHost* host = new ChoicePopupHost;
    return *host;
}

Int ChoicePopupHost::ChoiceMenu_PopUp(const cStrLst& choices, Point where, Int current) {
    const Long count = choices.StrLst_Count();
    if (count < 1) return 0;
    ChoiceMenuDefinition menu(choices, current);
    const Long picked = PopUpMenuSelect(menu, where.v, where.h, current);
    // A result outside the list becomes 0: with 5 choices, 3 is returned as 3, but 6 gives 0.
    return picked >= 1 && picked <= count ? Int(picked) : 0;
}

bool ChoicePopupHost::ClockPopup_Show(Int* minutes, Rect where) {
    if (!minutes) return false;
    // The popup works on a copy, so the caller's minutes stay as they were when it returns false.
    Int minute = *minutes;
    if (!VADIZ::cClockPopup::Show(minute, ToRect(where), VADIZ::cClockPopup::kAlignLeft,
                                  VADIZ::cClockPopup::kBelow))
        return false;
    *minutes = minute;
    return true;
}

// The format bar's date picker is not built yet: the date field's calendar popup stands in.
bool ChoicePopupHost::DatePicker_Show(const cStr& text, Rect where, cStr* chosen) {
    if (!chosen) return false;
    Long day = NilL;
    // Text that is no date opens on today, like an empty one.
    if (!cDateTime::DateTime_DayNum_From_Str(&text, &day, cDateTime::mOrder)) day = NilL;
    // Returning false here leaves the chosen text untouched.
    if (!VADIZ::cCalendarPopup::Show(day, ToRect(where), VADIZ::cClock::kMMDDYY,
                                     VADIZ::cCalendarPopup::kAlignLeft, VADIZ::cCalendarPopup::kBelow))
        return false;
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, cDateTime::mDateStls[cDateTime::kShortStl], chosen);
    return true;
}

void ChoicePopupHost::DatePickerMenu_Show(cTE* editor, Int outputType, Int outputFormat) {
    DatePickerController& c = DatePickerController::sharedDatePickerController();
    // The editor, type and format must be set before showMenu(), since a date picked while the
    // menu runs is written with them. They stay set in the shared controller afterwards.
    c.setEditedTE(editor);
    c.setDateOutputType(outputType);
    c.setDateOutputFormat(outputFormat);
    c.showMenu();
}

}  // namespace plat
