// The QwikSteps commands of a document: filling the QwikSteps menu, running the QwikStep at a
// position and opening the QwikSteps set-up. The macros library installs it; without one the
// menu stays empty and the commands are disabled.
#pragma once

#include <vector>

#include "core/cTypes.h"

class cVPlnDB;
struct MenuItem;

class IQwikStepsCommandHost {
public:
    virtual ~IQwikStepsCommandHost() = default;
    // Appends an item per QwikStep listed in the menu (and the separators they ask for).
    virtual void QwikSteps_Populate(cVPlnDB& document, std::vector<MenuItem>& items) = 0;
    // Runs the QwikStep at the 1-based position of the document's manager from its first step.
    virtual void QwikSteps_Execute(cVPlnDB& document, Long position) = 0;
    virtual void QwikSteps_ShowSetup() = 0;
};

// Installs the host (not owned); null removes it.
void QwikStepsCommandHost_Set(IQwikStepsCommandHost* host);
IQwikStepsCommandHost* QwikStepsCommandHost_Get();
