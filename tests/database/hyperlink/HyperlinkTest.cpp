/*
 * Tests link objects and link fields: naming, streaming, completing and resolving addresses,
 * opening, drawing, mouse tracking and copying. A fake host stands in for the shell; it answers
 * from values a test sets and records each request, so nothing is really opened or shown. The
 * fixture makes a temporary folder and two databases whose host entries resolve relative addresses
 * to different folders. Link texts are loaded once before the tests start, and the fixture must
 * remove the host again because the link code reaches it through a global setting.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../objfield/ObjFieldTestSupport.h"
#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/stream/rTInfo.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/DBTestSupport.h"
#include "database/hyperlink/IHyperlinkHost.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/ObjRef.h"
#include "database/objfield/cURLFld.h"

using namespace objtest;
namespace fs = std::filesystem;

namespace {

std::string HyperlinkUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

cStr FromUtf8(const std::string& s) {
    cStr c;
    c.Str_Cpy(s);
    return c;
}

// The shell's part, answering from tables and recording what it is asked to do.
class cFakeLinkHost : public IHyperlinkHost {
public:
    // The hyperlink base and the file path the host reports for one document.
    struct Paths {
        std::string base, file;
    };
    // A document without an entry, a null one included, gets two empty paths, which leaves a
    // relative address with nothing to resolve against.
    void DocumentPaths(const cDB* document, cStr* base, cStr* file) override {
        auto it = mDocs.find(document);
        const Paths p = it == mDocs.end() ? Paths{} : it->second;
        base->Str_Cpy(p.base);
        file->Str_Cpy(p.file);
    }
    // Records the text, buttons and icon in one string, then gives the prepared answer; the tests
    // use 0 for no and 1 for yes.
    Int QwikBox_SHOW(const cStr& text, Int buttons, Int icon) override {
        mBoxes.push_back(HyperlinkUtf8(text) + " " + std::to_string(buttons) + " " + std::to_string(icon));
        return mBoxAnswer;
    }
    void SHOW_OK_ALERT(Long list, Long collection, Long index) override {
        mAlerts.push_back(std::to_string(list) + " " + std::to_string(collection) + " " +
                          std::to_string(index));
    }
    // The address goes into the link before the answer is returned, so a test can also cancel a
    // dialog in which something was typed.
    bool ShowPropertiesDialog(cURLObj& link) override {
        ++mDialogs;
        if (!mDialogAddress.empty()) {
            const cStr a = FromUtf8(mDialogAddress);
            link.URLObj_Set_AddressStr(&a);
        }
        return mDialogConfirms;
    }
    bool ConfirmOpen(const cStr& target) override {
        mAsked.push_back(HyperlinkUtf8(target));
        return mConfirm;
    }
    Int OpenURL(const cStr& target) override {
        mOpened.push_back(HyperlinkUtf8(target));
        return 0;
    }
    // Text, style and both rectangles are joined into one string for comparison. The colour is
    // kept apart, and just for the latest call.
    void DrawText(ZOV::DrawingContext&, const rTInfo& t, const Rect& r, const Rect& clip,
                  const cStr& s) override {
        mDrawn.push_back(HyperlinkUtf8(s) + " style " + std::to_string(t.style) + " in " + RectText(r) +
                         " clip " + RectText(clip));
        mDrawnColor = t.color;
    }
    // Plays back the prepared mouse positions one by one. When none are left it reports the button
    // as released and leaves *where alone, so the last position given decides where the release
    // happened.
    bool MouseTracking(cUtil&, Point* where) override {
        if (mTrack.empty()) return false;
        *where = mTrack.front();
        mTrack.erase(mTrack.begin());
        return true;
    }
    void InvalidateRect(cUtil&, const Rect&) override { ++mInvalidated; }
    // No volumes by default; the test for old paths overrides this.
    std::vector<cStr> MountedVolumes() override { return {}; }

    std::map<const cDB*, Paths> mDocs;
    Int mBoxAnswer = 0;
    bool mDialogConfirms = false;
    std::string mDialogAddress;
    bool mConfirm = true;
    int mDialogs = 0;
    int mInvalidated = 0;
    std::vector<Point> mTrack;
    std::vector<std::string> mBoxes, mAlerts, mAsked, mOpened, mDrawn;
    cZOVColor mDrawnColor;
};

// The texts of string collection 524 as the localized resources hold them.
class cLinkStrings : public IDialogStringsHost {
public:
    // The object is newly allocated and not kept here, so whoever reads the collection has to own
    // it. Other collections get null.
    VADIZ::cDialogStrings* ReadDialogStrings(Long id) override {
        if (id != 524) return nullptr;
        auto* s = new VADIZ::cDialogStrings;
        const wchar_t* markers[] = {L"http://", L"https://", L"ftp://", L"www.",
                                    L"ftp.",    L"mailto:",  L"@",      L"."};
        // Text numbers start at 1, array positions at 0. These are the markers by which an address
        // is recognized, so their numbers must match the ones the link code asks for.
        for (Long i = 1; i <= 8; ++i) s->SetText(VADIZ::cDialogStrings::kTooltips, i, markers[i - 1]);
        s->SetText(VADIZ::cDialogStrings::kStrings, 3, L"The file could not be opened.");
        s->SetText(VADIZ::cDialogStrings::kStrings, 17, L"This link has no address. Give it one?");
        return s;
    }
};

// Collections are read once and kept for the run: collection 524 is read while the program
// loads, before the database tests' own text source is installed.
struct cWarmLinkTexts {
    cWarmLinkTexts() {
        // Static, so the host object outlasts this constructor.
        static cLinkStrings strings;
        DialogStringsHost_Set(&strings);
        // The string itself is thrown away; constructing it is what makes the collection load
        // while the temporary host is set.
        cStr(524, 1, cStr::kXMLTooltips);
        DialogStringsHost_Set(nullptr);
    }
};
const cWarmLinkTexts sHyperlinkWarm;

class HyperlinkTest : public testing::Test {
protected:
    // Document mA has no base, so its relative addresses start from the folder of its file. mB has
    // the base "other", although its file lies in the same folder as mA's. only-b.txt exists in
    // "other" alone and so shows which document was used.
    void SetUp() override {
        RegisterAll();
        // mkdtemp writes the final name into this array, so it cannot be a pointer to a literal.
        char tmpl[] = "/tmp/vantrel-link-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        mDir = tmpl;
        fs::create_directories(mDir + "/other");
        fs::create_directories(mDir + "/sub");
        Touch(mDir + "/my file.txt");
        Touch(mDir + "/sub/note.txt");
        Touch(mDir + "/other/only-b.txt");
        mA = NewTestDB();
        mB = NewTestDB();
        // plan.vrl is not created on disk; its path is needed just for the folder in it.
        mHost.mDocs[mA] = {"", mDir + "/plan.vrl"};
        mHost.mDocs[mB] = {mDir + "/other", mDir + "/plan.vrl"};
        HyperlinkHost_Set(&mHost);
    }
    void TearDown() override {
        // The host is a member of the fixture and is destroyed with it, so the global setting must
        // be cleared first.
        HyperlinkHost_Set(nullptr);
        DISP_Obj(mA);
        DISP_Obj(mB);
        std::error_code ec;
        // The error code version is used so that a failed cleanup does not throw out of the
        // teardown.
        fs::remove_all(mDir, ec);
    }

    static void Touch(const std::string& path) { std::ofstream(path) << "x"; }

    // Validates address for document: whether it can be opened, the result and the file path.
    bool Validate(const std::string& address, const cDB* document, std::string* result, std::string* file,
                  bool validate = true) {
        cStr a = FromUtf8(address), r;
        const bool ok = cURLObj::URLObj_Validate_AddressStr(&a, &r, validate, file, document);
        *result = HyperlinkUtf8(r);
        return ok;
    }

    // Goes straight to the launch step, without the completion and lookup that Validate does.
    Int Launch(const std::string& url) {
        cStr u = FromUtf8(url);
        return cURLObj::URLObj_MacOSXlaunchServiceLaunchURL(&u);
    }

    std::string mDir;
    cTestDB* mA = nullptr;
    cTestDB* mB = nullptr;
    cFakeLinkHost mHost;
};

TEST_F(HyperlinkTest, DisplayNameFallsBackToTheAddress) {
    cURLObj link;
    // Starts filled, so the check for an empty result also proves that the call writes its output.
    cStr out("x");
    link.URLObj_Get_DisplayNameStr(&out);
    EXPECT_TRUE(out.Str_Empty());
    const cStr name("Home");
    link.URLObj_Set_DisplayNameStr(&name);
    link.URLObj_Get_AddressStr(&out);
    EXPECT_EQ(HyperlinkUtf8(out), "Home") << "a name given to an empty link is its address too";
    const cStr address("http://example.com"), other("Work");
    // With an address set, a later change of the name leaves the address alone; the copying above
    // happens just while the link is empty.
    link.URLObj_Set_AddressStr(&address);
    link.URLObj_Set_DisplayNameStr(&other);
    link.URLObj_Get_AddressStr(&out);
    EXPECT_EQ(HyperlinkUtf8(out), "http://example.com");

    cURLObj bare;
    bare.URLObj_Set_AddressStr(&address);
    bare.URLObj_Get_DisplayNameStr(&out);
    EXPECT_EQ(HyperlinkUtf8(out), "http://example.com");
    EXPECT_EQ(bare.URLObj_LinkStyle(), 4);
    EXPECT_TRUE(bare.URLObj_LinkColor() == cZOVColor::blue);
}

// A link must survive being written and read on the same machine type, and must also load from an
// image built by hand in big-endian order. The letter ä in the address checks that characters
// beyond ASCII are kept.
TEST_F(HyperlinkTest, StreamRoundTripAndBigEndianImage) {
    auto* link = NewLink(u"Plan", u"http://plan.example/ä");
    auto* back = static_cast<cURLObj*>(ReadInto(new cURLObj, Write(link)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(U16(back->URLObj_DisplayName()), u"Plan");
    EXPECT_EQ(U16(back->URLObj_Address()), u"http://plan.example/ä");
    DISP_Obj(back);

    BigEndian img;
    img.Header(538).Int16(3).Str(u"Name").Str(u"http://x.example").Str(u"");
    back = static_cast<cURLObj*>(ReadInto(new cURLObj, img.bytes(), MachineType_Mac));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(U16(back->URLObj_DisplayName()), u"Name");
    EXPECT_EQ(U16(back->URLObj_Address()), u"http://x.example");
    DISP_Obj(back);

    // A cut-off text fails the link rather than giving half of it.
    std::vector<char> cut = Write(link);
    // Removes the last 8 bytes, so the record ends before its contents are complete and reading
    // must give null.
    cut.resize(cut.size() - 8);
    EXPECT_EQ(ReadInto(new cURLObj, cut), nullptr);
    DISP_Obj(link);
}

TEST_F(HyperlinkTest, AddressesAreCompletedAndResolvedAgainstTheHoldingDocument) {
    const std::string myFile = "file://" + mDir + "/my%20file.txt";
    struct Case {
        const char* address;
        const cDB* document;
        bool ok;
        std::string result;
        std::string file;
    } cases[] = {
        {"my file.txt", mA, true, myFile, mDir + "/my file.txt"},
        {"my%20file.txt", mA, true, myFile, mDir + "/my file.txt"},
        {"sub:note.txt", mA, true, "file://" + mDir + "/sub/note.txt", mDir + "/sub/note.txt"},
        {"./sub/../my file.txt", mA, true, myFile, mDir + "/my file.txt"},
        {"http://example.com/a b", mA, true, "http://example.com/a b", ""},
        {"www.example.com", mA, true, "http://www.example.com", ""},
        {"https://www.example.com", mA, true, "https://www.example.com", ""},
        {"ftp.example.org/pub", mA, true, "ftp://ftp.example.org/pub", ""},
        {"me@example.com", mA, true, "mailto:me@example.com", ""},
        {"mailto:me@example.com", mA, true, "mailto:me@example.com", ""},
        {"only-b.txt", mB, true, "file://" + mDir + "/other/only-b.txt", mDir + "/other/only-b.txt"},
        {"only-b.txt", mA, false, "", ""},
        {"missing.txt", mA, false, "", ""},
        {"my file.txt", nullptr, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::string result, file;
        EXPECT_EQ(Validate(c.address, c.document, &result, &file), c.ok);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(file, c.file);
    }
    // The three failing rows are only-b.txt for mA, missing.txt, and the file name without a
    // document.
    EXPECT_EQ(mHost.mAlerts, std::vector<std::string>(3, "0 524 3"))
        << "one alert per address that names no file";
}

// With a web address as base, a relative address is joined to it with "/" and accepted although no
// such file exists. An address with its own scheme ignores the base.
TEST_F(HyperlinkTest, AWebHyperlinkBaseIsPutInFrontWithoutLookingForAFile) {
    mHost.mDocs[mA] = {"http://server.example/docs", mDir + "/plan.vrl"};
    std::string result, file;
    EXPECT_TRUE(Validate("notes/a.txt", mA, &result, &file));
    EXPECT_EQ(result, "http://server.example/docs/notes/a.txt");
    EXPECT_TRUE(Validate("http://other.example", mA, &result, &file));
    EXPECT_EQ(result, "http://other.example");
    // Without validation nothing is changed.
    EXPECT_TRUE(Validate("what ever", mA, &result, &file, false));
    EXPECT_EQ(result, "what ever");
}

TEST_F(HyperlinkTest, OldMacPathsFindTheirVolume) {
    struct VolumeHost : cFakeLinkHost {
        std::vector<cStr> MountedVolumes() override { return {cStr("Macintosh HD")}; }
    } host;
    host.mDocs = mHost.mDocs;
    // Replaces the fixture's host for the rest of this test; the teardown clears the setting
    // whichever host is in place.
    HyperlinkHost_Set(&host);
    // Drops the leading slash and turns the others into colons, giving a path such as "Macintosh
    // HD:tmp:...:sub:note.txt". It names its volume, so no document is needed.
    std::string path = mDir.substr(1) + "/sub/note.txt";
    for (char& c : path)
        if (c == '/') c = ':';
    std::string result, file;
    EXPECT_TRUE(Validate("Macintosh HD:" + path, nullptr, &result, &file));
    // Comparing as paths rather than strings ignores doubled slashes.
    EXPECT_EQ(fs::path(file), fs::path(mDir + "/sub/note.txt"));
    // Searching backward from position 0 can match nowhere but at the start, so this is a prefix
    // check.
    EXPECT_EQ(result.rfind("file://localhost/", 0), 0u) << result;
}

// Web, mail and calendar rows have confirmation set to false and still open, which proves that the
// host is not asked; the scheme may be in capitals. An ftp address or a file opens after a yes and
// otherwise returns the canceled code. For files the question shows the decoded path, not the
// address. A foreign host in a file address, a relative path, a space in a web address and an
// empty text are refused without a question.
TEST_F(HyperlinkTest, OnlyWebMailAndCalendarAddressesOpenWithoutAsking) {
    const std::string my = mDir + "/my file.txt";
    const std::string program = mDir + "/run.sh";
    Touch(program);
    // The execute permission is what marks this file as a program, whereas app.desktop below is
    // refused without having it.
    chmod(program.c_str(), 0755);
    const std::string launcher = mDir + "/app.desktop";
    Touch(launcher);
    struct Case {
        std::string url;
        bool confirm;
        Int result;
        std::vector<std::string> asked, opened;
    } cases[] = {
        {"http://example.com/a?b=1&c", false, 0, {}, {"http://example.com/a?b=1&c"}},
        {"HTTPS://example.com", false, 0, {}, {"HTTPS://example.com"}},
        {"mailto:me@example.com", false, 0, {}, {"mailto:me@example.com"}},
        {"webcal://example.com/team.ics", false, 0, {}, {"webcal://example.com/team.ics"}},
        {"ftp://example.com/f", false, cURLObj::kErr_UserCanceled, {"ftp://example.com/f"}, {}},
        {"ftp://example.com/f", true, 0, {"ftp://example.com/f"}, {"ftp://example.com/f"}},
        {"file://" + mDir + "/my%20file.txt", true, 0, {my}, {my}},
        {"file://localhost" + mDir + "/my%20file.txt", true, 0, {my}, {my}},
        {"file://" + mDir + "/my%20file.txt", false, cURLObj::kErr_UserCanceled, {my}, {}},
        {my, true, 0, {my}, {my}},
        {"file://" + program, true, cURLObj::kErr_Executable, {}, {}},
        {"file://" + launcher, true, cURLObj::kErr_Executable, {}, {}},
        {"file://elsewhere.example/x", true, cURLObj::kErr_NotOpened, {}, {}},
        {"my file.txt", true, cURLObj::kErr_NotOpened, {}, {}},
        {"http://exa mple.com", true, cURLObj::kErr_NotOpened, {}, {}},
        {"", true, cURLObj::kErr_NotOpened, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // One host serves all rows, so its records must be emptied or earlier requests would count
        // again.
        mHost.mAsked.clear();
        mHost.mOpened.clear();
        mHost.mConfirm = c.confirm;
        EXPECT_EQ(Launch(c.url), c.result);
        EXPECT_EQ(mHost.mAsked, c.asked);
        EXPECT_EQ(mHost.mOpened, c.opened);
    }
}

TEST_F(HyperlinkTest, AnEmptyLinkAsksForAnAddressFirst) {
    cURLObj link;
    // The host's answer is still 0 here, so the launch ends at the question.
    EXPECT_FALSE(link.URLObj_Launch(true, mA));
    EXPECT_EQ(mHost.mBoxes, std::vector<std::string>{"This link has no address. Give it one? 2 1"});
    EXPECT_EQ(mHost.mDialogs, 0) << "answered no: no dialog";

    // Now the question is answered yes and the dialog supplies an address, but cancelling it must
    // still prevent the launch.
    mHost.mBoxAnswer = 1;
    mHost.mDialogConfirms = false;
    mHost.mDialogAddress = "http://given.example";
    EXPECT_FALSE(link.URLObj_Launch(true, mA));
    EXPECT_TRUE(mHost.mOpened.empty()) << "the dialog was cancelled";

    // A fresh link is needed because the fake dialog has already put an address into the first
    // one.
    cURLObj other;
    mHost.mDialogConfirms = true;
    EXPECT_TRUE(other.URLObj_Launch(true, mA));
    EXPECT_EQ(mHost.mOpened, std::vector<std::string>{"http://given.example"});

    cStr address("my file.txt");
    // Opening by address alone follows the same rules: the name is resolved in the folder of mA
    // and reaches the host as a plain path.
    cURLObj::URLObj_QuickLaunch(&address, true, mA);
    EXPECT_EQ(mHost.mOpened.back(), mDir + "/my file.txt");
}

// The flag chooses between the name and the address. The link style 4 joins the cell's style 1 to
// give 5, while the link's blue replaces the cell's black. A link with neither name nor address
// draws nothing.
TEST_F(HyperlinkTest, DrawsTheNameOrAddressAsLinkText) {
    auto* link = NewLink(u"Plan", u"http://plan.example");
    rTInfo cell;
    cell.style = 1;
    cell.color = cZOVColor::black;
    const Rect text{0, 0, 20, 100}, clip{0, 0, 20, 50};
    link->URLObj_Draw(FakeContext(), text, clip, cell, true);
    link->URLObj_Draw(FakeContext(), text, clip, cell, false);
    EXPECT_EQ(mHost.mDrawn,
              (std::vector<std::string>{"Plan style 5 in 0,0,20,100 clip 0,0,20,50",
                                        "http://plan.example style 5 in 0,0,20,100 clip 0,0,20,50"}));
    EXPECT_TRUE(mHost.mDrawnColor == cZOVColor::blue);

    mHost.mDrawn.clear();
    cURLObj empty;
    empty.URLObj_Draw(FakeContext(), text, clip, cell, true);
    EXPECT_TRUE(mHost.mDrawn.empty());

    // The field draws its records' links with its flag.
    auto* field = new cCountedURLFld;
    // With the flag off, the field must draw the address even though the link has a name.
    field->URLFld_Set_ShowDisplayName(false);
    cObj* ref = link;
    field->Fld_Draw(ObjRef_Value(&ref), FakeContext(), text, clip, cell);
    EXPECT_EQ(mHost.mDrawn,
              std::vector<std::string>{"http://plan.example style 5 in 0,0,20,100 clip 0,0,20,50"});
    // A record without a link adds no drawing, so the count stays at the one from before.
    field->Fld_Draw(rValue(), FakeContext(), text, clip, cell);
    EXPECT_EQ(mHost.mDrawn.size(), 1u);
    DISP_Obj(field);
    DISP_Obj(link);
}

// What counts is the last position before release. {10, 150} lies outside because 150 is past 100,
// but the move back to {10, 50} lets the link open; {40, 50} is past 20 and ends the click without
// opening. With no moves, the point of the press decides.
TEST_F(HyperlinkTest, AClickOpensTheLinkOnlyWhenReleasedInsideTheCell) {
    const Rect cell{0, 0, 20, 100};
    struct Case {
        const char* name;
        std::vector<Point> moves;
        bool opened;
    } cases[] = {
        {"released where pressed", {}, true},
        {"out and back in", {{10, 150}, {10, 50}}, true},
        {"released outside", {{10, 50}, {40, 50}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mHost.mOpened.clear();
        mHost.mTrack = c.moves;
        mHost.mInvalidated = 0;
        auto* link = NewLink(u"n", u"only-b.txt");
        EXPECT_EQ(link->URLObj_Track_Mouse(FakeView(), Point{10, 10}, cell, cell, nullptr, true, mB),
                  c.opened);
        EXPECT_TRUE(link->URLObj_LinkColor() == cZOVColor::blue) << "the colour is restored";
        // One redraw is requested for each move and one more for the whole click: 1 for the first
        // row, 3 for the others.
        EXPECT_EQ(mHost.mInvalidated, int(c.moves.size()) + 1);
        EXPECT_EQ(mHost.mOpened, c.opened ? std::vector<std::string>{mDir + "/other/only-b.txt"}
                                          : std::vector<std::string>{});
        DISP_Obj(link);
    }
}

// No document is passed to the field's tracking call. The file exists just under the base of mB,
// so opening it proves that the field used the database it belongs to. An empty value is not a
// link and reports false.
TEST_F(HyperlinkTest, AFieldOpensItsLinksAgainstItsOwnDatabase) {
    cStr name("Files");
    mB->DB_Add_New_File(0, &name, false, false);
    cStr fieldName("Link");
    cFld* f = mB->DB_Add_New_Fld(1, 0, new cCountedURLFld, &fieldName, true, false);
    ASSERT_NE(f, nullptr);
    auto* link = NewLink(u"n", u"only-b.txt");
    cObj* ref = link;
    const UInt record = NewRec(mB, 1);
    ASSERT_EQ(mB->DB_Put_Value(1, f->Fld_ID(), record, ObjRef_Value(&ref)), 0);
    const Rect cell{0, 0, 20, 100};
    EXPECT_TRUE(
        f->Fld_Mouse_Track(f->Fld_Get_Value(record, true), FakeView(), Point{5, 5}, cell, cell, nullptr));
    EXPECT_EQ(mHost.mOpened, std::vector<std::string>{mDir + "/other/only-b.txt"});
    EXPECT_FALSE(f->Fld_Mouse_Track(rValue(), FakeView(), Point{5, 5}, cell, cell, nullptr));
}

class HyperlinkClipboardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(wUApp, nullptr);
        // The clipboard code needs a registered type for text before the strings below can be
        // written or found. Clearing the pasteboard here and in the teardown keeps texts from
        // passing between tests.
        wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
        UScrap::SystemPasteboard()->clear();
    }
    void TearDown() override { UScrap::SystemPasteboard()->clear(); }
    // Constructed with the fixture, before SetUp uses the application object.
    cUApp app;
};

TEST_F(HyperlinkClipboardTest, CopiesTheAddressOrLeavesTheClipboardEmpty) {
    cStr old("old text");
    // Puts a text on the clipboard first, so the check after the failed copy shows that the old
    // text is removed and not left to be pasted by mistake.
    old.Str_Put_Scrap();
    cURLObj empty;
    EXPECT_FALSE(empty.URLObj_CopyLink_toClipBoard());
    EXPECT_FALSE(cStr().Str_FindScrap());

    auto* link = NewLink(u"Plan", u"http://plan.example");
    // The link has both a name and an address; the address is what must be copied.
    EXPECT_TRUE(link->URLObj_CopyLink_toClipBoard());
    cStr got;
    EXPECT_TRUE(got.Str_Get_Scrap());
    EXPECT_EQ(HyperlinkUtf8(got), "http://plan.example");
    DISP_Obj(link);
}

}  // namespace
