/*
 * Links a stored note to the print window. The constructor copies the note into a member, and
 * sheet() turns it into the two-copy report using whatever company logo is current when it is
 * called.
 */
#include "gui/notes/notesheetwindow.h"

#include "core/report/companylogo.h"

NoteSheetWindow::NoteSheetWindow(const NoteSheetData& note, const QString& objectName, const QString& caption,
                                 const QString& picture, const QString& title, const QString& instruction,
                                 const QString& mainButtonText, QWidget* parent)
    : PrintWindow(objectName, caption, picture, title, instruction, mainButtonText, parent), m_note(note)
{
}

Report NoteSheetWindow::sheet() const
{
    return NoteSheet::report(m_note, CompanyLogo::current());
}
