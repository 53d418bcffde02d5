// Outside a browser there is nothing to set up.
#include "platform/Browser.h"

namespace browser {

void prepare() {}
void start() {}

void watchForEnd(QWidget &) {}

} // namespace browser
