// The window of one schedule document: the three main views it switches between (schedule
// editor, calendar view, resource editor), the print preview shown in place of one of them, the
// close command, and its link in the command chain between the displayed view and the
// document's handler. Also the lookups of the front document window.
#pragma once

#include "core/cTypes.h"
#include "shell/window/cMacDocumentWindow.h"

class cCalendarView;
class cRsrcSRE;
class cSchedSRE;
class cUtil;
class cVPlnDB;

class cDocumentWindow : public cMacDocumentWindow {
public:
    static constexpr Int kObjectType = 748;

    enum MainView : Int { kScheduleMainView = 1, kCalendarMainView = 2, kResourceMainView = 3 };
    // The document's record of the view its window shows; the same codes choose the view a new
    // window opens with.
    enum : Int { kViewTypeNone = 0, kViewTypeSchedule = 3, kViewTypeResource = 4, kViewTypeCalendar = 6 };

    // Builds the window at the placement the document saved, makes the three views on the main
    // host view, displays the view the document names and shows the window.
    explicit cDocumentWindow(cVPlnDB& document);
    ~cDocumentWindow() override;
    cDocumentWindow(const cDocumentWindow&) = delete;
    cDocumentWindow& operator=(const cDocumentWindow&) = delete;

    // The frontmost document window, visible or not; with activeOnly only when it is the
    // active window.
    static cDocumentWindow* frontDocumentWindow(bool activeOnly);
    // The same among the windows of the document (any document when null).
    static cDocumentWindow* frontDocumentWindowForDB(cVPlnDB* document, bool activeOnly);

    virtual cSchedSRE* scheduleReportEditor() const;
    virtual cCalendarView* calendarView() const;
    virtual cRsrcSRE* resourceReportEditor() const;
    // Runs the switch command of the view with no argument; other values are logged and ignored.
    virtual void switchToView(MainView view);

    Int ObjectType() const override;
    CommandHandler* nextCommandHandler() const override;
    cVPlnDB* documentDatabase() const override;
    // Ends the pending edit of the view shown so far, drops the undo step, displays the view
    // and records its view type in the document (a print preview leaves the type as it was).
    void setDisplayedMainUtil(cUtil* util) override;

    void closeFile(void* argument) override;
    void closeFile(bool& checked, bool& enabled, void* argument) const override;
    // The argument is the print preview made for this window by its displayed view, which hands
    // over one reference.
    void printPreview(void* argument) override;
    void switchToScheduleView(void* argument) override;
    void switchToScheduleView(bool& checked, bool& enabled, void* argument) const override;
    void switchToCalendarView(void* argument) override;
    void switchToCalendarView(bool& checked, bool& enabled, void* argument) const override;
    void switchToResourceView(void* argument) override;
    void switchToResourceView(bool& checked, bool& enabled, void* argument) const override;
    void closePrintPreview(void* argument) override;
    // Carried out by the application handler; always enabled here.
    void closeAllFiles(bool& checked, bool& enabled, void* argument) const override;

private:
    cVPlnDB* mDB;
    cSchedSRE* mScheduleEditor = nullptr;
    cCalendarView* mCalendarView = nullptr;
    cRsrcSRE* mResourceEditor = nullptr;
};

// Shows the document in its window, building one when none is given, in the view the document
// last showed; shows the window when show is set. False for no document or when no window
// could be built.
bool SHOW_VPlnDB_SCHEDULE(cVPlnDB* document, bool show, cDocumentWindow* window);
