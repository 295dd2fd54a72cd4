#pragma once

#include "gui/shared/guide.h"

#include <QString>
#include <QStringList>

class QWidget;

// The guide of the counter: the states of a note, telling the customer, the message template and the
// ready list. A section of the general guide, right after the notes.
namespace CounterGuide {

QString title();
QStringList paragraphs();

// The section of the general guide, right after the notes' own.
GuideSection section();

// Opens the guide window over `parent`.
void show(QWidget* parent);

} // namespace CounterGuide
