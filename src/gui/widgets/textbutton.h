#pragma once

#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

// A push button showing `text`, with `name` as its objectName, at least `minimumSize` large.
QPushButton* makeTextButton(const QString& name, const QString& text, QWidget* parent,
                            const QSize& minimumSize = QSize(110, 0));
