// The Define Consolidation dialog that the document command opens, above the shell: the dialogs
// library installs it at start-up; without it the command stays disabled.
#pragma once

class cVPlnDB;

class IConsolidationDialogHost {
public:
    virtual ~IConsolidationDialogHost() = default;
    virtual void ShowDefineConsolidation(cVPlnDB& document) = 0;
};

// Not owned; null removes it.
void ConsolidationDialogHost_Set(IConsolidationDialogHost* host);
IConsolidationDialogHost* ConsolidationDialogHost_Get();
