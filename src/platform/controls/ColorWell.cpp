/*
 * Keeps an optional colour and paints it as a swatch inside a bevel. SetColor asks for a redraw
 * only when the colour really changes, and Draw reads the stored colour and the live state afresh.
 */
#include "platform/controls/ColorWell.h"

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

ColorWell::ColorWell() : ControlView(kControlKindColorWell) {}

void ColorWell::SetColor(const std::optional<RGBColor>& colour) {
    // The components are compared only when both are set: equal has_value results and a set colour
    // mean mColor is set too.
    const bool same = colour.has_value() == mColor.has_value() &&
                      (!colour || (colour->red == mColor->red && colour->green == mColor->green &&
                                   colour->blue == mColor->blue));
    if (same) return;
    mColor = colour;
    SetNeedsDisplay();
}

Int ColorWell::PartAt(const HIPoint& p) const {
    return Bounds().Contains(p) ? kControlButtonPart : kControlNoPart;
}

void ColorWell::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    DrawSmallBevel(dc, 0, 0, w, h, IsLive());
    const ZOV::Rectangle swatch(4, 4, w - 4, h - 4);
    if (mColor) {
        cZOVColor c;
        c.SetRGBColorMacQD(*mColor);
        dc.setLegacyColor(c, IsLive() ? 1.f : 0.5f);
        dc.fillRectangle(swatch);
    } else {
        dc.setColor(ZOV::cColor::white);
        dc.fillRectangle(swatch);
        static const cZOVColor red(65535, 0, 0, true);
        dc.setLegacyColor(red, 1);
        dc.strokeLine(ZOV::Point2D(swatch.minX(), swatch.maxY()), ZOV::Point2D(swatch.maxX(), swatch.minY()));
    }
    dc.setColor(IsLive() ? BorderColor() : DimBorderColor());
    // The half-point inset keeps a line one point wide inside the swatch: with its left edge at 4,
    // the line is centred on 4.5 and covers 4 to 5.
    dc.strokeRectangle(ZOV::Rectangle(swatch.minX() + 0.5f, swatch.minY() + 0.5f, swatch.maxX() - 0.5f,
                                      swatch.maxY() - 0.5f));
}

}  // namespace plat
