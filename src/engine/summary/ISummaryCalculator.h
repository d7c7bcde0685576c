// One value rolled up over the bars of an outline group and written into a summary bar. The
// summary-bar engine clones a prototype list per group and merges a nested group's
// accumulators into its parent's, so every calculator keeps accumulators, not results.
#pragma once

#include "core/cTypes.h"

class IEngineDocument;

class ISummaryCalculator {
public:
    virtual ~ISummaryCalculator() = default;

    // A new calculator of the same class with empty accumulators.
    virtual ISummaryCalculator* create() const = 0;
    // A new calculator of the same class with the same fields and accumulated values.
    virtual ISummaryCalculator* clone() const = 0;
    // Resets, then reads and writes field (the date calculators only reset).
    virtual void initialize(UInt field) = 0;
    virtual void addBar(IEngineDocument& document, UInt bar) = 0;
    virtual void calculate() = 0;
    virtual void enter(IEngineDocument& document, UInt bar) = 0;
    virtual bool isEmpty() const = 0;
    virtual void reset() = 0;
    virtual bool isChildDependent() const { return false; }
    // Merges the accumulators of a calculator of the same class.
    virtual void add(const ISummaryCalculator& other) = 0;
};
