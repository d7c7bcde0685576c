/*
 * Checks how the text of a link column, such as "7:2SS+1.50", becomes a list of links and is
 * printed back. Tokenize reads the text without a document, CheckLags then measures the lags
 * against a document's working hours, and Stringenize looks up rows and bars in the document to
 * decide what to print. RowsDoc supplies fixed rows, bars and hours, so the expected strings and
 * limits depend on its numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../DocTestSupport.h"
#include "core/text/cStr.h"
#include "document/links/LinkFieldParser.h"
#include "engine/IEngineDocument.h"

namespace {

using LinkTextInfo = LinkFieldParser::LinkInfo;
using LinkTextList = LinkFieldParser::LinkInfoList;

// Rows 4 and 9 hold one bar each, row 7 two bars and a summary bar; row 5 names no activity.
class RowsDoc : public IEngineDocument {
public:
    RowsDoc() {
        mRows = {{4, 40}, {7, 70}, {9, 90}};
        // The second number of each entry is the bar number a link refers to, so 7:2 and 7:3 name
        // the two ordinary bars of row 7.
        mItems[40] = {{1, 1}};
        mItems[70] = {{1, 2}, {1, 3}, {1, 4}};
        mItems[90] = {{1, 5}};
    }
    Double getHoursPerDay() const override { return 8.0; }
    Double getHoursPerWeek() const override { return 40.0; }
    Double getDaysPerMonth() const override { return 20.0; }
    cWrkCal* getWorkCalendarFromId(Long) override { return nullptr; }
    WorkCalendarDB* getWorkCalendarDB() override { return nullptr; }
    Long getDurationUnits() override { return UnitsManager::kWorkDays; }
    bool isSummaryBar(UInt bar) const override { return bar == 4; }
    UInt getRowActivityID(Long row) const override {
        auto it = mRows.find(row);
        return it == mRows.end() ? 0 : it->second;
    }
    const rRowItemTL* getActivityItemLines(UInt activity, Long& count) const override {
        auto it = mItems.find(activity);
        count = it == mItems.end() ? 0 : Long(it->second.size());
        // The count is tested first because the iterator may be the end of the map. The pointer
        // leads into a vector owned by this object and must not outlive it.
        return count ? it->second.data() : nullptr;
    }

private:
    std::map<Long, UInt> mRows;
    std::map<UInt, std::vector<rRowItemTL>> mItems;
};

// Bar 0 means that no bar is named. Types match the words in the texts: 1 is FS, 2 SS, 3 FF and 4
// SF.
LinkTextInfo Link(UInt row, UInt bar, Double lag, Long type,
                  Long unit = LinkFieldParser::kUnit_DocumentDuration) {
    LinkTextInfo i;
    i.rowId = row;
    i.barId = bar;
    i.lag = lag;
    i.linkType = type;
    i.lagUnit = unit;
    return i;
}

std::u16string Print(const LinkTextList& list) {
    RowsDoc doc;
    cStr text;
    LinkFieldParser::Stringenize(doc, list, text);
    std::u16string out;
    for (Long i = 0; i < text.Str_Length(); ++i) out.push_back(char16_t(text.Str_Chr_At_Pos(i)));
    return out;
}

class LinkText : public testing::Test {
protected:
    // The type words come from the shipped string collection.
    void SetUp() override { NewScheduleDocument(); }
};

TEST_F(LinkText, ReadsAndPrintsBackTheColumnText) {
    LinkTextList list;
    ASSERT_EQ(LinkFieldParser::Tokenize(std::u16string(u"4, 7:2SS+1.50, 9FF-2.00"), list), 0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], Link(4, 0, 0.0, 1));
    EXPECT_EQ(list[1], Link(7, 2, 1.5, 2));
    EXPECT_EQ(list[2], Link(9, 0, -2.0, 3));
    EXPECT_EQ(Print(list), u"4, 7:2SS+1.50, 9FF-2.00");
}

TEST_F(LinkText, ReadsPieces) {
    // Blanks and small letters are accepted, a missing bar as in 12:FF becomes 0, and a piece
    // without a row number, such as abc, is skipped. The d in 12d follows no signed lag and is
    // dropped, while the unknown unit in 2x leaves the document's own unit.
    struct Case {
        const char16_t* text;
        std::vector<LinkTextInfo> want;
    } cases[] = {
        {u"12", {Link(12, 0, 0.0, 1)}},
        {u"12 : 3 ss + 2 d", {Link(12, 3, 2.0, 2, UnitsManager::kWorkDays)}},
        {u"12d", {Link(12, 0, 0.0, 1)}},
        {u"12FS+2x", {Link(12, 0, 2.0, 1)}},
        {u"12FS-1.5h", {Link(12, 0, -1.5, 1, UnitsManager::kWorkHours)}},
        {u"12SF+3mo", {Link(12, 0, 3.0, 4, UnitsManager::kWorkMonths)}},
        {u"12:FF", {Link(12, 0, 0.0, 3)}},
        {u"abc, ,7", {Link(7, 0, 0.0, 1)}},
        {u"65535:65535", {Link(65535, 65535, 0.0, 1)}},
        {u"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        LinkTextList list;
        EXPECT_EQ(LinkFieldParser::Tokenize(std::u16string(c.text), list), 0);
        EXPECT_EQ(list, c.want);
    }
}

// A large row or bar number used to wrap to another bar, and a lag in percent was kept as 0 while
// the edit reported success: both refuse the whole text now.
TEST_F(LinkText, RefusesWhatNoLinkCanHold) {
    // In 16 bits 65537 would become 1 and 70000 would become 4464. A valid link earlier in the
    // text is dropped with the rest, and even 0% is refused.
    struct Case {
        const char16_t* text;
        Int err;
    } cases[] = {
        {u"65536", LinkFieldParser::kErr_IdTooLarge},
        {u"4, 65537", LinkFieldParser::kErr_IdTooLarge},
        {u"4:70000SS", LinkFieldParser::kErr_IdTooLarge},
        {u"99999999999999999999", LinkFieldParser::kErr_IdTooLarge},
        {u"12FS+10%", LinkFieldParser::kErr_PercentLag},
        {u"3, 12FS+0%", LinkFieldParser::kErr_PercentLag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        // The list starts with a link in it, so the check for an empty list shows that a failure
        // clears old content.
        LinkTextList list = {Link(1, 0, 0.0, 1)};
        EXPECT_EQ(LinkFieldParser::Tokenize(std::u16string(c.text), list), c.err);
        EXPECT_TRUE(list.empty());
        cStr message;
        LinkFieldParser::ErrorText(c.err, message);
        EXPECT_FALSE(message.Str_Empty());
    }
}

// The longest lag either way is 100 years of minutes (52,560,000); work units count the
// document's 8 hours a day and 40 a week, and no unit the document's days.
TEST_F(LinkText, LagsBeyondOneHundredYearsAreRefused) {
    RowsDoc doc;
    // 876000 hours times 60 is exactly 52,560,000 minutes and passes; 0.01 hour more is 0.6
    // minutes over and fails. 109501 without a unit is 109501 days of 480 minutes, or 52,560,480,
    // and is found although it sits in the second link.
    struct Case {
        const char16_t* text;
        Int err;
    } cases[] = {
        {u"4FS+5300000w", LinkFieldParser::kErr_LagTooLong},
        {u"4FS+876000h", LinkFieldParser::kErr_None},
        {u"4FS+876000.01h", LinkFieldParser::kErr_LagTooLong},
        {u"4FS-876001h", LinkFieldParser::kErr_LagTooLong},
        {u"4SS-52560000m", LinkFieldParser::kErr_None},
        {u"4SS+52560001m", LinkFieldParser::kErr_LagTooLong},
        {u"4FS-109500d", LinkFieldParser::kErr_None},
        {u"4, 9FF+109501", LinkFieldParser::kErr_LagTooLong},
        {u"4FS+2630000mo", LinkFieldParser::kErr_LagTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        LinkTextList list;
        // Reading succeeds even for lags that are too long; the limit applies only in CheckLags,
        // which has the document to convert them.
        ASSERT_EQ(LinkFieldParser::Tokenize(std::u16string(c.text), list), 0);
        EXPECT_EQ(LinkFieldParser::CheckLags(doc, list), c.err);
    }
    cStr message;
    LinkFieldParser::ErrorText(LinkFieldParser::kErr_LagTooLong, message);
    EXPECT_FALSE(message.Str_Empty());
}

TEST_F(LinkText, PrintsRowsBarsTypesAndLags) {
    // FS is left out when the lag is 0, as row 4 in the first test shows, but written before a
    // lag, as in 9FS+2.00. SF is written even without a lag.
    struct Case {
        LinkTextList list;
        const char16_t* want;
    } cases[] = {
        {{Link(12, 0, 0.0, 1)}, u"12"},
        {{Link(9, 0, 2.0, 1)}, u"9FS+2.00"},
        {{Link(9, 0, 0.0, 4)}, u"9SF"},
        // Row 5 names no activity: the row id alone, whatever the link.
        {{Link(5, 1, 3.0, 2), Link(9, 0, 1.0, 1)}, u"5, 9FS+1.00"},
        // Row 7 has two bars besides its summary bar.
        {{Link(7, 3, -0.25, 1)}, u"7:3FS-0.25"},
        {{}, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list.size() << " links");
        EXPECT_EQ(Print(c.list), c.want);
    }
}

TEST_F(LinkText, LagMinutes) {
    RowsDoc doc;
    EXPECT_DOUBLE_EQ(Link(1, 0, -1.5, 1, UnitsManager::kWorkHours).getLagMinutes(doc, 0), -90.0);
    // With no unit the document's work days apply: 2 days of 8 hours are 960 minutes.
    EXPECT_DOUBLE_EQ(Link(1, 0, 2.0, 1).getLagMinutes(doc, 0), 960.0);
    EXPECT_DOUBLE_EQ(Link(1, 0, 10.0, 1, LinkFieldParser::kUnit_Percent).getLagMinutes(doc, 0), 0.0);
}

TEST_F(LinkText, DuplicatesAndDifferences) {
    // The first and third links differ only in lag and still count as duplicates, though they are
    // not neighbours.
    LinkTextList dup = {Link(5, 1, 1.0, 1), Link(3, 0, 0.0, 1), Link(5, 1, 2.0, 1)};
    EXPECT_TRUE(LinkFieldParser::IsDuplicates(dup));
    LinkTextList distinct = {Link(5, 1, 1.0, 1), Link(5, 2, 1.0, 1)};
    EXPECT_FALSE(LinkFieldParser::IsDuplicates(distinct));
    LinkTextList one = {Link(5, 1, 1.0, 1)};
    EXPECT_FALSE(LinkFieldParser::IsDuplicates(one));

    // Row 4 is equal in both lists and lands in neither result. Row 9 changed only its lag, so it
    // is set again without being removed; row 6 is new and row 7 is gone.
    LinkTextList fresh = {Link(9, 0, 1.0, 2), Link(4, 0, 0.0, 1), Link(6, 0, 0.0, 1)};
    LinkTextList old = {Link(4, 0, 0.0, 1), Link(9, 0, 0.0, 2), Link(7, 0, 0.0, 1)};
    LinkTextList toSet, toRemove;
    LinkFieldParser::Diff(fresh, old, toSet, toRemove);
    // The order matters to this comparison: row 6 comes before row 9, although fresh lists 9
    // first.
    EXPECT_EQ(toSet, (LinkTextList{Link(6, 0, 0.0, 1), Link(9, 0, 1.0, 2)}));
    EXPECT_EQ(toRemove, (LinkTextList{Link(7, 0, 0.0, 1)}));
}

}  // namespace
