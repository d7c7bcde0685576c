// The XML form of a dialog-strings resource (element "dialogstrings"): the localised texts of
// one layout, or one program-wide string collection, as the layout parser builds them.
//   <dialogstrings>
//     <stringcollection type="strings"> <string id="8">OK</string> ... </stringcollection>
//     <stringcollection type="tooltips"> ... </stringcollection>
//   </dialogstrings>
// The table kinds are "strings", "tooltips", "balloons", "menutitle", "menuitem", "menuhelp".
#pragma once

#include <string>

#include "core/text/cDialogStrings.h"
#include "ui/pane/IXMLResource.h"

namespace VADIZ {

class cDialogStringsResource : public cDialogStrings, public IXMLResource {
public:
    static const std::wstring StringTYPE_Strings;
    static const std::wstring StringTYPE_Tooltips;
    static const std::wstring StringTYPE_Balloons;
    static const std::wstring StringTYPE_MenuTitles;
    static const std::wstring StringTYPE_MenuItems;
    static const std::wstring StringTYPE_MenuHelps;

    static IXMLResource* CreateInstance();

    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    void ReadChildren(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteChildren(cResourceParser& parser, XML::CXMLObject& element) const override;
    static const char* GetXMLClass() { return "dialogstrings"; }

    // Appends the "dialogstrings" element of any dialog strings (the writers of layouts hold
    // plain ones) to parent.
    static void WriteStrings(const cDialogStrings& strings, cResourceParser& parser, XML::CXMLObject& parent);
    // The kind word of a table.
    static const std::wstring& TypeWord(Table table);
};

}  // namespace VADIZ
