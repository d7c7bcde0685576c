// An arrowhead chooser (element "arrowpopup"): an owner-drawn popup menu (id times 1000) of
// sample lines without a head, then open, closed and filled heads of two angles toward the
// right, the left and both ends (7 items, or all 19). The head travels as the link style's
// arrowhead with an arrow code: 1 none, 2 at the start, 3 at the end, 4 at both ends.
#pragma once

#include "core/color/cZOVColor.h"
#include "ui/control/cControl.h"

// An arrowhead (graphics/helpers/GrLib.h).
struct rArrwHd;

namespace VADIZ {

class cPopUpMenu;
class cPopUpMenuItem;

class cArrowPopUp : public cControl {
public:
    static constexpr Long kItemCount = 19;
    static constexpr Long kShortItemCount = 7;

    // The framework's own class, made through the view-object factory.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "arrowpopup"; }
    ULong GetControlType() const override { return FOUR_CC("arow"); }
    Long GetControlCrossHeight() const override { return 19; }
    Long GetControlWinHeight() const override { return 21; }
    Long GetControlMacHeight() const override { return 17; }
    bool IsWidgetObeyTextAlignment() const override { return true; }
    // Makes the owner-drawn menu over the whole control, once, in its disabled look.
    void Create() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void InvalidateSelf() override;
    // Click 42, setup 45, focus 43 and 44; the part's draw, measure and count are answered here.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // 0 lists 7 items, any other value all 19.
    void Set_ArrowType(Long type);
    Long Get_ArrowType() const { return mArrowType; }
    void SetBorderColor(cZOVColor colour);
    void SetFillColor(cZOVColor colour);
    cZOVColor GetBorderColor() const { return mBorderColor; }
    cZOVColor GetFillColor() const { return mFillColor; }
    Int GetHeadLength() const { return mHeadLength; }
    void SetHeadLength(Int length) { mHeadLength = length; }
    // The chosen item's head; the arrow code.
    Long GetArrow(rArrwHd& head) const;
    // Chooses the item of the code and head (item 1 when none matches).
    void SetArrow(Long code, const rArrwHd& head);
    cPopUpMenu* GetPart() const { return mPart; }

private:
    bool DrawItem(cPopUpMenuItem& item);

    cPopUpMenu* mPart = nullptr;
    Int mHeadLength = 8;
    Long mArrowType = 0;
    cZOVColor mBorderColor = cZOVColor::black;
    cZOVColor mFillColor = cZOVColor::black;
};

}  // namespace VADIZ
