// The key under which the Project XML reader gathers a resource's rates: the texts of a rate's
// RatesFrom and RatesTo elements. The importer's class names it ProjectXML::Importer::RateRange.
#pragma once

#include <string>

namespace ProjectXML {

struct RateRange {
    std::string from;
    std::string to;

    // Odd on purpose: a range comes first only when both its texts are lower, so ranges that
    // share a text (or overlap) are the same key. The rate periods of one resource never overlap.
    bool operator<(const RateRange& other) const { return from < other.from && to < other.to; }
};

}  // namespace ProjectXML
