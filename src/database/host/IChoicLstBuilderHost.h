// Makes the choice-list controls that fields offer to cell editors. The view engine installs
// its builder at start-up; without one no control is made.
#pragma once

#include "core/cTypes.h"

class cTE;
class cChoicLst;
class cStrLst;

class IChoicLstBuilderHost {
public:
    virtual ~IChoicLstBuilderHost() = default;
    // A control of list kind 3 (drop-down list), 5 (date picker) or 6 (time picker) attached to
    // the editor, given the two list flags and a private copy of the texts; null when it cannot
    // be made.
    virtual cChoicLst* ChoicLstBuilder_Make(Int kind, cTE* editor, bool restrictToList, bool secondFlag,
                                            const cStrLst* texts) = 0;
};

// Installs the builder (not owned); null removes it.
void ChoicLstBuilderHost_Set(IChoicLstBuilderHost* builder);
IChoicLstBuilderHost* ChoicLstBuilderHost_Get();
