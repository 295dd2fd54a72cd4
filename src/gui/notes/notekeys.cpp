/*
 * Attaches an event filter to an amount or date line edit. Each filter is a child of its field, so
 * it is destroyed with the field, and it sees every event before the field does; returning true
 * swallows the event. The amount filter reports each key press, turns Enter into a callback, lets
 * editing keys and amount characters through, and rewrites the text through normaliseAmount when
 * focus is really lost. The date filter only clears the field or opens the calendar.
 */
#include "gui/notes/notekeys.h"

#include "core/numbers/numbers.h"
#include "gui/widgets/keyfilter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isFocusMove(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

bool isModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

// True for a plain key press that types one digit or a comma; with Ctrl, Alt or Meta held the key
// counts as a shortcut instead. For example "7" and "," pass, while ".", "a" and any two-character
// text do not.
bool typesAmountCharacter(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u',');
}

class AmountFilter : public QObject
{
public:
    AmountFilter(QLineEdit* field, std::function<void()> anyKey, std::function<void()> enter)
        : QObject(field), m_field(field), m_anyKey(std::move(anyKey)), m_enter(std::move(enter))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening the context menu does not leave the field.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                NoteKeys::normaliseAmount(m_field);
            // The focus event always goes on to the field, so the field still loses focus in the
            // usual way.
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // This runs before any filtering, so even a key that is then discarded marks the total
        // stale.
        m_anyKey();
        if (isEnter(key->key())) {
            m_enter();
            return true;
        }
        // The editing keys (Backspace, Delete, the arrows, Home, End, copy and paste...) and the amount's own
        // characters pass; a pasted amount is read as it stands when the field is left.
        return !(KeyFilter::isEditingKey(key) || typesAmountCharacter(key));
    }

private:
    QLineEdit* m_field;
    std::function<void()> m_anyKey;
    std::function<void()> m_enter;
};

class DateFilter : public QObject
{
public:
    DateFilter(QLineEdit* field, std::function<void()> openCalendar)
        : QObject(field), m_field(field), m_openCalendar(std::move(openCalendar))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab, Shift+Tab and bare modifier presses reach the field, so focus can still move on and
        // a modifier alone opens nothing.
        if (isFocusMove(key) || isModifierOnly(key->key()))
            return false;
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            m_field->clear();
        else
            m_openCalendar();
        // Every other key is swallowed, so the text changes only through clear() or the program.
        return true;
    }

private:
    QLineEdit* m_field;
    std::function<void()> m_openCalendar;
};

} // namespace

namespace NoteKeys {

void installAmount(QLineEdit* field, std::function<void()> anyKey, std::function<void()> enter)
{
    new AmountFilter(field, std::move(anyKey), std::move(enter));
}

void normaliseAmount(QLineEdit* field)
{
    const QString normalised = Numbers::NormaliseNoteAmount(field->text());
    // The text is written back only when it changes, because setText moves the cursor to the end
    // and clears the field's undo history.
    if (normalised != field->text())
        field->setText(normalised);
}

void installDate(QLineEdit* field, std::function<void()> openCalendar)
{
    new DateFilter(field, std::move(openCalendar));
}

} // namespace NoteKeys
