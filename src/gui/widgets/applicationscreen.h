#pragma once

#include <QWidget>

// A screen that lives for the whole run and is shown in place of another (the customer card, the price-list
// card, the notes menu, the note editor, the income screens, the change of password). Closing it by its own
// command or the window's close button hides it and says so (closed()); the wiring place decides what shows
// in its place.
class ApplicationScreen : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The wiring place's choice: each time this screen closes, `next` is shown in its place.
    void giveWayTo(QWidget* next);

signals:
    // The screen was closed and is about to hide.
    void closed();

protected:
    // Says closed(), then hides: whatever the connection showed is already on screen.
    void closeEvent(QCloseEvent* event) override;
};
