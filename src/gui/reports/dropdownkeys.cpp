/*
 * Turns an editable combo box into a choose-only list. install creates one filter, owned by the
 * box, and puts it on both the box and its line edit, so key and focus events from either share
 * the same typing state. The filter lets navigation keys through, turns Enter into onEnter while
 * the list is closed, and empties the box on Backspace or Delete. It swallows every other key and
 * passes printable ones to typeAhead, which picks an item through typedChoice.
 */
#include "gui/reports/dropdownkeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

class DropDownFilter : public QObject
{
public:
    // The filter's parent is the box, so it is deleted along with it.
    DropDownFilter(QComboBox* box, std::function<void()> onEnter, std::function<bool(const QString&)> valid)
        : QObject(box), m_box(box), m_onEnter(std::move(onEnter)), m_valid(std::move(valid))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            m_box->lineEdit()->deselect();
            break;
        case QEvent::FocusOut:
            // When focus leaves for the box's own popup list, the box is not checked. Any other
            // focus loss empties the box if valid refuses its text.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_valid(m_box->currentText()))
                empty();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool keyPressed(QKeyEvent* key)
    {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // While the list is open, Enter goes on to the box so that it picks the highlighted
            // item.
            if (!m_box->view()->isVisible()) {
                m_onEnter();
                return true;
            }
            return false;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            empty();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F4:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            // Returning false lets the box handle these keys: moving through the list, opening it,
            // Tab focus moves and Escape.
            return false;
        default:
            // This returns true even when typeAhead ignores the key, so no typed character ever
            // reaches the line edit. Ctrl+V is swallowed here too.
            typeAhead(key);
            return true;
        }
    }

    // Keys typed within the keyboard's input interval add up to one search, as in a combo box's list.
    void typeAhead(const QKeyEvent* key)
    {
        const QString text = key->text();
        // Keys that are not printable or that come with Ctrl, Alt or Meta choose nothing and leave
        // the timer as it was.
        if (text.isEmpty() || !text.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return;
        // The first key, or one that comes after a pause longer than the input interval, starts a
        // new search.
        if (!m_sinceLastKey.isValid() || m_sinceLastKey.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_sinceLastKey.start();
        QStringList items;
        for (int i = 0; i < m_box->count(); ++i)
            items.append(m_box->itemText(i));
        m_typed += text;
        int chosen = DropDownKeys::typedChoice(items, m_typed);
        // With a list of 31 days, typing 4 then 5 gives "45", which is out of range. The search
        // then restarts with "5" alone, which chooses index 4.
        if (chosen < 0) {
            m_typed = text;
            chosen = DropDownKeys::typedChoice(items, m_typed);
        }
        // When even the last key alone matches nothing, the current item stays.
        if (chosen >= 0)
            m_box->setCurrentIndex(chosen);
    }

    void empty()
    {
        // Index -1 together with clearEditText leaves the box with neither an item nor any text.
        m_box->setCurrentIndex(-1);
        m_box->clearEditText();
    }

    QComboBox* m_box;
    QString m_typed;
    QElapsedTimer m_sinceLastKey;
    std::function<void()> m_onEnter;
    std::function<bool(const QString&)> m_valid;
};

} // namespace

namespace DropDownKeys {

int typedChoice(const QStringList& items, const QString& typed)
{
    if (typed.isEmpty())
        return -1;
    // Digits choose by place: "3" gives index 2 and "12" gives index 11. "0", a number past the
    // end, or more than four digits give -1.
    if (std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        const qsizetype place = typed.size() > 4 ? 0 : typed.toInt();
        return place >= 1 && place <= items.size() ? int(place - 1) : -1;
    }
    // Otherwise the earliest item that begins with the typed text wins, ignoring case.
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void install(QComboBox* box, std::function<void()> onEnter, std::function<bool(const QString&)> valid)
{
    auto* filter = new DropDownFilter(box, std::move(onEnter), std::move(valid));
    box->lineEdit()->installEventFilter(filter);
    box->installEventFilter(filter);
    // Without a context menu or drops, text can only arrive through the filter's keys.
    box->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    box->lineEdit()->setAcceptDrops(false);
    box->setAcceptDrops(false);
}

} // namespace DropDownKeys
