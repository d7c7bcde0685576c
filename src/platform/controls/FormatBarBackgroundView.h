// The strip behind a format bar's controls: a vertical grey gradient with a light line at its
// foot and a work-separator line at its top, lighter while its window is not the active one.
#pragma once

#include "platform/controls/ControlView.h"

namespace plat {

inline constexpr ULong kControlKindFormatBarBackground = 0x666D7462;  // 'fmtb'

class FormatBarBackgroundView : public ControlView {
public:
    FormatBarBackgroundView();
    // Active while its window is the key window.
    bool IsWindowActive() const;
    void Draw(ZOV::DrawingContext& dc) const override;
    // The strip takes no clicks of its own.
    Int PartAt(const HIPoint&) const override { return kControlNoPart; }
};

}  // namespace plat
