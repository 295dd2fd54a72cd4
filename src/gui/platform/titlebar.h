#pragma once

#include <QString>

// The width a fixed window needs so that the window manager's title bar shows its whole caption, beside
// the window's icon and buttons.
int titleBarWidth(const QString& caption);
