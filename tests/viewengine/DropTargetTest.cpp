/*
 * Checks how a drag over a window ends up as text, a file or a picture in a view. The fixture
 * plays a drag through the tracking and receive handlers held by the recording host, in the order
 * enter, move, receive, and the tests then read what the view, the drop target and the import
 * chain recorded. The target works out a file's kind from its type code or name, copies the
 * flavour it wants into a buffer shared by all drop targets, and delivers from there. Several
 * tests therefore also check that this buffer is left empty.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include "core/log/W_Bug.h"
#include "core/text/IStrFileAccessHost.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include "support/ScriptedDrag.h"
#include "support/StrFileReading.h"
#include "support/TempDir.h"
#include "viewengine/drop/IDragItems.h"
#include "viewengine/drop/cDropTarget.h"

namespace {

using DropTargetStrings = std::vector<std::string>;

// FOUR_CC takes exactly four characters, so the blank at the end of "hfs " is part of the code.
constexpr ULong kHFS = FOUR_CC("hfs "), kTEXT = FOUR_CC("TEXT"), kUTF8 = FOUR_CC("utf8"),
                kPICT = FOUR_CC("PICT");

// A drop target that records the pictures it is given, and may refuse them.
class cPictureTarget : public cDropTarget {
public:
    using cDropTarget::cDropTarget;
    // The answer given both to the first question and to the delivery of the data.
    bool takesPictures = true;
    DropTargetStrings entered;
    // Null data means the target is only being asked whether it would take a picture; the log
    // calls that a probe.
    bool DropTarget_Enter_Imported_Graphic(char* data, Long size, Int kind, Point) override {
        entered.push_back(std::string(data ? "data " : "probe ") + std::to_string(size) + " kind " +
                          std::to_string(kind));
        return takesPictures;
    }
};

// The host outlives the view, which holds on to it: TearDown disposes of the view before the
// members go. The tests never delete the target themselves once it has been given to the view.
struct DropFixture : testing::Test {
    testsupport::TempDir dir{"vantrel-drop"};
    cRecordingViewHost host;
    cScriptedChainHost chain;
    cRecordingView* view = nullptr;
    cPictureTarget* target = nullptr;
    cScriptedDrag drag;

    void SetUp() override {
        view = new cRecordingView(host);
        target = new cPictureTarget(view);
        view->Util_Build_DropTarget(target);
    }
    void TearDown() override { DISP_Obj(view); }

    std::string MakeFile(const std::string& name, const std::string& contents = "text") {
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the path is returned.
        std::ofstream(dir / name) << contents;
        return dir / name;
    }
    // The drag enters the window, moves in it and is dropped.
    void DragAndDrop() {
        host.trackingHandler(kDragTrackingEnterWindow, &host, host.trackingRefCon, &drag);
        host.trackingHandler(kDragTrackingInWindow, &host, host.trackingRefCon, &drag);
        // The receive handler must answer 0 even where the drop was refused, so tests look at the
        // logs to see whether something arrived.
        EXPECT_EQ(host.receiveHandler(&host, host.receiveRefCon, &drag), 0);
    }
    // The view hears of a drop at global (h 300, v 150) at (190, 80): the window starts at
    // (100, 50), the view at (10, 20) in the window.
};

// Text files are kind 2, images and PDF kind 3, PICT files kind 5 and clippings kind 6. Case does
// not matter and only the last extension counts, so "archive.tar.gz" is judged by "gz" and gives
// NilI, as do an empty name, a bare trailing dot and null.
TEST(DropTargetKinds, ByFileName) {
    cRecordingViewHost host;
    cDropTarget target(nullptr);
    struct Case {
        const char* name;
        Int kind;
    } cases[] = {
        {"notes.txt", 2},
        {"NOTES.TXT", 2},
        {"a.text", 2},
        {"photo.jpeg", 3},
        {"photo.JPG", 3},
        {"scan.tif", 3},
        {"scan.tiff", 3},
        {"map.png", 3},
        {"plan.pdf", 3},
        {"old.wmf", 3},
        {"b.bmp", 3},
        {"g.gif", 3},
        {"pic.pict", 5},
        {"pic.PCT", 5},
        {"snip.textClipping", 6},
        {"snip.TEXTCLIPPING", 6},
        {"noextension", NilI},
        {"archive.tar.gz", NilI},
        {"", NilI},
        {"trailing.", NilI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cStr name(c.name);
        EXPECT_EQ(target.DropTarget_FileType_From_FileName(&name), c.kind);
    }
    EXPECT_EQ(target.DropTarget_FileType_From_FileName(nullptr), NilI);
}

// A listed type code settles the kind by itself, which is why those rows can use a path that does
// not exist. An unlisted code such as "ttro" falls back to the name, but only for a file that is
// there: the last row ends in .jpeg and still gives NilI.
TEST(DropTargetKinds, ByTypeCodeThenByName) {
    testsupport::TempDir dir{"vantrel-drop-kinds"};
    std::ofstream(dir / "NOTES.TXT") << "x";
    std::ofstream(dir / "photo.jpeg") << "x";
    cDropTarget target(nullptr);
    struct Case {
        const char* type;
        std::string path;
        Int kind;
    } cases[] = {
        {"JPEG", "/nowhere/a", 3},       {"PNGf", "/nowhere/a", 3},
        {"qtif", "/nowhere/a", 3},       {"PICT", "/nowhere/a", 5},
        {"TEXT", "/nowhere/a", 2},       {"clpt", "/nowhere/a", 6},
        {"clpp", "/nowhere/a", 6},       {"ttro", dir / "NOTES.TXT", 2},
        {"ABCD", dir / "photo.jpeg", 3}, {"ABCD", "/nowhere/photo.jpeg", NilI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.path);
        HFSFlavor f;
        // FOUR_CC wants a reference to an array of five chars, while the table holds a pointer.
        // The cast is valid only as long as each type in the table is a literal of four characters
        // plus its terminator.
        f.fileType = FOUR_CC(reinterpret_cast<const char(&)[5]>(*c.type));
        f.path = c.path;
        EXPECT_EQ(target.DropTarget_HFS_FileType(f), c.kind);
    }
}

TEST(DropTargetKinds, FlavorBytesRoundTrip) {
    HFSFlavor f;
    f.fileType = FOUR_CC("TEXT");
    f.fileCreator = FOUR_CC("ttxt");
    f.fdFlags = 0x0400;
    // The umlaut makes the path longer in bytes than in characters, so a length counted in
    // characters would cut it.
    f.path = "/home/me/Pläne/notes.txt";
    const std::vector<char> bytes = HFSFlavor_Bytes(f);
    HFSFlavor back;
    ASSERT_TRUE(HFSFlavor_From_Bytes(bytes.data(), Long(bytes.size()), &back));
    EXPECT_EQ(back.fileType, f.fileType);
    EXPECT_EQ(back.fileCreator, f.fileCreator);
    EXPECT_EQ(back.fdFlags, f.fdFlags);
    EXPECT_EQ(back.path, f.path);
    // A record cut short after nine bytes is refused.
    EXPECT_FALSE(HFSFlavor_From_Bytes(bytes.data(), 9, &back));
}

TEST_F(DropFixture, TextFileWhoseTypeIsNotTextIsImportedAsTextByName) {
    drag.AddFile(MakeFile("NOTES.TXT"), FOUR_CC("ttro"));
    DragAndDrop();
    // The view is first asked with the kind and then given the file at the drop point. The 2 comes
    // from the .TXT extension, as the type code is not a listed one.
    EXPECT_EQ(view->log, (DropTargetStrings{"Drop_Import kind 2", "Drop_Import_Str 190,80"}));
    EXPECT_FALSE(cDropTarget::DropTarget_DataPending());
}

TEST_F(DropFixture, JpegOfAnUnlistedTypeGoesToTheGraphicImport) {
    const std::string path = MakeFile("holiday.jpeg");
    drag.AddFile(path, FOUR_CC("ABCD"));
    // A graphic file is imported through the chain only when the chain has a front editor.
    chain.frontEditor = view;
    DragAndDrop();
    EXPECT_EQ(view->log, DropTargetStrings{"Drop_Import kind 3"});
    EXPECT_EQ(chain.calls, DropTargetStrings{"ImportGraphicFile"});
    EXPECT_EQ(chain.importedPath, path);

    // A failing import is swallowed; without a front view there is no import.
    cBugCapture bugs;
    // The exception must stop inside the drop target, which logs it and returns false.
    chain.importThrows = true;
    cFileInfo* file = new cFileInfo(0, 0, nullptr);
    EXPECT_FALSE(target->DropTarget_Import_Graphic(file, 3, nullptr, Point{0, 0}));
    EXPECT_TRUE(bugs.contains(
        "DropTarget_Import_Graphic - unknown thrown error caught and swallowed, returning false"));
    chain.frontEditor = nullptr;
    // Forgets the earlier import calls, so that an empty list proves no new one was made.
    chain.calls.clear();
    EXPECT_FALSE(target->DropTarget_Import_Graphic(file, 3, nullptr, Point{0, 0}));
    EXPECT_TRUE(chain.calls.empty());
    EXPECT_FALSE(target->DropTarget_Import_Graphic(nullptr, 3, nullptr, Point{0, 0}));
    DISP_Obj(file);
}

TEST_F(DropFixture, ClippingFileGivesWayToItsOwnText) {
    // The type code is unlisted, so the name alone marks this as a clipping. The file is then
    // passed over in favour of the text flavours of the same drag item, UTF-8 before "TEXT".
    cScriptedDrag::Item& item = drag.AddFile(MakeFile("snippet.textClipping"), FOUR_CC("ABCD"));
    item.flavors[kUTF8] = cScriptedDrag::Bytes("Kick-off meeting");
    item.flavors[kTEXT] = cScriptedDrag::Bytes("Kick-off");
    cBugCapture bugs;
    DragAndDrop();
    EXPECT_EQ(view->log, DropTargetStrings{"Drop_Import_MoveStr Kick-off meeting at 190,80"});
    EXPECT_TRUE(bugs.contains("DropTarget_HandleFileFlavor - OLE_ContextMenu_Clipping detected"));

    // Without a text or picture flavour nothing is dropped.
    view->log.clear();
    drag.items.clear();
    drag.AddFile(MakeFile("other.textClipping"), FOUR_CC("clpt"));
    DragAndDrop();
    EXPECT_TRUE(view->log.empty());
    EXPECT_TRUE(target->entered.empty());
}

// UTF-8 text alone does not make a drag acceptable, though it is preferred once another flavour
// has done so.
TEST_F(DropFixture, DragOfferingOnlyUTF8IsNotAccepted) {
    drag.Add().flavors[kUTF8] = cScriptedDrag::Bytes("words");
    DragAndDrop();
    EXPECT_FALSE(target->accepts());
    EXPECT_TRUE(view->log.empty());

    // With "TEXT" beside it, the UTF-8 text is the one dropped.
    drag.items[0].flavors[kTEXT] = cScriptedDrag::Bytes("other words");
    DragAndDrop();
    EXPECT_TRUE(target->accepts());
    EXPECT_EQ(view->log, DropTargetStrings{"Drop_Import_MoveStr words at 190,80"});
}

TEST_F(DropFixture, FailedCopyOfAFlavorDeliversNothing) {
    cScriptedDrag::Item& item = drag.AddFile(MakeFile("NOTES.TXT"), FOUR_CC("TEXT"));
    // The item still offers its file flavour, but copying it reports an error. The buffer must
    // then hold neither data nor a pending drop.
    item.failing.insert(kHFS);
    DragAndDrop();
    EXPECT_TRUE(view->log.empty());
    EXPECT_FALSE(cDropTarget::DropTarget_DataPending());
    EXPECT_EQ(cDropTarget::mMacDropBuffer.data, nullptr);

    // A text whose copy fails gives nothing either, not even its first half.
    drag.items.clear();
    cScriptedDrag::Item& text = drag.Add();
    text.flavors[kTEXT] = cScriptedDrag::Bytes("half of this");
    text.failing.insert(kTEXT);
    DragAndDrop();
    EXPECT_TRUE(view->log.empty());
    EXPECT_FALSE(cDropTarget::DropTarget_DataPending());
}

// One delivered file writes two log lines, so three files give 6. A view that interacts gets one
// file, which gives 2.
TEST_F(DropFixture, SeveralFilesAreTakenUnlessTheViewInteracts) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) drag.AddFile(MakeFile(name), FOUR_CC("TEXT"));
    DragAndDrop();
    EXPECT_EQ(view->log.size(), 6u);
    view->log.clear();
    view->interact = true;
    DragAndDrop();
    EXPECT_EQ(view->log.size(), 2u);
}

TEST_F(DropFixture, DragThatLeftTheWindowIsNotDropped) {
    drag.AddFile(MakeFile("a.txt"), FOUR_CC("TEXT"));
    host.trackingHandler(kDragTrackingEnterWindow, &host, host.trackingRefCon, &drag);
    host.trackingHandler(kDragTrackingLeaveWindow, &host, host.trackingRefCon, &drag);
    // Leaving withdraws the acceptance, so the receive that follows finds nothing to do.
    EXPECT_FALSE(target->accepts());
    EXPECT_EQ(host.receiveHandler(&host, host.receiveRefCon, &drag), 0);
    EXPECT_TRUE(view->log.empty());
    // The handlers answer no error even without a drop target.
    EXPECT_EQ(cDropTarget::DropTarget_HandleReceive(&host, nullptr, &drag), 0);
    EXPECT_EQ(cDropTarget::DropTarget_HandleTrackDrag(kDragTrackingEnterWindow, &host, nullptr, &drag), 0);
}

// The target is probed with no data and size 0 first, and gets the 10 bytes only after agreeing. A
// refusal ends at the probe and leaves two messages in the log.
TEST_F(DropFixture, PicturesGoToTheDropTargetWhenItTakesThem) {
    drag.Add().flavors[kPICT] = cScriptedDrag::Bytes("0123456789");
    DragAndDrop();
    EXPECT_EQ(target->entered, (DropTargetStrings{"probe 0 kind 2", "data 10 kind 2"}));

    target->entered.clear();
    target->takesPictures = false;
    cBugCapture bugs;
    DragAndDrop();
    EXPECT_EQ(target->entered, DropTargetStrings{"probe 0 kind 2"});
    EXPECT_TRUE(bugs.contains("DropTarget_HandlePictFlavor - DropTarget_Enter_Imported_Graphic FAILED"));
    EXPECT_TRUE(bugs.contains("DropTarget_Drop - Can't handle Pict Flavor"));
}

// The .Text extension lets the file through and its bytes are read as UTF-8. An extension that is
// not a text one, or a null result string, gives false.
TEST_F(DropFixture, TextFilesAreReadForCells) {
    cStrFileReading reading;
    cFileInfo* text = nullptr;
    cFileInfo* other = nullptr;
    FSRef ref;
    ASSERT_TRUE(FSRef::Make(MakeFile("Notes.Text", "Für alle"), ref));
    text = new cFileInfo(ref);
    ASSERT_TRUE(FSRef::Make(MakeFile("plan.vrl", "x"), ref));
    other = new cFileInfo(ref);
    cStr out;
    EXPECT_TRUE(target->DropTarget_Str_From_TextFile(text, &out));
    EXPECT_EQ(Utf8(out), "Für alle");
    EXPECT_FALSE(target->DropTarget_Str_From_TextFile(other, &out));
    EXPECT_FALSE(target->DropTarget_Str_From_TextFile(text, nullptr));
    DISP_Obj(text);
    DISP_Obj(other);
}

// A drop target that goes away does not leave the buffer naming it.
TEST(DropBuffer, ForgetsADropTargetThatIsGone) {
    auto* target = new cDropTarget(nullptr);
    cDropTarget::mMacDropBuffer.target = target;
    delete target;
    EXPECT_EQ(cDropTarget::mMacDropBuffer.target, nullptr);
    // With no target in the buffer this has to return without delivering.
    cDropTarget::DropTarget_Process_Data();
}

}  // namespace
