/*
 * Fills the fixture's document with activities and bars, and makes cSchedFilter objects over its
 * report. Activity returns the record id that Bar needs, so the activity comes first.
 */
#include "FilterTestSupport.h"

#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"

FilterFixture::FilterFixture() {
    // The lambda reads report through this when it is called, so the fixture must still exist
    // then.
    report->mNewFilter = [this]() -> cVPlnFilter* { return new cSchedFilter(report); };
}

UInt FilterFixture::Activity(const std::u16string& name) {
    const UInt id = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const cStr text(name.c_str());
    doc->DB_Put_ValueStr(kActivitiesFile, kNameField, id, nullptr, &text);
    return id;
}

UInt FilterFixture::Bar(UInt activity, rMoment start, rMoment finish, Double percent) {
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    doc->setRevisedStartMoment(bar, start);
    doc->setRevisedFinishMoment(bar, finish);
    doc->setScheduledStartMoment(bar, start);
    doc->setScheduledFinishMoment(bar, finish);
    // With NilD, the bar keeps the percent complete it was created with.
    if (percent != NilD) doc->setPercentComplete(bar, percent);
    return bar;
}

cSchedFilter* FilterFixture::NewFilter() { return new cSchedFilter(report); }

std::string FilterUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}
