// The About box (layout 1000): the program's picture over its version text. A click on the
// picture scrolls it up one pixel a tick until it has passed its whole height, then it returns
// to the top; another click stops the scrolling.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cTimer;

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class cCustomControl;
class cGroupBox;
struct cRect;
class cStaticText;

class cAboutDialog : public cPaneHelper {
public:
    static constexpr Long kLayout = 1000;
    enum : ULong { kPicture = 1003, kVersion = 1004, kText1 = 1005, kText2 = 1006, kGroup = 1010 };
    // The version text: (800, 2), "  -  ", (800, 3).
    static constexpr Long kVersionStrings = 800;
    static constexpr Long kVersionName = 2;
    static constexpr Long kVersionDetail = 3;
    // The timer interval in milliseconds, the scroll steps before the picture returns to the
    // top, and how much taller than the pane the picture is drawn.
    static constexpr Long s_waitTicks = 3;
    static constexpr Long s_maxlines = 1120;
    static constexpr Long s_imageHeight = 1120;

    static void Show();
    // The box on screen, or null.
    static cAboutDialog* Shown();
    // One scroll step of the dialog; nothing for null.
    static void timerProc(void* dialog);

    cAboutDialog();
    // Stops a running timer.
    ~cAboutDialog() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleStaticTextSetup(cStaticText* text, ULong id) override;
    bool HandleCustomControlClick(cCustomControl* control, ULong id, cPoint& where) override;
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) override;

    void Draw_Graphic(ZOV::DrawingContext& context, cRect& r);

    Long ScrollOffset() const { return mScrollOffset; }
    bool TimerRunning() const;

private:
    Long mScrollOffset = 0;
    std::unique_ptr<cTimer> mTimer;
    cCustomControl* mPicturePane = nullptr;
    cGroupBox* mGroupBox = nullptr;
    cStaticText* mVersionText = nullptr;
    cStaticText* mText1 = nullptr;
    cStaticText* mText2 = nullptr;
};

}  // namespace VADIZ
