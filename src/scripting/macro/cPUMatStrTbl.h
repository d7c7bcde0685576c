// The choices of a kind-6 parameter: one owned text per line, 1-based, in the order offered.
#pragma once

#include <memory>
#include <vector>

#include "core/cTypes.h"
#include "core/text/cStr.h"

class cPUMatStrTbl {
public:
    // Appends a copy of the text.
    void Append(const cStr& text) { mLines.push_back(std::make_unique<cStr>(text)); }
    Long Count() const { return Long(mLines.size()); }
    // Null outside 1..count or for a cleared line.
    const cStr* Line(Long n) const { return n >= 1 && n <= Count() ? mLines[size_t(n - 1)].get() : nullptr; }
    // Deletes every line's text and keeps the lines.
    void Disp_Lines() {
        for (auto& line : mLines) line.reset();
    }
    void RemoveLines() { mLines.clear(); }

private:
    std::vector<std::unique_ptr<cStr>> mLines;
};
