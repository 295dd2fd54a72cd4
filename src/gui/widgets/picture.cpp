/*
 * Picture and LinkLabel are labels that emit clicked on a left-button release inside them, or on
 * Enter, Return or Space while focused. Both repaint when the focus changes and draw a rounded
 * orange focus frame over their own painting. LinkLabel also keeps a linkState property (link,
 * pressed, visited) for the style sheet. It remembers once it has been followed.
 */
#include "gui/widgets/picture.h"

#include "gui/widgets/svgpictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

const QColor kFocusColour(0xe6, 0x51, 0x00);
constexpr int kFocusWidth = 4;

// The focus frame of the menus' pictures and links: a rounded orange band drawn over the widget's edge.
void paintFocusFrame(QWidget* widget)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFocusColour, kFocusWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so insetting by half its width keeps the whole 4-pixel band
    // inside the widget.
    const qreal inset = kFocusWidth / 2.0;
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(inset, inset, -inset, -inset), 10, 10);
}

bool clicksByKey(const QKeyEvent* event)
{
    const bool key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Holding the key clicks only once.
    return key && !event->isAutoRepeat();
}

} // namespace

Picture::Picture(const QString& name, const QString& svgResource, const QSize& size, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setPixmap(SvgPictures::picture(svgResource, size));
    setFixedSize(size);
}

void Picture::setClickable(bool clickable)
{
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Picture::setFocusable(bool focusable)
{
    // StrongFocus takes the focus both by Tab and by clicking.
    setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the rectangle cancels, as with a button that the pointer left while
    // pressed.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Picture::keyPressEvent(QKeyEvent* event)
{
    // A picture that is not clickable passes the key on to QLabel handling.
    if (m_clickable && clicksByKey(event)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Picture::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // Repaint so paintEvent adds or removes the focus frame.
    update();
}

void Picture::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void Picture::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        paintFocusFrame(this);
}

LinkLabel::LinkLabel(const QString& name, const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setLinkState(QStringLiteral("link"));
}

// Room around the text for the focus frame, so the frame never covers a letter.
void LinkLabel::setFocusable(bool focusable)
{
    setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    // Example: focusable gives 8 pixels left and right and 6 (8*3/4) top and bottom; not focusable
    // removes the margins.
    const int room = focusable ? kFocusWidth + 4 : 0;
    setContentsMargins(room, room * 3 / 4, room, room * 3 / 4);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        setLinkState(QStringLiteral("pressed"));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A release outside undoes the pressed colour, back to visited if the link was followed
    // before, otherwise link.
    if (rect().contains(event->position().toPoint()))
        follow();
    else
        setLinkState(m_visited ? QStringLiteral("visited") : QStringLiteral("link"));
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (clicksByKey(event)) {
        event->accept();
        follow();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void LinkLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        paintFocusFrame(this);
}

void LinkLabel::follow()
{
    // Once followed, the link stays visited; only a release outside after a later press ever sets
    // the state again.
    m_visited = true;
    setLinkState(QStringLiteral("visited"));
    emit clicked();
}

// The application style sheet colours the link by this property; a changed property needs a new polish.
void LinkLabel::setLinkState(const QString& state)
{
    setProperty("linkState", state);
    style()->unpolish(this);
    style()->polish(this);
}
