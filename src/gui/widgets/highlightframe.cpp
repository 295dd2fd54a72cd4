/*
 * Draws a frame behind an input field while the field has focus. The frame is a sibling of the
 * field, hidden until the field takes the focus. An event filter on the field moves it, shows and
 * hides it, and reparents it when the field moves to another parent. follow places it kMargin
 * pixels outside the field on every side, stacked just under the field.
 */
#include "gui/widgets/highlightframe.h"

#include <QEvent>

namespace {
constexpr int kMargin = 3;
}

HighlightFrame* HighlightFrame::attach(QWidget* field, const QString& name)
{
    return new HighlightFrame(field, name);
}

// Parented to the field's parent so it can reach beyond the field's rectangle; mouse-transparent
// so clicks on the margin reach what is below.
HighlightFrame::HighlightFrame(QWidget* field, const QString& name) : QFrame(field->parentWidget()), m_field(field)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    field->installEventFilter(this);
    follow();
}

void HighlightFrame::follow()
{
    // Example: a field at (10,20) sized 100x24 gives a frame at (7,17) sized 106x30.
    setGeometry(m_field->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    stackUnder(m_field);
}

bool HighlightFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::FocusIn:
            follow();
            show();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            follow();
            break;
        case QEvent::ParentChange:
            // A layout on another widget takes the field over: the frame goes along, behind it.
            if (m_field->parentWidget() && m_field->parentWidget() != parentWidget()) {
                setParent(m_field->parentWidget());
                follow();
                // Shown after a reparent only if the field has the focus at that moment.
                setVisible(m_field->hasFocus());
            }
            break;
        default:
            break;
        }
    }
    // Every event still reaches the field; the filter only observes.
    return QFrame::eventFilter(watched, event);
}
