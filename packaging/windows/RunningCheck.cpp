// Windows Installer's first step before it changes anything: when Vexora runs on this
// computer (it holds its running mark), an install, upgrade or uninstall stops here
// with a message and leaves the program folder as it was. Without this check Windows
// Installer would replace the running program's files at the next restart and report
// success meanwhile.
#include "platform/RunningMark.h"

#include <windows.h>

#include <msi.h>
#include <msiquery.h>

namespace {

const wchar_t kRunningMessage[] =
    L"Vexora is running on this computer. Close every Vexora window, then run the "
    L"installation again.";

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall VexoraRunningCheck(MSIHANDLE install) {
    if (!platform::runningMarkPresent())
        return ERROR_SUCCESS;
    // An error message: shown in a box with a user interface, written to the log
    // without one (msiexec /qn), where deployment tools read it.
    MSIHANDLE record = MsiCreateRecord(1);
    MsiRecordSetStringW(record, 0, L"[1]");
    MsiRecordSetStringW(record, 1, kRunningMessage);
    MsiProcessMessage(install, static_cast<INSTALLMESSAGE>(INSTALLMESSAGE_ERROR | MB_OK), record);
    MsiCloseHandle(record);
    return ERROR_INSTALL_FAILURE;
}
