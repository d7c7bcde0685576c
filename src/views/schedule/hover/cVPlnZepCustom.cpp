/*
 * Sets the default lines of the four hover-box customisations and reads and writes their version
 * part. The template serves all kinds alike, while each class has its own ZepCustom_Reset, which
 * rebuilds two lists: the lines on offer and the lines chosen. In the bar kinds a line is a file
 * and field pair; in the link kind it is a link item code, named by the same function that labels
 * the box's rows.
 */
#include "views/schedule/hover/cVPlnZepCustom.h"

#include <initializer_list>

#include "core/stream/cAppDRWBf.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "views/schedule/hover/cVPlnLinkZep.h"

namespace {

constexpr Long kVPlnZepCustom_HoverStrings = 810;
constexpr Long kVPlnZepCustom_Version = 1;

void VPlnZepCustom_Name(Long index, cStr* out) {
    if (out) out->Str_Get_From_XML_StringCollection(kVPlnZepCustom_HoverStrings, index, cStr::kXMLStrings);
}

// The available lines of the three bar kinds: bar fields 6 to 18, 21 to 23, 28 to 50, 55, 56,
// 59, 64 and 60 to 63.
void VPlnZepCustom_AvailableBarFields(cDBZepCustom& c) {
    for (Long f = 6; f <= 18; ++f) c.appendAll(kBarsFile, f);
    for (Long f : {21, 22, 23}) c.appendAll(kBarsFile, f);
    for (Long f = 28; f <= 50; ++f) c.appendAll(kBarsFile, f);
    for (Long f : {55, 56, 59, 64, 60, 61, 62, 63}) c.appendAll(kBarsFile, f);
}

struct VPlnZepCustom_FileField {
    Long file, field;
};

// Both lists are built anew before anything is appended, and chosen lines go in as listed, so the
// order in the braces is the order of the default box.
void VPlnZepCustom_ResetRecordKind(cDBZepCustom& c, std::initializer_list<VPlnZepCustom_FileField> chosen) {
    c.setEnabled(true);
    c.ZepCustom_Build_All();
    c.ZepCustom_Build_Cur();
    VPlnZepCustom_AvailableBarFields(c);
    for (const VPlnZepCustom_FileField& line : chosen) c.appendCur(line.file, line.field);
}

}  // namespace

// The machine type goes first because the reader needs it to interpret the Long after it. The
// first error ends the writing and is returned; 0 means success.
template <class Base, UInt ID, Int RecordID, Long NameIndex>
Int cVPlnZepCustomKind<Base, ID, RecordID, NameIndex>::ZepCustom_Apnd_Version(cAppDRWBf* s) {
    Int err = s->RWBf_Apnd_Char(Char(MachineType_Native));
    return err ? err : s->RWBf_Apnd_Long(kVPlnZepCustom_Version);
}

// The machine type must be set on the stream before the version is read, or a record written with
// the other byte order would give a wrong number. A failed read or any version but 1 returns
// false.
template <class Base, UInt ID, Int RecordID, Long NameIndex>
bool cVPlnZepCustomKind<Base, ID, RecordID, NameIndex>::ZepCustom_Get_Version(cAppDRWBf* s) {
    Char machine = 0;
    Long version = 0;
    if (s->RWBf_Get_Char(machine) != 0) return false;
    s->SetMachineType(MachineType(machine));
    return s->RWBf_Get_Long(version) == 0 && version == kVPlnZepCustom_Version;
}

template <class Base, UInt ID, Int RecordID, Long NameIndex>
void cVPlnZepCustomKind<Base, ID, RecordID, NameIndex>::ZepCustom_Name(cStr* out) {
    VPlnZepCustom_Name(NameIndex, out);
}

// The template's bodies are visible only here, so each combination a class derives from is
// instantiated explicitly. A new kind, or a changed argument in the header, needs a matching line,
// or its methods will not link.
template class cVPlnZepCustomKind<cDBZepCustom, 100, 2600, 1>;
template class cVPlnZepCustomKind<cDBZepCustom, 101, 2603, 8>;
template class cVPlnZepCustomKind<cLongZepCustom, 102, 2601, 5>;
template class cVPlnZepCustomKind<cDBZepCustom, 103, 2602, 4>;

// ---- Bars ----

void cVPlnZepCustom_Bar::ZepCustom_Reset() {
    VPlnZepCustom_ResetRecordKind(
        *this, {{4, 2}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 47}, {1, 37}, {1, 38}, {1, 21}});
}

// ---- Revised bars ----

void cVPlnZepCustom_BarRevised::ZepCustom_Reset() {
    // Differs from the plain bars only in the second to sixth lines, which take fields 6 to 10 of
    // file 1 in place of 1 to 5.
    VPlnZepCustom_ResetRecordKind(
        *this, {{4, 2}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 47}, {1, 37}, {1, 38}, {1, 21}});
}

// ---- Links ----

void cVPlnZepCustom_Link::ZepCustom_Reset() {
    mEnabled = true;
    ZepCustom_Build_All();
    ZepCustom_Build_Cur();
    for (Long code : {4, 6}) mAll->Ins_LDataPtr(mAll->mNumLines + 1, &code);
    for (Long code : {1, 2, 3, 5, 7}) mCur->Ins_LDataPtr(mCur->mNumLines + 1, &code);
}

void cVPlnZepCustom_Link::ZepCustom_All_Name(Long i, cStr* out) {
    if (!out) return;
    out->Str_Cpy();
    // Lines count from 1; an index outside the list leaves the name empty.
    if (i >= 1 && i <= ZepCustom_All_NumLines()) cVPlnLinkZep::LinkZep_Code_Label(allCode(i), out);
}

void cVPlnZepCustom_Link::ZepCustom_Cur_Name(Long i, cStr* out) {
    if (!out) return;
    out->Str_Cpy();
    if (i >= 1 && i <= ZepCustom_Cur_NumLines()) cVPlnLinkZep::LinkZep_Code_Label(curCode(i), out);
}

// ---- Calendar bars ----

void cVPlnZepCustom_CalBar::ZepCustom_Reset() {
    // The pair {0, 1} is the picture's pseudo-field in cVPlnDBZep_CalBar and must match its
    // constants. It stands where the other bar kinds have field 47.
    VPlnZepCustom_ResetRecordKind(
        *this, {{4, 2}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {0, 1}, {1, 37}, {1, 38}, {1, 21}});
}

void cVPlnZepCustom_CalBar::DBZepCustom_All_Name(UInt, UInt, cStr* out) { VPlnZepCustom_Name(2, out); }
void cVPlnZepCustom_CalBar::DBZepCustom_Cur_Name(UInt, UInt, cStr* out) { VPlnZepCustom_Name(2, out); }
