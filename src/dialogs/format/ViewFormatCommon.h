// What the schedule and resource view format dialogs share: the mapping of document units to the
// dialogs' kinds, the working hours of a standard day, and the copies of datelines, gridlines
// and the week start between a view model and a working copy.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/except/cZOVException.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonDateline.h"
#include "ui/window/cDialogWindow.h"

class cSRpt;
struct rDateLine;
struct rWrkDay;

// Installs a new tab controller on the page pane of the id; throws the message when it is missing.
template <class T, class Owner>
T* ViewFormat_AttachPage(Owner* owner, VADIZ::cDialogWindow* window, ULong id, const char* message,
                         const char* source) {
    VADIZ::cView* page = window ? dynamic_cast<VADIZ::cView*>(window->FindPaneByID(id)) : nullptr;
    if (!page) throw VADIZ::cZOVException(message, source, 0);
    auto controller = std::make_unique<T>(owner);
    page->AttachPaneHelper(controller.get());
    return controller.release();
}

inline Long ViewFormat_Clamp(Long v, Long low, Long high) { return v < low ? low : v > high ? high : v; }

// Duration and work units 1-12 (odd elapsed, even working) to their size 1-6; other values 1.
inline Long ViewFormat_KindOfUnit(Long unit) { return unit >= 1 && unit <= 12 ? (unit + 1) / 2 : 1; }
// A size 1-6 to its working-time unit; other sizes give working days.
inline Long ViewFormat_WorkingUnitOfKind(Long kind) { return kind >= 1 && kind <= 6 ? 2 * kind : 2; }

// The first and last working minute of a day: the start of its first shift and the end of its
// last; a day without shifts gives the whole day.
void ViewFormat_HoursOfDay(const rWrkDay& day, Long& start, Long& end);

VADIZ::cCommonDatelineHelper::Dateline ViewFormat_FromDateLine(const rDateLine& line);
// Shown, colour, size and pattern; moment and interval are the caller's.
void ViewFormat_ToDateLine(const VADIZ::cCommonDatelineHelper::Dateline& copy, rDateLine& line);

// Mode 2 with the stored style when the view model has one, else mode 1 with style 2 and size 1.
void ViewFormat_GetGridline(const cSRpt& model, Long& mode, Long& style, cZOVColor& colour, Long& size,
                            bool flags[4], Long& divisions);
// Mode 1 stores the empty record, leaving the layout's default in force.
void ViewFormat_SetGridline(cSRpt& model, Long mode, Long style, const cZOVColor& colour, Long size,
                            const bool flags[4], Long divisions);

// The application's week start, or the copy's mode and day; changed is set when the mode or day
// of the view model moves.
void ViewFormat_SetWeek(cSRpt& model, bool useApp, Long mode, Long day, bool* changed);

void ViewFormat_ShowEnable(VADIZ::cPane* pane, bool enabled);
