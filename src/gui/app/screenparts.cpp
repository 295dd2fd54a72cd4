#include "gui/app/passwordfield.h"

#include "gui/widgets/highlightframe.h"
#include "store/password.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>

namespace {

class SingleByteValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        for (QChar c : input) {
            if (c.unicode() > 0xFF)
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

QLineEdit* makePasswordField(const QString& name, const QString& frameName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(Password::kMaxLength);
    field->setValidator(new SingleByteValidator(field));
    QFont font(QStringLiteral("Verdana"), 14);
    font.setBold(true);
    field->setFont(font);
    field->setMinimumHeight(34);
    HighlightFrame::attach(field, frameName);
    return field;
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
