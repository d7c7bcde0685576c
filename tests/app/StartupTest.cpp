/*
 * Starts and stops the program in a private home and checks what a start leaves behind: registered
 * layout elements and stored classes, installed hosts, settings records, usable date and formula
 * texts, and a log without faults. The tests on the fixture pair Vantrel_Startup on a local cUApp
 * with Vantrel_Shutdown, because the hosts and settings they look at are reached through
 * process-wide functions and variables that hold the program's state only in between. One test
 * runs nothing and reads the start-up's source text instead. The host tables further down are data
 * for a single test, which calls their probes while the program is up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PrivateHome.h"
#include "app/Startup.h"
#include "core/app/IAppResources.h"
#include "core/app/IPromptHost.h"
#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/clip/UScrap.h"
#include "core/color/cZOVColor.h"
#include "core/crypt/cCryptAES.h"
#include "core/date/IDateEngineHost.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/IStrFileAccessHost.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "core/undo/IUndoTextEditor.h"
#include "database/buffer/cLRBf.h"
#include "database/db/cDB.h"
#include "database/formula/IFormulaWrkCalHost.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculation.h"
#include "database/formula/cDBRecalcValsStatMeter.h"
#include "database/host/IChoicLstBuilderHost.h"
#include "database/host/IDBShellHost.h"
#include "database/hyperlink/IHyperlinkHost.h"
#include "database/objfield/IPictureHost.h"
#include "dialogs/cScheduleDialogsDispatcher.h"
#include "dialogs/cShellDialogsDispatcher.h"
#include "dialogs/cTextExchangeDialogs.h"
#include "dialogs/format/cDialogsControlGraphics.h"
#include "document/IAutoSettingsHost.h"
#include "document/IBuiltInContentHost.h"
#include "document/IDocConversionHost.h"
#include "document/IDocFilePkgHost.h"
#include "document/IDocPropertiesHost.h"
#include "document/IDocumentCloseHost.h"
#include "document/IDocumentWindowHost.h"
#include "document/IResourceRowHost.h"
#include "document/IViewModelHost.h"
#include "document/consolidation/IConsolidationHost.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "exchange/IImportHost.h"
#include "exchange/mindmap/IMindMapOptionsHost.h"
#include "exchange/publish/IEnterPasswordHost.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/image/cImage.h"
#include "package/builtin/IQwikStepHost.h"
#include "package/settings/cAutoSave.h"
#include "package/templates/TemplateClearing.h"
#include "package/templates/cTemplateOptions.h"
#include "platform/core/HIObject.h"
#include "platform/core/Panels.h"
#include "platform/layer/IBarStyleSampleHost.h"
#include "platform/layer/TRezuzuveView.h"
#include "platform/layer/TSimpleView.h"
#include "platform/layer/TUtilView.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "platform/layer/cMacCheckBox.h"
#include "platform/layer/cMacComboBox.h"
#include "platform/layer/cMacCustomControl.h"
#include "platform/layer/cMacEditText.h"
#include "platform/layer/cMacListView.h"
#include "platform/layer/cMacPopUpMenu.h"
#include "platform/layer/cMacPushButton.h"
#include "platform/layer/cMacRadioButton.h"
#include "platform/layer/cMacSeparator.h"
#include "platform/layer/cMacStaticText.h"
#include "platform/layer/cMacSystemGroupBox.h"
#include "platform/layer/cMacTab.h"
#include "platform/layer/cMacUpDown.h"
#include "scripting/macro/IMacroExchangeHost.h"
#include "shell/alerts/cShellPromptHost.h"
#include "shell/command/IDocumentExchangeHost.h"
#include "shell/command/ShellHyperlinkHost.h"
#include "shell/file/CloseDocuments.h"
#include "shell/heartbeat/IShellWindowsHost.h"
#include "shell/launch/IScriptingHandlersHost.h"
#include "shell/window/DBShellHost.h"
#include "shell/window/ShellWindowHosts.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IFileDialogHost.h"
#include "storage/pkg/IForeignFileHost.h"
#include "storage/pkg/ISaveSheetHost.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/recent/cRFileMgr.h"
#include "support/TempDir.h"
#include "ui/control/cArrowPopUp.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cSpinBox.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/font/cFontTbl.h"
#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/host/IRezuzuveWindowHost.h"
#include "viewengine/hover/cZepCustom.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/scroll/IScrollBarControl.h"
#include "viewengine/spell/ISpellingDialogHost.h"
#include "viewengine/text/cChoicLst.h"
#include "viewengine/track/ITrackPanelHost.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/exchange/ITextExchangeHost.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/fonts/IFontNameHost.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/graph/IResourceUsageHistogramHost.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/summary/ISummaryEditor.h"
#include "viewmodel/summary/ITimePerSumFormatHost.h"
#include "viewmodel/vplan/IScheduleRowsHosts.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/command/ICalendarDialogs.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/resource/edit/IResourceEditHost.h"
#include "views/resource/line/IRsrcAllocDisplayHost.h"
#include "views/resource/line/cRsrcDataScale.h"
#include "views/resource/line/cRsrcDataScrl.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/row/cRsrcDataFld.h"
#include "views/resource/scale/cHourUsgScale.h"
#include "views/resource/scale/cPerUsgScale.h"
#include "views/schedule/ISREPrintPreviewMaker.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/InstallScheduleViewHosts.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/find/cFindParams.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/hover/cVPlnZepCustomMgr.h"
#include "views/schedule/menus/IContextMenuHelpHost.h"
#include "views/schedule/menus/IResourceUsageMenuHost.h"

namespace {

// Str_Get_UTF8string fills the string it is given; returning it by value lets gtest compare the
// text and print it on a failure.
std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The time marks sit in fixed char16_t fields that may be padded with spaces. Dropping the spaces
// lets a padded mark still compare equal to a plain one such as "AM".
std::string Trimmed(const char16_t* field) {
    cStr s(field);
    s.Str_Trim_Char(' ');
    return Utf8(s);
}

// Texts of the debug log that report a fault.
const char* const kErrorTexts[] = {"Invalid",        "not found",       "refused", "malformed",
                                   "READ_AppData()", "WRITE_AppData()", "rror"};

// The program's own start-up, in a private home with the tree's resources as the data folder.
class StartupTest : public testing::Test {
protected:
    // The locale is fixed because the time marks and the clock derived at a first start depend on
    // it, and the tests expect AM, PM and a 24-hour clock on any machine. The old value is copied
    // into a string before it is replaced, as the pointer from getenv need not survive setenv.
    void SetUp() override {
        mHome = apptest::EnterPrivateHome("vantrel-startup");
        const char* lc = std::getenv("LC_ALL");
        mSavedLocale = lc ? lc : "";
        mHadLocale = lc != nullptr;
        ::setenv("LC_ALL", "C.UTF-8", 1);
    }
    // Puts the process back as it was, since other tests may share it. A variable that was unset
    // is unset again, not set to an empty text, which a program can tell apart.
    void TearDown() override {
        if (mHadLocale)
            ::setenv("LC_ALL", mSavedLocale.c_str(), 1);
        else
            ::unsetenv("LC_ALL");
        std::filesystem::remove_all(mHome);
    }

    // The record with the date and time settings. It is absent in a new home and appears during
    // the first start, so its existence shows that this step of the start-up was reached.
    std::filesystem::path DateSettingsFile() const {
        return mHome / "vantrel-schedule" / "international-1010.dat";
    }

    // Looks for the fault texts anywhere in a line, with case counting: "rror" catches both
    // "Error" and "error", while "Invalid" needs its capital. A line holding two of the texts is
    // reported twice. A new kind of fault message goes unnoticed until its wording is added to the
    // list.
    static void ExpectQuiet(const cBugCapture& log) {
        for (const std::string& line : log.lines())
            for (const char* text : kErrorTexts) EXPECT_EQ(line.find(text), std::string::npos) << line;
    }

    // Set by SetUp and deleted with its contents by TearDown, so files a test writes below it need
    // no cleaning up.
    std::filesystem::path mHome;
    // Meaningful only while mHadLocale is true; an empty text here may stand for an unset variable
    // as well as for an empty one.
    std::string mSavedLocale;
    bool mHadLocale = false;
};

// The shortest full cycle. Besides the returned flag it checks that the shutdown comes back, on an
// application that has opened no document.
TEST_F(StartupTest, TheLibrariesComeUpAndGoDown) {
    cUApp app;
    EXPECT_TRUE(Vantrel_Startup(&app));
    Vantrel_Shutdown();
}

// Every library's entries of the start-up, its stored classes and its hosts, are called by the
// start-up, those that are empty so far too (exchange): a library that gains its first stored
// class or host is wired already.
TEST(StartupEntries, EveryLibrarysEntriesAreCalled) {
    // The path is compiled in, so the test needs the source tree in place when it runs, not just
    // when it is built.
    const std::filesystem::path src = std::filesystem::path(VANTREL_SOURCE_DIR) / "src";
    std::ifstream in(src / "app" / "Startup.cpp");
    const std::string startup((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as an empty text; stopping here gives one clear
    // failure instead of one for each search below.
    ASSERT_FALSE(startup.empty());
    // The scan below only judges headers it finds, so a header that vanished would pass it
    // unnoticed. The entries listed here must exist by name for that reason.
    struct Entry {
        const char* lib;
        const char* name;
    } expected[] = {
        {"exchange", "RegisterExchangeObjTypes"},
        {"exchange", "InstallExchangeHosts"},
    };
    for (const Entry& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(std::filesystem::exists(src / e.lib / (std::string(e.name) + ".h")));
    }
    // Looks at the direct subfolders of src and at the files directly inside them, without going
    // deeper. The order of a directory walk is unspecified, which does no harm because each header
    // is judged on its own.
    for (const auto& lib : std::filesystem::directory_iterator(src)) {
        if (!lib.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(lib.path())) {
            const std::string name = file.path().stem().string();
            // A name counts when something stands between prefix and suffix: Register and ObjTypes
            // take 16 letters, Install and Hosts take 12. InstallExchangeHosts has 20 and counts,
            // a bare InstallHosts has exactly 12 and does not. The size is tested before the
            // compare, which keeps the subtraction in its position from going below zero.
            const bool entry =
                file.path().extension() == ".h" && ((name.rfind("Register", 0) == 0 && name.size() > 16 &&
                                                     name.compare(name.size() - 8, 8, "ObjTypes") == 0) ||
                                                    (name.rfind("Install", 0) == 0 && name.size() > 12 &&
                                                     name.compare(name.size() - 5, 5, "Hosts") == 0));
            if (!entry) continue;
            SCOPED_TRACE(file.path().string());
            // The include has to be spelled with the library's folder, as in
            // exchange/RegisterExchangeObjTypes.h; a shorter path that the compiler would also
            // accept fails here.
            EXPECT_NE(startup.find("#include \"" + lib.path().filename().string() + "/" + name + ".h\""),
                      std::string::npos);
            // The call is matched as text: four spaces, the name, empty parentheses and a
            // semicolon. Deeper indentation still matches, but a call that passes arguments would
            // not, so entries have to stay free of parameters.
            EXPECT_NE(startup.find("    " + name + "();"), std::string::npos);
        }
    }
}

// The layout elements of the dialog toolkit are registered by the start-up itself.
TEST_F(StartupTest, RegistersTheLayoutElements) {
    cUApp app;
    EXPECT_TRUE(Vantrel_Startup(&app));
    // These are the element names a layout resource uses, so renaming one in the program without
    // changing the resources breaks the layouts. The expectations carry on after a miss, and the
    // trace names the element concerned.
    for (const char* name :
         {"view", "dialog", "popup", "tool", "pushbutton", "seperator", "checkbox", "radiobutton",
          "controlgroup", "statictext", "groupbox", "systemgroupbox", "customgroupbox", "customcontrol",
          "tab", "updown", "popupmenu", "spinbox", "edittext", "dialogstrings", "stringcollection", "string",
          "qwiktip", "combobox", "colorpopup", "patternpopup", "linesizepopup", "barpopup", "arrowpopup",
          // The date/time field and its panels.
          "datetime", "calendar", "clock",
          // The list view, the work-calendar control and popup, and the polygon editor.
          "listview", "workcalendar", "workcalendarpopup", "polygoneditor"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(VADIZ::cResourceParser::IsRegistered(name));
    }
    // The reusable panels.
    for (const char* name : {"commonborder", "commonlink", "textattributes", "commonsetup", "range",
                             "gridline", "dateline", "wrkcal"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(VADIZ::cResourceParser::IsRegistered(name));
    }
    // The element is known as "seperator", as in the list above. The usual spelling is no alias
    // for it, and a layout that uses it would name an unknown element.
    EXPECT_FALSE(VADIZ::cResourceParser::IsRegistered("separator"));
    // The work-calendar panel's clipboard kinds.
    EXPECT_EQ(app.UApp_GetScrapType(11), FOUR_CC("WrkC"));
    // The panel's two kinds are numbered 11 and 12 within the application, and each number must
    // lead to its own four-letter type.
    EXPECT_EQ(app.UApp_GetScrapType(12), FOUR_CC("WrkD"));
    // The second half of the chain: a four-letter type must in turn lead to at least one clipboard
    // identifier. Which identifiers these are is left open here.
    EXPECT_FALSE(UScrap::IdentifiersForType(FOUR_CC("WrkC")).empty());
    EXPECT_FALSE(UScrap::IdentifiersForType(FOUR_CC("WrkD")).empty());
    Vantrel_Shutdown();
}

// The stored objects that a schedule view model holds, and the resource rows with their data views,
// scales and view table, and the resource view itself, are known to the object factory once the
// program has started: documents holding them open.
TEST_F(StartupTest, RegistersTheStoredObjectsDocumentsHold) {
    cUApp app;
    EXPECT_TRUE(Vantrel_Startup(&app));
    // The name serves the failure message alone; the lookup goes by tag. Taking the tag from the
    // class keeps the table right when a class changes its number, and makes it compile only while
    // the class exists.
    struct Known {
        const char* name;
        Int tag;
    } known[] = {
        {"cSchedSRpt", cSchedSRpt::kObjectType},
        {"cCalViewProp", cCalViewProp::kObjectType},
        {"cCalViewHFoot", cCalViewHFoot::kObjectType},
        {"cSchedExport", cSchedExport::kObjectType},
        {"cRsrcExport", cRsrcExport::kObjectType},
        {"cSchedImport", cSchedImport::kObjectType},
        {"cRsrcImport", cRsrcImport::kObjectType},
        {"cHTMLTablePrefItem", cHTMLTablePrefItem::kObjectType},
        {"cRsrcDataFld", cRsrcDataFld::kObjectType},
        {"cRsrcData", cRsrcData::kObjectType},
        {"cRsrcDataViewTbl", cRsrcDataViewTbl::kObjectType},
        {"cRsrcDataView", cRsrcDataView::kObjectType},
        {"cRsrcDataScale", cRsrcDataScale::kObjectType},
        {"cRsrcDataScrl", cRsrcDataScrl::kObjectType},
        {"cRDScale", cRDScale::kObjectType},
        {"cPerUsgScale", cPerUsgScale::kObjectType},
        {"cHourUsgScale", cHourUsgScale::kObjectType},
        {"cRsrcSRE", cRsrcSRE::kObjectType},
        {"cCalendarViewPrintPreview", cCalendarViewPrintPreview::kObjectType},
    };
    for (const Known& k : known) {
        SCOPED_TRACE(k.name);
        // Asks whether the tag is known and makes no object, so a class whose factory function
        // fails would not be noticed here.
        EXPECT_TRUE(IsObjTypeRegistered(k.tag));
    }
    Vantrel_Shutdown();
}

// A first start and the next one log no fault.
TEST_F(StartupTest, StartsQuietly) {
    // The first round finds an empty home and writes its settings, the second reads what the first
    // one left. Both run in one process, so the second also shows that the program can start again
    // after a shutdown.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Lives outside the inner block, so that what is logged while the application object is
        // destroyed is captured too before the lines are judged.
        cBugCapture log;
        {
            cUApp app;
            EXPECT_TRUE(Vantrel_Startup(&app));
            Vantrel_Shutdown();
        }
        // A capture that recorded nothing would pass the next check without proving anything, so
        // some output is demanded first.
        EXPECT_FALSE(log.lines().empty());
        ExpectQuiet(log);
    }
}

// Without a resource index the missing index is the one fault: the records read before the
// resources are looked for are still named.
TEST_F(StartupTest, WithoutResourcesOnlyTheMissingIndexIsReported) {
    // The folder exists but is empty, so it is the index inside it that is missing and not the
    // data folder itself.
    const std::filesystem::path empty = mHome / "no-resources";
    std::filesystem::create_directories(empty);
    ::setenv("VANTREL_DATA_DIR", empty.c_str(), 1);
    cBugCapture log;
    {
        cUApp app;
        // The start reports failure, yet Vantrel_Shutdown is still called. It has to cope with a
        // program that came up only part of the way.
        EXPECT_FALSE(Vantrel_Startup(&app));
        Vantrel_Shutdown();
    }
    // Exactly one report: a start that looked for the index again after the first miss, and logged
    // it again, would fail.
    EXPECT_EQ(log.count("the resource index was not found"), 1u);
    EXPECT_EQ(log.count("Invalid AppData Type"), 0u);
    // The date settings are written although the start fails, so that step must not wait for the
    // resources.
    EXPECT_TRUE(std::filesystem::exists(DateSettingsFile()));
}

// The passphrase of stored passwords is read from the user's settings at start-up.
TEST_F(StartupTest, ReadsTheCipherPassphraseSetting) {
    // The program's settings folder does not exist in a new home before a start, so the test makes
    // it in order to have the file there in time.
    std::filesystem::create_directories(mHome / "vantrel-schedule");
    // The file ends in a line break that is not part of the expected value, so the reader has to
    // drop it. The temporary stream closes at the end of the statement, which puts the text on
    // disk before the program starts.
    std::ofstream(mHome / "vantrel-schedule" / "cipher-passphrase") << "from the settings file\n";
    testsupport::EnvScope env;
    // The file stays the same in both rounds, which shows the precedence: a set variable wins, and
    // without it the file counts. The cast is needed because a braced list must have one element
    // type, and a bare nullptr would not match the literal.
    for (const char* value : {"from the environment", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(value ? value : "no variable");
        if (value)
            env.Set("VANTREL_CIPHER_PASSPHRASE", value);
        else
            env.Unset("VANTREL_CIPHER_PASSPHRASE");
        cUApp app;
        ASSERT_TRUE(Vantrel_Startup(&app));
        // Compared while the program is up. As the second round follows the first in the same
        // process, a value kept from the earlier start would be caught here.
        EXPECT_EQ(StrCipher_DefaultPassphrase(), value ? value : "from the settings file");
        Vantrel_Shutdown();
    }
    // The loop ended with the variable unset, so removing the file takes away the last source and
    // the built-in value must come back. Changing the order of the two rounds would break this
    // step.
    std::filesystem::remove(mHome / "vantrel-schedule" / "cipher-passphrase");
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    EXPECT_EQ(StrCipher_DefaultPassphrase(), StrCipher_BuiltInPassphrase());
    Vantrel_Shutdown();
}

// Follows the marks for morning and afternoon from the written record back into memory, then
// through reading a time and showing one.
TEST_F(StartupTest, FirstStartWritesTheTimeMarks) {
    // The home must have no record yet, otherwise the later check that the file exists would say
    // nothing about this start.
    ASSERT_FALSE(std::filesystem::exists(DateSettingsFile()));
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    EXPECT_TRUE(std::filesystem::exists(DateSettingsFile()));
    // The start has already filled this structure. Resetting it first makes sure that the marks
    // compared below came from the record through DateTime_Read and are not left over in memory.
    cDateTime::mTimeStl = cDateTime::rTimeStl();
    ASSERT_TRUE(cDateTime::DateTime_Read(nullptr));
    // Index 1 holds the mark for the morning, index 2 the one for the afternoon.
    EXPECT_EQ(Trimmed(cDateTime::mTimeStl.text[1]), "AM");
    EXPECT_EQ(Trimmed(cDateTime::mTimeStl.text[2]), "PM");
    // The C locale keeps a 24-hour clock; on a twelve-hour clock the marks decide.
    EXPECT_EQ(cDateTime::mTimeStl.clock, 2);
    struct Case {
        const char* text;
        // Clock 1 counts twelve hours, clock 2 counts 24; minutes run from midnight. "1:00 PM" is
        // 13 * 60 = 780, "12:30 AM" is 30 because twelve in the morning counts as hour zero, and
        // "13:15" is 13 * 60 + 15 = 795.
        Int clock, minutes;
    } cases[] = {
        {"1:00 AM", 1, 60}, {"1:00 PM", 1, 780}, {"12:30 AM", 1, 30}, {"1:00", 2, 60}, {"13:15", 2, 795}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cStr text(c.text);
        // Starts from the nil value, so that a parser which reports success without storing a
        // result is caught by the comparison.
        Int minutes = NilI;
        EXPECT_TRUE(cDateTime::DateTime_MinNum_From_Str(&text, &minutes, c.clock));
        EXPECT_EQ(minutes, c.minutes);
    }
    cStr shown;
    // The way back: 780 minutes is hour 13, shown on the twelve-hour clock as 1 with the afternoon
    // mark. The text has a leading zero on the hour, which the reading above does not need: it
    // takes "1:00 PM" as well.
    EXPECT_EQ(Utf8(*cDateTime::DateTime_TimeStr_From_MinNum(780, &shown, 1)), "01:00 PM");
    Vantrel_Shutdown();
}

// A record written while the date texts were missing gets its marks on the next start.
TEST_F(StartupTest, SettingsWithoutMarksAreDerivedAgain) {
    {
        cUApp app;
        ASSERT_TRUE(Vantrel_Startup(&app));
        // A zero in the first position makes a mark an empty text. Both are emptied and written
        // over the good record, which gives the next start a record that exists and can be read
        // but lacks its marks.
        cDateTime::mTimeStl.text[1][0] = 0;
        cDateTime::mTimeStl.text[2][0] = 0;
        ASSERT_TRUE(cDateTime::DateTime_Write());
        Vantrel_Shutdown();
    }
    // A second application object in the same home: the first one and its shutdown are finished at
    // the end of the block above, so the emptied record on disk is what this start finds.
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    // Reset once more, so that the marks have to come back through DateTime_Read and not from what
    // the start left in the structure.
    cDateTime::mTimeStl = cDateTime::rTimeStl();
    ASSERT_TRUE(cDateTime::DateTime_Read(nullptr));
    EXPECT_EQ(Trimmed(cDateTime::mTimeStl.text[1]), "AM");
    EXPECT_EQ(Trimmed(cDateTime::mTimeStl.text[2]), "PM");
    Vantrel_Shutdown();
}

// Takes each formula from text to tokens to a number. The cases cover comparisons joined by "and",
// the words "not" and "or", and function calls inside a sum: 1 < 2 and 3 > 2 picks 10, not true or
// false is false and picks 2, and 7 + 1 gives 8.
TEST_F(StartupTest, FormulasCompileWithTheShippedTexts) {
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    struct Case {
        const char* formula;
        Double value;
    } cases[] = {
        {"If(1 < 2 and 3 > 2, 10, 20)", 10},
        {"If(not true or false, 1, 2)", 2},
        {"Max(3, 7, 5) + Abs(-1)", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        // A new calculation for each formula keeps tokens, errors and results of one case out of
        // the next.
        cCalculation calc;
        const cStr text(c.formula);
        calc.Calculation_Set_Str(&text);
        // Zero means that the text was turned into tokens without an error. This has to come
        // before the evaluation, which works on the tokens, so a failure ends the test here.
        ASSERT_EQ(calc.Calculation_Build_TokenTbl(), 0);
        calc.Calculation_Reset_Evaluate_Vars();
        cCalcAtom atom(false);
        rPosRange range;
        // The entry point for a Boolean expression also takes formulas that yield a number; the
        // atom receives the value, and the returned flag tells whether the evaluation succeeded.
        EXPECT_TRUE(calc.Calculation_Eval_BoolExpression(&atom, &range));
        // Errors are counted apart from the returned flag, and both have to agree that nothing
        // went wrong.
        EXPECT_EQ(calc.Calculation_Has_Errors(), 0);
        EXPECT_DOUBLE_EQ(atom.CalcAtom_Value(), c.value);
    }
    Vantrel_Shutdown();
}

// An open dialog that lists the files offered through the filter it was given, then cancels.
class ListingDialogs : public IFileDialogHost {
public:
    // Takes the place of the current file dialog host, so it must be created after
    // Vantrel_Startup, which installs the platform's own and would otherwise replace this one.
    ListingDialogs() { FileDialogHost_Set(this); }
    // Leaves no host at all and does not bring the earlier one back; nothing in the rest of that
    // test may open a file dialog afterwards.
    ~ListingDialogs() override { FileDialogHost_Set(nullptr); }
    // Plays the part of the user's file list: each offered path is put to the filter, and a
    // missing filter lets everything through. Returning false stands for Cancel, so the caller
    // opens nothing and the path argument stays untouched.
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter* filter, std::string&) override {
        hadFilter = filter != nullptr;
        for (const std::string& f : offered)
            if (!filter || filter->FileDialog_Shows(f)) shown.push_back(f);
        return false;
    }
    bool FileDialog_PutFile(const rFileDialogOptions&, std::string&) override { return false; }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
    // The test fills offered with full paths; shown receives the accepted ones in the same order,
    // which is why the test can compare it with a plain list.
    std::vector<std::string> offered, shown;
    // Needed beside the shown list, because a missing filter would otherwise be noticed only
    // indirectly, through too many files.
    bool hadFilter = false;
};

// The open dialog of the Open command gets the filter and the shipped list of every kind of file
// the program opens; each open dialog's kind has its list.
TEST_F(StartupTest, TheOpenDialogListsTheFilesTheProgramOpens) {
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    ListingDialogs dialogs;
    for (const char* name : {"Plan.vrl", "Plan.VRL", "notes.txt", "Project.xml", "old.mpx", "big.mpp",
                             "tmpl.mpt", "p6.xer", "ideas.mmap", "ideas.mmat", "cal.ics", "photo.png"}) {
        const std::string path = (mHome / name).string();
        // The files are really written, if only with one letter, so that the filter is asked about
        // paths that exist.
        std::ofstream(path) << "x";
        dialogs.offered.push_back(path);
    }
    // A folder is offered as well. It must be shown whatever its name, or the user could not walk
    // into it to reach a file.
    dialogs.offered.push_back(mHome.string());
    cFilePkg pkg;
    // Kind 18 is the list used by the Open command. The call returns false because the dialog
    // above cancels, not because of a fault.
    EXPECT_FALSE(pkg.FilePkg_SFGetFile(18, false));
    EXPECT_TRUE(dialogs.hadFilter);
    std::vector<std::string> want;
    // Mind maps and iCalendar files are left out while they have no importer.
    for (const char* name :
         {"Plan.vrl", "Plan.VRL", "Project.xml", "old.mpx", "big.mpp", "tmpl.mpt", "p6.xer"})
        want.push_back((mHome / name).string());
    // Added last, since the folder was offered last and the order counts in the comparison.
    want.push_back(mHome.string());
    EXPECT_EQ(dialogs.shown, want);

    // Finder types are matched whole, the spaces at their end included.
    struct Case {
        // Number of the file list to test; the same number selects the stored list in the loop
        // below.
        Int kind;
        const char* name;
        // Finder type of the file. Zero stands for a file without one, so its name has to decide,
        // as with "data.csv"; a file named just "file" has no extension and is judged by its type.
        ULong type;
        bool shown;
    } cases[] = {
        {3, "data.csv", 0, true},
        {3, "data.tab", 0, true},
        {3, "data.xml", 0, false},
        {6, "photo.jpeg", 0, true},
        {6, "scan.TIFF", 0, true},
        {6, "plan.vrl", 0, false},
        {10, "a.vrl", 0, true},
        {10, "a.xml", 0, false},
        {10, "file", FOUR_CC("VRlA"), true},
        {11, "file", FOUR_CC("MPX "), true},
        {11, "file", FOUR_CC("MPX\0"), false},
        {12, "file", FOUR_CC("XML "), true},
        {13, "cal.ics", 0, true},
        {14, "file", FOUR_CC("MPP "), true},
        {14, "x.mpx", 0, false},
        {15, "m.mmat", 0, true},
        {18, "file", FOUR_CC("XER "), true},
        {18, "file", FOUR_CC("iCal"), false},
        {18, "photo.png", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.name << " " << c.type);
        // The list for a kind is a resource of type FF, packed as two letters into one number,
        // with the ID kind + 127: kind 3 is found at 130, kind 18 at 145. The lookup is checked
        // apart from the filter, so a missing list is told from a wrong one.
        EXPECT_TRUE(app.UApp_Resources()->FindResource(Int(('F' << 8) | 'F'), Int(c.kind + 127)));
        FInfo info;
        info.fdType = c.type;
        // Only a type and a bare name are passed, with no file behind them. Letter case does not
        // count in the extension: "scan.TIFF" is accepted for kind 6.
        EXPECT_EQ(pkg.FilePkg_File_Meets_Filter(c.kind, &info, cStr(c.name)), c.shown);
    }
    Vantrel_Shutdown();
}

// The drawing constants are set at start-up: the screen resolution and the two highlight colours.
TEST_F(StartupTest, DrawingConstantsAreSet) {
    // Both colours are global and may still hold values from an earlier start in this process.
    // Blackening them first means that any colour found later was set by this start.
    kHighlightFrameColor = cZOVColor(0, 0, 0, true);
    kHighlightFillColor = cZOVColor(0, 0, 0, true);
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    EXPECT_EQ(iScrnRes, 72);
    for (const cZOVColor* colour : {&kHighlightFrameColor, &kHighlightFillColor}) {
        UInt r = 0, g = 0, b = 0;
        colour->GetRGBColor(&r, &g, &b, true);
        // One component above zero is enough, so this proves that the colour was set and leaves
        // the shade open. The sum is taken as a Long.
        EXPECT_NE(Long(r) + g + b, 0);
    }
    Vantrel_Shutdown();
}

// Every host a lower library declares, and who installs it. A host whose implementation
// exists must be installed by the start-up; one that has none yet is listed with the
// subsystem that will provide it, and must still be missing: when it lands, move it up.
struct rHost {
    // Shown in the trace of a failure; text in parentheses tells apart rows that probe the same
    // host for different things.
    const char* name;
    // The library or part responsible, worded so that it reads as the subject of the failure
    // message, as in "storage does not install it".
    const char* by;
    // A plain function pointer, so a probe captures nothing and reads global state at the time it
    // is called. It gives a meaningful answer only between start-up and shutdown.
    bool (*installed)();
};

// A probe for a non-null host shows that one is installed, but not whose it is. Where the
// implementation matters, the rows compare the address, cast to the expected class or ask the host
// something. The rows do not depend on each other, so their order is free.
const rHost kInstalledHosts[] = {
    {"DateEngineHost", "engine", [] { return DateEngineHost_Get() != nullptr; }},
    {"DocCurrencyHost", "database", [] { return DocCurrencyHost_Get() != nullptr; }},
    {"FormulaWrkCalHost", "database", [] { return FormulaWrkCalHost_Get() != nullptr; }},
    {"AppDataStoreHost", "storage", [] { return AppDataStoreHost_Get() != nullptr; }},
    {"StrFileAccessHost", "storage", [] { return StrFileAccessHost_Get() != nullptr; }},
    {"DialogStringsHost", "storage", [] { return DialogStringsHost_Get() != nullptr; }},
    {"application resources", "storage", [] { return wUApp && wUApp->UApp_Resources() != nullptr; }},
    {"GraphicsHost", "graphics", [] { return ZOV::GraphicsHost_Get() != nullptr; }},
    {"PictureHost", "graphics", [] { return ZOV::PictureHost_Get() != nullptr; }},
    {"ImageToPNGHost", "graphics", [] { return ImageToPNGHost_Get() != nullptr; }},
    {"DocFilePkgHost", "package", [] { return DocFilePkgHost_Get() != nullptr; }},
    {"AutoSettingsHost", "package", [] { return AutoSettingsHost_Get() != nullptr; }},
    {"BuiltInContentHost", "package", [] { return BuiltInContentHost_Get() != nullptr; }},
    {"ConsolidationHost", "consolidation", [] { return ConsolidationHost_Get() != nullptr; }},
    {"DocConversionHost", "package", [] { return DocConversionHost_Get() != nullptr; }},
    {"ViewObjectFactoryHost", "platform", [] { return VADIZ::ViewObjectFactoryHost_Get() != nullptr; }},
    {"ScreenHost", "platform", [] { return ScreenHost_Get() != nullptr; }},
    {"CursorHost", "platform", [] { return CursorHost_Get() != nullptr; }},
    {"InputHost", "platform", [] { return InputHost_Get() != nullptr; }},
    {"WindowHost", "platform", [] { return WindowHost_Get() != nullptr; }},
    {"BeepHost", "platform", [] { return BeepHost_Get() != nullptr; }},
    {"PasteboardHost", "platform", [] { return PasteboardHost_Get() != nullptr; }},
    {"ColorPickerHost", "platform", [] { return ColorPickerHost_Get() != nullptr; }},
    {"FileDialogHost", "platform", [] { return FileDialogHost_Get() != nullptr; }},
    {"ChoicePopupHost", "platform", [] { return ChoicePopupHost_Get() != nullptr; }},
    {"ScrollBarControlHost", "platform", [] { return ScrollBarControlHost_Get() != nullptr; }},
    {"panel listener (application delegate)", "platform",
     [] { return plat::SharedPanels::Listener() == &VRLApplicationDelegate::Shared(); }},
    {"RezuzuveWindowHost", "platform", [] { return RezuzuveWindowHost_Get() != nullptr; }},
    {"ContextMenuHost", "platform", [] { return ContextMenuHost_Get() != nullptr; }},
    {"MouseTrackingHost", "platform", [] { return MouseTrackingHost_Get() != nullptr; }},
    {"TrackPanelHost", "platform", [] { return TrackPanelHost_Get() != nullptr; }},
    {"editor host view classes", "platform",
     [] {
         // Three classes share one row, so one that is not registered fails it for the others too.
         return plat::HIObjectIsRegistered(TUtilView::TUtilViewClassID()) &&
                plat::HIObjectIsRegistered(TSimpleView::TSimpleViewClassID()) &&
                plat::HIObjectIsRegistered(TRezuzuveView::TRezuzuveViewClassID());
     }},
    {"ScheduleRowsCalViewHost", "views calendar", [] { return ScheduleRowsCalViewHost_Get() != nullptr; }},
    {"PrintPortHost", "viewmodel", [] { return PrintPortHost_Get() != nullptr; }},
    {"ForeignFileHost", "exchange", [] { return ForeignFileHost_Get() != nullptr; }},
    {"DocumentExchangeHost", "exchange", [] { return DocumentExchangeHost_Get() != nullptr; }},
    {"PeoplePickerHost", "exchange", [] { return PeoplePickerHost_Get() != nullptr; }},
    {"TextExchangeHost (text import and export with their dialogs)", "dialogs",
     [] { return dynamic_cast<cTextExchangeDialogs*>(TextExchangeHost_Get()) != nullptr; }},
    {"RecalcMeterHost", "viewengine", [] { return RecalcMeterHost_Get() != nullptr; }},
    {"StatusBarHost", "viewengine", [] { return StatusBarHost_Get() != nullptr; }},
    {"FontNameHost", "viewengine", [] { return FontNameHost_Get() != nullptr; }},
    {"EditMetricsHost", "viewengine", [] { return EditMetricsHost_Get() != nullptr; }},
    {"PrintMeterHost", "viewengine", [] { return PrintMeterHost_Get() != nullptr; }},
    {"SelectionEditHost", "viewengine", [] { return SelectionEditHost_Get() != nullptr; }},
    {"ViewModelHost", "viewmodel", [] { return ViewModelHost_Get() != nullptr; }},
    {"DocPropertiesHost", "viewmodel", [] { return DocPropertiesHost_Get() != nullptr; }},
    {"MindMapOptionsHost", "exchange", [] { return MindMapOptionsHost_Get() != nullptr; }},
    {"ChoicLstBuilderHost", "viewengine", [] { return ChoicLstBuilderHost_Get() != nullptr; }},
    {"UndoTextEditorHost", "viewengine", [] { return UndoTextEditorHost_Get() != nullptr; }},
    {"CellTextHost", "viewengine", [] { return CellTextHost_Get() != nullptr; }},
    {"SummaryViewHost", "viewengine", [] { return SummaryViewHost_Get() != nullptr; }},
    {"PictureExchangeHost", "viewengine", [] { return ZOV::PictureExchangeHost_Get() != nullptr; }},
    {"LegendBarHost", "views", [] { return LegendBarHost_Get() != nullptr; }},
    {"ScheduleDialogs (the dialogs' dispatcher)", "dialogs",
     [] { return dynamic_cast<cScheduleDialogsDispatcher*>(ScheduleDialogs_Get()) != nullptr; }},
    {"ScheduleDialogs (the filter list and editor)", "dialogs",
     [] { return ScheduleDialogs_Get() && ScheduleDialogs_Get()->Dialog_Built(eViewDialog::kFilterSetup); }},
    {"ScheduleFormsHost (the activity information form and the row format)", "dialogs",
     [] {
         // The host is tested for null before it is asked, here and in the similar rows, so a
         // missing host becomes a failed expectation and not a crash. One host answers for several
         // dialogs, and each is asked for by its own key.
         return ScheduleFormsHost_Get() &&
                ScheduleFormsHost_Get()->Dialog_Built(eViewDialog::kActivityInfo) &&
                ScheduleFormsHost_Get()->Dialog_Built(eViewDialog::kFormatRow);
     }},
    {"the outline-level row styles' clipboard kind", "dialogs",
     [] {
         // The whole list is compared, so a changed spelling fails, and so does a second
         // identifier added beside this one.
         return UScrap::IdentifiersForType(FOUR_CC("OutS")) ==
                std::vector<std::string>{"application/x-vantrel-schedule-outline-styles"};
     }},
    {"SREDialogsHost (the formula editor, insert column, the timescale format, notes and hyperlinks)",
     "dialogs",
     [] {
         return SREDialogsHost_Get() && SREDialogsHost_Get()->Dialog_Built(eViewDialog::kInsertColumn) &&
                SREDialogsHost_Get()->Dialog_Built(eViewDialog::kFormatTimescale) &&
                SREDialogsHost_Get()->Dialog_Built(eViewDialog::kURLProperties);
     }},
    {"ScheduleLinkFormsHost (the link information)", "dialogs",
     [] {
         // The same host has a second row for the leader line format; with separate rows a failure
         // names the dialog that is lacking.
         return ScheduleLinkFormsHost_Get() &&
                ScheduleLinkFormsHost_Get()->Dialog_Built(eViewDialog::kLinkInfo);
     }},
    {"ScheduleLinkFormsHost (the leader line format)", "dialogs",
     [] {
         return ScheduleLinkFormsHost_Get() &&
                ScheduleLinkFormsHost_Get()->Dialog_Built(eViewDialog::kLeaderSetup);
     }},
    {"ColumnFormatHost (the column format dialog)", "dialogs",
     [] {
         return ColumnFormatHost_Get() && ColumnFormatHost_Get()->Dialog_Built(eViewDialog::kFormatColumn);
     }},
    {"ShowTipHost (the tip box)", "dialogs", [] { return ShowTipHost_Get() != nullptr; }},
    {"EnterPasswordHost (unpublishing)", "dialogs", [] { return EnterPasswordHost_Get() != nullptr; }},
    {"ResourceViewDialogs", "dialogs", [] { return ResourceViewDialogs_Get() != nullptr; }},
    {"CalendarDialogs", "dialogs", [] { return CalendarDialogs_Get() != nullptr; }},
    {"TimePerSumFormatHost (the summary row format)", "dialogs",
     [] { return TimePerSumFormatHost_Get() != nullptr; }},
    {"ShellDialogsHost (the dialogs' dispatcher)", "dialogs",
     [] { return dynamic_cast<cShellDialogsDispatcher*>(ShellDialogsHost_Get()) != nullptr; }},
    {"ControlGraphicsHost (the dialog controls' samples)", "dialogs",
     [] { return dynamic_cast<cDialogsControlGraphics*>(VADIZ::ControlGraphicsHost_Get()) != nullptr; }},
    {"ContextMenuHelpHost", "app", [] { return ContextMenuHelpHost_Get() != nullptr; }},
    {"RsrcAllocDisplayHost", "app", [] { return RsrcAllocDisplayHost_Get() != nullptr; }},
    {"RecentFilesHost", "shell", [] { return RecentFilesHost_Get() != nullptr; }},
    {"SaveSheetHost (the save panel)", "shell", [] { return SaveSheetHost_Get() != nullptr; }},
    {"ImportHost", "app", [] { return ImportHost_Get() != nullptr; }},
    {"schedule view clipboard kinds", "views schedule",
     [] {
         // The four kinds follow one pattern, the four-letter type in lower case behind a common
         // prefix: VPTI becomes application/x-vantrel-vpti. Each list must hold exactly that one
         // identifier.
         return UScrap::IdentifiersForType(FOUR_CC("VPTI")) ==
                    std::vector<std::string>{"application/x-vantrel-vpti"} &&
                UScrap::IdentifiersForType(FOUR_CC("VPTA")) ==
                    std::vector<std::string>{"application/x-vantrel-vpta"} &&
                UScrap::IdentifiersForType(FOUR_CC("VPTR")) ==
                    std::vector<std::string>{"application/x-vantrel-vptr"} &&
                UScrap::IdentifiersForType(FOUR_CC("VPBS")) ==
                    std::vector<std::string>{"application/x-vantrel-vpbs"};
     }},
    {"hover-box customisation manager with kinds 100 to 103", "views schedule",
     [] {
         // The global may be null or hold a manager of another class; the cast yields null in both
         // cases, and the row then fails before anything is called on it.
         auto* m = dynamic_cast<cVPlnZepCustomMgr*>(cZepCustomMgr::mMgr);
         if (!m || m->ZepCustomMgr_Num_Customs() != 4) return false;
         // Positions count from 1, so kind 100 must be at 100 - 99 = 1 and kind 103 at 4. Together
         // with the count of four this leaves no room for a further kind, and a new one needs both
         // numbers changed here.
         for (UInt id = 100; id <= 103; ++id)
             if (m->ZepCustomMgr_ID_to_Pos(id) != id - 99 || !m->ZepCustomMgr_Get_Custom(id, false))
                 return false;
         return true;
     }},
    {"find settings and their stored class", "views schedule",
     [] { return wFindParams != nullptr && IsObjTypeRegistered(cFindParams::kObjectType); }},
    {"SREPrintPreviewMaker (the page editor)", "views preview",
     [] { return SREPrintPreviewMaker_Get() != nullptr; }},
    {"ResourceRowHost", "views resource", [] { return ResourceRowHost_Get() != nullptr; }},
    {"ResourceUsageHistogramHost", "views resource",
     [] { return ResourceUsageHistogramHost_Get() != nullptr; }},
    {"RsrcDataHost (the resource rows' heights)", "views resource",
     [] {
         // This getter returns a reference, so there is no null to test for. The host is known by
         // its answer instead: for an empty model and an empty row, a line of percent usage is 30
         // high.
         cRsrcSRpt model;
         cRsrcData row;
         return RsrcDataHost_Get().dataLineHeight(model, row, cRsrcData::kPercentUsage) == 30;
     }},
    {"the resource row's stored classes", "views resource",
     [] {
         // The tags are written as numbers here, unlike the constants taken from the classes in
         // the earlier test. A class whose tag was changed is therefore missed under its old
         // number.
         for (Int tag : {332, 713, 719, 721, 723, 724, 725, 726, 727})
             if (!IsObjTypeRegistered(tag)) return false;
         return true;
     }},
    {"print manager", "the start-up", [] { return wPrMgr != nullptr; }},
    {"AutoSaveScheduleHost", "shell", [] { return AutoSaveScheduleHost_Get() != nullptr; }},
    {"PromptHost (message boxes)", "shell", [] { return &PromptHost() == &cShellPromptHost::Shared(); }},
    {"DocumentCloseHost (the ask-save sheet and the quit's window walk)", "shell",
     [] { return DocumentCloseHost_Get() == &ShellDocumentCloseHost(); }},
    {"DocumentWindowHost", "shell", [] { return DocumentWindowHost_Get() != nullptr; }},
    // The shell's own chain, ending in its application handler, and no lower library's.
    {"CommandChainHost", "shell",
     [] {
         // It is not enough that a chain is installed: its last member has to be the shell's own
         // handler object, which is compared by address.
         return CommandChainHost_Get() &&
                CommandChainHost_Get()->ApplicationHandler() == &ShellApplicationHandler();
     }},
    {"ShellWindowsHost (the heartbeat's windows)", "shell", [] { return ShellWindowsHost_Get() != nullptr; }},
    {"DBShellHost", "shell", [] { return DBShellHost_Get() == &cDBShellHost::Shared(); }},
    {"BarStyleSampleHost (the format bar's bar-style samples)", "shell",
     [] { return BarStyleSampleHost_Get() != nullptr; }},
    {"ProjectMenuHost", "shell", [] { return ProjectMenuHost_Get() != nullptr; }},
    {"CompPictViewHost (the Gantt view of composite pictures)", "views schedule",
     [] { return CompPictViewHost_Get() != nullptr; }},
    {"ResourceUsageMenuHost (the usage graph's menu)", "shell",
     [] { return ResourceUsageMenuHost_Get() != nullptr; }},
    // The shell's answers, with the dialogs' properties dialog.
    {"HyperlinkHost (the hyperlink properties)", "dialogs",
     [] {
         // Two conditions together: the host must derive from the shell's class, yet must not be
         // the shell's shared object. That leaves an object of a derived or separate kind, so
         // whatever installs the shell's shared one has to run earlier in the start-up, or it
         // would displace this one.
         return dynamic_cast<cShellHyperlinkHost*>(HyperlinkHost_Get()) != nullptr &&
                HyperlinkHost_Get() != &cShellHyperlinkHost::Shared();
     }},
    {"AppUndoHost (the application's undo)", "shell", [] { return AppUndoHost_Get() != nullptr; }},
    {"PrintDialogHost (prints into a PDF file in the documents folder)", "shell",
     [] { return PrintDialogHost_Get() != nullptr; }},
    {"RangeViewsHost", "shell", [] { return RangeViewsHost_Get() != nullptr; }},
    {"HeadFootPagesHost", "views", [] { return HeadFootPagesHost_Get() != nullptr; }},
    {"HeadFootViewsHost", "views", [] { return HeadFootViewsHost_Get() != nullptr; }},
    {"MacroMgrHost", "scripting", [] { return MacroMgrHost_Get() != nullptr; }},
    {"QwikStepHost", "scripting", [] { return QwikStepHost_Get() != nullptr; }},
    {"MacroClearHost", "scripting", [] { return MacroClearHost_Get() != nullptr; }},
    {"ScriptingHandlersHost", "scripting", [] { return ScriptingHandlersHost_Get() != nullptr; }},
    {"ResourceEditHost", "dialogs", [] { return ResourceEditHost_Get() != nullptr; }},
    {"TemplateOptionsHost", "dialogs", [] { return TemplateOptionsHost_Get() != nullptr; }},
    {"SpellingDialogHost", "dialogs", [] { return SpellingDialogHost_Get() != nullptr; }},
    {"MacroSettingsHost", "dialogs", [] { return MacroSettingsHost_Get() != nullptr; }},
    {"font table and current text attributes", "the start-up",
     [] { return cFontTbl::FontTbl() != nullptr && UApp_FontMgr() != nullptr; }},
};

// Empty now; a host declared before its part is built goes here.
const std::vector<rHost> kHostsNotYetImplemented = {};

// Seams for tests only: the program runs on what answers without them.
const rHost kTestOnlyHosts[] = {
    {"ClockHost", "the system clock", [] { return ClockHost_Get() != nullptr; }},
};

TEST_F(StartupTest, EveryImplementedHostIsInstalled) {
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    // Expectations and not assertions, so a single run names each host that is lacking.
    for (const rHost& h : kInstalledHosts) {
        SCOPED_TRACE(h.name);
        EXPECT_TRUE(h.installed()) << h.by << " does not install it";
    }
    // The test is reversed here: a host that turns up fails, which forces its row to be moved.
    // With an empty list the loop does nothing.
    for (const rHost& h : kHostsNotYetImplemented) {
        SCOPED_TRACE(h.name);
        EXPECT_FALSE(h.installed()) << h.by << " installs it now: move it to the installed hosts";
    }
    // After a normal start these must be empty. A test that leaves such a host installed in the
    // same process would be noticed here as well.
    for (const rHost& h : kTestOnlyHosts) {
        SCOPED_TRACE(h.name);
        EXPECT_FALSE(h.installed()) << "the program uses " << h.by;
    }

    // The drawing layer's host finds the pattern masks among the shipped resources.
    char* mask = ZOV::CurrentGraphicsHost().bundleResource("Pat12.png");
    // Ends the test when the mask is missing, because the next lines take the size of the handle
    // and release it.
    ASSERT_NE(mask, nullptr);
    EXPECT_GT(HDL_SIZE(mask), 8);
    // The handle returned by bundleResource is the caller's to release.
    DISP_HDL(mask);
    // ... and the icons of the action columns beside the schedule's rows.
    for (ULong icon : {902ul, 903ul, 904ul, 905ul, 906ul, 907ul, 908ul, 909ul, 1009ul}) {
        // Adopt takes over the reference that registeredIcon hands out without adding another, so
        // the image is released at the end of each round.
        auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(ZOV::CurrentGraphicsHost().registeredIcon(icon));
        EXPECT_NE(image.get(), nullptr) << icon;
    }

    // The view model answers the drawing layer's font-map lookups from the report font maps.
    cFontMap map;
    // Enters font 21 in the empty map and yields its ID there. It must be above zero, because zero
    // is what the lookup below returns for the default font.
    const Int id = map.FontMap_Inc_FontNum(21);
    ASSERT_GT(id, 0);
    // The lookup is checked both ways, from ID to font number and back, so that a host which mixes
    // up the two directions is caught.
    EXPECT_EQ(ZOV::CurrentGraphicsHost().fontMapFontNum(&map, id), 21);
    EXPECT_EQ(ZOV::CurrentGraphicsHost().fontMapFontID(&map, 21), id);
    // The default font is not given an entry of its own: its number leads to ID 0.
    EXPECT_EQ(ZOV::CurrentGraphicsHost().fontMapFontID(&map, map.FontMap_DfltFontNum()), 0);
    Vantrel_Shutdown();
}

// Quitting writes the hover boxes' customisations to the application data and lets the
// manager go.
TEST_F(StartupTest, QuittingWritesTheHoverBoxCustomisations) {
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    // Four records, as many as the manager has kinds of hover box.
    const Int records[] = {2600, 2601, 2602, 2603};
    // They must be absent after the start, otherwise finding them later would not show that they
    // were written on quitting.
    for (Int id : records) EXPECT_FALSE(cFileInfo::FileInfo_Find_AppData(8, 1, id)) << id;
    // Called directly and ahead of the full shutdown, so that the records can still be looked up
    // through the application data while the program is otherwise up.
    UninstallScheduleViewHosts();
    // The pointer has to be cleared and not just the object deleted, as other code tests it to see
    // whether a manager exists.
    EXPECT_EQ(cZepCustomMgr::mMgr, nullptr);
    for (Int id : records) EXPECT_TRUE(cFileInfo::FileInfo_Find_AppData(8, 1, id)) << id;
    // Runs with the hover-box manager already gone, so the shutdown has to bear a part that was
    // taken down before it.
    Vantrel_Shutdown();
}

// The installed factory makes the platform's own class of each control the platform shows, and
// the push buttons find their icons among the shipped resources.
TEST_F(StartupTest, TheFactoryMakesThePlatformControls) {
    cUApp app;
    ASSERT_TRUE(Vantrel_Startup(&app));
    const VADIZ::cViewObjectFactory* f = VADIZ::ViewObjectFactoryHost_Get();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* what;
        // Owns the control from the moment the factory returns it. The controls are destroyed at
        // the end of the test body, after Vantrel_Shutdown, so their destructors must not rely on
        // the running program.
        std::unique_ptr<VADIZ::cPane> made;
        // The factory's result is kept as the common base class, so the real class has to be found
        // by a cast at run time. A lambda without captures fits this plain pointer.
        bool (*isPlatform)(VADIZ::cPane*);
    };
    // All the controls are made here, before the first one is judged. The elements cannot be
    // copied because of their owning pointers, which is why the loop below goes over them by
    // reference.
    Case cases[] = {
        {"push button", std::unique_ptr<VADIZ::cPane>(f->CreatePushButtonControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacPushButton*>(p) != nullptr; }},
        {"check box", std::unique_ptr<VADIZ::cPane>(f->CreateCheckBoxControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacCheckBox*>(p) != nullptr; }},
        {"radio button", std::unique_ptr<VADIZ::cPane>(f->CreateRadioButtonControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacRadioButton*>(p) != nullptr; }},
        {"static text", std::unique_ptr<VADIZ::cPane>(f->CreateStaticTextControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacStaticText*>(p) != nullptr; }},
        {"separator", std::unique_ptr<VADIZ::cPane>(f->CreateSeperatorControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacSeparator*>(p) != nullptr; }},
        {"system group box", std::unique_ptr<VADIZ::cPane>(f->CreateSystemGroupBoxControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacSystemGroupBox*>(p) != nullptr; }},
        {"tab", std::unique_ptr<VADIZ::cPane>(f->CreateTabControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacTab*>(p) != nullptr; }},
        {"custom control", std::unique_ptr<VADIZ::cPane>(f->CreateCustomControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacCustomControl*>(p) != nullptr; }},
        {"edit text", std::unique_ptr<VADIZ::cPane>(f->CreateEditTextControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacEditText*>(p) != nullptr; }},
        {"up-down", std::unique_ptr<VADIZ::cPane>(f->CreateUpDownControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacUpDown*>(p) != nullptr; }},
        {"popup menu", std::unique_ptr<VADIZ::cPane>(f->CreatePopUpMenuControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacPopUpMenu*>(p) != nullptr; }},
        // The spin box is the framework's own class, made of platform parts.
        {"spin box", std::unique_ptr<VADIZ::cPane>(f->CreateSpinBoxControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cSpinBox*>(p) != nullptr; }},
        {"combo box", std::unique_ptr<VADIZ::cPane>(f->CreateComboBoxControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacComboBox*>(p) != nullptr; }},
        {"list view", std::unique_ptr<VADIZ::cPane>(f->CreateListViewControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cMacListView*>(p) != nullptr; }},
        // The drawn choosers are the framework's own classes, made of platform parts.
        {"colour popup", std::unique_ptr<VADIZ::cPane>(f->CreateColorPopUpControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cColorPopUp*>(p) != nullptr; }},
        {"pattern popup", std::unique_ptr<VADIZ::cPane>(f->CreatePatternPopUpControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cPatternPopUp*>(p) != nullptr; }},
        {"line-size popup", std::unique_ptr<VADIZ::cPane>(f->CreateLineSizePopUpControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cLineSizePopUp*>(p) != nullptr; }},
        {"bar-style popup", std::unique_ptr<VADIZ::cPane>(f->CreateBarPopUpControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cBarPopUp*>(p) != nullptr; }},
        {"arrowhead popup", std::unique_ptr<VADIZ::cPane>(f->CreateArrowPopUpControl()),
         [](VADIZ::cPane* p) { return dynamic_cast<VADIZ::cArrowPopUp*>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checked first so that a control that was not made is told from one of the wrong class;
        // the cast would give null for both.
        ASSERT_NE(c.made, nullptr);
        EXPECT_TRUE(c.isPlatform(c.made.get()));
    }
    // The explicit Long gives both elements of the braced list the same type, which the loop
    // needs.
    for (Long icon : {VADIZ::cMacPushButton::kHelpIconID, Long(128)}) {
        SCOPED_TRACE(icon);
        // Each call hands out an image that the caller owns; it is released with DISP_Obj at the
        // end of the round, after its width has been read.
        ZOV::cImage* image = VADIZ::cMacPushButton::LoadIcon(icon);
        ASSERT_NE(image, nullptr);
        // Both icons are expected 16 wide, so a resource of another size under the same ID fails
        // although it loads.
        EXPECT_EQ(image->size().width(), 16);
        DISP_Obj(image);
    }
    Vantrel_Shutdown();
}

}  // namespace
