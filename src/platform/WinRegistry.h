#pragma once

// The raw registry calls, values read only: advapi32 on Windows (WinRegistry.cpp); every
// other system has no registry, and every read fails there (WinRegistryNone.cpp).
// info::Registry wraps them in Qt's types.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::win {

// What one read of a value gave.
struct RawValue {
    long result = 2;                 // 0 on success, otherwise the failing call's code
    std::uint32_t type = 0;          // the value's type; meaningful when result is 0
    std::vector<unsigned char> data; // the whole buffer as the read left it
};

// Opens `keyName` under the root key `root` (a predefined handle such as 0x80000002,
// HKEY_LOCAL_MACHINE) with `accessMask`, reads the value `valueName` into `bufferSize`
// zero bytes, and closes the key. Both names are in the ANSI code page. A value that
// needs more than the buffer fails with 234 (ERROR_MORE_DATA).
RawValue readValue(std::uint32_t root, const std::string &keyName, const std::string &valueName,
                   std::uint32_t accessMask, std::size_t bufferSize);

} // namespace platform::win
