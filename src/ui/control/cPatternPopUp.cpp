/*
 * Wraps an owner-drawn popup menu and keeps a pattern id and a colour for it. The part's messages
 * arrive in HandleEvent, which answers item draws and the item count itself and turns a click into
 * a new mPatID before reporting it. Menu items and pattern ids are separate numberings, joined by
 * ITEMNUM_FROM_PATID and PATID_FROM_ITEMNUM. Until Create has run there is no part, and the
 * setters just store their values.
 */
#include "ui/control/cPatternPopUp.h"

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/helpers/GrLib.h"
#include "ui/control/PopUpSupport.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

constexpr PopUpMessages kPatternPopUpMessages{kMsgPatternPopUpClick, kMsgPatternPopUpSetup,
                                              kMsgPatternPopUpGainFocus, kMsgPatternPopUpLoseFocus};

// The drawing layer's pattern items.
constexpr Long kPatternItems = 58;

}  // namespace

IXMLResource* cPatternPopUp::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cPatternPopUp::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreatePatternPopUpControl();
}

void cPatternPopUp::Create() {
    if (mPart) return;
    MakeOwnerDrawnPart(*this, mPart, "cPatternPopUp::Create");
    cControl::Create();
}

void cPatternPopUp::EnableSelf() {
    if (mPart) mPart->Enable();
}

void cPatternPopUp::DisableSelf() {
    if (mPart) mPart->Disable();
}

void cPatternPopUp::ShowSelf() {
    if (!mPart) return;
    mPart->Show();
    Invalidate();
}

void cPatternPopUp::HideSelf() {
    if (mPart) mPart->Hide();
}

void cPatternPopUp::InvalidateSelf() {
    if (mPart) mPart->Invalidate();
}

void cPatternPopUp::SetPatID(Int patternID) {
    mPatID = patternID;
    if (mPart) mPart->SetControlValue(ITEMNUM_FROM_PATID(patternID));
}

// A null colour is kept as given; DrawItem paints it as black.
void cPatternPopUp::SetColor(cZOVColor colour) {
    mColor = colour;
    if (mPart) mPart->Invalidate();
}

// Returns true when the item is finished, false when the draw message must travel on. mPart is
// used unchecked, because HandleEvent calls this only for messages whose source is the part.
bool cPatternPopUp::DrawItem(cPopUpMenuItem& item) {
    ZOV::DrawingContext& dc = item.mContext;
    const cRect& r = item.mRect;
    // Item 0 shows the current choice, so it takes mPatID; a numbered item is drawn with its own
    // pattern.
    const Int pattern = item.mItem == 0 ? mPatID : PATID_FROM_ITEMNUM(Int(item.mItem));
    const ZOV::Rectangle whole(float(r.left), float(r.top), float(r.right), float(r.bottom));
    dc.resetBrushState();
    const bool enabled = mPart->IsEnabled();
    const cZOVColor colour = mColor.IsNull() ? cZOVColor::black : mColor;
    if (pattern != 0) {
        if (!enabled) {
            dc.setColor(*ZOV::cColor::controlDarkShadow());
            dc.setFillLegacyPattern(pattern);
            dc.fillRectangle(whole);
            dc.setFillLegacyPattern(1);
            dc.strokeRectangle(whole);
            return true;
        }
        // An odd width gives the extra pixel to the black half: left 10 and right 31 put the
        // middle at 21, so 11 pixels are black and 10 coloured.
        if (pattern == -1) return true;
        // Black on the left, the popup's colour on the right, both through the pattern.
        const Long middle = r.right - (r.right - r.left) / 2;
        dc.setFillLegacyPattern(pattern);
        dc.setLegacyColor(cZOVColor::black, 1.0f);
        dc.fillRectangle(ZOV::Rectangle(float(r.left), float(r.top), float(middle), float(r.bottom)));
        dc.setLegacyColor(colour, 1.0f);
        dc.fillRectangle(ZOV::Rectangle(float(middle), float(r.top), float(r.right), float(r.bottom)));
        // Drops the item's pattern before the outline is stroked.
        dc.resetBrushState();
        dc.setLegacyColor(colour, 1.0f);
        dc.strokeRectangle(whole);
        return true;
    }
    const ZOV::Rectangle text(float(r.left + 2), float(r.top + 2 - 1), float(r.right - 2),
                              float(r.bottom - 2 - 1));
    DrawPopUpText(dc, PopUpString(kTextNoLineLong), text, ZOV::kAlignCenter,
                  enabled ? ZOV::cColor::black : *ZOV::cColor::controlDarkShadow());
    return false;
}

bool cPatternPopUp::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // The null test matters before Create: mPart is null then, and a null source would otherwise
    // pass as the part and lead to a null dereference below.
    if (!source || source != mPart)
        return HandlePopUpOwnEvent(*this, kPatternPopUpMessages, source, msg, id, data);
    switch (msg) {
    case kMsgPopUpMenuClick:
        // Stored before the report goes up, so an owner that calls GetPatID in its handler reads
        // the new pattern.
        mPatID = PATID_FROM_ITEMNUM(Int(mPart->GetControlValue()));
        mPart->SetControlValue(ITEMNUM_FROM_PATID(mPatID));
        return cControl::HandleEvent(this, kPatternPopUpMessages.click, mPaneID, nullptr);
    case kMsgPopUpMenuCustomDraw:
        if (!data) break;
        // The no-pattern text travels on, so the controller may add to it.
        if (DrawItem(*static_cast<cPopUpMenuItem*>(data))) return true;
        break;
    case kMsgPopUpMenuNumItems:
        if (!data) break;
        *static_cast<Long*>(data) = kPatternItems;
        return true;
    default:
        break;
    }
    return HandlePopUpPartEvent(*this, kPatternPopUpMessages, source, msg, id, data);
}

}  // namespace VADIZ
