// The platform combo box and the drawn choosers in dialogs of the real view-object factory on
// the headless backend: the combo box's parts and places, its arrow choices and arrow keys;
// the owner-drawn menus of the line-size, pattern, arrowhead and bar-style popups, the colour
// popup's picker, and a snapshot of each open menu left for review.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/color/cZOVColor.h"
#include "database/db/cDBMgr.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "document/styles/rBarStyle.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/controls/EditTextView.h"
#include "platform/controls/MenuDefinition.h"
#include "platform/controls/PopupButtonView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cCustomMDEF.h"
#include "platform/layer/cMacComboBox.h"
#include "platform/layer/cMacPopUpMenu.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cArrowPopUp.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cSpinBox.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cWindow.h"

using namespace plat;
using namespace VADIZ;

namespace fs = std::filesystem;

namespace {

// A key as the event loop hands it to the view holding the focus.
OSStatus MacComboAndPopUpsPressKey(View* focus, ULong keyCode, char16_t character) {
    // Builds a 'keyb' event of kind 1 by hand and sends it straight to the focused view's target,
    // so a test needs no queued input or running loop. The view must already sit in a window,
    // since OwnerWindow goes into the event.
    EventHolder e(CreateEvent(FOUR_CC("keyb"), 1));
    e->Set(FOUR_CC("wind"), FOUR_CC("wind"), focus->OwnerWindow());
    e->Set(FOUR_CC("kcod"), FOUR_CC("magn"), keyCode);
    // The one-byte 'kchr' field cannot hold a full UTF-16 unit, so anything from 128 up goes in as
    // '?'. For u'z' both fields carry 'z'; for a unit such as 0x00E9 the byte is '?' while 'kuni'
    // keeps 0x00E9.
    e->Set(FOUR_CC("kchr"), FOUR_CC("TEXT"), char(character < 128 ? character : '?'));
    e->Set(FOUR_CC("kuni"), FOUR_CC("utxt"), character);
    e->Set(FOUR_CC("kmod"), FOUR_CC("magn"), ULong(0));
    return DispatchToTarget(e.get(), focus->Target(), true);
}

// The arrow tests pass character 0 with these codes, so the key code is what tells up from down.
constexpr ULong kUpArrowKey = 126, kDownArrowKey = 125;

// Adds one decision to the recorder: whether the controller claims a combo box click. A test flips
// takeClick to reach both outcomes, while the messages go on being recorded by the base class.
class ComboController : public DialogRecorder {
public:
    bool HandleComboBoxClick(cComboBox*, ULong) override { return takeClick; }
    bool takeClick = false;
};

// The tests' numbers come from this layout: a box 150 wide at (20, 20) with id 26 and three
// entries. The parts' ids follow from it as 26 * 1000 and 26 * 2000.
const char* const kComboDialog = R"(<dialog>
  <paneinfo id="1"><framesize width="300" height="120"/></paneinfo>
  <modal value="false"/>
  <combobox><paneinfo id="26"><framesize width="150" height="19"/><framelocation x="20" y="20"/></paneinfo>
    <strings><string>Alpha</string><string>Beta</string><string>Gamma</string></strings></combobox>
</dialog>)";

// Gives each test a shown dialog with one combo box, plus direct pointers to the box and to the
// platform field inside it. The base fixture is set up first and torn down last, so the dialog
// lives entirely within it.
class MacComboBox : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        controller = new ComboController;
        dialog = MakeDialog(kComboDialog, controller);
        // A fatal assertion in SetUp makes gtest skip the test body, so the bodies may use these
        // pointers without checking them again. TearDown still runs, and resetting an empty dialog
        // pointer does no harm.
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        // The cast yields null both when no pane has id 26 and when the factory made some other
        // class, so the next assertion covers either case.
        combo = dynamic_cast<cMacComboBox*>(dialog->FindPaneByID(26));
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(combo->GetEditText(), nullptr);
        ASSERT_NE(combo->GetPopUpMenu(), nullptr);
        // This cast is unchecked: it relies on the edit part's control being an EditTextView, and
        // the assertion after it catches a null alone.
        field = static_cast<EditTextView*>(ToPlatView(combo->GetEditText()->GetControlRef()));
        ASSERT_NE(field, nullptr);
    }
    void TearDown() override {
        // The combo and field pointers refer to things inside the dialog, so nothing may use them
        // after this.
        dialog.reset();
        PlatformDialogTest::TearDown();
    }
    std::u16string Shown() const { return field->Text(); }

    // Handed to MakeDialog in SetUp and kept here so that tests can read its messages and change
    // its answers; the fixture does not delete it.
    ComboController* controller = nullptr;
    std::unique_ptr<cDialogWindow> dialog;
    cMacComboBox* combo = nullptr;
    EditTextView* field = nullptr;
};

}  // namespace

// Checks the geometry from three sides: the framework's panes, the platform views in the window,
// and the shared entry list. The 24 pixels are the 18 given up to the arrow plus a gap of 6, as
// the test with mGap set to 3 bears out.
TEST_F(MacComboBox, TheFieldIs24PixelsNarrowerAndTheArrowReachesPastTheEdge) {
    cEditText* edit = combo->GetEditText();
    cPopUpMenu* arrow = combo->GetPopUpMenu();
    EXPECT_EQ(edit->GetPaneID(), 26000u);
    EXPECT_EQ(arrow->GetPaneID(), 52000u);
    EXPECT_EQ(edit->GetSuperView(), combo);
    EXPECT_EQ(arrow->GetSuperView(), combo);
    EXPECT_EQ(combo->GetFrameSize().width - edit->GetFrameSize().width, 24);
    // The layout's cross height becomes the platform's height in both parts.
    EXPECT_EQ(edit->GetFrameSize().height, 17);
    const cPoint at = combo->GetPaneInfo().mLocation;
    EXPECT_EQ(edit->GetPaneInfo().mLocation, at);
    // With the box at x = 20 the arrow starts at 20 + 150 - 18 = 152. Being 20 wide it ends at
    // 172, two pixels past the box's own right edge at 170.
    EXPECT_EQ(arrow->GetPaneInfo().mLocation, cPoint(at.x + 150 - 18, at.y));
    EXPECT_EQ(arrow->GetFrameSize().width, 20);
    EXPECT_TRUE(static_cast<PopupButtonView*>(ToPlatView(arrow->GetControlRef()))->ExcludesMarkColumn());
    // The combo box answers with its edit field's control, so code that asks for the box's control
    // gets the text field and not the arrow.
    EXPECT_EQ(combo->GetControlRef(), edit->GetControlRef());
    EXPECT_TRUE(combo->IsVisible());
    EXPECT_TRUE(edit->IsVisible());
    EXPECT_TRUE(arrow->IsVisible());
    // The platform fields sit where the panes are, in the window.
    const HIRect fieldFrame = ToPlatView(edit->GetControlRef())->FrameInWindow();
    const HIRect arrowFrame = ToPlatView(arrow->GetControlRef())->FrameInWindow();
    EXPECT_EQ(fieldFrame.origin.x, 20);
    EXPECT_EQ(fieldFrame.origin.y, 20);
    EXPECT_EQ(fieldFrame.size.width, 126);
    EXPECT_EQ(arrowFrame.origin.x, 20 + 150 - 18);
    EXPECT_EQ(arrowFrame.origin.y, 20);
    // The layout's items are the arrow's list.
    ASSERT_EQ(combo->RawGetStringCount(), 3);
    // Entries count from 1, so 2 is Beta. Delta, added through the combo box, is then read back
    // from the arrow as entry 4, which shows that both work on one list.
    EXPECT_EQ(combo->RawGetString(2), L"Beta");
    EXPECT_TRUE(combo->AddString(L"Delta", 0));
    EXPECT_EQ(arrow->GetString(4), L"Delta");
    // Both parts are drawn in the window; the arrow-only button paints without its text.
    int width = 0, height = 0;
    EXPECT_FALSE(mBackend.Pixels(PlatformOf(*dialog), &width, &height).empty());
}

TEST_F(MacComboBox, AGapOfThreeLeavesTheFieldWider) {
    cComboBox* made = cMacViewObjectFactory::Shared().CreateComboBoxControl();
    auto* box = dynamic_cast<cMacComboBox*>(made);
    ASSERT_NE(box, nullptr);
    box->SetPaneInfo(cPaneInfo(8, cPoint(20, 60), cSize(100, 19), std::wstring(), true, true));
    // The gap has to be set before Create, because the field's width is checked right after it
    // with no later layout step. Here 100 - 18 - 3 leaves 79.
    box->mGap = 3;
    box->PutInside(dialog.get());
    box->Create();
    ASSERT_NE(box->GetEditText(), nullptr);
    EXPECT_EQ(box->GetEditText()->GetFrameSize().width, 100 - 18 - 3);
}

TEST_F(MacComboBox, AChoiceFromTheArrowReplacesTheTypedTextAndSelectsIt) {
    // The focus is given before typing because the test later expects it to stay in the field
    // after a choice from the arrow.
    ASSERT_EQ(SetKeyboardFocus(PlatformOf(*dialog), field, 1), noErr);
    MacComboAndPopUpsPressKey(field, 0, u'z');
    MacComboAndPopUpsPressKey(field, 0, u'z');
    EXPECT_EQ(Shown(), u"zz");
    for (bool take : {false, true}) {
        SCOPED_TRACE(take ? "the controller takes the click" : "nobody takes the click");
        controller->takeClick = take;
        // Cleared on each pass so that the counts below belong to one choice instead of adding up.
        controller->messages.clear();
        // The arrow's platform reports its choice as the generic click.
        cPopUpMenu* arrow = combo->GetPopUpMenu();
        // The value is set before the click is sent, because the click carries no data and the
        // handler must find the chosen entry from the arrow. Entry 2 gives Beta, selected from 0
        // to 4; entry 3 gives Gamma, selected from 0 to 5.
        arrow->SetControlValue(take ? 3 : 2);
        arrow->HandleEvent(arrow, kMsgClick, arrow->GetPaneID(), nullptr);
        EXPECT_EQ(Shown(), take ? u"Gamma" : u"Beta");
        EXPECT_EQ(field->SelectionStart(), 0);
        EXPECT_EQ(field->SelectionEnd(), take ? 5 : 4);
        EXPECT_EQ(PlatformOf(*dialog)->Focus(), field);
        EXPECT_EQ(controller->Count(kMsgComboBoxClick), 1);
        // The modified message follows the click when the controller declines it, and is left out
        // when the controller takes it. The text is replaced in both cases.
        EXPECT_EQ(controller->Count(kMsgComboBoxModified), take ? 0 : 1);
        EXPECT_EQ(combo->GetControlValue(), take ? 3 : 2);
    }
}

// Up shows the entry after the arrow's value, down the one before; the value does not move, so
// pressing twice shows the same entry, and past either end nothing changes.
TEST_F(MacComboBox, ArrowKeysShowTheNeighbouringEntry) {
    ASSERT_EQ(SetKeyboardFocus(PlatformOf(*dialog), field, 1), noErr);
    struct Case {
        const char* what;
        Long value;
        ULong key;
        const char16_t* shown;
    } cases[] = {
        {"up from the first", 1, kUpArrowKey, u"Beta"},
        {"up again shows the same", 1, kUpArrowKey, u"Beta"},
        {"down from the last", 3, kDownArrowKey, u"Beta"},
        {"up from the last changes nothing", 3, kUpArrowKey, u"typed"},
        {"down from the first changes nothing", 1, kDownArrowKey, u"typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets its own starting value, so none depends on the one before. From 1, up
        // looks at entry 2 and shows Beta; from 3, up would need entry 4 of three, so the text
        // stays.
        combo->SetControlValue(c.value);
        // The word "typed" marks the cases where nothing should happen. It is put in after the
        // value is set, so finding it afterwards means the key left the text alone.
        if (std::u16string(c.shown) == u"typed") field->SetText(u"typed");
        MacComboAndPopUpsPressKey(field, c.key, 0);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(combo->GetControlValue(), c.value);
        if (std::u16string(c.shown) != u"typed") {
            EXPECT_EQ(field->SelectionStart(), 0);
            EXPECT_EQ(field->SelectionEnd(), Long(Shown().size()));
        }
    }
}

TEST_F(MacComboBox, ThePartsMessagesBecomeTheComboBoxs) {
    // Creating and showing the dialog may already have sent messages, so the record is emptied
    // before the setup broadcast is counted.
    controller->messages.clear();
    dialog->BroadcastPaneMessage(kMsgSetup, nullptr);
    // The parts' own setups are swallowed: the controller hears of the combo box once.
    EXPECT_EQ(controller->Count(kMsgComboBoxSetup), 1);
    EXPECT_EQ(controller->Count(kMsgEditTextSetup), 0);
    EXPECT_EQ(controller->Count(kMsgPopUpMenuSetup), 0);
    struct Case {
        MessageID in;
        MessageID out;
    } cases[] = {
        {kMsgEditTextGainFocus, kMsgComboBoxGainFocus}, {kMsgEditTextLoseFocus, kMsgComboBoxLoseFocus},
        {kMsgEditTextModified, kMsgComboBoxModified},   {kMsgEditTextReturn, kMsgComboBoxReturn},
        {kMsgEditTextEscape, kMsgComboBoxEscape},       {kMsgEditTextTab, kMsgComboBoxTab},
        {kMsgEditTextClick, kMsgComboBoxClick},
    };
    cEditText* edit = combo->GetEditText();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.in));
        controller->messages.clear();
        // The edit part's message is handed directly to the combo box with the part as its source,
        // the way the part itself would report it.
        combo->HandleEvent(edit, c.in, edit->GetPaneID(), nullptr);
        // Comparing the whole list checks that exactly one message arrives, so a part's message
        // passed on beside the translated one would fail. A click in the text thus gives a click
        // without the modified message that an unclaimed arrow choice brings.
        EXPECT_EQ(controller->messages, std::vector<MessageID>{c.out});
    }
}

namespace {

// Popups 11 and 15 are of the same kind, but floatsize gives 15 a spin box in place of a menu. The
// bar popup's undefined setting adds an entry ahead of the document's styles. Each drawn part
// answers to its popup's id times 1000, such as 11000 for 11.
const char* const kPopUpsDialog = R"(<dialog>
  <paneinfo id="1"><framesize width="360" height="160"/></paneinfo>
  <modal value="false"/>
  <linesizepopup><paneinfo id="11"><framesize width="100" height="19"/><framelocation x="20" y="20"/></paneinfo></linesizepopup>
  <patternpopup><paneinfo id="12"><framesize width="100" height="19"/><framelocation x="140" y="20"/></paneinfo></patternpopup>
  <arrowpopup><paneinfo id="13"><framesize width="100" height="19"/><framelocation x="20" y="60"/></paneinfo></arrowpopup>
  <colorpopup><paneinfo id="14"><framesize width="40" height="19"/><framelocation x="140" y="60"/></paneinfo></colorpopup>
  <linesizepopup><paneinfo id="15"><framesize width="60" height="19"/><framelocation x="200" y="60"/></paneinfo>
    <floatsize value="true"/></linesizepopup>
  <barpopup><paneinfo id="16"><framesize width="100" height="19"/><framelocation x="20" y="100"/></paneinfo>
    <mode value="all"/><undefined value="true"/></barpopup>
</dialog>)";

// A document with three bar styles, current while the dialog is made.
class Document {
public:
    // The object types and the database manager are set up before the database is made, and wDBMgr
    // is used at the end to make that database current.
    Document() {
        RegisterDocumentObjTypes();
        INIT_DBMgr();
        doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
        cDB::initializeNewDB(*doc, nullptr, nullptr);
        DocumentSchema_Build(doc.get());
        doc->VPlnDB_Set_Key_Files_Flds_Rpts();
        const UInt colours[3][3] = {{200, 40, 40}, {40, 140, 40}, {40, 40, 200}};
        for (int k = 0; k < 3; ++k) {
            rBarStyle style;
            // Every part gets its defaults before the colour is copied into the first one; the
            // other order would let the defaults overwrite the colour.
            for (rCOMPONENTPARTDef& part : style.parts) GET_DEFAULT_COMPONENTPARTDef(&part);
            std::memcpy(style.parts[0].bodyAppearance + 16, colours[k], 6);
            style.setKind(k == 1 ? kBarStyle_Milestone : kBarStyle_Bar);
            // The ids are kept in the order the styles are added, so ids[1] is the milestone and
            // the other two are bars. The bar popup test relies on this order.
            ids.push_back(doc->VPlnDB_Add_BarStyle(&style, nullptr, 0, false));
        }
        wDBMgr->DBMgr_Set_CurDB(doc.get());
    }
    // The body of a destructor runs before the members are destroyed, so the manager drops the
    // database while doc still holds it.
    ~Document() { wDBMgr->DBMgr_Forget_DB(doc.get()); }
    ZOV::RetainPointer<cVPlnDB> doc;
    std::vector<UInt> ids;
};

// Sets up the surroundings the popups draw from before the dialog exists: the pattern files first,
// then the current document. TearDown undoes this in reverse, so no popup outlives what it reads.
class MacDrawnPopUps : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        // The fill patterns as the program's bundle holds them.
        mPrevious = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mPatterns);
        document = std::make_unique<Document>();
        controller = new DialogRecorder;
        dialog = MakeDialog(kPopUpsDialog, controller);
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
    }
    void TearDown() override {
        dialog.reset();
        document.reset();
        // The graphics host is global and points at a member of this fixture, so the former one
        // must be put back before the fixture goes away.
        ZOV::GraphicsHost_Set(mPrevious);
        PlatformDialogTest::TearDown();
    }
    template <class T>
    T* Pane(ULong id) {
        // Returns null for an id that is missing as well as for a pane of another class.
        return dynamic_cast<T*>(dialog->FindPaneByID(id));
    }
    void Run() {
        // The quit is queued behind the input a test has already queued, so the loop handles that
        // input first and then returns instead of waiting for more.
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }
    // The part's menu drawn whole, as the open menu shows it, into a window of its frame, and
    // left as a PNG for a person to look at (under the tests' build folder).
    void SnapshotMenu(ULong partID, const std::string& name) {
        // Takes the id of the part, such as 11000, and not that of the popup around it, because
        // the part holds the menu definition.
        auto* part = dynamic_cast<cMacPopUpMenu*>(dialog->FindPaneByID(partID));
        ASSERT_NE(part, nullptr) << name;
        ASSERT_NE(part->GetMenuDefinition(), nullptr) << name;
        MenuDefinition& menu = *part->GetMenuDefinition();
        menu.Revalidate();
        menu.mInitialSelectedItem = 1;
        // The bounds of 4000 by 4000 leave room for the whole menu. If it had to scroll, some
        // items would be missing from the picture and the check of each item would fail, so the
        // assertion below stops early.
        menu.CalculateBounds(MenuBox{0, 0, 4000, 4000}, 40, 40);
        const MenuBox f = menu.Frame();
        ASSERT_FALSE(menu.CanScroll()) << name;
        Window* w = CreateNewWindow(kDocumentWindowClass, 0,
                                    MakeRect(f.left, f.top, f.right - f.left, f.bottom - f.top));
        View* v = new View;
        v->SetFrame(MakeRect(0, 0, f.right - f.left, f.bottom - f.top));
        w->Content()->AddSubview(v);
        // Carries the menu and its selected item to a plain callback, which gets them back through
        // the self pointer. The object is local, so the window must be disposed of before this
        // function returns.
        struct Paint {
            MenuDefinition* menu;
            Long selected;
            static OSStatus Run(EventHandlerCallRef, EventRef e, void* self) {
                ZOV::DrawingContext* dc = nullptr;
                // Without a drawing context there is nothing to paint on, so the event is passed
                // on as not handled.
                if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return eventNotHandledErr;
                auto* p = static_cast<Paint*>(self);
                p->menu->Draw(*dc, p->selected);
                return noErr;
            }
        } paint{&menu, part->GetControlValue()};
        const EventTypeSpec draw{FOUR_CC("cntl"), 4};
        // Installed before the window is shown, so the handler is there for the first drawing.
        InstallEventHandler(v->Target(), Paint::Run, 1, &draw, &paint, nullptr);
        ShowWindow(w);
        const fs::path out = "platform-snapshots";
        fs::create_directories(out);
        EXPECT_TRUE(mBackend.Snapshot(w, (out / (name + ".png")).string())) << name;
        int width = 0, height = 0;
        // The pixels are copied out before the window is disposed of, and the checks below work on
        // that copy.
        const std::vector<uint32_t> pixels = mBackend.Pixels(w, &width, &height);
        DisposeWindow(w);
        // Every item drew something dark: a line, a pattern, an arrow, a bar or a text.
        const Long items = menu.ItemCount();
        for (Long item = 1; item <= items; ++item) {
            SCOPED_TRACE(testing::Message() << name << " item " << item);
            MenuBox r = menu.CalculateItem(item);
            // Item boxes share the coordinates of the menu's frame, while the pixels start at the
            // window's corner. With a frame starting at x = 40, an item at 44 is found at pixel 4.
            r.Offset(-f.left, -f.top);
            size_t dark = 0;
            for (Long y = r.top; y < r.bottom && y < height; ++y)
                for (Long x = r.left; x < r.right && x < width; ++x) {
                    const uint32_t p = pixels[size_t(y * width + x)];
                    // A pixel counts as dark when its three channels add up to less than 384, an
                    // average below 128. Pure red adds up to 255 and counts; white, at 765, does
                    // not.
                    if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 0x80) ++dark;
                }
            EXPECT_GT(dark, 0u);
        }
    }

    ZOV::cFileGraphicsHost mPatterns{std::string(VANTREL_SOURCE_DIR) + "/resources/patterns"};
    // The host in place before SetUp, kept so that TearDown can restore it.
    ZOV::IGraphicsHost* mPrevious = nullptr;
    std::unique_ptr<Document> document;
    DialogRecorder* controller = nullptr;
    std::unique_ptr<cDialogWindow> dialog;
};

}  // namespace

// Item 1 is the hairline, reported as size -1, and each width sits one place further down than its
// number, so size 3 is item 4.
TEST_F(MacDrawnPopUps, TheLineSizeMenuListsTheHairlineAndSixWidths) {
    auto* popup = Pane<cLineSizePopUp>(11);
    ASSERT_NE(popup, nullptr);
    auto* part = dynamic_cast<cMacPopUpMenu*>(popup->GetPopUpPart());
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->GetMenuDefinition(), nullptr);
    EXPECT_EQ(part->GetStringCount(), 7);
    EXPECT_TRUE(part->IsEnabled());
    EXPECT_TRUE(popup->SetLineSize(3));
    EXPECT_EQ(ViewOf(*dialog, 11000)->Value(), 4);
    for (Long item = 1; item <= 7; ++item) {
        SCOPED_TRACE(item);
        bool marked = false;
        part->GetMarkItem(item, marked);
        EXPECT_EQ(marked, item == 4);
    }
    // Choosing item 1 through the menu reports the hairline.
    Window* w = PlatformOf(*dialog);
    const HIRect r = ViewOf(*dialog, 11000)->FrameInWindow();
    const double x = r.origin.x + 30, itemHeight = 17;
    // The menu opens with the current item over the button. From item 4 the mouse goes up three
    // items of 17 pixels, 51 in all, and lets go on item 1. These calls queue the input; Run
    // carries it out.
    mBackend.Press(w, x, r.origin.y + 8);
    mBackend.Drag(w, x, r.origin.y + 8 - 3 * itemHeight);
    mBackend.Release(w, x, r.origin.y + 8 - 3 * itemHeight);
    Run();
    EXPECT_EQ(part->GetControlValue(), 1);
    EXPECT_EQ(popup->GetLineSize(), -1);
    EXPECT_EQ(controller->Count(kMsgLineSizePopUpClick), 1);
}

TEST_F(MacDrawnPopUps, TheFloatSizeSpinBoxShowsPoints) {
    auto* popup = Pane<cLineSizePopUp>(15);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->GetSpinPart(), nullptr);
    EXPECT_EQ(popup->GetFrameSize().height, 13);
    // The size is held in hundredths of a point here, so 150 is shown as 1.50.
    EXPECT_TRUE(popup->SetLineSize(150));
    std::wstring shown;
    popup->GetSpinPart()->GetDescriptor(shown);
    EXPECT_EQ(shown, L"1.50");
}

namespace {

// The headless backend as the program's colour picker, as the platform installs its own.
class BackendPicker : public IColorPickerHost {
public:
    // Registers itself as the global picker for as long as it lives and clears the slot when
    // destroyed. It keeps a reference to the backend, so it must not outlive it.
    explicit BackendPicker(HeadlessBackend& backend) : mBackend(backend) { ColorPickerHost_Set(this); }
    ~BackendPicker() override { ColorPickerHost_Set(nullptr); }
    bool PickColor(const RGBColor& initial, const char* prompt, RGBColor* chosen) override {
        return mBackend.PickColor(initial, prompt, chosen);
    }

private:
    HeadlessBackend& mBackend;
};

}  // namespace

TEST_F(MacDrawnPopUps, TheColourPopUpShowsThePickerOnAClick) {
    BackendPicker picker(mBackend);
    auto* popup = Pane<cColorPopUp>(14);
    ASSERT_NE(popup, nullptr);
    // The order matters: the first pass stores a colour, and the cancelled pass must leave that
    // same colour in place.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "chosen");
        if (cancel)
            mBackend.AnswerColor(std::nullopt);
        else
            mBackend.AnswerColor(RGBColor{0, 0x8000, 0xFFFF});
        ClickPane(*dialog, 14000);
        Run();
        EXPECT_EQ(popup->GetColor(), cZOVColor(0, 0x8000, 0xFFFF, true));
        // The record is not cleared between passes, so a total of 2 means that a cancelled picker
        // still reports its click.
        EXPECT_EQ(controller->Count(kMsgColorPopUpClick), cancel ? 2 : 1);
    }
}

TEST_F(MacDrawnPopUps, TheBarPopUpListsTheDocumentsStyles) {
    auto* popup = Pane<cBarPopUp>(16);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetDocument(), document->doc.get());
    ASSERT_NE(popup->GetPart(), nullptr);
    // Menu places count from 1 and the first is the undefined entry with id 0, so style k sits at
    // place k + 2: three styles fill places 2 to 4.
    std::map<Long, UInt> expected{{1, 0}};
    for (size_t k = 0; k < document->ids.size(); ++k) expected[Long(k + 2)] = document->ids[k];
    EXPECT_EQ(popup->GetStyleMap(), expected);
    EXPECT_EQ(popup->GetPart()->GetStringCount(), 4);
    // The popup takes a style's id while its part takes a menu place. The second style, ids[1], is
    // therefore place 3.
    EXPECT_TRUE(popup->SetControlValue(document->ids[1]));
    EXPECT_EQ(popup->GetPart()->GetControlValue(), 3);
}

// Each open menu drawn by its popup, for a person to look at (under the tests' build folder).
TEST_F(MacDrawnPopUps, EachOpenMenuIsLeftAsASnapshot) {
    // Each popup gets a choice first, because SnapshotMenu draws the menu with the part's current
    // value as the selected item.
    Pane<cLineSizePopUp>(11)->SetLineSize(2);
    Pane<cPatternPopUp>(12)->SetColor(cZOVColor::red);
    Pane<cPatternPopUp>(12)->SetPatID(0);
    auto* arrows = Pane<cArrowPopUp>(13);
    arrows->Set_ArrowType(1);
    arrows->SetFillColor(cZOVColor::blue);
    Pane<cBarPopUp>(16)->SetControlValue(document->ids[0]);
    SnapshotMenu(11000, "linesize-menu");
    SnapshotMenu(12000, "pattern-menu");
    SnapshotMenu(13000, "arrowhead-menu");
    SnapshotMenu(16000, "barstyle-menu");
    const fs::path out = "platform-snapshots";
    // The folder was made by the SnapshotMenu calls above, so this picture of the closed popups
    // comes last.
    EXPECT_TRUE(mBackend.Snapshot(PlatformOf(*dialog), (out / "drawn-popups.png").string()));
}
