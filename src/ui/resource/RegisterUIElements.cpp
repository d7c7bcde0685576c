#include "ui/pane/cView.h"
#include "ui/resource/cResourceParser.h"

namespace VADIZ {

// Each framework class that a layout can name adds its element here as it is built.
void RegisterUIElements() { cResourceParser::RegisterObject("view", &cView::CreateInstance); }

}  // namespace VADIZ
