#pragma once

#include "gui/shared/caller.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class HighlightFrame;

// " Impostazione inizio numerazione documenti": the number that the first note of an empty yearly
// archive receives, kept in the settings file. It acts for the note editor only (its caller's marker
// "ricevute" in lblMemory).
class TfrmNumerazione : public QDialog
{
    Q_OBJECT

public:
    TfrmNumerazione(Caller caller, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblMemory = nullptr;
    QGroupBox* grpNumerazione = nullptr;
    QLineEdit* txtInizio = nullptr;
    HighlightFrame* effInizio = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnApplica = nullptr;

    void normaliseStart();
    void apply();
};
