// What picture export and import see of a print preview (the schedule's, 6, and the
// calendar's, 9): the current page in paper coordinates, drawn whole, and the areas of the
// export dialog's choice (the body, with the header, footer and page items, the sheet).
#pragma once

#include "graphics/exchange/IPictureExchangeHost.h"

class cPrintPreviewUtil;

class cPrintPreviewExportView : public ZOV::IExportableView {
public:
    explicit cPrintPreviewExportView(cPrintPreviewUtil& preview) : mPreview(preview) {}

    Int utilityType() const override;
    const cFontMap* fontMap() const override;
    IExportableView* associatedEditor() override;
    bool editsScheduleDocument() override;
    ZOV::rExportRect paperRect() override;
    ZOV::rExportRect pageBodyRect() override;
    ZOV::rExportRect headFootUsableRect() override;
    ZOV::rExportRect pageItemsUnionRect() override;
    // The whole page: the chosen area is what the export clips it to.
    void drawView(ZOV::DrawingContext& ctx) override;
    void addPictureItem(const char* data, Long length, Int itemType) override;
    void pastePictureScrap(IPasteboard* pasteboard) override;

private:
    cPrintPreviewUtil& mPreview;
};
