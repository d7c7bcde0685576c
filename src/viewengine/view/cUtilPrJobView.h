// The print job's view of a displayed view: its pages, font map and the document's name as the
// title. Every printing view lends itself to a job through this one adapter.
#pragma once

#include "viewmodel/print/IPrJobView.h"

class cUtil;

class cUtilPrJobView : public IPrJobView {
public:
    explicit cUtilPrJobView(cUtil& view) : mView(view) {}
    bool Util_PrJob_VDate(Long* flags, Int* steps, Int* collection, Int* index) override;
    Long Util_PrJob_NumPages() override;
    const cFontMap* fontMap() const override;
    bool Util_PrJob_Draw_Page(ZOV::DrawingContext& dc, Int page, Long* state, bool last) override;
    bool Util_PrJob_WindowTitle(cStr& out) override;

private:
    cUtil& mView;
};
