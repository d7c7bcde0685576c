// Registration of the record buffers with the type-tag registry: 119 cRBf and 120 cLRBf, made
// without a database (whoever reads one sets it).
#pragma once

void RegisterBufferObjTypes();
