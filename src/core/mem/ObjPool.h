// Storage of the shared objects (cObj and every class under it), kept on each thread by size
// for the next object of that size: reading a document makes, and closing it drops, thousands
// of small objects of a few dozen sizes, for which the C heap's general path costs more than
// the object's own reading.
#pragma once

#include <cstddef>

namespace ObjPool {

// Room for an object of bytes; larger objects than the pool keeps come from the C++ heap.
void* Allocate(std::size_t bytes);
// Takes back p, made by Allocate for bytes (the same size: the object's class's).
void Free(void* p, std::size_t bytes);
// How many freed blocks of the size class of bytes this thread keeps now.
std::size_t Kept(std::size_t bytes);
// The most blocks of the size class of bytes a thread keeps; 0 where nothing is kept (the
// sizes above the largest class, and a build with the address sanitizer, which must see each
// object's room freed).
std::size_t MostKept(std::size_t bytes);

}  // namespace ObjPool
