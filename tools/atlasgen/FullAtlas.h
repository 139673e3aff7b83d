#pragma once
// The atlas of the real size, for benchmarks: as many figures as the go-to
// list has (1,368), pictures of the demo's real sizes, an index and glossary
// of realistic length. The pictures and label records of the demo figures
// are used in turn; every figure still gets its own copy in the files.

#include "atlasgen/CatalogAtlas.h"

namespace atlasgen {

Atlas BuildFullAtlas(const BuiltAtlas& demo, const Catalog& catalog);

} // namespace atlasgen
