/*
 * Turns delimited text from a file or the clipboard into new rows after the last line of a
 * schedule or resource view. Loading fills the settings' text; Import_Text then binds the model
 * through Begin and walks that text once. How each item ended (delimiter, line end, lone line
 * feed, end of text) decides whether the next one continues the row, adds a bar or starts a new
 * row. Row buffers take the items in the order of the view's columns and are entered into the
 * model row by row. For a schedule, link texts, numbering and recalculation wait until the last
 * row exists.
 */
#include "exchange/text/cTextImport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "core/clip/Scrap.h"
#include "core/log/W_Bug.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/data/cRecData.h"
#include "document/styles/rBarStyle.h"
#include "exchange/text/TextItems.h"
#include "exchange/text/cTextExport.h"
#include "shell/alerts/cQwikBox.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "viewengine/status/cStatMeter.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/exchange/ITextExchangeHost.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

constexpr UInt kImpBars = 1, kImpActivities = 4, kImpResources = 7;
constexpr UInt kImpName = 2;
constexpr Int kImpFormulaType = 16;
// The open panel's kind of text files.
constexpr Int kImpTextFileKind = 6;
// Collection 508, item 11: the prefix that keeps a unique value unique.
constexpr Long kImpDatabaseTexts = 508;
constexpr Long kImpDuplicatePrefix = 11;

// Fields the program sets itself: numbers, references, early and late dates, floats, flags.
bool RefusedField(UInt field) {
    // Only the field number is tested, not the file, so these numbers are refused for activities
    // and resources as well as for bars.
    return field == 17 || field == 22 || field == 23 || field == 27 || field == 28 ||
           (field >= 29 && field <= 36) || (field >= 40 && field <= 45);
}

// An unset moment is marked by NilL in its day.
bool Has(const rMoment& m) { return m.day != NilL; }

// The two style counters of the bar check live across imports of the program run.
Long gMilestoneCounter = 0;
Long gBarCounter = 0;

struct BufferRelease {
    void operator()(cObj* o) const { DISP_Obj(o); }
};

}  // namespace

// Runs twice when Import_Do_Import is used, because Import_Text can also be called on its own with
// a text already in hand. The monitor switch is copied so that turning it off during a run leaves
// the stored setting alone.
void cTextImport::Begin(ISRE* sre, cVPlnSRpt* model) {
    mSettings.mMonitorActive = mSettings.mMonitor;
    mSettings.mSRE = sre;
    mSettings.mSRpt = model;
    mEditor = sre;
    mDB = model ? model->VPlnDB() : nullptr;
}

bool cTextImport::Import_Do_Import(cVPlnSRE* sre) {
    return Import_Do_Import(sre, sre ? sre->VPlnSRpt() : nullptr);
}

// True means that there was an editor, a model and a loaded text. It does not tell how many rows
// were entered: a row the model refuses ends the walk early, and the result is still true.
bool cTextImport::Import_Do_Import(ISRE* sre, cVPlnSRpt* model) {
    Begin(sre, model);
    if (!sre || !model) return false;
    if (!Import_Load_ImpData()) return false;
    Import_Text(sre, model, TextItems::Units(mSettings.mText));
    mSettings.mText.Str_Cpy();
    sre->SRE_VDate(true, true);
    sre->SRE_Show_All_Bars_Range();
    return true;
}

void cTextImport::Import_Text(ISRE* sre, cVPlnSRpt* model, const std::u16string& text) {
    Begin(sre, model);
    if (!model || !mDB) return;
    mInput = text;
    // The position is kept in the settings, so a second import with the same settings must start
    // again from 0.
    mSettings.mPosition = 0;
    cStatMeter meter(0, kAlerts, kMeterLabel, Long(mInput.size()));
    mMeter = &meter;
    // The type of the settings picks the walk: cSchedImport fills activities and bars, any other
    // type fills resources.
    if (dynamic_cast<cSchedImport*>(&mSettings))
        SchedImport_Data();
    else
        RsrcImport_Data();
    // The meter is a local of this method, so the pointer must be cleared before it goes out of
    // scope; NextItem skips the meter when the pointer is null.
    mMeter = nullptr;
    mInput.clear();
}

bool cTextImport::Import_Load_ImpData() {
    switch (mSettings.mSource) {
    case cImport::kDisk:
        return Import_Load_ImpData_From_Disk();
    case cImport::kClipboard:
        return Import_Load_ImpData_From_Scrap();
    default:
        return false;
    }
}

// The stored file is tried first, and the user is asked only if it is unset, invalid or cannot be
// opened. A chosen file is put into the settings, and cancelling the panel fails the load.
bool cTextImport::Import_Load_ImpData_From_Disk() {
    cFileInfo* source = mSettings.Import_FileInfo();
    cStr path;
    std::string where;
    if (source && source->FileInfo_IsValid()) {
        source->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        path.Str_Get_UTF8string(where);
    }
    // The temporary stream only tests that the file opens; the reading is done by a second stream
    // below.
    if (where.empty() || !std::ifstream(where, std::ios::binary)) {
        cFileInfo* chosen = cFilePkg::FilePkg_SFGET_FileInfo(kImpTextFileKind, false, false);
        if (!chosen) return false;
        mSettings.Import_Set_FileInfo(chosen);
        chosen->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        path.Str_Get_UTF8string(where);
    }
    // Binary mode keeps carriage returns and line feeds as they are in the file. The walks treat a
    // lone line feed differently from other line ends, so a translated line end would change which
    // row an item belongs to.
    std::ifstream in(where, std::ios::binary);
    if (where.empty() || !in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    TextItems::Assign(mSettings.mText, TextItems::Decode(bytes));
    if (mEditor) mEditor->invalidate();
    return true;
}

bool cTextImport::Import_Load_ImpData_From_Scrap() {
    if (!FIND_SCRAP(2)) return false;
    cStr text;
    // An empty clipboard text counts as a failed load, so the import stops before it touches the
    // view.
    if (!text.Str_Get_Scrap() || text.Str_Empty()) return false;
    mSettings.mText = text;
    return true;
}

// Both walks take their items through here, which keeps the stored position and the meter in step.
// A null item moves past the text without handing it back.
Int cTextImport::NextItem(std::u16string* item) {
    const Int status =
        TextItems::Next(mInput, &mSettings.mPosition, mSettings.mDelimiter, mSettings.mQuotedItems, item);
    if (mMeter) mMeter->SetCurValue(mSettings.mPosition);
    return status;
}

// Skips the whole first line, not one item: the loop also consumes the item that ends the line.
// For a heading of three names it makes three calls, two ending at a delimiter and the third at
// the line end, and the next item read is the first of the second line.
void cTextImport::Import_Skip_FirstItem() {
    while (NextItem(nullptr) == TextItems::kDelimiter) {}
}

// True also covers the cases where nothing is stored: an empty item, a refused field or a field
// the database does not have. False means the text could not be converted, made unique or set. The
// walks here ignore the result, so one bad item does not cost the rest of its row.
bool cTextImport::Import_Put_Import_Text(cVPlnLRBf* buffer, UInt file, UInt field, const rFldDisp* display,
                                         const std::u16string& item) {
    if (!buffer || !mDB || item.empty()) return true;
    if (RefusedField(field)) return true;
    cFld* fld = mDB->DB_Fld(file, field);
    if (!fld) return true;
    cStr text;
    TextItems::Assign(text, item);
    rValue value;
    // Converting first keeps unreadable text out of the buffer and gives the value that the search
    // for duplicates needs.
    if (!fld->Fld_Conv_Str_To_Value(&text, display, &value)) return false;
    if (fld->Fld_Unique()) {
        const UInt record = buffer->LRBf_MasterRecID();
        cStr prefix(kImpDatabaseTexts, kImpDuplicatePrefix, cStr::kXMLStrings);
        prefix.Str_Cat(" ");
        // Each round puts the prefix before the text of the last round until no match is found.
        // With a prefix P, a taken "A12" becomes "P A12" and, if that is taken too, "P P A12".
        while (fld->Fld_Find_Value(record, value)) {
            cStr longer(prefix);
            longer.Str_Cat(&text);
            rValue next;
            if (!fld->Fld_Conv_Str_To_Value(&longer, display, &next)) return false;
            // A field that cuts its text to a length gives the same value again: no prefix can
            // make it unique.
            if (next.size == value.size &&
                (next.size == 0 || std::equal(next.data + next.offset, next.data + next.offset + next.size,
                                              value.data + value.offset)))
                return false;
            text = longer;
            value = next;
        }
    }
    if (!buffer->setValue(file, field, display, &text, nullptr)) return false;
    if (auto* bar = dynamic_cast<cSchedLRBf*>(buffer)) {
        // Activity rows use cSchedLRBf too, so their fields pass through this handler as well.
        // Fields 49 and 50 are the predecessor and successor texts, which SchedImport_Data sets
        // again after the last row; they skip the handler, as do 21 and 37.
        if (field != 21 && field != 37 && field != 49 && field != 50)
            if (mSettings.mSRpt)
                return mSettings.mSRpt->handleUserModifiedBarValue(field, bar->LRBf_MasterRecID(), bar, true);
    }
    return true;
}

bool cTextImport::Import_VDate_DisCols(cVPlnSRE* sre) {
    cVPlnSRpt* model = sre ? sre->VPlnSRpt() : nullptr;
    if (!model) {
        SHOW_OK_ALERT(0, kAlerts, kColumnOrder);
        return false;
    }
    // This import exists only to show, by its type, whether the view is a schedule; it is released
    // once the columns have been checked.
    cImport* made = model->VPlnSRpt_New_Import();
    if (!made) return false;
    const bool ok = Import_VDate_DisCols(*made, model);
    DISP_Obj(made);
    return ok;
}

// Checks the columns from left to right before an import. A formula column is refused in either
// kind of view, while the order of columns matters only for bar fields 1 to 16 of a schedule.
bool cTextImport::Import_VDate_DisCols(cImport& settings, cVPlnSRpt* model) {
    cVPlnDB* db = model ? model->VPlnDB() : nullptr;
    if (!db) {
        SHOW_OK_ALERT(0, kAlerts, kColumnOrder);
        return false;
    }
    const bool schedule = dynamic_cast<cSchedImport*>(&settings) != nullptr;
    bool present[17] = {};
    const Long columns = model->SRpt_NumRptColumns();
    for (Long c = 1; c <= columns; ++c) {
        UInt file = 0, field = 0;
        model->SRpt_ColDis_FileID_FldID(c, &file, &field);
        cFld* fld = db->DB_Fld(file, field);
        if (fld && fld->FieldType() == kImpFormulaType) {
            SHOW_OK_ALERT(0, kAlerts, kFormulaColumn);
            return false;
        }
        if (!schedule || file != kImpBars || field < 1 || field > 16) continue;
        bool missing = false;
        // Fields 6 to 10 and 11 to 15 each need their partner among 1 to 5 further left. The order
        // 3, 8, 13 passes, because 8 - 5 and 13 - 10 both give 3; the order 8, 3 fails at 8, as
        // field 3 has not been seen yet. Field 16 needs field 1 or field 3 before it.
        if (field >= 6 && field <= 10) missing = !present[field - 5];
        if (field >= 11 && field <= 15) missing = !present[field - 10];
        if (field == 16) missing = !present[1] && !present[3];
        if (missing) {
            SHOW_OK_ALERT(0, kAlerts, kColumnOrder);
            return false;
        }
        if (field <= 5) present[field] = true;
    }
    return true;
}

// Lets the host judge the row just entered; false ends the import. Answer 1 keeps the row, 2 keeps
// it and asks no more, 3 deletes it, and any other value stops. Without a host the answer is 2, so
// the import runs through unattended.
bool cTextImport::Import_Process_ImpMonitor(Long* line) {
    if (!mSettings.mMonitorActive) return true;
    if (mEditor && line) {
        // The editor learns of the rows entered so far, and the new row alone is selected.
        mEditor->SRE_VDate(false, false);
        mEditor->SRE_Set_Sel_Type(0);
        mEditor->SRE_Go_To_Line_Num(*line, true);
    }
    ITextExchangeHost* host = TextExchangeHost_Get();
    const Long answer = host ? host->TextExchange_ImportMonitor() : 2;
    switch (answer) {
    case 1:
        break;
    case 2:
        // Only the copy for this run is switched off; Begin sets it again from the stored setting
        // for the next import. The recalculation below is skipped here, as the walks do their own
        // at the end.
        mSettings.mMonitorActive = false;
        return true;
    case 3:
        if (auto* editor = dynamic_cast<cVPlnSRE*>(mEditor))
            editor->VPlnSRE_Delete_Selected_Records(false, true);
        // The caller's counter steps back so that the next new row takes the freed line: after row
        // 7 is deleted the counter is 6, and the caller raises it to 7 again.
        if (line) --*line;
        break;
    default:
        return false;
    }
    Recalculate();
    UNDO_CUR_Util_SEL();
    if (mEditor) mEditor->invalidate();
    return true;
}

// Needs the model set by Begin and does not test it. The monitor calls this after a row, and the
// schedule import calls it once at the end.
void cTextImport::Recalculate() {
    cVPlnSRpt* model = mSettings.mSRpt;
    model->calculateSchedule();
    model->calculateSummaryBars(true);
    model->calculateCriticalPath();
    model->calculateGraphSummaries();
    model->calculateColumnSummaries();
}

// Fills one resource per text line, its items matched to the view's columns from left to right. A
// line with fewer items than columns leaves the remaining fields as the buffer had them.
void cTextImport::RsrcImport_Data() {
    cVPlnSRpt* model = mSettings.mSRpt;
    Long line = model->SRpt_RecDisTbl_NumLines() + 1;
    if (!mSettings.mFirstLineIsData) Import_Skip_FirstItem();
    const Long columns = model->SRpt_NumRptColumns();
    cSRptLRBf* buffer = nullptr;
    Int status = 0;
    std::u16string item;
    for (;;) {
        // After a lone line feed the buffer is kept, so the next line adds to the same resource.
        // Empty items are not stored, so they leave the values of the line before in place. On the
        // first pass the status is 0 and a new buffer is built.
        const bool sameResource = status == TextItems::kLineFeed && buffer;
        if (!sameResource) {
            DISP_Obj(buffer);
            buffer = model->SRpt_Build_LRBf(kImpResources);
            if (!buffer) break;
            model->SRpt_Set_Summariess_Suspend(true, false, false);
            model->SRpt_Load_LRBf(buffer, line, 0);
            buffer->setVDateFlag(false);
        }
        bool stop = false;
        for (Long c = 1; c <= columns; ++c) {
            UInt file = 0, field = 0;
            model->SRpt_ColDis_FileID_FldID(c, &file, &field);
            status = NextItem(&item);
            if (status > 5) {
                stop = true;
                break;
            }
            const rColTL* column = model->SRpt_ColDisTbl_ColPtr(c);
            Import_Put_Import_Text(dynamic_cast<cVPlnLRBf*>(buffer), file, field,
                                   column ? &column->mFldDisp : nullptr, item);
            if (status != TextItems::kDelimiter) break;
        }
        if (stop || status < 1 || status > 4) break;
        if (!buffer->enter()) break;
        // Tested after the row is entered, so a last line without a line end is still stored.
        if (status == TextItems::kTextEnd) break;
        if (!Import_Process_ImpMonitor(&line)) break;
        // Lines ended by a lone LF fill the same resource, on its line.
        if (status != TextItems::kLineFeed) ++line;
    }
    DISP_Obj(buffer);
    // Every way out of the loop leads here, so the suspension set for the rows is lifted even when
    // a row is refused or the user stops.
    model->SRpt_Set_Summariess_Suspend(false, true, true);
    model->calculateColumnSummaries();
}

// Tells whether a name item repeats the latest name at its level. An empty item means "as above"
// whether or not names are matched, but only if the memory reaches that level; an equal name
// counts only when mMatchNames is set. With "Build" and "Walls" remembered, an empty item at level
// 2 repeats "Walls", while one at level 3 does not.
bool cTextImport::SchedImport_ActName_Same_As_Last(cIB* memory, Int level, const std::u16string& item) const {
    if (!memory || memory->IB_Num_Blks() < level) return false;
    if (item.empty()) return true;
    if (!static_cast<const cSchedImport&>(mSettings).mMatchNames) return false;
    // The number of blocks alone does not prove that this level has a name: a line with names at
    // levels 1 and 3 and an empty item between them stores nothing for level 2.
    if (!memory->IB_Blk_Exists(level)) return false;
    cStr stored, text;
    if (!memory->IB_Cpy_Str(level, &stored)) return false;
    TextItems::Assign(text, item);
    return stored.Str_Cmp(&text) == 0;
}

// Stores an outer activity as a row of its own when its text line goes on to a deeper name. Name
// and level are copied into a second buffer, because the caller's buffer moves on to the deeper
// activity and takes the rest of the line.
void cTextImport::SchedImport_Enter_Activity_Name(cSchedLRBf* activity, Long line) {
    cVPlnSRpt* model = mSettings.mSRpt;
    auto* row = dynamic_cast<cSchedLRBf*>(model->SRpt_Build_LRBf(kImpActivities));
    if (!row) return;
    model->SRpt_Load_LRBf(row, line, 0);
    row->setVDateFlag(false);
    activity->setVDateFlag(false);
    cStr name;
    activity->getValue(kImpActivities, kImpName, nullptr, &name);
    row->setValue(kImpActivities, kImpName, nullptr, &name, nullptr);
    row->setActivityLevel(activity->getActivityLevel());
    if (cRecData* data = mDB->VPlnDB_Clone_Dflt_RecData(kImpActivities, 1)) {
        if (auto* act = dynamic_cast<cActData*>(data)) act->ActData_Set_Level(activity->getActivityLevel());
        // The row takes over the clone's reference.
        row->setObj(kImpActivities, 1, data);
    }
    row->enter();
    DISP_Obj(row);
}

// Gives an imported bar its style, offset, constraint and revised mark before it is entered. The
// caller must have set the display line first, since the offset is worked out from it. A revised
// duration of zero or less makes the bar a milestone.
void cTextImport::SchedImport_VDate_Import_Bar(cSchedLRBf* bar, Int barIndex, bool stack) {
    const bool milestone = bar->getRevisedDuration() <= 0;
    // The first bar of an activity restarts both counters and counts itself in its own kind.
    if (barIndex == 1) {
        gMilestoneCounter = milestone ? 1 : 0;
        gBarCounter = milestone ? 0 : 1;
    }
    const cVLT* order = mDB->VPlnDB_BarStyleOrdTbl();
    Long count = 0, first = 0;
    std::vector<UInt> matching;
    for (Long i = 1; order && i <= order->mNumLines; ++i) {
        UInt id = 0;
        if (!order->Get_LData(i, &id) || id == 0) continue;
        rBarStyle style;
        if (!mDB->VPlnDB_Get_BarStyle(id, &style, false, false)) continue;
        if ((style.kind() == kBarStyle_Milestone) != milestone) continue;
        if (!first) first = i;
        matching.push_back(id);
        ++count;
    }
    UInt styleId = 0;
    if (count > 0) {
        // The first bar takes the first style of its kind, and later ones go through the list in
        // turn. With three bar styles, the second bar raises the counter to 2 and gets style 2,
        // the third gets 3 % 3 = 0, which is read as 3, and the fourth gets 4 % 3 = 1, the first
        // style again. Milestones and bars count separately. With no style of the kind, the id
        // stays 0.
        if (barIndex == 1 || count == 1) {
            styleId = matching.front();
        } else {
            Long& counter = milestone ? gMilestoneCounter : gBarCounter;
            ++counter;
            Long k = counter % count;
            if (k == 0) k = count;
            styleId = matching[size_t(k - 1)];
        }
    }
    bar->setInt(kImpBars, 26, Int(styleId));
    if (auto* sched = dynamic_cast<cSchedSRpt*>(mSettings.mSRpt))
        bar->setInt(
            kImpBars, 24,
            sched->SchedSRpt_New_ActBar_yOff(bar->getDisplayLineNum(), stack ? barIndex : 1, styleId));
    rMoment revisedStart, start, actualStart, revisedFinish, finish, actualFinish;
    bar->getRevisedStartMoment(revisedStart);
    bar->getScheduledStartMoment(start);
    bar->getActualStartMoment(actualStart);
    bar->getRevisedFinishMoment(revisedFinish);
    bar->getScheduledFinishMoment(finish);
    bar->getActualFinishMoment(actualFinish);
    // A revised date wins over a scheduled one, and that over an actual one.
    const rMoment* from = Has(revisedStart)  ? &revisedStart
                          : Has(start)       ? &start
                          : Has(actualStart) ? &actualStart
                                             : nullptr;
    const rMoment* until = Has(revisedFinish)  ? &revisedFinish
                           : Has(finish)       ? &finish
                           : Has(actualFinish) ? &actualFinish
                                               : nullptr;
    // A start date fixes the bar with constraint type 3, even if a finish is known; a finish alone
    // gives type 4. With neither, types 1 and 2 lose their moment, any other type without a moment
    // falls back to 1, and a type that has its moment is kept.
    if (from) {
        bar->setConstraintType(3);
        bar->setConstraintMoment(*from);
    } else if (until) {
        bar->setConstraintType(4);
        bar->setConstraintMoment(*until);
    } else {
        const Int type = bar->getConstraintType();
        rMoment moment;
        bar->getConstraintMoment(moment);
        if (type == 1 || type == 2) {
            bar->setConstraintMoment(rMoment());
        } else if (!Has(moment)) {
            bar->setConstraintType(1);
            bar->setConstraintMoment(rMoment());
        }
    }
    // A missing date is no difference: the bar is marked revised only where both dates are set and
    // unequal.
    const bool startsDiffer = Has(start) && Has(revisedStart) && !(start == revisedStart);
    const bool finishesDiffer = Has(finish) && Has(revisedFinish) && !(finish == revisedFinish);
    bar->markBarRevised(startsDiffer || finishesDiffer);
}

// Reads the text bar by bar, several of which may belong to one activity. With the columns name,
// start and finish, the line "Walls, s1, f1, s2, f2" gives one activity with two bars: the
// delimiter after f1 leads on to a second bar, which reads only start and finish.
void cTextImport::SchedImport_Data() {
    auto& settings = static_cast<cSchedImport&>(mSettings);
    cVPlnSRpt* model = mSettings.mSRpt;
    auto* sched = dynamic_cast<cSchedSRpt*>(model);
    Long line = model->SRpt_RecDisTbl_NumLines();
    if (!mSettings.mFirstLineIsData) Import_Skip_FirstItem();
    // A stored document may hold a count below 1: the name then takes one column.
    const Int levels = std::max<Int>(settings.mOutlineLevels, 1);
    auto* bar = dynamic_cast<cSchedLRBf*>(model->SRpt_Build_LRBf(kImpBars));
    auto* activity = dynamic_cast<cSchedLRBf*>(model->SRpt_Build_LRBf(kImpActivities));
    cIB memory;
    std::map<UInt, std::pair<cStr, cStr>> linkTexts;
    Int status = 0, barIndex = 0;
    UInt lastActivity = 0;
    bool continuation = false;
    const UInt master = model->Rpt_FileID();
    const Long columns = model->SRpt_NumRptColumns();
    std::u16string item;
    while (bar && activity) {
        model->SRpt_Load_LRBf(bar, NilL, 0);
        bar->setVDateFlag(false);
        // The status still tells how the previous bar's items ended. A delimiter or a lone line
        // feed means another bar of the same activity; anything else, including the 0 of the first
        // pass, starts a new line.
        if (status == TextItems::kDelimiter || status == TextItems::kLineFeed) {
            ++barIndex;
        } else {
            ++line;
            model->SRpt_Load_LRBf(activity, line, 0);
            activity->setVDateFlag(false);
            barIndex = 1;
        }
        bool stop = false;
        for (Long c = 1; c <= columns && !stop; ++c) {
            UInt file = 0, field = 0;
            model->SRpt_ColDis_FileID_FldID(c, &file, &field);
            const rColTL* column = model->SRpt_ColDisTbl_ColPtr(c);
            const rFldDisp* display = column ? &column->mFldDisp : nullptr;
            const bool activityColumn = file == master;
            // A bar that continues on the same text line has no items for the activity's columns,
            // so none may be read for them. After a lone line feed those items are present and are
            // read and dropped below.
            if (continuation && activityColumn && barIndex > 1) continue;
            status = NextItem(&item);
            if (status > 5) {
                stop = true;
                break;
            }
            if (!activityColumn) {
                Import_Put_Import_Text(bar, file, field, display, item);
            } else if (barIndex > 1) {
                // The name column takes up to one item per outline level, so all of them must be
                // passed or the later columns would read the wrong items.
                if (field == kImpName)
                    for (Int k = 1; k < levels && status == TextItems::kDelimiter; ++k)
                        if ((status = NextItem(&item)) > 5) stop = true;
            } else if (field != kImpName) {
                Import_Put_Import_Text(activity, file, field, display, item);
            } else {
                // Walks the name items from the outermost level while they repeat the names
                // before; the first that differs starts an activity at its level. With "Build" and
                // "Walls" remembered and two levels, an empty item followed by "Roof" gives a
                // level 2 activity under "Build".
                for (Int level = 1;; ++level) {
                    if (SchedImport_ActName_Same_As_Last(&memory, level, item)) {
                        // Every name column repeats the names before (or the line ends before the
                        // next one): the line is a further bar of the previous activity.
                        if (level >= levels || status != TextItems::kDelimiter) {
                            // Takes back the line counted for a new activity and loads the
                            // previous one instead, which replaces what earlier columns may have
                            // put into the buffer. The bar is numbered after the activity's
                            // visible bars, so with two of them it becomes the third.
                            --line;
                            model->SRpt_Load_LRBf(activity, line, lastActivity);
                            barIndex = model->VPlnDB_Num_VisBars(lastActivity) + 1;
                            break;
                        }
                        if ((status = NextItem(&item)) > 5) {
                            stop = true;
                            break;
                        }
                        continue;
                    }
                    cStr name;
                    TextItems::Assign(name, item);
                    Import_Put_Import_Text(activity, file, kImpName, display, item);
                    // Storing a name also drops the deeper ones, so a later item cannot match a
                    // name that stood under another parent.
                    Put_Last_ActName(&memory, level, &name);
                    activity->setActivityLevel(level);
                    // The deeper name columns, until the line ends.
                    for (Int deeper = level + 1; deeper <= levels && status == TextItems::kDelimiter;
                         ++deeper) {
                        if ((status = NextItem(&item)) > 5) {
                            stop = true;
                            break;
                        }
                        if (item.empty()) continue;
                        SchedImport_Enter_Activity_Name(activity, line);
                        ++line;
                        activity->setDisplayLineNum(line);
                        TextItems::Assign(name, item);
                        Import_Put_Import_Text(activity, file, kImpName, display, item);
                        Put_Last_ActName(&memory, deeper, &name);
                        activity->setActivityLevel(deeper);
                    }
                    break;
                }
            }
            if (status != TextItems::kDelimiter) break;
        }
        if (stop) break;
        continuation = status == TextItems::kDelimiter;
        if (status < 1 || status > 4) break;
        // The activity is entered before its bar because the bar needs the activity's record
        // number.
        if (!activity->enter()) break;
        lastActivity = activity->LRBf_MasterRecID();
        // If no item went into the bar, the activity is stored without one.
        if (bar->isModified()) {
            cStr successors, predecessors;
            bar->getValue(kImpBars, 50, nullptr, &successors);
            bar->getValue(kImpBars, 49, nullptr, &predecessors);
            bar->setDisplayLineNum(line);
            bar->LRBf_Put_RecID(kImpActivities, lastActivity);
            SchedImport_VDate_Import_Bar(bar, barIndex, settings.mStackBars);
            if (!bar->enter()) break;
            const UInt barId = bar->LRBf_MasterRecID();
            model->validateResourceAssignments(barId);
            linkTexts[barId] = {predecessors, successors};
        }
        if (status == TextItems::kTextEnd) break;
        if (mEditor) mEditor->invalidate();
        if (!Import_Process_ImpMonitor(&line)) break;
    }
    DISP_Obj(activity);
    // Link texts name rows that may come later in the text: they are set once every row exists.
    if (bar) {
        for (auto& [barId, texts] : linkTexts) {
            model->SRpt_Load_LRBf(bar, NilL, barId);
            bar->setValue(kImpBars, 49, nullptr, &texts.first, nullptr);
            bar->setValue(kImpBars, 50, nullptr, &texts.second, nullptr);
            bar->enter();
        }
    }
    DISP_Obj(bar);
    if (cFileObj* bars = mDB->DB_File(kImpBars)) {
        const UInt highest = bars->File_Highest_RecID();
        // Goes over all bars in use, not only the imported ones. The test for 0 ends the loop if
        // the highest number is the largest UInt, where the increment wraps round.
        for (UInt id = 1; id <= highest && id != 0; ++id)
            if (!bars->File_Record_Free(id, nullptr)) model->validateLinks(id);
    }
    if (sched) {
        sched->renumberLineNumField();
        sched->renumberRowIDField();
        sched->updateParentTreeAndWBS();
        sched->updateLinkColumnCalculations();
    }
    // Comes last, so that the results take in the links and the parent tree set above.
    Recalculate();
    if (mEditor) mEditor->invalidate();
}
