#pragma once

namespace platform {

// Whether the program has no display to show its windows on, checked before Qt starts:
// without one Qt would abort with a long plugin report, where one line says more. Only on
// Linux and FreeBSD, where X11 or Wayland may be missing (DisplayCheckUnix.cpp); Windows
// and a browser page always have one (DisplayCheckNone.cpp).
bool displayMissing(int argc, char *argv[]);

} // namespace platform
