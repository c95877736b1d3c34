#pragma once
// Replacing a file whole or not at all: the bytes go to a file beside it,
// are synced, and the file is renamed over the target.
#include <filesystem>
#include <string>
#include <string_view>

namespace StandIn {

// False, with `error` saying why, when the target could not be replaced; it
// then keeps what it held and nothing is left beside it.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

}  // namespace StandIn
