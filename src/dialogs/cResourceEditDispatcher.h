// The resource view's editing seam served by the dialogs: the rate question and the resource
// row format dialog.
#pragma once

#include "views/resource/edit/IResourceEditHost.h"

class cResourceEditDispatcher : public IResourceEditHost {
public:
    Int AskRateChange(cVPlnDB* document, UInt field, UInt resource, const cStr& text) override;
    void ShowFormatResourceRow(cUtil& view, Int tab) override;
};
