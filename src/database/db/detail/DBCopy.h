// Copies one object into another of the same class through a native memory stream.
#pragma once

class cObj;

// Writes source and reads it back into into. Gives into, or null when writing or reading
// fails (into is then released); into unchanged when no stream can be made.
cObj* DB_Copy_Obj_Into(cObj* source, cObj* into);
