/*
 * Small helpers shared by the screens. They centre a window on its screen's usable area, build a
 * close button wired to accept a dialog, and paint a vertical three-colour wash. Two builders
 * return a new QHBoxLayout with no parent, which the caller must add to a widget or a layout.
 */
#include "gui/widgets/screenparts.h"

#include "gui/widgets/picture.h"
#include "gui/widgets/textbutton.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

void centreOnScreen(QWidget* window)
{
    // Falls back to the primary screen when the window has no screen yet. With neither screen, the
    // window stays where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // frameGeometry includes the window decoration, so the whole frame is centred.
    // availableGeometry leaves out panels and docks.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QPushButton* makeCloseButton(QDialog* dialog)
{
    QPushButton* button = makeTextButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), dialog);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

void paintMenuBackground(QPainter& painter, const QRect& area)
{
    // QRect::bottom() is top+height-1, so the end point is one past it. For a rect at y 0 and 100
    // high, the wash spans 0 to 100.
    QLinearGradient wash(0, area.top(), 0, area.bottom() + 1);
    wash.setColorAt(0, QColor(0xe3, 0xf2, 0xfd));
    wash.setColorAt(0.6, QColor(0xf7, 0xfb, 0xff));
    wash.setColorAt(1, QColor(0xe0, 0xf7, 0xfa));
    painter.fillRect(area, wash);
}

QHBoxLayout* makeGuideExitRow(Picture* guide, Picture* exit)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 16);
    row->addStretch();
    row->addWidget(guide);
    row->addSpacing(12);
    row->addWidget(exit);
    return row;
}

QHBoxLayout* makeLinkRow(Picture* picture, LinkLabel* link, const std::function<void()>& open)
{
    picture->setClickable(true);
    // With `link` as the context object, both connections end when the link is destroyed.
    QObject::connect(picture, &Picture::clicked, link, open);
    QObject::connect(link, &LinkLabel::clicked, link, open);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(link);
    row->addStretch();
    return row;
}
