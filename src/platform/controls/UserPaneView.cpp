/*
 * Passes the user pane's kind to ControlView, adding no setup.
 */
#include "platform/controls/UserPaneView.h"

namespace plat {

UserPaneView::UserPaneView() : ControlView(kControlKindUserPane) {}

}  // namespace plat
