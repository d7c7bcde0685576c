#include "core/undo/IUndoTextEditor.h"

namespace {

IUndoTextEditorHost* gHost = nullptr;

}  // namespace

IUndoTextEditor::IUndoTextEditor() : mAlive(std::make_shared<char>(0)) {}

IUndoTextEditor::IUndoTextEditor(const IUndoTextEditor&) : mAlive(std::make_shared<char>(0)) {}

IUndoTextEditor::~IUndoTextEditor() = default;

TEHandle IUndoTextEditor::handle() { return TEHandle(this, mAlive); }

void UndoTextEditorHost_Set(IUndoTextEditorHost* host) { gHost = host; }

IUndoTextEditorHost* UndoTextEditorHost_Get() { return gHost; }

IUndoTextEditor* UNDO_CurTE() { return gHost ? gHost->CurrentTextEditor() : nullptr; }
