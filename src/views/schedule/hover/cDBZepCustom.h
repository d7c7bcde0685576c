// A hover-box customisation whose lines are (file id, field id) pairs of a schedule document;
// lines that name no field of the current document are named by the kind's hooks.
#pragma once

#include "viewengine/hover/cZepCustom.h"
#include "views/schedule/hover/cDBDataZep.h"

class cDBZepCustom : public cZepCustom {
public:
    void ZepCustom_Build_All() override;
    void ZepCustom_Build_Cur() override;
    Int ZepCustom_Apnd_All_Line(cAppDRWBf* stream, Long i) override;
    bool ZepCustom_Get_All_Line(cAppDRWBf* stream) override;
    Int ZepCustom_Apnd_Cur_Line(cAppDRWBf* stream, Long i) override;
    bool ZepCustom_Get_Cur_Line(cAppDRWBf* stream) override;
    // Activity fields first, then bar fields, each by ascending field id.
    void ZepCustom_Sort() override;
    void ZepCustom_All_Name(Long i, cStr* out) override;
    void ZepCustom_Cur_Name(Long i, cStr* out) override;

    // Names of pseudo-field lines (base: none).
    virtual void DBZepCustom_All_Name(UInt, UInt, cStr*) {}
    virtual void DBZepCustom_Cur_Name(UInt, UInt, cStr*) {}

    rDBZepLine allLine(Long i) const;
    rDBZepLine curLine(Long i) const;
    // Appends a line to the available or the chosen list.
    void appendAll(Long file, Long field);
    void appendCur(Long file, Long field);

private:
    // False when the current document has no such field.
    static bool FieldName(const rDBZepLine& line, cStr* out);
};
