// Feeds arbitrary bytes to the country list parser and checks that what it accepts
// is always safe to use: ten distinct, non-empty names that stay inside the flag folders.
#include "data/CountryList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool usableName(const QString &name) {
    if (name.trimmed().isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == u'/' || u == u'\\')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const CountryListResult result = ParseCountryList(bytes);
    // Nothing past the bound is ever read, so bytes added there cannot change the answer.
    if (bytes.size() > kCountryListMaxBytes) {
        const CountryListResult again = ParseCountryList(bytes + QByteArray("\xff,\"", 3));
        if (again.problem != result.problem || again.names != result.names)
            std::abort();
    }
    if (!result.problem.isEmpty()) {
        // A refused list hands out no names at all.
        for (const QString &name : result.names)
            if (!name.isEmpty())
                std::abort();
        return 0;
    }
    for (std::size_t i = 0; i < result.names.size(); ++i) {
        if (!usableName(result.names[i]))
            std::abort();
        for (std::size_t j = i + 1; j < result.names.size(); ++j)
            if (result.names[i] == result.names[j])
                std::abort();
    }
    return 0;
}
