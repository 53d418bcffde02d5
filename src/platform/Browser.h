#pragma once

// Start-up for the program in a web browser (Qt for WebAssembly); nothing elsewhere
// (BrowserNone.cpp).
namespace browser {

// Makes the fonts the windows ask for available and lets the page know when the
// program ends. Called once the application object exists, before any window.
void start();

} // namespace browser
