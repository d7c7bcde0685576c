// A drawn push button: a plain rounded button (ringed when it is its window's default button),
// a round help button with its question mark, or a bevel button that may be flat, stay down
// while its value is on, and show an icon placed by a graphic alignment.
#pragma once

#include <string>

#include "core/obj/RetainPointer.h"
#include "platform/controls/ControlView.h"

namespace ZOV {
class cImage;
}

namespace plat {

class PushButtonView : public ControlView {
public:
    enum Form { kPush, kRound, kBevel };
    // Graphic alignments of a bevel button's icon.
    enum : Int {
        kAlignSystemDirection = -1,
        kAlignCenter = 0,
        kAlignLeft = 1,
        kAlignRight = 2,
        kAlignTop = 3,
        kAlignBottom = 4,
        kAlignTopLeft = 5,
        kAlignBottomLeft = 6,
        kAlignTopRight = 7,
        kAlignBottomRight = 8,
    };
    // The bevel kinds: square corners, or the rounded bevel of stay-down buttons.
    enum : Int { kBevelNormal = 0, kBevelRounded = 15 };

    explicit PushButtonView(Form form);
    ~PushButtonView() override;

    Form GetForm() const { return mForm; }
    bool IsFlat() const { return mFlat; }
    void SetFlat(bool flat) { mFlat = flat; }
    Int BevelKind() const { return mBevelKind; }
    void SetBevelKind(Int kind) { mBevelKind = kind; }
    // The icon shown in place of or beside the title; null shows none.
    const ZOV::cImage* Icon() const { return mIcon.get(); }
    void SetIcon(ZOV::cImage* icon);
    Int IconAlignment() const { return mIconAlignment; }
    Long IconHOffset() const { return mIconHOffset; }
    Long IconVOffset() const { return mIconVOffset; }
    void SetIconPlacement(Int alignment, Long hoffset, Long voffset);
    // Drawn pressed while the mouse holds it down.
    void SetPressed(bool pressed);

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;
    Int FocusPart() const override { return kControlButtonPart; }

    // Where the icon of that size lies in a button of that size.
    static ZOV::Rectangle IconRect(Int alignment, Long hoffset, Long voffset, float width, float height,
                                   float iconWidth, float iconHeight);

private:
    bool IsDefault() const;
    void DrawHelp(ZOV::DrawingContext& dc) const;

    Form mForm;
    bool mFlat = false;
    bool mPressed = false;
    Int mBevelKind = kBevelNormal;
    ZOV::RetainPointer<ZOV::cImage> mIcon;
    Int mIconAlignment = kAlignSystemDirection;
    Long mIconHOffset = 0, mIconVOffset = 0;
};

}  // namespace plat
