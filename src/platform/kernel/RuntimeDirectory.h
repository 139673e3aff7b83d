#pragma once
// The per-user directory that holds the sockets of the running copies:
// $XDG_RUNTIME_DIR/zafirel, else /tmp/zafirel-$UID. Another user must not be
// able to plant a socket there, so a directory that is a link, belongs to
// someone else or is open to others is refused.

#include <optional>
#include <string>

namespace kernel {

// The directory, created with mode 0700 when missing; none when no safe one exists.
std::optional<std::string> InstanceDirectory();

// `path` as a private directory of this user: created 0700 when missing,
// narrowed to 0700 when it is ours but open to others, refused otherwise.
bool MakePrivateDirectory(const std::string& path);

} // namespace kernel
