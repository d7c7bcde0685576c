// Field values of activities, resources and bars as text, for the scripting object model.
// Writing goes through a live editor's row edit buffer, as a user's edit in the view does, so
// the text is checked and converted like typed input and the row's calculations follow.
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "document/IDocumentFieldEditor.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"

bool cVPlnDB::VPln_Auto_Get_Act_Field(UInt field, UInt record, cStr* text, rFldDisp* format) {
    DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, field, record, format, text);
    return true;
}

bool cVPlnDB::VPln_Auto_Get_Rsrc_Field(UInt field, UInt record, cStr* text, rFldDisp* format) {
    DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, field, record, format, text);
    return true;
}

bool cVPlnDB::VPln_Auto_Get_Bar_Field(UInt field, UInt record, cStr* text, rFldDisp* format) {
    DB_Cpy_ValueStr(kBarsFile, kBarsFile, field, record, format, text);
    return true;
}

bool cVPlnDB::VPln_Auto_Put_Act_Field(UInt field, Long line, UInt record, cStr* text) {
    return VPln_Auto_Put_Field(VPlnDB_SchedViewModel(), kActivitiesFile, field, line, record, text);
}

bool cVPlnDB::VPln_Auto_Put_Rsrc_Field(UInt field, Long line, UInt record, cStr* text) {
    return VPln_Auto_Put_Field(VPlnDB_RsrcViewModel(), kResourcesFile, field, line, record, text);
}

bool cVPlnDB::VPln_Auto_Put_Bar_Field(UInt field, Long line, UInt record, Long, cStr* text) {
    return VPln_Auto_Put_Field(VPlnDB_SchedViewModel(), kBarsFile, field, line, record, text);
}

bool cVPlnDB::VPln_Auto_Put_Field(IDocumentViewModel* viewModel, UInt file, UInt field, Long line,
                                  UInt record, cStr* text) {
    IDocumentFieldEditor* editor = viewModel ? viewModel->liveEditor(1) : nullptr;
    if (!editor || !text) return false;
    editor->endEditingAndClearSelection();
    editor->rebuildRowBuffer(file);
    // The line places the row for redrawing only where the editor shows the current layout.
    editor->loadRowBuffer(record, editor->showsCurrentLayout() ? line : 0);
    cLRBf* buffer = editor->rowBuffer();
    bool changed = false;
    if (!buffer || !buffer->setValue(file, field, nullptr, text, &changed) ||
        (changed && !editor->acceptChangedValue(file, field)))
        return false;
    editor->enterRowBuffer();
    editor->dispRowBuffer();
    editor->invalLines();
    return true;
}
