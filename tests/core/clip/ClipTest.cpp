/*
 * Checks the clipboard from cStr's scrap methods down to single pasteboard items, and then GUID
 * texts. A small kind number is turned into a four-character type by the application in wUApp, and
 * UScrap matches that type with the flavour names on a pasteboard. The scrap calls take a
 * pasteboard as an optional last argument and otherwise use the system one, which the fixture
 * empties before and after each of its tests.
 */
#include "core/app/cUApp.h"
#include "core/clip/GUID.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/text/cStr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <string>

namespace {

std::string bytes(const std::vector<char>& v) { return std::string(v.begin(), v.end()); }

std::string utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// An application object with the clipboard kinds of the program, and a clean system clipboard.
class Clipboard : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object in charge: this one unless another is installed already.
        ASSERT_NE(wUApp, nullptr);
        wUApp->UApp_Set_ScrapType(1, FOUR_CC("TEXT"));
        wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
        wUApp->UApp_Set_ScrapType(3, FOUR_CC("PICT"));
        // This kind has a number but its type is declared to no flavour, unlike kind 42 below,
        // which has no number registered at all.
        wUApp->UApp_Set_ScrapType(7, FOUR_CC("zzzz"));
        UScrap::SystemPasteboard()->clear();
    }
    void TearDown() override { UScrap::SystemPasteboard()->clear(); }

    cUApp app;
};

// A pasteboard whose every operation fails.
class FailingPasteboard : public IPasteboard {
public:
    // Chooses what is thrown, a ULong status or a standard exception, because the scrap calls log
    // the two differently.
    explicit FailingPasteboard(bool withStatus) : mWithStatus(withStatus) {}
    Long itemCount() override {
        fail();
        return 0;
    }
    std::vector<std::string> itemFlavours(Long) override {
        fail();
        return {};
    }
    bool copyFlavourData(Long, const std::string&, std::vector<char>&) override {
        fail();
        return false;
    }
    void putFirstItemFlavour(const std::string&, const void*, Long) override { fail(); }
    void clear() override { fail(); }

private:
    // Throws on either path, so the return statements after its calls are not reached.
    void fail() {
        if (mWithStatus) throw ULong(FOUR_CC("pbad"));
        throw std::runtime_error("no pasteboard");
    }
    bool mWithStatus;
};

}  // namespace

TEST_F(Clipboard, TextRoundTripThroughTheSystemClipboard) {
    // The last character needs two UTF-16 units; the empty text must still count as text that is
    // present.
    for (const char* text : {"Gantt \xE2\x80\x93 \xC3\xA4\xF0\x9F\x98\x80", ""}) {
        SCOPED_TRACE(text);
        cStr put;
        put.Str_Cpy(std::string(text));
        // Without this, the text of the first pass could satisfy the look-ups of the second.
        EXPECT_TRUE(EMPTY_SCRAP());
        EXPECT_TRUE(put.Str_Put_Scrap());
        EXPECT_TRUE(put.Str_FindScrap());
        char* h = nullptr;
        Long size = -1;
        ASSERT_TRUE(GET_SCRAP(2, &h, &size));
        // Two bytes for each UTF-16 unit and no terminator: the first text has 11 units, the last
        // character taking two, so 22 bytes.
        EXPECT_EQ(size, put.Str_Length() * 2);
        DISP_HDL(h);
        // The old content shows that reading replaces the string, which matters for the empty
        // text.
        cStr got("junk");
        EXPECT_TRUE(got.Str_Get_Scrap());
        EXPECT_EQ(utf8(got), std::string(text));
    }
}

TEST_F(Clipboard, EightBitTextIsReadWhenThereIsNoUnicodeText) {
    const char macRoman[] = {'K', char(0x8A), 'r', 'e'};  // "Käre" in Mac Roman
    ASSERT_TRUE(PUT_SCRAP(1, macRoman, 4));
    // Str_FindScrap asks for Unicode text and says no here, yet Str_Get_Scrap falls back to the
    // 8-bit kind and converts it: 0x8A comes out as the UTF-8 bytes C3 A4.
    EXPECT_FALSE(cStr().Str_FindScrap());
    EXPECT_TRUE(FIND_SCRAP(1));
    cStr got;
    EXPECT_TRUE(got.Str_Get_Scrap());
    EXPECT_EQ(utf8(got), "K\xC3\xA4re");

    EXPECT_TRUE(EMPTY_SCRAP());
    // A failed read empties the string instead of leaving the old text in it.
    cStr none("left over");
    EXPECT_FALSE(none.Str_Get_Scrap());
    EXPECT_TRUE(none.Str_Empty());
}

TEST_F(Clipboard, GetDataSearchesItemsAndConformingFlavours) {
    cMemPasteboard pb;
    pb.addItem({{"text/html", {'<', 'b', '>'}}});
    pb.addItem({{"image/png", {'p', 'n', 'g'}}, {"text/plain;charset=utf-16", {'a', 0}}});
    // The match is in the second item, so the search has to go past the first.
    auto png = UScrap::GetData(FOUR_CC("PNGf"), &pb);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(bytes(*png), "png");
    EXPECT_FALSE(UScrap::HasData(FOUR_CC("JPEG"), &pb));

    // A more specific flavour conforms to the type's identifier.
    UScrap::DeclareConformance("image/x-test-png-variant", "image/x-test-png");
    // Conformance is followed over several steps, from the variant to x-test-png to image/png, and
    // in one direction: the general flavour does not conform to the special one.
    UScrap::DeclareConformance("image/x-test-png", "image/png");
    cMemPasteboard specific;
    specific.addItem({{"image/x-test-png-variant", {'v'}}});
    EXPECT_TRUE(UScrap::HasData(FOUR_CC("PNGf"), &specific));
    EXPECT_FALSE(UScrap::ConformsTo("image/png", "image/x-test-png"));

    // GET_SCRAP resizes a block that is handed in.
    char* h = NEW_HDL(100);
    Long size = 0;
    pb.clear();
    pb.putFirstItemFlavour("image/x-pict", "PICTDATA", 8);
    ASSERT_TRUE(GET_SCRAP(3, &h, &size, &pb));
    EXPECT_EQ(size, 8);
    EXPECT_EQ(std::memcmp(h, "PICTDATA", 8), 0);
    // Both output pointers are required, and a kind that is not on the pasteboard also gives
    // false.
    EXPECT_FALSE(GET_SCRAP(3, nullptr, &size, &pb));
    EXPECT_FALSE(GET_SCRAP(3, &h, nullptr, &pb));
    EXPECT_FALSE(GET_SCRAP(1, &h, &size, &pb));
    DISP_HDL(h);
}

TEST_F(Clipboard, SetDataAddsToTheFirstItemUnlessCleared) {
    cMemPasteboard pb;
    pb.addItem({{"text/html", {'x'}}});
    pb.addItem({{"image/png", {'y'}}});
    // Items count from 1. With false for clearing, the new flavour joins the first item and the
    // second stays as it is.
    UScrap::SetData(FOUR_CC("TEXT"), "abc", 3, false, &pb);
    EXPECT_EQ(pb.itemCount(), 2);
    EXPECT_EQ(pb.itemFlavours(1), (std::vector<std::string>{"text/html", "text/plain"}));
    // Writing a flavour that is already there replaces its data: "de", not "abcde".
    UScrap::SetData(FOUR_CC("TEXT"), "de", 2, false, &pb);
    std::vector<char> data;
    ASSERT_TRUE(pb.copyFlavourData(1, "text/plain", data));
    EXPECT_EQ(bytes(data), "de");

    // Clearing drops both items before the new one is made. The length is given as 2 because the
    // data contains a zero byte.
    UScrap::SetData(FOUR_CC("utxt"), "a\0", 2, true, &pb);
    EXPECT_EQ(pb.itemCount(), 1);
    EXPECT_EQ(pb.itemFlavours(1), (std::vector<std::string>{"text/plain;charset=utf-16"}));
}

TEST_F(Clipboard, UndeclaredTypeFindsNothingAndWritesNothing) {
    cMemPasteboard pb;
    pb.addItem({{"text/plain", {'k'}}});
    EXPECT_FALSE(UScrap::GetData(FOUR_CC("zzzz"), &pb).has_value());
    EXPECT_FALSE(UScrap::HasData(FOUR_CC("zzzz"), &pb));
    // Although clearing is asked for, an undeclared type leaves the pasteboard alone, so the old
    // item is still there.
    UScrap::SetData(FOUR_CC("zzzz"), "q", 1, true, &pb);
    EXPECT_EQ(pb.itemFlavours(1), (std::vector<std::string>{"text/plain"}));
    // A kind the application has not registered.
    EXPECT_FALSE(FIND_SCRAP(42, &pb));
    // True here means that nothing failed, not that something was written.
    EXPECT_TRUE(PUT_SCRAP(7, "q", 1, &pb));
    EXPECT_EQ(pb.itemFlavours(1).size(), 1u);

    // A new kind needs both steps: flavour names for the type, then a number for it in the
    // application.
    UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-items"});
    wUApp->UApp_Set_ScrapType(9, FOUR_CC("VPTI"));
    EXPECT_TRUE(PUT_SCRAP(9, "items", 5, &pb));
    EXPECT_TRUE(FIND_SCRAP(9, &pb));
}

TEST_F(Clipboard, PasteboardFailuresAreLoggedAndReportedAsFalse) {
    struct Case {
        const char* op;
        bool (*call)(IPasteboard*);
    } cases[] = {
        {"FIND_SCRAP", [](IPasteboard* pb) { return FIND_SCRAP(1, pb); }},
        {"PUT_SCRAP", [](IPasteboard* pb) { return PUT_SCRAP(1, "x", 1, pb); }},
        {"GET_SCRAP",
         [](IPasteboard* pb) {
             char* h = nullptr;
             Long n = 0;
             return GET_SCRAP(1, &h, &n, pb);
         }},
        {"EMPTY_SCRAP", [](IPasteboard* pb) { return EMPTY_SCRAP(pb); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        // A fresh capture for each operation, so a message from an earlier one cannot satisfy the
        // checks.
        cBugCapture log;
        FailingPasteboard withStatus(true), withoutStatus(false);
        // The exception must stop inside the scrap call. A status is logged as four characters and
        // as a decimal number, any other exception as of unknown type.
        EXPECT_FALSE(c.call(&withStatus));
        EXPECT_FALSE(c.call(&withoutStatus));
        const Long status = Long(FOUR_CC("pbad"));
        EXPECT_TRUE(log.contains(std::string(c.op) +
                                 " - ***EXCEPTION*** CAUGHT (and not rethrown), Error = 'pbad' (" +
                                 std::to_string(status) + ")"));
        EXPECT_TRUE(
            log.contains(std::string(c.op) + " - ***EXCEPTION*** CAUGHT (and not rethrown) (type unknown)"));
    }
    EXPECT_TRUE(OPEN_SCRAP());
    EXPECT_TRUE(CLOSE_SCRAP());
}

TEST_F(Clipboard, InstalledSystemPasteboardIsUsed) {
    struct Desktop : IPasteboardHost {
        IPasteboard* SystemPasteboard() override { return &board; }
        // Initialised by the struct itself; the host hands out this board's address, so the board
        // must live as long as the host is installed.
        cMemPasteboard board;
    } host;
    cMemPasteboard& desktop = host.board;
    PasteboardHost_Set(&host);
    EXPECT_TRUE(PUT_SCRAP(1, "hi", 2));
    EXPECT_EQ(desktop.itemCount(), 1);
    // host is a local object, so it has to be uninstalled before the test ends and TearDown asks
    // for the system pasteboard. The one used before is back then, and it is empty because "hi"
    // went to the desktop's.
    PasteboardHost_Set(nullptr);
    EXPECT_FALSE(FIND_SCRAP(1));
}

TEST(GUID, Base64AndNewTexts) {
    struct Case {
        const char* guid;
        const char* b64;
    } cases[] = {
        {"00000000-0000-0000-0000-000000000000", "AAAAAAAAAAAAAAAAAAAAAA=="},
        {"00112233-4455-6677-8899-AABBCCDDEEFF", "ABEiM0RVZneImaq7zN3u/w=="},
        {"00112233-4455-6677-8899-aabbccddeeff", "ABEiM0RVZneImaq7zN3u/w=="},
        {"not a guid", ""},
        {"00112233-4455-6677-8899-AABBCCDDEEFF0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guid);
        cStr out("old");
        encodeGUIDToBase64(cStr(c.guid), out);
        EXPECT_EQ(utf8(out), c.b64);
    }

    cStr a, b;
    CreateNewGUID(a);
    // This overload returns a string on the heap that the caller owns.
    std::unique_ptr<cStr> heap(CreateNewGUID());
    CreateNewGUID(b);
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    for (const cStr* g : {&a, &b, heap.get()}) EXPECT_TRUE(std::regex_match(utf8(*g), form)) << utf8(*g);
    EXPECT_NE(utf8(a), utf8(b));
    EXPECT_NE(utf8(a), utf8(*heap));

    // Past the end of the random bytes fetched at a time: every GUID is new, version 4, variant 1.
    std::set<std::string> seen;
    const std::regex random("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    for (int k = 0; k < 1000; ++k) {
        cStr g;
        CreateNewGUID(g);
        ASSERT_TRUE(std::regex_match(utf8(g), random)) << k << ": " << utf8(g);
        // insert reports false for a value already in the set, so a repeated GUID stops the test.
        ASSERT_TRUE(seen.insert(utf8(g)).second) << k << ": " << utf8(g);
    }
    cStr b64;
    encodeGUIDToBase64(a, b64);
    // Sixteen bytes are five groups of three and one byte over, so six groups of four characters.
    EXPECT_EQ(b64.Str_Length(), 24);
}
