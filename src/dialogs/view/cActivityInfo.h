// The activity information form: a live editor of one activity of a schedule and one of its
// bars. It keeps no copy of what it edits: every control is filled from the document at setup and
// every change goes into the document at once through the services below, which recalculate and
// make the whole form set itself up again. Closing it writes and undoes nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "database/db/rValue.h"
#include "engine/links/rLink.h"
#include "ui/pane/cPaneHelper.h"

class cAssignDB;
class cAssignment;
class cRsrcSRE;
class cSchedSRE;
class cSchedSRpt;
class cStr;
class cUtil;
class cVPlnDB;

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {
struct cRect;
class cDialogWindow;
class cListViewItem;
}  // namespace VADIZ

class cActivityInfo_ActivityTab;
class cActivityInfo_Activity_NotesTab;
class cActivityInfo_Activity_ColumnsTab;
class cActivityInfo_BarsTab;
class cActivityInfo_Bars_TrackingTab;
class cActivityInfo_Bars_ColumnsTab;
class cActivityInfo_Bars_LinksTab;
class cActivityInfo_Bars_AssignmentsTab;

class cActivityInfo : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 3350;
    // Panes of the frame.
    enum : ULong {
        kLastButton = 10,
        kNextButton = 11,
        kPrevButton = 12,
        kFirstButton = 13,
        kTitleView = 1002,
        kTabControl = 1003,
        kActivityPage = 1004,
        kBarsPage = 1010,
        kTrackingPage = 1012,
        kBarColumnsPage = 1070,
        kLinksPage = 1041,
        kAssignmentsPage = 1050,
        kNotesPage = 1076,
        kActivityColumnsPage = 1077,
    };
    // Dialog strings of the form.
    enum : Long { kTitleString = 1001, kRowString = 3351, kBarOfString = 10640 };

    // The record id of a bar.
    using Bar = UInt;
    // One field of the activities (4) or bars (1) file that has a column in the view model.
    struct ActivityField {
        std::wstring name;
        UInt fieldID = 0;
        UInt fileID = 0;
        // 1 text, 2 calculation (bars), 3 number, 4 URL, 5 date, 6 time, 7 duration, 8 flag,
        // 9 image, 10 other.
        Long kind = 10;
        // 1 none, 2 strings, 3 dates, 4 times.
        Long choiceKind = 1;
        // The strings of a list of strings, keyed 1..n.
        std::map<long, std::wstring> choices;
    };
    using BarField = ActivityField;

    // Opens the form modally on the activity (bar 0: its first shown bar); a non-zero assignment
    // or link position opens it on the Bars page's Assignments or Links sub-page. Nothing is
    // opened for a null view, activity 0 or a pending cell edit that cannot be finished.
    static void Show(cSchedSRE* view, UInt activity, UInt bar, UInt assignmentPosition, UInt linkPosition);

    // The form while its modal run lasts; null otherwise.
    static cActivityInfo* Shown();

    cActivityInfo(cSchedSRE* view, UInt activity, UInt bar, UInt assignmentPosition, UInt linkPosition);
    ~cActivityInfo() override = default;

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    // OK always closes the form; nothing is pending.
    bool HandleApplyButtonClick() override { return true; }

    // ---- Navigation and caches ----
    // The activity on the display line (-1: the last) and the bar (0: its first shown one).
    void GoTo(Long line, UInt bar);
    // Line 0: there is a line above; -1: there is one below; > 0: the line exists.
    bool CanGoTo(Long line, UInt bar) const;
    void NextActivity();
    void PrevActivity();
    bool CanNextActivity() const;
    bool CanPrevActivity() const;
    void NextBar();
    void PrevBar();
    ActivityField GetActivityField(UInt column) const;
    BarField GetBarField(UInt column) const;
    void GetBarsCache();
    void GetActivityFieldsCache();
    void GetBarFieldsCache();
    // The number of lines of the view model's record display table.
    Long LineCount() const;

    // ---- Field services ----
    std::wstring GetActivityFieldValue(UInt column) const;
    rValue GetActivityFieldRawValue(UInt column) const;
    std::wstring GetBarFieldValue(UInt column) const;
    std::wstring GetActivityName() const;
    std::wstring GetActivityNotes() const;
    bool IsMilestone() const;
    std::wstring GetDurUnitsString() const;
    // The dialog string of the document's duration units (1 to 12); 0 for any other.
    static Long DurUnitsStringIndex(Long units);

    void SetActivityFieldValue(UInt column, const std::wstring& text);
    void SetActivityName(const std::wstring& text);
    void SetActivityNotes(const std::wstring& text);
    void EnterActivityStr(UInt field, const std::wstring& text);
    void SetBarFieldValue(UInt column, const std::wstring& text);
    void EnterBarStr(UInt field, const std::wstring& text);
    bool EnterBarValue(UInt field, const rValue& value);
    void SetBarStyle(Int style);
    void SetHidden(bool hidden);
    void SetTaskWorkCalendar(Long id);

    // Action cells of the Columns pages.
    void DrawActivityAction(ZOV::DrawingContext& context, UInt column, const VADIZ::cRect& cell) const;
    void DoActivityAction(UInt column);
    void DrawBarAction(ZOV::DrawingContext& context, UInt column, const VADIZ::cRect& cell) const;
    void DoBarAction(UInt column);

    // ---- Link services ----
    // Sides of a link row and the text cells of one (Links page).
    enum LinkType : Int { kPredecessors = 1, kSuccessors = 2 };
    enum LinkFieldID : Int {
        kLinkBarID = 1,
        kLinkRowNumber = 2,
        kLinkTypeField = 3,
        kLinkLag = 4,
        kLinkDuration = 5
    };
    // Predecessor positions count only bar lines: leaders of text blocks and pictures are no links.
    Long GetPredLinkCount() const;
    Long GetSuccLinkCount() const;
    // Both pieces of a predecessor, or of a successor line; NilUI first fields when there is none.
    void GetPredLinkTLs(Long pos, rLinkFromTL& from, rSuccLinkTL& succ) const;
    void GetSuccLinkTLs(Long pos, rSuccLinkTL& succ) const;
    std::wstring GetPredLinkString(Long pos, LinkFieldID field) const;
    std::wstring GetSuccLinkString(Long pos, LinkFieldID field) const;
    // Change the row's link from a cell's text, or add one on the empty row past the last.
    void SetPredLinkString(Long pos, LinkFieldID field, const std::wstring& text) const;
    void SetSuccLinkString(Long pos, LinkFieldID field, const std::wstring& text) const;
    // The bars a row may link to (its own, and every plain bar linked neither way), from 1.
    void FillWithLinkBars(LinkType type, VADIZ::cListViewItem& item) const;
    void SetPredLinkActivity(Long pos, Long choice) const;
    void SetSuccLinkActivity(Long pos, Long choice) const;
    void FillWithLinkType(VADIZ::cListViewItem& item, const std::wstring& text) const;
    // By a bar id (field 17, 32 bits; 0 for none) and by a row number (NilL for none).
    void MoveOrEnterLink(const rLink& link, UInt from, UInt to, ULong barID, LinkType type) const;
    void MoveOrEnterLink(const rLink& link, UInt from, UInt to, Long rowNumber, LinkType type) const;
    void ChangeLinkSource(const rLink& link, UInt from, UInt to, const cStr* text) const;
    void ChangeLinkLag(const rLink& link, UInt from, UInt to, Double lag) const;
    bool LinkSrcFromStr(const cStr* text, Int& type) const;
    // A finish-to-start link, lag 0, the default lag calendar; message 4008 when refused.
    void LinkBars(UInt from, UInt to) const;
    void DeleteLink(LinkType type, Long pos) const;
    bool CanDoLinkAction(LinkType type, Long pos) const;
    void DrawLinkAction(ZOV::DrawingContext& context, LinkType type, Long pos,
                        const VADIZ::cRect& cell) const;
    void DoLinkAction(LinkType type, Long pos);

private:
    UInt LinkedBar(LinkType type, Long pos) const;
    Long LinkedBarLine(LinkType type, Long pos) const;
    std::wstring LinkString(UInt linked, const rSuccLinkTL& line, LinkFieldID field) const;
    void SetLinkString(LinkType type, Long pos, LinkFieldID field, const std::wstring& text) const;
    void SetLinkActivity(LinkType type, Long pos, Long choice) const;
    void EnterLink(const rLink& link, UInt from, UInt to, UInt newBar, LinkType type) const;
    bool LinkedEitherWay(UInt a, UInt b) const;
    template <class Visit>
    void ForEachCandidateBar(LinkType type, Long pos, Visit visit) const;
    void ShowLinkMessage(Long index) const;

    // A bar the lists of bars may offer: not the current bar, not a summary bar.
    struct LinkBarChoice {
        UInt bar = 0;
        bool linked = false;  // with the current bar, either way
        std::wstring label;
    };
    struct LinkBarChoicesKey {
        bool made = false;
        ULong changeCount = 0;
        UInt bar = 0;
        Long lines = 0;
        bool operator==(const LinkBarChoicesKey&) const = default;
    };
    const std::vector<LinkBarChoice>& LinkBarChoices() const;
    mutable std::vector<LinkBarChoice> mLinkBarChoices;
    mutable LinkBarChoicesKey mLinkBarChoicesKey;

public:
    // ---- end of link services ----

    // ---- Assignment services ----
    // The text cells of an assignment row of the Assignments page.
    enum AssignmentFieldID : Long {
        kAssignUnits = 2,
        kAssignFixedCost = 3,
        kAssignStandardRate = 4,
        kAssignOvertimeRate = 5,
        kAssignWork = 6,
        kAssignTotalCost = 7,
    };
    // Position 1..n: the bar's assignments; null outside.
    cAssignment* GetAssignment(Long pos) const;
    std::wstring GetAssignmentString(Long pos, AssignmentFieldID field) const;
    void SetAssignmentString(Long pos, AssignmentFieldID field, const std::wstring& text);
    std::wstring GetAssignmentTotalWork() const;
    void SetAssignmentContour(Long pos, Long contour) const;
    // The resource pop-up of a row: remove or none, new resource, people, then the resources.
    void FillWithRsrcs(VADIZ::cListViewItem& item) const;
    // 0 for the new-resource choice, the resource named, or -1.
    Long GetSelectedRsrcNum(const std::wstring& text) const;
    // Choice 1 removes, 2 makes a new resource, 3 makes resources from people, any other
    // assigns the resource.
    void SetAssignmentRsrc(Long pos, Long choice, Long resource);
    void DeleteAssign(Long pos);
    void ClearAssignments();
    // Opens the resource information editor on a new resource; its id, 0 for none.
    UInt CreateResource(const cStr* name);
    void DrawAssignmentAction(ZOV::DrawingContext& context, Long pos, const VADIZ::cRect& cell) const;
    void DoAssignmentAction(Long pos);
    // ---- end of assignment services ----

    // ---- Accessors for the pages ----
    cVPlnDB* GetDB() const { return mDB; }
    cSchedSRE* GetSRE() const { return mSRE; }
    cSchedSRpt* GetSRpt() const;
    cRsrcSRE* GetResourceEditor() const { return mResourceEditor; }
    cAssignDB* GetAssignDB() const { return mAssignDB; }
    UInt GetActivityID() const { return mActivityID; }
    UInt GetBarID() const { return mBarID; }
    Long GetActivityLine() const { return mActivityLine; }
    Long GetBarPosition() const { return mBarPosition; }
    const std::vector<Bar>& GetBars() const { return mBars; }
    const std::map<UInt, ActivityField>& GetActivityFields() const { return mActivityFields; }
    const std::map<UInt, BarField>& GetBarFields() const { return mBarFields; }
    bool IsConsolidationSummary() const { return mIsConsolidationSummary; }
    bool OpenOnBars() const { return mOpenOnBars; }
    bool OpenOnLinks() const { return mOpenOnLinks; }
    bool OpenOnAssignments() const { return mOpenOnAssignments; }
    // The dialog string, empty when there is none.
    std::wstring DialogString(Long index) const;
    // The dialog window the form runs in, or null.
    VADIZ::cDialogWindow* Window() const;
    // The document window's displayed view, invalidated after a change (may be null).
    void InvalidateMainUtil() const;

    cActivityInfo_ActivityTab* mActivityTab = nullptr;
    cActivityInfo_Activity_NotesTab* mActivityNotesTab = nullptr;
    cActivityInfo_Activity_ColumnsTab* mActivityColumnsTab = nullptr;
    cActivityInfo_BarsTab* mBarsTab = nullptr;
    cActivityInfo_Bars_TrackingTab* mTrackingTab = nullptr;
    cActivityInfo_Bars_ColumnsTab* mBarColumnsTab = nullptr;
    cActivityInfo_Bars_LinksTab* mLinksTab = nullptr;
    cActivityInfo_Bars_AssignmentsTab* mAssignmentsTab = nullptr;

private:
    void BuildFieldsCache(UInt file, std::map<UInt, ActivityField>& cache);
    // The display line of the bar's activity; 0 when it has none.
    Long BarLine() const;

    cUtil* mMainUtil = nullptr;
    cSchedSRE* mSRE = nullptr;
    cRsrcSRE* mResourceEditor = nullptr;
    cVPlnDB* mDB = nullptr;
    cAssignDB* mAssignDB = nullptr;
    UInt mActivityID = 0;
    UInt mBarID = 0;
    ULong mAssignmentPosition = 0;
    ULong mLinkPosition = 0;
    bool mOpenOnBars = false;
    bool mOpenOnLinks = false;
    bool mOpenOnAssignments = false;
    Long mActivityLine = 0;
    Long mBarPosition = 0;
    std::vector<Bar> mBars;
    std::map<UInt, ActivityField> mActivityFields;
    std::map<UInt, BarField> mBarFields;
    bool mIsConsolidationSummary = false;

    VADIZ::cTab* mTabControl = nullptr;
    VADIZ::cPushButton* mLastButton = nullptr;
    VADIZ::cPushButton* mNextButton = nullptr;
    VADIZ::cPushButton* mPrevButton = nullptr;
    VADIZ::cPushButton* mFirstButton = nullptr;
    VADIZ::cView* mTitleView = nullptr;
    VADIZ::cView* mActivityView = nullptr;
    VADIZ::cView* mBarsView = nullptr;
};
