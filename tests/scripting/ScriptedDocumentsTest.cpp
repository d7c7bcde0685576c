// Documents, activities and bars driven by in-process scripting events on a small schedule in
// headless document windows: Design (two days), Build (linked after Design) and Test (no bar).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ScriptingTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptMain.h"
#include "shell/window/cDocumentWindow.h"
#include "support/PdfPrintScope.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

// Named: the test files of this executable are compiled together.
namespace scripteddocstest {

namespace fs = std::filesystem;
using plat::AEDesc;
using plat::OSStatus;

// Send puts this suite code into its events. Printing belongs to the 'aevt' suite, so the print
// tests build their events by hand.
constexpr ULong kCore = FOUR_CC("core");

// Takes entry n from the table the handlers' class declares, so a test names an error by its
// number and does not repeat its wording.
std::string Message(Int n) { return shelltest::Utf8(cStr(cScptMain::kErrorStrings, n, cStr::kXMLStrings)); }

// What a handler answered: its result, and the reply's direct parameter and error text.
struct Answer {
    OSStatus status = 0;
    AEDesc reply;
    // The lookup's status is dropped on purpose: refused events are asked for their text as well,
    // and the position cases compare that text with an empty string.
    AEDesc Direct() const {
        AEDesc d;
        // The wild card takes the value in whatever type the handler gave it. A fixed type could
        // coerce it, and the tests could then not check descriptorType for UTF-8 text or a list.
        plat::AEGetKeyDesc(&reply, plat::keyDirectObject, plat::typeWildCard, &d);
        return d;
    }
    std::string Text() const {
        const AEDesc d = Direct();
        std::string s;
        plat::AEGetText(&d, &s);
        return s;
    }
    // Gives an empty string when the reply carries no error text. The case tables rely on this: a
    // message of 0 there means that the handler must fail, or succeed, without a text.
    std::string Error() const {
        AEDesc d;
        std::string s;
        if (plat::AEGetKeyDesc(&reply, plat::keyErrorString, plat::typeUTF8Text, &d) == 0)
            plat::AEGetText(&d, &s);
        return s;
    }
};

// Container and key come by value, so the call below works on copies and a caller can use its
// descriptors again. A default AEDesc as container stands for the application, the outermost
// object.
AEDesc ObjectSpecifier(ULong cls, AEDesc container, ULong form, AEDesc key) {
    AEDesc specifier;
    EXPECT_EQ(plat::CreateObjSpecifier(cls, &container, form, &key, true, &specifier), 0);
    return specifier;
}

// Specifiers nest from the inside out. Prop('pnam', Activity(doc, 1)) reads as the name of
// activity 1 of the document with that display name, whose own container is the application.
AEDesc Prop(ULong code, AEDesc container) {
    return ObjectSpecifier(FOUR_CC("prop"), std::move(container), plat::formPropertyID,
                           plat::AECodeDesc(plat::typeType, code));
}

// A pending edit that does not finish.
class RefusingEdit : public cUtil {
public:
    RefusingEdit() : cUtil(mHost, Rect{0, 0, 10, 10}) {}
    Int utilityType() const override { return 5; }
    // This answer is what makes the edit refuse to end. While such an object is in CurEditUtil, a
    // set is expected to fail with message 19.
    bool Util_Ent_Sel() override { return false; }

private:
    NullUtilViewHost mHost;
};

// Each test calls BuildPlan first and then talks to the document through Send, Get and Set. The
// two bar ids belong to the plan built last, so tests that build two plans do not use them.
class ScriptedDocumentsTest : public scripttest::ScriptingTest {
protected:
    void SetUp() override {
        ScriptingTest::SetUp();
        // Events are dispatched to handlers installed here. This follows the base class's set-up
        // and precedes any Send.
        cScptMain::Init_Handlers();
    }

    // The schedule in a window whose saves go to the file; its name for specifiers.
    cVPlnDB* BuildPlan(const fs::path& file) {
        cDocumentWindow* window = ShowSavableDocument(file, false);
        // ASSERT macros return void and cannot be used in a function with a result, so the null
        // goes back to the caller, which asserts on it before any use.
        if (!window) return nullptr;
        cVPlnDB* doc = window->documentDatabase();
        auto* report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
        // A new document's report starts with records of its own.
        for (Long line = report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
            report->SRpt_Remove_Record(report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
        AddActivity(doc, "Design");
        AddActivity(doc, "Build");
        AddActivity(doc, "Test");
        // Start days count from Monday 4 January 2027: Design starts on that Monday and Build,
        // with offset 2, on Wednesday the 6th, right after Design's two days.
        mDesignBar = AddBar(doc, 1, 0, 2);
        mBuildBar = AddBar(doc, 2, 2, 2);
        // The link is what lets a change to Design's bar push Build's, and what gives the two link
        // properties of the bars something to read.
        EXPECT_TRUE(report->addLink(mDesignBar, mBuildBar, kLink_FinishToStart, 0, -4));
        cSchedSRE* editor = window->scheduleReportEditor();
        // Runs once the bars and their link are all in place, so the scheduled moments that tests
        // record as their starting point take the link into account.
        editor->recalculate(true);
        editor->SRE_VDate(false, false);
        // Comes last, since building the plan changes the document. A DB_Mod() that is true later
        // is then due to what the test itself did.
        doc->DB_Flag_Mod(false, nullptr);
        return doc;
    }
    // The record goes on the line after the last one, so the order of calls is the order of lines.
    // The result is the record's id, not its line, while specifiers count lines.
    static UInt AddActivity(cVPlnDB* doc, const char* name) {
        auto* report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
        // As an entry on the next empty line makes it: with the display data of the file.
        const UInt activity =
            doc->VPlnDB_Add_Dflt_Record(report, report->SRpt_RecDisTbl_NumLines() + 1, false);
        // Writes field 2 of the record directly, the same field number that ActName reads, so the
        // plan does not depend on the scripting handlers under test.
        const cStr text(name);
        doc->DB_Put_ValueStr(kActivitiesFile, 2, activity, nullptr, &text);
        return activity;
    }
    // A bar as the view's bar tool makes one: a start constraint on the day and a duration
    // in days.
    static UInt AddBar(cVPlnDB* doc, Long line, Long startDay, Double days) {
        auto* report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
        // Days after Monday 4 January 2027.
        const cStr first("1/4/2027");
        // The date text is turned into a day number by the application's own parser and the offset
        // is added to that. A startDay of 2 therefore gives 1/6/2027.
        Long origin = 0;
        cDateTime::DateTime_DayNum_From_Str(&first, &origin, NilI);
        // Stays 0 if addBar fails. The failure is only an EXPECT, because this function returns a
        // value and cannot use ASSERT.
        UInt bar = 0;
        EXPECT_TRUE(report->addBar(line, days, 9, rMoment(origin + startDay, 480), &bar));
        return bar;
    }

    // The display name is read at each call and copied into the specifier. After a change that
    // shows in the name, such as the read-only mark, the specifier has to be built again.
    static AEDesc Doc(const cVPlnDB* doc) {
        cStr name;
        doc->DB_Get_Display_FileName(&name, true);
        return ObjectSpecifier(FOUR_CC("docu"), AEDesc(), plat::formName,
                               plat::AETextDesc(shelltest::Utf8(name)));
    }
    // The position is the line in the schedule, counted from 1. Negative values count from the end
    // and are used by the tests of positions.
    static AEDesc Activity(const cVPlnDB* doc, Long n) {
        return ObjectSpecifier(FOUR_CC("cACT"), Doc(doc), plat::formAbsolutePosition, plat::AELongDesc(n));
    }
    static AEDesc Bar(const cVPlnDB* doc, Long activity, Long n) {
        return ObjectSpecifier(FOUR_CC("cBAR"), Activity(doc, activity), plat::formAbsolutePosition,
                               plat::AELongDesc(n));
    }

    // Further parameters are pairs of keyword and value put beside the direct one, such as 'data'
    // for a set, 'savo' for a close or 'kocl' for a count.
    static Answer Send(ULong id, const AEDesc& direct, std::vector<std::pair<ULong, AEDesc>> more = {}) {
        plat::AppleEvent event;
        plat::AECreateAppleEvent(kCore, id, &event);
        plat::AEPutParamDesc(&event, plat::keyDirectObject, &direct);
        for (auto& [key, value] : more) plat::AEPutParamDesc(&event, key, &value);
        Answer a;
        // The true makes a record instead of a plain list. The reply must be one before the event
        // is processed, because results and error text are stored and found in it by keyword.
        plat::AECreateList(true, &a.reply);
        // The status and the reply's error text are separate answers: a handler can fail with a
        // status alone, as a failed coercion does.
        a.status = plat::AEProcessAppleEvent(event, &a.reply);
        return a;
    }
    static Answer Get(const AEDesc& specifier) { return Send(FOUR_CC("getd"), specifier); }
    // The direct parameter stays the specifier of what is to change; the new value travels under
    // 'data'.
    static Answer Set(const AEDesc& specifier, AEDesc value) {
        return Send(FOUR_CC("setd"), specifier, {{FOUR_CC("data"), value}});
    }

    // Reads the name through the document, not through an event, so a set can be checked without
    // trusting the get handler. The line is first turned into a record id, because lines shift
    // when an activity is deleted.
    static std::string ActName(cVPlnDB* doc, Long line) {
        auto* report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
        cStr name;
        doc->VPln_Auto_Get_Act_Field(2, report->SRpt_RecDisTbl_RecID(line), &name, nullptr);
        return shelltest::Utf8(name);
    }
    // Counts the lines the report shows. The records in the activities file are a separate count,
    // which the position test checks on its own.
    static Long Lines(cVPlnDB* doc) {
        return dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1))->SRpt_RecDisTbl_NumLines();
    }

    // Record ids, not positions: the tests use them to ask the document for the scheduled moments
    // of a bar whichever line it is on.
    UInt mDesignBar = 0, mBuildBar = 0;
};

// ---- Documents ----

TEST_F(ScriptedDocumentsTest, ActivityNamesAreReadAndWrittenAndTheSavedFileHasThem) {
    const fs::path file = mHome.path() / "Plan.vrl";
    cVPlnDB* doc = BuildPlan(file);
    ASSERT_NE(doc, nullptr);
    const Answer got = Get(Prop(FOUR_CC("pnam"), Activity(doc, 1)));
    ASSERT_EQ(got.status, 0);
    EXPECT_EQ(got.Direct().descriptorType, plat::typeUTF8Text);
    EXPECT_EQ(got.Text(), "Design");

    // Through the application's current document, a reference.
    wDBMgr->DBMgr_Set_CurDB(doc);
    // The container of the activity is here a property that refers to a document and not a
    // document specifier, so the handler has to follow the reference before it can count lines.
    const AEDesc current = Prop(FOUR_CC("PAAB"), AEDesc());
    EXPECT_EQ(Get(Prop(FOUR_CC("pnam"), ObjectSpecifier(FOUR_CC("cACT"), current, plat::formAbsolutePosition,
                                                        plat::AELongDesc(2))))
                  .Text(),
              "Build");

    // Cyrillic, Chinese characters, Greek and a long dash in one name: no single 8-bit character
    // set holds them all, so a conversion through one on the way in, out or to disk would show.
    const std::string name = "Сборка — 建設 ΔΩ";
    ASSERT_EQ(Set(Prop(FOUR_CC("pnam"), Activity(doc, 2)), plat::AETextDesc(name)).status, 0);
    EXPECT_EQ(ActName(doc, 2), name);
    EXPECT_EQ(Get(Prop(FOUR_CC("pnam"), Activity(doc, 2))).Text(), name);
    // BuildPlan left the flag clear, so the set alone must have raised it. The save below has to
    // clear it again.
    EXPECT_TRUE(doc->DB_Mod());

    ASSERT_EQ(Send(FOUR_CC("save"), Doc(doc)).status, 0);
    EXPECT_FALSE(doc->DB_Mod());
    // The document keeps its file open: a copy is read.
    const fs::path copy = mHome.path() / "Copy.vrl";
    fs::copy_file(file, copy);
    cVPlnDB* again = nullptr;
    // Opens a second document from the saved bytes, so the name read from it can only have come
    // through the file and not from the first document's memory.
    ASSERT_EQ(OpenDocument(copy, &again), 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ActName(again, 2), name);
    CloseDocument(again);
}

TEST_F(ScriptedDocumentsTest, DocumentsAreFoundByTheirNameOrPositionOnly) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    // Documents are stricter than activities: -1 is the last line for an activity but finds no
    // document. The failure is errAEEventFailed here, where a missing activity gives
    // errAENoSuchObject.
    const struct {
        const char* name;
        AEDesc specifier;
        OSStatus status;
    } cases[] = {
        {"by name", Doc(doc), 0},
        {"first", ObjectSpecifier(FOUR_CC("docu"), AEDesc(), plat::formAbsolutePosition, plat::AELongDesc(1)),
         0},
        {"-1 is no document",
         ObjectSpecifier(FOUR_CC("docu"), AEDesc(), plat::formAbsolutePosition, plat::AELongDesc(-1)),
         plat::errAEEventFailed},
        {"a name of no open document",
         ObjectSpecifier(FOUR_CC("docu"), AEDesc(), plat::formName, plat::AETextDesc("Nope.vrl")),
         plat::errAEEventFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Any readable property would do as a probe. Only the status is compared, which tells
        // whether the specifier led to a document.
        const Answer a = Get(Prop(FOUR_CC("PDAE"), c.specifier));
        EXPECT_EQ(a.status, c.status);
    }
    // A read-only document's name carries the mark: only the name with it finds the document.
    doc->DB_FilePkg()->mReadOnly = true;
    // Doc runs after the flag is set, so this specifier has the marked name. The plain "Plan.vrl"
    // that found the document before must now fail.
    EXPECT_EQ(Get(Prop(FOUR_CC("PDAE"), Doc(doc))).status, 0);
    EXPECT_EQ(Get(Prop(FOUR_CC("PDAE"), ObjectSpecifier(FOUR_CC("docu"), AEDesc(), plat::formName,
                                                        plat::AETextDesc("Plan.vrl"))))
                  .status,
              plat::errAEEventFailed);
    // Put back so that the document is writable again when the fixture closes it.
    doc->DB_FilePkg()->mReadOnly = false;
}

TEST_F(ScriptedDocumentsTest, DocumentPropertiesReadTheDocumentAndItsCurrentView) {
    // A ':' is a letter of a folder's name: the folder's path is not cut at it.
    const fs::path where = mHome.path() / "Q1: plans";
    // The folder must exist before the save below can write into it.
    fs::create_directories(where);
    const fs::path file = where / "Plan.vrl";
    cVPlnDB* doc = BuildPlan(file);
    ASSERT_NE(doc, nullptr);
    // BuildPlan only shows the document and writes no file. This save puts it in the folder whose
    // path is read back below.
    ASSERT_EQ(SaveDocumentAs(doc, file), 0);
    wDBMgr->DBMgr_Set_CurDB(doc);
    // Set after the save, which would clear it. The saved flag 'PDAE' must therefore read false.
    doc->DB_Flag_Mod(true, nullptr);
    // Folder properties are expected with the closing separator, which fs::path does not add by
    // itself.
    const std::string folder = where.string() + "/";
    const auto text = [&](ULong code) { return Get(Prop(code, Doc(doc))).Text(); };
    // Type and size are checked before the first byte is read: data[0] of an empty value would be
    // out of bounds.
    const auto flag = [&](ULong code) {
        const AEDesc d = Get(Prop(code, Doc(doc))).Direct();
        return d.descriptorType == plat::typeBoolean && !d.data.empty() && d.data[0] != 0;
    };
    EXPECT_EQ(text(FOUR_CC("PDAB")), folder);
    EXPECT_EQ(text(FOUR_CC("PDAC")), folder);
    EXPECT_TRUE(flag(FOUR_CC("PDAA")));
    EXPECT_FALSE(flag(FOUR_CC("PDAE")));
    EXPECT_FALSE(flag(FOUR_CC("PDAD")));
    EXPECT_FALSE(flag(FOUR_CC("PDAI")));
    // The new document's schedule view shows its standard layout.
    EXPECT_EQ(text(FOUR_CC("PDAH")), "Standard");
    ULong unit = 0;
    const AEDesc d = Get(Prop(FOUR_CC("PDAF"), Doc(doc))).Direct();
    EXPECT_TRUE(plat::AEGetCode(&d, &unit));
    // Scripts see a unit as a four-character code while the document keeps a small number. The
    // expected code is converted from the document's own setting, so the check holds for whatever
    // unit a new document has.
    EXPECT_EQ(unit, cScptMain::RawDUS_from_DUS(doc->getDurationUnits()));
}

TEST_F(ScriptedDocumentsTest, DocumentPropertiesSetTheCurrentViewOrAreRefused) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    auto* report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    // The cases run in order on one document and their effects stay. The first sets months, the
    // refused ones after it must leave that alone, and the last sets the duration; both results
    // are checked after the loop.
    const struct {
        const char* name;
        ULong code;
        AEDesc value;
        OSStatus status;
        Int message;
    } cases[] = {
        {"timeline in months", FOUR_CC("PDAG"), plat::AECodeDesc(plat::typeEnumerated, FOUR_CC("CMON")), 0,
         0},
        {"no timeline unit", FOUR_CC("PDAG"), plat::AECodeDesc(plat::typeEnumerated, FOUR_CC("XXXX")),
         plat::errAEEventFailed, 54},
        {"a unit's code as a number", FOUR_CC("PDAG"), plat::AELongDesc(Long(FOUR_CC("CWEK"))),
         plat::errAEEventFailed, 54},
        {"the name is read-only", FOUR_CC("pnam"), plat::AETextDesc("Other"), plat::errAEEventFailed, 28},
        {"the saved flag is read-only", FOUR_CC("PDAE"), plat::AEBoolDesc(true), plat::errAEEventFailed, 33},
        {"no such property", FOUR_CC("PDAX"), plat::AELongDesc(1), plat::errAEEventFailed, 49},
        // Four raw bytes of any value were once taken as the period's duration.
        {"a duration of no number", FOUR_CC("PDAL"), plat::AECodeDesc(plat::typeEnumerated, FOUR_CC("abcd")),
         plat::errAECoercionFail, 0},
        {"a duration as text", FOUR_CC("PDAL"), plat::AETextDesc("40"), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = Set(Prop(c.code, Doc(doc)), c.value);
        EXPECT_EQ(a.status, c.status);
        // A value that cannot be coerced fails without a text, so its message is 0 and the reply
        // must have no error string, just as for a success.
        EXPECT_EQ(a.Error(), c.message ? Message(c.message) : std::string());
    }
    // Still the unit that 'CMON' set: neither the unknown code nor the number with the same bits
    // as 'CWEK' may have changed it.
    EXPECT_EQ(report->SRpt_SchedUnits(), 4);
    // Kept to show that setting the finish further down leaves the start where it was.
    const rMoment start = report->SRpt_StartMom();
    // The text "40" was coerced to a number, and the enumerated value tried before it left nothing
    // behind.
    EXPECT_EQ(report->SRpt_Period_Duration(), 40);
    const Answer unit = Get(Prop(FOUR_CC("PDAG"), Doc(doc)));
    ULong code = 0;
    const AEDesc d = unit.Direct();
    EXPECT_TRUE(plat::AEGetCode(&d, &code));
    EXPECT_EQ(code, FOUR_CC("CMON"));
    // The duration held the period: no finish. A finish then holds it in place of the duration.
    EXPECT_TRUE(report->SRpt_FinishMom().isEmpty());
    const cStr finish("12/31/2027");
    Long day = 0;
    // The expected day comes from the same date parser the application uses, so the comparison is
    // between day numbers and not between date texts.
    ASSERT_TRUE(cDateTime::DateTime_DayNum_From_Str(&finish, &day, NilI));
    ASSERT_EQ(Set(Prop(FOUR_CC("PDAK"), Doc(doc)), plat::AETextDesc("12/31/2027")).status, 0);
    EXPECT_EQ(report->SRpt_FinishMom().day, day);
    EXPECT_EQ(report->SRpt_StartMom().day, start.day);
    // The finish holds the period now: the 40 months set before are gone.
    EXPECT_LT(report->SRpt_Period_Duration(), 40);
}

TEST_F(ScriptedDocumentsTest, WorkInWorkHoursStaysOnlyWhereDurationsAreInWorkHours) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    const AEDesc workHours = plat::AECodeDesc(plat::typeEnumerated, FOUR_CC("BWHR"));
    // The first half needs durations in some other unit than work hours, which is 2 here. If a new
    // document started with 2, the set below would not show the fallback.
    ASSERT_NE(doc->getDurationUnits(), 2);
    ASSERT_EQ(Set(Prop(FOUR_CC("PDAN"), Doc(doc)), workHours).status, 0);
    // The request is accepted, yet the stored unit is 1 and not 2. After the switch of the
    // duration unit below, the same request is stored as 2.
    EXPECT_EQ(doc->getWorkUnits(), 1);
    doc->setDurationUnits(2);
    ASSERT_EQ(Set(Prop(FOUR_CC("PDAN"), Doc(doc)), workHours).status, 0);
    EXPECT_EQ(doc->getWorkUnits(), 2);
}

TEST_F(ScriptedDocumentsTest, TheTimePeriodSummaryGoesOnForTrueAndForABooleanTrue) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    auto* report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    // The summary counts as off both when there is none and when there is one that is suspended.
    // The null test has to come first.
    const auto shown = [&] {
        return report->SRpt_TimePerSum() && !report->SRpt_TimePerSum()->TimePerSum_Suspended();
    };
    // These two types carry their value in the type code itself and have no data bytes, unlike the
    // boolean made by AEBoolDesc, so the descriptors are filled in by hand.
    AEDesc trueDesc;
    trueDesc.descriptorType = plat::typeTrue;
    AEDesc falseDesc;
    falseDesc.descriptorType = plat::typeFalse;
    // On and off alternate, so each case after the first has to change the state that the case
    // before it left.
    const struct {
        const char* name;
        AEDesc value;
        bool on;
    } cases[] = {
        {"'true'", trueDesc, true},
        {"'fals'", falseDesc, false},
        {"bool true", plat::AEBoolDesc(true), true},
        {"bool false", plat::AEBoolDesc(false), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Set(Prop(FOUR_CC("PDAM"), Doc(doc)), c.value).status, 0);
        EXPECT_EQ(shown(), c.on);
    }
}

// Closing acts on the document named, not on the one in front.
TEST_F(ScriptedDocumentsTest, ClosingAChangedDocumentWithNoClosesItWithoutAskingEvenBehindAnother) {
    cVPlnDB* behind = BuildPlan(mHome.path() / "Behind.vrl");
    ASSERT_NE(behind, nullptr);
    cVPlnDB* front = BuildPlan(mHome.path() / "Front.vrl");
    ASSERT_NE(front, nullptr);
    // Closing a window may release its document, and both pointers are used after the close.
    // Holding a reference to each keeps them valid until the end of the test.
    ZOV::RetainPointer<cVPlnDB> keepBehind(behind), keepFront(front);
    behind->DB_Flag_Mod(true, nullptr);
    front->DB_Flag_Mod(true, nullptr);
    // The plan built last must be in front, otherwise closing the other one would not show that
    // the name decides.
    ASSERT_EQ(cDocumentWindow::frontDocumentWindow(false)->documentDatabase(), front);
    // Counted just before the event, so alerts raised while the plans were built do not matter.
    const size_t alerts = mBackend.Alerts().size();

    // Codes are exactly four characters, so the two spaces after "no" are part of the value.
    const Answer a = Send(FOUR_CC("clos"), Doc(behind),
                          {{FOUR_CC("savo"), plat::AECodeDesc(plat::typeEnumerated, FOUR_CC("no  "))}});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(mBackend.Alerts().size(), alerts);
    EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(behind, false), nullptr);
    // BuildPlan writes no file, so one found here could only come from the close having saved the
    // document despite the answer.
    EXPECT_FALSE(fs::exists(mHome.path() / "Behind.vrl"));
    ASSERT_NE(cDocumentWindow::frontDocumentWindowForDB(front, false), nullptr);
    EXPECT_TRUE(front->DB_Mod());
}

TEST_F(ScriptedDocumentsTest, SavingADocumentBehindAnotherSavesTheOneNamed) {
    cVPlnDB* behind = BuildPlan(mHome.path() / "Behind.vrl");
    ASSERT_NE(behind, nullptr);
    cVPlnDB* front = BuildPlan(mHome.path() / "Front.vrl");
    ASSERT_NE(front, nullptr);
    // Both documents are changed and neither has a file yet. A save of the wrong one would show
    // twice, in its flag and in its file.
    behind->DB_Flag_Mod(true, nullptr);
    front->DB_Flag_Mod(true, nullptr);
    ASSERT_EQ(Send(FOUR_CC("save"), Doc(behind)).status, 0);
    EXPECT_TRUE(fs::exists(mHome.path() / "Behind.vrl"));
    EXPECT_FALSE(behind->DB_Mod());
    EXPECT_FALSE(fs::exists(mHome.path() / "Front.vrl"));
    EXPECT_TRUE(front->DB_Mod());
    // Its window came to the front first.
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false)->documentDatabase(), behind);
}

TEST_F(ScriptedDocumentsTest, PrintingADocumentBehindAnotherPrintsTheOneNamed) {
    // Must be alive while the event is processed: its port receives the print, and the path of the
    // last output is read from it afterwards.
    testsupport::PdfPrintScope print{"vantrel-scptdocs"};
    cVPlnDB* behind = BuildPlan(mHome.path() / "Behind.vrl");
    ASSERT_NE(behind, nullptr);
    cVPlnDB* front = BuildPlan(mHome.path() / "Front.vrl");
    ASSERT_NE(front, nullptr);
    // Makes sure the document to print is the one behind, so that the check of the window order at
    // the end means something.
    ASSERT_EQ(cDocumentWindow::frontDocumentWindow(false)->documentDatabase(), front);
    plat::AppleEvent event;
    // Printing is the event 'pdoc' of the 'aevt' suite. Send always uses kCore, hence the event
    // and its reply record are made here.
    plat::AECreateAppleEvent(FOUR_CC("aevt"), FOUR_CC("pdoc"), &event);
    const AEDesc direct = Doc(behind);
    plat::AEPutParamDesc(&event, plat::keyDirectObject, &direct);
    AEDesc reply;
    plat::AECreateList(true, &reply);
    ASSERT_EQ(plat::AEProcessAppleEvent(event, &reply), 0);
    const fs::path printed = print.port.PDFPort_Last_Output();
    // Stops the test here if nothing was printed, since the checks of the file and its name need a
    // path.
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(fs::exists(printed));
    // The output is named after its document, which tells which of the two was printed.
    EXPECT_NE(printed.filename().string().find("Behind"), std::string::npos) << printed;
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false)->documentDatabase(), behind);
}

// A print dialog that counts its showings and is cancelled.
struct CountingPrintDialogs : IPrintDialogHost {
    // The former host is read before this one takes its place, and the destructor puts it back.
    // The object must stay in scope for as long as printing may ask for a dialog.
    CountingPrintDialogs() : old(PrintDialogHost_Get()) { PrintDialogHost_Set(this); }
    ~CountingPrintDialogs() override { PrintDialogHost_Set(old); }
    bool PrintDialog_PageSetup(cPrPageFormat&, Long*) override { return false; }
    bool PrintDialog_Print(cPrSettings&, cPrPageFormat&, Long*) override {
        ++shown;
        // False is the answer of a user who cancels, so a print that shows the dialog ends there.
        return false;
    }
    IPrintDialogHost* old;
    int shown = 0;
};

TEST_F(ScriptedDocumentsTest, PrintingTheCurrentDocumentShowsTheDialogOnlyWhenAsked) {
    testsupport::PdfPrintScope print{"vantrel-scptdocs"};
    CountingPrintDialogs dialogs;
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    wDBMgr->DBMgr_Set_CurDB(doc);
    // Names the application's current document and not a file name, so the DBMgr_Set_CurDB call
    // above decides what is printed.
    const AEDesc current = ObjectSpecifier(plat::formPropertyID, AEDesc(), plat::formPropertyID,
                                           plat::AECodeDesc(plat::typeType, FOUR_CC("PAAB")));
    const auto printCurrent = [&](bool ask) {
        plat::AppleEvent event;
        plat::AECreateAppleEvent(FOUR_CC("aevt"), FOUR_CC("pdoc"), &event);
        plat::AEPutParamDesc(&event, plat::keyDirectObject, &current);
        const AEDesc yes = plat::AECodeDesc(plat::typeEnumerated, FOUR_CC("yes "));
        // Without this parameter the document is printed with no dialog. The test leaves it out
        // instead of sending a "no".
        if (ask) plat::AEPutParamDesc(&event, FOUR_CC("KSHW"), &yes);
        AEDesc reply;
        plat::AECreateList(true, &reply);
        return plat::AEProcessAppleEvent(event, &reply);
    };
    ASSERT_EQ(printCurrent(false), 0);
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_FALSE(print.port.PDFPort_Last_Output().empty());
    // The dialog is cancelled, and the event still succeeds: a cancelled print is not reported as
    // an error.
    ASSERT_EQ(printCurrent(true), 0);
    // The count runs over both calls, so 1 means that the second showed the dialog exactly once.
    EXPECT_EQ(dialogs.shown, 1);
}

TEST_F(ScriptedDocumentsTest, CloseSaveAndPrintOfADocumentWithoutAWindowFail) {
    cVPlnDB* shown = BuildPlan(mHome.path() / "Shown.vrl");
    ASSERT_NE(shown, nullptr);
    const fs::path file = mHome.path() / "Hidden.vrl";
    // Produces the file that is then opened as a second document. OpenDocument gives that one no
    // window, which the assertion below confirms.
    ASSERT_EQ(SaveDocumentAs(shown, file), 0);
    cVPlnDB* hidden = nullptr;
    ASSERT_EQ(OpenDocument(file, &hidden), 0);
    ASSERT_NE(hidden, nullptr);
    ASSERT_EQ(cDocumentWindow::frontDocumentWindowForDB(hidden, false), nullptr);
    // A close or save that fell back to the document in front would clear this flag or take away
    // its window, and both are checked after each event.
    shown->DB_Flag_Mod(true, nullptr);
    const struct {
        const char* name;
        ULong id;
        Int message;
    } cases[] = {
        {"close", FOUR_CC("clos"), 3},
        {"save", FOUR_CC("save"), 6},
        {"print", FOUR_CC("prnt"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::AppleEvent event;
        // 'prnt' serves only as a mark in this table. It is sent as 'pdoc' of the 'aevt' suite,
        // while the other two ids go out unchanged in the core suite.
        plat::AECreateAppleEvent(c.id == FOUR_CC("prnt") ? FOUR_CC("aevt") : kCore,
                                 c.id == FOUR_CC("prnt") ? FOUR_CC("pdoc") : c.id, &event);
        const AEDesc direct = Doc(hidden);
        plat::AEPutParamDesc(&event, plat::keyDirectObject, &direct);
        Answer a;
        plat::AECreateList(true, &a.reply);
        a.status = plat::AEProcessAppleEvent(event, &a.reply);
        EXPECT_EQ(a.status, plat::errAEEventFailed);
        EXPECT_EQ(a.Error(), c.message ? Message(c.message) : std::string());
        // The front document was not touched.
        EXPECT_TRUE(shown->DB_Mod());
        EXPECT_NE(cDocumentWindow::frontDocumentWindowForDB(shown, false), nullptr);
    }
    // Without a window, nothing else in this test closes the document.
    CloseDocument(hidden);
}

// ---- Activities ----

TEST_F(ScriptedDocumentsTest, EveryActivityIsAListOfIndexSpecifiersAndRangesAreListsToo) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    const struct {
        const char* name;
        AEDesc specifier;
        std::vector<Long> indexes;
    } cases[] = {
        {"every",
         ObjectSpecifier(FOUR_CC("cACT"), Doc(doc), plat::formAbsolutePosition,
                         plat::AECodeDesc(plat::typeAbsoluteOrdinal, plat::kAEAll)),
         {1, 2, 3}},
        {"2 to 3",
         ObjectSpecifier(FOUR_CC("cACT"), Doc(doc), plat::formRange,
                         [&] {
                             // The descriptor is an output parameter, so a lambda called on the
                             // spot builds it inside the table. Start and stop are full activity
                             // specifiers, not bare numbers.
                             AEDesc range;
                             AEDesc start = Activity(doc, 2), stop = Activity(doc, 3);
                             plat::CreateRangeDescriptor(&start, &stop, true, &range);
                             return range;
                         }()),
         {2, 3}},
        {"start after stop",
         ObjectSpecifier(FOUR_CC("cACT"), Doc(doc), plat::formRange,
                         [&] {
                             // From 3 to 1 is neither turned round nor refused: the answer is a
                             // success with an empty list.
                             AEDesc range;
                             AEDesc start = Activity(doc, 3), stop = Activity(doc, 1);
                             plat::CreateRangeDescriptor(&start, &stop, true, &range);
                             return range;
                         }()),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = Get(c.specifier);
        ASSERT_EQ(a.status, 0);
        const AEDesc list = a.Direct();
        ASSERT_EQ(list.descriptorType, plat::typeAEList);
        // Starts at -1 so that a count that was never written cannot pass for the empty list of
        // the last case.
        Long count = -1;
        plat::AECountItems(&list, &count);
        ASSERT_EQ(count, Long(c.indexes.size()));
        // Items of an event list are numbered from 1, hence the i - 1 for the vector of expected
        // positions.
        for (Long i = 1; i <= count; ++i) {
            AEDesc item, form, key, from;
            ASSERT_EQ(plat::AEGetNthDesc(&list, i, plat::typeWildCard, nullptr, &item), 0);
            EXPECT_EQ(item.descriptorType, plat::typeObjectSpecifier);
            Long n = 0;
            ULong keyForm = 0;
            // An item is itself a specifier, so its form and its key are taken out by keyword,
            // like the parameters of a reply.
            plat::AEGetKeyDesc(&item, plat::keyAEKeyForm, plat::typeWildCard, &form);
            plat::AEGetCode(&form, &keyForm);
            plat::AEGetKeyDesc(&item, plat::keyAEKeyData, plat::typeWildCard, &key);
            EXPECT_EQ(keyForm, plat::formAbsolutePosition);
            EXPECT_TRUE(plat::AEGetLong(&key, &n));
            EXPECT_EQ(n, c.indexes[size_t(i - 1)]);
            // Each names the activity of the document by name.
            const Answer named = Get(Prop(FOUR_CC("pnam"), item));
            // Sends the returned item back as the container of a property and compares with the
            // name read from the document, so the items have to be usable as they are and not
            // merely well formed.
            EXPECT_EQ(named.Text(), ActName(doc, n));
        }
    }
    // Counting activities gives the lines.
    const Answer counted = Send(FOUR_CC("cnte"), Doc(doc),
                                {{FOUR_CC("kocl"), plat::AECodeDesc(plat::typeType, FOUR_CC("cACT"))}});
    Long n = 0;
    const AEDesc d = counted.Direct();
    EXPECT_TRUE(plat::AEGetLong(&d, &n));
    EXPECT_EQ(n, 3);
}

TEST_F(ScriptedDocumentsTest, ActivityPositionsCountFromEitherEnd) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    // Taken first, because the cases must not add a record; the two records that the set at the
    // end adds are counted from here too.
    const Long records = doc->DB_File(kActivitiesFile)->File_NumRecords();
    const struct {
        const char* name;
        AEDesc key;
        OSStatus status;
        const char* text;
    } cases[] = {
        {"-1 is the last line", plat::AELongDesc(-1), 0, "Test"},
        {"-3 is the first", plat::AELongDesc(-3), 0, "Design"},
        {"0", plat::AELongDesc(0), plat::errAENoSuchObject, ""},
        {"before the first line", plat::AELongDesc(-4), plat::errAENoSuchObject, ""},
        // More records than 16-bit ids allow: none is made.
        {"far past what the file holds", plat::AELongDesc(70000), plat::errAENoSuchObject, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = Get(Prop(
            FOUR_CC("pnam"), ObjectSpecifier(FOUR_CC("cACT"), Doc(doc), plat::formAbsolutePosition, c.key)));
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.Text(), c.text);
    }
    EXPECT_EQ(doc->DB_File(kActivitiesFile)->File_NumRecords(), records);
    EXPECT_EQ(Lines(doc), 3);
    const AEDesc test = plat::AETextDesc("Build");
    // Selecting by a test is answered as not handled, a different status from that of a position
    // with nothing on it.
    EXPECT_EQ(Get(ObjectSpecifier(FOUR_CC("cACT"), Doc(doc), plat::formTest, test)).status,
              plat::errAEEventNotHandled);

    // Two lines past the end: both get default activities and the second takes the name.
    ASSERT_EQ(Set(Prop(FOUR_CC("pnam"), Activity(doc, 5)), plat::AETextDesc("Ship")).status, 0);
    EXPECT_EQ(Lines(doc), 5);
    EXPECT_EQ(ActName(doc, 5), "Ship");
    EXPECT_EQ(doc->DB_File(kActivitiesFile)->File_NumRecords(), records + 2);
}

// The level set shifts the activity's own line, whatever is selected.
TEST_F(ScriptedDocumentsTest, TheOutlineLevelOfAnActivityChangesOnItsOwnLine) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    cSchedSRE* editor = cDocumentWindow::frontDocumentWindowForDB(doc, false)->scheduleReportEditor();
    editor->SRE_Clear_Selection();
    editor->SRE_Flag_Item_Sel(kSel_Rows, 1);
    // Levels start at 1, so the 0 left when the answer is no number cannot be mistaken for a
    // level.
    const auto level = [&](Long n) {
        Long v = 0;
        const AEDesc d = Get(Prop(FOUR_CC("PYAA"), Activity(doc, n))).Direct();
        plat::AEGetLong(&d, &v);
        return v;
    };
    const struct {
        const char* name;
        AEDesc value;
        OSStatus status;
        Int message;
        Long level;
    } cases[] = {
        {"indented", plat::AELongDesc(2), 0, 0, 2},
        {"as it is", plat::AETextDesc("2"), 0, 0, 2},
        {"two levels below its parent", plat::AELongDesc(4), plat::errAEEventFailed, 61, 2},
        {"no number", plat::AECodeDesc(plat::typeEnumerated, FOUR_CC("PYAA")), plat::errAECoercionFail, 0, 2},
        {"outdented", plat::AELongDesc(1), 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = Set(Prop(FOUR_CC("PYAA"), Activity(doc, 3)), c.value);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.Error(), c.message ? Message(c.message) : std::string());
        EXPECT_EQ(level(3), c.level);
        EXPECT_EQ(level(1), 1);
        EXPECT_EQ(level(2), 1);
    }
}

TEST_F(ScriptedDocumentsTest, DeletingAnActivityAsksNothingAndItsUndoBringsItBack) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    const size_t alerts = mBackend.Alerts().size();
    // Clears out an earlier command, so the CurCmnd found after the event is the one the delete
    // made.
    DISP_CurCmnd();
    ASSERT_EQ(Send(FOUR_CC("delo"), Activity(doc, 2)).status, 0);
    EXPECT_EQ(mBackend.Alerts().size(), alerts);
    ASSERT_EQ(Lines(doc), 2);
    EXPECT_EQ(ActName(doc, 2), "Test");
    // Its bar went with it.
    EXPECT_FALSE(doc->isBarInUse(mBuildBar));
    ASSERT_NE(CurCmnd, nullptr);
    // Keeps the command alive through its undo and past the second DISP_CurCmnd call, whatever
    // happens to the global pointer.
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    ASSERT_TRUE(command->Cmnd_Undo());
    ASSERT_EQ(Lines(doc), 3);
    EXPECT_EQ(ActName(doc, 2), "Build");
    EXPECT_TRUE(doc->isBarInUse(mBuildBar));
    DISP_CurCmnd();
    // A bar is not deleted this way.
    const Answer bar = Send(FOUR_CC("delo"), Bar(doc, 1, 1));
    // The refusal is recognised by its text, entry 5 of the table.
    EXPECT_EQ(bar.Error(), Message(5));
}

// Every set first ends the pending edit; one that does not finish changes nothing.
TEST_F(ScriptedDocumentsTest, ASetWhilePendingEditDoesNotFinishChangesNothing) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    auto* report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    rMoment finish;
    // Finish and unit are recorded before the edit is put in place and compared once it is gone.
    doc->getScheduledFinishMoment(mDesignBar, finish);
    const Int units = report->SRpt_SchedUnits();
    RefusingEdit pending;
    // The global now points to a local object and must be null again before the test returns. The
    // checks up to that point are EXPECTs, which do not leave the function, so the reset is
    // reached even if they fail.
    CurEditUtil = &pending;
    // One set for each route a value can take: an activity's text, its outline level, a bar's
    // field and a setting of the document's view. The values are all acceptable, so only the
    // pending edit can be the reason for a refusal.
    const struct {
        const char* name;
        AEDesc specifier;
        AEDesc value;
    } cases[] = {
        {"activity name", Prop(FOUR_CC("pnam"), Activity(doc, 1)), plat::AETextDesc("Other")},
        {"outline level", Prop(FOUR_CC("PYAA"), Activity(doc, 3)), plat::AELongDesc(2)},
        {"bar duration", Prop(FOUR_CC("PBAE"), Bar(doc, 1, 1)), plat::AETextDesc("4")},
        {"timeline unit", Prop(FOUR_CC("PDAG"), Doc(doc)),
         plat::AECodeDesc(plat::typeEnumerated, FOUR_CC("CYEA"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = Set(c.specifier, c.value);
        EXPECT_EQ(a.status, plat::errAEEventFailed);
        EXPECT_EQ(a.Error(), Message(19));
    }
    EXPECT_EQ(Send(FOUR_CC("delo"), Activity(doc, 2)).status, plat::errAEEventFailed);
    CurEditUtil = nullptr;
    EXPECT_EQ(ActName(doc, 1), "Design");
    EXPECT_EQ(Lines(doc), 3);
    EXPECT_EQ(report->SRpt_SchedUnits(), units);
    rMoment now;
    doc->getScheduledFinishMoment(mDesignBar, now);
    EXPECT_EQ(now.day, finish.day);
    EXPECT_EQ(doc->VPlnDB_Activity_Level(report->SRpt_RecDisTbl_RecID(3)), 1);
}

// ---- Bars ----

// Five days in the document's duration unit (work days), as typed into the duration cell.
TEST_F(ScriptedDocumentsTest, ABarsDurationMovesItsFinishAndItsSuccessor) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    // The moments before the change are needed because the test checks that the dates move later,
    // not which dates they become.
    rMoment finish, next;
    doc->getScheduledFinishMoment(mDesignBar, finish);
    doc->getScheduledStartMoment(mBuildBar, next);
    // The "5" below has no unit and is read in the document's own. With another unit the same text
    // would be a different length, so the test stops here if the default differs.
    ASSERT_EQ(doc->getDurationUnits(), 4);
    ASSERT_EQ(Set(Prop(FOUR_CC("PBAE"), Bar(doc, 1, 1)), plat::AETextDesc("5")).status, 0);
    rMoment finishAfter, nextAfter;
    doc->getScheduledFinishMoment(mDesignBar, finishAfter);
    doc->getScheduledStartMoment(mBuildBar, nextAfter);
    EXPECT_GT(finishAfter.day, finish.day);
    EXPECT_GT(nextAfter.day, next.day);
    // The successor may start on the very day its predecessor finishes, but not before it.
    EXPECT_GE(nextAfter.day, finishAfter.day);
    Double d = 0;
    doc->getScheduledDuration(mDesignBar, d);
    EXPECT_DOUBLE_EQ(d, 5.0);
    // Only the first character is compared, so the way the unit is written after the number is
    // left open.
    EXPECT_EQ(Get(Prop(FOUR_CC("PBAE"), Bar(doc, 1, 1))).Text().substr(0, 1), "5");
    // The finish shown is the one stored.
    cStr shown;
    doc->VPln_Auto_Get_Bar_Field(3, mDesignBar, &shown, nullptr);
    EXPECT_EQ(Get(Prop(FOUR_CC("PBAC"), Bar(doc, 1, 1))).Text(), shelltest::Utf8(shown));
}

// A finish date typed into the finish cell of the bar's line.
TEST_F(ScriptedDocumentsTest, ABarsFinishDateGoesThroughTheLinesBuffer) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    rMoment next;
    doc->getScheduledStartMoment(mBuildBar, next);
    // A Friday, later than the finish of the two days that start on Monday the 4th, so the bar has
    // to grow and the linked Build has to give way.
    const cStr date("1/15/2027");
    Long day = 0;
    ASSERT_TRUE(cDateTime::DateTime_DayNum_From_Str(&date, &day, NilI));
    ASSERT_EQ(Set(Prop(FOUR_CC("PBAC"), Bar(doc, 1, 1)), plat::AETextDesc("1/15/2027")).status, 0);
    rMoment finish, nextAfter;
    doc->getScheduledFinishMoment(mDesignBar, finish);
    doc->getScheduledStartMoment(mBuildBar, nextAfter);
    // The day must match exactly, while Build is only required to start later than it did.
    EXPECT_EQ(finish.day, day);
    EXPECT_GT(nextAfter.day, next.day);
}

TEST_F(ScriptedDocumentsTest, BarPropertiesAndTheirRefusals) {
    cVPlnDB* doc = BuildPlan(mHome.path() / "Plan.vrl");
    ASSERT_NE(doc, nullptr);
    // The number of bar records and Design's finish are compared after each case, so a refused set
    // can neither create a bar nor move the schedule.
    const UInt bars = doc->DB_File(kBarsFile)->File_NumRecords();
    rMoment finish;
    doc->getScheduledFinishMoment(mDesignBar, finish);
    // There are two kinds of refusal. A bar that does not exist gives errAENoSuchObject and no
    // text; a bar that exists but does not accept the property or value gives errAEEventFailed
    // with a message.
    const struct {
        const char* name;
        AEDesc specifier;
        AEDesc value;
        OSStatus status;
        Int message;
    } cases[] = {
        // Past the last visible bar is no bar: nothing is made.
        {"past the last bar", Prop(FOUR_CC("PBAE"), Bar(doc, 1, 2)), plat::AETextDesc("3d"),
         plat::errAENoSuchObject, 0},
        {"on an activity without bars", Prop(FOUR_CC("PBAA"), Bar(doc, 3, 1)), plat::AETextDesc("1/5/2027"),
         plat::errAENoSuchObject, 0},
        {"a duration the field refuses", Prop(FOUR_CC("PBAE"), Bar(doc, 1, 1)), plat::AETextDesc("soon"),
         plat::errAEEventFailed, 61},
        // The duration cell reads a number in the document's duration unit, as the view does.
        {"a duration with a unit", Prop(FOUR_CC("PBAE"), Bar(doc, 1, 1)), plat::AETextDesc("5d"),
         plat::errAEEventFailed, 61},
        {"the bar id", Prop(FOUR_CC("PBAR"), Bar(doc, 1, 1)), plat::AETextDesc("9"), plat::errAEEventFailed,
         9},
        {"the successors", Prop(FOUR_CC("PBAU"), Bar(doc, 1, 1)), plat::AETextDesc(""),
         plat::errAEEventFailed, 14},
        {"'PBAO'", Prop(FOUR_CC("PBAO"), Bar(doc, 1, 1)), plat::AETextDesc("x"), plat::errAEEventFailed, 47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = Set(c.specifier, c.value);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.Error(), c.message ? Message(c.message) : std::string());
        rMoment now;
        doc->getScheduledFinishMoment(mDesignBar, now);
        EXPECT_EQ(now.day, finish.day);
        EXPECT_EQ(doc->DB_File(kBarsFile)->File_NumRecords(), bars);
    }
    // Reads: -1 is the last visible bar, a bar past the end reads empty, the link fields read.
    cStr start;
    doc->VPln_Auto_Get_Bar_Field(1, mDesignBar, &start, nullptr);
    // Design has a single bar, so -1 and 1 name the same one and its start is the expected text.
    EXPECT_EQ(Get(Prop(FOUR_CC("PBAA"), Bar(doc, 1, -1))).Text(), shelltest::Utf8(start));
    // Reading is more lenient than writing: bar 2 of Design answers with success and an empty
    // text, while a set on the same specifier fails in the table above.
    const Answer past = Get(Prop(FOUR_CC("PBAA"), Bar(doc, 1, 2)));
    EXPECT_EQ(past.status, 0);
    EXPECT_EQ(past.Text(), "");
    // These read the two ends of the one link, from Design's bar and from Build's, so neither may
    // be empty.
    EXPECT_FALSE(Get(Prop(FOUR_CC("PBAU"), Bar(doc, 1, 1))).Text().empty());
    EXPECT_FALSE(Get(Prop(FOUR_CC("PBAT"), Bar(doc, 2, 1))).Text().empty());
    // Refused for reading with the same message as for writing.
    EXPECT_EQ(Get(Prop(FOUR_CC("PBAO"), Bar(doc, 1, 1))).Error(), Message(47));
    // Position 0 is an error even for a read, unlike a position past the last bar.
    EXPECT_EQ(Get(Bar(doc, 1, 0)).status, plat::errAENoSuchObject);
}

}  // namespace scripteddocstest
