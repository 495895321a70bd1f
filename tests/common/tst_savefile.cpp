// Whole-file replacement: the old file survives every failed write.
#include "common/savefile.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void replacesWithPermissions();
    void failingFlushKeepsOldFile();
    void unwritableFolderFails();
    void copyKeepsSourceAndMode();
    void moveOverReplacesInOneStep();

private:
    QByteArray read(const QString& path);
    QStringList leftovers();

    std::unique_ptr<QTemporaryDir> dir;
};

void TestSaveFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

QByteArray TestSaveFile::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestSaveFile::leftovers()
{
    return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
}

void TestSaveFile::replacesWithPermissions()
{
    const QString path = dir->filePath("pointercal");
    QVERIFY(SaveFile::writeWhole(path, "old"));
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
    QVERIFY(SaveFile::writeWhole(path, "new content", nullptr, perms));
    QCOMPARE(read(path), QByteArray("new content"));
    QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             perms);
    QCOMPARE(leftovers(), QStringList{"pointercal"});
}

// The content fits the temporary file's buffer, so nothing reaches the disc
// before the flush: a file-size limit fails that flush as a full disc would.
void TestSaveFile::failingFlushKeepsOldFile()
{
    const QString path = dir->filePath("store.json");
    QVERIFY(SaveFile::writeWhole(path, "{\"kept\":1}"));

    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit tiny = oldLimit;
    tiny.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    QString error;
    const bool saved = SaveFile::writeWhole(path, QByteArray(1000, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(path), QByteArray("{\"kept\":1}"));
    QCOMPARE(leftovers(), QStringList{"store.json"});
}

void TestSaveFile::unwritableFolderFails()
{
    QString error;
    QVERIFY(!SaveFile::writeWhole(dir->filePath("no/such/folder/file"), "x", &error));
    QVERIFY(!error.isEmpty());
}

void TestSaveFile::copyKeepsSourceAndMode()
{
    const QString source = dir->filePath("profile");
    const QString target = dir->filePath("etc-profile");
    QVERIFY(SaveFile::writeWhole(source, "export A=1\n", nullptr,
                                 QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(SaveFile::writeWhole(target, "old"));
    QVERIFY(SaveFile::copyWhole(source, target));
    QCOMPARE(read(target), QByteArray("export A=1\n"));
    QCOMPARE(read(source), QByteArray("export A=1\n"));
    QVERIFY(QFileInfo(target).permissions() & QFileDevice::ExeOwner);
    QString error;
    QVERIFY(!SaveFile::copyWhole(dir->filePath("missing"), target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(target), QByteArray("export A=1\n"));
}

// The target is replaced, never removed first; a missing source keeps it.
void TestSaveFile::moveOverReplacesInOneStep()
{
    const QString source = dir->filePath("CorviantaV4.staged");
    const QString target = dir->filePath("CorviantaV4");
    QVERIFY(SaveFile::writeWhole(source, "new program"));
    QVERIFY(SaveFile::writeWhole(target, "old program"));
    QVERIFY(SaveFile::moveOver(source, target));
    QCOMPARE(read(target), QByteArray("new program"));
    QCOMPARE(leftovers(), QStringList{"CorviantaV4"});
    QString error;
    QVERIFY(!SaveFile::moveOver(source, target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(target), QByteArray("new program"));
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
