/*
 * Sends one key combination pressed in a window's line edits to an action, not to the field. One
 * filter object, owned by the window, goes on every QLineEdit that is a child of the window when
 * the function runs. Fields created later get no filter.
 */
#include "gui/widgets/windowshortcut.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

class ShortcutPassage : public QObject
{
public:
    ShortcutPassage(const QKeySequence& key, std::function<void()> action, QObject* parent)
        : QObject(parent), m_key(key), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press is wrapped as a one-key sequence, so only a single-combination `m_key` can
        // match. Returning true keeps the field from handling the key.
        if (event->type() == QEvent::KeyPress &&
            QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == m_key) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QKeySequence m_key;
    std::function<void()> m_action;
};

} // namespace

void keepShortcutFromFields(QWidget* window, const QKeySequence& key, std::function<void()> action)
{
    // With the window as parent, the filter is deleted along with the window.
    auto* passage = new ShortcutPassage(key, std::move(action), window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->installEventFilter(passage);
}
