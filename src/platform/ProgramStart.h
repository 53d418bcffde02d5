#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace platform {

// Starts `program` directly, with no shell between, its arguments passed as they are, in
// a normal window that takes the focus. The started program's process id; nothing when
// it could not be started, and always nothing in a browser page, which starts no
// programs (ProgramStartNone.cpp).
std::optional<qint64> startProgram(const QString &program, const QStringList &arguments);

} // namespace platform
