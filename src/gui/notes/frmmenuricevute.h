#pragma once

#include <QWidget>

class LinkLabel;
class Picture;
class QLabel;
class QLineEdit;
class QPushButton;
class TfrmRicevute;

// The notes menu: chooses the year whose notes the note editor works on and hands over to it.
// When it closes, lblMemory says where to go: "avvio" (the main menu) or "ricevute" (the note editor).
class TfrmMenuRicevute : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMenuRicevute(QWidget* parent = nullptr);

    // The note editor that "Apri" hands the chosen year to.
    void setNoteEditor(TfrmRicevute* editor) { m_editor = editor; }

    static const QString kToMainMenu;   // "avvio"
    static const QString kToNoteEditor; // "ricevute"

    QLabel* intAnnoPreventivi = nullptr;
    QLabel* titAnnoPreventivi = nullptr;
    QLineEdit* txtAnnoPreventivi = nullptr;
    QPushButton* btnApriPreventivi = nullptr;
    QLabel* lblInfo = nullptr;
    LinkLabel* lnkWeb = nullptr;
    Picture* imgEmail = nullptr;
    Picture* imgGuida = nullptr;
    Picture* imgEsci = nullptr;
    QLabel* lblMemory = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildYearBox();
    void openYear();
    void openLogo();

    TfrmRicevute* m_editor = nullptr;
};
