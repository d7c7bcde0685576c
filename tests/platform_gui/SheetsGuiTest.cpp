// The desktop's sheets on a real window: the save panel (the file chooser) and the question
// alert, modal for their window alone, answered through their completions after the answer,
// from the event loop. The tests answer them as the user would, through the dialogs' responses.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Sheets.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "support/TempDir.h"

namespace {

using namespace plat;

// Holds the arguments the panel's completion was called with. The default type of -1 is no index
// into the types, so it can't be taken for the first one.
struct SaveAnswer {
    bool ok = false;
    std::string path;
    Int type = -1;
};

class SheetsGui : public testing::Test {
protected:
    void SetUp() override {
        ResetEventLoop();
        // The chooser keeps its settings; not in the desktop's store, which would want a bus.
        mEnv.Set("GSETTINGS_BACKEND", "memory");
        // The environment variable has to be set by now: GSettings picks its backend once, at
        // first use, and keeps it for the process.
        mBackend = MakeGtkBackend();
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        SetBackend(mBackend);
        mWindow = Show(u"Sheet Fixture", 100);
    }
    // The windows go first and the loop then gets ten turns, so that what their closing leaves to
    // the event loop runs while the backend is still installed.
    void TearDown() override {
        for (Window* w : WindowList()) DisposeWindow(w);
        Pump(10);
        ResetEventLoop();
        SetBackend(nullptr);
    }

    // The windows differ only in title and x. At x 100 and 300 wide the fixture window ends at
    // 400, so a second one at 500 doesn't cover it. The last window shown is also the selected
    // one.
    Window* Show(const std::u16string& title, double x) {
        Window* w = CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                    MakeRect(x, 100, 300, 200));
        SetWindowTitle(w, title);
        ShowWindow(w);
        SelectWindow(w);
        Pump(5);
        return w;
    }

    // Tests that wait for something call this with a capped number of turns, so an answer that
    // never comes fails the test instead of hanging it.
    void Pump(int turns) {
        for (int i = 0; i < turns; ++i) mBackend->WaitForInput(0.02);
    }

    // The open dialog of that kind, null when none shows.
    template <typename Check>
    static GtkWindow* FindDialog(Check is) {
        GtkWindow* found = nullptr;
        GList* tops = gtk_window_list_toplevels();
        // The kind is checked before the cast, and hidden toplevels are passed over, so a dialog
        // that is only hidden counts as gone. If several match, the last in the list wins.
        for (GList* l = tops; l; l = l->next)
            if (is(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) found = GTK_WINDOW(l->data);
        // GTK hands over the list but no references to the windows in it, so only the list is
        // freed.
        g_list_free(tops);
        return found;
    }
    static GtkWindow* Chooser() {
        return FindDialog([](gpointer w) { return GTK_IS_FILE_CHOOSER_DIALOG(w); });
    }
    static GtkWindow* Question() {
        return FindDialog([](gpointer w) { return GTK_IS_MESSAGE_DIALOG(w); });
    }

    // The start folder is the test's temporary folder, which lets the tests build the expected
    // path from mDir. The initial type is an index into the types, counted from 0.
    SavePanelRequest Request(std::vector<SaveFileType> types, Int initial, const char* name) {
        SavePanelRequest r;
        r.options.proposedName = cStr(name);
        r.options.startFolder = mDir.str();
        r.types = std::move(types);
        r.initialType = initial;
        return r;
    }

    // Begins the save panel on the fixture window; the answer lands in mSaved.
    GtkFileChooser* BeginSave(const SavePanelRequest& r) {
        // Drops the answer of an earlier panel. Without this a second panel in the same test would
        // seem answered before the user did anything.
        mSaved.reset();
        EXPECT_EQ(BeginSavePanelSheet(mWindow, r,
                                      [this](bool ok, const std::string& path, Int type) {
                                          mSaved = SaveAnswer{ok, path, type};
                                      }),
                  noErr);
        // The dialog is looked for only after a few turns of the loop, which give it time to come
        // up.
        Pump(3);
        GtkWindow* dialog = Chooser();
        EXPECT_NE(dialog, nullptr) << "no file chooser shows";
        return dialog ? GTK_FILE_CHOOSER(dialog) : nullptr;
    }

    // Answers the chooser; the completion comes from the loop, not from the answer itself.
    void Answer(GtkFileChooser* chooser, gint response) {
        // The response signal is emitted inside this call, so a completion called straight from
        // the handler would already have filled mSaved when it returns. That is what the next
        // check rules out.
        gtk_dialog_response(GTK_DIALOG(chooser), response);
        EXPECT_FALSE(mSaved) << "the completion ran inside the toolkit's answer";
        for (int i = 0; i < 100 && !mSaved; ++i) Pump(1);
        ASSERT_TRUE(mSaved) << "the completion never ran";
    }

    IBackend* mBackend = nullptr;
    Window* mWindow = nullptr;
    testsupport::TempDir mDir{"vantrel-sheets"};
    testsupport::EnvScope mEnv;
    std::optional<SaveAnswer> mSaved;
};

// Widens each byte to one UTF-16 unit, which is right for ASCII labels only. The cast through
// unsigned char stops sign extension: byte 0xE9 gives 0x00E9, not 0xFFE9. A null label gives an
// empty string.
std::u16string GtkUtf16(const char* s) {
    std::u16string out;
    for (const char* p = s; p && *p; ++p) out += char16_t(static_cast<unsigned char>(*p));
    return out;
}

// The order matters: it is the order of the chooser's filters and the meaning of the type index, 0
// for Schedule and 1 for Project XML.
const std::vector<SaveFileType> kTwoTypes = {{u"Schedule", "vrl"}, {u"Project XML", "xml"}};

TEST_F(SheetsGui, SavePanelIsTheWindowsModalChooserWithTheTypesAndAnswersLater) {
    // Showing the second window selects it, so the fixture window is selected again before its
    // sheet begins.
    Window* other = Show(u"Other Window", 500);
    SelectWindow(mWindow);
    GtkFileChooser* chooser = BeginSave(Request(kTwoTypes, 1, "Plan"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(WindowHasSheet(mWindow));
    EXPECT_FALSE(WindowHasSheet(other));
    EXPECT_EQ(OpenDesktopSheets(), 1);
    // One sheet at a time on a window.
    EXPECT_EQ(BeginAlertSheet(mWindow, AlertRequest{}, [](Int) { ADD_FAILURE() << "second sheet answered"; }),
              OSStatus(-1));

    EXPECT_EQ(gtk_file_chooser_get_action(chooser), GTK_FILE_CHOOSER_ACTION_SAVE);
    EXPECT_TRUE(gtk_file_chooser_get_do_overwrite_confirmation(chooser));
    GtkWindow* dialog = GTK_WINDOW(chooser);
    GtkWindow* parent = gtk_window_get_transient_for(dialog);
    ASSERT_NE(parent, nullptr);
    EXPECT_STREQ(gtk_window_get_title(parent), "Sheet Fixture");
    EXPECT_TRUE(gtk_window_get_modal(dialog));
    // Its grab holds its window only: the other window is not in its group.
    EXPECT_EQ(gtk_window_get_group(dialog), gtk_window_get_group(parent));
    // The window is found by its title. g_strcmp0 accepts null, so a toplevel without a title
    // simply doesn't match.
    GtkWindow* otherTop = FindDialog(
        [](gpointer w) { return g_strcmp0(gtk_window_get_title(GTK_WINDOW(w)), "Other Window") == 0; });
    ASSERT_NE(otherTop, nullptr);
    EXPECT_NE(gtk_window_get_group(otherTop), gtk_window_get_group(dialog));

    GSList* filters = gtk_file_chooser_list_filters(chooser);
    // The length is asserted, not just expected, because the lines below read the second node of
    // the list.
    ASSERT_EQ(g_slist_length(filters), 2u);
    EXPECT_STREQ(gtk_file_filter_get_name(GTK_FILE_FILTER(filters->data)), "Schedule");
    EXPECT_STREQ(gtk_file_filter_get_name(GTK_FILE_FILTER(filters->next->data)), "Project XML");
    EXPECT_EQ(gtk_file_chooser_get_filter(chooser), filters->next->data);
    // Only the list nodes belong to the caller; the filters stay the chooser's. The current name
    // below is a copy the caller must free with g_free.
    g_slist_free(filters);
    gchar* name = gtk_file_chooser_get_current_name(chooser);
    EXPECT_STREQ(name, "Plan");
    g_free(name);

    // With a choice of types the typed name stands while the first filter is kept.
    Answer(chooser, GTK_RESPONSE_ACCEPT);
    // The type comes back as 1 and yet the path has no .xml. In the next test the panel opens on
    // type 0 and the filter is changed to 1, and there the same name is saved as Plan.xml.
    EXPECT_TRUE(mSaved->ok);
    EXPECT_EQ(mSaved->path, (mDir.path() / "Plan").string());
    EXPECT_EQ(mSaved->type, 1);
    EXPECT_FALSE(WindowHasSheet(mWindow));
    EXPECT_EQ(OpenDesktopSheets(), 0);
    EXPECT_EQ(Chooser(), nullptr);
    // GTK gives the default group for a window that is in no group of its own, so equal groups
    // here mean that the parent has left the sheet's group.
    EXPECT_EQ(gtk_window_get_group(parent), gtk_window_get_group(otherTop))
        << "the window stays in the sheet's group";
}

TEST_F(SheetsGui, SavePanelPutsTheChosenTypesExtensionOnTheName) {
    // An empty pick leaves the filter the panel opened with; otherwise it is the index of the
    // filter to set before the answer.
    struct Case {
        std::vector<SaveFileType> types;
        const char* typed;
        std::optional<Int> pick;
        const char* saved;
        Int type;
    };
    // The expected rules, one a row: a missing extension is added; one that differs only in case
    // stays as typed; an unknown one such as .v2 counts as part of the name, giving Plan.v2.vrl;
    // the extension of another offered type is replaced, so Plan.xml under Schedule gives
    // Plan.vrl; and a changed filter decides the extension.
    const std::vector<Case> cases = {
        {{{u"Schedule", "vrl"}}, "Plan", {}, "Plan.vrl", 0},
        {{{u"Schedule", "vrl"}}, "Plan.VRL", {}, "Plan.VRL", 0},
        {{{u"Schedule", "vrl"}}, "Plan.v2", {}, "Plan.v2.vrl", 0},
        {kTwoTypes, "Plan.xml", 0, "Plan.vrl", 0},
        {kTwoTypes, "Plan", 1, "Plan.xml", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        GtkFileChooser* chooser = BeginSave(Request(c.types, 0, "Plan"));
        ASSERT_NE(chooser, nullptr);
        if (c.pick) {
            GSList* filters = gtk_file_chooser_list_filters(chooser);
            gtk_file_chooser_set_filter(chooser, GTK_FILE_FILTER(g_slist_nth_data(filters, guint(*c.pick))));
            g_slist_free(filters);
        }
        // The name is set after the filter, so the typed text is what stands in the field at the
        // answer, whatever the filter change did to it.
        gtk_file_chooser_set_current_name(chooser, c.typed);
        Answer(chooser, GTK_RESPONSE_ACCEPT);
        EXPECT_TRUE(mSaved->ok);
        EXPECT_EQ(mSaved->path, (mDir.path() / c.saved).string());
        EXPECT_EQ(mSaved->type, c.type);
    }
}

// The extension put on the name does not pass by the question before a file is replaced.
TEST_F(SheetsGui, SavePanelAsksBeforeReplacingTheFileOfTheExtendedName) {
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    // Only Plan.vrl exists, not Plan, so a check of the typed name alone would find nothing to
    // replace.
    std::ofstream(mDir.path() / "Plan.vrl") << "kept";
    GtkFileChooser* chooser = BeginSave(Request({{u"Schedule", "vrl"}}, 0, "Plan"));
    ASSERT_NE(chooser, nullptr);
    // The question runs its own loop: a timer of the toolkit answers it, declining first.
    struct Asked {
        int times = 0;
        gint answer = GTK_RESPONSE_CANCEL;
    } asked;
    // A timer on the default main context also fires inside the question's nested loop, where the
    // test's own code can't run. It counts each question it answers and stays installed for the
    // second round.
    const guint timer = g_timeout_add(
        20,
        +[](gpointer data) -> gboolean {
            auto* a = static_cast<Asked*>(data);
            if (GtkWindow* q = Question()) {
                ++a->times;
                gtk_dialog_response(GTK_DIALOG(q), a->answer);
            }
            return G_SOURCE_CONTINUE;
        },
        &asked);
    // Answer() can't be used here, since it insists on a completion and a declined question must
    // give none.
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    for (int i = 0; i < 250 && asked.times == 0; ++i) Pump(1);
    // Extra turns after the first question, so that a wrong completion or a repeated question
    // would have time to show.
    Pump(5);
    EXPECT_EQ(asked.times, 1);
    EXPECT_FALSE(mSaved) << "declining to replace answered the panel";
    ASSERT_EQ(Chooser(), GTK_WINDOW(chooser));
    EXPECT_TRUE(WindowHasSheet(mWindow));

    // The timer reads this field at each question, so the same timer now accepts. The count runs
    // on: one question declined and one accepted make 2.
    asked.answer = GTK_RESPONSE_ACCEPT;
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    for (int i = 0; i < 250 && !mSaved; ++i) Pump(1);
    g_source_remove(timer);
    EXPECT_EQ(asked.times, 2);
    ASSERT_TRUE(mSaved);
    EXPECT_TRUE(mSaved->ok);
    EXPECT_EQ(mSaved->path, (mDir.path() / "Plan.vrl").string());
}

TEST_F(SheetsGui, SavePanelCancelledAndGoneWithItsWindow) {
    GtkFileChooser* chooser = BeginSave(Request(kTwoTypes, 0, "Plan"));
    ASSERT_NE(chooser, nullptr);
    Answer(chooser, GTK_RESPONSE_CANCEL);
    EXPECT_FALSE(mSaved->ok);
    EXPECT_TRUE(mSaved->path.empty());

    // A window closed under its sheet: the sheet is cancelled and the window forgotten.
    ASSERT_NE(BeginSave(Request(kTwoTypes, 0, "Plan")), nullptr);
    // The sheet is still open here and nobody answers it. After this call mWindow is no longer
    // used; the checks go through the count of open sheets and the search for a chooser.
    DisposeWindow(mWindow);
    for (int i = 0; i < 100 && !mSaved; ++i) Pump(1);
    ASSERT_TRUE(mSaved);
    EXPECT_FALSE(mSaved->ok);
    EXPECT_EQ(OpenDesktopSheets(), 0);
    EXPECT_EQ(Chooser(), nullptr);
}

TEST_F(SheetsGui, AlertSheetShowsTheButtonsAndAnswersThePressedOneLater) {
    AlertRequest alert;
    alert.message = u"Save changes?";
    alert.informative = u"Your changes are lost if you don't save them.";
    // A button's index in this list is its response id in the dialog and the number the completion
    // gets. GTK's own ids, such as the one for the close box, are negative and so can't clash with
    // an index.
    alert.buttons = {u"Save", u"Cancel", u"Don't Save"};
    // Each answer, and Escape (the close box) as the last button.
    for (const auto& [response, button] :
         std::vector<std::pair<gint, Int>>{{0, 0}, {2, 2}, {GTK_RESPONSE_DELETE_EVENT, 2}}) {
        SCOPED_TRACE(response);
        std::optional<Int> pressed;
        ASSERT_EQ(BeginAlertSheet(mWindow, alert, [&](Int b) { pressed = b; }), noErr);
        Pump(3);
        EXPECT_TRUE(WindowHasSheet(mWindow));
        GtkWindow* q = Question();
        ASSERT_NE(q, nullptr);
        EXPECT_STREQ(gtk_window_get_title(gtk_window_get_transient_for(q)), "Sheet Fixture");
        EXPECT_TRUE(gtk_window_get_modal(q));
        // Each button answers its own index.
        for (Int i = 0; i < 3; ++i) {
            GtkWidget* b = gtk_dialog_get_widget_for_response(GTK_DIALOG(q), i);
            ASSERT_TRUE(b && GTK_IS_BUTTON(b)) << i;
            EXPECT_EQ(GtkUtf16(gtk_button_get_label(GTK_BUTTON(b))), alert.buttons[size_t(i)]);
        }
        gtk_dialog_response(GTK_DIALOG(q), response);
        EXPECT_FALSE(pressed);
        for (int i = 0; i < 100 && !pressed; ++i) Pump(1);
        // An empty optional never equals a number, so this also fails when no answer came within
        // the 100 turns.
        EXPECT_EQ(pressed, button);
        // The next round begins a new sheet on the same window, which is refused while this one is
        // still there.
        EXPECT_FALSE(WindowHasSheet(mWindow));
    }
}

}  // namespace
