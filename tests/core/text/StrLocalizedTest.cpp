#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStrLst.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"

namespace {

std::u16string StrLocalizedU(const cStr& s) {
    std::u16string u;
    for (Long i = 0; i < s.Str_Length(); ++i) u.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return u;
}

// Each test uses collection ids of its own: the collections and the text cache live for the run.
class StrLocalized : public testing::Test {
protected:
    void SetUp() override { DialogStringsHost_Set(&mSource); }
    void TearDown() override { DialogStringsHost_Set(nullptr); }

    void Add(Long id) {
        VADIZ::cDialogStrings d;
        d.SetText(VADIZ::cDialogStrings::kStrings, 1, L"Open");
        d.SetText(VADIZ::cDialogStrings::kStrings, 2, L"Caf\u00e9");
        d.SetText(VADIZ::cDialogStrings::kStrings, 3, L"Cafe");
        d.SetText(VADIZ::cDialogStrings::kTooltips, 1, L"Opens a file");
        d.SetText(VADIZ::cDialogStrings::kMenuHelps, 1, L"\U0001F600");
        mSource.Add(id, d);
    }

    VADIZ::cMemDialogStrings mSource;
};

}  // namespace

TEST(DialogStrings, MissingIndexBecomesAnEmptyEntry) {
    VADIZ::cDialogStrings d;
    EXPECT_EQ(d.GetTooltipsCount(), 0);
    EXPECT_EQ(d.GetTooltip(4), L"");
    EXPECT_EQ(d.GetTooltipsCount(), 0);
    d.SetText(VADIZ::cDialogStrings::kStrings, 1, L"a");
    EXPECT_EQ(d.GetString(7), L"");
    EXPECT_EQ(d.GetStringsCount(), 2);
}

TEST_F(StrLocalized, LookupOfEachKind) {
    Add(11);
    EXPECT_EQ(StrLocalizedU(cStr(11, 1, cStr::kXMLStrings)), u"Open");
    EXPECT_EQ(StrLocalizedU(cStr(11, 1, cStr::kXMLTooltips)), u"Opens a file");
    EXPECT_EQ(StrLocalizedU(cStr(11, 1, cStr::kXMLMenuHelps)), u"\xD83D\xDE00");
    EXPECT_EQ(StrLocalizedU(cStr(11, 1, cStr::XML_StringCollections(9))), u"Open");
    EXPECT_TRUE(cStr(11, 1, cStr::kXMLBalloons).Str_Empty());
    EXPECT_TRUE(cStr(11, 40, cStr::kXMLStrings).Str_Empty());
    cStr s(u"[");
    s.Str_Cat(11, 1, cStr::kXMLStrings);
    EXPECT_EQ(StrLocalizedU(s), u"[Open");
    std::wstring w;
    s.Str_Get_From_XML_StringCollection(w, 11, 2, cStr::kXMLStrings);
    EXPECT_EQ(w, L"Caf\u00e9");
}

TEST_F(StrLocalized, CollectionsAreReadOnceAndTextsCached) {
    Add(12);
    EXPECT_TRUE(cStr(0, 1, cStr::kXMLStrings).Str_Empty());
    EXPECT_TRUE(cStr(12, -1, cStr::kXMLStrings).Str_Empty());
    EXPECT_EQ(mSource.ReadCount(12), 0);
    EXPECT_EQ(StrLocalizedU(cStr(12, 1, cStr::kXMLStrings)), u"Open");
    EXPECT_EQ(StrLocalizedU(cStr(12, 1, cStr::kXMLStrings)), u"Open");
    EXPECT_EQ(StrLocalizedU(cStr(12, 1, cStr::kXMLTooltips)), u"Opens a file");
    EXPECT_EQ(mSource.ReadCount(12), 1);
    // A cached empty text is not looked up again, so the table does not grow twice.
    EXPECT_EQ(cStrLst::XML_StringCollection_NumStrings(12, cStr::kXMLStrings), 3);
    cStr(12, 9, cStr::kXMLStrings);
    cStr(12, 9, cStr::kXMLStrings);
    EXPECT_EQ(cStrLst::XML_StringCollection_NumStrings(12, cStr::kXMLStrings), 4);
}

// The kept text that a copy is made from: the same as the copy for small and very large
// indexes, unchanged while other texts are kept beside it, read again once forgotten.
TEST_F(StrLocalized, KeptTextsByIndex) {
    Add(15);
    VADIZ::cDialogStrings far;
    far.SetText(VADIZ::cDialogStrings::kStrings, 70000, L"Far");
    far.SetText(VADIZ::cDialogStrings::kStrings, 2, L"Near");
    mSource.Add(16, far);
    struct Case {
        Long collection, index;
        const char16_t* text;
    } cases[] = {{15, 1, u"Open"},    {15, 2, u"Caf\u00e9"}, {15, 0, u""}, {15, 500, u""}, {16, 2, u"Near"},
                 {16, 70000, u"Far"}, {16, 69999, u""},      {0, 1, u""},  {15, -1, u""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.collection << "/" << c.index);
        const cStr& kept = cStr::Str_XML_String(c.collection, c.index);
        EXPECT_EQ(StrLocalizedU(kept), c.text);
        cStr copy;
        copy.Str_Get_From_XML_StringCollection(c.collection, c.index, cStr::kXMLStrings);
        EXPECT_EQ(StrLocalizedU(copy), c.text);
        EXPECT_EQ(&cStr::Str_XML_String(c.collection, c.index), &kept);
    }
    const cStr& open = cStr::Str_XML_String(15, 1);
    for (Long i = 1; i <= 300; ++i) cStr::Str_XML_String(15, i);
    EXPECT_EQ(StrLocalizedU(open), u"Open");
    EXPECT_EQ(mSource.ReadCount(15), 1);
    // Views of kept texts (the fields' default names) stay valid once the texts are forgotten.
    cStr openView, farView;
    openView.Str_Reference_Data(&open);
    farView.Str_Reference_Data(&cStr::Str_XML_String(16, 70000));
    cStr::Str_Forget_XML_StringCollections();
    EXPECT_EQ(StrLocalizedU(open), u"Open");
    EXPECT_EQ(StrLocalizedU(openView), u"Open");
    EXPECT_EQ(StrLocalizedU(farView), u"Far");
    EXPECT_EQ(StrLocalizedU(cStr::Str_XML_String(15, 1)), u"Open");
    EXPECT_EQ(StrLocalizedU(cStr::Str_XML_String(16, 70000)), u"Far");
    EXPECT_EQ(mSource.ReadCount(15), 2);
}

// A read that refers to kept texts gives the same units as a plain read, for texts kept and not,
// short and long, alike or not; it refers to the kept text exactly when one with those units is
// kept, never for the other byte order, and the reading goes on from the same place.
TEST_F(StrLocalized, ReadingReferringToKeptTextsMatchesAPlainRead) {
    VADIZ::cDialogStrings names;
    std::vector<std::wstring> kept;
    // Many texts alike in length and start, as custom field names are; enough to grow the table.
    for (int i = 1; i <= 1500; ++i) {
        std::wstring text = (i % 3 == 0 ? L"Number " : i % 3 == 1 ? L"Text " : L"Flag ") + std::to_wstring(i);
        if (i % 7 == 0) text += L" of a longer name than most, past several words";
        names.SetText(VADIZ::cDialogStrings::kStrings, i, text);
        kept.push_back(text);
    }
    names.SetText(VADIZ::cDialogStrings::kStrings, 1501, L"A");
    names.SetText(VADIZ::cDialogStrings::kStrings, 1502, L"Ab");
    names.SetText(VADIZ::cDialogStrings::kStrings, 1503, L"Abc");
    mSource.Add(17, names);
    for (Long i = 1; i <= 1503; ++i) cStr::Str_XML_String(17, i);

    const std::vector<std::u16string> texts = {
        u"Text 1",  u"Number 3",  u"Flag 1499", u"Number 21 of a longer name than most, past several words",
        u"Text 2 ", u"Text 0",    u"",          u"A",
        u"Ab",      u"Abc",       u"Abcd",      u"Flag 2\u00e9",
        u"Flag 2",  u"\U0001F600"};
    auto stream = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    for (const auto& t : texts) ASSERT_EQ(cStr(t.c_str()).Str_ApndTo_RWBf(stream.get()), 0);
    ASSERT_EQ(stream->RWBf_Apnd_UInt(0x7E57), 0);
    auto plain = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    plain->RWBf_Set_DataHdl(DATA_TO_HDL(stream->RWBf_Data(), 0, stream->RWBf_Length()),
                            stream->RWBf_Length());
    stream->RWBf_Set_Position(0);
    for (const auto& t : texts) {
        SCOPED_TRACE(std::string(t.begin(), t.end()));
        cStr a(u"old"), b(u"old");
        ASSERT_EQ(a.Str_GetFrom_RWBf(plain.get()), 0);
        ASSERT_EQ(b.Str_GetFrom_RWBf_Referring(stream.get()), 0);
        EXPECT_EQ(StrLocalizedU(b), t);
        EXPECT_EQ(StrLocalizedU(a), StrLocalizedU(b));
        const cStr* lasting =
            t.empty() ? nullptr
                      : cStr::Str_Lasting_Text(reinterpret_cast<const char*>(t.data()), Long(t.size() * 2));
        const bool isKept =
            std::find(kept.begin(), kept.end(), std::wstring(t.begin(), t.end())) != kept.end() ||
            t == u"A" || t == u"Ab" || t == u"Abc";
        EXPECT_EQ(lasting != nullptr, isKept);
        EXPECT_EQ(!b.Str_Owned(), isKept);
        if (lasting) {
            EXPECT_EQ(b.Str_Get_DataPtr(), lasting->Str_Get_DataPtr());
        }
        EXPECT_TRUE(a.Str_Owned());
        // A view becomes a string of its own when it is set.
        const cStr again(&b);
        b.Str_Cpy(&again);
        EXPECT_TRUE(b.Str_Owned());
        EXPECT_EQ(StrLocalizedU(b), t);
    }
    UInt mark = 0;
    ASSERT_EQ(stream->RWBf_Get_UInt(mark), 0);
    EXPECT_EQ(mark, 0x7E57);

    // "Text 1" as a big-endian writer stored it: read in its own block, in this machine's order.
    const unsigned char image[] = {0, 1, 0, 0, 0, 12, 0, 'T', 0, 'e', 0, 'x', 0, 't', 0, ' ', 0, '1'};
    auto other = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    other->SetMachineType(MachineType_Mac);
    other->RWBf_Set_DataHdl(DATA_TO_HDL(reinterpret_cast<const char*>(image), 0, sizeof image), sizeof image);
    cStr swapped;
    ASSERT_EQ(swapped.Str_GetFrom_RWBf_Referring(other.get()), 0);
    EXPECT_EQ(StrLocalizedU(swapped), u"Text 1");
    EXPECT_TRUE(swapped.Str_Owned());
}

TEST_F(StrLocalized, MissingCollectionIsTriedAgainAndThrowsWhenCounted) {
    EXPECT_TRUE(cStr(13, 1, cStr::kXMLStrings).Str_Empty());
    EXPECT_TRUE(cStr(13, 1, cStr::kXMLMenuItems).Str_Empty());
    EXPECT_EQ(mSource.ReadCount(13), 2);
    testsupport::StderrCapture err;
    try {
        cStrLst::XML_StringCollection_NumStrings(13, cStr::kXMLStrings);
        ADD_FAILURE() << "no exception";
    } catch (const VADIZ::cZOVException& e) {
        EXPECT_EQ(e.Message(), "cStrLst::XML_StringCollection_NumStrings: null strings");
        EXPECT_EQ(e.SourceName(), "StrObj");
        EXPECT_EQ(e.Line(), 3924);
    }
    EXPECT_EQ(err.text(),
              "[VRL ERROR] Exception @ (StrObj:3924), \"cStrLst::XML_StringCollection_NumStrings: null "
              "strings\"\n");
    cStr text(u"x");
    testsupport::StderrCapture err2;
    EXPECT_THROW(cStrLst::XML_StringCollection_StrID_From_Str(&text, 13, 1, cStr::kXMLStrings),
                 VADIZ::cZOVException);
    EXPECT_NE(err2.text().find("(StrObj:3958)"), std::string::npos);
    Add(13);
    EXPECT_EQ(StrLocalizedU(cStr(13, 1, cStr::kXMLStrings)), u"Open");
}

TEST_F(StrLocalized, CountsListsAndReverseLookup) {
    Add(14);
    EXPECT_EQ(cStrLst::XML_StringCollection_NumStrings(14, cStr::kXMLTooltips), 1);
    EXPECT_EQ(cStrLst::XML_StringCollection_NumStrings(14, cStr::kXMLBalloons), 0);
    EXPECT_EQ(cStrLst::XML_StringCollection_NumStrings(14, cStr::XML_StringCollections(7)), 0);
    cStrLst* list = cStrLst::XML_StringCollection_StrLst_Load(14, cStr::kXMLStrings);
    ASSERT_EQ(list->StrLst_Count(), 3);
    cStr s;
    EXPECT_EQ(StrLocalizedU(*list->StrLst_Get_Str(2, &s)), u"Caf\u00e9");
    DISP_Obj(list);
    list = cStrLst::XML_StringCollection_StrLst_Load(14, cStr::kXMLBalloons);
    EXPECT_EQ(list->StrLst_Count(), 0);
    DISP_Obj(list);
    cStr cafe(u"Cafe"), lower(u"cafe"), none(u"Tea");
    EXPECT_EQ(cStrLst::XML_StringCollection_StrID_From_Str(&cafe, 14, 1, cStr::kXMLStrings), 2);
    EXPECT_EQ(cStrLst::XML_StringCollection_StrID_From_Str(&cafe, 14, 3, cStr::kXMLStrings), 3);
    EXPECT_EQ(cStrLst::XML_StringCollection_StrID_From_Str(&lower, 14, 1, cStr::kXMLStrings), 0);
    EXPECT_EQ(cStrLst::XML_StringCollection_StrID_From_Str(&none, 14, 1, cStr::kXMLStrings), 0);
}

TEST(StrFromRes, IndexedStringsAndTheJapaneseScript) {
    cUApp app;
    auto resources = std::make_unique<cMemAppResources>();
    const char data[] = {0, 2, 2, 'h', 'i', 2, char(0x82), char(0xA0)};
    resources->AddResource(kResType_IndexedStrings, 128, data, sizeof data);
    cMemAppResources* res = resources.get();
    app.UApp_Set_Resources(std::move(resources));
    cStr s;
    EXPECT_EQ(StrLocalizedU(*s.Str_Get_From_Res(128, 1)), u"hi");
    EXPECT_TRUE(s.Str_Get_From_Res(128, 3)->Str_Empty());
    EXPECT_TRUE(s.Str_Get_From_Res(0, 1)->Str_Empty());
    EXPECT_TRUE(s.Str_Get_From_Res(128, 0)->Str_Empty());
    EXPECT_EQ(StrLocalizedU(*s.Str_Get_From_Res(128, 2)), u"\u00c7\u2020");
    cUApp::setCountryCode(40);
    EXPECT_EQ(StrLocalizedU(*s.Str_Get_From_Res(128, 2)), u"\u3042");
    cUApp::setCountryCode(1);
    EXPECT_EQ(cStr::Str_Get_KeyScript(), 0);
    EXPECT_EQ(res->OutstandingHandles(), 0);
}

TEST(ZOVException, WritesItsLine) {
    testsupport::StderrCapture err;
    VADIZ::cZOVException e("bad record", "DB", 200);
    EXPECT_EQ(err.text(), "[VRL ERROR] Exception @ (DB:200), \"bad record\"\n");
    EXPECT_STREQ(e.what(), "bad record");
}

// A look-up of kept texts by their units finds the very text kept with them, and nothing for
// units that none has, whether the texts are asked in the order they were kept (as a
// document's field names are), backwards, with gaps and repeats, at random, or with texts
// alike in length and start between them.
TEST_F(StrLocalized, LookingUpKeptTextsInAnyOrderFindsEachOne) {
    VADIZ::cDialogStrings names;
    for (int i = 1; i <= 400; ++i)
        names.SetText(VADIZ::cDialogStrings::kStrings, i, L"Order name " + std::to_wstring(i));
    mSource.Add(18, names);
    for (Long i = 1; i <= 400; ++i) cStr::Str_XML_String(18, i);
    auto look = [](const std::u16string& u) {
        return cStr::Str_Lasting_Text(reinterpret_cast<const char*>(u.data()), Long(u.size() * 2));
    };
    auto name = [](int i) {
        const std::string s = "Order name " + std::to_string(i);
        return std::u16string(s.begin(), s.end());
    };
    // The text kept with each name's units (the first kept with them, should the collections be
    // forgotten and read again), each looked up on its own after a text that is not kept.
    std::vector<const cStr*> kept;
    for (int i = 1; i <= 400; ++i) {
        EXPECT_EQ(look(u"Not kept"), nullptr);
        kept.push_back(look(name(i)));
        ASSERT_NE(kept.back(), nullptr);
        EXPECT_EQ(StrLocalizedU(*kept.back()), name(i));
    }
    std::vector<std::vector<int>> orders(5);
    for (int i = 1; i <= 400; ++i) orders[0].push_back(i);
    for (int i = 400; i >= 1; --i) orders[1].push_back(i);
    for (int i = 1; i <= 400; i += (i % 5 == 0 ? 3 : 1)) {
        orders[2].push_back(i);
        if (i % 11 == 0) orders[2].push_back(i);
    }
    unsigned seed = 3;
    for (int k = 0; k < 600; ++k) {
        seed = seed * 1103515245u + 12345u;
        orders[3].push_back(int((seed >> 16) % 400) + 1);
    }
    // 0 stands for texts that are not kept: past the last, one unit more, another start.
    for (int i = 1; i <= 400; ++i) {
        orders[4].push_back(i);
        if (i % 4 == 0) orders[4].push_back(0);
    }
    for (size_t o = 0; o < orders.size(); ++o) {
        SCOPED_TRACE(testing::Message() << "order " << o);
        int strangers = 0;
        for (int i : orders[o]) {
            if (i == 0) {
                const int n = ++strangers;
                EXPECT_EQ(look(name(400 + n)), nullptr);
                EXPECT_EQ(look(name(n) + u"x"), nullptr);
                EXPECT_EQ(look(u"Other name " + name(n).substr(11)), nullptr);
                continue;
            }
            EXPECT_EQ(look(name(i)), kept[size_t(i - 1)]) << i;
        }
    }
}
