/*
 * A popup menu whose items come from layout strings or from calls such as AddString. Reading fills
 * mLayoutItems from the element, Create hands those texts to the menu, and writing puts them back;
 * the Raw calls do the work on the items. HandleEvent renames incoming messages to the popup
 * menu's own set, which an owner such as cPatternPopUp listens for.
 */
#include "ui/control/cPopUpMenu.h"

#include "core/log/W_Bug.h"
#include "core/text/cDialogStrings.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

void ReadLayoutItems(cResourceParser& parser, const XML::CXMLObject& element, ULong paneID,
                     cLayoutItems& items) {
    const XML::CXMLObject* strings = element.FindEmbeddedChild(std::string("strings"), false);
    if (!strings) return;
    // Items without an id count up from the pane id times 1000, and an explicit id restarts the
    // count. Under pane 12, a string without an id, one with id 500 and another without get the
    // keys 12000, 500 and 501.
    Long key = Long(ULong(paneID) * 1000u);
    for (const XML::CXMLObject* child : strings->GetObjects()) {
        if (!child || child->GetXMLTag() != "string") continue;
        Long id = 0;
        const bool hasID = cResourceParser::GetLong(*child, "id", id);
        if (hasID) key = id;
        std::wstring text;
        // The dialog string for an explicit id wins over the text in the element, which serves
        // when the lookup gives nothing.
        if (hasID && parser.mDialogStrings) text = parser.mDialogStrings->GetString(id);
        if (text.empty()) XML::StringUtilities::UTF8ToWString(child->GetText().c_str(), text);
        items[key] = text;
        key = AddSat(key, 1);
    }
}

void WriteLayoutItems(cResourceParser& parser, XML::CXMLObject& element, const cLayoutItems& items) {
    if (items.empty()) return;
    XML::CXMLObject* strings = XML::CXMLGenericObject::CreateInstance(std::string("strings"));
    element.AddEmbeddedChild(strings);
    for (const auto& [key, text] : items) {
        XML::CXMLObject* item = XML::CXMLGenericObject::CreateInstance(std::string("string"));
        // Each key is written out, so the numbering on reading back does not depend on the pane
        // id.
        item->SetAttribute("id", key);
        std::string utf8;
        XML::StringUtilities::WStringToUTF8(text, utf8);
        item->SetText(utf8);
        strings->AddEmbeddedChild(item);
        // Updated along with the element, because ReadLayoutItems prefers this table and could
        // otherwise bring back an old text.
        if (parser.mDialogStrings) parser.mDialogStrings->SetString(key, text);
    }
}

IXMLResource* cPopUpMenu::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cPopUpMenu::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreatePopUpMenuControl();
}

void cPopUpMenu::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cStandardControl::ReadAttributes(parser, element);
    cResourceParser::GetChildBool(element, "ownerdraw", mOwnerDraw);
    ReadLayoutItems(parser, element, mPaneID, mLayoutItems);
}

void cPopUpMenu::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cStandardControl::WriteAttributes(parser, element);
    if (mOwnerDraw) cResourceParser::AddChildValue(element, "ownerdraw", "true");
    WriteLayoutItems(parser, element, mLayoutItems);
}

void cPopUpMenu::Create() {
    for (const auto& [key, text] : mLayoutItems) RawAddString(text, 0);
    cStandardControl::Create();
}

bool cPopUpMenu::AddString(const std::wstring& text, Long after) { return RawAddString(text, after); }

bool cPopUpMenu::AddStrings(const std::vector<std::wstring>& texts) {
    // If the batch cannot start, nothing is added and the end call is not made; the results of
    // single adds are ignored.
    if (!RawStartMultipleAddString()) return false;
    for (const std::wstring& text : texts) RawAddString(text, 0);
    return RawEndMultipleAddString();
}

bool cPopUpMenu::RemoveString(Long item) { return RawRemoveString(item); }
bool cPopUpMenu::ClearStrings() { return RawClearStrings(); }
std::wstring cPopUpMenu::GetString(Long item) const { return RawGetString(item); }
Long cPopUpMenu::GetStringCount() const { return RawGetStringCount(); }
bool cPopUpMenu::Validate() { return RawValidate(); }

bool cPopUpMenu::SetControlValue(Long value) {
    // The result of the Raw call is ignored: the value is stored and true returned in any case.
    RawSetControlValue(value);
    mControlValue = value;
    return true;
}

Long cPopUpMenu::GetControlValue() const { return RawGetControlValue(); }

void cPopUpMenu::GetDescriptor(std::wstring& text) const { text = RawGetString(RawGetControlValue()); }

bool cPopUpMenu::RawSetControlValue(Long value) {
    mControlValue = value;
    return true;
}

Long cPopUpMenu::RawGetControlValue() const { return mControlValue; }

bool cPopUpMenu::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgPopUpDrawItem:
        msg = kMsgPopUpMenuCustomDraw;
        break;
    case kMsgPopUpMeasureItems:
        msg = kMsgPopUpMenuMeasureItem;
        break;
    case kMsgPopUpNumItems:
        msg = kMsgPopUpMenuNumItems;
        break;
    case kMsgClick:
        msg = kMsgPopUpMenuClick;
        // Nothing travels with a click, so the receiver asks the menu for the chosen item; the
        // draw and count messages keep data, since the receiver draws from it or writes its answer
        // there.
        data = nullptr;
        break;
    case kMsgSetup:
        msg = kMsgPopUpMenuSetup;
        break;
    case kMsgGainFocus:
        msg = kMsgPopUpMenuGainFocus;
        break;
    case kMsgLoseFocus:
        msg = kMsgPopUpMenuLoseFocus;
        break;
    case kMsgUnused38:
        msg = kMsgPopUpMenu147;
        break;
    case kMsgUnused39:
        msg = kMsgPopUpMenu148;
        break;
    default:
        break;
    }
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
