// The record files of a new schedule document and their built-in fields. Each file's fields are
// one table, by id; an id that no line covers stays free (older documents are converted into
// some of those ids, and layouts name the others).
#include <iterator>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTxtFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/cURLFld.h"
#include "document/cVPlnDB.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cAColTInfo.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/field/cCalcNumberFlds.h"
#include "document/field/cFlagFld.h"
#include "document/field/cItmVisOrdFld.h"
#include "document/field/cMultFld.h"
#include "document/field/cPerComplFld.h"
#include "document/field/cRecDataFld.h"
#include "document/field/cRsrcRateFld.h"
#include "document/field/cUniqueIDFld.h"
#include "document/links/cPredTblFld.h"
#include "document/schema/detail/SchemaFields.h"

using schema::Extra;
using schema::rBuiltInFld;

namespace {

// File names: collection 650, item = file id. Field names: one collection per file, item =
// field id.
constexpr Long kFileNames = 650;
constexpr Long kSchemaBarFieldNames = 651;
constexpr Long kSchemaActivityFieldNames = 652;
constexpr Long kSchemaBarStyleFieldNames = 653;
constexpr Long kBarPointFieldNames = 654;
constexpr Long kSchemaPictureFieldNames = 655;
constexpr Long kSchemaTextBlockFieldNames = 656;
constexpr Long kSchemaResourceFieldNames = 662;

// Field class tags.
constexpr Int kVar = cVarFld::kObjectType;
constexpr Int kTxt = cTxtFld::kObjectType;
constexpr Int kSchemaNote = cNoteFld::kObjectType;
constexpr Int kShort = cIntFld::kObjectType;
constexpr Int kLong = cLIntFld::kObjectType;
constexpr Int kSchemaDate = cDateFld::kObjectType;
constexpr Int kSchemaTime = cTimeFld::kObjectType;
constexpr Int kSchemaDbl = cDblFld::kObjectType;
constexpr Int kSchemaDur = cDurFld::kObjectType;
constexpr Int kLink = cLinkFld::kObjectType;
constexpr Int kSchemaURL = cURLFld::kObjectType;
constexpr Int kSchemaImage = ZOV::ImageField::kObjectType;
constexpr Int kSchemaFlag = cFlagFld::kObjectType;

constexpr Int kBarRsrcList = cBarRsrcListFld::kObjectType;
constexpr Int kBarRsrcTot = cBarRsrcTotFld::kObjectType;
constexpr Int kTotalCost = cTotalCostCalcFld::kObjectType;
constexpr Int kStatus = cStatusCalcFld::kObjectType;
constexpr Int kPercentUsed = cPercentUsedCalcFld::kObjectType;
// The resource row's display data: a plain variable-length field until the resource view's
// row data field exists.
constexpr Int kRsrcData = kVar;

constexpr Extra kNone = Extra::None;

// Bars (file 1), ids 1 to 64.
const rBuiltInFld kBarFlds[] = {
    {1, 1, kSchemaDate, true, false, kNone},  // scheduled start
    {2, 2, kSchemaTime, true, false, kNone},
    {3, 3, kSchemaDate, true, false, kNone},  // scheduled finish
    {4, 4, kSchemaTime, true, false, kNone},
    {5, 5, kSchemaDur, true, false, Extra::DurationFlag},
    {6, 6, kSchemaDate, true, false, kNone},  // revised start
    {7, 7, kSchemaTime, true, false, kNone},
    {8, 8, kSchemaDate, true, false, kNone},  // revised finish
    {9, 9, kSchemaTime, true, false, kNone},
    {10, 10, kSchemaDur, true, false, Extra::DurationFlag},
    {11, 11, kSchemaDate, true, false, kNone},  // actual start
    {12, 12, kSchemaTime, true, false, kNone},
    {13, 13, kSchemaDate, true, false, kNone},  // actual finish
    {14, 14, kSchemaTime, true, false, kNone},
    {15, 15, kSchemaDur, true, false, kNone},
    {16, 16, cPerComplFld::kObjectType, true, false, kNone},
    {17, 17, cUniqueIDFld::kObjectType, true, false, kNone},
    {18, 18, kSchemaDbl, true, false, Extra::NoDecimals},  // priority
    {21, 21, kBarRsrcList, true, false, kNone},
    {22, 23, kBarRsrcTot, true, false, kNone},  // work and resource cost
    {24, 26, kShort, false, false, kNone},      // vertical offset, bar bits, bar style
    {27, 27, kLink, false, false, Extra::LinkFlag},
    {28, 28, cBarRowIDFld::kObjectType, true, false, kNone},
    {29, 29, kSchemaDate, true, false, kNone},  // early start
    {30, 30, kSchemaTime, true, false, kNone},
    {31, 31, kSchemaDate, true, false, kNone},  // early finish
    {32, 32, kSchemaTime, true, false, kNone},
    {33, 33, kSchemaDate, true, false, kNone},  // late start
    {34, 34, kSchemaTime, true, false, kNone},
    {35, 35, kSchemaDate, true, false, kNone},  // late finish
    {36, 36, kSchemaTime, true, false, kNone},
    {37, 37, ConstraintTypeFld::kObjectType, true, false, kNone},
    {38, 38, kSchemaDate, true, false, kNone},  // constraint moment
    {39, 39, kSchemaTime, true, false, kNone},
    {40, 43, kSchemaDur, true, false, kNone},              // finish, start, free and total float
    {44, 44, kSchemaFlag, true, false, Extra::DefaultNo},  // critical
    {45, 45, kTotalCost, true, false, kNone},
    {46, 46, kSchemaDbl, true, false, kNone},  // fixed cost
    {47, 47, kSchemaDur, true, false, kNone},  // work
    {48, 48, kTxt, false, false, Extra::DefaultNow},
    {49, 49, PredecessorsListFld::kObjectType, true, false, kNone},
    {50, 50, SuccessorsListFld::kObjectType, true, false, kNone},
    {51, 52, kTxt, false, false, kNone},  // GUIDs of the bar and of its source file
    {53, 54, kLong, false, false, kNone},
    {55, 56, kTxt, true, false, kNone},
    {57, 57, cPredTblFld::kObjectType, false, false, kNone},
    {58, 58, cSuccTblFld::kObjectType, false, false, kNone},
    {59, 59, TaskCalendarField::kObjectType, true, false, kNone},
    {60, 60, kSchemaFlag, true, false, Extra::DefaultYes},  // effort driven
    {61, 61, kSchemaFlag, true, false, Extra::DefaultNo},   // fixed duration
    {62, 62, kPercentUsed, true, false, kNone},
    {63, 63, kStatus, true, false, kNone},
    {64, 64, kSchemaFlag, true, false, Extra::DefaultNo},  // ignore resource calendars
};

// Activities (file 4), ids 1 to 19.
const rBuiltInFld kActivityFlds[] = {
    {1, 1, cActDataFld::kObjectType, false, true, Extra::HiddenFromForms},
    {2, 2, kSchemaNote, true, true, kNone},  // name
    {3, 3, cAColTInfo::kObjectType, false, true, Extra::NoOptions},
    {4, 4, cItmVisOrdFld::kObjectType, false, true, Extra::NoOptions},
    {5, 5, cCompActsFld::kObjectType, false, true, Extra::NoOptions},
    {6, 6, cSumBaryOffTblFld::kObjectType, false, true, Extra::NoOptions},
    {9, 9, kSchemaNote, true, true, kNone},  // notes
    {10, 11, kLong, true, false, kNone},
    {12, 13, kTxt, false, false, kNone},  // GUIDs of the source file and of the activity
    {14, 15, kLong, false, false, kNone},
    {16, 17, kTxt, true, false, kNone},
    {18, 18, kLong, true, false, kNone},
    {19, 19, kTxt, true, false, kNone},
};

// Text blocks (file 2) and pictures (file 3), ids 1 to 10.
const rBuiltInFld kTextBlockFlds[] = {
    {1, 1, kSchemaDate, false, false, kNone}, {2, 2, kSchemaTime, false, false, kNone},
    {3, 3, kShort, false, false, kNone},      {4, 4, kVar, false, false, kNone},
    {5, 5, kTxt, false, false, kNone},        {6, 6, kLink, false, false, Extra::LinkFlag},
    {7, 8, kTxt, false, false, kNone},        {9, 10, kLong, false, false, kNone},
};

const rBuiltInFld kPictureFlds[] = {
    {1, 1, kSchemaDate, false, false, kNone}, {2, 2, kSchemaTime, false, false, kNone},
    {3, 3, kShort, false, false, kNone},      {4, 4, kVar, false, false, kNone},
    {5, 5, kVar, false, false, kNone},        {6, 6, kLink, false, false, Extra::LinkFlag},
    {7, 8, kTxt, false, false, kNone},        {9, 10, kLong, false, false, kNone},
};

// Bar styles (file 5), ids 1 to 21. Per component part (scheduled 1-5, revised 6-10, actual
// 11-15): start point id, start-point, bar and finish-point definitions, finish point id.
const rBuiltInFld kBarStyleFlds[] = {
    {1, 1, kShort, false, false, kNone},   {2, 4, kVar, false, false, kNone},
    {5, 6, kShort, false, false, kNone},   {7, 9, kVar, false, false, kNone},
    {10, 11, kShort, false, false, kNone}, {12, 14, kVar, false, false, kNone},
    {15, 15, kShort, false, false, kNone}, {16, 17, kVar, false, false, kNone},
    {18, 19, kTxt, false, false, kNone},   {20, 21, kLong, false, false, kNone},
};

// Bar points (file 6), ids 1 to 7.
const rBuiltInFld kBarPointFlds[] = {
    {1, 1, kShort, false, false, kNone},
    {2, 3, kVar, false, false, kNone},
    {4, 5, kTxt, false, false, kNone},
    {6, 7, kLong, false, false, kNone},
};

// Resources (file 7), ids 1 to 174.
const rBuiltInFld kResourceFlds[] = {
    {1, 1, cUniqueIDFld::kObjectType, true, false, kNone},
    {2, 2, kSchemaNote, true, true, Extra::Unique},  // name
    {3, 3, kSchemaNote, true, true, Extra::Proposals},
    {4, 4, kSchemaDbl, true, true, Extra::Currency},  // fixed cost
    {5, 6, cRsrcRateFld::kObjectType, true, true, kNone},
    {7, 8, kBarRsrcTot, true, true, kNone},  // work and cost
    {9, 9, kRsrcData, false, false, kNone},
    {11, 11, cAColTInfo::kObjectType, false, true, Extra::OptionOne},
    {12, 13, kTxt, false, false, kNone},  // GUIDs of the resource and of its source file
    {14, 15, kLong, false, false, kNone},
    {16, 16, kLong, false, false, kNone},  // own work calendar id
    {17, 17, ResourceBaseCalendarField::kObjectType, true, false, kNone},
    {18, 20, kSchemaNote, true, true, kNone},
    {50, 59, kSchemaNote, true, true, kNone},
    {70, 70, kSchemaImage, true, true, kNone},
    {80, 97, kSchemaNote, true, true, kNone},
    {100, 110, kSchemaNote, true, true, kNone},
    {120, 125, kSchemaNote, true, true, kNone},
    {140, 145, kSchemaNote, true, true, kNone},
    {160, 161, kSchemaURL, true, true, kNone},
    {162, 162, kSchemaURL, false, true, kNone},
    {170, 174, kSchemaNote, true, true, kNone},
};

cStr FieldName(UInt file, UInt id) {
    switch (file) {
    case kBarsFile:
        return cStr(kSchemaBarFieldNames, id, cStr::kXMLStrings);
    case kTextBlocksFile:
        return cStr(kSchemaTextBlockFieldNames, id, cStr::kXMLStrings);
    case kPicturesFile:
        return cStr(kSchemaPictureFieldNames, id, cStr::kXMLStrings);
    case kActivitiesFile:
        return cStr(kSchemaActivityFieldNames, id, cStr::kXMLStrings);
    case kBarStylesFile:
        return cStr(kSchemaBarStyleFieldNames, id, cStr::kXMLStrings);
    case kBarPointsFile:
        return cStr(kBarPointFieldNames, id, cStr::kXMLStrings);
    default:
        return cStr(kSchemaResourceFieldNames, id, cStr::kXMLStrings);
    }
}

// Bars only: every date field accepts only dates and every time field only times.
void Attach_Moment_List(cFld* field) {
    auto list = ZOV::RetainPointer<cFldChoicLMgr>::Adopt(new cFldChoicLMgr);
    if (field->FieldType() == FldTyp_Date)
        list->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kDatePicker);
    else if (field->FieldType() == FldTyp_Time)
        list->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kTimePicker);
    else
        return;
    field->Fld_Dup_ChoicLMgr(list.get(), false);
}

template <size_t N>
void Build_Fields(cDB* db, UInt file, const rBuiltInFld (&table)[N]) {
    cFileObj* f = db->DB_File(file);
    if (!f) return;
    for (const rBuiltInFld& line : table) {
        for (UInt id = line.first; id <= line.last; ++id) {
            const cStr name = FieldName(file, id);
            cFld* field = schema::Make_Field(line.tag, id, name, line.reportable, line.second);
            if (!field) continue;
            schema::Apply_Extra(field, line.extra);
            if (file == kBarsFile) Attach_Moment_List(field);
            schema::Add_Field(f, field, id);
        }
    }
}

}  // namespace

void cVPlnDB::VPlnDB_Build_Files() {
    // Files 5 and 6 hold the document's styles, not rows.
    constexpr bool kRowFile[] = {true, true, true, true, false, false};
    for (UInt file = kBarsFile; file <= kBarPointsFile; ++file) {
        const cStr name(kFileNames, file, cStr::kXMLStrings);
        const bool flag = kRowFile[file - 1];
        if (!DB_Add_New_File(0, &name, flag, flag)) return;
    }
}

void cVPlnDB::VPlnDB_Build_ActBars() { Build_Fields(this, kBarsFile, kBarFlds); }
void cVPlnDB::VPlnDB_Build_ActTxtBlks() { Build_Fields(this, kTextBlocksFile, kTextBlockFlds); }
void cVPlnDB::VPlnDB_Build_ActPicts() { Build_Fields(this, kPicturesFile, kPictureFlds); }
void cVPlnDB::VPlnDB_Build_Activities() { Build_Fields(this, kActivitiesFile, kActivityFlds); }
void cVPlnDB::VPlnDB_Build_Bars() { Build_Fields(this, kBarStylesFile, kBarStyleFlds); }
void cVPlnDB::VPlnDB_Build_BarPoints() { Build_Fields(this, kBarPointsFile, kBarPointFlds); }

void cVPlnDB::VPlnDB_Build_Resources() {
    const cStr name(kFileNames, kResourcesFile, cStr::kXMLStrings);
    if (!DB_Add_New_File(0, &name, true, true)) return;
    Build_Fields(this, kResourcesFile, kResourceFlds);
    // Field 9 holds the resource rows, whose field the resource view supplies.
    VPlnDB_VDate_RsrcData_Fld();
}

void cVPlnDB::VPlnDB_Build_Links() {
    cFileObj* activities = DB_File(kActivitiesFile);
    if (!activities) return;
    activities->File_Link(kBarsFile, 27);
    activities->File_Link(kTextBlocksFile, 6);
    activities->File_Link(kPicturesFile, 6);
}
