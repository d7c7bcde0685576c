// The text attributes dialog (layout 2870): one text-attributes record edited in the common
// text-attributes panel, either a record of the caller's (written back on OK) or the attributes
// of the current selection, which OK sends to the front view through the font manager.
#pragma once

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cCommonTextAttributes;
class cCommonTextAttributesHelper;
class cDialogWindow;
}  // namespace VADIZ

class cTextAttributes : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 2870;
    enum : ULong { kPanel = 1002 };

    // Null target: the selection's attributes. Any failure shows nothing and changes nothing.
    static void Show(rTInfo* target, bool showAlignment);
    static cTextAttributes* Shown();

    cTextAttributes(rTInfo* target, bool showAlignment);

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    const rTInfo& WorkingCopy() const { return mWorking; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleApplyButtonClick() override;

    VADIZ::cDialogWindow* mWindow = nullptr;
    rTInfo* mTarget = nullptr;
    rTInfo mWorking;
    bool mShowAlignment = true;
    bool mEditsSelection = false;
    VADIZ::cCommonTextAttributes* mPanel = nullptr;
    VADIZ::cCommonTextAttributesHelper* mPanelHelper = nullptr;
};
