#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;
class LinkLabel;
class Picture;

// The guide window: a title and paragraphs of help, and a link to the user guide document.
class TfrmGuida : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmGuida(QWidget* parent = nullptr);

    // The text's paragraphs are separated by "\r\n\r\n".
    void setGuide(const QString& title, const QString& text);
    QString guideText() const { return m_text; }

    QLabel* lblTitolo;
    QTextEdit* txtGuida;
    LinkLabel* lnkWeb;
    Picture* imgPDF;
    QPushButton* btnChiudi;

private:
    void openUserGuide();
    QString m_text;
};
