#include "gui/platform/shell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <array>

namespace {

struct Screens
{
    QPointer<QWidget> mainMenu;
    std::array<QPointer<QWidget>, 3> applications;
};

Screens& screens()
{
    static Screens registered;
    return registered;
}

} // namespace

namespace Shell {

void setMainMenu(QWidget* mainMenu)
{
    screens().mainMenu = mainMenu;
}

QWidget* mainMenu()
{
    return screens().mainMenu;
}

void setApplication(Application application, QWidget* screen)
{
    screens().applications[static_cast<size_t>(application)] = screen;
}

QWidget* application(Application application)
{
    return screens().applications[static_cast<size_t>(application)];
}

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

void returnToMainMenu(QWidget* closingScreen)
{
    switchScreen(closingScreen, mainMenu());
}

// exit() rather than quit(): quit() would first send every window a close event, and an application
// screen treats its close as "back to the main menu".
void endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace Shell
