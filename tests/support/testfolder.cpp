#include "support/testfolder.h"

#include "core/store/programfolder.h"

#include <QDir>
#include <QFile>

TestFolder::TestFolder()
{
    ProgramFolder::setForTesting(m_dir.path());
}

TestFolder::~TestFolder()
{
    ProgramFolder::setForTesting(QString());
}

QString TestFolder::path() const
{
    return m_dir.path() + u'/';
}

QString TestFolder::file(const QString& name) const
{
    return path() + name;
}

QByteArray TestFolder::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool TestFolder::permissionsBind() const
{
    const QString probe = path() + QStringLiteral("permission-probe/");
    QDir().mkpath(probe);
    QFile::setPermissions(probe, QFile::ReadOwner | QFile::ExeOwner);
    QFile file(probe + QStringLiteral("f"));
    const bool bound = !file.open(QIODevice::WriteOnly);
    file.close();
    QFile::setPermissions(probe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(probe).removeRecursively();
    return bound;
}
