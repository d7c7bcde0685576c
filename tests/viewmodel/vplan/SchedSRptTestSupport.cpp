/*
 * Sets up a schedule document with its view model as report 1, writes test activities straight
 * into the activities file and reads their fields back. Activity answers the record id that the
 * other methods and Show take.
 */
#include "viewmodel/vplan/SchedSRptTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/data/cActData.h"
#include "viewmodel/ViewModelTestSupport.h"

void cShownSchedSRpt::Show(const std::vector<UInt>& records) {
    mRecDisTbl->Set_NumLines(Long(records.size()));
    SRpt_Replace_RecDisTbl_Records(records.data(), Long(records.size()));
}

SchedFixture::SchedFixture() : doc(NewScheduleDocument()), vm(new cShownSchedSRpt) {
    const cStr name("Schedule");
    EXPECT_NE(doc->DB_Add_New_Rpt(vm, &name, kActivitiesFile, 1), nullptr);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
}

UInt SchedFixture::Activity(const std::u16string& name, Int level) {
    const UInt id = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const cStr text(name.c_str());
    doc->DB_Put_ValueStr(kActivitiesFile, 2, id, nullptr, &text);
    auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
    data->ActData_Set_Level(level);
    cObj* obj = data;
    // A nonzero result leaves the clone with this method, which must release it; after success it
    // belongs to the document.
    if (doc->DB_Put_Value(kActivitiesFile, 1, id, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    return id;
}

void SchedFixture::Collapse(UInt activity, const std::vector<UInt>& children) {
    auto* data = dynamic_cast<cActData*>(doc->VPlnDB_RecData(kActivitiesFile, 1, activity));
    ASSERT_NE(data, nullptr);
    data->ActData_Set_Collapsed(true);
    // Ids are packed at two bytes each, so three children make a six-byte value. No children store
    // an empty value, and the copy is skipped because data() may then be null.
    std::vector<char> bytes(children.size() * 2);
    if (!children.empty()) std::memcpy(bytes.data(), children.data(), bytes.size());
    doc->DB_Put_Value(kActivitiesFile, 5, activity, rValue(bytes.data(), 0, Long(bytes.size())));
}

std::u16string SchedFixture::Text(UInt field, UInt activity) const {
    rValue v;
    doc->DB_Get_Value(kActivitiesFile, kActivitiesFile, field, activity, false, v);
    // The size is in bytes and the text in two-byte units, so 8 bytes give 4 characters.
    std::u16string out(size_t(v.size / 2), u'\0');
    if (!out.empty()) std::memcpy(out.data(), v.bytes(), out.size() * 2);
    return out;
}

Long SchedFixture::Number(UInt field, UInt activity) const {
    return doc->DB_Get_Long(kActivitiesFile, kActivitiesFile, field, activity);
}
