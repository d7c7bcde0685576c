// The resource information editor (layout 5090): one resource at a time from a cache of its
// fields, with its Information, Work calendar and Other fields pages, and the First, Previous,
// Next and Last buttons that step through the resources. Nothing reaches the document until the
// cache is applied, on OK and before every move; applying checks the name, saves the resource's
// own calendar, asks how changed rates go to the assignments and recalculates. The OKs are not
// undoable commands.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cObj;
class cRsrcSRE;
class cRsrcSRpt;
class cStr;
class cVPlnDB;
class cWrkCal;
class cResourceInfoInformationTab;
class cResourceInfoWorkCalendarTab;
class cResourceInfoOtherFields;

namespace ZOV {
class DrawingContext;
}  // namespace ZOV

namespace VADIZ {
struct cRect;
class cDialogWindow;
class cPushButton;
class cTab;
class cView;
}  // namespace VADIZ

class cResourceInfo : public VADIZ::cPaneHelper {
public:
    enum DialogMode : Long { kInformation = 1, kWorkCalendar = 2, kOtherFields = 3 };
    enum : ULong {
        kLastButton = 10,
        kNextButton = 11,
        kPreviousButton = 12,
        kFirstButton = 13,
        kMainView = 1002,
        kTabControl = 1003,
        kInformationPage = 1004,
        kWorkCalendarPage = 1018,
        kOtherFieldsPage = 1021,
        kNameEdit = 1006,
        kStandardRateEdit = 1010,
        kFixedCostEdit = 1011,
        kOvertimeRateEdit = 1014,
    };
    static constexpr Long kLayout = 5090;
    // Resources-file fields with a role of their own here.
    enum : UInt {
        kNameFld = 2,
        kFixedCostFld = 4,
        kStandardRateFld = 5,
        kOvertimeRateFld = 6,
        kRowDataFld = 9,
        kOwnCalendarFld = 16,
        kBaseCalendarFld = 17,
        kInitialsFld = 88,
    };

    // The cached state of one resource field.
    struct Field {
        Field() = default;
        Field(const Field&) = delete;
        Field& operator=(const Field&) = delete;
        Field(Field&& other) noexcept;
        Field& operator=(Field&& other) noexcept;
        ~Field();

        std::wstring name;
        // Text and other plain fields hold CR LF line breaks here.
        std::wstring value;
        // The value when the cache was loaded: only a changed value is written back.
        std::wstring loaded;
        UInt fieldID = 0;
        cObj* object = nullptr;  // owned: the value of URL and picture fields
        // 1 text or notes, 2 number, 3 URL, 4 calculation, 5 flag, 6 picture, 7 any other.
        Long kind = 7;
        // 0 no choice list, 1 another list, 2 strings, 3 dates, 4 times.
        Long choiceKind = 0;
        std::map<Long, std::wstring> choices;
        bool listed = true;
        // The object was replaced or changed in the form: it is written back.
        bool objectChanged = false;
    };

    // The rate question's answers of the last apply for fixed cost, standard rate and overtime
    // rate (0 for a rate not changed); 1, 1, 1 when no form was shown. recordId: a resource, 0 to
    // make one, MaxUI for the first; afterwards the resource shown last (0 when a new one was
    // deleted on Cancel).
    static std::array<Long, 3> Show(cRsrcSRE* editor, cRsrcSRpt* report, UInt& recordId, bool deleteOnCancel,
                                    const cStr* name, DialogMode mode, const std::vector<Long>& records);
    // The form on screen, or null.
    static cResourceInfo* Shown();

    cResourceInfo(cRsrcSRE* editor, cRsrcSRpt* report, UInt recordId, bool deleteOnCancel, DialogMode mode,
                  const std::vector<Long>& records);
    ~cResourceInfo() override;

    VADIZ::cDialogWindow* Window() const;
    cVPlnDB* Document() const { return mDB; }
    cRsrcSRpt* Report() const { return mReport; }
    UInt RecordID() const { return mRecordId; }
    Long Line() const { return mLine; }
    bool IsNew() const { return mIsNew; }
    const std::map<UInt, Field>& Cache() const { return mFields; }
    std::array<Long, 3> Answers() const {
        return {mFixedCostAnswer, mStandardRateAnswer, mOvertimeRateAnswer};
    }

    // The cache by resources field id.
    std::wstring GetStringForField(UInt field) const;
    void SetStringForField(UInt field, const std::wstring& text);
    cObj* GetObjectForField(UInt field) const;
    void SetObjectForField(UInt field, const cObj* object);
    // By column id.
    void SetFieldValue(UInt column, const std::wstring& text);
    // The value stored in the document, as the field shows it.
    void ReadDBStringFromField(UInt field, std::wstring& out) const;

    // Composed values over the cache.
    std::wstring GetAddressBookFullName() const;
    std::wstring GetAddressBookBusinessAddress() const;
    std::wstring GetAddressBookHomeAddress() const;
    void GenerateAddressBookInitials();
    // The action cells of the Other fields list, by column id: notes, hyperlink and picture.
    void DrawActionCell(ZOV::DrawingContext& context, UInt column, const VADIZ::cRect& cell) const;
    void DoActionCell(UInt column);
    // Moves the cache entry at position from to position to (both from 0): the order in which
    // applying writes the fields and puts them first in the resources file.
    void MoveActionCell(Long from, Long to);
    // Column ids in the cache's order.
    const std::vector<UInt>& CacheOrder() const { return mOrder; }
    // A web address (fields 160 to 162) through the hyperlink properties.
    void EditURL(UInt field);

    // The suggestions of a combo box's field (3, 18, 90, 92).
    const std::vector<std::wstring>& ContentList(UInt field) const;

    void FirstRecord();
    void PrevRecord();
    void NextRecord();
    void LastRecord();
    bool CanGoForward() const;
    bool CanGoBackward() const;
    void SetID(UInt id);

    void GetCache();
    bool SetCache();

    cWrkCal*& CalendarCopy() { return mCalendarCopy; }
    // Shows the page (1 Information, 2 Work calendar, 3 Other fields) and focuses the pane.
    void ShowPage(Long tab, ULong focus);

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;
    bool HandleCancelButtonClick() override;

private:
    static Long FieldKind(Int type);
    void UpdateChoiceList(UInt field, std::vector<std::wstring>& list);
    Field* FieldOf(UInt field, const char* operation) const;
    void Changed();
    // The resource of a display line, or of a place in the record list.
    UInt LineRecord(Long line) const;
    Long RecordIndex() const;
    void SelectInEditor();
    bool NameRefused();

    cRsrcSRpt* mReport = nullptr;
    cRsrcSRE* mEditor = nullptr;
    cVPlnDB* mDB = nullptr;
    UInt mRecordId = 0;
    Long mLine = 0;
    std::array<std::vector<std::wstring>, 4> mContentLists;
    DialogMode mMode = kInformation;
    bool mDeleteOnCancel = false;
    bool mIsNew = false;
    std::vector<Long> mRecords;
    std::wstring mOldFixedCost;
    Long mFixedCostAnswer = 0;
    std::wstring mOldStandardRate;
    Long mStandardRateAnswer = 0;
    std::wstring mOldOvertimeRate;
    Long mOvertimeRateAnswer = 0;
    std::map<UInt, Field> mFields;
    std::vector<UInt> mOrder;
    std::map<UInt, UInt> mColumnOfField;
    cWrkCal* mCalendarCopy = nullptr;

public:
    cResourceInfoInformationTab* mInformationTab = nullptr;
    cResourceInfoWorkCalendarTab* mWorkCalendarTab = nullptr;
    cResourceInfoOtherFields* mOtherFieldsTab = nullptr;

private:
    VADIZ::cPushButton* mLastButton = nullptr;
    VADIZ::cPushButton* mNextButton = nullptr;
    VADIZ::cPushButton* mPreviousButton = nullptr;
    VADIZ::cPushButton* mFirstButton = nullptr;
    VADIZ::cTab* mTabs = nullptr;
    VADIZ::cView* mMainView = nullptr;
    friend class cResourceInfoTestAccess;
};
