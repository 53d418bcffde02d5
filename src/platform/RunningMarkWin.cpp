// The running mark on Windows: named mutexes.
#include "platform/RunningMark.h"

#include <windows.h>

#include <string>

namespace platform {

namespace {

std::wstring globalName(const wchar_t *name) {
    return std::wstring(L"Global\\") + name;
}

} // namespace

RunningMark::RunningMark(const wchar_t *name) {
    // A second copy of the program opens the same mutex and holds it too; the mark goes
    // when the last copy ends. The global one may be refused (another user's copy made
    // it first, with that user's rights); the session's one is still there.
    session_ = CreateMutexW(nullptr, FALSE, name);
    global_ = CreateMutexW(nullptr, FALSE, globalName(name).c_str());
}

RunningMark::~RunningMark() {
    for (void *handle : {session_, global_}) {
        if (handle)
            CloseHandle(handle);
    }
}

bool runningMarkPresent(const wchar_t *name) {
    for (const std::wstring &candidate : {std::wstring(name), globalName(name)}) {
        HANDLE handle = OpenMutexW(SYNCHRONIZE, FALSE, candidate.c_str());
        if (handle) {
            CloseHandle(handle);
            return true;
        }
        // Held, but by someone whose mutex we may not open: still running.
        if (GetLastError() == ERROR_ACCESS_DENIED)
            return true;
    }
    return false;
}

} // namespace platform
