#pragma once

#include "gui/shared/summarylistscreen.h"

// The ready list: the notes of the editor's year that are ready and not yet collected, oldest first, with
// how long each has waited, its customer, its total and whether it is still to be paid. A double-click
// hands the note, with its position, to the editor.
class TfrmPronte : public SummaryListScreen
{
    Q_OBJECT

public:
    TfrmPronte(const QString& noteArchivePath, QWidget* parent = nullptr);

    static const QString kPrintTitle;
    // "Note pronte e non ancora ritirate: 3."
    static QString countLine(qsizetype notes);
};
