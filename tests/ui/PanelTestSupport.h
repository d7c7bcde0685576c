// Helpers of the panel tests: a view-object factory that makes the framework's own popups and
// combo boxes, a drawing context that writes down what a panel draws (with text measures that a
// test may fix), and a dialog that embeds one shipped panel and loads it from its owner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream/rTInfo.h"
#include "graphics/color/cColor.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonView.h"

namespace VADIZ {
class cCustomControl;
class cDialogWindow;
class cPopUpMenu;
}  // namespace VADIZ

namespace uitest {

class PanelFactory : public FakeViewObjectFactory {
public:
    VADIZ::cComboBox* CreateComboBoxControl() const override;
    VADIZ::cPopUpMenu* CreatePopUpMenuControl() const override;
    VADIZ::cUpDown* CreateUpDownControl() const override;
};

class PanelContext : public ZOV::ScreenQuartzDrawingContext {
public:
    struct Op {
        std::string what;  // "fill", "stroke", "text"
        ZOV::Rectangle rect;
        ZOV::CGrgba colour{};
        std::string text;
        rTInfo font;
        float lineWidth = 0;
    };
    PanelContext();

    void fillRectangle(const ZOV::Rectangle& r) const override;
    void fillRoundedRectangle(const ZOV::Rectangle& r, float corner) const override;
    void strokeRoundedRectangle(const ZOV::Rectangle& r, float corner) const override;
    void setLineWidth(float width) override;
    void drawStringLineAtPoint(const cStr& text, const ZOV::Point2D& baseline) const override;
    // Fixed measures of every text when set (width, height, ascent).
    void getStringLineMeasurements(const cStr& text, float* width, float* height, float* ascent,
                                   float* descent) const override;

    std::vector<Op> Of(const std::string& what) const;

    bool fixedMeasures = false;
    float width = 0, height = 0, ascent = 0;
    mutable std::vector<Op> ops;

private:
    void Add(const char* what, const ZOV::Rectangle& r) const;
    float mLineWidth = 1;
};

// The panel's owner: loads the panel through `load` at message 174 and counts message 173.
class PanelOwner : public VADIZ::cPaneHelper {
public:
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;
    std::function<void(VADIZ::cPaneHelper*)> load;
    int setups = 0, modified = 0;
};

// A dialog whose one pane (id 500) is the panel of the element, read from the shipped resources.
struct PanelDialog {
    explicit PanelDialog(const std::string& element, std::function<void(VADIZ::cPaneHelper*)> load = {});
    ~PanelDialog();
    template <class T>
    T* Find(ULong id) const {
        return dynamic_cast<T*>(root ? root->FindPaneByID(id) : nullptr);
    }
    template <class T>
    T* Helper() const {
        return dynamic_cast<T*>(panel ? panel->GetPaneHelper() : nullptr);
    }
    // The control's draw message with the context, over the control's size.
    bool Draw(VADIZ::cCustomControl* control, PanelContext& dc) const;

    PanelFactory factory;
    std::unique_ptr<VADIZ::cDialogWindow> dialog;
    VADIZ::cCommonView* panel = nullptr;
    VADIZ::cView* root = nullptr;
    PanelOwner* owner = nullptr;
};

// A message as the control would send it for a user action.
bool Send(VADIZ::cPane* pane, VADIZ::MessageID msg);

// The font the panel gave a test popup's item (SetMenuItemFontID); -1 when none.
Int ItemFontOf(VADIZ::cPopUpMenu* popup, Long item);

}  // namespace uitest
