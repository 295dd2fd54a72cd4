#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// A masked password field: at most 255 characters, each of code below 256 (the stored form keeps one
// byte per character, so any other character could never be matched again), with its highlight frame.
QLineEdit* makePasswordField(const QString& name, const QString& frameName, QWidget* parent);

// Places a fixed-size screen in the middle of the screen it is on.
void centreOnScreen(QWidget* window);
