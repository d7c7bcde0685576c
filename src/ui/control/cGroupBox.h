// The frame around a set of controls that a layout names (element "groupbox"): it makes and
// owns its drawn frame as its first sub-pane, a platform group box (style system) or a title
// and a rule (style custom), with its own pane id times 1000. It never takes the focus.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cGroupBox : public cStandardControl {
public:
    enum BoxStyle : Long { kSystemStyle = 1, kCustomStyle = 2 };

    // Made through the view-object factory's CreateGroupBoxControl (the framework class).
    static IXMLResource* CreateInstance();

    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    // The inner box is made here and is not written back.
    bool AllowWriteChild(const cPane& pane) const override { return &pane != mInnerBox; }
    std::string GetXMLClass() const override { return "groupbox"; }
    ULong GetControlType() const override { return FOUR_CC("grup"); }
    bool IsWidgetContainer() const override { return true; }
    void AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                         bool inside) const override;

    // Makes the inner box once, then creates the group box as a view.
    void Create() override;
    using cPane::SetDescriptor;
    // Passes the title to the inner box; false while there is none.
    bool SetDescriptor(const std::wstring& text) override;
    // The inner box's platform control; null without an inner box.
    ControlRef GetControlRef() const override;
    // The system box's control, so the platform embeds the group's controls in it; the
    // enclosing view's otherwise.
    ControlRef GetRootControlRef() const override;
    void GetOSEmbedderFrameLocation(cPoint& p) const override;
    void GainFocusSelf() override {}
    // Setup, and the setups of the inner box (105, 106), become 104.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    Long GetStyle() const { return mStyle; }
    void SetStyle(Long style) { mStyle = style; }
    // Null until Create.
    cStandardControl* GetInnerBox() const { return mInnerBox; }

protected:
    Long mStyle = kCustomStyle;
    cStandardControl* mInnerBox = nullptr;
};

// The inner guides of a group box and a system group box: the frame inset by 8 points at the
// left and top and 9 at the right and bottom.
void AddGroupBoxInnerGuides(const cWidget& widget, cGuides& guides);

}  // namespace VADIZ
