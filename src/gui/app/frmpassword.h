#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class PictureButton;

// The login screen: the program's first window, shown with an empty password field each time. The right
// password leads to the main menu.
class TfrmPassword : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget* parent = nullptr);

signals:
    // The right password was given; the wiring place shows the main menu in place of the login.
    void loggedIn();
    // "Cambia password": the wiring place shows the change-password screen in place of the login.
    void changePasswordAsked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lblRigo05;
    QLineEdit* txtPassword;
    PictureButton* cmdOK;
    PictureButton* cmdEsci;
    QPushButton* btnCambiaPassword;

    void updateOK();
    void checkPassword();
};
