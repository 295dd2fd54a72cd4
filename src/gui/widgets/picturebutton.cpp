#include "gui/widgets/picturebutton.h"

#include <QIcon>

PictureButton::PictureButton(const QString& objectName, const QString& icon, const QString& caption, QWidget* parent,
                             int iconSize)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setIcon(QIcon(icon));
    setIconSize(QSize(iconSize, iconSize));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    if (!caption.isEmpty()) {
        setText(caption);
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}
