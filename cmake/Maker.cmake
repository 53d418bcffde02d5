# The maker: its name, home page and address for questions. The About and Help windows
# (src/info/Maker.h), the Windows version resource, the .deb and the Windows Installer
# package (cmake/WindowsMsi.cmake) all take them from here.
set(VEXORA_MAKER "Tolvane Associates")
set(VEXORA_HOME_PAGE "https://www.tolvane.example/")
set(VEXORA_CONTACT "support@tolvane.example")
