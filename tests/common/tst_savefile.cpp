// Whole-file replacement: the old file survives every failed write.
#include "platform/savefile.h"

#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

// Checks on real files that writing, copying or moving a whole file either puts the new content in
// place or leaves the old one as it was. Qt Test calls init before each test, which gives it an
// empty folder of its own. Failures are forced through the system itself, with a file-size limit,
// an append-only flag, a missing folder or a missing source. Afterwards the tests look at both the
// content and the folder's listing, so a forgotten temporary file fails them too.
class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void replacesWithPermissions();
    void failingFlushKeepsOldFile();
    void failingCommitIsNotSaved();
    void unwritableFolderFails();
    void copyKeepsSourceAndMode();
    void moveOverReplacesInOneStep();
    void staleTemporariesAreRecognised();

private:
    QByteArray read(const QString& path);
    QStringList leftovers();

    std::unique_ptr<QTemporaryDir> dir;
};

void TestSaveFile::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which deletes its folder and
    // files.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

QByteArray TestSaveFile::read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so the tests compare with non-empty content to
    // tell a lost file from a kept one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestSaveFile::leftovers()
{
    // Hidden files are listed too, so a temporary name with a leading dot would not go unnoticed.
    return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
}

void TestSaveFile::replacesWithPermissions()
{
    const QString path = dir->filePath("pointercal");
    QVERIFY(SaveFile::writeWhole(path, "old"));
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
    QVERIFY(SaveFile::writeWhole(path, "new content", nullptr, perms));
    QCOMPARE(read(path), QByteArray("new content"));
    // Qt also reports the current user's own rights, as ReadUser and WriteUser. They were not part
    // of the request and are masked out before comparing.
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

    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit tiny = oldLimit;
    // Only the soft limit is lowered, so it can be raised again without special rights. The 1000
    // bytes written below are far beyond 16.
    tiny.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    QString error;
    const bool saved = SaveFile::writeWhole(path, QByteArray(1000, 'x'), &error);
    // Limit and handler are put back before the first check, because a failing QVERIFY returns at
    // once and would leave later tests under the 16-byte limit.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(path), QByteArray("{\"kept\":1}"));
    QCOMPARE(leftovers(), QStringList{"store.json"});
}

// The rename that puts the new content in place is the last step: an old
// file the system lets write but not replace (append-only) fails it, and
// the write is not saved.
void TestSaveFile::failingCommitIsNotSaved()
{
    const QString path = dir->filePath("Setting.ini");
    QVERIFY(SaveFile::writeWhole(path, "old"));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    int flags = 0;
    // The flag is added to those already set, so the file's other attributes stay. If either ioctl
    // fails, pinned is false and no write is tried.
    const bool pinned = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                        (flags |= FS_APPEND_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    QString error;
    const bool saved = pinned && SaveFile::writeWhole(path, "new", &error);
    if (pinned) {
        // The flag must be cleared before any check or skip can return: an append-only file cannot
        // be deleted, and the temporary folder would stay behind.
        flags &= ~FS_APPEND_FL;
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
    if (!pinned)
        QSKIP("this file system or user cannot make a file append-only");

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(path), QByteArray("old"));
    QCOMPARE(leftovers(), QStringList{"Setting.ini"});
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
    // The source is readable and executable but not writable for its owner, so the copy has to
    // manage with reading it.
    QVERIFY(SaveFile::writeWhole(source, "export A=1\n", nullptr,
                                 QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // No execute right is asked for here, so finding one on the target later shows that the mode
    // came from the source.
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
    // The first move used up the source, so the same call now meets a missing one and must leave
    // the target alone.
    QVERIFY(!SaveFile::moveOver(source, target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(target), QByteArray("new program"));
}

// A writer cut at its rename leaves its content under a temporary name
// (QSaveFile's and so QSettings' "<name>.XXXXXX"); only such leftovers beside
// their file go.
void TestSaveFile::staleTemporariesAreRecognised()
{
    const QString path = dir->filePath("referencerange.json");
    QVERIFY(SaveFile::writeWhole(path, "{}"));
    // Only the first two should go: six letters or digits after the name of a file that exists.
    // other.json and notes do not exist, so their lookalikes stay; "old" is too short and
    // "AbCdEfG" has seven characters.
    for (const char* name :
         {"referencerange.json.k3JqZa", "referencerange.json.A1b2C3", "other.json.AbCdEf",
          "referencerange.json.old", "referencerange.json.AbCdEfG", "notes.abcdef"})
        QVERIFY(SaveFile::writeWhole(dir->filePath(name), "{\"cut\":"));

    QStringList removed = SaveFile::removeStaleTemporaries(dir->path());
    // Sorting frees the check from the order in which the files were removed; the capital A then
    // comes before the small k.
    removed.sort();
    QCOMPARE(removed, (QStringList{"referencerange.json.A1b2C3", "referencerange.json.k3JqZa"}));
    QCOMPARE(leftovers(), (QStringList{"notes.abcdef", "other.json.AbCdEf", "referencerange.json",
                                       "referencerange.json.AbCdEfG", "referencerange.json.old"}));
    QCOMPARE(read(path), QByteArray("{}"));
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
