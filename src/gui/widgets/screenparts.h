#pragma once

#include "gui/platform/titlebar.h"

#include <QString>

#include <functional>

class QHBoxLayout;
class QPainter;
class QRect;
class QPushButton;
class QDialog;
class QWidget;
class LinkLabel;
class Picture;

// Pieces shared by the screens: placing a window, its close button, the menus' wash, link rows.

// Places a fixed-size screen in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// The "Chiudi" button `btnChiudi` that closes a dialog.
QPushButton* makeCloseButton(QDialog* dialog);

// The light blue wash behind the menus' pictures, from top to bottom of `area`.
void paintMenuBackground(QPainter& painter, const QRect& area);

// The guide and exit pictures in the bottom right corner of a menu-like screen.
QHBoxLayout* makeGuideExitRow(Picture* guide, Picture* exit);

// A link text with its picture in front; both run `open` when clicked.
QHBoxLayout* makeLinkRow(Picture* picture, LinkLabel* link, const std::function<void()>& open);
