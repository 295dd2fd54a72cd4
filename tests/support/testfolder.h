#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test; the program's data paths point into it while it lives.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();

    QString path() const; // ends with '/'
    QString file(const QString& name) const;
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    // Whether file permissions bind this process (they do not bind the superuser).
    bool permissionsBind() const;

private:
    QTemporaryDir m_dir;
};
