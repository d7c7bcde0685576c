// The names of the undoable commands, as the Undo and Redo menu items show them.
#pragma once

class cCmnd;
class cStr;

// The command's name; empty without a command or for a label the collection lacks.
void EditCmd_Name(const cCmnd* command, cStr* out);
