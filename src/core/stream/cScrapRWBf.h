// Memory stream loaded from, or put on, the clipboard under an application clipboard kind.
#pragma once

#include "core/stream/cExpRWBf.h"

class cScrapRWBf : public cExpRWBf {
public:
    static constexpr Int kObjectType = 502;
    Int ObjectType() const override;
    // Replaces the buffer by the clipboard's data of the kind; the byte count, 0 when none.
    Long ScrapRWBf_Load_Scrap(Int kind);
    // Puts the bytes written on the clipboard under the kind; the clipboard's result.
    bool ScrapRWBf_Put_Scrap(Int kind);
};
