/*
 * Draws the title as a single line or as a stack of wrapped ones. Draw picks the alignment,
 * measures the title against the frame and calls WrappedLines only when both the height and the
 * excess width call for it.
 */
#include "platform/controls/StaticTextView.h"

#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

StaticTextView::StaticTextView() : ControlView(kControlKindStaticText) {}

void StaticTextView::SetJustification(Int justification) {
    mJustification = justification;
    SetNeedsDisplay();
}

void StaticTextView::Draw(ZOV::DrawingContext& dc) const {
    if (Title().empty()) return;
    // Any value other than kCenter and kFlushRight falls back to the left.
    const ZOV::HorizontalAlignment h = mJustification == kCenter       ? ZOV::kAlignCenter
                                       : mJustification == kFlushRight ? ZOV::kAlignRight
                                                                       : ZOV::kAlignLeft;
    UseSmallSystemFont(dc, IsLive());
    const float width = float(Frame().size.width), height = float(Frame().size.height);
    // Text sits at the top of a label taller than a line, as a label's first line does; a label
    // with room for more lines breaks a text too wide for it at its spaces.
    const float lineHeight = float(kSmallSystemFontSize) + 4;
    std::vector<std::u16string> lines;
    if (height >= 2 * lineHeight && SmallSystemTextWidth(Title()) > width)
        lines = WrappedLines(Title(), width);
    else
        lines.push_back(Title());
    float top = 0;
    for (const std::u16string& line : lines) {
        // The first line is drawn however low the label is; a later one must fit whole. At two and
        // a half line heights, two lines show and the third is dropped.
        if (top > 0 && top + lineHeight > height) break;
        dc.drawStringLineWithAlignment(cStr(line.c_str()), ZOV::Rectangle(0, top, width, height - top), h,
                                       ZOV::kAlignTop);
        top += lineHeight;
    }
}

// Fills lines greedily: a word joins the current line while the joined text still fits, else it
// starts the next. If "one two" fits and "one two three" doesn't, the lines are "one two" and
// "three". Empty text gives one empty line, so the result is never empty.
std::vector<std::u16string> StaticTextView::WrappedLines(const std::u16string& text, float width) {
    std::vector<std::u16string> lines;
    std::u16string line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(u' ', at);
        const size_t end = space == std::u16string::npos ? text.size() : space;
        const std::u16string word = text.substr(at, end - at);
        const std::u16string longer = line.empty() ? word : line + u' ' + word;
        if (!line.empty() && SmallSystemTextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        at = end + 1;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

}  // namespace plat
