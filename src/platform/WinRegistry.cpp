// The registry on Windows.
#include "platform/WinRegistry.h"

#include <windows.h>

namespace platform::win {

RawValue readValue(std::uint32_t root, const std::string &keyName, const std::string &valueName,
                   std::uint32_t accessMask, std::size_t bufferSize) {
    RawValue value;
    // The predefined root handles are 32-bit codes, sign-extended on 64-bit Windows
    // as the system headers do it.
    const auto rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
    HKEY opened = nullptr;
    value.result = RegOpenKeyExA(rootKey, keyName.c_str(), 0, accessMask, &opened);
    if (value.result != ERROR_SUCCESS)
        return value;
    value.data.assign(bufferSize, 0);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(bufferSize);
    value.result =
        RegQueryValueExA(opened, valueName.c_str(), nullptr, &type, value.data.data(), &size);
    value.type = type;
    RegCloseKey(opened);
    return value;
}

} // namespace platform::win
