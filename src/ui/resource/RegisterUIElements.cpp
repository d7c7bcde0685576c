#include "ui/pane/cView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/strings/cDialogStringsResource.h"
#include "ui/strings/cStringCollection.h"
#include "ui/tips/cUIQwikTip.h"

namespace VADIZ {

// Each framework class that a layout can name adds its element here as it is built.
void RegisterUIElements() {
    cResourceParser::RegisterObject("view", &cView::CreateInstance);
    cResourceParser::RegisterObject("dialogstrings", &cDialogStringsResource::CreateInstance);
    cResourceParser::RegisterObject("stringcollection", &cStringCollection::CreateInstance);
    cResourceParser::RegisterObject("string", &cStringContainer::CreateInstance);
    cResourceParser::RegisterObject("qwiktip", &cUIQwikTip::CreateInstance);
}

}  // namespace VADIZ
