// Reads one registry value the way the About window's lookup does (read-only access
// mask, a buffer of 1024 bytes) and prints what came back, one line:
//   result <code> type <type> text <text up to the first zero byte>
//   result <code> type 4 number <double word>
//   result <code>                       (the read failed)
// Usage: registry_probe <key under HKEY_LOCAL_MACHINE> <value name>
//        registry_probe --open <address>   (hands the address to the shell)
#include "info/WinRegistry.h"
#include "ui/WinShell.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr std::uint32_t kHKeyLocalMachine = 0x80000002;
constexpr std::uint32_t kKeyRead = 0x20019;
constexpr std::size_t kBuffer = 1024;
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegDword = 4;

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: registry_probe <key> <value> | --open <address>\n");
        return 2;
    }
    if (std::string(argv[1]) == "--open") {
        std::printf("shell %lld\n", ui::win::shellOpen(argv[2]));
        return 0;
    }

    const info::win::RawValue value =
        info::win::readValue(kHKeyLocalMachine, argv[1], argv[2], kKeyRead, kBuffer);
    if (value.result != 0) {
        std::printf("result %ld\n", value.result);
        return 0;
    }
    if (value.data.size() != kBuffer) {
        std::printf("result %ld buffer %zu\n", value.result, value.data.size());
        return 1;
    }
    if (value.type == kRegDword) {
        const std::uint32_t number =
            std::uint32_t(value.data[0]) | std::uint32_t(value.data[1]) << 8 |
            std::uint32_t(value.data[2]) << 16 | std::uint32_t(value.data[3]) << 24;
        std::printf("result 0 type 4 number %lu\n", static_cast<unsigned long>(number));
        return 0;
    }
    std::string text;
    if (value.type == kRegSz) {
        const auto end = std::find(value.data.begin(), value.data.end(), 0);
        text.assign(value.data.begin(), end);
    }
    std::printf("result 0 type %lu text %s\n", static_cast<unsigned long>(value.type),
                text.c_str());
    return 0;
}
