/*
 * Gathers pieces shared by the shell's screens: the password field and the password-screen layout,
 * centring a window, the dialog close button, the menu background gradient and a clickable
 * picture-and-link row. Each function builds or adjusts only what it is handed and keeps no state
 * of its own.
 */
#include "gui/app/screenparts.h"

#include "gui/app/picture.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/textbutton.h"
#include "store/password.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

namespace {

class SingleByteValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // Every character is checked, and one above 0xFF rejects the whole edit.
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

void layoutPasswordScreen(QWidget* screen, Picture* picture, QLayout* fields, QWidget* leftButton, QWidget* ok,
                          QWidget* exit)
{
    auto* top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(fields, 1);

    auto* buttons = new QHBoxLayout;
    if (leftButton)
        buttons->addWidget(leftButton, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(exit);

    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(22, 20, 22, 14);
    layout->addLayout(top);
    layout->addStretch();
    layout->addLayout(buttons);
}

void centreOnScreen(QWidget* window)
{
    // Falls back to the primary screen when the window has none yet; with no screen at all, the
    // window stays where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame geometry includes the title bar, so the whole window is centred. A 560x265 frame
    // on a 1920x1040 area at the origin gets its top-left at (680, 387).
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QPushButton* makeCloseButton(QDialog* dialog)
{
    QPushButton* button = makeTextButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), dialog);
    // accept closes the dialog with an Accepted result.
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

void paintMenuBackground(QPainter& painter, const QRect& area)
{
    // The gradient ends one past area.bottom() because QRect's bottom is the last row inside. The
    // stops at 0, 0.6 and 1 run from light blue through near white to light cyan.
    QLinearGradient wash(0, area.top(), 0, area.bottom() + 1);
    wash.setColorAt(0, QColor(0xe3, 0xf2, 0xfd));
    wash.setColorAt(0.6, QColor(0xf7, 0xfb, 0xff));
    wash.setColorAt(1, QColor(0xe0, 0xf7, 0xfa));
    painter.fillRect(area, wash);
}

QHBoxLayout* makeLinkRow(Picture* picture, LinkLabel* link, const std::function<void()>& open)
{
    // The picture is made clickable so that it reacts to clicks just as the link text does.
    picture->setClickable(true);
    // Both connections use the link as context object, so they are dropped if the link is
    // destroyed; each holds its own copy of open.
    QObject::connect(picture, &Picture::clicked, link, open);
    QObject::connect(link, &LinkLabel::clicked, link, open);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(link);
    row->addStretch();
    return row;
}
