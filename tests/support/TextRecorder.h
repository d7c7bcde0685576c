// A bitmap context that also writes down every line of text drawn into it: the text, its
// baseline origin and its width (without the spaces it ends with) in the font of the moment, so
// that a test can tell which lines a view drew and where, not only that some pixels turned dark.
#pragma once

#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"

namespace testsupport {

class TextRecorder : public ZOV::BitmapQuartzDrawingContext {
public:
    struct Line {
        std::string text;
        float x, baseline, width, ascent, descent;
        float right() const { return x + width; }
        float top() const { return baseline - ascent; }
        float bottom() const { return baseline + descent; }
    };

    TextRecorder(float width, float height)
        : ZOV::BitmapQuartzDrawingContext(ZOV::Rectangle(0, 0, width, height), nullptr) {
        beginDrawing();
    }

    void drawStringLineAtPoint(const cStr& text, const ZOV::Point2D& baselineOrigin) const override {
        Line line;
        text.Str_Get_UTF8string(line.text);
        line.x = baselineOrigin.x();
        line.baseline = baselineOrigin.y();
        // Spaces a wrapped line ends with are not part of what shows.
        Long shown = text.Str_Length();
        while (shown > 0 && text.Str_Chr_At_Pos(shown - 1) == ' ') --shown;
        line.width = stringLineWidth(text, 0, ULong(shown));
        heightForCurrentFont(&line.ascent, &line.descent);
        lines.push_back(line);
        ZOV::BitmapQuartzDrawingContext::drawStringLineAtPoint(text, baselineOrigin);
    }

    // The lines whose baseline lies between top and bottom and which reach into left to right.
    std::vector<Line> In(float left, float top, float right, float bottom) const {
        std::vector<Line> out;
        for (const Line& l : lines)
            if (l.right() > left && l.x < right && l.baseline >= top && l.baseline < bottom) out.push_back(l);
        return out;
    }

    mutable std::vector<Line> lines;
};

}  // namespace testsupport
