// The shift schedule dialog (layout 2860): moves the whole schedule earlier or later by an
// amount of work time. Its Shift button shifts and keeps the dialog open, so the user may shift
// again; OK and Apply do nothing more.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/vplan/rShiftItemsInfo.h"

class cSchedSRE;
class cSchedSRpt;

namespace VADIZ {
class cDialogWindow;
class cGroupBox;
class cPopUpMenu;
class cPushButton;
class cSpinBox;
}  // namespace VADIZ

class cShiftSchedule : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2860;
    enum : ULong {
        kGroupBox = 1003,
        kDirectionPopUp = 1004,
        kUnitsPopUp = 1005,
        kAmountSpinBox = 1006,
        kShiftButton = 1011,
    };

    static void Show(cSchedSRE* view);
    static cShiftSchedule* Shown();

    // Amount 1, later, in the document's unit when it is a work unit and in work days
    // otherwise; without a view every setting is zero.
    cShiftSchedule(cSchedSRE* view, VADIZ::cDialogWindow* window);
    ~cShiftSchedule() override;

    // Shifts by the settings; an amount beyond the longest duration the schedule takes is
    // refused with its alert and nothing moves. False when nothing moved.
    bool Shift();

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    const rShiftItemsInfo& ShiftInfo() const { return mShiftInfo; }
    // The units pop-up's item for a unit code: 1 to 6 for the work units, 2 for any other.
    static Long UnitItem(Long unit);

private:
    cSchedSRE* mView = nullptr;
    cSchedSRpt* mReport = nullptr;
    rShiftItemsInfo mShiftInfo;
    VADIZ::cDialogWindow* mWindow = nullptr;
    VADIZ::cGroupBox* mGroupBox = nullptr;
    VADIZ::cPopUpMenu* mDirectionPopUp = nullptr;
    VADIZ::cPopUpMenu* mUnitsPopUp = nullptr;
    VADIZ::cSpinBox* mAmountSpinBox = nullptr;
    VADIZ::cPushButton* mShiftButton = nullptr;
};
