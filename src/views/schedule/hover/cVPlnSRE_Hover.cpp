/*
 * Gives the schedule view its tooltips and image hover boxes. SRE_Process_ToolTips turns a hit on
 * a cell, a column heading or a dateline into a rectangle and arms the monitor, either with
 * finished text or, for an image field, with the hit itself as data. Util_Create_Rezuzuve reads
 * such data back as a hit, looks the image up and makes its box. Both find a cell's object through
 * the same helper, so they agree on which record a cell shows.
 */
#include <memory>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "graphics/legacy/cLegacyImage.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/hover/cImageFieldCellRezuzuve.h"

namespace {

// Hit kinds: a selected column heading being moved, a dateline.
constexpr Int kVPlnSREHover_MvTRptCol = 43;
constexpr Int kVPlnSREHover_DateLine = 40;
// Date text of a dateline: output type 3, form 7.
constexpr Int kVPlnSREHover_DateType = 3;
constexpr Int kVPlnSREHover_DateForm = 7;
// Labels of datelines 1 and 2.
constexpr Long kVPlnSREHover_DialogTexts = 6240;
constexpr Long kVPlnSREHover_DateLine1Label = 1004;
constexpr Long kVPlnSREHover_DateLine2Label = 1009;
// Half the height of a dateline's hover area around the pointer.
constexpr Int kVPlnSREHover_DateLineReach = 25;

// The object held by the field of the cell's record, or null.
cObj* VPlnSREHover_Cell_Object(cVPlnSRE& view, const rSREA& hit, UInt file, UInt field) {
    cVPlnDB* db = view.utilDB();
    if (!db) return nullptr;
    UInt recordFile = 0, record = 0;
    const Long cellLine = hit.value2 >= 1 && hit.value2 != MaxL ? hit.value2 : 1;
    view.SRE_Get_Record_From_Cell(hit.line, hit.column, cellLine, &recordFile, &record);
    // Both 0 and NilUI mean that the cell has no record, so the database is not asked for a value.
    if (record == 0 || record == NilUI || recordFile == 0) return nullptr;
    rValue value;
    db->DB_Get_Value(recordFile, file, field, record, true, value);
    return ObjRef_Obj(value);
}

}  // namespace

void cVPlnSRE::VPlnSRE_DateLine_ToolTip_Str(Int n, cStr* out) const {
    if (!out) return;
    out->Str_Cpy();
    const cSRpt* report = SRE_SRpt();
    // The text was cleared first, so a missing report or a number outside 0 to kNumDateLines - 1
    // yields an empty string.
    if (!report || n < 0 || n >= kNumDateLines) return;
    if (n == 1 || n == 2) {
        const Long label = n == 1 ? kVPlnSREHover_DateLine1Label : kVPlnSREHover_DateLine2Label;
        out->Str_Get_From_XML_StringCollection(kVPlnSREHover_DialogTexts, label, cStr::kXMLStrings);
        out->Str_Cat(" ");
    }
    const rDateLine& line = report->SRpt_DateLine(n);
    cStr date, time;
    cDateTime::DateTime_DateStr_From_DayNum(line.moment.day, &date, kVPlnSREHover_DateType,
                                            kVPlnSREHover_DateForm);
    cDateTime::DateTime_TimeStr_From_MinNum(line.moment.minute, &time, 0);
    out->Str_Cat(&date);
    out->Str_Cat(", ");
    out->Str_Cat(&time);
}

void cVPlnSRE::SRE_Process_ToolTips(const Point& p, rSREA* hit) {
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    cVPlnDB* db = utilDB();
    // These checks cover all the cases below: without an active monitor there is nothing to arm,
    // and the field cases use db unchecked.
    if (!monitor || !monitor->RezuzuveMon_Active() || !hit || !db) return;
    switch (hit->type) {
    case ATyp_SelfMouseFld: {
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(hit->column, &file, &field);
        cFld* fld = db->DB_Fld(file, field);
        if (!fld) return;
        const Rect cell =
            SRE_Cell_Rect(6, hit->colSect, hit->line, hit->column, 0, NullRect, true, false, false);
        const Int dataType = fld->FieldDataType();
        if (dataType == DTyp_Hyperlink) {
            // The field's type alone does not promise an object: an empty cell or an object of
            // another class fails the cast, and no tooltip is armed.
            auto* url = dynamic_cast<cURLObj*>(VPlnSREHover_Cell_Object(*this, *hit, file, field));
            if (!url) return;
            cStr address;
            url->URLObj_Get_AddressStr(&address);
            if (!address.Str_Empty()) monitor->RezuzuveMon_Setup(this, cell, cell, 0, 0, false, &address);
        } else if (dataType == DTyp_Image) {
            // The hit travels as raw data, where the other cases pass text. Util_Create_Rezuzuve
            // casts it back to rSREA, so the two must keep to the same type. Whether the cell
            // really holds an image is only checked there.
            monitor->RezuzuveMon_Setup(this, cell, cell, reinterpret_cast<char*>(hit), false, false, false);
        }
        break;
    }
    case ATyp_SelTRptHdg:
    case kVPlnSREHover_MvTRptCol: {
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(hit->column, &file, &field);
        cStr text;
        db->VPlnDB_Field_ToolTip_Str(file, field, &text);
        if (text.Str_Empty()) return;
        const Rect heading = SRE_Cell_Rect(1, hit->colSect, 0, hit->column, 0, NullRect, true, false, false);
        // A heading passes the whole column section as the first rectangle and itself as the
        // second; the other cases pass one rectangle twice.
        monitor->RezuzuveMon_Setup(this, SRE_ColSectRect(hit->colSect), heading, 0, 0, false, &text);
        break;
    }
    case kVPlnSREHover_DateLine: {
        const cSRpt* report = SRE_SRpt();
        if (!report || !report->SRpt_ShowDateLines()) return;
        const Int n = Int(SchedSREA_ItemID(*hit));
        if (n >= kNumDateLines) return;
        const rDateLine& line = report->SRpt_DateLine(n);
        const Int x = SRE_xCoord_From_Moment(hit->colSect, line.moment);
        // Two units are added to half the line's width on each side, so that a thin line can still
        // be pointed at. A width of 4 gives a reach of 4 and an area 8 wide.
        const Int reach = Int(line.width / 2 + 2);
        // The order is top, left, bottom, right. The area follows the pointer vertically but is
        // centred on the line horizontally: with p.v 100, x 200 and reach 4 it runs from 75 to 125
        // and from 196 to 204.
        const Rect r{Int(p.v - kVPlnSREHover_DateLineReach), Int(x - reach),
                     Int(p.v + kVPlnSREHover_DateLineReach), Int(x + reach)};
        cStr text;
        VPlnSRE_DateLine_ToolTip_Str(n, &text);
        monitor->RezuzuveMon_Setup(this, r, r, 0, 0, false, &text);
        break;
    }
    default:
        break;
    }
}

cRezuzuve* cVPlnSRE::Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) {
    const auto* hit = reinterpret_cast<const rSREA*>(data);
    cVPlnDB* db = utilDB();
    // The hit may be null and the document absent; then, as for a field that is no image or a cell
    // without one, the base class decides.
    if (hit && db && hit->type == ATyp_SelfMouseFld) {
        UInt file = 0, field = 0;
        SRE_Get_Column_FileID_FldID(hit->column, &file, &field);
        cFld* fld = db->DB_Fld(file, field);
        if (fld && fld->FieldDataType() == DTyp_Image)
            if (auto* image =
                    dynamic_cast<ZOV::cLegacyImage*>(VPlnSREHover_Cell_Object(*this, *hit, file, field)))
                return new cImageFieldCellRezuzuve(monitor, image);
    }
    return cSRE::Util_Create_Rezuzuve(monitor, data);
}
