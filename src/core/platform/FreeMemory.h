// Hands the heap's free pages back to the system after a step that frees much at once: the
// pages of the blocks freed in the middle of the heap stay resident otherwise, and count in the
// program's memory as long as it runs.
#pragma once

// The heap's whole free pages given back; nothing allocated moves or changes.
void ReturnFreeHeapPages();
