#pragma once

#include "core/checks/checks.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class Picture;

// The common shape of the four identifier check screens: a prompt, one input field, "Controlla" and
// "Chiudi". "Controlla" shows the check's verdict; the screen closes after it unless the verdict asks
// the user to correct the input.
class CheckDialog : public QDialog
{
    Q_OBJECT

public:
    // How the input field treats typing.
    enum class Typing {
        Free,             // every key
        Normalised,       // after each keystroke the text is trimmed and upper-cased
        Digits,           // keys other than digits are discarded
        NormalisedDigits, // both
    };

    struct Setup
    {
        QString screenName; // "TfrmCodFisc"
        QString caption;    // window title, with its leading space
        QString prompt;     // lblTitolo
        QString fieldName;  // "txtCodFisc"
        int maxLength;
        Typing typing;
        QString picture; // resource of imgLogo
        std::function<Checks::Verdict(const QString&)> check;
    };

    // Puts a text handed over by the caller into the input field, trimmed. A text longer than the
    // field's maximum is kept whole, so that the check judges what the caller holds.
    void setInput(const QString& text);

    // Runs `dialog` modally with `text` in its input field.
    static void run(CheckDialog& dialog, const QString& text);

protected:
    QLabel* lblTitolo;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;
    Picture* imgLogo;

    CheckDialog(QWidget* parent, Setup setup);
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void applyTyping(Typing typing);
    void controlla();

    Setup m_setup;
    QLineEdit* m_field;
};

// A check screen class `Screen` with its `open(parent, text)`: builds the screen, puts the text
// (trimmed) into its input field, runs it modally and destroys it when it closes.
template <class Screen> class CheckScreen : public CheckDialog
{
public:
    static void open(QWidget* parent, const QString& text)
    {
        Screen dialog(parent);
        run(dialog, text);
    }

protected:
    using CheckDialog::CheckDialog;
};
