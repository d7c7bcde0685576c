/*
 * Lets the user choose a line thickness, either from a pop-up menu that draws sample lines or,
 * with mFloatSize, in a spin box. Create makes one of the two parts, and the enabling, showing and
 * event code reaches it through Part. The unit of mLineSize depends on the mode: whole points for
 * the menu, hundredths of a point for the spin box. Menu mode translates between sizes and item
 * numbers in both directions, and HandleEvent turns the part's messages into the control's own
 * click and focus messages.
 */
#include "ui/control/cLineSizePopUp.h"

#include <algorithm>
#include <cmath>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/control/PopUpSupport.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

constexpr PopUpMessages kLineSizePopUpMessages{kMsgLineSizePopUpClick, kMsgLineSizePopUpSetup,
                                               kMsgLineSizePopUpGainFocus, kMsgLineSizePopUpLoseFocus};

// The menu always has this many items.
constexpr Long kMenuItems = 7;
// The narrowest menu that still shows a line beside its texts.
constexpr Long kMinMenuWidth = 90;
// The spin box: quarter points, never below 0, two places.
constexpr double kFloatStep = 0.25;
constexpr Long kFloatPlaces = 2;

struct LineSizePopUpFlag {
    const char* name;
    bool cLineSizePopUp::*member;
    // Must match the member's value in a new control: a flag equal to it is not written, so
    // reading back has to find that value already there.
    bool byDefault;
};

// Holds a coordinate to the 16-bit range, so 40000 becomes 32767 instead of wrapping to a negative
// number.
Int Cut16(Long v) { return Int(std::clamp<Long>(v, -32768, 32767)); }

const LineSizePopUpFlag kLineSizePopUpFlags[] = {
    {"showhairline", &cLineSizePopUp::mShowHairline, true},
    {"showzero", &cLineSizePopUp::mShowZero, false},
    {"longwords", &cLineSizePopUp::mLongWords, true},
    {"floatsize", &cLineSizePopUp::mFloatSize, false},
};

}  // namespace

IXMLResource* cLineSizePopUp::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cLineSizePopUp::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateLineSizePopUpControl();
}

void cLineSizePopUp::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cControl::ReadAttributes(parser, element);
    for (const LineSizePopUpFlag& f : kLineSizePopUpFlags)
        cResourceParser::GetChildBool(element, f.name, this->*f.member);
    mFrameSize.height = GetControlMacHeight();
    W_Bug("cLineSizePopUp::ReadAttributes - mFrameSize.width = ", mFrameSize.width);
}

void cLineSizePopUp::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cControl::WriteAttributes(parser, element);
    for (const LineSizePopUpFlag& f : kLineSizePopUpFlags)
        if (this->*f.member != f.byDefault)
            cResourceParser::AddChildValue(element, f.name, this->*f.member ? "true" : "false");
}

void cLineSizePopUp::Create() {
    if (mPopUpPart || mSpinPart) return;
    if (mFloatSize) {
        cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
        cSpinBox* spin = factory ? factory->CreateSpinBoxControl() : nullptr;
        if (spin) {
            spin->SetStep(kFloatStep);
            spin->SetMin(0);
            spin->SetNumberType(cFormatChecker::kFloat);
            spin->GetFormatChecker().mPlacesAfter = kFloatPlaces;
            mSpinPart = spin;
            PlacePart(*this, *spin);
        } else {
            W_Bug("cLineSizePopUp::Create: no spin box could be made");
        }
    } else {
        MakeOwnerDrawnPart(*this, mPopUpPart, "cLineSizePopUp::Create");
    }
    // Acts on the part made just above, so it has to come after it; without a part it does
    // nothing.
    DisableSelf();
    cControl::Create();
}

cControl* cLineSizePopUp::Part() const {
    if (mSpinPart) return mSpinPart;
    return mPopUpPart;
}

void cLineSizePopUp::EnableSelf() {
    if (cControl* part = Part()) part->Enable();
}

void cLineSizePopUp::DisableSelf() {
    if (cControl* part = Part()) part->Disable();
}

void cLineSizePopUp::ShowSelf() {
    if (cControl* part = Part()) part->Show();
}

void cLineSizePopUp::HideSelf() {
    if (cControl* part = Part()) part->Hide();
}

void cLineSizePopUp::InvalidateSelf() {
    if (cControl* part = Part()) part->Invalidate();
}

bool cLineSizePopUp::SetLineSize(Long size) {
    mLineSize = size;
    // The size is kept even when no part exists yet, in which case the answer is false. In
    // spin-box mode 150 is shown as 1.5.
    if (mFloatSize) return mSpinPart && mSpinPart->SetFloat(double(size) / 100.0);
    // Two sizes share the single hairline item. This remembers which one was set, so that
    // LineSizeFromControlValue gives the same one back.
    mHairlineSetAs25 = size == kHairline25;
    return mPopUpPart && mPopUpPart->SetControlValue(ControlValueFromLineSize(size));
}

Long cLineSizePopUp::ControlValueFromLineSize(Long size) const {
    if (mFloatSize) return size;
    // The optional items come first, no line and then hairline, and push the sizes down. With both
    // shown, size 3 is item 5; with only the hairline it is item 4.
    const Long z = mShowZero ? 1 : 0, h = mShowHairline ? 1 : 0;
    if (h && (size == kHairline || size == kHairline25)) return z + 1;
    if (z && size == 0) return 1;
    return size + z + h;
}

Long cLineSizePopUp::LineSizeFromControlValue(Long item) const {
    if (mFloatSize) return item;
    const Long z = mShowZero ? 1 : 0, h = mShowHairline ? 1 : 0;
    // Item 0 is no menu item, so the current size is the answer. The rest undoes
    // ControlValueFromLineSize: with both optional items shown, item 5 gives 5 - 1 - 1 = 3.
    if (item == 0) return mLineSize;
    if (z && item == 1) return 0;
    if (h && item == z + 1) return mHairlineSetAs25 ? kHairline25 : kHairline;
    return item - z - h;
}

void cLineSizePopUp::SetColor(cZOVColor colour) {
    mColor = colour;
    Invalidate();
}

void cLineSizePopUp::DrawLine(ZOV::DrawingContext& dc, Long item, Rect r) {
    const Long size = LineSizeFromControlValue(item);
    ZOV::TextLayoutManager::StateSaver saver(dc);
    const ZOV::Rectangle area(float(r.left), float(r.top), float(r.right), float(r.bottom));
    dc.clipToRectangle(area);
    PopUpText text = kTextNoLineLong;
    if (size == kHairline || size == kHairline25)
        text = mLongWords ? kTextHairlineLong : kTextHairlineShort;
    else if (size == 0)
        text = mLongWords ? kTextNoLineLong : kTextNoLineShort;
    else {
        // The middle of the item, rounded up when the height is odd: top 10 and bottom 23 give 34
        // / 2 = 17.
        const float y = float((Long(r.top) + Long(r.bottom) + 1) / 2);
        dc.setLineWidth(float(size));
        dc.strokeLine(ZOV::Point2D(float(r.left), y), ZOV::Point2D(float(r.right), y));
        return;
    }
    // The colour chosen for the item stays the text's.
    const ZOV::cColor* colour = dc.currentColor();
    DrawPopUpText(dc, PopUpString(text), area, ZOV::kAlignLeft, colour ? *colour : ZOV::cColor::black);
}

bool cLineSizePopUp::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // The null test matters: before Create, Part() is null as well and would equal a null source.
    if (!source || source != Part())
        return HandlePopUpOwnEvent(*this, kLineSizePopUpMessages, source, msg, id, data);
    switch (msg) {
    case kMsgPopUpMenuClick:
        if (mFloatSize) return false;
        mLineSize = LineSizeFromControlValue(mPopUpPart->GetControlValue());
        return cControl::HandleEvent(this, kLineSizePopUpMessages.click, mPaneID, nullptr);
    case kMsgSpinBoxModified: {
        if (!mFloatSize) return false;
        // To the nearest hundredth: 0.29 points is held as a double just below 0.29.
        const Double points = mSpinPart->GetFloat();
        // NilD, an infinity or a value outside the accepted range keeps the previous size, but the
        // click below is still sent.
        if (!IS_NilD(points) && std::isfinite(points)) {
            const double hundredths = std::round(points * 100.0);
            if (hundredths > double(NilL) && hundredths <= double(MaxL)) mLineSize = Long(hundredths);
        }
        return cControl::HandleEvent(this, kLineSizePopUpMessages.click, mPaneID, nullptr);
    }
    case kMsgSpinBoxSetup:
        // Answered as not handled, so the spin box's setup does not become this control's own.
        return false;
    case kMsgSpinBoxGainFocus:
        return cControl::HandleEvent(this, kLineSizePopUpMessages.gainFocus, mPaneID, data);
    case kMsgSpinBoxLoseFocus:
        return cControl::HandleEvent(this, kLineSizePopUpMessages.loseFocus, mPaneID, data);
    case kMsgPopUpMenuCustomDraw: {
        if (mFloatSize) return false;
        // Without data there is nothing to draw on or to fill in, so this and the next two cases
        // fall back to the general part handling.
        if (!data) break;
        auto& item = *static_cast<cPopUpMenuItem*>(data);
        // The colour is set before DrawLine, which strokes with the current colour and reuses it
        // for the texts.
        if (mPopUpPart->IsEnabled())
            item.mContext.setLegacyColor(mColor, 1.0f);
        else
            item.mContext.setColor(*ZOV::cColor::disabledControlText());
        const cRect& r = item.mRect;
        DrawLine(item.mContext, item.mItem,
                 Rect{Cut16(r.top), Cut16(r.left), Cut16(r.bottom), Cut16(r.right)});
        return true;
    }
    case kMsgPopUpMenuMeasureItem:
        if (mFloatSize) return false;
        if (!data) break;
        *static_cast<cSize*>(data) =
            cSize(std::max<Long>(mFrameSize.width, kMinMenuWidth), mFrameSize.height);
        return true;
    case kMsgPopUpMenuNumItems:
        if (mFloatSize) return false;
        if (!data) break;
        *static_cast<Long*>(data) = kMenuItems;
        return true;
    default:
        break;
    }
    return HandlePopUpPartEvent(*this, kLineSizePopUpMessages, source, msg, id, data);
}

}  // namespace VADIZ
