#pragma once

#include "core/report/notesheet.h"
#include "gui/platform/dialogs.h"
#include "gui/print/printwindow.h"

// A print window for the note shown in the note editor: it keeps the note as it was handed over and builds
// the sheet, with the logo read from Logo.bmp at that moment, when the user confirms.
class NoteSheetWindow : public PrintWindow
{
    Q_OBJECT

protected:
    NoteSheetWindow(const NoteSheetData& note, const QString& objectName, const QString& caption,
                    const QString& picture, const QString& title, const QString& instruction,
                    const QString& mainButtonText, QWidget* parent);

    // The filled two-copy sheet.
    Report sheet() const;

    // Creates the window for one use and shows it modally over `parent`.
    template <typename Window> static void runFor(QWidget* parent, const NoteSheetData& note)
    {
        Window window(note, parent);
        Dialogs::exec(&window);
    }

private:
    NoteSheetData m_note;
};
