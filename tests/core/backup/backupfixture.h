#pragma once

#include "core/backup/copymanifest.h"
#include "core/backup/dailycopy.h"
#include "core/backup/filecopy.h"
#include "core/clock.h"
#include "core/store/records.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A program folder with a few data files and the program's clock fixed on a day; every copy goes to
// the folder's Copie_di_sicurezza unless a test names another.
struct BackupFixture : TestFolder
{
    QDate day{2026, 12, 12};

    BackupFixture() { Clock::setForTesting(QDateTime(day, QTime(9, 0))); }
    ~BackupFixture()
    {
        Clock::setForTesting({});
        FileCopy::setFailureForTesting(nullptr);
    }

    // `count` records of `size` bytes, each filled with its own letter.
    static QByteArray records(int count, int size)
    {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += QByteArray(size, char('A' + i % 26));
        return bytes;
    }

    // Writes a file and dates it a week back, as files look that nobody touched since the last copy.
    void writeSettled(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(file(name)).absolutePath());
        write(name, bytes);
        settle(name);
    }

    void settle(const QString& name) const
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-7), QFileDevice::FileModificationTime));
    }

    void writeShopFiles() const
    {
        writeSettled("2026.ric", records(3, TRecRicevuta::Size));
        writeSettled("Contatti.pro", records(2, TRecCliente::Size));
        writeSettled("Magazzino.pro", records(4, TRecServizio::Size));
        writeSettled("Lavanderia.ini", "[Numerazione Note]\r\nInizio=1\r\n");
        writeSettled("unins000.dll", "[Accesso]\r\nValore=00\r\n");
        writeSettled("Documenti_Allegati/fattura.pdf", "%PDF-1.4 pretend");
    }

    DailyCopy::Result copyOn(const QDate& date) const
    {
        Clock::setForTesting(QDateTime(date, QTime(9, 0)));
        return DailyCopy::make(DailyCopy::requestForToday());
    }

    QString copies() const { return file(DailyCopy::kCopiesFolder) + u'/'; }
    QString copyOf(const QDate& date, const QString& name) const
    {
        return copies() + DailyCopy::folderName(date) + u'/' + name;
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static quint64 inodeOf(const QString& path)
    {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
    }
    // Writes a file under a name given as the disk's bytes (not necessarily UTF-8), dated a week back.
    void writeRawNamed(const QByteArray& relativeName, const QByteArray& bytes) const
    {
        const QByteArray path = QFile::encodeName(this->path()) + relativeName;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        const struct timespec times[2] = {{0, UTIME_OMIT}, {QDateTime::currentSecsSinceEpoch() - 7 * 86400, 0}};
        QCOMPARE(::futimens(fd, times), 0);
        ::close(fd);
    }
    // The content of a file named by its bytes; empty when it cannot be read.
    static QByteArray rawContents(const QByteArray& path)
    {
        QByteArray bytes;
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0)
            return bytes;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        ::close(fd);
        return bytes;
    }
    // Changes one byte of a file in place, keeping its size and its time.
    static void damageOneByte(const QString& path, qint64 at)
    {
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(at));
        char byte = 0;
        QVERIFY(file.getChar(&byte));
        QVERIFY(file.seek(at));
        QVERIFY(file.putChar(char(byte ^ 0x20)));
        file.close();
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }

    // Everything in the folder of copies, sorted: "2026-12-12", ...
    QStringList copyFolders() const { return QDir(copies()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }
};
