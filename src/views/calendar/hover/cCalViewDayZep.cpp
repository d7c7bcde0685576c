#include "views/calendar/hover/cCalViewDayZep.h"

#include "core/table/cVLT.h"

cCalViewDayZep::cCalViewDayZep(cRezuzuveMon* monitor, Long day, Long count)
    : cTableZep(monitor), mDay(day), mCount(count) {}

cCalViewDayZep::~cCalViewDayZep() = default;

void cCalViewDayZep::TableZep_VDate_Color(Int, Int, cZOVColor&) {}

cVLT* cCalViewDayZep::CreateDataTableObject() { return new cVLT(4); }

bool cCalViewDayZep::TableZep_Build_Table() { return false; }

bool cCalViewDayZep::TableZep_Get_Value(Int, Int, cStr*) { return false; }
