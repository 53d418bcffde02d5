#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace platform {

// Says texts aloud through the system's speech engine, for spoken names.
class Speech {
public:
    virtual ~Speech() = default;

    // Starts the engine once `window` has been painted: connecting to the system's speech
    // service takes a while, and the program's start must not wait for it.
    virtual void startAfterFirstPaint(QWidget &window) = 0;

    // Says `text` in `language` (a code such as "es"), cutting off whatever is still being
    // said; returns at once. Says nothing while a screen reader runs, which says the
    // names itself, or when the system has no speech.
    virtual void say(const QString &text, const QString &language) = 0;
};

// Qt's TextToSpeech where the build has it (SpeechQt.cpp); elsewhere one that says
// nothing and tells stderr so once (SpeechNone.cpp).
std::unique_ptr<Speech> makeSystemSpeech();

} // namespace platform
