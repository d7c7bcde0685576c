/*
 * Forwards each heartbeat cadence to the view engine, testing that there is a text editor, a
 * windows host, a view or a pending drop before using it.
 */
#include "shell/heartbeat/HeartbeatViewEngine.h"

#include "core/platform/UZOVUtils.h"
#include "shell/heartbeat/IShellWindowsHost.h"
#include "viewengine/drop/cDropTarget.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"

void Heartbeat_EveryTick_ViewEngine() {
    if (!UZOVUtils::FrontWindowIsModal() && CurTE) CurTE->TE_Idle();
    // Outside the modal test, so selections keep glowing behind a modal window.
    if (IShellWindowsHost* windows = ShellWindowsHost_Get())
        if (cUtil* view = windows->frontDisplayedMainUtil()) view->updateGlowingSelections();
}

void Heartbeat_EveryFourthTick_ViewEngine() {
    PROCESS_FlashCardMon();
    if (cDropTarget::DropTarget_DataPending()) cDropTarget::DropTarget_Process_Data();
}

void Heartbeat_Start_ViewEngine() { INIT_Rezuzuves(true); }
