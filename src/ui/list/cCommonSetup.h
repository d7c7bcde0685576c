// The setup-list panel (element "commonsetup", layout 10047): a list of named things of the
// owner with New, Edit, Duplicate and Delete. The panel knows nothing of the things listed; its
// owner answers for them through a callbacks object that it hands to the panel's controller.
#pragma once

#include <string>

#include "ui/panel/cCommonView.h"

class cStr;

namespace VADIZ {

class cListView;
class cPushButton;

class cCommonSetup : public cCommonView {
public:
    static constexpr Long kResourceID = 10047;

    static IXMLResource* CreateInstance() { return new cCommonSetup; }

    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    std::string GetXMLClass() const override { return "commonsetup"; }
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    // Titles the list's first column, then creates the panel; throws without the list.
    void Create() override;

    std::wstring mColumnTitle;
    Long mColumnTitleStringID = 0;
};

// What the owner answers for its things; rows count from 1.
class cCommonSetupHelperCallbacks {
public:
    virtual ~cCommonSetupHelperCallbacks() = default;
    virtual bool HandleNewButton() = 0;
    virtual bool HandleEditButton(Long row) = 0;
    virtual bool HandleDuplicateButton(Long row) = 0;
    virtual bool HandleDeleteButton(Long row) = 0;
    virtual void ShiftRow(Long from, Long to) = 0;
    virtual Long GetLineCount() = 0;
    virtual bool GetRowText(Long row, std::wstring& text) = 0;
    virtual bool IsCheckBoxChecked(Long row) = 0;
    virtual void SetCheckBoxChecked(Long row, bool checked) = 0;
    virtual bool IsCustomDrawChecked(Long row) = 0;
    virtual void SetCustomDrawChecked(Long row, bool checked) = 0;
    virtual bool IsOkToDelete(Long) { return true; }
    // The program's message box with two buttons; true when the user confirms.
    virtual bool HandleShowDeleteQwikBox(cStr* text, Long row);
};

class cCommonSetupHelper : public cCommonViewHelper {
public:
    enum : ULong { kList = 2003, kNew = 2004, kEdit = 2005, kDuplicate = 2006, kDelete = 2007 };
    // The start of the deletion question, in the panel's dialog strings.
    static constexpr Long kDeleteQuestion = 101;

    // What a panel shows before its owner installs its own callbacks.
    class cCommonSetupDefaultCallbacks : public cCommonSetupHelperCallbacks {
    public:
        bool HandleNewButton() override { return false; }
        bool HandleEditButton(Long) override { return false; }
        bool HandleDuplicateButton(Long) override { return false; }
        bool HandleDeleteButton(Long) override { return false; }
        void ShiftRow(Long, Long) override {}
        Long GetLineCount() override { return 1; }
        bool GetRowText(Long, std::wstring& text) override {
            text = L"Default Imp";
            return true;
        }
        bool IsCheckBoxChecked(Long) override { return false; }
        void SetCheckBoxChecked(Long, bool) override {}
        bool IsCustomDrawChecked(Long) override { return false; }
        void SetCustomDrawChecked(Long, bool) override {}
        bool HandleShowDeleteQwikBox(cStr*, Long) override { return false; }
        virtual bool HandleRowTextDoubleClick(Long) { return false; }
    };

    cCommonSetupHelper();
    ~cCommonSetupHelper() override;

    Long GetHelpIndex() override { return 0; }
    // Takes the callbacks (owned from here on); false for null, which keeps the current ones.
    // Throws while the list is not bound.
    bool SetCommonSetupImp(cCommonSetupHelperCallbacks* callbacks);
    cCommonSetupHelperCallbacks* GetCommonSetupImp() const { return mCallbacks; }

    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleListViewSetup(cListView* list, ULong id) override;
    bool HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) override;
    bool HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) override;
    bool HandleListViewDoubleClick(cListView* list, ULong id, cListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(cListView* list, ULong id) override;
    bool HandleListViewRowMove(cListView* list, ULong id, cDragDropNotify& move) override;
    bool HandleListViewItemDelete(cListView* list, ULong id, cListViewItem& item) override;
    bool HandlePushButtonClick(cPushButton* button, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

    cListView* mListView = nullptr;
    cPushButton* mNewButton = nullptr;
    cPushButton* mEditButton = nullptr;
    cPushButton* mCopyButton = nullptr;
    cPushButton* mDeleteButton = nullptr;

private:
    void UpdateButtons();
    void SelectFirst();
    // The question before deleting the row: string 101, then the row's name in quotes.
    bool AskToDelete(Long row);
    bool InDialogWithPanel(const char* caller) const;

    cCommonSetupHelperCallbacks* mCallbacks;
};

}  // namespace VADIZ
