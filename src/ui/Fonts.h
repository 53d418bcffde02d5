#pragma once

#include <QFont>

namespace ui {

// The two faces the layouts ask for; Qt falls back to a metric-compatible face
// (Liberation) or the platform's sans/serif face when they are not installed.
QFont sansFont(double points, bool bold = true, bool italic = false);
QFont serifFont(double points, bool bold = true, bool italic = false);

} // namespace ui
