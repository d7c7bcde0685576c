/*
 * Turns the rows and columns of a report into delimited text or an HTML page and delivers it to a
 * file or the clipboard. Begin ties the settings to an editor and a model, Export_Data fills mOut,
 * and Export_Write sends it to the destination in the settings. Schedule reports may have several
 * bars per activity and spread the name column over the outline levels; other reports give one
 * plain row per record. An HTML export runs the finished text through cHTMLTableGenerator, so the
 * generator must read with the same delimiter and quoting that wrote it.
 */
#include "exchange/text/cTextExport.h"

#include <algorithm>

#include "core/clip/Scrap.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cAppDRWBf.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "exchange/text/TextItems.h"
#include "exchange/text/cHTMLTableGenerator.h"
#include "storage/file/WholeFile.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The field number of the name, the column that is widened to one cell per outline level.
constexpr UInt kExpName = 2;
constexpr Long kExpSummaryLabels = 684;
// The proposed names of a save: "untitled.txt" and "untitled.htm".
constexpr Long kExpProposedNames = 508;
constexpr Long kExpProposedText = 9;
constexpr Long kExpProposedHTML = 10;
// The page texts: title, heading, footer, author, e-mail address.
constexpr Long kExpPageTexts = 525;
constexpr Int kPrefsFolder = 8, kPrefsType = 1, kPrefsId = 1750;

}  // namespace

// Keeps the latest name of each outline level, with block k holding level k. Deeper blocks are
// deleted first because they belong to the branch just left: after A, B, C on levels 1 to 3, a D
// on level 2 leaves A and D.
void Put_Last_ActName(cIB* memory, Int level, const cStr* name) {
    if (!memory || level < 1 || !name) return;
    for (Long k = memory->IB_Num_Blks(); k > level; --k) memory->IB_Del_Blk(k);
    memory->IB_Put_Str(level, name);
}

void cTextExport::Begin(ISRE* sre, cVPlnSRpt* model) {
    mSettings.mSRE = sre;
    mSettings.mSRpt = model;
    // Without a model the database is null too, and Export_Data then produces an empty text.
    mDB = model ? model->VPlnDB() : nullptr;
}

bool cTextExport::Export_Do_Export(cVPlnSRE* sre) {
    return Export_Do_Export(sre, sre ? sre->VPlnSRpt() : nullptr);
}

bool cTextExport::Export_Do_Export(ISRE* sre, cVPlnSRpt* model) {
    Begin(sre, model);
    mHtml = false;
    Export_Data();
    Export_Write();
    // The text is dropped once it has been delivered; Export_Html instead leaves its page in the
    // settings.
    mOut.clear();
    mSettings.mText.Str_Cpy();
    return true;
}

bool cTextExport::Export_Html(cVPlnSRE* sre) { return Export_Html(sre, sre ? sre->VPlnSRpt() : nullptr); }

bool cTextExport::Export_Html(ISRE* sre, cVPlnSRpt* model) {
    Begin(sre, model);
    Export_Data();
    // A page is a text of its own: the mark of a Unicode text would only show as a character
    // in the first cell.
    if (!mOut.empty() && mOut.front() == 0xFEFF) mOut.erase(0, 1);
    // Preferences already present in the settings win; the stored ones are read only when there
    // are none.
    if (!mSettings.Export_HTMLPrefs()) mSettings.Export_Set_HTMLPrefs(HTMLTablePrefItem_Read_FromAppData());
    {
        cHTMLTableGenerator generator;
        // The items are read as the exporter wrote them: its delimiter, its quoting.
        mOut = generator.HTMLTableGenerator_CreateTable(mOut, *mSettings.Export_HTMLPrefs(),
                                                        mSettings.mDelimiter, mSettings.mQuoteText);
    }
    // A page is not written in the 8-bit encoding, so this disk destination is exchanged for the
    // other one. The settings keep the change after the run.
    if (mSettings.mDestination == cExport::kDiskMacRoman) mSettings.mDestination = cExport::kDiskUTF16;
    mHtml = true;
    const bool written = Export_Write();
    // The flag is on only during the write, where it selects UTF-8, the HTML save panel and the
    // proposed name.
    mHtml = false;
    TextItems::Assign(mSettings.mText, mOut);
    return written;
}

// Gives the text without delivering it; a copy also stays in the settings.
std::u16string cTextExport::Export_Build(ISRE* sre, cVPlnSRpt* model) {
    Begin(sre, model);
    Export_Data();
    return mOut;
}

void cTextExport::Export_Data() {
    mOut.clear();
    if (mSettings.mSRpt && mDB) {
        // The class of the settings, not that of the model, decides which kind of export runs.
        if (dynamic_cast<cSchedExport*>(&mSettings))
            SchedExport_Data();
        else
            RsrcExport_Data();
    }
    // Also done when nothing was produced, so the text of an earlier run does not remain.
    TextItems::Assign(mSettings.mText, mOut);
}

bool cTextExport::Export_Append_Header() {
    if (!mSettings.mUnicode) return false;
    // The mark becomes part of the text, which is why Export_Write_To_Disk adds none in the
    // Unicode case.
    mOut.insert(mOut.begin(), char16_t(0xFEFF));
    return true;
}

void cTextExport::Export_Appnd_Str(const std::u16string& cell) {
    // An empty cell is written as nothing at all, not as a pair of quotes.
    if (cell.empty()) return;
    if (!mSettings.mQuoteText) {
        mOut += cell;
        return;
    }
    // A quote inside is doubled, so that the import can give the cell back.
    mOut.push_back(u'"');
    for (char16_t c : cell) {
        if (c == u'"') mOut.push_back(u'"');
        mOut.push_back(c);
    }
    mOut.push_back(u'"');
}

// Kind 1 separates cells, 2 separates bars inside one record, and 3 ends a record.
void cTextExport::Export_Appnd_Delim(Int kind) {
    switch (kind) {
    case 1:
        mOut.push_back(TextItems::Delimiter(mSettings.mDelimiter));
        break;
    case 2:
        mOut.push_back(u'\n');
        break;
    case 3:
        mOut.push_back(u'\r');
        break;
    default:
        mOut.push_back(u'\0');
        break;
    }
}

void cTextExport::Export_Appnd_DB_Value(UInt file, UInt field, UInt record, const rFldDisp* display) {
    // A missing record writes no value, but the caller still adds its delimiter, so the cell stays
    // empty and later columns keep their places.
    if (!mDB || record == 0 || record == NilUI) return;
    cStr value;
    mDB->DB_Cpy_ValueStr(file, file, field, record, display, &value);
    Export_Appnd_Str(TextItems::Units(value));
}

void cTextExport::Export_FldNames(Int depth) {
    cVPlnSRpt* model = mSettings.mSRpt;
    const Long columns = model->SRpt_NumRptColumns();
    for (Long c = 1; c <= columns; ++c) {
        cStr name;
        model->SRpt_ColDis_Col_Name(c, &name);
        Export_Appnd_Str(TextItems::Units(name));
        UInt file = 0, field = 0;
        model->SRpt_ColDis_FileID_FldID(c, &file, &field);
        // The name column takes one cell per outline level. At depth 3 its title is followed by
        // two extra delimiters, then the ordinary one. A depth of 0 or 1 adds nothing.
        if (depth >= 2 && file == model->Rpt_FileID() && field == kExpName)
            for (Int k = 1; k < depth; ++k) Export_Appnd_Delim(1);
        if (c < columns) Export_Appnd_Delim(1);
    }
    Export_Appnd_Delim(3);
}

void cTextExport::Export_ColSums(cColumnSummary* summary, Int depth) {
    cVPlnSRpt* model = mSettings.mSRpt;
    if (!summary || !model) return;
    const auto* sched = dynamic_cast<const cSchedExport*>(&mSettings);
    // The totals are widened just as the titles and rows are, so that they stay under their
    // columns.
    const bool widen = depth >= 2 && sched && sched->mOutlineColumns;
    const Long columns = model->SRpt_NumRptColumns();
    for (Int p = 1; p <= 6; ++p) {
        const Int option = cColumnSummary::ColSum_Opt_From_Print_Order(p);
        // One line is written per kind of summary, and kinds for which no column has a value are
        // left out.
        if (!summary->ColSum_AnyHave_Val_Opt(option)) continue;
        for (Long c = 1; c <= columns; ++c) {
            const UInt column = model->SRpt_ColDisTbl_ColID(c);
            const Int label = summary->ColSum_Label_Disp(column);
            std::u16string cell;
            if (label != 0 && summary->ColSum_Has_Val_Opt(column, option)) {
                // The label strings come in blocks of six, one block per label kind: label 2 with
                // option 3 is string (2 - 1) * 6 + 3 = 9.
                cell = TextItems::Units(cStr(kExpSummaryLabels, (label - 1) * 6 + option, cStr::kXMLStrings));
                cell.push_back(u' ');
            }
            cStr value;
            summary->ColSum_Get_Val_Str(column, option, &value);
            cell += TextItems::Units(value);
            Export_Appnd_Str(cell);
            // Here the last column gets a delimiter as well; the HTML generator does not count the
            // empty item it leaves as a column.
            Export_Appnd_Delim(1);
            UInt file = 0, field = 0;
            model->SRpt_ColDis_FileID_FldID(c, &file, &field);
            if (widen && file == model->Rpt_FileID() && field == kExpName)
                for (Int k = 1; k < depth; ++k) Export_Appnd_Delim(1);
        }
        Export_Appnd_Delim(3);
    }
}

void cTextExport::SchedExport_Set_Last_Activity_Name(cIB* memory, UInt activity, Int level) {
    cStr name;
    mDB->DB_Cpy_ValueStr(4, 4, kExpName, activity, nullptr, &name);
    if (name.Str_Empty()) return;
    Put_Last_ActName(memory, level, &name);
}

void cTextExport::SchedExport_Appnd_Activity_Name(cIB* memory, Int level) {
    // A level with no remembered name adds nothing, and the caller's delimiter still keeps its
    // cell.
    if (level < 1 || level > memory->IB_Num_Blks()) return;
    cStr name;
    memory->IB_Cpy_Str(level, &name);
    Export_Appnd_Str(TextItems::Units(name));
}

void cTextExport::SchedExport_Data() {
    // The cast is valid because Export_Data has already tested the class of the settings.
    auto& settings = static_cast<cSchedExport&>(mSettings);
    cVPlnSRpt* model = mSettings.mSRpt;
    auto* sched = dynamic_cast<cSchedSRpt*>(model);
    Export_Append_Header();
    // At least 1, so that the clamp of the level below has a valid range.
    const Int depth = std::max<Int>(1, mDB->VPlnDB_Activity_MaxLevel());
    if (settings.mFieldNames) Export_FldNames(settings.mOutlineColumns ? depth : 0);
    cIB memory;
    const UInt master = model->Rpt_FileID();
    const Long lines = model->SRpt_RecDisTbl_NumLines();
    const Long columns = model->SRpt_NumRptColumns();
    for (Long line = 1; line <= lines; ++line) {
        const UInt activity = model->SRpt_RecDisTbl_RecID(line);
        if (activity == 0 || activity == NilUI) continue;
        const Int level = std::clamp<Int>(mDB->VPlnDB_Activity_Level(activity), 1, depth);
        if (settings.mSkipParentRows && sched && sched->SchedSRpt_Activity_Compactable(line, false)) {
            // A skipped parent is still remembered, because the rows of its children print its
            // name.
            if (settings.mAncestorNames) SchedExport_Set_Last_Activity_Name(&memory, activity, level);
            continue;
        }
        const Int visible = model->VPlnDB_Num_VisBars(activity);
        // An activity without visible bars still gets one row, with record 0 leaving its bar cells
        // empty.
        const Int bars = std::max<Int>(visible, 1);
        for (Int b = 1; b <= bars; ++b) {
            const UInt bar = visible > 0 ? mDB->VPlnDB_Activity_VisBar_RecID(activity, b) : 0;
            // A further bar on the same line adds only the bar columns. With the columns Name,
            // Start and End and two bars, the line holds Name, Start 1, End 1, Start 2, End 2.
            const bool continuation = b > 1 && settings.mBarsInOneRecord && settings.mBarSeparator == 1;
            for (Long c = 1; c <= columns; ++c) {
                UInt file = 0, field = 0;
                model->SRpt_ColDis_FileID_FldID(c, &file, &field);
                const rColTL* column = model->SRpt_ColDisTbl_ColPtr(c);
                const rFldDisp* display = column ? &column->mFldDisp : nullptr;
                if (file != master) {
                    // Columns from any file other than the report's own are read from the bar
                    // record.
                    Export_Appnd_DB_Value(file, field, bar, display);
                } else if (continuation) {
                    continue;
                } else if (b > 1 && !settings.mRepeatActivityData) {
                    // The activity's cells stay blank on further bars, but the name column keeps
                    // its full width so that the bar columns line up.
                    if (field == kExpName && settings.mOutlineColumns)
                        for (Int k = 1; k < depth; ++k) Export_Appnd_Delim(1);
                } else if (field == kExpName) {
                    // The delimiters before and after the name add up to depth - 1. At level 2 of
                    // 3 there is one cell before it, holding the parent's name if asked for, and
                    // one empty cell after it.
                    if (settings.mOutlineColumns)
                        for (Int k = 1; k < level; ++k) {
                            if (settings.mAncestorNames) SchedExport_Appnd_Activity_Name(&memory, k);
                            Export_Appnd_Delim(1);
                        }
                    Export_Appnd_DB_Value(file, field, activity, display);
                    if (settings.mAncestorNames) SchedExport_Set_Last_Activity_Name(&memory, activity, level);
                    if (settings.mOutlineColumns)
                        for (Int k = level; k < depth; ++k) Export_Appnd_Delim(1);
                } else {
                    Export_Appnd_DB_Value(file, field, activity, display);
                }
                if (c < columns) Export_Appnd_Delim(1);
            }
            // Bars in one record are parted by the delimiter or by LF, according to the separator
            // setting; otherwise each bar ends its own record with CR.
            if (b < bars)
                Export_Appnd_Delim(settings.mBarsInOneRecord ? (settings.mBarSeparator == 1 ? 1 : 2) : 3);
            else
                Export_Appnd_Delim(3);
        }
    }
    if (settings.mColumnSummaries) Export_ColSums(model->SRpt_ColSum(), depth);
}

// Every line of the report gives a row, and a line without a record gives empty cells.
void cTextExport::RsrcExport_Data() {
    cVPlnSRpt* model = mSettings.mSRpt;
    Export_Append_Header();
    if (mSettings.mFieldNames) Export_FldNames(0);
    const Long lines = model->SRpt_RecDisTbl_NumLines();
    const Long columns = model->SRpt_NumRptColumns();
    for (Long line = 1; line <= lines; ++line) {
        const UInt record = model->SRpt_RecDisTbl_RecID(line);
        for (Long c = 1; c <= columns; ++c) {
            UInt file = 0, field = 0;
            model->SRpt_ColDis_FileID_FldID(c, &file, &field);
            const rColTL* column = model->SRpt_ColDisTbl_ColPtr(c);
            Export_Appnd_DB_Value(file, field, record, column ? &column->mFldDisp : nullptr);
            if (c < columns) Export_Appnd_Delim(1);
        }
        // The last row has no line end unless summary lines follow it.
        if (line < lines || mSettings.mColumnSummaries) Export_Appnd_Delim(3);
    }
    if (mSettings.mColumnSummaries) Export_ColSums(model->SRpt_ColSum(), 0);
}

bool cTextExport::Export_Write() {
    switch (mSettings.mDestination) {
    case cExport::kDiskMacRoman:
    case cExport::kDiskUTF16:
        return Export_Write_To_Disk();
    case cExport::kClipboard:
        Export_Write_To_Scrap();
        return true;
    // Other destinations write nothing and report false, though Export_Data has already put the
    // text into the settings.
    default:
        return false;
    }
}

bool cTextExport::Export_Write_To_Disk() {
    std::string bytes;
    // The order matters: a page is UTF-8 whatever the other settings say, a Unicode text already
    // carries its mark, and a plain text sent as UTF-16 receives one here. So UTF-16 output has
    // exactly one mark.
    if (mHtml) {
        bytes = TextItems::ToUTF8(mOut);
    } else if (mSettings.mUnicode) {
        bytes = TextItems::ToUTF16(mOut);
    } else if (mSettings.mDestination == cExport::kDiskUTF16) {
        bytes = TextItems::ToUTF16(u"\uFEFF" + mOut);
    } else {
        bytes = TextItems::To8Bit(mOut);
    }
    cFileInfo* target = mSettings.Export_FileInfo();
    // A stored target is written only once the user has seen it proposed in the save panel (which
    // asks before replacing a file), or after this exporter wrote it.
    if (!target || !target->FileInfo_IsValid() || !mSettings.mTargetChosen) {
        cStr name;
        // The name of a stored target is offered first, then the string from the resources, then
        // the literal.
        if (target && target->mName) name.Str_Cpy(target->mName);
        if (name.Str_Empty())
            name = cStr(kExpProposedNames, mHtml ? kExpProposedHTML : kExpProposedText, cStr::kXMLStrings);
        if (name.Str_Empty()) name.Str_Cpy(mHtml ? "untitled.htm" : "untitled.txt");
        cFileInfo* chosen = cFilePkg::FilePkg_SFPUT_FileInfo(mHtml ? kHTMLPanel : kTextPanel, FOUR_CC("VRLA"),
                                                             FOUR_CC("TEXT"), &name);
        // No choice in the panel ends the export without a file.
        if (!chosen) return false;
        mSettings.Export_Set_FileInfo(chosen);
        target = chosen;
    }
    cStr path;
    target->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
    std::string where;
    path.Str_Get_UTF8string(where);
    if (where.empty()) return false;
    const Int err = WholeFile::Replace(where, bytes);
    if (err) {
        W_Bug("cTextExport::Export_Write_To_Disk: the file could not be written, error ", Long(err));
        return false;
    }
    // Set only after a successful write, so the next run replaces this file without asking, while
    // a failed first save opens the panel again.
    mSettings.mTargetChosen = true;
    return true;
}

void cTextExport::Export_Write_To_Scrap() {
    // The desktop's clipboard carries text as UTF-8 of its own, so no terminator goes with it.
    cStr text;
    TextItems::Assign(text, mOut);
    // The old content is emptied before the new text is put, all between opening and closing the
    // clipboard.
    OPEN_SCRAP();
    EMPTY_SCRAP();
    text.Str_Put_Scrap();
    CLOSE_SCRAP();
}

void cTextExport::HTMLTablePrefItem_Init(cHTMLTablePrefItem& prefs) {
    cStr* texts[] = {&prefs.mTitle, &prefs.mHeader, &prefs.mFooter, &prefs.mAuthor, &prefs.mEmail};
    // The strings are numbered from 1 in the order of the array, so i = 2 reads string 3 into the
    // footer. Reordering the array would mix up the texts.
    for (Long i = 0; i < 5; ++i) *texts[i] = cStr(kExpPageTexts, i + 1, cStr::kXMLStrings);
    cDateTime::DateTime_DateStr_From_DayNum(cDateTime::DateTime_Cur_Moment().day, &prefs.mDate, 3, 7);
    prefs.mHeaderRow = prefs.mRuleBelowHeader = prefs.mRuleAboveFooter = 0;
    prefs.mShowDate = prefs.mShowAuthor = prefs.mShowEmail = 0;
    // A value that is neither 0 nor 1, so the table generator aligns the cells left.
    prefs.mAlignment = -1;
    prefs.mBorder = prefs.mCellSpacing = prefs.mCellPadding = 1;
}

// Returns a new object in either case, filled from the stored record or with the defaults, so
// Export_Html can use it without a null check.
cHTMLTablePrefItem* cTextExport::HTMLTablePrefItem_Read_FromAppData() {
    cHTMLTablePrefItem* prefs = nullptr;
    cAppDRWBf* stream = AppDRWBf_Init_New(new cAppDRWBf, kPrefsFolder, kPrefsType, kPrefsId);
    // A record that fails to read releases the object it was read into.
    if (stream && stream->RWBf_Load_Blk() == 0)
        prefs = static_cast<cHTMLTablePrefItem*>(stream->RWBf_Get_Obj(new cHTMLTablePrefItem));
    DISP_Obj(stream);
    if (!prefs) {
        prefs = new cHTMLTablePrefItem;
        HTMLTablePrefItem_Init(*prefs);
    }
    return prefs;
}
