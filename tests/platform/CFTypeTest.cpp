#include <gtest/gtest.h>

#include "core/text/cStr.h"
#include "platform/core/CFType.h"
#include "platform/layer/TCFType.h"

using namespace plat;

namespace {

CFString* Str(const char16_t* s) { return new CFString(s); }

// The ownership modes: 0 takes the caller's reference over, 1 retains it, 2 copies the array.
TEST(CFType, OwnershipModes) {
    struct Case {
        Int mode;
        Long countWhileHeld, countAfter;
        bool same;
    } cases[] = {
        {TCFType::kAdopt, 1, 0, true}, {TCFType::kRetain, 2, 1, true}, {TCFType::kCopy, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CFArray* array = CreateStringArray({u"a", u"b"});
        // The caller's reference is given away in mode 0; keep one more to watch the count.
        array->retain();
        {
            TArray held(array, c.mode);
            EXPECT_EQ(held.GetCFRef() == array, c.same);
            EXPECT_EQ(array->retainCount() - 1, c.countWhileHeld);
            EXPECT_EQ(held.GetCount(), 2);
            EXPECT_EQ(held.GetRetainCount(), c.same ? c.countWhileHeld + 1 : 1);
        }
        EXPECT_EQ(array->retainCount() - 1, c.countAfter);
        array->release();
        if (c.countAfter) array->release();
    }
}

// A copy holds its own values: changes to the caller's mutable array do not reach it.
TEST(CFType, CopyModeIsIndependentOfTheOriginal) {
    TMutableArray original(0, &kCFTypeArrayCallBacks);
    CFString* a = Str(u"a");
    original.Append(a);
    TArray copy(original.GetArray(), TCFType::kCopy);
    CFString* b = Str(u"b");
    original.Append(b);
    original.RemoveAt(0);
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetValueAtIndex(0), a);
    EXPECT_FALSE(copy.GetArray()->IsMutable());
    // The copy retained the value for itself.
    EXPECT_EQ(a->retainCount(), 2);
    EXPECT_EQ(original.GetCount(), 1);
    EXPECT_TRUE(copy.Contains(a));
    CFString equal(u"a");
    EXPECT_TRUE(copy.Contains(&equal));
    EXPECT_EQ(copy.CopyDescription(), u"(a)");
    DISP_Obj(a);
    DISP_Obj(b);
}

// SetCFRef releases what it held, also when the new reference is the same value.
TEST(CFType, SetCFRefReleasesTheOldReference) {
    CFString* s = Str(u"x");
    CFString* t = Str(u"y");
    s->retain();
    t->retain();
    TCFType held(s, TCFType::kAdopt);
    held.SetCFRef(s, TCFType::kRetain);
    EXPECT_EQ(s->retainCount(), 2);
    held.SetCFRef(t, TCFType::kAdopt);
    EXPECT_EQ(s->retainCount(), 1);
    EXPECT_EQ(held.GetCFRef(), t);
    TCFType other = held;
    EXPECT_EQ(t->retainCount(), 3);
    held.SetCFRef(nullptr, TCFType::kAdopt);
    EXPECT_EQ(held.GetRetainCount(), 0);
    EXPECT_EQ(held.CopyDescription(), u"");
    s->release();
    other.SetCFRef(nullptr, TCFType::kAdopt);
    EXPECT_EQ(t->retainCount(), 1);
    t->release();
}

// Releasing the last reference by hand forgets it: the holder does not release it again.
TEST(CFType, ReleasingTheLastReferenceForgetsIt) {
    TCFType held(Str(u"z"), TCFType::kAdopt);
    held.Retain();
    EXPECT_EQ(held.GetRetainCount(), 2);
    held.Release();
    EXPECT_EQ(held.GetRetainCount(), 1);
    held.Release();
    EXPECT_EQ(held.GetCFRef(), nullptr);
    held.Release();
}

// A mutable array of a capacity, with or without callbacks, and what it refuses.
TEST(CFType, MutableArrayCapacityAndCallbacks) {
    TMutableArray two(2, &kCFTypeArrayCallBacks);
    CFString* s = Str(u"s");
    EXPECT_TRUE(two.Append(s));
    EXPECT_TRUE(two.Insert(0, s));
    EXPECT_FALSE(two.Append(s));
    EXPECT_FALSE(two.Insert(5, s));
    EXPECT_FALSE(two.RemoveAt(2));
    EXPECT_EQ(two.GetCount(), 2);
    EXPECT_EQ(s->retainCount(), 3);
    TMutableArray bare(0, nullptr);
    EXPECT_TRUE(bare.Append(s));
    EXPECT_TRUE(bare.AppendArray(two));
    EXPECT_EQ(bare.GetCount(), 3);
    EXPECT_EQ(s->retainCount(), 3);
    // Without an equal callback values compare as pointers.
    CFString same(u"s");
    EXPECT_FALSE(bare.Contains(&same));
    EXPECT_TRUE(two.Contains(&same));
    // An immutable array cannot be held as a mutable one, and is not changed through a copy.
    CFArray* fixed = CreateStringArray({u"f"});
    TMutableArray refused(fixed, TCFType::kRetain);
    EXPECT_EQ(refused.GetCFRef(), nullptr);
    EXPECT_FALSE(refused.Append(s));
    TMutableArray copy(fixed, TCFType::kCopy);
    EXPECT_TRUE(copy.Append(s));
    EXPECT_EQ(fixed->Count(), 1);
    EXPECT_FALSE(fixed->Append(s));
    DISP_Obj(fixed);
    DISP_Obj(s);
}

// A string's units pass to the backend as they stand, a pair beyond the basic plane included,
// and come back as the same UTF-8.
TEST(CFType, StringUnitsAndUtf8) {
    const std::u16string units = u"Plan \u00e9t\u00e9 \U0001F4C5";
    const std::u16string got = Utf16FromStr(cStr(units.c_str()));
    EXPECT_EQ(got, units);
    EXPECT_EQ(Utf8FromUtf16(got), "Plan \u00e9t\u00e9 \U0001F4C5");
    EXPECT_EQ(Utf16FromUtf8(Utf8FromUtf16(got)), units);
    EXPECT_TRUE(Utf16FromStr(cStr()).empty());
}

}  // namespace
