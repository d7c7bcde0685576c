// What the undo of typing needs of an in-place text editor (the view engine's cell editor),
// and a handle to an editor that knows when the editor is gone.
#pragma once

#include "core/cTypes.h"

#include <memory>

class cStr;
class TEHandle;

class IUndoTextEditor {
public:
    IUndoTextEditor();
    // A copy is another editor: handles to the original do not see it.
    IUndoTextEditor(const IUndoTextEditor&);
    IUndoTextEditor& operator=(const IUndoTextEditor&) { return *this; }
    // Every handle to the editor sees it gone from here on.
    virtual ~IUndoTextEditor();

    virtual void TE_Cpy_String(cStr& out) = 0;
    virtual void TE_Get_Sel(Int* start, Int* end) = 0;
    // Replaces the text and selects start..end.
    virtual void TE_Set_TE_String(const cStr& text, Int start, Int end) = 0;
    virtual void invalidateEditor() = 0;
    virtual void TE_Set_Changed(bool changed) = 0;

    TEHandle handle();

private:
    std::shared_ptr<char> mAlive;
};

class TEHandle {
public:
    TEHandle() = default;
    // The editor, or null when there was none or it is gone.
    IUndoTextEditor* get() const { return mAlive.expired() ? nullptr : mEditor; }
    // Whether the handle names this editor and it is still there.
    bool is(const IUndoTextEditor* editor) const { return editor && get() == editor; }
    void reset() { *this = TEHandle(); }

private:
    friend class IUndoTextEditor;
    TEHandle(IUndoTextEditor* editor, const std::shared_ptr<char>& alive) : mEditor(editor), mAlive(alive) {}
    IUndoTextEditor* mEditor = nullptr;
    std::weak_ptr<char> mAlive;
};

// Where the view engine keeps its current in-place text editor.
class IUndoTextEditorHost {
public:
    virtual ~IUndoTextEditorHost() = default;
    // The editor being typed in, or null.
    virtual IUndoTextEditor* CurrentTextEditor() = 0;
};

// Installs the host (not owned); null removes it.
void UndoTextEditorHost_Set(IUndoTextEditorHost* host);
IUndoTextEditorHost* UndoTextEditorHost_Get();

// The current in-place text editor; null when there is none or no host is installed.
IUndoTextEditor* UNDO_CurTE();
