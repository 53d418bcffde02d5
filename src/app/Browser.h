#pragma once

#include <QtGlobal>

// Start-up for the program in a web browser (Qt for WebAssembly); nothing elsewhere.
namespace browser {

#ifdef Q_OS_WASM
// Makes the fonts the windows ask for available and lets the page know when the
// program ends. Called once the application object exists, before any window.
void start();
#else
inline void start() {}
#endif

} // namespace browser
