/*
 * Checks XML writing and reading against each other and against fixed text. Trees of CXMLObject
 * nodes are built by hand and written out, or parsed from memory, streams and files and then
 * inspected. A document takes over its root and a node takes over its children, which is why
 * objects made with new are not deleted here. Reading returns the root, or null on failure, and
 * writing returns a bool. The indent depth is a static member shared by all objects, so each write
 * has to leave it at zero.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/xml/CXMLDocument.h"
#include "core/xml/XMLStringUtilities.h"
#include "support/TempDir.h"

using XML::CXMLDocument;
using XML::CXMLGenericObject;
using XML::CXMLObject;

namespace {

std::string Written(CXMLDocument& doc) {
    std::ostringstream os;
    EXPECT_TRUE(doc.WriteXMLStream(os));
    return os.str();
}

std::string Written(const CXMLObject& o) {
    std::ostringstream os;
    os << o;
    return os.str();
}

CXMLObject* XMLDocumentRead(CXMLDocument& doc, const std::string& text) {
    return doc.ReadXMLStream(text.data(), text.size());
}

using testsupport::TempDir;

}  // namespace

// Attributes come out sorted by name, whatever order they were set in: z, b, a is written as a, b,
// z. An element with only text stays on one line; once it has children, its text moves to a line
// of its own, one tab deeper. An element with neither closes itself.
TEST(XMLWriter, HeaderOrderAndLayout) {
    auto* root = new CXMLGenericObject("plan");
    root->SetAttribute("z", std::string("1"));
    root->SetAttribute("b", std::string("2"));
    root->SetAttribute("a", std::string("3"));
    root->SetText("note");
    auto* task = new CXMLGenericObject("task");
    task->SetText("Design & build");
    auto* sub = new CXMLGenericObject("sub");
    auto* empty = new CXMLGenericObject("empty");
    sub->AddEmbeddedChild(empty);
    root->AddEmbeddedChild(task);
    root->AddEmbeddedChild(sub);
    CXMLDocument doc(root);
    EXPECT_EQ(Written(doc), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<plan a=\"3\" b=\"2\" z=\"1\">\n"
                            "\tnote\n"
                            "\t<task>Design &amp; build</task>\n"
                            "\t<sub>\n"
                            "\t\t<empty/>\n"
                            "\t</sub>\n"
                            "</plan>\n");
    // A value left above zero would indent the next object written, even one from another
    // document.
    EXPECT_EQ(CXMLObject::mIndent, 0);
    CXMLDocument none;
    EXPECT_EQ(Written(none), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The header is 38 characters plus the line end.
    EXPECT_EQ(Written(none).size(), 39u);
}

TEST(XMLWriter, ControlCharactersAreLeftOut) {
    CXMLGenericObject o("t");
    // The literal is split because a \x escape takes in every hex digit that follows, so "\x01b"
    // would be read as one escape and lose the b.
    o.SetText(std::string("a\x01"
                          "b\tc"));
    o.SetAttribute("v", std::string("\x1Fx"));
    EXPECT_EQ(Written(o), "<t v=\"x\">ab\tc</t>\n");
}

TEST(XMLWriter, FailedWritesAreReported) {
    CXMLDocument doc(new CXMLGenericObject("r"));
    std::ostringstream bad;
    // The stream has failed before the first byte, so the writer must report the state of the
    // stream and not merely that it ran to the end.
    bad.setstate(std::ios::badbit);
    EXPECT_FALSE(doc.WriteXMLStream(bad));
    EXPECT_FALSE(doc.WriteXMLStream("/nonexistent-folder/x.xml"));
    EXPECT_FALSE(doc.WriteXMLStream(static_cast<const char*>(nullptr)));
    try {
        // The wide overload treats null differently from the narrow one: it throws a C string
        // instead of returning false, so callers need a handler for const char*.
        doc.WriteXMLStream(static_cast<const wchar_t*>(nullptr));
        ADD_FAILURE() << "no exception";
    } catch (const char* text) {
        EXPECT_STREQ(text, "CXMLDocument::WriteXMLStream - THROWING; filespec input param is NULL");
    }
    // On Linux this device opens normally and fails each write with "no space left". For so short
    // a document the error may appear only when the buffer is flushed, so success can be judged
    // only after that. Systems without the device skip the check.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(doc.WriteXMLStream("/dev/full"));
    }
}

TEST(XMLWriter, AThrowingStepStopsTheElementAndFailsTheStream) {
    struct Throwing : CXMLGenericObject {
        Throwing() : CXMLGenericObject("bad") {}
        // Throws an int, which a handler for std::exception would not catch. The exception must
        // end up as a false result, and the indent raised for the child must still be undone on
        // the way out.
        void WriteAttributes(std::ostream&) const override { throw 1; }
    };
    auto* root = new CXMLGenericObject("r");
    root->AddEmbeddedChild(new Throwing);
    CXMLDocument doc(root);
    std::ostringstream os;
    EXPECT_FALSE(doc.WriteXMLStream(os));
    EXPECT_EQ(CXMLObject::mIndent, 0);
}

TEST(XMLReader, BuildsTheTree) {
    CXMLDocument doc;
    CXMLObject* root = XMLDocumentRead(
        doc,
        "<?xml version=\"1.0\"?>\n<r x=\"1\">\n  head <a k=\"v\">one</a>\n  <b><![CDATA[<raw>]]></b> tail\n"
        "  <c>\n    </c>\n</r>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(doc.GetRootObject(), root);
    EXPECT_EQ(root->GetXMLTag(), "r");
    EXPECT_EQ(root->GetClassID(), FOUR_CC("gnrc"));
    // The pieces of text between the children are joined in order and only the outer ends are
    // trimmed. The line end and two spaces after </a> meet the space before "tail", which gives
    // the line end and three spaces in the middle.
    EXPECT_EQ(root->GetText(), "head \n   tail");
    ASSERT_EQ(root->GetObjectCount(), 3u);
    CXMLObject* a = root->GetFirstEmbeddedChild();
    EXPECT_EQ(a->GetText(), "one");
    EXPECT_EQ(a->GetParent(), root);
    EXPECT_EQ(root->FindEmbeddedChild(std::string("b"), false)->GetText(), "<raw>");
    CXMLObject* c = root->FindEmbeddedChild(std::wstring(L"c"), false);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetText(), "");
    // The element held only white space, which trims to nothing, so it is written as an empty
    // element.
    EXPECT_EQ(Written(*c), "<c/>\n");
}

// An element's text loses its surrounding space, tabs and line ends once its end tag is read,
// exactly as the string utilities' trim takes them off.
TEST(XMLReader, TextsAreTrimmedAsTheTrimOfTheStringUtilities) {
    const char* const kTexts[] = {"",
                                  " ",
                                  "a",
                                  " a ",
                                  "\t\n a b \n",
                                  "2009-06-01T08:00:00",
                                  "  a text that is longer than a short string keeps  ",
                                  "\n\n\t",
                                  "inner  space\tstays",
                                  " <![CDATA[ x ]]> "};
    std::string xml = "<r>";
    for (const char* text : kTexts) xml += std::string("<e>") + text + "</e>";
    xml += "</r>";
    XML::CXMLDocument doc;
    XML::CXMLObject* root = doc.ReadXMLStream(xml.data(), xml.size());
    ASSERT_NE(root, nullptr);
    // An element without text still gets an object; the loop below relies on this to keep i in
    // step with the table.
    ASSERT_EQ(root->GetObjectCount(), std::size(kTexts));
    size_t i = 0;
    for (const XML::CXMLObject* e : root->GetObjects()) {
        std::string raw = kTexts[i++];
        // Builds the expected raw text by putting the section's content, " x ", in place of its
        // markup. The result is x with two spaces on each side, which trims to "x", so spaces
        // inside a CDATA section are trimmed too.
        if (const size_t at = raw.find("<![CDATA["); at != std::string::npos)
            raw = raw.substr(0, at) + " x " + raw.substr(raw.find("]]>") + 3);
        SCOPED_TRACE(raw);
        EXPECT_EQ(e->GetText(), XML::StringUtilities::Trim(raw, " \t\r\n"));
    }
}

TEST(XMLReader, EncodingsComeOutAsUTF8) {
    CXMLDocument doc;
    // In ISO-8859-1 the byte E9 is é. The object holds it as UTF-8, the two bytes C3 A9, and the
    // wide getter turns it back into one character.
    std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"caf\xE9\">\xE9</r>";
    CXMLObject* root = XMLDocumentRead(doc, latin);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetText(), "\xC3\xA9");
    std::wstring w;
    EXPECT_TRUE(root->GetAttribute("v", w));
    EXPECT_EQ(w, L"caf\u00e9");
}

TEST(XMLReader, Failures) {
    CXMLDocument a;
    EXPECT_EQ(a.ReadXMLStream(static_cast<const char*>(nullptr), 5), nullptr);
    // The text is well formed, but a length of zero means there is nothing to parse, and that
    // counts as a failure.
    EXPECT_EQ(a.ReadXMLStream("<r/>", 0), nullptr);
    EXPECT_EQ(a.ReadXMLStream(static_cast<std::istream*>(nullptr)), nullptr);
    CXMLDocument b;
    EXPECT_EQ(XMLDocumentRead(b, "<r><a>text</a><b>"), nullptr);
    // A failed read can leave the part of the tree built so far in the document: here r with a and
    // the unclosed b. Callers must therefore judge success by the returned pointer, not by
    // GetRootObject.
    ASSERT_NE(b.GetRootObject(), nullptr);
    EXPECT_EQ(b.GetRootObject()->GetObjectCount(), 2u);
    CXMLDocument c;
    EXPECT_EQ(c.ReadXMLStream("/nonexistent/file.xml"), nullptr);
    EXPECT_EQ(c.ReadXMLStream(L"/nonexistent/file.xml"), nullptr);
}

TEST(XMLReader, EntityDeclarationsAreRefused) {
    // The first entry shows how nested entities multiply: b stands for four copies of a. Others
    // name outside resources. An entity that is declared but never used, or an external DTD, is
    // enough to refuse the document.
    const char* documents[] = {
        "<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><r>&b;</r>",
        "<!DOCTYPE r [<!ENTITY ext SYSTEM \"file:///etc/passwd\">]><r>&ext;</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"http://127.0.0.1/x.dtd\"> %p;]><r/>",
        "<!DOCTYPE r [<!ENTITY u SYSTEM \"x\" NDATA png>]><r/>",
        "<!DOCTYPE r SYSTEM \"r.dtd\"><r/>",
        "<!DOCTYPE r PUBLIC \"-//x//r\" \"http://127.0.0.1/r.dtd\"><r/>",
    };
    for (const char* d : documents) {
        SCOPED_TRACE(d);
        CXMLDocument doc;
        EXPECT_EQ(XMLDocumentRead(doc, d), nullptr);
    }
    // A DOCTYPE as such is allowed. The predefined &amp; and character references need no
    // declaration and still work: &#x41; is the letter A.
    CXMLDocument plain;
    CXMLObject* r = XMLDocumentRead(plain, "<!DOCTYPE r [<!ELEMENT r (#PCDATA)>]><r>&amp;&#x41;</r>");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetText(), "&A");
}

TEST(XMLReader, NestingIsCapped) {
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<e>";
        for (int i = 0; i < depth; ++i) s += "</e>";
        return s;
    };
    CXMLDocument ok;
    // The outermost element counts as level one, so exactly kMaxDepth nested elements pass and one
    // more fails.
    EXPECT_NE(XMLDocumentRead(ok, nested(CXMLDocument::kMaxDepth)), nullptr);
    CXMLDocument deep;
    EXPECT_EQ(XMLDocumentRead(deep, nested(CXMLDocument::kMaxDepth + 1)), nullptr);
}

TEST(XMLReader, StreamsInChunks) {
    std::string body = "<r>";
    while (body.size() < CXMLDocument::kChunkSize - 4) body += "x";
    // The loop stops four characters short of a chunk and the end tag fills them. A stream of
    // exactly one chunk is the edge case: the first read fills the buffer without meeting the end,
    // and only a further read, which gets nothing, shows that the input is over.
    body += "</r>";
    ASSERT_EQ(body.size(), CXMLDocument::kChunkSize);
    std::istringstream exact(body);
    CXMLDocument doc;
    CXMLObject* root = doc.ReadXMLStream(static_cast<std::istream*>(&exact));
    ASSERT_NE(root, nullptr);
    // Seven characters go to the tags: three for <r> and four for </r>.
    EXPECT_EQ(root->GetText().size(), CXMLDocument::kChunkSize - 7);

    std::string big = "<r>" + std::string(40000, 'y') + "<z/></r>";
    std::istringstream longer(big);
    CXMLDocument doc2;
    ASSERT_NE(doc2.ReadXMLStream(static_cast<std::istream*>(&longer)), nullptr);
    // The element follows 40000 characters of text, so it is found only if the reader goes on to
    // the end of the stream.
    EXPECT_NE(doc2.GetRootObject()->FindEmbeddedChild(std::string("z"), false), nullptr);
}

TEST(XMLReader, FilesRoundTrip) {
    TempDir dir;
    auto* root = new CXMLGenericObject("plan");
    root->SetAttribute("name", std::wstring(L"\u00e9t\u00e9 \"quoted\" <x>"));
    auto* child = new CXMLGenericObject("t");
    child->SetText("a < b");
    root->AddEmbeddedChild(child);
    CXMLDocument doc(root);
    std::string path = dir / "plan.xml";
    ASSERT_TRUE(doc.WriteXMLStream(path.c_str()));
    std::wstring wide = L"";
    // Widens the path byte by byte. Going through unsigned char keeps a byte such as E9 at 233,
    // where a signed char would turn into a negative number first.
    for (char ch : dir / "wide.xml") wide.push_back(wchar_t(static_cast<unsigned char>(ch)));
    ASSERT_TRUE(doc.WriteXMLStream(wide.c_str()));

    CXMLDocument back;
    CXMLObject* r = back.ReadXMLStream(path.c_str());
    ASSERT_NE(r, nullptr);
    std::wstring name;
    EXPECT_TRUE(r->GetAttribute("name", name));
    EXPECT_EQ(name, L"\u00e9t\u00e9 \"quoted\" <x>");
    EXPECT_EQ(r->GetFirstEmbeddedChild()->GetText(), "a < b");
    CXMLDocument back2;
    ASSERT_NE(back2.ReadXMLStream(wide.c_str()), nullptr);
    EXPECT_EQ(Written(back2), Written(doc));
}

TEST(XMLAttributes, TypedAccess) {
    CXMLGenericObject o("o");
    bool flag = true;
    // A getter that fails returns false and leaves the caller's variable alone, so a default set
    // beforehand survives. The flag is still true after the missing name and the two values that
    // are not accepted, "TRUE" and "yes".
    EXPECT_FALSE(o.GetAttribute("missing", flag));
    o.SetAttribute("t", std::string("TRUE"));
    EXPECT_FALSE(o.GetAttribute("t", flag));
    o.SetAttribute("t", std::string("yes"));
    EXPECT_FALSE(o.GetAttribute("t", flag));
    EXPECT_TRUE(flag);
    o.SetAttribute("t", std::string("0"));
    EXPECT_TRUE(o.GetAttribute("t", flag));
    EXPECT_FALSE(flag);
    o.SetAttribute("b", true);
    std::string text;
    EXPECT_TRUE(o.GetAttribute("b", text));
    EXPECT_EQ(text, "true");
    o.SetAttribute("d", 2.0);
    EXPECT_TRUE(o.GetAttribute("d", text));
    // Doubles are stored as text with six decimals, so digits beyond those do not survive a round
    // trip.
    EXPECT_EQ(text, "2.000000");
    double d = 0;
    EXPECT_TRUE(o.GetAttribute("d", d));
    EXPECT_DOUBLE_EQ(d, 2.0);
    o.SetAttribute("n", Long(-12));
    Long n = 0;
    EXPECT_TRUE(o.GetAttribute("n", n));
    EXPECT_EQ(n, -12);
    // A plain literal needs an overload for C strings. Without one it would convert to bool ahead
    // of std::string and be stored as a truth value.
    o.SetAttribute("h", "ff");
    // The last argument is the number base: ff is 15 * 16 + 15 = 255.
    EXPECT_TRUE(o.GetAttribute("h", n, 16));
    EXPECT_EQ(n, 255);
    // Null is stored as an empty value, so the attribute exists and reading it succeeds.
    o.SetAttribute("w", static_cast<const wchar_t*>(nullptr));
    EXPECT_TRUE(o.GetAttribute("w", text));
    EXPECT_EQ(text, "");
    o.SetAttribute("w", L"\u20ac");
    EXPECT_TRUE(o.GetAttribute("w", text));
    EXPECT_EQ(text, "\xE2\x82\xAC");
}

TEST(XMLObject, SearchOrder) {
    // r: a(x=1) [ d(x=2) ], b [ c(x=3) ], c(x=4)
    CXMLDocument doc;
    CXMLObject* r = XMLDocumentRead(doc, "<r><a x=\"1\"><d x=\"2\"/></a><b><c x=\"3\"/></b><c x=\"4\"/></r>");
    ASSERT_NE(r, nullptr);
    std::string x;
    // Direct children are tried before anything deeper, so the last c (x=4) wins over the one
    // inside b (x=3), though that one comes first in the document.
    ASSERT_TRUE(r->FindEmbeddedChild(std::string("c"), true)->GetAttribute("x", x));
    EXPECT_EQ(x, "4");
    EXPECT_EQ(r->FindEmbeddedChild(std::string("d"), false), nullptr);
    ASSERT_NE(r->FindEmbeddedChild(std::string("d"), true), nullptr);
    EXPECT_EQ(r->FindEmbeddedChild(std::string("x"), std::string("3"), false), nullptr);
    // This overload takes an attribute name and its value instead of a tag. The match lies inside
    // b, so only the deep search finds it.
    CXMLObject* three = r->FindEmbeddedChild(std::string("x"), std::wstring(L"3"), true);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->GetXMLTag(), "c");
    // The search starts with the children and never matches the object it is called on.
    EXPECT_EQ(r->FindEmbeddedChild(std::string("r"), true), nullptr);
}

TEST(XMLObject, ChildrenOwnershipAndCopies) {
    CXMLDocument doc;
    CXMLObject* r = XMLDocumentRead(doc, "<r><a><b k=\"v\">t</b></a><c/></r>");
    ASSERT_NE(r, nullptr);
    CXMLObject* a = r->GetFirstEmbeddedChild();
    // The clone is deep and has no parent. It belongs to the caller until a node takes it.
    CXMLObject* copy = a->MakeNewClone();
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetFirstEmbeddedChild()->GetParent(), copy);
    EXPECT_EQ(Written(*copy), Written(*a));
    CXMLObject* c = r->FindEmbeddedChild(std::string("c"), false);
    c->AddEmbeddedChild(copy);
    EXPECT_EQ(copy->GetParent(), c);
    // Detaching through a node that is not the parent changes nothing.
    r->DetachEmbeddedChild(copy);
    EXPECT_EQ(copy->GetParent(), c);
    c->DetachEmbeddedChild(copy);
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(c->GetObjectCount(), 0u);
    // Moving a child takes it from its old parent.
    r->AddEmbeddedChild(copy);
    c->AddEmbeddedChild(copy);
    EXPECT_EQ(r->GetObjectCount(), 2u);

    CXMLGenericObject other("other");
    other.SetText("gone");
    other.AddEmbeddedChild(new CXMLGenericObject("old"));
    // Assignment replaces the tag, the text and the children, so "gone" and "old" disappear. The
    // copied children must name the new object as parent, not the one they were copied from.
    other = *static_cast<CXMLGenericObject*>(a);
    EXPECT_EQ(other.GetXMLTag(), "a");
    EXPECT_EQ(Written(other), Written(*a));
    EXPECT_EQ(other.GetFirstEmbeddedChild()->GetParent(), &other);

    // Setting the root that is already held must not delete it, or the document would be left with
    // a dangling pointer.
    doc.SetRootObject(doc.GetRootObject());
    doc.SetRootObject(new CXMLGenericObject("n"));
    EXPECT_EQ(doc.GetRootObject()->GetXMLTag(), "n");
    EXPECT_EQ(doc.GetClassID(), FOUR_CC("xdoc"));
}

TEST(XMLDocument, FactoryLookup) {
    struct Task : CXMLGenericObject {
        Task() : CXMLGenericObject("task") {}
        ULong GetClassID() const override { return FOUR_CC("task"); }
        // A derived class needs its own Clone, or copies would fall back to the base type and lose
        // the class ID.
        CXMLObject* Clone() const override { return new Task(*this); }
    };
    CXMLDocument doc;
    doc.RegisterCreator("task", []() -> CXMLObject* { return new Task; });
    // A creator may return null, and the element is then left out of the tree without failing the
    // read.
    doc.RegisterCreator("skip", []() -> CXMLObject* { return nullptr; });
    CXMLObject* r = XMLDocumentRead(doc, "<r><task/><skip><inner/></skip></r>");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetFirstEmbeddedChild()->GetClassID(), FOUR_CC("task"));
    // The children of an element without an object join the nearest ancestor.
    ASSERT_EQ(r->GetObjectCount(), 2u);
    EXPECT_NE(r->FindEmbeddedChild(std::string("inner"), false), nullptr);
    CXMLDocument none;
    // With no creator for any tag, no element gets an object. There is then no root to return, so
    // the read yields null although the XML is well formed.
    none.SetDefaultCreator(nullptr);
    EXPECT_EQ(XMLDocumentRead(none, "<r><a/></r>"), nullptr);
    EXPECT_EQ(none.GetRootObject(), nullptr);
}
