#pragma once

#include <QString>

class QLayout;
class QLineEdit;
class QWidget;
class Picture;

// Pieces shared by the login and change-password screens.

// A masked password field: at most 255 characters, each of code below 256 (the stored form keeps one
// byte per character, so any other character could never be matched again), with its highlight frame.
QLineEdit* makePasswordField(const QString& name, const QString& frameName, QWidget* parent);

// The layout of the two password screens: the picture beside the fields, the buttons along the bottom
// (`leftButton`, if any, on the left; OK and the exit button on the right).
void layoutPasswordScreen(QWidget* screen, Picture* picture, QLayout* fields, QWidget* leftButton, QWidget* ok,
                          QWidget* exit);
