#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class LinkLabel;
class Picture;

// The product screen: the product logo and the vendor's web site.
class TfrmSplash : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSplash(QWidget* parent = nullptr);

private:
    Picture* imgLogo;
    Picture* imgTitolo;
    QLabel* lblProdotto;
    LinkLabel* lnkWeb;
    Picture* imgWeb;
    QPushButton* btnChiudi;
};
