#include "platform/layer/cMacSystemGroupBox.h"

#include "core/except/cZOVException.h"
#include "platform/controls/GroupBoxView.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/pane/cView.h"

using namespace plat;

namespace VADIZ {

namespace {
const char* const kMacSystemGroupBoxSource = "UI/Framework/Mac/MacSystemGroupBox";
}

cMacSystemGroupBox::~cMacSystemGroupBox() { cMacControl::Dispose(mControlRef); }

void cMacSystemGroupBox::Create() {
    if (mControlRef) return;
    const std::u16string title =
        cMacControl::Title(mDescriptor, "Control Title CFString is NULL", kMacSystemGroupBoxSource, 40);
    auto* view = new GroupBoxView;
    view->SetFrame(cMacControl::Bounds(*this, mFrameSize.height));
    view->SetTitle(title);
    cMacControl::Finish(*this, mControlRef, view, nullptr, nullptr, 0, kMacSystemGroupBoxSource, 46);
    DisableSelf();
    cSystemGroupBox::Create();
}

void cMacSystemGroupBox::PostCreate() {
    const cView* group = GetSuperView();
    cMacControl::Embed(*this, mControlRef, group ? group->GetSuperView() : nullptr);
    cSystemGroupBox::PostCreate();
}

void cMacSystemGroupBox::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacSystemGroupBox::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacSystemGroupBox::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacSystemGroupBox::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacSystemGroupBox::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacSystemGroupBox::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

bool cMacSystemGroupBox::SetDescriptor(const std::wstring& text) {
    if (View* v = ToPlatView(mControlRef))
        v->SetTitle(cMacControl::Title(text, "Descriptor CFString is NULL", kMacSystemGroupBoxSource, 70));
    return cSystemGroupBox::SetDescriptor(text);
}

void cMacSystemGroupBox::GetOSEmbedderFrameLocation(cPoint& p) const {
    if (mControlRef) p = kNullPoint;
}

ControlRef cMacSystemGroupBox::GetRootControlRef() const { return mControlRef; }

}  // namespace VADIZ
