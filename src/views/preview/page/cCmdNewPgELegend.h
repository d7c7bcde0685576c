// Undo of a legend put on a page by the page editor: undo takes the legend away again, redo
// brings it back as it was when it was taken away (formatted as the user left it).
#pragma once

#include <vector>

#include "document/commands/cOldValCmd.h"

class cSREPrintPreview;

// Argument: Int the legend's record in the pictures file.
class cCmdNewPgELegend : public cEditCmd {
public:
    cCmdNewPgELegend(IEditCmdView* view, cSREPrintPreview& preview);
    void Cmnd_Init(va_list args) override;
    bool Cmnd_Undo() override;
    bool Cmnd_Redo() override;

private:
    cSREPrintPreview& mPreview;
    UInt mRecord = 0;
    Long mCorner = 0;
    std::vector<char> mItem;
    std::vector<char> mData;
};
