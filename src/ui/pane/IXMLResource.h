// An object that a layout resource builds from one XML element and writes back into one.
#pragma once

namespace XML {
class CXMLObject;
}

namespace VADIZ {

class cResourceParser;

class IXMLResource {
public:
    virtual ~IXMLResource() = default;
    virtual void Read(cResourceParser& parser, const XML::CXMLObject& element) = 0;
    virtual void Write(cResourceParser& parser, XML::CXMLObject& parent) const = 0;
    virtual void ReadChildren(cResourceParser&, const XML::CXMLObject&) {}
    virtual void WriteChildren(cResourceParser&, XML::CXMLObject&) const {}
};

}  // namespace VADIZ
