#pragma once

#include <QDialog>

struct GeneralGuide;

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
    // The general guide: its paragraphs are the text, and each application's come under its own heading.
    void setGeneralGuide(const GeneralGuide& guide);
    QString guideText() const { return m_text; }

private:
    QLabel* lblTitolo;
    QTextEdit* txtGuida;
    LinkLabel* lnkWeb;
    Picture* imgPDF;
    QPushButton* btnChiudi;

    void openUserGuide();
    static QString paragraphsHtml(const QStringList& paragraphs);

    QString m_text;
};
