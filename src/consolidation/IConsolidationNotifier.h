// The progress of a consolidation run: the run reports the files, the engine the phases of the
// merge of one file. File names are the names the consolidation table holds.
#pragma once

#include <string>

#include "core/cTypes.h"

class IConsolidationNotifier {
public:
    virtual ~IConsolidationNotifier() = default;
    virtual void start(Long fileCount) = 0;
    // index counts from 1.
    virtual void begin(Long index, const std::wstring& name) = 0;
    virtual void preConsolidate(const std::wstring& name) = 0;
    virtual void consolidatingProjectStartDate(const std::wstring& name) = 0;
    virtual void consolidatingBarStylePoints(const std::wstring& name) = 0;
    virtual void consolidatingBarStyles(const std::wstring& name) = 0;
    virtual void consolidatingActivities(const std::wstring& name) = 0;
    virtual void consolidatingBars(const std::wstring& name) = 0;
    virtual void consolidatingResources(const std::wstring& name) = 0;
    virtual void consolidatingTextboxes(const std::wstring& name) = 0;
    virtual void consolidatingPictures(const std::wstring& name) = 0;
    virtual void consolidatingLinks(const std::wstring& name) = 0;
    virtual void consolidatingAssignments(const std::wstring& name) = 0;
    virtual void postConsolidate(const std::wstring& name) = 0;
    virtual void end(const std::wstring& name) = 0;
    virtual void updatingCalculations() = 0;
    virtual void finish() = 0;
};
