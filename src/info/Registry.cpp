#include "info/Registry.h"

#ifdef _WIN32
#include "platform/WinRegistry.h"
#endif

namespace info {

namespace {

#ifdef _WIN32

class WindowsRegistry final : public Registry {
public:
    RegistryValue read(std::uint32_t root, const QString &keyName, const QString &valueName,
                       std::uint32_t accessMask, int bufferSize) override {
        // Names go to the registry in the ANSI code page, which toLocal8Bit gives here.
        const platform::win::RawValue raw = platform::win::readValue(
            root, keyName.toLocal8Bit().toStdString(), valueName.toLocal8Bit().toStdString(),
            accessMask, static_cast<std::size_t>(bufferSize));
        RegistryValue value;
        value.result = raw.result;
        value.type = raw.type;
        value.bytes = QByteArray(reinterpret_cast<const char *>(raw.data.data()),
                                 static_cast<qsizetype>(raw.data.size()));
        return value;
    }
};

#else

// A desktop without a registry: no key can be opened.
class NoRegistry final : public Registry {
public:
    RegistryValue read(std::uint32_t, const QString &, const QString &, std::uint32_t,
                       int) override {
        return {};
    }
};

#endif

} // namespace

Registry &systemRegistry() {
#ifdef _WIN32
    static WindowsRegistry registry;
#else
    static NoRegistry registry;
#endif
    return registry;
}

} // namespace info
