// Feeds arbitrary bytes to the flag descriptions parser and checks that what it hands
// out is safe to show and speak: no empty names or descriptions, no control characters,
// and nothing read past the bound.
#include "data/FlagDescriptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool printable(const QString &text) {
    if (text.trimmed().isEmpty())
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const FlagDescriptions read = ParseFlagDescriptions(bytes);
    if (bytes.size() > kFlagDescriptionsMaxBytes &&
        ParseFlagDescriptions(bytes + QByteArray("\nX = y\n")) != read)
        std::abort();
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        if (!printable(it.key()) || !printable(it.value()) || it.key().contains(u'='))
            std::abort();
    return 0;
}
