/*
 * Exchanges whole buffers with the clipboard; a load that finds data leaves the stream at position
 * 0 with its error cleared.
 */
#include "core/stream/cScrapRWBf.h"

#include "core/clip/Scrap.h"
#include "core/log/W_Bug.h"

Int cScrapRWBf::ObjectType() const { return kObjectType; }

Long cScrapRWBf::ScrapRWBf_Load_Scrap(Int kind) {
    if (!OPEN_SCRAP()) {
        Bug_Beep("Open Scrap");
        return 0;
    }
    char* h = mData;
    Long size = 0;
    const bool got = GET_SCRAP(kind, &h, &size);
    // Without data of the kind, the stream's own fields keep their old values.
    if (got) {
        mData = h;
        mCapacity = mLength = size;
        mPos = 0;
        mRewindOnLoad = false;
        mLastErr = 0;
    }
    if (!CLOSE_SCRAP()) {
        Bug_Beep("Close Scrap");
        return 0;
    }
    return got ? size : 0;
}

bool cScrapRWBf::ScrapRWBf_Put_Scrap(Int kind) { return PUT_SCRAP(kind, mData, mLength); }
