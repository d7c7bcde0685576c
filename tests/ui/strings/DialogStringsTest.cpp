/*
 * Covers reading, merging and writing back the numbered texts of a dialog-strings resource. Bodies
 * are wrapped in a resource envelope, parsed from memory and handed over as the concrete class, so
 * a wrong type shows up as null. Merging is checked twice, on whole sets of tables and on a single
 * table, and in both the argument's text wins. The last test feeds written XML back through the
 * same parser and compares the tables kind by kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/xml/CXMLDocument.h"
#include "ui/resource/cResourceParser.h"
#include "ui/strings/cDialogStringsResource.h"
#include "ui/strings/cStringCollection.h"

using VADIZ::cDialogStrings;
using VADIZ::cDialogStringsResource;
using VADIZ::cStringCollection;

namespace {

class DialogStringsXML : public testing::Test {
protected:
    // Runs before each test body, and so ahead of the first ReadBuffer call; the parser member
    // already exists by then.
    void SetUp() override { VADIZ::RegisterUIElements(); }

    // Gives null when the parser makes nothing or makes some other class. The expectation then
    // prints the XML, and callers still have to stop on null themselves.
    std::unique_ptr<cDialogStringsResource> Read(const std::string& body) {
        const std::string xml = "<resource type=\"dialogstrings\" id=\"1234\" version=\"1\"><dialogstrings>" +
                                body + "</dialogstrings></resource>";
        std::unique_ptr<VADIZ::IXMLResource> made(
            mParser.ReadBuffer(xml.data(), ULong(xml.size()), L"dialogstrings"));
        auto* strings = dynamic_cast<cDialogStringsResource*>(made.get());
        EXPECT_NE(strings, nullptr) << xml;
        // Ownership moves only when the cast succeeded. Without the release two owners would
        // delete one object; after a failed cast the first owner deletes it.
        if (strings) made.release();
        return std::unique_ptr<cDialogStringsResource>(strings);
    }

    VADIZ::cResourceParser mParser;
};

}  // namespace

TEST_F(DialogStringsXML, ReadsEachKindOnceByItsTypeWord) {
    auto s =
        Read("<stringcollection type=\"strings\"><string id=\"1\">One</string><string id=\"10\">Ten</string>"
             "<string id=\"2\">Two</string><string id=\"2\">Deux</string><string>no number</string><note "
             "id=\"3\">x</note>"
             "</stringcollection>"
             "<stringcollection type=\"strings\"><string id=\"5\">second table</string></stringcollection>"
             "<table type=\"tooltips\"><string id=\"1\">tip</string></table>"
             "<stringcollection type=\"menuhelp\"><string id=\"7\">Caf\xc3\xa9</string></stringcollection>");
    ASSERT_NE(s, nullptr);
    // The three are 1, 2 and 10: the second text for 2 replaces the first, and the string without
    // a number and the note element add nothing.
    EXPECT_EQ(s->GetStringsCount(), 3);
    EXPECT_EQ(s->GetString(2), L"Deux") << "a later text of the same number wins";
    EXPECT_EQ(s->GetString(5), L"") << "only the first table of a kind is read";
    // Must stay after the two checks above, since the lookup of 5 is what turns 3 entries into 4.
    EXPECT_EQ(s->GetStringsCount(), 4) << "reading a missing number enters it";
    EXPECT_EQ(s->GetTooltipsCount(), 0) << "an unregistered table element gives no tooltips";
    EXPECT_EQ(s->GetMenuHelp(7), L"Caf\u00e9");
    EXPECT_EQ(s->GetBalloonsCount(), 0);
}

TEST_F(DialogStringsXML, SetStringAndMerge) {
    // A fresh object has no tables prepared by the test, so the first SetString has to make the
    // one it needs.
    cDialogStrings none;
    none.SetString(7, L"seven");
    EXPECT_EQ(none.GetStringsCount(), 1);

    cDialogStrings a, b;
    a.SetString(2, L"a2");
    a.SetString(3, L"a3");
    b.SetString(1, L"b1");
    b.SetString(2, L"b2");
    b.SetText(cDialogStrings::kTooltips, 4, L"only in b");
    a.Merge(b);
    // Numbers {2, 3} joined with {1, 2} give 1, 2 and 3; the shared 2 counts once.
    EXPECT_EQ(a.GetStringsCount(), 3);
    EXPECT_EQ(a.GetString(1), L"b1");
    EXPECT_EQ(a.GetString(2), L"b2");
    EXPECT_EQ(a.GetString(3), L"a3");
    ASSERT_TRUE(a.HasTable(cDialogStrings::kTooltips)) << "a kind only the other has is made";
    EXPECT_EQ(a.GetTooltip(4), L"only in b");
    EXPECT_FALSE(a.HasTable(cDialogStrings::kBalloons)) << "a kind neither has stays missing";

    cStringCollection x(L"strings"), y(L"strings");
    x.SetString(1, L"x1");
    x.SetString(2, L"x2");
    y.SetString(2, L"y2");
    y.SetString(3, L"y3");
    // Called on y this time, so x supplies the winning text for 2 while y keeps its own 3.
    y.Merge(x);
    EXPECT_EQ(y.Strings().size(), 3u);
    EXPECT_EQ(y.GetString(2), L"x2");
}

TEST_F(DialogStringsXML, WritesEveryTableAndReadsThemBack) {
    auto s = Read("<stringcollection type=\"strings\"><string id=\"8\">OK</string></stringcollection>"
                  "<stringcollection type=\"tooltips\"><string id=\"1\">a</string></stringcollection>"
                  "<stringcollection type=\"balloons\"><string id=\"2\">b</string></stringcollection>"
                  "<stringcollection type=\"menutitle\"><string id=\"3\">c</string></stringcollection>"
                  "<stringcollection type=\"menuitem\"><string id=\"4\">d &amp; e</string></stringcollection>"
                  "<stringcollection type=\"menuhelp\"><string id=\"5\">f</string></stringcollection>");
    ASSERT_NE(s, nullptr);
    XML::CXMLDocument doc(XML::CXMLGenericObject::CreateInstance(std::string("resource")));
    doc.GetRootObject()->SetAttribute("type", std::string("dialogstrings"));
    doc.GetRootObject()->SetAttribute("version", Long(1));
    s->Write(mParser, *doc.GetRootObject());
    std::ostringstream out;
    ASSERT_TRUE(doc.WriteXMLStream(out));
    const std::string text = out.str();
    std::unique_ptr<VADIZ::IXMLResource> made(
        mParser.ReadBuffer(text.data(), ULong(text.size()), L"dialogstrings"));
    // The pointer is only borrowed here; the object lives as long as the owner above.
    auto* back = dynamic_cast<cDialogStringsResource*>(made.get());
    ASSERT_NE(back, nullptr) << text;
    for (int t = 0; t < cDialogStrings::kTableCount; ++t) {
        SCOPED_TRACE(t);
        // Has to stop the test on a missing table, because the next line dereferences both table
        // pointers.
        ASSERT_TRUE(back->HasTable(cDialogStrings::Table(t)));
        EXPECT_EQ(*back->Texts(cDialogStrings::Table(t)), *s->Texts(cDialogStrings::Table(t)));
    }
    EXPECT_EQ(back->GetMenuItem(4), L"d & e");
}
