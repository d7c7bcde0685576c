// XML texts: the input is a document read by the tree reader, whose tree is then copied,
// searched, read as typed attributes and written out again; the text helpers take the input too.
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/XMLStringUtilities.h"

namespace {

using XML::CXMLObject;
namespace su = XML::StringUtilities;

// Reads each attribute as every supported type, whatever its text looks like; the results are
// dropped, since only the conversions matter. The root is depth 0 and the depth equal to kMaxDepth
// is still visited.
void Walk(const CXMLObject& o, int depth) {
    if (depth > int(XML::CXMLDocument::kMaxDepth)) return;
    for (const auto& [name, value] : o.GetAttributes()) {
        Long l = 0;
        double d = 0;
        bool b = false;
        std::wstring w;
        o.GetAttribute(name, l);
        o.GetAttribute(name, l, 16);
        o.GetAttribute(name, d);
        o.GetAttribute(name, b);
        o.GetAttribute(name, w);
    }
    for (const CXMLObject* child : o.GetObjects())
        if (child) Walk(*child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    {
        XML::CXMLDocument doc;
        // CreateInstance is cast to one exact signature, which selects the form that takes the
        // element name as a std::string.
        doc.SetDefaultCreator(
            static_cast<CXMLObject* (*)(const std::string&)>(&XML::CXMLGenericObject::CreateInstance));
        // The tree is used only when the reader accepts the text; after a rejection control goes
        // straight to the text helpers.
        if (doc.ReadXMLStream(text, size)) {
            CXMLObject* root = doc.GetRootObject();
            Walk(*root, 0);
            root->FindEmbeddedChild(std::string("task"), true);
            root->FindEmbeddedChild(std::string("id"), std::string("1"), true);
            // Clone returns a new tree that belongs to the caller, so it is deleted here, before
            // the original is written.
            delete root->Clone();
            std::ostringstream os;
            doc.WriteXMLStream(os);
        }
    }
    const std::string bytes(text, size);
    std::wstring wide;
    // The helpers run on every input, including texts the reader rejected, so they also meet bytes
    // that are not valid UTF-8.
    su::UTF8ToWString(bytes.c_str(), bytes.size(), wide);
    std::string back;
    su::WStringToUTF8(wide, back);
    su::CRLFtoCR(su::CRtoCRLF(wide), true);
    su::TrimSurroundingSpace(wide);
    su::ToUpper(su::ToAlpha(wide));
    su::IsNumeric(wide);
    std::ostringstream os;
    su::WriteXMLString(os, bytes);
    return 0;
}
