#include "gui/widgets/keyfilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "core/store/shorttext.h"

#include <algorithm>

// Enter, the editing keys and the left and right arrows keep their meaning in the field; Tab and Escape
// belong to the window (focus, closing a dialog).
bool KeyFilter::passesUnfiltered(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

bool KeyFilter::isEditingKey(const QKeyEvent* event)
{
    if (passesUnfiltered(event->key()))
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Home || event->key() == Qt::Key_End) &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier))
        return true;
    for (const auto shortcut : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                QKeySequence::Undo, QKeySequence::Redo}) {
        if (event->matches(shortcut))
            return true;
    }
    return false;
}

namespace {

class CharFilter : public QObject
{
public:
    CharFilter(QLineEdit* field, KeyFilter::CharRule accept)
        : QObject(field), m_field(field), m_accept(std::move(accept)), m_text(field->text())
    {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, &CharFilter::keepAcceptedInsertion);
        // The field's own text, not the signal's argument: a change made inside textEdited is followed
        // by one more textChanged that still carries the text before it.
        connect(field, &QLineEdit::textChanged, this, [this] { m_text = m_field->text(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (KeyFilter::isEditingKey(key))
            return false;
        // Every other key must type accepted characters: other keys without a character (Up, Down...) and
        // other combinations are discarded. A paste is filtered as it lands (keepAcceptedInsertion).
        const QString text = key->text();
        if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return true;
        for (QChar c : text) {
            if (!m_accept(c))
                return true;
        }
        return false;
    }

private:
    // Pasted or dropped text obeys the same rule as typed keys. Only what the edit inserted is
    // filtered, so a stored value put on screen by the program is never altered.
    void keepAcceptedInsertion(const QString& edited)
    {
        // The cursor stands right after the inserted text; what follows it was there before.
        const qsizetype end = std::clamp<qsizetype>(m_field->cursorPosition(), 0, edited.size());
        qsizetype suffix = std::min(edited.size() - end, m_text.size());
        if (!edited.endsWith(QStringView(m_text).right(suffix)))
            suffix = 0;
        const qsizetype maxPrefix = std::min(edited.size() - suffix, m_text.size() - suffix);
        qsizetype prefix = 0;
        while (prefix < maxPrefix && m_text.at(prefix) == edited.at(prefix))
            ++prefix;
        const QString inserted = edited.mid(prefix, edited.size() - prefix - suffix);
        QString kept;
        for (QChar c : inserted) {
            if (m_accept(c))
                kept += c;
        }
        if (kept.size() == inserted.size())
            return;
        m_field->setText(edited.left(prefix) + kept + edited.right(suffix));
        m_field->setCursorPosition(int(prefix + kept.size()));
    }

    QLineEdit* m_field;
    KeyFilter::CharRule m_accept;
    QString m_text;
};

// Replaces the text with its normal form, keeping the cursor on the same character.
void normalise(QLineEdit* field, const KeyFilter::TextRule& rule)
{
    const QString text = field->text();
    const QString normal = rule(text);
    if (normal == text)
        return;
    const auto leadingBlanks = [](const QString& s) {
        int count = 0;
        while (count < s.size() && s.at(count).unicode() <= 32)
            ++count;
        return count;
    };
    const int removed = leadingBlanks(text) - leadingBlanks(normal);
    const int cursor = std::clamp(field->cursorPosition() - removed, 0, int(normal.size()));
    field->setText(normal);
    field->setCursorPosition(cursor);
}

} // namespace

namespace KeyFilter {

void install(QLineEdit* field, CharRule accept)
{
    new CharFilter(field, std::move(accept));
}

void digitsOnly(QLineEdit* field)
{
    install(field, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void digitsAndComma(QLineEdit* field)
{
    install(field, [](QChar c) { return (c >= u'0' && c <= u'9') || c == u','; });
}

void upperCaseWhileTyping(QLineEdit* field)
{
    normaliseWhileTyping(field, ShortText::upperAscii);
}

void normaliseWhileTyping(QLineEdit* field, TextRule rule)
{
    QObject::connect(field, &QLineEdit::textEdited, field, [field, rule] { normalise(field, rule); });
}

void normaliseWhenLeft(QLineEdit* field, TextRule rule)
{
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, rule] { normalise(field, rule); });
}

void trimAndUpperWhileTyping(QLineEdit* field)
{
    normaliseWhileTyping(field, [](const QString& text) { return ShortText::upperAscii(ShortText::trimmed(text)); });
}

} // namespace KeyFilter
