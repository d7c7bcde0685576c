// Resources, assignments and custom fields as scripting objects, and the program's own events,
// driven in-process by events on documents in headless windows.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptingTestSupport.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/IResourceRowHost.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptMain.h"
#include "shell/window/cDocumentWindow.h"
#include "support/PdfPrintScope.h"
#include "support/RecordingScheduleDialogs.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/command/ICalendarDialogs.h"
#include "views/preview/cPrintPreviewUtil.h"
#include "views/resource/InstallResourceViewHosts.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace plat;

namespace {

// Events of class kCore (getd, setd, cnte, delo) work on object specifiers. Events of class kOwn
// are the program's commands, and the tests use ids VAAA to VAAP of it.
constexpr ULong kCore = FOUR_CC("core"), kOwn = FOUR_CC("VRL7");

// Comparisons run on UTF-8, the encoding in which the events answer texts, so a cStr read from the
// document and a text from a reply can be compared directly.
std::string ScptSuite_Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Expected error texts are looked up in collection 802 by number, so the test tables hold message
// numbers and no wording.
std::string ScptSuite_Message(Int n) { return ScptSuite_Utf8(cStr(802, n, cStr::kXMLStrings)); }

// What an event answered.
struct ScptSuite_Answer {
    // The dispatcher's return code is kept apart from the reply because a refusal shows in both:
    // errAEEventFailed here and the message text under keyErrorString. Tests that look at the code
    // alone would not notice a wrong message.
    OSStatus result = 0;
    AEDesc reply;
    // typeWildCard asks for the value without coercion, so descriptorType is the type the handler
    // itself chose. The checks for typeUTF8Text rely on this.
    AEDesc Direct() const {
        AEDesc value;
        AEGetKeyDesc(&reply, keyDirectObject, typeWildCard, &value);
        return value;
    }
    // Gives an empty string both for an empty text and for a reply without a direct object, so an
    // expected "" says something only together with a check of result.
    std::string Text() const {
        AEDesc value;
        std::string text;
        if (AEGetKeyDesc(&reply, keyDirectObject, typeWildCard, &value) == 0) AEGetText(&value, &text);
        return text;
    }
    // Stays NilL when the reply has no direct object or the value does not convert to a number.
    Long Number() const {
        AEDesc value;
        Long n = NilL;
        if (AEGetKeyDesc(&reply, keyDirectObject, typeWildCard, &value) == 0) AEGetLong(&value, &n);
        return n;
    }
    // The text of collection 802 the reply carries; empty when none.
    std::string Error() const {
        AEDesc value;
        std::string text;
        if (AEGetKeyDesc(&reply, keyErrorString, typeWildCard, &value) == 0) AEGetText(&value, &text);
        return text;
    }
    // Starts at -1 so that a reply without a direct object differs from an empty list, which
    // counts 0.
    Long ListCount() const {
        AEDesc value;
        Long n = -1;
        if (AEGetKeyDesc(&reply, keyDirectObject, typeWildCard, &value) == 0) AECountItems(&value, &n);
        return n;
    }
};

// Builds the event, gives it the parameters and runs it through the dispatcher in the same call:
// when this returns, the handler has finished and its effects on documents and windows can be
// checked. The handlers must be installed first, which both fixtures do in SetUp.
ScptSuite_Answer ScptSuiteTest_Send(ULong cls, ULong id, std::vector<std::pair<ULong, AEDesc>> params) {
    AppleEvent event;
    AECreateAppleEvent(cls, id, &event);
    for (auto& [key, value] : params) AEPutParamDesc(&event, key, &value);
    ScptSuite_Answer answer;
    // The true makes the reply a keyed record and no plain list. The answer's readers look values
    // up by key, such as keyDirectObject and keyErrorString.
    AECreateList(true, &answer.reply);
    answer.result = AEProcessAppleEvent(event, &answer.reply);
    return answer;
}

class ScptSuiteTest : public scripttest::ScriptingTest {
protected:
    void SetUp() override {
        ScriptingTest::SetUp();
        // The document makes its resource rows through the resource view, as in the program.
        InstallResourceViewHosts();
        cScptMain::Init_Handlers();
        mDoc = NewDocument();
        ASSERT_NE(mDoc, nullptr);
        mWindow = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
        mResources = dynamic_cast<cRsrcSRpt*>(mDoc->VPlnDB_RsrcViewModel());
        mSchedule = dynamic_cast<cSchedSRpt*>(mDoc->VPlnDB_SchedViewModel());
        // A fatal failure in SetUp makes googletest skip the test body, which is why the tests use
        // these pointers without checking them again.
        ASSERT_NE(mResources, nullptr);
        ASSERT_NE(mSchedule, nullptr);
        mAnn = mResources->addResource(L"Ann");
        mBob = mResources->addResource(L"Bob");
        mCy = mResources->addResource(L"Cy");
        // Activity 1 runs from day 1 to day 5 and activity 2 from day 6 to day 9. The order of the
        // calls fixes their lines in the schedule, and so the numbers used in Activity(mDoc, n).
        mBar1 = AddActivityWithBar(mDoc, 1, 5);
        mBar2 = AddActivityWithBar(mDoc, 6, 9);
        // Ann goes in before Bob, which makes her assignment 1 and him assignment 2 of the bar.
        // The effort 1.0 is a fraction: the PZAB property answers it as "100.00".
        mDoc->getAssignDB()->addAssignment(mAnn, mBar1, NilD, 1.0);
        mDoc->getAssignDB()->addAssignment(mBob, mBar1, NilD, 1.0);
    }

    void TearDown() override {
        // The base class finishes while the hosts are still set. They are cleared only afterwards,
        // so that they do not carry over into later tests of the same process.
        ScriptingTest::TearDown();
        ResourceRowHost_Set(nullptr);
        RsrcDataHost_Set(nullptr);
    }

    // A new activity on the next line of the document's schedule with one bar; its bar.
    static UInt AddActivityWithBar(cVPlnDB* doc, Long startDay, Long finishDay) {
        auto* schedule = dynamic_cast<cSchedSRpt*>(doc->VPlnDB_SchedViewModel());
        const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        // Field 27 of the bar holds the record id of its activity. The VPlnDB_Add_Activity_VisItem
        // call below then names the bar from the activity's side, so the two records refer to each
        // other.
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
        doc->DB_Set_Int(kBarsFile, 24, bar, 9);
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
        // Days are counted from the schedule's own start, not from a fixed date, so the bars keep
        // their place relative to it whatever day a new document starts on.
        const rMoment origin = schedule->SRpt_StartMom();
        doc->setScheduledStartMoment(bar, rMoment(origin.day + startDay, 480));
        doc->setScheduledFinishMoment(bar, rMoment(origin.day + finishDay, 1020));
        // The revised dates repeat the scheduled ones, so both sets agree when a test begins.
        doc->setRevisedStartMoment(bar, rMoment(origin.day + startDay, 480));
        doc->setRevisedFinishMoment(bar, rMoment(origin.day + finishDay, 1020));
        // Both end days count: the bar from day 6 to day 9 lasts 9 - 6 + 1 = 4 days.
        doc->setScheduledDuration(bar, Double(finishDay - startDay + 1));
        doc->setRevisedDuration(bar, Double(finishDay - startDay + 1));
        // The line after the last one is taken, 1 in an empty schedule and 2 for the second
        // activity. This keeps the line number equal to the order of creation. It comes after the
        // bar has its dates and durations.
        schedule->SRpt_Add_Record(activity, schedule->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
        return bar;
    }

    // Documents are addressed by this name in specifiers. It is read from the document at each
    // call, so a specifier built after a save uses the name the document has by then.
    static std::string Name(cVPlnDB* doc) {
        cStr name;
        doc->DB_Get_Display_FileName(&name, true);
        return ScptSuite_Utf8(name);
    }

    // The true argument lets CreateObjSpecifier dispose of its inputs. Container and key are
    // therefore parameters by value: the call consumes this function's own descriptors and not
    // variables the caller goes on using.
    static AEDesc ObjectSpecifier(ULong cls, AEDesc container, ULong form, AEDesc key) {
        AEDesc specifier;
        CreateObjSpecifier(cls, &container, form, &key, true, &specifier);
        return specifier;
    }
    // Stands for whatever container the enclosing specifier has. The two ends of a range use it,
    // so that they are resolved inside the container of the range and need not name the document
    // again.
    static AEDesc CurrentContainer() {
        AEDesc c;
        c.descriptorType = typeCurrentContainer;
        return c;
    }
    // The empty descriptor as container is the root of the chain, the application itself. Every
    // other specifier here is built outwards from a document found by name.
    static AEDesc DocSpecifier(cVPlnDB* doc) {
        return ObjectSpecifier(FOUR_CC("docu"), AEDesc(), formName, AETextDesc(Name(doc)));
    }
    AEDesc DocSpecifier() const { return DocSpecifier(mDoc); }
    // Positions start at 1, and negative ones count from the end: with three resources, -1 is the
    // third and -3 the first.
    static AEDesc Nth(ULong cls, AEDesc container, Long n) {
        return ObjectSpecifier(cls, std::move(container), formAbsolutePosition, AELongDesc(n));
    }
    // kAEAll goes in as an absolute ordinal, a type of its own, so it cannot be taken for a
    // position number.
    static AEDesc Every(ULong cls, AEDesc container) {
        return ObjectSpecifier(cls, std::move(container), formAbsolutePosition,
                               AECodeDesc(typeAbsoluteOrdinal, kAEAll));
    }
    // A property is an object of class prop whose container is the object it belongs to, so
    // reading or writing one uses the same getd and setd events as any other object.
    static AEDesc Prop(ULong code, AEDesc container) {
        return ObjectSpecifier(FOUR_CC("prop"), std::move(container), formPropertyID,
                               AECodeDesc(typeType, code));
    }
    AEDesc Resource(Long n) const { return Nth(FOUR_CC("cRSR"), DocSpecifier(), n); }
    static AEDesc Activity(cVPlnDB* doc, Long n) { return Nth(FOUR_CC("cACT"), DocSpecifier(doc), n); }
    // The chain is document, activity line, first bar, assignment n. Bar 1 is enough because the
    // fixture gives each activity a single bar.
    static AEDesc Assignment(cVPlnDB* doc, Long activity, Long n) {
        return Nth(FOUR_CC("cASS"), Nth(FOUR_CC("cBAR"), Activity(doc, activity), 1), n);
    }
    AEDesc Assignment(Long activity, Long n) const { return Assignment(mDoc, activity, n); }

    static ScptSuite_Answer Send(ULong cls, ULong id, std::vector<std::pair<ULong, AEDesc>> params) {
        return ScptSuiteTest_Send(cls, id, std::move(params));
    }
    static ScptSuite_Answer Get(AEDesc specifier) {
        return Send(kCore, FOUR_CC("getd"), {{keyDirectObject, specifier}});
    }
    static ScptSuite_Answer Set(AEDesc specifier, AEDesc value) {
        return Send(kCore, FOUR_CC("setd"), {{keyDirectObject, specifier}, {FOUR_CC("data"), value}});
    }
    // The class is counted among the neighbours of the given object, not inside it: Resource(1)
    // with class cRSR answers 3, the number of resources in the document.
    static ScptSuite_Answer Count(AEDesc specifier, ULong cls) {
        return Send(kCore, FOUR_CC("cnte"),
                    {{keyDirectObject, specifier}, {FOUR_CC("kocl"), AECodeDesc(typeType, cls)}});
    }

    // Reads the name field straight from the record, past the scripting events, so that a set can
    // be checked without trusting the matching get.
    std::string ResourceName(UInt resource) const {
        cStr s;
        mDoc->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, 2, resource, nullptr, &s);
        return ScptSuite_Utf8(s);
    }
    Long ResourceLines() const { return mResources->SRpt_RecDisTbl_NumLines(); }

    // These are borrowed pointers: the fixture does not delete what they point to.
    cVPlnDB* mDoc = nullptr;
    cDocumentWindow* mWindow = nullptr;
    cRsrcSRpt* mResources = nullptr;
    cSchedSRpt* mSchedule = nullptr;
    // Record ids, not positions. Once Ann is deleted, Resource(1) means Bob, while mAnn still
    // holds the id of the deleted record.
    UInt mAnn = 0, mBob = 0, mCy = 0, mBar1 = 0, mBar2 = 0;
};

// ---- Resources ----

TEST_F(ScptSuiteTest, ResourcesByPosition) {
    // The rows run in order on one document. The row for position 4 has to stay last because it
    // adds a resource: after it there are four lines, and -1 would no longer give Cy.
    struct Case {
        Long position;
        OSStatus result;
        const char* name;
        Long linesAfter;
    } cases[] = {
        {1, 0, "Ann", 3},
        {3, 0, "Cy", 3},
        {-1, 0, "Cy", 3},
        {-3, 0, "Ann", 3},
        {0, errAENoSuchObject, "", 3},
        {-4, errAENoSuchObject, "", 3},
        // More lines than the resources file has record ids: nothing is made.
        {70000, errAENoSuchObject, "", 3},
        // The empty line after the last resource gets a default resource.
        {4, 0, "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const ScptSuite_Answer a = Get(Prop(FOUR_CC("pnam"), Resource(c.position)));
        EXPECT_EQ(a.result, c.result);
        if (c.result == 0) {
            EXPECT_EQ(a.Text(), c.name);
        }
        // The line count is checked for failing rows as well, because looking up a wrong position
        // must not leave a new resource behind.
        EXPECT_EQ(ResourceLines(), c.linesAfter);
    }
}

TEST_F(ScptSuiteTest, EveryResourceAndRangesGiveSpecifiersByIndex) {
    EXPECT_EQ(Get(Every(FOUR_CC("cRSR"), DocSpecifier())).ListCount(), 3);
    // The range runs from 2 to 3 with both ends included, so the answer lists two resources.
    AEDesc from = Nth(FOUR_CC("cRSR"), CurrentContainer(), 2);
    AEDesc to = Nth(FOUR_CC("cRSR"), CurrentContainer(), 3);
    AEDesc range;
    CreateRangeDescriptor(&from, &to, true, &range);
    EXPECT_EQ(Get(ObjectSpecifier(FOUR_CC("cRSR"), DocSpecifier(), formRange, range)).ListCount(), 2);
    EXPECT_EQ(Count(Resource(1), FOUR_CC("cRSR")).Number(), 3);
    // Selecting by a test is a form the events do not handle at all. It therefore gives
    // errAEEventNotHandled and not errAENoSuchObject, which means that the form is understood but
    // nothing is there.
    EXPECT_EQ(Get(ObjectSpecifier(FOUR_CC("cRSR"), DocSpecifier(), formTest, AEDesc())).result,
              errAEEventNotHandled);
}

TEST_F(ScptSuiteTest, ResourcePropertiesAndTheirSets) {
    // Message 0 marks a set that must succeed. Any other number means errAEEventFailed with that
    // text of the collection, and the name must then still be "Ann".
    struct Case {
        const char* what;
        ULong prop;
        AEDesc value;
        Int message;
        const char* nameAfter;
    } cases[] = {
        {"name", FOUR_CC("pnam"), AETextDesc("Ann Lee"), 0, "Ann Lee"},
        {"id", FOUR_CC("PRAA"), AETextDesc("9"), 10, "Ann"},
        {"work", FOUR_CC("PRAF"), AETextDesc("9"), 16, "Ann"},
        {"cost", FOUR_CC("PRAG"), AETextDesc("9"), 15, "Ann"},
        {"no such property", FOUR_CC("PRAZ"), AETextDesc("9"), 50, "Ann"},
        {"a rate the field refuses", FOUR_CC("PRAD"), AETextDesc("fast"), cScptMain::kValueRefusedText,
         "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row leaves "Ann Lee" behind, so each row starts afresh. The name is emptied
        // directly in the record first, which gives the following set a real change to make: "Ann"
        // afterwards shows that the event wrote it.
        mDoc->DB_Put_Value(kResourcesFile, 2, mAnn, rValue());
        ASSERT_EQ(Set(Prop(FOUR_CC("pnam"), Resource(1)), AETextDesc("Ann")).result, 0);
        const ScptSuite_Answer a = Set(Prop(c.prop, Resource(1)), c.value);
        EXPECT_EQ(a.result, c.message ? errAEEventFailed : 0);
        EXPECT_EQ(a.Error(), c.message ? ScptSuite_Message(c.message) : "");
        EXPECT_EQ(ResourceName(mAnn), c.nameAfter);
    }
    // A value that is no text changes nothing: it is not written as an empty name.
    EXPECT_EQ(Set(Prop(FOUR_CC("pnam"), Resource(1)), AECodeDesc(typeEnumerated, FOUR_CC("abcd"))).result,
              errAECoercionFail);
    EXPECT_EQ(ResourceName(mAnn), "Ann");
    // Texts answer as UTF-8.
    EXPECT_EQ(Get(Prop(FOUR_CC("pnam"), Resource(1))).Direct().descriptorType, typeUTF8Text);
    EXPECT_EQ(Get(Prop(FOUR_CC("PRAD"), Resource(1))).result, 0);
    // Reading an unknown property answers the same message 50 as setting one.
    EXPECT_EQ(Get(Prop(FOUR_CC("PRAZ"), Resource(1))).Error(), ScptSuite_Message(50));
}

TEST_F(ScptSuiteTest, DeletingAResourceTakesItsAssignmentsWithoutTheTipAndUndoes) {
    // Declared before the event is sent, so that a tip shown while the resource is being deleted
    // would be recorded.
    ScriptedPrompts prompts;
    const ScptSuite_Answer a = Send(kCore, FOUR_CC("delo"), {{keyDirectObject, Resource(1)}});
    EXPECT_EQ(a.result, 0);
    EXPECT_TRUE(prompts.Tips().empty());
    ASSERT_EQ(ResourceLines(), 2);
    EXPECT_EQ(mResources->SRpt_RecDisTbl_RecID(1), mBob);
    EXPECT_EQ(mDoc->getAssignDB()->getAssignment(mBar1, mAnn), nullptr);
    ASSERT_NE(CurCmnd, nullptr);
    // Takes a reference of its own, so the command stays alive through the undo even if CurCmnd
    // changes meanwhile.
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    ASSERT_TRUE(command->Cmnd_Undo());
    ASSERT_EQ(ResourceLines(), 3);
    EXPECT_EQ(ResourceName(mResources->SRpt_RecDisTbl_RecID(1)), "Ann");
}

// ---- Assignments ----

TEST_F(ScptSuiteTest, AssignmentsOfABar) {
    // The two ends behave differently. Before the first assignment (0, or -3 with two of them)
    // there is no such object, but past the last one the lookup succeeds with empty texts.
    // AddAssignment needs this: it names the free place Assignment(2, 1) on a bar that has no
    // assignments yet.
    struct Case {
        Long index;
        OSStatus result;
        const char* resource;
    } cases[] = {
        {1, 0, "Ann"},
        {2, 0, "Bob"},
        {-1, 0, "Bob"},
        {-2, 0, "Ann"},
        // Past the last one: a token whose texts are empty.
        {3, 0, ""},
        {0, errAENoSuchObject, ""},
        {-3, errAENoSuchObject, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const ScptSuite_Answer a = Get(Prop(FOUR_CC("PZAA"), Assignment(1, c.index)));
        EXPECT_EQ(a.result, c.result);
        if (c.result == 0) {
            EXPECT_EQ(a.Text(), c.resource);
        }
    }
    EXPECT_EQ(Get(Every(FOUR_CC("cASS"), Nth(FOUR_CC("cBAR"), Activity(mDoc, 1), 1))).ListCount(), 2);
    EXPECT_EQ(Count(Assignment(1, 1), FOUR_CC("cASS")).Number(), 2);
    EXPECT_EQ(Get(Prop(FOUR_CC("PZAB"), Assignment(1, 1))).Text(), "100.00");
    // Each kind of object has its own message for an unknown property: 53 for assignments, 50 for
    // resources.
    EXPECT_EQ(Get(Prop(FOUR_CC("PZAX"), Assignment(1, 1))).Error(), ScptSuite_Message(53));
}

TEST_F(ScptSuiteTest, AssignmentSets) {
    // The object is fetched once and read after every row, so the sets are expected to change this
    // assignment in place.
    cAssignment* ann = mDoc->getAssignDB()->getAssignment(mBar1, mAnn);
    ASSERT_NE(ann, nullptr);
    // The first row lowers the effort from 1.0 to 0.5 by writing the percentage "50". The rows
    // after it must fail and leave 0.5, so a refused value that was stored all the same would show
    // up. Index 3 can be read, as the test above shows, but it cannot be set.
    struct Case {
        const char* what;
        ULong prop;
        Long index;
        const char* value;
        Int message;
        Double effortAfter;
    } cases[] = {
        {"effort", FOUR_CC("PZAB"), 1, "50", 0, 0.5},
        {"a negative effort", FOUR_CC("PZAB"), 1, "-5", cScptMain::kValueRefusedText, 0.5},
        {"an effort that is no number", FOUR_CC("PZAB"), 1, "half", cScptMain::kValueRefusedText, 0.5},
        {"a rate that is none", FOUR_CC("PZAD"), 1, "fast", cScptMain::kValueRefusedText, 0.5},
        {"a missing assignment", FOUR_CC("PZAB"), 3, "20", cScptMain::kValueRefusedText, 0.5},
        {"resource", FOUR_CC("PZAA"), 1, "Cy", 12, 0.5},
        {"total cost", FOUR_CC("PZAF"), 1, "1", 7, 0.5},
        {"work", FOUR_CC("PZAG"), 1, "1", 8, 0.5},
        {"no such property", FOUR_CC("PZAX"), 1, "1", 53, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScptSuite_Answer a = Set(Prop(c.prop, Assignment(1, c.index)), AETextDesc(c.value));
        EXPECT_EQ(a.result, c.message ? errAEEventFailed : 0);
        EXPECT_EQ(a.Error(), c.message ? ScptSuite_Message(c.message) : "");
        // Checked for every row, including those that aim at another property or assignment, to
        // catch a write that lands on Ann's effort.
        EXPECT_DOUBLE_EQ(ann->getPercentEffort(), c.effortAfter);
    }
    EXPECT_EQ(Get(Prop(FOUR_CC("PZAB"), Assignment(1, 1))).Text(), "50.00");
    // A value that is no text changes nothing: it is not written as an empty rate.
    EXPECT_EQ(
        Set(Prop(FOUR_CC("PZAD"), Assignment(1, 1)), AECodeDesc(typeEnumerated, FOUR_CC("abcd"))).result,
        errAECoercionFail);
    EXPECT_EQ(Get(Prop(FOUR_CC("PZAD"), Assignment(1, 1))).Direct().descriptorType, typeUTF8Text);
}

// ---- Custom fields ----

TEST_F(ScptSuiteTest, CustomFieldsByNameInTheContainersOwnFile) {
    AEDesc bar = Nth(FOUR_CC("cBAR"), Activity(mDoc, 1), 1);
    // Only the name is given. Which file is searched for the field follows from the class of the
    // container: bar, activity or resource.
    auto field = [](AEDesc container, const char* name) {
        return ObjectSpecifier(FOUR_CC("cCUS"), std::move(container), formName, AETextDesc(name));
    };
    // Bar field 250 "Number 1", activity field 450 "Text 1", resource field 450 "Resource Text 60".
    ASSERT_EQ(Set(Prop(FOUR_CC("PCAA"), field(bar, "Number 1")), AETextDesc("7")).result, 0);
    ASSERT_EQ(Set(Prop(FOUR_CC("PCAA"), field(Activity(mDoc, 1), "Text 1")), AETextDesc("north")).result, 0);
    ASSERT_EQ(Set(Prop(FOUR_CC("PCAA"), field(Resource(2), "Resource Text 60")), AETextDesc("day")).result,
              0);
    // The values were written by the three sets above. "7" comes back as "7.00" because the number
    // field formats it with two decimals. The second activity has an empty "Text 1", which shows
    // that the value belongs to one record and not to the field.
    struct Case {
        const char* what;
        AEDesc container;
        const char* name;
        OSStatus result;
        const char* value;
    } cases[] = {
        {"bar", bar, "Number 1", 0, "7.00"},
        {"activity", Activity(mDoc, 1), "Text 1", 0, "north"},
        {"resource", Resource(2), "Resource Text 60", 0, "day"},
        {"another activity", Activity(mDoc, 2), "Text 1", 0, ""},
        // A bar field's name is no field of the activities file.
        {"bar field of an activity", Activity(mDoc, 1), "Number 1", errAEEventFailed, ""},
        {"activity field of a bar", bar, "Text 1", errAEEventFailed, ""},
        {"no such name", bar, "Nothing like it", errAEEventFailed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScptSuite_Answer a = Get(Prop(FOUR_CC("PCAA"), field(c.container, c.name)));
        EXPECT_EQ(a.result, c.result);
        if (c.result == 0) {
            EXPECT_EQ(a.Text(), c.value);
        }
    }
    // A standard field of the container's file is found too: the activity's name field.
    ASSERT_EQ(Set(Prop(FOUR_CC("pnam"), Activity(mDoc, 1)), AETextDesc("Survey")).result, 0);
    // The label is taken from the field itself and not written here, so the test holds whatever
    // the activity's name field is called.
    const std::string standard = ScptSuite_Utf8(mDoc->DB_Fld(kActivitiesFile, 2)->Fld_Name());
    EXPECT_EQ(Get(Prop(FOUR_CC("PCAA"), field(Activity(mDoc, 1), standard.c_str()))).Text(), "Survey");
    EXPECT_EQ(Get(Prop(FOUR_CC("pnam"), field(bar, "Number 1"))).Text(), "Number 1");
}

TEST_F(ScptSuiteTest, EveryCustomFieldNamesTheVisibleCustomFieldsOfTheOwnFile) {
    // The member first is the lowest field id that counts as a custom field in that file: 20 for
    // activities, 66 for bars and 175 for resources. Fields below it are left out of the expected
    // count even when visible.
    struct Case {
        const char* what;
        AEDesc container;
        UInt file;
        UInt first;
        const char* inList;
        const char* notInList;
    } cases[] = {
        {"activity", Activity(mDoc, 1), kActivitiesFile, 20, "Text 1", "Number 1"},
        {"bar", Nth(FOUR_CC("cBAR"), Activity(mDoc, 1), 1), kBarsFile, 66, "Number 1", "Text 1"},
        {"resource", Resource(1), kResourcesFile, 175, "Resource Number 1", "Number 1"},
    };
    // A hidden custom field is left out.
    mDoc->DB_Fld(kActivitiesFile, 451)->Fld_Set_Visible(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cFileObj* file = mDoc->DB_File(c.file);
        Long expected = 0;
        // Walks the field positions, which start at 1, and turns each into a field id. Positions
        // and ids are separate numberings, so the comparison with first has to use the id.
        for (Long p = 1; p <= file->File_NumFldPositions(); ++p) {
            const UInt id = file->File_Fld_ID(p);
            if (id >= c.first && file->File_Fld(id)->Fld_Visible()) ++expected;
        }
        const ScptSuite_Answer a = Get(Every(FOUR_CC("cCUS"), c.container));
        ASSERT_EQ(a.result, 0);
        AEDesc list;
        // Asking for typeAEList and no wildcard makes the test stop here if the answer cannot be
        // had as a list.
        ASSERT_EQ(AEGetKeyDesc(&a.reply, keyDirectObject, typeAEList, &list), 0);
        std::vector<std::string> names;
        Long n = 0;
        AECountItems(&list, &n);
        for (Long i = 1; i <= n; ++i) {
            AEDesc item;
            std::string text;
            AEGetNthDesc(&list, i, typeWildCard, nullptr, &item);
            AEGetText(&item, &text);
            names.push_back(text);
        }
        // Without this, an empty list would match an expected count of 0 and the comparison below
        // would prove nothing.
        EXPECT_GT(expected, 0);
        EXPECT_EQ(Long(names.size()), expected);
        EXPECT_NE(std::find(names.begin(), names.end(), c.inList), names.end());
        EXPECT_EQ(std::find(names.begin(), names.end(), c.notInList), names.end());
        EXPECT_EQ(std::find(names.begin(), names.end(), "Text 2"), names.end());
        AEDesc one = ObjectSpecifier(FOUR_CC("cCUS"), c.container, formName, AETextDesc(c.inList));
        // Counting from one named field gives the number of its visible neighbours, the same as
        // the length of the full list.
        EXPECT_EQ(Count(one, FOUR_CC("cCUS")).Number(), expected);
    }
    // A numeric index gives no custom field.
    EXPECT_NE(Get(Nth(FOUR_CC("cCUS"), Activity(mDoc, 1), 3)).result, 0);
}

TEST_F(ScptSuiteTest, CustomFieldSets) {
    // One specifier serves for every set and for reading the value back, so both are sure to
    // address the same field of the same bar.
    AEDesc number = ObjectSpecifier(FOUR_CC("cCUS"), Nth(FOUR_CC("cBAR"), Activity(mDoc, 1), 1), formName,
                                    AETextDesc("Number 1"));
    // The expected values build on each other: 12.00, then 13.00, which the refused rows must
    // leave alone. A text is accepted as UTF-8 or as typeChar, but a number descriptor is refused
    // with message 56 even though the field holds numbers.
    struct Case {
        const char* what;
        ULong prop;
        AEDesc value;
        Int message;
        const char* after;
    } cases[] = {
        {"text", FOUR_CC("PCAA"), AETextDesc("12"), 0, "12.00"},
        {"8-bit text", FOUR_CC("PCAA"), AETextDesc("13", typeChar), 0, "13.00"},
        {"a number value", FOUR_CC("PCAA"), AELongDesc(14), 56, "13.00"},
        {"a text the number field refuses", FOUR_CC("PCAA"), AETextDesc("many"), cScptMain::kValueRefusedText,
         "13.00"},
        {"name", FOUR_CC("pnam"), AETextDesc("Count"), 27, "13.00"},
        {"no such property", FOUR_CC("PCAB"), AETextDesc("1"), 48, "13.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScptSuite_Answer a = Set(Prop(c.prop, number), c.value);
        EXPECT_EQ(a.result, c.message ? errAEEventFailed : 0);
        EXPECT_EQ(a.Error(), c.message ? ScptSuite_Message(c.message) : "");
        EXPECT_EQ(Get(Prop(FOUR_CC("PCAA"), number)).Text(), c.after);
    }
    // A bar past the last one of the activity has no record: nothing is made, no such object.
    const UInt bars = mDoc->DB_File(kBarsFile)->File_NumRecords();
    AEDesc pastLast = ObjectSpecifier(FOUR_CC("cCUS"), Nth(FOUR_CC("cBAR"), Activity(mDoc, 1), 5), formName,
                                      AETextDesc("Number 1"));
    EXPECT_EQ(Set(Prop(FOUR_CC("PCAA"), pastLast), AETextDesc("3")).result, errAENoSuchObject);
    EXPECT_EQ(mDoc->DB_File(kBarsFile)->File_NumRecords(), bars);
}

// A pending cell edit that cannot be finished.
class ScptSuite_RefusingEdit : public cUtil {
public:
    explicit ScptSuite_RefusingEdit(IUtilViewHost& host) : cUtil(host, Rect{0, 0, 10, 10}) {}
    Int utilityType() const override { return 5; }
    // False reports that the entry could not be finished. The sets in the test below then give up
    // with message 19 before they touch the document.
    bool Util_Ent_Sel() override { return false; }
};

TEST_F(ScptSuiteTest, ASetWhoseViewEditDoesNotFinishChangesNothing) {
    ScptSuite_RefusingEdit pending(mWindow->scheduleReportEditor()->host());
    // CurEditUtil is global and now points to a local object, so it has to be reset before the
    // test returns. The loop uses EXPECT and not ASSERT for this reason: a failed row still
    // reaches the reset.
    CurEditUtil = &pending;
    struct Case {
        const char* what;
        AEDesc target;
    } cases[] = {
        {"resource name", Prop(FOUR_CC("pnam"), Resource(1))},
        {"assignment effort", Prop(FOUR_CC("PZAB"), Assignment(1, 1))},
        {"custom field", Prop(FOUR_CC("PCAA"), ObjectSpecifier(FOUR_CC("cCUS"), Resource(1), formName,
                                                               AETextDesc("Resource Text 60")))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "20" would be a fitting value for each of the three targets, so the refusal can only
        // come from the pending edit.
        const ScptSuite_Answer a = Set(c.target, AETextDesc("20"));
        EXPECT_EQ(a.result, errAEEventFailed);
        EXPECT_EQ(a.Error(), ScptSuite_Message(19));
    }
    CurEditUtil = nullptr;
    EXPECT_EQ(ResourceName(mAnn), "Ann");
    EXPECT_DOUBLE_EQ(mDoc->getAssignDB()->getAssignment(mBar1, mAnn)->getPercentEffort(), 1.0);
}

// ---- The program's own events ----

TEST_F(ScptSuiteTest, UnknownEventIdFails) {
    // VAAQ is the id right after VAAP, the last one the tests use as an event of the program.
    EXPECT_EQ(Send(kOwn, FOUR_CC("VAAQ"), {}).result, errAEEventFailed);
}

// No document open: an event without a document parameter has no current document to act on.
class ScptSuiteNoDocumentTest : public scripttest::ScriptingTest {
protected:
    // Derives from the plain scripting fixture because ScptSuiteTest opens a document in its
    // SetUp. Only the handlers are installed here.
    void SetUp() override {
        ScriptingTest::SetUp();
        cScptMain::Init_Handlers();
    }
};

TEST_F(ScptSuiteNoDocumentTest, EveryEventFailsWithoutACurrentDocument) {
    // The precondition of the whole test: with a current document, an event without KDOC would
    // have something to act on.
    ASSERT_EQ(wDBMgr->CurrentDB(), nullptr);
    for (char last = 'A'; last <= 'P'; ++last) {
        // Replaces the last character of the code, which sits in the low byte: for 'C', VAAA
        // becomes VAAC.
        const ULong id = (FOUR_CC("VAAA") & ~ULong(0xFF)) | ULong(last);
        SCOPED_TRACE(std::string("VAA") + last);
        std::vector<std::pair<ULong, AEDesc>> params;
        // VAAB to VAAF take a name as direct object. It is supplied so that these events do not
        // fail merely because the name is missing.
        if (last >= 'B' && last <= 'F') params.push_back({keyDirectObject, AETextDesc("Standard")});
        const ScptSuite_Answer a = ScptSuiteTest_Send(kOwn, id, params);
        EXPECT_EQ(a.result, errAEEventFailed);
    }
}

TEST_F(ScptSuiteTest, ShowBringsTheNamedViewOfTheDocumentToTheFront) {
    ASSERT_EQ(Send(kOwn, FOUR_CC("VAAA"),
                   {{keyDirectObject, AECodeDesc(typeEnumerated, FOUR_CC("ARSV"))},
                    {FOUR_CC("KDOC"), DocSpecifier()}})
                  .result,
              0);
    // The code ARSV selects the resource view and ASCH the schedule view of the document's window.
    EXPECT_EQ(mWindow->displayedMainUtil(), mWindow->resourceReportEditor());
    // No view: the document's own current view.
    EXPECT_EQ(Send(kOwn, FOUR_CC("VAAA"), {}).result, 0);
    EXPECT_EQ(mWindow->displayedMainUtil(), mWindow->resourceReportEditor());
    EXPECT_EQ(
        Send(kOwn, FOUR_CC("VAAA"), {{keyDirectObject, AECodeDesc(typeEnumerated, FOUR_CC("ASCH"))}}).result,
        0);
    EXPECT_EQ(mWindow->displayedMainUtil(), mWindow->scheduleReportEditor());
    // A document parameter that is no document.
    const ScptSuite_Answer a = Send(kOwn, FOUR_CC("VAAA"), {{FOUR_CC("KDOC"), Resource(1)}});
    EXPECT_EQ(a.result, errAEEventFailed);
    EXPECT_EQ(a.Error(), ScptSuite_Message(45));
}

TEST_F(ScptSuiteTest, NamedViewOperations) {
    // The rows share one window and depend on their order. The row naming ACAV fails with message
    // 36 but leaves the calendar view shown, so the next row, which names no view, fails in the
    // same way. The ASCH row brings the schedule back, and the rows after it run there.
    struct Case {
        const char* what;
        ULong id;
        AEDesc name;
        ULong view;
        Int message;
    } cases[] = {
        {"unknown layout", FOUR_CC("VAAB"), AETextDesc("No such layout"), 0, 40},
        {"known layout", FOUR_CC("VAAB"), AETextDesc("Standard"), 0, 0},
        {"no layout name", FOUR_CC("VAAB"), AEDesc(), 0, 46},
        {"layout in the calendar view", FOUR_CC("VAAB"), AETextDesc("Standard"), FOUR_CC("ACAV"), 36},
        {"layout, the calendar view current", FOUR_CC("VAAB"), AETextDesc("Standard"), 0, 36},
        {"layout back in the schedule", FOUR_CC("VAAB"), AETextDesc("Standard"), FOUR_CC("ASCH"), 0},
        {"unknown QwikStep", FOUR_CC("VAAC"), AETextDesc("No such QwikStep"), 0, 37},
        {"unknown sort", FOUR_CC("VAAD"), AETextDesc("No such sort"), 0, 43},
        {"unknown filter", FOUR_CC("VAAE"), AETextDesc("No such filter"), 0, 38},
        {"unknown range", FOUR_CC("VAAF"), AETextDesc("No such range"), 0, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<ULong, AEDesc>> params;
        // A null descriptor means that the parameter is left out of the event altogether, which is
        // how "no layout name" comes to message 46.
        if (c.name.descriptorType != typeNull) params.push_back({keyDirectObject, c.name});
        // The space at the end of "KVW " belongs to the key, which must have four characters.
        if (c.view) params.push_back({FOUR_CC("KVW "), AECodeDesc(typeEnumerated, c.view)});
        const ScptSuite_Answer a = Send(kOwn, c.id, params);
        EXPECT_EQ(a.result, c.message ? errAEEventFailed : 0);
        EXPECT_EQ(a.Error(), c.message ? ScptSuite_Message(c.message) : "");
    }
}

TEST_F(ScptSuiteTest, ExecuteQwikStepRunsABuiltInOne) {
    const cStr name("Show the Whole Schedule");
    // Without this check a missing QwikStep would look like a fault of the event.
    ASSERT_GT(Manager(mDoc)->MacroMgr_Get_MacroIndex_From_Name(&name), 0);
    // The window starts in the resource view, and the event names that view as well, so the
    // schedule view at the end can only come from the QwikStep's own step.
    mWindow->switchToView(cDocumentWindow::kResourceMainView);
    ASSERT_EQ(mWindow->displayedMainUtil(), mWindow->resourceReportEditor());
    const ScptSuite_Answer a = Send(kOwn, FOUR_CC("VAAC"),
                                    {{keyDirectObject, AETextDesc("Show the Whole Schedule")},
                                     {FOUR_CC("KVW "), AECodeDesc(typeEnumerated, FOUR_CC("ARSV"))}});
    EXPECT_EQ(a.result, 0);
    // Its first step switches to the schedule view.
    EXPECT_EQ(mWindow->displayedMainUtil(), mWindow->scheduleReportEditor());
    EXPECT_EQ(mRun.mFailures, 0);
    EXPECT_TRUE(mRun.mDefines.empty());
}

TEST_F(ScptSuiteTest, PreviewActsOnTheNamedDocumentAndStaysShown) {
    testsupport::PdfPrintScope print{"vantrel-scptsuite"};
    cVPlnDB* other = NewDocument();
    ASSERT_NE(other, nullptr);
    cDocumentWindow* otherWindow = cDocumentWindow::frontDocumentWindowForDB(other, false);
    // The new document's window is in front when the first event is sent, so an event that ignored
    // KDOC would open the preview in the wrong window.
    ASSERT_EQ(cDocumentWindow::frontDocumentWindow(false), otherWindow);
    // The second event finds the preview already open. It must leave it shown and not switch it
    // off again.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Send(kOwn, FOUR_CC("VAAJ"), {{FOUR_CC("KDOC"), DocSpecifier()}}).result, 0);
        EXPECT_NE(dynamic_cast<cPrintPreviewUtil*>(mWindow->displayedMainUtil()), nullptr);
        EXPECT_EQ(dynamic_cast<cPrintPreviewUtil*>(otherWindow->displayedMainUtil()), nullptr);
        EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), mWindow);
    }
}

TEST_F(ScptSuiteTest, EventsOnADocumentWithoutAWindowFail) {
    cVPlnDB* closed = nullptr;
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "ScptSuite-nowindow.vrl";
    ASSERT_EQ(SaveDocumentAs(mDoc, file), 0);
    ASSERT_EQ(OpenDocument(file, &closed), 0);
    // The document is open but has no window, which is the state the events below have to refuse.
    ASSERT_EQ(cDocumentWindow::frontDocumentWindowForDB(closed, false), nullptr);
    for (ULong id : {FOUR_CC("VAAH"), FOUR_CC("VAAI"), FOUR_CC("VAAJ"), FOUR_CC("VAAN")}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Send(kOwn, id, {{FOUR_CC("KDOC"), DocSpecifier(closed)}}).result, errAEEventFailed);
    }
    // The pictures are not taken of the front document in its place.
    const std::filesystem::path picture =
        std::filesystem::path(::testing::TempDir()) / "ScptSuite-nowindow.png";
    // Kept in a variable because AECreateDesc reads the characters through a pointer into it. The
    // descriptor carries the path as plain bytes with their length.
    const std::string path = picture.string();
    for (ULong id : {FOUR_CC("VAAK"), FOUR_CC("VAAL")}) {
        SCOPED_TRACE(id);
        AEDesc where;
        AECreateDesc(typeFSS, path.data(), Long(path.size()), &where);
        EXPECT_EQ(Send(kOwn, id, {{FOUR_CC("KFIL"), where}, {FOUR_CC("KDOC"), DocSpecifier(closed)}}).result,
                  errAEEventFailed);
        // The error code alone is not enough: a picture of the front document could have been
        // written before the failure.
        EXPECT_FALSE(std::filesystem::exists(picture));
    }
    CloseDocument(closed);
    std::filesystem::remove(file);
}

TEST_F(ScptSuiteTest, RevertActsOnTheNamedDocumentNotTheFrontOne) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "ScptSuite-revert.vrl";
    ASSERT_EQ(SaveDocumentAs(mDoc, file), 0);
    cVPlnDB* saved = nullptr;
    ASSERT_EQ(OpenDocument(file, &saved), 0);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(saved, true, nullptr));
    // The name is noted before the revert, because afterwards the document is looked up anew as
    // the current one and recognised by this name. The old pointer is not used again.
    const std::string name = Name(saved);
    // Both documents get an unsaved fourth resource and are flagged as changed. After the revert
    // the named one must be back at the three resources of the file, while the front one keeps
    // four.
    dynamic_cast<cRsrcSRpt*>(saved->VPlnDB_RsrcViewModel())->addResource(L"Temp");
    saved->DB_Flag_Mod(true, nullptr);
    mResources->addResource(L"Front");
    mDoc->DB_Flag_Mod(true, nullptr);
    mWindow->Wnd_Show();
    // Makes sure that the document to be reverted is not the front one, without which the test
    // would not tell the two apart.
    ASSERT_EQ(cDocumentWindow::frontDocumentWindow(false), mWindow);

    // The answer to the alert has to be ready beforehand, since the event runs to its end inside
    // Send and leaves no chance to reply later.
    mBackend.AnswerAlert(0);
    EXPECT_EQ(Send(kOwn, FOUR_CC("VAAN"), {{FOUR_CC("KDOC"), DocSpecifier(saved)}}).result, 0);
    auto* reverted = dynamic_cast<cVPlnDB*>(wDBMgr->DBMgr_CurDB());
    ASSERT_NE(reverted, nullptr);
    EXPECT_EQ(Name(reverted), name);
    EXPECT_EQ(dynamic_cast<cRsrcSRpt*>(reverted->VPlnDB_RsrcViewModel())->SRpt_RecDisTbl_NumLines(), 3);
    // The front document keeps its changes and its window.
    EXPECT_EQ(ResourceLines(), 4);
    EXPECT_TRUE(mDoc->DB_Mod());
    EXPECT_EQ(cDocumentWindow::frontDocumentWindowForDB(mDoc, false), mWindow);
    std::filesystem::remove(file);
}

TEST_F(ScptSuiteTest, ExportGraphicWritesTheFileOfAnAbsolutePathOnly) {
    testsupport::PdfPrintScope print{"vantrel-scptsuite"};
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "ScptSuite-export";
    // Removes what an interrupted earlier run may have left, so that a file found below was
    // written by this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path picture = folder / "schedule.png";
    auto exportTo = [&](ULong id, const std::string& path) {
        AEDesc file;
        AECreateDesc(typeFSS, path.data(), Long(path.size()), &file);
        return Send(
            kOwn, id,
            {{FOUR_CC("KFIL"), file}, {FOUR_CC("KFOR"), AECodeDesc(typeEnumerated, FOUR_CC("DBMP"))}});
    };
    EXPECT_EQ(exportTo(FOUR_CC("VAAK"), picture.string()).result, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    EXPECT_GT(std::filesystem::file_size(picture), 0u);

    // A relative path is treated like a missing file parameter: both answer message 44. The check
    // on the working directory shows that nothing was written there.
    const ScptSuite_Answer relative = exportTo(FOUR_CC("VAAK"), "schedule-relative.png");
    EXPECT_EQ(relative.result, errAEEventFailed);
    EXPECT_EQ(relative.Error(), ScptSuite_Message(44));
    EXPECT_FALSE(std::filesystem::exists("schedule-relative.png"));

    const ScptSuite_Answer missing = Send(kOwn, FOUR_CC("VAAK"), {});
    EXPECT_EQ(missing.Error(), ScptSuite_Message(44));

    // A folder that does not exist: the picture goes to the clipboard.
    EXPECT_EQ(exportTo(FOUR_CC("VAAK"), (folder / "none" / "x.png").string()).result, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));

    // The format number goes to the picture export as it is: 2 JPEG, 4 PNG, any other PDF.
    struct Kind {
        const char* name;
        ULong code;
        std::string magic;
    } kinds[] = {{"DBMP", FOUR_CC("DBMP"), "\x89PNG"},
                 {"DJPG", FOUR_CC("DJPG"), "\xFF\xD8\xFF"},
                 {"DGIF", FOUR_CC("DGIF"), "%PDF"},
                 {"DTIF", FOUR_CC("DTIF"), "%PDF"},
                 {"none", 0, "%PDF"}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // The file names have no extension, so the format can only follow from the KFOR parameter.
        const std::filesystem::path out = folder / (std::string("format-") + k.name);
        const std::string path = out.string();
        AEDesc file;
        AECreateDesc(typeFSS, path.data(), Long(path.size()), &file);
        std::vector<std::pair<ULong, AEDesc>> params{{FOUR_CC("KFIL"), file}};
        // Code 0 leaves the parameter out, to try the format used when none is named.
        if (k.code) params.push_back({FOUR_CC("KFOR"), AECodeDesc(typeEnumerated, k.code)});
        ASSERT_EQ(Send(kOwn, FOUR_CC("VAAK"), params).result, 0);
        std::ifstream in(out, std::ios::binary);
        // Filled with zero bytes in the length of the expected start. A file that is too short
        // leaves some of them in place, so it compares unequal.
        std::string head(k.magic.size(), '\0');
        in.read(head.data(), std::streamsize(head.size()));
        EXPECT_EQ(head, k.magic);
    }

    // The page picture comes from the print preview.
    const std::filesystem::path page = folder / "page.png";
    EXPECT_EQ(exportTo(FOUR_CC("VAAL"), page.string()).result, 0);
    // The page export leaves the window in the print preview, unlike a picture that was taken
    // without changing the view.
    EXPECT_NE(dynamic_cast<cPrintPreviewUtil*>(mWindow->displayedMainUtil()), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(page));
    std::filesystem::remove_all(folder);
}

TEST_F(ScptSuiteTest, AddAssignmentAssignsTheResourceAndRecalculates) {
    // A null descriptor leaves its parameter out, so the same helper covers the cases of a missing
    // resource and a missing assignment. KDOC is sent each time, because a second document becomes
    // the newest one further down.
    auto add = [this](AEDesc resource, AEDesc assignment) {
        std::vector<std::pair<ULong, AEDesc>> params;
        if (resource.descriptorType != typeNull) params.push_back({FOUR_CC("KRSR"), resource});
        if (assignment.descriptorType != typeNull) params.push_back({keyDirectObject, assignment});
        params.push_back({FOUR_CC("KDOC"), DocSpecifier()});
        return Send(kOwn, FOUR_CC("VAAO"), params);
    };
    // Bar 2 has no assignments yet, so Assignment(2, 1) names the free place after the last one,
    // and Cy is put there.
    ASSERT_EQ(add(Resource(3), Assignment(2, 1)).result, 0);
    cAssignment* cy = mDoc->getAssignDB()->getAssignment(mBar2, mCy);
    ASSERT_NE(cy, nullptr);
    // Work above zero shows that the assignment was calculated and not merely entered.
    EXPECT_GT(cy->getWorkMinutes(), 0.0);
    EXPECT_EQ(Get(Prop(FOUR_CC("PZAA"), Assignment(2, 1))).Text(), "Cy");

    cVPlnDB* other = NewDocument();
    ASSERT_NE(other, nullptr);
    auto* otherResources = dynamic_cast<cRsrcSRpt*>(other->VPlnDB_RsrcViewModel());
    otherResources->addResource(L"Dee");
    AddActivityWithBar(other, 1, 3);
    AEDesc otherResource = Nth(FOUR_CC("cRSR"), DocSpecifier(other), 1);
    // Each row must fail, and the message tells which parameter is at fault: 57 for a wrong
    // resource and 58 for a missing one, 1 for a wrong assignment and 2 for a missing one. An
    // object of another document counts as wrong even though it exists.
    struct Case {
        const char* what;
        AEDesc resource;
        AEDesc assignment;
        Int message;
    } cases[] = {
        {"resource of another document", otherResource, Assignment(2, 1), 57},
        {"assignment of another document", Resource(3), Assignment(other, 1, 1), 1},
        {"no resource", AEDesc(), Assignment(2, 1), 58},
        {"no assignment", Resource(3), AEDesc(), 2},
        {"resource that is no resource", Activity(mDoc, 1), Assignment(2, 1), 57},
        {"assignment that is no assignment", Resource(3), Resource(2), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScptSuite_Answer a = add(c.resource, c.assignment);
        EXPECT_EQ(a.result, errAEEventFailed);
        EXPECT_EQ(a.Error(), ScptSuite_Message(c.message));
    }
    // Only Cy from the first call is on the bar, so none of the refused events assigned anybody,
    // here or in the other document.
    EXPECT_EQ(mDoc->getAssignDB()->countResourcesAssigned(mBar2), 1);
    EXPECT_EQ(other->getAssignDB()->countResourcesAssigned(other->VPlnDB_Activity_VisBar_RecID(
                  dynamic_cast<cSchedSRpt*>(other->VPlnDB_SchedViewModel())->SRpt_RecDisTbl_RecID(1), 1)),
              0);
}

// Records requests for the dialogs of the resource and calendar views. It registers itself on
// construction and clears both registrations on destruction, so it must be in scope while the
// events run, and two at the same time would replace each other.
class ScptSuite_ViewDialogs : public IResourceViewDialogs, public ICalendarDialogs {
public:
    ScptSuite_ViewDialogs() {
        ResourceViewDialogs_Set(this);
        CalendarDialogs_Set(this);
    }
    ~ScptSuite_ViewDialogs() override {
        ResourceViewDialogs_Set(nullptr);
        CalendarDialogs_Set(nullptr);
    }
    // Reports every dialog as available, so that the calls reach the recording methods below.
    bool Dialog_Built(eViewDialog) const override { return true; }
    // Opens nothing and notes the tab asked for, such as "formatResource 1", so the test can
    // compare the calls as texts.
    bool ShowFormatResource(cRsrcSRE&, Int tab) override {
        calls.push_back("formatResource " + std::to_string(tab));
        return false;
    }
    bool ShowFormatCalendar(cCalendarView&, Int tab, Int fontType) override {
        calls.push_back("formatCalendar " + std::to_string(tab) + " " + std::to_string(fontType));
        return false;
    }
    bool ShowCalendarPageOptions(cCalendarView&, cZOVRangeMgr*) override { return false; }
    std::vector<std::string> calls;
};

TEST_F(ScptSuiteTest, FormatOpensTheDialogOfTheShownView) {
    cRecordingScheduleDialogs schedule;
    ScptSuite_ViewDialogs views;
    // Each event names a view and so switches to it before opening its format dialog. The two
    // recorders together then show one call for each view, with nothing sent to the wrong one.
    for (ULong view : {FOUR_CC("ASCH"), FOUR_CC("ARSV"), FOUR_CC("ACAV")})
        EXPECT_EQ(Send(kOwn, FOUR_CC("VAAG"), {{keyDirectObject, AECodeDesc(typeEnumerated, view)}}).result,
                  0);
    EXPECT_EQ(schedule.calls, std::vector<std::string>{"formatSchedule 1"});
    EXPECT_EQ(views.calls, (std::vector<std::string>{"formatResource 1", "formatCalendar 1 1"}));

    // Page options go to the view of the document named, which comes to the front.
    testsupport::PdfPrintScope print{"vantrel-scptsuite"};
    cVPlnDB* other = NewDocument();
    ASSERT_NE(other, nullptr);
    // Drops the format call from above, so that the comparison below sees the page options alone.
    schedule.calls.clear();
    EXPECT_EQ(Send(kOwn, FOUR_CC("VAAI"),
                   {{keyDirectObject, AECodeDesc(typeEnumerated, FOUR_CC("ASCH"))},
                    {FOUR_CC("KDOC"), DocSpecifier()}})
                  .result,
              0);
    EXPECT_EQ(schedule.calls, std::vector<std::string>{"page options"});
    // The new document's window had come up in the meantime; naming mDoc in KDOC brings its window
    // back to the front.
    EXPECT_EQ(cDocumentWindow::frontDocumentWindow(false), mWindow);
    EXPECT_EQ(Send(kOwn, FOUR_CC("VAAP"), {}).result, 0);
    EXPECT_EQ(mWindow->displayedMainUtil(), mWindow->scheduleReportEditor());
    EXPECT_EQ(Send(kOwn, FOUR_CC("VAAM"), {}).result, 0);
}

}  // namespace
