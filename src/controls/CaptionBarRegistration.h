#pragma once
// Lets form layouts declare caption bars and their items.

namespace zafirel {

void RegisterCaptionBarLayoutClasses();

} // namespace zafirel
