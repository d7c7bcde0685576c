#include <gtest/gtest.h>

#include <vector>

#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/stream/cOpaqueObj.h"
#include "core/table/cVLT.h"
#include "support/ByteImage.h"

namespace {

// No class of this build stores under this tag.
constexpr Int kUnknownTag = 32000;

// A record of the unknown class, little-endian as this machine writes: head and a body.
std::vector<char> UnknownRecord() {
    ImageBytes img(false);
    img.header(kUnknownTag).i32(1).i32(2).u8(0).u8(1).i16(-3).raw({'a', 'b', 'c'});
    return img.bytes();
}

std::vector<char> WrittenBack(cObj* obj) {
    cExpRWBf* out = NewMemStream();
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(out), 0);
    std::vector<char> bytes = Written(out);
    DISP_Obj(out);
    return bytes;
}

}  // namespace

TEST(OpaqueObj, AnUnknownRecordFillingTheStreamIsKeptAndWrittenBackUnchanged) {
    ASSERT_FALSE(IsObjTypeRegistered(kUnknownTag));
    const std::vector<char> record = UnknownRecord();
    cExpRWBf* in = StreamOver(record, false);
    cObj* obj = RWBf_Read_Last_Obj(in);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(in->RWBf_Last_Err(), 0);
    EXPECT_EQ(in->RWBf_Bytes_Left(), 0);
    DISP_Obj(in);
    EXPECT_EQ(obj->ObjectType(), kUnknownTag);
    EXPECT_EQ(WrittenBack(obj), record);

    cObj* copy = obj->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(WrittenBack(copy), record);
    DISP_Obj(copy);
    DISP_Obj(obj);
}

TEST(OpaqueObj, KnownClassesAndUnreadableRecords) {
    RegisterCoreObjTypes();
    // A known tag is read by its class.
    cVLT table(2);
    const Int line = 7;
    table.Ins_LDataPtr(1, &line);
    const std::vector<char> known = WrittenBack(&table);
    cExpRWBf* in = StreamOver(known, false);
    cObj* obj = RWBf_Read_Last_Obj(in);
    DISP_Obj(in);
    ASSERT_NE(dynamic_cast<cVLT*>(obj), nullptr);
    EXPECT_EQ(WrittenBack(obj), known);
    DISP_Obj(obj);

    struct Case {
        const char* label;
        std::vector<char> bytes;
        MachineType writer;
    } cases[] = {
        {"a head cut short", {0, 0, 0, 0, 1}, MachineType_Native},
        // Bytes of another order could not be written back in this machine's order.
        {"another byte order", ImageBytes(true).header(kUnknownTag).i32(1).bytes(), MachineType_Mac},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        cExpRWBf* s = StreamOver(c.bytes, false);
        s->SetMachineType(c.writer);
        EXPECT_EQ(RWBf_Read_Last_Obj(s), nullptr);
        EXPECT_NE(s->RWBf_Last_Err(), 0);
        DISP_Obj(s);
    }
}
