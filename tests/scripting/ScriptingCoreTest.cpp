// Scripting events run in-process on documents in headless windows: the core suite's handlers,
// the application object, the shared descriptor operations and their error replies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ScriptingTestSupport.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptMain.h"
#include "shell/launch/IScriptingHandlersHost.h"
#include "shell/window/cDocumentWindow.h"

using namespace plat;

namespace {

using scripttest::ScriptingTest;

// Splits the code from its high byte down, so 0x6F626A20 gives "obj " with the trailing blank
// kept. Comparing text instead of numbers lets a failed check print readable codes.
std::string Code(ULong c) { return {char(c >> 24), char(c >> 16), char(c >> 8), char(c)}; }

// Takes the container and key by value because CreateObjSpecifier wants their addresses; this way
// callers can pass temporaries and nest calls. The false tells it not to dispose of its inputs.
AEDesc ObjectSpecifier(ULong want, AEDesc container, ULong form, AEDesc key) {
    AEDesc specifier;
    CreateObjSpecifier(want, &container, form, &key, false, &specifier);
    return specifier;
}
// An empty container stands for the application. Passing another specifier nests the lookup:
// Prop('pnam', Prop('PAAB')) asks for the name of whatever 'PAAB' refers to. The wanted class and
// the key form are the same code, so one constant serves for both.
AEDesc Prop(ULong code, AEDesc container = AEDesc()) {
    return ObjectSpecifier(formPropertyID, container, formPropertyID, AECodeDesc(typeType, code));
}
// The name is arbitrary on purpose: the tests using it rely on the application being found
// whatever name is given.
AEDesc AppSpecifier() { return ObjectSpecifier(FOUR_CC("capp"), AEDesc(), formName, AETextDesc("any name")); }

// What an event answered: its result, the reply's '----', 'errn' and 'errs'.
struct Answer {
    // Kept apart from errn, since the dispatch result and the number written into the reply travel
    // separately, and ExpectMessage wants both to agree.
    OSStatus result = 0;
    AEDesc direct;
    // Stays 0 when the reply holds no 'errn', so a 0 here can mean either a reported success or no
    // number at all.
    Long errn = 0;
    std::string errs;
};

class ScriptingCoreTest : public ScriptingTest {
protected:
    // The base set-up comes first, then App() is called for its effect alone, before the handlers
    // host is fetched. If the host is null, the fatal assertion ends the set-up and gtest doesn't
    // run the test body.
    void SetUp() override {
        ScriptingTest::SetUp();
        App();
        ASSERT_NE(ScriptingHandlersHost_Get(), nullptr);
        ScriptingHandlersHost_Get()->InstallScriptingHandlers();
    }

    // Builds the event from key and descriptor pairs, dispatches it in-process and unpacks the
    // reply into an Answer. A parameter left out of the list is really absent from the event,
    // which differs from passing an empty descriptor under its key.
    Answer Send(ULong cls, ULong id, std::vector<std::pair<ULong, AEDesc>> params) {
        AppleEvent e;
        AECreateAppleEvent(cls, id, &e);
        for (auto& [key, value] : params) AEPutParamDesc(&e, key, &value);
        AEDesc reply;
        // The reply has to be a record, not a plain list, because the answer and the errors are
        // stored under keywords.
        AECreateList(true, &reply);
        Answer a;
        a.result = AEProcessAppleEvent(e, &reply);
        // The wildcard leaves the answer in the type the handler chose, so tests can check that
        // type. With no '----' in the reply, direct stays an empty descriptor; callers check
        // result first.
        AEGetKeyDesc(&reply, keyDirectObject, typeWildCard, &a.direct);
        AEDesc n, s;
        if (AEGetKeyDesc(&reply, keyErrorNumber, typeSInt32, &n) == noErr) AEGetLong(&n, &a.errn);
        if (AEGetKeyDesc(&reply, keyErrorString, typeUTF8Text, &s) == noErr) AEGetText(&s, &a.errs);
        return a;
    }
    // Packs the first four characters of id high byte first, the reverse of Code: "getd" becomes
    // 0x67657464. Shorter ids need padding with blanks. The uint8_t casts keep a char above 127
    // from sign-extending over the other bytes.
    Answer Core(const char* id, std::vector<std::pair<ULong, AEDesc>> params) {
        return Send(FOUR_CC("core"),
                    (ULong(uint8_t(id[0])) << 24) | (ULong(uint8_t(id[1])) << 16) |
                        (ULong(uint8_t(id[2])) << 8) | ULong(uint8_t(id[3])),
                    std::move(params));
    }
    Answer Get(AEDesc specifier) { return Core("getd", {{keyDirectObject, specifier}}); }
    Answer Set(AEDesc specifier, AEDesc value) {
        return Core("setd", {{keyDirectObject, specifier}, {FOUR_CC("data"), value}});
    }
    static std::string Text(const AEDesc& d) {
        std::string s;
        AEGetText(&d, &s);
        return s;
    }
    // Looks the expected text up in the string list, so a reworded message needs no change in the
    // tests, whereas renumbering does.
    static std::string Message(Int n) {
        std::string s;
        cStr(cScptMain::kErrorStrings, n, cStr::kXMLStrings).Str_Get_UTF8string(s);
        return s;
    }
    // The reply of message n.
    void ExpectMessage(const Answer& a, Int n) {
        // The message number itself isn't in the reply: every message carries the same error code,
        // and only the text tells one refusal from another.
        EXPECT_EQ(a.result, errAEEventFailed);
        EXPECT_EQ(a.errn, errAEEventFailed);
        EXPECT_EQ(a.errs, Message(n));
        // Guards the comparison above: if the text couldn't be loaded, both sides could be empty
        // and match.
        EXPECT_FALSE(a.errs.empty()) << "text " << n << " of 802 is shipped";
    }
};

TEST_F(ScriptingCoreTest, ApplicationProperties) {
    std::string exe;
    cVPlnApp::UApp_Build_Appl_ExeName(&exe);
    const Answer name = Get(Prop(FOUR_CC("pnam")));
    ASSERT_EQ(name.result, noErr);
    EXPECT_EQ(Code(name.direct.descriptorType), "utf8");
    EXPECT_EQ(Text(name.direct), exe);
    const Answer folder = Get(Prop(FOUR_CC("PAAC")));
    ASSERT_EQ(folder.result, noErr);
    // The folder ends in a slash, which is why the full path below is plain folder plus name with
    // nothing put between them.
    EXPECT_EQ(Text(folder.direct).back(), '/');
    const Answer path = Get(Prop(FOUR_CC("PAAA")));
    EXPECT_EQ(Text(path.direct), Text(folder.direct) + exe);

    // Each property refuses a set with its own text; 52 is the one for an unknown property. The 21
    // for 'PAAB' holds only while no document is open, so this test must not create one.
    const struct {
        const char* code;
        Int message;
    } readOnly[] = {{"PAAB", 21}, {"PAAA", 24}, {"pnam", 26}, {"PAAC", 30}, {"XXXX", 52}};
    for (const auto& c : readOnly) {
        SCOPED_TRACE(c.code);
        ULong code = (ULong(uint8_t(c.code[0])) << 24) | (ULong(uint8_t(c.code[1])) << 16) |
                     (ULong(uint8_t(c.code[2])) << 8) | ULong(uint8_t(c.code[3]));
        ExpectMessage(Set(Prop(code), AETextDesc("x")), c.message);
    }
    ExpectMessage(Get(Prop(FOUR_CC("XXXX"))), 52);
}

TEST_F(ScriptingCoreTest, TheApplicationIsFoundByAnyNameOnly) {
    // A get on an object, unlike one on a property, has no value to return, so the specifier comes
    // back as the answer.
    const Answer byName = Get(AppSpecifier());
    ASSERT_EQ(byName.result, noErr);
    EXPECT_EQ(Code(byName.direct.descriptorType), "obj ") << "an object answers the specifier sent";
    EXPECT_TRUE(AEHasKey(&byName.direct, keyAEKeyData));
    // By index there is no application: the null token, which no handler knows.
    ExpectMessage(Get(ObjectSpecifier(FOUR_CC("capp"), AEDesc(), formAbsolutePosition, AELongDesc(1))), 41);
}

TEST_F(ScriptingCoreTest, TheCurrentDocumentIsAReference) {
    SCOPED_TRACE("no document open");
    // Reading 'PAAB' without a document gives the same text as an unknown property, though setting
    // it then gives 21.
    ExpectMessage(Get(Prop(FOUR_CC("PAAB"))), 52);
    cVPlnDB* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    cStr shown;
    // The expected name is taken from the document itself, since a new document's name isn't fixed
    // by the test.
    doc->DB_Get_Display_FileName(&shown, true);
    std::string name;
    shown.Str_Get_UTF8string(name);
    const Answer ref = Get(Prop(FOUR_CC("PAAB")));
    ASSERT_EQ(ref.result, noErr);
    EXPECT_EQ(Code(ref.direct.descriptorType), "obj ");
    // A property of the current document goes through the reference to the document's own.
    const Answer docName = Get(Prop(FOUR_CC("pnam"), Prop(FOUR_CC("PAAB"))));
    ASSERT_EQ(docName.result, noErr) << docName.errs;
    EXPECT_EQ(Text(docName.direct), name);
    // The reference itself cannot be set (without a document, the property is read-only: 21).
    ExpectMessage(Set(Prop(FOUR_CC("PAAB")), AETextDesc("x")), 34);
}

TEST_F(ScriptingCoreTest, CountsOfDocumentsAndActivities) {
    const AEDesc docu = AECodeDesc(typeType, FOUR_CC("docu"));
    const AEDesc actv = AECodeDesc(typeType, FOUR_CC("actv"));
    Answer none = Core("cnte", {{keyDirectObject, AEDesc()}, {FOUR_CC("kocl"), actv}});
    ASSERT_EQ(none.result, noErr);
    // Starts at -1 so that a count which was never read can't pass for the expected 0.
    Long n = -1;
    AEGetLong(&none.direct, &n);
    EXPECT_EQ(n, 0) << "activities without a current document";
    ASSERT_NE(NewDocument(), nullptr);
    ASSERT_NE(NewDocument(), nullptr);
    Answer docs = Core("cnte", {{keyDirectObject, AEDesc()}, {FOUR_CC("kocl"), docu}});
    ASSERT_EQ(docs.result, noErr) << docs.errs;
    AEGetLong(&docs.direct, &n);
    EXPECT_EQ(n, 2);
    // Leaving out 'kocl' gives the bare descriptor error with no message text, so only the result
    // is compared.
    EXPECT_EQ(Core("cnte", {{keyDirectObject, AEDesc()}}).result, errAEDescNotFound) << "no class to count";
}

TEST_F(ScriptingCoreTest, TokensOfNoKnownKindAndWrongClasses) {
    // Three ways of naming the target are told apart. An empty direct parameter gives the null
    // token, refused with 41. AppSpecifier resolves to the application, which delete, save and
    // close refuse with their own texts 5, 6 and 3. For close, a missing direct parameter also
    // gives 3, not 41.
    const struct {
        const char* name;
        const char* id;
        std::vector<std::pair<ULong, AEDesc>> params;
        Int message;
    } cases[] = {
        {"get of the application", "getd", {{keyDirectObject, AEDesc()}}, 41},
        {"set of the application",
         "setd",
         {{keyDirectObject, AEDesc()}, {FOUR_CC("data"), AELongDesc(1)}},
         41},
        {"make of an activity", "crel", {{FOUR_CC("kocl"), AECodeDesc(typeType, FOUR_CC("cACT"))}}, 4},
        {"make of no class", "crel", {}, 4},
        {"delete of the application", "delo", {{keyDirectObject, AppSpecifier()}}, 5},
        {"save of the application", "save", {{keyDirectObject, AppSpecifier()}}, 6},
        {"close of the application", "clos", {{keyDirectObject, AppSpecifier()}}, 3},
        {"close of nothing", "clos", {{keyDirectObject, AEDesc()}}, 41},
        {"close without a direct parameter", "clos", {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectMessage(Core(c.id, c.params), c.message);
    }
    // Descriptor errors pass through unchanged.
    EXPECT_EQ(Core("getd", {}).result, errAEDescNotFound);
    // 'pnam' is read-only and would answer 26 if a value were sent. Without 'data' the missing
    // parameter is reported instead, so the refusal isn't reached.
    EXPECT_EQ(Core("setd", {{keyDirectObject, Prop(FOUR_CC("pnam"))}}).result, errAEDescNotFound);
    // No accessor is installed for the class 'cXXX', so resolving the specifier fails before any
    // get can run.
    EXPECT_EQ(Get(ObjectSpecifier(FOUR_CC("cXXX"), AEDesc(), formName, AETextDesc("a"))).result,
              errAEAccessorNotFound);
}

TEST_F(ScriptingCoreTest, ListItemsByIndex) {
    ASSERT_NE(NewDocument(), nullptr);
    ASSERT_NE(NewDocument(), nullptr);
    // The key is an ordinal, not a number: kAEAll selects all open documents and makes the get
    // answer a list.
    const AEDesc every = ObjectSpecifier(FOUR_CC("docu"), AEDesc(), formAbsolutePosition,
                                         AECodeDesc(typeAbsoluteOrdinal, kAEAll));
    const Answer list = Get(every);
    ASSERT_EQ(list.result, noErr) << list.errs;
    EXPECT_EQ(Code(list.direct.descriptorType), "list");
    Long count = 0;
    AECountItems(&list.direct, &count);
    EXPECT_EQ(count, 2);
    // The second item of the list, then its name.
    const AEDesc second = ObjectSpecifier(FOUR_CC("docu"), every, formAbsolutePosition, AELongDesc(2));
    const Answer item = Get(second);
    ASSERT_EQ(item.result, noErr);
    EXPECT_EQ(Code(item.direct.descriptorType), "obj ");
    // A property of a list is refused.
    EXPECT_EQ(Get(Prop(FOUR_CC("pnam"), every)).result, errAEEventFailed);
}

TEST_F(ScriptingCoreTest, CloseEveryDocumentWithoutSaving) {
    for (int i = 0; i < 2; ++i) {
        cDocumentWindow* w = ShowSavableDocument({}, true);
        ASSERT_NE(w, nullptr);
    }
    const AEDesc every = ObjectSpecifier(FOUR_CC("docu"), AEDesc(), formAbsolutePosition,
                                         AECodeDesc(typeAbsoluteOrdinal, kAEAll));
    // The option under the program's own keyword.
    const Answer closed = Core(
        "clos", {{keyDirectObject, every}, {FOUR_CC("KSAV"), AECodeDesc(typeEnumerated, FOUR_CC("no  "))}});
    EXPECT_EQ(closed.result, noErr) << closed.errs;
    // Both documents must have left the manager; a close that reached only the first item of the
    // list would leave 1.
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), 0) << "every document closed without asking";
    // The flag sits on the application, so it would outlast this event if the handler left it set.
    EXPECT_FALSE(App().mScriptedClose) << "the close's flags are put back";
}

TEST_F(ScriptingCoreTest, OpenAnswersItsSuccess) {
    // A missing file is passed over by the open, which succeeds: error number 0, no text.
    AEDesc files;
    AECreateList(false, &files);
    const AEDesc missing = AETextDesc("/nonexistent/plan.vrl", typeFSS);
    // Index 0 appends to the list.
    AEPutDesc(&files, 0, &missing);
    // Open belongs to the 'aevt' class, so it goes through Send directly; Core would put it under
    // 'core'.
    const Answer open = Send(FOUR_CC("aevt"), FOUR_CC("odoc"), {{keyDirectObject, files}});
    EXPECT_EQ(open.result, noErr);
    EXPECT_EQ(open.errn, 0);
    EXPECT_TRUE(open.errs.empty());
    // A list holding what is no file fails with text 20.
    AEDesc bad;
    AECreateList(false, &bad);
    const AEDesc number = AELongDesc(3);
    AEPutDesc(&bad, 0, &number);
    ExpectMessage(Send(FOUR_CC("aevt"), FOUR_CC("odoc"), {{keyDirectObject, bad}}), 20);
}

// ---- the shared descriptor operations

TEST(ScptMain, ErrorReplies) {
    // Without a reply to write into, the failure can only be given as the return value.
    EXPECT_EQ(cScptMain::Create_Error_Message(nullptr, 3), errAEEventFailed);
    AEDesc none;
    // An empty descriptor, unlike a null pointer, means the sender wants no reply: the call
    // succeeds and must add nothing to it.
    EXPECT_EQ(cScptMain::Create_Error_Message(&none, 3), 0) << "no reply wanted";
    EXPECT_TRUE(none.items.empty());
    AEDesc reply;
    AECreateList(true, &reply);
    // Message 0 stands for success: the number 0 is written, but no text. Starting v at -1 below
    // shows that the 0 really came from the reply.
    EXPECT_EQ(cScptMain::Create_Error_Message(&reply, 0), 0);
    AEDesc n;
    ASSERT_EQ(AEGetKeyDesc(&reply, keyErrorNumber, typeSInt32, &n), noErr);
    Long v = -1;
    AEGetLong(&n, &v);
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(AEHasKey(&reply, keyErrorString));
}

TEST(ScptMain, UnitEnumerations) {
    // Type and code are checked separately. 'CWEK' sent as typeSInt32 still yields unit 3 but
    // returns the failure, while an unknown code such as 'XXXX' yields NilL as well as the
    // failure.
    const struct {
        ULong type;
        const char* code;
        // Picks the converter pair and its error text: Desc_to_SUS with text 54 when true,
        // Desc_to_DUS with text 55 when false.
        bool timeline;
        Long unit;
        Int result;
    } cases[] = {
        {typeEnumerated, "CHR ", true, 1, 0},         {typeEnumerated, "CYEA", true, 6, 0},
        {typeEnumerated, "CWEK", true, 3, 0},         {typeSInt32, "CWEK", true, 3, -10000},
        {typeEnumerated, "XXXX", true, NilL, -10000}, {typeEnumerated, "BWHR", false, 2, 0},
        {typeEnumerated, "BWYR", false, 12, 0},       {typeEnumerated, "CMON", false, NilL, -10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ULong code = (ULong(uint8_t(c.code[0])) << 24) | (ULong(uint8_t(c.code[1])) << 16) |
                           (ULong(uint8_t(c.code[2])) << 8) | ULong(uint8_t(c.code[3]));
        AEDesc value;
        // Built from the raw four bytes so that the same code can be given a type that doesn't fit
        // it.
        AECreateDesc(c.type, &code, 4, &value);
        AEDesc reply;
        AECreateList(true, &reply);
        Long unit = 0;
        const Int r = c.timeline ? cScptMain::Desc_to_SUS(&value, &unit, &reply)
                                 : cScptMain::Desc_to_DUS(&value, &unit, &reply);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(unit, c.unit) << "the unit is found whatever the type";
        if (r != 0) {
            AEDesc s;
            std::string text;
            AEGetKeyDesc(&reply, keyErrorString, typeUTF8Text, &s);
            AEGetText(&s, &text);
            std::string wanted;
            cStr(802, c.timeline ? 54 : 55, cStr::kXMLStrings).Str_Get_UTF8string(wanted);
            EXPECT_EQ(text, wanted);
        }
        // Units that were found must map back to the very code they came from, which checks both
        // directions with one table. NilL has no code to return to.
        if (c.unit != NilL) {
            EXPECT_EQ(
                Code(c.timeline ? cScptMain::RawSUS_from_SUS(c.unit) : cScptMain::RawDUS_from_DUS(c.unit)),
                c.code);
        }
    }
    // Units outside the range map to 'null': 7 lies just above the largest timeline unit in the
    // table, and 0 just below the first duration unit.
    EXPECT_EQ(Code(cScptMain::RawSUS_from_SUS(7)), "null");
    EXPECT_EQ(Code(cScptMain::RawDUS_from_DUS(0)), "null");
}

TEST_F(ScriptingCoreTest, ResourceAllocationUnitsFollowTheDocument) {
    cVPlnDB* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // The result depends on the document's own duration unit. With 4 set here, 2 becomes 1 and 3
    // becomes 4; with 2 set at the end of the test, 2 stays 2. Units outside the range, 0 and 13,
    // fall back to 1.
    doc->setDurationUnits(4);
    const struct {
        Long unit;
        Long wanted;
    } cases[] = {{2, 1}, {1, 1}, {4, 4}, {3, 4}, {5, 5}, {0, 1}, {13, 1}, {12, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(cScptMain::DUS_to_ResourceAllocUnits(doc, c.unit), c.wanted);
    }
    doc->setDurationUnits(2);
    EXPECT_EQ(cScptMain::DUS_to_ResourceAllocUnits(doc, 2), 2);
}

TEST(ScptMain, TextsFromDescriptors) {
    // Shared by all cases on purpose: the last one expects the "-12" left by the case before it,
    // proving that a refused descriptor doesn't touch the string. Reordering the table breaks that
    // check.
    cStr out;
    const std::string long300(300, 'a');
    // The limit is 256 bytes, not characters. In the split case 255 letters plus the two-byte "ö"
    // make 257 bytes; cutting at 256 would leave half a character, so the whole "ö" is dropped and
    // 255 bytes remain.
    const struct {
        const char* name;
        AEDesc desc;
        bool ok;
        std::string text;
    } cases[] = {
        {"TEXT cut to 256", AETextDesc(long300, typeChar), true, std::string(256, 'a')},
        {"utf8", AETextDesc("Größe", typeUTF8Text), true, "Größe"},
        {"utf8 cut before a split character", AETextDesc(std::string(255, 'a') + "ö", typeUTF8Text), true,
         std::string(255, 'a')},
        {"long", AELongDesc(-12), true, "-12"},
        {"enum is no text: the string stays", AECodeDesc(typeEnumerated, FOUR_CC("CMON")), false, "-12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cScptMain::Get_Str_From_Desc(&c.desc, &out), c.ok);
        std::string got;
        out.Str_Get_UTF8string(got);
        EXPECT_EQ(got, c.text);
    }
    // Into a record: at most 255 characters.
    AEDesc record;
    AECreateList(true, &record);
    cStr text;
    text.Str_Cpy(std::string(300, 'b'));
    EXPECT_EQ(cScptMain::Put_Desc_In_Record(&record, FOUR_CC("pnam"), typeChar, &text, 0), 0);
    AEDesc put;
    AEGetKeyDesc(&record, FOUR_CC("pnam"), typeChar, &put);
    // One less than the 256 bytes allowed when reading a string from a descriptor, so the two
    // limits can't be swapped.
    EXPECT_EQ(put.data.size(), 255u);
    // Whole numbers and flags.
    Long v = 0;
    const AEDesc number = AETextDesc("41"), bad = AETextDesc("4.5");
    EXPECT_EQ(cScptMain::Get_Long_From_Desc(&number, &v), 0);
    EXPECT_EQ(v, 41);
    // A fraction is refused outright, not cut down to 4.
    EXPECT_EQ(cScptMain::Get_Long_From_Desc(&bad, &v), errAECoercionFail);
    const AEDesc four = AECodeDesc(typeEnumerated, FOUR_CC("abcd"));
    // The code is four bytes long, just like a long, so reading by size alone would wrongly turn
    // it into a number.
    EXPECT_EQ(cScptMain::Get_Long_From_Desc(&four, &v), errAECoercionFail) << "raw bytes are no number";
    AEDesc t;
    // typeTrue says it all by its type and carries no data, whereas AEBoolDesc takes its flag as
    // an argument; both forms must read as true.
    AECreateDesc(typeTrue, nullptr, 0, &t);
    const AEDesc yes = AEBoolDesc(true), no = AEBoolDesc(false);
    EXPECT_TRUE(cScptMain::Get_Bool_From_Desc(&t));
    EXPECT_TRUE(cScptMain::Get_Bool_From_Desc(&yes));
    EXPECT_FALSE(cScptMain::Get_Bool_From_Desc(&no));
    // The text "41" converts to a number above but doesn't count as a true flag.
    EXPECT_FALSE(cScptMain::Get_Bool_From_Desc(&number));
}

TEST(ScptMain, CleanUpSkipsWhatIsEmpty) {
    AEDesc a = AELongDesc(1), empty;
    // The leading 3 is the number of pointers that follow: one filled, one null, one empty. The
    // null is cast so that it is passed as a descriptor pointer like the others.
    EXPECT_EQ(cScptMain::CleanUp(3, &a, static_cast<AEDesc*>(nullptr), &empty), 0);
    EXPECT_EQ(Code(a.descriptorType), "null");
    EXPECT_TRUE(a.data.empty());
}

}  // namespace
