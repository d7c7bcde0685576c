// The entry record of the dynamic menus (title, command id, separator flag, custom-drawn flag)
// is the command chain's own: populate commands fill lists of it below the shell.
#pragma once

#include "viewengine/menu/MenuItem.h"
