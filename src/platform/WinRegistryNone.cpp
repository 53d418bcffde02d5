// Every system but Windows: there is no registry, and no key can be opened.
#include "platform/WinRegistry.h"

namespace platform::win {

RawValue readValue(std::uint32_t, const std::string &, const std::string &, std::uint32_t,
                   std::size_t) {
    return {}; // ERROR_FILE_NOT_FOUND
}

} // namespace platform::win
