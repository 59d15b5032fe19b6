#pragma once

#include <string_view>

namespace quillmoor {

// Whether a typed address may enter the address list. Reads nothing else and changes nothing.
// Runs in time linear in the length of the address, whatever its content.
bool CheckEmail(std::string_view address);

} // namespace quillmoor
