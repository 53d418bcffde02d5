# Cross-compiling for 64-bit Windows with Debian's mingw-w64 in its posix thread model
# (g++-mingw-w64-x86-64-posix). Qt 6 needs that model: the win32 one has no std::mutex
# or std::thread. tools/qt/build.sh builds a Windows Qt with this file; a
# program then finds that Qt through CMAKE_PREFIX_PATH:
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-posix.cmake \
#         -DCMAKE_PREFIX_PATH=$HOME/.cache/vexora/qt-6.8.2-mingw-w64-x86_64-posix -DQT_HOST_PATH=/usr
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VEXORA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VEXORA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXORA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXORA_MINGW_PREFIX}-windres)

# Headers, libraries and packages come from the cross sysroot, or from a prefix given in
# CMAKE_PREFIX_PATH (a Windows Qt), never from the host; build tools come from the host.
# Without the prefixes among the roots, ONLY mode would look for them inside the sysroot.
set(CMAKE_FIND_ROOT_PATH /usr/${VEXORA_MINGW_PREFIX} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
