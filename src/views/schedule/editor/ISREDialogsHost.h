// The dialogs that the schedule-family editor opens from its keys, double clicks and select-all:
// notes, formula, hyperlink properties, timescale format, selection by kind and insert column.
// The dialogs library installs the real one; without a host every dialog counts as cancelled.
#pragma once

#include "core/cTypes.h"
#include "views/schedule/IScheduleDialogs.h"

class cFld;
class cStr;
class cURLObj;
class cVPlnDB;
class cVPlnSRE;

class ISREDialogsHost {
public:
    virtual ~ISREDialogsHost() = default;
    // An installed host serves its dialogs (format timescale, advanced selection, insert column)
    // unless it says otherwise; without a host none is built.
    virtual bool Dialog_Built(eViewDialog) const { return true; }
    // Each answers true when the user confirmed; the bases answer cancelled.
    // The notes of a note field's cell: text in, the confirmed text out (lines end in CR LF).
    virtual bool ShowNotes(cVPlnSRE&, cVPlnDB*, UInt /*file*/, UInt /*field*/, cStr* /*text*/) {
        return false;
    }
    // The formula of a calculated field, edited in a buffer copy of the field.
    virtual bool ShowCalculationSetup(cVPlnSRE&, cVPlnDB*, UInt /*file*/, UInt /*field*/, cFld* /*buffer*/) {
        return false;
    }
    // A hyperlink's display name and address, edited in place.
    virtual bool ShowURLProperties(cVPlnSRE&, cURLObj*) { return false; }
    virtual bool ShowFormatTimescale(cVPlnSRE&) { return false; }
    virtual bool ShowAdvancedSelection(cVPlnSRE&) { return false; }
    virtual bool ShowInsertColumn(cVPlnSRE&, Long /*line*/, Long /*column*/, bool /*flag*/) { return false; }
};

// Not owned; null removes it.
void SREDialogsHost_Set(ISREDialogsHost* host);
ISREDialogsHost* SREDialogsHost_Get();
