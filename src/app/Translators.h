#pragma once

#include <QString>

// Chooses the language of this run (VEXORA_LANG, else the desktop's languages) and
// installs its translations, Vexora's and Qt's own, in place of any that an earlier
// frame installed. Gives the language's code; English installs nothing.
QString installLanguage();
