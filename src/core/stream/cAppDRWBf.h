// Stream over one application-data record (preferences and other per-user data), addressed
// by three numbers and kept by the application-data store.
#pragma once

#include "core/stream/cExpRWBf.h"

class cAppDRWBf : public cExpRWBf {
public:
    ~cAppDRWBf() override;

    static constexpr Int kObjectType = 504;
    Int ObjectType() const override;
    // Loads the record once; -1 when the store does not have it.
    Int RWBf_Load_Blk() override;
    Int ResizeBufferBlockHandle(Long n) override;

    // Block size 512, native machine type, the record address; builds no buffer. Null gives null.
    friend cAppDRWBf* AppDRWBf_Init_New(cAppDRWBf* s, Int a, Int b, Int c);
    // Trims the buffer and stores the bytes written as the record; true when the store succeeds.
    bool AppDRWBf_Build_Data();

protected:
    void RWBf_Free_Data() override;

private:
    Int mAddr[3] = {0, 0, 0};
    Bool mFromStore = 0;
};

cAppDRWBf* AppDRWBf_Init_New(cAppDRWBf* s, Int a, Int b, Int c);
