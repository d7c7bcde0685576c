// The two work-calendar columns: the task calendar of a bar (empty: the project calendar) and
// the base calendar of a resource. Both hold a 32-bit calendar id and show the calendar's name,
// chosen from the document's base calendars.
#pragma once

#include "database/field/cIntFld.h"

class cVPlnDB;

class TaskCalendarField : public cLIntFld {
public:
    static constexpr Int kObjectType = 348;
    static constexpr Int kFieldType = 1023;

    TaskCalendarField();

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    Int Fld_Dflt_Alignment() override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
    // With a document: the project-calendar word (task calendars only), then the names of the
    // base calendars in ascending id order.
    cChoicLst* Fld_Build_ChoicLst(UInt record, cTE* editor) override;
    // The calendar's name; without a value or such a calendar, the text of noCalendarText.
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    // The id of the base calendar of that exact name; the empty value when none has it.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
    bool Fld_Equal_Values(UInt record, const rValue& a, const rValue& b, bool caseFlag) override;
    // The ids are longs, whatever data type the field reports.
    void FixedLFld_Swap_Vals(cRWBf* stream) override;

    // Refreshes the choice list from the document's calendars; false without a document.
    bool CalendarField_Fill_List();

protected:
    // The task calendar shows the project-calendar word for no calendar and offers it first.
    virtual bool CalendarField_Offers_Project() const { return true; }
    cVPlnDB* CalendarField_Document() const;
};

class ResourceBaseCalendarField : public TaskCalendarField {
public:
    static constexpr Int kObjectType = 349;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;

protected:
    bool CalendarField_Offers_Project() const override { return false; }
};
