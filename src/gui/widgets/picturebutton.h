#pragma once

#include <QToolButton>

// A clickable picture with a hand cursor: the screens' command buttons (cmdSalva, cmdEsci, ...).
class PictureButton : public QToolButton
{
    Q_OBJECT
public:
    // `icon` is a resource path such as ":/icons/save.svg"; `caption` is shown under the picture
    // when not empty.
    PictureButton(const QString& objectName, const QString& icon, const QString& caption, QWidget* parent,
                  int iconSize = 32);
};
