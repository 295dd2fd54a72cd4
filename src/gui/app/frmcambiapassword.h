#pragma once

#include "gui/widgets/applicationscreen.h"

class QLineEdit;
class PictureButton;

// Replaces the access password; says when it closes (the wiring place shows the login screen again).
class TfrmCambiaPassword : public ApplicationScreen
{
    Q_OBJECT

public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    PictureButton* cmdOK;
    PictureButton* cmdEsci;

    void updateOK();
    void changePassword();
};
