// The application preferences (layout 2750): a working copy of every per-user setting, edited
// by eight tab pages, written back and saved by OK and dropped by Cancel. The General tab's
// Clear and tips buttons and the whole Update tab act at once instead. The OK is not an
// undoable command.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "package/settings/cAutoArchive.h"
#include "ui/pane/cPaneHelper.h"

namespace VADIZ {
class cDialogWindow;
class cTab;
class cView;
}  // namespace VADIZ

class cPreferencesApp : public VADIZ::cPaneHelper {
public:
    // The 1-based page shown first.
    using DisplayMode = Long;
    static constexpr Long kLayout = 2750;
    enum : ULong {
        kMainView = 1002,
        kTabControl = 1003,
        kGeneralPage = 1004,
        kDatesPage = 1033,
        kTimesPage = 1078,
        kNumbersPage = 1130,
        kEditingPage = 1105,
        kSavePage = 1154,
        kAutoArchivePage = 1161,
        kUpdatePage = 1123,
    };
    // The pages in the order their controllers are made.
    static constexpr ULong kPages[8] = {kGeneralPage, kDatesPage, kTimesPage,       kNumbersPage,
                                        kEditingPage, kSavePage,  kAutoArchivePage, kUpdatePage};
    // Dialog strings of our own.
    enum : Long {
        kTitleString = 10011,
        kDecimalPointRefused = 20001,
        kNotStored = 20002,
        kNotStoredFlags = 20003,
        kNotStoredDates = 20004,
        kNotStoredNumbers = 20005,
        kNotStoredAutoSave = 20006,
        kNotStoredAutoArchive = 20007,
        kNotStoredDefaultDocument = 20008,
    };
    // The preference flags this dialog edits.
    enum : UInt {
        kFlagStartNew = 0x4000,
        kFlagStartRecent = 0x0020,
        kFlagStartOpen = 0x2000,
        kFlagStartWelcome = 0x1000,
        kFlagNoColumnDrag = 0x0080,
        kFlagNoRowDrag = 0x0100,
        kFlagConfirmed = 0x0008,
        kFlagBit4 = 0x0010,
        kFlagBit15 = 0x8000,
    };
    static constexpr Long kTipDefaultFonts = 149;

    // Runs the dialog; the argument is not used.
    static void Show(unsigned int);
    // The dialog on screen, or null.
    static cPreferencesApp* Shown();

    explicit cPreferencesApp(DisplayMode mode);
    ~cPreferencesApp() override;

    // The start-up action of a flags word (1 new document ... 4 welcome window, 5 nothing) and
    // the word with that action set.
    static Long StartupActionOfFlags(UInt flags);
    static UInt FlagsWithStartupAction(UInt flags, Long action);
    // The flags word OK writes for these choices; every bit it does not edit keeps its value.
    static UInt FlagsForOk(UInt flags, Long startupAction, Long borderDragging, Long bit4Choice, bool bit15);
    // Empties each separator that follows an element not written, for orders 0 and 1.
    static void ClearSeparatorsAfterHidden(cDateTime::rDateStl& style, Int order);
    // The element (0 weekday, 1 month, 2 day, 3 year) at a position of an order.
    static Int ElementAt(Int order, Int position);
    // The form of an element in a style.
    static Int FormOf(const cDateTime::rDateStl& style, Int element);
    // The first count characters of text, never splitting a surrogate pair.
    static std::u16string CutCharacters(const std::u16string& text, size_t count);
    // True when the decimal point can be read back beside the two separators.
    static bool DecimalPointUsable(const cStr& decimal, const cStr& thousands, const cStr& list);

    VADIZ::cDialogWindow* Window() const;
    // Shows the 1-based page.
    void ShowPage(Long page);

    Long GetHelpIndex() override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleTabOkToAdd(VADIZ::cTab* tab, ULong tabId, ULong pageId) override;
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override;

    // The working copy; the tabs read and write it directly.
    DisplayMode mDisplayMode = 1;
    Long mStartupAction = 4;
    Long mDefaultDocAction = 3;
    Long mDefaultDocSaveKind = 1;
    Long mDefaultDocResetKind = 1;
    Long mMaxRecentFiles = 0;
    bool mChangeDefaultFonts = false;
    bool mChangeFont = false;
    Int mFontNum = 0;
    bool mChangeSize = false;
    Int mSizeChange = 0;
    Long mDateOrder = 0;
    Long mDateStyleIndex = 0;
    cDateTime::rDateStl mDateStyles[3];
    Long mStartDayOfWeek = 1;
    cDateTime::rTimeStl mTimeStyle;
    cStr mDecimalPoint;
    cStr mThousandsSeparator;
    cStr mListSeparator;
    cStr mNegativeSign;
    // What the system-values button brought in: installed by OK only.
    bool mSystemNumbersTaken = false;
    cStr mIntlDecimalPoint;
    cStr mCurrencySeparators[2];
    bool mFlagBit3 = false;
    Long mBorderDragging = 1;
    Long mFlagBit4Choice = 1;
    bool mFlagBit15 = false;
    std::array<Char, 2> mImportOptions{1, 1};
    Long mAllocationDisplay = 0;
    bool mAutoSaveOn = false;
    bool mAutoSavePrompt = false;
    bool mPromptForPropertiesOnSave = false;
    Long mAutoSaveIntervalTicks = 36000;
    Int mAdditionalSaveMode = 0;
    Int mAdditionalSaveFormat = 0;
    bool mArchiveOnClose = true;
    bool mArchiveOnInterval = false;
    bool mArchiveAddSeparator = true;
    bool mArchiveAppendAsPrefix = false;
    char mArchiveSeparator = '-';
    cAutoArchive::AutoArchiveAppendageType mArchiveAppendage = cAutoArchive::kAppendage_Counter;
    Long mArchiveIntervalTicks = 36288000;
    cStr mArchiveLocationPath;

    std::array<VADIZ::cPaneHelper*, 8> mTabControllers{};

private:
    // Steps 4 to 12 of OK; the names of what could not be stored.
    void WriteBack(std::vector<Long>& notStored);
    void ReportNotStored(const std::vector<Long>& notStored) const;

    VADIZ::cTab* mTabControl = nullptr;
    std::array<VADIZ::cView*, 9> mPageViews{};
};
