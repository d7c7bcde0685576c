/*
 * Reads and writes a control as an XML element in three steps, pane info, attributes and children,
 * and gives the platform-backed kind its focus, click and two-state logic. Focus and clicks go
 * through the containing window, so outside a window GainFocusSelf does nothing and ReportClick
 * answers false. The two-state helpers translate between the control codes 2, 4, 8 and the
 * platform states 1, 2, 0.
 */
#include "ui/control/cControl.h"

#include "core/xml/CXMLObject.h"
#include "ui/pane/cWidget.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

namespace VADIZ {

const cControlInfo kNullControlInfo;
const cControlInfo kDefControlInfo;

void cControl::Read(cResourceParser& parser, const XML::CXMLObject& element) {
    ReadPaneInfo(parser, element);
    ReadAttributes(parser, element);
    ReadChildren(parser, element);
}

void cControl::Write(cResourceParser& parser, XML::CXMLObject& parent) const {
    XML::CXMLObject* element = XML::CXMLGenericObject::CreateInstance(GetXMLClass());
    // The new element joins the parent before it is filled; the three writes below work through
    // the same pointer, in the order Read uses.
    parent.AddEmbeddedChild(element);
    WritePaneInfo(parser, *element);
    WriteAttributes(parser, *element);
    WriteChildren(parser, *element);
}

bool cControl::SetControlValue(Long value) {
    mControlValue = value;
    return true;
}

void cStandardControl::GainFocusSelf() {
    cWindow* window = GetContainingWindow();
    cWindowImp* imp = window ? window->GetWindowImp() : nullptr;
    ControlRef ref = GetControlRef();
    if (!imp || !ref || imp->GetFocus() == ref) return;
    imp->SetFocus(ref);
}

bool cStandardControl::ResetFocus() {
    if (ControlRef ref = GetControlRef()) {
        GainFocusSelf();
        cWindow* window = GetContainingWindow();
        cWindowImp* imp = window ? window->GetWindowImp() : nullptr;
        // GainFocusSelf gives no answer, so success is judged by asking the window who holds the
        // focus now; otherwise the view's own rule decides.
        if (imp && imp->GetFocus() == ref) return true;
    }
    return cView::ResetFocus();
}

bool cStandardControl::RawSetControlValue(Long value) {
    mControlValue = value;
    return true;
}

bool cStandardControl::ReportClick(Long clickCount, void* data, bool moveFocus) {
    cWindow* window = GetContainingWindow();
    if (!window) return false;
    if (moveFocus && !window->EnterFocusWithRestore(GetControlRef())) return false;
    window->SendPaneMessage(this, clickCount < 2 ? kMsgClick : kMsgDoubleClick, mPaneID, data);
    return true;
}

Long cStandardControl::TwoStateFromPlatform(Long state) {
    switch (state) {
    case 0:
        return kValueOff;
    case 1:
        return kValueOn;
    case 2:
        return kValueMixed;
    default:
        return 0;
    }
}

Long cStandardControl::TwoStateToPlatform(Long code) {
    switch (code) {
    case kValueOff:
        return 0;
    case kValueOn:
        return 1;
    case kValueMixed:
        return 2;
    default:
        return -1;
    }
}

void AddButtonGuides(const cPane& pane, const cWidget& widget, const cWidget& other, cGuides& guides,
                     bool inside) {
    if (inside) {
        // The qualified call bypasses virtual dispatch, so a pane whose override calls this
        // function does not end up back here.
        pane.cPane::AddWidgetGuides(widget, other, guides, inside);
        return;
    }
    const auto* mine = dynamic_cast<const cView*>(widget.mPane);
    const auto* theirs = dynamic_cast<const cView*>(other.mPane);
    const bool same = mine && theirs && mine->GetXMLClass() == theirs->GetXMLClass();
    const Long h = same ? 6 : 7, v = same ? 5 : 7;
    const cRect frame = widget.GetFrame(false);
    // A frame of 100, 50, 180, 70 (left, top, right, bottom) becomes 94, 45, 186, 75 beside the
    // same element and 93, 43, 187, 77 otherwise; the saturating sums keep extreme coordinates
    // from wrapping.
    guides.AddFrame(
        cRect(SubSat(frame.left, h), SubSat(frame.top, v), AddSat(frame.right, h), AddSat(frame.bottom, v)));
    pane.AddAlignmentGuides(widget, guides);
}

bool SetTwoStateValue(cStandardControl& control, Long value) {
    if (!cStandardControl::IsTwoStateCode(value)) return false;
    return control.RawSetControlValue(value);
}

Long GetTwoStateValue(const cStandardControl& control) {
    const Long value = control.RawGetControlValue();
    return cStandardControl::IsTwoStateCode(value) ? value : 0;
}

}  // namespace VADIZ
