// The print settings a printable view keeps: paper and page rectangles in points, the
// orientation and the flattened print settings and page format, with the page setup and the
// print job that draws the view's pages.
#pragma once

#include <memory>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cRWBf;
class cPrSettings;
class cPrPageFormat;
class IPrJobView;

class cPrintObj : public cObj {
public:
    static constexpr Int kObjectType = 554;
    static constexpr ULong kClassVersion = 2;
    // Job flags of the view: pages in reverse order.
    static constexpr Long kReverseOrder = 1;

    cPrintObj();
    cPrintObj(const cPrintObj&) = delete;
    cPrintObj& operator=(const cPrintObj&) = delete;
    ~cPrintObj() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cPrintObj; }

    // A deep copy through a memory stream; it keeps its defaults when the copy cannot be written.
    cPrintObj* PrintObj_Duplicate();
    // Makes sure print settings and a page format exist, from the session's defaults.
    void PrintObj_VDate();
    // Forgets the reserved field, the legacy blocks, both platform objects and the job's view.
    void PrintObj_NilVars();
    void PrintObj_Set_OS_Settings_Default();
    void PrintObj_VDate_OS_Settings();
    void PrintObj_VDate_Rects_With_OS_Settings();
    // 1 portrait, 2 landscape, 0 when unknown or the settings do not validate.
    Int PrintObj_Orientation();

    // The stored rectangles, or the US Letter defaults for an empty one.
    void PrintObj_Page_Useable_Rects(Rect* paper, Rect* page) const;
    // The page rectangle inside paper and bounds left by margins in hundredths of the display
    // unit, at the given resolutions.
    static Rect PrintObj_PageR_From_Margins(Rect paper, Rect bounds, Int hRes, Int vRes, Long left,
                                            Long right, Long top, Long bottom);
    static void PrintObj_Margins_From_PageR(Rect paper, Rect page, Int hRes, Int vRes, Int* left, Int* right,
                                            Int* top, Int* bottom);

    // The page-setup dialog; true when the user accepted it.
    bool PrintObj_Show_PgSetup();
    // The print dialog when asked, then the job; false when nothing was printed or the job failed.
    bool PrintObj_Show_PrJob(IPrJobView* view, bool showDialog);
    // Prints with the stored settings and no dialog.
    bool PrintObj_Do_PrJob(IPrJobView* view) { return PrintObj_Show_PrJob(view, false); }
    // The page loop over the view of the job; true when every page of the range was printed.
    bool PrintObj_Print_PrJob(Long flags, Int meterSteps, Int meterCollection, Int meterIndex);
    // Converts the old print record read from a version-1 object; 0 or the printing error.
    Long PrintObj_HandleOld_PrintObj_Version();

    Rect PrintObj_PaperRect() const { return mPaperRect; }
    Rect PrintObj_PageRect() const { return mPageRect; }
    Int PrintObj_Stored_Orientation() const { return mOrientation; }
    void PrintObj_Set_Orientation(Int orientation) { mOrientation = orientation; }
    Int PrintObj_Reserved() const { return mReserved; }
    ULong PrintObj_ClassVersion() const { return mClassVersion; }
    // Null when missing (before PrintObj_VDate, or after a stored block that could not be read).
    cPrSettings* PrintObj_PrintSettings() const { return mPrintSettings.get(); }
    cPrPageFormat* PrintObj_PageFormat() const { return mPageFormat.get(); }
    IPrJobView* PrintObj_RefUtil() const { return mRefUtil; }

protected:
    ULong mClassVersion = kClassVersion;
    Rect mPaperRect{};
    Rect mPageRect{};
    Int mOrientation = 2;
    Int mReserved = NilI;
    std::vector<char> mLegacy1, mLegacy2;
    IPrJobView* mRefUtil = nullptr;
    std::vector<char> mOldPrintRecord;
    std::unique_ptr<cPrSettings> mPrintSettings;
    std::unique_ptr<cPrPageFormat> mPageFormat;
    // Stored blocks of a form this program does not read, written back unchanged until the user
    // sets new ones.
    std::vector<char> mForeignSettings, mForeignFormat;
};

// Opens the application's printer session (the print manager, cPrMgr.h); false without one.
bool OPEN_PRINTER();
