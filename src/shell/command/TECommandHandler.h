// The head of the command chain while a text field is being edited: cut, copy, paste, delete,
// the date and time pickers, current date and time, choice lists, spelling of the selection and
// opening the addresses in the text get their text-editor meaning; the rest goes on to the view
// that owns the editor.
#pragma once

#include "viewengine/command/CommandHandler.h"

class TECommandHandler : public CommandHandler {
public:
    // Made on first use and kept to the end of the program.
    static TECommandHandler* sharedTECommandHandler();
    static constexpr Int kObjectType = 747;
    Int ObjectType() const override { return kObjectType; }

    // The view whose text is being edited (CurEditUtil), or null.
    CommandHandler* nextCommandHandler() const override;

    void cut(void* argument) override;
    void cut(bool& checked, bool& enabled, void* argument) const override;
    void copy(void* argument) override;
    void copy(bool& checked, bool& enabled, void* argument) const override;
    void paste(void* argument) override;
    void paste(bool& checked, bool& enabled, void* argument) const override;
    void deleteSelected(void* argument) override;
    void deleteSelected(bool& checked, bool& enabled, void* argument) const override;
    void launchTextUrl(void* argument) override;
    void launchTextUrl(bool& checked, bool& enabled, void* argument) const override;
    void insertDate(void* argument) override;
    void insertTime(void* argument) override;
    void insertCurrentDate(void* argument) override;
    void insertCurrentTime(void* argument) override;
    // The argument is a 1-based choice number.
    void applyChoiceListSelection(void* argument) override;
    void applyChoiceListSelection(bool& checked, bool& enabled, void* argument) const override;
    void checkSelectedTextSpelling(void* argument) override;
    void checkSelectedTextSpelling(bool& checked, bool& enabled, void* argument) const override;
    // The argument is the std::vector<MenuItem> to fill, one entry per choice.
    void populateChoiceListMenu(void* argument) override;
};
