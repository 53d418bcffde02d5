#include "info/Registry.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace info {

namespace {

#ifdef _WIN32

class WindowsRegistry final : public Registry {
public:
    RegistryValue read(std::uint32_t root, const QString &keyName, const QString &valueName,
                       std::uint32_t accessMask, int bufferSize) override {
        RegistryValue value;
        // Names go to the registry in the ANSI code page, which toLocal8Bit gives here.
        const QByteArray key = keyName.toLocal8Bit();
        const QByteArray name = valueName.toLocal8Bit();
        HKEY opened = nullptr;
        // Root handles are sign-extended on 64-bit Windows, as the system headers do.
        const auto rootKey =
            reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
        value.result = RegOpenKeyExA(rootKey, key.constData(), 0, accessMask, &opened);
        if (value.result != ERROR_SUCCESS)
            return value;
        value.bytes = QByteArray(bufferSize, '\0');
        DWORD type = 0;
        DWORD size = static_cast<DWORD>(bufferSize);
        value.result = RegQueryValueExA(opened, name.constData(), nullptr, &type,
                                        reinterpret_cast<LPBYTE>(value.bytes.data()), &size);
        value.type = type;
        RegCloseKey(opened);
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
