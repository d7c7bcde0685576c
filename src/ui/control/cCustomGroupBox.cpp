/*
 * Assembles a group box out of two ordinary controls, a title text and a separator rule, which it
 * makes on creation and adds as sub-panes. From then on a new descriptor is kept in the box and
 * handed to the title. Both part pointers are set together or stay null together.
 */
#include "ui/control/cCustomGroupBox.h"

#include "core/log/W_Bug.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cStaticText.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

constexpr ULong kCustomGroupBoxPartIDFactor = 1000;
constexpr Long kTitleHeight = 14;
constexpr Long kRuleHeight = 2;

}  // namespace

IXMLResource* cCustomGroupBox::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cCustomGroupBox::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateCustomGroupBoxControl();
}

bool cCustomGroupBox::AllowWriteChild(const cPane& pane) const {
    // Before creation both pointers are null and match no pane, so no child is held back.
    return &pane != static_cast<const cPane*>(mTitle) && &pane != static_cast<const cPane*>(mRule);
}

void cCustomGroupBox::Create() {
    if (mTitle || mRule) return;
    {
        cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
        cStaticText* title = factory ? factory->CreateStaticTextControl() : nullptr;
        cSeparator* rule = factory ? factory->CreateSeperatorControl() : nullptr;
        // Half a pair is discarded; deleting the null one has no effect.
        if (!title || !rule) {
            W_Bug("cCustomGroupBox::Create: the factory made no title or rule");
            delete title;
            delete rule;
        } else {
            // A box with id 12 gives both parts the id 12000; the title covers heights 0 to 14 and
            // the rule 14 to 16.
            const ULong id = mPaneID * kCustomGroupBoxPartIDFactor;
            const Long width = mFrameSize.width;
            title->SetPaneInfo(
                cPaneInfo(id, kNullPoint, cSize(width, kTitleHeight), mDescriptor, true, true));
            title->PutInside(this);
            rule->SetPaneInfo(cPaneInfo(id, cPoint(0, kTitleHeight), cSize(width, kRuleHeight),
                                        std::wstring(), true, true));
            rule->PutInside(this);
            mTitle = title;
            mRule = rule;
        }
    }
    cView::Create();
    if (mTitle) {
        // Reading the title back and setting it again brings mDescriptor in line with the text the
        // title reports.
        std::wstring text;
        mTitle->GetDescriptor(text);
        SetDescriptor(text);
    }
}

bool cCustomGroupBox::SetDescriptor(const std::wstring& text) {
    if (!mTitle || !mRule) return false;
    mDescriptor = text;
    return mTitle->SetDescriptor(text);
}

bool cCustomGroupBox::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    if (msg == kMsgSetup) return cView::HandleEvent(this, kMsgCustomGroupBoxSetup, mPaneID, data);
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
