// The tip box (layout 2600): one advisory tip before or after an action, sized to its message,
// with a check box that stops the tip for good. A dismissed tip is answered "go on" unshown.
#pragma once

#include "core/cTypes.h"
#include "core/stream/rTInfo.h"
#include "ui/pane/cPaneHelper.h"

class cStr;

namespace VADIZ {
class cCheckBox;
class cCustomControl;
class cDialogWindow;
class cPushButton;
class cStaticText;
class cUIQwikTip;
class cView;
}  // namespace VADIZ

class cQwikTips : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kView = 1002,
        kDontShowCheckBox = 1005,
        kTitleText = 1006,
        kMsgPane = 1007,
        kCancelButton = 7,
        kOkButton = 8,
    };
    static constexpr Long kLayout = 2600;
    // Where the message starts inside its pane, and the margin kept around it.
    static constexpr Int kMsgInset = 10;
    // The pane is widened by this much at a time while the message is taller than wide.
    static constexpr Int kWidenStep = 10;
    // The widening stops once the message is wider than this share of the screen's width.
    static constexpr Double kScreenShare = 0.6;

    // True when the caller goes on: the tip was dismissed before, or OK was pressed. False for
    // Cancel and when the box could not be shown.
    static bool Show(Long id);
    // The box on screen, or null.
    static cQwikTips* Shown();

    // Throws cZOVException when there is no tip resource of the id.
    cQwikTips(VADIZ::cDialogWindow* window, Long id);
    ~cQwikTips() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override;

    // Grows the message pane, the title and the window to the message and moves the check box
    // and the buttons with them.
    void ReSize();
    // The message's rectangle inside its pane: about as wide as tall, at most a little wider
    // than the screen share.
    Rect Build_Msg_Rect(Int left, Int top);
    // The bottom of text laid out from the rectangle's top at its width; the line count to lines.
    Int TxtRect_Bottom(Rect rect, const cStr* text, Int* lines);
    // The text style of tips: the application's theme font in black, default justification.
    static rTInfo Get_TInfo();

    bool Cancelled() const { return mCancelled != 0; }
    const Rect& MsgRect() const { return mMsgRect; }
    VADIZ::cDialogWindow* Window() const { return mWindow; }

private:
    VADIZ::cUIQwikTip* mUIQwikTip = nullptr;
    VADIZ::cDialogWindow* mWindow = nullptr;
    Long mCancelled = 0;
    Long mMsgID = 0;
    Rect mMsgRect{0, 0, 0, 0};
    VADIZ::cCheckBox* mDontShowCheckBox = nullptr;
    VADIZ::cCustomControl* mMsgPane = nullptr;
    VADIZ::cPushButton* mOkButton = nullptr;
    VADIZ::cPushButton* mCancelButton = nullptr;
    VADIZ::cStaticText* mTitleText = nullptr;
    VADIZ::cView* mView = nullptr;
};
