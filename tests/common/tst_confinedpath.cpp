// Files a peer names stay inside their folder: every way out (a "..", an
// absolute path, a link on the way, a dangling link) is refused before
// anything outside is opened, and a plain name works as a plain save.
#include "common/confinedpath.h"

#include "confinementlayout.h"

#include <QtTest>

#include <sys/stat.h>

using ConfinedPath::Outcome;

// QTest::addColumn and QFETCH carry Outcome inside a QVariant, which needs this declaration. It
// has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(ConfinedPath::Outcome)

namespace {

enum class Operation
{
    Read,
    Write,
    WriteMakingFolders,
    Remove
};

// Only Read fills contents. Both writes store "new" where the layout's files hold "old", so runOne
// can tell a write that happened from one that did not.
Outcome apply(Operation operation, const QString& inside, const QString& name, QByteArray& contents)
{
    switch (operation) {
    case Operation::Read:
        return ConfinedPath::readWhole(inside, name, contents);
    case Operation::Write:
        return ConfinedPath::writeWhole(inside, name, "new", ConfinedPath::Folders::MustExist);
    case Operation::WriteMakingFolders:
        return ConfinedPath::writeWhole(inside, name, "new", ConfinedPath::Folders::Create);
    // Remove leaves the switch for the return below it, so the function ends in a return on every
    // path.
    case Operation::Remove:
        break;
    }
    return ConfinedPath::remove(inside, name);
}

} // namespace

class TestConfinedPath : public QObject
{
    Q_OBJECT

private slots:
    void everyWayOutIsRefused_data();
    void everyWayOutIsRefused();
    void replacedFileKeepsItsModeAndNoTemporaryStays();

private:
    // A failed check in here returns from runOne alone, so the caller still goes on to the row's
    // remaining operations.
    void runOne(Operation operation, const QString& name, Outcome expected, const QString& target);
};

void TestConfinedPath::everyWayOutIsRefused_data()
{
    QTest::addColumn<QString>("name");
    // The file the name reaches when it is allowed, relative to the inside folder.
    QTest::addColumn<QString>("target");
    // One expected outcome for each Operation. The write and create columns differ only in the
    // "missing parent" row.
    QTest::addColumn<Outcome>("read");
    QTest::addColumn<Outcome>("write");
    QTest::addColumn<Outcome>("create");
    QTest::addColumn<Outcome>("remove");
    const Outcome done = Outcome::Done;
    const Outcome no = Outcome::Refused;
    QTest::newRow("plain") << ConfinementLayout::kPlain << "a.txt" << done << done << done << done;
    QTest::newRow("nested") << ConfinementLayout::kNested << "Sub/b.txt" << done << done << done
                            << done;
    QTest::newRow("empty and dot parts") << "./Sub//b.txt"
                                         << "Sub/b.txt" << done << done << done << done;
    // From in/Sub the two ".." climb to in and then to the temporary folder, where outside lies
    // beside in.
    QTest::newRow("..") << "Sub/../../outside/secret.txt" << QString() << no << no << no << no;
    // On Linux a backslash is an ordinary character in a name, yet the expected outcome is Refused
    // and not Absent.
    QTest::newRow(".. with a backslash") << "..\\outside" << QString() << no << no << no << no;
    // The QString keeps the characters after the NUL, while a C path call would stop there and see
    // just "..".
    QTest::newRow(".. hidden behind a NUL")
        << QString("..") + QChar(0) + "x/outside/secret.txt" << QString() << no << no << no << no;
    // runOne puts the outside folder's path in place of "@", since that path is not known until
    // the temporary folder exists.
    QTest::newRow("absolute") << "@/secret.txt" << QString() << no << no << no << no;
    QTest::newRow("link to a folder outside")
        << ConfinementLayout::kThroughOutsideFolder << QString() << no << no << no << no;
    QTest::newRow("link to a file outside")
        << ConfinementLayout::kOutsideFile << QString() << no << no << no << no;
    QTest::newRow("dangling link")
        << ConfinementLayout::kDangling << QString() << no << no << no << no;
    // A link is refused even when it leads to a folder inside: what counts is the link, not where
    // it ends.
    QTest::newRow("link to a folder inside")
        << ConfinementLayout::kInsideFolderLink << QString() << no << no << no << no;
    QTest::newRow("missing parent")
        << ConfinementLayout::kMissingParent << "New/c.txt" << Outcome::Absent << Outcome::Absent
        << done << Outcome::Absent;
    QTest::newRow("a folder") << "Sub" << QString() << Outcome::NotAFile << Outcome::NotAFile
                              << Outcome::NotAFile << Outcome::NotAFile;
    QTest::newRow("the folder itself") << "" << QString() << Outcome::NotAFile << Outcome::NotAFile
                                       << Outcome::NotAFile << Outcome::NotAFile;
}

void TestConfinedPath::everyWayOutIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(Outcome, read);
    QFETCH(Outcome, write);
    QFETCH(Outcome, create);
    QFETCH(Outcome, remove);
    runOne(Operation::Read, name, read, target);
    runOne(Operation::Write, name, write, target);
    runOne(Operation::WriteMakingFolders, name, create, target);
    runOne(Operation::Remove, name, remove, target);
}

// Each operation on a fresh layout: an inside folder beside the outside one.
void TestConfinedPath::runOne(Operation operation, const QString& name, Outcome expected,
                              const QString& target)
{
    const QByteArray what = QByteArray("operation ") + QByteArray::number(int(operation));
    QTemporaryDir dir;
    const QString inside = dir.filePath("in");
    const QString outside = dir.filePath("outside");
    QVERIFY(ConfinementLayout::make(inside, outside));
    // The watch starts after the layout is built, so that building it is not seen, and before the
    // operation it has to observe.
    OutsideWatch watch(outside);
    QVERIFY(watch.isValid());

    QByteArray contents;
    // replace() changes the string in place, so it works on a copy of the const name.
    QCOMPARE(apply(operation, inside, QString(name).replace('@', outside), contents), expected);
    // Unchanged files alone would not reveal a mere read outside, so the watch must have seen
    // nothing as well.
    QVERIFY2(watch.seen().isEmpty(), what);
    QVERIFY2(ConfinementLayout::untouched(outside), what);
    const QString file = inside + '/' + target;
    if (expected != Outcome::Done) {
        QVERIFY2(TestRoot::readFile(inside + "/a.txt") == "old", what);
        QVERIFY2(TestRoot::readFile(inside + "/Sub/b.txt") == "old", what);
        // isSymLink looks at the link itself; exists() would follow it and report false for a
        // dangling one.
        QVERIFY2(QFileInfo(inside + "/dangling.txt").isSymLink(), what);
    } else if (operation == Operation::Remove) {
        QVERIFY2(!QFileInfo::exists(file), what);
    } else if (operation == Operation::Read) {
        QCOMPARE(contents, QByteArray("old"));
    } else {
        QVERIFY2(TestRoot::readFile(file) == "new", what);
    }
}

// A replaced file keeps its mode, as a save through a temporary file did;
// a file the program may not write stays as it is.
void TestConfinedPath::replacedFileKeepsItsModeAndNoTemporaryStays()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("kept.ini");
    QVERIFY(TestRoot::writeFile(file, "old"));
    // The mode is set explicitly so that the check below does not depend on the umask.
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
    QCOMPARE(ConfinedPath::writeWhole(dir.path(), "kept.ini", "new content",
                                      ConfinedPath::Folders::MustExist),
             Outcome::Done);
    QCOMPARE(TestRoot::readFile(file), QByteArray("new content"));
    struct stat entry;
    QVERIFY(::stat(QFile::encodeName(file).constData(), &entry) == 0);
    QCOMPARE(entry.st_mode & 0777, 0640u);
    // QDir::Hidden also lists a leftover temporary file whose name starts with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.ini"});

    // Root passes over the permission bits, so the refused write below could not be provoked.
    if (::geteuid() == 0)
        QSKIP("root may write any file");
    // Only the file loses its write bit. The folder stays writable, so renaming a temporary file
    // over it would still succeed; the expected Failed therefore depends on the file's own mode
    // being respected.
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0440) == 0);
    QString error;
    QCOMPARE(ConfinedPath::writeWhole(dir.path(), "kept.ini", "lost",
                                      ConfinedPath::Folders::MustExist, &error),
             Outcome::Failed);
    QVERIFY(error.contains("kept.ini"));
    QCOMPARE(TestRoot::readFile(file), QByteArray("new content"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.ini"});
}

QTEST_MAIN(TestConfinedPath)
#include "tst_confinedpath.moc"
