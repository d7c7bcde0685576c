/*
 * Puts one panel into a small dialog and records what it draws. PanelDialog wraps the panel's
 * element in a layout, parses it, attaches an owner that fills the panel when its setup is asked
 * for, and then creates and shows the dialog. Draw sends a control its draw message with a
 * PanelContext, whose overrides append to a list that Of filters by kind. The popup used here
 * keeps its items and their fonts in memory, so a test can ask for them without a platform menu.
 */
#include "PanelTestSupport.h"

#include <map>

#include "UITestSupport.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "ui/control/cComboBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cUpDown.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/panel/cCommonView.h"
#include "ui/window/cDialogWindow.h"

namespace uitest {

VADIZ::cComboBox* PanelFactory::CreateComboBoxControl() const { return new VADIZ::cComboBox; }
namespace {

// A popup menu that keeps its items, as the platform's does.
class ListPopUp : public VADIZ::cPopUpMenu {
protected:
    bool RawAddString(const std::wstring& text, Long) const override {
        mItems.push_back(text);
        return true;
    }
    bool RawClearStrings() const override {
        mItems.clear();
        return true;
    }
    std::wstring RawGetString(Long item) const override {
        // Items count from 1; a number outside the list gives an empty string.
        return item >= 1 && item <= Long(mItems.size()) ? mItems[size_t(item - 1)] : std::wstring();
    }
    Long RawGetStringCount() const override { return Long(mItems.size()); }

public:
    void SetMenuItemFontID(Long item, Int fontId) override {
        if (item >= 1 && item <= Long(mItems.size())) mFonts[item] = fontId;
    }
    std::map<Long, Int> mFonts;

private:
    mutable std::vector<std::wstring> mItems;
};

}  // namespace

Int ItemFontOf(VADIZ::cPopUpMenu* popup, Long item) {
    // The popup class is local to this file, so this cast is the tests' way to its fonts. A popup
    // of another class answers -1 too.
    auto* list = dynamic_cast<ListPopUp*>(popup);
    if (!list) return -1;
    const auto it = list->mFonts.find(item);
    return it == list->mFonts.end() ? Int(-1) : it->second;
}

VADIZ::cPopUpMenu* PanelFactory::CreatePopUpMenuControl() const { return new ListPopUp; }
VADIZ::cUpDown* PanelFactory::CreateUpDownControl() const { return new VADIZ::cUpDown; }

PanelContext::PanelContext()
    : ZOV::ScreenQuartzDrawingContext(nullptr, ZOV::Rectangle(0, 0, 1000, 1000), nullptr, nullptr) {}

// Each entry copies the colour, font and line width in force at the call, so later changes to the
// context do not alter it. The method is const like the drawing calls, which is why the list is
// mutable.
void PanelContext::Add(const char* what, const ZOV::Rectangle& r) const {
    Op op;
    op.what = what;
    op.rect = r;
    if (currentColor()) op.colour = currentColor()->rgba();
    getRawFontInfo(op.font);
    op.lineWidth = mLineWidth;
    ops.push_back(op);
}

void PanelContext::fillRectangle(const ZOV::Rectangle& r) const { Add("fill", r); }
void PanelContext::fillRoundedRectangle(const ZOV::Rectangle& r, float) const { Add("fill", r); }
void PanelContext::strokeRoundedRectangle(const ZOV::Rectangle& r, float) const { Add("stroke", r); }
void PanelContext::setLineWidth(float w) {
    // A copy is kept for Add to read, and the base is still told.
    mLineWidth = w;
    ZOV::ScreenQuartzDrawingContext::setLineWidth(w);
}

void PanelContext::drawStringLineAtPoint(const cStr& text, const ZOV::Point2D& p) const {
    // The entry has to be added first, because the text is then put into the last one. Its
    // rectangle has no size and marks the baseline point.
    Add("text", ZOV::Rectangle(p.x(), p.y(), p.x(), p.y()));
    text.Str_Get_UTF8string(ops.back().text);
}

void PanelContext::getStringLineMeasurements(const cStr& text, float* w, float* h, float* a, float* d) const {
    if (!fixedMeasures) {
        ZOV::ScreenQuartzDrawingContext::getStringLineMeasurements(text, w, h, a, d);
        return;
    }
    if (w) *w = width;
    if (h) *h = height;
    if (a) *a = ascent;
    // With a height of 16 and an ascent of 12 the descent is 4. A measure whose pointer is null is
    // skipped.
    if (d) *d = height - ascent;
}

std::vector<PanelContext::Op> PanelContext::Of(const std::string& what) const {
    std::vector<Op> out;
    for (const Op& op : ops)
        if (op.what == what) out.push_back(op);
    return out;
}

// The count goes up even when there is nothing to load; true marks the message as handled.
bool PanelOwner::HandleCommonViewSetup(VADIZ::cCommonView* view, ULong) {
    ++setups;
    if (load && view) load(view->GetPaneHelper());
    return true;
}

bool PanelOwner::HandleCommonViewModified(VADIZ::cCommonView*, ULong) {
    ++modified;
    return true;
}

PanelDialog::PanelDialog(const std::string& element, std::function<void(VADIZ::cPaneHelper*)> load) {
    const std::string xml = R"(<dialog><paneinfo id="1"><framesize width="440" height="300"/></paneinfo>
        <buttonview show="false"/><)" +
                            element + R"(><paneinfo id="500"><framesize width="400" height="240"/>
        <framelocation x="20" y="20"/></paneinfo></)" +
                            element + "></dialog>";
    dialog = ParseAs<VADIZ::cDialogWindow>(Layout(xml));
    // After a failed parse panel, root and owner stay null, and Find and Helper then return null.
    if (!dialog) return;
    owner = new PanelOwner;
    owner->load = std::move(load);
    // The owner is attached before Create, so it is in place for whatever messages creation sends.
    // The dialog owns it from here on.
    dialog->AttachPaneHelper(owner);
    panel = dynamic_cast<VADIZ::cCommonView*>(dialog->FindPaneByID(500));
    // Find searches from this single sub-pane; with none or several, root stays null and nothing
    // is found.
    if (panel && panel->GetSubPanes().Count() == 1)
        root = dynamic_cast<VADIZ::cView*>(panel->GetSubPanes().GetItem(1));
    dialog->Create();
    // Shown, so that the example controls take their draw messages.
    dialog->Enable();
    dialog->SuperShow();
}

// Defined here because the header only declares cDialogWindow, and the unique_ptr needs the
// complete type to delete it.
PanelDialog::~PanelDialog() = default;

bool PanelDialog::Draw(VADIZ::cCustomControl* control, PanelContext& dc) const {
    if (!control) return false;
    const VADIZ::cSize& s = control->GetFrameSize();
    // The area starts at (0, 0), so the control draws in its own coordinates and not in those of
    // the window.
    VADIZ::cDrawInfo info(&dc, VADIZ::cRect(0, 0, s.width, s.height));
    return control->HandleEvent(control, VADIZ::kMsgDraw, control->GetPaneID(), &info);
}

bool Send(VADIZ::cPane* pane, VADIZ::MessageID msg) {
    return pane && pane->HandleEvent(pane, msg, pane->GetPaneID(), nullptr);
}

}  // namespace uitest
