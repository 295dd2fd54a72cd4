#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QToolButton;

// " Impostazione logo Ditta": loads, removes or restores the laundry's logo and stores it as Logo.bmp.
class TfrmLogo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmLogo(QWidget* parent = nullptr);

    // Opens the window modally (the notes menu's "Imposta logo Ditta").
    static void open(QWidget* parent);

    QImage picture() const { return m_picture; }

private:
    QLabel* imgLogo = nullptr;
    QPushButton* btnSfoglia = nullptr;
    QToolButton* btnCancLogo = nullptr;
    QToolButton* imgEuro = nullptr;
    QPushButton* btnApplica = nullptr;
    QPushButton* btnAnnulla = nullptr;

    void showPicture(const QImage& picture);
    void browse();
    void apply();

    QImage m_picture;
};
