// A screen drawing context with no surface that writes down what is drawn on it: each shape with
// its rectangle and colour, each text with its font attributes. Text is still measured.
#pragma once

#include <string>
#include <vector>

#include "core/stream/rTInfo.h"
#include "graphics/color/cColor.h"
#include "graphics/quartz/QuartzDrawingContext.h"

class RecordingContext : public ZOV::ScreenQuartzDrawingContext {
public:
    struct Op {
        std::string what;  // "fill", "stroke", "ellipse", "line", "text", "image"
        ZOV::Rectangle rect;
        ZOV::CGrgba colour{};
        std::string text;
        rTInfo font;
        ZOV::HorizontalAlignment align = ZOV::kAlignLeft;
        float alpha = 1;
    };

    explicit RecordingContext(float width = 1000, float height = 1000);

    void fillRectangle(const ZOV::Rectangle& r) const override;
    void strokeRectangle(const ZOV::Rectangle& r) const override;
    void fillEllipseInRectangle(const ZOV::Rectangle& r) const override;
    void strokeEllipseInRectangle(const ZOV::Rectangle& r) const override;
    void strokeLine(const ZOV::Point2D& p1, const ZOV::Point2D& p2) const override;
    void fillRoundedRectangle(const ZOV::Rectangle& r, float corner) const override;
    void strokeRoundedRectangle(const ZOV::Rectangle& r, float corner) const override;
    void drawStringLineWithAlignment(const cStr& text, const ZOV::Rectangle& r, ZOV::HorizontalAlignment h,
                                     ZOV::VerticalAlignment v) const override;
    void drawImage(const ZOV::cImage& image, const ZOV::Rectangle& r, unsigned int options) const override;

    // The operations of that kind, in order.
    std::vector<Op> Of(const std::string& what) const;
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;

    mutable std::vector<Op> ops;

private:
    void Add(const char* what, const ZOV::Rectangle& r) const;
};

// Sends the draw event a window's painting sends, with this context, to the view.
namespace plat {
class View;
}
void DrawView(plat::View* view, RecordingContext& dc);
