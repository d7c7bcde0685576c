#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/appdata/IAppDataStore.h"
#include "ui/tips/cQwikTipDismisTbl.h"

namespace {

// The ids of both parts of record 1900, written on this machine:
//   machine type (1), object header (6), count (4), line size (2), block length (4), ids,
//   version (2), count (4), ids.
std::vector<Int> Part(const std::vector<char>& r, bool own) {
    Long n = 0;
    std::memcpy(&n, &r[7], 4);
    size_t at = 1 + 6 + 4 + 2 + 4;
    if (own) at += size_t(n) * 2 + 2 + 4;
    std::vector<Int> ids(static_cast<size_t>(n));
    for (Long i = 0; i < n; ++i) std::memcpy(&ids[size_t(i)], &r[at + size_t(i) * 2], 2);
    return ids;
}

}  // namespace

TEST(DismissedTipsRecord, TipsDismissedInAnyOrderAreListedInOrderInBothParts) {
    cMemAppDataStore store;
    AppDataStoreHost_Set(&store);
    for (Int id : {40, 12, 25, 12}) cQwikTipDismisTbl::QwikTipDismisTbl_Add_MsgID(id);
    const std::vector<char> record = store.Record(8, 1, 1900);
    ASSERT_EQ(record.size(), size_t(1 + 6 + 4 + 2 + 4 + 6 + 2 + 4 + 6));
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(Part(record, false), (std::vector<Int>{12, 25, 40}));
    EXPECT_EQ(Part(record, true), (std::vector<Int>{12, 25, 40}));
    for (Int id : {12, 25, 40}) EXPECT_TRUE(cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(id, nullptr));
    EXPECT_FALSE(cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(13, nullptr));
    // The reset brings every tip back until the next dismissal.
    cQwikTipDismisTbl::QwikTipDismisTbl_Reset_Warnings();
    EXPECT_FALSE(store.HasRecord(8, 1, 1900));
    for (Int id : {12, 25, 40}) EXPECT_FALSE(cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(id, nullptr));
    cQwikTipDismisTbl::QwikTipDismisTbl_Add_MsgID(25);
    EXPECT_TRUE(cQwikTipDismisTbl::QwikTipDismisTbl_MsgID_In_Tbl(25, nullptr));
    AppDataStoreHost_Set(nullptr);
}
