#pragma once

#include <QWidget>

#include <array>

class Picture;

// The main menu: a maximised window of pictures leading to the three applications, the information,
// guide and product screens, the vendor's site, and the end of the program. By keyboard, Tab and the
// arrows move between the applications and the commands, Enter or Space opens.
class TfrmAvvio : public QWidget
{
    Q_OBJECT

public:
    // The three applications the menu leads to.
    enum class Application { Anagrafica, Listino, Note };

    explicit TfrmAvvio(QWidget* parent = nullptr);

    // The wiring place hands in each application's screen (TfrmClienti, TfrmServizi, TfrmMenuRicevute); the
    // menu shows the pictures of the applications it has a screen for.
    void setApplicationScreen(Application application, QWidget* screen);
    QWidget* applicationScreen(Application application) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Picture* imgIcona;
    Picture* imgTitolo;
    Picture* imgSottotitolo;
    Picture* imgAnagrafica;
    Picture* btnAnagrafica;
    Picture* appAnagrafica;
    Picture* imgListino;
    Picture* btnListino;
    Picture* appListino;
    Picture* imgNote;
    Picture* btnNote;
    Picture* appNote;
    Picture* imgInfo;
    Picture* imgGuida;
    Picture* imgCopyright;
    Picture* imgSito;
    Picture* imgEsci;

    // The three pictures of an application sit in one box, shown only when the menu has its screen.
    struct ApplicationEntry
    {
        QWidget* box = nullptr;
        QWidget* screen = nullptr;
    };

    QWidget* makeApplication(Application application, const QString& name, Picture** icon, Picture** button,
                             Picture** caption);
    Picture* makeCommand(const QString& name, const QString& resource);
    // The keyboard's stops: the icons of the applications shown, and the commands along the bottom.
    QList<Picture*> applicationStops() const;
    QList<Picture*> commandPictures() const;
    Picture* nearestAcross(const Picture* from, const QList<Picture*>& row) const;
    void showAvailableApplications();
    void openApplication(Application application);
    void openInfo();
    void openGuide();
    void openSplash();

    std::array<ApplicationEntry, 3> m_applications{};
};
