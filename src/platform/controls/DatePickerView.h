// A drawn graphical date picker: the month of its date as a grid of weeks under the month's
// name, the date ringed. A click on a day makes it the date and hits the button part.
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

inline constexpr ULong kControlKindDatePicker = 0x64617465;  // 'date'

class DatePickerView : public ControlView {
public:
    DatePickerView();

    // A day number (1 = 1 January 1980).
    Long DateValue() const { return mDay; }
    void SetDateValue(Long day);
    // The day under a point of the view; 0 when none.
    Long DayAt(const HIPoint& p) const;

    void Draw(ZOV::DrawingContext& dc) const override;
    Int PartAt(const HIPoint& p) const override;
    Int FocusPart() const override { return kControlButtonPart; }

    static constexpr float kHeaderHeight = 32;

private:
    static OSStatus Track(EventHandlerCallRef call, EventRef event, void* self);
    Long GridStart() const;

    Long mDay = 1;
};

}  // namespace plat
