/*
 * Gives the shared dialogs their common window behaviour and their heading strip. SharedDialog
 * makes a fixed modal window that recentres itself on its screen each time the program shows it,
 * and swallows Enter. ScreenBanner paints the trimmed caption in white on a horizontal gradient
 * band, after a small sheet emblem, at a fixed height.
 */
#include "gui/shared/screenframe.h"

#include "gui/widgets/dialogflags.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

SharedDialog::SharedDialog(const QString& objectName, const QString& caption, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
}

void SharedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events the window system sends on its own, such as after un-minimising, leave the
    // window where it is; only a show the program asks for recentres it.
    if (event->spontaneous())
        return;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void SharedDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepting the key ends it here, so QDialog never presses a default button and Enter
        // reaches only the focused control's own handling.
        event->accept();
        return;
    default:
        // Esc included: it closes the window as its Chiudi, Annulla or exit command does.
        QDialog::keyPressEvent(event);
    }
}

ScreenBanner::ScreenBanner(const QString& text, QWidget* parent) : QWidget(parent), m_text(text.trimmed())
{
    setObjectName(QStringLiteral("imgIntestazione"));
    // The height is pinned to the hint's 46 pixels, while the width follows the layout.
    setFixedHeight(sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ScreenBanner::sizeHint() const
{
    return {600, 46};
}

void ScreenBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(0x12, 0x3a, 0x78));
    band.setColorAt(1, QColor(0x4a, 0x8b, 0xd8));
    painter.fillRect(rect(), band);

    // The emblem: a folded sheet with three lines of text.
    const QRectF sheet(12, 7, 26, height() - 14);
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - 8, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + 8);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(QColor(0x0d, 0x2b, 0x5a), 1.2));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    painter.setPen(QPen(QColor(0xf2, 0xc1, 0x2e), 2));
    for (int i = 0; i < 3; ++i) {
        // The three lines start 13 pixels below the sheet's top and lie 6 apart: at 20, 26 and 32
        // from the strip's top, since the sheet starts at 7.
        const qreal y = sheet.top() + 13 + i * 6;
        painter.drawLine(QPointF(sheet.left() + 5, y), QPointF(sheet.right() - 5, y));
    }

    QFont font(QStringLiteral("Verdana"), 13, QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(52, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}
