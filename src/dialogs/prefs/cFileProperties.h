// The document properties dialog (layout 4150): the texts, due date and project dates of a
// document's properties on the Summary page, and the properties the document computes and those
// a file brought on the Contents page. It works on a copy; OK puts it back and marks the document
// modified, Cancel drops it.
#pragma once

#include <memory>
#include <string>

#include "core/cTypes.h"
#include "document/settings/cDocProperties.h"
#include "ui/pane/cPaneHelper.h"

class cStr;
class cVPlnDB;

namespace VADIZ {
class cDialogWindow;
class cTab;
class cView;
}  // namespace VADIZ

class cFilePropertiesGeneralTab;
class cFilePropertiesSummaryTab;
class cFilePropertiesStatisticsTab;
class cFilePropertiesContentsTab;
class cFilePropertiesCustomTab;

class cFileProperties : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kMainView = 1002,
        kTabControl = 1003,
        kGeneralPage = 1004,
        kSummaryPage = 1005,
        kStatisticsPage = 1006,
        kContentsPage = 1007,
        kCustomPage = 1008,
    };
    static constexpr Long kLayout = 4150;
    // String collection 4150: 1100 the Contents page's label; 2000 no date or time; 2001 and 2002
    // a flag off and on; 2003 and 2004 the headings of the computed and the custom properties;
    // 2005 to 2008 the privacy levels 0 to 3.
    static constexpr Long kPropertyTexts = 4150;
    static constexpr Long kContentsLabel = 1100, kNoDate = 2000, kFlagOff = 2001, kFlagOn = 2002,
                          kComputedHeading = 2003, kCustomHeading = 2004, kPrivacyFirst = 2005;

    // Nothing happens without a document.
    static void Show(cVPlnDB* db);
    // The dialog on screen, or null.
    static cFileProperties* Shown();

    // Throws cZOVException without a document.
    explicit cFileProperties(cVPlnDB* db);
    ~cFileProperties() override;

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabOkToAdd(VADIZ::cTab* tab, ULong id, ULong page) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleApplyButtonClick() override;

    // Appends the Contents page's text.
    void GetContents(cStr& text) const;
    // One value as its type word shows it, without the leading tabs of its lines.
    std::wstring ValueText(const std::wstring& type, const std::wstring& value) const;

    cDocProperties& Copy() { return *mDocProperties; }
    cVPlnDB* DB() const { return mDB; }
    VADIZ::cDialogWindow* Window() const;
    cFilePropertiesSummaryTab* SummaryTab() const { return mSummaryTab; }

private:
    friend class cFilePropertiesAttach;
    cFilePropertiesGeneralTab* mGeneralTab = nullptr;
    cFilePropertiesSummaryTab* mSummaryTab = nullptr;
    cFilePropertiesStatisticsTab* mStatisticsTab = nullptr;
    cFilePropertiesContentsTab* mContentsTab = nullptr;
    cFilePropertiesCustomTab* mCustomTab = nullptr;
    VADIZ::cTab* mTab = nullptr;
    VADIZ::cView* mMainView = nullptr;
    cVPlnDB* mDB = nullptr;
    std::unique_ptr<cDocProperties> mDocProperties;
};
