/*
 * Checks how row display data sets the pen for its bottom line, and how the fields holding such
 * data create, describe, read and write their objects. Pen calls are caught by a drawing context
 * that logs them and passes them on. The storage test builds a field image by hand in either byte
 * order, reads it into a field, looks the object up by record id and compares what the field
 * writes with the little-endian image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/objfield/ObjRef.h"
#include "document/data/cActData.h"
#include "document/field/cRecDataFld.h"
#include "engine/calendar/cWrkCal.h"
#include "graphics/color/cColor.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

std::string RecDataFldUtf8(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

// Records the pen settings it is given.
class PenSpy : public ZOV::BitmapQuartzDrawingContext {
public:
    PenSpy() : BitmapQuartzDrawingContext(ZOV::Rectangle(0, 0, 10, 10), nullptr) {}
    void setColor(const ZOV::cColor& colour) override {
        calls.push_back("colour");
        BitmapQuartzDrawingContext::setColor(colour);
    }
    void setLineWidth(float width) override {
        // std::to_string prints six decimals, so 1.5 is logged as "width 1.500000" and the
        // expected strings must match that.
        calls.push_back("width " + std::to_string(width));
        BitmapQuartzDrawingContext::setLineWidth(width);
    }
    std::vector<std::string> calls;
};

// One activity's display data (line height 22, outline level 3), as a version-4 record.
ImageBytes& ActDataRecord(ImageBytes& b) {
    // The 22 is written twice, here and after the i32(4), where the level 3 follows it. The
    // reading test expects both numbers, so change them together.
    b.header(cActData::kObjectType).i16(2).u8(0).i16(22);
    b.i16(0).i16(0xFFFF).i16(0xFFFF).i16(0xFFFF).u8(1).i16(1);
    b.i16(0).i16(0xFFFF).i16(0).i16(0).u8(1);
    b.i16(0).i16(25).i16(1).i16(1).u8(0);
    return b.i32(4).i16(2).u8(0).i16(22).i16(3).i16(0).i16(10).i16(0).i16(1).i16(1).i16(0).i16(0);
}

// An activity display-data field (name "Data", id 1) with an object for record 2 only.
std::vector<char> ActDataFldImage(bool big) {
    ImageBytes b(big);
    b.version(big ? 0 : 2).header(cActDataFld::kObjectType).i32(5);
    StoredStr(b, u"Data");
    b.i16(1).i32(0).u8(0).u8(0).u8(0).u8(0).i32(0).i32(0);
    b.header(10).i32(2).i16(4).i32(8).i32(0).i32(1);
    ActDataRecord(b);
    return b.i16(1).i16(1).bytes();
}

}  // namespace

TEST(RecData, BottomLinePen) {
    // Widths are in hundredths: 150 reaches the pen as 1.5 and 25 as 0.25. A null colour or a NilI
    // width is skipped without a pen call, and the result is false only when both are missing.
    struct Case {
        const char* name;
        bool nullColour;
        Int width;
        std::vector<std::string> calls;
        bool set;
    } cases[] = {
        {"colour and width", false, 150, {"colour", "width 1.500000"}, true},
        {"null colour", true, 25, {"width 0.250000"}, true},
        {"no width", false, NilI, {"colour"}, true},
        {"neither", true, NilI, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cRecData r(20);
        cZOVColor colour = cZOVColor::red;
        // Marks the colour null although it was made from red, so the null mark must decide and
        // not the colour beneath it.
        colour.SetNull(c.nullColour);
        r.RecData_Set_BotLineColor(colour);
        r.RecData_Set_BotLineWidth(c.width);
        PenSpy pen;
        EXPECT_EQ(r.RecData_Set_BotLinePen(pen), c.set);
        EXPECT_EQ(pen.calls, c.calls);
    }
}

TEST(RecDataFld, NewValuesAndTheirText) {
    cActDataFld f;
    EXPECT_EQ(f.ObjectType(), 320);
    EXPECT_EQ(f.FieldType(), 1000);
    EXPECT_EQ(f.FieldDataType(), 0);
    EXPECT_TRUE(f.Fld_Stores_Objects());
    // The field hands over a new object, which the pointer takes charge of and releases at the end
    // of the test.
    auto obj = RetainPointer<cObj>::Adopt(f.ObjFld_New_Obj());
    auto* data = dynamic_cast<cActData*>(obj.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->RecData_LineHth(), 20);
    EXPECT_EQ(data->ActData_Level(), 1);
    EXPECT_EQ(data->SumBarStyle(), 10);

    // The value is made from the address of this pointer, not from the object, so slot has to live
    // as long as the value is in use.
    cObj* slot = obj.get();
    cStr text;
    f.Fld_Cpy_Value_To_Str(ObjRef_Value(&slot), nullptr, &text);
    EXPECT_EQ(RecDataFldUtf8(text), "Hth =  20");
    // Starts with text in it, so that an empty value is seen to clear the target and not just
    // leave it alone.
    cStr none("x");
    f.Fld_Cpy_Value_To_Str(rValue(), nullptr, &none);
    EXPECT_EQ(RecDataFldUtf8(none), "");

    cRsrcWrkCalFld cal;
    EXPECT_EQ(cal.ObjectType(), 333);
    EXPECT_EQ(cal.FieldType(), 1000);
    auto made = RetainPointer<cObj>::Adopt(cal.ObjFld_New_Obj());
    EXPECT_NE(dynamic_cast<cWrkCal*>(made.get()), nullptr);
}

TEST(RecDataFld, StoredActivityDataReadsInBothByteOrders) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "little");
        auto in = RetainPointer<cRWBf>::Adopt(StreamOver(ActDataFldImage(big)));
        auto f =
            RetainPointer<cActDataFld>::Adopt(static_cast<cActDataFld*>(in->RWBf_Get_Obj(new cActDataFld)));
        ASSERT_TRUE(f);
        // Record 1 has no object in the image, and asking for it gives null instead of a newly
        // made one.
        EXPECT_EQ(f->ObjFld_Obj(1), nullptr);
        auto* data = dynamic_cast<cActData*>(f->ObjFld_Obj(2));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->RecData_LineHth(), 22);
        EXPECT_EQ(data->ActData_Level(), 3);

        auto out = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(f->Obj_ApndTo_RWBf(out.get()), 0);
        // The output is compared with the little-endian image in both rounds, so a field read from
        // big-endian bytes must still be written little-endian. The first 28 bytes are dropped
        // because they come before the part that Obj_ApndTo_RWBf writes.
        const std::vector<char> little = ActDataFldImage(false);
        EXPECT_EQ(Written(out.get()), std::vector<char>(little.begin() + 28, little.end()));
    }
}
