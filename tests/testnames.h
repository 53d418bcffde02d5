#pragma once

#include <QStringList>

namespace testsupport {

// The ten names of the fixture lists, in list order.
inline const QStringList kNames{QStringLiteral("Belize"),     QStringLiteral("Canada"),
                                QStringLiteral("Costa Rica"), QStringLiteral("El Salvador"),
                                QStringLiteral("Guatemala"),  QStringLiteral("Honduras"),
                                QStringLiteral("Mexico"),     QStringLiteral("Nicaragua"),
                                QStringLiteral("Panama"),     QStringLiteral("United States")};

} // namespace testsupport
