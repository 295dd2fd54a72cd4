/*
 * Handles Enter through event filters. Each EnterFilter is parented to its widget, swallows Return
 * and keypad Enter presses, and runs a stored action. link builds filters that move the focus
 * along a list. tabOrder chains the window's Tab order pair by pair.
 */
#include "gui/widgets/enterchain.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

class EnterFilter : public QObject
{
public:
    EnterFilter(QWidget* widget, std::function<void()> action) : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_action();
        // Consuming the key keeps it from the widget itself, so a line edit's own Enter handling
        // never runs.
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

namespace EnterChain {

void onEnter(QWidget* widget, std::function<void()> action)
{
    new EnterFilter(widget, std::move(action));
}

void link(const QList<QWidget*>& chain, bool wrap)
{
    for (int i = 0; i < chain.size(); ++i) {
        const bool last = i + 1 == chain.size();
        // Example: three widgets A, B, C with wrap false get A→B and B→C; with wrap true, C→A is
        // added.
        if (last && !wrap)
            continue;
        // Held weakly: if the target is deleted, Enter on the source does nothing.
        QPointer<QWidget> next = chain.at(last ? 0 : i + 1);
        onEnter(chain.at(i), [next] {
            if (next)
                next->setFocus(Qt::TabFocusReason);
        });
    }
}

void tabOrder(const QList<QWidget*>& order)
{
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

} // namespace EnterChain
