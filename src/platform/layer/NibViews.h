// The view kinds of the interface descriptions, made from the drawn controls: "view" (a plain
// container), "formatbar" (the strip behind a format bar), "label", "button", "popup",
// "textfield", "combo", "segmented", "colorwell" and "datepicker". Registered once at start-up
// (and by the controllers that load descriptions).
#pragma once

#include <string>

namespace plat {
class View;
}

void RegisterNibViewKinds();
// The title the description gave the view, in UTF-16.
std::u16string NibText(const std::string& utf8);
