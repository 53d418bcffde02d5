#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The parts of the Windows registry that the About window reads, values only.
namespace info {

// Root keys and codes as the registry gives them.
inline constexpr std::uint32_t kHKeyLocalMachine = 0x80000002;
inline constexpr std::uint32_t kKeyRead = 0x20019; // query, enumerate, notify, read-control
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorMoreData = 234;

// What reading one value gave.
struct RegistryValue {
    long result = kErrorFileNotFound; // 0 on success, otherwise the failing call's code
    std::uint32_t type = 0;           // the value's type when result is 0
    QByteArray bytes;                 // the whole buffer as the value left it
};

class Registry {
public:
    virtual ~Registry() = default;

    // Opens `keyName` under `root` with `accessMask`, reads the value `valueName` into
    // a buffer of `bufferSize` zero bytes and closes the key again. A value that needs
    // more than the buffer fails with kErrorMoreData.
    virtual RegistryValue read(std::uint32_t root, const QString &keyName, const QString &valueName,
                               std::uint32_t accessMask, int bufferSize) = 0;
};

// The system's registry: advapi32 on Windows; elsewhere there is none and every
// read fails.
Registry &systemRegistry();

} // namespace info
