#pragma once

// While Vexora runs it holds a named mark that installers and deployment scripts can
// look for, so that an install, upgrade or uninstall can stop before it replaces or
// removes the files of a running program. On Windows the mark is a named mutex; other
// systems have no such convention and the mark does nothing there.
//
// Qt-free, so that the installer's own check (a DLL that Windows Installer loads) can
// use it with a bare Windows compiler.

namespace platform {

// The mutex's name in the session's namespace; the same name under Global\ is held too,
// so that an install run by SYSTEM (a deployment tool) sees a user's running copy.
inline constexpr wchar_t kRunningMarkName[] = L"org.tolvane.Vexora.running";

class RunningMark {
public:
    explicit RunningMark(const wchar_t *name = kRunningMarkName);
    ~RunningMark();
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

    // Whether this process holds the mark (always false where there is none).
    bool held() const { return session_ != nullptr; }

private:
    void *session_ = nullptr;
    [[maybe_unused]] void *global_ = nullptr; // set on Windows only
};

// Whether some process, in this session or another, holds the mark `name`.
bool runningMarkPresent(const wchar_t *name = kRunningMarkName);

} // namespace platform
