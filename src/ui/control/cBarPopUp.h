// A bar-style chooser (element "barpopup"): an owner-drawn popup menu (id times 1000) of the
// bar styles of the schedule document current when it was made, each drawn as a sample bar;
// its value is the chosen style's id (0 the undefined style).
#pragma once

#include <map>

#include "ui/control/cControl.h"

class cVPlnDB;

namespace VADIZ {

struct cBarSample;
class cPopUpMenu;
class cPopUpMenuItem;

class cBarPopUp : public cControl {
public:
    // Which styles are listed.
    enum Mode : Long { kModeBar = 0, kModeMilestone = 1, kModeAll = 2 };

    // The framework's own class, made through the view-object factory.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "barpopup"; }
    ULong GetControlType() const override { return FOUR_CC("bar "); }
    Long GetControlCrossHeight() const override { return 19; }
    Long GetControlWinHeight() const override { return 21; }
    Long GetControlMacHeight() const override { return 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    // "mode" (always written) and "undefined".
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    // Only with a current schedule document: remembers it, lists its styles and makes the menu.
    void Create() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void InvalidateSelf() override;
    // Click 46, setup 49, focus 47 and 48; the part's draw, measure and count are answered here.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // Lists the document's styles again; then have the part count its items (Validate).
    void UpdateStyleMap();
    // Chooses the item of the style, or item 1 when none shows it; false without a document.
    bool SetControlValue(Long styleID) override;
    Long GetControlValue() const override { return mControlValue; }
    // The sample bar of the style for an item rectangle: the rectangle inset and the limits on
    // the bar's heights and offsets.
    void GetGraphBar(UInt styleID, cRect rect, cBarSample* bar) const;

    cPopUpMenu* GetPart() const { return mPart; }
    cVPlnDB* GetDocument() const { return mDocument; }
    const std::map<Long, UInt>& GetStyleMap() const { return mStyleMap; }
    Long GetMode() const { return mMode; }
    void SetMode(Long mode) { mMode = mode; }
    bool IsUndefined() const { return mUndefined; }
    void SetUndefined(bool undefined) { mUndefined = undefined; }

private:
    bool DrawItem(cPopUpMenuItem& item);

    cPopUpMenu* mPart = nullptr;
    cVPlnDB* mDocument = nullptr;
    std::map<Long, UInt> mStyleMap;
    Long mMode = kModeBar;
    bool mUndefined = false;
};

}  // namespace VADIZ
