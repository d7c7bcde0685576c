// The record-field boxes of a schedule document's bars: the document is that of the view that
// armed the monitor. cVPlnZep_Bar shows the bar kind's lines, cVPlnZep_BarRevised the revised
// bar kind's.
#pragma once

#include "views/schedule/hover/cDBDataZep.h"

class cVPlnDBZep_Bar : public cDBDataZep {
public:
    using cDBDataZep::cDBDataZep;
    cVPlnDB* DBDataZep_DB() override;
};

class cVPlnZep_Bar : public cVPlnDBZep_Bar {
public:
    static constexpr UInt kCustomID = 100;
    using cVPlnDBZep_Bar::cVPlnDBZep_Bar;
    UInt DBDataZep_ZCI() override { return kCustomID; }
};

class cVPlnZep_BarRevised : public cVPlnDBZep_Bar {
public:
    static constexpr UInt kCustomID = 101;
    using cVPlnDBZep_Bar::cVPlnDBZep_Bar;
    UInt DBDataZep_ZCI() override { return kCustomID; }
};
