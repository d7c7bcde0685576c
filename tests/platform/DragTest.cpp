// Drags from other programs: the view under the pointer hears of entering, moving, leaving and
// the drop, and only a view that said it takes the drop gets it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "platform/core/Drag.h"
#include "platform/core/View.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

// A view that notes its drag events ("18 19 20 21"), says whether it would take the drop, and
// keeps what was dropped.
struct DropSite {
    View* view = nullptr;
    bool likes = true;
    std::string log;
    std::vector<std::string> files;
    std::u16string text;

    // One handler serves the four kinds. It is static, so it can be installed as a plain function,
    // and finds its site through the user pointer. An event without a drag is answered with
    // paramErr and leaves no trace in the log.
    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* user) {
        DropSite* s = static_cast<DropSite*>(user);
        Drag* drag = nullptr;
        if (e->Get(FOUR_CC("drag"), FOUR_CC("drag"), drag) != noErr || !drag) return paramErr;
        if (!s->log.empty()) s->log += ' ';
        s->log += std::to_string(e->Kind());
        // Kind 21 is the drop itself. The contents are copied without asking likes again, so a
        // drop sent to a site that refused would show up in files and in the log.
        if (e->Kind() == 21) {
            s->files = drag->Files();
            s->text = drag->Text();
            return noErr;
        }
        // The answer to the tracking kinds travels back inside the event. A drag that offers
        // neither files nor text is declined even by a site that likes drops.
        const bool liked = s->likes && (drag->OffersFiles() || drag->OffersText());
        e->Set(FOUR_CC("cldg"), FOUR_CC("bool"), liked);
        return noErr;
    }
};

class DragTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        // The window's origin (100, 100) is the offset that At() adds; change both together.
        mWindow = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(100, 100, 300, 200));
        ShowWindow(mWindow);
        mSite.view = AddView(MakeRect(10, 10, 100, 100));
        mOther = AddView(MakeRect(150, 10, 100, 100));
        // Only mSite gets a handler. mOther stays without one, so it can be the view under the
        // pointer but never answers.
        Listen(&mSite);
    }
    // The frame is relative to the parent, or to the window's content when no parent is given.
    View* AddView(const HIRect& frame, View* parent = nullptr) {
        View* v = new View;
        v->SetFrame(frame);
        (parent ? parent : mWindow->Content())->AddSubview(v);
        return v;
    }
    void Listen(DropSite* site) {
        const EventTypeSpec kinds[] = {
            {FOUR_CC("cntl"), 18}, {FOUR_CC("cntl"), 19}, {FOUR_CC("cntl"), 20}, {FOUR_CC("cntl"), 21}};
        // The count 4 must match the entries in kinds. The site's address is handed over, so the
        // DropSite has to outlive the events its view can receive; as a fixture member mSite does.
        InstallEventHandler(site->view->Target(), DropSite::Handle, 4, kinds, site, nullptr);
    }
    // A point of the window's content, global.
    HIPoint At(double x, double y) const { return {100 + x, 100 + y}; }

    Window* mWindow = nullptr;
    DropSite mSite;
    View* mOther = nullptr;
};

TEST_F(DragTest, TheViewUnderThePointerFollowsAndTakesTheDrop) {
    Drag drag(true, false);
    EXPECT_TRUE(TrackDrag(&drag, mWindow, At(20, 20), 0));
    EXPECT_TRUE(TrackDrag(&drag, mWindow, At(30, 30), 0x200));
    // The modifiers of the latest tracking call are the ones the drag reports.
    EXPECT_EQ(drag.Modifiers(), 0x200u);
    EXPECT_EQ(drag.CurrentView(), mSite.view);
    // Over a view that takes no part: nothing would take the drop there.
    EXPECT_FALSE(TrackDrag(&drag, mWindow, At(160, 20), 0));
    EXPECT_EQ(drag.CurrentView(), mOther);
    EXPECT_TRUE(TrackDrag(&drag, mWindow, At(40, 40), 0));
    // The files are added after tracking. Until the drop the handler asks only whether the drag
    // offers files, which the constructor's first argument already says; the names are read at
    // kind 21.
    drag.AddFile("/tmp/a plan.vsd", "file:///tmp/a%20plan.vsd");
    drag.AddFile("/tmp/b.xml", "file:///tmp/b.xml");
    EXPECT_EQ(DropDrag(&drag, mWindow, At(40, 40)), noErr);
    // Entering gives 18, the move to (30, 30) 19, crossing to the other view 20 and coming back
    // 18. The drop then adds two: 20, because the drag was still inside, and 21.
    EXPECT_EQ(mSite.log, "18 19 20 18 20 21");
    EXPECT_EQ(mSite.files, (std::vector<std::string>{"/tmp/a plan.vsd", "/tmp/b.xml"}));
    EXPECT_EQ(drag.CurrentView(), nullptr);

    // The files as pasteboard items, one each.
    IPasteboard* pb = drag.Pasteboard();
    // Pasteboard items are numbered from 1, so item 1 is the first file added. Its flavour carries
    // the URI with the escaped space, not the path.
    ASSERT_EQ(pb->itemCount(), 2);
    std::vector<char> uri;
    ASSERT_TRUE(pb->copyFlavourData(1, "text/uri-list", uri));
    EXPECT_EQ(std::string(uri.begin(), uri.end()), "file:///tmp/a%20plan.vsd");
}

// A toolkit reports the pointer leaving before the drop; the view that took the drag still gets it.
TEST_F(DragTest, TextDroppedAfterTheDragLeft) {
    Drag drag(false, true);
    ASSERT_TRUE(TrackDrag(&drag, mWindow, At(50, 50), 0));
    ExitDrag(&drag);
    // Leaving does not take back the view's yes.
    EXPECT_TRUE(drag.Accepted());
    drag.SetText(u"Pour the foundation");
    EXPECT_EQ(DropDrag(&drag, mWindow, At(50, 50)), noErr);
    // The 20 came from ExitDrag, so the drop adds just 21 here and does not report a second
    // leaving.
    EXPECT_EQ(mSite.log, "18 20 21");
    EXPECT_EQ(mSite.text, u"Pour the foundation");
    IPasteboard* pb = drag.Pasteboard();
    ASSERT_EQ(pb->itemCount(), 1);
    std::vector<char> utf8;
    ASSERT_TRUE(pb->copyFlavourData(1, "text/plain", utf8));
    // The drag holds UTF-16 and the pasteboard hands out UTF-8. Comparing the whole buffer also
    // shows that no terminating zero is appended.
    EXPECT_EQ(std::string(utf8.begin(), utf8.end()), "Pour the foundation");
}

TEST_F(DragTest, DropsNobodyTookAreRefused) {
    // Each prepare step brings the drag to the moment before the drop. The lambdas capture
    // nothing, so that they convert to function pointers, and get the fixture and drag as
    // arguments. dropAt is global: (120, 120) is content point (20, 20) in the site, (260, 120) is
    // (160, 20) in mOther.
    struct Case {
        const char* what;
        void (*prepare)(DragTest&, Drag&);
        HIPoint dropAt;
        const char* log;
    } cases[] = {
        {"the view would not take it",
         [](DragTest& t, Drag& d) {
             // The view is still told of the drag with 18 and of its end with 20; what it must not
             // get is 21.
             t.mSite.likes = false;
             TrackDrag(&d, t.mWindow, t.At(20, 20), 0);
         },
         {120, 120},
         "18 20"},
        {"dropped over another view than the one that took it",
         [](DragTest& t, Drag& d) {
             TrackDrag(&d, t.mWindow, t.At(20, 20), 0);
             ExitDrag(&d);
         },
         {260, 120},
         "18 20"},
        {"no tracking before the drop", [](DragTest&, Drag&) {}, {120, 120}, ""},
        {"the view is disabled",
         [](DragTest& t, Drag& d) {
             // A disabled view is passed over entirely: not even 18 reaches it, hence the empty
             // log.
             t.mSite.view->SetEnabled(false);
             EXPECT_FALSE(TrackDrag(&d, t.mWindow, t.At(20, 20), 0));
         },
         {120, 120},
         ""},
        {"another window is modal",
         [](DragTest& t, Drag& d) {
             // The modal window lies at (500, 500), well away from the drop point, so the refusal
             // comes from the modal state and not from the site being covered.
             Window* modal = CreateNewWindow(kMovableModalWindowClass, 0, MakeRect(500, 500, 100, 100));
             ShowWindow(modal);
             BeginAppModalStateForWindow(modal);
             EXPECT_FALSE(TrackDrag(&d, t.mWindow, t.At(20, 20), 0));
         },
         {120, 120},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one site, so what an earlier one changed is put back first; likes, for
        // instance, is false after the first case. files is not cleared, since no case may ever
        // fill it.
        mSite.log.clear();
        mSite.likes = true;
        mSite.view->SetEnabled(true);
        ResetEventLoop();
        // The drag offers both files and text, so no refusal below can be due to its contents.
        Drag drag(true, true);
        c.prepare(*this, drag);
        drag.AddFile("/tmp/x", "file:///tmp/x");
        EXPECT_EQ(DropDrag(&drag, mWindow, c.dropAt), dragNotAcceptedErr);
        EXPECT_EQ(mSite.log, c.log);
        EXPECT_TRUE(mSite.files.empty());
    }
}

// Events a view leaves unhandled climb to its parents: a parent can take drops for its children.
TEST_F(DragTest, AParentTakesTheDropForItsChild) {
    // The child covers content points 20 to 40 both ways, because its frame counts from the site's
    // own origin at (10, 10). (25, 25) is therefore inside both views.
    View* child = AddView(MakeRect(10, 10, 20, 20), mSite.view);
    // A null drag is refused and sends nothing: the log checked at the end starts with the 18 of
    // the real drag.
    EXPECT_FALSE(TrackDrag(nullptr, mWindow, At(25, 25), 0));
    Drag drag(true, false);
    EXPECT_TRUE(TrackDrag(&drag, mWindow, At(25, 25), 0));
    // The current view is the innermost one under the pointer, even though its parent's handler
    // gave the answer.
    EXPECT_EQ(drag.CurrentView(), child);
    drag.AddFile("/tmp/c", "file:///tmp/c");
    EXPECT_EQ(DropDrag(&drag, mWindow, At(25, 25)), noErr);
    EXPECT_EQ(mSite.log, "18 20 21");
    EXPECT_EQ(mSite.files.size(), 1u);
}

// A view that goes away under a drag hears nothing more and takes nothing.
TEST_F(DragTest, AViewRemovedDuringTheDragIsLeftAlone) {
    Drag drag(true, false);
    ASSERT_TRUE(TrackDrag(&drag, mWindow, At(20, 20), 0));
    // The view dies while the drag still has it as current. The drag must forget it, or the two
    // calls below would send events to freed memory. mSite itself lives on, so its log can still
    // be read.
    delete mSite.view;
    mSite.view = nullptr;
    EXPECT_EQ(drag.CurrentView(), nullptr);
    ExitDrag(&drag);
    drag.AddFile("/tmp/d", "file:///tmp/d");
    EXPECT_EQ(DropDrag(&drag, mWindow, At(20, 20)), dragNotAcceptedErr);
    EXPECT_EQ(mSite.log, "18");
}

}  // namespace

namespace {

// Writes each unit low byte first, so 'A' becomes 41 00; the optional mark FF FE announces that
// order.
std::vector<char> DragTest_Utf16(const std::u16string& s, bool mark) {
    std::vector<char> bytes;
    if (mark) bytes = {char(0xFF), char(0xFE)};
    for (char16_t c : s) {
        bytes.push_back(char(c & 0xFF));
        bytes.push_back(char(c >> 8));
    }
    return bytes;
}

std::string DragTest_Links(const std::vector<WebLink>& links) {
    std::string out;
    for (const WebLink& l : links) {
        std::string title;
        cStr(l.title.c_str()).Str_Get_UTF8string(title);
        out += (out.empty() ? "" : "; ") + l.address + " (" + title + ")";
    }
    return out;
}

// What browsers drag for a link: "text/x-moz-url" (address, line break, title; UTF-16 from most
// browsers) and "text/uri-list"; damaged or oversized data gives what can be read, never more.
TEST(DragLinks, BrowserLinkDataGivesAddressesAndTitles) {
    struct Case {
        const char* what;
        bool uriList;
        std::vector<char> data;
        const char* links;
    } cases[] = {
        {"moz-url in UTF-16", false, DragTest_Utf16(u"https://example.org/a\nPage \u00c4", false),
         "https://example.org/a (Page \xc3\x84)"},
        {"moz-url with a byte-order mark and two links", false,
         DragTest_Utf16(u"https://a.example\r\nA\r\nhttps://b.example\r\nB", true),
         "https://a.example (A); https://b.example (B)"},
        {"moz-url without a title, in UTF-8", false, {'h', 't', 't', 'p', ':', '/', '/', 'x'}, "http://x ()"},
        {"moz-url cut in the middle of a unit", false,
         [] {
             std::vector<char> d = DragTest_Utf16(u"https://c.example\nC", false);
             // Without its last byte the title's 'C' is half a unit. The 18 whole units before it
             // are the address and the line break, so the address survives and the title is empty.
             d.pop_back();
             return d;
         }(),
         "https://c.example ()"},
        {"an empty moz-url", false, {}, ""},
        {"a URI list with a comment", true,
         [] {
             // The comment line and the blank line yield no links, and a file address is returned
             // like a web one. This format has no titles, so they stay empty.
             const std::string s = "# from the browser\r\nhttps://d.example/x\r\n\r\nfile:///tmp/e.txt\r\n";
             return std::vector<char>(s.begin(), s.end());
         }(),
         "https://d.example/x (); file:///tmp/e.txt ()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For the empty case data() may be null with size 0, which the parser has to accept.
        const std::vector<WebLink> links = c.uriList ? WebLinksFromURIList(c.data.data(), c.data.size())
                                                     : WebLinksFromMozURL(c.data.data(), c.data.size());
        EXPECT_EQ(DragTest_Links(links), c.links);
    }
    // No more than 64 links, and nothing past the first 64 KiB.
    std::u16string many;
    // One entry is 21 units, or 42 bytes, so 100 of them make 4200 bytes. That is far below 64
    // KiB, which leaves the link count as the only limit at work.
    for (int i = 0; i < 100; ++i) many += u"https://e.example/\nE\n";
    const std::vector<char> data = DragTest_Utf16(many, false);
    EXPECT_EQ(WebLinksFromMozURL(data.data(), data.size()).size(), 64u);
    // The address alone takes 40018 units, or 80036 bytes, so the line break and the title lie
    // past the limit.
    std::u16string huge = u"https://f.example/" + std::u16string(40000, u'x');
    const std::vector<char> big = DragTest_Utf16(huge + u"\nF", false);
    const std::vector<WebLink> cut = WebLinksFromMozURL(big.data(), big.size());
    ASSERT_EQ(cut.size(), 1u);
    // 64 KiB hold 32768 UTF-16 units, and each ASCII unit becomes one byte of the address.
    EXPECT_LT(cut[0].address.size(), 32768u + 1);
    EXPECT_TRUE(cut[0].title.empty());
}

// A dropped web link is the drag's text too, unless the drag has text of its own.
TEST(DragLinks, AWebLinkIsTheDragsTextWhenItHasNone) {
    Drag drag(false, true);
    drag.AddWebLink(WebLink{"https://example.org/", u"Example"});
    // A link with an empty address is dropped, which is why one link is counted below. The text is
    // the first link's address, not its title.
    drag.AddWebLink(WebLink{"", u"no address"});
    EXPECT_EQ(drag.Text(), u"https://example.org/");
    ASSERT_EQ(drag.WebLinks().size(), 1u);
    EXPECT_EQ(drag.WebLinks()[0].title, u"Example");
    Drag withText(false, true);
    withText.SetText(u"Its own");
    withText.AddWebLink(WebLink{"https://example.org/", u""});
    EXPECT_EQ(withText.Text(), u"Its own");
}

}  // namespace
