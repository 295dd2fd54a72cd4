#pragma once

#include <libpq-fe.h>

#include <QString>

// PostgreSQL's client library, libpq, loaded when the central archive is first used rather than at every start:
// it brings Kerberos, LDAP and two TLS libraries with it, which cost a shop working on its own files a noticeable
// part of the program's start-up. Only PgConnection calls it, through the functions below (libpq's own names);
// this header stays inside the store.
#define BRISELLA_PG_CLIENT_FUNCTIONS(X)                                                                                \
    X(PQconninfoParse)                                                                                                 \
    X(PQconninfoFree)                                                                                                  \
    X(PQfreemem)                                                                                                       \
    X(PQconnectdbParams)                                                                                               \
    X(PQstatus)                                                                                                        \
    X(PQerrorMessage)                                                                                                  \
    X(PQconnectionNeedsPassword)                                                                                       \
    X(PQsetNoticeProcessor)                                                                                            \
    X(PQfinish)                                                                                                        \
    X(PQexec)                                                                                                          \
    X(PQexecParams)                                                                                                    \
    X(PQresultStatus)                                                                                                  \
    X(PQresultErrorMessage)                                                                                            \
    X(PQclear)                                                                                                         \
    X(PQntuples)                                                                                                       \
    X(PQgetisnull)                                                                                                     \
    X(PQgetvalue)                                                                                                      \
    X(PQgetlength)                                                                                                     \
    X(PQenterPipelineMode)                                                                                             \
    X(PQexitPipelineMode)                                                                                              \
    X(PQpipelineSync)                                                                                                  \
    X(PQsendPrepare)                                                                                                   \
    X(PQsendQueryPrepared)                                                                                             \
    X(PQsendFlushRequest)                                                                                              \
    X(PQflush)                                                                                                         \
    X(PQgetResult)                                                                                                     \
    X(PQputCopyData)                                                                                                   \
    X(PQputCopyEnd)

namespace PgClientLibrary {

struct Functions
{
#define BRISELLA_PG_CLIENT_POINTER(name) decltype(&::name) name = nullptr;
    BRISELLA_PG_CLIENT_FUNCTIONS(BRISELLA_PG_CLIENT_POINTER)
#undef BRISELLA_PG_CLIENT_POINTER
};

// The library's functions, loaded on the first call (from any thread). A library that is missing, or too old to
// have every function, throws PgConnection::Failure with the reason in Italian; the next call tries again.
const Functions& functions();

// The file name loaded from now on (PgConnection::setClientLibraryForTesting); forgets what was loaded before.
void setFileNameForTesting(const QString& fileName);

} // namespace PgClientLibrary
