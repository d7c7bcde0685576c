/*
 * Copies the steps that hold a file or settings object, giving each copy its own object.
 */
#include "scripting/macro/rMacroCmd.h"

std::unique_ptr<rMacroCmd> rFileInfoMCmd::Clone() const {
    auto* copy = new rFileInfoMCmd(*this);
    // Drops the pointer copied from the source before the duplicate is adopted.
    copy->mFile.reset();
    if (mFile) copy->mFile.adopt(mFile->FileInfo_Duplicate());
    return std::unique_ptr<rMacroCmd>(copy);
}

std::unique_ptr<rMacroCmd> rObjectMCmd::Clone() const {
    auto* copy = new rObjectMCmd(*this);
    copy->mSettings.reset();
    if (mSettings) copy->mSettings.adopt(CloneObject(mSettings.get()));
    return std::unique_ptr<rMacroCmd>(copy);
}
