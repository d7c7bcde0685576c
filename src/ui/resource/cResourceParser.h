// Turns a layout resource (one XML document) into the object it describes, through the
// process-wide registry of element names. One parser per read.
#pragma once

#include <string>

#include "core/cTypes.h"

namespace XML {
class CXMLObject;
}

namespace VADIZ {

class cDialogStrings;
class IXMLResource;

class cResourceParser {
public:
    using Factory = IXMLResource* (*)();
    // Elements nested deeper than this are refused, so a hostile layout cannot exhaust the stack.
    static constexpr Long kMaxNestingDepth = 64;

    cResourceParser() = default;
    virtual ~cResourceParser() = default;

    // The object of the document's first child element, or null when the document does not
    // parse, is not of that kind or version, is empty or nests too deep. The caller owns it.
    IXMLResource* ReadFile(const std::wstring& path, const std::wstring& type);
    IXMLResource* ReadBuffer(const char* bytes, ULong length, const std::wstring& type);
    // The registered class of the element, read from it; null for an unregistered name.
    IXMLResource* ParseObject(const XML::CXMLObject& element);

    // Whether the name was registered before; a later factory replaces an earlier one.
    static bool RegisterObject(const std::string& name, Factory factory);
    // The name stays known, without a factory.
    static void UnregisterObject(const std::string& name);
    static IXMLResource* CreateRegisteredObject(const std::string& name);
    // Whether the name has a factory now.
    static bool IsRegistered(const std::string& name);

    // A decimal attribute of a layout element: the leading number, 0 when there is none, held
    // to the 32-bit range; false (value unchanged) when the attribute is absent.
    static bool GetLong(const XML::CXMLObject& element, const std::string& name, Long& value);
    static bool GetULong(const XML::CXMLObject& element, const std::string& name, ULong& value);
    // A boolean attribute: "true" or "1", "false" or "0"; any other text, or none, leaves the
    // value and answers false.
    static bool GetBool(const XML::CXMLObject& element, const std::string& name, bool& value);
    // The "value" of the first child element of that name, as GetBool and GetLong read it.
    static bool GetChildBool(const XML::CXMLObject& element, const std::string& child, bool& value);
    static bool GetChildLong(const XML::CXMLObject& element, const std::string& child, Long& value);
    // The "value" text of the first child element of that name; false when there is none.
    static bool GetChildWord(const XML::CXMLObject& element, const std::string& child, std::string& word);
    // Appends a child element of that name holding the value in its attribute "value".
    static void AddChildValue(XML::CXMLObject& parent, const std::string& child, const std::string& value);

    Long mExpectedVersion = 1;
    // The texts of the resource being read (not owned); null by default.
    cDialogStrings* mDialogStrings = nullptr;

private:
    IXMLResource* ReadRoot(const XML::CXMLObject* root, const std::wstring& type, bool fromBuffer);

    Long mDepth = 0;
    bool mTooDeep = false;
};

// Registers the element names of the framework classes that exist; one call at start-up.
void RegisterUIElements();

}  // namespace VADIZ
