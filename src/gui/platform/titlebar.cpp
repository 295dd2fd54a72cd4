#include "gui/platform/titlebar.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

int titleBarWidth(const QString& caption)
{
    // Title bars draw their caption in bold; the icon, the buttons a manager may add and the borders take
    // about as much again as a short caption.
    constexpr int kIconAndButtons = 150;
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption.trimmed()) + kIconAndButtons;
}
