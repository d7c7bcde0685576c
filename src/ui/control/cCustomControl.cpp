/*
 * Turns the general messages that reach a custom control into the control's own message codes and
 * passes them up through the view's handler. Drawing has an extra step, the optional frame, and a
 * key press may be sent twice, first under the control's code and then as it came. The flags read
 * from XML steer the frame and the focus.
 */
#include "ui/control/cCustomControl.h"

#include "core/log/W_Bug.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

namespace VADIZ {

IXMLResource* cCustomControl::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cCustomControl::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateCustomControl();
}

void cCustomControl::ReadAttributes(cResourceParser&, const XML::CXMLObject& element) {
    cResourceParser::GetChildBool(element, "framed", mFramed);
    cResourceParser::GetChildBool(element, "wantfocus", mWantFocus);
    cResourceParser::GetChildBool(element, "wantdrawfocus", mWantDrawFocus);
}

void cCustomControl::WriteAttributes(cResourceParser&, XML::CXMLObject& element) const {
    // Each flag is written when it differs from its initial value: framed and wantdrawfocus start
    // true, wantfocus false.
    if (!mFramed) cResourceParser::AddChildValue(element, "framed", "false");
    if (mWantFocus) cResourceParser::AddChildValue(element, "wantfocus", "true");
    if (!mWantDrawFocus) cResourceParser::AddChildValue(element, "wantdrawfocus", "false");
}

bool cCustomControl::ResetFocus() { return mWantFocus && cStandardControl::ResetFocus(); }

void cCustomControl::NormalizePoint(cPoint& p) const {
    // With the frame at 20, 30, the point 25, 42 becomes 5, 12; SubSat saturates instead of
    // wrapping.
    p.x = SubSat(p.x, mFrameLocation.x);
    p.y = SubSat(p.y, mFrameLocation.y);
}

void cCustomControl::Update() {
    // Invalidating comes first so that the window update that follows finds this control's area
    // marked.
    InvalidateSelf();
    cWindow* window = GetContainingWindow();
    if (cWindowImp* imp = window ? window->GetWindowImp() : nullptr) imp->Update();
}

bool cCustomControl::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgClick:
        msg = kMsgCustomControlClick;
        break;
    case kMsgDoubleClick:
        msg = kMsgCustomControlDoubleClick;
        break;
    case kMsgDraw:
        // Without draw data, or while hidden, the message goes on as a plain draw: no frame, no
        // control code.
        if (!data || !IsVisible()) break;
        if (mFramed) DrawFrame(*static_cast<cDrawInfo*>(data));
        msg = kMsgCustomControlDraw;
        break;
    case kMsgKeyDown:
        // The controller sees the key as the control's own first; the dialog's key handling
        // gets it only when nobody takes it there.
        if (cView::HandleEvent(source, kMsgCustomControlKeyDown, id, data)) return true;
        break;
    case kMsgSetup:
        msg = kMsgCustomControlSetup;
        break;
    case kMsgGainFocus:
        msg = kMsgCustomControlGainFocus;
        break;
    case kMsgLoseFocus:
        msg = kMsgCustomControlLoseFocus;
        break;
    default:
        break;
    }
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
