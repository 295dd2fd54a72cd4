#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class LinkLabel;
class Picture;

// Information about Brisella, with a link that writes an e-mail to the vendor.
class TfrmInfo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmInfo(QWidget* parent = nullptr);

    // The mail link handed to the desktop.
    static QString mailCommand();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Picture* imgLogo;
    Picture* imgDitta;
    Picture* imgLavatrice;
    QLabel* lblTitolo;
    LinkLabel* lnkWeb;
    Picture* imgEmail;
    QPushButton* btnChiudi;
};
