#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test; the program's data paths point into it while it lives. When the test
// runs on the tests' server (TestServer), the program keeps its data there, starting empty, and the data
// files below are read and written there, as the program folder's files would be.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();

    QString path() const; // ends with '/'
    QString file(const QString& name) const;
    // The file's bytes (empty when missing).
    QByteArray read(const QString& name) const;
    // Makes `bytes` the file's content. On the server a record file needs its record size: the archives'
    // own names know theirs; other names pass it.
    void write(const QString& name, const QByteArray& bytes, int recordSize = 0) const;
    bool exists(const QString& name) const;
    void remove(const QString& name) const;
    bool onServer() const;
    // Makes the record file `name` one that no action can open: a folder in its place, or on the server
    // records of a size no archive has.
    void makeUnusable(const QString& name) const;
    // Whether file permissions bind this process (they do not bind the superuser).
    bool permissionsBind() const;

private:
    // The server's name for a data file of the program folder (settings, password, logo, attachments,
    // archives, or a record file of the test's own), empty for a file that stays in the folder (exports,
    // printouts) or when the test runs on files.
    QString serverName(const QString& name, int recordSize = 0) const;

    QTemporaryDir m_dir;
};
