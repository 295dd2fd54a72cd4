#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class HighlightFrame;

// " Impostazione inizio numerazione documenti": the number that the first note of an empty yearly
// archive receives, kept in the settings file. The note editor opens it with lblMemory "ricevute".
class TfrmNumerazione : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmNumerazione(QWidget* parent);

    static const QString kFromNoteEditor; // "ricevute"

    QLabel* lblMemory = nullptr;
    QGroupBox* grpNumerazione = nullptr;
    QLineEdit* txtInizio = nullptr;
    HighlightFrame* effInizio = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnApplica = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void normaliseStart();
    void apply();
};
