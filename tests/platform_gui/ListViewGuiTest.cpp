// A list view in a real window of the GTK backend: a click on the server's mouse over an edit
// cell opens the in-place editor over it, and a screenshot of the list with the open editor is
// left for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/clip/Scrap.h"
#include "core/mem/cHdl.h"
#include "core/text/cDialogStrings.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/cMacListView.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "ui/control/cEditText.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using namespace plat;
using namespace VADIZ;

// Builds a dialog with a list from an XML layout and drives it through the X server and the
// desktop's clipboard. The parser makes the dialog, a Rows helper supplies the cells, and Create
// and Show put it on the screen. Input sent through XServer arrives as events, which the tests
// must dispatch themselves because no application loop is running. SetUp installs the backend,
// resources and hosts that the dialog depends on, and TearDown takes them away once the windows
// are gone.
constexpr unsigned long kListViewGrey = 0xEEEEEE;

const char* const kListViewLayout = R"(<resource type="dialog" id="79" version="1"><dialog>
  <paneinfo id="1" descriptor="List With Editor"><framesize width="360" height="200"/></paneinfo>
  <modal value="false"/>
  <listview><paneinfo id="50"><framesize width="320" height="131"/><framelocation x="20" y="16"/></paneinfo>
    <columns><column type="edit" title="Task" width="150"/><column type="checkbox" title="Done" width="50"/>
      <column type="static" title="Note" width="0"/></columns></listview>
</dialog></resource>)";

// The list's source of cells: it is asked for the number of rows once and for each cell by row and
// column, both counted from 1.
class Rows : public cPaneHelper {
public:
    bool HandleListViewSetup(cListView* list, ULong) override {
        list->SetNumberRows(5, true);
        return true;
    }
    bool HandleListViewItemGet(cListView*, ULong, cListViewItem& item) override {
        static const wchar_t* const names[] = {L"Design", L"Build", L"Test", L"Ship", L"Review"};
        // Row 2 reads index 1, "Build", the text the click test expects. The remainder keeps the
        // index inside the table for later rows: row 6 gives "Design" again.
        if (item.mColumn == 1) item.mText = names[(item.mRow - 1) % 5];
        // Odd rows get the value 2 and even rows 8, so neighbouring checkboxes differ.
        if (item.mColumn == 2) item.mValue = item.mRow % 2 ? 2 : 8;
        if (item.mColumn == 3) item.mText = L"Week " + std::to_wstring(item.mRow);
        return true;
    }
};

class ListViewGui : public testing::Test {
protected:
    // The backend comes before anything that makes a window, and the resources and hosts before a
    // dialog is parsed.
    void SetUp() override {
        ResetEventLoop();
        mBackend = MakeGtkBackend();
        // No backend can be made without a display, and the rest of the set-up would have nothing
        // to run on.
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
        RegisterUIElements();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp.UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        ViewObjectFactoryHost_Set(&cMacViewObjectFactory::Shared());
    }
    void TearDown() override {
        // The dialog goes first, then whatever windows are left. The backend is taken away last,
        // because disposing of windows and pumping still use it.
        mDialog.reset();
        for (Window* w : WindowList()) DisposeWindow(w);
        Pump(10);
        ViewObjectFactoryHost_Set(nullptr);
        DialogStringsHost_Set(nullptr);
        ResetEventLoop();
        SetBackend(nullptr);
    }
    // Gives the backend up to 0.02 seconds a turn to take in input, so 300 turns last about six
    // seconds at most. Unlike DispatchOne, it sends no event on to a target.
    void Pump(int turns) {
        for (int i = 0; i < turns; ++i) mBackend->WaitForInput(0.02);
    }
    // Waits up to 0.05 seconds for one event. The event is taken off the queue, so it has to be
    // released here after it was sent.
    void DispatchOne() {
        EventRef e = nullptr;
        if (ReceiveNextEvent(0, nullptr, 0.05, true, &e) != noErr || !e) return;
        SendEventToEventTarget(e, GetEventDispatcherTarget());
        ReleaseEvent(e);
    }
    Window* Platform() const { return ToPlatWindow(mDialog->GetWindowRef()); }

    IBackend* mBackend = nullptr;
    XServer mX;
    cUApp mApp;
    cResDialogStrings mStrings;
    std::unique_ptr<cDialogWindow> mDialog;
};

TEST_F(ListViewGui, AClickOpensTheEditorOverTheCell) {
    cResourceParser parser;
    const std::string xml = kListViewLayout;
    IXMLResource* object = parser.ReadBuffer(xml.data(), ULong(xml.size()), L"dialog");
    // A resource of another kind turns into null here and fails the check below.
    mDialog.reset(dynamic_cast<cDialogWindow*>(object));
    ASSERT_NE(mDialog, nullptr);
    auto* strings = new cDialogStrings;
    for (auto table : {cDialogStrings::kStrings, cDialogStrings::kTooltips, cDialogStrings::kBalloons})
        strings->AddTable(table);
    mDialog->SetDialogStrings(strings);
    // Attached before Create, so that the helper is there when the list asks for its rows.
    mDialog->AttachPaneHelper(new Rows);
    mDialog->Create();
    mDialog->Show();
    auto* list = dynamic_cast<cMacListView*>(mDialog->FindPaneByID(50));
    ASSERT_NE(list, nullptr);
    // Fills in the rows if the helper's set-up did not reach the list.
    if (list->GetRowCount() == 0) list->SetNumberRows(5, true);
    Window* w = Platform();
    // Moved before the content bounds are read, since every screen point below is reckoned from
    // them.
    MoveWindowStructure(w, 140, 100);
    const HIRect content = w->ContentBounds();
    // Waits for two things: the server knows the window, and a pixel just inside its corner has
    // the dialog's grey, so it has been painted as well.
    for (int i = 0;
         i < 300 && !(mX.FindTopLevel("List With Editor") &&
                      mX.PixelAt(int(content.origin.x) + 4, int(content.origin.y) + 4) == kListViewGrey);
         ++i)
        Pump(1);
    ASSERT_NE(mX.FindTopLevel("List With Editor"), 0u);

    // Row 2, column 1, relative to the list; the view's and the window's origins are added below
    // to get a point on the screen. With content at x 140, the list at 20 and a cell from 0 to
    // 150, the click lands at 235.
    const cRect cell = list->GetItemRect(2, 1);
    const HIRect v = ToPlatView(list->GetControlRef())->FrameInWindow();
    const int x = int(content.origin.x + v.origin.x + (cell.left + cell.right) / 2);
    const int y = int(content.origin.y + v.origin.y + (cell.top + cell.bottom) / 2);
    mX.Click(x, y);
    // The click comes back from the server as events, so they are dispatched one at a time until
    // the editor appears, for about ten seconds at most.
    for (int i = 0; i < 200 && !list->EditOverlay(); ++i) DispatchOne();
    ASSERT_NE(list->EditOverlay(), nullptr) << "no editor opened over the cell";
    std::wstring text;
    list->EditOverlay()->GetDescriptor(text);
    EXPECT_EQ(text, L"Build");
    // Lets the open editor paint before the picture is taken.
    Pump(20);

    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const std::string shot = std::string(VANTREL_SCREENSHOT_DIR) + "/list-with-open-editor.png";
    const size_t colours = mX.Screenshot(shot, int(content.origin.x), int(content.origin.y),
                                         int(content.size.width), int(content.size.height));
    EXPECT_GE(colours, 8u) << "the screenshot shows too few colours";
}

// The work-calendar panel's private kinds on the desktop's clipboard: readable by the program
// while it owns the clipboard, gone once another text is copied.
TEST_F(ListViewGui, PrivateClipboardKindsStayWithTheProgram) {
    // Gives kind 11 its four-letter code before anything is put on the clipboard under that
    // number.
    mApp.UApp_Set_ScrapType(11, FOUR_CC("WrkC"));
    IPasteboard* board = mBackend->Clipboard();
    ASSERT_NE(board, nullptr);
    const char bytes[] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(EMPTY_SCRAP(board));
    ASSERT_TRUE(PUT_SCRAP(11, bytes, Long(sizeof bytes), board));
    Pump(5);
    EXPECT_TRUE(FIND_SCRAP(11, board));
    char* read = nullptr;
    Long size = 0;
    // GET_SCRAP hands over a new block with the bytes, which the test must free with DISP_HDL.
    ASSERT_TRUE(GET_SCRAP(11, &read, &size, board));
    EXPECT_EQ(size, Long(sizeof bytes));
    EXPECT_EQ(std::memcmp(read, bytes, sizeof bytes), 0);
    DISP_HDL(read);
    const char16_t text[] = u"other";
    mApp.UApp_Set_ScrapType(1, FOUR_CC("utxt"));
    ASSERT_TRUE(EMPTY_SCRAP(board));
    // The array is 12 bytes, five characters and the closing zero at two bytes each; taking off 2
    // leaves the 10 bytes of the text.
    ASSERT_TRUE(PUT_SCRAP(1, text, Long(sizeof text - 2), board));
    // Emptying the clipboard for the new text took the private kind with it.
    EXPECT_FALSE(FIND_SCRAP(11, board));
}

}  // namespace
