#include "viewmodel/print/cPrMgr.h"

#include <cstdint>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPrPageFormat.h"
#include "viewmodel/print/cPrintObj.h"

cPrMgr* wPrMgr = nullptr;

namespace {

// The virtual key code of the Option key.
constexpr Int kOptionKey = 58;

Long RefOf(const void* p) { return Long(reinterpret_cast<uintptr_t>(p)); }

}  // namespace

cPrMgr::cPrMgr() = default;
cPrMgr::~cPrMgr() = default;

bool cPrMgr::PrMgr_Open_Printer() {
    if (mState == kOpen && mSession) return true;
    if (!mSession) {
        IPrintPort* port = PrintPortHost_Get();
        Long err = kPrErr_NoPrinter;
        if (port) mSession = port->PrintPort_Create_Session(&err);
        if (!mSession && err == 0) err = kPrErr_NoPrinter;
        if (mSession) err = 0;
        mCurError = err;
        if (err)
            PrMgr_Report_PrErr(Int(err));
        else
            W_Bug_Hex("PrMgr_Open_Printer - OPENED session REF = ", RefOf(mSession.get()));
    }
    mLastOpenResult = mCurError;
    if (mLastOpenResult != 0) return false;
    mState = kOpen;
    return true;
}

void cPrMgr::PrMgr_Report_PrErr(Int error) { W_Bug("PrErrCd = ", Long(error)); }

bool cPrMgr::PrMgr_Close_Printer() {
    // Every settings object closes the session when it goes; one that goes while a job prints
    // (a copy the view made and released) must not take the job's pages with it.
    if (mJobRunning) return true;
    if (mState == kOpen) {
        W_Bug_Hex("PrMgr_Close_Printer - CLOSED session REF = ", RefOf(mSession.get()));
        mSession.reset();
        mCurError = 0;
        mState = kClosed;
    }
    return true;
}

Long cPrMgr::PrMgr_PrError() {
    if (mSession) mCurError = mSession->Session_Error();
    return mCurError;
}

namespace {

// Validates one of the two; an invalid one is reset to the defaults and validated once more.
template <class T, class Validate, class Reset>
bool ValidateOrReset(T& value, Validate validate, Reset reset) {
    if (validate(value) == 0) return true;
    if (reset(value) != 0) return false;
    return validate(value) == 0;
}

}  // namespace

bool cPrMgr::PrMgr_PrValidate(cPrintObj* settings) {
    if (!settings || !mSession) return false;
    cPrSettings* print = settings->PrintObj_PrintSettings();
    cPrPageFormat* format = settings->PrintObj_PageFormat();
    if (!print || !format) return false;
    IPrintSession* s = mSession.get();
    if (KEY_DOWN(kOptionKey)) {
        const bool a = s->Session_Default_PrintSettings(*print) == 0;
        const bool b = s->Session_Default_PageFormat(*format) == 0;
        return a && b;
    }
    if (!ValidateOrReset(
            *print, [s](cPrSettings& p) { return s->Session_Validate_PrintSettings(p); },
            [s](cPrSettings& p) { return s->Session_Default_PrintSettings(p); }))
        return false;
    return ValidateOrReset(
        *format, [s](cPrPageFormat& f) { return s->Session_Validate_PageFormat(f); },
        [s](cPrPageFormat& f) { return s->Session_Default_PageFormat(f); });
}

void INIT_PrMgr() {
    if (!wPrMgr) wPrMgr = new cPrMgr;
}

bool OPEN_PRINTER() { return wPrMgr && wPrMgr->PrMgr_Open_Printer(); }

Long PRINTER_ERR() { return wPrMgr ? wPrMgr->PrMgr_CurError() : 0; }
