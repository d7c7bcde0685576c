// Schedule documents of a chosen size and shape for tests and benchmarks: real documents with the
// built-in schema, n bars each on its own activity row, links stored in both directions, and
// (by shape) constraints, leads and lags, and resources with assignments. The same seed always
// gives the same document.
#pragma once

#include <cstdint>
#include <string>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"

class cVPlnDB;

enum class ScheduleShape {
    // Independent finish-to-start chains of ten bars (the last chain may be shorter).
    kChainsOfTen,
    // One finish-to-start chain through every bar.
    kSingleChain,
    // A random acyclic network of about 1.5 links per bar: mixed FS/SS/FF/SF, lags of −2 to +5
    // work days, 5 % SNET or FNLT constraints, 2 % ALAP.
    kNetwork,
    // kNetwork with one resource assigned to every bar.
    kNetworkWithResources,
};

struct ScheduleGeneratorOptions {
    static constexpr uint32_t kDefaultSeed = 20250106;

    ScheduleShape shape = ScheduleShape::kSingleChain;
    // 1 to 65,535.
    Long bars = 1000;
    uint32_t seed = kDefaultSeed;
};

// What a generation made.
struct GeneratedScheduleInfo {
    Long bars = 0;
    Long links = 0;
    Long resources = 0;
    Long assignments = 0;
    Long constrained = 0;
    Long alap = 0;
};

class ScheduleGenerator {
public:
    // The project start of every generated document: Monday 6 January 2025 8:00.
    static constexpr Long kProjectStartDay = 16443;
    static constexpr Int kProjectStartMinute = 480;

    explicit ScheduleGenerator(const ScheduleGeneratorOptions& options) : mOptions(options) {}

    // Fills a new, built document without records (NewScheduleDocument's): the project start,
    // the bars with their revised durations, constraints and link tables, an activity per bar,
    // and the resources and assignments. The document has no view models and is not registered
    // with the database manager. Bar n lies on activity n.
    GeneratedScheduleInfo fill(cVPlnDB* doc) const;

    // A new built document filled as above (count 1, held by the result).
    ZOV::RetainPointer<cVPlnDB> build(GeneratedScheduleInfo* info = nullptr) const;

    static const char* ShapeName(ScheduleShape shape);

private:
    ScheduleGeneratorOptions mOptions;
};

// For programs without the document tests' environment (benchmarks): registers the stored
// classes of the document, loads the string collections of the resources folder, sets United
// States number and date settings and starts the database manager. Once per process; false when
// the resources could not be read.
bool ScheduleGenerator_SetUpProcess(const std::string& resourcesDir);
