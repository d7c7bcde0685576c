// Drags of other programs over a document window's host view reach the editor's drop target:
// files, text and a browser's web link (address and title), at the point under the pointer in
// the editor's coordinates; a window without a drop target takes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "UtilViewSupport.h"
#include "core/text/cStr.h"
#include "platform/core/Drag.h"
#include "storage/file/cFileInfo.h"
#include "support/PlatformTestSupport.h"
#include "support/TempDir.h"
#include "viewengine/drop/cDropTarget.h"

using namespace plat;

namespace {

// The editor notes what its drop target hands it.
class UtilViewDropTest_Util : public RecordingUtil {
public:
    using RecordingUtil::RecordingUtil;
    // Runs once for each file of a drag, so a drop of two files leaves two entries in order. The
    // path is asked for in POSIX style so that it compares equal to the path the test wrote.
    void Util_Drop_Import(cFileInfo* file, Int kind, Point p) override {
        cStr path;
        file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        std::string utf8;
        path.Str_Get_UTF8string(utf8);
        drops.push_back("file " + utf8 + " kind " + std::to_string(kind) + At(p));
    }
    // The web address and title don't come as arguments: they are taken from cDropTarget while
    // this call runs. With plain text there is nothing to take, so the entry has no link part.
    void Util_Drop_Import_MoveStr(cStr* text, Point p) override {
        std::string utf8, address, title;
        text->Str_Get_UTF8string(utf8);
        cStr a, t;
        std::string link;
        if (cDropTarget::DropTarget_Take_WebURL(&a, &t)) {
            a.Str_Get_UTF8string(address);
            t.Str_Get_UTF8string(title);
            link = " link " + address + " (" + title + ")";
        }
        drops.push_back("text " + utf8 + link + At(p));
    }
    // Writes h before v, that is x before y, the order in which the tests give their points to
    // DragAndDrop.
    static std::string At(Point p) { return " at " + std::to_string(p.h) + "," + std::to_string(p.v); }
    std::vector<std::string> drops;
};

// Builds its own window instead of calling Make, because the editor has to be the drop-recording
// one. The fixture's util therefore stays null here, and tests go through editor.
class UtilViewDropTest : public PlatformTest, protected UtilViewFixture {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        window = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                 MakeRect(kWindowX, kWindowY, 320, 220));
        host = TUtilView::Create();
        window->Content()->AddSubview(host->GetHIObject());
        host->GetHIObject()->SetFrame(MakeRect(kViewX, kViewY, 240, 160));
        editor = new UtilViewDropTest_Util(*host);
        host->setCurrentUtil(editor);
        // Gives up the creator's reference once the host has the editor; the pointer is still used
        // afterwards and relies on the host keeping the editor alive.
        editor->release();
        ShowWindow(window);
        SelectWindow(window);
        editor->Util_Build_DropTarget(new cDropTarget(editor));
    }
    // The global point of a point of the host view.
    static HIPoint Global(double x, double y) { return {kWindowX + kViewX + x, kWindowY + kViewY + y}; }
    // The drag moves over the view to the point and is dropped there.
    OSStatus DragAndDrop(Drag& drag, double x, double y, void (*data)(Drag&)) {
        // Two moves come before the drop, the first 10 to the left and above. The data is added
        // only after them, so while moving the drag has just the two flags from its constructor to
        // show what it carries.
        TrackDrag(&drag, window, Global(x - 10, y - 10), 0);
        TrackDrag(&drag, window, Global(x, y), 0);
        data(drag);
        return DropDrag(&drag, window, Global(x, y));
    }
    UtilViewDropTest_Util* editor = nullptr;
};

TEST_F(UtilViewDropTest, FilesTextAndWebLinksReachTheEditorAtThePointer) {
    // Static because the lambdas below are passed as plain function pointers and so can't capture:
    // they can name these variables only if they have static storage.
    static testsupport::TempDir dir{"vantrel-utilviewdrop"};
    static std::string notes, plan;
    notes = dir / "notes.txt";
    plan = dir / "plan.mpx";
    // Each temporary stream closes at the end of its statement, so both files are complete on disk
    // before the drag begins.
    std::ofstream(notes) << "notes";
    std::ofstream(plan) << "plan";
    Drag files(true, false);
    EXPECT_EQ(DragAndDrop(files, 30, 40,
                          [](Drag& d) {
                              d.AddFile(notes, "file://" + notes);
                              d.AddFile(plan, "file://" + plan);
                          }),
              noErr);
    Drag text(false, true);
    EXPECT_EQ(DragAndDrop(text, 50, 60, [](Drag& d) { d.SetText(u"Pour the foundation"); }), noErr);
    Drag link(false, true);
    EXPECT_EQ(DragAndDrop(link, 70, 20,
                          [](Drag& d) {
                              // UTF-16 text with the address and the title separated by a line
                              // feed. The length is in bytes and leaves out the terminating null,
                              // which would otherwise count as part of the title.
                              const char16_t moz[] = u"https://example.org/plan\nProject Plan";
                              for (WebLink& l : WebLinksFromMozURL(reinterpret_cast<const char*>(moz),
                                                                   sizeof moz - sizeof(char16_t)))
                                  d.AddWebLink(std::move(l));
                          }),
              noErr);
    // The two files differ in kind: the .txt arrives as 2, the .mpx as NilI. For the link, the
    // text itself is the address, and the title comes only through the taken link.
    EXPECT_EQ(editor->drops,
              (std::vector<std::string>{
                  "file " + notes + " kind 2 at 30,40",
                  "file " + plan + " kind " + std::to_string(NilI) + " at 30,40",
                  "text Pour the foundation at 50,60",
                  "text https://example.org/plan link https://example.org/plan (Project Plan) at 70,20",
              }));
}

TEST_F(UtilViewDropTest, WithoutADropTargetNothingIsTaken) {
    editor->Util_Disp_DropTarget();
    Drag text(false, true);
    EXPECT_FALSE(TrackDrag(&text, window, Global(30, 30), 0));
    // The text is supplied all the same, so the refusal comes from the removed drop target and not
    // from an empty drag.
    EXPECT_EQ(DragAndDrop(text, 30, 30, [](Drag& d) { d.SetText(u"ignored"); }), dragNotAcceptedErr);
    EXPECT_TRUE(editor->drops.empty());
}

}  // namespace
