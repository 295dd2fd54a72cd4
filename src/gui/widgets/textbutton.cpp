/*
 * Builds a push button owned by `parent` and sets its object name and minimum size before
 * returning it.
 */
#include "gui/widgets/textbutton.h"

#include <QPushButton>

QPushButton* makeTextButton(const QString& name, const QString& text, QWidget* parent, const QSize& minimumSize)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumSize(minimumSize);
    return button;
}
