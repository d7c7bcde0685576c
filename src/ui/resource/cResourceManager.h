// Finds a layout resource by kind and id, in the application's resources or, when asked, in
// loose XML files listed by an index that is rebuilt when a lookup fails, and reads it with
// the layout parser: dialogs, common views, popups, dialog strings and tips; and the help files.
#pragma once

#include <string>

#include "core/cTypes.h"

class cFileInfo;
class cStr;

namespace XML {
class CXMLObject;
}

namespace VADIZ {

class cCommonView;
class cDialogStrings;
class cDialogWindow;
class cPopupWindow;
class cResourceParser;
class cUIQwikTip;
class cView;
class IXMLResource;

class cResourceManager {
public:
    cResourceManager() = delete;

    // The kinds: the "type" of a resource document's root.
    static const std::wstring ResourceType_Dialog;
    static const std::wstring ResourceType_MainFrame;
    static const std::wstring ResourceType_DialogStrings;
    static const std::wstring ResourceType_CommonView;
    static const std::wstring ResourceType_Strings;
    static const std::wstring ResourceType_QwikTip;
    static const std::wstring ResourceType_Tool;
    static const std::wstring ResourceType_Popup;

    // Version written into a rebuilt index, and its root element.
    static const Long mVersion;
    static const std::wstring ResourceIndexTag;
    // True while a read takes loose files instead of the application's resources.
    static bool mReadFromFile;
    // The root of the index while it is being rebuilt; null otherwise.
    static XML::CXMLObject* mRootObject;

    // The object of resource (kind, id), owned by the caller; null when there is none.
    static IXMLResource* Read(cResourceParser& parser, Long id, const std::wstring& kind);
    // The dialog with its dialog strings (owned by the dialog), or null. Id 0 asks the user for
    // the id first (the prompt of cQueryAlert).
    static cDialogWindow* ReadDialog(Long id, bool fromFile);
    // The root view of the common view; its dialog strings go to owner, or to *strings (then the
    // caller's when there is no owner).
    static cView* ReadCommonView(Long id, cCommonView* owner, bool fromFile, cDialogStrings** strings);
    // Owned by the caller. Falls back on the program's string collections when there is no
    // "dialogstrings" layout resource of the id.
    static cDialogStrings* ReadDialogStrings(Long id);
    static cUIQwikTip* ReadQwikTip(Long id);
    // The popup, read with its dialog strings, which it does not keep.
    static cPopupWindow* ReadPopup(Long id);

    // 2000 to 2007 for the kinds above, in their order; 0 for any other word.
    static Int GetResourceTypeID(const std::wstring& kind);

    // The folder of the loose files, ending with "/"; empty when there is none.
    static std::wstring GetResPath();
    static std::wstring GetLocalizedResPath(const std::wstring& base, int language);
    // Full path of the loose file of (kind, id); rebuilds the index once when it is not listed.
    static std::wstring FindFile(Long id, const std::wstring& kind);
    static std::wstring FindFileHelper(Long id, const std::wstring& folder, const std::wstring& kind);
    static void RebuildIndex();
    // Throws the C string "cResourceManager::RebuildIndexHelper - aFileInfo is NULL" when a
    // source folder is missing. An index.xml that is not a resource index is never replaced.
    static void RebuildIndexHelper(const std::wstring& folder, const std::wstring& commonFolder,
                                   const std::wstring& localizedFolder);
    // The folder walk's callback for one file; always 0 (go on).
    static Long RebuildIndex_HK(cFileInfo* folder, cStr* name, bool isFolder, char* data);

    // The help file of a help index, from "index.xml" of the help folder. A listed path that is
    // absolute or climbs out of the help folder is refused (false, with a log line).
    static bool GetHelpFile(Long index, std::wstring& path);
    static bool LaunchHelpFile(Long index);
    // Opens the file with the desktop's default application; true when it was opened.
    static bool LaunchHelpFile(std::wstring path);
    // The help folder, without a final "/"; empty when it is not known.
    static std::wstring GetHelpFolder();

private:
    static bool FindHelpFile(Long index, std::wstring& path, const char* caller);
};

}  // namespace VADIZ
