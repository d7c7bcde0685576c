// The shared date-picker menu of text cells: it opens on the cell editor's text (today when the
// text is no date) and replaces the editor's selection with the chosen date, written in the
// output type and format it was given.
#pragma once

#include <memory>
#include <optional>

#include "platform/layer/ZOVGraphicalDatePickerController.h"

class cTE;

class DatePickerController : public IDateValueTarget {
public:
    static DatePickerController& sharedDatePickerController();

    DatePickerController();
    ~DatePickerController() override;

    ZOVGraphicalDatePickerController& viewController() { return *mViewController; }
    cTE* editedTE() const { return mEditedTE; }
    void setEditedTE(cTE* editor) { mEditedTE = editor; }
    Int dateOutputType() const { return mType; }
    void setDateOutputType(Int type) { mType = type; }
    Int dateOutputFormat() const { return mFormat; }
    void setDateOutputFormat(Int format) { mFormat = format; }

    // Pops the picker up at the mouse and runs it until it closes.
    void showMenu();
    // Before the menu shows: the picker takes the edited date.
    void menuNeedsUpdate();
    // The current text editor's text as a date (at noon), today when it is none.
    ZOVNSDateAdditions::Date editedDate() const;
    void setEditedDate(const std::optional<ZOVNSDateAdditions::Date>& date);

    void setDateValueForKey(const std::string& key,
                            const std::optional<ZOVNSDateAdditions::Date>& date) override;

private:
    std::unique_ptr<ZOVGraphicalDatePickerController> mViewController;
    cTE* mEditedTE = nullptr;
    Int mType = 3;
    Int mFormat = 1;
};
