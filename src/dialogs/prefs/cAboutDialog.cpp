/*
 * Shows the About box and scrolls its picture by a timer. A click on the picture starts or stops
 * the timer; each tick moves mScrollOffset and updates the picture pane, and the draw handler
 * shifts the picture up by that offset. The pane pointers used for this are collected in
 * HandlePreSetup, so that has to run before the other handlers can act.
 */
#include "dialogs/prefs/cAboutDialog.h"

#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "shell/update/cTimer.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cRect.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

namespace VADIZ {

namespace {

constexpr const char* kAboutSource = "UI/Dialogs/uiAboutDialog";
constexpr const char* kAboutPicture = "VRL10About.png";

cAboutDialog* sAboutShown = nullptr;

}  // namespace

cAboutDialog* cAboutDialog::Shown() { return sAboutShown; }

void cAboutDialog::Show() {
    // Declared outside the try block, so that the window and its controller outlive the clearing
    // of sAboutShown below.
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kAboutSource, 99);
        // The window owns its controller.
        auto* controller = new cAboutDialog();
        window->AttachPaneHelper(controller);
        window->Create();
        sAboutShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cAboutDialog::Show - ") + e.what()).c_str());
    }
    sAboutShown = nullptr;
}

// The timer is only created here; the first click on the picture starts it.
cAboutDialog::cAboutDialog() : mTimer(std::make_unique<cTimer>(&cAboutDialog::timerProc, this)) {}

cAboutDialog::~cAboutDialog() {
    // The timer calls back with a raw pointer to this dialog, so it must not tick once the dialog
    // is gone.
    if (mTimer) mTimer->stop();
    if (sAboutShown == this) sAboutShown = nullptr;
}

bool cAboutDialog::TimerRunning() const { return mTimer && mTimer->isRunning(); }

void cAboutDialog::timerProc(void* dialog) {
    auto* about = static_cast<cAboutDialog*>(dialog);
    if (!about) return;
    // The offset climbs from 0 to 1121, one past s_maxlines; the next tick stops the timer and
    // sets it back to 0, ready for another run.
    if (about->mScrollOffset <= s_maxlines) {
        ++about->mScrollOffset;
        if (about->mPicturePane) about->mPicturePane->Update();
        return;
    }
    about->mTimer->stop();
    about->mScrollOffset = 0;
}

// A control of an unexpected type leaves its pointer null, and the picture and version handlers
// then ignore it.
bool cAboutDialog::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kPicture:
        mPicturePane = dynamic_cast<cCustomControl*>(pane);
        return false;
    case kGroup:
        mGroupBox = dynamic_cast<cGroupBox*>(pane);
        return false;
    case kVersion:
        mVersionText = dynamic_cast<cStaticText*>(pane);
        return false;
    case kText1:
        mText1 = dynamic_cast<cStaticText*>(pane);
        return false;
    case kText2:
        mText2 = dynamic_cast<cStaticText*>(pane);
        return false;
    default:
        return false;
    }
}

bool cAboutDialog::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kVersion || !text || text != mVersionText) return false;
    std::wstring name, detail;
    cStr(kVersionStrings, kVersionName, cStr::kXMLStrings).Str_Get(name);
    cStr(kVersionStrings, kVersionDetail, cStr::kXMLStrings).Str_Get(detail);
    text->SetDescriptor(name + L"  -  " + detail);
    return true;
}

bool cAboutDialog::HandleCustomControlClick(cCustomControl* control, ULong id, cPoint&) {
    if (id != kPicture || !control || control != mPicturePane) return false;
    // Stopping by a click keeps the offset, so the next click goes on from the same place.
    if (mTimer->isRunning())
        mTimer->stop();
    else
        mTimer->start(s_waitTicks);
    return true;
}

bool cAboutDialog::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if (id != kPicture || !control || control != mPicturePane || !info.mContext) return false;
    ZOV::DrawingContext& dc = *info.mContext;
    const cSize size = control->GetFrameSize();
    dc.saveState();
    // The picture is drawn taller than the pane, so it is clipped, leaving two pixels free at top
    // and bottom. The saved state keeps the clip from affecting later drawing.
    dc.clipToRectangle(ZOV::Rectangle(0.0f, 2.0f, float(size.width), float(size.height - 2)));
    // Top and bottom move together, so the picture keeps its size while scrolling. In a pane 300
    // high at offset 100 it runs from -100 to 1320, which is 300 + 1120 high.
    cRect r(0, 0 - mScrollOffset, size.width, size.height - mScrollOffset + s_imageHeight);
    Draw_Graphic(dc, r);
    dc.restoreState();
    return true;
}

void cAboutDialog::Draw_Graphic(ZOV::DrawingContext& context, cRect& r) {
    context.resetBrushState();
    context.setColor(ZOV::cColor::black);
    context.drawImageFromBundleResources(
        cStr(kAboutPicture), ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
}

}  // namespace VADIZ
