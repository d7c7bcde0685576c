// New from Template (layout 2021): the templates and examples found in the program's data
// folders, by category (the folder holding them), on two tab pages; the file chosen becomes a new
// untitled document after the template options.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cFileInfo;
class cStr;

namespace VADIZ {
class cListView;
class cPopUpMenu;
class cPushButton;
class cStaticText;
class cTab;
class cView;
}  // namespace VADIZ

class cNewFileTemplatesTab;
class cNewFileExamplesTab;

class cNewFile : public VADIZ::cPaneHelper {
public:
    enum DialogMode : Long { kTemplatesMode = 0, kExamplesMode = 1 };
    // Show's results: nothing made, OK on the Templates tab, OK on the Examples tab.
    enum : Long { kNothing = 1, kTemplateChosen = 2, kExampleChosen = 3 };
    static constexpr Long kLayout = 2021;
    enum : ULong { kTab = 1003, kTemplatesPage = 1006, kExamplesPage = 1009 };
    // Dialog strings: the folder names, the category of files directly in a folder, the
    // all-category and the template extension.
    enum : Long {
        kTemplatesFolder = 20000,
        kExamplesFolder = 20001,
        kTopCategory = 20002,
        kAllCategory = 20003,
        kTemplateExtension = 20004
    };

    struct FilePath {
        std::wstring mName;
        std::wstring mPath;
        bool operator<(const FilePath& other) const { return mName < other.mName; }
    };
    // The all-category first, then the others in code order.
    struct FileMapCompare {
        bool operator()(const std::wstring& a, const std::wstring& b) const;
    };
    using FileMap = std::map<std::wstring, std::vector<FilePath>, FileMapCompare>;

    static Long Show(DialogMode mode);
    // The dialog on screen, or null.
    static cNewFile* Shown();

    explicit cNewFile(DialogMode mode);
    ~cNewFile() override;

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleApplyButtonClick() override;

    std::wstring GetTemplateName(const std::wstring& category, Long index) const;
    std::wstring GetTemplatePath(const std::wstring& category, Long index) const;
    std::wstring GetExampleName(const std::wstring& category, Long index) const;
    std::wstring GetExamplePath(const std::wstring& category, Long index) const;
    Long TemplateCount(const std::wstring& category) const;
    Long ExampleCount(const std::wstring& category) const;
    void GetTemplateCatagories(VADIZ::cPopUpMenu* popup) const;
    void GetExampleCatagories(VADIZ::cPopUpMenu* popup) const;

    void BuildTemplateList();
    void BuildExampleList();
    // The walk's callbacks; data is the cNewFile. Always 0, so the walk goes on.
    static Long BuildTemplateList_HK(cFileInfo* folder, cStr* name, bool isFolder, char* data);
    static Long BuildExampleList_HK(cFileInfo* folder, cStr* name, bool isFolder, char* data);

    // Takes the file (owned), releasing the one chosen before.
    void SetChosenFile(cFileInfo* file);
    cFileInfo* ChosenFile() const { return mChosenFile; }
    Long Result() const { return mResult; }
    const FileMap& TemplateMap() const { return mTemplateMap; }
    const FileMap& ExampleMap() const { return mExampleMap; }
    cNewFileTemplatesTab* TemplatesTab() const { return mTemplatesTab; }
    cNewFileExamplesTab* ExamplesTab() const { return mExamplesTab; }
    // Presses OK, as a double click or a chosen file does.
    void PressOk();

    static std::wstring mAllCatagoryString;

private:
    friend class cNewFileTemplatesTab;
    friend class cNewFileExamplesTab;

    void BuildList(FileMap& map, const std::vector<Int>& folders, bool templates);
    void AddFile(FileMap& map, const std::wstring& folderName, cFileInfo* folder, const cStr& name);

    Long mResult = kNothing;
    cFileInfo* mChosenFile = nullptr;
    FileMap mTemplateMap;
    FileMap mExampleMap;
    DialogMode mDialogMode;
    cNewFileTemplatesTab* mTemplatesTab = nullptr;
    cNewFileExamplesTab* mExamplesTab = nullptr;
    VADIZ::cTab* mTab = nullptr;
    VADIZ::cView* mTemplatesView = nullptr;
    VADIZ::cView* mExamplesView = nullptr;
    // The texts of the dialog strings, read at set-up; the walk skips every file without them.
    bool mHasStrings = false;
    std::wstring mTemplatesFolderName, mExamplesFolderName, mTopCategory, mExtension;
};

// The Templates page: the category pop-up over the list, Browse and the web button.
class cNewFileTemplatesTab : public VADIZ::cPaneHelper {
public:
    enum : ULong { kList = 1007, kBrowse = 1008, kWeb = 1014, kCategoryPopUp = 1111 };
    // The web page of more templates: string collection 503, item 15.
    static constexpr Long kWebAddresses = 503;
    static constexpr Long kWebAddress = 15;

    explicit cNewFileTemplatesTab(cNewFile* owner) : mOwner(owner) {}

    Long GetHelpIndex() override { return mOwner ? mOwner->GetHelpIndex() : cNewFile::kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    std::wstring GetCurrentCatagory() const;
    // A new file info of the selected row (the caller owns it); null without one.
    cFileInfo* GetFileInfo() const;
    Long Category() const { return mCategory; }

private:
    Long mCategory = 1;
    cNewFile* mOwner;
    VADIZ::cListView* mList = nullptr;
    VADIZ::cPushButton* mBrowseButton = nullptr;
    VADIZ::cPushButton* mWebButton = nullptr;
    VADIZ::cPopUpMenu* mCategoryPopUp = nullptr;
};

// The Examples page: the category pop-up over the list, the caption and the web button.
class cNewFileExamplesTab : public VADIZ::cPaneHelper {
public:
    enum : ULong { kList = 1010, kCategoryPopUp = 1011, kCaption = 1012, kWeb = 1015 };
    // The web page of more examples: string collection 503, item 16.
    static constexpr Long kWebAddresses = 503;
    static constexpr Long kWebAddress = 16;

    explicit cNewFileExamplesTab(cNewFile* owner) : mOwner(owner) {}

    Long GetHelpIndex() override { return mOwner ? mOwner->GetHelpIndex() : cNewFile::kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    std::wstring GetCurrentCatagory() const;
    cFileInfo* GetFileInfo() const;
    Long Category() const { return mCategory; }

private:
    Long mCategory = 1;
    cNewFile* mOwner;
    VADIZ::cListView* mList = nullptr;
    VADIZ::cPopUpMenu* mCategoryPopUp = nullptr;
    VADIZ::cPushButton* mWebButton = nullptr;
    VADIZ::cStaticText* mCaption = nullptr;
};
