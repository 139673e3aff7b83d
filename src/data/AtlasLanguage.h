#pragma once
// The language of the atlas texts: 1 German/Latin, 2 English/Latin. Set by
// start-up and the language switch; read wherever a text or mark depends
// on it.

#include <cstdint>

namespace zafirel {

inline int16_t Language = 1;

} // namespace zafirel
