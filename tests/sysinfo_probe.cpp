// A stand-in for the system-information tool and for a web browser in the Windows
// end-to-end test: it writes the arguments it was started with to "ran.txt" beside
// itself and ends, so the test can see that, and how, it ran.
#include <windows.h>

#include <string>

int main(int argc, char *argv[]) {
    char self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder(self, length);
    folder.erase(folder.find_last_of('\\') + 1);
    std::string line = "ran";
    for (int i = 1; i < argc; ++i)
        line += std::string(" ") + argv[i];
    line += "\n";
    const HANDLE file = CreateFileA((folder + "ran.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
