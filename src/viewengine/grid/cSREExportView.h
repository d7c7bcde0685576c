// What picture export and import see of a grid editor (the schedule and resource views): the
// whole extent laid out and drawn, and back to the screen; pictures added through the editor's
// own hooks.
#pragma once

#include "graphics/exchange/IPictureExchangeHost.h"

class cSRE;

class cSREExportView : public ZOV::IExportableView {
public:
    explicit cSREExportView(cSRE& editor) : mEditor(editor) {}

    Int utilityType() const override;
    const cFontMap* fontMap() const override;
    // The whole view: headings, every line and every timeline column.
    ZOV::rExportRect totalEnclosingRect() override;
    void layoutWhole() override;
    void layoutForScreen() override;
    void drawView(ZOV::DrawingContext& ctx) override;
    void addPictureItem(const char* data, Long length, Int itemType) override;
    void pastePictureScrap(IPasteboard* pasteboard) override;

private:
    cSRE& mEditor;
};
