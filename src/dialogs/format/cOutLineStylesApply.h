// The question the row format dialog asks after rows were switched to their outline-level
// styles (layout 2485): also apply it to every row, and make it the document's default. Each
// box writes its state straight into the caller's answer.
#pragma once

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cDialogWindow;
}

class cOutLineStylesApply : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2485;
    enum : ULong { kApplyAllBox = 1003, kSetDefaultBox = 1004, kTextView = 1002 };

    // The apply-to-all box is hidden when every row is selected already. Without the layout the
    // answers stay as the caller set them.
    static void Show(bool allRowsSelected, bool& applyToAllRows, bool& setAsDefault);
    static cOutLineStylesApply* Shown();

    cOutLineStylesApply(bool allRowsSelected, bool& applyToAllRows, bool& setAsDefault)
        : mAllRowsSelected(allRowsSelected), mApplyToAllRows(applyToAllRows), mSetAsDefault(setAsDefault) {}

    VADIZ::cDialogWindow* Window() const { return mWindow; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;

    VADIZ::cDialogWindow* mWindow = nullptr;

private:
    bool mAllRowsSelected;
    bool& mApplyToAllRows;
    bool& mSetAsDefault;
};
