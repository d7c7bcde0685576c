/*
 * Checks cStrLst, a list of strings kept as entries of a 16-bit length followed by UTF-16 units.
 * Lists are filled through Append or direct inserts, changed, stored to a stream or loaded from a
 * resource, then read back with Entries and compared. Positions in a list start at 1, while
 * positions within a cStr start at 0. The stored form is covered in both byte orders and with
 * damaged data, and the older resource form of Pascal strings has tests of its own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStrLst.h"
#include "support/ByteImage.h"

namespace {

std::u16string StrLstU(const cStr& s) {
    std::u16string u;
    for (Long i = 0; i < s.Str_Length(); ++i) u.push_back(char16_t(s.Str_Chr_At_Pos(i)));
    return u;
}

// The same cStr receives each entry in turn, so its units are copied out before the next one
// overwrites it.
std::vector<std::u16string> Entries(const cStrLst& list) {
    std::vector<std::u16string> out;
    cStr s;
    for (Long i = 1; i <= list.StrLst_Count(); ++i) out.push_back(StrLstU(*list.StrLst_Get_Str(i, &s)));
    return out;
}

// Position 0 means the end of the list, so calls keep their order.
void Append(cStrLst& list, const char16_t* text) {
    cStr s(text);
    list.StrLst_Insert_Str(0, &s);
}

}  // namespace

TEST(StrLst, InsertGetDeleteAndSet) {
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    cStrLst& list = *h;
    EXPECT_EQ(list.StrLst_Count(), 0);
    EXPECT_EQ(list.StrLst_Version(), 2u);
    Append(list, u"b");
    cStr s(u"c");
    // A position past the end appends too: with one entry the position is 6, and c lands second.
    list.StrLst_Insert_Str(list.StrLst_Count() + 5, &s);
    s.Str_Cpy(u"a");
    list.StrLst_Insert_Str(1, &s);
    s.Str_Cpy(u"");
    // Inserting at 3 puts the empty string before the present third entry, so a, b, c becomes a,
    // b, empty, c.
    list.StrLst_Insert_Str(3, &s);
    EXPECT_EQ(Entries(list), (std::vector<std::u16string>{u"a", u"b", u"", u"c"}));
    // Each entry costs two bytes for its length, even when empty, and two for each unit: 8 for
    // four entries plus 6 for three letters make 14.
    EXPECT_EQ(list.StrLst_StrData_Size(), 2 * 4 + 2 * 3);
    cStr out(u"x");
    // Reading outside the list empties the string passed in, so its old x must not survive.
    EXPECT_TRUE(list.StrLst_Get_Str(5, &out)->Str_Empty());
    EXPECT_TRUE(list.StrLst_Get_Str(0, &out)->Str_Empty());
    list.StrLst_Delete_Str(3);
    // Deleting a position that does not exist changes nothing.
    list.StrLst_Delete_Str(9);
    s.Str_Cpy(u"B");
    list.StrLst_Set_Str(2, &s);
    EXPECT_EQ(Entries(list), (std::vector<std::u16string>{u"a", u"B", u"c"}));
    Long length = 0;
    // The pointer leads to the length word, not to the first character: entry[0] is the length and
    // the text starts at entry[1]. Outside the list the result is null and the length is set to 0.
    UInt* entry = list.StrLst_Get_WCharPtr(3, &length);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(length, 1);
    EXPECT_EQ(entry[0], 1);
    EXPECT_EQ(entry[1], u'c');
    EXPECT_EQ(list.StrLst_Get_WCharPtr(4, &length), nullptr);
    EXPECT_EQ(length, 0);
}

// The byte 0xE9 becomes U+00E9 by its value alone. Decoding it as Mac Roman would give U+00C8
// instead.
TEST(StrLst, EightBitTextIsWidenedByValue) {
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    char bytes[] = {'a', char(0xE9)};
    cStr narrow;
    narrow.Str_Reference_Data(cStr::kKind8Bit, bytes, 0, 2);
    (*h).StrLst_Insert_Str(0, &narrow);
    EXPECT_EQ(Entries(*h), (std::vector<std::u16string>{u"a\u00e9"}));
}

TEST(StrLst, ReverseLookupIgnoresDiacriticsNotCase) {
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    Append(*h, u"caf\u00e9");
    Append(*h, u"Cafe");
    cStr a(u"Cafe"), b(u"cafe"), c(u"tea");
    // The first entry differs from "Cafe" in the case of its c, so the search goes on to the
    // second. "cafe" does match the first entry, since the accent is ignored; the result is the
    // first match, or 0 if there is none.
    EXPECT_EQ((*h).StrLst_StrID_From_Str(&a), 2);
    EXPECT_EQ((*h).StrLst_StrID_From_Str(&b), 1);
    EXPECT_EQ((*h).StrLst_StrID_From_Str(&c), 0);
}

TEST(StrLst, LongEntriesAreCutAtACharacterBoundary) {
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    // The length word has 16 bits, so an entry can hold at most 65535 units and the rest of these
    // 70000 is dropped.
    std::u16string big(70000, u'x');
    cStr s(big.c_str());
    (*h).StrLst_Insert_Str(0, &s);
    // A surrogate pair across the limit is not split.
    std::u16string pair(65534, u'y');
    // The pair takes units 65535 and 65536. Cutting at the limit would leave a lone high
    // surrogate, so the whole pair goes and 65534 units remain.
    pair += u"\xD83D\xDE00z";
    cStr t(pair.c_str());
    (*h).StrLst_Insert_Str(0, &t);
    // An entry after the cut ones shows that their stored lengths agree with the units really
    // kept; otherwise the walk to the third entry would go astray.
    Append(*h, u"after");
    std::vector<std::u16string> e = Entries(*h);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0], std::u16string(65535, u'x'));
    EXPECT_EQ(e[1], std::u16string(65534, u'y'));
    EXPECT_EQ(e[2], u"after");
}

TEST(StrLst, StoredFormRoundTrip) {
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    Append(*h, u"one");
    Append(*h, u"");
    Append(*h, u"dr\u00e9i \U0001F600");
    auto st = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ((*h).Obj_ApndTo_RWBf(st.get()), 0);
    auto back = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    // Reading must replace what the list held, so an old entry is put there first.
    Append(*back, u"stale");
    ASSERT_NE(st.get()->RWBf_Get_Obj(back.get()), nullptr);
    EXPECT_EQ(Entries(*back), Entries(*h));
    cStrLst* copy = static_cast<cStrLst*>((*h).Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Entries(*copy), Entries(*h));
    // The clone is an object of its own that no RetainPointer holds, so it has to be released by
    // hand.
    DISP_Obj(copy);
}

// A list read from its stored form holds the very store that appending its strings one by one
// lays: the same entries, lengths and bytes, for empty, short and long texts, texts past the
// entry limit (cut, a surrogate pair across it kept whole) and lists of every small size.
TEST(StrLst, ReadListHoldsTheStoreThatAppendingLays) {
    std::u16string pair(65534, u'y');
    pair += u"\xD83D\xDE00z";
    const std::vector<std::u16string> texts = {
        u"",  u"one", u"dr\u00e9i \U0001F600", std::u16string(300, u'q'), u"", std::u16string(70000, u'x'),
        pair, u"last"};
    // The upper bound is included, so the lists run from no strings up to all of them, each one
    // string longer than the last.
    for (size_t n = 0; n <= texts.size(); ++n) {
        SCOPED_TRACE(testing::Message() << n << " strings");
        // The stored form written directly, so that texts past the limit are stored whole.
        auto st = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
        // The record header is four zero bytes and a two-byte object type; the list's own version
        // and count follow, four bytes each. The strings are then appended in the loop below.
        ASSERT_EQ(st.get()->RWBf_Apnd_Long(0), 0);
        ASSERT_EQ(st.get()->RWBf_Apnd_Int(cStrLst::kObjectType), 0);
        ASSERT_EQ(st.get()->RWBf_Apnd_ULong(cStrLst::kVersion), 0);
        ASSERT_EQ(st.get()->RWBf_Apnd_Long(Long(n)), 0);
        auto appended = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
        for (size_t i = 0; i < n; ++i) {
            cStr t(texts[i].c_str());
            ASSERT_EQ(t.Str_ApndTo_RWBf(st.get()), 0);
            (*appended).StrLst_Insert_Str(0, &t);
        }
        auto back = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
        Append(*back, u"stale");
        ASSERT_NE(st.get()->RWBf_Get_Obj(back.get()), nullptr);
        EXPECT_EQ((*back).StrLst_Count(), (*appended).StrLst_Count());
        // A size mismatch ends the test here, before the entries are compared one by one.
        ASSERT_EQ((*back).StrLst_StrData_Size(), (*appended).StrLst_StrData_Size());
        for (Long i = 1; i <= (*back).StrLst_Count(); ++i) {
            Long a = 0, b = 0;
            const UInt* x = (*back).StrLst_Get_WCharPtr(i, &a);
            const UInt* y = (*appended).StrLst_Get_WCharPtr(i, &b);
            ASSERT_EQ(a, b) << "entry " << i;
            // Compares the length word as well as the units, hence two bytes more than the text.
            // The lengths were found equal just before, so both entries have that many bytes.
            EXPECT_EQ(std::memcmp(x, y, size_t(2 + 2 * a)), 0) << "entry " << i;
        }
        EXPECT_EQ(Entries(*back), Entries(*appended));
    }
}

TEST(StrLst, StoredFormFromABigEndianWriter) {
    // Record header, version 2, count 2, then "A" and "\u00e9\u20ac" in big-endian order.
    const unsigned char image[] = {0, 0, 0, 0, 0x02, 0x31, 0, 0, 0, 2, 0, 0, 0, 2,    0,    1,
                                   0, 0, 0, 2, 0,    'A',  0, 1, 0, 0, 0, 4, 0, 0xE9, 0x20, 0xAC};
    auto st = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    // The byte order must be set before reading, as it decides how the stream takes the header,
    // the counts and the text units. Each text is a two-byte 1, a four-byte length in bytes and
    // the units, so the second has length 4 for two units.
    st.get()->SetMachineType(MachineType_Mac);
    st.get()->RWBf_Set_DataHdl(DATA_TO_HDL(reinterpret_cast<const char*>(image), 0, sizeof image),
                               sizeof image);
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    ASSERT_NE(st.get()->RWBf_Get_Obj(h.get()), nullptr);
    EXPECT_EQ(Entries(*h), (std::vector<std::u16string>{u"A", u"\u00e9\u20ac"}));
}

TEST(StrLst, ReadingStopsAtTheFirstBadString) {
    // Count 3, one good string, then a block longer than the data.
    const unsigned char image[] = {2, 0, 0,   0, 3, 0, 0,  0, 1, 0, 2,   0,
                                   0, 0, 'A', 0, 1, 0, 40, 0, 0, 0, 'B', 0};
    auto st = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    st.get()->RWBf_Set_DataHdl(DATA_TO_HDL(reinterpret_cast<const char*>(image), 0, sizeof image),
                               sizeof image);
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    // The data starts at the version, with no record header, so the list's own reader is called
    // directly. The second string claims 40 bytes where two remain: the call reports an error, and
    // the string read before it stays in the list.
    EXPECT_NE((*h).Obj_GetFrom_RWBf(st.get()), 0);
    EXPECT_EQ(Entries(*h), (std::vector<std::u16string>{u"A"}));
}

TEST(StrLst, Duplicate) {
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    Append(*h, u"x");
    Append(*h, u"y");
    cStrLst* target = new cStrLst;
    Append(*target, u"gone");
    // Fills the list it is given, dropping what was there, and returns that same list. A null
    // target gives null.
    ASSERT_EQ((*h).StrLst_Duplicate(target), target);
    EXPECT_EQ(Entries(*target), Entries(*h));
    DISP_Obj(target);
    EXPECT_EQ((*h).StrLst_Duplicate(nullptr), nullptr);
}

TEST(StrLst, LegacyResources) {
    cUApp app;
    auto resources = std::make_unique<cMemAppResources>();
    // The application takes over the resources below, so a plain pointer is kept for adding more
    // and for counting handles; it must not be used once app is gone.
    cMemAppResources* res = resources.get();
    app.UApp_Set_Resources(std::move(resources));
    const UInt count = 2;
    std::vector<char> legacy = {0, 0, 0, 1, 0, 0, 3, 'o', 'n', 'e', 3, 't', 'w', char(0x8E)};
    // The count is copied in this machine's byte order, after four leading bytes. Then come Pascal
    // strings, each a length byte and its Mac Roman text.
    std::memcpy(legacy.data() + 4, &count, 2);
    res->AddResource(700, 1, legacy.data(), Long(legacy.size()));
    std::vector<char> none = {0, 0, 0, 1, 0, 0};
    res->AddResource(700, 2, none.data(), Long(none.size()));

    cStrLst* loaded = cStrLst::StrLst_Load(700, 1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Entries(*loaded), (std::vector<std::u16string>{u"one", u"tw\u00e9"}));
    DISP_Obj(loaded);
    cStrLst* empty = cStrLst::StrLst_Load(700, 2);
    ASSERT_NE(empty, nullptr);
    // A resource with a count of zero loads as an empty list, whereas a missing resource gives
    // null.
    EXPECT_EQ(empty->StrLst_Count(), 0);
    DISP_Obj(empty);
    EXPECT_EQ(cStrLst::StrLst_Load(700, 3), nullptr);
    // Every handle taken from the resources must have been given back by now, including on the
    // failed load.
    EXPECT_EQ(res->OutstandingHandles(), 0);

    cStr out;
    EXPECT_EQ(StrLstU(*cStrLst::StrLst_Get_Str(&out, 700, 1, 2)), u"tw\u00e9");
    res->RemoveResource(700, 1);
    // The text is still found although its resource has been removed, so it comes from a list kept
    // since an earlier look-up.
    EXPECT_EQ(StrLstU(*out.Str_Get_From_Res(700, 1, 1)), u"one");
    EXPECT_TRUE(out.Str_Get_From_Res(700, 1, 3)->Str_Empty());
    EXPECT_TRUE(out.Str_Get_From_Res(700, 9, 1)->Str_Empty());

    // A stored list object as a resource (resources are big-endian).
    const unsigned char stored[] = {0, 0, 0, 0, 0x02, 0x31, 0, 0, 0, 2,   0, 0,
                                    0, 1, 0, 1, 0,    0,    0, 4, 0, 'o', 0, 'k'};
    // Here the resource holds a stored list with its record header, not the older form, and
    // StrLst_Load takes both.
    res->AddResource(701, 1, reinterpret_cast<const char*>(stored), sizeof stored);
    cStrLst* fromObject = cStrLst::StrLst_Load(701, 1);
    ASSERT_NE(fromObject, nullptr);
    EXPECT_EQ(Entries(*fromObject), (std::vector<std::u16string>{u"ok"}));
    DISP_Obj(fromObject);
}

TEST(StrLst, TruncatedLegacyResourceStopsAtItsEnd) {
    auto h = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    const UInt count = 5;
    char data[9] = {0, 0, 0, 1, 0, 0, 2, 'o', 'k'};
    std::memcpy(data + 4, &count, 2);
    (*h).StrLst_Convert_PreStrLObj(false, data, 9);
    EXPECT_EQ(Entries(*h), (std::vector<std::u16string>{u"ok"}));
    // With the swap flag set the count is expected in the other byte order, so 0x0005 is stored as
    // 0x0500. The string lengths are single bytes and need no swapping.
    UInt swapped = UInt((count >> 8) | (count << 8));
    std::memcpy(data + 4, &swapped, 2);
    auto g = ZOV::RetainPointer<cStrLst>::Adopt(new cStrLst);
    (*g).StrLst_Convert_PreStrLObj(true, data, 9);
    EXPECT_EQ((*g).StrLst_Count(), 1);
}
