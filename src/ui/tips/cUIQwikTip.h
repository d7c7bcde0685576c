// A tip alert as its layout resource (kind "qwiktip") describes it: number, title, message,
// icon, picture and buttons; the tip dialog reads the fields and dismisses the tip for good.
//   <resource type="qwiktip" id="152" version="1">
//     <qwiktip iconid="1" bitmapid="0" buttontype="okcancel">
//       <title>...</title> <message>...</message>
//     </qwiktip>
//   </resource>
// Line feeds and tabs of the message are layout only; a carriage return is a line break.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/IXMLResource.h"

namespace VADIZ {

class cUIQwikTip : public IXMLResource {
public:
    enum ButtonType : Long { kOk = 1, kOkCancel = 2 };

    static IXMLResource* CreateInstance();

    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    // Appends a "qwiktip" element; the number belongs to the document root and is not written.
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    static const char* GetXMLClass() { return "qwiktip"; }

    // Enters the tip in the dismissed-tips table, so it is not shown again. A number that does
    // not fit the table's 16 bits is refused with a log line: cut, it would dismiss another tip.
    void Dismiss() const;

    Long mID = 0;
    std::wstring mTitle;
    std::wstring mMessage;
    Long mIconID = 0;
    Long mBitmapID = 0;
    Long mButtonType = kOk;
};

}  // namespace VADIZ
