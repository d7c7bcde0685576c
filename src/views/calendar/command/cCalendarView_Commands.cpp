// The calendar's commands and the view operations behind them: the shown range, going to a
// day, showing all bars, hiding bars, bar styles.
#include "views/calendar/view/cCalendarView.h"

void cCalendarView::pageOptions(void* argument) { cEditorUtil::pageOptions(argument); }

void cCalendarView::pageOptions(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::pageOptions(checked, enabled, argument);
}

void cCalendarView::printSetup(void* argument) { cEditorUtil::printSetup(argument); }

void cCalendarView::printSetup(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::printSetup(checked, enabled, argument);
}

void cCalendarView::printPreview(void* argument) { cEditorUtil::printPreview(argument); }

void cCalendarView::printPreview(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::printPreview(checked, enabled, argument);
}

void cCalendarView::printView(void* argument) { cEditorUtil::printView(argument); }

void cCalendarView::printView(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::printView(checked, enabled, argument);
}

void cCalendarView::deleteSelected(void* argument) { cEditorUtil::deleteSelected(argument); }

void cCalendarView::deleteSelected(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::deleteSelected(checked, enabled, argument);
}

void cCalendarView::hideSelected(void* argument) { cEditorUtil::hideSelected(argument); }

void cCalendarView::hideSelected(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::hideSelected(checked, enabled, argument);
}

void cCalendarView::unhide(void* argument) { cEditorUtil::unhide(argument); }

void cCalendarView::unhide(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::unhide(checked, enabled, argument);
}

void cCalendarView::gotoToday(void* argument) { CommandHandler::gotoToday(argument); }

void cCalendarView::selectBarTool(bool& checked, bool& enabled, void* argument) const {
    CommandHandler::selectBarTool(checked, enabled, argument);
}

void cCalendarView::setLockTools(void* argument) { cEditorUtil::setLockTools(argument); }

void cCalendarView::setLockTools(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::setLockTools(checked, enabled, argument);
}

void cCalendarView::createNewTask(void* argument) { cEditorUtil::createNewTask(argument); }

void cCalendarView::createNewTask(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::createNewTask(checked, enabled, argument);
}

void cCalendarView::switchToCalendarView(bool& checked, bool& enabled, void* argument) const {
    CommandHandler::switchToCalendarView(checked, enabled, argument);
}

void cCalendarView::showAllBars(void* argument) { cEditorUtil::showAllBars(argument); }

void cCalendarView::showAllBars(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::showAllBars(checked, enabled, argument);
}

void cCalendarView::formatView(void* argument) { cEditorUtil::formatView(argument); }

void cCalendarView::formatView(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::formatView(checked, enabled, argument);
}

void cCalendarView::formatHeaderFooter(void* argument) { cEditorUtil::formatHeaderFooter(argument); }

void cCalendarView::formatHeaderFooter(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::formatHeaderFooter(checked, enabled, argument);
}

void cCalendarView::formatBarStyles(bool& checked, bool& enabled, void* argument) const {
    CommandHandler::formatBarStyles(checked, enabled, argument);
}

void cCalendarView::formatGridlines(void* argument) { CommandHandler::formatGridlines(argument); }

void cCalendarView::formatFont(void* argument) { CommandHandler::formatFont(argument); }

void cCalendarView::formatFont(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::formatFont(checked, enabled, argument);
}

void cCalendarView::checkViewSpelling(void* argument) { CommandHandler::checkViewSpelling(argument); }

void cCalendarView::autoFitView(void* argument) { cEditorUtil::autoFitView(argument); }

void cCalendarView::autoFitView(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::autoFitView(checked, enabled, argument);
}

void cCalendarView::showActivityInformationForm(void* argument) {
    cEditorUtil::showActivityInformationForm(argument);
}

void cCalendarView::showActivityInformationForm(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::showActivityInformationForm(checked, enabled, argument);
}

void cCalendarView::setTimelineRange(void* argument) { CommandHandler::setTimelineRange(argument); }

void cCalendarView::defineFilters(void* argument) { CommandHandler::defineFilters(argument); }

void cCalendarView::restoreProject(void* argument) { cEditorUtil::restoreProject(argument); }

void cCalendarView::restoreProject(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::restoreProject(checked, enabled, argument);
}

void cCalendarView::allBarsRange(void* argument) { cEditorUtil::allBarsRange(argument); }

void cCalendarView::allBarsRange(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::allBarsRange(checked, enabled, argument);
}

void cCalendarView::applyRange(void* argument) { cEditorUtil::applyRange(argument); }

void cCalendarView::applyFilter(void* argument) { cEditorUtil::applyFilter(argument); }

void cCalendarView::applyFilter(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::applyFilter(checked, enabled, argument);
}

void cCalendarView::setBarStyle(void* argument) { cEditorUtil::setBarStyle(argument); }

void cCalendarView::setTimelineRangeStart(void* argument) { cEditorUtil::setTimelineRangeStart(argument); }

void cCalendarView::setTimelineRangeStart(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::setTimelineRangeStart(checked, enabled, argument);
}

void cCalendarView::setTimelineRangeFinish(void* argument) { cEditorUtil::setTimelineRangeFinish(argument); }

void cCalendarView::setTimelineRangeFinish(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::setTimelineRangeFinish(checked, enabled, argument);
}

void cCalendarView::setTimelineRangeDuration(void* argument) {
    cEditorUtil::setTimelineRangeDuration(argument);
}

void cCalendarView::setTimelineRangeDuration(bool& checked, bool& enabled, void* argument) const {
    cEditorUtil::setTimelineRangeDuration(checked, enabled, argument);
}

void cCalendarView::populateFiltersMenu(void* argument) { cEditorUtil::populateFiltersMenu(argument); }
void cCalendarView::changeToolSelection(TOOL_ID tool) { mTool = tool; }

bool cCalendarView::CalViewUtil_DayNum_Visible(Long) const { return false; }

void cCalendarView::JumpToDay(Long) {}

void cCalendarView::SetDayCellHeight(Int) {}

void cCalendarView::CalViewUtil_Get_DurationString(cStr& text) const { text.Str_Cpy(); }

bool cCalendarView::CalViewUtil_Set_Duration(Long) { return false; }

void cCalendarView::SetRange(const cZOVRange&) {}

void cCalendarView::GoToToday() {}

void cCalendarView::ShowAllBarsRange() {}

void cCalendarView::VPlnCalViewUtil_Show_All_Bars(const rDaySelTL&) {}

bool cCalendarView::VPlnCalViewUtil_Hide_Selected(bool) { return false; }

bool cCalendarView::RemoveFilters() { return false; }

void cCalendarView::VPlnCalViewUtil_VDate_Selected_BarStls(UInt) {}

void cCalendarView::VPlnCalViewUtil_VDate_Selected_BarStls(Long, UInt) {}

UInt cCalendarView::VPlnCalViewUtil_Get_CurSel_BarStyleID() const { return 0; }

void cCalendarView::VPlnCalViewUtil_Show_Info_Form() {}

void cCalendarView::VPlnCalViewUtil_DB_Mod() {}
