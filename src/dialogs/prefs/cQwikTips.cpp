/*
 * Shows a stored tip in a dialog and reports whether the caller may go on. Show lets dismissed
 * tips pass at once; otherwise it creates the window and a controller that reads the tip, and
 * takes the answer when the window's own Show returns. During setup the panes are looked up once,
 * then ReSize measures the message and grows the dialog to fit it. Drawing uses the rectangle
 * ReSize left in mMsgRect, so the message pane's setup must come first. The OK and Cancel handlers
 * leave their result in mCancelled.
 */
#include "dialogs/prefs/cQwikTips.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/tips/cQwikTipDismisTbl.h"
#include "ui/tips/cUIQwikTip.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/ThemeFont.h"
#include "viewengine/text/cTxtEdit.h"

using namespace VADIZ;

namespace {

constexpr const char* kSource = "UI/Dialogs/uiQwikTips";
constexpr Long kChecked = 2;
// The message area's paper: 16-bit components.
constexpr cZOVColor kMsgPaper(65535, 65535, 51143, true);

cQwikTips* sShown = nullptr;

// Gives null for a missing window, an unknown id and a pane of another type alike, so callers need
// just one test.
template <class T>
T* QwikTips_Find(cDialogWindow* window, ULong id) {
    return window ? dynamic_cast<T*>(window->FindPaneByID(id)) : nullptr;
}

// The text engine's measures of the tips' style on a layout manager: line height and ascent.
struct QwikTips_LineMetrics {
    Int height = 0;
    Int ascent = 0;
};

// Ascent and descent are rounded up separately, so neither part of a line is cut: 9.2 and 2.5 give
// 10 + 3 = 13, where rounding the sum would give 12. The font must be set before the measuring
// call, which works on the current one.
QwikTips_LineMetrics QwikTips_Metrics(ZOV::TextLayoutManager& layout, const rTInfo& style) {
    layout.setFontInfo(style);
    float ascent = 0, descent = 0;
    layout.heightForCurrentFont(&ascent, &descent);
    QwikTips_LineMetrics m;
    m.ascent = Int(std::ceil(ascent));
    m.height = Int(m.ascent + Int(std::ceil(descent)));
    return m;
}

// The message laid out in rect's width (words longer than a line are split, so nothing is cut).
std::unique_ptr<cTxtEdit> QwikTips_Layout(ZOV::TextLayoutManager& layout, Rect rect, const cStr* text) {
    // Measuring and drawing both come through here. If they used different styles, insets or line
    // heights, the lines could break differently and the text would no longer fit the rectangle
    // measured for it.
    const rTInfo style = cQwikTips::Get_TInfo();
    const QwikTips_LineMetrics m = QwikTips_Metrics(layout, style);
    const Rect insets{m.ascent, 0, Int(m.height - m.ascent), 0};
    return std::make_unique<cTxtEdit>(layout, style, rect, insets, m.height, m.ascent, 1, text);
}

cStr QwikTips_Message(const cUIQwikTip* tip) {
    cStr text;
    if (tip) text.Str_Cpy(tip->mMessage);
    return text;
}

}  // namespace

cQwikTips* cQwikTips::Shown() { return sShown; }

// True means go on, which includes a tip that was dismissed earlier; false means cancelled or
// failed. The range test must precede the cast to Int: 65541 would narrow to 5 and be taken for
// tip 5.
bool cQwikTips::Show(Long id) {
    // A dismissed tip is passed unshown; an id beyond the table's 16 bits is never in it.
    if (id >= -MaxI - 1 && id <= MaxI && cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(Int(id), nullptr))
        return true;
    std::unique_ptr<cDialogWindow> window;
    bool goOn = false;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kSource, 73);
        // The window owns its controller.
        auto* controller = new cQwikTips(window.get(), id);
        window->AttachPaneHelper(controller);
        window->Create();
        sShown = controller;
        window->Show();
        sShown = nullptr;
        // Read while the window is still alive, since the controller goes with it.
        goOn = !controller->Cancelled();
    } catch (const std::exception& e) {
        W_Bug((std::string("cQwikTips::Show - ") + e.what()).c_str());
        goOn = false;
    } catch (...) {
        W_Bug("cQwikTips::Show - failed");
        goOn = false;
    }
    // Also reached after an exception, and before the window is destroyed on return, so Shown()
    // never hands out this controller once it is gone.
    sShown = nullptr;
    return goOn;
}

cQwikTips::cQwikTips(cDialogWindow* window, Long id)
    : mUIQwikTip(cResourceManager::ReadQwikTip(id)), mWindow(window), mMsgID(id) {
    if (!mUIQwikTip)
        throw cZOVException("cQwikTips::cQwikTips: mUIQwikTip is NULL, resource read failed", kSource, 50);
}

cQwikTips::~cQwikTips() {
    if (sShown == this) sShown = nullptr;
    // The tip read in the constructor belongs to this object. If that read fails, the constructor
    // throws and this destructor does not run.
    delete mUIQwikTip;
}

rTInfo cQwikTips::Get_TInfo() {
    rTInfo style;
    Int size = 0;
    unsigned char face = 0;
    style.font = Get_Theme_Font(1, &size, &face);
    style.size = size;
    style.style = Char(face);
    style.hAlign = -1;
    style.vAlign = 0;
    style.color = cZOVColor::black;
    return style;
}

// The lookups run once; a filled mMsgPane makes later calls return at once. All six are done while
// the array is built, and only then is the first missing pane, in array order, reported by a
// throw.
bool cQwikTips::HandlePreSetup(cPane*, ULong) {
    if (mMsgPane) return false;
    struct {
        bool found;
        const char* error;
    } const panes[] = {
        {bool(mDontShowCheckBox = QwikTips_Find<cCheckBox>(mWindow, kDontShowCheckBox)),
         "cQwikTips::HandlePreSetup: mDontShowCheckBox is NULL"},
        {bool(mMsgPane = QwikTips_Find<cCustomControl>(mWindow, kMsgPane)),
         "cQwikTips::HandlePreSetup: mMsgPane is NULL"},
        {bool(mOkButton = QwikTips_Find<cPushButton>(mWindow, kOkButton)),
         "cQwikTips::HandlePreSetup: mOkButton is NULL"},
        {bool(mCancelButton = QwikTips_Find<cPushButton>(mWindow, kCancelButton)),
         "cQwikTips::HandlePreSetup: mCancelButton is NULL"},
        {bool(mTitleText = QwikTips_Find<cStaticText>(mWindow, kTitleText)),
         "cQwikTips::HandlePreSetup: mTitleText is NULL"},
        {bool(mView = QwikTips_Find<cView>(mWindow, kView)), "cQwikTips::HandlePreSetup: mView is NULL"},
    };
    for (const auto& p : panes)
        if (!p.found) throw cZOVException(p.error, kSource, __LINE__);
    return false;
}

bool cQwikTips::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kTitleText) return false;
    text->SetDescriptor(mUIQwikTip->mTitle);
    return true;
}

bool cQwikTips::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kCancelButton) return false;
    if (mUIQwikTip->mButtonType == cUIQwikTip::kOkCancel)
        button->Show();
    else
        button->Hide();
    // Showing or hiding Cancel changes which buttons are visible, so the panes are aligned again
    // afterwards.
    mWindow->AlignPanes();
    return true;
}

bool cQwikTips::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kMsgPane) return false;
    // Sets mMsgRect, which drawing depends on, and may enlarge the window and move the other
    // panes.
    ReSize();
    control->Invalidate();
    return true;
}

bool cQwikTips::HandleCustomControlDraw(cDrawInfo& info, cCustomControl*, ULong id) {
    if (id != kMsgPane || !info.mContext) return false;
    ZOV::DrawingContext& context = *info.mContext;
    const cRect& r = info.mRect;
    // The context keeps the colour it is given: one that outlives every drawing.
    static const ZOV::cColor paper(kMsgPaper, 1);
    context.setColor(paper);
    context.fillRectangle(ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    const cStr message = QwikTips_Message(mUIQwikTip);
    // mMsgRect is relative to the pane's corner, so a copy is shifted to where the pane lies: a
    // left edge of 8 in a pane at 20 is drawn from 28. The member itself must stay unshifted, or
    // the text would wander with each drawing.
    Rect at = mMsgRect;
    OFFSET_RECT(&at, Int(r.left), Int(r.top));
    QwikTips_Layout(context, at, &message)->TxtEdit_Draw(context, 1, MaxI);
    return true;
}

bool cQwikTips::HandleApplyButtonClick() {
    // The tip is dismissed only on OK; ticking the box and then cancelling leaves it to be shown
    // again.
    if (mDontShowCheckBox && mDontShowCheckBox->GetControlValue() == kChecked) mUIQwikTip->Dismiss();
    mCancelled = 0;
    return true;
}

bool cQwikTips::HandleCancelButtonClick() {
    mCancelled = 1;
    return true;
}

Int cQwikTips::TxtRect_Bottom(Rect rect, const cStr* text, Int* lines) {
    ZOV::ATSUITextLayoutManager layout(nullptr);
    const std::unique_ptr<cTxtEdit> engine = QwikTips_Layout(layout, rect, text);
    const Int count = engine->TxtEdit_NumLines();
    if (lines) *lines = count;
    // Height comes from whole lines: with top 10 and 4 lines of 13 the bottom is 62. The bottom
    // passed in rect plays no part in this sum.
    return Int(rect.top + count * engine->TxtEdit_LineHeight());
}

// Starts from the pane's present width less an inset on each side, at least 1, and widens the
// rectangle step by step while the message is taller than wide.
Rect cQwikTips::Build_Msg_Rect(Int left, Int top) {
    const cStr message = QwikTips_Message(mUIQwikTip);
    const Rect screen = UZOVUtils::GetAvailableRectForDevice(0, false);
    const Double limit = kScreenShare * Double(screen.right - screen.left);
    Long width = (mMsgPane ? mMsgPane->GetFrameSize().width : 0) - 2 * kMsgInset;
    if (width < 1) width = 1;
    Int lines = 0;
    Rect rect{top, left, 0, Int(left + width)};
    rect.bottom = TxtRect_Bottom(rect, &message, &lines);
    Long height = rect.bottom - top;
    // With a step of 20, a text might go from 200 x 320 to 220 x 290, 240 x 265 and 260 x 245,
    // where it stops. The screen limit is tested before widening, so the result can pass it by up
    // to one step.
    while (height > width && Double(width) <= limit) {
        Rect wider = rect;
        wider.right = Int(wider.right + kWidenStep);
        wider.bottom = TxtRect_Bottom(wider, &message, &lines);
        const Long widerHeight = wider.bottom - top;
        rect = wider;
        if (widerHeight >= 3 * height) break;
        width += kWidenStep;
        height = widerHeight;
    }
    return rect;
}

void cQwikTips::ReSize() {
    if (!mMsgPane || !mWindow) return;
    mMsgRect = Build_Msg_Rect(kMsgInset, kMsgInset);
    const cSize pane = mMsgPane->GetFrameSize();
    // Growth only, never shrinking: a pane of 300 x 100 whose message and insets need 340 x 90
    // gives dx 40 and dy 0.
    const Long dx = std::max<Long>(0, (mMsgRect.right - mMsgRect.left + 2 * kMsgInset) - pane.width);
    const Long dy = std::max<Long>(0, (mMsgRect.bottom - mMsgRect.top + 2 * kMsgInset) - pane.height);
    if (dx == 0 && dy == 0) return;
    mWindow->ResizeFrameBy(dx, dy, true);
    mMsgPane->ResizeFrameBy(dx, dy, true);
    // The title only widens and the check box only moves down, while both buttons follow the lower
    // right corner. A pane added to the layout needs its own line here to keep its place.
    if (mTitleText) mTitleText->ResizeFrameBy(dx, 0, true);
    if (mCancelButton) mCancelButton->MoveFrameBy(dx, dy, true);
    if (mOkButton) mOkButton->MoveFrameBy(dx, dy, true);
    if (mDontShowCheckBox) mDontShowCheckBox->MoveFrameBy(0, dy, true);
    // Centred again, as the layout places it, so that the grown box stays on the screen.
    mWindow->CenterWindow(true, true);
}
