/*
 * Runs a format bar loaded from a nib: it shows the selection's dates, duration, font, size,
 * colour and bar style, and turns clicks and edits into commands. Control hits and keys come in
 * through OnBarEvent, go to controlHit or fieldCommitted, and leave as commands through execute or
 * the current command handler. In the other direction, updateFormatBarUI asks the handler for
 * current values with updateCommand, stores them in the cached members and writes them into the
 * controls. The setters compare with those caches to decide whether to send a command and notify
 * the observer. Controls are found by outlet name, and a missing outlet switches its feature off,
 * so differently furnished bars can share this code.
 */
#include "platform/layer/ZOVFormatBarController.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "platform/controls/ColorWell.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/controls/EditTextView.h"
#include "platform/controls/PopupButtonView.h"
#include "platform/controls/SegmentedControl.h"
#include "platform/core/EventLoop.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/Panels.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/IBarStyleSampleHost.h"
#include "platform/layer/NibViews.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/menu/MenuItem.h"
#include "viewengine/view/cUtil.h"

using plat::View;

namespace {
// A plain pointer that nothing here deletes. It is read again at each menu event, so a host must
// be replaced or set to null here before it is destroyed.
IBarStyleSampleHost* gBarStyleSampleHost = nullptr;
}  // namespace

void BarStyleSampleHost_Set(IBarStyleSampleHost* host) { gBarStyleSampleHost = host; }
IBarStyleSampleHost* BarStyleSampleHost_Get() { return gBarStyleSampleHost; }
using ZOVNSDateAdditions::Date;

namespace {

constexpr ULong kSeRS = CommandID("SeRS"), kSeRF = CommandID("SeRF"), kSeTD = CommandID("SeTD"),
                kFFNa = CommandID("FFNa"), kFFSi = CommandID("FFSi"), kFFCo = CommandID("FFCo"),
                kFoFo = CommandID("FoFo"), kPSOM = CommandID("PSOM"), kShLe = CommandID("ShLe"),
                kSeBS = CommandID("SeBS"), kFDBS = CommandID("FDBS"), kSeTo = CommandID("SeTo"),
                kSLoT = CommandID("SLoT"), kColr = CommandID("colr");

// The font-size field's drop-down button.
constexpr double kFontSizeDropDownWidth = 16;

// A bar-style entry's sample, right of the mark column, as the toolbar's bar-styles menu has it.
constexpr Int kBarStyleSampleWidth = 150, kBarStyleSampleHeight = 27;

// The bar-styles pop-up's drawn entries: their size, and their sample through the host. An
// entry's command is its style's id.
plat::OSStatus OnBarStyleEntryEvent(plat::EventHandlerCallRef, plat::EventRef e, void*) {
    // Without a host, or for an entry with command 0 such as the title and the separator, the
    // event is left unhandled and the menu's ordinary treatment applies.
    IBarStyleSampleHost* host = BarStyleSampleHost_Get();
    plat::MenuRef menu = nullptr;
    UInt index = 0;
    ULong styleId = 0;
    if (!host || e->Get(plat::kEventParamDirectObject, plat::typeMenuRef, menu) != plat::noErr || !menu ||
        e->Get(plat::kEventParamMenuItemIndex, plat::typeMenuItemIndex, index) != plat::noErr ||
        plat::GetMenuItemCommandID(menu, index, &styleId) != plat::noErr || styleId == 0)
        return plat::eventNotHandledErr;
    switch (e->Kind()) {
    case plat::kEventMenuMeasureItemWidth:
        e->Set(plat::kEventParamMenuItemWidth, plat::typeSInt16, kBarStyleSampleWidth);
        return plat::noErr;
    case plat::kEventMenuMeasureItemHeight:
        e->Set(plat::kEventParamMenuItemHeight, plat::typeSInt16, kBarStyleSampleHeight);
        return plat::noErr;
    case plat::kEventMenuDrawItemContent: {
        ZOV::DrawingContext* context = nullptr;
        plat::HIRect bounds;
        if (e->Get(plat::kEventParamDrawingContext, plat::typeDrawingContextPtr, context) != plat::noErr ||
            !context || e->Get(plat::kEventParamMenuItemBounds, plat::typeHIRect, bounds) != plat::noErr)
            return plat::eventNotHandledErr;
        // Only the left edge moves, past the mark column, so that the sample does not cover the
        // mark of the current style; the other three edges are the item's own.
        host->drawBarStyleSample(*context, UInt(styleId),
                                 ZOV::Rectangle(float(bounds.origin.x + plat::DrawnMenu::kMarkColumnWidth),
                                                float(bounds.origin.y), float(bounds.MaxX()),
                                                float(bounds.MaxY())));
        return plat::noErr;
    }
    default:
        return plat::eventNotHandledErr;
    }
}

// The tag passed as the command's argument itself, as the menus carry it.
void* TagArgument(ULong tag) { return reinterpret_cast<void*>(uintptr_t(tag)); }

// The caller chooses the day that stands for no date, which decides whether a missing date
// compares equal to another missing one.
Long DayOf(const std::optional<Date>& d, Long missing) {
    return d ? ZOVNSDateAdditions::zovMoment(*d).day : missing;
}

// NilL in the day is how a handler's answer says there is no date; it must not reach the
// conversion.
std::optional<Date> DateOfMoment(const rMoment& m) {
    if (m.day == NilL) return std::nullopt;
    return ZOVNSDateAdditions::dateWithZOVMoment(&m);
}

std::u16string ZOVFormatBarControllerUtf16(const cStr& s) {
    std::u16string out(size_t(s.Str_Length() > 0 ? s.Str_Length() : 0), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

// Reads the leading number: "12" and "12pt" both give 12, while "abc", an empty text and no text
// give 0. Characters beyond ASCII become '?', which ends the number, so callers that must tell 0
// from no number have to look at the text themselves.
Long IntegerValue(const std::optional<std::u16string>& s) {
    if (!s) return 0;
    std::string narrow;
    for (char16_t c : *s) narrow += c < 128 ? char(c) : '?';
    return Long(std::strtol(narrow.c_str(), nullptr, 10));
}

// Two missing colours are equal, and a missing one differs from every present one, black included.
bool SameColor(const std::optional<RGBColor>& a, const std::optional<RGBColor>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->red == b->red && a->green == b->green && a->blue == b->blue);
}

std::u16string DateText(const std::optional<Date>& d) {
    if (!d) return std::u16string();
    cStr text;
    cDateTime::DateTime_DateStr_From_DayNum(DayOf(d, 0), &text, 3, 1);
    return ZOVFormatBarControllerUtf16(text);
}

// The two entries are installed separately: controls take the first, the bar's root takes the
// second by its address, each with a count of 1. Changing their order would swap hits and keys.
const plat::EventTypeSpec kBarEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("keyb"), 1}};
const plat::EventTypeSpec kZOVFormatBarControllerTrackEvent{FOUR_CC("cntl"), 51};

struct TrackContext {
    ZOVFormatBarController* bar;
    ULong toolBefore = 0;
};

plat::OSStatus OnBarEvent(plat::EventHandlerCallRef, plat::EventRef e, void* self) {
    auto* bar = static_cast<ZOVFormatBarController*>(self);
    if (e->Class() == FOUR_CC("keyb")) {
        ULong code = 0;
        // The result is not checked because code stays 0 when the parameter is missing, and 0 is
        // not one of the two codes that commit.
        e->Get(FOUR_CC("kcod"), FOUR_CC("magn"), code);
        View* root = bar->view();
        plat::Window* w = root ? root->OwnerWindow() : nullptr;
        // A key is taken only when it commits an edit field that has the focus. Otherwise it stays
        // unhandled, so that typing and other keys go on to whoever wants them.
        if ((code != 36 && code != 76) || !w || !dynamic_cast<plat::EditTextView*>(w->Focus()))
            return plat::eventNotHandledErr;
        bar->fieldCommitted(w->Focus());
        return plat::noErr;
    }
    View* control = nullptr;
    // The event names the control that was hit, so one handler serves all controls and controlHit
    // tells them apart by outlet.
    if (e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), control) != plat::noErr) return plat::eventNotHandledErr;
    bar->controlHit(control);
    return plat::noErr;
}

// Before the outline menu opens it is filled; the popup's own tracking follows.
plat::OSStatus OnOutlineTrack(plat::EventHandlerCallRef, plat::EventRef, void* self) {
    static_cast<ZOVFormatBarController*>(self)->outlineMenuNeedsUpdate();
    return plat::eventNotHandledErr;
}

}  // namespace

// Loads the view, installs the handlers and then lets awakeFromNib fill it. If the nib cannot be
// opened or built, it logs and returns early: no handlers, pickers or menus exist then, and the
// other methods rely on their null checks. The handlers keep a plain pointer to this object.
ZOVFormatBarController::ZOVFormatBarController(const std::string& nibName, cUtil* util)
    : mUtil(util), mObjects(std::make_unique<plat::NibObjects>()) {
    RegisterNibViewKinds();
    std::unique_ptr<plat::InterfaceDescription> nib = plat::InterfaceDescription::Open(nibName);
    if (!nib || nib->CreateView("formatBar", mObjects.get()) != plat::noErr) {
        W_Bug(("ZOVFormatBarController: no format bar " + nibName).c_str());
        return;
    }
    // Hits reach the control alone; keys travel up from the focused field to the bar.
    plat::InstallEventHandler(mObjects->root->Target(), OnBarEvent, 1, &kBarEvents[1], this, nullptr);
    // The root is left out, since it has its key handler already and its children's hits are dealt
    // with at the children.
    for (const auto& [control, desc] : mObjects->descriptions)
        if (control != mObjects->root)
            plat::InstallEventHandler(const_cast<View*>(control)->Target(), OnBarEvent, 1, kBarEvents, this,
                                      nullptr);
    // Frame changes of the bar come as 'cntl' 154 (bounds changed) of its view.
    static const plat::EventTypeSpec kBounds{FOUR_CC("cntl"), 154};
    plat::InstallEventHandler(
        mObjects->root->Target(),
        [](plat::EventHandlerCallRef, plat::EventRef e, void* self) -> plat::OSStatus {
            auto* bar = static_cast<ZOVFormatBarController*>(self);
            View* control = nullptr;
            // Events that name another control are ignored; only a change of the bar itself calls
            // for a new look at which controls fit.
            if (e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), control) == plat::noErr && control != bar->view())
                return plat::eventNotHandledErr;
            bar->controlledViewFrameChanged();
            return plat::eventNotHandledErr;
        },
        1, &kBounds, this, nullptr);
    if (auto* styles = dynamic_cast<plat::PopupButtonView*>(outlet("barStylesPopUp"))) {
        static const plat::EventTypeSpec kEntryEvents[] = {
            {plat::kEventClassMenu, plat::kEventMenuMeasureItemWidth},
            {plat::kEventClassMenu, plat::kEventMenuMeasureItemHeight},
            {plat::kEventClassMenu, plat::kEventMenuDrawItemContent},
        };
        // The handler sits on the menu itself, which rebuildBarStylesMenu empties and refills but
        // does not replace, so one installation lasts. Replacing the menu would lose the samples.
        plat::InstallEventHandler(plat::GetMenuEventTarget(styles->Menu()), OnBarStyleEntryEvent,
                                  Long(std::size(kEntryEvents)), kEntryEvents, nullptr, nullptr);
    }
    awakeFromNib();
}

// The root is a plain pointer inside mObjects, so it is deleted by hand. The body runs before the
// members are destroyed, so mObjects is still there to supply it.
ZOVFormatBarController::~ZOVFormatBarController() { delete mObjects->root; }

View* ZOVFormatBarController::view() const { return mObjects->root; }
View* ZOVFormatBarController::outlet(const std::string& name) const { return mObjects->Outlet(name); }

void ZOVFormatBarController::awakeFromNib() {
    if (auto* font = dynamic_cast<plat::PopupButtonView*>(outlet("fontPopUp"))) {
        // The popup owns its menu: it takes a copy of the application font menu's items.
        plat::MenuRef fonts = VRLApplicationDelegate::vantrelScheduleFontMenu();
        // Menu items count from 1, and inserting after the current count appends, so the
        // application menu's order is kept. The text alone identifies a font here: controlHit
        // sends it and updateFormatBarUI looks it up.
        for (UInt i = 1; i <= plat::CountMenuItems(fonts); ++i)
            plat::InsertMenuItemText(font->Menu(), fonts->Item(i)->text, plat::CountMenuItems(font->Menu()),
                                     0, 0);
    }
    // A picker exists only when the bar has the matching control, so controlHit checks for null.
    // The key given here is one of the two that setDateValueForKey recognises.
    if (outlet("rangeStartDateMenu"))
        mStartPicker = std::make_unique<ZOVGraphicalDatePickerController>(this, "rangeStartDate");
    if (outlet("rangeFinishDateMenu"))
        mFinishPicker = std::make_unique<ZOVGraphicalDatePickerController>(this, "rangeFinishDate");
    if (View* outline = outlet("outlinePopUp"))
        plat::InstallEventHandler(outline->Target(), OnOutlineTrack, 1, &kZOVFormatBarControllerTrackEvent,
                                  this, nullptr);
    // The drop-down has to be added before the fitting pass below, so that it too is hidden when
    // the bar is too narrow.
    addFontSizeDropDown();
    controlledViewFrameChanged();
}

// Builds the size menu from the field description's "items" text, then gives up part of the
// field's width to the button. Nothing is added when there is no field, no parent view or no list
// of sizes.
void ZOVFormatBarController::addFontSizeDropDown() {
    View* field = outlet("fontSizeField");
    const plat::ViewDescription* desc = field ? mObjects->DescriptionOf(field) : nullptr;
    const std::string sizes = desc ? desc->Text("items") : std::string();
    if (!field || !field->Parent() || sizes.empty()) return;
    plat::MenuRef menu = nullptr;
    if (plat::CreateNewMenu(0, 0, &menu) != plat::noErr) return;
    size_t from = 0;
    // Splits at '|' and skips empty pieces. For "8|9|10" (length 6) the pieces start at 0, 2 and
    // 4; the last search finds nothing, so bar is 6, "10" is added, and from becomes 7 and ends
    // the loop.
    while (from <= sizes.size()) {
        const size_t bar = std::min(sizes.find('|', from), sizes.size());
        if (bar > from)
            plat::InsertMenuItemText(menu, NibText(sizes.substr(from, bar - from)),
                                     plat::CountMenuItems(menu), 0, 0);
        from = bar + 1;
    }
    // The drop-down takes the right end of the field's place, as a combo box's button does.
    // The button takes the menu's reference.
    auto* drop = new plat::PopupButtonView(menu);
    const plat::HIRect f = field->Frame();
    // The button takes 16 of the width but at most half of it: a field 60 wide keeps 44, one 20
    // wide is split 10 and 10. The frame was copied first, so the button's place is still reckoned
    // from the old right edge.
    const double side = std::min(kFontSizeDropDownWidth, f.size.width / 2);
    field->SetFrame(plat::MakeRect(f.origin.x, f.origin.y, f.size.width - side, f.size.height));
    drop->SetFrame(plat::MakeRect(f.MaxX() - side, f.origin.y, side, f.size.height));
    field->Parent()->AddSubview(drop);
    // Registered under a name of its own so that controlHit and updateFormatBarUI can find it like
    // a control from the nib.
    mObjects->outlets["fontSizeDropDown"] = drop;
    // The constructor's loop has already run and goes by the nib's descriptions, where this button
    // does not appear, so it needs its handler here.
    plat::InstallEventHandler(drop->Target(), OnBarEvent, 1, kBarEvents, this, nullptr);
}

// A bar made for a cUtil talks to that one, whatever is current; a bar without one follows the
// current handler. The segment, outline and toolbar actions bypass this and go to the current
// handler directly.
CommandHandler* ZOVFormatBarController::handler() const {
    return mUtil ? static_cast<CommandHandler*>(mUtil) : CommandHandler::currentCommandHandler();
}

// Sets mark to false and enabled to true before asking. With no handler the caller therefore sees
// an enabled, unmarked command and its value as it passed it in, so callers must initialise value
// to what should count as no answer.
bool ZOVFormatBarController::update(ULong id, bool& mark, bool& enabled, void* value) const {
    mark = false;
    enabled = true;
    CommandHandler* h = handler();
    return h && h->updateCommand(id, mark, enabled, value);
}

// The value's type is a matter between the command and its handler: some commands get a pointer to
// a local, which is valid only during the call, others a number carried in the pointer.
bool ZOVFormatBarController::execute(ULong id, void* value) {
    CommandHandler* h = handler();
    return h && h->executeCommand(id, value);
}

void ZOVFormatBarController::didChange(const std::string& key) {
    if (mObserver) mObserver(key);
}

void ZOVFormatBarController::setRangeStartDate(const std::optional<Date>& date) {
    // Days alone are compared, so a date differing only in its time of day sends nothing.
    if (DayOf(mCachedStart, NilL) == DayOf(date, 0)) return;
    willChange("rangeStartDate");
    // The cache is set before the command runs, so a refresh of the bar during the command already
    // compares with the new date.
    mCachedStart = date;
    rMoment m = date ? ZOVNSDateAdditions::zovMoment(*date) : rMoment(0, 0);
    execute(kSeRS, &m);
    didChange("rangeStartDate");
}

std::optional<Date> ZOVFormatBarController::rangeFinishDate() const {
    rMoment m;
    bool mark, enabled;
    update(kSeRF, mark, enabled, &m);
    // The minute is dropped and the day kept; a NilL day comes out as no date.
    return DateOfMoment(rMoment(m.day, 0));
}

void ZOVFormatBarController::setRangeFinishDate(const std::optional<Date>& date) {
    const Long current = DayOf(rangeFinishDate(), 0), wanted = DayOf(date, 0),
               cached = DayOf(mCachedFinish, 0);
    // Nothing happens only when the handler's date and the cached one both match the wanted day.
    // With the handler at day 100 and the cache at 90, setting 100 still goes through and brings
    // the cache up to date.
    if (current == wanted && wanted == cached) return;
    willChange("rangeFinishDate");
    mCachedFinish = date;
    rMoment m = date ? ZOVNSDateAdditions::zovMoment(*date) : rMoment(0, 0);
    execute(kSeRF, &m);
    didChange("rangeFinishDate");
}

ULong ZOVFormatBarController::rangeDuration() const {
    ULong d = 0;
    bool mark, enabled;
    update(kSeTD, mark, enabled, &d);
    return d;
}

void ZOVFormatBarController::setRangeDuration(ULong duration) {
    const ULong current = rangeDuration();
    // Both the cache and the handler's value must match to stop here.
    if (mCachedDuration == duration && current == duration) return;
    willChange("rangeDuration");
    mCachedDuration = duration;
    // The command is sent only when the handler's value differs. With the handler at 5 and the
    // cache at 3, setting 5 updates the cache and tells the observer but leaves the document
    // alone, which lets updateFormatBarUI use this setter to refresh.
    if (current != duration) execute(kSeTD, &duration);
    didChange("rangeDuration");
}

void ZOVFormatBarController::setSelectedFontName(const std::optional<std::u16string>& name) {
    if (name == mFontName) return;
    willChange("selectedFontName");
    mFontName = name;
    cStr text;
    // No name is sent as an empty text, the same form in which updateFormatBarUI reads back a
    // selection without one font.
    ZOVNSStringAdditions::getZOVString(name.value_or(std::u16string()), &text);
    execute(kFFNa, &text);
    didChange("selectedFontName");
}

void ZOVFormatBarController::setSelectedFontSize(const std::optional<std::u16string>& size) {
    if (size == mFontSize) return;
    willChange("selectedFontSize");
    mFontSize = size;
    Int value = Int(IntegerValue(size));
    // NilI stands for no size in the command. An empty field and a text without a leading number
    // both read as 0 and are sent as NilI; "12" is sent as 12.
    if (value == 0) value = NilI;
    execute(kFFSi, &value);
    didChange("selectedFontSize");
}

void ZOVFormatBarController::setSelectedFontColor(const std::optional<RGBColor>& colour) {
    if (SameColor(colour, mFontColor)) return;
    mFontColor = colour;
    // The null flag is cleared only when there is a colour to send, and the command runs in either
    // case.
    cZOVColor c(true);
    if (colour) {
        c.SetRGBColorMacQD(*colour);
        c.SetNull(false);
    }
    execute(kFFCo, &c);
    didChange("selectedFontColor");
}

bool ZOVFormatBarController::selectionAllowsForFontFormat() const {
    bool mark, enabled;
    update(kFoFo, mark, enabled, nullptr);
    return enabled;
}

// Brings the bar into line with the current selection: first the enabled states, then the cached
// values, last the fields and pop-ups that display them. The order matters because the last part
// reads the caches the middle part has just set.
void ZOVFormatBarController::updateFormatBarUI() {
    View* root = view();
    if (root) {
        // A copy of the list is walked, so a change to the bar's children during the updates
        // cannot upset the loop. Only direct children are visited.
        const std::vector<View*> subviews = root->Subviews();
        for (View* v : subviews) updateControl(*v);
    }
    bool mark, enabled;
    rMoment start;
    start.minute = 720;
    update(kSeRS, mark, enabled, &start);
    setRangeStartDate(DateOfMoment(start));
    ULong duration = 0;
    update(kSeTD, mark, enabled, &duration);
    setRangeDuration(duration);
    setRangeFinishDate(rangeFinishDate());

    cStr name;
    update(kFFNa, mark, enabled, &name);
    std::optional<std::u16string> newName;
    if (!name.Str_Empty()) newName = ZOVFormatBarControllerUtf16(name);
    if (newName != mFontName) {
        willChange("selectedFontName");
        // Assigned directly rather than through setSelectedFontName, which would execute the font
        // command and apply the font to the selection merely because it was displayed. Size and
        // colour below are handled the same way.
        mFontName = newName;
        didChange("selectedFontName");
    }

    Int size = NilI;
    update(kFFSi, mark, enabled, &size);
    // Skipped when neither side has a size. With "12" cached, an answer of 14 gives "14", an
    // answer of 12 changes nothing, and NilI clears the cached size.
    if ((size != NilI || mFontSize) && IntegerValue(mFontSize) != size) {
        willChange("selectedFontSize");
        if (size == NilI) {
            mFontSize.reset();
        } else {
            char text[16];
            std::snprintf(text, sizeof text, "%d", int(size));
            mFontSize = NibText(text);
        }
        didChange("selectedFontSize");
    }

    cZOVColor colour = cZOVColor::black;
    update(kFFCo, mark, enabled, &colour);
    if (mFontColor || !colour.IsNull()) {
        std::optional<RGBColor> c;
        if (!colour.IsNull()) c = colour.GetRGBColorMacQD();
        if (!SameColor(c, mFontColor)) {
            mFontColor = c;
            didChange("selectedFontColor");
        }
    }

    for (const char* field :
         {"rangeStartDateTextField", "rangeFinishDateTextField", "rangeDurationTextField", "fontSizeField"}) {
        auto* edit = dynamic_cast<plat::EditTextView*>(outlet(field));
        // The field being edited is left alone, so that a refresh does not wipe out what the user
        // is typing.
        if (!edit || edit->HasFocus()) continue;
        const std::string f = field;
        if (f == "rangeStartDateTextField") edit->SetText(DateText(mCachedStart));
        if (f == "rangeFinishDateTextField") edit->SetText(DateText(rangeFinishDate()));
        if (f == "rangeDurationTextField") edit->SetText(NibText(std::to_string(rangeDuration())));
        if (f == "fontSizeField") edit->SetText(mFontSize.value_or(std::u16string()));
    }
    if (auto* drop = dynamic_cast<plat::PopupButtonView*>(outlet("fontSizeDropDown"))) {
        // It serves the field: live when the field is.
        if (View* field = outlet("fontSizeField")) drop->SetEnabled(field->IsEnabled());
        // Item numbers start at 1, so 0 selects none; it remains when the selection has no single
        // size or the size is not in the menu. Sizes are compared as numbers, not as text.
        Long shown = 0;
        for (UInt i = 1; mFontSize && i <= plat::CountMenuItems(drop->Menu()); ++i)
            if (IntegerValue(drop->Menu()->Item(i)->text) == IntegerValue(mFontSize)) shown = i;
        drop->SetValue(shown);
    }
    if (auto* well = dynamic_cast<plat::ColorWell*>(outlet("fontColorWell"))) well->SetColor(mFontColor);
    if (auto* font = dynamic_cast<plat::PopupButtonView*>(outlet("fontPopUp"))) {
        // The popup shows the selection's font, or nothing when the selection has several.
        Long shown = 0;
        for (UInt i = 1; mFontName && i <= plat::CountMenuItems(font->Menu()); ++i)
            if (font->Menu()->Item(i)->text == *mFontName) shown = i;
        font->SetValue(shown);
    }

    if (outlet("barStylesPopUp")) {
        // The full rebuild is done only while the flag is set; otherwise just the mark and the
        // first entry's state are refreshed.
        if (mRefreshBarStyles)
            rebuildBarStylesMenu();
        else
            updateBarStylesPopUpSelection();
    }
}

void ZOVFormatBarController::removeBarStylesCache() {
    // The flag is raised before the attempt and lowered only at the end of a complete rebuild. If
    // there is no pop-up or document yet, it stays up and the next updateFormatBarUI tries again.
    mRefreshBarStyles = true;
    rebuildBarStylesMenu();
}

// Refills the pop-up's own menu: the title at item 1, a separator at item 2, then the document's
// styles in table order from item 3. updateBarStylesPopUpSelection depends on that layout. Without
// a document the menu is left empty.
void ZOVFormatBarController::rebuildBarStylesMenu() {
    auto* popup = dynamic_cast<plat::PopupButtonView*>(outlet("barStylesPopUp"));
    if (!popup) return;
    plat::MenuRef menu = popup->Menu();
    while (plat::CountMenuItems(menu) > 0) plat::DeleteMenuItem(menu, plat::CountMenuItems(menu));
    cVPlnDB* document = mUtil ? mUtil->utilDB() : nullptr;
    if (!document) return;
    cStr title;
    title.Str_Get_From_XML_StringCollection(11111, 30002, cStr::XML_StringCollections(1));
    // Command 0 marks this entry as no style, which is how barStylesAction recognises it.
    plat::InsertMenuItemText(menu, ZOVFormatBarControllerUtf16(title), 0, 0, 0);
    plat::InsertMenuItemText(menu, u"", 1, plat::kMenuItemAttrSeparator, 0);
    const cVLT* order = document->VPlnDB_BarStyleOrdTbl();
    for (Long line = 1; order && line <= order->mNumLines; ++line) {
        UInt id = 0;
        // Lines without data are passed over, and so is id 0, which as a command would be taken
        // for the title entry.
        if (!order->Get_LData(line, &id) || id == 0) continue;
        // The item's command is the bar style's id; with a host it shows the style's sample.
        plat::InsertMenuItemText(menu, u"", plat::CountMenuItems(menu),
                                 BarStyleSampleHost_Get() ? ULong(plat::kMenuItemAttrCustomDraw) : 0, id);
    }
    updateBarStylesPopUpSelection();
    mRefreshBarStyles = false;
    popup->SetNeedsDisplay();
}

// Selects the entry whose command is the document's current style id. When no entry matches, the
// pop-up's value is left as it was.
void ZOVFormatBarController::updateBarStylesPopUpSelection() {
    auto* popup = dynamic_cast<plat::PopupButtonView*>(outlet("barStylesPopUp"));
    cVPlnDB* document = mUtil ? mUtil->utilDB() : nullptr;
    if (!popup || !document) return;
    const ULong current = document->getCurrentBarStyleId();
    for (UInt i = 1; i <= plat::CountMenuItems(popup->Menu()); ++i) {
        ULong command = 0;
        plat::GetMenuItemCommandID(popup->Menu(), i, &command);
        // The first two items carry command 0, so without the index test a current id of 0 would
        // select the title or the separator.
        if (command == current && i > 2) popup->SetValue(i);
    }
    // The first entry opens the bar styles dialog: on as Format > Bar Styles is.
    if (plat::CountMenuItems(popup->Menu()) > 0) {
        bool mark = false, enabled = true;
        update(kFDBS, mark, enabled, nullptr);
        if (enabled)
            plat::EnableMenuItem(popup->Menu(), 1);
        else
            plat::DisableMenuItem(popup->Menu(), 1);
    }
}

// The segment's tag is the command id itself. A tag that is no valid command, as a purely
// decorative segment may have, does nothing.
void ZOVFormatBarController::performSegmentAction(plat::SegmentedControl& control) {
    const ULong tag = control.TagForSegment(control.ClickedSegment());
    if (!CommandHandler::isValidCommandID(tag)) return;
    if (CommandHandler* h = CommandHandler::currentCommandHandler()) h->executeCommand(tag, nullptr);
}

void ZOVFormatBarController::outlineLevelAction(ULong tag) {
    if (CommandHandler* h = CommandHandler::currentCommandHandler())
        h->executeCommand(kShLe, TagArgument(tag));
}

// A style's id travels as the argument of one command, while 0, the title entry, runs another
// without an argument.
void ZOVFormatBarController::barStylesAction(ULong tag) {
    if (tag != 0)
        execute(kSeBS, TagArgument(tag));
    else
        execute(kFDBS, nullptr);
    if (View* popup = outlet("barStylesPopUp")) popup->SetNeedsDisplay();
}

// Here the tag is the command to run, not an argument to one; 0 does nothing.
void ZOVFormatBarController::printPreviewInsertAction(ULong tag) {
    if (tag != 0) execute(tag, nullptr);
}

// Gives each segment the enabled state and mark of its command. A segment without a valid command
// is disabled and its selection left untouched; with a valid one but no current handler, it is
// enabled and unselected.
bool ZOVFormatBarController::validateSegmentedControl(plat::SegmentedControl& control) {
    for (Int i = control.SegmentCount() - 1; i >= 0; --i) {
        bool enabled = false, mark = false;
        const ULong tag = control.TagForSegment(i);
        if (CommandHandler::isValidCommandID(tag)) {
            enabled = true;
            if (CommandHandler* h = CommandHandler::currentCommandHandler())
                h->updateCommand(tag, mark, enabled, nullptr);
            control.SetSelected(i, mark);
        }
        control.SetSegmentEnabled(i, enabled);
    }
    return true;
}

// Finds the control's command and takes over its enabled state. The action name registered with
// the application delegate comes first, and the description's "tag" is used when the name is
// missing or unregistered. Controls without a description, such as the added size drop-down, or
// without a valid command keep their state.
void ZOVFormatBarController::updateControl(View& control) {
    if (auto* segmented = dynamic_cast<plat::SegmentedControl*>(&control)) {
        validateSegmentedControl(*segmented);
        return;
    }
    const plat::ViewDescription* desc = mObjects->DescriptionOf(&control);
    if (!desc) return;
    const std::string action = desc->Text("action");
    ULong id = action.empty() ? 0 : VRLApplicationDelegate::commandIDForSelector(action);
    if (id == 0) id = desc->Code("tag");
    if (!CommandHandler::isValidCommandID(id)) return;
    bool mark = false, enabled = true;
    if (CommandHandler* h = CommandHandler::currentCommandHandler())
        h->updateCommand(id, mark, enabled, nullptr);
    control.SetEnabled(enabled);
}

// Fits the menu to the entries the current handler supplies, keeping the first item, which is not
// an entry. Items beyond the wanted count are removed from the end and missing ones appended.
void ZOVFormatBarController::outlineMenuNeedsUpdate() {
    auto* popup = dynamic_cast<plat::PopupButtonView*>(outlet("outlinePopUp"));
    if (!popup) return;
    std::vector<::MenuItem> entries;
    if (CommandHandler* h = CommandHandler::currentCommandHandler()) h->executeCommand(kPSOM, &entries);
    plat::MenuRef menu = popup->Menu();
    const UInt wanted = UInt(entries.size() + 1);
    while (plat::CountMenuItems(menu) > wanted) plat::DeleteMenuItem(menu, plat::CountMenuItems(menu));
    // Item i + 1 shows entries[i - 1] and carries command i. With one item present and three
    // entries, wanted is 4 and i runs from 1 to 3, adding entries 0 to 2 with commands 1 to 3, the
    // numbers outlineLevelAction passes on.
    for (UInt i = plat::CountMenuItems(menu); i < wanted; ++i) {
        const std::wstring& t = entries[i - 1].title;
        std::u16string title;
        for (wchar_t c : t) title += char16_t(c);
        plat::InsertMenuItemText(menu, title, i, 0, i);
    }
}

void ZOVFormatBarController::controlledViewFrameChanged() {
    View* root = view();
    if (!root) return;
    const double right = root->Bounds().size.width;
    // A control that would be cut off is hidden whole. In a bar 500 wide, one at 450 with width 50
    // ends exactly at 500 and shows; with width 60 it ends at 510 and is hidden. Widening the bar
    // brings it back.
    for (View* v : root->Subviews()) v->SetVisible(v->Frame().origin.x + v->Frame().size.width <= right);
}

// Widens the year to four letters: "dd/MM/yy" becomes "dd/MM/yyyy". Everything from the first 'y'
// to the last is replaced, so the year must be one unbroken run. A format without a 'y' is
// returned unchanged.
std::string ZOVFormatBarController::tweakDateFormat(const std::string& format) {
    const size_t first = format.find('y');
    if (first == std::string::npos) return format;
    const size_t last = format.rfind('y');
    return format.substr(0, first) + "yyyy" + format.substr(last + 1);
}

// Discards text that could not be read by writing the current value back into the field. The value
// itself is untouched and no command is sent.
bool ZOVFormatBarController::didFailToFormatString(View* field) {
    Bug_Beep("ZOVFormatBarController::didFailToFormatString");
    auto* edit = dynamic_cast<plat::EditTextView*>(field);
    if (!edit) return true;
    if (field == outlet("rangeStartDateTextField")) edit->SetText(DateText(rangeStartDate()));
    if (field == outlet("rangeFinishDateTextField")) edit->SetText(DateText(rangeFinishDate()));
    if (field == outlet("rangeDurationTextField")) edit->SetText(NibText(std::to_string(rangeDuration())));
    return true;
}

// Turns the text of a committed field into a call of the matching setter. Dates and durations that
// cannot be read are put back by didFailToFormatString; an edit field that is none of the bar's
// four has no effect.
void ZOVFormatBarController::fieldCommitted(View* field) {
    auto* edit = dynamic_cast<plat::EditTextView*>(field);
    if (!edit) return;
    cStr text(edit->Text().c_str());
    const bool start = field == outlet("rangeStartDateTextField"),
               finish = field == outlet("rangeFinishDateTextField");
    if (start || finish) {
        Long day = NilL;
        if (!cDateTime::DateTime_DayNum_From_Str(&text, &day, NilI) || day == NilL) {
            didFailToFormatString(field);
            return;
        }
        // The parser supplies only a day, so the minute is filled in with the same 720 that
        // updateFormatBarUI starts from for the start date.
        const rMoment m(day, 720);
        if (start)
            setRangeStartDate(ZOVNSDateAdditions::dateWithZOVMoment(&m));
        else
            setRangeFinishDate(ZOVNSDateAdditions::dateWithZOVMoment(&m));
    } else if (field == outlet("rangeDurationTextField")) {
        const std::optional<std::u16string> t = edit->Text();
        const Long n = IntegerValue(t);
        // IntegerValue gives 0 for unreadable text too, so 0 is accepted only when the text begins
        // with '0'. "0" and "5" pass; "abc", an empty field and "-3" are refused.
        if (n < 0 || (n == 0 && (edit->Text().empty() || edit->Text()[0] != u'0'))) {
            didFailToFormatString(field);
            return;
        }
        setRangeDuration(ULong(n));
    } else if (field == outlet("fontSizeField")) {
        // An emptied field means no size rather than a size of 0, so the setter gets no value.
        setSelectedFontSize(edit->Text().empty() ? std::nullopt
                                                 : std::optional<std::u16string>(edit->Text()));
    }
}

void ZOVFormatBarController::colorWellClicked() {
    auto* well = dynamic_cast<plat::ColorWell*>(outlet("fontColorWell"));
    // The panel receives the well's colour before the command runs. A well without a colour leaves
    // the panel's colour as it was.
    if (well && well->Color()) plat::SharedPanels::SetPanelColor(*well->Color());
    if (CommandHandler* h = CommandHandler::currentCommandHandler()) h->executeCommand(kColr, nullptr);
}

// Performs the clicked segment's command, then sends a further command for a double click on the
// tool that was already active. toolBefore must have been read before the click took effect, or
// the comparison would always find the tool unchanged.
void ZOVFormatBarController::toolbarClicked(plat::SegmentedControl& toolbar, ULong clickCount,
                                            ULong toolBefore) {
    W_Bug("Click count:", Long(clickCount));
    performSegmentAction(toolbar);
    ULong after = 0;
    bool mark, enabled;
    CommandHandler* h = CommandHandler::currentCommandHandler();
    if (h) h->updateCommand(kSeTo, mark, enabled, &after);
    // Going from tool 2 to tool 3, the first click has a count of 1 and differing tools; the
    // second has a count of 2 with 3 both before and after, and sends the command.
    if (h && after == toolBefore && clickCount == 2) h->executeCommand(kSLoT, nullptr);
}

// Sends a hit to the action of the control concerned, recognised by comparing it with the outlets.
// Hits on controls not handled here, edit fields among them, do nothing.
void ZOVFormatBarController::controlHit(View* control) {
    if (!control) return;
    if (auto* segmented = dynamic_cast<plat::SegmentedControl*>(control)) {
        if (control == outlet("toolbar")) {
            ULong before = 0;
            bool mark, enabled;
            if (CommandHandler* h = CommandHandler::currentCommandHandler())
                h->updateCommand(kSeTo, mark, enabled, &before);
            toolbarClicked(*segmented, segmented->LastClickCount(), before);
        } else {
            performSegmentAction(*segmented);
        }
        return;
    }
    auto* popup = dynamic_cast<plat::PopupButtonView*>(control);
    ULong command = 0;
    // The pop-up's value is the 1-based number of the chosen item. command stays 0 when the
    // control is no pop-up.
    if (popup) plat::GetMenuItemCommandID(popup->Menu(), UInt(popup->Value()), &command);
    if (control == outlet("fontPopUp") && popup) {
        plat::MenuItem* item = popup->Menu()->Item(UInt(popup->Value()));
        if (item) setSelectedFontName(item->text);
    } else if (control == outlet("fontSizeDropDown") && popup) {
        // The size chosen goes into the field and out as the field's own would.
        plat::MenuItem* item = popup->Menu()->Item(UInt(popup->Value()));
        if (!item) return;
        if (auto* edit = dynamic_cast<plat::EditTextView*>(outlet("fontSizeField")))
            edit->SetText(item->text);
        setSelectedFontSize(item->text);
    } else if (control == outlet("outlinePopUp")) {
        if (popup && popup->Value() > 1) outlineLevelAction(command);
        // Put back to the first item, so the pop-up keeps showing its heading and the same level
        // can be chosen again; the command was read before this.
        if (popup) popup->SetValue(1);
    } else if (control == outlet("barStylesPopUp")) {
        barStylesAction(command);
    } else if (control == outlet("fontColorWell")) {
        colorWellClicked();
    } else if (control == outlet("rangeStartDateMenu") || control == outlet("rangeFinishDateMenu")) {
        const bool start = control == outlet("rangeStartDateMenu");
        ZOVGraphicalDatePickerController* picker = start ? mStartPicker.get() : mFinishPicker.get();
        plat::Window* w = control->OwnerWindow();
        if (!picker || !w) return;
        // The picker gets the current date before it opens, so that it starts from the selection's
        // date and not from the one last used.
        picker->setDateValue(start ? rangeStartDate() : rangeFinishDate());
        const plat::HIRect f = control->FrameInWindow();
        // Adds the window content's origin to the control's place in the window and opens just
        // below the control. With content at (100, 200) and a control at (30, 4) of height 22, the
        // picker opens at (130, 226).
        picker->popUpAt(w->ContentBounds().origin.x + f.origin.x,
                        w->ContentBounds().origin.y + f.origin.y + f.size.height);
    }
}

// The way back from the date pickers: the key picks the setter, which drops an unchanged day
// itself. Other keys are ignored.
void ZOVFormatBarController::setDateValueForKey(const std::string& key, const std::optional<Date>& date) {
    if (key == "rangeStartDate") setRangeStartDate(date);
    if (key == "rangeFinishDate") setRangeFinishDate(date);
}
