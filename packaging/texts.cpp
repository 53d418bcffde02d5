// The texts of the desktop entry and the AppStream metainfo, for lupdate only: this file
// is not compiled. The build writes their translations into the installed files
// (cmake/TranslatePackaging.cmake), matching each text word for word against the
// file's own, so a text changed there must change here too. Names stay as they are.
#include <QtGlobal>

[[maybe_unused]] static const char *const kDesktopEntry[] = {
    QT_TRANSLATE_NOOP("org.tolvane.Vexora.desktop", "Flag Tutor"),
    QT_TRANSLATE_NOOP("org.tolvane.Vexora.desktop",
                      "Learn the national flags of the countries of North America"),
    //: Search words for launchers, each ended by a semicolon. A language may add the
    //: names it gives the region, such as Central America.
    QT_TRANSLATE_NOOP("org.tolvane.Vexora.desktop",
                      "flags;countries;geography;quiz;North America;"),
};

[[maybe_unused]] static const char *const kMetainfo[] = {
    QT_TRANSLATE_NOOP("org.tolvane.Vexora.metainfo.xml",
                      "Learn the national flags of North America"),
    QT_TRANSLATE_NOOP("org.tolvane.Vexora.metainfo.xml",
                      "Vexora teaches the national flags of the ten countries of North America "
                      "with flash cards, a flag-and-name matching exercise and a multiple-choice "
                      "self test."),
    QT_TRANSLATE_NOOP("org.tolvane.Vexora.metainfo.xml", "The flash cards of Learn 1"),
    QT_TRANSLATE_NOOP("org.tolvane.Vexora.metainfo.xml", "First release."),
};
