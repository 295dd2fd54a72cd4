/*
 * A flat tool button showing an SVG icon at iconSize square, with a hand cursor and no focus. A
 * caption, when given, sits under the icon; otherwise only the icon shows.
 */
#include "gui/widgets/picturebutton.h"

#include "gui/widgets/svgpictures.h"

PictureButton::PictureButton(const QString& objectName, const QString& icon, const QString& caption, QWidget* parent,
                             int iconSize)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setIcon(SvgPictures::icon(icon, {iconSize}));
    setIconSize(QSize(iconSize, iconSize));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    // No focus, so a click leaves the focus in the field being edited; CommandKeys::makeTabStops
    // raises it to TabFocus.
    setFocusPolicy(Qt::NoFocus);
    if (!caption.isEmpty()) {
        setText(caption);
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}
