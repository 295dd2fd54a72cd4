#include "gui/widgets/statushints.h"

#include "gui/widgets/commandkeys.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Tab or Shift+Tab brought the focus: the screen's own focus moves leave the line as it is.
bool reachedByKeyboard(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

} // namespace

StatusHints::StatusHints(QLabel* panInfo) : QObject(panInfo), m_panInfo(panInfo) {}

void StatusHints::setKeyLabel(QLabel* keys)
{
    m_keys = keys;
    m_keys->clear();
}

void StatusHints::add(QWidget* command, const QString& hint)
{
    m_hints.insert(command, hint);
    command->setToolTip(CommandKeys::withKeys(hint, command));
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
        const auto* command = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Enter || reachedByKeyboard(event))
            showHint(*hint, command);
        else if (event->type() == QEvent::Leave || (event->type() == QEvent::FocusOut && m_shownFor == command))
            showHint(QString());
    } else if (event->type() == QEvent::MouseMove &&
               overCommand(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // A command without mouse tracking passes its mouse moves on to the background it sits on.
    } else if (event->type() == QEvent::MouseMove || (event->type() == QEvent::Enter && m_showsHint)) {
        // A window that appears under a still mouse gets an Enter too: that takes a command's hint
        // away, but the line's first text stays until the mouse really moves over the background.
        if (!m_panInfo->text().isEmpty())
            showHint(QString());
    }
    return false;
}

bool StatusHints::overCommand(QWidget* background, const QPoint& position) const
{
    for (QWidget* child = background->childAt(position); child && child != background; child = child->parentWidget()) {
        if (m_hints.contains(child))
            return true;
    }
    return false;
}

void StatusHints::showHint(const QString& hint, const QWidget* command)
{
    m_panInfo->setText(hint);
    m_showsHint = !hint.isEmpty();
    m_shownFor = m_showsHint ? command : nullptr;
    if (m_keys)
        m_keys->setText(command ? CommandKeys::keyText(command) : QString());
}
