// A toolbar world for tests: item classes registered under test identifiers (objects standing
// for the items are TObjects, as the program's are), a toolbar delegate that answers the default
// and allowed identifiers and makes items, a window that records the commands reaching it, and
// preferences in a private settings folder; the shipped resources give the toolbar its texts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "graphics/color/cColor.h"
#include "graphics/image/cImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "platform/controls/PushButtonView.h"
#include "platform/controls/ToolbarView.h"
#include "platform/core/CFType.h"
#include "platform/core/HIObject.h"
#include "platform/core/Preferences.h"
#include "platform/core/Toolbar.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TObject.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "support/PlatformTestSupport.h"

namespace tbtest {

using namespace plat;

inline const std::string kPrefix = "org.vantrel.test.toolbar.";
inline const std::string kOpen = kPrefix + "open";
inline const std::string kSave = kPrefix + "save";
inline const std::string kViews = kPrefix + "views";
inline const std::string kPlain = kPrefix + "plain";
// SetUp puts this among the allowed identifiers but registers no class for it, so the delegate's
// create handler answers eventNotHandledErr and a toolbar asked for it gets no item.
inline const std::string kBroken = kPrefix + "broken";

// What an item class does, by identifier.
struct ItemBehaviour {
    std::u16string label;
    // Zero means no command: Initialize then leaves the item's command ID untouched.
    ULong command = 0;
    // Answers perform action itself.
    bool handlesAction = false;
    // Makes a custom view of this size (none when empty), with these constraints.
    HISize view, minSize, maxSize;
    bool labelDisabledInIconMode = false;
    bool withMenu = false;
    // The icon's colour parts, each from 0 to 1. Initialize makes an icon only when their sum is
    // above zero, so plain black cannot be asked for: it reads as no icon.
    float red = 0, green = 0, blue = 0;
    // The data the item keeps in the saved configuration; none when empty.
    std::u16string persistent;
};

// One map serves every source file that includes this header, since the static sits in an inline
// function. Indexing with an unknown identifier adds an empty behaviour rather than failing, and
// references to existing entries stay valid when others are added.
inline std::map<std::string, ItemBehaviour>& Behaviours() {
    static std::map<std::string, ItemBehaviour> behaviours;
    return behaviours;
}

// What the item objects saw.
struct Log {
    // Identifiers of the items that performed their own action, in order. Items with handlesAction
    // false leave no trace here.
    std::vector<std::string> actions;
    std::vector<ULong> menuCommands;
    // Item objects constructed and not yet destroyed. TearDown expects zero, so an object that
    // outlives its item fails the test that made it.
    Long live = 0;
};
inline Log& TheLog() {
    static Log log;
    return log;
}

// Draws a rounded square on a 32 by 32 bitmap, leaving a margin of 2 on each side. The caller gets
// a reference it must let go; the result is null when drawing cannot begin.
inline ZOV::cImage* SquareIcon(float r, float g, float b) {
    // The context keeps a reference to its colour: a shared one, let go after the context.
    auto* colour = new ZOV::cColor(r, g, b, 1);
    ZOV::cImage* image = nullptr;
    {
        ZOV::BitmapQuartzDrawingContext bitmap(ZOV::Rectangle(0, 0, 32, 32), nullptr);
        if (bitmap.beginDrawing()) {
            bitmap.setColor(*colour);
            bitmap.fillRoundedRectangle(ZOV::Rectangle(2, 2, 30, 30), 6);
            bitmap.finishDrawing();
            image = bitmap.copyDrawnImage();
        }
    }
    DISP_Obj(colour);
    return image;
}

// One class stands behind every registered test identifier. It holds no settings of its own but
// looks them up by its item's identifier, so a test changes an item by editing Behaviours().
class TestItem : public TObject {
public:
    static OSStatus Construct(View* peer, TObject** out) {
        *out = new TestItem(peer);
        return noErr;
    }
    explicit TestItem(View* peer) : TObject(peer) {
        ++TheLog().live;
        // The count passed to RegisterForEvents must match this table. An event missing here never
        // reaches the branches of HandleEvent through this registration.
        static const EventTypeSpec kTypes[] = {{kEventClassToolbarItem, kEventToolbarItemPerformAction},
                                               {kEventClassToolbarItem, kEventToolbarItemCreateCustomView},
                                               {kEventClassToolbarItem, kEventToolbarItemGetPersistentData},
                                               {FOUR_CC("cmds"), 1}};
        RegisterForEvents(4, kTypes);
    }
    ~TestItem() override { --TheLog().live; }
    // The cast is unchecked, so this class may be registered only under a base that leads to the
    // toolbar item class, such as kHIToolbarItemClassID itself or kOpen.
    ToolbarItem* Item() const { return static_cast<ToolbarItem*>(GetHIObject()); }
    // Looked up afresh on each call, so a change made after the item exists affects its later
    // events, though not the label, icon or menu already set in Initialize.
    const ItemBehaviour& MyBehaviour() const { return Behaviours()[Item()->Identifier()]; }

    // Runs once the item knows its identifier, because MyBehaviour depends on it. The help texts
    // derive from the label: "Open" gives "Open tip" and "Open long help".
    OSStatus Initialize(TCarbonEvent&) override {
        const ItemBehaviour& s = MyBehaviour();
        Item()->SetLabel(s.label);
        Item()->SetHelpText(s.label + u" tip", s.label + u" long help");
        if (s.command) Item()->SetCommandID(s.command);
        if (s.red + s.green + s.blue > 0) {
            ZOV::cImage* icon = SquareIcon(s.red, s.green, s.blue);
            Item()->SetIcon(icon);
            // SquareIcon handed over a reference, which is given up here once the item has been
            // given the icon.
            DISP_Obj(icon);
        }
        if (s.labelDisabledInIconMode) Item()->ChangeAttributes(kHIToolbarItemLabelDisabledInIconMode, 0);
        if (s.withMenu) {
            MenuRef menu = nullptr;
            // The menu ID is how a test scripts a choice in this menu: answering with -12345 and
            // row 1 picks "First", and 'frst' then lands in menuCommands.
            CreateNewMenu(-12345, 0, &menu);
            InsertMenuItemText(menu, u"First", 0xFFFF, 0, FOUR_CC("frst"));
            InsertMenuItemText(menu, u"Second", 0xFFFF, 0, FOUR_CC("secd"));
            Item()->SetMenu(menu);
            ReleaseMenu(menu);
        }
        return noErr;
    }
    // Each branch either deals with its event or returns eventNotHandledErr, which leaves the
    // toolbar to go on by itself. Events matching no branch go to the base class.
    OSStatus HandleEvent(EventHandlerCallRef callRef, TCarbonEvent& event) override {
        const ItemBehaviour& s = MyBehaviour();
        if (event.GetClass() == kEventClassToolbarItem && event.GetKind() == kEventToolbarItemPerformAction) {
            // Declining is what lets the item's command be sent instead. Open declines, so
            // choosing it puts 'open' in the window's recorded commands; Save accepts and is
            // logged in actions.
            if (!s.handlesAction) return eventNotHandledErr;
            TheLog().actions.push_back(Item()->Identifier());
            return noErr;
        }
        if (event.GetClass() == kEventClassToolbarItem &&
            event.GetKind() == kEventToolbarItemGetPersistentData) {
            if (s.persistent.empty()) return eventNotHandledErr;
            // The toolbar takes the new string's one reference.
            CFTypeRef data = new CFString(s.persistent);
            event.GetEventRef()->Set(kEventParamToolbarItemConfigData, typeCFTypeRef, data);
            return noErr;
        }
        if (event.GetClass() == kEventClassToolbarItem &&
            event.GetKind() == kEventToolbarItemCreateCustomView) {
            // An empty size means the item has no custom view. Of the four items made in SetUp,
            // only Views, at 60 by 24, gets past this line.
            if (s.view.width <= 0) return eventNotHandledErr;
            auto* button = new PushButtonView(PushButtonView::kBevel);
            button->SetTitle(u"V");
            button->SetFrame(MakeRect(0, 0, s.view.width, s.view.height));
            mView = button;
            static const EventTypeSpec kSize{FOUR_CC("cntl"), 105};
            // The handler gets this object as its user data, so the object must still exist
            // whenever the button is asked for its constraints.
            InstallEventHandler(button->Target(), SizeConstraints, 1, &kSize, this, nullptr);
            View* v = button;
            // The parameter is copied as raw bytes and read back as a View pointer, so the address
            // passed must be that of a View*, not of the PushButtonView* above.
            event.SetParameter(FOUR_CC("----"), FOUR_CC("ctrl"), sizeof v, &v);
            return noErr;
        }
        if (event.GetClass() == FOUR_CC("cmds")) {
            HICommandExtended command;
            event.GetParameter(FOUR_CC("----"), command);
            TheLog().menuCommands.push_back(command.commandID);
            return noErr;
        }
        return TObject::HandleEvent(callRef, event);
    }
    // Answers the smallest and largest size of the custom view. For Views these are 20 by 10 and
    // 44 by 32, so its width of 60 is held to 44 while its height of 24 stays.
    static OSStatus SizeConstraints(EventHandlerCallRef, EventRef e, void* self) {
        const ItemBehaviour& s = static_cast<TestItem*>(self)->MyBehaviour();
        e->Set(FOUR_CC("mnsz"), FOUR_CC("hisz"), s.minSize);
        e->Set(FOUR_CC("mxsz"), FOUR_CC("hisz"), s.maxSize);
        return noErr;
    }
    View* mView = nullptr;
};

// Answers the toolbar's questions; makes items of the registered classes only.
struct Delegate {
    std::vector<std::string> defaults, allowed;
    // Counts only items really handed over, so a refused or unregistered identifier leaves it
    // alone. A test can see from zero that a toolbar has not asked for items yet.
    Long created = 0;

    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* user) {
        auto* d = static_cast<Delegate*>(user);
        std::vector<std::string>* array = nullptr;
        switch (e->Kind()) {
        case kEventToolbarGetDefaultIdentifiers:
        case kEventToolbarGetAllowedIdentifiers:
            // The event carries a pointer to the toolbar's own list, and the identifiers are
            // appended to it in place, in the delegate's order.
            if (e->Get(kEventParamMutableArray, typeStringVector, array) != noErr || !array) return paramErr;
            for (const std::string& id : e->Kind() == 1 ? d->defaults : d->allowed) array->push_back(id);
            return noErr;
        case kEventToolbarCreateItemWithIdentifier: {
            std::string id;
            if (GetEventParameterString(e, kEventParamToolbarItemIdentifier, id) != noErr) return paramErr;
            // Refusing here keeps an unknown identifier from reaching HIObjectCreate, and leaves
            // the toolbar to deal with it, as with its system identifiers.
            if (!HIObjectIsRegistered(id)) return eventNotHandledErr;
            EventHolder init(TObject::CreateInitializationEvent());
            SetEventParameterString(init.get(), kEventParamToolbarItemIdentifier, id);
            init->Set(kEventParamAttributes, FOUR_CC("magn"), ULong(0));
            View* view = HIObjectCreate(id, init.get());
            // Null both when nothing was created and when the class makes a view that is not a
            // toolbar item. Such a view has no other owner yet, so it is deleted below.
            auto* item = dynamic_cast<ToolbarItem*>(view);
            if (!item) {
                delete view;
                return eventNotHandledErr;
            }
            ++d->created;
            e->Set(kEventParamToolbarItem, typeHIToolbarItemRef, item);
            return noErr;
        }
        default:
            return eventNotHandledErr;
        }
    }
    // The handler keeps a plain pointer to this delegate, so it must outlive the toolbar. In the
    // fixture it does: TearDown releases the toolbars before the members go.
    void InstallOn(Toolbar* t) {
        static const EventTypeSpec kTypes[] = {{kEventClassToolbar, kEventToolbarGetDefaultIdentifiers},
                                               {kEventClassToolbar, kEventToolbarGetAllowedIdentifiers},
                                               {kEventClassToolbar, kEventToolbarCreateItemWithIdentifier}};
        InstallEventHandler(t->Target(), Handle, 3, kTypes, this, nullptr);
    }
};

class ToolbarTest : public PlatformTest {
protected:
    // Order matters: the private settings folder is in the environment before Preferences is
    // reset, so that what is read next comes from there, and the behaviours are filled before any
    // item can be made.
    void SetUp() override {
        PlatformTest::SetUp();
        mApp = std::make_unique<cUApp>();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp->UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&mStrings);
        // The process number and the test's name keep tests running at the same time out of each
        // other's settings.
        mDir = std::filesystem::temp_directory_path() /
               ("vantrel-toolbar-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mDir / "config");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // An unset variable and an empty one are both kept as an empty string, and TearDown unsets
        // the variable in either case.
        mOldConfig = old ? old : "";
        ::setenv("XDG_CONFIG_HOME", (mDir / "config").c_str(), 1);
        Preferences::Reset();
        SharedPanels::Reset();
        TheLog() = Log{};
        Behaviours().clear();
        // The values go by position: label, command, handlesAction, the view size with its minimum
        // and maximum, labelDisabledInIconMode, withMenu, three colour parts, persistent data. A
        // field added to the struct shifts whatever follows it here.
        Behaviours()[kOpen] =
            ItemBehaviour{u"Open", FOUR_CC("open"), false, {}, {}, {}, false, false, 0.2f, 0.4f, 0.9f, {}};
        Behaviours()[kSave] =
            ItemBehaviour{u"Save", FOUR_CC("save"), true, {}, {}, {}, false, false, 0.2f, 0.7f, 0.3f, {}};
        Behaviours()[kViews] = ItemBehaviour{
            u"Views", FOUR_CC("view"), false, {60, 24}, {20, 10}, {44, 32}, true, true, 0, 0, 0, {}};
        Behaviours()[kPlain] =
            ItemBehaviour{u"Plain", 0, false, {}, {}, {}, false, true, 0.8f, 0.3f, 0.2f, {}};
        for (const std::string& id : {kOpen, kSave, kViews, kPlain})
            TObject::RegisterSubclass(id, kHIToolbarItemClassID, TestItem::Construct);
        // Six items, the number several tests count on. The flexible space before Plain is what
        // pushes Plain to the right edge of a wide strip.
        mDelegate.defaults = {
            kOpen, kSave, kHIToolbarSeparatorIdentifier, kViews, kHIToolbarFlexibleSpaceIdentifier, kPlain};
        mDelegate.allowed = {kSave,
                             kOpen,
                             kBroken,
                             kViews,
                             kPlain,
                             kHIToolbarSpaceIdentifier,
                             kHIToolbarSeparatorIdentifier,
                             kHIToolbarFlexibleSpaceIdentifier,
                             kHIToolbarPrintItemIdentifier,
                             kHIToolbarFontsItemIdentifier,
                             kHIToolbarCustomizeIdentifier};
    }
    // Windows go first, then the toolbars, and only then are the live objects counted, since items
    // still held by a toolbar would be counted as left over.
    void TearDown() override {
        for (Window* w : WindowList()) DisposeWindow(w);
        for (Toolbar* t : mToolbars) t->Release();
        mToolbars.clear();
        EXPECT_EQ(TheLog().live, 0) << "every item object goes with its item";
        Preferences::Reset();
        if (mOldConfig.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", mOldConfig.c_str(), 1);
        std::filesystem::remove_all(mDir);
        PlatformTest::TearDown();
        // The host was given a plain pointer to mStrings, which goes with the fixture, so the
        // pointer is cleared first.
        DialogStringsHost_Set(nullptr);
        mApp.reset();
    }
    // A toolbar answered by the delegate (released at the end).
    Toolbar* MakeToolbar(ULong attributes = kHIToolbarAutoSavesConfig | kHIToolbarIsConfigurable,
                         const std::string& identifier = "org.vantrel.test.toolbar") {
        // The delegate is installed before the toolbar is returned, so it is in place when the
        // items are first needed. A test must not release the toolbar itself, as TearDown does so.
        Toolbar* t = Toolbar::Create(identifier, attributes);
        mDelegate.InstallOn(t);
        mToolbars.push_back(t);
        return t;
    }
    // A shown document window whose content records the commands that reach the window.
    Window* MakeWindow(Toolbar* toolbar, double width = 640, double height = 300) {
        // The content starts at 60, 80 on the screen; tests add that 80 when they check the place
        // of a sheet or a menu.
        Window* w = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(60, 80, width, height));
        static const EventTypeSpec kCommand{FOUR_CC("cmds"), 1};
        InstallEventHandler(w->Target(), RecordCommand, 1, &kCommand, this, nullptr);
        if (toolbar) {
            SetWindowToolbar(w, toolbar);
            ShowHideWindowToolbar(w, true, false);
        }
        ShowWindow(w);
        SelectWindow(w);
        return w;
    }
    // Every command is recorded, whether or not it is taken. With mTakesEveryCommand false only
    // 'prnt' counts as handled, and any other is passed on.
    static OSStatus RecordCommand(EventHandlerCallRef, EventRef e, void* user) {
        HICommandExtended command;
        e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), command);
        auto* self = static_cast<ToolbarTest*>(user);
        self->mCommands.push_back(command.commandID);
        // Print only, when the window is to leave the rest to the toolbar.
        return self->mTakesEveryCommand || command.commandID == FOUR_CC("prnt") ? noErr : eventNotHandledErr;
    }
    // Gives the first match, so with two separators the second cannot be found this way; null when
    // there is none.
    static ToolbarItem* Find(Toolbar* t, const std::string& id) {
        for (ToolbarItem* i : t->Items())
            if (i->Identifier() == id) return i;
        return nullptr;
    }
    // The centre of an item's icon (or label), in the window's content coordinates.
    static HIPoint IconCentre(ToolbarItem* item) {
        // The icon's rectangle is relative to the item, hence the sum. An item at 10, 5 with an
        // icon at 4, 2 sized 32 by 32 gives 10 + 4 + 16 = 30 and 5 + 2 + 16 = 23.
        const HIRect f = item->FrameInWindow(), r = item->IconRect();
        return HIPoint{f.origin.x + r.origin.x + r.size.width / 2,
                       f.origin.y + r.origin.y + r.size.height / 2};
    }
    static HIPoint LabelCentre(ToolbarItem* item) {
        const HIRect f = item->FrameInWindow(), r = item->LabelRect();
        return HIPoint{f.origin.x + r.origin.x + r.size.width / 2,
                       f.origin.y + r.origin.y + r.size.height / 2};
    }
    // Queue clicks and menu answers before calling this: the quit is added last, and it is what
    // ends the loop and lets the test go on to its checks.
    void Run() {
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }
    void Click(Window* w, const HIPoint& p, UInt button = 1) { mBackend.Click(w, p.x, p.y, button); }
    // The folder is relative to the working directory, outside mDir, so TearDown leaves the
    // snapshots in place.
    std::string SnapshotPath(const std::string& name) {
        const std::filesystem::path out = "platform-snapshots";
        std::filesystem::create_directories(out);
        return (out / name).string();
    }

    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mStrings;
    Delegate mDelegate;
    std::vector<Toolbar*> mToolbars;
    std::vector<ULong> mCommands;
    // Set to false by a test that wants commands to travel past the window.
    bool mTakesEveryCommand = true;
    std::filesystem::path mDir;
    std::string mOldConfig;
};

}  // namespace tbtest
