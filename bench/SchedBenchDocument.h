// The schedule documents the view-model, package and memory benchmarks share: the document tests'
// generated network in a schedule view model, numbered and with its outline texts.
#pragma once

#include <vector>

#include "core/obj/RetainPointer.h"
#include "document/cVPlnDB.h"
#include "viewmodel/vplan/cSchedSRpt.h"

// A schedule view model that shows a given list of activities; it is stored as the program's own.
class BenchSchedSRpt : public cSchedSRpt {
public:
    void Show(const std::vector<UInt>& records);
};

// A generated network in a schedule view model of n rows on a five-level outline, numbered and
// with its outline texts. With a bar on every row, bar n lies on activity n; with bars on leaves
// only, as in a real outline, the rows with a deeper row below them are summary activities
// without a bar of their own (their summary bars are the summary-bar update's to make).
struct SchedDocument {
    explicit SchedDocument(Long rows, bool leafBarsOnly = false, bool emptyPercent = false);
    ZOV::RetainPointer<cVPlnDB> doc;
    BenchSchedSRpt* vm = nullptr;  // the document's report 1
    Long bars = 0;
};
