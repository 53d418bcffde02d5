// Windows, the browser page and builds without Qt's TextToSpeech: no speech yet.
#include "platform/Speech.h"

#include <cstdio>

namespace platform {

namespace {

class NoSpeech final : public Speech {
public:
    void startAfterFirstPaint(QWidget &) override {
        std::fputs("vexora: spoken names are not available in this build; the names stay "
                   "silent\n",
                   stderr);
    }
    void say(const QString &, const QString &) override {}
};

} // namespace

std::unique_ptr<Speech> makeSystemSpeech() {
    return std::make_unique<NoSpeech>();
}

} // namespace platform
