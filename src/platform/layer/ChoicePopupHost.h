// The pop-ups of the cell editor's choice lists on the platform: the shared choice-list menu as
// a drawn popup menu, the clock popup and the date popup.
#pragma once

#include "viewengine/text/cChoicLst.h"

namespace plat {

class ChoicePopupHost : public IChoicePopupHost {
public:
    static ChoicePopupHost& Shared();

    Int ChoiceMenu_PopUp(const cStrLst& choices, Point where, Int current) override;
    bool ClockPopup_Show(Int* minutes, Rect where) override;
    bool DatePicker_Show(const cStr& text, Rect where, cStr* chosen) override;
    // The shared graphical date-picker menu (DatePickerController).
    void DatePickerMenu_Show(cTE* editor, Int outputType, Int outputFormat) override;
};

}  // namespace plat
