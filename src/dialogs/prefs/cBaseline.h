// The baseline chooser (layout 1700): one of the ten baselines, for the schedule view's Save
// Baseline and Clear Baseline commands, which save or clear it afterwards.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cPopUpMenu;
class cStaticText;
class cView;
}  // namespace VADIZ

class cBaseline : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 1700;
    enum : ULong { kMainView = 1002, kCaption = 1004, kBaselinePopUp = 1005 };
    // The caption of the clear command's dialog (the save one keeps the layout's).
    static constexpr Long kClearCaption = 1004001;

    // baseline gets the number chosen (1 to 10) after OK, NilL after Cancel; left as it was
    // when the dialog cannot be made. clear only changes the caption.
    static void Show(long& baseline, bool clear = false);
    static cBaseline* Shown();

    cBaseline() = default;
    ~cBaseline() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleApplyButtonClick() override;

    long Baseline() const { return mBaseline; }

private:
    bool mAccepted = false;
    long mBaseline = 1;
    VADIZ::cPopUpMenu* mPopUp = nullptr;
    VADIZ::cStaticText* mCaption = nullptr;
    VADIZ::cView* mView = nullptr;
};
