/*
 * Builds the fixed-size product dialog: the logo beside the title picture and product text, a web
 * link row, and a Chiudi button along the bottom. Clicking the web picture or the link opens the
 * vendor's site through TMisc::Open.
 */
#include "gui/app/frmsplash.h"

#include "gui/app/vendor.h"
#include "gui/platform/tmisc.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/screenparts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    setWindowTitle(QStringLiteral(" Brisella - Copyright \u00A9 %1").arg(Vendor::name()));

    imgLogo = new Picture(QStringLiteral("imgLogo"), QStringLiteral(":/app/logo.svg"), QSize(150, 150), this);
    imgTitolo = new Picture(QStringLiteral("imgTitolo"), QStringLiteral(":/app/title.svg"), QSize(288, 72), this);
    const QString version = QCoreApplication::applicationVersion();
    lblProdotto = new QLabel(
        QStringLiteral("Gestione di lavanderie e tintorie<br>%1<br>"
                       "Copyright \u00A9 %2.<br>Tutti i diritti riservati.")
            .arg(version.isEmpty() ? QString() : QStringLiteral("Versione %1<br>").arg(version), Vendor::name()),
        this);
    lblProdotto->setObjectName(QStringLiteral("lblProdotto"));
    imgWeb = new Picture(QStringLiteral("imgWeb"), QStringLiteral(":/app/web.svg"), QSize(28, 28), this);
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), Vendor::webSite(), this);
    btnChiudi = makeCloseButton(this);

    auto* text = new QVBoxLayout;
    text->addWidget(imgTitolo);
    text->addWidget(lblProdotto);
    text->addStretch();
    text->addLayout(makeLinkRow(imgWeb, lnkWeb, [] { TMisc::Open(Vendor::webSite()); }));

    auto* top = new QHBoxLayout;
    top->setSpacing(24);
    // AlignTop keeps the logo at the top while the text column takes the height it needs.
    top->addWidget(imgLogo, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto* close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 16);
    layout->addLayout(top);
    layout->addLayout(close);
    setFixedSize(580, 300);
}
