#include "info/Registry.h"

#include "platform/WinRegistry.h"

namespace info {

namespace {

class SystemRegistry final : public Registry {
public:
    RegistryValue read(std::uint32_t root, const QString &keyName, const QString &valueName,
                       std::uint32_t accessMask, int bufferSize) override {
        // Names go to the registry in the ANSI code page, which toLocal8Bit gives on Windows.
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

} // namespace

Registry &systemRegistry() {
    static SystemRegistry registry;
    return registry;
}

} // namespace info
