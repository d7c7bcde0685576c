// Descriptors of scripting events: coercions, lists, records and event parameters, and the
// resolver that turns object specifiers into tokens through the installed accessors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/AppleEvents.h"

using namespace plat;

namespace {

// Tests the scripting event layer from the bottom up: descriptors are coerced, gathered into
// lists, records and events, resolved as object specifiers and finally handed to event handlers.
// Small helpers turn codes and data into text, so that a failed check can be read. For the
// resolver, three accessors log their calls in gCalls and answer with tokens; a container is
// resolved first and its token passed to the accessor of the object inside it. Accessors and
// handlers are installed outside the test objects, so the tests that install them clean up
// afterwards.
std::string Code(ULong c) { return {char(c >> 24), char(c >> 16), char(c >> 8), char(c)}; }

// The length comes from the vector, so the data needs no closing zero.
std::string Text(const AEDesc& d) { return std::string(d.data.begin(), d.data.end()); }

// Gives 0 when the data is not exactly four bytes long, which is why callers check the type or
// status as well.
Long LongOf(const AEDesc& d) {
    Long v = 0;
    if (d.data.size() == 4) std::memcpy(&v, d.data.data(), 4);
    return v;
}

// As a container this stands for the application itself, the outermost level of a specifier.
AEDesc Null() { return AEDesc(); }

TEST(AEDescriptors, Coercions) {
    // Rows that fail carry type 0 and empty bytes, which are not looked at. The number rows mark
    // the limits: blanks round "-42" are ignored, while "2147483648", one more than the largest
    // signed 32-bit value, is refused instead of wrapping round.
    const struct {
        const char* name;
        AEDesc from;
        ULong to;
        OSStatus status;
        ULong type;
        std::string bytes;  // the result's data as text, or the decimal of a 'long'
    } cases[] = {
        {"text to long", AETextDesc(" -42 "), typeSInt32, noErr, typeSInt32, "-42"},
        {"text that is no number", AETextDesc("4x"), typeSInt32, errAECoercionFail, 0, ""},
        {"text beyond 32 bits", AETextDesc("2147483648"), typeSInt32, errAECoercionFail, 0, ""},
        {"long to text", AELongDesc(17), typeChar, noErr, typeChar, "17"},
        {"utf8 to utxt keeps the text", AETextDesc("Größe"), typeUnicodeText, noErr, typeUnicodeText,
         "Größe"},
        {"four characters to enum", AETextDesc("CMON"), typeEnumerated, noErr, typeEnumerated, "CMON"},
        {"five characters are no enum", AETextDesc("CMONX"), typeEnumerated, errAECoercionFail, 0, ""},
        {"enum to type", AECodeDesc(typeEnumerated, FOUR_CC("docu")), typeType, noErr, typeType, "docu"},
        {"enum to text", AECodeDesc(typeEnumerated, FOUR_CC("yes ")), typeUTF8Text, noErr, typeUTF8Text,
         "yes "},
        {"absolute path to file", AETextDesc("/tmp/a.vrl"), typeFSS, noErr, typeFSS, "/tmp/a.vrl"},
        {"relative path is no file", AETextDesc("a.vrl"), typeFSS, errAECoercionFail, 0, ""},
        {"bool to long", AEBoolDesc(true), typeSInt32, noErr, typeSInt32, "1"},
        {"long 2 is no bool", AELongDesc(2), typeBoolean, errAECoercionFail, 0, ""},
        {"wild card copies", AELongDesc(5), typeWildCard, noErr, typeSInt32, "5"},
        {"long is no record", AELongDesc(5), typeAERecord, errAECoercionFail, 0, ""},
        {"null is no long", Null(), typeSInt32, errAECoercionFail, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AEDesc out;
        EXPECT_EQ(AECoerceDesc(&c.from, c.to, &out), c.status);
        if (c.status != noErr) continue;
        // The type is compared with the row's own type, not with the one asked for, because the
        // two differ for a wild card: the long 5 asked for as '****' stays a long.
        EXPECT_EQ(Code(out.descriptorType), Code(c.type));
        if (c.type == typeSInt32) {
            EXPECT_EQ(std::to_string(LongOf(out)), c.bytes);
        } else if (c.type == typeEnumerated || c.type == typeType) {
            ULong code = 0;
            // Codes are read back through AEGetCode, so the check does not depend on the byte
            // order in which they are stored.
            ASSERT_TRUE(AEGetCode(&out, &code));
            EXPECT_EQ(Code(code), c.bytes);
        } else {
            EXPECT_EQ(Text(out), c.bytes);
        }
    }
}

TEST(AEDescriptors, FlagsTurnIntoEachOther) {
    AEDesc t, f, out;
    // This type has no data; the type itself is the value. Only the coercion to a boolean gives it
    // a byte, 1.
    AECreateDesc(typeTrue, nullptr, 0, &t);
    ASSERT_EQ(AECoerceDesc(&t, typeBoolean, &out), noErr);
    EXPECT_EQ(out.data, std::vector<char>{1});
    const AEDesc no = AEBoolDesc(false);
    // The result's type can differ from the requested one: false asked for as 'true' comes back as
    // 'fals'.
    ASSERT_EQ(AECoerceDesc(&no, typeTrue, &f), noErr);
    EXPECT_EQ(Code(f.descriptorType), "fals");
}

TEST(AEDescriptors, ListsAndRecords) {
    AEDesc list;
    ASSERT_EQ(AECreateList(false, &list), noErr);
    const AEDesc one = AELongDesc(1), two = AETextDesc("2"), three = AELongDesc(3);
    // Positions count from 1, and 0 means append. The list goes from [1] to [1, "2"]; position 4
    // is refused because 3 would be the next free one; replacing position 1 then gives [3, "2"],
    // still two items.
    EXPECT_EQ(AEPutDesc(&list, 0, &one), noErr);
    EXPECT_EQ(AEPutDesc(&list, 2, &two), noErr) << "count + 1 appends";
    EXPECT_EQ(AEPutDesc(&list, 4, &three), errAEIllegalIndex);
    EXPECT_EQ(AEPutDesc(&list, 1, &three), noErr) << "an index in the list replaces";
    Long count = 0;
    ASSERT_EQ(AECountItems(&list, &count), noErr);
    EXPECT_EQ(count, 2);
    AEDesc item;
    ASSERT_EQ(AEGetNthDesc(&list, 2, typeSInt32, nullptr, &item), noErr) << "the item is coerced";
    EXPECT_EQ(LongOf(item), 2);
    EXPECT_EQ(AEGetNthDesc(&list, 1, typeSInt32, nullptr, &item), noErr);
    EXPECT_EQ(LongOf(item), 3);
    // Position 0 appends in a put but names no item in a get, and neither does 3, one past the
    // end.
    EXPECT_EQ(AEGetNthDesc(&list, 0, typeWildCard, nullptr, &item), errAEIllegalIndex);
    EXPECT_EQ(AEGetNthDesc(&list, 3, typeWildCard, nullptr, &item), errAEIllegalIndex);
    EXPECT_EQ(AECountItems(&one, &count), errAEWrongDataType);

    AEDesc record;
    ASSERT_EQ(AECreateList(true, &record), noErr);
    // Both puts use the same key, so the record ends with one field holding 3 and not with two.
    EXPECT_EQ(AEPutKeyDesc(&record, FOUR_CC("pnam"), &two), noErr);
    EXPECT_EQ(AEPutKeyDesc(&record, FOUR_CC("pnam"), &three), noErr) << "a put replaces the key's field";
    EXPECT_EQ(AEPutKeyDesc(&list, FOUR_CC("pnam"), &three), errAEWrongDataType) << "a list has no keys";
    ASSERT_EQ(AECountItems(&record, &count), noErr);
    EXPECT_EQ(count, 1);
    ULong key = 0;
    // A record can be read by position too; the key of the field then comes back through the
    // pointer that was null for the list.
    ASSERT_EQ(AEGetNthDesc(&record, 1, typeChar, &key, &item), noErr);
    EXPECT_EQ(Code(key), "pnam");
    EXPECT_EQ(Text(item), "3");
    // A missing key and a present one with an unsuitable value give different errors: the first is
    // not found, while the 3 under 'pnam' is found but is no boolean.
    EXPECT_EQ(AEGetKeyDesc(&record, FOUR_CC("PAAA"), typeWildCard, &item), errAEDescNotFound);
    EXPECT_EQ(AEGetKeyDesc(&record, FOUR_CC("pnam"), typeBoolean, &item), errAECoercionFail);

    // A list of one item stands for the item; a longer one for nothing else.
    AEDesc single, got;
    // Coercing a long to a list wraps it as the single item, which the next coercion takes out
    // again.
    AECoerceDesc(&three, typeAEList, &single);
    ASSERT_EQ(AECoerceDesc(&single, typeChar, &got), noErr);
    EXPECT_EQ(Text(got), "3");
    // This list holds two items, so there is no one value it could stand for.
    EXPECT_EQ(AECoerceDesc(&list, typeSInt32, &got), errAECoercionFail);
    // A record retyped stays a record.
    ASSERT_EQ(AECoerceDesc(&record, typeObjectSpecifier, &got), noErr);
    EXPECT_TRUE(got.isRecord);
    EXPECT_TRUE(AEHasKey(&got, FOUR_CC("pnam")));
}

TEST(AEDescriptors, EventParametersAndAttributes) {
    AppleEvent e;
    ASSERT_EQ(AECreateAppleEvent(FOUR_CC("core"), FOUR_CC("getd"), &e), noErr);
    const AEDesc data = AETextDesc("12");
    EXPECT_EQ(AEPutParamDesc(&e, FOUR_CC("data"), &data), noErr);
    Long n = 0;
    ULong type = 0;
    Long size = 0;
    // The text "12" is turned into a long on the way out. The type and size reported are those of
    // the result, 'long' and 4 bytes, not those of the stored text.
    ASSERT_EQ(AEGetParamPtr(&e, FOUR_CC("data"), typeSInt32, &type, &n, 4, &size), noErr);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(Code(type), "long");
    EXPECT_EQ(size, 4);
    AEDesc got;
    EXPECT_EQ(AEGetParamDesc(&e, keyDirectObject, typeWildCard, &got), errAEDescNotFound);
    EXPECT_EQ(AEDeleteParam(&e, FOUR_CC("data")), noErr);
    // The second deletion fails, which shows that the first one really removed the parameter.
    EXPECT_EQ(AEDeleteParam(&e, FOUR_CC("data")), errAEDescNotFound);

    // '----' wanted as a specifier: 'null' and a list pass as they are, for the resolver.
    const AEDesc nothing;
    AEPutParamDesc(&e, keyDirectObject, &nothing);
    EXPECT_EQ(AEGetParamDesc(&e, keyDirectObject, typeObjectSpecifier, &got), noErr);
    EXPECT_EQ(Code(got.descriptorType), "null");
    const AEDesc number = AELongDesc(3);
    // Replaces the null put before. A plain number is neither a specifier nor one of the kinds let
    // through, so asking for a specifier now fails.
    AEPutParamDesc(&e, keyDirectObject, &number);
    EXPECT_EQ(AEGetParamDesc(&e, keyDirectObject, typeObjectSpecifier, &got), errAECoercionFail);

    ASSERT_EQ(AEGetAttributeDesc(&e, keyEventIDAttr, typeType, &got), noErr);
    ULong id = 0;
    AEGetCode(&got, &id);
    EXPECT_EQ(Code(id), "getd");
    const AEDesc other = AECodeDesc(typeType, FOUR_CC("setd"));
    // Writing the attribute changes the event's own id field, so the event would from now on be
    // dispatched as 'setd'.
    EXPECT_EQ(AEPutAttributeDesc(&e, keyEventIDAttr, &other), noErr);
    EXPECT_EQ(Code(e.eventID), "setd");
    EXPECT_EQ(AEGetAttributeDesc(&e, FOUR_CC("xxxx"), typeWildCard, &got), errAEDescNotFound);
}

TEST(AEDescriptors, TypedValuesTravelWithTheirDescriptor) {
    // Holds a std::string, so a plain byte copy of the descriptor's data would not do; the value
    // has to be copied as an object.
    struct rRecord {
        Long position;
        std::string name;
    };
    AEDesc token = AEValueDesc(FOUR_CC("TTAF"), rRecord{3, "Design"});
    AEDesc copy;
    AEDuplicateDesc(&token, &copy);
    ASSERT_NE(copy.get<rRecord>(), nullptr);
    EXPECT_EQ(copy.get<rRecord>()->position, 3);
    EXPECT_EQ(copy.get<rRecord>()->name, "Design");
    EXPECT_EQ(copy.get<Long>(), nullptr) << "another type answers null";
    copy.get<rRecord>()->position = 4;
    EXPECT_EQ(token.get<rRecord>()->position, 3) << "a copy holds its own value";
    AEDesc list;
    AECreateList(false, &list);
    // Puts the token through a list and back, to show that the typed value survives being stored
    // as an item.
    AEPutDesc(&list, 0, &token);
    AEDesc back;
    ASSERT_EQ(AEGetNthDesc(&list, 1, typeWildCard, nullptr, &back), noErr);
    ASSERT_NE(back.get<rRecord>(), nullptr);
    EXPECT_EQ(back.get<rRecord>()->name, "Design");
    // Disposing leaves a usable null descriptor without a value, not a dangling one.
    AEDisposeDesc(&back);
    EXPECT_EQ(back.get<rRecord>(), nullptr);
    EXPECT_EQ(Code(back.descriptorType), "null");
}

TEST(AEDescriptors, LaunchFilesAreAListOfFiles) {
    AppleEvent e;
    AESetFiles(&e, {"/tmp/a.vrl", "/tmp/b.xml"});
    std::vector<std::string> files;
    ASSERT_TRUE(AEFilesOf(e, &files));
    EXPECT_EQ(files, (std::vector<std::string>{"/tmp/a.vrl", "/tmp/b.xml"}));
    // Shows the form behind AESetFiles: the direct object is a list whose items are file
    // descriptors.
    AEDesc direct;
    ASSERT_EQ(AEGetParamDesc(&e, keyDirectObject, typeWildCard, &direct), noErr);
    EXPECT_EQ(Code(direct.items.at(0).descContent.descriptorType), "fss ");
    // A list with an item that is no path is refused.
    AEDesc list = direct;
    const AEDesc n = AELongDesc(1);
    // Index 0 appends, so two good paths are followed by a number. That one item makes AEFilesOf
    // refuse the whole list instead of skipping it.
    AEPutDesc(&list, 0, &n);
    AEPutParamDesc(&e, keyDirectObject, &list);
    EXPECT_FALSE(AEFilesOf(e, &files));
}

// ---- the resolver

struct rThing {
    ULong kind;
    Long index;
    // An activity's token takes this over from its document, so a test can see which container it
    // was resolved in.
    std::string name;
};

// Filled by the accessors, one entry a call, with the wanted class, the container's token type and
// class, and the key form. The entries show the order of resolution; the fixture empties the log
// before a test.
std::vector<std::string> gCalls;

// Documents in the application: by name or index; 'all ' gives a list of specifiers.
OSStatus DocAccessor(ULong, const AEDesc* container, ULong containerClass, ULong form, const AEDesc* key,
                     AEDesc* result, void*) {
    // Logged before the key is looked at, so calls that end in an error appear too.
    gCalls.push_back("docu in " + Code(container->descriptorType) + "/" + Code(containerClass) + " by " +
                     Code(form));
    if (form == formName) {
        std::string name;
        AEGetText(key, &name);
        // "Plan" is the one document that exists. The error differs from errAENoSuchObject, so a
        // test can tell that it came through unchanged.
        if (name != "Plan") return errAEEventFailed;
        *result = AEValueDesc(FOUR_CC("TTAB"), rThing{FOUR_CC("docu"), 1, name});
        return noErr;
    }
    if (form == formAbsolutePosition && key->descriptorType == typeAbsoluteOrdinal) {
        ULong ordinal = 0;
        AEGetCode(key, &ordinal);
        if (ordinal != kAEAll) return errAENoSuchObject;
        AECreateList(false, result);
        for (Long i = 1; i <= 2; ++i) {
            // Made anew in each round, since passing true lets CreateObjSpecifier dispose of its
            // inputs. The list holds specifiers for documents 1 and 2, not resolved tokens.
            AEDesc specifier, null, k = AELongDesc(i);
            CreateObjSpecifier(FOUR_CC("docu"), &null, formAbsolutePosition, &k, true, &specifier);
            AEPutDesc(result, 0, &specifier);
        }
        return noErr;
    }
    return noErr;  // no token
}

OSStatus ActAccessor(ULong, const AEDesc* container, ULong containerClass, ULong form, const AEDesc* key,
                     AEDesc* result, void*) {
    gCalls.push_back("cACT in " + Code(container->descriptorType) + "/" + Code(containerClass) + " by " +
                     Code(form));
    // An activity needs a document's token as its container; a descriptor without an rThing is
    // refused.
    if (!container->get<rThing>()) return errAEEventFailed;
    if (form == formRange) {
        // The ends of a range are specifiers in the container being resolved.
        AEDesc start, stop, a, b;
        AEGetKeyDesc(key, keyAERangeStart, typeObjectSpecifier, &start);
        AEGetKeyDesc(key, keyAERangeStop, typeObjectSpecifier, &stop);
        // Resolves within a resolution: the ends name the current container, which is the document
        // token this accessor was called with. An error at either end is returned as it is.
        if (OSStatus st = AEResolve(&start, 0, &a)) return st;
        if (OSStatus st = AEResolve(&stop, 0, &b)) return st;
        AECreateList(false, result);
        // Both ends belong to the range, so 2 to 4 gives 2, 3 and 4. A start after the stop gives
        // an empty list and no error.
        for (Long i = a.get<rThing>()->index; i <= b.get<rThing>()->index; ++i) {
            const AEDesc n = AELongDesc(i);
            AEPutDesc(result, 0, &n);
        }
        return noErr;
    }
    Long index = 0;
    // The index is taken as sent, with no lower or upper limit; a key that cannot be read as a
    // number is refused.
    if (!AEGetLong(key, &index)) return errAEEventFailed;
    *result = AEValueDesc(FOUR_CC("TTAF"), rThing{FOUR_CC("cACT"), index, container->get<rThing>()->name});
    return noErr;
}

OSStatus PropAccessor(ULong desired, const AEDesc* container, ULong containerClass, ULong form,
                      const AEDesc* key, AEDesc* result, void*) {
    gCalls.push_back(Code(desired) + " in " + Code(container->descriptorType) + "/" + Code(containerClass) +
                     " by " + Code(form));
    ULong code = 0;
    // The token made from this holds the bare property code and no rThing, so tests read it with
    // get<ULong>.
    AEGetCode(key, &code);
    *result = AEValueDesc(FOUR_CC("PROP"), code);
    return noErr;
}

// Takes container and key by value and tells CreateObjSpecifier not to dispose of them, so a
// caller can use the same descriptor again, as the range test does with its current container.
AEDesc ObjectSpecifier(ULong want, AEDesc container, ULong form, AEDesc key) {
    AEDesc specifier;
    CreateObjSpecifier(want, &container, form, &key, false, &specifier);
    return specifier;
}

AEDesc DocByName(const char* name) {
    return ObjectSpecifier(FOUR_CC("docu"), Null(), formName, AETextDesc(name));
}

class AEResolver : public testing::Test {
protected:
    void SetUp() override {
        // Runs before the installs and again in TearDown, so that accessors do not carry over from
        // one test to the next.
        AEObjectInit();
        gCalls.clear();
        // An accessor is found by the wanted class and the type of the container's token.
        // Activities are therefore installed for 'TTAB', the type DocAccessor gives its tokens,
        // and not for the class 'docu'; properties accept any container.
        AEInstallObjectAccessor(FOUR_CC("docu"), typeNull, DocAccessor, nullptr, true);
        AEInstallObjectAccessor(FOUR_CC("cACT"), FOUR_CC("TTAB"), ActAccessor, nullptr, true);
        AEInstallObjectAccessor(FOUR_CC("prop"), typeWildCard, PropAccessor, nullptr, true);
    }
    void TearDown() override { AEObjectInit(); }
};

TEST_F(AEResolver, SpecifiersResolveThroughTheirContainers) {
    const AEDesc activity =
        ObjectSpecifier(FOUR_CC("cACT"), DocByName("Plan"), formAbsolutePosition, AELongDesc(-1));
    AEDesc token;
    ASSERT_EQ(AEResolve(&activity, 0, &token), noErr);
    ASSERT_NE(token.get<rThing>(), nullptr);
    EXPECT_EQ(Code(token.descriptorType), "TTAF");
    EXPECT_EQ(token.get<rThing>()->index, -1) << "the accessor sees the position as sent";
    EXPECT_EQ(token.get<rThing>()->name, "Plan");
    // The document comes first, although the activity is the outer specifier. The second entry
    // shows the container as the token type 'TTAB' next to the class 'docu' it was asked for.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"docu in null/null by name", "cACT in TTAB/docu by indx"}));

    // A property of it: ('prop', 'TTAF') is not installed, ('prop', '****') is.
    gCalls.clear();
    // The same code 'prop' serves as the wanted class and as the key form. The activity specifier
    // from above becomes the container, so the whole chain is resolved again.
    const AEDesc prop =
        ObjectSpecifier(formPropertyID, activity, formPropertyID, AECodeDesc(typeType, FOUR_CC("pnam")));
    ASSERT_EQ(AEResolve(&prop, 0, &token), noErr);
    ASSERT_NE(token.get<ULong>(), nullptr);
    EXPECT_EQ(Code(*token.get<ULong>()), "pnam");
    // Just the last entry is compared, because the document and the activity were logged before
    // it.
    EXPECT_EQ(gCalls.back(), "prop in TTAF/cACT by prop");
}

TEST_F(AEResolver, ErrorsAndPassThrough) {
    // The token type stays empty in rows that fail. In the container row the error arises while
    // "Other" is resolved and becomes the result of the whole specifier. In the 'cBAR' row the
    // document resolves, but no accessor is installed for that class in it.
    const struct {
        const char* name;
        AEDesc specifier;
        OSStatus status;
        const char* tokenType;
    } cases[] = {
        {"accessor's error unchanged", DocByName("Other"), errAEEventFailed, ""},
        {"error of the container",
         ObjectSpecifier(FOUR_CC("cACT"), DocByName("Other"), formAbsolutePosition, AELongDesc(1)),
         errAEEventFailed, ""},
        {"no accessor for the pair",
         ObjectSpecifier(FOUR_CC("cBAR"), DocByName("Plan"), formAbsolutePosition, AELongDesc(1)),
         errAEAccessorNotFound, ""},
        {"no token: the null token", ObjectSpecifier(FOUR_CC("docu"), Null(), formTest, AELongDesc(1)), noErr,
         "null"},
        {"ordinal all gives the accessor's list",
         ObjectSpecifier(FOUR_CC("docu"), Null(), formAbsolutePosition,
                         AECodeDesc(typeAbsoluteOrdinal, kAEAll)),
         noErr, "list"},
        {"other ordinals reach the accessor",
         ObjectSpecifier(FOUR_CC("docu"), Null(), formAbsolutePosition,
                         AECodeDesc(typeAbsoluteOrdinal, kAELast)),
         errAENoSuchObject, ""},
        {"null resolves to the null token", Null(), noErr, "null"},
        {"a long is no specifier", AELongDesc(1), errAENotAnObjSpec, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AEDesc token;
        EXPECT_EQ(AEResolve(&c.specifier, 0, &token), c.status);
        if (c.status == noErr) {
            EXPECT_EQ(Code(token.descriptorType), c.tokenType);
        }
    }
    // A specifier without its key data is none.
    AEDesc broken = DocByName("Plan");
    // The descriptor keeps its specifier type but lacks one of its fields, so the type alone is
    // not enough to be resolved.
    AEDeleteKeyDesc(&broken, keyAEKeyData);
    AEDesc token;
    EXPECT_EQ(AEResolve(&broken, 0, &token), errAENotAnObjSpec);
}

TEST_F(AEResolver, RangeEndsNameTheCurrentContainer) {
    AEDesc current;
    // A placeholder without data; what it stands for is decided when the specifier is resolved.
    AECreateDesc(typeCurrentContainer, nullptr, 0, &current);
    AEDesc start = ObjectSpecifier(FOUR_CC("cACT"), current, formAbsolutePosition, AELongDesc(2));
    AEDesc stop = ObjectSpecifier(FOUR_CC("cACT"), current, formAbsolutePosition, AELongDesc(4));
    AEDesc range;
    // Passing true disposes of both ends once they are in the range, so start and stop cannot be
    // used after this.
    CreateRangeDescriptor(&start, &stop, true, &range);
    EXPECT_EQ(Code(start.descriptorType), "null") << "the inputs were disposed of";
    const AEDesc specifier = ObjectSpecifier(FOUR_CC("cACT"), DocByName("Plan"), formRange, range);
    AEDesc token;
    // The document resolves first, then ActAccessor gets the range, resolves its ends to 2 and 4
    // in that document and lists the three positions.
    ASSERT_EQ(AEResolve(&specifier, 0, &token), noErr);
    Long count = 0;
    AECountItems(&token, &count);
    EXPECT_EQ(count, 3);
    // Outside a resolution there is no current container.
    const AEDesc alone = ObjectSpecifier(FOUR_CC("cACT"), current, formAbsolutePosition, AELongDesc(1));
    EXPECT_EQ(AEResolve(&alone, 0, &token), errAENoSuchObject);
}

// ---- handlers

OSStatus Answer(const AppleEvent* e, AEDesc* reply, void* refcon) {
    const AEDesc id = AECodeDesc(typeType, e->eventID);
    // Without a wanted reply the descriptor is no record, and the handler then writes nothing and
    // just returns its status.
    if (reply->isRecord) AEPutKeyDesc(reply, keyDirectObject, &id);
    // The refcon carries the status to return, as a number in a pointer, so one function can serve
    // as two handlers that can be told apart.
    return OSStatus(reinterpret_cast<intptr_t>(refcon));
}

TEST(AEHandlers, AnyIdOfAClassAndRepliesWantedOrNot) {
    AEInstallEventHandler(FOUR_CC("TEST"), typeWildCard, Answer, reinterpret_cast<void*>(intptr_t(0)));
    // Returns another status than the class-wide handler, so the result shows which of the two was
    // called.
    AEInstallEventHandler(FOUR_CC("TEST"), FOUR_CC("errr"), Answer, reinterpret_cast<void*>(intptr_t(-1728)));
    AppleEvent e;
    AECreateAppleEvent(FOUR_CC("TEST"), FOUR_CC("VAAB"), &e);
    AEDesc reply;
    AECreateList(true, &reply);
    EXPECT_EQ(AEProcessAppleEvent(e, &reply), noErr);
    AEDesc got;
    ASSERT_EQ(AEGetKeyDesc(&reply, keyDirectObject, typeType, &got), noErr);
    ULong id = 0;
    AEGetCode(&got, &id);
    EXPECT_EQ(Code(id), "VAAB") << "the class's '****' handler takes any id";
    // The same event is sent again under another id. Both handlers now fit, and -1728 instead of 0
    // shows that the exact id wins over the wild card.
    e.eventID = FOUR_CC("errr");
    EXPECT_EQ(AEProcessAppleEvent(e), -1728) << "a handler of the id comes first; no reply wanted";
    e.eventClass = FOUR_CC("NONE");
    EXPECT_EQ(AEProcessAppleEvent(e), errAEHandlerNotFound);
    // Handlers outlive the test unless they are removed, each by the same class and id it was
    // installed with.
    AERemoveEventHandler(FOUR_CC("TEST"), typeWildCard);
    AERemoveEventHandler(FOUR_CC("TEST"), FOUR_CC("errr"));
}

TEST(AEHandlers, PrintStatusGoesIntoARecordReply) {
    AEDesc plain, record;
    AESetReplyStatus(&plain, 3);
    // The -1 is the fallback for a reply that carries no status; here 3 comes back, so the status
    // was found.
    EXPECT_EQ(AEReplyStatus(plain, -1), 3);
    AECreateList(true, &record);
    AESetReplyStatus(&record, 2);
    // A record reply stays a record when the status is put in, so other fields can stand beside
    // it.
    EXPECT_TRUE(record.isRecord);
    EXPECT_EQ(AEReplyStatus(record, -1), 2);
    AEDesc empty;
    AECreateList(true, &empty);
    // An empty record holds no status, so the caller's own fallback comes back.
    EXPECT_EQ(AEReplyStatus(empty, -1), -1);
}

}  // namespace
