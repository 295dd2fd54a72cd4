#pragma once

#include "gui/reports/notelistscreen.h"

// The accounts open past their pick-up date: one line per note of the year not yet paid whose pick-up
// date is today or earlier, sorted. A double-click puts the note on the note editor. An unpaid note whose
// pick-up date cannot be read is left out and named to the user.
class TfrmScadutiNonSaldati : public NoteListScreen
{
    Q_OBJECT

public:
    explicit TfrmScadutiNonSaldati(const QString& archivePath, QWidget* parent = nullptr);
};
