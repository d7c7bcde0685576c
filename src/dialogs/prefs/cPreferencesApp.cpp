#include "dialogs/prefs/cPreferencesApp.h"

#include <exception>
#include <memory>
#include <string>

#include "core/app/IPromptHost.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/stream/rTInfo.h"
#include "database/db/cDBMgr.h"
#include "dialogs/prefs/cPreferencesAppTabs.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "package/settings/cAutoSave.h"
#include "shell/app/cVPlnApp.h"
#include "shell/file/NewDocuments.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontTbl.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/cSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kPreferencesApp_Source = "UI/Dialogs/uiPreferences";
// The default-document names: collection 817, by document kind 1 to 4, with the kind codes of
// the new-document and font-change calls.
constexpr Long kPreferencesApp_Names = 817;
constexpr Long kPreferencesApp_NameIndex[4] = {12, 13, 14, 20};
constexpr Int kPreferencesApp_KindCode[4] = {0, 3, 1, 4};

cPreferencesApp* sPreferencesApp_Shown = nullptr;

cStr PrefsDefaultDocumentName(Long kind) {
    if (kind < 1 || kind > 4) return cStr();
    return cStr(kPreferencesApp_Names, kPreferencesApp_NameIndex[kind - 1], cStr::kXMLStrings);
}

cFileInfo* PrefsDefaultDocumentsFolder() {
    return cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Local_AppData];
}

cVPlnDB* PrefsCurrentDocument() { return wDBMgr ? dynamic_cast<cVPlnDB*>(wDBMgr->CurrentDB()) : nullptr; }

cSRpt* PrefsViewModel(cVPlnDB* db, Long id) { return db ? dynamic_cast<cSRpt*>(db->DB_Rpt(id)) : nullptr; }

template <class T>
T* PrefsAttachTab(cDialogWindow* window, ULong page, T* controller) {
    std::unique_ptr<T> owned(controller);
    cView* view = dynamic_cast<cView*>(window->FindPaneByID(page));
    if (!view) return nullptr;
    view->AttachPaneHelper(owned.get());
    return owned.release();
}

}  // namespace

cPreferencesApp* cPreferencesApp::Shown() { return sPreferencesApp_Shown; }

void cPreferencesApp::Show(unsigned int) {
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) {
            W_Bug("cPreferencesApp::Show(): Failed to create cDialogWindow");
            return;
        }
        auto owned = std::make_unique<cPreferencesApp>(1);
        window->AttachPaneHelper(owned.get());
        cPreferencesApp* dialog = owned.release();
        VADIZ::cPaneHelper* tabs[8] = {
            PrefsAttachTab(window.get(), kGeneralPage, new cPreferencesAppGeneralTab(dialog)),
            PrefsAttachTab(window.get(), kDatesPage, new cPreferencesAppDatesTab(dialog)),
            PrefsAttachTab(window.get(), kTimesPage, new cPreferencesAppTimesTab(dialog)),
            PrefsAttachTab(window.get(), kNumbersPage, new cPreferencesAppNumbersTab(dialog)),
            PrefsAttachTab(window.get(), kEditingPage, new cPreferencesAppEditingTab(dialog)),
            PrefsAttachTab(window.get(), kSavePage, new cPreferencesAppSaveTab(dialog)),
            PrefsAttachTab(window.get(), kAutoArchivePage, new cPreferencesAppAutoArchiveTab(dialog)),
            PrefsAttachTab(window.get(), kUpdatePage, new cPreferencesAppUpdateTab(dialog, window.get())),
        };
        for (size_t i = 0; i < 8; ++i) {
            // A missing page closes the attempt; the window deletes what was attached.
            if (!tabs[i]) return;
            dialog->mTabControllers[i] = tabs[i];
        }
        std::wstring title;
        if (window->GetDialogString(title, kTitleString)) window->SetDescriptor(title);
        window->Create();
        sPreferencesApp_Shown = dialog;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cPreferencesApp::Show - ") + e.what()).c_str());
    }
    sPreferencesApp_Shown = nullptr;
}

cPreferencesApp::cPreferencesApp(DisplayMode mode) : mDisplayMode(mode) {
    const cVPlnApp* app = cVPlnApp::Get();
    const UInt flags = app ? app->mAppFlags : 0x9188;
    mStartupAction = StartupActionOfFlags(flags);
    mMaxRecentFiles = cRFileMgr::MaxFiles();
    // The system default font as the font menu lists it.
    const cStr defaultFont = cFontMap::FontMap_DefaultFont_From_System();
    mFontNum = cFontTbl::FontTbl_FontNum_From_FontName(&defaultFont, 0);
    if (mFontNum == 0) mFontNum = cFontMap::FontMap_FontNum_From_FontName(defaultFont);
    mDateOrder = cDateTime::mOrder;
    for (int i = 0; i < 3; ++i) mDateStyles[i] = cDateTime::mDateStls[i];
    mStartDayOfWeek = cDateTime::mStartDayOfWeek;
    mTimeStyle = cDateTime::mTimeStl;
    mDecimalPoint.Str_Cpy(&cNumLib::mDecPt);
    mThousandsSeparator.Str_Cpy(&cNumLib::mThouSep);
    mListSeparator.Str_Cpy(&cNumLib::mListSep);
    mNegativeSign.Str_Cpy(&cNumLib::mNegativeSign);
    mFlagBit3 = (flags & kFlagConfirmed) != 0;
    mBorderDragging = (flags & kFlagNoColumnDrag) && (flags & kFlagNoRowDrag) ? 1 : 2;
    mFlagBit4Choice = (flags & kFlagBit4) ? 2 : 1;
    mFlagBit15 = (flags & kFlagBit15) != 0;
    if (app) {
        mImportOptions = {Char(app->mPrefOptionA), Char(app->mFitColumnsAfterImport)};
        mAllocationDisplay = app->mRsrcAllocDrawMode;
        mAdditionalSaveMode = app->mAdditionalSaveMode;
        mAdditionalSaveFormat = app->mAdditionalSaveFormat;
    }
    cAutoSave::AutoSave_Init();
    mAutoSaveOn = cAutoSave::sAutoSaveOn;
    mAutoSavePrompt = cAutoSave::sAutoSavePrompt;
    mPromptForPropertiesOnSave = cAutoSave::sPromptForPropertiesOnSave;
    mAutoSaveIntervalTicks = cAutoSave::sAutoSaveIntervalTicks;
    cAutoArchive::AutoArchive_Init();
    mArchiveOnClose = cAutoArchive::sAutoArchiveOnClose;
    mArchiveOnInterval = cAutoArchive::sAutoArchiveOnInterval;
    mArchiveAddSeparator = cAutoArchive::sAutoArchiveAddSeparator;
    mArchiveAppendAsPrefix = cAutoArchive::sAutoArchiveAppendAsPrefix;
    mArchiveSeparator = cAutoArchive::sAutoArchiveSeparator;
    mArchiveAppendage = cAutoArchive::sAutoArchiveAppendage;
    mArchiveIntervalTicks = cAutoArchive::sAutoArchiveIntervalTicks;
    cAutoArchive::AutoArchive_GetAutoArchiveLocationPath(mArchiveLocationPath);
}

cPreferencesApp::~cPreferencesApp() {
    if (sPreferencesApp_Shown == this) sPreferencesApp_Shown = nullptr;
}

cDialogWindow* cPreferencesApp::Window() const {
    return mHelperParent ? dynamic_cast<cDialogWindow*>(mHelperParent->GetContainingWindow()) : nullptr;
}

void cPreferencesApp::ShowPage(Long page) {
    if (!mTabControl) return;
    mTabControl->SetControlValue(page);
    mTabControl->HandleEvent(mTabControl, kMsgTabClick, kTabControl, nullptr);
    // The strip draws the chosen tab only when asked again.
    mTabControl->Invalidate();
}

// ---- Pure rules ----

Long cPreferencesApp::StartupActionOfFlags(UInt flags) {
    if (flags & kFlagStartNew) return 1;
    if (flags & kFlagStartRecent) return 2;
    if (flags & kFlagStartOpen) return 3;
    if (flags & kFlagStartWelcome) return 4;
    return 5;
}

UInt cPreferencesApp::FlagsWithStartupAction(UInt flags, Long action) {
    constexpr UInt kAll = kFlagStartNew | kFlagStartRecent | kFlagStartOpen | kFlagStartWelcome;
    flags &= UInt(~kAll);
    switch (action) {
    case 1:
        return flags | kFlagStartNew;
    case 2:
        return flags | kFlagStartRecent;
    case 3:
        return flags | kFlagStartOpen;
    case 4:
        return flags | kFlagStartWelcome;
    default:
        return flags;
    }
}

UInt cPreferencesApp::FlagsForOk(UInt flags, Long startupAction, Long borderDragging, Long bit4Choice,
                                 bool bit15) {
    flags = FlagsWithStartupAction(flags, startupAction);
    flags |= kFlagConfirmed;
    if (borderDragging == 1)
        flags |= kFlagNoColumnDrag | kFlagNoRowDrag;
    else
        flags &= UInt(~(kFlagNoColumnDrag | kFlagNoRowDrag));
    if (bit4Choice == 2)
        flags |= kFlagBit4;
    else
        flags &= UInt(~kFlagBit4);
    if (bit15)
        flags |= kFlagBit15;
    else
        flags &= UInt(~kFlagBit15);
    return flags;
}

Int cPreferencesApp::ElementAt(Int order, Int position) {
    static constexpr Int kElements[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {3, 1, 2, 0}};
    if (order < 0 || order > 2 || position < 0 || position > 3) return -1;
    return kElements[order][position];
}

Int cPreferencesApp::FormOf(const cDateTime::rDateStl& style, Int element) {
    switch (element) {
    case 0:
        return style.weekDay;
    case 1:
        return style.month;
    case 2:
        return style.day;
    case 3:
        return style.year;
    default:
        return 0;
    }
}

void cPreferencesApp::ClearSeparatorsAfterHidden(cDateTime::rDateStl& style, Int order) {
    if (order != 0 && order != 1) return;
    for (Int k = 0; k < 3; ++k)
        if (FormOf(style, ElementAt(order, k)) == 0)
            std::fill(std::begin(style.sep[k]), std::end(style.sep[k]), 0);
}

std::u16string cPreferencesApp::CutCharacters(const std::u16string& text, size_t count) {
    size_t end = 0;
    size_t chars = 0;
    while (end < text.size() && chars < count) {
        const bool pair = text[end] >= 0xD800 && text[end] <= 0xDBFF && end + 1 < text.size() &&
                          text[end + 1] >= 0xDC00 && text[end + 1] <= 0xDFFF;
        const size_t width = pair ? 2 : 1;
        // The stored field holds count units: a pair that does not fit whole stays out.
        if (end + width > count) break;
        end += width;
        ++chars;
    }
    return text.substr(0, end);
}

bool cPreferencesApp::DecimalPointUsable(const cStr& decimal, const cStr& thousands, const cStr& list) {
    if (decimal.Str_Empty()) return false;
    return decimal.Str_Cmp(&thousands) != 0 && decimal.Str_Cmp(&list) != 0;
}

// ---- Frame ----

Long cPreferencesApp::GetHelpIndex() {
    return mTabControl ? kLayout + mTabControl->GetControlValue() : kLayout;
}

bool cPreferencesApp::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kMainView) {
        mPageViews[0] = dynamic_cast<cView*>(pane);
        return true;
    }
    if (id == kTabControl) {
        mTabControl = dynamic_cast<cTab*>(pane);
        if (mTabControl) mTabControl->SetControlValue(mDisplayMode);
        return true;
    }
    for (size_t i = 0; i < 8; ++i)
        if (id == kPages[i]) {
            mPageViews[i + 1] = dynamic_cast<cView*>(pane);
            return true;
        }
    return false;
}

bool cPreferencesApp::HandleTabOkToAdd(cTab*, ULong tabId, ULong pageId) {
    if (tabId != kTabControl) return false;
    for (ULong page : kPages)
        if (page == pageId) return true;
    return false;
}

bool cPreferencesApp::HandleTabSetup(cTab*, ULong id) { return id == kTabControl && mTabControl; }

bool cPreferencesApp::HandleViewSetup(cView*, ULong id) {
    if (id == kMainView) return mPageViews[0] != nullptr;
    for (size_t i = 0; i < 8; ++i)
        if (id == kPages[i]) return mPageViews[i + 1] != nullptr;
    return false;
}

bool cPreferencesApp::HandleCancelButtonClick() { return true; }

bool cPreferencesApp::HandleApplyButtonClick() {
    if (mDefaultDocAction == 1 && mChangeDefaultFonts && !PromptHost().QwikTips_Show(kTipDefaultFonts))
        return false;
    // Numbers that cannot be read back would be saved in every later document: refused here.
    if (!DecimalPointUsable(mDecimalPoint, mThousandsSeparator, mListSeparator)) {
        ShowPage(4);
        std::wstring text;
        if (const cDialogWindow* w = Window()) w->GetDialogString(text, kDecimalPointRefused);
        cStr message;
        message.Str_Cpy(text);
        PromptHost().QwikBox_SHOW_Variable(message, cStr(), 1, 2);
        return false;
    }
    std::vector<Long> notStored;
    WriteBack(notStored);
    ReportNotStored(notStored);

    if (cVPlnSRE* front = cVPlnSRE::frontSRE(true)) {
        if (cSRpt* model = front->SRE_SRpt()) model->SRpt_VDate_All_SREs(1, 1);
    } else if (cCalendarView* calendar = cCalendarView::frontCalendarView(true)) {
        calendar->CalViewUtil_Calc_RowsCols(false, true);
    }
    return true;
}

void cPreferencesApp::WriteBack(std::vector<Long>& notStored) {
    cVPlnApp* app = cVPlnApp::Get();
    if (app) app->mAppFlags = FlagsWithStartupAction(app->mAppFlags, mStartupAction);
    cRFileMgr::SetMaxFiles(Int(mMaxRecentFiles));

    cVPlnDB* current = PrefsCurrentDocument();
    if (mDefaultDocAction == 1) {
        cStr name = PrefsDefaultDocumentName(mDefaultDocSaveKind);
        if (current && !name.Str_Empty()) {
            cVPlnDBFilePkg* copy = DUPLICATE_DB_FILE(current, PrefsDefaultDocumentsFolder(), &name, true);
            if (copy)
                copy->release();
            else
                notStored.push_back(kNotStoredDefaultDocument);
            if (copy && mChangeDefaultFonts) {
                rChangeTInfo& change = ChangeTInfo_OnSave();
                change.on = true;
                if (mChangeFont) change.font = mFontNum;
                if (mChangeSize) change.sizeDelta = mSizeChange;
                DO_CHANGE_DEFAULT_FILE_FONTS(kPreferencesApp_KindCode[mDefaultDocSaveKind - 1], true);
            }
        }
    } else if (mDefaultDocAction == 2) {
        const cStr name = PrefsDefaultDocumentName(mDefaultDocResetKind);
        if (cFileInfo* folder = PrefsDefaultDocumentsFolder(); folder && !name.Str_Empty())
            folder->FileInfo_File_Delete(&name);
    }

    cDateTime::mOrder = Int(mDateOrder);
    for (int i = 0; i < 3; ++i) {
        cDateTime::rDateStl style = mDateStyles[i];
        style.order = Int(mDateOrder);
        ClearSeparatorsAfterHidden(style, Int(mDateOrder));
        cDateTime::mDateStls[i] = style;
    }
    cDateTime::mStartDayOfWeek = Int(mStartDayOfWeek);
    if (current) {
        for (Long id : {1L, 2L})
            if (cSRpt* model = PrefsViewModel(current, id)) {
                model->SRpt_VDate_UseApplicationStartDayOfWeek();
                model->SRpt_VDate_Scale_Display_DateDisp_With_DateTime();
            }
    }
    cDateTime::mTimeStl = mTimeStyle;
    cNumLib::mDecPt.Str_Cpy(&mDecimalPoint);
    cNumLib::mThouSep.Str_Cpy(&mThousandsSeparator);
    cNumLib::mListSep.Str_Cpy(&mListSeparator);
    cNumLib::mNegativeSign.Str_Cpy(&mNegativeSign);
    if (mSystemNumbersTaken) {
        cNumLib::mIntlDecPt.Str_Cpy(&mIntlDecimalPoint);
        cNumLib::mCurSep[0].Str_Cpy(&mCurrencySeparators[0]);
        cNumLib::mCurSep[1].Str_Cpy(&mCurrencySeparators[1]);
    }

    if (app) {
        app->mAppFlags =
            FlagsForOk(app->mAppFlags, mStartupAction, mBorderDragging, mFlagBit4Choice, mFlagBit15);
        app->mPrefOptionA = mImportOptions[0] != 0;
        app->mFitColumnsAfterImport = mImportOptions[1] != 0;
        app->mRsrcAllocDrawMode = Int(mAllocationDisplay);
        app->mAdditionalSaveMode = mAdditionalSaveMode;
        app->mAdditionalSaveFormat = mAdditionalSaveFormat;
        if (!app->VPlnApp_Update_Preferences(true)) notStored.push_back(kNotStoredFlags);
    }
    if (!cDateTime::DateTime_Write()) notStored.push_back(kNotStoredDates);
    if (!cNumLib::NumLib_Write()) notStored.push_back(kNotStoredNumbers);

    cAutoSave::sAutoSaveOn = mAutoSaveOn;
    cAutoSave::sAutoSavePrompt = mAutoSavePrompt;
    cAutoSave::sPromptForPropertiesOnSave = mPromptForPropertiesOnSave;
    cAutoSave::AutoSave_SetAutoSaveIntervalTicks(mAutoSaveIntervalTicks);
    if (!cAutoSave::AutoSave_WritePreferences()) notStored.push_back(kNotStoredAutoSave);

    cAutoArchive::sAutoArchiveOnClose = mArchiveOnClose;
    cAutoArchive::sAutoArchiveOnInterval = mArchiveOnInterval;
    cAutoArchive::sAutoArchiveAddSeparator = mArchiveAddSeparator;
    cAutoArchive::sAutoArchiveAppendAsPrefix = mArchiveAppendAsPrefix;
    cAutoArchive::sAutoArchiveSeparator = mArchiveSeparator;
    cAutoArchive::sAutoArchiveAppendage = mArchiveAppendage;
    cAutoArchive::AutoArchive_SetAutoArchiveIntervalTicks(mArchiveIntervalTicks);
    cAutoArchive::AutoArchive_SetAutoArchiveLocationPath(mArchiveLocationPath);
    if (!cAutoArchive::AutoArchive_WritePreferences()) notStored.push_back(kNotStoredAutoArchive);
}

void cPreferencesApp::ReportNotStored(const std::vector<Long>& notStored) const {
    if (notStored.empty()) return;
    const cDialogWindow* w = Window();
    std::wstring text, part;
    if (w) w->GetDialogString(text, kNotStored);
    for (Long id : notStored) {
        part.clear();
        if (w) w->GetDialogString(part, id);
        text += L"\n" + part;
    }
    W_Bug("cPreferencesApp: settings not stored: ", Long(notStored.size()));
    cStr message;
    message.Str_Cpy(text);
    PromptHost().QwikBox_SHOW_Variable(message, cStr(), 1, 2);
}
