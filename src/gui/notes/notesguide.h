#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The guide of the notes application, shown by the notes menu and the note editor and included in the
// general guide.
namespace NotesGuide {

QString title();
QStringList paragraphs();

// Adds the paragraphs to the general guide.
void contribute();

// Opens the guide window over `parent`.
void show(QWidget* parent);

} // namespace NotesGuide
