/*
 * Exercises three parts of the window layer through its public calls: sheets attached to a parent,
 * the collapsed and zoomed state of a window, and the ids views take from an interface
 * description. The sheet test installs NoteSheetEvent on the parent's event target, and the
 * handler appends a record to a vector owned by the test. The records are compared after the show
 * and hide calls have returned, so the vector has to outlive those calls. The other two tests read
 * the state straight back from the window or its views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/NibViews.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

class WindowSheetsAndCollapse : public PlatformTest {};

// One event as the parent heard it. sheetShown is the sheet's visibility while the handler ran,
// which can't be recovered once the show or hide call has returned.
struct SheetEvent {
    ULong kind;
    Window* sheet;
    bool sheetShown;
};

OSStatus NoteSheetEvent(EventHandlerCallRef, EventRef e, void* data) {
    Window* sheet = nullptr;
    // The sheet comes from the event's direct object. The pointer starts as null, and the record
    // below checks it before asking for visibility.
    e->Get(FOUR_CC("----"), FOUR_CC("wind"), sheet);
    static_cast<std::vector<SheetEvent>*>(data)->push_back({e->Kind(), sheet, sheet && sheet->IsVisible()});
    // Reporting the event as not handled lets it go on to other handlers, so listening doesn't
    // change what the sheet calls do.
    return eventNotHandledErr;
}

// The parent hears of its sheet before the sheet shows and after it is gone; a refused second
// sheet tells it nothing.
TEST_F(WindowSheetsAndCollapse, TheParentHearsOfItsSheets) {
    Window* parent = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(100, 100, 400, 300));
    Window* sheet = CreateNewWindow(kSheetWindowClass, 0, MakeRect(0, 0, 200, 100));
    Window* other = CreateNewWindow(kSheetWindowClass, 0, MakeRect(0, 0, 200, 100));
    std::vector<SheetEvent> heard;
    static const EventTypeSpec kSheetEvents[] = {{FOUR_CC("wind"), 210}, {FOUR_CC("wind"), 213}};
    // The count of 2 must match the entries in kSheetEvents. The vector travels as the handler's
    // user data and is cast back to the same type there.
    InstallEventHandler(parent->Target(), NoteSheetEvent, 2, kSheetEvents, &heard, nullptr);
    ShowWindow(parent);
    ASSERT_EQ(ShowSheetWindow(sheet, parent), noErr);
    // The parent still has its first sheet, so the second is refused with -1. The count of two
    // records below shows that the refusal sent neither event.
    EXPECT_EQ(ShowSheetWindow(other, parent), -1);
    ASSERT_EQ(HideSheetWindow(sheet), noErr);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, 210u);
    EXPECT_EQ(heard[0].sheet, sheet);
    EXPECT_FALSE(heard[0].sheetShown) << "opening comes before the sheet shows";
    EXPECT_EQ(heard[1].kind, 213u);
    EXPECT_EQ(heard[1].sheet, sheet);
    EXPECT_FALSE(heard[1].sheetShown);
    EXPECT_EQ(parent->ActiveSheet(), nullptr);
}

// Collapsing is a state of the window that the desktop can change too; so is maximising.
TEST_F(WindowSheetsAndCollapse, WindowsCollapseAndExpand) {
    Window* w = CreateNewWindow(kDocumentWindowClass, 0, MakeRect(100, 100, 400, 300));
    EXPECT_FALSE(IsWindowCollapsed(w));
    EXPECT_EQ(CollapseWindow(w, true), noErr);
    EXPECT_TRUE(IsWindowCollapsed(w));
    // These calls bring in a change made outside the program, and the window's own state must
    // follow without CollapseWindow being called.
    NoteWindowCollapsed(w, false);
    EXPECT_FALSE(w->IsCollapsed());
    NoteWindowZoomed(w, true);
    EXPECT_TRUE(w->IsZoomed());
    DisposeWindow(w);
    EXPECT_EQ(CollapseWindow(w, true), paramErr);
    EXPECT_FALSE(IsWindowCollapsed(w));
}

// A view of a description carries the id its "signature" and "number" give; a signature that is
// not four characters gives none.
TEST_F(WindowSheetsAndCollapse, DescriptionsGiveViewsTheirIds) {
    RegisterNibViewKinds();
    auto nib = InterfaceDescription::FromText(
        "<interface name='W'><window name='Win' x='10' y='10' width='200' height='100'>"
        "<view kind='view' name='a' signature='Util' number='1' x='0' y='0' width='10' height='10'/>"
        "<view kind='view' name='b' signature='Long5' number='2' x='0' y='0' width='10' height='10'/>"
        "<view kind='view' name='c' signature='FmtB' x='0' y='0' width='10' height='10'/>"
        "</window></interface>");
    ASSERT_NE(nib, nullptr);
    Window* w = nullptr;
    NibObjects objects;
    ASSERT_EQ(nib->CreateWindow("Win", &w, &objects), noErr);
    struct Case {
        const char* outlet;
        ULong signature;
        Long number;
    } cases[] = {{"a", FOUR_CC("Util"), 1}, {"b", 0, 0}, {"c", FOUR_CC("FmtB"), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outlet);
        View* v = objects.Outlet(c.outlet);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->IDSignature(), c.signature);
        EXPECT_EQ(v->IDNumber(), c.number);
    }
    DisposeWindow(w);
}

}  // namespace
