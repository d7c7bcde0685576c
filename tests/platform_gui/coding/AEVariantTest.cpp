// The session bus's coding of descriptors: every kind there and back, and what it refuses. It
// needs GLib only, no display.
#include <gtest/gtest.h>

#include <string>

#include "platform/gtk/AEVariant.h"

using namespace plat;

namespace {

TEST(AEVariant, EveryKindThereAndBack) {
    const char* cases[] = {
        "('null', <@av []>)",
        "('true', <@av []>)",
        "('fals', <@av []>)",
        "('long', <-7>)",
        "('bool', <true>)",
        "('utf8', <'Größe 設計'>)",
        "('TEXT', <'plain'>)",
        "('utxt', <'ünï'>)",
        "('enum', <'CMON'>)",
        "('type', <'docu'>)",
        "('abso', <'all '>)",
        "('fss ', <'/tmp/a plan.vrl'>)",
        "('list', <[<('long', <1>)>, <('utf8', <'two'>)>]>)",
        "('list', <@av []>)",
        "('reco', <{'pnam': <('utf8', <'A'>)>, 'PYAA': <('long', <2>)>}>)",
        "('obj ', <{'want': <('type', <'cACT'>)>, 'form': <('enum', <'indx'>)>, 'seld': <('long', <1>)>, "
        "'from': <('obj ', <{'want': <('type', <'docu'>)>, 'form': <('enum', <'name'>)>, "
        "'seld': <('utf8', <'Plan'>)>}>)>}>)",
        "('rang', <{'star': <('long', <2>)>, 'stop': <('long', <4>)>}>)",
        "('cmpd', <{'relo': <('enum', <'=   '>)>}>)",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        AEDesc d;
        std::string why;
        ASSERT_TRUE(AEDescFromVariantText(text, &d, &why)) << why;
        AEDesc again;
        const std::string back = AEDescToVariantText(d, &why);
        ASSERT_FALSE(back.empty()) << why;
        ASSERT_TRUE(AEDescFromVariantText(back, &again, &why)) << why;
        EXPECT_EQ(AEDescToVariantText(again, &why), back);
        EXPECT_EQ(back, text) << "the printed form is the one sent";
    }
}

TEST(AEVariant, BareValuesStandForTheirKinds) {
    const struct {
        const char* text;
        const char* printed;
    } cases[] = {
        {"('null', <()>)", "('null', <@av []>)"},
        {"('true', <0>)", "('true', <@av []>)"},
        {"42", "('long', <42>)"},
        {"'a name'", "('utf8', <'a name'>)"},
        {"false", "('bool', <false>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AEDesc d;
        std::string why;
        ASSERT_TRUE(AEDescFromVariantText(c.text, &d, &why)) << why;
        EXPECT_EQ(AEDescToVariantText(d, &why), c.printed);
    }
    AEDesc d;
    std::string why;
    ASSERT_TRUE(AEDescFromVariantText("('enum', <'CDAY'>)", &d, &why));
    ULong code = 0;
    ASSERT_TRUE(AEGetCode(&d, &code));
    EXPECT_EQ(code, FOUR_CC("CDAY")) << "a code is the four-character value";
}

TEST(AEVariant, Refusals) {
    const char* cases[] = {
        "('lng', <1>)",                           // a type of three characters
        "('XXXX', <1>)",                          // a type not taken
        "('long', <'1'>)",                        // a value of the wrong type
        "('enum', <'CMONTH'>)",                   // a code of six characters
        "('fss ', <'plan.vrl'>)",                 // a relative path
        "('list', <[<('long', <'x'>)>]>)",        // a refused item
        "('reco', <{'toolong': <1>}>)",           // a keyword of seven characters
        "('obj ', <{'seld': <('TTAF', <1>)>}>)",  // tokens never cross the bus
        "3.5",                                    // no bare double
        "('long', <1>, 2)",                       // not (sv)
        "[1, 2]",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        AEDesc d;
        std::string why;
        EXPECT_FALSE(AEDescFromVariantText(text, &d, &why));
        EXPECT_FALSE(why.empty());
    }
    // Out of the program: tokens and types the bus does not carry are refused too.
    std::string why;
    EXPECT_TRUE(AEDescToVariantText(AEValueDesc(FOUR_CC("TTAF"), 3), &why).empty());
    EXPECT_NE(why.find("TTAF"), std::string::npos);
    AEDesc shortInt;
    const Int v = 3;
    AECreateDesc(FOUR_CC("shor"), &v, 2, &shortInt);
    EXPECT_TRUE(AEDescToVariantText(shortInt, &why).empty());
    EXPECT_TRUE(AEDescToVariantText(AETextDesc(std::string("a\xff", 2)), &why).empty()) << "not UTF-8";
}

}  // namespace
