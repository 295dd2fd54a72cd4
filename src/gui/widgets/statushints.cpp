#include "gui/widgets/statushints.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

StatusHints::StatusHints(QLabel* panInfo) : QObject(panInfo), m_panInfo(panInfo) {}

void StatusHints::add(QWidget* command, const QString& hint)
{
    m_hints.insert(command, hint);
    command->setAttribute(Qt::WA_Hover);
    command->installEventFilter(this);
}

void StatusHints::clearOver(QWidget* background)
{
    background->setMouseTracking(true);
    background->installEventFilter(this);
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event)
{
    const auto hint = m_hints.constFind(watched);
    if (hint != m_hints.constEnd()) {
        if (event->type() == QEvent::Enter)
            m_panInfo->setText(*hint);
        else if (event->type() == QEvent::Leave)
            m_panInfo->clear();
    } else if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (!m_panInfo->text().isEmpty())
            m_panInfo->clear();
    }
    return false;
}
