/*
 * Draws each page as simple shapes that tests can probe by pixel, and sets up a shown preview over
 * a host.
 */
#include "views/preview/PreviewTestSupport.h"

#include "core/obj/cObj.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

namespace previewtest {

void SheetPreview::PgE_Draw_Page_Contents(ZOV::DrawingContext& context) const {
    ++pageDraws;
    context.saveState();
    context.setColor(ZOV::cColor::green);
    context.fillRectangle(ZOV::Rectangle(72, 72, 144, 144));
    context.setColor(ZOV::cColor::blue);
    context.fillRectangle(ZOV::Rectangle(200, 72, 200 + 20.0f * float(pageNum()), 92));
    context.restoreState();
}

Sheet::Sheet(Int width, Int height, Int across, Int down)
    : host(Rect{0, 0, height, width}),
      preview(new SheetPreview(host, kPaper, kPage, kMargins, across, down)) {
    // Page counts must be set before showing; a preview shown with none stays at page 0.
    preview->PgE_Build_PgBreaks();
    preview->changeToolSelection(CommandHandler::kArrowTool);
    preview->Util_Show(true);
}

// Runs before the members are destroyed, so the preview goes while its host still exists.
Sheet::~Sheet() { DISP_Obj(preview); }

}  // namespace previewtest
