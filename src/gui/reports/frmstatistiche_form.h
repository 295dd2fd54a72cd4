#pragma once

#include <QList>

class ChartStats;
class Picture;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The statistics screen's controls and their layout (TfrmStatistiche derives from it).
struct TfrmStatisticheForm
{
    // Builds every control onto `screen` and lays them out.
    void setupForm(QWidget* screen);

    // Year panel.
    QWidget* panAvvio = nullptr;
    QLineEdit* txtAnno = nullptr;
    QLabel* lblApri = nullptr;
    QPushButton* btnApri = nullptr;
    Picture* imgGuida = nullptr;
    Picture* imgEsci = nullptr;
    QLabel* lblFile = nullptr;
    // memGennaio .. memDicembre: the twelve month sums, as text.
    QList<QLabel*> memMesi;

    // Chart panel.
    QWidget* panContainer = nullptr;
    QLabel* lblTitolo = nullptr;
    QLabel* lblRigo04 = nullptr;
    QLabel* lblRigo05 = nullptr;
    ChartStats* chartStats = nullptr; // objectName "ChartStats"
    QPushButton* btnTorta = nullptr;
    QPushButton* btnBarre = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnEsci = nullptr;
    Picture* cmdGuida = nullptr;
    QLabel* panInfo = nullptr;

private:
    QWidget* buildYearPanel(QWidget* screen);
    QWidget* buildChartPanel(QWidget* screen);
};
