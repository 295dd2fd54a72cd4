#pragma once

#include "core/store/record.h"

#include <QList>
#include <QString>

// The criteria search of the search screens. Each criterion is a text as typed (not trimmed) and
// the record field it is looked for in. A criterion is given when its trimmed text is not empty,
// and only given criteria are tested: a record is listed when every given criterion occurs in it
// (as typed, spaces included). With no criterion given every record is listed.
class CriteriaSearch
{
public:
    struct Criterion
    {
        QString text;
        int field;
    };

    CriteriaSearch(const RecordLayout& layout, const QList<Criterion>& criteria);

    // How many criteria are given (the screen keeps it in lblConta).
    int givenCount() const { return m_given; }
    // `bytes` points at one whole record of the layout.
    bool accepts(const char* bytes) const;

    // True when `criterion`, as typed, occurs in `fieldText` with A-Z and a-z taken as equal.
    // An empty criterion never occurs.
    static bool occurs(const QString& criterion, const QString& fieldText);

private:
    struct Folded
    {
        QByteArray capitals; // in the code page, a-z turned into A-Z; empty when the code page lacks a character
        FieldSpec field;
    };
    QList<Folded> m_criteria;
    int m_given = 0;
};
