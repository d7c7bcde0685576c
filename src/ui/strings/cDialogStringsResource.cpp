/*
 * Converts between a "dialogstrings" element and the text tables of cDialogStrings. Reading has
 * the parser build a cStringCollection for each kind of table and copies its numbered texts over;
 * writing fills a temporary collection for each table and lets it write itself. TypeWord links a
 * table to its word in the XML in both directions.
 */
#include "ui/strings/cDialogStringsResource.h"

#include <memory>

#include "core/xml/CXMLObject.h"
#include "ui/resource/cResourceParser.h"
#include "ui/strings/cStringCollection.h"

namespace VADIZ {

const std::wstring cDialogStringsResource::StringTYPE_Strings = L"strings";
const std::wstring cDialogStringsResource::StringTYPE_Tooltips = L"tooltips";
const std::wstring cDialogStringsResource::StringTYPE_Balloons = L"balloons";
const std::wstring cDialogStringsResource::StringTYPE_MenuTitles = L"menutitle";
const std::wstring cDialogStringsResource::StringTYPE_MenuItems = L"menuitem";
const std::wstring cDialogStringsResource::StringTYPE_MenuHelps = L"menuhelp";

const std::wstring& cDialogStringsResource::TypeWord(Table table) {
    switch (table) {
    case kTooltips:
        return StringTYPE_Tooltips;
    case kBalloons:
        return StringTYPE_Balloons;
    case kMenuTitles:
        return StringTYPE_MenuTitles;
    case kMenuItems:
        return StringTYPE_MenuItems;
    case kMenuHelps:
        return StringTYPE_MenuHelps;
    // The plain strings table has no case of its own and gets its word here, as does a value
    // outside the listed tables.
    default:
        return StringTYPE_Strings;
    }
}

IXMLResource* cDialogStringsResource::CreateInstance() { return new cDialogStringsResource(); }

void cDialogStringsResource::Read(cResourceParser& parser, const XML::CXMLObject& element) {
    ReadChildren(parser, element);
}

void cDialogStringsResource::ReadChildren(cResourceParser& parser, const XML::CXMLObject& element) {
    for (int t = 0; t < kTableCount; ++t) {
        const auto table = Table(t);
        // The first direct child of that kind, whatever its name; the registry decides its class.
        const XML::CXMLObject* child = element.FindEmbeddedChild(std::string("type"), TypeWord(table), false);
        if (!child) continue;
        // The parser hands over ownership, so the object is freed even when it turns out not to be
        // a string collection and the cast gives null.
        std::unique_ptr<IXMLResource> made(parser.ParseObject(*child));
        auto* collection = dynamic_cast<cStringCollection*>(made.get());
        if (!collection) continue;
        // Called before the texts are copied, so a collection without texts still enters its
        // table.
        AddTable(table);
        for (const auto& [n, text] : collection->Strings()) SetText(table, n, text);
    }
}

void cDialogStringsResource::Write(cResourceParser& parser, XML::CXMLObject& parent) const {
    WriteStrings(*this, parser, parent);
}

void cDialogStringsResource::WriteChildren(cResourceParser& parser, XML::CXMLObject& element) const {
    for (int t = 0; t < kTableCount; ++t) {
        const auto* texts = Texts(Table(t));
        if (!texts) continue;
        cStringCollection collection(TypeWord(Table(t)));
        for (const auto& [n, text] : *texts) collection.SetString(n, text);
        collection.Write(parser, element);
    }
}

void cDialogStringsResource::WriteStrings(const cDialogStrings& strings, cResourceParser& parser,
                                          XML::CXMLObject& parent) {
    XML::CXMLObject* e = XML::CXMLGenericObject::CreateInstance(std::string(GetXMLClass()));
    // Attached while still empty; the children go into the same element through e afterwards.
    parent.AddEmbeddedChild(e);
    cDialogStringsResource writer;
    // Assigns just the cDialogStrings part, which lets plain strings use the member WriteChildren.
    static_cast<cDialogStrings&>(writer) = strings;
    writer.WriteChildren(parser, *e);
}

}  // namespace VADIZ
