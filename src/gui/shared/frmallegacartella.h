#pragma once

#include "gui/shared/caller.h"
#include "gui/shared/screenframe.h"

#include <QString>

#include <array>
#include <optional>

class Picture;
class QLabel;
class QLineEdit;
class QPushButton;

// The three attachment slots of a card (customer or price-list item): each a file name (bare, in
// the attachments folder; empty for no file) and a description. The cards keep them in their hidden
// labels lblFile01..03 and lblDesc01..03.
struct AttachmentSlots
{
    static constexpr int kCount = 3;
    std::array<QString, kCount> files;
    std::array<QString, kCount> descriptions;
};

// The attachment screen " Allega file": three slots, each with Sfoglia (copies the chosen file into
// the attachments folder), Apri (opens the attached file) and a remove picture; Applica e chiudi
// hands the slots back to the card (which writes them into its own labels), Annulla leaves the card as it was.
class TfrmAllegaCartella : public SharedDialog
{
    Q_OBJECT

public:
    explicit TfrmAllegaCartella(QWidget* parent = nullptr);

    // Opens the screen for a card (the customer card or the price-list card) with its slots; the slots as
    // the user left them when applied, nothing when cancelled.
    static std::optional<AttachmentSlots> edit(QWidget* parent, Caller caller, const AttachmentSlots& current);

    // The texts go into the fields trimmed, and come back trimmed.
    void setAttachments(const AttachmentSlots& attachments);
    AttachmentSlots attachments() const;

    // Slot n (0-based) actions.
    void browse(int slot);
    void open(int slot) const;
    void remove(int slot);

private:
    QLabel* lblMemory;
    QLineEdit* txtFile01;
    QPushButton* btnSfoglia01;
    QPushButton* btnApri01;
    Picture* imgCancella01;
    QLineEdit* txtDesc01;
    QLineEdit* txtFile02;
    QPushButton* btnSfoglia02;
    QPushButton* btnApri02;
    Picture* imgCancella02;
    QLineEdit* txtDesc02;
    QLineEdit* txtFile03;
    QPushButton* btnSfoglia03;
    QPushButton* btnApri03;
    Picture* imgCancella03;
    QLineEdit* txtDesc03;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;

    struct SlotControls
    {
        QLineEdit* file;
        QPushButton* browse;
        QPushButton* open;
        Picture* remove;
        QLineEdit* description;
    };
    SlotControls buildSlot(int slot);
    void apply();

    std::array<SlotControls, AttachmentSlots::kCount> m_slots{};
};
