// The base of the drawn controls: a view that paints itself through the drawing layer on its
// draw events and answers hit tests and mouse tracking with the part under the mouse. Its value,
// title and states are set from outside; a click only reports the part hit. A click does not
// move the keyboard focus by itself: the control's owner asks for it first and may refuse.
#pragma once

#include "graphics/geometry/Geometry.h"
#include "platform/core/View.h"

namespace ZOV {
class DrawingContext;
class cColor;
}  // namespace ZOV

namespace plat {

// Part codes the drawn controls answer.
inline constexpr Int kControlNoPart = 0;
inline constexpr Int kControlLabelPart = 1;
inline constexpr Int kControlButtonPart = 10;
inline constexpr Int kControlCheckBoxPart = 11;
inline constexpr Int kControlUpButtonPart = 20;
inline constexpr Int kControlDownButtonPart = 21;

// The drawn controls' kind codes (signature 'appl').
inline constexpr ULong kControlKindPushButton = 0x70757368;    // 'push'
inline constexpr ULong kControlKindCheckBox = 0x63626F78;      // 'cbox'
inline constexpr ULong kControlKindRadioButton = 0x7264696F;   // 'rdio'
inline constexpr ULong kControlKindLittleArrows = 0x6C617272;  // 'larr'
inline constexpr ULong kControlKindStaticText = 0x73747874;    // 'stxt'
inline constexpr ULong kControlKindSeparator = 0x73657061;     // 'sepa'
inline constexpr ULong kControlKindGroupBox = 0x67727062;      // 'grpb'
inline constexpr ULong kControlKindTabs = 0x74616273;          // 'tabs'
inline constexpr ULong kControlKindUserPane = 0x7570616E;      // 'upan'
inline constexpr ULong kControlKindPopupButton = 0x706F7062;   // 'popb'

class ControlView : public View {
public:
    explicit ControlView(ULong kind);
    ~ControlView() override;

    // Paints the control in its own coordinates, origin at its top-left corner.
    virtual void Draw(ZOV::DrawingContext& dc) const = 0;
    // The part under the point (view coordinates); no part means a click hits nothing.
    virtual Int PartAt(const HIPoint& p) const;
    // The part that holds the keyboard focus while the control has it.
    virtual Int FocusPart() const { return kControlLabelPart; }

    // Enabled and active: drawn in full colour.
    bool IsLive() const { return IsEnabled() && IsActive(); }
    // Holds its window's keyboard focus.
    bool HasFocus() const;

    // The small system font, black or dimmed as the control is live, flush left and centred; a
    // font number of 0 or more puts that family in place of the system's at the same size.
    static void UseSmallSystemFont(ZOV::DrawingContext& dc, bool live, Int fontNumber = -1);
    // The font number of the small system font: the desktop's interface family when the
    // backend names one, else the program's sans-serif family.
    static Int SmallSystemFontNumber();
    // The width of a text in the small system font, whole pixels; measured without a drawing
    // context, as hit tests and menus need it before anything is drawn.
    static float SmallSystemTextWidth(const std::u16string& text, Int fontNumber = -1);
    // A ring two pixels wide just inside r.
    static void DrawFocusRing(ZOV::DrawingContext& dc, float x0, float y0, float x1, float y1);
    // The face of a small bevel button filling the rectangle, dimmed when inactive.
    static void DrawSmallBevel(ZOV::DrawingContext& dc, float x0, float y0, float x1, float y1, bool active);

    // The one light look of the drawn controls.
    static const ZOV::cColor& FaceColor();
    static const ZOV::cColor& PressedColor();
    static const ZOV::cColor& BorderColor();
    static const ZOV::cColor& DimBorderColor();
    static const ZOV::cColor& AccentColor();
    static const ZOV::cColor& MarkColor();
    static const ZOV::cColor& TextColor();
    static const ZOV::cColor& DimTextColor();
    static const ZOV::cColor& PaneColor();
    static const ZOV::cColor& FocusColor();

    // Text size of the small system font, in points.
    static constexpr Int kSmallSystemFontSize = 11;

private:
    static OSStatus Handle(EventHandlerCallRef call, EventRef event, void* self);
};

}  // namespace plat
