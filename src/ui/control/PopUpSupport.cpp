/*
 * Gives choosers built on one owner-drawn menu part their shared plumbing. A chooser makes its
 * part through MakeOwnerDrawnPart and then sorts messages by source: those of the part that it
 * does not answer itself go to HandlePopUpPartEvent, the rest to HandlePopUpOwnEvent. Both pass
 * what they forward to cControl's handler in the chooser's place. No state is kept here; results
 * go back through the arguments or the return value.
 */
#include "ui/control/PopUpSupport.h"

#include "core/color/cZOVColor.h"
#include "core/log/W_Bug.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/helpers/GrLib.h"
#include "ui/control/cControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/window/cViewObjectFactory.h"
#include "viewengine/font/ThemeFont.h"

namespace VADIZ {

namespace {

constexpr Long kPopUpStrings = 12001;
constexpr ULong kPartIDFactor = 1000;
// The theme font of popup items: the small system font.
constexpr SysFontType kPopUpFont = 1;

}  // namespace

cStr PopUpString(PopUpText item) {
    cStr text;
    text.Str_Get_From_XML_StringCollection(kPopUpStrings, item, cStr::kXMLStrings);
    return text;
}

void PlacePart(cControl& control, cPane& part) {
    cPaneInfo info = control.GetPaneInfo();
    info.mLocation = cPoint(0, 0);
    // info is a copy, so the control keeps its own id and location. A control with id 12 gives its
    // part the id 12000.
    info.mID = ULong(info.mID * kPartIDFactor);
    part.SetPaneInfo(info);
    part.PutInside(&control);
    part.Create();
}

void MakeOwnerDrawnPart(cControl& control, cPopUpMenu*& part, const char* who) {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    // part refers to the chooser's own member, which is therefore null after a failed call;
    // choosers test it before they use it.
    part = factory ? factory->CreatePopUpMenuControl() : nullptr;
    if (!part) {
        W_Bug(who, ": no popup menu could be made");
        return;
    }
    part->SetOwnerDraw(true);
    PlacePart(control, *part);
}

bool HandlePopUpOwnEvent(cControl& control, const PopUpMessages& own, cPane* source, MessageID msg, ULong id,
                         void* data) {
    switch (msg) {
    case kMsgClick:
        msg = own.click;
        break;
    case kMsgSetup:
        msg = own.setup;
        break;
    case kMsgGainFocus:
        msg = own.gainFocus;
        break;
    case kMsgLoseFocus:
        msg = own.loseFocus;
        break;
    default:
        break;
    }
    // The qualified name calls the base version directly. A virtual call would enter the chooser's
    // HandleEvent again, which leads straight back here.
    return control.cControl::HandleEvent(source, msg, id, data);
}

bool HandlePopUpPartEvent(cControl& control, const PopUpMessages& own, cPane* source, MessageID msg, ULong id,
                          void* data) {
    switch (msg) {
    case kMsgTooltip:
    case kMsgBalloon:
        // Source and id are both replaced, so the question arrives under the control's id, say 12,
        // and not under the part's 12000.
        return control.cControl::HandleEvent(&control, msg, control.GetPaneID(), data);
    case kMsgPopUpMenuSetup:
    case kMsgPopUpMenu147:
    case kMsgPopUpMenu148:
        return false;
    case kMsgPopUpMenuGainFocus:
        return control.cControl::HandleEvent(&control, own.gainFocus, control.GetPaneID(), data);
    case kMsgPopUpMenuLoseFocus:
        return control.cControl::HandleEvent(&control, own.loseFocus, control.GetPaneID(), data);
    case kMsgPopUpMenuMeasureItem:
        // Without a place to store the size the message is not answered here and takes the general
        // route below.
        if (!data) break;
        *static_cast<cSize*>(data) = control.GetFrameSize();
        return true;
    default:
        break;
    }
    return control.cControl::HandleEvent(source, msg, id, data);
}

void DrawPopUpText(ZOV::DrawingContext& dc, const cStr& text, const ZOV::Rectangle& r,
                   ZOV::HorizontalAlignment align, const ZOV::cColor& colour) {
    rTInfo info;
    unsigned char style = 0;
    // The call also fills in size and style. The style comes back as unsigned char and needs the
    // local variable before it can be stored as Char.
    info.font = Get_Theme_Font(kPopUpFont, &info.size, &style);
    info.style = Char(style);
    info.hAlign = align;
    info.vAlign = ZOV::kAlignMiddle;
    dc.setRawFontInfo(info);
    dc.setColor(colour);
    dc.drawStringLine(text, r);
}

Int ArrowFillOffset(double halfAngle, Int length) { return CALC_ArrwHd_FILLOFF(halfAngle, length, 2.0); }

void DrawSampleArrow(ZOV::DrawingContext& dc, double halfAngle, Int length, Int fill, Long x1, Long y1,
                     Long x2, Long y2, const cZOVColor& line, const cZOVColor& fillColour) {
    rArrwHd head;
    head.halfAngle = halfAngle;
    head.length = length;
    head.notch = fill;
    // One point, in hundredths; solid fill.
    DRAW_ARROW(dc, head, x1, y1, x2, y2, 0, 100, 1, line, 1, fillColour);
}

}  // namespace VADIZ
