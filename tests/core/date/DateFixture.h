// English date texts (collection 515), an in-memory application-data store and the date
// settings at the system defaults, put back as they were after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "support/EnglishDateTexts.h"

namespace datetest {

inline std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

inline cStr Text(const char* utf8) {
    cStr s;
    s.Str_Cpy(std::string(utf8));
    return s;
}

// The text cache keeps collection 515 for the whole run, so every test sees these texts.
inline void InstallEnglishDateTexts() {
    // The host keeps using this source through its address, so it is static and lives on after the
    // call. The texts are added before the host is pointed at it.
    static VADIZ::cMemDialogStrings source;
    static bool installed = false;
    if (installed) return;
    installed = true;
    VADIZ::cDialogStrings texts;
    testsupport::AddEnglishDateTexts(&texts);
    source.Add(cDateTime::kDateTexts, texts);
    DialogStringsHost_Set(&source);
}

class DateTest : public testing::Test {
protected:
    // The old settings are copied first because the lines below overwrite them. The country code
    // is fixed at 1 since the date texts and the first day of the week change with it: code 1
    // gives day 1, code 22 gives day 2.
    void SetUp() override {
        InstallEnglishDateTexts();
        savedOrder_ = cDateTime::mOrder;
        for (Int i = 0; i < 3; ++i) savedStls_[i] = cDateTime::mDateStls[i];
        savedTime_ = cDateTime::mTimeStl;
        savedStart_ = cDateTime::mStartDayOfWeek;
        savedCountry_ = cUApp::getCountryCode();
        cUApp::setCountryCode(1);
        AppDataStoreHost_Set(&store_);
        cNumLib::mOpenParen.Str_Cpy("(");
        cNumLib::mCloseParen.Str_Cpy(")");
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    }
    void TearDown() override {
        cDateTime::mOrder = savedOrder_;
        for (Int i = 0; i < 3; ++i) cDateTime::mDateStls[i] = savedStls_[i];
        cDateTime::mTimeStl = savedTime_;
        cDateTime::mStartDayOfWeek = savedStart_;
        cUApp::setCountryCode(savedCountry_);
        // Without an era record the table goes away.
        cMemAppDataStore empty;
        // This store is a local and is gone when the method returns, so the host is set to null
        // last, after the era data has been read again through the empty store.
        AppDataStoreHost_Set(&empty);
        cDateTime::DateTime_Read_ImperialErasManager();
        AppDataStoreHost_Set(nullptr);
    }

    static cStr DateText(Long day, const cDateTime::rDateStl& stl) {
        cStr out;
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, stl, &out);
        return out;
    }
    // The form codes come as weekday, month, day and year whatever the order is. The separators,
    // by contrast, belong to positions in the written date, so the same three strings land between
    // different parts when the order changes.
    static cDateTime::rDateStl Stl(Int order, Int w, Int m, Int d, Int y, const char* s0, const char* s1,
                                   const char* s2) {
        cDateTime::rDateStl stl;
        cDateTime::DateTime_Set_DateStl(&stl, order, w, m, d, y, Text(s0), Text(s1), Text(s2));
        return stl;
    }

    // Google Test builds a new fixture object for each test, so a record written by one test is
    // not there for the next.
    cMemAppDataStore store_;
    Int savedOrder_ = 0;
    cDateTime::rDateStl savedStls_[3];
    cDateTime::rTimeStl savedTime_;
    Int savedStart_ = 1;
    Long savedCountry_ = 1;
};

}  // namespace datetest
