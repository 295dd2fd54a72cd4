#pragma once

#include "core/report/pagesource.h"

#include <QDialog>

class QLabel;
class QScrollArea;
class ReportPageView;

// The print preview: the report's pages as rendered images one below the other (a page is built only when
// it comes into view), with a toolbar to print,
// zoom in and out, fit the page to the window, switch to full screen and close. No page setup, export or
// editing.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    ReportPreview(const PageSource& pages, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // Shows the report in a modal preview (through Dialogs::exec) and returns when it is closed.
    static void run(QWidget* parent, const PageSource& pages, const QString& caption = QStringLiteral(" Anteprima"));

    double zoom() const; // 1.0 = real size
    void setZoom(double zoom);

public slots:
    void zoomIn();
    void zoomOut();
    void fitPage();
    void toggleFullScreen();
    void printPages();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double fittingZoom() const;
    QWidget* createToolBar();
    void updateZoomLabel();

    PageSource m_pages;
    QScrollArea* m_scroll = nullptr;
    ReportPageView* m_view = nullptr;
    QLabel* m_zoomLabel = nullptr;
    bool m_shownBefore = false;
};
