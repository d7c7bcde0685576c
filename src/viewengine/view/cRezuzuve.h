// The hover boxes and their monitor, as the views and their platform hosts see them.
#pragma once

#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/hover/cRezuzuve.h"
#include "viewengine/hover/cRezuzuveMon.h"
