// A pane as an editable widget of a design-time layout editor. Nothing in the program edits
// layouts; the queries answer what a pane knows of itself.
#pragma once

#include <string>

#include "core/cTypes.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

struct cRect;
struct cSize;
class cGuides;
class cWidget;
class cWindow;

class IWidgetable {
public:
    virtual void DrawWidget(ZOV::DrawingContext& context, const cWidget& widget) const = 0;
    // Snapping lines of the widget against another; inside when the other is its container.
    virtual void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                                 bool inside) const = 0;
    virtual void AddHitRegions(cWidget& widget) const = 0;
    virtual void GetBounds(cSize& size) const = 0;
    virtual Long GetTextHeight(const cWindow& window) const = 0;
    virtual void GetWidget(ULong& id, std::wstring& text, cRect& frame, bool& visible, bool& enabled) = 0;
    virtual void SetWidget(ULong id, const std::wstring& text, const cRect& frame, bool visible,
                           bool enabled) = 0;
    virtual bool IsWidgetContainer() const = 0;
    virtual bool IsWidgetPassThrough() const = 0;
    virtual bool IsWidgetObeyTextAlignment() const = 0;
    virtual ~IWidgetable() = default;
};

}  // namespace VADIZ
