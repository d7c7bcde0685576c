// Drops on the Gantt view through its drop target, as the window's drag handlers deliver them:
// documents handed to the shell, pictures into image cells and onto the timeline, web links and
// texts into hyperlink and text cells, the bars column's bar under the pointer, and what goes to
// the view base.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/cURLFld.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "graphics/legacy/PictureHosts.h"
#include "graphics/legacy/cLegacyImage.h"
#include "storage/file/cFileInfo.h"
#include "support/CellEditMetrics.h"
#include "support/GanttFixture.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedDrag.h"
#include "support/StrFileReading.h"
#include "support/TempDir.h"
#include "support/TinyPng.h"
#include "viewengine/drop/cDropTarget.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/drop/cSchedSREDropTarget.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr ULong kDropTest_HFS = FOUR_CC("hfs "), kDropTest_UTF8 = FOUR_CC("utf8"),
                kDropTest_TEXT = FOUR_CC("TEXT"), kDropTest_PICT = FOUR_CC("PICT");

std::wstring DropTest_W(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

// The shell: what it was asked to open and to import.
class DropTest_Shell : public cScheduleChainHost {
public:
    void OpenDroppedDocument(cFileInfo* file) override { opened.push_back(Leaf(file)); }
    bool Get_Front_Utils(cEditorUtil** editor, cUtil** preview) override {
        *editor = front;
        *preview = nullptr;
        return front != nullptr;
    }
    void ImportGraphicFile(cEditorUtil*, cUtil*, cFileInfo* file) override { imported.push_back(Leaf(file)); }
    static std::string Leaf(cFileInfo* file) {
        cStr path;
        file->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        std::string utf8;
        path.Str_Get_UTF8string(utf8);
        return utf8.substr(utf8.rfind('/') + 1);
    }
    cEditorUtil* front = nullptr;
    std::vector<std::string> opened, imported;
};

// The hyperlink properties: what they were offered, and the user's answer.
class DropTest_Dialogs : public ISREDialogsHost {
public:
    DropTest_Dialogs() { SREDialogsHost_Set(this); }
    ~DropTest_Dialogs() override { SREDialogsHost_Set(nullptr); }
    bool ShowURLProperties(cVPlnSRE&, cURLObj* url) override {
        cStr name, address;
        url->URLObj_Get_DisplayNameStr(&name);
        url->URLObj_Get_AddressStr(&address);
        offered.push_back(DropTest_W(name) + L" | " + DropTest_W(address));
        return confirm;
    }
    std::vector<std::wstring> offered;
    bool confirm = true;
};

struct DropTest_Fixture : GanttFixture {
    DropTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        ZOV::PictureHost_Set(&pictures);
        abc = BuildABC();
    }
    ~DropTest_Fixture() {
        UNDO_CUR_Util_SEL();
        CurEditUtil = nullptr;
        ZOV::PictureHost_Set(nullptr);
    }
    // The editor made again and shown, as a window shows it (its drop target is built then).
    void Show() {
        MakeEditor();
        editor->Util_Show(true);
        CurEditUtil = editor;
        shell.front = editor;
    }
    Long Column(UInt file, UInt field) {
        const Long c = EnsureColumn(file, field);
        Show();
        return c;
    }
    // The middle of a cell (text line cellLine of a bars cell: its middle row of pixels).
    Point CellPoint(Long line, Long column, Long cellLine = 0) const {
        Int left = 0, right = 0, top = 0, bottom = 0;
        editor->SRE_Column_LRRect(column, editor->VPlnSRE_Column_Section(column), true, &left, &right);
        editor->SRE_Line_TBRect(line, &top, &bottom);
        const Int h = Int((left + right) / 2);
        if (cellLine < 1) return Point{Int((top + bottom) / 2), h};
        Int first = -1, last = -1;
        for (Int v = top; v < bottom; ++v)
            if (editor->SRE_Find_CellLNum(v, line, column) == cellLine) {
                if (first < 0) first = v;
                last = v;
            }
        return Point{Int((first + last) / 2), h};
    }
    // A point of the timeline on a line, right of every bar.
    Point TimelinePoint(Long line) const {
        Int top = 0, bottom = 0;
        editor->SRE_Line_TBRect(line, &top, &bottom);
        const Rect sched = editor->SRE_SchedRect(cSRE::kSectMain);
        return Point{Int((top + bottom) / 2), Int(sched.right - 30)};
    }
    // The drag enters the view, moves to the point and is dropped there.
    void Drop(Point p) {
        cDropTarget* target = editor->dropTarget();
        ASSERT_NE(target, nullptr);
        drag.mouse = p;
        cDropTarget::DropTarget_HandleTrackDrag(kDragTrackingEnterWindow, &host, target, &drag);
        cDropTarget::DropTarget_HandleTrackDrag(kDragTrackingInWindow, &host, target, &drag);
        cDropTarget::DropTarget_HandleReceive(&host, target, &drag);
        drag.items.clear();
    }
    void DropFile(const std::string& path, Point p) {
        drag.AddFile(path, 0);
        Drop(p);
    }
    // Text as other programs drag it, in both text flavours.
    cScriptedDrag::Item& AddText(const std::string& text) {
        cScriptedDrag::Item& item = drag.Add();
        item.flavors[kDropTest_UTF8] = item.flavors[kDropTest_TEXT] = cScriptedDrag::Bytes(text);
        return item;
    }
    void DropText(const std::string& text, Point p) {
        AddText(text);
        Drop(p);
    }
    std::string MakeFile(const std::string& name, const std::string& contents) {
        std::ofstream(dir / name, std::ios::binary) << contents;
        return dir / name;
    }
    std::string PngFile(const std::string& name) {
        return MakeFile(name, std::string(reinterpret_cast<const char*>(kTinyPng4x3), sizeof kTinyPng4x3));
    }
    std::wstring Text(UInt file, UInt field, UInt record) const {
        cStr value;
        doc->DB_Cpy_ValueStr(file, file, field, record, nullptr, &value);
        return DropTest_W(value);
    }

    ZOV::cLegacyPictureHost pictures;
    cStrFileReading reading;
    cCellEditMetrics metrics;
    testsupport::TempDir dir{"vantrel-droptest"};
    DropTest_Shell shell;
    cScriptedDrag drag;
    ABC abc;
};

// Schedule documents, MPX and project XML files are documents by their extension, whatever the
// case, and go to the shell wherever they are dropped; other files do not.
TEST(DropTest, ADocumentFileIsHandedToTheShellAndNotTakenAsText) {
    DropTest_Fixture f;
    const UInt nameField = 2;
    const Long nameColumn = f.Column(kActivitiesFile, nameField);
    ASSERT_GT(nameColumn, 0);
    ASSERT_NE(dynamic_cast<cSchedSREDropTarget*>(f.editor->dropTarget()), nullptr);
    const std::wstring nameBefore = f.Text(kActivitiesFile, nameField, f.abc.activityA);
    const GanttRecords before = f.DocumentRecords();
    struct Case {
        const char* name;
        bool document;
    } cases[] = {{"plan.MPX", true},   {"plan.mpx", true},  {"Office.vrl", true},
                 {"export.Xml", true}, {"plan.mpp", false}, {"planmpx", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HFSFlavor flavor;
        flavor.path = f.MakeFile(c.name, "<project/>");
        EXPECT_EQ(f.editor->dropTarget()->DropTarget_HFS_FileType(flavor) ==
                      cVPlnSREDropTarget::kDocumentFile,
                  c.document);
    }
    for (const char* name : {"plan.MPX", "Office.vrl", "export.Xml"}) {
        SCOPED_TRACE(name);
        f.shell.opened.clear();
        f.DropFile(f.MakeFile(name, "<project/>"), f.CellPoint(1, nameColumn));
        f.DropFile(f.MakeFile(name, "<project/>"), f.TimelinePoint(3));
        EXPECT_EQ(f.shell.opened, (std::vector<std::string>{name, name}));
    }
    EXPECT_EQ(f.Text(kActivitiesFile, nameField, f.abc.activityA), nameBefore);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.DocumentRecords()), "");
}

// A picture replaces an image cell's picture, is refused by a text cell and becomes a picture
// item of the line's activity on the timeline; a picture file in an image cell does the same.
TEST(DropTest, APictureGoesIntoAnImageCellOrOntoTheTimeline) {
    DropTest_Fixture f;
    const UInt imageField = f.FieldOfType(kActivitiesFile, FldTyp_Image);
    ASSERT_NE(imageField, 0u);
    const Long imageColumn = f.EnsureColumn(kActivitiesFile, imageField);
    const Long nameColumn = f.Column(kActivitiesFile, 2);
    ASSERT_GT(imageColumn, 0);
    cDropTarget* target = f.editor->dropTarget();
    const std::vector<char> png(kTinyPng4x3, kTinyPng4x3 + sizeof kTinyPng4x3);

    // The image cell of line 1 takes it (asked first, then given the data).
    f.drag.Add().flavors[kDropTest_PICT] = png;
    f.Drop(f.CellPoint(1, imageColumn));
    ZOV::cLegacyImage* stored = f.editor->ImageAtRowColumn(1, imageColumn);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->size().width(), 4);

    // A text cell refuses it, and the document keeps what it had.
    const GanttRecords before = f.DocumentRecords();
    EXPECT_FALSE(target->DropTarget_Enter_Imported_Graphic(nullptr, 0, 2, f.CellPoint(2, nameColumn)) &&
                 target->DropTarget_Enter_Imported_Graphic(const_cast<char*>(png.data()), Long(png.size()), 2,
                                                           f.CellPoint(2, nameColumn)));
    f.drag.Add().flavors[kDropTest_PICT] = png;
    f.Drop(f.CellPoint(2, nameColumn));
    EXPECT_EQ(f.editor->ImageAtRowColumn(2, imageColumn), nullptr);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.DocumentRecords()), "");

    // On the timeline of line 2 it is a new picture item of that line's activity.
    const Long line2 = 2;
    const UInt activity = f.editor->SRE_RecDisTbl_RecID(line2);
    const UInt picturesBefore = f.doc->DB_File(kPicturesFile)->File_Highest_RecID();
    f.drag.Add().flavors[kDropTest_PICT] = png;
    f.Drop(f.TimelinePoint(line2));
    ASSERT_EQ(f.doc->DB_File(kPicturesFile)->File_Highest_RecID(), UInt(picturesBefore + 1));
    Long line = 0;
    Int kind = 0;
    Long item = 0;
    ASSERT_TRUE(f.editor->SRE_Get_Sel_Item(8, 1, &line, &kind, &item));
    EXPECT_EQ(kind, Int(kPicturesFile));
    EXPECT_EQ(line, line2);
    EXPECT_NE(f.doc->VPlnDB_Activity_VisItem_ItemNum(activity, Int(kPicturesFile), UInt(item)), 0);
    f.editor->Util_Undo_Sel();

    // A picture file dropped on line 3's image cell goes into it.
    f.DropFile(f.PngFile("photo.png"), f.CellPoint(3, imageColumn));
    ASSERT_NE(f.editor->ImageAtRowColumn(3, imageColumn), nullptr);
    EXPECT_EQ(f.editor->ImageAtRowColumn(3, imageColumn)->size().width(), 4);
}

// A web link offers its page title as the display name and its address; plain text is the
// address; a file its path. Cancelled, nothing changes; a damaged link is taken as its text.
TEST(DropTest, AWebLinkOffersItsTitleAndPlainTextIsTheAddress) {
    DropTest_Fixture f;
    DropTest_Dialogs dialogs;
    const UInt urlField = f.FieldOfType(kActivitiesFile, FldTyp_URL);
    ASSERT_NE(urlField, 0u);
    const Long urlColumn = f.Column(kActivitiesFile, urlField);
    const Long lineA = f.LineOf(f.abc.activityA);
    auto stored = [&](UInt activity) {
        cURLObj* url = f.report->getURLObject(activity, kActivitiesFile, urlField);
        if (!url) return std::wstring(L"(none)");
        cStr name, address;
        url->URLObj_Get_DisplayNameStr(&name);
        url->URLObj_Get_AddressStr(&address);
        url->release();
        return DropTest_W(name) + L" | " + DropTest_W(address);
    };
    auto link = [&](const std::string& address, const std::string& title) {
        cScriptedDrag::Item& item = f.AddText(address);
        item.flavors[kDragFlavorWebURL] =
            WebURLFlavor_Bytes({{address, title}, {"https://second.example", "2"}});
        return &item;
    };

    link("https://example.org/plan", "Project Plan");
    f.Drop(f.CellPoint(lineA, urlColumn));
    ASSERT_EQ(dialogs.offered.size(), 1u);
    EXPECT_EQ(dialogs.offered[0], L"Project Plan | https://example.org/plan");
    EXPECT_EQ(stored(f.abc.activityA), L"Project Plan | https://example.org/plan");
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 6);

    f.DropText("https://example.org/other", f.CellPoint(lineA, urlColumn));
    ASSERT_EQ(dialogs.offered.size(), 2u);
    EXPECT_EQ(dialogs.offered[1], L"https://example.org/other | https://example.org/other");

    // Cancelled: the stored link stays.
    dialogs.confirm = false;
    link("https://example.org/cancelled", "Cancelled");
    f.Drop(f.CellPoint(lineA, urlColumn));
    EXPECT_EQ(stored(f.abc.activityA), L"https://example.org/other | https://example.org/other");
    dialogs.confirm = true;

    // A link whose data runs past its end: logged, and the dropped text is the address.
    cScriptedDrag::Item* damaged = link("https://example.org/damaged", "Damaged");
    damaged->flavors[kDragFlavorWebURL].resize(10);
    f.Drop(f.CellPoint(lineA, urlColumn));
    EXPECT_EQ(dialogs.offered.back(), L"https://example.org/damaged | https://example.org/damaged");

    // A file is its path, also a text file.
    const std::string notes = f.MakeFile("notes.txt", "contents");
    f.DropFile(notes, f.CellPoint(lineA, urlColumn));
    EXPECT_EQ(dialogs.offered.back(),
              DropTest_W(cStr(notes.c_str())) + L" | " + DropTest_W(cStr(notes.c_str())));
}

// A text file's contents, a picture file's path and a dropped text go at the end of a text
// cell; a cell being edited gets it at the end of what is typed.
TEST(DropTest, TextAndFilesAreAppendedToATextCell) {
    DropTest_Fixture f;
    const UInt nameField = 2;
    const Long nameColumn = f.Column(kActivitiesFile, nameField);
    const Long lineA = f.LineOf(f.abc.activityA);
    const std::wstring name = f.Text(kActivitiesFile, nameField, f.abc.activityA);
    const std::string notes = f.MakeFile("notes.TXT", " and notes");
    const std::string photo = f.PngFile("photo.jpeg");

    f.DropFile(notes, f.CellPoint(lineA, nameColumn));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    ASSERT_TRUE(ENT_CUR_Util_SEL());
    EXPECT_EQ(f.Text(kActivitiesFile, nameField, f.abc.activityA), name + L" and notes");

    f.DropFile(photo, f.CellPoint(lineA, nameColumn));
    ASSERT_TRUE(ENT_CUR_Util_SEL());
    EXPECT_EQ(f.Text(kActivitiesFile, nameField, f.abc.activityA),
              name + L" and notes" + DropTest_W(cStr(photo.c_str())));

    // While the cell is edited the text goes after the typing.
    const Long lineB = f.LineOf(f.abc.activityB);
    const std::wstring nameB = f.Text(kActivitiesFile, nameField, f.abc.activityB);
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(lineB, nameColumn, 0, 0, 0));
    const cStr typedStart("New ");
    f.editor->utilTE()->TE_Replace_Sel_String(&typedStart);
    f.DropText("tail", f.CellPoint(lineB, nameColumn));
    cStr typed;
    f.editor->utilTE()->TE_Cpy_String(typed);
    EXPECT_EQ(DropTest_W(typed), L"New " + nameB + L"tail");
}

// In a bars column of an activity row with two visible bars the drop goes to the bar whose text
// line is under the pointer.
TEST(DropTest, ABarsColumnTakesTheDropForTheBarUnderThePointer) {
    DropTest_Fixture f;
    DropTest_Dialogs dialogs;
    const UInt secondBar = f.AddBarToActivity(f.abc.activityA, 2, 3);
    // The bars' own hyperlink field, as a user adds one.
    const UInt urlField = UInt(f.doc->DB_File(kBarsFile)->File_Add_Fld(
        cFld::initializeNewField(new cURLFld, nullptr, false, false), 0, 0));
    ASSERT_NE(urlField, 0u);
    const Long column = f.Column(kBarsFile, urlField);
    const Long lineA = f.LineOf(f.abc.activityA);
    ASSERT_EQ(f.doc->VPlnDB_Activity_VisBar_RecID(f.abc.activityA, 1), f.abc.barA);
    ASSERT_EQ(f.doc->VPlnDB_Activity_VisBar_RecID(f.abc.activityA, 2), secondBar);
    for (const UInt bar : {secondBar, f.abc.barA}) {
        SCOPED_TRACE(bar);
        const std::string address = "https://example.org/bar" + std::to_string(bar);
        f.DropText(address, f.CellPoint(lineA, column, bar == secondBar ? 2 : 1));
        cURLObj* url = f.report->getURLObject(bar, kBarsFile, urlField);
        ASSERT_NE(url, nullptr);
        cStr stored;
        url->URLObj_Get_AddressStr(&stored);
        url->release();
        EXPECT_EQ(DropTest_W(stored), DropTest_W(cStr(address.c_str())));
    }
}

// Drops on the headings and on the timeline go to the view base: nothing from a heading, a text
// block from text on the timeline, the graphic import for a picture file there.
TEST(DropTest, DropsOutsideTheCellsGoToTheViewBase) {
    DropTest_Fixture f;
    const Long nameColumn = f.Column(kActivitiesFile, 2);
    const std::wstring name = f.Text(kActivitiesFile, 2, f.abc.activityA);
    const GanttRecords before = f.DocumentRecords();
    Point heading = f.CellPoint(1, nameColumn);
    heading.v = Int(f.editor->SRE_ContRect().top - 4);
    Int section = 0;
    ASSERT_EQ(f.editor->SRE_Get_SectorType(heading, &section), STyp_RptTHdg);
    f.DropText("dropped", heading);
    f.DropFile(f.MakeFile("notes.txt", "x"), heading);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, f.DocumentRecords()), "");
    EXPECT_EQ(f.Text(kActivitiesFile, 2, f.abc.activityA), name);
    EXPECT_FALSE(f.editor->Util_Drop_Interact());

    const UInt blocks = f.doc->DB_File(kTextBlocksFile)->File_Highest_RecID();
    f.DropText("On the timeline", f.TimelinePoint(3));
    EXPECT_EQ(f.doc->DB_File(kTextBlocksFile)->File_Highest_RecID(), UInt(blocks + 1));
    UNDO_CUR_Util_SEL();

    f.DropFile(f.PngFile("photo.png"), f.TimelinePoint(3));
    EXPECT_EQ(f.shell.imported, std::vector<std::string>{"photo.png"});

    // Over the cells only the first of several dragged items is taken.
    f.drag.mouse = f.CellPoint(1, nameColumn);
    cDropTarget::DropTarget_HandleTrackDrag(kDragTrackingEnterWindow, &f.host, f.editor->dropTarget(),
                                            &f.drag);
    EXPECT_FALSE(f.editor->Util_Drop_Interact());
    f.drag.AddFile(f.MakeFile("a.txt", "a"), 0);
    cDropTarget::DropTarget_HandleTrackDrag(kDragTrackingEnterWindow, &f.host, f.editor->dropTarget(),
                                            &f.drag);
    cDropTarget::DropTarget_HandleTrackDrag(kDragTrackingInWindow, &f.host, f.editor->dropTarget(), &f.drag);
    EXPECT_TRUE(f.editor->Util_Drop_Interact());
    f.drag.items.clear();
}

}  // namespace
