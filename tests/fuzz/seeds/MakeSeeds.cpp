// Writes the seed inputs of every fuzz harness, each made by the project's own writers:
//   fuzz_make_seeds DIR   writes DIR/<harness>/seed-<name>
// Run once when a stored form changes and commit what it writes; the fuzzer grows the rest.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzDateTexts.h"
#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/date/cDateTime.h"
#include "core/mem/cHdl.h"
#include "core/number/cNumLib.h"
#include "core/server/cObjPosSrv.h"
#include "core/stream/AppDataRecord.h"
#include "core/stream/cAppDRWBf.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/xml/CXMLDocument.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/settings/cDocProperties.h"
#include "engine/EngineDocument.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/work/WorkContour.h"
#include "engine/work/WorkSchedule.h"
#include "storage/file/cFileInfo.h"
#include "storage/file/detail/FileAlias.h"
#include "storage/recent/detail/RecentFilesFile.h"
#include "storage/res/cResLoctr.h"

namespace {

namespace fs = std::filesystem;
// Set once by main from its argument before the first seed function runs; Put builds each output
// path from it.
fs::path gOut;
// One fixed day number serves the calendar exceptions, the start of the schedules and the date
// texts, so these seeds don't change with the day the tool is run.
constexpr Long kMonday = 14007;

// Writes one seed, creating the harness directory on first use. An existing directory is accepted
// and an existing seed is replaced, so a second run refreshes the files in place. A name used
// twice for one harness would keep only the later seed.
void Put(const char* harness, const std::string& name, const std::vector<char>& bytes) {
    const fs::path dir = gOut / harness;
    fs::create_directories(dir);
    std::ofstream(dir / ("seed-" + name), std::ios::binary)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

// For harnesses whose first input byte holds options: mode becomes that byte and the text follows
// without a terminator.
void PutText(const char* harness, const std::string& name, char mode, const std::string& text) {
    std::vector<char> bytes{mode};
    bytes.insert(bytes.end(), text.begin(), text.end());
    Put(harness, name, bytes);
}

// A version record, then what write appends.
std::vector<char> Stream(const std::function<void(cRWBf*)>& write) {
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    // The version must come first: the stream harnesses call RWBf_Read_Version before anything
    // else and read no object unless it returns 0.
    s->RWBf_Apnd_Version();
    write(s);
    // The bytes are copied out while the stream is still alive, since RWBf_Data is a pointer
    // obtained from the object disposed next.
    std::vector<char> bytes(s->RWBf_Data(), s->RWBf_Data() + s->RWBf_Length());
    DISP_Obj(s);
    return bytes;
}

// Gives cDB fixed unit settings: both getters answer 4 and both setters drop their value, so
// nothing done while a seed is built can change the units. NewSameClassObject hands out a fresh,
// uninitialised instance.
class cSeedDB : public cDB {
public:
    Long getDurationUnits() override { return 4; }
    void setDurationUnits(Long) override {}
    Long getWorkUnits() override { return 4; }
    void setWorkUnits(Long) override {}
    cObj* NewSameClassObject() const override { return new cSeedDB; }
};

void DatabaseSeeds() {
    auto* empty = new cSeedDB;
    cDB::initializeNewDB(*empty, nullptr, nullptr);
    Put("db_stream", "empty", Stream([&](cRWBf* s) { empty->Obj_ApndTo_RWBf(s); }));
    DISP_Obj(empty);

    auto* db = new cSeedDB;
    cDB::initializeNewDB(*db, nullptr, nullptr);
    cStr a("Activities"), b("Bars");
    db->DB_Add_New_File(0, &a, false, false);
    db->DB_Add_New_File(0, &b, false, false);
    // The order matters. The loop numbers the fields from 1, so Name is 1, Priority 2, Cost 3,
    // Start 4, At 5, Duration 6 and Notes 7, and the value calls below address them by these
    // numbers. Insert new fields at the end, or renumber those calls.
    const std::pair<Int, const char*> fields[] = {
        {FldTyp_Txt, "Name"}, {FldTyp_Int, "Priority"}, {FldTyp_Dbl, "Cost"},  {FldTyp_Date, "Start"},
        {FldTyp_Time, "At"},  {FldTyp_Dur, "Duration"}, {FldTyp_Note, "Notes"}};
    UInt id = 1;
    for (const auto& [type, name] : fields) {
        cStr n(name);
        db->DB_Add_New_Fld(1, id++, db->DB_Alloc_Fld(type), &n, true, false);
    }
    cStr link("Activity");
    cFld* f = db->DB_Add_New_Fld(2, 1, db->DB_Alloc_Fld(FldTyp_Link), &link, true, false);
    // The link is recorded on both sides: file 2 holds the link field, and file 1 is told which
    // file and field point at it.
    if (f) db->DB_File(1)->File_Link(2, f->Fld_ID());
    // Three records are made and the middle one is freed, which leaves a gap in the stored file.
    // The values set below therefore go to records 1 and 3 only.
    for (int i = 0; i < 3; ++i) db->DB_File(1)->File_New_RecID();
    db->DB_File(1)->File_Free_Record(2);
    cStr text("Alpha");
    db->DB_Put_ValueStr(1, 1, 1, nullptr, &text);
    db->DB_Set_Int(1, 2, 1, 5);
    db->DB_Set_Double(1, 3, 3, 12.5);
    db->DB_Set_Long(1, 4, 1, 16000);
    db->DB_Set_Int(1, 5, 3, 600);
    db->DB_File(2)->File_New_RecID();
    db->DB_Set_Int(2, 1, 1, 1);
    cStr dollar("$"), none;
    db->DB_Set_CurrencySymbol(0, &dollar);
    db->DB_Set_CurrencySymbol(1, &none);
    Put("db_stream", "schedule", Stream([&](cRWBf* s) { db->Obj_ApndTo_RWBf(s); }));
    DISP_Obj(db);
}

void TableSeeds() {
    auto* shorts = new cVLT(2);
    for (Int v : {3, 1, 4, 1, 5}) shorts->Ins_LDataPtr(0, &v);
    auto* longs = new cDynVLT(4);
    for (Long v : {Long(0), Long(7), Long(-1)}) longs->Put_LDataPtr(0, &v);
    auto* blocks = new cIB;
    blocks->IB_Add_Blk(0, false, "abc", 0, 3);
    blocks->IB_Add_Blk(0, true, "de", 0, 2);
    blocks->IB_Add_Blk(4, false, "xyz", 0, 3);
    cIDSrv* ids = INIT_NEW_IDSrv(new cIDSrv, 2, 100, true);
    for (int i = 0; i < 5; ++i) ids->IDSrv_Use_NewID();
    ids->IDSrv_Free_ID(2);
    ids->IDSrv_Rsrv_NewID();
    cObjPosSrv* objects = INIT_NEW_ObjPosSrv(new cObjPosSrv, 2, 100, false);
    objects->ObjPosSrv_Add_Obj(new cVLT(2), 0, 0);
    objects->ObjPosSrv_Add_Obj(new cIB, 1, 0);
    auto* owned = new cIOT;
    owned->Put_Obj(0, new cVLT(8));
    owned->Put_Obj(3, new cIB);
    cObj* all[] = {shorts, longs, blocks, ids, objects, owned};
    const char* names[] = {"vlt", "dynvlt", "ib", "idsrv", "objpossrv", "iot"};
    // The names array runs parallel to the objects, so both must keep the same order and length.
    // Capturing i by reference is fine because Stream calls the lambda before it returns.
    for (int i = 0; i < 6; ++i)
        Put("table_stream", names[i], Stream([&](cRWBf* s) { all[i]->Obj_ApndTo_RWBf(s); }));
    // All six objects follow a single version record, which takes the harness through its read
    // loop more than once; that loop stops after 16 objects, so all six fit.
    Put("table_stream", "several", Stream([&](cRWBf* s) {
            for (cObj* o : all) o->Obj_ApndTo_RWBf(s);
        }));
    for (cObj* o : all) DISP_Obj(o);
}

void EngineSeeds() {
    EngineDocument doc;
    doc.getWorkCalendarDB()->init();
    // Written before any calendar is added below, so this seed holds just what init creates.
    Put("calendar", "builtin", Stream([&](cRWBf* s) { doc.getWorkCalendarDB()->Obj_ApndTo_RWBf(s); }));
    auto* holidays = new cWrkCal(&doc);
    holidays->initStandard();
    holidays->addExceptionDay(kMonday, rWrkDay());
    rWrkDay half;
    // Shift times are minutes from midnight: 8 * 60 to 12 * 60 is 480 to 720, a single four-hour
    // shift. The late day below has two shifts, 600 to 840 and 900 to 1320, which makes 240 + 420
    // = 660 minutes.
    half.setShift(0, 8 * 60, 12 * 60);
    holidays->addExceptionDay(kMonday + 3, half);
    rWrkDay late;
    late.setShift(0, 10 * 60, 14 * 60);
    late.setShift(1, 15 * 60, 22 * 60);
    holidays->setStandardDay(7, late);
    cStr name("Holidays");
    holidays->setCalendarName(name);
    // The holidays calendar has to be added before the resource calendar is set up, because
    // initResource needs the ID returned here as its base.
    const Long base = doc.getWorkCalendarDB()->addWorkCalendar(holidays);
    auto* resource = new cWrkCal(&doc);
    resource->initResource(base);
    resource->addExceptionDay(kMonday + 1, half);
    doc.getWorkCalendarDB()->addWorkCalendar(resource);
    Put("calendar", "exceptions", Stream([&](cRWBf* s) { doc.getWorkCalendarDB()->Obj_ApndTo_RWBf(s); }));

    cWrkCal* standard = doc.getWorkCalendarFromId(1);
    // Counts through the contour constants, so it relies on their values being consecutive from
    // kFlatContour to kCustomContour. The type number also ends up in the seed's name.
    for (Long type = kFlatContour; type <= kCustomContour; ++type) {
        WorkContour c;
        c.setWorkContourType(type);
        c.setWorkMinutes(2400);
        // Only the custom type gets its own effort values, one below and one above full effort
        // (0.5 and 2.0).
        if (type == kCustomContour) {
            c.setPercentEffort(0, 240, 0.5);
            c.setPercentEffort(960, 1200, 2.0);
        }
        const std::string n = "type" + std::to_string(type);
        Put("contour", n, Stream([&](cRWBf* s) { c.write(s); }));
        WorkSchedule w;
        // Each contour is scheduled, but only the flat, bell and custom results are stored. The
        // 2400 minutes are 40 hours of work, too much for one day, so a flat schedule has to run
        // over several.
        w.scheduleWorkFromStart(c, standard, rMoment(kMonday, 8 * 60));
        if (type == kFlatContour || type == kBellContour || type == kCustomContour)
            Put("work_schedule", n, Stream([&](cRWBf* s) { w.write(s); }));
    }
    WorkSchedule empty;
    Put("work_schedule", "empty", Stream([&](cRWBf* s) { empty.write(s); }));
}

void XMLSeeds() {
    // Each text brings different syntax: entities, CDATA and typed attributes; a hexadecimal
    // attribute (0x1F is 31) with UTF-8 text; and single quotes with a declared ISO-8859-1
    // encoding, where the accented letter is the one byte E9 instead of the two bytes C3 A9.
    const char* docs[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plan name=\"A &amp; B\" id=\"1\"><task id=\"1\" "
        "work=\"2.5\" done=\"true\">Design</task><task id=\"2\"><![CDATA[<raw>]]></task></plan>\n",
        "<strings><s i=\"1\">Jan</s><s i=\"0x1F\">\xc3\xa9t\xc3\xa9</s></strings>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a='1' b=\"-7\">\xe9</r>",
    };
    int k = 0;
    for (const char* d : docs) {
        const std::string s(d);
        Put("xml", "doc" + std::to_string(++k), std::vector<char>(s.begin(), s.end()));
    }
    XML::CXMLDocument doc;
    auto* root = new XML::CXMLGenericObject("plan");
    auto* task = new XML::CXMLGenericObject("task");
    // The line break and the markup characters in the value can't stand in an attribute as they
    // are, so the writer has to escape them.
    task->SetAttribute("name", std::string("Line\nbreak <&>"));
    root->AddEmbeddedChild(task);
    doc.SetRootObject(root);
    std::ostringstream os;
    doc.WriteXMLStream(os);
    const std::string written = os.str();
    Put("xml", "written", std::vector<char>(written.begin(), written.end()));
}

void TextSeeds() {
    // Dates and times as the writers show them, in each order and clock.
    for (Int stl = 0; stl < 3; ++stl) {
        cStr out;
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(kMonday + 40, cDateTime::mDateStls[stl], &out);
        std::string utf8;
        out.Str_Get_UTF8string(utf8);
        PutText("date_text", "style" + std::to_string(stl), char(6), utf8);
    }
    cStr time;
    cDateTime::DateTime_TimeStr_From_MinNum(17 * 60 + 45, &time, 0);
    std::string t;
    time.Str_Get_UTF8string(t);
    PutText("date_text", "time", char(6), t);
    PutText("date_text", "dmy", char(2), "31/12/1999 23:59");
    // A date and time at the edge of validity: 2026 is no leap year, so February 29 doesn't exist
    // in it, and 24:00 lies one minute after 23:59.
    PutText("date_text", "ymd24", char(4 | 8), "2026-02-29 24:00");
    PutText("date_text", "words", char(6), "Tuesday, March 3rd 2026 9 PM");

    const Double values[] = {0, -1234567.891, 0.5, 1e300, 42};
    int k = 0;
    for (Double v : values) {
        // The loop index k varies the format: odd values switch currency on, only k = 1 has
        // parentheses (the negative value), and the decimals run from 0 to 4. It also goes into
        // the first byte above its two low bits, so k = 3 gives 12. It must not advance before the
        // last use, in the seed's name.
        cNumLib::rNumFormat format;
        format.flags[cNumLib::kFlagThouSep] = true;
        format.flags[cNumLib::kFlagCurrency] = (k % 2) != 0;
        format.flags[cNumLib::kFlagParens] = k == 1;
        format.decimals = Int(k);
        cStr out;
        cNumLib::NumLib_NumStr_From_Double(v, &out, true, format, nullptr, nullptr, true);
        std::string utf8;
        out.Str_Get_UTF8string(utf8);
        std::vector<char> bytes{char(k << 2), char(0x0F)};
        bytes.insert(bytes.end(), utf8.begin(), utf8.end());
        Put("number_text", "value" + std::to_string(k++), bytes);
    }
    Put("number_text", "comma", {char(2), ',', '1', '.', '2', '3', '4', ',', '5'});
    Put("number_text", "percent", {char(0), char(0x04), '(', '1', '2', '%', ')'});

    // The mode bytes follow the tokenizer harness: bit 0 is the encoding, bits 1-3 the separator
    // kind, bits 4-7 the switches. For "commas", (2 << 1) | 32 | 64 is 100, which is read back as
    // kind 2 with the second and third switches on.
    PutText("tokenizer", "tabs", char(1 << 1), "Name\tStart\tCost\r\nDesign\t3/2/26\t12.5\n\tempty\t\n");
    PutText("tokenizer", "commas", char((2 << 1) | 32 | 64), "\"a, b\",c,,\"say \"\"hi\"\"\"\n1,2,3");
    PutText("tokenizer", "braces", char((6 << 1) | 16 | 128), "{a;b};c;;d\r\r");
    PutText("tokenizer", "words", char(5 << 1), "the quick-brown fox's 3 jumps");
    PutText("tokenizer", "alnum", char(4 << 1), "a1 b2..c3");

    // Besides ordinary expressions there are edge cases: a divisor that evaluates to zero, a
    // trailing comment, and nested parentheses followed by a run of signs.
    const char* formulas[] = {
        "[Cost] * 2 + 1",
        "IF([Cost] > 10, \"big\", \"small\")",
        "[Start] + 7",
        "NOT ([Name] = \"Alpha\") OR TRUE",
        "ROUND(3.14159, 2) / (1 - 1)",
        "\"a\" & LEFT([Name], 2) /* comment */",
        "DATE(2026, 2, 28) - TODAY()",
        "((((1))))+-+2",
    };
    k = 0;
    for (const char* f : formulas) PutText("formula", "text" + std::to_string(k++), char(0), f);
}

void FileSeeds() {
    cStr plain("/tmp/vantrel-seed/Plan.vrl");
    auto* named = new cFileInfo(0, 0, &plain);
    Put("file_info", "path", Stream([&](cRWBf* s) { named->Obj_ApndTo_RWBf(s); }));
    DISP_Obj(named);
    FSRef root;
    FSRef::Make("/tmp", root);
    auto* existing = new cFileInfo(root);
    Put("file_info", "alias", Stream([&](cRWBf* s) { existing->Obj_ApndTo_RWBf(s); }));
    DISP_Obj(existing);

    Long n = 0;
    // The alias handle is used twice, for the alias seed and as an entry of the recent list. Both
    // copy its n bytes, so it is released only after the second copy. If no alias comes back, the
    // seeds are still written without it.
    char* alias = FileAlias::Create(root, &n);
    std::vector<char> bytes{char(2)};
    if (alias) bytes.insert(bytes.end(), alias, alias + n);
    Put("appdata_storage", "alias", bytes);
    rRecentFiles recent;
    recent.hasMax = true;
    recent.max = 8;
    recent.hasList = true;
    if (alias) recent.entries.emplace_back(alias, alias + n);
    if (alias) DISP_HDL(alias);
    std::vector<char> list = recent.Bytes();
    list.insert(list.begin(), char(0));
    Put("appdata_storage", "recent", list);
    auto* locator = new cResLoctr;
    locator->mCommonResPath->Str_Cpy("/opt/vantrel/Resources/Common/");
    locator->mUIResPath->Str_Cpy("/opt/vantrel/Resources/Common/UI/");
    cStr line("line");
    locator->ResLoctr_Add_Line(1, 2, line);
    // Stream() can't be used here, because this record starts with a machine type byte where
    // Stream() would put a version record. The selector byte, 1 for the locator, is put in front
    // afterwards.
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    s->RWBf_Apnd_Char(Char(MachineType_Native));
    locator->ResLoctr_ApndTo_RWBf(s);
    std::vector<char> loc{char(1)};
    loc.insert(loc.end(), s->RWBf_Data(), s->RWBf_Data() + s->RWBf_Length());
    Put("appdata_storage", "locator", loc);
    DISP_Obj(s);
    DISP_Obj(locator);
}

void AppDataSeeds() {
    cMemAppDataStore store;
    // The store is installed before the writers run so that their records land in memory, where
    // record() can fetch them. It is a local object, so the host pointer is reset to null before
    // this function returns.
    AppDataStoreHost_Set(&store);
    cDateTime::DateTime_Write();
    cNumLib::NumLib_Write();
    auto record = [&](Int folder, Int kind, Int id, char selector) {
        std::vector<char> bytes{selector};
        const std::vector<char> r = store.Record(folder, kind, id);
        bytes.insert(bytes.end(), r.begin(), r.end());
        return bytes;
    };
    Put("appdata_core", "dates", record(8, 4, 1010, 0));
    Put("appdata_core", "numbers", record(8, 4, 1020, 1));
    // Era record (8, 4, 1015): the record start, Long count, then per era Bool flag, the start
    // and end moments and six stored texts (four names, two spare, the first year).
    cAppDRWBf* eras = AppDataRecord_Create(8, 4, 1015, 1);
    if (eras) {
        // The count must equal the number of eras the loop below appends.
        eras->RWBf_Apnd_Long(2);
        // The spans meet without overlap: the first ends on day 3300 at minute 1440, the end of
        // that day, and the second starts on day 3301 at minute 0.
        const std::pair<Long, Long> spans[] = {{-2000, 3300}, {3301, 40000}};
        const char* names[2][5] = {{"Showa", "S", "Sh", "\xe6\x98\xad\xe5\x92\x8c", "\xe6\x98\xad"},
                                   {"Heisei", "H", "He", "\xe5\xb9\xb3\xe6\x88\x90", "\xe5\xb9\xb3"}};
        for (int i = 0; i < 2; ++i) {
            eras->RWBf_Apnd_Bool(Bool(1));
            eras->RWBf_Apnd_Moment(rMoment(spans[i].first, 0));
            eras->RWBf_Apnd_Moment(rMoment(spans[i].second, 1440));
            for (const char* t : names[i]) {
                cStr s;
                s.Str_Cpy(std::string(t));
                s.Str_ApndTo_RWBf(eras);
            }
            cStr first("1");
            first.Str_ApndTo_RWBf(eras);
        }
        // The record is built and its buffer disposed before record() asks the store for it below.
        eras->AppDRWBf_Build_Data();
        DISP_Obj(eras);
    }
    Put("appdata_core", "eras", record(8, 4, 1015, 2));
    AppDataStoreHost_Set(nullptr);
}

// Trailers as the document writes them, after a stand-in for the object stream (mode byte 0),
// one with control characters in its keys as another writer may leave them, and properties to
// write (mode byte 1: moments, duration, then texts of 16-bit units split at U+FFFF).
void TrailerSeeds() {
    auto put = [](const std::string& name, char mode, const std::string& bytes) {
        std::vector<char> out{mode};
        out.insert(out.end(), bytes.begin(), bytes.end());
        Put("doc_trailer", name, out);
    };
    cDocProperties empty;
    empty.mDueDate = 0;
    put("empty", 0, "DOC" + empty.DocProperties_TrailerBytes());

    cDocProperties full;
    full.mDueDate = 1700000000;
    full.mProjectStart = 1690000000;
    full.mProjectFinish = 1710000000;
    full.mProjectDuration = 86400.5;
    full.DocProperties_Set_Text(cDocProperties::kTitle, L"Bridge \u00E9");
    full.DocProperties_Set_Text(cDocProperties::kKeywords, L"steel\tspan\nriver");
    full.DocProperties_AddVRLDataProperty(L"Number of Activities", L"number", L"12", L"");
    full.DocProperties_AddVRLDataProperty(L"Resources Assigned", L"list", L"Bo;Ann;Bo", L"");
    // The last character lies outside the 16-bit range, so in UTF-16 it takes two units, D834 and
    // DD1E.
    full.DocProperties_CustomProperties()[L"Client"] = {L"string", L"City \U0001D11E"};
    put("full", 0, "DOC" + full.DocProperties_TrailerBytes());

    // Keys "k\x01" and "k" store alike; so do "a\x02z" and "az".
    std::string body("\0\0\0\1", 4);
    // Nine empty texts, each just a two-byte length of zero. The explicit sizes are needed
    // throughout: without them a literal that starts with a zero byte would give an empty string.
    for (int i = 0; i < 9; ++i) body += std::string("\0\0", 2);
    body += std::string(20, '\0');
    // The count 3 is stored high byte first and covers the nine texts below, taken in threes as
    // key, type and value.
    body += std::string("\0\0\0\3", 4);
    for (const char* text : {"k\x01", "string", "1", "k", "string", "2", "a\x02z", "list", "b;a;"}) {
        const size_t n = std::strlen(text);
        // Each text is preceded by its 16-bit length, high byte first: "string" gives 00 06.
        // strlen is enough because the control characters used are not zero.
        body += char(n >> 8);
        body += char(n);
        body += text;
    }
    body += std::string("\0\0\0\0", 4);
    // The tail holds the size of the body, high byte first, then four closing bytes. The size
    // leaves out both the leading "DOC" and the tail itself: here the body is 96 bytes, stored as
    // 00 00 00 60.
    const auto n = ULong(body.size());
    std::string tail{char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    tail += "\xF7\xB9\xD4\xBF";
    put("control-keys", 0, "DOC" + body + tail);

    std::string build(32, '\0');
    // Nine single texts come first, most of them empty, then three groups of key, type and value.
    // Removing one, even an empty one, would shift all that follow.
    for (const char16_t* text : {u"Title", u"", u"Au\u0001thor", u"", u"", u"", u"", u"", u"", u"Key\u0002",
                                 u"string", u"v", u"Key", u"string", u"w", u"\uFFFEx", u"list", u"b;a"}) {
        // Units are copied in the machine's own byte order up to the terminating zero. The
        // separator added after each text is FF FF, which reads the same in either order.
        for (const char16_t* c = text; *c; ++c) build.append(reinterpret_cast<const char*>(c), 2);
        build += "\xFF\xFF";
    }
    put("build", 1, build);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    gOut = argv[1];
    // The object types are registered before any seed function creates or writes objects.
    RegisterCoreObjTypes();
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    fuzz::InstallDateTexts();
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    // Has to follow the initialisation from the system, so that negative numbers are written with
    // a plain minus sign whatever the system's settings are.
    cNumLib::mNegativeSign.Str_Cpy("-");
    cDateTime::DateTime_Init_Dflt_From_System();
    DatabaseSeeds();
    TableSeeds();
    EngineSeeds();
    XMLSeeds();
    TextSeeds();
    FileSeeds();
    AppDataSeeds();
    TrailerSeeds();
    return 0;
}
