// The publish log of a document (layout 1750) in one of two modes: as the log, which can be
// cleared and exported as text, and as the unpublish dialog, which removes published calendars
// from their servers by an HTTP DELETE after a confirmation and each entry's password.
#pragma once

#include <string>

#include "core/date/rMoment.h"
#include "document/publish/cPublishLog.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnDB;

namespace VADIZ {
class cDialogWindow;
class cListView;
}  // namespace VADIZ

class ciCalendarPublishLog : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 1750;
    enum DialogMode : Long { kPublishLogMode = 0, kUnpublishMode = 1 };
    enum : ULong { kList = 1003, kFirstButton = 1004, kSecondButton = 1005 };

    static void Show(cVPlnDB& document, DialogMode mode);
    static ciCalendarPublishLog* Shown();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    ciCalendarPublishLog(VADIZ::cDialogWindow* window, cVPlnDB& document, DialogMode mode);

    // Removes one publication from its server; true when the entry may leave the log (the
    // server answered 2xx, 404 or 410). A cancelled password sends nothing.
    bool UnpublishLogEntry(const cPublishLog::PublishLogEntry& entry);
    static void DateTimeString(const rMoment& moment, std::wstring& text);
    // The log as text: one line per entry, four tab-separated fields.
    static std::string LogText(const cPublishLog& log);

    Long GetHelpIndex() override { return kLayout + mMode; }
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleWindowPreShow(VADIZ::cPane* pane, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemDelete(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

private:
    std::wstring DialogString(Long id) const;
    VADIZ::cListView* List() const;
    cPublishLog* Log() const;
    void Changed();
    void ExportAsText();
    void UnpublishPositions(const std::vector<unsigned>& ascending);

    VADIZ::cDialogWindow* mWindow;
    cVPlnDB& mDocument;
    DialogMode mMode;
};
