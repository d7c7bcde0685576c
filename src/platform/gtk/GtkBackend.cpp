/*
 * Connects the platform core to GTK on X11. One GtkBackend serves the process, and each core
 * window has a Win record, held as its backend data, that ties it to a GTK window and drawing
 * area. Apply pushes the core's changes of title, geometry and visibility to GTK, while GTK's
 * signals become RawInput records for DeliverRawInput, or end a running TrackMouse instead.
 * Clipboard, menus, sheets, panels and drags keep their own state and share the same main loop.
 * MakeGtkBackend initialises GTK before it creates the backend, so its call comes first.
 */
#include "platform/gtk/GtkBackend.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>

#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/color/cZOVColor.h"
#include "graphics/color/cColor.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "platform/core/Backend.h"
#include "platform/core/Drag.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/Panels.h"
#include "platform/core/Sheets.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkPrinting.h"
#include "platform/gtk/SessionBus.h"

namespace plat {

namespace {

// When the program started, near enough: the static data of its libraries is made just before
// its main runs.
const gint64 kGtkBackendStarted = g_get_monotonic_time();

// Grey of a window's background, as the headless snapshot paints it.
constexpr double kBackground = 0.93;
// Flavours the desktop clipboard carries between programs.
const char* const kGtkBackendUtf8Text = "text/plain";
const char* const kGtkBackendUtf16Text = "text/plain;charset=utf-16";
// Flavours other than text read from another owner of the clipboard: the program's private
// kinds and pictures. A larger flavour is not read.
const char* const kGtkBackendBinaryTargets[] = {"application/x-vantrel-vpti",
                                                "application/x-vantrel-vpta",
                                                "application/x-vantrel-vptr",
                                                "application/x-vantrel-schedule-outline-styles",
                                                "image/png",
                                                "image/jpeg"};
// This is 268,435,456 bytes, which still fits in gint, the type in which GTK reports the length of
// a selection.
constexpr gint kGtkBackendMaxClipboardBytes = 256 * 1024 * 1024;

// Any identifier but the two text ones counts, an unknown one too. putFirstItemFlavour uses this
// to choose between handing over plain text and offering a list of targets.
bool GtkBackendHasBinaryFlavour(const std::vector<std::string>& flavours) {
    for (const std::string& f : flavours)
        if (f != kGtkBackendUtf8Text && f != kGtkBackendUtf16Text) return true;
    return false;
}
// What a drop from another program brings, as the drop target lists it.
enum : guint { kDropFiles = 1, kDropText = 2, kDropWebLink = 3 };
// How web browsers drag a link: its address and page title, before their URI list and text.
const char* const kDropMozURL = "text/x-moz-url";

// Ill-formed UTF-16, such as a lone surrogate, makes GLib return null; the result is then empty,
// not partial.
std::string GtkBackendUtf8(const std::u16string& s) {
    if (s.empty()) return {};
    gchar* out = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(s.data()), glong(s.size()), nullptr,
                                 nullptr, nullptr);
    std::string r = out ? out : "";
    g_free(out);
    return r;
}

// A len of -1 reads up to the NUL. The converted text is itself read up to its first zero unit,
// and invalid UTF-8 gives an empty string.
std::u16string GtkBackendUtf16(const char* s, glong len = -1) {
    if (!s) return {};
    gunichar2* out = g_utf8_to_utf16(s, len, nullptr, nullptr, nullptr);
    std::u16string r = out ? reinterpret_cast<const char16_t*>(out) : u"";
    g_free(out);
    return r;
}

// Ctrl+Shift gives 0x300, and 0x700 with Caps Lock on. MenuItemWidget turns 0x200 and 0x800 back
// into Shift and Alt for display, so the two functions must agree on the bits.
ULong Modifiers(guint state) {
    ULong m = 0;
    if (state & GDK_CONTROL_MASK) m |= 0x100;
    if (state & GDK_SHIFT_MASK) m |= 0x200;
    if (state & GDK_LOCK_MASK) m |= 0x400;
    if (state & GDK_MOD1_MASK) m |= 0x800;
    if (state & (GDK_SUPER_MASK | GDK_MOD4_MASK)) m |= 0x1000;
    return m;
}

// The virtual key codes the core knows, from the key's symbol; 0 for the rest.
ULong KeyCode(guint keyval) {
    // A letter gives 0 and is known by its character alone; OnKey hands a key that has neither
    // back to the toolkit.
    switch (keyval) {
    case GDK_KEY_Return:
        return 36;
    case GDK_KEY_KP_Enter:
        return 76;
    // Shift+Tab arrives from X11 as ISO_Left_Tab. Both give the same code, and the shift travels
    // in the modifiers.
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab:
        return 48;
    case GDK_KEY_space:
        return 49;
    case GDK_KEY_BackSpace:
        return 51;
    case GDK_KEY_Escape:
        return 53;
    case GDK_KEY_Home:
        return 115;
    case GDK_KEY_Page_Up:
        return 116;
    case GDK_KEY_Delete:
        return 117;
    case GDK_KEY_End:
        return 119;
    case GDK_KEY_Page_Down:
        return 121;
    case GDK_KEY_Left:
        return 123;
    case GDK_KEY_Right:
        return 124;
    case GDK_KEY_Down:
        return 125;
    case GDK_KEY_Up:
        return 126;
    default:
        return 0;
    }
}

// The system clipboard: text goes to and comes from other programs; every flavour the program
// itself put stays readable while the clipboard still holds its text. Flavours put without text
// (the program's private kinds) are offered as targets of this program alone, and stay readable
// while it owns the clipboard.
class GtkPasteboard : public IPasteboard {
public:
    // Another program may have taken the clipboard since the last call, so the read methods go
    // through Refresh before they look at mMem.
    Long itemCount() override { return Refresh() ? mMem.itemCount() : 0; }
    std::vector<std::string> itemFlavours(Long item) override {
        Refresh();
        return mMem.itemFlavours(item);
    }
    bool copyFlavourData(Long item, const std::string& identifier, std::vector<char>& out) override {
        Refresh();
        return mMem.copyFlavourData(item, identifier, out);
    }
    // The flavour is kept in mMem first and offered to the desktop after that. Refresh runs before
    // both, so that a flavour is not added to an item another program has replaced. Text that is
    // not valid UTF-8 stays in mMem but is not offered.
    void putFirstItemFlavour(const std::string& identifier, const void* data, Long size) override {
        Refresh();
        mMem.putFirstItemFlavour(identifier, data, size);
        // The text offered to the desktop is UTF-8 whichever flavour came in. A negative size
        // counts as empty, and an odd last byte of UTF-16 is dropped: 5 bytes give 2 units.
        std::string text;
        if (identifier == kGtkBackendUtf8Text)
            text.assign(static_cast<const char*>(data), size_t(std::max<Long>(0, size)));
        else if (identifier == kGtkBackendUtf16Text)
            text = GtkBackendUtf8(
                std::u16string(static_cast<const char16_t*>(data), size_t(std::max<Long>(0, size)) / 2));
        else {
            OfferPrivate();
            return;
        }
        if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return;
        // This is the mark by which Refresh recognises the clipboard as still ours once the text
        // is the only thing on it.
        mOurs = text;
        // Text put beside a picture or a private kind is offered with them.
        if (GtkBackendHasBinaryFlavour(mMem.itemFlavours(1))) {
            OfferPrivate();
            return;
        }
        // Text alone is handed to GTK, which stores it and answers requests itself. mOwned plays
        // no part here: Refresh compares the text instead.
        gtk_clipboard_set_text(Board(), text.data(), gint(text.size()));
    }
    void clear() override {
        mMem.clear();
        mOurs.reset();
        // Setting an empty text replaces what was on the clipboard, so that other programs no
        // longer find the old contents. Refresh does not take an empty text for ours.
        gtk_clipboard_set_text(Board(), "", 0);
        mOwned = false;
    }

private:
    static GtkClipboard* Board() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }

    // Claims the clipboard with the flavours of the first item as targets, and the text put
    // before, if any: other programs take the picture, and other windows of this program (or
    // another copy of it) its private kinds.
    void OfferPrivate() {
        // The number given with each target below is an index into this list, and GetPrivate looks
        // the flavour up by it. The entries also point at these strings, so the list must not
        // change before the target list has been built from them.
        mOffered = mMem.itemFlavours(1);
        std::vector<GtkTargetEntry> entries;
        for (size_t i = 0; i < mOffered.size(); ++i)
            if (mOffered[i] != kGtkBackendUtf8Text && mOffered[i] != kGtkBackendUtf16Text)
                entries.push_back({const_cast<gchar*>(mOffered[i].c_str()), 0, guint(i)});
        GtkTargetList* list = gtk_target_list_new(entries.data(), guint(entries.size()));
        // GTK adds all its names for text under one number, kTextInfo, and converts to the one
        // that is asked for.
        if (mOurs) gtk_target_list_add_text_targets(list, kTextInfo);
        gint count = 0;
        GtkTargetEntry* table = gtk_target_table_new_from_list(list, &count);
        // The result is stored after the call for a reason: when an earlier offer is replaced, GTK
        // runs its LosePrivate inside the call, and that clears mOwned. GTK also keeps this as the
        // user data of both callbacks, so the pasteboard has to outlive the offer.
        mOwned = gtk_clipboard_set_with_data(Board(), table, guint(count), GetPrivate, LosePrivate, this);
        gtk_target_table_free(table, count);
        gtk_target_list_unref(list);
    }
    // GTK calls this when a program asks for the data, not when it is offered. The bytes are read
    // from mMem at that moment, so mMem must keep the offered item for as long as mOwned is true.
    static void GetPrivate(GtkClipboard*, GtkSelectionData* selection, guint info, gpointer self) {
        auto* board = static_cast<GtkPasteboard*>(self);
        if (info == kTextInfo) {
            if (board->mOurs)
                gtk_selection_data_set_text(selection, board->mOurs->data(), gint(board->mOurs->size()));
            return;
        }
        // An answer left unset tells the asking program that the conversion failed.
        if (info >= board->mOffered.size()) return;
        std::vector<char> data;
        if (!board->mMem.copyFlavourData(1, board->mOffered[info], data)) return;
        // The 8 is the width of one unit in bits: the data goes out as plain bytes, without any
        // change of byte order.
        gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), 8,
                               reinterpret_cast<const guchar*>(data.data()), gint(data.size()));
    }
    static void LosePrivate(GtkClipboard*, gpointer self) {
        static_cast<GtkPasteboard*>(self)->mOwned = false;
    }

    // Whether anything is on the clipboard; another program's text, picture or private kind
    // replaces what we put.
    bool Refresh() {
        // While we own the clipboard mMem is the source of its contents, and asking the desktop
        // would only lead back to GetPrivate.
        if (mOwned) return mMem.itemCount() > 0;
        // GTK runs the main loop while it waits for the owner's answer, so timers and other events
        // can be handled inside this call.
        gchar* text = gtk_clipboard_wait_for_text(Board());
        const std::string now = text ? text : "";
        g_free(text);
        // The comparison is by content. When it holds, the flavours put beside the text, such as
        // the UTF-16 form, stay readable although the desktop carries the text alone.
        if (mOurs && *mOurs == now && !now.empty()) return mMem.itemCount() > 0;
        mOurs.reset();
        // The old item goes before the new one is read, so a clipboard with nothing readable
        // leaves mMem empty and not with stale contents.
        mMem.clear();
        std::vector<cMemPasteboard::Flavour> flavours;
        if (!now.empty()) {
            // The text is stored in both forms, UTF-16 first. The byte range ends at size(), so no
            // terminating zero becomes part of the flavour: "ab" gives 4 bytes.
            const std::u16string wide = GtkBackendUtf16(now.c_str());
            flavours.push_back({kGtkBackendUtf16Text,
                                std::vector<char>(reinterpret_cast<const char*>(wide.data()),
                                                  reinterpret_cast<const char*>(wide.data() + wide.size()))});
            flavours.push_back({kGtkBackendUtf8Text, std::vector<char>(now.begin(), now.end())});
        }
        ReadBinaryTargets(&flavours);
        if (flavours.empty()) return false;
        mMem.addItem(std::move(flavours));
        // Remembering the text lets the next Refresh stop at the comparison above while the
        // clipboard is unchanged. A picture without text leaves no such mark and is read again
        // each time.
        if (!now.empty()) mOurs = now;
        return true;
    }
    // The pictures and private kinds another owner of the clipboard offers, each bounded.
    static void ReadBinaryTargets(std::vector<cMemPasteboard::Flavour>* out) {
        GdkAtom* targets = nullptr;
        gint count = 0;
        // The owner's list of targets is fetched once, so that only flavours it names are asked
        // for; each request is a round trip to that program.
        if (!gtk_clipboard_wait_for_targets(Board(), &targets, &count) || !targets) return;
        for (const char* wanted : kGtkBackendBinaryTargets) {
            const GdkAtom atom = gdk_atom_intern(wanted, FALSE);
            bool offered = false;
            // GDK interns the names, so equal names are equal atoms and no strings are compared.
            for (gint i = 0; i < count && !offered; ++i) offered = targets[i] == atom;
            if (!offered) continue;
            GtkSelectionData* data = gtk_clipboard_wait_for_contents(Board(), atom);
            if (!data) continue;
            // The length is negative when the owner failed to deliver, which the test below
            // refuses together with empty and oversized data.
            const gint length = gtk_selection_data_get_length(data);
            const guchar* bytes = gtk_selection_data_get_data(data);
            if (bytes && length > 0 && length <= kGtkBackendMaxClipboardBytes)
                out->push_back({wanted, std::vector<char>(reinterpret_cast<const char*>(bytes),
                                                          reinterpret_cast<const char*>(bytes) + length)});
            gtk_selection_data_free(data);
        }
        g_free(targets);
    }

    // Shares one number space with the indices into mOffered, as GetPrivate gets either through
    // its info argument, so it has to stay above any index in use.
    static constexpr guint kTextInfo = 0x7FFF;
    cMemPasteboard mMem;
    // The text last put or read, as UTF-8; unset when the clipboard held none.
    std::optional<std::string> mOurs;
    std::vector<std::string> mOffered;
    // True while GTK holds our offer from OfferPrivate; LosePrivate clears it when another owner
    // takes over.
    bool mOwned = false;
};

// Menus of the menu model as toolkit menus. Each item keeps its model menu (retained) and index;
// a sub-menu is filled again from the model each time it opens, after the model's populate and
// update-status events. Key equivalents are shown but matched by the platform core, not here.
struct MenuChoice {
    // A pop-up's items write here instead of running their command. menu stays null when the
    // pop-up is dismissed without a choice, and done tells PopUpMenu to stop waiting.
    Menu* menu = nullptr;
    UInt index = 0;
    bool done = false;
};

void ReleaseModelMenu(gpointer menu) { ReleaseMenu(static_cast<Menu*>(menu)); }

GtkWidget* MenuItemWidget(Menu* menu, UInt index, MenuChoice* choice);

// Empties the toolkit menu and fills it with the model menu's items.
void FillMenu(GtkWidget* shell, Menu* menu, MenuChoice* choice) {
    // GTK returns a copy of the list, so destroying the children while walking it does not disturb
    // the walk.
    GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* c = children; c; c = c->next) gtk_widget_destroy(GTK_WIDGET(c->data));
    g_list_free(children);
    // The items are shown, not the shell: showing a menu would open it.
    for (UInt i = 1; i <= menu->Count(); ++i) {
        // Model items are numbered from 1, here as in the menu bar.
        GtkWidget* item = MenuItemWidget(menu, i, choice);
        gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
        gtk_widget_show(item);
    }
}

// A menu-bar sub-menu about to open is brought up to date from the model and filled again.
void OnSubmenuShow(GtkWidget* shell, gpointer) {
    auto* menu = static_cast<Menu*>(g_object_get_data(G_OBJECT(shell), "vantrel-model"));
    if (!menu) return;
    // The update has to come before the refill, since it may change titles, marks or even the
    // number of items. The choice is null because only sub-menus of the menu bar carry this
    // handler.
    UpdateMenuForOpening(menu);
    FillMenu(shell, menu, nullptr);
}

void OnMenuItemActivate(GtkMenuItem* widget, gpointer data) {
    auto* menu = static_cast<Menu*>(g_object_get_data(G_OBJECT(widget), "vantrel-menu"));
    const UInt index = UInt(GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(widget), "vantrel-index")));
    if (!menu) return;
    // GTK also activates an item when its sub-menu opens; that is no command, so such items are
    // left out. The model is asked again here because the item may be gone since the widget was
    // made.
    if (MenuItem* item = menu->Item(index); !item || item->submenu) return;
    // In a pop-up the choice is only noted; PopUpMenu returns it to its caller, and no command is
    // run from here.
    if (auto* choice = static_cast<MenuChoice*>(data)) {
        choice->menu = menu;
        choice->index = index;
        return;
    }
    ProcessMenuItemCommand(menu, index);
}

// Builds the toolkit item for one model item, and through FillMenu the whole tree below it. index
// must lie between 1 and Count(), as the item is used without a check. A null choice marks the
// menu bar, whose items run their commands themselves.
GtkWidget* MenuItemWidget(Menu* menu, UInt index, MenuChoice* choice) {
    const MenuItem* item = menu->Item(index);
    // A separator gets no model data and no handler, so it can never lead to a command.
    if (item->attributes & kMenuItemAttrSeparator) return gtk_separator_menu_item_new();
    const std::string label = GtkBackendUtf8(item->text);
    GtkWidget* w = item->marked ? gtk_check_menu_item_new_with_label(label.c_str())
                                : gtk_menu_item_new_with_label(label.c_str());
    // Setting the mark makes GTK activate the item. The handler is connected only at the end of
    // this function; connected earlier, building a marked item would run its command.
    if (item->marked) gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(w), TRUE);
    // An item with a sub-menu stays sensitive even when disabled, so that the sub-menu can still
    // be opened and looked at.
    gtk_widget_set_sensitive(w, item->enabled || item->submenu);
    // Control is part of the shown shortcut whatever the modifiers say. An S with modifiers 0xA00
    // appears as Ctrl+Shift+Alt+S.
    if (item->keyChar) {
        guint mods = GDK_CONTROL_MASK;
        if (item->keyModifiers & 0x200) mods |= GDK_SHIFT_MASK;
        if (item->keyModifiers & 0x800) mods |= GDK_MOD1_MASK;
        if (GtkWidget* l = gtk_bin_get_child(GTK_BIN(w)); l && GTK_IS_ACCEL_LABEL(l))
            gtk_accel_label_set_accel(GTK_ACCEL_LABEL(l), gdk_unicode_to_keyval(item->keyChar),
                                      GdkModifierType(mods));
    }
    // The reference is given back by ReleaseModelMenu when the widget goes, so the model menu
    // outlives the items that point at it even if the core drops it meanwhile.
    RetainMenu(menu);
    g_object_set_data_full(G_OBJECT(w), "vantrel-menu", menu, ReleaseModelMenu);
    g_object_set_data(G_OBJECT(w), "vantrel-index", GUINT_TO_POINTER(index));
    if (item->submenu) {
        GtkWidget* sub = gtk_menu_new();
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(w), sub);
        FillMenu(sub, item->submenu, choice);
        // A pop-up's sub-menus are shown as they are; the menu bar's are filled on opening.
        if (!choice) {
            // A second reference, for the sub-menu itself: OnSubmenuShow reads this pointer each
            // time the sub-menu opens.
            RetainMenu(item->submenu);
            g_object_set_data_full(G_OBJECT(sub), "vantrel-model", item->submenu, ReleaseModelMenu);
            g_signal_connect(sub, "show", G_CALLBACK(OnSubmenuShow), nullptr);
        }
    }
    g_signal_connect(w, "activate", G_CALLBACK(OnMenuItemActivate), choice);
    return w;
}

class GtkBackend;

// The toolkit side of one platform window.
struct Win {
    GtkBackend* backend;
    Window* window;
    GtkWidget* top;
    GtkWidget* area;
    // The geometry last asked of the window system; configure events that differ come from the
    // user or the window manager once it has been seen.
    HIRect requested;
    // Set by Apply with each new geometry and cleared by OnConfigure when the window system
    // reports exactly that geometry.
    bool pending = false;
    // What GTK was last told, not what the core wants; Apply compares the two.
    bool shown = false;
    std::string title;
    // The input method of the window, and the key it is being given now: text it commits for
    // that key alone is the key's own character, which travels with the key instead.
    GtkIMContext* im = nullptr;
    // Points at the event only while OnKey is inside the input method's filter, and is null at any
    // other time.
    GdkEventKey* typing = nullptr;
    // Set by OnCommit when the input method merely returned the key's own character; OnKey then
    // delivers the key itself.
    bool typedByKey = false;
    double alpha = 1;
    // A transparent window on a compositing desktop: its ground is cleared, not painted.
    bool clearGround = false;
    // The content size for which ShapeCorners last cut the window, so that it is cut again only
    // after a change of size.
    HISize shaped = {};
};

// The window's rectangle with its corners cut round, row by row, for desktops without a compositor.
void ShapeCorners(GtkWidget* top, int width, int height, double radius) {
    cairo_region_t* region = cairo_region_create();
    // Limiting the radius to half the shorter side keeps the top and bottom rows from crossing: a
    // window of 20 by 6 with radius 10 gets 3, and the middle part then has height 0.
    const int r = std::min({int(radius), width / 2, height / 2});
    for (int y = 0; y < r; ++y) {
        // Measures from the middle of the row up to the centre of the corner's circle. With r = 4
        // the first row has dy = 3.5 and starts 3 pixels in, since 4 - sqrt(16 - 12.25) is 2.06
        // and is rounded up; the next three rows start 1 pixel in.
        const double dy = r - y - 0.5;
        const int inset = int(std::ceil(r - std::sqrt(double(r) * r - dy * dy)));
        const cairo_rectangle_int_t top{inset, y, width - 2 * inset, 1},
            bottom{inset, height - 1 - y, width - 2 * inset, 1};
        cairo_region_union_rectangle(region, &top);
        cairo_region_union_rectangle(region, &bottom);
    }
    const cairo_rectangle_int_t middle{0, r, width, height - 2 * r};
    cairo_region_union_rectangle(region, &middle);
    gtk_widget_shape_combine_region(top, region);
    cairo_region_destroy(region);
}

// The toolkit side of a window, or null when the window is null, no longer valid or has no toolkit
// side yet. The validity test comes before the window is dereferenced, so callers may pass a
// pointer that has gone stale.
Win* Of(Window* w) { return w && IsValidWindowPtr(w) ? static_cast<Win*>(w->BackendData()) : nullptr; }

class GtkBackend : public IBackend {
public:
    ~GtkBackend() override {
        if (mLastPressEvent) gdk_event_free(mLastPressEvent);
    }
    const char* Name() const override { return "gtk"; }
    double Now() override { return double(g_get_monotonic_time()) / 1e6; }

    bool WaitForInput(double timeout) override {
        // A negative value means no limit here, both for the timeout and as the answer for no
        // pending timer. With a timeout of 2 and a timer due in 0.5 seconds the wait is 0.5; with
        // a timeout of -1 it is the timer alone that ends the wait.
        double wait = timeout;
        const double next = NextTimerFireTime();
        if (next >= 0) {
            const double due = std::max(0.0, next - Now());
            wait = wait < 0 ? due : std::min(wait, due);
        }
        Iterate(wait);
        // Timers of the core are no GLib sources: they run here, after the iteration, so a due
        // timer waits until the current event has been handled.
        FireDueTimers();
        return true;
    }

    void DeliverPendingInput() override {
        while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
    }

    void Starved(const std::string& what) override { std::fprintf(stderr, "gtk: %s\n", what.c_str()); }

    Int TrackMouse(double timeout, HIPoint* where) override {
        if (where) *where = MouseLocation();
        // The release may have been handled before tracking began, and no further event would then
        // end the wait. The answer is the same 2 that OnButton gives for a release.
        if (!MouseButtonDown()) {
            DeliverTrackKeys();
            return 2;
        }
        // A negative timeout waits without limit.
        const double deadline = timeout < 0 ? -1 : Now() + timeout;
        mTrack = 0;
        // Keys left from a tracking that did not take them are not for this one: they go to the
        // window as typed (a drag in an edit field takes no keys; the field gets them after).
        DeliverTrackKeys();
        // From here on OnButton, OnMotion and OnKey no longer deliver their input to the core but
        // note it in mTrack, which ends this loop: 2 for a release, 5 for a drag and 8 for a key.
        mTracking = true;
        while (!mTrack) {
            // Any event ends an iteration, also one that has nothing to do with the mouse, so the
            // time left is worked out anew on each turn.
            const double left = deadline < 0 ? -1 : deadline - Now();
            if (deadline >= 0 && left <= 0) break;
            Iterate(left);
        }
        mTracking = false;
        if (where) *where = MouseLocation();
        // With nothing noted the time has run out, which is reported as 8, the same as a key. The
        // caller tells the two apart by asking TakeKey.
        const Int result = mTrack ? mTrack : 8;
        mTrack = 0;
        // Released, the tracking is over: what it did not take was typed.
        if (result == 2) DeliverTrackKeys();
        return result;
    }

    void DeliverTrackKeys() {
        while (!mTrackKeys.empty()) {
            const RawInput key = mTrackKeys.front();
            // The key leaves the queue before it is delivered, because its handler may start
            // tracking the mouse itself and would otherwise find the same key here again.
            mTrackKeys.pop_front();
            DeliverRawInput(key);
        }
    }

    // Hands the tracking code the oldest key typed while it waited. Keys it does not take go to
    // DeliverTrackKeys when the button is released or the next tracking starts.
    bool TakeKey(RawInput& key) override {
        if (mTrackKeys.empty()) return false;
        key = mTrackKeys.front();
        mTrackKeys.pop_front();
        return true;
    }

    bool PopUpMenu(Menu* menu, const HIPoint& global, Menu** chosen, UInt* index) override {
        if (!menu) return false;
        // The menu's handlers hold the address of this local, so the pop-up is destroyed before
        // the function returns.
        MenuChoice choice;
        GtkWidget* popup = gtk_menu_new();
        FillMenu(popup, menu, &choice);
        g_signal_connect(popup, "deactivate", G_CALLBACK(+[](GtkMenuShell*, gpointer c) {
                             static_cast<MenuChoice*>(c)->done = true;
                         }),
                         &choice);
        GdkWindow* root = gdk_get_default_root_window();
        // The point becomes a rectangle of one pixel on the root window, and the menu's top left
        // corner is laid on it. The coordinates are those of the screen, as global says.
        const GdkRectangle at{int(global.x), int(global.y), 1, 1};
        gtk_menu_popup_at_rect(GTK_MENU(popup), root, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                               mLastPressEvent);
        // If the menu could not be shown, no deactivate signal will come and the loop below would
        // never end.
        if (!gtk_widget_get_visible(popup)) choice.done = true;
        while (!choice.done) g_main_context_iteration(nullptr, TRUE);
        // GTK announces the closing before it activates the chosen item, but both happen within
        // one iteration. The loop looks at done only between iterations, so the choice has been
        // noted by now.
        gtk_widget_destroy(popup);
        // A dismissed menu leaves *chosen and *index untouched.
        if (!choice.menu) return false;
        if (chosen) *chosen = choice.menu;
        if (index) *index = choice.index;
        return true;
    }

    // Asks the window system for the pointer's position instead of using the last event, so it
    // also works when the pointer is outside the window; the coordinates may then be negative
    // before Global adds the content's origin.
    bool PointerLocation(Window* w, HIPoint* global) override {
        Win* d = Of(w);
        GdkWindow* window = d ? gtk_widget_get_window(d->area) : nullptr;
        GdkDisplay* display = gdk_display_get_default();
        GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
        GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
        if (!window || !pointer || !global) return false;
        gdouble x = 0, y = 0;
        gdk_window_get_device_position_double(window, pointer, &x, &y, nullptr);
        // Relative to the window's content, as the motion events give it.
        *global = Global(d, x, y);
        return true;
    }

    void CaptureMouse(Window* w, bool capture) override {
        GdkDisplay* display = gdk_display_get_default();
        GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
        if (!seat) return;
        if (!capture) {
            // A release concerns the pointer as a whole, so w is not looked at and may already be
            // gone.
            gdk_seat_ungrab(seat);
            return;
        }
        Win* d = Of(w);
        GdkWindow* window = d ? gtk_widget_get_window(d->area) : nullptr;
        if (!window) return;
        // Owner events: the program's own windows still get theirs; the rest come to this one.
        gdk_seat_grab(seat, window, GDK_SEAT_CAPABILITY_ALL_POINTING, TRUE, nullptr, nullptr, nullptr,
                      nullptr);
    }

    void Beep() override {
        if (GdkDisplay* display = gdk_display_get_default()) gdk_display_beep(display);
    }

    // The menu bar is a strip of its own along the top of the screen, as the desktop's menu bar.
    void MenuBarChanged() override {
        Menu* root = GetRootMenu();
        // Without a root menu the strip goes altogether; the next call with one builds it anew.
        if (!root) {
            if (mMenuBarWindow) gtk_widget_destroy(mMenuBarWindow);
            mMenuBarWindow = nullptr;
            mMenuBar = nullptr;
            return;
        }
        // The window and the bar are made once. Later calls replace only the items below, so the
        // strip keeps its place on the screen.
        if (!mMenuBarWindow) {
            mMenuBarWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
            GtkWindow* top = GTK_WINDOW(mMenuBarWindow);
            gtk_window_set_decorated(top, FALSE);
            gtk_window_set_type_hint(top, GDK_WINDOW_TYPE_HINT_DOCK);
            gtk_window_set_accept_focus(top, FALSE);
            gtk_window_set_title(top, "Vantrel Schedule Menu Bar");
            // Keys typed while only the menu bar is there (no document window) are the
            // application's: its command keys choose the menu bar's items.
            g_signal_connect(mMenuBarWindow, "key-press-event", G_CALLBACK(OnMenuBarKey), nullptr);
            mMenuBar = gtk_menu_bar_new();
            gtk_container_add(GTK_CONTAINER(mMenuBarWindow), mMenuBar);
            // Used only when there is no display or monitor to ask. Otherwise the strip takes the
            // width of the primary monitor, or of monitor 0 if none is marked as primary.
            int width = 800;
            if (GdkDisplay* display = gdk_display_get_default())
                if (GdkMonitor* m = gdk_display_get_primary_monitor(display)
                                        ? gdk_display_get_primary_monitor(display)
                                        : gdk_display_get_monitor(display, 0)) {
                    GdkRectangle g;
                    gdk_monitor_get_geometry(m, &g);
                    width = g.width;
                }
            gtk_window_move(top, 0, 0);
            gtk_window_set_default_size(top, width, -1);
        }
        GList* children = gtk_container_get_children(GTK_CONTAINER(mMenuBar));
        for (GList* c = children; c; c = c->next) gtk_widget_destroy(GTK_WIDGET(c->data));
        g_list_free(children);
        // A null choice makes these items run their commands directly.
        for (UInt i = 1; i <= root->Count(); ++i)
            gtk_menu_shell_append(GTK_MENU_SHELL(mMenuBar), MenuItemWidget(root, i, nullptr));
        gtk_widget_show_all(mMenuBarWindow);
        // Repeated after showing, because a window manager may choose its own place when it maps
        // the window.
        gtk_window_move(GTK_WINDOW(mMenuBarWindow), 0, 0);
    }

    void WindowCreated(Window* w) override {
        // A help window is a pop-up in GTK's sense: the window manager neither frames nor places
        // it. The record belongs to the window's backend data until WindowDestroyed deletes it.
        Win* d =
            new Win{this,
                    w,
                    gtk_window_new(w->Class() == kHelpWindowClass ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL),
                    gtk_drawing_area_new(),
                    {},
                    false,
                    false,
                    {}};
        // Done before the handlers are connected and Apply runs, since Of finds the record this
        // way.
        w->SetBackendData(d);
        GtkWindow* top = GTK_WINDOW(d->top);
        // The position asked for is that of the content, whatever frame the window manager adds.
        gtk_window_set_gravity(top, GDK_GRAVITY_STATIC);
        gtk_window_set_decorated(top, w->TitleBarHeight() > 0);
        gtk_window_set_resizable(top, (w->Attributes() & kWindowResizableAttribute) != 0);
        if (w->IsFloating()) {
            gtk_window_set_type_hint(top, GDK_WINDOW_TYPE_HINT_UTILITY);
            gtk_window_set_keep_above(top, TRUE);
        } else if (w->Class() != kDocumentWindowClass) {
            gtk_window_set_type_hint(top, GDK_WINDOW_TYPE_HINT_DIALOG);
        }
        gtk_container_add(GTK_CONTAINER(d->top), d->area);
        // A drawing area takes no focus of its own accord; OnButton gives it the focus on each
        // press.
        gtk_widget_set_can_focus(d->area, TRUE);
        // A drawing area receives pointer and wheel events only when they are asked for.
        gtk_widget_add_events(d->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                           GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK);
        // Pointer signals are taken from the area, so their coordinates are relative to the
        // content. Keys, focus, closing and geometry belong to the top-level window. All handlers
        // get d, which is how WindowDestroyed finds them again.
        g_signal_connect(d->area, "draw", G_CALLBACK(OnDraw), d);
        g_signal_connect(d->area, "button-press-event", G_CALLBACK(OnButton), d);
        g_signal_connect(d->area, "button-release-event", G_CALLBACK(OnButton), d);
        g_signal_connect(d->area, "motion-notify-event", G_CALLBACK(OnMotion), d);
        g_signal_connect(d->area, "scroll-event", G_CALLBACK(OnScroll), d);
        g_signal_connect(d->top, "key-press-event", G_CALLBACK(OnKey), d);
        g_signal_connect(d->top, "key-release-event", G_CALLBACK(OnKeyRelease), d);
        g_signal_connect(d->top, "focus-in-event", G_CALLBACK(OnFocus), d);
        g_signal_connect(d->top, "focus-out-event", G_CALLBACK(OnFocus), d);
        g_signal_connect(d->top, "delete-event", G_CALLBACK(OnDelete), d);
        g_signal_connect(d->top, "configure-event", G_CALLBACK(OnConfigure), d);
        g_signal_connect(d->top, "window-state-event", G_CALLBACK(OnWindowState), d);
        d->im = gtk_im_multicontext_new();
        g_signal_connect(d->im, "commit", G_CALLBACK(OnCommit), d);
        g_signal_connect(d->im, "preedit-changed", G_CALLBACK(OnPreeditChanged), d);
        // The input method needs the area's window in the window system, and that exists only from
        // realization on.
        g_signal_connect(d->area, "realize", G_CALLBACK(OnRealize), d);
        // Files and text dropped by other programs; what happens with them is the views' choice.
        gtk_drag_dest_set(d->area, GtkDestDefaults(0), nullptr, 0, GDK_ACTION_COPY);
        // No default drag behaviour was asked for above, so the handlers below must answer every
        // motion and finish every drop themselves. The order of the targets is their preference: a
        // link dragged from a browser offers all three and arrives as kDropWebLink, which carries
        // the page title.
        GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
        gtk_target_list_add(targets, gdk_atom_intern_static_string(kDropMozURL), 0, kDropWebLink);
        gtk_target_list_add_uri_targets(targets, kDropFiles);
        gtk_target_list_add_text_targets(targets, kDropText);
        gtk_drag_dest_set_target_list(d->area, targets);
        gtk_target_list_unref(targets);
        g_signal_connect(d->area, "drag-motion", G_CALLBACK(OnDragMotion), d);
        g_signal_connect(d->area, "drag-leave", G_CALLBACK(OnDragLeave), d);
        g_signal_connect(d->area, "drag-drop", G_CALLBACK(OnDragDrop), d);
        g_signal_connect(d->area, "drag-data-received", G_CALLBACK(OnDragData), d);
        // The record starts with empty values, so this first call sends the title and geometry and
        // shows the window if the core already has it visible.
        Apply(d);
    }

    void WindowDestroyed(Window* w) override {
        // Read directly and not through Of, so that the record is released whether or not the core
        // still counts the window as valid.
        Win* d = static_cast<Win*>(w->BackendData());
        if (!d) return;
        if (mFront == w) mFront = nullptr;
        // From here on Of returns null for this window, also for code that runs while the widgets
        // are being torn down.
        w->SetBackendData(nullptr);
        if (mDrag && mDropWindow == w) mDropWindow = nullptr;
        // Destroying the widgets sends further signals, such as a loss of focus. Their handlers
        // would use d, so they are disconnected before the widgets and the record go.
        g_signal_handlers_disconnect_by_data(d->area, d);
        g_signal_handlers_disconnect_by_data(d->top, d);
        g_signal_handlers_disconnect_by_data(d->im, d);
        // The input method must let go of the area's window before that is destroyed.
        gtk_im_context_set_client_window(d->im, nullptr);
        g_object_unref(d->im);
        gtk_widget_destroy(d->top);
        delete d;
    }

    void WindowChanged(Window* w) override {
        if (Win* d = Of(w)) Apply(d);
    }

    // Only asks the window manager; the core learns of the new state from OnWindowState.
    void CollapseWindow(Window* w, bool collapse) override {
        Win* d = Of(w);
        if (!d) return;
        if (collapse)
            gtk_window_iconify(GTK_WINDOW(d->top));
        else
            gtk_window_deiconify(GTK_WINDOW(d->top));
    }

    void Invalidate(Window* w, const HIRect& r) override {
        Win* d = Of(w);
        // A hidden window needs no marking, as GTK draws it whole when it is shown.
        if (!d || !d->shown) return;
        // Rounded outwards, so that partly covered pixels are repainted too: a range from 10.4 to
        // 20.2 becomes x = 10 and a width of 11.
        const int x = int(std::floor(r.origin.x)), y = int(std::floor(r.origin.y));
        gtk_widget_queue_draw_area(d->area, x, y, int(std::ceil(r.MaxX())) - x, int(std::ceil(r.MaxY())) - y);
    }

    void UpdateNow(Window* w) override {
        Win* d = Of(w);
        if (!d || !d->shown) return;
        if (GdkWindow* g = gtk_widget_get_window(d->area)) {
            // A null rectangle marks the whole area. OnDraw itself is run by the main loop, not
            // inside this call.
            gdk_window_invalidate_rect(g, nullptr, FALSE);
            gdk_display_flush(gdk_window_get_display(g));
        }
    }

    std::vector<ScreenDevice> Screens() override {
        std::vector<ScreenDevice> out;
        GdkDisplay* display = gdk_display_get_default();
        if (!display) return out;
        GdkMonitor* primary = gdk_display_get_primary_monitor(display);
        const int n = gdk_display_get_n_monitors(display);
        // The display may name no primary monitor; monitor 0 then counts as the main one.
        for (int i = 0; i < n; ++i) {
            GdkMonitor* m = gdk_display_get_monitor(display, i);
            GdkRectangle g, a;
            gdk_monitor_get_geometry(m, &g);
            gdk_monitor_get_workarea(m, &a);
            ScreenDevice s{};
            // Rect takes top, left, bottom, right. A monitor of 1920 by 1080 to the right of one
            // of the same size becomes 0, 1920, 1080, 3840.
            s.bounds = Rect{Int(g.y), Int(g.x), Int(g.y + g.height), Int(g.x + g.width)};
            s.available = Rect{Int(a.y), Int(a.x), Int(a.y + a.height), Int(a.x + a.width)};
            s.active = true;
            // The main screen first.
            if (m == primary || (!primary && i == 0))
                out.insert(out.begin(), s);
            else
                out.push_back(s);
        }
        return out;
    }

    void SetCursor(Int code) override {
        // Theme cursor codes: 0 arrow, 4 text, 5 cross, 6 plus, 7 watch, 8 closed hand, 9 open
        // hand, 10 pointing hand, 17-19 resizing.
        const char* name = "default";
        // A code that is not listed keeps the plain arrow.
        switch (code) {
        case 4:
            name = "text";
            break;
        case 5:
            name = "crosshair";
            break;
        case 6:
            name = "cell";
            break;
        case 7:
            name = "wait";
            break;
        case 8:
            name = "grabbing";
            break;
        case 9:
            name = "grab";
            break;
        case 10:
            name = "pointer";
            break;
        case 17:
        case 18:
        case 19:
            name = "col-resize";
            break;
        default:
            break;
        }
        GdkDisplay* display = gdk_display_get_default();
        GdkCursor* cursor = display ? gdk_cursor_new_from_name(display, name) : nullptr;
        // The cursor is set on the program's windows one by one. A window without a realized area
        // has nothing to set it on and is passed over.
        for (Window* w : WindowList())
            if (Win* d = Of(w))
                if (GdkWindow* g = gtk_widget_get_window(d->area)) gdk_window_set_cursor(g, cursor);
        // The GDK windows keep their own references, so ours can go.
        if (cursor) g_object_unref(cursor);
    }

    bool SetImageCursor(Int, const char* png, Long size, Int hotX, Int hotY) override {
        GdkDisplay* display = gdk_display_get_default();
        if (!display || !png || size <= 0) return false;
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
        // The image is complete only after the loader has been closed, so a failure of either step
        // counts as unreadable and the function returns false with the cursors as they were.
        const bool read =
            loader &&
            gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png), gsize(size), nullptr) &&
            gdk_pixbuf_loader_close(loader, nullptr);
        // The pixbuf belongs to the loader; the cursor has to be made from it before the loader is
        // released.
        GdkPixbuf* pixbuf = read ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
        GdkCursor* cursor = pixbuf ? gdk_cursor_new_from_pixbuf(display, pixbuf, hotX, hotY) : nullptr;
        if (loader) g_object_unref(loader);
        if (!cursor) return false;
        for (Window* w : WindowList())
            if (Win* d = Of(w))
                if (GdkWindow* g = gtk_widget_get_window(d->area)) gdk_window_set_cursor(g, cursor);
        g_object_unref(cursor);
        return true;
    }

    IPasteboard* Clipboard() override { return &mClipboard; }

    bool PickColor(const RGBColor& initial, const char* prompt, RGBColor* chosen) override {
        GtkWidget* dialog = gtk_color_chooser_dialog_new(prompt && *prompt ? prompt : "Colors", Parent());
        // The core's channels run from 0 to 65535 and GTK's from 0 to 1; transparency is not
        // offered, so alpha is fixed at 1.
        GdkRGBA rgba{initial.red / 65535.0, initial.green / 65535.0, initial.blue / 65535.0, 1.0};
        gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog), FALSE);
        gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
        const bool ok = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
        if (ok && chosen) {
            gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
            // Clamped before scaling, so that no channel leaves the range; 0.5 gives 32767.5 and
            // is rounded to 32768.
            auto channel = [](double v) { return UInt(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); };
            *chosen = RGBColor{channel(rgba.red), channel(rgba.green), channel(rgba.blue)};
        }
        gtk_widget_destroy(dialog);
        return ok;
    }

    // The shared panels are modeless dialogs, made once and hidden when closed.
    void PresentPanel(PanelKind kind, bool show) override {
        // A reference to the member itself, so that the dialog made below is stored in it. Any
        // kind other than font and colour means the media browser.
        GtkWidget*& dialog = kind == PanelKind::kFont    ? mFontPanel
                             : kind == PanelKind::kColor ? mColorPanel
                                                         : mBrowser;
        if (!show) {
            if (dialog) HidePanel(kind, dialog);
            return;
        }
        if (!dialog) {
            if (kind == PanelKind::kFont) {
                dialog = gtk_font_chooser_dialog_new("Fonts", nullptr);
            } else if (kind == PanelKind::kColor) {
                dialog = gtk_color_chooser_dialog_new("Colors", nullptr);
                gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog), FALSE);
            } else {
                dialog =
                    gtk_file_chooser_dialog_new("Media", nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Close",
                                                GTK_RESPONSE_CANCEL, "_Insert", GTK_RESPONSE_ACCEPT, nullptr);
                GtkFileFilter* f = gtk_file_filter_new();
                gtk_file_filter_set_name(f, "Images");
                gtk_file_filter_add_pixbuf_formats(f);
                gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), f);
            }
            gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
            // One response handler serves all three panels and reads back from the dialog which
            // one it is.
            g_object_set_data(G_OBJECT(dialog), "vantrel-panel", GINT_TO_POINTER(Int(kind)));
            g_signal_connect(dialog, "response", G_CALLBACK(OnPanelResponse), this);
            // Closing only hides the dialog, which keeps the stored pointer valid for the next
            // time.
            g_signal_connect(dialog, "delete-event", G_CALLBACK(gtk_widget_hide_on_delete), nullptr);
        }
        // The colour is loaded on each presentation, as the core's colour may have changed while
        // the panel was hidden.
        if (kind == PanelKind::kColor) {
            const RGBColor c = SharedPanels::PanelColor();
            GdkRGBA rgba{c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0, 1.0};
            gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
        }
        if (kind == PanelKind::kMediaBrowser)
            if (std::optional<HIRect> frame = SharedPanels::SavedMediaBrowserFrame()) {
                gtk_window_move(GTK_WINDOW(dialog), int(frame->origin.x), int(frame->origin.y));
                gtk_window_resize(GTK_WINDOW(dialog), int(frame->size.width), int(frame->size.height));
            }
        gtk_window_present(GTK_WINDOW(dialog));
    }

    static void HidePanel(PanelKind kind, GtkWidget* dialog) {
        // The frame has to be read before the dialog is hidden, and only from a visible one:
        // hiding a panel twice must not replace the saved frame with that of an unmapped window.
        if (kind == PanelKind::kMediaBrowser && gtk_widget_get_visible(dialog)) {
            int x = 0, y = 0, w = 0, h = 0;
            gtk_window_get_position(GTK_WINDOW(dialog), &x, &y);
            gtk_window_get_size(GTK_WINDOW(dialog), &w, &h);
            SharedPanels::SaveMediaBrowserFrame(MakeRect(x, y, w, h));
        }
        gtk_widget_hide(dialog);
    }

    static void OnPanelResponse(GtkDialog* dialog, gint response, gpointer) {
        const auto kind = PanelKind(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(dialog), "vantrel-panel")));
        // Each kind of dialog has its own name for agreement: the colour and font panels answer
        // with OK, the font panel may answer with Apply, and the media browser answers with
        // Accept.
        const bool chosen =
            response == GTK_RESPONSE_OK || response == GTK_RESPONSE_ACCEPT || response == GTK_RESPONSE_APPLY;
        if (chosen && kind == PanelKind::kFont) {
            PangoFontDescription* d = gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(dialog));
            if (d) {
                FontConversion c;
                if (const char* family = pango_font_description_get_family(d)) c.family = family;
                // Pango counts in 1024ths of a point: 12288 is 12 points.
                c.pointSize = double(pango_font_description_get_size(d)) / PANGO_SCALE;
                // The bold threshold is Pango's 700, so a semibold face of 600 does not count as
                // bold. Below, an oblique style counts as italic.
                c.bold = pango_font_description_get_weight(d) >= PANGO_WEIGHT_BOLD;
                c.italic = pango_font_description_get_style(d) != PANGO_STYLE_NORMAL;
                pango_font_description_free(d);
                SharedPanels::UserChoseFont(c);
            }
        } else if (chosen && kind == PanelKind::kColor) {
            GdkRGBA rgba;
            gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
            auto channel = [](double v) { return UInt(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); };
            const RGBColor c{channel(rgba.red), channel(rgba.green), channel(rgba.blue)};
            SharedPanels::UserChoseColor(&c);
        } else if (chosen && kind == PanelKind::kMediaBrowser) {
            if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
                const std::string path = name;
                g_free(name);
                SharedPanels::UserChoseMediaFile(path);
            }
            // The browser stays open after an insertion, so that several files can be taken one
            // after another, and the core is not told that it closed.
            return;
        }
        // The colour panel stays open for more choices, as the font panel does after Apply.
        if (response == GTK_RESPONSE_APPLY || (chosen && kind == PanelKind::kColor)) return;
        // Reached by a font chosen with the select button and by any answer that declines. The
        // core is told after the panel is gone from the screen.
        HidePanel(kind, GTK_WIDGET(dialog));
        SharedPanels::UserClosed(kind);
    }

    Int RunAlert(const AlertRequest& alert) override {
        GtkWidget* dialog = AlertDialog(alert, Parent());
        gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
        // An alert without buttons gets one default button from AlertDialog, so it counts as one
        // here too.
        const Int count = alert.buttons.empty() ? 1 : Int(alert.buttons.size());
        const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
        gtk_widget_destroy(dialog);
        return AlertButton(response, count);
    }

    // The save panel as a sheet: the file chooser, modal for its window alone, with a filter per
    // type of the request.
    void BeginSavePanel(Window* window, const SavePanelRequest& request,
                        std::function<void(bool, const std::string&, Int)> done) override {
        // The call returns at once; done is called later from the event loop, through CloseSheet.
        GtkWindow* parent = SheetParent(window);
        GtkWidget* dialog =
            gtk_file_chooser_dialog_new("Save", parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                        GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        const rFileDialogOptions& o = request.options;
        if (!o.startFolder.empty()) gtk_file_chooser_set_current_folder(chooser, o.startFolder.c_str());
        // OpenSheet hands this record to the dialog, which deletes it. Until then it must not be
        // lost, so nothing in between returns.
        auto* sheet = new SheetState;
        sheet->types = request.types;
        sheet->saved = std::move(done);
        // The filters are added in the order of the types, and FilterIndex relies on the two lists
        // having the same indices.
        for (const SaveFileType& t : request.types) {
            GtkFileFilter* f = gtk_file_filter_new();
            gtk_file_filter_set_name(f, GtkBackendUtf8(t.label).c_str());
            gtk_file_filter_add_pattern(f, ("*." + t.extension).c_str());
            gtk_file_chooser_add_filter(chooser, f);
            sheet->filters.push_back(f);
        }
        if (!sheet->filters.empty()) {
            // An initial type outside the list falls back to the first: with three types, 5 and -1
            // both give 0.
            const size_t first =
                request.initialType >= 0 && size_t(request.initialType) < sheet->filters.size()
                    ? size_t(request.initialType)
                    : 0;
            gtk_file_chooser_set_filter(chooser, sheet->filters[first]);
            sheet->initialType = Int(first);
        }
        // Before the chooser's list of types, which it shows once there is a choice.
        if (sheet->filters.size() > 1 && !request.typesLabel.empty())
            gtk_file_chooser_set_extra_widget(chooser,
                                              gtk_label_new(GtkBackendUtf8(request.typesLabel).c_str()));
        std::string name;
        o.proposedName.Str_Get_UTF8string(name);
        if (!name.empty()) gtk_file_chooser_set_current_name(chooser, name.c_str());
        // Connected after the chooser's own handler, which asks before a file is replaced.
        g_signal_connect(dialog, "response", G_CALLBACK(OnSaveSheetResponse), sheet);
        // Connected only after the first filter has been set, so that this does not count as a
        // choice of the user.
        g_signal_connect(dialog, "notify::filter", G_CALLBACK(OnSaveSheetFilter), sheet);
        OpenSheet(GTK_WINDOW(dialog), parent, sheet);
    }

    // A question as a sheet: the message dialog with the request's buttons.
    void BeginAlertSheet(Window* window, const AlertRequest& alert, std::function<void(Int)> done) override {
        GtkWindow* parent = SheetParent(window);
        GtkWidget* dialog = AlertDialog(alert, parent);
        auto* sheet = new SheetState;
        // Kept because the request may be gone by the time the answer comes; a missing list of
        // buttons stands for the one default button.
        sheet->count = alert.buttons.empty() ? 1 : Int(alert.buttons.size());
        sheet->pressed = std::move(done);
        g_signal_connect(dialog, "response", G_CALLBACK(OnAlertSheetResponse), sheet);
        OpenSheet(GTK_WINDOW(dialog), parent, sheet);
    }

    bool GetFile(const rFileDialogOptions& o, IFileDialogFilter* filter, std::string& path) override {
        GtkWidget* dialog = Chooser(GTK_FILE_CHOOSER_ACTION_OPEN, "Open", "_Open");
        if (!o.startFolder.empty())
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), o.startFolder.c_str());
        // GTK holds the bare filter pointer only as long as the dialog lives, and RunChooser
        // destroys that before it returns.
        if (filter) {
            // The filter decides file by file; folders are always listed.
            GtkFileFilter* f = gtk_file_filter_new();
            gtk_file_filter_set_name(f, "Readable files");
            gtk_file_filter_add_custom(
                f, GtkFileFilterFlags(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_MIME_TYPE), FilterShows,
                filter, nullptr);
            gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), f);
        }
        // The path may be filled in even if the filter then refuses it, so callers can use it only
        // when the result is true.
        const bool ok = RunChooser(dialog, path);
        // A typed name can bypass the list, so the filter has the last word.
        return ok && (!filter || filter->FileDialog_Shows(path));
    }

    bool PutFile(const rFileDialogOptions& o, std::string& path) override {
        GtkWidget* dialog = Chooser(GTK_FILE_CHOOSER_ACTION_SAVE, "Save", "_Save");
        // The chooser asks by itself before a file is replaced, and an accepted answer arrives
        // only after the user has agreed.
        gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
        if (!o.startFolder.empty())
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), o.startFolder.c_str());
        std::string name;
        o.proposedName.Str_Get_UTF8string(name);
        if (!name.empty()) gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), name.c_str());
        return RunChooser(dialog, path);
    }

    bool ChooseFolder(const rFileDialogOptions& o, std::string& path) override {
        GtkWidget* dialog = Chooser(GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "Choose a Folder", "_Choose");
        if (!o.startFolder.empty())
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), o.startFolder.c_str());
        return RunChooser(dialog, path);
    }

    void RequestAttention() override {
        if (Window* w = ActiveNonFloatingWindow())
            if (Win* d = Of(w)) gtk_window_set_urgency_hint(GTK_WINDOW(d->top), TRUE);
    }

    std::string InterfaceFontFamily() override {
        // Read once: the desktop's setting names the family and a size ("Cantarell 11").
        if (!mInterfaceFamily) {
            // Set to empty first, so that a failed look-up is not tried again. The family alone is
            // kept: "Cantarell 11" gives "Cantarell".
            mInterfaceFamily = std::string();
            gchar* name = nullptr;
            if (GtkSettings* settings = gtk_settings_get_default())
                g_object_get(settings, "gtk-font-name", &name, nullptr);
            if (name) {
                PangoFontDescription* d = pango_font_description_from_string(name);
                if (const char* family = d ? pango_font_description_get_family(d) : nullptr)
                    *mInterfaceFamily = family;
                if (d) pango_font_description_free(d);
                g_free(name);
            }
        }
        return *mInterfaceFamily;
    }
    bool IsFrontProcess() override {
        // Dialogs and panels are top-level windows too, so the program counts as being in front
        // while one of them is active.
        GList* tops = gtk_window_list_toplevels();
        bool active = false;
        for (GList* l = tops; l && !active; l = l->next) active = gtk_window_is_active(GTK_WINDOW(l->data));
        g_list_free(tops);
        return active;
    }

    // A borderless popup with the text, below the hot rectangle as the desktop's own tips stand.
    void ShowHelpTag(Window*, const HIRect& hot, const std::u16string& text) override {
        // There is one help tag at a time; the old one goes even when the new text is empty.
        HideHelpTag();
        if (text.empty()) return;
        mHelpTag = gtk_window_new(GTK_WINDOW_POPUP);
        gtk_window_set_type_hint(GTK_WINDOW(mHelpTag), GDK_WINDOW_TYPE_HINT_TOOLTIP);
        // A window that cannot be resized shrinks to its content, here the label with its margins.
        // Longer text wraps at about 60 characters.
        gtk_window_set_resizable(GTK_WINDOW(mHelpTag), FALSE);
        GtkWidget* label = gtk_label_new(GtkBackendUtf8(text).c_str());
        gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
        gtk_label_set_max_width_chars(GTK_LABEL(label), 60);
        gtk_widget_set_margin_start(label, 6);
        gtk_widget_set_margin_end(label, 6);
        gtk_widget_set_margin_top(label, 4);
        gtk_widget_set_margin_bottom(label, 4);
        gtk_container_add(GTK_CONTAINER(mHelpTag), label);
        // The tag stands 4 pixels under the rectangle: a lower edge at 100 puts it at 104.
        gtk_window_move(GTK_WINDOW(mHelpTag), int(hot.origin.x), int(hot.MaxY()) + 4);
        gtk_widget_show_all(mHelpTag);
    }

    void HideHelpTag() override {
        if (!mHelpTag) return;
        gtk_widget_destroy(mHelpTag);
        mHelpTag = nullptr;
    }

    // The window the printing dialogs are modal on.
    GtkWindow* PrintParent() { return Parent(); }

private:
    static GtkWidget* AlertDialog(const AlertRequest& alert, GtkWindow* parent) {
        const GtkMessageType type = alert.style == 1   ? GTK_MESSAGE_INFO
                                    : alert.style == 2 ? GTK_MESSAGE_ERROR
                                                       : GTK_MESSAGE_WARNING;
        // The text is passed as an argument and not as the format, so a percent sign in a message
        // is shown as it is.
        GtkWidget* dialog = gtk_message_dialog_new(parent, GtkDialogFlags(0), type, GTK_BUTTONS_NONE, "%s",
                                                   GtkBackendUtf8(alert.message).c_str());
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                                 GtkBackendUtf8(alert.informative).c_str());
        const Int count = alert.buttons.empty() ? 1 : Int(alert.buttons.size());
        // The desktop puts the first button on the right: the buttons are added last first.
        for (Int i = count - 1; i >= 0; --i) {
            const std::string title =
                GtkBackendUtf8(alert.buttons.empty() ? DefaultAlertButtonTitle() : alert.buttons[size_t(i)]);
            // The response number is the button's index, so the first button is 0, the default
            // response set below, and AlertButton can return it unchanged.
            gtk_dialog_add_button(GTK_DIALOG(dialog), title.c_str(), i);
        }
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), 0);
        return dialog;
    }

    // Escape or the close box answers as the last button does, the one that cancels.
    static Int AlertButton(gint response, Int count) {
        // GTK's own answers are negative: closing the window gives -4, which with three buttons
        // becomes 2.
        return response >= 0 && response < count ? Int(response) : Int(count - 1);
    }

    // An open sheet. Its window's toolkit window shares a window group with the sheet alone
    // while it is open, so that the sheet's grab holds that window and no other.
    struct SheetState {
        GtkWindow* parent = nullptr;  // weak
        GtkWindowGroup* group = nullptr;
        // Set by CloseSheet. Destroying the dialog sends further signals, and the handlers that
        // find this set do nothing.
        bool answered = false;
        // The save panel's types and filters; whether the user chose another filter.
        std::vector<SaveFileType> types;
        // Borrowed: the chooser owns the filters, and these pointers are only compared with its
        // current one.
        std::vector<GtkFileFilter*> filters;
        Int initialType = 0;
        bool picked = false;
        // Set for a save panel only, while pressed is set for an alert; OnSheetDestroy tells the
        // two kinds apart by this.
        std::function<void(bool, const std::string&, Int)> saved;
        // The alert's buttons.
        Int count = 1;
        std::function<void(Int)> pressed;
    };

    // The toolkit window a sheet of the window stands on; null for an application-modal one.
    static GtkWindow* SheetParent(Window* window) {
        Win* d = Of(window);
        // A hidden window cannot carry a sheet, so the dialog then stands alone.
        return d && d->shown ? GTK_WINDOW(d->top) : nullptr;
    }

    static void OpenSheet(GtkWindow* dialog, GtkWindow* parent, SheetState* sheet) {
        // The dialog owns the state from here on. It is deleted when the dialog is finalized,
        // which is after the destroy signal, so OnSheetDestroy can still use it.
        g_object_set_data_full(
            G_OBJECT(dialog), "vantrel-sheet", sheet,
            +[](gpointer p) { delete static_cast<SheetState*>(p); });
        // Closing the window under a sheet destroys the sheet as well, and OnSheetDestroy turns
        // that into an answer.
        gtk_window_set_destroy_with_parent(dialog, TRUE);
        if (parent) {
            sheet->parent = parent;
            // GTK clears sheet->parent if the window goes first, so CloseSheet does not touch a
            // window that no longer exists.
            g_object_add_weak_pointer(G_OBJECT(parent), reinterpret_cast<gpointer*>(&sheet->parent));
            sheet->group = gtk_window_group_new();
            gtk_window_group_add_window(sheet->group, parent);
            gtk_window_group_add_window(sheet->group, dialog);
        }
        // With the group in place the modal grab reaches only the parent and the sheet. Without a
        // parent the dialog stays in the default group and holds the rest of the program.
        gtk_window_set_modal(dialog, TRUE);
        // A sheet that goes without an answer (its window was closed) is cancelled.
        g_signal_connect(dialog, "destroy", G_CALLBACK(OnSheetDestroy), sheet);
        gtk_window_present(dialog);
    }

    // Answered once: the window goes back to the program's group and the sheet away; the
    // completion follows from the event loop.
    static void CloseSheet(GtkWidget* dialog, SheetState* sheet, std::function<void()> completion) {
        // Must come before the dialog is destroyed at the end, since its destroy signal would
        // otherwise answer a second time.
        sheet->answered = true;
        if (sheet->parent) {
            // The weak pointer refers to a field of the sheet, whose memory goes with the dialog,
            // so it is withdrawn while the field still exists.
            g_object_remove_weak_pointer(G_OBJECT(sheet->parent),
                                         reinterpret_cast<gpointer*>(&sheet->parent));
            gtk_window_group_remove_window(sheet->group, sheet->parent);
            sheet->parent = nullptr;
        }
        if (sheet->group) g_object_unref(sheet->group);
        sheet->group = nullptr;
        // Queued and not called, so that the caller's code runs outside the signal handler and
        // after the sheet has gone. The completion carries its own copies and does not look at the
        // sheet.
        RunLater(std::move(completion));
        gtk_widget_destroy(dialog);
    }

    static void OnSheetDestroy(GtkWidget* dialog, gpointer data) {
        auto* sheet = static_cast<SheetState*>(data);
        if (sheet->answered) return;
        // A save panel answers false with an empty path; an alert answers with its last button, as
        // it does for Escape.
        if (sheet->saved)
            CloseSheet(dialog, sheet, [done = std::move(sheet->saved), type = sheet->initialType] {
                done(false, std::string(), type);
            });
        else
            CloseSheet(dialog, sheet, [done = std::move(sheet->pressed), button = sheet->count - 1] {
                if (done) done(button);
            });
    }

    static void OnSaveSheetFilter(GObject*, GParamSpec*, gpointer data) {
        static_cast<SheetState*>(data)->picked = true;
    }

    static Int FilterIndex(const SheetState* sheet, GtkFileChooser* chooser) {
        // The list is empty when the request named no types; the initial type is then returned.
        GtkFileFilter* f = gtk_file_chooser_get_filter(chooser);
        for (size_t i = 0; i < sheet->filters.size(); ++i)
            if (sheet->filters[i] == f) return Int(i);
        return sheet->initialType;
    }

    // The name with the type's extension: an extension of the list is replaced, any other ending
    // kept and the extension added.
    static std::string WithExtension(const std::string& path, const SheetState* sheet, Int type) {
        // Needs at least one type and a valid index, which OnSaveSheetResponse checks through the
        // types before it calls.
        const std::string& ext = sheet->types[size_t(type)].extension;
        const size_t slash = path.rfind('/');
        const size_t dot = path.rfind('.');
        auto same = [](const std::string& a, const std::string& b) {
            return g_ascii_strcasecmp(a.c_str(), b.c_str()) == 0;
        };
        // A dot counts only inside the last part of the path and not as its first character. With
        // types txt and csv and csv wanted, "/a/plan.txt" becomes "/a/plan.csv", "/a/plan.v2"
        // becomes "/a/plan.v2.csv" and "/a/.plan" becomes "/a/.plan.csv". "/a/plan.CSV" stays as
        // it is, since case is ignored.
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) {
            const std::string current = path.substr(dot + 1);
            if (same(current, ext)) return path;
            for (const SaveFileType& t : sheet->types)
                if (same(current, t.extension)) return path.substr(0, dot + 1) + ext;
        }
        return path + "." + ext;
    }

    static gboolean AnswerAgain(gpointer dialog) {
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
        // Gives back the reference that OnSaveSheetResponse took so that the dialog would last
        // until this idle call.
        g_object_unref(dialog);
        return G_SOURCE_REMOVE;
    }

    static void OnSaveSheetResponse(GtkDialog* dialog, gint response, gpointer data) {
        auto* sheet = static_cast<SheetState*>(data);
        if (sheet->answered) return;
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        const Int type = FilterIndex(sheet, chooser);
        std::string path;
        if (response == GTK_RESPONSE_ACCEPT)
            if (gchar* name = gtk_file_chooser_get_filename(chooser)) {
                path = name;
                g_free(name);
            }
        // An accepted answer without a usable file name is treated like a cancelled one.
        const bool ok = !path.empty();
        // With several types the name is changed only if the user picked a filter; otherwise a
        // typed ending is left alone. A single type is enforced without a pick.
        if (ok && !sheet->types.empty() && (sheet->types.size() == 1 || sheet->picked)) {
            const std::string wanted = WithExtension(path, sheet, type);
            if (wanted != path) {
                // The chooser takes the new name and answers again, asking before it replaces a
                // file of that name.
                gchar* base = g_path_get_basename(wanted.c_str());
                gtk_file_chooser_set_current_name(chooser, base);
                g_free(base);
                // Ends this answer here, with the sheet still open. The second answer comes from
                // an idle call, once this signal is over; by then the name already has its
                // extension, WithExtension returns it unchanged and the sheet closes.
                g_signal_stop_emission_by_name(dialog, "response");
                g_idle_add(AnswerAgain, g_object_ref(dialog));
                return;
            }
        }
        // The values are captured by copy or move because the sheet is deleted before the
        // completion runs.
        CloseSheet(GTK_WIDGET(dialog), sheet, [done = std::move(sheet->saved), ok, path, type] {
            if (done) done(ok, path, type);
        });
    }

    static void OnAlertSheetResponse(GtkDialog* dialog, gint response, gpointer data) {
        auto* sheet = static_cast<SheetState*>(data);
        if (sheet->answered) return;
        CloseSheet(GTK_WIDGET(dialog), sheet,
                   [done = std::move(sheet->pressed), button = AlertButton(response, sheet->count)] {
                       if (done) done(button);
                   });
    }

    // One iteration of the main context, waiting at most wait seconds (negative: no limit).
    static void Iterate(double wait) {
        // GTK's iteration has no time limit of its own, so a one-shot timeout is added to wake it.
        // fired lives on this stack frame, and therefore the source must not outlast the call.
        guint timeout = 0;
        bool fired = false;
        if (wait >= 0) {
            // Rounded up, so that a timer is never woken early.
            const double ms = std::ceil(std::min(wait, 86400.0) * 1000.0);
            // The wait is capped at a day, 86,400,000 milliseconds, which fits in guint. A wait of
            // 0.0105 seconds becomes 11 milliseconds.
            timeout = g_timeout_add_full(G_PRIORITY_DEFAULT, guint(ms), OnTimeout, &fired, nullptr);
        }
        g_main_context_iteration(nullptr, TRUE);
        // When another event ended the iteration the source is still there and would later write
        // to a dead variable. When it has fired GLib has already removed it.
        if (timeout && !fired) g_source_remove(timeout);
    }

    static gboolean OnTimeout(gpointer fired) {
        *static_cast<bool*>(fired) = true;
        return G_SOURCE_REMOVE;
    }

    // Brings the toolkit window in line with the platform window.
    void Apply(Win* d) {
        // Compares the platform window with what was last sent and passes on only the differences,
        // so it can be called after any change without sending GTK requests it has already had.
        Window* w = d->window;
        GtkWindow* top = GTK_WINDOW(d->top);
        const std::string title = GtkBackendUtf8(w->Title());
        if (title != d->title) {
            d->title = title;
            gtk_window_set_title(top, title.c_str());
        }
        const HIRect c = w->ContentBounds();
        if (c.origin.x != d->requested.origin.x || c.origin.y != d->requested.origin.y ||
            c.size.width != d->requested.size.width || c.size.height != d->requested.size.height) {
            // Recorded before the window is moved, so that OnConfigure can recognise the answering
            // events as our own request.
            d->requested = c;
            d->pending = true;
            // GTK does not take a size below one pixel, so an empty content area is asked for as 1
            // by 1.
            const int width = std::max(1, int(c.size.width)), height = std::max(1, int(c.size.height));
            gtk_window_move(top, int(c.origin.x), int(c.origin.y));
            // A window that cannot be resized takes its size from what its content asks for, and a
            // resize request would have no effect on it.
            if (gtk_window_get_resizable(top)) {
                gtk_window_set_default_size(top, width, height);
                gtk_window_resize(top, width, height);
            } else {
                gtk_widget_set_size_request(d->area, width, height);
            }
        }
        if (w->Alpha() != d->alpha) {
            d->alpha = w->Alpha();
            // Without a compositor a translucent window would be drawn black: it stays opaque.
            if (gdk_screen_is_composited(gtk_widget_get_screen(d->top)))
                gtk_widget_set_opacity(d->top, d->alpha);
        }
        // The visual of a window can be chosen only before it is realized, so this is decided
        // once, and clearGround then tells OnDraw whether to clear or to paint the ground.
        if (w->IsTransparent() && !gtk_widget_get_realized(d->top)) {
            GdkScreen* screen = gtk_widget_get_screen(d->top);
            GdkVisual* rgba = gdk_screen_get_rgba_visual(screen);
            d->clearGround = rgba && gdk_screen_is_composited(screen);
            if (d->clearGround) {
                gtk_widget_set_visual(d->top, rgba);
                gtk_widget_set_app_paintable(d->top, TRUE);
            }
        }
        // The fallback for transparent windows without a compositor: the corners are cut out of
        // the window's shape, again after each change of size.
        if (w->IsTransparent() && !d->clearGround && w->ShapeCornerRadius() > 0 &&
            (d->shaped.width != c.size.width || d->shaped.height != c.size.height)) {
            d->shaped = c.size;
            ShapeCorners(d->top, std::max(1, int(c.size.width)), std::max(1, int(c.size.height)),
                         w->ShapeCornerRadius());
        }
        // The geometry above was set before the window is mapped, so it does not first appear at
        // another size.
        if (w->IsVisible() && !d->shown) {
            d->shown = true;
            gtk_widget_show_all(d->top);
            // A window manager may have placed it elsewhere on mapping.
            gtk_window_move(top, int(c.origin.x), int(c.origin.y));
        } else if (!w->IsVisible() && d->shown) {
            d->shown = false;
            gtk_widget_hide(d->top);
        }
        Window* front = nullptr;
        // The first visible window of the list counts as the front one.
        for (Window* x : WindowList())
            if (x->IsVisible()) {
                front = x;
                break;
            }
        // Presented only on becoming the front window; further changes to a window already in
        // front do not raise it again or take the focus back.
        if (front == w && mFront != w && d->shown) gtk_window_present(top);
        mFront = front;
    }

    // The main window as parent for a dialog; null when it is not shown, and the dialog then has
    // no parent.
    GtkWindow* Parent() {
        Window* w = MainWindow();
        Win* d = Of(w);
        return d && d->shown ? GTK_WINDOW(d->top) : nullptr;
    }

    GtkWidget* Chooser(GtkFileChooserAction action, const char* title, const char* accept) {
        return gtk_file_chooser_dialog_new(title, Parent(), action, "_Cancel", GTK_RESPONSE_CANCEL, accept,
                                           GTK_RESPONSE_ACCEPT, nullptr);
    }

    // Takes over the dialog and destroys it whatever the answer. path is written only when a file
    // or folder was accepted.
    static bool RunChooser(GtkWidget* dialog, std::string& path) {
        bool ok = false;
        if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
            if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
                path = name;
                ok = true;
                g_free(name);
            }
        }
        gtk_widget_destroy(dialog);
        return ok;
    }

    static gboolean FilterShows(const GtkFileFilterInfo* info, gpointer filter) {
        // Files without a local path have no name here and are not listed.
        if (!info->filename) return FALSE;
        return static_cast<IFileDialogFilter*>(filter)->FileDialog_Shows(info->filename);
    }

    // Event coordinates are relative to the content: with the content at 100, 50 an event at 12, 8
    // lies at 112, 58 on the screen.
    static HIPoint Global(Win* d, double x, double y) {
        const HIRect c = d->window->ContentBounds();
        return {c.origin.x + x, c.origin.y + y};
    }

    static gboolean OnDraw(GtkWidget* area, cairo_t* cr, gpointer data) {
        Win* d = static_cast<Win*>(data);
        // TRUE ends the handling of the signal, so nothing else draws over the area.
        if (!IsValidWindowPtr(d->window)) return TRUE;
        const HIRect c = d->window->ContentBounds();
        const ZOV::Rectangle bounds(0, 0, float(c.size.width), float(c.size.height));
        // The area can be larger than the content for a moment while the window is resized.
        const ZOV::Rectangle all(0, 0, std::max(bounds.width(), float(gtk_widget_get_allocated_width(area))),
                                 std::max(bounds.height(), float(gtk_widget_get_allocated_height(area))));
        // The drawing layer's contexts stand on cairo; its handle is the cairo context itself.
        // The toolkit has clipped the context to the part to repaint.
        ZOV::ScreenQuartzDrawingContext dc(reinterpret_cast<ZOV::OSContextRef>(cr), bounds, nullptr, nullptr);
        // Contexts keep a reference to their colour, so it outlives them.
        static const ZOV::cColor grey{float(kBackground), float(kBackground), float(kBackground), 1.0f};
        if (d->clearGround) {
            // The clearing operator would stay in force for what the core paints afterwards, so it
            // is confined between save and restore.
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            dc.setColor(grey);
            dc.fillRectangle(all);
            dc.resetBrushState();
        }
        PaintWindow(d->window, &dc);
        if (d->window->Class() == kDocumentWindowClass) NoteFirstPaint();
        return TRUE;
    }

    // For the start-up benchmark: the first paint of a document window, once.
    static void NoteFirstPaint() {
        static bool noted = false;
        if (noted) return;
        // Set before the variable is looked up, so later paints return at the first test whether
        // or not the benchmark is on.
        noted = true;
        if (!std::getenv("VANTREL_BENCH_FIRST_PAINT")) return;
        std::fprintf(stderr, "vantrel-schedule: first paint after %.3f s\n",
                     double(g_get_monotonic_time() - kGtkBackendStarted) / 1e6);
        std::fflush(stderr);
    }

    static gboolean OnButton(GtkWidget* area, GdkEventButton* e, gpointer data) {
        Win* d = static_cast<Win*>(data);
        GtkBackend* b = d->backend;
        // The toolkit's double-click events repeat a press already seen.
        if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE) return TRUE;
        const HIPoint global = Global(d, e->x, e->y);
        const bool down = e->type == GDK_BUTTON_PRESS;
        if (down) gtk_widget_grab_focus(area);
        // While the mouse is tracked the core gets no button events from here: a press is ignored,
        // and a release ends the wait of TrackMouse with 2.
        if (b->mTracking) {
            if (!down) {
                NoteTrackedMouse(global, false);
                b->mTrack = 2;
            }
            return TRUE;
        }
        RawInput in;
        in.kind = down ? RawInput::kMouseDown : RawInput::kMouseUp;
        in.window = d->window;
        in.global = global;
        // GDK numbers the middle button 2 and the right one 3, and the core the other way round.
        // Any further button counts as the first.
        in.button = e->button == 3 ? 2 : e->button == 2 ? 3 : 1;
        in.modifiers = Modifiers(e->state);
        if (down) {
            // These values stay in use if the settings cannot be read.
            gint interval = 400, distance = 5;
            g_object_get(gtk_widget_get_settings(area), "gtk-double-click-time", &interval,
                         "gtk-double-click-distance", &distance, nullptr);
            // A press is compared with the one before it, not with the first of the series.
            // Presses at 0, 300 and 600 milliseconds on one spot thus count 1, 2 and 3 with an
            // interval of 400, and another button or a larger distance starts at 1 again.
            const bool again = b->mLastButton == e->button && e->time - b->mLastPress <= guint32(interval) &&
                               std::abs(global.x - b->mLastAt.x) <= distance &&
                               std::abs(global.y - b->mLastAt.y) <= distance;
            b->mClicks = again ? b->mClicks + 1 : 1;
            b->mLastButton = e->button;
            b->mLastPress = e->time;
            b->mLastAt = global;
            // A pop-up menu needs the press that asked for it to take the pointer.
            if (b->mLastPressEvent) gdk_event_free(b->mLastPressEvent);
            // The copy is owned by the backend and replaced on the next press; PopUpMenu passes it
            // to GTK as the event that opened the menu.
            b->mLastPressEvent = gdk_event_copy(reinterpret_cast<GdkEvent*>(e));
        }
        // A release carries the count of the press before it.
        in.clickCount = b->mClicks;
        DeliverRawInput(in);
        return TRUE;
    }

    static gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer data) {
        Win* d = static_cast<Win*>(data);
        const HIPoint global = Global(d, e->x, e->y);
        const bool dragging = (e->state & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK)) != 0;
        // During tracking only motion with a button down ends the wait; other motion just updates
        // the noted position.
        if (d->backend->mTracking) {
            NoteTrackedMouse(global, dragging);
            if (dragging) d->backend->mTrack = 5;
            return TRUE;
        }
        RawInput in;
        in.kind = dragging ? RawInput::kMouseDragged : RawInput::kMouseMoved;
        in.window = d->window;
        in.global = global;
        in.modifiers = Modifiers(e->state);
        DeliverRawInput(in);
        return TRUE;
    }

    static gboolean OnScroll(GtkWidget*, GdkEventScroll* e, gpointer data) {
        Win* d = static_cast<Win*>(data);
        RawInput in;
        in.kind = RawInput::kWheel;
        in.window = d->window;
        in.global = Global(d, e->x, e->y);
        in.modifiers = Modifiers(e->state);
        // Up and left give 1, down and right -1. The sideways directions set axis 0, and the
        // vertical ones keep the default axis. Events without one of these four directions are
        // swallowed.
        switch (e->direction) {
        case GDK_SCROLL_UP:
            in.wheelDelta = 1;
            break;
        case GDK_SCROLL_DOWN:
            in.wheelDelta = -1;
            break;
        case GDK_SCROLL_LEFT:
            in.wheelDelta = 1;
            in.wheelAxis = 0;
            break;
        case GDK_SCROLL_RIGHT:
            in.wheelDelta = -1;
            in.wheelAxis = 0;
            break;
        default:
            return TRUE;
        }
        DeliverRawInput(in);
        return TRUE;
    }

    static gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer data) {
        Win* d = static_cast<Win*>(data);
        RawInput in;
        in.kind = RawInput::kKeyDown;
        in.keyCode = KeyCode(e->keyval);
        in.modifiers = Modifiers(e->state);
        // Return and Enter type nothing; the other keys type what their symbol stands for.
        const guint32 ch = in.keyCode == 36 || in.keyCode == 76 ? 0 : gdk_keyval_to_unicode(e->keyval);
        // One UTF-16 unit is all there is room for, so a character beyond U+FFFF is dropped here
        // and the key counts as typing nothing.
        in.character = ch <= 0xFFFF ? char16_t(ch) : 0;
        // While the mouse is tracked the key is for what tracks it (an open menu), and it ends
        // the wait as a pause would.
        if (d->backend->mTracking) {
            d->backend->mTrackKeys.push_back(in);
            // A release or drag already noted in this iteration is kept; the key waits in the
            // queue either way.
            if (!d->backend->mTrack) d->backend->mTrack = 8;
            return TRUE;
        }
        // The input method sees every key first; a key it takes for a composition is not a key
        // for the program.
        if (Window* w = d->window; IsValidWindowPtr(w) && w->Focus()) {
            // The frame of the focused view tells the input method where to open its list of
            // candidates.
            const HIRect r = w->Focus()->FrameInWindow();
            GdkRectangle caret{int(r.origin.x), int(r.origin.y), int(r.size.width), int(r.size.height)};
            gtk_im_context_set_cursor_location(d->im, &caret);
        }
        // OnCommit can run inside the filter call and compares its text with this event, so the
        // pointer is set just around the call.
        d->typing = e;
        d->typedByKey = false;
        const bool taken = gtk_im_context_filter_keypress(d->im, e);
        d->typing = nullptr;
        // For a plain "a" the input method commits "a" at once; OnCommit notes that in typedByKey,
        // and the key goes on as a key press. For a dead key followed by "e" the committed text
        // differs from the key, has gone out as text, and the key ends here.
        if (taken && !d->typedByKey) return TRUE;
        // A key such as Shift alone has neither code nor character and is left to the toolkit.
        if (!in.keyCode && !in.character) return taken;
        DeliverRawInput(in);
        return TRUE;
    }

    static gboolean OnMenuBarKey(GtkWidget*, GdkEventKey* e, gpointer) {
        RawInput in;
        in.kind = RawInput::kKeyDown;
        in.keyCode = KeyCode(e->keyval);
        in.modifiers = Modifiers(e->state);
        const guint32 ch = gdk_keyval_to_unicode(e->keyval);
        in.character = ch <= 0xFFFF ? char16_t(ch) : 0;
        // Arrow keys and the like have no character and go on to GTK, which can use them in the
        // menu bar.
        if (!in.character) return FALSE;
        DeliverRawInput(in);
        return TRUE;
    }

    // The core is not told of releases; the input method needs them to follow its own key
    // combinations.
    static gboolean OnKeyRelease(GtkWidget*, GdkEventKey* e, gpointer data) {
        return gtk_im_context_filter_keypress(static_cast<Win*>(data)->im, e);
    }

    // The text the input method is composing goes to the focused field, which shows it at the
    // caret until it is committed or dropped.
    static void OnPreeditChanged(GtkIMContext* im, gpointer) {
        gchar* text = nullptr;
        gtk_im_context_get_preedit_string(im, &text, nullptr, nullptr);
        RawInput in;
        in.kind = RawInput::kComposing;
        // An empty text is delivered too: it tells the field that the composition has ended or
        // been dropped.
        in.text = text ? GtkBackendUtf16(text) : std::u16string();
        g_free(text);
        DeliverRawInput(in);
    }

    // Text the input method has composed.
    static void OnCommit(GtkIMContext*, gchar* text, gpointer data) {
        Win* d = static_cast<Win*>(data);
        if (!text || !*text) return;
        // Only the first commit during a key press can be the key's own character. Text picked
        // from a candidate list with the mouse comes with typing null and always goes out as text.
        if (d->typing && !d->typedByKey) {
            // g_unichar_to_utf8 writes at most 6 bytes and no terminator; the zeros of the array
            // provide it.
            gchar own[8] = {};
            if (const gunichar ch = gdk_keyval_to_unicode(d->typing->keyval)) g_unichar_to_utf8(ch, own);
            if (*own && std::strcmp(own, text) == 0) {
                d->typedByKey = true;
                return;
            }
        }
        RawInput in;
        in.kind = RawInput::kText;
        in.text = GtkBackendUtf16(text);
        if (!in.text.empty()) DeliverRawInput(in);
    }

    static gboolean OnFocus(GtkWidget*, GdkEventFocus* e, gpointer data) {
        Win* d = static_cast<Win*>(data);
        if (e->in)
            gtk_im_context_focus_in(d->im);
        else
            gtk_im_context_focus_out(d->im);
        // FALSE lets GTK do its own focus handling as well.
        return FALSE;
    }

    static void OnRealize(GtkWidget* area, gpointer data) {
        gtk_im_context_set_client_window(static_cast<Win*>(data)->im, gtk_widget_get_window(area));
    }

    // A drag from another program moves over the window; a new drag starts a new session.
    static gboolean OnDragMotion(GtkWidget*, GdkDragContext* context, gint x, gint y, guint time,
                                 gpointer data) {
        Win* d = static_cast<Win*>(data);
        GtkBackend* b = d->backend;
        // The pointer to the context identifies the drag; the same one means a further motion of
        // the drag already known.
        if (!b->mDrag || b->mDragContext != context) {
            GList* list = gdk_drag_context_list_targets(context);
            std::vector<GdkAtom> atoms;
            for (GList* l = list; l; l = l->next) atoms.push_back(GDK_POINTER_TO_ATOM(l->data));
            const bool files = gtk_targets_include_uri(atoms.data(), gint(atoms.size()));
            const GdkAtom link = gdk_atom_intern_static_string(kDropMozURL);
            const bool text = gtk_targets_include_text(atoms.data(), gint(atoms.size())) ||
                              std::find(atoms.begin(), atoms.end(), link) != atoms.end();
            // A drag that left without a drop is still held here, since OnDragLeave does not end
            // it. It goes when the next one begins; with none held the call does nothing.
            b->EndDrag(b->mDragContext);
            b->mDrag = std::make_unique<Drag>(files, text);
            b->mDragContext = GDK_DRAG_CONTEXT(g_object_ref(context));
        }
        GdkModifierType state = GdkModifierType(0);
        if (GdkDevice* pointer = gdk_drag_context_get_device(context))
            gdk_device_get_state(pointer, gtk_widget_get_window(d->area), nullptr, &state);
        const bool accepted = IsValidWindowPtr(d->window) &&
                              TrackDrag(b->mDrag.get(), d->window, Global(d, x, y), Modifiers(state));
        // The source program waits for this answer after each motion, and an action of 0 shows it
        // that a drop would be refused here.
        gdk_drag_status(context, accepted ? GDK_ACTION_COPY : GdkDragAction(0), time);
        return TRUE;
    }

    static void OnDragLeave(GtkWidget*, GdkDragContext* context, guint, gpointer data) {
        GtkBackend* b = static_cast<Win*>(data)->backend;
        // GTK sends the leave signal just before a drop as well, so the drag is only marked as
        // gone from the view and not ended; OnDragDrop still needs it.
        if (b->mDrag && b->mDragContext == context) ExitDrag(b->mDrag.get());
    }

    // The drop: its data is asked for, and reaches the view when it comes.
    static gboolean OnDragDrop(GtkWidget* area, GdkDragContext* context, gint x, gint y, guint time,
                               gpointer data) {
        Win* d = static_cast<Win*>(data);
        GtkBackend* b = d->backend;
        // Finds the first target of our list that the source offers, so the order set in
        // WindowCreated decides what is asked for.
        const GdkAtom target = gtk_drag_dest_find_target(area, context, nullptr);
        if (!b->mDrag || b->mDragContext != context || !b->mDrag->Accepted() || target == GDK_NONE) {
            // Every drop has to be finished, a refused one too, or the source program goes on
            // waiting.
            gtk_drag_finish(context, FALSE, FALSE, time);
            b->EndDrag(context);
            return TRUE;
        }
        // The data arrives later through OnDragData, without a usable position, so the window and
        // the point of the drop are kept until then.
        b->mDropWindow = d->window;
        b->mDropAt = Global(d, x, y);
        gtk_drag_get_data(area, context, target, time);
        return TRUE;
    }

    static void OnDragData(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* selection,
                           guint info, guint time, gpointer data) {
        Win* d = static_cast<Win*>(data);
        GtkBackend* b = d->backend;
        Drag* drag = b->mDrag.get();
        // Data can arrive after another drag has begun or the window has been closed. It is then
        // refused, and EndDrag leaves a newer drag alone because its context differs.
        if (!drag || b->mDragContext != context || b->mDropWindow != d->window ||
            !IsValidWindowPtr(d->window)) {
            gtk_drag_finish(context, FALSE, FALSE, time);
            b->EndDrag(context);
            return;
        }
        if (info == kDropWebLink) {
            const gint length = gtk_selection_data_get_length(selection);
            if (const guchar* bytes = gtk_selection_data_get_data(selection); bytes && length > 0)
                for (WebLink& link : WebLinksFromMozURL(reinterpret_cast<const char*>(bytes), size_t(length)))
                    drag->AddWebLink(std::move(link));
        } else if (info == kDropFiles) {
            // Files of this machine are files; any other address is a web link.
            const gint length = gtk_selection_data_get_length(selection);
            if (const guchar* bytes = gtk_selection_data_get_data(selection); bytes && length > 0)
                for (WebLink& link :
                     WebLinksFromURIList(reinterpret_cast<const char*>(bytes), size_t(length))) {
                    if (std::optional<std::string> path = LocalPath(link.address.c_str()))
                        drag->AddFile(*path, link.address);
                    else
                        drag->AddWebLink(std::move(link));
                }
        } else if (guchar* text = gtk_selection_data_get_text(selection)) {
            drag->SetText(GtkBackendUtf16(reinterpret_cast<const char*>(text)));
            g_free(text);
        }
        // Data that was empty or could not be read makes an unsuccessful drop, and the view is
        // told that the drag has left it.
        const bool any = !drag->Files().empty() || !drag->Text().empty() || !drag->WebLinks().empty();
        const OSStatus status = any ? DropDrag(drag, d->window, b->mDropAt) : dragNotAcceptedErr;
        if (!any) ExitDrag(drag);
        // The second argument reports success to the source; the third would ask it to delete its
        // original, which a copy must not do.
        gtk_drag_finish(context, status == noErr, FALSE, time);
        b->EndDrag(context);
    }

    // The file a URI of the list names, when it is a file of this machine.
    static std::optional<std::string> LocalPath(const char* uri) {
        gchar* host = nullptr;
        gchar* path = g_filename_from_uri(uri, &host, nullptr);
        const bool local = path && (!host || !*host || std::strcmp(host, "localhost") == 0 ||
                                    std::strcmp(host, g_get_host_name()) == 0);
        std::optional<std::string> out;
        if (local) out = path;
        g_free(host);
        g_free(path);
        return out;
    }

    void EndDrag(GdkDragContext* context) {
        // Ends only the drag of that context, so a late signal from an earlier drag cannot end the
        // current one.
        if (!context || mDragContext != context) return;
        mDrag.reset();
        g_object_unref(mDragContext);
        mDragContext = nullptr;
        mDropWindow = nullptr;
    }

    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
        Win* d = static_cast<Win*>(data);
        RawInput in;
        in.kind = RawInput::kCloseRequest;
        in.window = d->window;
        DeliverRawInput(in);
        // The core decides whether the window goes.
        return TRUE;
    }

    // The window manager iconified or maximised the window, or brought it back.
    static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* e, gpointer data) {
        Win* d = static_cast<Win*>(data);
        if (!IsValidWindowPtr(d->window)) return FALSE;
        // changed_mask tells which states changed and new_window_state what they are now; an event
        // about another state, such as focus, must not be reported as a collapse or zoom.
        if (e->changed_mask & GDK_WINDOW_STATE_ICONIFIED)
            NoteWindowCollapsed(d->window, (e->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0);
        if (e->changed_mask & GDK_WINDOW_STATE_MAXIMIZED)
            NoteWindowZoomed(d->window, (e->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0);
        return FALSE;
    }

    static gboolean OnConfigure(GtkWidget*, GdkEventConfigure* e, gpointer data) {
        Win* d = static_cast<Win*>(data);
        const HIRect& r = d->requested;
        // Truncated and limited to 1 just as Apply does it, so that a requested position of 10.6
        // matches the 10 the window system reports.
        const bool asked = e->x == int(r.origin.x) && e->y == int(r.origin.y) &&
                           e->width == std::max(1, int(r.size.width)) &&
                           e->height == std::max(1, int(r.size.height));
        if (asked) {
            d->pending = false;
            return FALSE;
        }
        // Until the window system has shown what we asked for, its events are about older geometry.
        if (d->pending || !IsValidWindowPtr(d->window)) return FALSE;
        const HIRect now = MakeRect(e->x, e->y, e->width, e->height);
        // Recorded before the core is told, so that an Apply caused by the new bounds finds
        // nothing to change and does not send the user's own move back to the window system.
        d->requested = now;
        SetWindowBounds(d->window, kWindowContentRgn, now);
        return FALSE;
    }

    GtkPasteboard mClipboard;
    // The front window as Apply last saw it; used to notice a change.
    Window* mFront = nullptr;
    GtkWidget* mHelpTag = nullptr;
    GtkWidget* mMenuBarWindow = nullptr;
    GtkWidget* mMenuBar = nullptr;
    // The drag another program brings over our windows (its context referenced, so that a later
    // drag cannot take its address), and where its drop was made while the data is on its way.
    std::unique_ptr<Drag> mDrag;
    GdkDragContext* mDragContext = nullptr;
    Window* mDropWindow = nullptr;
    HIPoint mDropAt;
    // True only inside the loop of TrackMouse.
    bool mTracking = false;
    // What ended the wait: 0 for nothing yet, 2 for a release, 5 for a drag, 8 for a key.
    Int mTrack = 0;
    // Keys typed while the mouse was tracked, oldest first.
    std::deque<RawInput> mTrackKeys;
    guint mLastButton = 0;
    guint32 mLastPress = 0;
    GdkEvent* mLastPressEvent = nullptr;  // owned
    HIPoint mLastAt;
    ULong mClicks = 1;
    std::optional<std::string> mInterfaceFamily;
    // The three panels are null until first presented and are then kept and reused.
    GtkWidget* mFontPanel = nullptr;
    GtkWidget* mColorPanel = nullptr;
    GtkWidget* mBrowser = nullptr;
};

}  // namespace

IBackend* MakeGtkBackend() {
    static GtkBackend* backend = nullptr;
    static bool tried = false;
    // A failed start is remembered as well: later calls return null and do not try again.
    if (tried) return backend;
    tried = true;
    // Windows are placed at exact positions, which only X11 allows.
    setenv("GDK_BACKEND", "x11", 0);
    // Without a session bus the accessibility bridge would have one started for it (the bus's
    // autolaunch); the program runs without either.
    if (!HasSessionBusAddress()) setenv("NO_AT_BRIDGE", "1", 0);
    // GDK and the accessibility bridge read the two variables during this call, so they have to be
    // set before it. The 0 passed to setenv keeps a value already in the environment. Without a
    // display the call fails and there is no backend.
    if (!gtk_init_check(nullptr, nullptr)) return nullptr;
    backend = new GtkBackend;
    return backend;
}

void InstallGtkBackendPrinting() {
    // Without a working backend there is nothing to stand a printing dialog on, so nothing is
    // installed.
    if (!MakeGtkBackend()) return;
    InstallGtkPrinting(+[]() -> GtkWindow* {
        // The callback is a plain function pointer and can capture nothing, so it fetches the one
        // backend again. The parent is looked up at each call, as the main window may have changed
        // since the last one.
        auto* gtk = static_cast<GtkBackend*>(MakeGtkBackend());
        return gtk ? gtk->PrintParent() : nullptr;
    });
}

}  // namespace plat
