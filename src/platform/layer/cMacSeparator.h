// The platform separator: a drawn line; it reports nothing.
#pragma once

#include "ui/control/cSeparator.h"

namespace VADIZ {

class cMacSeparator : public cSeparator {
public:
    ~cMacSeparator() override;

    void Create() override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void InvalidateSelf() override;
};

}  // namespace VADIZ
