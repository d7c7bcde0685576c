/*
 * Keeps one view's page setup, saves and restores it through a stream, lets the user change it in
 * the system's dialogs and runs the job that prints the view's pages. The shared print manager
 * wPrMgr must have an open session before settings can be defaulted, validated or printed, so each
 * entry point starts with OPEN_PRINTER. The print settings and page format are the source; the
 * rectangles and orientation are derived from them after each accepted dialog. PrintObj_Show_PrJob
 * prepares the settings and the view, then hands over to the page loop in PrintObj_Print_PrJob.
 */
#include "viewmodel/print/cPrintObj.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "storage/pkg/IFileDialogHost.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrPageFormat.h"

namespace {

// A stored print block longer than this is not believed.
constexpr Long kMaxPrintBlock = 1 << 20;

// US Letter at 72 points per inch with quarter-inch unprintable margins.
constexpr Rect kDefaultPaper{-18, -18, 774, 594};
// The fields run top, left, bottom, right. The origin is the printable corner, so the paper starts
// at -18: 774 + 18 is 792 points (11 inches) high and 594 + 18 is 612 points (8.5 inches) wide.
constexpr Rect kDefaultPage{0, 0, 756, 576};

Long PrintObjRefOf(const void* p) { return Long(reinterpret_cast<uintptr_t>(p)); }

// Truncated toward zero into 16 bits, saturating.
Int Coord(Double v) {
    // NaN is the one value that differs from itself. It would pass both range tests below, and
    // converting it to an integer is undefined, so it becomes 0.
    if (!(v == v)) return 0;
    const Double t = std::trunc(v);
    // The limits are tested before the cast because an out-of-range conversion is undefined:
    // 40000.7 gives 32767, while -18.9 is simply cut to -18.
    if (t > 32767) return 32767;
    if (t < -32768) return -32768;
    return Int(t);
}

// The four doubles come as left, top, right, bottom, while Rect is filled top first, hence the
// swapped indexes.
Rect RectOf(const Double r[4]) { return Rect{Coord(r[1]), Coord(r[0]), Coord(r[3]), Coord(r[2])}; }

// A sized block: Long length, then that many bytes when the length is at least 1.
Int ReadBlock(cRWBf* s, std::vector<char>* out, bool* present) {
    // Both results are reset first, so every early return leaves an empty block that is marked as
    // not present.
    out->clear();
    *present = false;
    Long len = 0;
    Int err = s->RWBf_Get_Long(len);
    if (err) return err;
    // A missing block is not an error: the answer is 0 with present still false, and the stream
    // stands just behind the length.
    if (len < 1) return 0;
    // The length comes from the stream, so it is checked against the limit and the bytes that
    // remain before any memory is allocated for it.
    if (len > kMaxPrintBlock || len > s->RWBf_Bytes_Left()) {
        s->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    out->resize(size_t(len));
    err = s->RWBf_Get_Blk(out->data(), 0, len);
    if (err) {
        out->clear();
        return err;
    }
    *present = true;
    return 0;
}

// Counterpart of ReadBlock. An empty block is stored as its length alone; the caller picks that
// number because the legacy blocks use NilL and the newer ones 0, and ReadBlock takes both as
// absent.
Int WriteBlock(cRWBf* s, const std::vector<char>& block, Long emptyLength) {
    if (block.empty()) return s->RWBf_Apnd_Long(emptyLength);
    return s->RWBf_Appnd_Sz_Blk(block.data(), 0, Long(block.size()));
}

// Sets the application's modal flag while a printing dialog runs, and restores it on every path.
class cModalFlag {
public:
    // The setter returns the previous value, so nested scopes each put back what they found
    // instead of simply clearing the flag.
    cModalFlag() : mOld(FilePkg_Set_ModalDialogIsRunning(true)) {}
    ~cModalFlag() { FilePkg_Set_ModalDialogIsRunning(mOld); }
    cModalFlag(const cModalFlag&) = delete;
    cModalFlag& operator=(const cModalFlag&) = delete;

private:
    bool mOld;
};

void LogOpenFailure(const char* text) {
    const Long old = PRINTER_ERR();
    const Long now = wPrMgr ? wPrMgr->PrMgr_PrError() : 0;
    W_Bug(text, old, now);
}

// The view's print-job meter, ended with the job.
class cJobMeter {
public:
    cJobMeter(Int steps, Int collection, Int index, Long pages) : mSteps(steps) {
        // Without steps there is no host, and the other methods then do nothing, so the page loop
        // can report progress unconditionally.
        mHost = steps > 0 ? PrintMeterHost_Get() : nullptr;
        // The total and the progress are both scaled by the steps of a page: 5 pages of 3 steps
        // make 15, and two finished pages report 6.
        if (mHost) mHost->PrintMeter_Begin(collection, index, pages * steps);
    }
    ~cJobMeter() {
        if (mHost) mHost->PrintMeter_End();
    }
    void Pages(Long done) {
        if (mHost) mHost->PrintMeter_Set(done * mSteps);
    }
    cJobMeter(const cJobMeter&) = delete;
    cJobMeter& operator=(const cJobMeter&) = delete;

private:
    IPrintMeterHost* mHost;
    Int mSteps;
};

}  // namespace

// The settings and format exist even when no printer opens; then the rectangles stay empty and the
// orientation keeps its initial 2. With a printer the order matters: the defaults fill the format
// from which the rectangles and then the orientation are read.
cPrintObj::cPrintObj() : mPrintSettings(new cPrSettings), mPageFormat(new cPrPageFormat) {
    if (OPEN_PRINTER()) {
        PrintObj_Set_OS_Settings_Default();
        PrintObj_VDate_Rects_With_OS_Settings();
        mOrientation = PrintObj_Orientation();
    }
}

cPrintObj::~cPrintObj() {
    if (wPrMgr) wPrMgr->PrMgr_Close_Printer();
}

// Stored form, after the object header:
//   ULong       class version (2)
//   Rect        paper rectangle
//   Rect        page rectangle
//   Int         orientation
//   Int         reserved
//   sized block legacy block 1 (length NilL when empty)
//   sized block legacy block 2
//   sized block print settings, flattened (length 0 when none)
//   sized block page format, flattened (length 0 when none)
// A version-1 object has one sized block with the old print record in place of the last two.
// A sized block is a Long length and, when it is at least 1, that many bytes.
Int cPrintObj::Obj_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    // The base class writes the object header. Obj_GetFrom_RWBf starts at the class version, so
    // the header must be taken off the stream before it is called.
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_ULong(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Rect(mPaperRect))) return err;
    if ((err = stream->RWBf_Apnd_Rect(mPageRect))) return err;
    if ((err = stream->RWBf_Apnd_Int(mOrientation))) return err;
    if ((err = stream->RWBf_Apnd_Int(mReserved))) return err;
    if ((err = WriteBlock(stream, mLegacy1, NilL))) return err;
    if ((err = WriteBlock(stream, mLegacy2, NilL))) return err;
    // Bytes that could not be read go back as they came. PrintObj_VDate may have made default
    // settings beside them since, but the kept bytes win until the user accepts a dialog that sets
    // new ones.
    std::vector<char> settings = mForeignSettings;
    if (settings.empty() && mPrintSettings) settings = mPrintSettings->PrintSettings_Flatten();
    if ((err = WriteBlock(stream, settings, 0))) return err;
    std::vector<char> format = mForeignFormat;
    if (format.empty() && mPageFormat) format = mPageFormat->PageFormat_Flatten();
    return WriteBlock(stream, format, 0);
}

Int cPrintObj::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    ULong version = 0;
    Int err = stream->RWBf_Get_ULong(version);
    if (err) return err;
    // Version 0 is refused. Versions above 2 take the same path as version 2, so only version 1
    // has a layout of its own.
    if (version < 1) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    if ((err = stream->RWBf_Get_Rect(mPaperRect))) return err;
    if ((err = stream->RWBf_Get_Rect(mPageRect))) return err;
    if ((err = stream->RWBf_Get_Int(mOrientation))) return err;
    if ((err = stream->RWBf_Get_Int(mReserved))) return err;
    bool present = false;
    if ((err = ReadBlock(stream, &mLegacy1, &present))) return err;
    if ((err = ReadBlock(stream, &mLegacy2, &present))) return err;
    // The object counts as current whatever was read, because the writer emits only the current
    // layout.
    mClassVersion = kClassVersion;
    if (version == 1) {
        if ((err = ReadBlock(stream, &mOldPrintRecord, &present))) return err;
        // A record that cannot be converted leaves the session's defaults; the read succeeds.
        PrintObj_HandleOld_PrintObj_Version();
        return 0;
    }
    std::vector<char> block;
    if ((err = ReadBlock(stream, &block, &present))) return err;
    // An absent block leaves the settings that the object already had, for a new object those of
    // its constructor.
    if (present) {
        auto settings = std::make_unique<cPrSettings>();
        mForeignSettings.clear();
        // Parsing goes into a separate object, so a half-read block can't damage the current
        // settings. On failure the current ones are dropped too, and PrintObj_PrintSettings
        // answers null instead of values that don't belong to the stored block.
        if (settings->PrintSettings_Unflatten(block.data(), Long(block.size()))) {
            mPrintSettings = std::move(settings);
        } else {
            mPrintSettings.reset();
            mForeignSettings = std::move(block);
        }
    }
    // The buffer may have been moved from above; ReadBlock clears it before use, which makes it
    // valid again.
    if ((err = ReadBlock(stream, &block, &present))) return err;
    if (present) {
        auto format = std::make_unique<cPrPageFormat>();
        mForeignFormat.clear();
        if (format->PageFormat_Unflatten(block.data(), Long(block.size()))) {
            mPageFormat = std::move(format);
        } else {
            mPageFormat.reset();
            mForeignFormat = std::move(block);
        }
    }
    return 0;
}

// Without a printer nothing is changed. Otherwise the record is converted into new objects that
// are adopted only as a pair; a failed conversion or an empty record falls back to the session's
// defaults.
Long cPrintObj::PrintObj_HandleOld_PrintObj_Version() {
    W_Bug("PrintObj_HandleOld_PrintObj_Version");
    if (!OPEN_PRINTER()) return kPrErr_NoPrinter;
    IPrintSession* session = wPrMgr->PrMgr_Session();
    bool converted = false;
    if (!mOldPrintRecord.empty()) {
        auto settings = std::make_unique<cPrSettings>();
        auto format = std::make_unique<cPrPageFormat>();
        mPrintSettings.reset();
        mPageFormat.reset();
        if (session->Session_Convert_OldPrintRecord(mOldPrintRecord.data(), Long(mOldPrintRecord.size()),
                                                    *settings, *format) == 0) {
            mPrintSettings = std::move(settings);
            mPageFormat = std::move(format);
            converted = true;
        }
    }
    if (!converted) PrintObj_Set_OS_Settings_Default();
    // Filling the defaults can stop halfway and leave one object missing. The answer must then be
    // nonzero, so a session that reports no error is given the general one.
    if (!mPrintSettings || !mPageFormat) {
        const Long err = session->Session_Error() ? session->Session_Error() : kPrErr_General;
        wPrMgr->PrMgr_Set_CurError(err);
        return err;
    }
    return 0;
}

// Copies by writing the stored form and reading it back, so only stored state goes along,
// including blocks kept unread; the job's view and the old print record do not. A failure yields a
// new object with defaults, not null.
cPrintObj* cPrintObj::PrintObj_Duplicate() {
    auto stream =
        ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    if (stream && stream->RWBf_Data() && Obj_ApndTo_RWBf(stream.get()) == 0) {
        cObj* copy = stream->RWBf_Get_Obj(new cPrintObj);
        if (copy) return static_cast<cPrintObj*>(copy);
    }
    return new cPrintObj;
}

// The rectangles, the orientation and the blocks kept unread survive this, and PrintObj_VDate
// relies on the orientation staying.
void cPrintObj::PrintObj_NilVars() {
    mReserved = NilI;
    mLegacy1.clear();
    mLegacy2.clear();
    mPrintSettings.reset();
    mPageFormat.reset();
    mRefUtil = nullptr;
}

void cPrintObj::PrintObj_VDate() {
    // One missing object is enough to discard both, so the pair comes from the same defaults. The
    // stored orientation is then written over the default one. A save after this stores the legacy
    // blocks as empty.
    if (mPrintSettings && mPageFormat) return;
    PrintObj_NilVars();
    PrintObj_Set_OS_Settings_Default();
    PrintObj_VDate_OS_Settings();
}

// The reverse of PrintObj_Orientation: it pushes the stored value into the page format. Only 1
// means portrait; 2 and the unknown 0 both give landscape.
void cPrintObj::PrintObj_VDate_OS_Settings() {
    if (!mPageFormat) return;
    mPageFormat->mOrientation = mOrientation == 1 ? cPrPageFormat::kPortrait : cPrPageFormat::kLandscape;
}

void cPrintObj::PrintObj_Set_OS_Settings_Default() {
    IPrintSession* session = wPrMgr ? wPrMgr->PrMgr_Session() : nullptr;
    // Without an open session this returns silently, so callers must check the two objects
    // afterwards.
    if (!session || wPrMgr->PrMgr_State() != cPrMgr::kOpen) return;
    if (!mPrintSettings) mPrintSettings = std::make_unique<cPrSettings>();
    if (session->Session_Default_PrintSettings(*mPrintSettings) != 0) return;
    if (!mPageFormat) mPageFormat = std::make_unique<cPrPageFormat>();
    if (session->Session_Default_PageFormat(*mPageFormat) != 0) return;
    // The outcome is taken from the session's error rather than from the returned flag, and it is
    // recorded even when it is 0, which clears an older error.
    wPrMgr->PrMgr_PrValidate(this);
    const Long err = session->Session_Error();
    wPrMgr->PrMgr_Set_CurError(err);
    wPrMgr->PrMgr_Set_LastOpenResult(err);
}

void cPrintObj::PrintObj_VDate_Rects_With_OS_Settings() {
    // A failed validation keeps the old rectangles. The format is used below without a test of its
    // own, so validation must refuse an object that has none.
    if (!wPrMgr || !wPrMgr->PrMgr_PrValidate(this)) return;
    Double r[4];
    mPageFormat->PageFormat_PageRect(r);
    mPageRect = RectOf(r);
    mPageFormat->PageFormat_PaperRect(r);
    mPaperRect = RectOf(r);
}

Int cPrintObj::PrintObj_Orientation() {
    if (!wPrMgr || !wPrMgr->PrMgr_PrValidate(this)) return 0;
    // Four orientations of the page format are reduced to two: 3 counts as 1 and 4 as 2.
    switch (mPageFormat->mOrientation) {
    case 1:
    case 3:
        return 1;
    case 2:
    case 4:
        return 2;
    default:
        W_Bug("PrintObj_Orientation - PMGetOrientation returned UNKNOWN orientation value = ",
              Long(mPageFormat->mOrientation));
        return 0;
    }
}

void cPrintObj::PrintObj_Page_Useable_Rects(Rect* paper, Rect* page) const {
    if (paper) *paper = Empty_Rect(mPaperRect) ? kDefaultPaper : mPaperRect;
    if (page) *page = Empty_Rect(mPageRect) ? kDefaultPage : mPageRect;
}

// Positive margins move each edge inward, then the result is cut to the bounds. With paper left at
// -18, a margin worth 9 pixels gives -9, and bounds starting at 0 pull it to 0.
Rect cPrintObj::PrintObj_PageR_From_Margins(Rect paper, Rect bounds, Int hRes, Int vRes, Long left,
                                            Long right, Long top, Long bottom) {
    Rect r;
    r.left = Int(paper.left + PIXELS_FROM_RES_UNITS100(hRes, left));
    r.right = Int(paper.right - PIXELS_FROM_RES_UNITS100(hRes, right));
    r.top = Int(paper.top + PIXELS_FROM_RES_UNITS100(vRes, top));
    r.bottom = Int(paper.bottom - PIXELS_FROM_RES_UNITS100(vRes, bottom));
    Rect out = NullRect;
    SECT_RECT(r, bounds, &out);
    return out;
}

// Measures the distance between matching edges, and any result pointer may be null. Paper left -18
// and page left 0 are 18 pixels apart. After clipping in PrintObj_PageR_From_Margins this gives
// the margins in effect, not those asked for.
void cPrintObj::PrintObj_Margins_From_PageR(Rect paper, Rect page, Int hRes, Int vRes, Int* left, Int* right,
                                            Int* top, Int* bottom) {
    if (left) *left = UNITS100_FROM_PIXELS(hRes, Long(page.left) - paper.left);
    if (right) *right = UNITS100_FROM_PIXELS(hRes, Long(paper.right) - page.right);
    if (top) *top = UNITS100_FROM_PIXELS(vRes, Long(page.top) - paper.top);
    if (bottom) *bottom = UNITS100_FROM_PIXELS(vRes, Long(paper.bottom) - page.bottom);
}

bool cPrintObj::PrintObj_Show_PgSetup() {
    if (!OPEN_PRINTER()) {
        LogOpenFailure(
            "PrintObj_Show_PgSetup - OPEN_PRINTER FAILED; PRINTER_ERR(), wPrMgr->PrMgr_PrError() = ");
        return false;
    }
    PrintObj_VDate();
    SET_CURSOR(0);
    if (!wPrMgr->PrMgr_PrValidate(this)) return false;
    IPrintSession* session = wPrMgr->PrMgr_Session();
    // An error still pending in the session is reported now, since it could otherwise be mistaken
    // for a failure of the dialog.
    if (const Long pending = session->Session_Error()) {
        wPrMgr->PrMgr_Set_CurError(pending);
        return false;
    }
    Long err = 0;
    bool accepted = false;
    {
        cModalFlag modal;
        IPrintDialogHost* dialogs = PrintDialogHost_Get();
        if (dialogs)
            accepted = dialogs->PrintDialog_PageSetup(*mPageFormat, &err);
        else
            err = kPrErr_NoDialog;
    }
    if (err) {
        wPrMgr->PrMgr_Set_CurError(err);
        return false;
    }
    if (!accepted) return false;
    // The user has set a new format, so the unread block must no longer replace it on saving. Page
    // setup doesn't touch the print settings, so their unread block stays.
    mForeignFormat.clear();
    PrintObj_VDate_Rects_With_OS_Settings();
    mOrientation = PrintObj_Orientation();
    return true;
}

bool cPrintObj::PrintObj_Show_PrJob(IPrJobView* view, bool showDialog) {
    W_Bug_Hex("PrintObj_Show_PrJob - REF UTIL (mRefUtil) [SRE/CalView] = ", PrintObjRefOf(view));
    if (!OPEN_PRINTER()) {
        LogOpenFailure(
            "PrintObj_Show_PrJob - OPEN_PRINTER FAILED; PRINTER_ERR(), wPrMgr->PrMgr_PrError() = ");
        return false;
    }
    PrintObj_VDate();
    if (!view || !mPrintSettings || !mPageFormat) return false;
    // This has to follow PrintObj_VDate, which may call PrintObj_NilVars and clear the view again.
    // The page loop finds its view here.
    mRefUtil = view;
    SET_CURSOR(0);
    // The job's view is only known while the job runs.
    struct cForget {
        IPrJobView*& ref;
        ~cForget() { ref = nullptr; }
    } forget{mRefUtil};

    IPrintSession* session = wPrMgr->PrMgr_Session();
    if (mPrintSettings->mDestination != cPrSettings::kDestPrinter)
        mPrintSettings->mDestination = cPrSettings::kDestPrinter;
    cStr title;
    if (view->Util_PrJob_WindowTitle(title)) title.Str_Get_UTF8string(mPrintSettings->mJobName);

    Long flags = 0;
    Int steps = 0, collection = 0, index = 0;
    if (showDialog) {
        session->Session_Default_PrintSettings(*mPrintSettings);
        // This first call lets the view count its pages, so the dialog can offer a range: 12 pages
        // give 1 to 12. If it fails, the dialog still opens without that range.
        if (view->Util_PrJob_VDate(&flags, &steps, &collection, &index)) {
            const Long n = view->Util_PrJob_NumPages();
            const Long last = n > 0 ? Long(n) : cPrSettings::kAllPages;
            mPrintSettings->mMinPage = 1;
            mPrintSettings->mMaxPage = last;
            W_Bug("PrintObj_Show_PrJob - Print job page range is ...", 1, last);
        }
        if (!wPrMgr->PrMgr_PrValidate(this)) return false;
        if (const Long pending = session->Session_Error()) {
            wPrMgr->PrMgr_Set_CurError(pending);
            return false;
        }
        Long err = 0;
        bool accepted = false;
        {
            cModalFlag modal;
            IPrintDialogHost* dialogs = PrintDialogHost_Get();
            if (dialogs)
                accepted = dialogs->PrintDialog_Print(*mPrintSettings, *mPageFormat, &err);
            else
                err = kPrErr_NoDialog;
        }
        if (err) {
            wPrMgr->PrMgr_Set_CurError(err);
            return false;
        }
        if (!accepted) return false;
        mForeignSettings.clear();
        mForeignFormat.clear();
    }

    // The dialog may have changed the paper, so the rectangles and orientation are renewed and the
    // view prepares again. The values from its first call are zeroed so that none carries over.
    PrintObj_VDate_Rects_With_OS_Settings();
    mOrientation = PrintObj_Orientation();
    flags = 0;
    steps = collection = index = 0;
    // A view that cannot lay out its pages prints nothing, and the job has failed.
    bool printed = false;
    if (!view->Util_PrJob_VDate(&flags, &steps, &collection, &index))
        W_Bug("PrintObj_Show_PrJob - the view could not prepare its pages");
    else
        printed = PrintObj_Print_PrJob(flags, steps, collection, index);
    if (showDialog) {
        if (IPrintDialogHost* dialogs = PrintDialogHost_Get())
            dialogs->PrintDialog_Job_Ended(*mPrintSettings, printed, printed ? 0 : wPrMgr->PrMgr_CurError());
        // The file a dialog chose was for this job only: a later job without the dialog must not
        // write over it.
        mPrintSettings->mOutputPath.clear();
    }
    return printed;
}

// The session hands out each page's drawing context in the coordinates of the paper rectangle
// (the printable area's top-left corner at 0, 0, y growing downward), so the view draws in the
// same coordinates as the page rectangles stored here.
bool cPrintObj::PrintObj_Print_PrJob(Long flags, Int meterSteps, Int meterCollection, Int meterIndex) {
    IPrJobView* view = mRefUtil;
    IPrintSession* session = wPrMgr ? wPrMgr->PrMgr_Session() : nullptr;
    if (!view || !session || !mPrintSettings || !mPageFormat) return false;
    const Long n = view->Util_PrJob_NumPages();
    if (n <= 0) return false;

    Long first = mPrintSettings->mFirstPage, last = mPrintSettings->mLastPage;
    // A 0 stands for an open end and is replaced before the swap; otherwise 4 to 0 would turn into
    // 0 to 4 instead of 4 to the end. With 5 pages, 8 to 3 becomes 3 to 5, and 7 to 9 prints page
    // 5 alone.
    if (first == 0) first = 1;
    if (last == 0) last = MaxI;
    if (first > last) std::swap(first, last);
    if (first > n) first = n;
    if (last > n) last = n;
    if (first < 1) first = 1;
    // The port counts the job's pages from 1; the stored range stays as the user chose it.
    cPrSettings job = *mPrintSettings;
    job.mFirstPage = 1;
    // Pages 3 to 5 become 1 to 3 for the port, while the loop still asks the view for 3, 4 and 5.
    job.mLastPage = last - first + 1;
    if (job.mLastPage <= 0) return false;

    const bool reverse = (flags & kReverseOrder) != 0;
    const Long start = reverse ? last : first, end = reverse ? first : last, step = reverse ? -1 : 1;
    cJobMeter meter(meterSteps, meterCollection, meterIndex, last - first + 1);

    W_Bug_Hex("PrintObj_Print_PrJob - PRINTING session REF = ", PrintObjRefOf(session));
    Long err = session->Session_Begin_Document(job, *mPageFormat, view->fontMap());
    // The document never began, so it isn't ended and the running flag stays off; the meter ends
    // itself on return.
    if (err) {
        wPrMgr->PrMgr_Set_CurError(err);
        W_Bug("PrintObj_Print_PrJob - Couldn't Start", err);
        return false;
    }
    wPrMgr->PrMgr_Set_JobRunning(true);
    Long jobState = 0, done = 0;
    bool stopped = false, errorStopped = false;
    // The range holds at least one page, so the end is tested after printing. In reverse, 3 to 5
    // runs from 5 down to 3 with step -1.
    for (Long page = start;; page += step) {
        ZOV::DrawingContext* context = session->Session_Begin_Page(&err);
        if (!context) {
            // A missing context without an error code is recorded as the general error, so the
            // failure is never reported as 0.
            wPrMgr->PrMgr_Set_CurError(err ? err : kPrErr_General);
            session->Session_End_Page();
            errorStopped = true;
            break;
        }
        W_Bug("PrintObj_Print_PrJob - Start Page #", page);
        wPrMgr->PrMgr_Set_JobPage(Int(page), n);
        // The same jobState is passed for every page, so the view can carry a value from one to
        // the next. A false answer stops the job without counting as a printing error, but the
        // open page must still be closed.
        const bool drawn = view->Util_PrJob_Draw_Page(*context, Int(page), &jobState, false);
        wPrMgr->PrMgr_Set_JobPage(0, 0);
        if (!drawn) {
            session->Session_End_Page();
            stopped = true;
            break;
        }
        if ((err = session->Session_End_Page())) {
            wPrMgr->PrMgr_Set_CurError(err);
            errorStopped = true;
            break;
        }
        W_Bug("PrintObj_Print_PrJob - End Page #", page);
        meter.Pages(++done);
        if (page == end) break;
    }
    W_Bug("PrintObj_Print_PrJob - Close Doc");
    // Once begun, the document is ended however the loop was left. After a page error the recorded
    // code is kept, since the session's later state could hide the cause.
    const Long endErr = session->Session_End_Document();
    wPrMgr->PrMgr_Set_JobRunning(false);
    if (!errorStopped) wPrMgr->PrMgr_Set_CurError(session->Session_Error());
    return !stopped && !errorStopped && endErr == 0;
}
