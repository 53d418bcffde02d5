#pragma once

#include <QString>

// The maker's details, fixed texts built into the program. The addresses use the
// reserved example domain, so no real site is named.
namespace maker {

inline QString copyrightLine() {
    return QStringLiteral("\u00A9 2026 Tolvane Associates");
}
inline QString companyName() {
    return QStringLiteral("Tolvane Associates");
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
    return QStringLiteral("https://www.tolvane.example/");
}
inline QString catalogPage() {
    return QStringLiteral("https://www.tolvane.example/Catalog/catalog.htm");
}

} // namespace maker
