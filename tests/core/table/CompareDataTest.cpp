/*
 * Checks ordering and equality of raw field values, passed as a type number, pointers and byte
 * lengths. Value builds those bytes and keeps them alive during the calls. One table drives
 * COMPARE_DATA through types, empty values and results: -1, 0, 1, or 2 when the type cannot be
 * compared. The equality checks then cover typed values, a value inside a larger record, and plain
 * bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/table/CompareData.h"

namespace {

struct Value {
    std::string bytes;
    // Copies v as it lies in memory, so T must have the width of the compared type; hence casts
    // such as Long(5).
    template <class T>
    static Value Of(T v) {
        return Value{std::string(reinterpret_cast<const char*>(&v), sizeof v)};
    }
    // The length counts bytes, two for each UTF-16 unit: Plan gives 8.
    static Value Text(const std::u16string& s) {
        return Value{std::string(reinterpret_cast<const char*>(s.data()), s.size() * 2)};
    }
    static Value Empty() { return Value{}; }
    const char* data() const { return bytes.data(); }
    Long len() const { return Long(bytes.size()); }
};

}  // namespace

TEST(CompareData, TypedOrder) {
    struct Case {
        const char* name;
        Int type;
        // An empty double or long is read as nil, which sorts before real values: 1e-33 counts as
        // NilD and so comes before -1e9. For type 5 an empty value equals 0.
        Value a, b;
        // Decides where an empty text goes: compared with "a" it gives 1 when true and -1 when
        // false.
        bool emptyLast;
        Int expect;
    } cases[] = {
        {"empty double before a negative one", 2, Value::Empty(), Value::Of(-5.0), false, -1},
        {"two empty doubles", 2, Value::Empty(), Value::Empty(), false, 0},
        {"stored NilD equals empty", 2, Value::Of(NilD), Value::Empty(), false, 0},
        {"tiny double counts as NilD", 2, Value::Of(1e-33), Value::Of(-1e9), false, -1},
        {"doubles", 2, Value::Of(2.5), Value::Of(-1.0), false, 1},
        {"long", 3, Value::Of(Long(-70000)), Value::Of(Long(5)), false, -1},
        {"date", 7, Value::Of(Long(9419)), Value::Of(Long(9419)), false, 0},
        {"empty long is NilL", 3, Value::Empty(), Value::Of(Long(-2000000000)), false, -1},
        {"short is signed", 4, Value::Of(Int(-1)), Value::Of(Int(1)), false, -1},
        {"time", 8, Value::Of(Int(600)), Value::Of(Int(30)), false, 1},
        {"unsigned short", 5, Value::Of(UInt(0xFFFF)), Value::Of(UInt(1)), false, 1},
        {"empty unsigned short is 0", 5, Value::Empty(), Value::Of(UInt(0)), false, 0},
        {"short value shorter than its type counts as empty", 3, Value{"\x01"}, Value::Empty(), false, 0},
        {"bool cannot be compared", 6, Value::Of(Bool(1)), Value::Of(Bool(0)), false, 2},
        {"type 0", 0, Value::Empty(), Value::Empty(), false, 2},
        {"type 9", 9, Value::Empty(), Value::Empty(), false, 2},
        {"two empty texts", 1, Value::Empty(), Value::Empty(), true, 0},
        {"empty text last", 1, Value::Empty(), Value::Text(u"a"), true, 1},
        {"empty text first", 1, Value::Empty(), Value::Text(u"a"), false, -1},
        {"second text empty, last", 1, Value::Text(u"a"), Value::Empty(), true, -1},
        {"second text empty, first", 1, Value::Text(u"a"), Value::Empty(), false, 1},
        {"texts", 1, Value::Text(u"apple"), Value::Text(u"banana"), false, -1},
        {"equal texts", 1, Value::Text(u"Plan"), Value::Text(u"Plan"), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(COMPARE_DATA(c.type, c.a.data(), c.a.len(), c.b.data(), c.b.len(), c.emptyLast, false),
                  c.expect);
    }
}

TEST(CompareData, Equality) {
    const Value a = Value::Of(Long(7)), b = Value::Of(Long(7)), c = Value::Of(Long(8));
    EXPECT_TRUE(EQUAL_DATA(3, a.data(), a.len(), b.data(), b.len(), false));
    EXPECT_FALSE(EQUAL_DATA(3, a.data(), a.len(), c.data(), c.len(), false));
    // Type 6 has no comparison, so even identical bytes do not count as equal.
    EXPECT_FALSE(EQUAL_DATA(6, a.data(), a.len(), b.data(), b.len(), false));
    // The value lies behind two filler bytes, so the next call passes offset 2 and length 4 for
    // this side.
    const std::string rec = std::string("xx") + a.bytes;
    EXPECT_TRUE(EQUAL_DATA(3, rec.data(), 2, 4, b.data(), 0, 4, true, false));
    const Value upper = Value::Text(u"PLAN"), lower = Value::Text(u"plan");
    EXPECT_TRUE(EQUAL_DATA(1, upper.data(), upper.len(), lower.data(), lower.len(), true));
    EXPECT_FALSE(EQUAL_DATA(1, upper.data(), upper.len(), lower.data(), lower.len(), false));

    EXPECT_TRUE(EQUAL_BYTES("abc", 3, "abc", 3));
    EXPECT_FALSE(EQUAL_BYTES("abc", 3, "abd", 3));
    EXPECT_FALSE(EQUAL_BYTES("abc", 3, "abc", 2));
    // With both lengths 0 there are no bytes to compare, so a null pointer equals an empty string.
    EXPECT_TRUE(EQUAL_BYTES(nullptr, 0, "", 0));
}
