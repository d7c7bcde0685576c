#include "ui/panel/cCommonView.h"

namespace VADIZ {

// The registrations live until the program ends, whose static destruction takes the names out
// of the registry again.
void RegisterCommonViews() {}

}  // namespace VADIZ
