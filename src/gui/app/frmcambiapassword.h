#pragma once

#include <QWidget>

class QLineEdit;
class PictureButton;
class TfrmPassword;

// Replaces the access password; gives way to the login screen when it closes.
class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmCambiaPassword(TfrmPassword* login, QWidget* parent = nullptr);

    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    PictureButton* cmdOK;
    PictureButton* cmdEsci;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateOK();
    void changePassword();
    void returnToLogin();

    TfrmPassword* m_login;
};
