// The application's print manager: owns the print session of the installed print port and the
// last printing error. One exists from start-up on, kept in wPrMgr.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cPrintObj;
class IPrintSession;

class cPrMgr : public cObj {
public:
    static constexpr Int kObjectType = 555;
    // Session states.
    static constexpr Long kNeverOpened = 1;
    static constexpr Long kOpen = 2;
    static constexpr Long kClosed = 3;

    cPrMgr();
    ~cPrMgr() override;
    cPrMgr(const cPrMgr&) = delete;
    cPrMgr& operator=(const cPrMgr&) = delete;

    Int ObjectType() const override { return kObjectType; }

    // Opens a session of the installed port when none is open; true when one is open.
    virtual bool PrMgr_Open_Printer();
    virtual void PrMgr_Report_PrErr(Int error);
    // Releases the open session, except while a job prints through it; always true.
    bool PrMgr_Close_Printer();
    // Validates the object's print settings and page format against the session, replacing
    // invalid ones (or both, while the Option key is down) by the session's defaults.
    bool PrMgr_PrValidate(cPrintObj* settings);
    // The session's error, which becomes the current error; the current error without a session.
    Long PrMgr_PrError();

    Long PrMgr_CurError() const { return mCurError; }
    void PrMgr_Set_CurError(Long error) { mCurError = error; }
    Long PrMgr_LastOpenResult() const { return mLastOpenResult; }
    void PrMgr_Set_LastOpenResult(Long error) { mLastOpenResult = error; }
    Long PrMgr_State() const { return mState; }
    IPrintSession* PrMgr_Session() const { return mSession.get(); }

    // The page of the job being printed and the job's page count; 0 outside a job.
    Int PrMgr_JobPage() const { return mJobPage; }
    Long PrMgr_JobNumPages() const { return mJobNumPages; }
    void PrMgr_Set_JobPage(Int page, Long count) {
        mJobPage = page;
        mJobNumPages = count;
    }
    // Set from the start of a job's document to its end.
    bool PrMgr_JobRunning() const { return mJobRunning; }
    void PrMgr_Set_JobRunning(bool on) { mJobRunning = on; }

private:
    Long mLastOpenResult = 0;
    Long mCurError = 0;
    Long mState = kNeverOpened;
    std::unique_ptr<IPrintSession> mSession;
    Int mJobPage = 0;
    Long mJobNumPages = 0;
    bool mJobRunning = false;
};

// The application's print manager; null before INIT_PrMgr.
extern cPrMgr* wPrMgr;

// Creates the print manager; a second call does nothing.
void INIT_PrMgr();
// Opens the printer session; false without a print manager or when no session can be had.
bool OPEN_PRINTER();
// The print manager's current error; 0 without one.
Long PRINTER_ERR();
