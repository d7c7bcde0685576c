#include "UITestSupport.h"

namespace uitest {

VADIZ::cPane* MakePane(VADIZ::cView* super, VADIZ::cPane* pane, ULong id, VADIZ::cPoint local,
                       VADIZ::cSize size) {
    pane->SetPaneInfo(VADIZ::cPaneInfo(id, local, size, std::wstring(), true, true));
    if (super) pane->PutInside(super);
    return pane;
}

VADIZ::cView* MakeView(VADIZ::cView* super, ULong id, VADIZ::cPoint local, VADIZ::cSize size) {
    return static_cast<VADIZ::cView*>(MakePane(super, new VADIZ::cView, id, local, size));
}

std::string Layout(const std::string& object, const std::string& kind, const std::string& version) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource type=\"" + kind +
           "\" id=\"77\" version=\"" + version + "\">" + object + "</resource>";
}

std::unique_ptr<VADIZ::IXMLResource> Parse(const std::string& xml, const std::wstring& kind,
                                           VADIZ::cDialogStrings* strings) {
    VADIZ::cResourceParser parser;
    parser.mDialogStrings = strings;
    return std::unique_ptr<VADIZ::IXMLResource>(parser.ReadBuffer(xml.data(), ULong(xml.size()), kind));
}

}  // namespace uitest
