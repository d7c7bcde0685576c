/*
 * Checks the text and HTML exchange of schedules and resources by comparing exact strings and file
 * bytes with what the exporter, the item reader, the table generator and the importer give. A
 * fixture builds a small document with chosen columns, a settings object picks the layout, and the
 * export either returns its text or goes through a scripted save panel or the clipboard. The round
 * trips feed exported text into a second document and read its records back. The save panel host
 * and the pasteboard outlive a test, so a test that uses one restores or empties it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../ExchangeTestSupport.h"
#include "core/app/cUApp.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/obj/cObj.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/styles/rBarStyle.h"
#include "exchange/text/TextItems.h"
#include "exchange/text/cHTMLTableGenerator.h"
#include "exchange/text/cTextExport.h"
#include "exchange/text/cTextImport.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/GanttFixture.h"
#include "support/TempDir.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// File numbers. A file number and a field number together name a column or a stored value.
constexpr UInt kBars = 1, kActivities = 4, kResources = 7;
// A field type and not a field number: FieldOfType turns it into the number of a matching field.
constexpr Int kTextField = 2;

cVPlnDB* NewTextDocument() { return BUILD_VPlnDB(false); }
// Does nothing for a null document or once the database manager is gone.
void CloseTextDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

std::string Utf8(const std::u16string& s) { return TextItems::ToUTF8(s); }
std::u16string U16(const std::string& s) { return TextItems::Decode(s); }

// Binary mode keeps carriage returns, zero bytes and byte order marks as they are on disk. A file
// that can't be opened reads as an empty string, the same as a file without bytes.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A save panel that answers with a path, or cancels when it has none; it counts its openings.
class ScriptedSavePanel : public IFileDialogHost {
public:
    std::string answer;
    int opened = 0;
    // The path is assigned on a cancel too, so the caller's string is then empty.
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string& path) override {
        ++opened;
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_PutFile(const rFileDialogOptions&, std::string& path) override {
        ++opened;
        path = answer;
        return !answer.empty();
    }
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
};

// The schedule view with chosen columns (each a file and field) and no rows, the activities
// made by the test.
struct TextFixture : GanttFixture {
    // The editor has to exist before its lines and columns are cleared. The field numbers are
    // looked up in this very document, so a test with a second document must use that fixture's
    // own barText.
    TextFixture() : GanttFixture(NewTextDocument, CloseTextDocument) {
        MakeEditor();
        RemoveLinesAndColumns();
        barText = FieldOfType(kBars, kTextField);
        activityText = FieldOfType(kActivities, kTextField, 3);
    }

    // Puts the wanted columns at positions 1, 2 and so on, then trims whatever stands beyond them.
    // A later call therefore replaces the set of an earlier one.
    void Columns(const std::vector<std::pair<UInt, UInt>>& columns) {
        for (size_t i = 0; i < columns.size(); ++i)
            report->SRpt_Insert_RptColumn(
                report->SRpt_Add_Dflt_Col(columns[i].first, columns[i].second, NilI), 0, Long(i + 1), false);
        // Removing from the highest number down leaves the numbers of the columns still to go
        // unchanged.
        for (Long r = report->SRpt_NumRptColumns(); r > Long(columns.size()); --r)
            report->SRpt_Remove_RptColumn(report->SRpt_ActCRptCNum_ColNum(r), false);
    }

    // An activity named name at the outline level, with one bar per text (none for no texts).
    UInt Activity(const char* name, Int level, const std::vector<const char*>& bars) {
        UInt activity = 0;
        if (bars.empty()) {
            activity = AddEmptyActivity();
        } else {
            // The helper returns the bar and not its activity, so the activity is read from the
            // last line of the table. This relies on the new activity having been added at the
            // end.
            const UInt first = AddActivityWithBar(1, 3);
            activity = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
            SetText(kBars, barText, first, bars[0]);
            // The first bar was made with the activity, so the loop starts at the second. That one
            // gets the numbers 3 and 4, the third 5 and 6, so the bars follow one another in the
            // order of the texts.
            for (size_t i = 1; i < bars.size(); ++i)
                SetText(kBars, barText, AddBarToActivity(activity, Long(2 * i + 1), Long(2 * i + 2)),
                        bars[i]);
        }
        SetText(kActivities, 2, activity, name);
        auto* data = new cActData;
        // The outline level is not written as a plain number: it travels inside a cActData object
        // stored in field 1 of the activity.
        data->ActData_Set_Level(level);
        cObj* obj = data;
        doc->DB_Put_Value(kActivities, 1, activity, ObjRef_Value(&obj));
        return activity;
    }

    using GanttFixture::Text;
    // Declaring this overload would hide the inherited Text that reads a field of a record. The
    // using declaration above keeps both callable.
    std::string Text(cExport& settings) { return Utf8(cTextExport(settings).Export_Build(editor, report)); }

    UInt barText = 0, activityText = 0;
};

}  // namespace

// The test framework builds a new fixture for each test, so no activities or columns carry over
// between tests.
struct TextExchangeTest : testing::Test, TextFixture {};

// With one record, separator 1 sets the bars side by side after tabs, while 2 starts a further bar
// after a line feed. Without it, a bar ends its own record with a carriage return. Where the
// activity isn't repeated, its name cell stays empty but keeps its tab, so b2 comes out as a tab
// and then b2.
TEST_F(TextExchangeTest, AnActivitysBarsFollowTheRecordAndSeparatorSettings) {
    Columns({{kActivities, 2}, {kBars, barText}});
    Activity("A", 1, {"b1", "b2", "b3"});
    struct Case {
        bool oneRecord;
        Int separator;
        bool repeat;
        const char* text;
    } cases[] = {
        {true, 1, false, "A\tb1\tb2\tb3\r"},       {true, 2, false, "A\tb1\n\tb2\n\tb3\r"},
        {true, 2, true, "A\tb1\nA\tb2\nA\tb3\r"},  {false, 1, false, "A\tb1\r\tb2\r\tb3\r"},
        {false, 1, true, "A\tb1\rA\tb2\rA\tb3\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // New settings per case, so that a value set for one case can't leak into the next.
        cSchedExport settings;
        settings.mBarsInOneRecord = c.oneRecord;
        settings.mBarSeparator = c.separator;
        settings.mRepeatActivityData = c.repeat;
        EXPECT_EQ(Text(settings), c.text);
    }
}

// The deepest level is 3, so the outline form has three name cells and one bar cell, and each row
// has three tabs. G shows as P, C, G, y with ancestor names and as two empty cells, G, y without.
// Skipping parent rows drops P and C, and C's bar x goes with its row. With outline columns off,
// the ancestor setting leaves no trace in the text.
TEST_F(TextExchangeTest, OutlineColumnsHoldTheAncestorsNames) {
    Columns({{kActivities, 2}, {kBars, barText}});
    Activity("P", 1, {});
    Activity("C", 2, {"x"});
    Activity("G", 3, {"y"});
    Activity("D", 2, {});
    struct Case {
        bool outline, ancestors, skipParents;
        const char* text;
    } cases[] = {
        {true, true, false, "P\t\t\t\rP\tC\t\tx\rP\tC\tG\ty\rP\tD\t\t\r"},
        {true, false, false, "P\t\t\t\r\tC\t\tx\r\t\tG\ty\r\tD\t\t\r"},
        {true, true, true, "P\tC\tG\ty\rP\tD\t\t\r"},
        {false, true, false, "P\t\rC\tx\rG\ty\rD\t\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        cSchedExport settings;
        settings.mOutlineColumns = c.outline;
        settings.mAncestorNames = c.ancestors;
        settings.mSkipParentRows = c.skipParents;
        EXPECT_EQ(Text(settings), c.text);
    }
}

TEST_F(TextExchangeTest, TheHeadingKeepsTheOutlineWidthAndQuotesAreDoubled) {
    Columns({{kActivities, 2}, {kBars, barText}});
    Activity("P", 1, {});
    // Level 3 directly below level 1 leaves level 2 without an activity. The name still goes into
    // the third name cell, hence the two leading commas expected below.
    Activity("a \"b\", c", 3, {"x"});
    cSchedExport settings;
    settings.mFieldNames = 1;
    settings.mQuoteText = 1;
    settings.mDelimiter = 2;
    const std::string text = Text(settings);
    const std::string heading = text.substr(0, text.find('\r') + 1);
    // Three name cells and one bar cell need three commas, so the heading must be as wide as the
    // rows under it.
    EXPECT_EQ(std::count(heading.begin(), heading.end(), ','), 3) << heading;
    EXPECT_NE(text.find(",,\"a \"\"b\"\", c\",\"x\"\r"), std::string::npos) << text;
    // A stored delimiter outside tab and comma writes a tab, never U+0000.
    cSchedExport odd;
    odd.mDelimiter = 7;
    const std::string oddText = Text(odd);
    EXPECT_EQ(oddText.find('\0'), std::string::npos);
    EXPECT_NE(oddText.find("P\t\t\t\r"), std::string::npos) << oddText;
}

TEST_F(TextExchangeTest, UnicodeAndTheEmptyView) {
    Columns({{kActivities, 2}});
    testsupport::TempDir dir;
    ScriptedSavePanel panel;
    FileDialogHost_Set(&panel);
    struct Case {
        Int destination;
        bool unicode;
        bool row;
        // Bytes that include zeros are built with an explicit length, as a plain literal would end
        // at the first zero.
        std::string bytes;
    } cases[] = {
        {cExport::kDiskMacRoman, false, false, ""},
        {cExport::kDiskUTF16, false, false, std::string("\xFF\xFE", 2)},
        {cExport::kDiskMacRoman, false, true, "\x8A\r"},
        {cExport::kDiskUTF16, false, true, std::string("\xFF\xFE\xE4\0\r\0", 6)},
        {cExport::kDiskMacRoman, true, true, std::string("\xFF\xFE\xE4\0\r\0", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination * 10 + c.unicode);
        // The activity stays in the document once added, so the cases without a row must come
        // first. It is added just once, by the first case that wants a row. Its name, a with
        // diaeresis, is one byte in Mac Roman and the two bytes E4 00 in UTF-16.
        if (c.row && report->SRpt_RecDisTbl_NumLines() == 0) Activity("\xC3\xA4", 1, {});
        panel.answer = dir / "out.txt";
        cSchedExport settings;
        settings.mDestination = c.destination;
        // The Unicode switch overrides a Mac Roman destination: the last case expects the same
        // bytes as the UTF-16 one before it. The mark FF FE is written even when there are no
        // rows.
        settings.mUnicode = c.unicode;
        cTextExport(settings).Export_Do_Export(editor, report);
        EXPECT_EQ(ReadFile(panel.answer), c.bytes);
    }
    // The panel is a local object, so the host pointer must be reset before it goes out of scope.
    FileDialogHost_Set(nullptr);
}

// What another program pastes: the desktop's plain text of the records, with no terminator.
TEST_F(TextExchangeTest, AClipboardExportReachesOtherProgramsAsText) {
    Columns({{kActivities, 2}});
    Activity("A", 1, {});
    Activity("B\xC3\xA4", 1, {});
    // The text kind the program's start declares.
    ASSERT_NE(wUApp, nullptr);
    wUApp->UApp_Set_ScrapType(2, FOUR_CC("utxt"));
    IPasteboard* board = UScrap::SystemPasteboard();
    ASSERT_NE(board, nullptr);
    // Emptied first so that the item count below covers this export alone.
    board->clear();
    cSchedExport settings;
    settings.mDestination = cExport::kClipboard;
    cTextExport(settings).Export_Do_Export(editor, report);
    ASSERT_EQ(board->itemCount(), 1);
    std::vector<char> data;
    ASSERT_TRUE(board->copyFlavourData(1, "text/plain;charset=utf-16", data));
    const std::u16string expected = u"A\rB\u00E4\r";
    // Five code units make ten bytes. A byte order mark or a terminator would add two and fail
    // here.
    ASSERT_EQ(data.size(), expected.size() * 2);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(data.data()), expected.size()), expected);
    board->clear();
}

TEST_F(TextExchangeTest, AStoredTargetIsWrittenOnlyOnceTheUserChoseIt) {
    Columns({{kActivities, 2}});
    Activity("A", 1, {});
    testsupport::TempDir dir;
    const std::string mine = dir / "mine.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // export runs.
    std::ofstream(mine) << "keep";
    ScriptedSavePanel panel;
    FileDialogHost_Set(&panel);
    cSchedExport settings;
    settings.mDestination = cExport::kDiskMacRoman;
    cStr path;
    path.Str_Cpy(mine);
    auto* stored = new cFileInfo(0, 0, &path);
    stored->FileInfo_Validate_FSSpecFSRef(true);
    settings.Export_Set_FileInfo(stored);
    // As a document read from disk has it: the panel is asked, and cancelling writes nothing.
    cTextExport(settings).Export_Do_Export(editor, report);
    EXPECT_EQ(panel.opened, 1);
    EXPECT_EQ(ReadFile(mine), "keep");
    // Chosen in the panel: written, and the next run writes it again without asking.
    panel.answer = mine;
    cTextExport(settings).Export_Do_Export(editor, report);
    EXPECT_EQ(ReadFile(mine), "A\r");
    // A new cTextExport is made for each run, so the user's choice has to be remembered in the
    // settings object. Fresh settings would not show this.
    cTextExport(settings).Export_Do_Export(editor, report);
    // One opening from the cancelled run and one from the run that was answered; the third adds
    // none.
    EXPECT_EQ(panel.opened, 2);
    FileDialogHost_Set(nullptr);
}

// The status tells what ended an item: 1 the delimiter, 2 a line feed, 3 a carriage return, 4 the
// end of the text. A carriage return with a line feed counts as one end, and a return that closes
// the text gives 4 and no extra empty item. With quotes on, a delimiter or line end inside them
// belongs to the item and a doubled quote stands for one; with quotes off they are ordinary
// characters.
TEST(TextItems, QuotedItemsAndLineEnds) {
    struct Case {
        const char* text;
        Int delimiter;
        bool quotes;
        std::vector<std::pair<std::string, Int>> items;
    } cases[] = {
        {"a\tb\rc", 1, false, {{"a", 1}, {"b", 3}, {"c", 4}}},
        {"a\nb\r\nc\r", 1, false, {{"a", 2}, {"b", 3}, {"c", 4}}},
        {"\"a \"\"b\"\", c\",d", 2, true, {{"a \"b\", c", 1}, {"d", 4}}},
        {"\"x\ry\"\t\"\"", 1, true, {{"x\ry", 1}, {"", 4}}},
        {"\"q\"", 1, false, {{"\"q\"", 4}}},
        {"a,,b", 2, false, {{"a", 1}, {"", 1}, {"b", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::u16string text = U16(c.text);
        // Next moves this position on, so the calls for one text must share it and run in order.
        Long position = 0;
        for (const auto& [item, status] : c.items) {
            std::u16string got;
            EXPECT_EQ(TextItems::Next(text, &position, c.delimiter, c.quotes, &got), status) << item;
            EXPECT_EQ(Utf8(got), item);
        }
        // Reading past the last item reports that nothing is left, and accepts a null target for
        // the item.
        EXPECT_EQ(TextItems::Next(text, &position, c.delimiter, c.quotes, nullptr), TextItems::kNothingLeft);
    }
}

// The five byte strings all spell the same three characters. The last two have no mark: the byte
// 8A can't begin a UTF-8 sequence, so only the former of the two is valid UTF-8.
TEST(TextItems, FilesDecodeFromEachEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-16 LE", std::string("\xFF\xFE\xE4\0\t\0\xAC\x20", 8)},
        {"UTF-16 BE", std::string("\xFE\xFF\0\xE4\0\t\x20\xAC", 8)},
        {"UTF-8 with mark", "\xEF\xBB\xBF\xC3\xA4\t\xE2\x82\xAC"},
        {"UTF-8", "\xC3\xA4\t\xE2\x82\xAC"},
        {"Mac Roman", "\x8A\t\xDB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextItems::Decode(c.bytes), std::u16string(u"\u00E4\t\u20AC"));
    }
    // A character without a Mac Roman byte becomes a question mark, so the text keeps its length.
    EXPECT_EQ(TextItems::To8Bit(u"\u00E4\u4E00"), "\x8A?");
}

TEST(HTMLTable, RowsArePaddedAndCellsEncoded) {
    cHTMLTablePrefItem prefs;
    cTextExport::HTMLTablePrefItem_Init(prefs);
    prefs.mHeaderRow = 1;
    cHTMLTableGenerator generator;
    // The rows have 3, 5 and 5 cells, the last one ending in an empty cell. The widest row sets
    // the width, so the first must be padded by two.
    const std::string page = Utf8(generator.HTMLTableGenerator_CreateTable(
        u"a\tb\tc\r1\t2\t3\t4\t5\rx\ty\tz\t\U0001F600\t\r", prefs, 1));
    const size_t first = page.find("\t<tr>\r"), end = page.find("</table>");
    ASSERT_NE(first, std::string::npos);
    const std::string rows = page.substr(first, end - first);
    // Each row has a return after its opening and its closing tag, and each of the 15 cells has
    // one: 6 + 15 = 21.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\r'), 3 * 2 + 15) << rows;
    const std::string firstRow = rows.substr(0, rows.find("\t</tr>"));
    EXPECT_EQ(
        firstRow,
        "\t<tr>\r\t\t<th align='left'>a</th>\r\t\t<th align='left'>b</th>\r\t\t<th align='left'>c</th>\r"
        "\t\t<th align='left'>&nbsp;</th>\r\t\t<th align='left'>&nbsp;</th>\r");
    // A character beyond 16 bits is written as two references, one per surrogate: D83D is 55357
    // and DE00 is 56832. The empty cell gets a non-breaking space.
    EXPECT_NE(rows.find("<td align='left'>&#55357;&#56832;</td>\r\t\t<td align='left'>&nbsp;</td>\r\t</tr>"),
              std::string::npos)
        << rows;
    // Spaces become non-breaking ones, and a carriage return with its line feed gives one break
    // and not two.
    EXPECT_EQ(Utf8(cHTMLTableGenerator::HTMLTableGenerator_HTMLEncode(u"<a & \"b\">\r\nc")),
              "&#60;a&nbsp;&amp;&nbsp;&quot;b&quot;&#62;<br>c");
}

TEST(HTMLTable, TheEmailAndDateAreEncodedAndCommaTextKeepsItsCells) {
    cHTMLTablePrefItem prefs;
    prefs.mEmail.Str_Cpy(std::string("a\"b@c"));
    prefs.mDate.Str_Cpy(std::string("1 < 2"));
    prefs.mShowEmail = prefs.mShowDate = 1;
    // An alignment of -1 must still give cells aligned left, as the row checked below shows.
    prefs.mAlignment = -1;
    cHTMLTableGenerator generator;
    // Delimiter 2 is the comma here as in the exports. The quotes hold y,z together, so the row
    // has two cells and not three.
    const std::string page = Utf8(generator.HTMLTableGenerator_CreateTable(u"x,\"y,z\"\r", prefs, 2));
    EXPECT_NE(page.find("mailto:a&quot;b@c\">a&quot;b@c</a>"), std::string::npos);
    EXPECT_NE(page.find("Date: 1&nbsp;&#60;&nbsp;2<br>"), std::string::npos);
    EXPECT_NE(page.find("<td align='left'>x</td>\r\t\t<td align='left'>y,z</td>\r\t</tr>"), std::string::npos)
        << page;
    // An empty text gives the page's fixed parts alone.
    const std::string empty = Utf8(generator.HTMLTableGenerator_CreateTable(u"", prefs, 1));
    EXPECT_EQ(empty.find("<tr>"), std::string::npos);
    EXPECT_NE(empty.find("</table>"), std::string::npos);
}

TEST_F(TextExchangeTest, AnHTMLPageIsUTF8WithoutAMark) {
    Columns({{kActivities, 2}});
    Activity("\xC3\xA4", 1, {});
    testsupport::TempDir dir;
    ScriptedSavePanel panel;
    panel.answer = dir / "page.htm";
    FileDialogHost_Set(&panel);
    cSchedExport settings;
    settings.mDestination = cExport::kDiskMacRoman;
    settings.mUnicode = 1;
    cTextExport(settings).Export_Html(editor, report);
    const std::string page = ReadFile(panel.answer);
    // Searching backwards from position 0 can match only at the very start, so a mark before the
    // doctype would fail the test.
    EXPECT_EQ(page.rfind("<!DOCTYPE HTML PUBLIC", 0), 0u);
    EXPECT_NE(page.find("<td align='left'>&#228;</td>"), std::string::npos) << page;
    // 65279 is the byte order mark U+FEFF as a number: it must not slip into the page as an
    // encoded character either.
    EXPECT_EQ(page.find("&#65279;"), std::string::npos);
    // The export changes the settings it was given: the Unicode switch has turned the Mac Roman
    // destination into the UTF-16 one. The page itself still holds the letter as a reference.
    EXPECT_EQ(settings.mDestination, cExport::kDiskUTF16);
    ASSERT_NE(settings.Export_HTMLPrefs(), nullptr);
    FileDialogHost_Set(nullptr);
}

// In the third case A is spread over three records and must still come back as one activity. The
// second name holds quotes and a comma, which the comma case can carry only because its items are
// quoted.
TEST_F(TextExchangeTest, TheDefaultExportTextImportsBackAsOneActivityWithItsBars) {
    Columns({{kActivities, 2}, {kBars, barText}});
    Activity("A", 1, {"b1", "b2", "b3"});
    Activity("a \"b\", c", 1, {"x"});
    struct Case {
        bool oneRecord;
        Int separator;
        bool quotes;
    } cases[] = {{true, 1, false}, {true, 2, false}, {false, 1, false}, {true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oneRecord << c.separator << c.quotes);
        cSchedExport settings;
        settings.mBarsInOneRecord = c.oneRecord;
        settings.mBarSeparator = c.separator;
        settings.mQuoteText = c.quotes;
        settings.mDelimiter = c.quotes ? 2 : 1;
        const std::u16string text = cTextExport(settings).Export_Build(editor, report);
        // A new target document per case, so that the line count below covers one import.
        TextFixture target;
        target.Columns({{kActivities, 2}, {kBars, target.barText}});
        cSchedImport import;
        import.mMonitor = 0;
        import.mQuotedItems = c.quotes;
        import.mDelimiter = settings.mDelimiter;
        cTextImport(import).Import_Text(target.editor, target.report, text);
        ASSERT_EQ(target.report->SRpt_RecDisTbl_NumLines(), 2);
        const UInt a = target.report->SRpt_RecDisTbl_RecID(1), q = target.report->SRpt_RecDisTbl_RecID(2);
        EXPECT_EQ(target.Text(kActivities, 2, a), "A");
        EXPECT_EQ(target.Text(kActivities, 2, q), "a \"b\", c");
        ASSERT_EQ(target.report->VPlnDB_Num_VisBars(a), 3);
        for (Int b = 1; b <= 3; ++b)
            EXPECT_EQ(target.Text(kBars, target.barText, target.doc->VPlnDB_Activity_VisBar_RecID(a, b)),
                      "b" + std::to_string(b));
    }
}

// With three outline levels the first three cells of a line are names and the fourth is the bar's.
// The first line makes A, B and C at levels 1 to 3. The second has two empty cells before D, so D
// joins C under B at level 3. E, in the first cell, starts again at level 1.
TEST_F(TextExchangeTest, NameColumnsMakeAnOutline) {
    Columns({{kActivities, 2}, {kBars, barText}});
    cSchedImport import;
    import.mMonitor = 0;
    import.mOutlineLevels = 3;
    cTextImport(import).Import_Text(editor, report, u"A\tB\tC\tc1\r\t\tD\td1\rE\r");
    ASSERT_EQ(report->SRpt_RecDisTbl_NumLines(), 5);
    const char* names[] = {"A", "B", "C", "D", "E"};
    const Int levels[] = {1, 2, 3, 3, 1};
    for (Long line = 1; line <= 5; ++line) {
        SCOPED_TRACE(line);
        const UInt activity = report->SRpt_RecDisTbl_RecID(line);
        EXPECT_EQ(Text(kActivities, 2, activity), names[line - 1]);
        EXPECT_EQ(doc->VPlnDB_Activity_Level(activity), levels[line - 1]);
    }
    EXPECT_EQ(report->VPlnDB_Num_VisBars(report->SRpt_RecDisTbl_RecID(3)), 1);
    EXPECT_EQ(report->VPlnDB_Num_VisBars(report->SRpt_RecDisTbl_RecID(2)), 0);
}

TEST_F(TextExchangeTest, MergedNamesAddBarsAndColumnsAreChecked) {
    Columns({{kActivities, 2}, {kBars, barText}});
    cSchedImport import;
    import.mMonitor = 0;
    import.mMatchNames = 1;
    // Three lines give two activities, as the second A is matched to the first and adds its bar b2
    // there.
    cTextImport(import).Import_Text(editor, report, u"A\tb1\rA\tb2\rB\tb3\r");
    ASSERT_EQ(report->SRpt_RecDisTbl_NumLines(), 2);
    EXPECT_EQ(report->VPlnDB_Num_VisBars(report->SRpt_RecDisTbl_RecID(1)), 2);
    // A revised start without the scheduled start to its left is refused.
    Columns({{kActivities, 2}, {kBars, 6}});
    // The check gets the settings and the report but no text, so its answer rests on the columns
    // now shown.
    EXPECT_FALSE(cTextImport::Import_VDate_DisCols(import, report));
    Columns({{kActivities, 2}, {kBars, 1}, {kBars, 6}});
    EXPECT_TRUE(cTextImport::Import_VDate_DisCols(import, report));
}

// The report keeps one column, so items beyond it don't get lost: three items on a line make three
// resources. Values parted by line feeds share one resource and the last one stays, so R1, R2, R3
// leave R3. A name already in use gets "Copy of" in front until it is unique, twice for the third
// R1.
TEST(TextImportResources, LinesFillResources) {
    struct Case {
        const char* text;
        bool firstLineIsData;
        std::vector<std::string> names;
    } cases[] = {
        {"R1\rR2\r", true, {"R1", "R2"}},
        {"Name\rR1\r", false, {"R1"}},
        {"R1\tR2\tR3\r", true, {"R1", "R2", "R3"}},
        {"R1\nR2\nR3\rR4", true, {"R3", "R4"}},
        {"R1\rR1\rR1", true, {"R1", "Copy of R1", "Copy of Copy of R1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        exchangetest::NewDocument document;
        cRsrcSRpt* model = document.resources();
        ASSERT_NE(model, nullptr);
        for (Long r = model->SRpt_NumRptColumns(); r >= 2; --r)
            model->SRpt_Remove_RptColumn(model->SRpt_ActCRptCNum_ColNum(r), false);
        UInt file = 0, field = 0;
        // The field behind the remaining column is asked for, so the names are read back from the
        // place the import filled.
        model->SRpt_ColDis_FileID_FldID(1, &file, &field);
        ASSERT_EQ(file, kResources);
        // The document may already hold resources, so the comparison starts after the lines
        // present before the import.
        const Long before = model->SRpt_RecDisTbl_NumLines();
        cRsrcImport import;
        import.mMonitor = 0;
        import.mFirstLineIsData = c.firstLineIsData;
        cTextImport(import).Import_Text(nullptr, model, U16(c.text));
        std::vector<std::string> names;
        for (Long line = before + 1; line <= model->SRpt_RecDisTbl_NumLines(); ++line) {
            cStr value;
            document.doc()->DB_Cpy_ValueStr(file, file, field, model->SRpt_RecDisTbl_RecID(line), nullptr,
                                            &value);
            std::string name;
            value.Str_Get_UTF8string(name);
            names.push_back(name);
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(TextExchangeTest, ImportedBarsCycleThroughTheStylesAndStartNoEarlierThanTheirDates) {
    Columns({{kActivities, 2}, {kBars, 1}, {kBars, barText}});
    Activity("A", 1, {"b1", "b2", "b3"});
    cSchedExport settings;
    const std::u16string text = cTextExport(settings).Export_Build(editor, report);
    TextFixture target;
    target.Columns({{kActivities, 2}, {kBars, 1}, {kBars, target.barText}});
    cSchedImport import;
    import.mMonitor = 0;
    cTextImport(import).Import_Text(target.editor, target.report, text);
    ASSERT_EQ(target.report->SRpt_RecDisTbl_NumLines(), 1);
    const UInt activity = target.report->SRpt_RecDisTbl_RecID(1);
    ASSERT_EQ(target.report->VPlnDB_Num_VisBars(activity), 3);
    // The bar styles of the document in their order, milestones left out.
    std::vector<UInt> styles;
    const cVLT* order = target.doc->VPlnDB_BarStyleOrdTbl();
    // The table is read by line numbers from 1, and a missing table leaves the list empty, which
    // the size check below then reports.
    for (Long i = 1; order && i <= order->mNumLines; ++i) {
        UInt id = 0;
        rBarStyle style;
        if (order->Get_LData(i, &id) && id && target.doc->VPlnDB_Get_BarStyle(id, &style, false, false) &&
            !style.isMilestone())
            styles.push_back(id);
    }
    // Three styles are needed, as the names b1 to b3 index the list at 0 to 2.
    ASSERT_GE(styles.size(), 3u);
    for (Int b = 1; b <= 3; ++b) {
        SCOPED_TRACE(b);
        const UInt bar = target.doc->VPlnDB_Activity_VisBar_RecID(activity, b);
        // The visible order of the bars need not be the order of import, so the expected style
        // comes from the bar's name: b2 gives 2 and thus index 1.
        const std::string name = target.Text(kBars, target.barText, bar);
        EXPECT_EQ(UInt(target.doc->DB_Get_Int(kBars, kBars, 26, bar)),
                  styles[size_t(std::stoi(name.substr(1)) - 1)]);
        EXPECT_EQ(target.doc->DB_Get_Int(kBars, kBars, 37, bar), 3);
        // Field 38 must hold the same value as field 1, the scheduled start the text brought in.
        EXPECT_EQ(target.doc->DB_Get_Long(kBars, kBars, 38, bar),
                  target.doc->DB_Get_Long(kBars, kBars, 1, bar));
    }
}
