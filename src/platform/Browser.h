#pragma once

class QWidget;

// Start-up for the program in a web browser (Qt for WebAssembly); nothing elsewhere
// (BrowserNone.cpp).
namespace browser {

// Settings Qt reads as the application object is made. Called before it.
void prepare();

// Makes the fonts the windows ask for available. Called once the application object
// exists, before any window.
void start();

// Lets the page know when `frame`, the program's one top-level window, closes: the
// program has ended.
void watchForEnd(QWidget &frame);

} // namespace browser
