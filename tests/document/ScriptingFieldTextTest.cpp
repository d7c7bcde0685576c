// Field values as text for scripting: reading straight from the records, writing through a live
// editor's real row edit buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/DocTestSupport.h"
#include "document/IDocumentFieldEditor.h"

namespace {

using ZOV::RetainPointer;

// The same field number serves for the name in both the activities and the resources file.
constexpr UInt kName = 2;

std::string ScriptingFieldTextU8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// A live editor that records the calls it gets, over a real row edit buffer of the document.
class SpyEditor : public IDocumentFieldEditor {
public:
    explicit SpyEditor(cVPlnDB* doc) : mDoc(doc) {}
    void endEditingAndClearSelection() override { mCalls.push_back("endEditing"); }
    // Replaces any earlier buffer with a new one for the given file. It has to come before
    // loading, since without a buffer loading and entering are recorded but do nothing.
    void rebuildRowBuffer(UInt file) override {
        mCalls.push_back("rebuild " + std::to_string(file));
        mBuffer = RetainPointer<cLRBf>::Adopt(new cLRBf(mDoc, file));
    }
    bool showsCurrentLayout() const override { return mCurrentLayout; }
    // The line is only recorded, for the tests to check; the record alone decides what is loaded.
    void loadRowBuffer(UInt record, Long line) override {
        mCalls.push_back("load " + std::to_string(record) + " line " + std::to_string(line));
        if (mBuffer) mBuffer->load(record);
    }
    // Null until the first rebuild and again after dispRowBuffer. The editor keeps the ownership.
    cLRBf* rowBuffer() override { return mBuffer.get(); }
    void enterRowBuffer() override {
        mCalls.push_back("enter");
        if (mBuffer) mBuffer->enter();
    }
    void dispRowBuffer() override {
        mCalls.push_back("disp");
        mBuffer.reset();
    }
    void invalLines() override { mCalls.push_back("inval"); }

    // Not owned. The document has to outlive the editor, whose buffer is built on it.
    cVPlnDB* mDoc;
    RetainPointer<cLRBf> mBuffer;
    bool mCurrentLayout = true;
    std::vector<std::string> mCalls;
};

// The smallest view model that can offer an editor, handed straight to VPln_Auto_Put_Field without
// being added to the document. Positions count from 1, and any other position gives null, which
// ends a search through the editors.
class EditorViewModel : public IDocumentViewModel {
public:
    IDocumentFieldEditor* liveEditor(Long position) override { return position == 1 ? mEditor : nullptr; }
    // Left null, it stands for a view model with no live editor.
    IDocumentFieldEditor* mEditor = nullptr;
};

// A view model of the document whose first live editor is given.
class EditingSpy : public SpyViewModel {
public:
    using SpyViewModel::SpyViewModel;
    // The new object has the same type tag but no editor, as mEditor is not carried over.
    cObj* NewSameClassObject() const override { return new EditingSpy(ObjectType()); }
    IDocumentFieldEditor* liveEditor(Long position) override { return position == 1 ? mEditor : nullptr; }
    IDocumentFieldEditor* mEditor = nullptr;
};

class ScriptingFieldTextTest : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mEditor = std::make_unique<SpyEditor>(mDoc.get());
        mView.mEditor = mEditor.get();
    }
    // Writes the name straight to the record, without an editor, so this setup leaves no calls in
    // the spy.
    UInt NewRecord(UInt file, const char* name) {
        const UInt id = mDoc->DB_File(file)->File_New_RecID();
        cStr text(name);
        mDoc->DB_Put_ValueStr(file, kName, id, nullptr, &text);
        return id;
    }
    std::string Name(UInt file, UInt record) {
        cStr out;
        mDoc->DB_Cpy_ValueStr(file, file, kName, record, nullptr, &out);
        return ScriptingFieldTextU8(out);
    }

    // Members are destroyed in reverse order, so the document, declared first, goes after the
    // editor and the buffer that use it.
    RetainPointer<cVPlnDB> mDoc;
    std::unique_ptr<SpyEditor> mEditor;
    EditorViewModel mView;
};

TEST_F(ScriptingFieldTextTest, ReadingGivesTheDisplayText) {
    const UInt act = NewRecord(kActivitiesFile, "Design");
    const UInt res = NewRecord(kResourcesFile, "Ann");
    const UInt empty = mDoc->DB_File(kActivitiesFile)->File_New_RecID();
    struct Case {
        const char* name;
        // A pointer to the member function lets one table run both the activity and the resource
        // reader.
        bool (cVPlnDB::*get)(UInt, UInt, cStr*, rFldDisp*);
        UInt record;
        const char* expected;
    } cases[] = {
        {"activity", &cVPlnDB::VPln_Auto_Get_Act_Field, act, "Design"},
        {"resource", &cVPlnDB::VPln_Auto_Get_Rsrc_Field, res, "Ann"},
        {"empty value", &cVPlnDB::VPln_Auto_Get_Act_Field, empty, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with text in it, so the empty case proves that the reader clears the string and
        // does not just leave it alone. Reading an empty value still counts as success.
        cStr text("stale");
        EXPECT_TRUE((mDoc.get()->*c.get)(kName, c.record, &text, nullptr));
        EXPECT_EQ(ScriptingFieldTextU8(text), c.expected);
    }
}

TEST_F(ScriptingFieldTextTest, WritingGoesThroughTheEditorsRowBuffer) {
    const UInt act = NewRecord(kActivitiesFile, "Design");
    cStr text("Build");
    // The 7 is the line and act is the record, as the expected "load" entry shows.
    EXPECT_TRUE(mDoc->VPln_Auto_Put_Field(&mView, kActivitiesFile, kName, 7, act, &text));
    EXPECT_EQ(Name(kActivitiesFile, act), "Build");
    // The order matters: open editing ends before the buffer is replaced, the record is loaded
    // before the text can be entered, and the buffer is let go only after entering. The lines are
    // invalidated last, once the new value is stored. The 4 is the number of the activities file.
    const std::vector<std::string> expected = {
        "endEditing", "rebuild 4", "load " + std::to_string(act) + " line 7", "enter", "disp", "inval"};
    EXPECT_EQ(mEditor->mCalls, expected);
}

// The line places the row only where the editor shows the current layout; the record given is
// changed whatever the line shows.
TEST_F(ScriptingFieldTextTest, TheLineIsKeptOnlyForTheCurrentLayout) {
    const UInt act = NewRecord(kActivitiesFile, "Design");
    mEditor->mCurrentLayout = false;
    cStr text("Test");
    EXPECT_TRUE(mDoc->VPln_Auto_Put_Field(&mView, kActivitiesFile, kName, 3, act, &text));
    EXPECT_EQ(mEditor->mCalls.at(2), "load " + std::to_string(act) + " line 0");
    EXPECT_EQ(Name(kActivitiesFile, act), "Test");
}

TEST_F(ScriptingFieldTextTest, ARefusedTextChangesNothing) {
    const UInt a = NewRecord(kActivitiesFile, "Design");
    NewRecord(kActivitiesFile, "Build");
    // With the field unique, "Build" is already taken by the second record, so the first can't be
    // given it.
    mDoc->DB_Fld(kActivitiesFile, kName)->Fld_Set_Unique(true);
    cStr text("Build");
    EXPECT_FALSE(mDoc->VPln_Auto_Put_Field(&mView, kActivitiesFile, kName, 1, a, &text));
    EXPECT_EQ(Name(kActivitiesFile, a), "Design");
    // Loading is the last call, so the refusal comes before the buffer is entered and the record
    // keeps its old name.
    EXPECT_EQ(mEditor->mCalls.back(), "load " + std::to_string(a) + " line 1") << "nothing entered";
}

TEST_F(ScriptingFieldTextTest, WithoutALiveEditorNothingIsWritten) {
    const UInt act = NewRecord(kActivitiesFile, "Design");
    cStr text("Build");
    // Its mEditor is null, so even position 1 offers no editor.
    EditorViewModel noWindow;
    EXPECT_FALSE(mDoc->VPln_Auto_Put_Field(&noWindow, kActivitiesFile, kName, 1, act, &text));
    // The document's own view models: it has none.
    EXPECT_FALSE(mDoc->VPln_Auto_Put_Act_Field(kName, 1, act, &text));
    EXPECT_FALSE(mDoc->VPln_Auto_Put_Rsrc_Field(kName, 1, act, &text));
    EXPECT_FALSE(mDoc->VPln_Auto_Put_Bar_Field(kName, 1, act, 0, &text));
    EXPECT_EQ(Name(kActivitiesFile, act), "Design");
}

// Activity and bar writes must reach the editor of the schedule view model, and resource writes
// that of the resource one. Each has its own spy, so a write sent to the wrong model shows up in
// the wrong list of calls.
TEST_F(ScriptingFieldTextTest, EachKindOfRecordUsesItsViewModel) {
    auto* schedule = new EditingSpy(SpyViewModel::kScheduleTag);
    auto* resource = new EditingSpy(SpyViewModel::kResourceTag);
    const cStr scheduleName("Schedule"), resourceName("Resources");
    cRpt::initializeNewReport(schedule, &scheduleName, mDoc.get(), kActivitiesFile);
    cRpt::initializeNewReport(resource, &resourceName, mDoc.get(), kResourcesFile);
    ASSERT_EQ(mDoc->DB_Add_Rpt(schedule, 1), 1u);
    ASSERT_EQ(mDoc->DB_Add_Rpt(resource, 2), 2u);
    // Called once both view models are in the document and before the writes, which are given no
    // view model and must find theirs through the document.
    mDoc->VPlnDB_Set_Key_Files_Flds_Rpts();
    SpyEditor resourceEditor(mDoc.get());
    schedule->mEditor = mEditor.get();
    resource->mEditor = &resourceEditor;

    const UInt act = NewRecord(kActivitiesFile, "Design");
    const UInt res = NewRecord(kResourcesFile, "Ann");
    cStr build("Build"), bo("Bo");
    EXPECT_TRUE(mDoc->VPln_Auto_Put_Act_Field(kName, 1, act, &build));
    EXPECT_TRUE(mDoc->VPln_Auto_Put_Rsrc_Field(kName, 1, res, &bo));
    EXPECT_EQ(Name(kActivitiesFile, act), "Build");
    EXPECT_EQ(Name(kResourcesFile, res), "Bo");
    // Entry 1 is the rebuild, right after the end of editing. Its file number, 4 for activities
    // and 7 for resources, shows which kind of record the editor was asked to handle.
    EXPECT_EQ(mEditor->mCalls.at(1), "rebuild 4");
    EXPECT_EQ(resourceEditor.mCalls.at(1), "rebuild 7");

    // Drops the calls of the activity write, so that entry 1 below belongs to the bar write.
    mEditor->mCalls.clear();
    const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
    // Checks just the result and that the schedule editor was asked for file 1, the bars; the
    // bar's text is not read back.
    EXPECT_TRUE(mDoc->VPln_Auto_Put_Bar_Field(999, 1, bar, 12345, &build));
    EXPECT_EQ(mEditor->mCalls.at(1), "rebuild 1");
}

}  // namespace
