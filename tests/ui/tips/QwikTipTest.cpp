/*
 * Covers tips a user has dismissed, kept as a sorted list of numbers in an app-data record, and
 * the tip resource itself. The dismissal tests run against an in-memory store and compare its
 * record byte for byte with an image built by hand, or plant such an image and read it. The tip
 * tests parse small XML layouts, check each field, and write a tip into a document tree and read
 * it back. A tip's number comes from the root element, while its other fields come from the child
 * element.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/appdata/IAppDataStore.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/xml/CXMLDocument.h"
#include "support/ByteImage.h"
#include "ui/resource/cResourceParser.h"
#include "ui/tips/cQwikTipDismisTbl.h"
#include "ui/tips/cUIQwikTip.h"

using VADIZ::cUIQwikTip;

namespace {

class DismissedTips : public testing::Test {
protected:
    void SetUp() override { AppDataStoreHost_Set(&mStore); }
    // The store is unhooked before the fixture destroys it, so the host pointer never outlives it.
    // Each test also ends by checking that no block of the store is still outstanding.
    void TearDown() override {
        AppDataStoreHost_Set(nullptr);
        EXPECT_EQ(mStore.OutstandingBlocks(), 0);
    }
    std::vector<char> Record() const {
        return mStore.Record(cQwikTipDismisTbl::kFolder, cQwikTipDismisTbl::kKind,
                             cQwikTipDismisTbl::kRecord);
    }
    static bool In(Int id) { return cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(id, nullptr); }

    cMemAppDataStore mStore;
};

// The record as this machine writes it: machine type, the line table, the own part.
std::vector<char> Image(bool big, int machine, const std::vector<int>& ids) {
    ImageBytes b(big);
    // The ids appear twice. For {3, 5, 40} the count 3 is followed by 2 and by 3 * 2 = 6, then the
    // ids, a zero, the count again and the ids again.
    b.u8(unsigned(machine)).header(10).i32(long(ids.size())).i16(2).i32(long(ids.size()) * 2);
    for (int id : ids) b.i16(id);
    b.i16(0).i32(long(ids.size()));
    for (int id : ids) b.i16(id);
    return b.bytes();
}

// The caller must keep the document for as long as it uses elements taken from it.
std::unique_ptr<XML::CXMLDocument> QwikTipParse(const std::string& xml) {
    auto doc = std::make_unique<XML::CXMLDocument>();
    EXPECT_NE(doc->ReadXMLStream(xml.data(), (unsigned long)xml.size()), nullptr) << xml;
    return doc;
}

cUIQwikTip ReadTip(const std::string& xml) {
    auto doc = QwikTipParse(xml);
    VADIZ::cResourceParser parser;
    cUIQwikTip tip;
    // The child is passed, not the root, and it must still hang in its tree because the number is
    // read from the root above it. The tip is returned by value and outlives the document.
    tip.Read(parser, *doc->GetRootObject()->GetFirstEmbeddedChild());
    return tip;
}

}  // namespace

TEST_F(DismissedTips, AddKeepsTheIdsSortedOnceAndWritesTheRecord) {
    EXPECT_FALSE(In(5));
    // Out of order and with 5 twice, so both the sorting and the refusal of a repeat are needed to
    // get {3, 5, 40}.
    for (Int id : {5, 3, 5, 40}) cQwikTipDismisTbl::QwikTipDismisTbl_Add_MsgID(id);
    EXPECT_EQ(Record(), Image(false, 2, {3, 5, 40}));
    Long pos = 0;
    EXPECT_TRUE(cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(5, &pos));
    // Positions count from one: 5 is the second of 3, 5, 40.
    EXPECT_EQ(pos, 2);
    EXPECT_FALSE(cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(4, &pos));
    // 4 would go between 3 and 5, which is also place 2, so only the return value tells a hit from
    // a miss.
    EXPECT_EQ(pos, 2) << "the insertion point";
}

TEST_F(DismissedTips, ReadsTheOtherByteOrderAndUnsortedRecords) {
    struct Case {
        const char* name;
        std::vector<char> image;
    } cases[] = {
        {"big-endian writer", Image(true, 0, {3, 500, 7000})},
        {"unsorted with a repeat", Image(false, 2, {7000, 3, 500, 3})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(mStore.WriteAppData(cQwikTipDismisTbl::kFolder, cQwikTipDismisTbl::kKind,
                                      cQwikTipDismisTbl::kRecord, c.image.data(), 0, Long(c.image.size())),
                  0);
        auto t = ZOV::RetainPointer<cQwikTipDismisTbl>::Adopt(cQwikTipDismisTbl::QwikTipDismisTbl_Build());
        // The second image lists four ids with 3 twice, so reading must sort them and drop the
        // repeat to reach three lines.
        ASSERT_EQ(t->mNumLines, 3);
        for (Int id : {3, 500, 7000}) EXPECT_TRUE(In(id)) << id;
        EXPECT_FALSE(In(4));
    }
    const std::vector<char> whole = Image(false, 2, {1, 2});
    // At least eleven bytes come before the first id, so nine bytes end before any id is reached.
    const std::vector<char> cut(whole.begin(), whole.begin() + 9);
    mStore.WriteAppData(cQwikTipDismisTbl::kFolder, cQwikTipDismisTbl::kKind, cQwikTipDismisTbl::kRecord,
                        cut.data(), 0, Long(cut.size()));
    auto empty = ZOV::RetainPointer<cQwikTipDismisTbl>::Adopt(cQwikTipDismisTbl::QwikTipDismisTbl_Build());
    EXPECT_EQ(empty->mNumLines, 0) << "a damaged record reads as no dismissed tips";
}

TEST_F(DismissedTips, DismissEntersTheTipNumberAndRefusesOnesThatDoNotFit) {
    cUIQwikTip tip;
    tip.mID = 152;
    tip.Dismiss();
    EXPECT_TRUE(In(152));
    // Started after the first dismissal, so the logged line comes from the refused one.
    cBugCapture log;
    tip.mID = 70000;
    tip.Dismiss();
    // 70000 - 65536 = 4464, the number a plain cut to 16 bits would store.
    EXPECT_FALSE(In(4464)) << "70000 cut to 16 bits would dismiss tip 4464";
    EXPECT_TRUE(log.contains("cUIQwikTip::Dismiss"));
    EXPECT_EQ(Record(), Image(false, 2, {152}));
}

TEST(QwikTip, ReadsItsFieldsFromTheLayout) {
    const cUIQwikTip tip =
        ReadTip("<resource type=\"qwiktip\" id=\"152\" version=\"1\">"
                "<qwiktip id=\"9\" iconid=\"2\" bitmapid=\"7\" buttontype=\"okcancel\">"
                "<title>Exporting</title>\n"
                "<message>\n\tThe export leaves out\n\t\tthe baselines.&#13;Go on?\n</message>"
                "</qwiktip></resource>");
    EXPECT_EQ(tip.mID, 152) << "the number is the root's";
    EXPECT_EQ(tip.mIconID, 2);
    EXPECT_EQ(tip.mBitmapID, 7);
    EXPECT_EQ(tip.mButtonType, cUIQwikTip::kOkCancel);
    EXPECT_EQ(tip.mTitle, L"Exporting");
    // Line feeds and tabs are dropped with no blank put in their place, hence "outthe". The return
    // written as a character reference is kept, and so are the ordinary blanks.
    EXPECT_EQ(tip.mMessage, L"The export leaves outthe baselines.\rGo on?");

    const cUIQwikTip plain =
        ReadTip("<resource type=\"qwiktip\" version=\"1\"><qwiktip buttontype=\"OKCANCEL\">"
                "<message>Two  spaces stay.</message></qwiktip></resource>");
    EXPECT_EQ(plain.mID, 0);
    // An unknown button word falls back to the plain OK button, and a missing number, icon or
    // title reads as zero or empty.
    EXPECT_EQ(plain.mButtonType, cUIQwikTip::kOk) << "the word is compared exactly";
    EXPECT_EQ(plain.mIconID, 0);
    EXPECT_EQ(plain.mTitle, L"");
    EXPECT_EQ(plain.mMessage, L"Two  spaces stay.");
}

TEST(QwikTip, WriteAndReadBack) {
    cUIQwikTip tip;
    tip.mIconID = 3;
    tip.mBitmapID = 12;
    tip.mButtonType = cUIQwikTip::kOkCancel;
    tip.mTitle = L"Titre \u00e9";
    tip.mMessage = L"Line one\rline two";
    // The tip's own number is left unset; the 44 expected further down can only come from this
    // root.
    auto doc = QwikTipParse("<resource type=\"qwiktip\" id=\"44\" version=\"1\"/>");
    VADIZ::cResourceParser parser;
    tip.Write(parser, *doc->GetRootObject());
    const XML::CXMLObject* e = doc->GetRootObject()->GetFirstEmbeddedChild();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetXMLTag(), "qwiktip");
    std::string id;
    EXPECT_FALSE(e->GetAttribute("id", id)) << "the number belongs to the root";
    cUIQwikTip back;
    // Reads the very element just built, not XML text, so the round trip covers the element's
    // attributes and children but no escaping.
    back.Read(parser, *e);
    EXPECT_EQ(back.mID, 44);
    EXPECT_EQ(back.mIconID, 3);
    EXPECT_EQ(back.mBitmapID, 12);
    EXPECT_EQ(back.mButtonType, cUIQwikTip::kOkCancel);
    EXPECT_EQ(back.mTitle, tip.mTitle);
    EXPECT_EQ(back.mMessage, tip.mMessage);
}
