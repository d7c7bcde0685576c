#include "platform/controls/PopupButtonView.h"

#include <algorithm>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/controls/MenuDefinition.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

const EventTypeSpec kTrackEvent{FOUR_CC("cntl"), 51};
// Room for the popup arrows at the right of the face.
constexpr float kArrowsRoom = 18;

// The plain menu: the menu's texts, the chosen one marked, at least as wide as the button.
class TextMenuDefinition : public MenuDefinition {
public:
    explicit TextMenuDefinition(const PopupButtonView& view) : mView(view) {}
    bool CountItems(Long& count) override {
        count = mView.Menu() ? CountMenuItems(mView.Menu()) : 0;
        return true;
    }
    bool MeasureItem(Long& width, Long& height) override {
        float widest = 0;
        if (MenuRef m = mView.Menu())
            for (const MenuItem& item : m->Items())
                widest = std::max(widest, ControlView::SmallSystemTextWidth(item.text, item.fontID));
        const Long room = kMarkColumnWidth + 14 + kArrowsWidth + kIndent;
        // The frame starts left of the button by the mark column and the indent: the items
        // reach at least the button's right edge.
        width = std::max(Long(widest) + room, Long(mView.Frame().size.width) + kMarkColumnWidth);
        height = PopupButtonView::kItemHeight;
        return true;
    }
    bool IsMarked(Long item) override { return !mView.ExcludesMarkColumn() && item == mView.Value(); }
    bool IsSelectable(Long item) override {
        const MenuItem* entry = mView.Menu() ? mView.Menu()->Item(UInt(item)) : nullptr;
        return entry && entry->enabled && !(entry->attributes & kMenuItemAttrSeparator) &&
               entry->text != u"-";
    }
    std::u16string ItemText(Long item) override {
        const MenuItem* entry = mView.Menu() ? mView.Menu()->Item(UInt(item)) : nullptr;
        return entry ? entry->text : std::u16string();
    }
    void DrawItemContent(Long item, const MenuBox& r, ZOV::DrawingContext& dc, bool selected) override {
        const MenuItem* entry = mView.Menu() ? mView.Menu()->Item(UInt(item)) : nullptr;
        if (!entry) return;
        ControlView::UseSmallSystemFont(dc, true, entry->fontID);
        if (selected) dc.setColor(ZOV::cColor::white);
        // The text starts where the mark column ends, not at the owner-drawn content's indent.
        dc.drawStringLine(cStr(entry->text.c_str()), ZOV::Rectangle(float(r.left - 14), float(r.top - 4),
                                                                    float(r.right), float(r.bottom + 3)));
    }

private:
    const PopupButtonView& mView;
};

}  // namespace

PopupButtonView::PopupButtonView(MenuRef menu)
    : ControlView(kControlKindPopupButton), mMenu(menu), mPlain(new TextMenuDefinition(*this)) {
    if (!mMenu) CreateNewMenu(0, 0, &mMenu);
    SetFocusable(true);
    InstallEventHandler(Target(), Track, 1, &kTrackEvent, this, nullptr);
}

PopupButtonView::~PopupButtonView() {
    delete mPlain;
    if (mMenu) ReleaseMenu(mMenu);
}

MenuDefinition* PopupButtonView::Definition() const { return mDefinition ? mDefinition : mPlain; }

void PopupButtonView::SetMenuOpen(bool open) {
    if (open == mOpen) return;
    mOpen = open;
    SetNeedsDisplay();
}

Int PopupButtonView::PartAt(const HIPoint& p) const {
    return Bounds().Contains(p) ? kControlButtonPart : kControlNoPart;
}

void PopupButtonView::DrawFace(ZOV::DrawingContext& dc, float x0, float y0, float x1, float y1, bool live,
                               bool pressed) {
    DrawSmallBevel(dc, x0, y0, x1, y1, live);
    if (pressed) {
        dc.setColor(PressedColor());
        dc.fillRoundedRectangle(ZOV::Rectangle(x0 + 1.5f, y0 + 1.5f, x1 - 1.5f, y1 - 1.5f), 3);
    }
    // The two arrows of a popup button, one above the other.
    dc.setColor(live ? MarkColor() : DimTextColor());
    const float cx = x1 - kArrowsRoom / 2, cy = (y0 + y1) / 2;
    for (int i = 0; i < 2; ++i) {
        const float tip = i == 0 ? cy - 5 : cy + 5, base = i == 0 ? cy - 1.5f : cy + 1.5f;
        ZOV::cPolygon triangle;
        triangle.addPoint(ZOV::Point2D(cx, tip));
        triangle.addPoint(ZOV::Point2D(cx + 3, base));
        triangle.addPoint(ZOV::Point2D(cx - 3, base));
        dc.fillGeometry(triangle);
    }
}

void PopupButtonView::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    const bool live = IsLive();
    DrawFace(dc, 0, 0, w, h, live, mOpen);
    const MenuItem* chosen = mMenu && Value() >= 1 ? mMenu->Item(UInt(Value())) : nullptr;
    if (chosen && (chosen->attributes & kMenuItemAttrCustomDraw) && w - kArrowsRoom > 8) {
        // An entry its menu's handlers draw (a bar style's sample) shows on the face as in the
        // menu, right of where the menu's mark column would be.
        ZOV::DrawingContext* context = &dc;
        const HIRect r = MakeRect(8 - DrawnMenu::kMarkColumnWidth, 0,
                                  w - kArrowsRoom - 8 + DrawnMenu::kMarkColumnWidth, h);
        EventHolder e(CreateEvent(kEventClassMenu, kEventMenuDrawItemContent));
        e->Set(kEventParamDirectObject, typeMenuRef, mMenu);
        e->Set(kEventParamMenuItemIndex, typeMenuItemIndex, UInt(Value()));
        e->Set(kEventParamMenuItemBounds, typeHIRect, r);
        e->Set(kEventParamDrawingContext, typeDrawingContextPtr, context);
        e->Set(kEventParamMenuItemSelected, typeBoolean, false);
        dc.saveState();
        dc.clipToRectangle(ZOV::Rectangle(8, 1, w - kArrowsRoom, h - 1));
        const OSStatus drawn = SendMenuEvent(mMenu, e.get());
        if (drawn == noErr && !live) {
            dc.setColor(FaceColor());
            dc.setGlobalAlpha(0.6f);
            dc.fillRectangle(ZOV::Rectangle(8, 1, w - kArrowsRoom, h - 1));
            dc.setGlobalAlpha(1);
        }
        dc.restoreState();
        dc.resetBrushState();
        if (drawn == noErr) chosen = nullptr;
    }
    // An arrow-only button (the combo box's) has no room for the text.
    if (chosen && w - kArrowsRoom > 8) {
        UseSmallSystemFont(dc, live);
        dc.drawStringLine(cStr(chosen->text.c_str()), ZOV::Rectangle(8, 0, w - kArrowsRoom, h));
    }
    if (HasFocus()) DrawFocusRing(dc, 0, 0, w, h);
}

Long PopupButtonView::OpenMenu() {
    const Window* w = OwnerWindow();
    if (!w) return 0;
    const HIRect r = FrameInWindow();
    const HIPoint global{w->ContentBounds().origin.x + r.origin.x, w->ContentBounds().origin.y + r.origin.y};
    SetMenuOpen(true);
    Long chosen = 0;
    if (!mDefinition && HasCustomDrawnItems(mMenu)) {
        // Entries drawn by the menu's handlers have sizes of their own, which the plain list of
        // one common item size cannot hold: the menu is drawn as a whole, the chosen entry marked.
        const UInt value = Value() >= 1 ? UInt(Value()) : 0;
        const bool wasMarked = value && IsMenuItemChecked(mMenu, value);
        if (value && !mExcludeMark) CheckMenuItem(mMenu, value, true);
        DrawnMenu drawn(mMenu, nullptr);
        chosen = Long(drawn.Track(global));
        if (value && !mExcludeMark) CheckMenuItem(mMenu, value, wasMarked);
    } else {
        chosen = PopUpMenuSelect(*Definition(), global.y, global.x, Value());
    }
    SetMenuOpen(false);
    return chosen;
}

OSStatus PopupButtonView::Track(EventHandlerCallRef, EventRef e, void* self) {
    // Tracking a popup button is choosing from its menu: a choice is the button part hit.
    auto* v = static_cast<PopupButtonView*>(self);
    const Long chosen = v->OpenMenu();
    const bool inside = chosen >= 1 && chosen <= Long(CountMenuItems(v->Menu()));
    v->mValueBeforeMenu = v->Value();
    if (inside) v->SetValue(chosen);
    e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), inside ? kControlButtonPart : kControlNoPart);
    return noErr;
}

}  // namespace plat
