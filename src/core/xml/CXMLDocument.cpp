/*
 * Builds an element tree from XML through expat callbacks and writes a tree back as UTF-8 text.
 * Reading ends in RunParse, which holds the stack of open elements and hands it to the handlers as
 * user data. A start tag makes an object through the factory, reads its attributes, offers it to
 * its parent and pushes it; text goes to the top entry; an end tag finishes the object and pops
 * it. A handler refuses input by stopping the parser, which makes the feed fail and the read
 * return null.
 */
#include "core/xml/CXMLDocument.h"

#include <expat.h>

#include <climits>
#include <deque>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "core/xml/XMLStringUtilities.h"

namespace XML {

namespace {

// State of one parse: the stack of open elements and the parser that feeds it.
struct ParseContext {
    // The bottom entry stands for the document and has no object, so back() is valid even before
    // the root element opens.
    std::deque<CXMLDocument::XMLDATA> stack;
    XML_Parser parser = nullptr;
};

// Entity declarations are refused outright, so no document can make the reader expand
// entities (nested or external) or reach outside itself.
void RefuseEntityDecl(void* userData, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                      const XML_Char*, const XML_Char*, const XML_Char*) {
    // XML_FALSE makes the stop final instead of a pause, so XML_Parse returns an error and the
    // whole read gives null.
    XML_StopParser(static_cast<ParseContext*>(userData)->parser, XML_FALSE);
}

// A document type that names an external subset (SYSTEM or PUBLIC) is refused as well: the reader
// never fetches anything outside the document, and a file that needs it cannot be read as meant.
void RefuseExternalDoctype(void* userData, const XML_Char*, const XML_Char* sysid, const XML_Char* pubid,
                           int) {
    // Both ids are null for a document type with only an internal subset, which is let through.
    if (sysid || pubid) XML_StopParser(static_cast<ParseContext*>(userData)->parser, XML_FALSE);
}

std::string PathFromWide(const wchar_t* path) {
    std::string utf8;
    StringUtilities::WStringToUTF8(path, utf8);
    return utf8;
}

}  // namespace

namespace {
CXMLObject* CreateGeneric(const std::string& tag) { return CXMLGenericObject::CreateInstance(tag); }
}  // namespace

CXMLDocument::CXMLDocument(CXMLObject* root) : mRoot(root) { SetDefaultCreator(&CreateGeneric); }

CXMLDocument::~CXMLDocument() { delete mRoot; }

void CXMLDocument::SetRootObject(CXMLObject* root) {
    // Without this test, passing the present root would delete it and then store the dangling
    // pointer.
    if (root == mRoot) return;
    delete mRoot;
    mRoot = root;
}

ULong CXMLDocument::GetClassID() const { return FOUR_CC("xdoc"); }

CXMLObject* CXMLDocument::CreateEmbeddedChildInstance(const char* tag) {
    std::string t = tag ? tag : "";
    // The reader's usual case: the generic element takes the tag made for the look-up.
    if (mCreators.empty() && mDefaultCreator == &CreateGeneric) return new CXMLGenericObject(std::move(t));
    if (!mCreators.empty()) {
        auto it = mCreators.find(t);
        // A tag registered with a null creator yields no object; it does not fall back to the
        // default creator.
        if (it != mCreators.end()) return it->second ? it->second() : nullptr;
    }
    return mDefaultCreator ? mDefaultCreator(t) : nullptr;
}

void CXMLDocument::StartElement(void* userData, const char* tag, const char** attributes) {
    ParseContext* ctx = static_cast<ParseContext*>(userData);
    // The stack counts the document's entry too, so the root element arrives at size 1. An element
    // at level 256 arrives at size 256 and passes; a child of it arrives at 257 and stops the
    // parse.
    if (Long(ctx->stack.size()) > kMaxDepth) {
        XML_StopParser(ctx->parser, XML_FALSE);
        return;
    }
    CXMLDocument* doc = ctx->stack.back().mDocument;
    CXMLObject* object = doc->CreateEmbeddedChildInstance(tag);
    bool isRoot = false;
    // Size 1 means no element is open, so only the outermost element can become the root, and only
    // while the document has none.
    if (!doc->mRoot && ctx->stack.size() == 1) {
        doc->mRoot = object;
        isRoot = true;
    }
    if (object) {
        // Attributes are read before the parent is asked, so a ReadEmbedded override can already
        // look at them.
        object->ReadAttributes(attributes);
        // An element whose parent has no object joins the nearest ancestor that has one.
        CXMLObject* parent = nullptr;
        for (auto it = ctx->stack.rbegin(); it != ctx->stack.rend() && !parent; ++it) parent = it->mObject;
        if (parent) {
            // The element's own tag where it is the one read, without a string made for it.
            const char* read = tag ? tag : "";
            const std::string& own = object->GetXMLTag();
            // A ReadEmbedded that returns false must not have kept the child, because the child is
            // deleted here.
            if (!(own == read ? parent->ReadEmbedded(object, own) : parent->ReadEmbedded(object, read))) {
                delete object;
                object = nullptr;
            }
        } else if (!isRoot) {
            delete object;
            object = nullptr;
        }
    }
    // Pushed even when the object is null, so that the end tag pops the entry of its own element.
    // Text directly inside such an element is dropped, while elements inside it go to the nearest
    // ancestor with an object.
    ctx->stack.push_back({doc, object, false});
}

void CXMLDocument::EndElement(void* userData, const char*) {
    ParseContext* ctx = static_cast<ParseContext*>(userData);
    if (ctx->stack.size() <= 1) return;
    // End tags come innermost first, so an element's children have had their PostCreation before
    // it gets its own.
    if (CXMLObject* object = ctx->stack.back().mObject) object->PostCreation();
    ctx->stack.pop_back();
}

void CXMLDocument::CharacterDataHandler(void* userData, const char* data, int length) {
    ParseContext* ctx = static_cast<ParseContext*>(userData);
    const XMLDATA& top = ctx->stack.back();
    // Expat may split one run of text over several calls, so an object has to gather the pieces;
    // the data has a length and no terminating null.
    if (top.mObject) top.mObject->ReadCharacterData(top.mInCData, data, length);
}

void CXMLDocument::StartCdataSectionHandler(void* userData) {
    // A CDATA section cannot contain elements, so the entry marked here is still on top when the
    // section ends.
    static_cast<ParseContext*>(userData)->stack.back().mInCData = true;
}

void CXMLDocument::EndCdataSectionHandler(void* userData) {
    XMLDATA& top = static_cast<ParseContext*>(userData)->stack.back();
    top.mInCData = false;
    if (top.mObject) top.mObject->EndCharacterData();
}

namespace {

// Runs one parse with the handlers installed; feed gives the chunks and returns false on failure.
template <class Feed>
CXMLObject* RunParse(CXMLDocument* doc, CXMLObject* (*root)(CXMLDocument*), Feed feed,
                     void (*install)(XML_Parser)) {
    ParseContext ctx;
    // Must be in place before the first event, since the handlers read the top of the stack
    // without checking for an empty one.
    ctx.stack.push_back({doc, nullptr, false});
    ctx.parser = XML_ParserCreate(nullptr);
    if (!ctx.parser) return nullptr;
    // The handlers hold the address of this local context, which works because parsing is over
    // before the function returns.
    XML_SetUserData(ctx.parser, &ctx);
    install(ctx.parser);
    XML_SetEntityDeclHandler(ctx.parser, RefuseEntityDecl);
    XML_SetStartDoctypeDeclHandler(ctx.parser, RefuseExternalDoctype);
    XML_SetParamEntityParsing(ctx.parser, XML_PARAM_ENTITY_PARSING_NEVER);
    bool ok = feed(ctx.parser);
    XML_ParserFree(ctx.parser);
    return ok ? root(doc) : nullptr;
}

}  // namespace

CXMLObject* CXMLDocument::ReadXMLStream(std::istream* stream) {
    if (!stream) return nullptr;
    auto install = [](XML_Parser p) {
        XML_SetElementHandler(p, StartElement, EndElement);
        XML_SetCharacterDataHandler(p, CharacterDataHandler);
        XML_SetCdataSectionHandler(p, StartCdataSectionHandler, EndCdataSectionHandler);
    };
    auto feed = [stream](XML_Parser p) {
        std::vector<char> buffer(kChunkSize);
        for (;;) {
            stream->read(buffer.data(), std::streamsize(kChunkSize));
            std::streamsize got = stream->gcount();
            // A short read marks the end. An input of 32768 bytes gives two full chunks that are
            // not final, then a read of 0 bytes that is passed as the final one, so expat can
            // still report an unclosed document.
            bool final = got < std::streamsize(kChunkSize);
            if (XML_Parse(p, buffer.data(), int(got), final) != XML_STATUS_OK) return false;
            if (final) return true;
        }
    };
    return RunParse(
        this, [](CXMLDocument* d) { return d->mRoot; }, feed, install);
}

CXMLObject* CXMLDocument::ReadXMLStream(const char* buffer, unsigned long length) {
    if (!buffer || length == 0) return nullptr;
    auto install = [](XML_Parser p) {
        XML_SetElementHandler(p, StartElement, EndElement);
        XML_SetCharacterDataHandler(p, CharacterDataHandler);
        XML_SetCdataSectionHandler(p, StartCdataSectionHandler, EndCdataSectionHandler);
    };
    auto feed = [buffer, length](XML_Parser p) {
        unsigned long at = 0;
        do {
            // XML_Parse takes an int length, so large buffers go in pieces of at most 1073741823
            // bytes: 3000000000 bytes become two full pieces and a final one of 852516354.
            unsigned long n = std::min<unsigned long>(length - at, INT_MAX / 2);
            bool final = at + n == length;
            if (XML_Parse(p, buffer + at, int(n), final) != XML_STATUS_OK) return false;
            at += n;
        } while (at < length);
        return true;
    };
    return RunParse(
        this, [](CXMLDocument* d) { return d->mRoot; }, feed, install);
}

CXMLObject* CXMLDocument::ReadXMLStream(const char* path) {
    if (!path) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    return ReadXMLStream(static_cast<std::istream*>(&in));
}

CXMLObject* CXMLDocument::ReadXMLStream(const wchar_t* path) {
    if (!path) return nullptr;
    std::ifstream in(PathFromWide(path), std::ios::binary);
    if (!in) return nullptr;
    // The whole file is held in memory and parsed by the buffer overload; an empty file therefore
    // has length 0 and gives null.
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad()) return nullptr;
    std::string data = whole.str();
    return ReadXMLStream(data.data(), (unsigned long)data.size());
}

bool CXMLDocument::WriteXMLStream(std::ostream& os) {
    WriteXMLStreamHeader(os);
    if (mRoot) os << *mRoot;
    WriteXMLStreamFooter(os);
    // Flushed before the test, so that a failure to write out buffered data counts too.
    os.flush();
    return !os.fail();
}

bool CXMLDocument::WriteXMLStream(const char* path) {
    if (!path) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    bool ok = WriteXMLStream(static_cast<std::ostream&>(out));
    // Closing writes out what is left and can fail itself, hence the second look at the stream
    // after it.
    out.close();
    return ok && !out.fail();
}

bool CXMLDocument::WriteXMLStream(const wchar_t* path) {
    // What is thrown is a const char*, so a handler for std::exception does not catch it.
    if (!path) throw "CXMLDocument::WriteXMLStream - THROWING; filespec input param is NULL";
    return WriteXMLStream(PathFromWide(path).c_str());
}

void CXMLDocument::WriteXMLStreamHeader(std::ostream& os) {
    os << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

// Writes nothing; an override can add text after the root's tree.
void CXMLDocument::WriteXMLStreamFooter(std::ostream&) {}

}  // namespace XML
