// The definition of an owner-drawn popup menu: it makes the menu of as many items as its client
// reports and lays out, scrolls, hit-tests and draws it as every drawn menu does, asking the
// client for the count, the common item size, the marked item and each item's content.
#pragma once

#include "platform/controls/MenuDefinition.h"
#include "ui/pane/cRect.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class cCustomMDEF : public plat::MenuDefinition {
public:
    // What the definition asks of its client; false means no answer.
    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual bool GetNumItems(Long& count) = 0;
        virtual bool GetItemSize(cSize& size) = 0;
        // Draws the item (from 1) inside the rectangle, highlighted when the flag is set.
        virtual bool DrawItem(Long item, const cRect& rect, ZOV::DrawingContext& dc, bool selected) = 0;
        virtual bool GetMarkItem(Long item, bool& marked) = 0;
    };

    // The menu ids of owner-drawn menus.
    static constexpr Int kMenuID = 63;

    // The client is not owned.
    explicit cCustomMDEF(ICallback* callback) : mCallback(callback) {}
    // The menu goes with whoever it was handed to.
    ~cCustomMDEF() override = default;

    // A menu of one item per client item; false, and no menu, without an output, a client, a
    // count or a size, for an empty menu or a zero item size.
    bool CreateMenu(plat::MenuRef* out);
    // Asks the client again and rebuilds the items.
    void Revalidate() override;
    // Shrinks the rectangle to where an item's content is drawn; item 0 is the closed button's
    // face.
    void GetItemDrawRect(Long item, cRect& rect) const;
    plat::MenuRef GetMenu() const { return mMenu; }

    // The layout steps in the framework's geometry.
    void CalculateBounds(const cRect& screen, const cPoint& point);
    cRect CalculateItem(Long item) const;
    Long FindItem(const cPoint& point, cRect& rect);
    cRect GetFrame() const { return ToRect(mFrame); }
    cRect GetContent() const { return ToRect(mContent); }

    bool CountItems(Long& count) override;
    bool MeasureItem(Long& width, Long& height) override;
    bool IsMarked(Long item) override;
    void DrawItemContent(Long item, const plat::MenuBox& r, ZOV::DrawingContext& dc, bool selected) override;

private:
    static cRect ToRect(const plat::MenuBox& b) { return cRect(b.left, b.top, b.right, b.bottom); }
    bool AppendItems(Long count, bool withCommands);

    plat::MenuRef mMenu = nullptr;
    ICallback* mCallback;
};

}  // namespace VADIZ
