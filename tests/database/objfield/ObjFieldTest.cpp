/*
 * Checks a hyperlink field that keeps one link object per record, with the weight on who owns each
 * reference. A link goes in through Fld_Put_Value, which takes over the caller's reference, or
 * through ObjFld_Put_Buffer_Value, which stores a clone. The stream tests write the field to bytes
 * and read them into a second field. Links count themselves in cCountedLink::sLive, so a test that
 * forgets to dispose of a link, or of a second field still holding some, fails in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ObjFieldTestSupport.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "database/objfield/ObjRef.h"
#include "database/objfield/cURLFld.h"

using namespace objtest;

namespace {

// The live count is static and outlasts a single test, so SetUp zeroes it before any link is made.
// TearDown disposes of the field first and counts afterwards, because links still held by records
// are legitimate until then.
class ObjFieldTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAll();
        cCountedLink::sLive = 0;
        mFld = new cCountedURLFld;
        mFld->Fld_Build_Val();
    }
    void TearDown() override {
        DISP_Obj(mFld);
        EXPECT_EQ(cCountedLink::sLive, 0) << "links left alive";
    }

    // Hands the link to the field, which takes over the reference.
    Int Put(UInt record, cObj* link) {
        return mFld->Fld_Put_Value(record, link ? ObjRef_Value(&link) : rValue());
    }
    std::u16string Name(cURLFld* f, UInt record) {
        auto* link = cURLFld::URLFld_GetObj(f->Fld_Get_Value(record, true));
        return link ? U16(link->URLObj_DisplayName()) : u"<none>";
    }

    cCountedURLFld* mFld = nullptr;
};

TEST_F(ObjFieldTest, PuttingKeepsReplacesAndReleases) {
    cCountedLink* a = NewLink(u"A", u"http://a.example");
    ASSERT_EQ(Put(1, a), 0);
    EXPECT_EQ(mFld->ObjFld_Obj(1), a);
    // The same object again: kept, still one reference.
    ASSERT_EQ(Put(1, a), 0);
    EXPECT_EQ(a->retainCount(), 1);
    EXPECT_EQ(cCountedLink::sLive, 1);

    ASSERT_EQ(Put(1, NewLink(u"B", u"http://b.example")), 0);
    EXPECT_EQ(cCountedLink::sLive, 1) << "the replaced link is released";
    EXPECT_EQ(Name(mFld, 1), u"B");

    ASSERT_EQ(Put(1, nullptr), 0);
    EXPECT_EQ(cCountedLink::sLive, 0);
    EXPECT_EQ(mFld->ObjFld_Obj(1), nullptr);
    EXPECT_TRUE(mFld->Fld_Value_Empty(mFld->Fld_Get_Value(1, false)));

    // Only object references go in.
    const Int two = 2;
    EXPECT_EQ(mFld->Fld_Put_Value(1, rValue(&two, 0, 2)), -1);

    // Records still holding links are released with the field.
    Put(2, NewLink(u"x", u"x"));
    Put(7, NewLink(u"y", u"y"));
    EXPECT_EQ(cCountedLink::sLive, 2);
}

TEST_F(ObjFieldTest, BufferValuesAreStoredAsClones) {
    cCountedLink* mine = NewLink(u"Mine", u"http://m.example");
    cObj* ref = mine;
    // Unlike Put, this call leaves the caller's reference alone, so the test still owns mine and
    // disposes of it at the end.
    ASSERT_EQ(mFld->ObjFld_Put_Buffer_Value(3, ObjRef_Value(&ref)), 0);
    cObj* stored = mFld->ObjFld_Obj(3);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, mine);
    EXPECT_EQ(Name(mFld, 3), u"Mine");
    EXPECT_EQ(mine->retainCount(), 1);
    // A buffer value that is the stored object itself is cloned before the old one goes.
    rValue own = mFld->Fld_Get_Value(3, true);
    ASSERT_EQ(mFld->ObjFld_Put_Buffer_Value(3, own), 0);
    EXPECT_EQ(Name(mFld, 3), u"Mine");
    EXPECT_EQ(cCountedLink::sLive, 2);
    DISP_Obj(mine);
}

TEST_F(ObjFieldTest, StreamWritesTheObjectsAfterTheTableAndReadsThemBack) {
    Put(2, NewLink(u"two", u"http://two.example"));
    Put(5, NewLink(u"five", u"http://five.example"));
    mFld->URLFld_Set_ShowDisplayName(false);
    const std::vector<char> bytes = Write(mFld);

    // Exactly two link records, record 2's first.
    const char header[6] = {0, 0, 0, 0, char(538 & 0xFF), char(538 >> 8)};
    // 538 is 0x021A, so with the low byte first the pattern ends in 0x1A 0x02. After a hit the
    // search moves on by one byte, so no later match is skipped.
    std::vector<size_t> at;
    for (auto it = bytes.begin(); (it = std::search(it, bytes.end(), header, header + 6)) != bytes.end();
         ++it)
        at.push_back(size_t(it - bytes.begin()));
    ASSERT_EQ(at.size(), 2u);
    const char16_t two[] = u"two";
    // Six bytes are the three UTF-16 units of the word without its terminator. Found ahead of the
    // second header, they must belong to the first link record.
    auto found = std::search(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(two),
                             reinterpret_cast<const char*>(two) + 6);
    ASSERT_NE(found, bytes.end());
    EXPECT_LT(size_t(found - bytes.begin()), at[1]);
    // No reference of this run is in the stream: the table's lines are presence marks.
    cObj* p = mFld->ObjFld_Obj(2);
    EXPECT_EQ(std::search(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(&p),
                          reinterpret_cast<const char*>(&p) + sizeof p),
              bytes.end());

    auto* back = static_cast<cCountedURLFld*>(ReadInto(new cCountedURLFld, bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->URLFld_ShowDisplayName());
    // Records 2 and 5 hold links; 1, 3, 4 and 6 must come back as gaps, which shows that the links
    // return to their own records and not merely in order.
    for (UInt r = 1; r <= 6; ++r) {
        SCOPED_TRACE(testing::Message() << "record " << r);
        EXPECT_EQ(Name(back, r), Name(mFld, r));
        if (back->ObjFld_Obj(r)) {
            EXPECT_NE(back->ObjFld_Obj(r), mFld->ObjFld_Obj(r));
        }
    }
    auto* link = cURLFld::URLFld_GetObj(back->Fld_Get_Value(5, true));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(U16(link->URLObj_Address()), u"http://five.example");
    DISP_Obj(back);
}

TEST_F(ObjFieldTest, OldStreamsCarryAByteAndAWordAfterTheFlag) {
    Put(1, NewLink(u"one", u"http://one.example"));
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    // The qualified call writes just the cObjFld part, leaving the test to append the older tail
    // by hand: the Int 2, the flag, the byte 7 and the Int 99.
    ASSERT_EQ(mFld->cObjFld::Obj_ApndTo_RWBf(s), 0);
    s->RWBf_Apnd_Int(2);
    s->RWBf_Apnd_Bool(Bool(0));
    s->RWBf_Apnd_Char(7);
    s->RWBf_Apnd_Int(99);
    // A marker behind the field's data. It reads back as 12345 only if reading the field consumed
    // the byte and the word as well; stopping after the flag would make the next Long start inside
    // them.
    s->RWBf_Apnd_Long(12345);
    s->RWBf_Set_Position(0);
    auto* back = static_cast<cCountedURLFld*>(s->RWBf_Get_Obj(new cCountedURLFld));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->URLFld_ShowDisplayName());
    EXPECT_EQ(Name(back, 1), u"one");
    Long next = 0;
    EXPECT_EQ(s->RWBf_Get_Long(next), 0);
    EXPECT_EQ(next, 12345);
    DISP_Obj(back);
    DISP_Obj(s);
}

TEST_F(ObjFieldTest, AStreamWithACutOffLinkFailsAndLeavesNothingBehind) {
    Put(1, NewLink(u"one", u"http://one.example"));
    std::vector<char> bytes = Write(mFld);
    // Losing the last 12 bytes makes the read fail after the field has begun to load. TearDown's
    // count then shows whether a half-read link survived.
    bytes.resize(bytes.size() - 12);
    EXPECT_EQ(ReadInto(new cCountedURLFld, bytes), nullptr);
}

// With the flag on, the text becomes both display name and address; with it off, it goes into the
// address alone and the name stays empty. Turning the link back into text gives Home either way.
TEST_F(ObjFieldTest, TextConvertsToANewLinkByTheDisplayNameFlag) {
    struct Case {
        bool showName;
        const char16_t* text;
        const char16_t* name;
        const char16_t* address;
        const char16_t* shown;
    } cases[] = {
        {true, u"Home", u"Home", u"Home", u"Home"},
        {false, u"Home", u"", u"Home", u"Home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "show display name " << c.showName);
        mFld->URLFld_Set_ShowDisplayName(c.showName);
        const cStr text(c.text);
        rValue v;
        ASSERT_TRUE(mFld->Fld_Conv_Str_To_Value(&text, nullptr, &v));
        auto* link = cURLFld::URLFld_GetObj(v);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(U16(link->URLObj_DisplayName()), c.name);
        EXPECT_EQ(U16(link->URLObj_Address()), c.address);
        cStr shown;
        mFld->Fld_Cpy_Value_To_Str(v, nullptr, &shown);
        EXPECT_EQ(U16(shown), c.shown);
        // Storing v passes its link to the field. The second round replaces the first round's link
        // in record 1, which is why one link is alive after the loop.
        ASSERT_EQ(mFld->Fld_Put_Value(1, v), 0);
    }
    EXPECT_EQ(cCountedLink::sLive, 1);

    const cStr empty("");
    rValue v(&empty, 0, 1);
    EXPECT_TRUE(mFld->Fld_Conv_Str_To_Value(&empty, nullptr, &v));
    EXPECT_TRUE(v.empty());
}

// Name and address match on purpose, so a comparison by content would call the two links equal.
// Neither is put into the field, so the test disposes of both.
TEST_F(ObjFieldTest, LinksAreEqualOnlyWhenTheyAreTheSameObject) {
    cCountedLink* a = NewLink(u"A", u"x");
    cCountedLink* b = NewLink(u"A", u"x");
    cObj* ra = a;
    cObj* rb = b;
    EXPECT_TRUE(mFld->Fld_Equal_Values(1, ObjRef_Value(&ra), ObjRef_Value(&ra), false));
    EXPECT_FALSE(mFld->Fld_Equal_Values(1, ObjRef_Value(&ra), ObjRef_Value(&rb), false));
    EXPECT_TRUE(mFld->Fld_Equal_Values(1, rValue(), rValue(), false));
    EXPECT_FALSE(mFld->Fld_Equal_Values(1, ObjRef_Value(&ra), rValue(), false));
    char swap[8];
    EXPECT_STREQ(mFld->Fld_Disp_SwapStr(swap), "i");
    EXPECT_EQ(mFld->Fld_Cursor(rValue(), Point{0, 0}, Rect{}), 525);
    EXPECT_TRUE(mFld->Fld_SelfDraw());
    EXPECT_TRUE(mFld->Fld_SelfMouse());
    EXPECT_EQ(mFld->FieldDataType(), DTyp_Hyperlink);
    DISP_Obj(a);
    DISP_Obj(b);
}

}  // namespace
