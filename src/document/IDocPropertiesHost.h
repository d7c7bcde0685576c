// What the document's computed properties need of the view layers above the document: the
// project dates and durations of the schedule view model's header and footer, the outline depth
// of the front view and the layout, filter and sort of the view model in use. The view model
// installs its implementation; without one the properties that need it are left out.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class cStr;
class cVPlnDB;

class IDocPropertiesHost {
public:
    virtual ~IDocPropertiesHost() = default;
    // Whether the document's schedule view model gives a header and footer object, through which
    // the dates and durations below are read; without one no property by number is given.
    virtual bool hasHeaderFooter(cVPlnDB& document) = 0;
    // Kind 0 scheduled, 1 revised, 2 actual; the empty moment when there is none.
    virtual rMoment projectStartDate(cVPlnDB& document, Int kind) = 0;
    virtual rMoment projectFinishDate(cVPlnDB& document, Int kind) = 0;
    // The project duration of a kind in work days; NilD when there is none.
    virtual Double projectDuration(cVPlnDB& document, Int kind) = 0;
    // The deepest activity outline level of the front schedule view, else of the front calendar
    // view; false when neither is open.
    virtual bool maxActivityLevel(cVPlnDB& document, Long& level) = 0;
    // Of the view model in use (the front schedule or resource view, else the front print
    // preview, else the schedule view model): the current layout's name (empty when none) and
    // the texts of the last filter and sort applied.
    virtual void currentLayoutName(cVPlnDB& document, cStr& out) = 0;
    virtual void lastFilterText(cVPlnDB& document, cStr& out) = 0;
    virtual void lastSortText(cVPlnDB& document, cStr& out) = 0;
};

// Installs the host (not owned); null removes it.
void DocPropertiesHost_Set(IDocPropertiesHost* host);
IDocPropertiesHost* DocPropertiesHost_Get();
