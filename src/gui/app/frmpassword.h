#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class PictureButton;

// The login screen: the program's first window. The right password opens the main menu.
class TfrmPassword : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    // The change-password screen reached from here (created after this one).
    void setChangePasswordScreen(QWidget* screen);

    QLabel* lblRigo05;
    QLineEdit* txtPassword;
    PictureButton* cmdOK;
    PictureButton* cmdEsci;
    QPushButton* btnCambiaPassword;

signals:
    // The right password was given and the main menu is shown.
    void loggedIn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateOK();
    void checkPassword();
    void openChangePassword();

    QWidget* m_changePassword = nullptr;
};
