// The generated network documents that the view benchmarks measure.
#pragma once

#include "core/cTypes.h"

class cSchedSRpt;
class cVPlnSRpt;
class cVPlnDB;

// The generator's resources and the package's stored classes and hosts, once a process.
bool BenchNetwork_SetUpProcess();

// A new document whose view model number reportIndex (1 schedule, 2 resources) has had its rows
// taken out, filled with the generator's network of bars; false when it could not be made.
bool BenchNetwork_Fill(Long bars, Int reportIndex, cVPlnDB*& doc, cVPlnSRpt*& report);

// A new document whose schedule report has had its rows taken out, filled with the generator's
// network of bars and set to days; false when the document or the network could not be made.
bool BenchNetwork_Generate(Long bars, cVPlnDB*& doc, cSchedSRpt*& report);

// Every bar on its own activity row at levels 1 to 4, then scheduled, with summaries and the
// critical path, as a new document is.
void BenchNetwork_ShowActivityRows(cVPlnDB* doc, cSchedSRpt* report, Long bars);
