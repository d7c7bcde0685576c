// The resource view's editing seam served by the dialogs: the rate question. The resource row
// format dialog is not built yet; asking for it writes a debug-log line.
#pragma once

#include "views/resource/edit/IResourceEditHost.h"

class cResourceEditDispatcher : public IResourceEditHost {
public:
    Int AskRateChange(cVPlnDB* document, UInt field, UInt resource, const cStr& text) override;
    void ShowFormatResourceRow(cUtil& view, Int tab) override;
};
