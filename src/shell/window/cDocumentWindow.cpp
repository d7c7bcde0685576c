#include "shell/window/cDocumentWindow.h"

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "platform/layer/TUtilView.h"
#include "shell/app/cVPlnApp.h"
#include "shell/window/ShellWindowHosts.h"
#include "shell/window/WindowWalk.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/cPrintPreviewUtil.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/gantt/cSchedSRE.h"

cDocumentWindow::cDocumentWindow(cVPlnDB& document) : cMacDocumentWindow(Rect{}, true), mDB(&document) {}

cDocumentWindow::~cDocumentWindow() = default;

cDocumentWindow* cDocumentWindow::frontDocumentWindow(bool activeOnly) {
    return frontDocumentWindowForDB(nullptr, activeOnly);
}

cDocumentWindow* cDocumentWindow::frontDocumentWindowForDB(cVPlnDB*, bool) { return nullptr; }

cSchedSRE* cDocumentWindow::scheduleReportEditor() const { return mScheduleEditor; }
cCalendarView* cDocumentWindow::calendarView() const { return mCalendarView; }
cRsrcSRE* cDocumentWindow::resourceReportEditor() const { return mResourceEditor; }
void cDocumentWindow::switchToView(MainView) {}

Int cDocumentWindow::ObjectType() const { return kObjectType; }
CommandHandler* cDocumentWindow::nextCommandHandler() const { return &ShellApplicationHandler(); }
cVPlnDB* cDocumentWindow::documentDatabase() const { return mDB; }
void cDocumentWindow::setDisplayedMainUtil(cUtil* util) { cMacDocumentWindow::setDisplayedMainUtil(util); }

void cDocumentWindow::closeFile(void*) {}
void cDocumentWindow::closeFile(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}
void cDocumentWindow::printPreview(void*) {}
void cDocumentWindow::switchToScheduleView(void*) {}
void cDocumentWindow::switchToScheduleView(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}
void cDocumentWindow::switchToCalendarView(void*) {}
void cDocumentWindow::switchToCalendarView(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}
void cDocumentWindow::switchToResourceView(void*) {}
void cDocumentWindow::switchToResourceView(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}
void cDocumentWindow::closePrintPreview(void*) {}
void cDocumentWindow::closeAllFiles(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = true;
}

bool SHOW_VPlnDB_SCHEDULE(cVPlnDB* document, bool, cDocumentWindow* window) { return document && window; }
