#include "gui/platform/shell.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

namespace Shell {

void showScreen(QWidget* screen)
{
    if (!screen)
        return;
    // Without a window manager a maximised window keeps its own size: give it the screen's.
    if (screen->windowState() & Qt::WindowMaximized) {
        if (QScreen* display = screen->screen())
            screen->setGeometry(display->availableGeometry());
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void switchScreen(QWidget* current, QWidget* next)
{
    showScreen(next);
    if (current && current != next)
        current->hide();
}

// exit() rather than quit(): quit() would first send every window a close event, and an application
// screen treats its close as "back to the main menu".
void endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace Shell
