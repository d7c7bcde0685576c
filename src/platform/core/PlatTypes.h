// The small vocabulary of the platform core: statuses, four-character codes, floating-point
// geometry and event type pairs. Nothing here knows a desktop toolkit.
#pragma once

#include <cstddef>

#include "core/cTypes.h"

namespace plat {

using OSStatus = Long;

enum : OSStatus {
    noErr = 0,
    paramErr = -50,
    errAECoercionFail = -1700,
    dragNotAcceptedErr = -1857,
    eventParameterNotFoundErr = -9870,
    eventNotHandledErr = -9874,
    eventLoopTimedOutErr = -9875,
    eventLoopQuitErr = -9876,
    errDataSizeMismatch = -30591,
};

// Value types shared by event parameters and application-event descriptors.
inline constexpr ULong typeBoolean = FOUR_CC("bool");
inline constexpr ULong typeUTF8Text = FOUR_CC("utf8");

struct HIPoint {
    double x = 0, y = 0;
};
struct HISize {
    double width = 0, height = 0;
};
struct HIRect {
    HIPoint origin;
    HISize size;

    double MaxX() const { return origin.x + size.width; }
    double MaxY() const { return origin.y + size.height; }
    bool Contains(const HIPoint& p) const {
        return p.x >= origin.x && p.y >= origin.y && p.x < MaxX() && p.y < MaxY();
    }
};

inline HIRect MakeRect(double x, double y, double w, double h) { return HIRect{{x, y}, {w, h}}; }

struct EventTypeSpec {
    ULong eventClass;
    ULong eventKind;
};

// A parameter's type and its byte count travel with it.
struct ParamType {
    ULong code;
    size_t size;
};

// Duration meaning "no time limit" and fire time meaning "never".
inline constexpr double kEventDurationForever = -1.0;

}  // namespace plat
