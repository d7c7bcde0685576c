// The graphical date picker (from "ZOVGraphicalDatePicker"): a month grid, a "today" label and
// buttons that move a year back or forth, shown in a pop-up menu window; OK hands the date to a
// target under a key, Cancel closes the menu and hands nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/layer/ZOVValueConversions.h"

namespace plat {
class View;
class Window;
struct NibObjects;
}  // namespace plat

// What receives a chosen date: the key names the property.
class IDateValueTarget {
public:
    virtual ~IDateValueTarget() = default;
    virtual void setDateValueForKey(const std::string& key,
                                    const std::optional<ZOVNSDateAdditions::Date>& date) = 0;
};

// The date in the medium style of the user's locale, without time ("Dec 16, 2026").
std::u16string MediumDateString(const ZOVNSDateAdditions::Date& date);

class ZOVGraphicalDatePickerController {
public:
    // Neither the target nor the key's owner is retained.
    ZOVGraphicalDatePickerController(IDateValueTarget* target, const std::string& key);
    ~ZOVGraphicalDatePickerController();
    ZOVGraphicalDatePickerController(const ZOVGraphicalDatePickerController&) = delete;
    ZOVGraphicalDatePickerController& operator=(const ZOVGraphicalDatePickerController&) = delete;

    // The picker's view tree (owned by the controller); null when the description is missing.
    plat::View* view() const;
    plat::View* datePicker() const;
    plat::View* todayLabel() const;
    IDateValueTarget* targetObject() const { return mTarget; }
    const std::string& targetKey() const { return mKey; }

    const std::optional<ZOVNSDateAdditions::Date>& dateValue() const { return mDate; }
    void setDateValue(const std::optional<ZOVNSDateAdditions::Date>& date);

    // "%@ %@" of string 110 of collection 515 (or "Today is") and today's medium-style date.
    void awakeFromNib();
    void shiftYearForward();
    void shiftYearBackward();
    // Closes the menu around the picker and hands the date to the target.
    void applySelectedDate();
    // Closes the menu; nothing is handed over.
    void cancel();

    // Shows the view in a pop-up window with its top-left corner at the global point and runs
    // it until OK or Cancel (or Escape); true when the date was applied.
    bool popUpAt(double x, double y);
    bool isMenuOpen() const { return mMenu != nullptr; }
    // The window the picker pops up in, null while closed.
    plat::Window* menuWindow() const { return mMenu; }
    // A control of the picker was clicked.
    void controlHit(plat::View* control);

private:
    void showDateInPicker();
    void closeMenu();
    void disposeMenu();

    IDateValueTarget* mTarget;
    std::string mKey;
    std::optional<ZOVNSDateAdditions::Date> mDate;
    std::unique_ptr<plat::NibObjects> mObjects;
    plat::Window* mMenu = nullptr;
    bool mApplied = false;
};
