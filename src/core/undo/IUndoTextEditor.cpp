#include "core/undo/IUndoTextEditor.h"

namespace {

IUndoTextEditorHost* gUndoTextEditorHost = nullptr;

}  // namespace

IUndoTextEditor::IUndoTextEditor() : mAlive(std::make_shared<char>(0)) {}

IUndoTextEditor::IUndoTextEditor(const IUndoTextEditor&) : mAlive(std::make_shared<char>(0)) {}

IUndoTextEditor::~IUndoTextEditor() = default;

TEHandle IUndoTextEditor::handle() { return TEHandle(this, mAlive); }

void UndoTextEditorHost_Set(IUndoTextEditorHost* host) { gUndoTextEditorHost = host; }

IUndoTextEditorHost* UndoTextEditorHost_Get() { return gUndoTextEditorHost; }

IUndoTextEditor* UNDO_CurTE() {
    return gUndoTextEditorHost ? gUndoTextEditorHost->CurrentTextEditor() : nullptr;
}
