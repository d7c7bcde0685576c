/*
 * Passes the lower libraries' requests on to the message boxes, the tip host and the password
 * dialog, converting ids and results where the two sides differ.
 */
#include "shell/alerts/cShellPromptHost.h"

#include "database/buffer/cLRBf.h"
#include "shell/alerts/cQwikBox.h"
#include "shell/command/IShellDialogsHost.h"

cShellPromptHost& cShellPromptHost::Shared() {
    // Never deleted, so the pointer given to PromptHost_Set stays valid until the process ends.
    static cShellPromptHost* host = new cShellPromptHost;
    return *host;
}

void cShellPromptHost::SHOW_OK_ALERT(Long listId, Long collection, Long item) {
    ::SHOW_OK_ALERT(listId, collection, item);
}

bool cShellPromptHost::SHOW_CAN_ALERT(Long listId, Long collection, Long item) {
    return ::SHOW_CAN_ALERT(listId, collection, item);
}

Int cShellPromptHost::QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Int buttonSet, Int icon) {
    auto* box = new cQwikBox(text, variable, buttonSet, icon);
    box->QwikBox_Show_System_Alert(false);
    const Long result = box->mResult;
    box->release();
    // Button indexes move up by one, so the second button, index 1, is returned as 2. A negative
    // result stays as it is; adding 1 would turn -1 into 0.
    return result >= 0 ? Int(result + 1) : Int(result);
}

bool cShellPromptHost::QwikTips_Show(Long tipId) {
    IShowTipHost* tips = ShowTipHost_Get();
    if (!tips) return true;
    // Tip ids are 16-bit; a wider one names no tip, and a tip that cannot be shown stops the action.
    if (tipId < -MaxI - 1 || tipId > MaxI) return false;
    return tips->ShowTip(Int(tipId));
}

Int cShellPromptHost::PasswordPrompt_Show(bool readOnly, bool readOnlyEnabled, bool wrongBefore,
                                          cStr* typed) {
    return ShellDialogs().ShowPasswordPrompt(readOnly, readOnlyEnabled, wrongBefore, typed);
}
