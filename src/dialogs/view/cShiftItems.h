// The shift items dialog (layout 2850): moves the timeline's text blocks and pictures, the
// selected ones or all of them, earlier or later by an amount in a duration unit. Each press of
// Shift is one undoable shift through the view; OK and Cancel only close the dialog.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"
#include "viewmodel/vplan/rShiftItemsInfo.h"

class cSchedSRE;
class cSchedSRpt;

namespace VADIZ {
class cCheckBox;
class cDialogWindow;
class cPopUpMenu;
class cPushButton;
class cSpinBox;
}  // namespace VADIZ

class cShiftItems : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2850;
    enum : ULong {
        kDirectionPopUp = 1004,
        kUnitsPopUp = 1005,
        kAmountSpinBox = 1006,
        kBarsBox = 1008,
        kTextBlocksBox = 1009,
        kPicturesBox = 1010,
        kShiftButton = 1011,
        // Dialog strings: no kind of item chosen; an amount that does not fit in minutes.
        kNothingChosenText = 1020,
        kTooFarText = 1021,
    };
    // Items of the direction pop-up.
    enum : Long { kLaterItem = 1, kEarlierItem = 2 };

    static void Show(cSchedSRE* view);
    static cShiftItems* Shown();

    // The request from the view's selection: amount 1, later, in the document's unit.
    cShiftItems(cSchedSRE* view, VADIZ::cDialogWindow* window);
    ~cShiftItems() override;

    // Shifts by the request; false when nothing moved (nothing chosen, nothing to move, or an
    // amount too far to count in minutes, each told to the user but the second).
    bool Shift();

    const rShiftItemsInfo& ShiftInfo() const { return mShiftInfo; }
    bool TextBlocksPresent() const { return mTextBlocksPresent; }
    bool PicturesPresent() const { return mPicturesPresent; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandleApplyButtonClick() override { return true; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

private:
    void NoteKind(UInt kind);
    void SetFlag(Char bit, bool on);
    void ShowText(Long index) const;

    cSchedSRE* mView = nullptr;
    cSchedSRpt* mReport = nullptr;
    rShiftItemsInfo mShiftInfo;
    VADIZ::cDialogWindow* mWindow = nullptr;
    bool mBarsPresent = false;
    bool mTextBlocksPresent = false;
    bool mPicturesPresent = false;
};
