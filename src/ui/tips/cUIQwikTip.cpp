/*
 * Reads a tip's fields from its "qwiktip" element, writes them back, and enters the tip's number
 * in the dismissed-tips table. The number comes from the parent element, so Read needs the element
 * in its document and Write leaves the number out. Texts are UTF-8 in the XML and wide strings in
 * the fields.
 */
#include "ui/tips/cUIQwikTip.h"

#include "core/log/W_Bug.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "ui/resource/cResourceParser.h"
#include "ui/tips/cQwikTipDismisTbl.h"

namespace VADIZ {

namespace {

std::wstring TextOf(const XML::CXMLObject* e) {
    std::wstring out;
    if (e) XML::StringUtilities::UTF8ToWString(e->GetText().c_str(), (unsigned long)e->GetText().size(), out);
    return out;
}

void AddText(XML::CXMLObject& parent, const char* name, const std::wstring& text) {
    XML::CXMLObject* e = XML::CXMLGenericObject::CreateInstance(std::string(name));
    std::string utf8;
    XML::StringUtilities::WStringToUTF8(text, utf8);
    e->SetText(utf8);
    parent.AddEmbeddedChild(e);
}

}  // namespace

IXMLResource* cUIQwikTip::CreateInstance() { return new cUIQwikTip(); }

void cUIQwikTip::Read(cResourceParser&, const XML::CXMLObject& element) {
    mID = 0;
    // With id="152" on the parent, mID becomes 152; without a parent or an id it stays at the 0
    // set above.
    if (const XML::CXMLObject* root = element.GetParent()) cResourceParser::GetLong(*root, "id", mID);
    cResourceParser::GetLong(element, "iconid", mIconID);
    cResourceParser::GetLong(element, "bitmapid", mBitmapID);
    std::string buttons;
    // Only the exact word "okcancel" gives two buttons; a missing or different word gives kOk.
    mButtonType = element.GetAttribute("buttontype", buttons) && buttons == "okcancel" ? kOkCancel : kOk;
    if (const XML::CXMLObject* title = element.FindEmbeddedChild(std::string("title"), false))
        mTitle = TextOf(title);
    if (const XML::CXMLObject* message = element.FindEmbeddedChild(std::string("message"), false)) {
        mMessage.clear();
        // Drops line feeds (10) and tabs (9) but keeps carriage returns (13): "A", CR, LF, tab,
        // "B" becomes "A", CR, "B".
        for (wchar_t c : TextOf(message))
            if (c != 10 && c != 9) mMessage.push_back(c);
    }
}

void cUIQwikTip::Write(cResourceParser&, XML::CXMLObject& parent) const {
    XML::CXMLObject* e = XML::CXMLGenericObject::CreateInstance(std::string(GetXMLClass()));
    e->SetAttribute("iconid", mIconID);
    e->SetAttribute("bitmapid", mBitmapID);
    e->SetAttribute("buttontype", mButtonType == kOkCancel ? "okcancel" : "ok");
    AddText(*e, "title", mTitle);
    AddText(*e, "message", mMessage);
    parent.AddEmbeddedChild(e);
}

void cUIQwikTip::Dismiss() const {
    // Without this check the cast below would cut the number to 16 bits: 65688 would turn into
    // 152.
    if (mID > MaxI || mID < -MaxI - 1) {
        W_Bug("cUIQwikTip::Dismiss - tip number does not fit the dismissed-tips table; not dismissed", mID);
        return;
    }
    cQwikTipDismisTbl::QwikTipDismisTbl_Add_MsgID(Int(mID));
}

}  // namespace VADIZ
