// The popup menu of a dialog (element "popupmenu"): a button that opens a list of items, one of
// which is chosen; its value is the chosen item's number (from 1). The items are texts, or in
// owner-draw mode drawn, measured and counted by the controller (messages 144 to 146). The
// platform subclass made by the view-object factory holds the list (the Raw operations).
#pragma once

#include <map>
#include <vector>

#include "ui/control/cControl.h"
#include "ui/pane/cRect.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

// What comes with the owner-draw message 144: where and what to draw.
class cPopUpMenuItem {
public:
    cPopUpMenuItem(ZOV::DrawingContext& context, const cRect& rect, Long item, bool selected, bool face)
        : mContext(context), mRect(rect), mItem(item), mSelected(selected), mFace(face) {}

    ZOV::DrawingContext& mContext;
    cRect mRect;
    // From 1; the current value when the face is drawn.
    Long mItem;
    // The item is highlighted.
    bool mSelected;
    // The closed popup's button face, not an item of the open menu.
    bool mFace;
};

// The item list of a layout, shared by the popup menu and the combo box: element "strings"
// holding "string" elements. Keys run from the pane id times 1000; an "id" attribute sets the
// key, whose dialog string (when not empty) is the text.
using cLayoutItems = std::map<Long, std::wstring>;
void ReadLayoutItems(cResourceParser& parser, const XML::CXMLObject& element, ULong paneID,
                     cLayoutItems& items);
void WriteLayoutItems(cResourceParser& parser, XML::CXMLObject& element, const cLayoutItems& items);

class cPopUpMenu : public cStandardControl {
public:
    // Made through the view-object factory's CreatePopUpMenuControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "popupmenu"; }
    ULong GetControlType() const override { return FOUR_CC("popu"); }
    Long GetControlCrossHeight() const override { return 19; }
    Long GetControlWinHeight() const override { return 21; }
    Long GetControlMacHeight() const override { return 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    // Adds the layout's items in key order at the end, then creates as a view. The platform
    // subclass calls it once its menu exists.
    void Create() override;

    // Inserts after the item of that number; 0 appends.
    bool AddString(const std::wstring& text, Long after);
    // Appends all, unless the platform refuses to start.
    bool AddStrings(const std::vector<std::wstring>& texts);
    // False for a number outside 1 to the count.
    bool RemoveString(Long item);
    bool ClearStrings();
    // Empty outside 1 to the count.
    std::wstring GetString(Long item) const;
    Long GetStringCount() const;
    // Rebuilds an owner-drawn menu after its count or item size changed.
    bool Validate();
    // Chooses the item and keeps its number as the value.
    bool SetControlValue(Long value) override;
    Long GetControlValue() const override;
    using cPane::GetDescriptor;
    // The chosen item's text.
    void GetDescriptor(std::wstring& text) const override;

    bool IsOwnerDraw() const { return mOwnerDraw; }
    void SetOwnerDraw(bool ownerDraw) { mOwnerDraw = ownerDraw; }
    const cLayoutItems& GetLayoutItems() const { return mLayoutItems; }

    // Owner draw 10 to 12 become 144 to 146, click 31 140, setup 34 143, focus 35 and 36 141 and
    // 142, 38 and 39 147 and 148.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // The platform's list; without a platform subclass there is no list.
    bool RawSetControlValue(Long value) override;
    Long RawGetControlValue() const override;
    virtual bool RawAddString(const std::wstring&, Long) const { return false; }
    virtual bool RawStartMultipleAddString() const { return true; }
    virtual bool RawEndMultipleAddString() const { return true; }
    virtual bool RawRemoveString(Long) const { return false; }
    virtual bool RawClearStrings() const { return true; }
    virtual std::wstring RawGetString(Long) const { return std::wstring(); }
    virtual Long RawGetStringCount() const { return 0; }
    virtual bool RawValidate() const { return true; }
    // Draws the item's text in the font of that number; a popup of no platform ignores it.
    virtual void SetMenuItemFontID(Long /*item*/, Int /*fontId*/) {}

protected:
    cLayoutItems mLayoutItems;
    bool mOwnerDraw = false;
};

}  // namespace VADIZ
