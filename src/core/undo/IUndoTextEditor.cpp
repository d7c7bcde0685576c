#include "core/undo/IUndoTextEditor.h"

namespace {

IUndoTextEditor* (*gCurTESource)() = nullptr;

}  // namespace

IUndoTextEditor::IUndoTextEditor() : mAlive(std::make_shared<char>(0)) {}

IUndoTextEditor::IUndoTextEditor(const IUndoTextEditor&) : mAlive(std::make_shared<char>(0)) {}

IUndoTextEditor::~IUndoTextEditor() = default;

TEHandle IUndoTextEditor::handle() { return TEHandle(this, mAlive); }

IUndoTextEditor* UNDO_CurTE() { return gCurTESource ? gCurTESource() : nullptr; }

void UNDO_Set_CurTE_Source(IUndoTextEditor* (*source)()) { gCurTESource = source; }
