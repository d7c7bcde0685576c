/*
 * Supplies the answers an editor view gives until it overrides them: empty status texts, a pointer
 * date shown without its time, and a magnification of 1.0 that is not a page fit. The menu updates
 * report their commands as enabled and unchecked, while the two tool commands take their check
 * mark from cUtil's updateToolSelection.
 */
#include "viewengine/view/cEditorUtil.h"

#include "core/text/cStr.h"

void cEditorUtil::statusLayoutName(cStr* out) const { out->Str_Cpy(""); }
void cEditorUtil::statusFilterText(cStr* out) const { out->Str_Cpy(""); }

void cEditorUtil::pointerDateOptions(bool* hide, bool* showDate, bool* showTime) const {
    *hide = false;
    *showDate = true;
    *showTime = false;
}

Double cEditorUtil::previewMagnification(bool* fit) const {
    *fit = false;
    return 1.0;
}

namespace {
void EnabledUnchecked(bool& checked, bool& enabled) {
    checked = false;
    enabled = true;
}
}  // namespace

void cEditorUtil::gotoToday(bool& checked, bool& enabled, void*) const { EnabledUnchecked(checked, enabled); }
void cEditorUtil::formatGridlines(bool& checked, bool& enabled, void*) const {
    EnabledUnchecked(checked, enabled);
}
void cEditorUtil::setTimelineRange(bool& checked, bool& enabled, void*) const {
    EnabledUnchecked(checked, enabled);
}
void cEditorUtil::defineFilters(bool& checked, bool& enabled, void*) const {
    EnabledUnchecked(checked, enabled);
}
// The check mark follows currentTool, whose base answer is the arrow tool, so both items stay
// unchecked until a view overrides it.
void cEditorUtil::selectReviseTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kReviseTool);
}
void cEditorUtil::selectPercentTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kPercentTool);
}
