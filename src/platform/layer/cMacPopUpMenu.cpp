/*
 * Backs a pop-up menu pane with a platform button view that owns a menu. Create builds the menu,
 * either a system one or one made by a custom definition for owner-drawn menus, and wraps it in
 * the button; after that the item strings live in the menu and the value in the button, where the
 * Raw methods read and write them. Platform events enter through EventHandler. A choice from a
 * plain menu is stored there and announced as a click, while drawing and clicking of an
 * owner-drawn button are sent back through HandleEvent to PaintFace and TrackMenu.
 */
#include "platform/layer/cMacPopUpMenu.h"

#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/controls/PopupButtonView.h"
#include "platform/core/Menu.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/pane/cDrawInfo.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kMacPopUpMenuSource = "UI/Framework/Mac/MacPopUpMenu";
// These are the kinds EventHandler switches on; 4 and 13 are acted on only for an owner-drawn
// menu.
const EventTypeSpec kMacPopUpMenuEvents[] = {
    {FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 4}, {FOUR_CC("cntl"), 13}};
// The menu attribute of a plain menu without the check-mark column.
constexpr ULong kMenuAttrExcludesMarkColumn = 1u << 4;

std::wstring ToWide(const std::u16string& s) {
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A surrogate pair becomes one character: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600, and the ++i skips the second half. A half without its partner is copied
        // unchanged.
        char32_t c = s[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        out.push_back(wchar_t(c));
    }
    return out;
}

}  // namespace

// Shared by all instances and incremented before use, so the first plain menu gets 1. Owner-drawn
// menus don't draw from it.
Int cMacPopUpMenu::sMenuID = 0;

cMacPopUpMenu::~cMacPopUpMenu() {
    // The button takes its menu with it; the definition goes after.
    cMacControl::Dispose(mControlRef);
    delete mMDEF;
}

// The cast is unchecked, so mControlRef may hold only the view that Create builds.
PopupButtonView* cMacPopUpMenu::Button() const {
    return static_cast<PopupButtonView*>(ToPlatView(mControlRef));
}

MenuRef cMacPopUpMenu::GetMenu() const { return Button() ? Button()->Menu() : nullptr; }

void cMacPopUpMenu::Create() {
    if (mControlRef) return;
    Long height = mFrameSize.height;
    // Only a height equal to the cross-platform one is swapped for the Mac height; any other
    // height is kept as given.
    if (height == GetControlCrossHeight()) height = GetControlMacHeight();
    MenuRef menu = nullptr;
    if (mOwnerDraw) {
        // The definition stays in mMDEF, so a further Create after a failed one reuses it.
        if (!mMDEF) mMDEF = new cCustomMDEF(this);
        if (!mMDEF->CreateMenu(&menu)) throw cZOVException(kMacPopUpMenuSource, 70, 0);
    } else {
        const OSStatus st =
            CreateNewMenu(++sMenuID, mExcludeMarkColumn ? kMenuAttrExcludesMarkColumn : 0, &menu);
        // Success is judged by the menu pointer; the status only travels in the exception.
        if (!menu) throw cZOVException(kMacPopUpMenuSource, 73, st);
    }
    auto* view = new PopupButtonView(menu);
    view->SetFrame(cMacControl::Bounds(*this, height));
    view->SetMenuDefinition(mMDEF);
    view->SetExcludesMarkColumn(mExcludeMarkColumn);
    // Seeds the button, because from here on the Raw value methods use the view instead of the
    // base class.
    view->SetValue(mControlValue);
    cMacControl::Finish(*this, mControlRef, view, EventHandler, kMacPopUpMenuEvents,
                        Long(std::size(kMacPopUpMenuEvents)), kMacPopUpMenuSource, 80);
    // The control starts disabled and must be enabled through EnableSelf. This has to follow
    // Finish, which is handed mControlRef to set up.
    DisableSelf();
    cPopUpMenu::Create();
}

void cMacPopUpMenu::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cPopUpMenu::PostCreate();
}

void cMacPopUpMenu::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacPopUpMenu::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacPopUpMenu::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacPopUpMenu::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacPopUpMenu::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacPopUpMenu::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

// The size deltas are ignored; the bounds are worked out afresh from the pane's frame.
void cMacPopUpMenu::ResizeSelf(Long, Long) {
    if (View* v = Button()) {
        v->SetFrame(cMacControl::Bounds(*this, mFrameSize.height));
        v->SetNeedsDisplay();
    }
}

bool cMacPopUpMenu::IsEnabled() const {
    const View* v = Button();
    return cPopUpMenu::IsEnabled() && v && v->IsActive();
}

bool cMacPopUpMenu::RawSetControlValue(Long value) {
    View* v = Button();
    if (!v) return cPopUpMenu::RawSetControlValue(value);
    v->SetValue(value);
    v->SetNeedsDisplay();
    return true;
}

Long cMacPopUpMenu::RawGetControlValue() const {
    const View* v = Button();
    return v ? v->Value() : cPopUpMenu::RawGetControlValue();
}

bool cMacPopUpMenu::RawAddString(const std::wstring& text, Long position) const {
    MenuRef menu = GetMenu();
    if (!menu) return false;
    std::u16string shown;
    if (!cMacControl::ToPlatformText(text, shown))
        throw cZOVException("text is NULL", kMacPopUpMenuSource, 130);
    const Long count = CountMenuItems(menu);
    // Positions count from 1, and the insertion goes after the given item. With 3 items, position
    // 2 gives after = 1 and the text becomes item 2; position 0 or 9 gives after = 3 and appends
    // it.
    const UInt after = position >= 1 && position <= count ? UInt(position - 1) : UInt(count);
    return InsertMenuItemText(menu, shown, after, 0, 0) == noErr;
}

bool cMacPopUpMenu::RawRemoveString(Long item) const {
    MenuRef menu = GetMenu();
    if (!menu || item < 1 || item > Long(CountMenuItems(menu))) return false;
    return DeleteMenuItem(menu, UInt(item)) == noErr;
}

bool cMacPopUpMenu::RawClearStrings() const {
    // Deleting from the end leaves the numbers of the remaining items unchanged.
    if (MenuRef menu = GetMenu())
        while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, CountMenuItems(menu));
    return true;
}

std::wstring cMacPopUpMenu::RawGetString(Long item) const {
    MenuRef menu = GetMenu();
    if (!menu || item < 1 || item > Long(CountMenuItems(menu))) return std::wstring();
    return ToWide(menu->Item(UInt(item))->text);
}

Long cMacPopUpMenu::RawGetStringCount() const {
    MenuRef menu = GetMenu();
    return menu ? Long(CountMenuItems(menu)) : 0;
}

bool cMacPopUpMenu::RawValidate() const {
    if (mOwnerDraw && mMDEF) mMDEF->Revalidate();
    return true;
}

void cMacPopUpMenu::SetMenuItemFontID(Long item, Int fontId) {
    MenuRef menu = GetMenu();
    if (!menu || item < 1 || item > Long(CountMenuItems(menu))) return;
    // The qualifier is needed: the member of the same name hides the platform function.
    plat::SetMenuItemFontID(menu, UInt(item), fontId);
}

bool cMacPopUpMenu::GetNumItems(Long& count) { return cMacControl::Send(*this, kMsgPopUpNumItems, &count); }

bool cMacPopUpMenu::GetItemSize(cSize& size) {
    return cMacControl::Send(*this, kMsgPopUpMeasureItems, &size);
}

bool cMacPopUpMenu::DrawItem(Long item, const cRect& rect, ZOV::DrawingContext& dc, bool selected) {
    // The last flag is false for an item in the open menu; PaintFace passes true for the button's
    // face.
    cPopUpMenuItem what(dc, rect, item, selected, false);
    return cMacControl::Send(*this, kMsgPopUpDrawItem, &what);
}

bool cMacPopUpMenu::GetMarkItem(Long item, bool& marked) {
    marked = GetControlValue() == item;
    return true;
}

bool cMacPopUpMenu::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (source == this && msg == kMsgCustomControlDraw) return PaintFace(data);
    if (source == this && msg == kMsgCustomControlClick) return TrackMenu();
    return cPopUpMenu::HandleEvent(source, msg, id, data);
}

// Answers true even when there is nothing to draw with, so the message counts as handled.
bool cMacPopUpMenu::PaintFace(void* data) {
    auto* info = static_cast<cDrawInfo*>(data);
    PopupButtonView* v = Button();
    if (!info || !info->mContext || !v) return true;
    ZOV::DrawingContext& dc = *info->mContext;
    const cRect& r = info->mRect;
    // The background is cleared one unit beyond the frame on each side before the face goes on
    // top.
    dc.setColor(ControlView::PaneColor());
    dc.fillRectangle(
        ZOV::Rectangle(float(r.left - 1), float(r.top - 1), float(r.right + 1), float(r.bottom + 1)));
    PopupButtonView::DrawFace(dc, float(r.left), float(r.top), float(r.right), float(r.bottom), v->IsLive(),
                              mMenuOpen);
    cRect content = r;
    // Item 0 stands for the button itself here, and the definition adjusts the rectangle left for
    // its content.
    if (mMDEF) mMDEF->GetItemDrawRect(0, content);
    // The controller draws the chosen item on the button.
    cPopUpMenuItem face(dc, content, GetControlValue(), false, true);
    cPopUpMenu::HandleEvent(this, kMsgPopUpDrawItem, mPaneID, &face);
    return true;
}

bool cMacPopUpMenu::TrackMenu() {
    PopupButtonView* v = Button();
    const Window* w = v ? v->OwnerWindow() : nullptr;
    if (!v || !w || !v->IsActive() || !mMDEF) return true;
    const HIRect r = v->FrameInWindow();
    // Moves the button's corner from window to screen coordinates: content at (100, 50) and a
    // button at (20, 30) give x = 120, y = 80. The call below takes y first.
    const double x = w->ContentBounds().origin.x + r.origin.x, y = w->ContentBounds().origin.y + r.origin.y;
    // PaintFace reads this flag, so the button is invalidated both when it is set and when it is
    // cleared.
    mMenuOpen = true;
    Invalidate();
    // The item number is in the low 16 bits: 0x00050003 means item 3. With 0, or a number past the
    // last item, the value stays and no click is sent.
    const Long chosen = PopUpMenuSelect(*mMDEF, y, x, GetControlValue()) & 0xFFFF;
    mMenuOpen = false;
    Invalidate();
    if (chosen < 1 || chosen > GetStringCount()) return true;
    // The value is set before the click is sent, so a receiver that asks for it gets the new
    // choice.
    SetControlValue(chosen);
    cMacControl::Send(*this, kMsgClick, nullptr);
    return true;
}

OSStatus cMacPopUpMenu::EventHandler(EventHandlerCallRef call, EventRef e, void* self) {
    // The pane is the control's reference, not compared with the handler's own.
    auto* control = static_cast<cMacPopUpMenu*>(cMacControl::PaneOfEvent(e, self, false, true));
    if (!control) return CallNextEventHandler(call, e);
    try {
        switch (e->Kind()) {
        case 1: {
            control->mMenuOpen = false;
            // The button already shows the new choice at this point; it reaches the pane only if
            // FocusCheck agrees.
            const Long value = control->Button() ? control->Button()->Value() : control->GetControlValue();
            if (!cMacControl::FocusCheck(*control)) {
                // A refused click chooses nothing: the button shows its value again.
                if (PopupButtonView* v = control->Button()) {
                    v->SetValue(v->ValueBeforeMenu());
                    v->SetNeedsDisplay();
                }
                return noErr;
            }
            control->SetControlValue(value);
            cMacControl::Send(*control, kMsgClick, nullptr);
            break;
        }
        case 4: {
            // A plain menu leaves the switch here and the next handler gets the event; an
            // owner-drawn one returns noErr, which ends the handling.
            if (!control->mOwnerDraw) break;
            ZOV::DrawingContext* dc = nullptr;
            if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return noErr;
            const View* v = control->Button();
            // The rectangle starts at 0, 0 with the view's size, so PaintFace works in the
            // button's own coordinates.
            cDrawInfo info(dc, cRect(0, 0, Long(v->Frame().size.width), Long(v->Frame().size.height)));
            control->HandleEvent(control, kMsgCustomControlDraw, control->GetPaneID(), &info);
            return noErr;
        }
        case 13:
            if (!control->mOwnerDraw) break;
            control->HandleEvent(control, kMsgCustomControlClick, control->GetPaneID(), nullptr);
            return noErr;
        default:
            break;
        }
    } catch (...) {
        // Exceptions stop here because they must not pass through the platform's event dispatch;
        // the event is then reported as handled.
        W_Bug("cMacPopUpMenu::EventHandler: throw caught");
        return noErr;
    }
    return CallNextEventHandler(call, e);
}

}  // namespace VADIZ
