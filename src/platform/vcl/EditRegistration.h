#pragma once
// Makes the edits and the memo known to form layouts
// (RegisterStandardLayoutClasses calls it).

namespace vcl {

void RegisterEditLayoutClasses();

} // namespace vcl
