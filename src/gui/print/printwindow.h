#pragma once

#include <QDialog>

#include <QSize>

class QHBoxLayout;
class QPushButton;

// The least size of the print windows' buttons.
constexpr QSize kPrintWindowButtonSize(120, 30);

// A tinted panel with a picture, a bold title and a short instruction: the heading of the small print windows.
QWidget* createTitleBanner(const QString& picture, const QString& title, const QString& instruction, QWidget* parent);

// The small window in front of a print or preview: a title and a short instruction drawn as a banner, and the
// buttons btnAnnulla ("Annulla") and btnStampa (the window's main action). Fixed size, no title-bar buttons,
// centred on its opener. btnStampa runs perform(), then closes the window.
class PrintWindow : public QDialog
{
    Q_OBJECT

public:
    // `picture` is an SVG resource shown beside the title.
    PrintWindow(const QString& objectName, const QString& caption, const QString& picture, const QString& title,
                const QString& instruction, const QString& mainButtonText, QWidget* parent);

protected:
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnStampa = nullptr;

    virtual void perform() = 0;
    // A further button of the window, before btnAnnulla; the window grows to fit it.
    QPushButton* addButton(const QString& name, const QString& text);

private:
    void onStampa();
    void fitSize();

    QHBoxLayout* m_buttons = nullptr;
};
