// The schedule application's one application object: it opens the resources, starts the
// libraries and the application in their order, runs the event loop with its heartbeat, makes
// stored objects from their type tags, keeps the clipboard kinds, the application preferences
// and the facts of the system, and owns the update checker.
#pragma once

#include <memory>
#include <string>

#include "core/app/cUApp.h"
#include "platform/layer/TApplication.h"

namespace plat {
class Window;
struct TimerRecord;
}  // namespace plat

namespace ZOV {
class cImage;
}

struct FSSpec;
class IUndoWindow;
class TXTimer;
class UpdateChecker;
class cDB;
class cStr;
class cTE;
class cUtil;

// The libraries' own start-up (type registrations and host installers) and shut-down, which
// the program hands to the application object; it runs before the application's steps.
class ILibraryStartup {
public:
    virtual ~ILibraryStartup() = default;
    // False when the resources cannot be found.
    virtual bool Startup(cUApp* app) = 0;
    virtual void Shutdown() = 0;
};

// The application's resource file, opened before the menu bar is read from it.
class cVPlnAppResourceFile {
protected:
    // Installs the resource index of the data folder on the application; shows the (500, 57) box
    // and throws the code '!Res' without one, the (500, 59) box and rethrows without the
    // signature entry.
    explicit cVPlnAppResourceFile(cUApp* app);
    void LoadResourceFiles(cUApp* app);

    // 0 when the resource index is open (it stands for the application's resource file).
    Int mAppResFile = -1;
    Int mHomeResFile = -1;
};

struct SystemInfo {
    std::string login, os, language, fullUserName, computerName;
};

class cVPlnApp : public cUApp, protected cVPlnAppResourceFile, public TApplication {
public:
    // The application object's type tag; it is never stored.
    static constexpr Int kObjectType = 500;
    // The application's creator code, whose entry of id 0 marks the resource index as its own.
    static constexpr ULong kCreator = FOUR_CC("VRLA");

    explicit cVPlnApp(ILibraryStartup* libraries = nullptr);
    ~cVPlnApp() override;

    // wUApp as the schedule application, or null.
    static cVPlnApp* Get();

    // ---- Start-up (cVPlnApp.cpp) ----
    // The libraries, then the application's steps; false stops the program.
    virtual bool UApp_Init(const char* firstArgument);
    virtual bool UApp_Init_Contents(const char* firstArgument);
    virtual void UApp_Init_Scrap();
    // There is no setup applet: the per-user folders are made in-process.
    virtual bool UApp_NeedsLaunchSetupBasedOnAppNameAndOtherExistingAppOrFolder() { return false; }
    // Makes the per-user folders; false when one cannot be made.
    virtual bool UApp_Make_UserFolders();
    void InstallEventHandlers();
    void UApp_Init_Bugs();
    void Run() override;
    // Every start-up step is named here as it begins; with the debug log on its time is written.
    virtual void UApp_Note_Step(const char* step);

    // ---- Events and quitting ----
    // The heartbeat's tick, the populate request of a menu and the cursor change of a window;
    // the rest goes to the base (cVPlnApp_Commands.cpp).
    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    // ---- Quitting (quit/cVPlnApp_Quit.cpp) ----
    // The quit request: validate asks about changed documents, force makes it one that Cancel
    // does not stop. True when the event loop was told to end; false when the quit was refused
    // or cancelled, or goes on as the document windows close one after another.
    virtual bool UApp_Exit(bool validate, bool quit, bool force);
    // The quit with a saving option ('yes ', 'no  ', 'ask '), kept while the quit goes on.
    void UApp_Quit_With_Option(ULong saveOption);
    // Writes the cached hover-box customisations when quitting, then the last step.
    virtual bool UApp_OkToFinishQuitting(bool validate, bool quit);
    // The last step of every quit: when quit, the event loop is told to end (true).
    bool UApp_Base_Exit(bool validate, bool quit, bool force);
    // A document window finished closing while windows are closed for a quit: the next one is
    // closed, and the quit finishes once none is left. False while a window still asks.
    bool UApp_Continue_Quit();
    // The user stopped a close that a quit asked for (Cancel in the ask-save sheet or in its save
    // panel): the quit ends, with its saving option. A forced quit goes on.
    void UApp_Cancel_Quit();
    // After a document window closed: with no window of the program left open, the program
    // ends through the quit, as long as the event loop runs as the program's (Run).
    void UApp_Quit_If_No_Window_Left();
    // The welcome window was closed: once its modal run has ended and the program's loop runs,
    // the program ends when no window of it is left open, as after the last document window.
    void UApp_Quit_Later_If_No_Window_Left();
    // When the front modal window is one a quit closes (the welcome window or the update
    // dialog, which hold nothing to save), closes it; true then.
    static bool UApp_Close_Modal_For_Quit();
    // A modal window other than those waits in front for its answer: a quit is refused now.
    static bool UApp_Quit_Waits_For_Modal();
    bool mQuitting = false;
    bool mClosingForQuit = false;
    bool mForceQuit = false;
    bool mDiscardChanges = false;
    bool mScriptedClose = false;
    ULong mSaveOption = 0;
    // True while Run runs the program's event loop.
    bool mRunningProgramLoop = false;
    // A quit that closed a modal window, carried out once its modal run has ended.
    struct rQuitAfterModal {
        bool validate = true;
        bool force = false;
        ULong saveOption = 0;
    };
    rQuitAfterModal mQuitAfterModal;
    plat::TimerRecord* mQuitAfterModalTimer = nullptr;
    // The check for a window left, after the welcome window closed (timer, or at Run's start).
    plat::TimerRecord* mNoWindowLeftTimer = nullptr;
    bool mNoWindowLeftAtRun = false;
    // True once the event loop has ended; remote calls from workers then fail at once.
    static bool UApp_LoopEnded();

    // ---- Application events and the start-up choice (launch/cVPlnApp_AppleEvents.cpp) ----
    // 'oapp' runs the start-up choice, 'rapp' makes a new document when no document window is
    // shown, 'odoc' and 'pdoc' open or print their files, 'quit' quits with its saving option
    // (answering -1708 for 'no  '); any other event is answered with -1708.
    plat::OSStatus HandleAppleEvent(const plat::AppleEvent& event, plat::AEDesc* reply) override;
    // Opens, imports or prints the event's files in turn; a file that fails is passed over. For
    // 'pdoc' each schedule document prints into a PDF file (the event's output, else beside the
    // document with the extension ".pdf"), and one opened for it is closed again; the reply
    // carries the run's status (0 all printed, 3 when a file could not be opened or printed, 2
    // when an output would replace one of the files), and each file that failed is named on the
    // standard error stream. An error only when the list itself cannot be read.
    virtual plat::OSStatus HandleOpenPrintAppleEvent(const plat::AppleEvent& event, plat::AEDesc* reply,
                                                     ULong eventID, bool dialog);
    // The start-up choice of the flags word: the first of 0x4000 a new document, 0x0020 the most
    // recent file, 0x2000 the open panel, 0x1000 the welcome window.
    virtual void UApp_Execute_UserStartup();
    // Set while a print run closes what it opened: the program does not end with its last window.
    bool mClosingAfterPrint = false;

    // ---- Command entry (cVPlnApp_Commands.cpp) ----
    // Menu commands run on the current command handler with their item's reference value, the
    // recent-file items ('ORF' and the position) open their file; key and toolbar commands run
    // with none. 0 when a handler took the command, else -9874.
    plat::OSStatus HandleCommand(plat::EventHandlerCallRef callRef,
                                 const plat::HICommandExtended& command) override;
    // Enables and marks the menu item as the current command handler says; -9874, the item
    // unchanged, when no handler answers and for a request that is not from a menu.
    plat::OSStatus UpdateCommandStatus(plat::EventHandlerCallRef callRef,
                                       const plat::HICommandExtended& command) override;
    // Binds the action name to the command for the application delegate.
    static void registerCocoaCommand(const std::string& selector, ULong id);
    // Fills the menu when it is one of the shared dynamic menus; true in every case.
    virtual bool HandleMenuPopulate(plat::MenuRef menu, ULong context, ULong command);
    // Hover boxes off and the arrow cursor; true.
    virtual bool HandleCursorChange(plat::Window* window, const plat::HIPoint& where, ULong modifiers);
    void Deactivated() override;

    // ---- Stored-object factory (cVPlnApp_Factory.cpp) ----
    cObj* UApp_Obj_From_ObjType(cRWBf* stream, Int tag) override;

    // ---- Application preferences (cVPlnApp_Preferences.cpp) ----
    void VPlnApp_Init_Preferences();
    // False when a record could not be written (the values in memory stay).
    bool VPlnApp_Update_Preferences(bool write);
    UInt mAppFlags = 0;
    // Bits of mAppFlags: the preferences' choice that stops the user resizing report columns
    // and rows (set and cleared together).
    static constexpr UInt kAppFlagNoColumnResize = 0x0080, kAppFlagNoRowResize = 0x0100;
    bool mPrefOptionA = false;
    bool mFitColumnsAfterImport = false;
    Int mAdditionalSaveMode = 0;
    Int mAdditionalSaveFormat = 0;
    Int mRsrcAllocDrawMode = 0;

    // ---- Heartbeat (heartbeat/cVPlnApp_Heartbeat.cpp) ----
    void timedActivity();
    virtual void thricePerSecondActivity();
    virtual void twelveTimesPerSecondActivity();
    void UApp_Idle_TE();
    // The glow phase, in [0, 2 pi).
    static double circularCounter();
    static Long TimerFireCounter();
    virtual void UApp_Background_Task();
    void UApp_AutoSave_Pass();
    // Ticks (1/60 s) of the autosave clock; 0 before it runs.
    ULong mLastAutoSaveTicks = 0;
    ULong mNextAutoSaveTicks = 0;
    TXTimer* UApp_Timer() const { return mTimer.get(); }

    // ---- System information and versions (cVPlnApp_SystemInfo.cpp) ----
    static void initSystemInfo();
    static const SystemInfo& getSystemInfo();
    static void UApp_Get_User_Name(std::string& out, bool shortName);
    static void UApp_Get_Computer_Name(std::string& out, bool unused = false);
    // Kind 0 major, 1 minor, 2 maintenance, 100 combined; -1 for any other kind.
    static void UApp_Get_OSVer(Int kind, Long* out);
    // Kind 1 the system's name, 2 its version, 4 a free-memory text, 5 a fixed text.
    static void UApp_Get_OSInfo_Str(Int kind, cStr* out);
    // This system is never the other platform's: false.
    static bool Is_RunningOnMacOSX_xxx_OrBetter(Int n);
    static std::string getLanguageString();
    static UInt UApp_GetMajorVersion();
    static UInt UApp_GetMinorVersion();
    // The parts of a version text, by the rules of the two above.
    static UInt MajorVersionOf(const cStr& text);
    static UInt MinorVersionOf(const cStr& text);
    static void UApp_Get_Version_Str(cStr* out);
    static void UApp_Dump_wVersion(cRWBf* stream);
    static Long UApp_Checksum_Version() { return 10; }
    // Forgets the cached system facts (tests that change them).
    static void UApp_Forget_SystemInfo();

    // ---- Resources, bundle files and icons (resources/cVPlnApp_Resources.cpp) ----
    // The whole resource file of that name in the data folder's resources (or one of its
    // direct subfolders), as a heap block the caller frees; null when there is none.
    static char* UApp_GetResource_From_FilePath(const std::string& name);
    // The process's name, read once.
    static void UApp_Build_Appl_ExeName(std::string* out);
    // The running program's folder ending with "/", with a name appended; an empty name
    // receives the application's name and the path stays the folder.
    static void UApp_Build_Appl_FileName(std::string* name, std::string& path);
    // The program's own file specification, or with a name that of the item of that name in its
    // folder (at most 255 characters of it); 0, or the error.
    static Int UApp_Build_Appl_FSSpec(const cStr* name, FSSpec* out);
    // The running process of a creator code and, unless 0, a type code. The desktop keeps no
    // such codes: only this program is known by its own ('VRLA', type 0 or 'APPL'). 0 with its
    // process id, else procNotFound (-600) with 0.
    static Int FindRunningProcess(ULong creator, ULong type, Long* process);
    // The resource file of a name made this program's icon, in place of the one before; its
    // path, empty when there is no such file.
    static std::string GetResourceImageIconRef(const std::string& name);
    // The path of the icon made by the last GetResourceImageIconRef; empty when none.
    static const std::string& RegisteredApplicationIcon();
    // The image of the resource file of a name, which the caller releases; null when none.
    static ZOV::cImage* GetResourceCGImageRef(const std::string& name);
    // Moves the rectangle into the usable area of its display; the margin applies at the left
    // and the top only, and wins when the rectangle does not fit.
    static void UApp_VDate_Wnd_Rect(Rect* r, Int margin, bool atMouse);
    // Registers the toolbar icon set once: the PNG files of the resources' "toolbar" folder whose
    // names end with five digits before ".png". True once registered.
    static bool RegisterIcons();
    // The file of a registered icon number.
    static bool GetRegisteredIcon(ULong iconNumber, std::string* path);
    // Forgets the registration (tests that change the data folder).
    static void UApp_Forget_Icons();
    // Asks the desktop's file manager to show the file; without one its folder is opened.
    static bool RevealFileInFinder(const std::string& path, bool bringToFront);
    // Whether the item of a name (string (817, index), NilI: the path given) exists in the shared
    // data folder, else beside the program; path receives where, when it was empty.
    static bool UApp_Launch_FileOrFolder_Exists(Int nameIndex, std::string& path);
    // Opens the item; true when it does not exist.
    static bool UApp_Launch_FileOrFolder(Int nameIndex);
    static bool UApp_Launch_FileOrFolder(const std::string& path);
    static void UApp_OpenSharedApplicationSupportFolderOrFile(const std::string* relativePath);

    // ---- Text-editing and undo hooks (app/cVPlnApp_TextHooks.cpp) ----
    // Drops the current undoable command.
    void UApp_Disp_Undo();
    // Before a key changes the edited text: opens a typing step unless one is open for CurTE.
    void UApp_TE_Key(cTE* editor);
    // A click in the editor: the next key opens a new typing step.
    void UApp_TE_Mouse(cTE* editor);
    // The typing alert for the editor's last refusal (error: its validation result).
    void UApp_TE_Report_TEErrCd(cTE* editor, Int error);
    // Today's date or the current time in place of the edited selection, as one undoable step,
    // when the edited view allows it.
    void UApp_Paste_CurDate();
    void UApp_Paste_CurTime();
    // Drops the current command when it belongs to the window being hidden.
    void UApp_Hide_Wnd(IUndoWindow* window);
    bool UApp_Enter_Util_Sel(cUtil*) { return true; }
    // Drops the current command when it belongs to the view and does not keep on selection changes.
    void UApp_Undo_Util_Sel(cUtil* view);

    // ---- Update check ----
    // Creates the checker with the service address and the request fields; no network work.
    static void initUpdateChecker();
    // The checker with a fresh "ip" field; throws when there is none.
    static UpdateChecker* getUpdateChecker();
    // Ends the checker's worker at once (quit).
    static void UApp_Stop_UpdateChecker();
    static void UApp_Dispose_UpdateChecker();
    static UpdateChecker* s_updateChecker;

private:
    ILibraryStartup* mLibraries;
    std::unique_ptr<TXTimer> mTimer;
    bool mLibrariesStarted = false;
    double mStartTime = 0;
};
