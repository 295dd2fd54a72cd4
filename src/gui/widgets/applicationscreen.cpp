/*
 * Connects a screen's closed signal to a Shell switch, and turns closing into hiding after
 * announcing it.
 */
#include "gui/widgets/applicationscreen.h"

#include "gui/platform/shell.h"

#include <QCloseEvent>

void ApplicationScreen::giveWayTo(QWidget* next)
{
    connect(this, &ApplicationScreen::closed, next, [this, next] { Shell::switchScreen(this, next); });
}

void ApplicationScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closed();
    hide();
}
