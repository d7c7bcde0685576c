// Alerts, questions and tips that the lower libraries show to the user. The user-interface
// layer installs the real one; without a host every call takes the default answer quietly
// (an OK alert is dismissed, a cancel alert is answered "go on", a tip is passed), which is
// also what quiet callers such as macros and importers get.
#pragma once

#include "core/cTypes.h"

class cStr;

class IPromptHost {
public:
    virtual ~IPromptHost() = default;
    // An alert with an OK button showing the text of a string-collection item.
    virtual void SHOW_OK_ALERT(Long listId, Long collection, Long item) = 0;
    // An alert with OK and Cancel; true when the user cancelled.
    virtual bool SHOW_CAN_ALERT(Long listId, Long collection, Long item) = 0;
    // A message box: text completed by a variable text, with a button set (1: one button)
    // and an icon kind; the number of the button pressed (1 the first).
    virtual Int QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Int buttonSet, Int icon) = 0;
    // An advisory tip unless dismissed for good; true when the user goes on.
    virtual bool QwikTips_Show(Long tipId) = 0;
    // The password prompt of a document being opened. readOnly offers a button that opens the
    // document read-only, enabled when readOnlyEnabled; wrongBefore tells that the text typed
    // last was not the password. 1: the typed text is in typed; 2: read-only chosen; 0: cancelled.
    // Without a prompt the document is not opened.
    virtual Int PasswordPrompt_Show(bool /*readOnly*/, bool /*readOnlyEnabled*/, bool /*wrongBefore*/,
                                    cStr* /*typed*/) {
        return 0;
    }
};

// Installs the host (not owned); null goes back to the quiet default.
void PromptHost_Set(IPromptHost* host);
IPromptHost& PromptHost();
