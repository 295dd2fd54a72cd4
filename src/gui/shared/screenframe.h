#pragma once

#include <QDialog>
#include <QWidget>

// What the shared dialogs (lists, exports, attachments) have in common: a fixed window in the middle
// of the screen without title-bar buttons, closed through its own buttons or Esc, under a painted
// heading strip.
class SharedDialog : public QDialog
{
    Q_OBJECT

public:
    // `objectName` is the screen's class name (e.g. "TfrmTrovaClienti"); `caption` the window title.
    SharedDialog(const QString& objectName, const QString& caption, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    // Enter works on the focused control only, never on the window as a whole.
    void keyPressEvent(QKeyEvent* event) override;
};

// The heading strip of a shared dialog: the caption on a blue band with a small emblem, painted.
class ScreenBanner : public QWidget
{
    Q_OBJECT

public:
    ScreenBanner(const QString& text, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
