// The platform group box: a drawn framed box with its title, inside the framework's group-box
// view. The group's controls are embedded in it and placed from its top-left corner.
#pragma once

#include "ui/control/cSystemGroupBox.h"

namespace VADIZ {

class cMacSystemGroupBox : public cSystemGroupBox {
public:
    ~cMacSystemGroupBox() override;

    void Create() override;
    // Into the root control of the group-box view's own container.
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void InvalidateSelf() override;
    using cPane::SetDescriptor;
    // Throws "Descriptor CFString is NULL" for a text that cannot be shown.
    bool SetDescriptor(const std::wstring& text) override;
    // (0, 0) once the control exists; before that the point is left as it is.
    void GetOSEmbedderFrameLocation(cPoint& p) const override;
    ControlRef GetRootControlRef() const override;
};

}  // namespace VADIZ
