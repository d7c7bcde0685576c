#include "ui/control/cPushButton.h"

#include "core/log/W_Bug.h"
#include "core/xml/CXMLObject.h"
#include "ui/control/cControlGroup.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

void AddValue(XML::CXMLObject& parent, const char* name, bool value) {
    cResourceParser::AddChildValue(parent, name, value ? "true" : "false");
}

void ReadAlign(const XML::CXMLObject& icon, const char* name, const char* start, const char* end,
               Long& value) {
    std::string word;
    if (!icon.GetAttribute(name, word)) return;
    if (word == start)
        value = cPushButton::kAlignStart;
    else if (word == "center")
        value = cPushButton::kAlignCenter;
    else if (word == end)
        value = cPushButton::kAlignEnd;
}

}  // namespace

IXMLResource* cPushButton::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cPushButton::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreatePushButtonControl();
}

void cPushButton::ReadAttributes(cResourceParser&, const XML::CXMLObject& element) {
    cResourceParser::GetChildBool(element, "default", mDefault);
    cResourceParser::GetChildBool(element, "cancel", mCancel);
    cResourceParser::GetChildBool(element, "help", mHelp);
    cResourceParser::GetChildBool(element, "staydown", mStayDown);
    cResourceParser::GetChildBool(element, "flat", mFlat);
    if (const XML::CXMLObject* icon = element.FindEmbeddedChild(std::string("icon"), false)) {
        cResourceParser::GetLong(*icon, "value", mIconID);
        ReadAlign(*icon, "halign", "left", "right", mIconHAlign);
        ReadAlign(*icon, "valign", "top", "bottom", mIconVAlign);
        cResourceParser::GetLong(*icon, "hoffset", mIconHOffset);
        cResourceParser::GetLong(*icon, "voffset", mIconVOffset);
    }
    // Without its own icon a disabled button shows the normal one.
    mDisabledIconID = mIconID;
    cResourceParser::GetChildLong(element, "disabledIcon", mDisabledIconID);
}

void cPushButton::WriteAttributes(cResourceParser&, XML::CXMLObject& element) const {
    if (mDefault) AddValue(element, "default", true);
    if (mCancel) AddValue(element, "cancel", true);
    if (mHelp) AddValue(element, "help", true);
    if (mStayDown) AddValue(element, "staydown", true);
    if (mFlat) AddValue(element, "flat", true);
    if (mIconID != 0) {
        XML::CXMLObject* icon = XML::CXMLGenericObject::CreateInstance(std::string("icon"));
        icon->SetAttribute("value", mIconID);
        element.AddEmbeddedChild(icon);
    }
}

bool cPushButton::SetControlValue(Long value) { return SetTwoStateValue(*this, value); }

Long cPushButton::GetControlValue() const { return GetTwoStateValue(*this); }

bool cPushButton::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgClick:
        // Inside a control group the group sets the value of its members.
        if (mStayDown && !dynamic_cast<cControlGroup*>(GetSuperView()))
            SetControlValue(ToggledTwoState(GetControlValue()));
        msg = kMsgPushButtonClick;
        break;
    case kMsgSetup:
        msg = kMsgPushButtonSetup;
        break;
    case kMsgGainFocus:
        msg = kMsgPushButtonGainFocus;
        break;
    case kMsgLoseFocus:
        msg = kMsgPushButtonLoseFocus;
        break;
    default:
        break;
    }
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
