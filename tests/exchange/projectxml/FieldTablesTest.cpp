// The two tables of custom-column adapters: their keys, order, bindings and FieldIDs, and that
// every adapter finds its fields in a new document.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/projectxml/CustomColumn.h"

namespace PU = ProjectXML::Utils;

namespace {

// Fills both tables when built and disposes of them when it goes out of scope. The tables hold
// plain pointers to their adapters, so the destructor is what frees them, also when an ASSERT
// leaves a test early.
class Tables {
public:
    Tables() { PU::CreateFieldTables(task, resource); }
    ~Tables() { PU::DisposeFieldTables(task, resource); }

    PU::FieldTable task, resource;
};

// File, field and kind of a standard column; date columns give 0 for the kind.
struct rBinding {
    UInt file = 0, field = 0, timeFile = 0, timeField = 0;
    Long kind = 0;
};

// Casts to each of the two adapter classes in turn. A standard column fills file, field and kind;
// a date column fills file and field with its date part and adds the time part. A column that is
// neither stays all zero, and file 0 then fails the checks of the tests below.
rBinding BindingOf(PU::ICustomColumn* column) {
    rBinding b;
    if (auto* s = dynamic_cast<PU::StandardCustomColumn*>(column)) {
        b.file = s->GetFileID();
        b.field = s->GetFieldID();
        b.kind = s->GetKind();
    } else if (auto* d = dynamic_cast<PU::DateCustomColumn*>(column)) {
        b.file = d->GetDateFileID();
        b.field = d->GetDateFieldID();
        b.timeFile = d->GetTimeFileID();
        b.timeField = d->GetTimeFieldID();
    }
    return b;
}

}  // namespace

TEST(FieldTables, CountsKeysAndOrder) {
    Tables t;
    EXPECT_EQ(t.task.size(), 120u);
    EXPECT_EQ(t.resource.size(), 70u);
    // Byte order: Cost1, Cost10, Cost2 … before Date1.
    std::vector<std::string> first;
    for (const auto& [name, column] : t.task) {
        first.push_back(name);
        if (first.size() == 4) break;
    }
    EXPECT_EQ(first, (std::vector<std::string>{"Cost1", "Cost10", "Cost2", "Cost3"}));
    EXPECT_EQ(t.task.begin()->first, "Cost1");
    // With names compared byte by byte Text9 sorts after Text30, since 9 is greater than 3, so the
    // last key is not the one with the highest number.
    EXPECT_EQ(t.task.rbegin()->first, "Text9");
    EXPECT_EQ(t.resource.begin()->first, "Flag1");
    // Keys are case-sensitive.
    EXPECT_EQ(t.task.count("number1"), 0u);
    EXPECT_EQ(t.task.count("Number1"), 1u);
    EXPECT_EQ(t.task.count("Number21"), 0u);
    EXPECT_EQ(t.resource.count("Cost1"), 0u);
    // Each adapter's Project field name is its key, and no FieldID is used twice.
    std::set<Long> ids;
    // One set serves both tables, so a FieldID shared by a task column and a resource column fails
    // as well.
    for (const PU::FieldTable* table : {&t.task, &t.resource})
        for (const auto& [name, column] : *table) {
            SCOPED_TRACE(name);
            std::string own;
            column->GetProjectFieldName(own);
            EXPECT_EQ(own, name);
            EXPECT_TRUE(ids.insert(column->GetProjectFieldID()).second);
        }
}

TEST(FieldTables, TellingRows) {
    Tables t;
    // The binding lists file, field, time file, time field and kind in that order. Several rows
    // lie where the numbering breaks: from Number5 to Number6 the field goes from 254 to 255 while
    // the FieldID jumps from 188743771 to 188743982, so an ID worked out by counting on from
    // Number1 would be wrong.
    struct Case {
        bool resource;
        const char* name;
        rBinding binding;
        Long fieldID;
    } cases[] = {
        {false, "Number1", {1, 250, 0, 0, 1}, 188743767},
        {false, "Number5", {1, 254, 0, 0, 1}, 188743771},
        {false, "Number6", {1, 255, 0, 0, 1}, 188743982},
        {false, "Number20", {1, 269, 0, 0, 1}, 188743996},
        {false, "Text1", {4, 450, 0, 0, 2}, 188743731},
        {false, "Text5", {4, 454, 0, 0, 2}, 188743743},
        {false, "Text6", {4, 455, 0, 0, 2}, 188743746},
        {false, "Text30", {4, 479, 0, 0, 2}, 188744016},
        {false, "Flag10", {4, 769, 0, 0, 3}, 188743761},
        {false, "Flag11", {4, 770, 0, 0, 3}, 188743972},
        {false, "Cost3", {1, 832, 0, 0, 4}, 188743788},
        {false, "Cost4", {1, 833, 0, 0, 4}, 188743938},
        {false, "Duration1", {1, 890, 0, 0, 5}, 188743783},
        {false, "Duration10", {1, 899, 0, 0, 5}, 188743961},
        {false, "Date2", {1, 951, 1, 1011, 0}, 188743946},
        {false, "Start5", {1, 1194, 1, 1254, 0}, 188743744},
        {false, "Start6", {1, 1195, 1, 1255, 0}, 188743962},
        {false, "Start10", {1, 1199, 1, 1259, 0}, 188743970},
        {false, "Finish2", {1, 1071, 1, 1131, 0}, 188743736},
        {false, "Finish10", {1, 1079, 1, 1139, 0}, 188743971},
        {true, "Number1", {7, 250, 0, 0, 1}, 205521008},
        {true, "Number6", {7, 255, 0, 0, 1}, 205521101},
        {true, "Text2", {7, 451, 0, 0, 2}, 205520905},
        {true, "Text3", {7, 452, 0, 0, 2}, 205520926},
        {true, "Text6", {7, 455, 0, 0, 2}, 205520993},
        {true, "Text30", {7, 479, 0, 0, 2}, 205521140},
        // The resources' flags live in 710 to 729; Project numbers Flag10 one below Flag1.
        {true, "Flag1", {7, 710, 0, 0, 3}, 205521023},
        {true, "Flag9", {7, 718, 0, 0, 3}, 205521031},
        {true, "Flag10", {7, 719, 0, 0, 3}, 205521022},
        {true, "Flag20", {7, 729, 0, 0, 3}, 205521100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.resource ? "resource " : "task ") << c.name);
        const PU::FieldTable& table = c.resource ? t.resource : t.task;
        auto it = table.find(c.name);
        // The iterator is dereferenced next, so a missing key must end the test here.
        ASSERT_NE(it, table.end());
        const rBinding b = BindingOf(it->second);
        EXPECT_EQ(b.file, c.binding.file);
        EXPECT_EQ(b.field, c.binding.field);
        EXPECT_EQ(b.timeFile, c.binding.timeFile);
        EXPECT_EQ(b.timeField, c.binding.timeField);
        EXPECT_EQ(b.kind, c.binding.kind);
        EXPECT_EQ(it->second->GetProjectFieldID(), c.fieldID);
    }
}

TEST(FieldTables, FilesByFamily) {
    Tables t;
    for (const auto& [name, column] : t.task) {
        SCOPED_TRACE(name);
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        // For a date column BindingOf gives the file of the date part.
        const bool onActivities = name.rfind("Text", 0) == 0 || name.rfind("Flag", 0) == 0;
        EXPECT_EQ(BindingOf(column).file, onActivities ? 4u : 1u);
    }
    for (const auto& [name, column] : t.resource) {
        SCOPED_TRACE(name);
        EXPECT_EQ(BindingOf(column).file, 7u);
    }
}

// Every adapter names fields that a new document has, of the kind it converts: none of them
// silently drops its values.
TEST(FieldTables, EveryAdapterFindsItsFieldsInANewDocument) {
    exchangetest::NewDocument d;
    ASSERT_NE(d.doc(), nullptr);
    // The resources have no fields 760 to 779, where the activities keep their flags.
    EXPECT_EQ(d.doc()->DB_Fld(kResourcesFile, 760), nullptr);
    // DB_Fld answers null for a field that the file lacks; the loop relies on that to catch a
    // binding that points nowhere.
    EXPECT_NE(d.doc()->DB_Fld(kActivitiesFile, 760), nullptr);
    Tables t;
    for (const PU::FieldTable* table : {&t.task, &t.resource})
        for (const auto& [name, column] : *table) {
            SCOPED_TRACE(testing::Message() << (table == &t.task ? "task " : "resource ") << name);
            const rBinding b = BindingOf(column);
            cFld* field = d.doc()->DB_Fld(b.file, b.field);
            ASSERT_NE(field, nullptr);
            // Number and cost columns both need a field of doubles. Text is told by the field's
            // data type, the other kinds by its field type.
            switch (b.kind) {
            case PU::kNumberColumn:
            case PU::kCostColumn:
                EXPECT_EQ(field->FieldType(), FldTyp_Dbl);
                break;
            case PU::kDurationColumn:
                EXPECT_EQ(field->FieldType(), FldTyp_Dur);
                break;
            case PU::kTextColumn:
                EXPECT_EQ(field->FieldDataType(), DTyp_Text);
                break;
            case PU::kFlagColumn:
                EXPECT_EQ(field->FieldType(), 1015);
                break;
            // Date columns land here, as BindingOf leaves their kind at 0, and they alone have a
            // second field to look up. The label has to stay last: a case after it would jump over
            // the initialisation of time, which C++ does not allow.
            default:
                EXPECT_EQ(field->FieldType(), FldTyp_Date);
                cFld* time = d.doc()->DB_Fld(b.timeFile, b.timeField);
                ASSERT_NE(time, nullptr);
                EXPECT_EQ(time->FieldType(), FldTyp_Time);
            }
        }
}

TEST(FieldTables, DisposeAndRefill) {
    PU::FieldTable task, resource;
    // Disposing of tables that were never filled is allowed and leaves them empty.
    PU::DisposeFieldTables(task, resource);
    EXPECT_TRUE(task.empty());
    PU::CreateFieldTables(task, resource);
    // Filling filled tables frees what they held (the leak checker would see them otherwise).
    PU::CreateFieldTables(task, resource);
    // The second filling brings the same keys, so these counts would be right even if the old
    // adapters had been lost. They show that the tables are complete again, not that anything was
    // freed.
    EXPECT_EQ(task.size(), 120u);
    EXPECT_EQ(resource.size(), 70u);
    PU::DisposeFieldTables(task, resource);
    EXPECT_TRUE(task.empty());
    EXPECT_TRUE(resource.empty());
}
