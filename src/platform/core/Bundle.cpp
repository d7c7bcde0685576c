#include "platform/core/Bundle.h"

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "storage/res/cFileAppResources.h"

namespace plat {

namespace {

// The information dictionary:
//   <info>
//     <string key="Name" value="text"/>
//     <array key="Name"><string value="text"/>...<array>...</array></array>
//   </info>
// Keys are unique; an element of another name is not a value.
constexpr Int kInfoType = Int(('I' << 8) | 'N');
constexpr Int kInfoID = 128;
// Arrays nest no deeper than this; a deeper one is malformed.
constexpr int kMostNesting = 16;

CFType* ReadValue(const XML::CXMLObject& e, int depth) {
    if (e.GetXMLTag() == "string") {
        std::string value;
        e.GetAttribute("value", value);
        return new CFString(Utf16FromUtf8(value));
    }
    if (e.GetXMLTag() != "array" || depth >= kMostNesting) return nullptr;
    auto* array = new CFArray(0, &kCFTypeArrayCallBacks);
    for (const XML::CXMLObject* item : e.GetObjects()) {
        CFType* v = ReadValue(*item, depth + 1);
        if (!v) {
            DISP_Obj(array);
            return nullptr;
        }
        array->Append(v);
        DISP_Obj(v);
    }
    array->Freeze();
    return array;
}

}  // namespace

Bundle::Bundle(std::string folder) : mFolder(std::move(folder)), mResources(new cFileAppResources) {
    if (!mResources->Load(mFolder)) mResources.reset();
}

Bundle::~Bundle() = default;

Bundle& Bundle::Main() {
    static Bundle* main = [] {
        auto* b = new Bundle;
        b->mMain = true;
        return b;
    }();
    return *main;
}

IAppResources* Bundle::Resources() const {
    if (mMain) return wUApp ? wUApp->UApp_Resources() : nullptr;
    return mResources.get();
}

CFTypeRef Bundle::CopyInfoValue(const std::string& key) const {
    IAppResources* res = Resources();
    char* data = res ? res->GetResource(kInfoType, kInfoID) : nullptr;
    if (!data) return nullptr;
    const std::string text(data, size_t(res->SizeResource(data)));
    res->FreeResource(data);
    XML::CXMLDocument doc;
    const XML::CXMLObject* root = doc.ReadXMLStream(text.data(), text.size());
    if (!root || root->GetXMLTag() != "info") {
        W_Bug("Bundle::CopyInfoValue: the information dictionary does not parse");
        return nullptr;
    }
    const XML::CXMLObject* entry = root->FindEmbeddedChild("key", key, false);
    return entry ? ReadValue(*entry, 0) : nullptr;
}

char* Bundle::CopyResourceData(const std::string& name) const {
    if (mMain) return ZOV::CurrentGraphicsHost().bundleResource(name);
    return ZOV::cFileGraphicsHost(mFolder).bundleResource(name);
}

}  // namespace plat
