#include "platform/layer/cMacSeparator.h"

#include "platform/controls/SeparatorView.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"

using namespace plat;

namespace VADIZ {

namespace {
const char* const kMacSeparatorSource = "UI/Framework/Mac/MacSeparator";
}

cMacSeparator::~cMacSeparator() { cMacControl::Dispose(mControlRef); }

void cMacSeparator::Create() {
    if (mControlRef) return;
    auto* view = new SeparatorView;
    view->SetFrame(cMacControl::Bounds(*this, mFrameSize.height));
    cMacControl::Finish(*this, mControlRef, view, nullptr, nullptr, 0, kMacSeparatorSource, 30);
    DisableSelf();
    cSeparator::Create();
}

void cMacSeparator::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cSeparator::PostCreate();
}

void cMacSeparator::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacSeparator::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacSeparator::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacSeparator::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacSeparator::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacSeparator::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

}  // namespace VADIZ
