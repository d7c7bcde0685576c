/*
 * Runs a month picker in a modal pop-up window and hands the picked date to a target under a key.
 * The constructor builds the view tree once and puts an event handler on its controls; their hits
 * arrive at controlHit, which changes mDate or ends the run. popUpAt puts the tree into a
 * temporary window and blocks in a modal loop until closeMenu quits it. Only then does disposeMenu
 * take the tree out and destroy the window. mMenu marks a run in progress, and mApplied carries
 * its outcome out of the loop.
 */
#include "platform/layer/ZOVGraphicalDatePickerController.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <ctime>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "platform/controls/DatePickerView.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/NibViews.h"

using namespace plat;
using ZOVNSDateAdditions::Date;

namespace {

// The order matters: the controls are given only the first entry, and popUpAt installs the second
// on the window by its index.
const EventTypeSpec kHitEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("keyb"), 1}};

OSStatus OnPickerEvent(EventHandlerCallRef, EventRef e, void* self) {
    auto* c = static_cast<ZOVGraphicalDatePickerController*>(self);
    if (e->Class() == FOUR_CC("keyb")) {
        ULong code = 0;
        e->Get(FOUR_CC("kcod"), FOUR_CC("magn"), code);
        // 53 is the virtual key code of Escape. Other keys are reported as not handled, so they go
        // on to the next handler.
        if (code != 53) return eventNotHandledErr;
        c->cancel();
        return noErr;
    }
    View* control = nullptr;
    if (e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), control) != noErr) return eventNotHandledErr;
    c->controlHit(control);
    return noErr;
}

// A press outside the picker closes it as a menu closes, changing nothing: one on another of the
// program's windows (held back by the picker's modal run), or one elsewhere on the screen, which
// comes to the picker's window while it holds the mouse.
const EventTypeSpec kOutsideEvents[] = {{FOUR_CC("wind"), kEventWindowModalClickOutside},
                                        {FOUR_CC("mous"), 1}};

OSStatus OnPickerOutside(EventHandlerCallRef, EventRef e, void* self) {
    auto* c = static_cast<ZOVGraphicalDatePickerController*>(self);
    Window* menu = c->menuWindow();
    HIPoint global{};
    if (!menu || e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global) != noErr) return eventNotHandledErr;
    // Only a mouse press is tested against the window's bounds, because one inside must go on to
    // the picker's controls. The modal-click event is outside by its kind and cancels without a
    // test.
    if (e->Class() == FOUR_CC("mous") && menu->StructureBounds().Contains(global)) return eventNotHandledErr;
    c->cancel();
    return noErr;
}

Long ZOVGraphicalDatePickerControllerDayOf(const Date& d) { return ZOVNSDateAdditions::zovMoment(d).day; }

}  // namespace

std::u16string MediumDateString(const Date& date) {
    std::unique_ptr<icu::DateFormat> f(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale::getDefault()));
    // ICU gives no formatter when it fails to create one; the result is then an empty string.
    if (!f) return std::u16string();
    icu::UnicodeString out;
    // ICU counts milliseconds where Date counts seconds, so 86400 becomes 86400000.
    f->format(UDate(date.seconds * 1000.0), out);
    return std::u16string(reinterpret_cast<const char16_t*>(out.getBuffer()), size_t(out.length()));
}

ZOVGraphicalDatePickerController::ZOVGraphicalDatePickerController(IDateValueTarget* target,
                                                                   const std::string& key)
    : mTarget(target), mKey(key), mObjects(std::make_unique<NibObjects>()) {
    RegisterNibViewKinds();
    std::unique_ptr<InterfaceDescription> nib = InterfaceDescription::Open("ZOVGraphicalDatePicker");
    // When the description is missing or its views can't be made, no handler is installed and the
    // label is left alone.
    if (nib && nib->CreateView("pickerView", mObjects.get()) == noErr) {
        // Hits reach the control alone.
        for (const auto& [control, desc] : mObjects->descriptions)
            InstallEventHandler(const_cast<View*>(control)->Target(), OnPickerEvent, 1, kHitEvents, this,
                                nullptr);
        awakeFromNib();
    }
}

ZOVGraphicalDatePickerController::~ZOVGraphicalDatePickerController() {
    // A window still open must let go of the tree before the root is deleted, or it would hold a
    // deleted view.
    disposeMenu();
    delete mObjects->root;
}

View* ZOVGraphicalDatePickerController::view() const { return mObjects->root; }
View* ZOVGraphicalDatePickerController::datePicker() const { return mObjects->Outlet("datePicker"); }
View* ZOVGraphicalDatePickerController::todayLabel() const { return mObjects->Outlet("todayLabel"); }

void ZOVGraphicalDatePickerController::awakeFromNib() {
    cStr prefix;
    prefix.Str_Get_From_XML_StringCollection(515, 110, cStr::XML_StringCollections(1));
    std::u16string text = prefix.Str_Empty() ? u"Today is" : NibText([&] {
        std::string s;
        prefix.Str_Get(s);
        return s;
    }());
    text += u" ";
    rMoment today = cDateTime::DateTime_Cur_Moment();
    // The moment's minute is lost in this conversion, which does not matter since the label shows
    // no time.
    text += MediumDateString(ZOVNSDateAdditions::dateWithZOVMoment(&today));
    if (View* label = todayLabel()) label->SetTitle(text);
}

// Clearing the date leaves the grid on its last day, because showDateInPicker acts only when there
// is a date. The target is not told; that happens in applySelectedDate.
void ZOVGraphicalDatePickerController::setDateValue(const std::optional<Date>& date) {
    mDate = date;
    showDateInPicker();
}

void ZOVGraphicalDatePickerController::showDateInPicker() {
    auto* picker = dynamic_cast<DatePickerView*>(datePicker());
    if (picker && mDate) picker->SetDateValue(ZOVGraphicalDatePickerControllerDayOf(*mDate));
}

// Going through setDateValue keeps the grid in step with mDate. 29 February 2024 moves to 28
// February 2025, and a step back from there gives 28 February 2024, not the 29th.
void ZOVGraphicalDatePickerController::shiftYearForward() {
    if (!mDate) return;
    setDateValue(ZOVNSDateAdditions::dateByAddingYears(*mDate, 1));
}

void ZOVGraphicalDatePickerController::shiftYearBackward() {
    if (!mDate) return;
    setDateValue(ZOVNSDateAdditions::dateByAddingYears(*mDate, -1));
}

// mApplied is set for popUpAt to return. During a run the target is called from inside the modal
// loop, so it has the date before popUpAt returns. mDate may be empty, and is then handed over as
// no date.
void ZOVGraphicalDatePickerController::applySelectedDate() {
    mApplied = true;
    closeMenu();
    if (mTarget) mTarget->setDateValueForKey(mKey, mDate);
}

// mApplied keeps the false that popUpAt gave it. mDate keeps days and years changed during the
// run.
void ZOVGraphicalDatePickerController::cancel() { closeMenu(); }

void ZOVGraphicalDatePickerController::controlHit(View* control) {
    if (!control) return;
    if (control == datePicker()) {
        // The picker edits the date: the day clicked, at the start of that day.
        rMoment m(static_cast<DatePickerView*>(control)->DateValue(), 0);
        // mDate is set directly, not through setDateValue, since the grid already shows the day
        // that was clicked.
        mDate = ZOVNSDateAdditions::dateWithZOVMoment(&m);
    } else if (control == mObjects->Outlet("yearForward")) {
        shiftYearForward();
    } else if (control == mObjects->Outlet("yearBack")) {
        shiftYearBackward();
    } else if (control == mObjects->Outlet("apply")) {
        applySelectedDate();
    } else if (control == mObjects->Outlet("cancel")) {
        cancel();
    }
}

bool ZOVGraphicalDatePickerController::popUpAt(double x, double y) {
    View* root = view();
    // A second call during a run is refused, as there is one view tree and it already sits in the
    // open window.
    if (!root || mMenu) return false;
    mApplied = false;
    const HIRect frame = root->Frame();
    mMenu = CreateNewWindow(kHelpWindowClass, kWindowStandardHandlerAttribute,
                            MakeRect(x, y, frame.size.width, frame.size.height));
    // The window now gives the position on the screen, so the tree moves to the window's own
    // origin. Its size was read beforehand and stays.
    root->SetFrame(MakeRect(0, 0, frame.size.width, frame.size.height));
    mMenu->Content()->AddSubview(root);
    InstallEventHandler(mMenu->Target(), OnPickerEvent, 1, &kHitEvents[1], this, nullptr);
    InstallEventHandler(mMenu->Target(), OnPickerOutside, 2, kOutsideEvents, this, nullptr);
    ShowWindow(mMenu);
    SelectWindow(mMenu);
    if (HasBackend()) CurrentBackend().CaptureMouse(mMenu, true);
    RunAppModalLoopForWindow(mMenu);
    if (HasBackend()) CurrentBackend().CaptureMouse(mMenu, false);
    // The loop ends with the menu closed, or because no input can come. The window goes only
    // now: its events may still be on their way when OK or Cancel closes it.
    disposeMenu();
    return mApplied;
}

// Ends the loop but leaves mMenu set, so isMenuOpen stays true until popUpAt reaches disposeMenu.
void ZOVGraphicalDatePickerController::closeMenu() {
    if (!mMenu || !IsValidWindowPtr(mMenu)) return;
    HideWindow(mMenu);
    QuitAppModalLoopForWindow(mMenu);
}

void ZOVGraphicalDatePickerController::disposeMenu() {
    if (!mMenu) return;
    // mMenu is cleared first, so an event that arrives during the disposal finds no menu and is
    // passed on by OnPickerOutside.
    Window* menu = mMenu;
    mMenu = nullptr;
    // The view stays with the controller for the next time.
    if (View* root = view()) root->RemoveFromParent();
    if (IsValidWindowPtr(menu)) DisposeWindow(menu);
}
