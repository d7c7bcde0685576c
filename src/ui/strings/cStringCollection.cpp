/*
 * Reads and writes one table of numbered texts and the elements of its single texts. The
 * collection has the parser build a cStringContainer for each "string" child and keeps its number
 * and text in a map; writing turns each map entry back into a temporary container that appends its
 * own element.
 */
#include "ui/strings/cStringCollection.h"

#include <memory>

#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "ui/resource/cResourceParser.h"

namespace VADIZ {

// The type stays empty until Read takes it from the element.
IXMLResource* cStringCollection::CreateInstance() { return new cStringCollection(std::wstring()); }

void cStringCollection::Merge(cStringCollection& other) {
    for (const auto& [n, text] : other.mStrings) mStrings[n] = text;
}

void cStringCollection::Read(cResourceParser& parser, const XML::CXMLObject& element) {
    element.GetAttribute("type", mType);
    ReadChildren(parser, element);
}

void cStringCollection::ReadChildren(cResourceParser& parser, const XML::CXMLObject& element) {
    for (const XML::CXMLObject* child : element.GetObjects()) {
        if (!child || child->GetXMLTag() != cStringContainer::GetXMLClass()) continue;
        std::unique_ptr<IXMLResource> made(parser.ParseObject(*child));
        auto* text = dynamic_cast<cStringContainer*>(made.get());
        // For a repeated number the last element wins: two texts with id 8 leave the second one in
        // the map.
        if (text && text->mHasID) mStrings[text->mID] = text->mText;
    }
}

void cStringCollection::Write(cResourceParser& parser, XML::CXMLObject& parent) const {
    XML::CXMLObject* e = XML::CXMLGenericObject::CreateInstance(std::string(GetXMLClass()));
    e->SetAttribute("type", mType);
    parent.AddEmbeddedChild(e);
    WriteChildren(parser, *e);
}

void cStringCollection::WriteChildren(cResourceParser& parser, XML::CXMLObject& element) const {
    // The map is ordered, so the elements come out by ascending number, whatever order they were
    // read in.
    for (const auto& [n, text] : mStrings) cStringContainer(n, text).Write(parser, element);
}

IXMLResource* cStringContainer::CreateInstance() { return new cStringContainer(); }

void cStringContainer::Read(cResourceParser&, const XML::CXMLObject& element) {
    XML::StringUtilities::UTF8ToWString(element.GetText().c_str(), (unsigned long)element.GetText().size(),
                                        mText);
    // Only an absent attribute makes this false. An id without digits, such as "abc", is read as 0
    // and the text is kept under that number.
    mHasID = cResourceParser::GetLong(element, "id", mID);
}

void cStringContainer::Write(cResourceParser&, XML::CXMLObject& parent) const {
    XML::CXMLObject* e = XML::CXMLGenericObject::CreateInstance(std::string(GetXMLClass()));
    std::string utf8;
    XML::StringUtilities::WStringToUTF8(mText, utf8);
    e->SetText(utf8);
    e->SetAttribute("id", mID);
    parent.AddEmbeddedChild(e);
}

}  // namespace VADIZ
