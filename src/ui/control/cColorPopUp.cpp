/*
 * Keeps a colour and lets one custom control act as its button. Show, hide, enable and invalidate
 * requests are passed down to that part, and the part's messages come back through HandleEvent.
 * There a draw request paints the swatch, a click runs the colour dialog, and setup and click go
 * on under this control's own messages and pane id. Until Create has made the part, the forwarding
 * methods do nothing.
 */
#include "ui/control/cColorPopUp.h"

#include "core/log/W_Bug.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/control/PopUpSupport.h"
#include "ui/control/cCustomControl.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

constexpr PopUpMessages kColorPopUpMessages{kMsgColorPopUpClick, kMsgColorPopUpSetup, kMsgColorPopUpGainFocus,
                                            kMsgColorPopUpLoseFocus};

}  // namespace

IXMLResource* cColorPopUp::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cColorPopUp::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateColorPopUpControl();
}

void cColorPopUp::Create() {
    if (mPart) return;
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    cCustomControl* part = factory ? factory->CreateCustomControl() : nullptr;
    if (part) {
        part->SetWantFocus(true);
        mPart = part;
        PlacePart(*this, *part);
        // Must come after mPart is assigned, since DisableSelf returns at once without a part.
        DisableSelf();
    } else {
        W_Bug("cColorPopUp::Create: no custom control could be made");
    }
    cControl::Create();
}

void cColorPopUp::EnableSelf() {
    if (!mPart) return;
    mPart->Enable();
    Invalidate();
}

void cColorPopUp::DisableSelf() {
    if (!mPart) return;
    mPart->Disable();
    Invalidate();
}

void cColorPopUp::ShowSelf() {
    if (mPart) mPart->Show();
}

void cColorPopUp::HideSelf() {
    if (mPart) mPart->Hide();
}

void cColorPopUp::InvalidateSelf() {
    if (mPart) mPart->Invalidate();
}

void cColorPopUp::SetColor(cZOVColor colour) {
    mColor = colour;
    if (mPart) mPart->Invalidate();
}

bool cColorPopUp::DrawSwatch(void* data) {
    auto* info = static_cast<cDrawInfo*>(data);
    // A null colour leaves the swatch unpainted, yet the draw request still counts as handled.
    if (mColor.IsNull() || !info || !info->mContext) return true;
    ZOV::DrawingContext& dc = *info->mContext;
    const cRect& r = info->mRect;
    dc.resetBrushState();
    // The disabled look is one flat fill that hides the chosen colour.
    if (!mPart->IsEnabled()) {
        dc.setColor(*ZOV::cColor::controlShadow());
        dc.fillRectangle(
            ZOV::Rectangle(float(r.left + 2), float(r.top + 2), float(r.right - 2), float(r.bottom - 2)));
        return true;
    }
    dc.setLegacyColor(mColor, 1.0f);
    // The fill lies one unit inside the frame: for a rectangle from 0,0 to 40,20 it covers 3,3 to
    // 37,17, and the frame runs from 2,2 to 38,18.
    dc.fillRectangle(
        ZOV::Rectangle(float(r.left + 3), float(r.top + 3), float(r.right - 3), float(r.bottom - 3)));
    dc.setColor(ZOV::cColor::black);
    dc.setLineWidth(1);
    dc.strokeRectangle(
        ZOV::Rectangle(float(r.left + 2), float(r.top + 2), float(r.right - 2), float(r.bottom - 2)));
    return true;
}

bool cColorPopUp::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (!source || source != mPart)
        return HandlePopUpOwnEvent(*this, kColorPopUpMessages, source, msg, id, data);
    switch (msg) {
    case kMsgTooltip:
    case kMsgBalloon:
        return cControl::HandleEvent(this, msg, mPaneID, data);
    case kMsgCustomControlClick: {
        if (!mPart->IsEnabled()) return true;
        // The dialog edits mColor in place, so the old colour has to be copied first.
        const cZOVColor before = mColor;
        cColorMgr::ShowColorDialog(&mColor);
        // Nullness is compared separately, so a change between null and a real colour redraws
        // whatever the colour comparison says.
        if (mColor != before || mColor.IsNull() != before.IsNull()) mPart->Invalidate();
        // The click is reported even when the colour stayed the same.
        return cControl::HandleEvent(this, kColorPopUpMessages.click, mPaneID, nullptr);
    }
    case kMsgCustomControlSetup:
        return cControl::HandleEvent(this, kColorPopUpMessages.setup, mPaneID, data);
    case kMsgCustomControlDraw:
        return DrawSwatch(data);
    default:
        break;
    }
    return cControl::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
