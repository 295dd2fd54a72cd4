#pragma once

#include <QString>

#include <functional>

class QHBoxLayout;
class QPainter;
class QRect;
class QLayout;
class QLineEdit;
class QPushButton;
class QDialog;
class QWidget;
class LinkLabel;
class Picture;

// Pieces shared by the shell's screens.

// A masked password field: at most 255 characters, each of code below 256 (the stored form keeps one
// byte per character, so any other character could never be matched again), with its highlight frame.
QLineEdit* makePasswordField(const QString& name, const QString& frameName, QWidget* parent);

// The layout of the two password screens: the picture beside the fields, the buttons along the bottom
// (`leftButton`, if any, on the left; OK and the exit button on the right).
void layoutPasswordScreen(QWidget* screen, Picture* picture, QLayout* fields, QWidget* leftButton, QWidget* ok,
                          QWidget* exit);

// Places a fixed-size screen in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// The "Chiudi" button `btnChiudi` that closes a dialog.
QPushButton* makeCloseButton(QDialog* dialog);

// The light blue wash behind the menus' pictures, from top to bottom of `area`.
void paintMenuBackground(QPainter& painter, const QRect& area);

// A link text with its picture in front; both run `open` when clicked.
QHBoxLayout* makeLinkRow(Picture* picture, LinkLabel* link, const std::function<void()>& open);
