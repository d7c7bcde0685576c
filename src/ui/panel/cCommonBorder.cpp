/*
 * Lets the user edit an rItemBorder and shows the result in a live example. Pre-setup messages
 * collect the controls, setup handlers copy mItemBorder into them, and click or modified handlers
 * copy a control's value back. Accepted edits end in Changed, which sets the panel up again and
 * then reports the modification. The shadow and the transparent background exclude each other, a
 * rule applied in the setup handlers. The example draws from copies, so scaling it down leaves the
 * edited border alone.
 */
#include "ui/panel/cCommonBorder.h"

#include <algorithm>

#include "core/except/cZOVException.h"
#include "core/geom/Geometry.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cSpinBox.h"
#include "ui/pane/cDrawInfo.h"
#include "viewengine/font/ThemeFont.h"
#include "viewmodel/text/TInfoUtils.h"

namespace VADIZ {

namespace {

const char* const kCommonBorderSource = "UI/Framework/CommonBorder";
// The words that begin the note of a reduced scale: plain string 1.
constexpr Long kScaleNote = 10035;
// The note of a disabled example.
const cZOVColor kDisabledTextColor(0x8080, 0x8080, 0x8080, true);

// Throws and does not return, so the checks that call it need no else branch. The line comes from
// the caller, which makes the exception point at the check that failed.
[[noreturn]] void Missing(const char* member, Long line) {
    const std::string message =
        std::string("cCommonBorderHelper::HandlePreSetup: ") + member + " control is NULL";
    throw cZOVException(message.c_str(), kCommonBorderSource, line);
}

// A spin box's value as a size of the border: never negative, never past 16 bits; an empty
// or unreadable text keeps the old value.
Int SizeFromSpin(const cSpinBox& spin, Int old) {
    const Long v = spin.GetInteger();
    if (v == NilL) return old;
    // Clamping happens in Long, before the cast to Int could cut off high bits: -5 becomes 0, and
    // a number above MaxI becomes MaxI.
    return Int(std::clamp<Long>(v, 0, MaxI));
}

// A size drawn at 1/k: what was there stays at least 1, what was absent stays absent.
Int Scaled(Int value, Long k) {
    // With k 5, a value of 12 becomes 2, while 3 would become 0 and is raised to 1. A 0 stays 0,
    // so a missing shadow or line does not appear in the scaled example.
    if (value == 0) return 0;
    const Long v = Long(value) / k;
    return Int(v < 1 ? 1 : v);
}

struct TextBox {
    Rect box;
    Long textOffset = 0;
    Long baseline = 0;
};

// The box around the measured text with the margin, centred in the frame.
TextBox Layout(ZOV::DrawingContext& dc, const cStr& text, const rTInfo& t, Int margin, const Rect& frame) {
    // The font has to be set before measuring, because the measurements depend on it.
    dc.setFontInfo(t);
    float w = 0, h = 0, a = 0, d = 0;
    dc.getStringLineMeasurements(text, &w, &h, &a, &d);
    const Long wi = Long(w), hi = Long(h);
    Rect r;
    r.left = Int(-margin);
    r.top = Int(-margin);
    r.right = Int(wi + 1 + margin);
    r.bottom = Int(hi + 1 + margin);
    TextBox out;
    out.box = CENTER_RECT(r, frame);
    // Offset and baseline are relative to the box's left and top. For a text 50 wide and a margin
    // of 4 the box runs from -4 to 55, so half of 59 is 29, less 25 gives 4.
    out.textOffset = (Long(out.box.right) - out.box.left) / 2 - wi / 2;
    out.baseline = Long(float(margin) + a);
    return out;
}

}  // namespace

IXMLResource* cCommonBorder::CreateInstance() { return new cCommonBorder; }

cPaneHelper* cCommonBorder::CreateHelper() { return new cCommonBorderHelper; }

// Defaults give the controls something to show from the first setup on.
cCommonBorderHelper::cCommonBorderHelper() {
    GET_DFLT_ItemBorder(&mItemBorder);
    GET_DEFAULT_BarDataCell_TInfo(&mTInfo);
}

// Call it after mItemBorder has been changed. The panel is set up again first, because one edit
// can affect several controls: a new shadow size also changes the transparency box and the
// example.
void cCommonBorderHelper::Changed() {
    ValidateHelperParent();
    SendModifiedMessage();
}

// Serves two cases: a control's message stores its pointer, and the panel's own message, which
// follows those of its sub-panes, checks the collected pointers. A control of the wrong class
// gives null from dynamic_cast and is therefore reported as missing too.
bool cCommonBorderHelper::HandlePreSetup(cPane* pane, ULong id) {
    if (pane && pane == mHelperParent && id == pane->GetPaneID()) {
        // Every pane of the panel has been offered by now.
        if (!mLineColorPopUp) Missing("mLineColorPopUp", __LINE__);
        if (!mLineSizePopUp) Missing("mLineSizePopUp", __LINE__);
        if (!mCornerRadiusSpin) Missing("mCornerRadiusSpin", __LINE__);
        if (!mExampleCustom) Missing("mExampleCustom", __LINE__);
        if (!mBackgroundColorPopUp) Missing("mBackgroundColorPopUp", __LINE__);
        if (!mBackgroundSizeSpin) Missing("mBackgroundSizeSpin", __LINE__);
        if (!mShadowColorPopUp) Missing("mShadowColorPopUp", __LINE__);
        if (!mShadowSizeSpin) Missing("mShadowSizeSpin", __LINE__);
        // The embedding dialog receives the panel's own set-up.
        return false;
    }
    switch (id) {
    case kLineColorPopUp:
        mLineColorPopUp = dynamic_cast<cColorPopUp*>(pane);
        break;
    case kLineSizePopUp:
        mLineSizePopUp = dynamic_cast<cLineSizePopUp*>(pane);
        break;
    case kCornerRadiusSpin:
        mCornerRadiusSpin = dynamic_cast<cSpinBox*>(pane);
        break;
    case kExampleCustom:
        mExampleCustom = dynamic_cast<cCustomControl*>(pane);
        break;
    case kBackgroundColorPopUp:
        mBackgroundColorPopUp = dynamic_cast<cColorPopUp*>(pane);
        break;
    case kBackgroundSizeSpin:
        mBackgroundSizeSpin = dynamic_cast<cSpinBox*>(pane);
        break;
    case kShadowColorPopUp:
        mShadowColorPopUp = dynamic_cast<cColorPopUp*>(pane);
        break;
    case kShadowSizeSpin:
        mShadowSizeSpin = dynamic_cast<cSpinBox*>(pane);
        break;
    // Other panes, the transparency check box among them, need no stored pointer; their message
    // still counts as handled.
    default:
        break;
    }
    return true;
}

bool cCommonBorderHelper::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (!popup) return false;
    switch (id) {
    case kLineColorPopUp:
        popup->SetColor(mItemBorder.lineColor);
        return true;
    case kBackgroundColorPopUp:
        popup->SetColor(mItemBorder.backColor);
        return true;
    case kShadowColorPopUp:
        popup->SetColor(mItemBorder.shadowColor);
        return true;
    default:
        return false;
    }
}

// An unknown id returns before Changed, so it neither sets the panel up again nor reports a
// modification.
bool cCommonBorderHelper::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (!popup) return false;
    switch (id) {
    case kLineColorPopUp:
        mItemBorder.lineColor = popup->GetColor();
        break;
    case kBackgroundColorPopUp:
        mItemBorder.backColor = popup->GetColor();
        break;
    case kShadowColorPopUp:
        mItemBorder.shadowColor = popup->GetColor();
        break;
    default:
        return false;
    }
    Changed();
    return true;
}

// The pop-up also shows the line colour, so a new colour reaches it through the setup that Changed
// triggers.
bool cCommonBorderHelper::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (id != kLineSizePopUp || !popup) return false;
    popup->SetLineSize(mItemBorder.lineSize);
    popup->SetColor(mItemBorder.lineColor);
    return true;
}

bool cCommonBorderHelper::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (id != kLineSizePopUp || !popup) return false;
    mItemBorder.lineSize = Int(popup->GetLineSize());
    Changed();
    return true;
}

bool cCommonBorderHelper::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (!spin) return false;
    switch (id) {
    case kCornerRadiusSpin:
        spin->SetInteger(mItemBorder.cornerRadius);
        return true;
    case kBackgroundSizeSpin:
        spin->SetInteger(mItemBorder.backMargin);
        return true;
    case kShadowSizeSpin:
        spin->SetInteger(mItemBorder.shadowSize);
        // A border with a shadow always has an opaque background.
        if (mItemBorder.shadowSize >= 1) mItemBorder.backColor.SetNull(false);
        return true;
    default:
        return false;
    }
}

// Text that gives no number keeps the old size, but the setup and the modified message still
// follow.
bool cCommonBorderHelper::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (!spin) return false;
    switch (id) {
    case kCornerRadiusSpin:
        mItemBorder.cornerRadius = SizeFromSpin(*spin, mItemBorder.cornerRadius);
        break;
    case kBackgroundSizeSpin:
        mItemBorder.backMargin = SizeFromSpin(*spin, mItemBorder.backMargin);
        break;
    case kShadowSizeSpin:
        mItemBorder.shadowSize = SizeFromSpin(*spin, mItemBorder.shadowSize);
        break;
    default:
        return false;
    }
    Changed();
    return true;
}

bool cCommonBorderHelper::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kTransparentCheckBox || !box) return false;
    // The shadow's set-up may come after this one: the box must not show a transparency that
    // the shadow rules out.
    if (mItemBorder.shadowSize >= 1) mItemBorder.backColor.SetNull(false);
    // A shadow size of 1 or more locks the box; it opens again when the size goes back to 0.
    if (mItemBorder.shadowSize < 1)
        box->Enable();
    else
        box->Disable();
    box->SetControlValue(mItemBorder.backColor.IsNull() ? cStandardControl::kValueOn
                                                        : cStandardControl::kValueOff);
    return true;
}

bool cCommonBorderHelper::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kTransparentCheckBox || !box) return false;
    // Only the mark changes: turning transparency off again brings the old colour back.
    mItemBorder.backColor.SetNull(box->GetControlValue() == cStandardControl::kValueOn);
    Changed();
    return true;
}

// The example holds no value to set. Invalidating it here is what makes the drawing follow each
// edit.
bool cCommonBorderHelper::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kExampleCustom || !control) return false;
    control->Invalidate();
    return true;
}

// Returning false without a context or for another id leaves the drawing to others; once the frame
// has been painted white, the answer is true.
bool cCommonBorderHelper::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if (id != kExampleCustom || !control || !info.mContext) return false;
    ZOV::DrawingContext& dc = *info.mContext;
    // The text is fetched once and kept. While it is still empty, the next drawing tries again.
    if (mSampleText.empty())
        if (cDialogStrings* strings = GetDialogStrings()) mSampleText = strings->GetString(kSampleTextString);
    cStr text;
    text.Str_Cpy(mSampleText);
    // Copies, because the scaling below overwrites sizes that must not reach mItemBorder or
    // mTInfo.
    rItemBorder b = mItemBorder;
    rTInfo t = mTInfo;

    Rect frame;
    frame.left = Int(info.mRect.left);
    frame.top = Int(info.mRect.top);
    frame.right = Int(info.mRect.right);
    frame.bottom = Int(info.mRect.bottom);
    const ZOV::Rectangle frameRect(frame);
    dc.resetBrushState();
    dc.setLegacyColor(cZOVColor::white, 1.0f);
    dc.fillRectangle(frameRect);
    // A frame without height has nothing to draw in (and no scale to draw at).
    const Long frameHeight = Long(frame.bottom) - frame.top;
    if (frameHeight < 1) return true;

    TextBox tb = Layout(dc, text, t, b.backMargin, frame);
    // The box is centred and its shadow sticks out below, so the shadow's size is needed on both
    // sides of the box: a height of 30 with shadow 5 needs 40. Width plays no part in the scale.
    const Long needed = Long(tb.box.bottom) - tb.box.top + 2 * Long(b.shadowSize);
    if (frameHeight < needed) {
        // Rounds up, so the divisor is large enough: 100 needed in a frame of 40 gives 139 / 40 =
        // 3, where plain division would give 2 and leave 50.
        const Long k = (needed + frameHeight - 1) / frameHeight;
        Int size = 0;
        unsigned char style = 0;
        const Int font = Get_Theme_Font(1, &size, &style);
        cStr note(kScaleNote, 1, cStr::kXMLStrings);
        note.Str_Cat_Long(k);
        dc.setFontInfo(Make_TInfo(font, size, Char(style), -1, 0,
                                  control->IsEnabled() ? cZOVColor::black : kDisabledTextColor));
        dc.drawStringLineAtCoordinates(note, float(frame.left), float(frame.top + 10));
        // Margins, line, radius, shadow and font shrink by the same divisor. The box must then be
        // laid out again, since the first layout was measured with the full-size font and margin.
        b.backMargin = Scaled(b.backMargin, k);
        b.lineSize = Scaled(b.lineSize, k);
        b.cornerRadius = Scaled(b.cornerRadius, k);
        b.shadowSize = Scaled(b.shadowSize, k);
        t.size = Scaled(t.size, k);
        tb = Layout(dc, text, t, b.backMargin, frame);
    }

    const ZOV::Rectangle box(tb.box);
    const float radius = float(b.cornerRadius);
    // The shadow is the box moved right and down by its size. Painting the box white over it keeps
    // the shadow out of the box's interior, whatever the background is.
    if (b.shadowSize > 0) {
        const float s = float(b.shadowSize);
        dc.setLegacyColor(b.shadowColor, 1.0f);
        dc.fillRoundedRectangle(
            ZOV::Rectangle(box.minX() + s, box.minY() + s, box.maxX() + s, box.maxY() + s), radius);
        dc.setLegacyColor(cZOVColor::white, 1.0f);
        dc.fillRoundedRectangle(box, radius);
    }
    // A null colour means transparent: the white of the frame stays visible inside the border.
    if (!b.backColor.IsNull()) {
        dc.setLegacyColor(b.backColor, 1.0f);
        dc.fillRoundedRectangle(box, radius);
    }
    if (b.lineSize > 0) {
        dc.setLegacyColor(b.lineColor, 1.0f);
        // Line sizes are hundredths of a drawing unit, so 150 gives a width of 1.5. The stroke
        // follows the fills, which would otherwise cover its inner half.
        dc.setLineWidth(float(b.lineSize) / 100.0f);
        dc.strokeRoundedRectangle(box, radius);
    }
    // Drawn last so that no fill covers the text; the offsets from Layout are added to the box's
    // corner.
    dc.drawStringLineAtCoordinates(text, float(tb.box.left + tb.textOffset), float(tb.box.top + tb.baseline));
    return true;
}

}  // namespace VADIZ
