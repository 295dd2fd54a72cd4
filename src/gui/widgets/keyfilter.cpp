#include "gui/widgets/keyfilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class CharFilter : public QObject
{
public:
    CharFilter(QLineEdit* field, KeyFilter::CharRule accept)
        : QObject(field)
        , m_accept(std::move(accept))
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
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        QString upper = text;
        for (QChar& c : upper) {
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 32);
        }
        if (upper != text) {
            const int cursor = field->cursorPosition();
            field->setText(upper);
            field->setCursorPosition(cursor);
        }
    });
}

} // namespace KeyFilter
