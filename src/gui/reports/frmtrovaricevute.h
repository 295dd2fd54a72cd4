#pragma once

#include "gui/reports/notelistscreen.h"

// The note search: up to ten criteria (number, issue date, four customer lines, four services), then one
// line per note of the year that matches every criterion given, in archive order. A double-click hands the
// note back when the note editor opened the search (lblMemory "ricevute").
class TfrmTrovaRicevute : public NoteListScreen
{
    Q_OBJECT

public:
    explicit TfrmTrovaRicevute(const QString& archivePath, QWidget* parent = nullptr);

protected:
    bool handsBack() const override;
};
