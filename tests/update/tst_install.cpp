// The installers: a package is unpacked into its staging folder, checked and
// only then put in force; the 606 flash against the simulated board's
// loader, the FPGA load against the simulated GPIO driver and the immune
// transfer against the simulated module's loader.
#include "installfixture.h"

#include "../immune/immunefixture.h"
#include "../instrument/fpgafixture.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "instrument/comdata.h"
#include "platform/systemcommand.h"
#include "sim/simgpio.h"
#include "update/autoupdateinstance.h"
#include "update/packagestaging.h"
#include "update/updatehardware.h"
#include "update/updateinterface.h"

#include "confinementlayout.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

using namespace InstallTest;

namespace {

// Runs packages built on the spot through autoUpdateInstance::extractAndCheMd5File and judges each
// install by the updater's signals and the files left in the root. An install test first makes its
// root or bench, calls init() again so that the spies watch the current updater, writes the old
// file and the package, sets the updater's fields and then starts. What the simulated board, FPGA
// or module received is read back and compared with the source bytes, padding included. Smaller
// tests call the listing check, the staging, the hex conversion and the frame builders directly.
const QByteArray kOldProgram = "old program";
const QByteArray kNewProgram = "new program, version 4.1.38.1";

// The i / 251 term keeps the pattern from repeating every 256 bytes, so swapped or doubled blocks
// are noticed. With seed 1, byte 0 is 1, while byte 256 is (3328 + 1 + 1) & 0xFF = 2.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((i * 13 + seed + i / 251) & 0xFF));
    return bytes;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unsafeListing_data();
    void unsafeListing();
    void stagedFilesStayInside_data();
    void stagedFilesStayInside();
    void software_data();
    void software();
    void flashFrames();
    void flash606_data();
    void flash606();
    void fpgaLoad_data();
    void fpgaLoad();
    void immuneImage_data();
    void immuneImage();
    void immuneTransfer_data();
    void immuneTransfer();
    void immunePortClosed();

private:
    // Both spies belong to one updater instance and have to be made again whenever a test sets up
    // a new root.
    std::unique_ptr<QSignalSpy> m_succeeded;
    std::unique_ptr<QSignalSpy> m_failed;
};

// QTest calls this before each row, and tests that make a root or bench call it once more, since a
// new root brings a new updater and spies on the earlier one would count nothing.
void TestInstall::init()
{
    updateInterface* updater = updateInterface::Instance();
    m_succeeded = std::make_unique<QSignalSpy>(updater, &updateInterface::Signals_updateSuccessed);
    m_failed = std::make_unique<QSignalSpy>(updater, &updateInterface::Signals_updateFailed);
}

void TestInstall::unsafeListing_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QStringList>("unsafe");
    // The part above the dashes describes the archive itself, with a Path line of its own; the
    // entries to judge come below.
    const QByteArray head = "Path = p.7z\nType = 7z\n\n----------\n";
    QTest::newRow("plain") << head + "Path = CorviantaV4\nAttributes = A_ -rwxr-xr-x\n"
                           << QStringList{};
    QTest::newRow("parent") << head + "Path = ../x\n" << QStringList{"../x"};
    // Starts with a harmless folder but climbs one level further than it went down, ending at
    // ../x.
    QTest::newRow("inner parent") << head + "Path = a/../../x\n" << QStringList{"a/../../x"};
    QTest::newRow("absolute") << head + "Path = /etc/x\n" << QStringList{"/etc/x"};
    // The name is harmless; only the leading l of the mode marks the entry as a link.
    QTest::newRow("link") << head + "Path = lshell\nAttributes = A_ lrwxrwxrwx\n"
                          << QStringList{"lshell"};
    // Two dots inside a name are no step to the parent, so a plain search for them would refuse
    // too much.
    QTest::newRow("dots in a name") << head + "Path = a..b\n" << QStringList{};
}

void TestInstall::unsafeListing()
{
    QFETCH(QByteArray, listing);
    QTEST(PackageStaging::unsafeEntries(listing), "unsafe");
}

// A staged file goes only into a folder of the working folder itself: a
// link on the way (to outside, or even to another folder inside) refuses
// the package, and nothing outside changes.
void TestInstall::stagedFilesStayInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("moved");
    QTest::newRow("plain") << ConfinementLayout::kPlain << true;
    QTest::newRow("nested") << ConfinementLayout::kNested << true;
    QTest::newRow("new folder") << ConfinementLayout::kMissingParent << true;
    QTest::newRow("new folder under one") << "Sub/New/c.txt" << true;
    QTest::newRow("through a link out") << ConfinementLayout::kThroughOutsideFolder << false;
    // Making the folder New would already write beyond the link, so the refusal has to come before
    // any folder is created.
    QTest::newRow("a new folder through a link out") << "out/New/c.txt" << false;
    // The link's target lies inside, yet it is refused: the rule is about links on the way, not
    // about where they lead.
    QTest::newRow("through a link inside") << ConfinementLayout::kInsideFolderLink << false;
}

void TestInstall::stagedFilesStayInside()
{
    QFETCH(QString, name);
    QFETCH(bool, moved);
    QTemporaryDir dir;
    const QString inside = dir.path() + "/inside";
    const QString outside = dir.path() + "/outside";
    QVERIFY(ConfinementLayout::make(inside, outside));
    PackageStaging staging(inside, "p.7z", "kind");
    // Written straight to its staged place, so no archive or listing check takes part and
    // putInForce alone decides.
    QVERIFY(TestRoot::writeFile(staging.stagedPath(name), "new"));
    QCOMPARE(staging.putInForce("main", "main_old"), moved);
    // Checked for accepted names too, not only for the refused ones.
    QVERIFY(ConfinementLayout::untouched(outside));
    if (moved)
        QCOMPARE(TestRoot::readFile(inside + "/" + name), QByteArray("new"));
}

// Each refused row spoils one thing only, so its failure can be put down to that.
void TestInstall::software_data()
{
    QTest::addColumn<QString>("package");    // "good", "wrong digest", "corrupt", "escaping"
    QTest::addColumn<QString>("digestFrom"); // "name", "carried", "working", "none", ...
    QTest::addColumn<bool>("installed");
    QTest::newRow("digest from the name") << "good"
                                          << "name" << true;
    QTest::newRow("digest the package carries") << "good"
                                                << "carried" << true;
    QTest::newRow("digest of the working folder") << "good"
                                                  << "working" << true;
    QTest::newRow("wrong digest") << "wrong digest"
                                  << "name" << false;
    QTest::newRow("wrong digest in version.xml") << "wrong digest"
                                                 << "working" << false;
    // A package is never installed unchecked.
    QTest::newRow("no digest anywhere") << "good"
                                        << "none" << false;
    // The file is there but lacks the digest for this package's language, which counts the same as
    // no digest.
    QTest::newRow("version.xml without the digest") << "good"
                                                    << "working, no digest" << false;
    QTest::newRow("corrupt archive") << "corrupt"
                                     << "name" << false;
    // The program inside and its digest are right, so only the entry's path can refuse this
    // package.
    QTest::newRow("escaping entry") << "escaping"
                                    << "name" << false;
}

void TestInstall::software()
{
    QFETCH(QString, package);
    QFETCH(QString, digestFrom);
    QFETCH(bool, installed);
    TestRoot root;
    // Needed again because the root was made only just now; the spies from QTest's own call belong
    // to the updater before it.
    init();
    // Has to match the _zh package and the md5_zh key used below.
    InterfaceLanguage::set(InterfaceLanguage::CH);
    QVERIFY(TestRoot::writeFile(root.app("CorviantaV4"), kOldProgram));
    // A bystander in the working folder, which must survive installs and refusals alike.
    QVERIFY(TestRoot::writeFile(root.app("database.db3"), "kept"));
    const QString name = QStringLiteral("CorviantaV4_arm_zh.7z");
    // For the wrong digest the package stays intact and the expected value is that of other
    // content.
    const QString digest = package == "wrong digest" ? md5Of("other") : md5Of(kNewProgram);
    const QByteArray xml = versionXml({{"V4soft", {{"md5_zh", digest}}}});
    QMap<QString, QByteArray> files{{"CorviantaV4", kNewProgram}};
    // Carried puts version.xml into the package, working puts it beside the package. With none of
    // the branches taken, the digest comes from the name or from nowhere.
    if (digestFrom == "carried")
        files.insert("version.xml", xml);
    else if (digestFrom == "working")
        QVERIFY(TestRoot::writeFile(root.app("version.xml"), xml));
    else if (digestFrom == "working, no digest")
        QVERIFY(TestRoot::writeFile(root.app("version.xml"),
                                    versionXml({{"V4soft", {{"md5_en", digest}}}})));
    // Python's zipfile stores the name ../x exactly as given. The result is a zip archive under
    // the .7z name.
    if (package == "escaping") {
        QVERIFY(run(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import zipfile; z = zipfile.ZipFile('%1', 'w'); "
                                    "z.writestr('CorviantaV4', '%2'); z.writestr('../x', 'bad'); "
                                    "z.close()")
                         .arg(root.app(name), QString::fromLatin1(kNewProgram))},
                    root.app()));
    } else {
        QVERIFY(pack(root.app(name), files));
    }
    if (package == "corrupt") {
        QByteArray bytes = TestRoot::readFile(root.app(name));
        // Half the bytes are cut off after packing, so the file exists under the right name but
        // cannot be unpacked whole.
        bytes.truncate(bytes.size() / 2);
        QVERIFY(TestRoot::writeFile(root.app(name), bytes));
    }
    updateInterface* updater = updateInterface::Instance();
    updater->packageFileName = name;
    // Left empty in the other rows, so that the installer has to find the digest in a version.xml
    // or refuse.
    updater->expectedMd5 = digestFrom == "name" ? digest : QString();
    autoUpdateInstance::Instance()->extractAndCheMd5File(UPDATE_SOFT);

    // Read without waiting: the software install reports its result before the call returns.
    QCOMPARE(m_succeeded->count(), installed ? 1 : 0);
    QCOMPARE(m_failed->count(), installed ? 0 : 1);
    // Reads the spy that should have fired; the two counts above make sure it holds an entry.
    const updateType kind = (installed ? m_succeeded : m_failed)->at(0).at(0).value<updateType>();
    QCOMPARE(kind, UPDATE_SOFT);
    QCOMPARE(TestRoot::readFile(root.app("CorviantaV4")), installed ? kNewProgram : kOldProgram);
    QVERIFY(!QFile::exists(root.app("CorviantaV4_old")));
    // The package is gone after a refusal as well, so it is not picked up a second time.
    QVERIFY(!QFile::exists(root.app(name)));
    QVERIFY(!QFile::exists(root.path() + "/x"));
    QVERIFY2(!QFileInfo::exists(root.app("UpdateStaging")), "the working folder stays as it was");
    QCOMPARE(TestRoot::readFile(root.app("database.db3")), QByteArray("kept"));
    // The mode change shows up among the run commands only when the new program was put in force.
    QCOMPARE(SystemCommand::journal().contains(QStringLiteral("chmod 555 CorviantaV4")), installed);
    QCOMPARE(updater->currentType, UPDATE_NONE);
}

// The frames written out byte by byte in Python, apart from the flasher.
void TestInstall::flashFrames()
{
    std::array<quint16, 2048> row;
    // One element per data byte. The rest stays at ones, which go into the frame as 0xFF bytes
    // like the script's filler.
    row.fill(0xFFFF);
    for (int i = 0; i < 16; ++i)
        row[static_cast<size_t>(i)] = static_cast<quint16>(i * 17);
    // The script builds the body as 01, a four-byte address, the data and a 16-bit sum of all
    // those bytes, high byte first. The end frame has the same form without data.
    const char* script = R"(
data = bytes([i * 17 for i in range(16)]) + b"\xff" * (2048 - 16)
body = b"\x01" + (3 * 1024).to_bytes(4, "big") + data
body += (sum(body) % 65536).to_bytes(2, "big")
frame = b"\xfc" + len(body).to_bytes(2, "big") + body
end = b"\x01" + (0xF80000).to_bytes(4, "big")
end = b"\xfc" + (len(end) + 2).to_bytes(2, "big") + end + (sum(end) % 65536).to_bytes(2, "big")
print(frame.hex())
print(end.hex())
)";
    QByteArray output;
    QVERIFY(run(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)},
                QDir::tempPath(), &output));
    const QList<QByteArray> lines = output.trimmed().split('\n');
    const QByteArray frame = UpdateHardWare::dataFrame(3 * 1024, row);
    QCOMPARE(frame.size(), 2058);
    // The length counts what follows it: 1 + 4 + 2048 + 2 = 2055, which is 0x0807. With the start
    // byte and the length field itself the frame has 2058 bytes.
    QCOMPARE(frame.mid(1, 2), QByteArray::fromHex("0807"));
    // Skips the start byte, the two length bytes and the 01; 3 * 1024 is 0xC00.
    QCOMPARE(frame.mid(4, 4), QByteArray::fromHex("00000c00"));
    QCOMPARE(frame.toHex(), lines.at(0));
    QCOMPARE(UpdateHardWare::endFrame().toHex(), lines.at(1));
}

void TestInstall::flash606_data()
{
    // An empty list leaves the simulated loader to its normal answers. In the rows below 3 asks
    // for the block again, 4 is an error and 0 stands for no answer.
    QTest::addColumn<QList<int>>("replies"); // the loader's answers to the first blocks
    QTest::addColumn<bool>("flashed");
    QTest::newRow("clean") << QList<int>{} << true;
    QTest::newRow("again") << QList<int>{3} << true;
    QTest::newRow("one error") << QList<int>{4} << true;
    // One error is made good by sending again; the second in a row ends the flash.
    QTest::newRow("two errors") << QList<int>{4, 4} << false;
    QTest::newRow("silent loader") << QList<int>{0} << false;
}

void TestInstall::flash606()
{
    QFETCH(QList<int>, replies);
    QFETCH(bool, flashed);
    MainBoardBench bench;
    // The bench brings its own root and with it a new updater, so the spies are renewed.
    init();
    // Program rows 0 and 1 and the configuration word; a byte 0xFF still
    // makes its row non-empty, an address outside every row is dropped.
    QByteArray program = pattern(3000, 1);
    program[2999] = char(0xFF);
    const QByteArray config = QByteArray::fromHex("aa55");
    // The file counts bytes and the board counts two bytes per address, so 0x1F00000 here is row
    // 0xF80000 on the board.
    QByteArray hex = joinHex(hexOf(program, 0), hexOf(config, 0x1F00000));
    // Half of 0x40000 would be board address 0x20000; the list of flashed rows below shows that it
    // was not sent.
    hex = joinHex(hexOf("??", 0x40000), hex);
    const QByteArray oldHex = hexOf("old", 0);
    QVERIFY(TestRoot::writeFile(bench.root.app("Corvianta_606.hex"), oldHex));
    QVERIFY(pack(bench.root.app("Corvianta_606.7z"), {{"Corvianta_606.hex", hex}}));
    bench.board.queueLoaderReplies(replies);
    // The version the board reports after its restart, expected further down as 0150.
    bench.board.setFlashedVersion(1, 50);
    updateInterface* updater = updateInterface::Instance();
    updater->packageFileName = QStringLiteral("Corvianta_606.7z");
    updater->expectedMd5 = md5Of(hex);
    autoUpdateInstance::Instance()->extractAndCheMd5File(UPDATE_H606);

    // A failed flash leaves the old hex file in force and still removes the package.
    if (!flashed) {
        QCOMPARE(m_failed->count(), 1);
        QCOMPARE(TestRoot::readFile(bench.root.app("Corvianta_606.hex")), oldHex);
        QVERIFY(!QFile::exists(bench.root.app("Corvianta_606.7z")));
        return;
    }
    // Success waits for the restarted board's first drawer report; reports
    // queued from the link's thread before it is handled end it only once.
    QCOMPARE(m_succeeded->count(), 0);
    QCOMPARE(m_failed->count(), 0);
    // Emitted from another thread, the signals are queued for receivers living in this one, so
    // both reports are pending before either is handled.
    std::unique_ptr<QThread> reporter(QThread::create([] {
        emit Comdata::Instance()->Signal_Get_ChamberState();
        emit Comdata::Instance()->Signal_Get_ChamberState();
    }));
    reporter->start();
    // Nothing is delivered during this wait, since it runs no event loop here.
    reporter->wait();
    WAIT_COMPARE(m_succeeded->count(), 1);
    // The second report was queued before the wait ended: delivered now.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_succeeded->count(), 1);
    QCOMPARE(TestRoot::readFile(bench.root.app("Corvianta_606.hex")), hex);
    QVERIFY(!QFile::exists(bench.root.app("Corvianta_606_old.hex")));
    QCOMPARE(TempCtl::Instance()->Get606Version(), QStringLiteral("0150"));

    const QMap<quint32, QByteArray> rows = bench.board.flashedRows();
    // A row holds 2048 bytes, or 1024 addresses, so the 3000 bytes of program fill row 0 and part
    // of row 1024.
    QCOMPARE(rows.keys(), (QList<quint32>{0, 1024, 0xF80000}));
    // 4096 - 3000 = 1096 bytes of ones fill up the second row.
    const QByteArray filled = program + QByteArray(2 * 2048 - program.size(), char(0xFF));
    QCOMPARE(rows.value(0), filled.left(2048));
    QCOMPARE(rows.value(1024), filled.mid(2048));
    QCOMPARE(rows.value(0xF80000), config + QByteArray(2046, char(0xFF)));
}

void TestInstall::fpgaLoad_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("size");
    // Shorter than one chunk of 10240, so 8740 bytes of filler are expected after the image.
    QTest::newRow("rbf, short image") << 0 << 1500;
    // 10540 bytes need two chunks, the second with 9940 bytes of filler.
    QTest::newRow("rbf, two chunks") << 0 << 10240 + 300;
    QTest::newRow("bit, most significant first") << 2 << 10240 + 300;
}

void TestInstall::fpgaLoad()
{
    QFETCH(int, variant);
    QFETCH(int, size);
    FpgaBench bench;
    QVERIFY(bench.started);
    // Attached to the bench's FPGA, so it is started after the bench and destroyed before it.
    SimGpio gpio(&bench.fpga);
    QVERIFY(gpio.start());
    init();
    DeviceSettingIni::Instance()->setFPGA(variant);
    // Variant 2 changes the image's name, the package's name, the version.xml key and the bit
    // order together; they have to agree for the digest to be found.
    const bool msb = variant == 2;
    const QString image = msb ? "Corvianta_FPGA.bit" : "Corvianta_FPGA.rbf";
    const QString package = msb ? "Corvianta_FPGA_LA.7z" : "Corvianta_FPGA.7z";
    const QByteArray bits = pattern(size, 5);
    QVERIFY(TestRoot::writeFile(bench.main.root.app(image), "old image"));
    QVERIFY(pack(bench.main.root.app(package), {{image, bits}}));
    QVERIFY(TestRoot::writeFile(bench.main.root.app("version.xml"),
                                versionXml({{msb ? "FPGA_LA" : "FPGA", {{"md5", md5Of(bits)}}}})));
    updateInterface* updater = updateInterface::Instance();
    updater->packageFileName = package;
    // Emptied so that the digest has to come from the version.xml entry written above.
    updater->expectedMd5.clear();
    autoUpdateInstance::Instance()->extractAndCheMd5File(UPDATE_FPGA);
    QCOMPARE(m_succeeded->count(), 1);
    QCOMPARE(TestRoot::readFile(bench.main.root.app(image)), bits);
    // Whole chunks: past the image the last one is filled with ones.
    const QByteArray expected = bits + QByteArray((10240 - size % 10240) % 10240, char(0xFF));
    // The installer has already reported success; the simulated driver may still be finishing its
    // count.
    WAIT_COMPARE(gpio.completedLoads(), 1);
    QCOMPARE(gpio.bitstream(msb), expected);
}

void TestInstall::immuneImage_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("image");
    // The two data bytes come back as 257: 2 + 255 of filler, one byte past a full block of 256.
    // The extended address, empty and text lines leave no trace.
    QTest::newRow("other records add nothing")
        << QByteArray(":020000040010EA\n:0000000000\nnot a record\n:0200000001020B\n:00000001FF\n")
        << QByteArray::fromHex("0102") + QByteArray(255, char(0xFF));
    // With no data there is no filler either: the image is empty, not a block of ones.
    QTest::newRow("no data") << QByteArray(":00000001FF\n") << QByteArray();
    // The record announces four bytes but the line ends too early, so it is dropped whole instead
    // of in part.
    QTest::newRow("record shorter than its count")
        << QByteArray(":04000000010203\n") << QByteArray();
}

void TestInstall::immuneImage()
{
    QFETCH(QByteArray, hex);
    QTEST(updateInterface::immuneImage(hex), "image");
}

void TestInstall::immuneTransfer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("lastAddress");
    QTest::addColumn<int>("againAt"); // loader frame answered with status 2 (-1 none)
    // The last address is the start plus the length less one: 0x100000 + 511 = 0x1001ff.
    QTest::newRow("512 bytes") << 512 << "001001ff" << -1;
    // The filler reaches one byte past the second block, 513 bytes in all, so the last address is
    // 0x100200.
    QTest::newRow("300 bytes, padded") << 300 << "00100200" << -1;
    // Status 2 on one loader frame makes the installer send that block again, which adds one frame
    // to the count.
    QTest::newRow("a block sent again") << 512 << "001001ff" << 1;
}

void TestInstall::immuneTransfer()
{
    QFETCH(int, size);
    QFETCH(QString, lastAddress);
    QFETCH(int, againAt);
    ImmuneBench bench;
    QVERIFY(bench.connect());
    init();
    if (againAt >= 0)
        bench.module.setLoaderStatusAt(againAt, 2);
    const QByteArray image = pattern(size, 9);
    // The hex file's addresses start at 0x08000000, while the blocks reach the module from
    // 0x00100000.
    const QByteArray hex = hexOf(image, 0x08000000);
    QVERIFY(TestRoot::writeFile(bench.root.app("Corvianta_STM32.hex"), "old"));
    QVERIFY(pack(bench.root.app("Corvianta_STM32.7z"), {{"Corvianta_STM32.hex", hex}}));
    QVERIFY(
        TestRoot::writeFile(bench.root.app("version.xml"),
                            versionXml({{"STM32", {{"md5", md5Of(hex)}, {"version", "1.2"}}}})));
    updateInterface* updater = updateInterface::Instance();
    // Deliberately no digest: the install succeeds only if the module's check uses version.xml and
    // not this field.
    updater->expectedMd5 = QStringLiteral("IGNORED FOR THE MODULE");
    autoUpdateInstance::Instance()->extractAndCheMd5File(UPDATE_STM32);
    WAIT_COMPARE(m_succeeded->count(), 1);
    QCOMPARE(m_failed->count(), 0);
    QVERIFY(!QFile::exists(bench.root.app("Corvianta_STM32_old.hex")));
    QVERIFY(!QFile::exists(bench.root.app("Corvianta_STM32.7z")));

    QByteArray padded = image;
    // Only the 300-byte row gets here: 212 bytes fill it up to the two blocks of 256 that are read
    // back.
    if (size % 256)
        padded += QByteArray(512 - size, char(0xFF));
    const QMap<quint32, QByteArray> blocks = bench.module.loaderBlocks();
    // Keyed by address, so a block sent twice still appears once.
    QCOMPARE(blocks.keys(), (QList<quint32>{0x00100000, 0x00100100}));
    QCOMPARE(blocks.value(0x00100000) + blocks.value(0x00100100), padded);

    // The finish frame is still on its way when success is reported.
    const auto payloads = [&bench] {
        QStringList out;
        for (const ImmuneProtocol::Frame& frame : bench.module.frames()) {
            if (frame.address == 0x04)
                out.append(QString::fromLatin1(
                    (QByteArray::fromHex("0400") + char(frame.command) + frame.data).toHex()));
        }
        return out;
    };
    // Two blocks, the frame with the address range and the finish frame make four; the repeated
    // block makes five.
    WAIT_COMPARE(payloads().size(), againAt >= 0 ? 5 : 4);
    const QStringList loaderPayloads = payloads();
    // Carries the first and the last address of the image, so the padded row differs from the
    // others here.
    QCOMPARE(loaderPayloads.at(loaderPayloads.size() - 2),
             QStringLiteral("0400010018001400100000") + lastAddress + "1200");
    QCOMPARE(loaderPayloads.last(), QStringLiteral("04000b0003"));
    // The line bytes of the last two frames, as an independent CRC gives them.
    const QList<QByteArray> expected =
        ImmuneTest::pythonFrames(loaderPayloads.mid(loaderPayloads.size() - 2));
    QCOMPARE(expected.size(), 2);
    QCOMPARE(ImmuneComdata::frame(QByteArray::fromHex(loaderPayloads.last().toLatin1())),
             expected.last());
}

// The bench is not connected, while the package and its digest are good, so the closed port is the
// one thing left to stop the install.
void TestInstall::immunePortClosed()
{
    ImmuneBench bench;
    init();
    QSignalSpy closed(updateInterface::Instance(), &updateInterface::Signals_STM32comclose);
    const QByteArray hex = hexOf(pattern(256, 3), 0);
    QVERIFY(pack(bench.root.app("Corvianta_STM32.7z"), {{"Corvianta_STM32.hex", hex}}));
    QVERIFY(TestRoot::writeFile(bench.root.app("version.xml"),
                                versionXml({{"STM32", {{"md5", md5Of(hex)}}}})));
    autoUpdateInstance::Instance()->extractAndCheMd5File(UPDATE_STM32);
    // Reported through a signal of its own within the call, and no success follows.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(m_succeeded->count(), 0);
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
