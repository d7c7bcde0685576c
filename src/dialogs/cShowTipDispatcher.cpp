/*
 * Passes the tip id to the tip box and returns its answer.
 */
#include "dialogs/cShowTipDispatcher.h"

#include "dialogs/prefs/cQwikTips.h"

bool cShowTipDispatcher::ShowTip(Int tipId) { return cQwikTips::Show(tipId); }
