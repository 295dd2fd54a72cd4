#pragma once

#include <QString>

// The private PostgreSQL server that the test command starts (tests/support/pgserver.sh), for the tests
// that run once more with the program's data on a server: BRISELLA_TEST_SERVER holds its connection string.
// Each test process works in a database of its own, created on first use and dropped when the process ends.
namespace TestServer {

// Whether this test process runs on the server.
bool inUse();

// The connection string of this process's database; empty when the test runs on files.
QString connectionString();

// Empties the program's tables, so each test starts from an empty archive.
void clear();

} // namespace TestServer
