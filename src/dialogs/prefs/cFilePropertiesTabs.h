// The pages of the document properties dialog. Summary edits the copy's texts and due date and
// shows the project's dates; Contents shows the property maps. General, Statistics and Custom
// are in the layout but never added to the tab control: their helpers only answer their panes.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFileProperties;

namespace VADIZ {
class cClock;
class cCustomControl;
class cDrawInfo;
class cEditText;
class cListView;
class cListViewItem;
class cSeparator;
class cStaticText;
class cView;
}  // namespace VADIZ

// A page whose panes are answered and left as the layout has them.
class cFilePropertiesPassiveTab : public VADIZ::cPaneHelper {
public:
    cFilePropertiesPassiveTab(cFileProperties* owner, std::initializer_list<ULong> panes);
    Long GetHelpIndex() override;
    bool HandleViewSetup(VADIZ::cView*, ULong id) override { return Holds(id); }
    bool HandleStaticTextSetup(VADIZ::cStaticText*, ULong id) override { return Holds(id); }
    bool HandleSeperatorSetup(VADIZ::cSeparator*, ULong id) override { return Holds(id); }
    bool HandleCustomControlSetup(VADIZ::cCustomControl*, ULong id) override { return Holds(id); }
    bool HandleCustomControlDraw(VADIZ::cDrawInfo&, VADIZ::cCustomControl*, ULong id) override {
        return Holds(id);
    }
    bool HandleListViewSetup(VADIZ::cListView*, ULong id) override { return Holds(id); }
    bool HandleListViewItemGet(VADIZ::cListView*, ULong id, VADIZ::cListViewItem&) override {
        return Holds(id);
    }

protected:
    bool Holds(ULong id) const { return mPanes.count(id) != 0; }
    cFileProperties* mOwner;
    std::set<ULong> mPanes;
};

class cFilePropertiesGeneralTab : public cFilePropertiesPassiveTab {
public:
    explicit cFilePropertiesGeneralTab(cFileProperties* owner);
};

class cFilePropertiesStatisticsTab : public cFilePropertiesPassiveTab {
public:
    explicit cFilePropertiesStatisticsTab(cFileProperties* owner);
};

class cFilePropertiesCustomTab : public cFilePropertiesPassiveTab {
public:
    // The list gets no rows.
    explicit cFilePropertiesCustomTab(cFileProperties* owner);
};

class cFilePropertiesSummaryTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kTitle = 1027,
        kSubject = 1029,
        kAuthor = 1031,
        kManager = 1033,
        kCompany = 1035,
        kCategory = 1053,
        kKeywords = 1055,
        kComments = 1057,
        kHyperlink = 1059,
        kDueDate = 1049,
        kDueTime = 1051,
        kStartDate = 1038,
        kStartTime = 1040,
        kFinishDate = 1042,
        kFinishTime = 1044,
        kDuration = 1046,
    };

    explicit cFilePropertiesSummaryTab(cFileProperties* owner);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleClockSetup(VADIZ::cClock* clock, ULong id) override;
    bool HandleClockClick(VADIZ::cClock* clock, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

    // The duration text: two decimals, a space and the unit's name.
    std::wstring DurationText() const;
    // The due date a cleared clock gets: the current document's end of working time before now,
    // 90 days on.
    static int64_t DefaultDueDate();

private:
    cFileProperties* mOwner;
    VADIZ::cClock* mDueDate = nullptr;
    VADIZ::cClock* mDueTime = nullptr;
};

class cFilePropertiesContentsTab : public VADIZ::cPaneHelper {
public:
    enum : ULong { kLabel = 1072, kContents = 1073 };

    explicit cFilePropertiesContentsTab(cFileProperties* owner);

    Long GetHelpIndex() override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override { return id == kContents && edit; }

private:
    cFileProperties* mOwner;
};
