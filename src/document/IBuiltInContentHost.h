// Builds the built-in content of a schedule document (bar points, bar styles, date ranges,
// QwikSteps, the schedule view's outline levels and summary graphs, the two view models with
// their layouts, filters and sorts), whose builders live above the document: the package
// library installs it. Without one the entry points add nothing.
#pragma once

#include "core/cTypes.h"

class cVPlnDB;

class IBuiltInContentHost {
public:
    virtual ~IBuiltInContentHost() = default;
    // The fourteen built-in bar points; with addNoPointEntry the order list first gains the
    // entry 0; with replace each new point goes in before line 2 of the order list.
    virtual void buildBarPoints(cVPlnDB& document, bool pointListsOnly, bool addNoPointEntry,
                                bool replace) = 0;
    // The fourteen built-in bar styles alone: each names the newest point of its built-in shape.
    virtual void buildBarStyles(cVPlnDB& document, bool replace) = 0;
    // Points, then styles naming the points just made: a new document's (appended, with the
    // entry 0) or re-added ones (inserted at the front).
    virtual void buildBarPointsAndStyles(cVPlnDB& document, bool replace) = 0;
    // The built-in date ranges; *added counts the ranges added.
    virtual void buildRanges(cVPlnDB& document, bool addMaster, bool renameExisting, bool onlyMissing,
                             Int* added) = 0;
    // The eight built-in QwikSteps; *added counts the QwikSteps added.
    virtual void buildQwikSteps(cVPlnDB& document, bool renameExisting, bool onlyMissing, Int* added) = 0;
    // The schedule view model's row styles of outline levels 1 to 6 that it lacks.
    virtual void buildOutlineLevels(cVPlnDB& document) = 0;
    // The activity-name column's text attributes by outline level.
    virtual void buildNameColumnLevels(cVPlnDB& document) = 0;
    // The eight summary-graph rows of the schedule view model, after removing all rows when clear.
    virtual void buildSummaryGraphs(cVPlnDB& document, bool clear) = 0;
    // The schedule view model (report 1) and the resource view model (report 2) of a new
    // document, each with its columns, layouts, filters and sorts.
    virtual void buildScheduleViewModel(cVPlnDB& document) = 0;
    virtual void buildResourceViewModel(cVPlnDB& document) = 0;
    // The built-in layouts, filters or sorts of report 1 or 2: with prefixOld the present ones
    // are renamed first; with merge (filters, sorts) only those whose name is missing are
    // inserted. *count is set to 0 and counts the filters or sorts added.
    virtual void buildLayouts(cVPlnDB& document, Long report, bool buildColumns, bool prefixOld,
                              Int* count) = 0;
    virtual void buildFilters(cVPlnDB& document, Long report, bool prefixOld, bool merge, Int* count) = 0;
    virtual void buildSorts(cVPlnDB& document, Long report, bool prefixOld, bool merge, Int* count) = 0;
};

// Installs the host (not owned); null removes it.
void BuiltInContentHost_Set(IBuiltInContentHost* host);
IBuiltInContentHost* BuiltInContentHost_Get();
