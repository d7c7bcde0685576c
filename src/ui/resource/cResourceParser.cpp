/*
 * Builds the object that the first child of an XML layout's root describes. The two read entry
 * points parse into a local document and pass its root to ReadRoot, which checks kind and version,
 * resets the nesting state and starts ParseObject. ParseObject finds a factory in the process-wide
 * map and lets the new object read itself; an object that calls ParseObject for its children
 * causes the recursion that mDepth counts. Names must be registered before a read, as an unknown
 * element gives null. The static attribute helpers work without a parser instance.
 */
#include "ui/resource/cResourceParser.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/log/W_Bug.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "ui/pane/IXMLResource.h"

namespace VADIZ {

namespace {

// Element name to factory; made by the first registration and kept to the end of the process.
std::map<std::string, cResourceParser::Factory>* sRegisteredObjects = nullptr;

// The leading decimal number of a text, held to [low, high]; 0 when there is none.
long long LeadingNumber(const std::string& text, long long low, long long high) {
    // Overflow is harmless here, as strtoll stops at the limits of long long and clamp then
    // narrows the result. "12px" gives 12; "5000000000" gives 2147483647 through GetLong, and "-5"
    // gives 0 through GetULong.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    return std::clamp(v, low, high);
}

}  // namespace

bool cResourceParser::GetLong(const XML::CXMLObject& element, const std::string& name, Long& value) {
    std::string text;
    if (!element.GetAttribute(name, text)) return false;
    value = Long(LeadingNumber(text, -2147483647LL - 1, 2147483647LL));
    return true;
}

bool cResourceParser::GetULong(const XML::CXMLObject& element, const std::string& name, ULong& value) {
    std::string text;
    if (!element.GetAttribute(name, text)) return false;
    value = ULong(LeadingNumber(text, 0, 4294967295LL));
    return true;
}

bool cResourceParser::GetBool(const XML::CXMLObject& element, const std::string& name, bool& value) {
    std::string text;
    if (!element.GetAttribute(name, text)) return false;
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

bool cResourceParser::GetChildBool(const XML::CXMLObject& element, const std::string& child, bool& value) {
    const XML::CXMLObject* e = element.FindEmbeddedChild(child, false);
    // A missing child and a missing attribute give the same false, and the value keeps whatever
    // default the caller put in it.
    return e && GetBool(*e, "value", value);
}

bool cResourceParser::GetChildLong(const XML::CXMLObject& element, const std::string& child, Long& value) {
    const XML::CXMLObject* e = element.FindEmbeddedChild(child, false);
    return e && GetLong(*e, "value", value);
}

bool cResourceParser::GetChildWord(const XML::CXMLObject& element, const std::string& child,
                                   std::string& word) {
    const XML::CXMLObject* e = element.FindEmbeddedChild(child, false);
    return e && e->GetAttribute("value", word);
}

void cResourceParser::AddChildValue(XML::CXMLObject& parent, const std::string& child,
                                    const std::string& value) {
    XML::CXMLObject* e = XML::CXMLGenericObject::CreateInstance(child);
    e->SetAttribute("value", value);
    parent.AddEmbeddedChild(e);
}

IXMLResource* cResourceParser::ReadFile(const std::wstring& path, const std::wstring& type) {
    XML::CXMLDocument document;
    const XML::CXMLObject* root = document.ReadXMLStream(path.c_str());
    return ReadRoot(root, type, false);
}

IXMLResource* cResourceParser::ReadBuffer(const char* bytes, ULong length, const std::wstring& type) {
    if (!bytes) return nullptr;
    XML::CXMLDocument document;
    const XML::CXMLObject* root = document.ReadXMLStream(bytes, length);
    return ReadRoot(root, type, true);
}

IXMLResource* cResourceParser::ReadRoot(const XML::CXMLObject* root, const std::wstring& type,
                                        bool fromBuffer) {
    if (!root) {
        W_Bug("cResourceParser::ReadRoot - the layout could not be parsed");
        return nullptr;
    }
    std::wstring rootType;
    // A missing kind counts as a wrong one. Both return null without a log line, unlike a wrong
    // version.
    if (!root->GetAttribute("type", rootType) || rootType != type) return nullptr;
    // GetLong leaves these zeros when the attribute is absent, so with the default
    // mExpectedVersion of 1 a document without a version is refused.
    Long id = 0, version = 0;
    GetLong(*root, "id", id);
    GetLong(*root, "version", version);
    if (fromBuffer)
        W_Bug("cResourceParser::ReadBuffer - Reading XML resource <resID, version> ", id, version);
    if (version != mExpectedVersion) {
        if (fromBuffer)
            W_Bug("Invalid version!");
        else
            W_Bug("Invalid version (for resID) = ", version, id);
        return nullptr;
    }
    const XML::CXMLObject* child = root->GetFirstEmbeddedChild();
    if (!child) return nullptr;
    // Reset for each read: a mTooDeep left over from a refused layout would make ParseObject
    // return null at once.
    mDepth = 0;
    mTooDeep = false;
    IXMLResource* object = ParseObject(*child);
    // Read returns no result, so a refusal deep in the tree shows only in this flag, while the
    // outer objects come back half filled. The whole object is dropped for that reason.
    if (mTooDeep) {
        delete object;
        W_Bug("cResourceParser::ReadRoot - layout refused: nested deeper than ", kMaxNestingDepth, id);
        return nullptr;
    }
    return object;
}

IXMLResource* cResourceParser::ParseObject(const XML::CXMLObject& element) {
    // After one refusal the remaining elements are not built either, so the recursion unwinds
    // quickly.
    if (mTooDeep) return nullptr;
    IXMLResource* object = CreateRegisteredObject(element.GetXMLTag());
    if (!object) return nullptr;
    // mDepth is the number of objects whose Read is running. With a limit of 64, the 64th nested
    // object arrives at depth 63 and is read; the 65th arrives at 64 and is refused. An
    // unregistered element returned earlier, so it never sets the flag.
    if (mDepth >= kMaxNestingDepth) {
        delete object;
        mTooDeep = true;
        return nullptr;
    }
    ++mDepth;
    object->Read(*this, element);
    --mDepth;
    return object;
}

bool cResourceParser::RegisterObject(const std::string& name, Factory factory) {
    if (!sRegisteredObjects) sRegisteredObjects = new std::map<std::string, Factory>;
    // Looked up before the insertion below, which would make the answer true for a new name. An
    // unregistered name still counts as known, and a call with a null factory changes nothing and
    // just asks.
    bool known = sRegisteredObjects->count(name) != 0;
    if (factory && !name.empty()) (*sRegisteredObjects)[name] = factory;
    return known;
}

void cResourceParser::UnregisterObject(const std::string& name) {
    if (!sRegisteredObjects || name.empty()) return;
    auto it = sRegisteredObjects->find(name);
    // The entry stays with a null factory, which CreateRegisteredObject and IsRegistered treat
    // like a missing name. Erasing it would make a later RegisterObject answer false.
    if (it != sRegisteredObjects->end()) it->second = nullptr;
}

IXMLResource* cResourceParser::CreateRegisteredObject(const std::string& name) {
    if (!sRegisteredObjects || sRegisteredObjects->empty()) return nullptr;
    auto it = sRegisteredObjects->find(name);
    if (it == sRegisteredObjects->end() || !it->second) return nullptr;
    return it->second();
}

bool cResourceParser::IsRegistered(const std::string& name) {
    if (!sRegisteredObjects) return false;
    auto it = sRegisteredObjects->find(name);
    return it != sRegisteredObjects->end() && it->second;
}

}  // namespace VADIZ
