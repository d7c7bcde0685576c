#include "ui/control/cControl.h"

#include "core/xml/CXMLObject.h"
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
    if (!imp || !mControlRef || imp->GetFocus() == mControlRef) return;
    imp->SetFocus(mControlRef);
}

bool cStandardControl::ResetFocus() {
    if (mControlRef) {
        GainFocusSelf();
        cWindow* window = GetContainingWindow();
        cWindowImp* imp = window ? window->GetWindowImp() : nullptr;
        if (imp && imp->GetFocus() == mControlRef) return true;
    }
    return cView::ResetFocus();
}

}  // namespace VADIZ
