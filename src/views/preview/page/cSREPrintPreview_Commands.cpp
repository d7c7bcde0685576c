// The page editor's menu and toolbar commands: the clipboard, selection, tools, insertion of
// text boxes, stamps, legends and pictures, formatting, spelling, stacking order and the
// show-all-pages switch.
#include "views/preview/page/cSREPrintPreview.h"

namespace {
void SREPrintPreview_Unchecked(bool& checked, bool& enabled, bool on) {
    checked = false;
    enabled = on;
}
}  // namespace

void cSREPrintPreview::cut(void*) {}
void cSREPrintPreview::cut(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::copy(void*) {}
void cSREPrintPreview::copy(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::paste(void*) {}
void cSREPrintPreview::paste(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::duplicate(void*) {}
void cSREPrintPreview::duplicate(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::deleteSelected(void*) {}
void cSREPrintPreview::deleteSelected(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::selectAll(void*) {}
void cSREPrintPreview::selectAll(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, true);
}
void cSREPrintPreview::selectTextboxTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kTextBoxTool);
}
void cSREPrintPreview::insertTextBox(void*) {}
void cSREPrintPreview::insertTextBox(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, true);
}
void cSREPrintPreview::insertPageNumberStamp(void*) {}
void cSREPrintPreview::insertPageNumberStamp(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, true);
}
void cSREPrintPreview::insertDateStamp(void*) {}
void cSREPrintPreview::insertDateStamp(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, true);
}
void cSREPrintPreview::insertTimeStamp(void*) {}
void cSREPrintPreview::insertTimeStamp(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, true);
}
void cSREPrintPreview::insertFileNameStamp(void*) {}
void cSREPrintPreview::insertFileNameStamp(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, true);
}
void cSREPrintPreview::insertLegend(void*) {}
void cSREPrintPreview::insertLegend(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, true);
}
void cSREPrintPreview::insertPicture(void*) {}
void cSREPrintPreview::insertPicture(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::formatTextBox(void*) {}
void cSREPrintPreview::formatTextBox(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::formatLegend(void*) {}
void cSREPrintPreview::formatLegend(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::formatPicture(void*) {}
void cSREPrintPreview::formatPicture(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::formatFont(void*) {}
void cSREPrintPreview::checkViewSpelling(void*) {}
void cSREPrintPreview::checkTextboxesSpelling(void*) {}
void cSREPrintPreview::checkTextboxesSpelling(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::bringToFront(void*) {}
void cSREPrintPreview::bringToFront(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::sendToBack(void*) {}
void cSREPrintPreview::sendToBack(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
void cSREPrintPreview::showAllPages(void*) {}
void cSREPrintPreview::showAllPages(bool& checked, bool& enabled, void*) const {
    SREPrintPreview_Unchecked(checked, enabled, false);
}
