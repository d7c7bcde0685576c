// One text table of a dialog-strings resource while it is read or written: numbered texts of
// one kind ("strings", "tooltips", ...), and the element of one text.
#pragma once

#include <map>
#include <string>

#include "core/cTypes.h"
#include "ui/pane/IXMLResource.h"

namespace VADIZ {

class cStringCollection : public IXMLResource {
public:
    explicit cStringCollection(const std::wstring& type) : mType(type) {}
    static IXMLResource* CreateInstance();

    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    void ReadChildren(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteChildren(cResourceParser& parser, XML::CXMLObject& element) const override;
    static const char* GetXMLClass() { return "stringcollection"; }

    // Text n; a number the table lacks is entered with an empty text, so it counts from then on.
    std::wstring& GetString(const Long& n) { return mStrings[n]; }
    void SetString(const Long& n, const std::wstring& text) { mStrings[n] = text; }
    // Copies every text of the other table in, replacing equal numbers.
    void Merge(cStringCollection& other);

    const std::map<Long, std::wstring>& Strings() const { return mStrings; }
    const std::wstring& Type() const { return mType; }

private:
    std::map<Long, std::wstring> mStrings;
    std::wstring mType;
};

class cStringContainer : public IXMLResource {
public:
    cStringContainer(const Long& id, const std::wstring& text) : mText(text), mID(id), mHasID(true) {}
    static IXMLResource* CreateInstance();

    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    static const char* GetXMLClass() { return "string"; }

    std::wstring mText;
    Long mID;
    // False when the element had no "id": such a text has no number and is left out.
    bool mHasID;

private:
    cStringContainer() : mID(0), mHasID(false) {}
};

}  // namespace VADIZ
