// The application command handler at the end of the chain: what is enabled with no document
// window, the commands that wait for their dialogs, the text-format commands over the font
// manager, tools, tiling, closing every window, tooltips, the help and web pages and the
// project menu's outline entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ShellTestSupport.h"
#include "core/color/cZOVColor.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "platform/core/Window.h"
#include "shell/command/ApplicationCommandHandler.h"
#include "shell/command/IShellDialogsHost.h"
#include "shell/menu/MenuWrappers.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/WindowWalk.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"
#include "storage/res/cResDialogStrings.h"
#include "support/LogCapture.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/font/cFontTbl.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/menu/MenuItem.h"
#include "viewmodel/text/TInfoUtils.h"

namespace fs = std::filesystem;

namespace {

using Flags = shelltest::UpdateFlags;
using shelltest::Update;

// The quotes make a trailing blank visible in a failure's trace, as in 'new ' or 'cut '.
std::string IdText(ULong id) { return "'" + shelltest::CommandIdText(id) + "'"; }

// A command id from its four characters.
ULong Id(const char* s) {
    ULong id = 0;
    // Packs the first character into the highest byte, so "quit" becomes 0x71756974. Exactly four
    // characters are read, so shorter ids must be padded with blanks, as "new " is. The cast to
    // unsigned char keeps a character above 127 from sign-extending over the bytes already packed.
    // The result is compared with CommandID values below, so both must pack in the same order.
    for (int i = 0; i < 4; ++i) id = (id << 8) | ULong(static_cast<unsigned char>(s[i]));
    return id;
}

// The shared handler is one object for the whole process, so whatever it keeps carries over from
// one test to the next.
ApplicationCommandHandler& Handler() { return *ApplicationCommandHandler::sharedApplicationCommandHandler(); }

// The update as it arrives from a view that allows font commands: enabled already set.
Flags UpdateEnabled(ULong id, void* argument = nullptr) {
    // The pair is checked, then enabled. Tests set this against a plain Update, which arrives
    // without the enabled flag, to show that the font commands need the view's permission.
    return Update(Handler(), id, argument, {false, true});
}

// Keeps every format change instead of sending it to a view.
class RecordingFontMgr : public cFontMgr {
public:
    // Holds the change by value, so it can be examined after the command that built it has
    // returned.
    struct Sent {
        rTInfo change;
        Int mode;
    };
    // Since nothing is applied, the attributes collected from the selection stay as they were
    // after a command. A test can therefore run several commands from the same starting selection,
    // but has to clear the list between them to see what one command sent.
    void FontMgr_SendTInfo(const rTInfo& change, Int styleMode) override {
        sent.push_back({change, styleMode});
    }
    std::vector<Sent> sent;
};

// Creates no hover box, which is enough for tests that look at nothing but whether the monitor is
// active.
class TestMonitor : public cRezuzuveMon {
public:
    cRezuzuve* RezuzuveMon_Create_Default(Int, Int, cStr*) override { return nullptr; }
};

// Serves the shipped collections, with entries replaced.
class OverridingStrings : public cResDialogStrings {
public:
    // Reads the regular collection first and then writes the matching entries over it, so entries
    // without an override keep their shipped text.
    VADIZ::cDialogStrings* ReadDialogStrings(Long id) override {
        VADIZ::cDialogStrings* strings = cResDialogStrings::ReadDialogStrings(id);
        for (const auto& [collection, index, text] : overrides) {
            if (collection != id) continue;
            // A collection that could not be read is created when an override needs it; without a
            // matching override the null result is passed on unchanged.
            if (!strings) strings = new VADIZ::cDialogStrings;
            strings->SetString(index, text);
        }
        return strings;
    }
    struct Override {
        Long collection, index;
        std::wstring text;
    };
    // Takes effect when a collection is read. One that has been read already has to be forgotten
    // through Str_Forget_XML_StringCollections before a new entry here shows.
    std::vector<Override> overrides;
};

// Replaces the application's font manager with the recording one for the length of a test, and
// puts back the process-wide state that the tests change: font manager, tooltip switch, hover
// monitor, recent files and string collections.
class ApplicationCommandHandlerTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        mSavedFontMgr = UApp_FontMgr();
        // The extra reference keeps the old manager alive while the application holds the
        // recording one. TearDown gives it up after the old manager is installed again.
        if (mSavedFontMgr) mSavedFontMgr->retain();
        mFonts = new RecordingFontMgr;
        UApp_Set_FontMgr(mFonts);
        // Gives up the reference from new, leaving the application's as the one that keeps the
        // object alive. mFonts is thus a borrowed pointer, good until TearDown installs the old
        // manager.
        mFonts->release();
        mSavedTooltips = VADIZ::cDialogWindow::mShowTooltips;
    }
    void TearDown() override {
        // Installing comes before the release below, so the application holds its own reference by
        // the time the fixture drops the one from SetUp.
        UApp_Set_FontMgr(mSavedFontMgr);
        if (mSavedFontMgr) mSavedFontMgr->release();
        VADIZ::cDialogWindow::mShowTooltips = mSavedTooltips;
        // TooltipsToggle installs a monitor that lives on its own stack, so the global pointer
        // must not outlast the test.
        RezuzuveMon_Set_Global(nullptr);
        // The recent files are shared by the process, and other tests expect the clear command to
        // be disabled at their start.
        cRFileMgr::RFileMgr_Clear_Files();
        DocumentWindowShellTest::TearDown();
        // Texts read while a test had replaced entries would otherwise be served to later tests.
        cStr::Str_Forget_XML_StringCollections();
    }

    // The selection's attributes as the views collect them, one element after the other.
    void Select(std::initializer_list<rTInfo> elements) {
        // Clearing first makes the given elements the whole selection. The manager then merges
        // them one by one, so sizes 10 and 12 end up as a mixed size.
        mFonts->FontMgr_Clear_TInfo();
        for (const rTInfo& t : elements) mFonts->FontMgr_Set_TInfo(t, nullptr);
    }
    // Only size and style vary here; a test that needs another font, alignment or colour sets that
    // field on the returned value.
    static rTInfo Text(Int size, Char style) { return Make_TInfo(0, size, style, -1, 0, cZOVColor::black); }

    cDocumentWindow* Open() { return ShowNewDocument(); }

    // A stand-in for the desktop's opener that writes each address it gets on a line of a file.
    fs::path FakeOpener() {
        const fs::path bin = mHome.path() / "bin";
        fs::create_directories(bin);
        const fs::path log = mHome.path() / "opened.txt";
        // The stream is a temporary, so the script is written out and closed by the end of this
        // statement, before it can be run. Passing the address as an argument to printf, not as
        // its format, keeps percent signs in it intact, and appending preserves the lines of
        // earlier commands.
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log.string() << "'\n";
        // Without the execute permission a search along PATH would not run the script.
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        // The path is replaced rather than extended, so the desktop's real opener cannot be found.
        // The script still works because it names its shell by full path and needs nothing but
        // printf, which common shells have built in.
        mEnv.Set("PATH", bin.string());
        return log;
    }
    // The addresses the opener got, once it has written the count expected (the opener runs on
    // its own; a wait bounded by a generous limit).
    static std::vector<std::string> Opened(const fs::path& log, size_t count) {
        // The wait can end with fewer lines than asked for, so callers check the size before they
        // use the last line.
        return shelltest::WaitForLines(log, count);
    }

    // Borrowed: the application holds the reference.
    RecordingFontMgr* mFonts = nullptr;
    // Holds the reference taken in SetUp, or null if the application had no font manager.
    cFontMgr* mSavedFontMgr = nullptr;
    bool mSavedTooltips = true;
};

// The chain's head is a stand-in view whose tools report and record as the test says.
class ToolView : public CommandHandler {
public:
    // Links the view directly to the application handler, so a command the view leaves alone ends
    // up there.
    CommandHandler* nextCommandHandler() const override { return &Handler(); }
    // Tools are numbered from 1 to 8, so 0 means that none reports itself as checked.
    Long checkedTool = 0;
    std::vector<Long> selected;
// Defines two overloads for a tool: one carries the selection out and records its number, the
// other answers the update. The numbers have to match those the SeTo command passes through its
// refcon, because the test compares the two directly.
#define TOOL(n, name)                                                                                        \
    void name(void*) override { selected.push_back(n); }                                                     \
    void name(bool& checked, bool& enabled, void*) const override {                                          \
        checked = checkedTool == n;                                                                          \
        enabled = true;                                                                                      \
    }
    TOOL(1, selectArrowTool)
    TOOL(2, selectBarTool)
    TOOL(3, selectLinkTool)
    TOOL(4, selectReviseTool)
    TOOL(5, selectPercentTool)
    TOOL(6, selectTextboxTool)
    TOOL(7, selectHandTool)
    TOOL(8, selectZoomTool)
#undef TOOL
};

class ToolChain : public ICommandChainHost {
public:
    // The previous host is read in the initialiser list, before the body installs this one; the
    // other way round the object would save itself.
    explicit ToolChain(CommandHandler& view) : mView(view), mSaved(CommandChainHost_Get()) {
        CommandChainHost_Set(this);
    }
    // Restores the previous host. A chain must be declared after the view it refers to, so that it
    // is destroyed first and no host is left pointing at a dead view.
    ~ToolChain() override { CommandChainHost_Set(mSaved); }
    CommandHandler* TextEditingHandler() override { return nullptr; }
    // With no text editing handler above it, this view becomes the head of the chain.
    CommandHandler* FrontDocumentWindow() override { return &mView; }
    CommandHandler* DisplayedMainUtil(CommandHandler*) override { return nullptr; }
    CommandHandler* ApplicationHandler() override { return &Handler(); }
    void registerCocoaCommand(const char*, ULong) override {}

private:
    CommandHandler& mView;
    ICommandChainHost* mSaved;
};

// With no document window the application handler is the whole chain.
TEST_F(ApplicationCommandHandlerTest, WithNoDocumentWindowOnlyTheApplicationsCommandsAreEnabled) {
    CommandHandler* current = CommandHandler::currentCommandHandler();
    // An assertion that ends the test, since the updates below go through this pointer and would
    // say nothing about the application handler if another object were at the head.
    ASSERT_EQ(current, static_cast<CommandHandler*>(&Handler()));
    EXPECT_EQ(&ShellApplicationHandler(), static_cast<CommandHandler*>(&Handler()));
    EXPECT_EQ(Handler().ObjectType(), 745);
    EXPECT_EQ(Handler().nextCommandHandler(), nullptr);

    // Ids are written out in full, blanks included, because Id reads four characters from each.
    const struct {
        const char* id;
        bool enabled;
    } cases[] = {
        {"quit", true},
        {"new ", true},
        {"open", true},
        {"GeSt", true},
        {"HeCo", true},
        {"Tuto", true},
        {"KeSh", true},
        {"ScHe", true},
        {"TuFi", true},
        {"ExFi", true},
        {"LaHo", true},
        {"LQTP", true},
        {"LTPa", true},
        {"LSPa", true},
        {"LFPa", true},
        {"LPUP", true},
        {"STTi", true},
        {"shfp", true},
        {"iMed", true},
        {"colr", true},
        // Nothing to act on.
        {"CRFL", false},
        {"ClAl", false},
        {"TWHo", false},
        {"TWVe", false},
        {"SeTo", false},
        // Document and view commands.
        {"clos", false},
        {"save", false},
        {"svas", false},
        {"prnt", false},
        {"PrPr", false},
        {"undo", false},
        {"redo", false},
        {"cut ", false},
        {"copy", false},
        {"past", false},
        {"clea", false},
        {"sall", false},
        {"FiRe", false},
        {"SArT", false},
        {"SScV", false},
        {"FoBo", false},
        {"FoIt", false},
        {"FoUn", false},
        {"FJLe", false},
        {"FJCe", false},
        {"FJRi", false},
        {"FIFS", false},
        {"FDFS", false},
        {"FFNa", false},
        {"FFSi", false},
        {"FFCo", false},
        {"FFLC", false},
        {"FFCD", false},
        {"ImDa", false},
        {"ExDa", false},
    };
    for (const auto& c : cases) {
        const ULong id = Id(c.id);
        SCOPED_TRACE(IdText(id));
        Long tool = 0;
        cStr name;
        cZOVColor colour;
        // These commands may write their answer through the refcon, and a void pointer carries no
        // type, so each gets a variable of the type it expects: a Long for the tool, a string for
        // the font name and a colour for the font colour. The others get null.
        void* argument = id == CommandID("SeTo")   ? static_cast<void*>(&tool)
                         : id == CommandID("FFNa") ? static_cast<void*>(&name)
                         : id == CommandID("FFCo") ? static_cast<void*>(&colour)
                                                   : nullptr;
        const Flags f = Update(*current, id, argument);
        // This includes the tooltip command STTi, whose mark follows the hover monitor, so the
        // test counts on no monitor being active.
        EXPECT_FALSE(f.checked);
        EXPECT_EQ(f.enabled, c.enabled);
    }
}

// Format > Font opens the text attributes through the shell's dialog seam: only once the dialog
// is built, a schedule view is in front and the view before the handler allowed it.
TEST_F(ApplicationCommandHandlerTest, TheFontCommandOpensTheTextAttributesOverAFrontView) {
    // Reports a single dialog as built and counts how often it is opened, so the test can tell a
    // command that was merely accepted from one that opened something.
    struct Launcher : cLoggedShellDialogs {
        bool Dialog_Built(eShellDialog d) const override { return d == eShellDialog::kTextAttributes; }
        bool ShowTextAttributes() override {
            ++shown;
            return true;
        }
        int shown = 0;
    } launcher;
    const ULong id = CommandID("FoFo");
    // The conditions are then met one after another: the launcher is installed, a document is
    // opened, and the update arrives with the enabled flag set.
    EXPECT_FALSE(UpdateEnabled(id).enabled) << "no dialog";
    ShellDialogsHost_Set(&launcher);
    EXPECT_FALSE(UpdateEnabled(id).enabled) << "no view in front";
    // The command counts as handled even when there is no view to act on; the counter shows that
    // the dialog stayed closed.
    EXPECT_TRUE(Handler().executeCommand(id, nullptr));
    EXPECT_EQ(launcher.shown, 0);
    Open();
    const Flags allowed = UpdateEnabled(id);
    EXPECT_TRUE(allowed.enabled);
    EXPECT_FALSE(allowed.checked);
    // The dialog and the view are both there now, so the missing flag is the sole reason. The
    // handler can withhold this command but does not enable it by itself.
    EXPECT_FALSE(Update(Handler(), id).enabled) << "a selection that takes no fonts";
    EXPECT_TRUE(Handler().executeCommand(id, nullptr));
    // The launcher is a local object, so the host pointer has to be cleared before the test
    // returns.
    ShellDialogsHost_Set(nullptr);
    EXPECT_EQ(launcher.shown, 1);
}

// Preferences follow the dialog launcher: greyed while it lacks the dialog, and opening it
// once it has it.
TEST_F(ApplicationCommandHandlerTest, PreferencesOpenThroughTheDialogLauncher) {
    struct Launcher : cLoggedShellDialogs {
        bool Dialog_Built(eShellDialog d) const override {
            return d == eShellDialog::kApplicationPreferences;
        }
        bool ShowApplicationPreferences() override {
            ++shown;
            return true;
        }
        int shown = 0;
    } launcher;
    const ULong pref = CommandID("pref");
    EXPECT_FALSE(Update(Handler(), pref).enabled);
    EXPECT_TRUE(Handler().executeCommand(pref, nullptr));
    EXPECT_EQ(launcher.shown, 0);
    ShellDialogsHost_Set(&launcher);
    // Unlike the font command, this one is enabled by the handler itself: the update arrives
    // without the flag, and no document window is open.
    EXPECT_TRUE(Update(Handler(), pref).enabled);
    EXPECT_TRUE(Handler().executeCommand(pref, nullptr));
    ShellDialogsHost_Set(nullptr);
    EXPECT_EQ(launcher.shown, 1);
}

// The About box, New from Template and the spelling options go through the shell's dialog seam:
// with no dialogs installed they are disabled, and carrying them out answers cancelled with the
// seam's line naming the dialog.
TEST_F(ApplicationCommandHandlerTest, DialogCommandsFollowTheDialogSeam) {
    const struct {
        ULong id;
        // Matched as part of the logged line, so the mode number that follows in the template
        // command's line need not be given.
        const char* line;
    } cases[] = {
        {CommandID("abou"), "answered as cancelled: about"},
        {CommandID("OpTe"), "answered as cancelled: new from template, mode"},
        {CommandID("SpOp"), "answered as cancelled: spelling options"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IdText(c.id));
        const Flags f = Update(Handler(), c.id);
        EXPECT_FALSE(f.checked);
        EXPECT_FALSE(f.enabled);
        // A fresh capture for each command keeps a line logged by an earlier one from satisfying
        // the check.
        testsupport::LogCapture log;
        EXPECT_TRUE(Handler().executeCommand(c.id, nullptr));
        EXPECT_TRUE(log.contains(c.line));
        // A cancelled dialog is not an error to the user, so no alert may appear.
        EXPECT_TRUE(mBackend.Alerts().empty());
    }
}

// Bold, italic and underline add the style to a selection that lacks it anywhere and take it
// from one that has it everywhere; the change sent, merged into each element, shows it.
TEST_F(ApplicationCommandHandlerTest, StyleCommandsAddToMixedAndRemoveFromUniform) {
    const struct {
        const char* id;
        // The style is a set of bits: 1 for bold, 2 for italic and 4 for underline.
        Char bit;
        std::vector<Char> styles;  // of the selected elements
        // With kStyleOr this is the bit itself; with kStyleAnd it is every other bit of the byte,
        // such as 255 - 1 = 254 for bold. An element with style 3 then becomes 3 & 254 = 2: bold
        // goes and italic stays.
        Char sentStyle;
        Int sentMode;
        // True in the same cases in which the command removes the style, so the mark and the
        // action agree.
        bool checked;
    } cases[] = {
        // Styles that differ anywhere make the whole style mixed, even where all have the bit.
        {"FoBo", 1, {0, 1}, 1, kStyleOr, false},   {"FoBo", 1, {1, 3}, 1, kStyleOr, false},
        {"FoBo", 1, {3, 3}, 254, kStyleAnd, true}, {"FoBo", 1, {1}, 254, kStyleAnd, true},
        {"FoBo", 1, {2, 6}, 1, kStyleOr, false},   {"FoBo", 1, {0}, 1, kStyleOr, false},
        {"FoIt", 2, {3, 1}, 2, kStyleOr, false},   {"FoIt", 2, {2}, 253, kStyleAnd, true},
        {"FoUn", 4, {5, 5}, 251, kStyleAnd, true}, {"FoUn", 4, {4, 0}, 4, kStyleOr, false},
    };
    for (const auto& c : cases) {
        const ULong id = Id(c.id);
        SCOPED_TRACE(testing::Message() << IdText(id) << " over " << c.styles.size()
                                        << " elements, first style " << int(c.styles[0]));
        std::vector<rTInfo> elements;
        mFonts->FontMgr_Clear_TInfo();
        for (Char s : c.styles) {
            // The elements are kept here as well, because the font manager holds just their merged
            // attributes, from which the single styles could not be recovered.
            elements.push_back(Text(12, s));
            mFonts->FontMgr_Set_TInfo(elements.back(), nullptr);
        }
        EXPECT_EQ(UpdateEnabled(id).checked, c.checked);
        mFonts->sent.clear();
        Handler().executeCommand(id, nullptr);
        ASSERT_EQ(mFonts->sent.size(), 1u);
        EXPECT_EQ(mFonts->sent[0].change.style, c.sentStyle);
        EXPECT_EQ(mFonts->sent[0].mode, c.sentMode);
        // Every element gains or loses the one bit and keeps the others.
        const bool added = c.sentMode == kStyleOr;
        for (rTInfo& e : elements) {
            // The merge below changes the element in place, so its old style has to be saved
            // first.
            const Char before = e.style;
            cFontMgr::FontMgr_Compare_and_Set_TInfo(mFonts->sent[0].change, &e, nullptr,
                                                    mFonts->sent[0].mode);
            // The bit operations work on int, and the casts bring the result back to the width of
            // a style. For the selection {1, 3} bold is added, which leaves both as they were: 1 |
            // 1 = 1 and 3 | 1 = 3.
            EXPECT_EQ(e.style, added ? Char(before | c.bit) : Char(before & ~c.bit));
        }
    }
    // Disabled by the view: never checked.
    Select({Text(12, 1)});
    // The selection is bold throughout, and the same style is reported as checked when the view
    // allows the command, so the flag alone makes the difference.
    EXPECT_FALSE(Update(Handler(), CommandID("FoBo")).checked);
}

TEST_F(ApplicationCommandHandlerTest, JustificationIsSetAndChecked) {
    const struct {
        const char* id;
        Int hAlign;
    } cases[] = {{"FJLe", -1}, {"FJCe", 0}, {"FJRi", 1}};
    rTInfo centred = Text(12, 0);
    centred.hAlign = 0;
    // Set once for all three commands. The recording manager applies nothing, so the selection is
    // still centred when the last one is tested, and the mark stays with the command whose value
    // is 0.
    Select({centred});
    for (const auto& c : cases) {
        const ULong id = Id(c.id);
        SCOPED_TRACE(IdText(id));
        EXPECT_EQ(UpdateEnabled(id).checked, c.hAlign == 0);
        mFonts->sent.clear();
        Handler().executeCommand(id, nullptr);
        ASSERT_EQ(mFonts->sent.size(), 1u);
        EXPECT_EQ(mFonts->sent[0].change.hAlign, c.hAlign);
        EXPECT_EQ(mFonts->sent[0].mode, kStyleReplace);
    }
}

// Size 1 cannot shrink and several sizes cannot grow: nothing is sent and the update disables.
TEST_F(ApplicationCommandHandlerTest, FontSizeStepsStopAtOneAndAtMixedSizes) {
    const struct {
        std::vector<Int> sizes;
        bool increase;  // enabled, and sends size + 1
        bool decrease;  // enabled, and sends size - 1
    } cases[] = {
        {{1}, true, false},
        {{2}, true, true},
        {{12, 12}, true, true},
        {{10, 12}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first size " << c.sizes[0] << " of " << c.sizes.size());
        mFonts->FontMgr_Clear_TInfo();
        for (Int s : c.sizes) mFonts->FontMgr_Set_TInfo(Text(s, 0), nullptr);
        // Read before the commands run and valid for both, since sending a change does not alter
        // the selection here: from size 2 the first command sends 3 and the second sends 1. For
        // mixed sizes the value goes unused.
        const Int size = mFonts->tInfo().size;
        EXPECT_EQ(UpdateEnabled(CommandID("FIFS")).enabled, c.increase);
        EXPECT_EQ(UpdateEnabled(CommandID("FDFS")).enabled, c.decrease);
        EXPECT_FALSE(UpdateEnabled(CommandID("FDFS")).checked);

        mFonts->sent.clear();
        Handler().executeCommand(CommandID("FIFS"), nullptr);
        // Ending the test on a wrong count also protects the access to the first entry below.
        ASSERT_EQ(mFonts->sent.size(), c.increase ? 1u : 0u);
        if (c.increase) {
            EXPECT_EQ(mFonts->sent[0].change.size, size + 1);
        }
        mFonts->sent.clear();
        Handler().executeCommand(CommandID("FDFS"), nullptr);
        ASSERT_EQ(mFonts->sent.size(), c.decrease ? 1u : 0u);
        if (c.decrease) {
            EXPECT_EQ(mFonts->sent[0].change.size, size - 1);
            EXPECT_EQ(mFonts->sent[0].mode, kStyleReplace);
        }
    }
}

// The format bar's values: size, colour, last colour and font name, and setting them.
TEST_F(ApplicationCommandHandlerTest, FormatValuesAreReportedAndSet) {
    rTInfo red = Text(14, 0);
    red.color = cZOVColor(65535, 0, 0, true);
    Select({red});

    // A value the selection does not have, so finding 14 afterwards proves that the update wrote
    // it.
    Int size = 99;
    EXPECT_FALSE(UpdateEnabled(CommandID("FFSi"), &size).checked);
    EXPECT_EQ(size, 14);
    // The variable holds 14 from the update before, so the 0 shows that a disabled update writes
    // its answer as well and does not leave the old value standing.
    Update(Handler(), CommandID("FFSi"), &size);
    EXPECT_EQ(size, 0) << "disabled: no size";
    cZOVColor colour;
    UpdateEnabled(CommandID("FFCo"), &colour);
    EXPECT_EQ(colour, red.color);
    Update(Handler(), CommandID("FFCo"), &colour);
    // The variable was red until now; a disabled update resets it to black.
    EXPECT_EQ(colour, cZOVColor::black);
    cStr name;
    // The name is filled in even though the command is disabled, with a fixed text in place of a
    // font.
    Update(Handler(), CommandID("FFNa"), &name);
    EXPECT_EQ(shelltest::Utf8(name), "I'm a Placeholder!");
    // Without a refcon only the mark is cleared.
    EXPECT_TRUE(UpdateEnabled(CommandID("FFNa")).enabled);
    EXPECT_TRUE(UpdateEnabled(CommandID("FFSi")).enabled);

    // Missing refcons send nothing.
    mFonts->sent.clear();
    for (const ULong id : {CommandID("FFNa"), CommandID("FFSi"), CommandID("FFCo")})
        Handler().executeCommand(id, nullptr);
    EXPECT_TRUE(mFonts->sent.empty());

    Int newSize = 20;
    Handler().executeCommand(CommandID("FFSi"), &newSize);
    cZOVColor blue(0, 0, 65535, true);
    Handler().executeCommand(CommandID("FFCo"), &blue);
    // Entries stand in the order of the calls: the size first, then the colour.
    ASSERT_EQ(mFonts->sent.size(), 2u);
    EXPECT_EQ(mFonts->sent[0].change.size, 20);
    EXPECT_EQ(mFonts->sent[0].mode, kStyleReplace);
    EXPECT_EQ(mFonts->sent[1].change.color, blue);

    // The last colour applied: the font manager's, also written into a given refcon.
    cFontMgr plain;
    // A newly made manager shows which last colour applies before any change. The recording one
    // must still have it at the end, although blue was sent through it above.
    const cZOVColor last = plain.lastColorApplied();
    mFonts->sent.clear();
    // An unlikely colour, so that the comparison fails if the command leaves the refcon alone.
    cZOVColor got(1, 2, 3, true);
    Handler().executeCommand(CommandID("FFLC"), &got);
    ASSERT_EQ(mFonts->sent.size(), 1u);
    EXPECT_EQ(got, mFonts->lastColorApplied());
    EXPECT_EQ(mFonts->sent[0].change.color, mFonts->lastColorApplied());
    EXPECT_EQ(mFonts->lastColorApplied(), last);
    cZOVColor reported(1, 2, 3, true);
    Update(Handler(), CommandID("FFLC"), &reported);
    EXPECT_EQ(reported, mFonts->lastColorApplied());
}

TEST_F(ApplicationCommandHandlerTest, FontNamesAreLookedUp) {
    // The font table is shared by the process, so it is built only if nothing has done so yet.
    if (!cFontTbl::FontTbl()) cFontTbl::FontTbl_Build();
    const cStr face("Vantrel Test Face");
    cFontTbl::FontTbl_Add_Font(4242, &face);
    rTInfo t = Text(12, 0);
    // Uses the id just registered, so the name in the update can only come from a lookup in the
    // table.
    t.font = 4242;
    Select({t});

    cStr shown;
    UpdateEnabled(CommandID("FFNa"), &shown);
    EXPECT_EQ(shelltest::Utf8(shown), "Vantrel Test Face");

    mFonts->sent.clear();
    testsupport::LogCapture log;
    cStr unknown("No Such Face Anywhere 0xq");
    Handler().executeCommand(CommandID("FFNa"), &unknown);
    EXPECT_TRUE(log.contains(
        "ApplicationCommandHandler::formatFontName: Couldn't find the font ID for the font name."));
    cStr same("Vantrel Test Face");
    Handler().executeCommand(CommandID("FFNa"), &same);
    // The list was cleared once before both commands, so this covers the unknown name and the
    // unchanged font together.
    EXPECT_TRUE(mFonts->sent.empty()) << "unknown, or already the font: nothing sent";

    // With another font selected, the name that was ignored a moment ago is now a real change and
    // is sent.
    t.font = 1;
    Select({t});
    Handler().executeCommand(CommandID("FFNa"), &same);
    ASSERT_EQ(mFonts->sent.size(), 1u);
    EXPECT_EQ(mFonts->sent[0].change.font, 4242);
    EXPECT_EQ(mFonts->sent[0].mode, kStyleReplace);
}

// Tool selection asks the chain's head for each tool in turn, and selects through it.
TEST_F(ApplicationCommandHandlerTest, SelectToolGoesThroughTheFrontView) {
    ToolView view;
    ToolChain chain(view);
    ASSERT_EQ(CommandHandler::currentCommandHandler(), &view);

    // 77 is no tool's number; it must still be there after an update that finds no checked tool.
    Long tool = 77;
    {
        testsupport::LogCapture log;
        const Flags none = Update(view, CommandID("SeTo"), &tool);
        EXPECT_FALSE(none.checked);
        EXPECT_FALSE(none.enabled);
        EXPECT_EQ(tool, 77);
        EXPECT_TRUE(log.contains("CommandHandler::selectTool: No known tool selected!"));
    }
    // The first tool, one in between and the last, so that a search which stops too early or
    // starts too late is noticed.
    for (Long checkedTool : {1, 3, 8}) {
        SCOPED_TRACE(checkedTool);
        view.checkedTool = checkedTool;
        const Flags f = Update(view, CommandID("SeTo"), &tool);
        EXPECT_TRUE(f.checked);
        EXPECT_TRUE(f.enabled);
        EXPECT_EQ(tool, checkedTool);
    }
    // Tool 8 is still checked from the loop, so the flags stay unset here because there is no
    // refcon to receive its number.
    const Flags noRefcon = Update(view, CommandID("SeTo"));
    EXPECT_FALSE(noRefcon.checked);
    EXPECT_FALSE(noRefcon.enabled);

    for (Long n : {5L, 2L}) view.executeCommand(CommandID("SeTo"), &n);
    // Without a refcon the command falls back to tool 1, which accounts for the last entry in the
    // expected list.
    view.executeCommand(CommandID("SeTo"), nullptr);
    testsupport::LogCapture log;
    // The numbers on either side of the valid range 1 to 8; neither may reach the view, so the
    // expected list below has no entry for them.
    for (Long n : {0L, 9L}) view.executeCommand(CommandID("SeTo"), &n);
    EXPECT_TRUE(log.contains("CommandHandler::selectTool: Trying to select an unknown tool!"));
    EXPECT_EQ(view.selected, (std::vector<Long>{5, 2, 1}));
}

// Tiling counts hidden document windows too; close all closes every visible window no sheet
// holds.
TEST_F(ApplicationCommandHandlerTest, TilingAndClosingAllWindows) {
    cDocumentWindow* hidden = Open();
    ASSERT_NE(hidden, nullptr);
    // It is the one document window at this point, so the tiling commands below can be enabled
    // only if hidden windows count.
    plat::HideWindow(hidden->GetWindowRef());
    EXPECT_TRUE(Update(Handler(), CommandID("TWHo")).enabled);
    EXPECT_TRUE(Update(Handler(), CommandID("TWVe")).enabled);
    EXPECT_FALSE(Update(Handler(), CommandID("TWVe")).checked);

    cDocumentWindow* withSheet = Open();
    cDocumentWindow* back = Open();
    cDocumentWindow* front = Open();
    ASSERT_TRUE(withSheet && back && front);
    // The document window enables it.
    EXPECT_TRUE(Update(*front, CommandID("ClAl")).enabled);
    plat::Window* sheet = plat::CreateNewWindow(plat::kSheetWindowClass, 0, plat::MakeRect(0, 0, 200, 100));
    ASSERT_EQ(plat::ShowSheetWindow(sheet, withSheet->GetWindowRef()), plat::noErr);
    // The documents are remembered instead of the windows, so the survivors can be identified by
    // comparing pointers, without touching a window that may have been closed.
    cVPlnDB* kept[] = {hidden->documentDatabase(), withSheet->documentDatabase()};
    const Long open = wDBMgr->ObjPosSrv_Num_Pos();

    Handler().executeCommand(CommandID("ClAl"), nullptr);
    // Of the four windows opened, one is hidden and one holds a sheet, so just the other two lose
    // their documents. The difference is compared, since the manager may hold other databases.
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), open - 2);
    std::vector<cVPlnDB*> left;
    for (plat::Window* w : plat::WindowList())
        if (cDocumentWindow* window = WIND_Wnd(w)) left.push_back(window->documentDatabase());
    EXPECT_EQ(left.size(), 2u);
    for (cVPlnDB* doc : kept) EXPECT_NE(std::find(left.begin(), left.end(), doc), left.end());
    // The sheet is taken off its window before it is disposed of, so the document window is free
    // of it when the fixture cleans up.
    plat::HideSheetWindow(sheet);
    plat::DisposeWindow(sheet);
}

TEST_F(ApplicationCommandHandlerTest, ClearRecentFilesNeedsAFile) {
    // Relies on an empty list at the start, which the fixture's TearDown leaves behind after each
    // test here.
    EXPECT_FALSE(Update(Handler(), CommandID("CRFL")).enabled);
    const fs::path file = mHome.path() / "Recent.vrl";
    std::ofstream(file) << "x";
    cStr path(file.string().c_str());
    cFileInfo info(0, 0, &path);
    cRFileMgr::sharedRecentFileManager()->RFileMgr_AddNewFile(&info);
    ASSERT_EQ(cRFileMgr::RFileMgr_Num_Files(), 1);
    const Flags f = Update(Handler(), CommandID("CRFL"));
    EXPECT_FALSE(f.checked);
    EXPECT_TRUE(f.enabled);
    Handler().executeCommand(CommandID("CRFL"), nullptr);
    EXPECT_EQ(cRFileMgr::RFileMgr_Num_Files(), 0);
    EXPECT_FALSE(Update(Handler(), CommandID("CRFL")).enabled);
}

// The hover boxes and the dialogs' tooltips switch together; the mark follows the monitor.
TEST_F(ApplicationCommandHandlerTest, TooltipsToggle) {
    VADIZ::cDialogWindow::mShowTooltips = true;
    RezuzuveMon_Set_Global(nullptr);
    NIL_RezuzuveMons();
    // With the global pointer cleared, the process may still provide a monitor of its own. The
    // last part of the test needs a state with none at all, so it runs only if this is null.
    cRezuzuveMon* owned = RezuzuveMon_Global();
    TestMonitor monitor;
    RezuzuveMon_Set_Global(&monitor);
    monitor.RezuzuveMon_Activate(true);
    EXPECT_TRUE(Update(Handler(), CommandID("STTi")).checked);
    Handler().executeCommand(CommandID("STTi"), nullptr);
    EXPECT_FALSE(monitor.RezuzuveMon_Active());
    EXPECT_FALSE(VADIZ::cDialogWindow::mShowTooltips);
    const Flags off = Update(Handler(), CommandID("STTi"));
    EXPECT_FALSE(off.checked);
    EXPECT_TRUE(off.enabled);
    Handler().executeCommand(CommandID("STTi"), nullptr);
    EXPECT_TRUE(monitor.RezuzuveMon_Active());
    EXPECT_TRUE(VADIZ::cDialogWindow::mShowTooltips);

    if (!owned) {
        // With no monitor only the dialogs' switch changes.
        RezuzuveMon_Set_Global(nullptr);
        ASSERT_EQ(RezuzuveMon_Global(), nullptr);
        Handler().executeCommand(CommandID("STTi"), nullptr);
        // The switch was on after the second toggle, so one more command turns it off; the mark
        // stays clear while the command remains enabled.
        EXPECT_FALSE(VADIZ::cDialogWindow::mShowTooltips);
        const Flags none = Update(Handler(), CommandID("STTi"));
        EXPECT_FALSE(none.checked);
        EXPECT_TRUE(none.enabled);
    }
}

// The help pages, the samples folder and the web pages go to the desktop's opener; an empty
// address disables its command.
TEST_F(ApplicationCommandHandlerTest, HelpSamplesAndWebPagesOpen) {
    const fs::path source = VANTREL_SOURCE_DIR;
    FSRef ref;
    ASSERT_EQ(cFileInfo::FileInfo_MakeFSRef(source.wstring(), ref, true, false, 0), 0);
    // A reference to the table's entry, not a copy of the pointer, so the assignments below change
    // what the application itself looks up.
    cFileInfo*& shared = cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Shared_AppData];
    cFileInfo* saved = shared;
    shared = new cFileInfo(ref);
    // Has to be in place before the first command, or the search for an opener would use the real
    // path.
    const fs::path log = FakeOpener();

    const struct {
        const char* id;
        std::string opened;
    } cases[] = {
        {"HeCo", (source / "resources/help/help-contents.html").string()},
        {"Tuto", (source / "resources/help/tutorials.html").string()},
        {"KeSh", (source / "resources/help/keyboard-shortcuts.html").string()},
        {"ScHe", (source / "resources/help/scripting.html").string()},
        {"TuFi", (source / "samples").string()},
        {"ExFi", (source / "samples").string()},
        {"LaHo", "https://vantrel.org/"},
        {"LQTP", "https://vantrel.org/tour/"},
        {"LTPa", "https://vantrel.org/training/"},
        {"LSPa", "https://vantrel.org/support/"},
        {"LFPa", "https://vantrel.org/feedback/"},
        {"LPUP", "https://vantrel.org/updates/"},
    };
    // Counts the openings so far, because the opener's file grows with each command and is never
    // emptied.
    size_t n = 0;
    for (const auto& c : cases) {
        const ULong id = Id(c.id);
        SCOPED_TRACE(IdText(id));
        Handler().executeCommand(id, nullptr);
        // Waiting after every command keeps the separately running openers in order, so the last
        // line belongs to the command just carried out.
        const std::vector<std::string> lines = Opened(log, ++n);
        ASSERT_EQ(lines.size(), n);
        // Normalising both sides removes differences in spelling, such as doubled separators. In a
        // web address the double slash collapses too, but equally on both sides, so the comparison
        // still holds.
        EXPECT_EQ(fs::path(lines.back()).lexically_normal().string(),
                  fs::path(c.opened).lexically_normal().string());
    }
    // Takes over the reference from new and drops it when the temporary ends with this statement.
    // The entry must not be used until the next line restores it.
    ZOV::RetainPointer<cFileInfo>::Adopt(shared);
    shared = saved;

    // The feedback page's address emptied.
    OverridingStrings strings;
    strings.overrides.push_back({503, 14, L""});
    IDialogStringsHost* savedStrings = DialogStringsHost_Get();
    DialogStringsHost_Set(&strings);
    // The loop above has already used this address, so without forgetting the collections the old
    // text would be found and the override never read.
    cStr::Str_Forget_XML_StringCollections();
    EXPECT_FALSE(Update(Handler(), CommandID("LFPa")).enabled);
    // The command for the support page keeps working, which shows that a single entry was replaced
    // and not the whole collection.
    EXPECT_TRUE(Update(Handler(), CommandID("LSPa")).enabled);
    testsupport::LogCapture quiet;
    Handler().executeCommand(CommandID("LFPa"), nullptr);
    EXPECT_TRUE(quiet.contains("no web address"));
    // The replacement is a local object, so the earlier host returns before it goes away; the
    // collections are then forgotten once more to drop the emptied entry.
    DialogStringsHost_Set(savedStrings);
    cStr::Str_Forget_XML_StringCollections();
}

// The project menu gets one entry, the outline submenu; the other menus stay as they are.
TEST_F(ApplicationCommandHandlerTest, PopulateCommandsWithNoDocument) {
    // Two old entries are put in so that the check for a size of 1 proves the list is replaced and
    // not added to.
    std::vector<MenuItem> list{MenuItem(long(CommandID("xxxx")), L"old"),
                               MenuItem(long(CommandID("yyyy")), L"old")};
    Handler().executeCommand(CommandID("PPrM"), &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].commandID, CommandID("OuMM"));
    EXPECT_EQ(list[0].title, ProjectMenuWrapper::sharedProjectMenu()->outlineMenuName());
    EXPECT_FALSE(list[0].title.empty());
    // The cast to MenuWrapper comes first because the entry stores the address of that base as a
    // void pointer, and the address of the derived object need not be the same.
    EXPECT_EQ(list[0].submenu, static_cast<void*>(static_cast<MenuWrapper*>(
                                   ScheduleOutlineMenuWrapper::sharedScheduleOutlineMenu())));
    EXPECT_FALSE(list[0].separator);
    // A missing list must be tolerated; the test passes this step by simply getting through it.
    Handler().executeCommand(CommandID("PPrM"), nullptr);

    for (const ULong id : {CommandID("PRaM"), CommandID("PQSM"), CommandID("PFiM"), CommandID("PLaM"),
                           CommandID("PSoM"), CommandID("PSOM")}) {
        SCOPED_TRACE(IdText(id));
        std::vector<MenuItem> kept{MenuItem(long(CommandID("xxxx")), L"kept")};
        // These commands are reported as handled although they leave the list untouched.
        EXPECT_TRUE(Handler().executeCommand(id, &kept));
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].title, L"kept");
    }
}

}  // namespace
