#include "gui/widgets/keyfilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "store/shorttext.h"

#include <algorithm>

namespace {

class CharFilter : public QObject
{
public:
    CharFilter(QLineEdit* field, KeyFilter::CharRule accept) : QObject(field), m_accept(std::move(accept))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text();
        if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
            return false; // editing and navigation keys
        for (QChar c : text) {
            if (!m_accept(c))
                return true;
        }
        return false;
    }

private:
    KeyFilter::CharRule m_accept;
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
