#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "document/settings/cDocProperties.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileRefNums.h"
#include "support/ByteImage.h"
#include "support/TempDir.h"

namespace {

using ZOV::RetainPointer;
using KTV = cDocProperties::KTV_Map;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string DocPropertiesBytes(const ImageBytes& image) {
    return std::string(image.bytes().begin(), image.bytes().end());
}

// An open file reference on a path, closed when the object goes.
class OpenFile {
public:
    OpenFile(const std::string& path, bool write) {
        EXPECT_EQ(FileRefNums::Open(path, write, write, &mRef), 0);
    }
    ~OpenFile() {
        if (mRef) FileRefNums::Close(mRef);
    }
    Int ref() const { return mRef; }

private:
    Int mRef = 0;
};

RetainPointer<cDocProperties> NewProps() {
    auto p = RetainPointer<cDocProperties>::Adopt(new cDocProperties);
    p->mDueDate = 0;
    return p;
}

// Writes the trailer of p after a stand-in for the object stream and gives the file's bytes.
std::string WriteAfterBody(cDocProperties& p, const std::string& path, const std::string& body = "BODY") {
    Spill(path, body);
    {
        OpenFile f(path, true);
        EXPECT_EQ(cFileInfo::FileInfo_File_SetPos(f.ref(), 3, 0), 0);
        EXPECT_TRUE(p.DocProperties_Write(f.ref()));
    }
    return Slurp(path);
}

bool ReadInto(cDocProperties& p, const std::string& path) {
    OpenFile f(path, false);
    return p.DocProperties_Read(f.ref());
}

ULong BigU32(const std::string& s, size_t at) {
    return (ULong(uint8_t(s[at])) << 24) | (ULong(uint8_t(s[at + 1])) << 16) |
           (ULong(uint8_t(s[at + 2])) << 8) | ULong(uint8_t(s[at + 3]));
}

void ExpectSameFields(const cDocProperties& a, const cDocProperties& b) {
    for (Int i = 0; i < cDocProperties::kNumTexts; ++i)
        EXPECT_EQ(a.DocProperties_Text(i), b.DocProperties_Text(i)) << "text " << i;
    EXPECT_EQ(a.mDueDate, b.mDueDate);
    EXPECT_EQ(a.mProjectStart, b.mProjectStart);
    EXPECT_EQ(a.mProjectFinish, b.mProjectFinish);
    EXPECT_EQ(a.mProjectDuration, b.mProjectDuration);
    EXPECT_EQ(a.DocProperties_DataProperties(), b.DocProperties_DataProperties());
    EXPECT_EQ(a.DocProperties_CustomProperties(), b.DocProperties_CustomProperties());
}

TEST(DocProperties, NewObjectWritesTheFiftyEightByteTrailer) {
    testsupport::TempDir dir;
    auto p = NewProps();
    const std::string file = WriteAfterBody(*p, dir / "new.vrl");
    ASSERT_EQ(file.size(), 4u + 58u);
    EXPECT_EQ(file.substr(0, 4), "BODY");
    const std::string trailer = file.substr(4);
    EXPECT_EQ(trailer, p->DocProperties_TrailerBytes());
    EXPECT_EQ(BigU32(trailer, 0), 1u);
    EXPECT_EQ(BigU32(trailer, 50), 50u);
    EXPECT_EQ(trailer.substr(54), std::string("\xF7\xB9\xD4\xBF"));

    auto back = RetainPointer<cDocProperties>::Adopt(new cDocProperties);
    back->DocProperties_Set_Text(cDocProperties::kTitle, L"old");
    back->mProjectStart = 77;
    ASSERT_TRUE(ReadInto(*back, dir / "new.vrl"));
    ExpectSameFields(*p, *back);
}

TEST(DocProperties, EveryFieldRoundTrips) {
    testsupport::TempDir dir;
    auto p = NewProps();
    const wchar_t* texts[] = {L"Plan", L"Sub",    L"Ann Lee, Bo Chen", L"Mgr",      L"Co",
                              L"Cat",  L"a b\nc", L"Zoë ☃ 𝄞",          L"http://x/"};
    for (Int i = 0; i < cDocProperties::kNumTexts; ++i) p->DocProperties_Set_Text(i, texts[i]);
    p->mDueDate = 1700000000;
    p->mProjectStart = -1;
    p->mProjectFinish = 2000000000;
    p->mProjectDuration = 123456.5;
    p->DocProperties_AddVRLDataProperty(L"Number of Activities", L"number", L"12", L"Activities");
    p->DocProperties_AddVRLDataProperty(L"Resources Assigned", L"list", L"b;a;b", L"");
    p->DocProperties_CustomProperties()[L"Client"] = {L"string", L"Ünï"};
    WriteAfterBody(*p, dir / "all.vrl");

    auto back = NewProps();
    back->DocProperties_AddVRLDataProperty(L"Stale", L"string", L"x", L"Stale");
    ASSERT_TRUE(ReadInto(*back, dir / "all.vrl"));
    ExpectSameFields(*p, *back);
    EXPECT_EQ(back->DocProperties_DataProperties().at(L"Resources Assigned").second, L"a;b;");
    // Display names are not stored: they come back with the next computation.
    EXPECT_TRUE(back->DocProperties_TranslatedKeys().empty());
}

// A hand-made trailer, big-endian as every trailer is whatever the machine.
TEST(DocProperties, ReadsAHandMadeBigEndianTrailer) {
    ImageBytes body(true);
    body.i32(1).i16(3).raw({'T', 'o', 'p'});
    for (int i = 0; i < 8; ++i) body.i16(0);
    body.i32(86400).i32(0).i32(-86400).f64(60.0);
    body.i32(1).i16(1).raw({'k'}).i16(6).raw({'s', 't', 'r', 'i', 'n', 'g'}).i16(1).raw({'v'});
    body.i32(0);
    ImageBytes file(true);
    file.raw({'X', 'Y'}).raw(body.bytes()).i32(static_cast<long long>(body.bytes().size())).i32(0xF7B9D4BF);
    testsupport::TempDir dir;
    Spill(dir / "hand.vrl", DocPropertiesBytes(file));

    auto p = NewProps();
    {
        OpenFile f(dir / "hand.vrl", false);
        EXPECT_TRUE(p->DocProperties_FileHasPropertyData(f.ref()));
    }
    ASSERT_TRUE(ReadInto(*p, dir / "hand.vrl"));
    EXPECT_EQ(p->DocProperties_Text(cDocProperties::kTitle), L"Top");
    EXPECT_EQ(p->mDueDate, 86400);
    EXPECT_EQ(p->mProjectFinish, -86400);
    EXPECT_EQ(p->mProjectDuration, 60.0);
    EXPECT_EQ(p->DocProperties_DataProperties(), (KTV{{L"k", {L"string", L"v"}}}));
}

TEST(DocProperties, ListValuesAreKeptInNormalForm) {
    struct Case {
        const wchar_t *type, *value, *stored;
    } cases[] = {
        {L"list", L"b;a;b", L"a;b;"},    {L"list", L"a", L"a;"},       {L"list", L"", L""},
        {L"list", L";;", L""},           {L"list", L"c;;b;", L"b;c;"}, {L"list", L"B;a", L"B;a;"},
        {L"string", L"b;a;b", L"b;a;b"}, {L"List", L"b;a", L"b;a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << testing::PrintToString(std::wstring(c.value)));
        KTV map;
        EXPECT_EQ(cDocProperties::DocProperties_AddDataPropertyToContainer(L"k", c.type, c.value, map), 1);
        EXPECT_EQ(map.at(L"k").second, c.stored);
        EXPECT_EQ(map.at(L"k").first, c.type);
    }
}

TEST(DocProperties, DisplayNamesAndKeyOrder) {
    auto p = NewProps();
    p->DocProperties_AddVRLDataProperty(L"b", L"string", L"1", L"Bee");
    p->DocProperties_AddVRLDataProperty(L"a", L"string", L"2", L"");
    p->DocProperties_AddTranslatedKeyProperty(L"", L"nothing");
    EXPECT_EQ(p->DocProperties_TranslatedKeyFromKey(L"b"), L"Bee");
    EXPECT_EQ(p->DocProperties_TranslatedKeyFromKey(L"a"), L"a");
    EXPECT_EQ(p->DocProperties_TranslatedKeyFromKey(L"zz"), L"zz");
    EXPECT_EQ(p->DocProperties_TranslatedKeys().size(), 2u);
    const std::string t = p->DocProperties_TrailerBytes();
    EXPECT_LT(t.find(std::string("\0\1a", 3)), t.find(std::string("\0\1b", 3)));
    // A replaced key keeps one entry.
    p->DocProperties_AddVRLDataProperty(L"a", L"number", L"3", L"");
    EXPECT_EQ(p->DocProperties_DataProperties().size(), 2u);
    EXPECT_EQ(p->DocProperties_DataProperties().at(L"a"),
              std::make_pair(std::wstring(L"number"), std::wstring(L"3")));
}

TEST(DocProperties, CopiesHoldEveryField) {
    auto p = NewProps();
    p->DocProperties_Set_Text(cDocProperties::kComments, L"c");
    p->mProjectDuration = 5;
    p->mProjectStart = 9;
    p->DocProperties_AddVRLDataProperty(L"k", L"string", L"v", L"K");
    p->DocProperties_CustomProperties()[L"c"] = {L"string", L"w"};
    cDocProperties copy(*p);
    ExpectSameFields(*p, copy);
    EXPECT_EQ(copy.DocProperties_TranslatedKeyFromKey(L"k"), L"K");
    cDocProperties assigned;
    assigned = *p;
    ExpectSameFields(*p, assigned);
    EXPECT_EQ(assigned.DocProperties_TranslatedKeys(), p->DocProperties_TranslatedKeys());
    cDocProperties& self = assigned;
    assigned = self;
    ExpectSameFields(*p, assigned);
}

// The count of a text record is a signed 16-bit number: longer texts are cut at the last whole
// character, so the count and the bytes agree and every field after the text reads back.
TEST(DocProperties, LongTextsAreCutAtAWholeCharacter) {
    struct Case {
        const char* name;
        std::wstring text;
        size_t storedBytes;
    } cases[] = {
        {"exactly the limit", std::wstring(32767, L'x'), 32767},
        {"one byte over", std::wstring(32768, L'x'), 32767},
        {"two-byte characters", std::wstring(20000, L'\u00E9'), 32766},
        {"three-byte characters", std::wstring(11000, L'\u2603'), 32766},
        {"four-byte characters", std::wstring(9000, L'\U0001D11E'), 32764},
        {"far over", std::wstring(70000, L'y'), 32767},
    };
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = NewProps();
        p->DocProperties_Set_Text(cDocProperties::kComments, c.text);
        p->DocProperties_Set_Text(cDocProperties::kHyperlinkBase, L"after");
        p->mProjectFinish = 4242;
        EXPECT_EQ(cDocProperties::DocProperties_StoredUTF8(c.text).size(), c.storedBytes);
        WriteAfterBody(*p, dir / "long.vrl");
        auto back = NewProps();
        ASSERT_TRUE(ReadInto(*back, dir / "long.vrl"));
        const std::wstring& got = back->DocProperties_Text(cDocProperties::kComments);
        EXPECT_EQ(got, c.text.substr(0, got.size()));
        EXPECT_LE(got.size(), c.text.size());
        EXPECT_EQ(back->DocProperties_Text(cDocProperties::kHyperlinkBase), L"after");
        EXPECT_EQ(back->mProjectFinish, 4242);
    }
}

TEST(DocProperties, ControlCharactersOtherThanTabAndLineEndsAreDropped) {
    EXPECT_EQ(cDocProperties::DocProperties_StoredUTF8(std::wstring(L"a\tb\nc\rd\x01\x1F"
                                                                    L"e\0f",
                                                                    12)),
              "a\tb\nc\rdef");
}

// A text record of raw bytes, as another writer (or a damaged file) may have left it.
ImageBytes& RawText(ImageBytes& image, const std::string& bytes) {
    image.i16(int(bytes.size()));
    return image.raw(std::vector<char>(bytes.begin(), bytes.end()));
}

// A whole file: a stand-in for the object stream, the trailer's body, its length and the magic.
std::string TrailerFile(const ImageBytes& body) {
    ImageBytes file(true);
    file.raw({'D', 'O', 'C'})
        .raw(body.bytes())
        .i32(static_cast<long long>(body.bytes().size()))
        .i32(0xF7B9D4BF);
    return DocPropertiesBytes(file);
}

// Keys, types, values and texts that hold control characters are read in the form the writer
// stores them: a trailer read, saved and read again is the one first read, and of two keys that
// differ only by a control character one stands, with a log line for the other.
TEST(DocProperties, TextsWithControlCharactersReadBackTheSameAfterASave) {
    ImageBytes body(true);
    body.i32(1);
    RawText(body, std::string("Ti\x01tle\0end", 10));
    for (int i = 0; i < 8; ++i) body.i16(0);
    body.i32(0).i32(0).i32(0).f64(0);
    struct Entry {
        std::string key, type, value;
    } data[] = {
        // Stored "az", which sorts after "ab" once the control character is gone.
        {"a\x01z", "string", "1"},
        {"ab", "string", "2"},
        // Stored "k", as the entry after it.
        {"k\x02", "number", "3"},
        {"k", "number", "4"},
        {std::string("n\0u\x1Fl", 5), "str\x7Fing", "v\x03;w\tx"},
    };
    body.i32(5);
    for (const Entry& e : data) RawText(RawText(RawText(body, e.key), e.type), e.value);
    body.i32(2);
    RawText(RawText(RawText(body, "Cli\x1B"
                                  "ent"),
                    "string"),
            "x");
    RawText(RawText(RawText(body, "Client"), "string"), "y");

    testsupport::TempDir dir;
    Spill(dir / "ctl.vrl", TrailerFile(body));
    cBugCapture log;
    auto first = NewProps();
    ASSERT_TRUE(ReadInto(*first, dir / "ctl.vrl"));
    EXPECT_EQ(first->DocProperties_Text(cDocProperties::kTitle), L"Titleend");
    EXPECT_EQ(first->DocProperties_DataProperties(), (KTV{{L"ab", {L"string", L"2"}},
                                                          {L"az", {L"string", L"1"}},
                                                          {L"k", {L"number", L"4"}},
                                                          {L"nul", {L"str\x7Fing", L"v;w\tx"}}}));
    EXPECT_EQ(first->DocProperties_CustomProperties(), (KTV{{L"Client", {L"string", L"y"}}}));
    EXPECT_EQ(log.count("replaced by a later entry of the same key"), 2u);

    const std::string saved = WriteAfterBody(*first, dir / "saved.vrl");
    auto second = NewProps();
    ASSERT_TRUE(ReadInto(*second, dir / "saved.vrl"));
    ExpectSameFields(*first, *second);
    EXPECT_EQ(second->DocProperties_TrailerBytes(), saved.substr(4));
    // Written in the order of the stored keys.
    EXPECT_LT(saved.find(std::string("\0\2ab", 4)), saved.find(std::string("\0\2az", 4)));
}

// Keys held in memory that store alike are written once, in the order of their stored form, and
// every property left out is named in the log.
TEST(DocProperties, KeysThatStoreAlikeAreWrittenOnceWithALogLine) {
    auto p = NewProps();
    p->DocProperties_AddVRLDataProperty(L"Cost\x01", L"cost", L"5", L"");
    p->DocProperties_AddVRLDataProperty(L"Cost", L"cost", L"6", L"");
    p->DocProperties_AddVRLDataProperty(L"Co\x02st", L"cost", L"7", L"");
    p->DocProperties_AddVRLDataProperty(L"B\x1Fz", L"string", L"8", L"");
    p->DocProperties_AddVRLDataProperty(L"Ba", L"string", L"9", L"");
    p->DocProperties_CustomProperties()[L"x\x05"] = {L"string", L"1"};
    p->DocProperties_CustomProperties()[L"x"] = {L"string", L"2"};
    ASSERT_EQ(p->DocProperties_DataProperties().size(), 5u);

    testsupport::TempDir dir;
    cBugCapture log;
    const std::string saved = WriteAfterBody(*p, dir / "alike.vrl");
    EXPECT_EQ(log.count("property dropped"), 3u);
    auto back = NewProps();
    ASSERT_TRUE(ReadInto(*back, dir / "alike.vrl"));
    EXPECT_EQ(log.count("replaced by a later entry"), 0u);
    // Of keys that store alike the last in key order stands: "Cost\x01" after "Cost" after "Co\x02st".
    EXPECT_EQ(back->DocProperties_DataProperties(),
              (KTV{{L"Ba", {L"string", L"9"}}, {L"Bz", {L"string", L"8"}}, {L"Cost", {L"cost", L"5"}}}));
    EXPECT_EQ(back->DocProperties_CustomProperties(), (KTV{{L"x", {L"string", L"1"}}}));
    EXPECT_EQ(BigU32(saved, saved.size() - 8), ULong(saved.size() - 4 - 8));
    EXPECT_EQ(back->DocProperties_TrailerBytes(), saved.substr(4));
}

// Seconds beyond the stored 32 bits are no date at all rather than a wrapped one.
TEST(DocProperties, MomentsOutsideThirtyTwoBitsAreWrittenAsNone) {
    struct Case {
        int64_t seconds, stored;
    } cases[] = {{0, 0},
                 {-1, -1},
                 {2147483647LL, 2147483647LL},
                 {-2147483648LL, -2147483648LL},
                 {2147483648LL, 0},
                 {4294967296LL + 5, 0},
                 {-2147483649LL, 0}};
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto p = NewProps();
        p->mDueDate = c.seconds;
        p->mProjectStart = c.seconds;
        p->mProjectFinish = c.seconds;
        WriteAfterBody(*p, dir / "m.vrl");
        auto back = NewProps();
        back->mDueDate = 99;
        ASSERT_TRUE(ReadInto(*back, dir / "m.vrl"));
        EXPECT_EQ(back->mDueDate, c.stored);
        EXPECT_EQ(back->mProjectStart, c.stored);
        EXPECT_EQ(back->mProjectFinish, c.stored);
    }
}

TEST(DocProperties, FilesWithoutATrailer) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"three bytes", std::string("\xD4\xBF\x00", 3)},
        {"no magic", std::string(40, 'a')},
        {"magic one byte early", std::string(10, 'a') + "\xF7\xB9\xD4\xBF" + "z"},
    };
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Spill(dir / "none", c.bytes);
        auto p = NewProps();
        p->DocProperties_Set_Text(cDocProperties::kTitle, L"kept");
        OpenFile f(dir / "none", false);
        EXPECT_FALSE(p->DocProperties_FileHasPropertyData(f.ref()));
        EXPECT_TRUE(p->DocProperties_Read_If_Present(f.ref()));
        EXPECT_EQ(p->DocProperties_Text(cDocProperties::kTitle), L"kept");
    }
}

// Crafted body lengths and counts: the reader stays inside the body and inside the file, and a
// count the bytes left cannot hold fails at once.
TEST(DocProperties, CraftedTrailersFailWithoutReadingOutsideTheBody) {
    auto good = NewProps();
    const std::string trailer = good->DocProperties_TrailerBytes();
    const std::string body = trailer.substr(0, trailer.size() - 8);
    auto withLength = [](const std::string& prefix, const std::string& b, ULong n) {
        ImageBytes tail(true);
        tail.i32(static_cast<long long>(n)).i32(0xF7B9D4BF);
        return prefix + b + DocPropertiesBytes(tail);
    };
    // A body whose custom map holds one entry whose value runs over the body's end into the
    // length word, which an unbounded reader would take as the value's bytes.
    std::string overrun = body.substr(0, body.size() - 4);
    overrun += std::string("\0\0\0\1\0\0\0\0\0\4", 10);
    struct Case {
        const char* name;
        std::string file;
        bool ok;
    } cases[] = {
        {"the good trailer", withLength("doc", body, ULong(body.size())), true},
        {"length zero", withLength("doc", "", 0), true},
        {"length below the fixed items", withLength("doc", body, 23), false},
        {"length one", withLength("doc", body, 1), false},
        {"length before the file's start", withLength("", body, ULong(body.size() + 1)), false},
        {"length far before the start", withLength("doc", body, 0xFFFFFFF0u), false},
        {"length of the whole file minus eight", withLength("", body, ULong(body.size())), true},
        {"a value running past the body", withLength("doc", overrun, ULong(overrun.size())), false},
    };
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Spill(dir / "crafted", c.file);
        auto p = NewProps();
        EXPECT_EQ(ReadInto(*p, dir / "crafted"), c.ok);
    }
}

// The body is read in one piece and its records taken from it: the file is left where the
// records end, and a trailer damaged part way keeps the fields read before the damage, as a read
// record by record from the file does.
TEST(DocProperties, ReadsLeaveTheFileAndFieldsAsRecordByRecordReads) {
    auto good = NewProps();
    good->DocProperties_Set_Text(cDocProperties::kTitle, L"Title");
    good->DocProperties_AddVRLDataProperty(L"k", L"string", L"v", L"K");
    const std::string trailer = good->DocProperties_TrailerBytes();
    const std::string body = trailer.substr(0, trailer.size() - 8);
    auto withLength = [](const std::string& b, ULong n) {
        ImageBytes tail(true);
        tail.i32(static_cast<long long>(n)).i32(0xF7B9D4BF);
        return "doc" + b + DocPropertiesBytes(tail);
    };
    // The custom map's count says one entry where the body has none: the read fails there.
    std::string damaged = body.substr(0, body.size() - 4) + std::string("\0\0\0\1\0\0", 6);
    struct Case {
        const char* name;
        std::string file;
        bool ok;
        long long endsAt;  // where the records leave the file
    } cases[] = {
        {"the good trailer", withLength(body, ULong(body.size())), true, 3 + (long long)body.size()},
        {"bytes after the records", withLength(body + "xyz", ULong(body.size() + 3)), true,
         3 + (long long)body.size()},
        {"a map entry missing", withLength(damaged, ULong(damaged.size())), false,
         3 + (long long)damaged.size() - 2},
    };
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Spill(dir / "records", c.file);
        auto p = NewProps();
        OpenFile f(dir / "records", false);
        EXPECT_EQ(p->DocProperties_Read(f.ref()), c.ok);
        EXPECT_EQ(lseek(FileRefNums::Fd(f.ref()), 0, SEEK_CUR), c.endsAt);
        EXPECT_EQ(p->DocProperties_Text(cDocProperties::kTitle), L"Title");
        EXPECT_EQ(p->DocProperties_DataProperties(), (KTV{{L"k", {L"string", L"v"}}}));
        // The records read by themselves afterwards still read from the file.
        ASSERT_EQ(cFileInfo::FileInfo_File_SetPos(f.ref(), 1, 3 + 4), 0);
        std::wstring title;
        EXPECT_EQ(p->DocProperties_Read_wstring(f.ref(), title), 0);
        EXPECT_EQ(title, L"Title");
        // Reading it only where the file has one reads it alike.
        auto q = NewProps();
        EXPECT_EQ(q->DocProperties_Read_If_Present(f.ref()), c.ok);
        EXPECT_EQ(lseek(FileRefNums::Fd(f.ref()), 0, SEEK_CUR), c.endsAt);
        EXPECT_EQ(q->DocProperties_DataProperties(), (KTV{{L"k", {L"string", L"v"}}}));
    }
}

TEST(DocProperties, MapCountsThatCannotFitFailAtOnce) {
    ImageBytes body(true);
    body.i32(1);
    for (int i = 0; i < 9; ++i) body.i16(0);
    body.i32(0).i32(0).i32(0).f64(0);
    struct Case {
        const char* name;
        ULong count;
        int entryBytes;
        bool ok;
    } cases[] = {{"billions", 0xFFFFFFFFu, 0, false},
                 {"one entry more than the bytes hold", 3, 12, false},
                 {"as many as the bytes hold", 2, 12, true}};
    testsupport::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes b = body;
        b.i32(static_cast<long long>(c.count)).zeros(c.entryBytes).i32(0);
        ImageBytes file(true);
        file.raw(b.bytes()).i32(static_cast<long long>(b.bytes().size())).i32(0xF7B9D4BF);
        Spill(dir / "count", DocPropertiesBytes(file));
        auto p = NewProps();
        EXPECT_EQ(ReadInto(*p, dir / "count"), c.ok);
    }
}

TEST(DocProperties, RecordWritesReportTheirSize) {
    testsupport::TempDir dir;
    OpenFile f(dir / "rec", true);
    auto p = NewProps();
    Long written = 0;
    EXPECT_EQ(p->DocProperties_Write_wstring(f.ref(), L"é", written), 0);
    EXPECT_EQ(written, 4);
    EXPECT_EQ(p->DocProperties_Write_wstring(f.ref(), L"", written), 0);
    EXPECT_EQ(written, 2);
    EXPECT_EQ(p->DocProperties_Write_KTV_Map(f.ref(), KTV{{L"k", {L"t", L"v"}}}, written), 0);
    EXPECT_EQ(written, 4 + 3 * 3);
    EXPECT_EQ(Slurp(dir / "rec"), std::string("\0\2\xC3\xA9\0\0\0\0\0\1\0\1k\0\1t\0\1v", 19));
    EXPECT_NE(p->DocProperties_Write_wstring(0, L"x", written), 0);
    EXPECT_FALSE(p->DocProperties_Write(0));
}

}  // namespace
