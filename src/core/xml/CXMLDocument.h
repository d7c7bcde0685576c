// An XML document: the root element it owns, the reader over expat that builds the tree
// through the tag-to-factory lookup, and the UTF-8 writer with its fixed declaration.
// The reader expands no entities and loads nothing from outside the document.
#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "core/cTypes.h"
#include "core/xml/CXMLObject.h"

namespace XML {

// Makes elements by tag: a registered creator when there is one, else the default creator.
template <class T>
class CXMLObjectFactory {
public:
    using DefaultCreator = T (*)(const std::string& tag);
    using Creator = T (*)();

    virtual ~CXMLObjectFactory() = default;

    void SetDefaultCreator(DefaultCreator creator) { mDefaultCreator = creator; }
    void RegisterCreator(const std::string& tag, Creator creator) { mCreators[tag] = creator; }

protected:
    DefaultCreator mDefaultCreator = nullptr;
    std::map<std::string, Creator> mCreators;
};

class CXMLDocument : public CXMLObjectFactory<CXMLObject*> {
public:
    // Deeper trees are refused by the reader.
    static constexpr Long kMaxDepth = 256;
    static constexpr unsigned long kChunkSize = 16384;

    explicit CXMLDocument(CXMLObject* root = nullptr);
    CXMLDocument(const CXMLDocument&) = delete;
    CXMLDocument& operator=(const CXMLDocument&) = delete;
    // Deletes the root.
    ~CXMLDocument() override;

    // Deletes the current root when the new one differs, and takes the new one.
    void SetRootObject(CXMLObject* root);
    CXMLObject* GetRootObject() const { return mRoot; }

    // The root element, or null when the input is missing, malformed, too deep or declares
    // entities. Elements built before a failure stay under the root.
    virtual CXMLObject* ReadXMLStream(std::istream* stream);
    virtual CXMLObject* ReadXMLStream(const char* buffer, unsigned long length);
    virtual CXMLObject* ReadXMLStream(const char* path);
    virtual CXMLObject* ReadXMLStream(const wchar_t* path);

    // Header, the root's tree, footer; false when the stream or file could not be written.
    virtual bool WriteXMLStream(std::ostream& os);
    virtual bool WriteXMLStream(const char* path);
    // A null path throws the C string "CXMLDocument::WriteXMLStream - THROWING; filespec input param is
    // NULL".
    virtual bool WriteXMLStream(const wchar_t* path);

    virtual ULong GetClassID() const;
    virtual CXMLObject* CreateEmbeddedChildInstance(const char* tag);
    // <?xml version="1.0" encoding="UTF-8"?> and a line feed.
    virtual void WriteXMLStreamHeader(std::ostream& os);
    virtual void WriteXMLStreamFooter(std::ostream& os);

    struct XMLDATA {
        CXMLDocument* mDocument;
        CXMLObject* mObject;
        bool mInCData;
    };

private:
    static void StartElement(void* userData, const char* tag, const char** attributes);
    static void EndElement(void* userData, const char* tag);
    static void CharacterDataHandler(void* userData, const char* data, int length);
    static void StartCdataSectionHandler(void* userData);
    static void EndCdataSectionHandler(void* userData);

    CXMLObject* mRoot;
};

}  // namespace XML
