#pragma once

#include <QString>

// The maker's details, fixed texts built into the program; the name and the home page
// come from the build (cmake/Maker.cmake), which the packages take them from too. The
// addresses use the reserved example domain, so no real site is named.
namespace maker {

inline QString copyrightLine() {
    return QStringLiteral("\u00A9 2026 " VEXORA_MAKER);
}
inline QString companyName() {
    return QStringLiteral(VEXORA_MAKER);
}
inline QString streetLine() {
    return QStringLiteral("418 Juniper Hollow Road");
}
inline QString cityLine() {
    return QStringLiteral("Marlow, VT");
}
inline QString telephone() {
    return QStringLiteral("(802) 555-0147");
}
inline QString homePage() {
    return QStringLiteral(VEXORA_HOME_PAGE);
}
inline QString catalogPage() {
    return QStringLiteral(VEXORA_HOME_PAGE "Catalog/catalog.htm");
}

} // namespace maker
