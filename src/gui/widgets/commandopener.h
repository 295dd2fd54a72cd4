#pragma once

#include <QAbstractButton>

#include <functional>
#include <utility>

// A toolbar command that opens a screen handed in from the wiring place. The command stays out of the
// toolbar until it has an opener; a click first lets the owner settle the field being edited, then runs
// the opener with the owner.
template <typename Owner> class CommandOpener
{
public:
    using Opener = std::function<void(Owner* owner)>;

    void attach(QAbstractButton* command, Owner* owner, std::function<void()> settle)
    {
        m_command = command;
        QObject::connect(command, &QAbstractButton::clicked, owner, [this, owner, settle = std::move(settle)] {
            settle();
            if (m_opener)
                m_opener(owner);
        });
        m_command->setVisible(bool(m_opener));
    }

    void set(Opener opener)
    {
        m_opener = std::move(opener);
        if (m_command)
            m_command->setVisible(bool(m_opener));
    }

private:
    QAbstractButton* m_command = nullptr;
    Opener m_opener;
};
