#pragma once

#include "gui/shared/guide.h"

#include <QString>
#include <QStringList>

class QWidget;

// The guide of the notes application, shown by the notes menu and the note editor and included in the
// general guide.
namespace NotesGuide {

QString title();
QStringList paragraphs();

// The section of the general guide: the title and the paragraphs.
GuideSection section();

// Opens the guide window over `parent`.
void show(QWidget* parent);

} // namespace NotesGuide
