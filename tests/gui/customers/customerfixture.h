/*
 * Gives each customer test a TestFolder as its program folder, on top of the TestSeams recorders,
 * plus helpers to build TRecCliente records and to write and read Contatti.pro. The archive is a
 * plain run of fixed-size records, so positions map straight to byte offsets.
 */
#pragma once

#include "core/store/records.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/platform/tmisc.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QList>
#include <QStringList>

#include <initializer_list>
#include <utility>

// A program folder of its own, with every message, question, opened link and dialog recorded.
struct CustomerFixture : TestSeams
{
    using Shown = ::Shown;

    // Fields left out keep TRecCliente's defaults. The recontact flag is always set explicitly,
    // false unless asked.
    static TRecCliente customer(std::initializer_list<std::pair<TRecCliente::Field, QString>> fields,
                                bool recontact = false)
    {
        TRecCliente record;
        for (const auto& [field, text] : fields)
            record.setText(field, text);
        record.setYesNo(TRecCliente::Ricontatta, recontact);
        return record;
    }

    // Record bytes are concatenated in list order, so list index i becomes archive position i+1.
    // An empty list writes an empty file.
    void writeArchive(const QList<TRecCliente>& customers) const
    {
        QByteArray bytes;
        for (const TRecCliente& record : customers)
            bytes += record.bytes();
        folder.write(QStringLiteral("Contatti.pro"), bytes);
    }

    QByteArray archive() const { return folder.read(QStringLiteral("Contatti.pro")); }

    // Record `position` (1-based) of the customer archive.
    TRecCliente stored(int position) const
    {
        // Example: position 3 reads Size bytes from offset 2*Size. A position past the end gives a
        // short or empty byte array.
        return TRecCliente(archive().mid((position - 1) * TRecCliente::Size, TRecCliente::Size));
    }

    TestFolder folder;
};
