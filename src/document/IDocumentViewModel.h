// What the schedule document asks of its two view models (reports 1 and 2). The view-model
// classes implement it next to their report base; the document finds it on its reports, so a
// document without view models (a bare or newly built one) simply skips these calls.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/assign/RsrcRateUnits.h"

class IDocumentFieldEditor;
class cLRBf;
class cRWBf;
class cObj;
class cFld;
class UnitsManager;
class cWrkCal;
struct rValue;

class IDocumentViewModel {
public:
    virtual ~IDocumentViewModel() = default;

    // The recalculation entry points, run in this order after a document is read.
    virtual void calculateSchedule() {}
    virtual void calculateSummaryBars(bool /*all*/) {}
    virtual void calculateCriticalPath() {}
    virtual void calculateColumnSummaries() {}
    virtual void calculateGraphSummaries() {}
    virtual void clearModifiedValuesTable() {}

    // Numbering and outline of the activity rows.
    virtual void renumberRowIDField() {}
    virtual void renumberLineNumField() {}
    virtual void updateParentTreeAndWBS() {}
    virtual void updateLinkColumnCalculations() {}

    // The project work calendar changed: the timeline's working time follows it.
    virtual void projectCalendarChanged(const cWrkCal* /*calendar*/) {}

    // Line and heading heights, recomputed on request.
    virtual void refreshLineHeights() {}
    virtual void refreshHeadingHeights() {}
    // A default column for a field, not placed among the shown columns.
    virtual void addDefaultColumn(UInt /*file*/, UInt /*field*/) {}
    // Rebuilds the token tables of the columns whose field is a calculation field.
    virtual void rebuildColumnTokenTables() {}
    // Validates the generic bar styles of the calendar view.
    virtual void validateGenericBarStyles() {}
    // The number of hidden bars that are not summary bars.
    virtual void setHiddenBarCount(Long /*count*/) {}
    // Converts the default text and picture items of a file written in the other byte order.
    virtual void swapDefaultItems(cRWBf* /*stream*/) {}

    // The current bar-style id; 0 when none is chosen.
    // The master record display table: its number of lines and the activity of a line (1-based).
    virtual Long masterRecordCount() const { return 0; }
    virtual UInt masterRecordActivity(Long /*line*/) const { return 0; }
    virtual UInt getCurrentBarStyleId() const { return 0; }
    // The milestone type of the current bar style; 0 when it is no milestone style.
    virtual Int getCurrentBarStyleMilestoneType() const { return 0; }
    virtual void setCurrentBarStyleId(UInt /*id*/) {}
    // Drops a bar style from the bar cache after it changed.
    virtual void dropBarStyle(UInt /*id*/) {}
    // The default bar and milestone styles when the document has none (an rBarStyle each).
    virtual bool getDefaultBarStyle(bool /*milestone*/, void* /*rBarStyleOut*/) const { return false; }

    // The view's current moment and week-start setting (mode 1: the day as stored; mode 2: the
    // day after it).
    virtual rMoment currentMoment() const { return rMoment{NilL, NilI}; }
    virtual void weekStart(Int& mode, Int& day) const {
        mode = 0;
        day = 1;
    }
    // The shown period; the document sets it for a new document.
    virtual void setPeriod(const rMoment& /*start*/, const rMoment& /*finish*/) {}

    // Work units live in the resource view model.
    virtual bool hasWorkUnits() const { return false; }
    virtual Long getWorkUnits() const { return 0; }
    virtual void setWorkUnits(Long /*unitType*/) {}

    // The live editor at a position (1 the first) of the editors that show the view model;
    // null when none does (the document has no open window).
    virtual IDocumentFieldEditor* liveEditor(Long /*position*/) { return nullptr; }

    // Recomputes the calculated values of one record after a field changed.
    virtual void updateCalculationValue(UInt /*record*/, UInt /*file*/, UInt /*field*/) {}
    // updateCalculationValue of each field in turn.
    virtual void updateCalculationValues(UInt record, UInt file, const UInt* fields, Long count) {
        for (Long i = 0; i < count; ++i) updateCalculationValue(record, file, fields[i]);
    }
    // Whether updateCalculationValues of the fields only computes and stores each in turn (no
    // other formula uses them): the answer holds while no formula changes, for
    // storeCalculationValues to leave what updateCalculationValues leaves.
    virtual bool calculationValuesStandAlone(UInt /*file*/, const UInt* /*fields*/, Long /*count*/) {
        return false;
    }
    virtual void storeCalculationValues(UInt record, UInt file, const UInt* fields, Long count) {
        updateCalculationValues(record, file, fields, count);
    }
    // storeCalculationValues with each field looked up by the caller: found[i] is the file's
    // field numbered fields[i], none of them added or removed while the caller keeps them.
    virtual void storeCalculationValuesOf(UInt record, UInt file, const UInt* fields, cFld* const* /*found*/,
                                          Long count) {
        storeCalculationValues(record, file, fields, count);
    }
    virtual void updateCalculationsForModifiedValue(UInt /*record*/, UInt /*file*/, UInt /*field*/) {}
    // The same for several fields of one record, all written before the call.
    virtual void updateCalculationsForModifiedValues(UInt record, UInt file, const Int* fields, Long count) {
        for (Long i = 0; i < count; ++i) updateCalculationsForModifiedValue(record, file, UInt(fields[i]));
    }
    // The same while the document holds its bar fields (hold names the hold, and no two holds
    // have the same): no field of the document is added or removed meanwhile.
    virtual void updateCalculationsForModifiedValuesInHold(UInt record, UInt file, const Int* fields,
                                                           Long count, uint64_t /*hold*/) {
        updateCalculationsForModifiedValues(record, file, fields, count);
    }

    // The schedule view's activity rows by row id: the last row id (0 without rows) and the
    // activity on a row (0 for none).
    virtual Long getLastRowID() const { return 0; }
    virtual UInt getActivityID(Long /*row*/) const { return 0; }
    // The model's copies of the document's own project start and finish.
    virtual void setProjectMoments(const rMoment& /*start*/, const rMoment& /*finish*/) {}
    // Records a (field, record) pair in the table of values a calculation modified.
    virtual void addModifiedValue(UInt /*field*/, UInt /*record*/) {}
    // The same for several fields of one record, in order.
    virtual void addModifiedValues(const Int* fields, Long count, UInt record) {
        for (Long i = 0; i < count; ++i) addModifiedValue(UInt(fields[i]), record);
    }
    // Whether the table keeps the pairs only as a set, whatever order they come in.
    virtual bool keepsModifiedValuesAsSet() const { return false; }
    // The field with every record whose bit is set (bit b of word w: record 64 w + b), ascending.
    virtual void addModifiedValueBits(UInt field, const uint64_t* records, Long words) {
        for (Long w = 0; w < words; ++w)
            for (uint64_t bits = records[w]; bits != 0; bits &= bits - 1)
                addModifiedValue(field, UInt(w * 64 + std::countr_zero(bits)));
    }

    // Display lines: their count and the record id shown on a 1-based line (0 for none).
    virtual Long lineCount() const { return 0; }
    virtual UInt lineRecord(Long /*line*/) const { return 0; }
    // The first display line that shows a record; 0 when none does.
    virtual Long lineOfRecord(UInt record) const {
        for (Long line = 1; line <= lineCount(); ++line)
            if (lineRecord(line) == record) return line;
        return 0;
    }
    // The record file of the model's rows (4 activities, 7 resources); 0 when unknown.
    virtual UInt masterFile() const { return 0; }
    // Puts an existing record on a display line.
    virtual void insertRecord(UInt /*record*/, Long /*line*/) {}
    // Opens a display line at line for an existing record, the lines from there on moving down,
    // as the undo of a row deletion needs; a model without line tables of its own puts it there.
    virtual void insertRecordLine(UInt record, Long line) { insertRecord(record, line); }
    // A new row edit buffer of a file whose entries report back to this model; null when none.
    virtual cLRBf* buildLineBuffer(UInt /*file*/) { return nullptr; }

    // Releases one use of a font id in the model's font map.
    virtual void releaseFont(Int /*fontId*/) {}
    virtual void retainFont(Int /*fontId*/) {}
    // The model whose font map gives up the fonts of a deleted record: that of the front schedule
    // editor, else of the front print preview, else this one (the document asks its schedule
    // view model).
    virtual IDocumentViewModel* frontFontMapViewModel() { return this; }
    // Releases, in this model's font map, the fonts of the composite picture held by a picture's
    // data (pictures field 5).
    virtual void releaseCompositePictureFonts(const rValue& /*pictureData*/) {}
    // Releases the fonts of a resource's display data object (resources field 9).
    virtual void releaseResourceDataFonts(cObj* /*data*/) {}

    // Font conversion of text attributes: mode 1 a font id of the model's font map to a font
    // number, mode 2 a font number back to an id (taking a use in the map).
    virtual Int convertFont(Int /*mode*/, Int font) { return font; }
    // A bar style was deleted: time-period summaries and the calendar view's styles follow.
    virtual void barStyleDeleted(UInt /*style*/) {}
    // A bar style was deleted while a composite picture (picture record) may show it in a legend.
    virtual void updateLegendForBarDelete(UInt /*picture*/, UInt /*style*/) {}

    // The resource model's conversions between a rate per unit (1-12) and a rate per minute.
    virtual Double ratePerMinFromRatePerUnit(Double rate, Long unit, const UnitsManager& units) const {
        return RsrcRate_PerMin_From_PerUnit(rate, unit, units);
    }
    virtual Double ratePerUnitFromRatePerMin(Double rate, Long unit, const UnitsManager& units) const {
        return RsrcRate_PerUnit_From_PerMin(rate, unit, units);
    }
    // Outline level of the nearest activity at or above a display line; 0 when none.
    virtual Int findActivityLevel(Long /*line*/) const { return 0; }
    // Vertical offset proposed for a new bar of a file drawn with a bar style on a display
    // line; negative when the model proposes none.
    virtual Int newBarVerticalOffset(Long /*line*/, UInt /*file*/, UInt /*style*/) { return -1; }
    // Converts the fonts of the composite picture that a row's picture data (pictures field 5)
    // holds, in the modes of convertFont, writing the converted data back into the row.
    virtual void convertCompositePictureFonts(Int /*mode*/, cLRBf* /*row*/) {}
    // Converts the text styles of a resource's display data object in place, in the modes of
    // convertFont.
    virtual void convertResourceDataFonts(Int /*mode*/, cObj* /*data*/) {}

    // Save-time font change: the default text item takes the font (NilI keeps it) and the size
    // delta (NilI keeps it; applied only when the size stays 2 or more).
    virtual void overrideDefaultTextItemTInfo(Int /*font*/, Int /*sizeDelta*/) {}
    // Tells the font manager the text attributes a text block now has.
    virtual void textItemTInfoChanged(UInt /*item*/, Int /*font*/, Int /*size*/) {}

    // The schedule view's show-summary-bars setting.
    virtual bool isShowSummaryBars() const { return true; }
    // The view follows a bar whose hidden bit the document just changed.
    virtual void barHiddenChanged(UInt /*bar*/, bool /*hidden*/) {}
    // The (file, field) of every column of the model's column table, in column order.
    virtual void getColumnFields(std::vector<std::pair<UInt, UInt>>& fields) const { fields.clear(); }
    // Links two bars, refusing cycles and summary bars; false when refused.
    virtual bool addLink(UInt /*predecessor*/, UInt /*successor*/, Int /*type*/, Long /*lag*/,
                         Long /*lagCalendar*/) {
        return false;
    }
};
