/*
 * Provides the two pieces the login and change-password screens share. One is a masked,
 * length-limited password field that refuses characters above code 255. The other is the layout
 * that sets the picture beside the fields and the buttons along the bottom.
 */
#include "gui/app/passwordscreen.h"

#include "core/store/password.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/picture.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

namespace {

class SingleByteValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // One character above 0xFF makes the whole input Invalid, so QLineEdit rejects that keystroke
    // or paste: é (0xE9) is accepted, € (0x20AC) is not. The cursor position is ignored.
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
    // The validator is parented to the field, so it is deleted along with it.
    field->setValidator(new SingleByteValidator(field));
    QFont font(QStringLiteral("Verdana"), 14);
    font.setBold(true);
    field->setFont(font);
    field->setMinimumHeight(34);
    HighlightFrame::attach(field, frameName);
    return field;
}

void layoutPasswordScreen(QWidget* screen, Picture* picture, QLayout* fields, QWidget* leftButton, QWidget* ok,
                          QWidget* exit)
{
    auto* top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(fields, 1);

    auto* buttons = new QHBoxLayout;
    // With a null leftButton the stretch comes first, pushing OK and the exit button to the right
    // edge.
    if (leftButton)
        buttons->addWidget(leftButton, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(exit);

    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(22, 20, 22, 14);
    layout->addLayout(top);
    // The stretch takes the spare height, keeping the buttons at the bottom of a fixed-size
    // screen.
    layout->addStretch();
    layout->addLayout(buttons);
}
