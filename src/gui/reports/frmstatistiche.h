#pragma once

#include <QList>
#include <QWidget>

class ChartStats;
class Picture;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusHints;

// The income statistics: the year's note totals month by month, rounded to the euro, as a 3-D bar or pie
// chart that can be printed. It lives for the whole run and returns to the main menu when closed.
class TfrmStatistiche : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmStatistiche(QWidget* parent = nullptr);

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

    // btnApri: reads the year's notes and shows the chart.
    void openYear();
    // btnStampa: asks, takes the number of copies, shows the printer dialog and prints.
    void print();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls and their layout (frmstatisticheform.cpp).
    void buildForm();
    QWidget* buildYearPanel();
    QWidget* buildChartPanel();
    void addHints();

    StatusHints* m_hints = nullptr;
};
