#pragma once

#include "gui/widgets/applicationscreen.h"

#include <QWidget>

class LinkLabel;
class Picture;
class QLabel;
class QLineEdit;
class QPushButton;
class TfrmRicevute;

// The notes menu: chooses the year whose notes the note editor works on and hands over to it, and leads
// to the income statistics and the income summary. When it closes, lblMemory says where to go: "ricevute"
// (the note editor), "statistiche" or "rieplavoro", each handed in by the wiring place; with "avvio" it is
// done (closed()) and the wiring place shows the main menu.
class TfrmMenuRicevute : public ApplicationScreen
{
    Q_OBJECT

public:
    explicit TfrmMenuRicevute(QWidget* parent = nullptr);

    // The note editor that "Apri" hands the chosen year to.
    void setNoteEditor(TfrmRicevute* editor) { m_editor = editor; }
    // The screens that the statistics and income summary links lead to; a link without its screen stays
    // hidden.
    void setStatisticsScreen(QWidget* screen) { m_statistics = screen; }
    void setIncomeSummaryScreen(QWidget* screen) { m_incomeSummary = screen; }

    static const QString kToMainMenu;      // "avvio"
    static const QString kToNoteEditor;    // "ricevute"
    static const QString kToStatistics;    // "statistiche"
    static const QString kToIncomeSummary; // "rieplavoro"

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* intAnnoPreventivi = nullptr;
    QLabel* titAnnoPreventivi = nullptr;
    QLineEdit* txtAnnoPreventivi = nullptr;
    QPushButton* btnApriPreventivi = nullptr;
    QLabel* lblInfo = nullptr;
    LinkLabel* lnkStatistiche = nullptr;
    Picture* imgStatistiche = nullptr;
    LinkLabel* lnkRiepIncassi = nullptr;
    Picture* imgRiepIncassi = nullptr;
    LinkLabel* lnkWeb = nullptr;
    Picture* imgEmail = nullptr;
    Picture* imgGuida = nullptr;
    Picture* imgEsci = nullptr;
    QLabel* lblMemory = nullptr;

    QWidget* buildYearBox();
    QLayout* buildLinks();
    void showAvailableLinks();
    void openYear();
    void openLogo();
    void closeTowards(const QString& memory);
    // The screen that lblMemory leads to; the main menu when it is not set.
    QWidget* nextScreen() const;

    TfrmRicevute* m_editor = nullptr;
    QWidget* m_statistics = nullptr;
    QWidget* m_incomeSummary = nullptr;
};
