#pragma once

#include "gui/reports/notelistscreen.h"

// The accounts still open: one line per note of the year not yet paid, sorted. A double-click puts the
// note on the note editor.
class TfrmDaSaldare : public NoteListScreen
{
    Q_OBJECT

public:
    explicit TfrmDaSaldare(const QString& archivePath, QWidget* parent = nullptr);
};
