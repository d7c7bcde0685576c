/*
 * Makes the platform-drawn group frame through the installed view-object factory, gives it the
 * inner guides of a group box and renumbers its setup message.
 */
#include "ui/control/cSystemGroupBox.h"

#include "core/log/W_Bug.h"
#include "ui/control/cGroupBox.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

IXMLResource* cSystemGroupBox::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cSystemGroupBox::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateSystemGroupBoxControl();
}

void cSystemGroupBox::AddWidgetGuides(const cWidget& widget, const cWidget& other, cGuides& guides,
                                      bool inside) const {
    // Widgets inside the box align to its inner guides; those outside treat it like a plain pane.
    if (inside)
        AddGroupBoxInnerGuides(widget, guides);
    else
        cPane::AddWidgetGuides(widget, other, guides, inside);
}

bool cSystemGroupBox::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // Only setup is renumbered; every other message goes to cView as it came.
    return cView::HandleEvent(source, msg == kMsgSetup ? kMsgSystemGroupBoxSetup : msg, id, data);
}

}  // namespace VADIZ
