// What the bar validator asks of the schedule view that edits the bar: deleting it, links and
// resources, the scheduling pass, and the working-time arithmetic of a bar that takes its
// resources into account. The schedule view model implements it; the defaults below count
// time on the bar's own calendar and do nothing else, which is what a document without a view
// gets.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/date/rMoment.h"

class IEngineDocument;

class IBarEditHost {
public:
    virtual ~IBarEditHost() = default;

    // Deletes the bar shown on a display line.
    virtual void deleteBar(UInt /*bar*/, Long /*line*/) {}
    // Marks the bars linked to the bar as revised.
    virtual void markLinkedBarsRevised(UInt /*bar*/) {}
    // The bar record of a row id and bar id (0: the row's only or first bar); 0 when none.
    virtual UInt getBarRecordID(UInt /*rowId*/, UInt /*barId*/) { return 0; }
    // Whether a row id shows an activity.
    virtual bool rowExists(UInt /*rowId*/) { return false; }
    virtual bool isValidLink(UInt /*predecessor*/, UInt /*successor*/) { return true; }
    // Links two bars; false when refused.
    virtual bool addLink(UInt /*predecessor*/, UInt /*successor*/, Int /*type*/, Long /*lagMinutes*/,
                         Long /*linkDuration*/) {
        return false;
    }
    virtual void clearLink(UInt /*predecessor*/, UInt /*successor*/) {}
    // One pass of the document's scheduling engine.
    virtual void calculateSchedule() {}

    // Resources: the resource of a name, created when missing (0 on failure); the resource of a
    // name (0 when none); removing one from a bar.
    virtual UInt addResource(const std::wstring& /*name*/) { return 0; }
    virtual UInt getResourceID(const std::wstring& /*name*/) { return 0; }
    virtual void unassignResource(UInt /*resource*/, UInt /*bar*/) {}
    // A new assignment of work minutes (NilD: the store chooses) at a percent effort.
    virtual bool addAssignment(UInt /*resource*/, UInt /*bar*/, Double /*workMinutes*/, Double /*effort*/) {
        return false;
    }

    // Working-time arithmetic of a bar, durations in the document's duration unit. The
    // defaults count on the bar's calendar (IEngineDocument::getWorkCalendar).
    virtual void CalculateFinishDate(IEngineDocument& document, UInt bar, const rMoment& start,
                                     Double duration, rMoment& finish);
    virtual void CalculateStartDate(IEngineDocument& document, UInt bar, const rMoment& finish,
                                    Double duration, rMoment& start);
    virtual Double CalculateUnits(IEngineDocument& document, UInt bar, const rMoment& start,
                                  const rMoment& finish);
    virtual void SnapMomentForward(IEngineDocument& document, UInt bar, rMoment& m);
    virtual void SnapMomentBackward(IEngineDocument& document, UInt bar, rMoment& m);
};
