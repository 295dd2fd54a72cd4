#include "gui/customers/cardfieldrules.h"

#include "store/shorttext.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <functional>

namespace {

using Normalise = std::function<QString(const QString&)>;

QString trimmedUpper(const QString& text)
{
    return ShortText::upperAscii(ShortText::trimmed(text));
}

// Replaces the text with its normal form, keeping the cursor on the same character.
void normalise(QLineEdit* field, const Normalise& rule)
{
    const QString text = field->text();
    const QString normal = rule(text);
    if (normal == text)
        return;
    int leading = 0;
    while (leading < text.size() && text.at(leading).unicode() <= 32)
        ++leading;
    const int cursor = std::clamp(field->cursorPosition() - leading, 0, int(normal.size()));
    field->setText(normal);
    field->setCursorPosition(cursor);
}

void whileTyping(QLineEdit* field, Normalise rule)
{
    QObject::connect(field, &QLineEdit::textEdited, field, [field, rule] { normalise(field, rule); });
}

void whenLeft(QLineEdit* field, Normalise rule)
{
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, rule] { normalise(field, rule); });
}

// Clears the box's list selection when it is about to get the focus.
class SelectionReset : public QObject
{
public:
    explicit SelectionReset(QComboBox* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const QString text = m_box->currentText();
            m_box->setCurrentIndex(-1);
            m_box->setEditText(text);
        }
        return false;
    }

private:
    QComboBox* m_box;
};

} // namespace

namespace CardFieldRules {

void trimAndUpperWhileTyping(QLineEdit* field)
{
    whileTyping(field, trimmedUpper);
}

void trimWhileTyping(QLineEdit* field)
{
    whileTyping(field, ShortText::trimmed);
    whenLeft(field, ShortText::trimmed);
}

void provinceBox(QComboBox* box)
{
    trimAndUpperWhileTyping(box->lineEdit());
    whenLeft(box->lineEdit(), trimmedUpper);
    new SelectionReset(box);
}

} // namespace CardFieldRules
