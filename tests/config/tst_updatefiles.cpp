// The update description reader and the firmware image rows; the rows are
// compared with objcopy's reading of the same Intel HEX fixtures.

#include "config/mem_cmemrow.h"
#include "config/updatesoftconfiguration.h"
#include "testroot.h"
#include "tooling.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

using Blocks = QList<QPair<quint32, int>>;

// Builds one Intel HEX record: byte count, address with the high byte first, type, data and
// checksum, written as upper case hex after a colon. The count is a single byte, so the data may
// hold at most 255 bytes. An end record, hexRecord(1, 0, {}), has the bytes 00 00 00 01 and comes
// out as ":00000001FF".
QByteArray hexRecord(int type, quint16 address, const QByteArray& data)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xff));
    bytes.append(char(type));
    bytes.append(data);
    quint8 sum = 0;
    for (char b : bytes)
        sum += quint8(b);
    // The checksum is the two's complement of the sum, so that all bytes of a record add up to 0
    // modulo 256. A sum of 0x01 gives 0xFF.
    bytes.append(char(quint8(-sum)));
    return ":" + bytes.toHex().toUpper() + "\r\n";
}

// Data records of `length` bytes from `start` in runs of 16, never 0xFF,
// with extended linear address records where the upper half changes.
QByteArray hexFixture(const Blocks& blocks)
{
    QByteArray text;
    // No real upper half equals -1, so the first block gets an address record even when it starts
    // at address 0.
    int upper = -1;
    for (const auto& [start, length] : blocks) {
        // The upper half is checked only where a record starts, so a record may run over a 64 KiB
        // border. The block at 0xFFF8 sends 16 bytes under upper half 0, up to 0x10007, and the
        // record at 0x10008 brings the new upper half.
        for (quint32 address = start; address < start + quint32(length); address += 16) {
            if (int(address >> 16) != upper) {
                upper = int(address >> 16);
                // The upper half must be exactly two data bytes. Padding to four digits ensures
                // this: 1 becomes "0001" and then the bytes 00 01.
                text += hexRecord(
                    4, 0,
                    QByteArray::fromHex(QByteArray::number(upper, 16).rightJustified(4, '0')));
            }
            // The last record of a block is cut to what is left: 40 bytes go out as 16, 16 and 8.
            const int count = qMin(16, int(start + quint32(length) - address));
            QByteArray data;
            // The remainder by 255 lies between 0 and 254. rowsMatchObjcopy depends on that,
            // because it takes 0xFF in the image for a gap.
            for (int i = 0; i < count; ++i)
                data.append(char((address + quint32(i)) * 7 % 255));
            text += hexRecord(0, quint16(address & 0xffff), data);
        }
    }
    return text + hexRecord(1, 0, QByteArray());
}

// The 105 rows of the updater, in the order every byte is offered to them.
std::vector<mem_cMemRow> updaterRows()
{
    std::vector<mem_cMemRow> rows;
    // A row covers 2048 bytes, so 96 of them reach from 0 up to 0x30000, which is where the last
    // block of the main region fixture ends.
    for (int i = 0; i < 96; ++i)
        rows.emplace_back(mem_cMemRow::Region0, 0, i);
    // Eight rows cover 0xFFE000 to 0x1001FFF and so pass the 16 MiB border at 0x1000000.
    for (int i = 0; i < 8; ++i)
        rows.emplace_back(mem_cMemRow::Region1, 0xFFE000, i);
    rows.emplace_back(mem_cMemRow::Region2, 0x1F00000, 0);
    return rows;
}

// The updater's reading of a HEX file: each data byte is offered, two hex
// characters at a time, to the rows in order.
int loadHex(const QByteArray& text, std::vector<mem_cMemRow>& rows)
{
    // Counts the data bytes that no row accepted. Zero means that each byte of the file fell into
    // some row.
    int refused = 0;
    quint32 upper = 0;
    // Splitting at the line feed leaves the carriage return for trimmed() to remove. The empty
    // piece after the last line feed fails the colon test and is skipped.
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray record = line.trimmed();
        if (!record.startsWith(':'))
            continue;
        // Fields are found by character position: count at 1, address at 3, type at 7, data from 9
        // on with two characters a byte.
        const int count = record.mid(1, 2).toInt(nullptr, 16);
        const quint32 address = record.mid(3, 4).toUInt(nullptr, 16);
        const int type = record.mid(7, 2).toInt(nullptr, 16);
        // The upper half stays in force for the data records that follow, until another type 4
        // record replaces it.
        if (type == 4)
            upper = record.mid(9, 4).toUInt(nullptr, 16) << 16;
        if (type != 0)
            continue;
        for (int i = 0; i < count; ++i) {
            const QByteArray byte = record.mid(9 + 2 * i, 2);
            bool stored = false;
            // The first row that accepts the address ends the search, so a byte is stored at most
            // once.
            for (mem_cMemRow& row : rows) {
                if (row.InsertData(upper + address + quint32(i), byte.constData())) {
                    stored = true;
                    break;
                }
            }
            refused += stored ? 0 : 1;
        }
    }
    return refused;
}

} // namespace

// The look-up tests share one pattern: write version.xml under the test root, then ask a reader
// that is given no path. The row tests feed addresses and hex characters to mem_cMemRow directly
// and read the cells back.
class TestUpdateFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestRoot> root;
    // A failed write marks the test as failed, but QVERIFY returns only from this helper, so the
    // calling test goes on.
    void writeVersionXml(const QByteArray& xml)
    {
        QVERIFY(TestRoot::writeFile(root->app("version.xml"), xml));
    }

private slots:
    // Qt Test calls init() before each test function and again for each of its data rows, so no
    // version.xml is carried from one case to the next.
    void init() { root = std::make_unique<TestRoot>(); }
    void cleanup() { root.reset(); }

    void versionLookups_data();
    void versionLookups();
    void versionFileMissingOrBroken();
    void versionFileBeyondItsLimits_data();
    void versionFileBeyondItsLimits();
    void versionFileIsReadAtEveryLookup();

    void newRowIsUntouched();
    void insertDataEdges();
    void rowsMatchObjcopy_data();
    void rowsMatchObjcopy();
};

void TestUpdateFiles::versionLookups_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QByteArray typical = R"(<?xml version="1.0" encoding="UTF-8"?>
<update>
  <version><Corvianta1><item key="H606" value="6.0.3"/><item key="FPGA" value="2.1"/>
    <item key="FPGA_LA" value="3.4"/><item key="STM32" value="1.9"/></Corvianta1></version>
  <version_zh><Corvianta1><item key="V4soft" value="V4.2.0"/></Corvianta1></version_zh>
  <salesen><Sales><item key="V" value="New panels, 10% off"/></Sales></salesen>
  <ch><Corvianta1><item key="V4soft" value="修复若干问题"/></Corvianta1></ch>
</update>)";
    QTest::newRow("firmware") << typical << "version"
                              << "H606"
                              << "6.0.3";
    QTest::newRow("fpga variant") << typical << "version"
                                  << "FPGA_LA"
                                  << "3.4";
    QTest::newRow("chinese text") << typical << "ch"
                                  << "V4soft"
                                  << "修复若干问题";
    // V4soft exists under version_zh and ch but not under version: a key is not searched for in
    // other sections.
    QTest::newRow("missing key") << typical << "version"
                                 << "V4soft"
                                 << "";
    QTest::newRow("missing tag") << typical << "version_en"
                                 << "V4soft"
                                 << "";
    // Inside one node the first matching key decides. The element names a and b play no part in
    // the match.
    QTest::newRow("first of two keys")
        << QByteArray("<u><version><Corvianta1><a key='H606' value='1'/><b key='H606' "
                      "value='2'/></Corvianta1></version></u>")
        << "version"
        << "H606"
        << "1";
    // Between repeated sections the rule is the opposite of that for repeated keys: the later
    // section gives the value.
    QTest::newRow("last section wins")
        << QByteArray("<u><version><Corvianta1><a key='H606' value='1'/></Corvianta1></version>"
                      "<version><Corvianta1><a key='H606' value='2'/></Corvianta1></version></u>")
        << "version"
        << "H606"
        << "2";
    // The second Corvianta1 node of a section is not searched, even though only that one holds the
    // key.
    QTest::newRow("first node only")
        << QByteArray("<u><version><Corvianta1><a key='X' value='1'/></Corvianta1>"
                      "<Corvianta1><a key='H606' value='2'/></Corvianta1></version></u>")
        << "version"
        << "H606"
        << "";
    QTest::newRow("no value attribute")
        << QByteArray("<u><version><Corvianta1><a key='H606'/></Corvianta1></version></u>")
        << "version"
        << "H606"
        << "";
}

// Asks for the same entry in three ways, through the file twice and through the text in memory
// once. All must agree, and a failed look-up reads as an empty string.
void TestUpdateFiles::versionLookups()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, tag);
    QFETCH(QString, key);
    QFETCH(QString, value);
    writeVersionXml(xml);
    const QString node = tag.startsWith("sales") ? "Sales" : "Corvianta1";
    UpdateSoftConfiguration reader;
    QCOMPARE(reader.getValue(tag, node, key), value);
    QCOMPARE(reader.getValue(tag, node, key), value); // a second look-up on the same reader
    QCOMPARE(UpdateSoftConfiguration::valueIn(xml, tag, node, key), value);
}

namespace {

// Kept at file scope because a Qt message handler is a plain function and cannot capture a local
// list.
QStringList g_functions; // the functions that logged "open version.xml fail"

// Other messages are dropped while this handler is installed. Qt fills context.function only in
// builds that keep the message context, such as debug builds or those with QT_MESSAGELOGCONTEXT.
void recordOpenFailure(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("open version.xml fail"))
        g_functions << QString::fromLatin1(context.function);
}

} // namespace

// A missing file is logged by the look-up itself, each time; a broken one
// gives nothing, and the same reader reads the mended file at its next look-up.
void TestUpdateFiles::versionFileMissingOrBroken()
{
    UpdateSoftConfiguration reader;
    g_functions.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordOpenFailure);
    QCOMPARE(reader.getValue("version", "Corvianta1", "H606"), QString());
    QCOMPARE(reader.getValue("version", "Corvianta1", "FPGA"), QString());
    // The earlier handler goes back in before the results are compared, so that later messages
    // take their usual way again.
    qInstallMessageHandler(previous);
    QCOMPARE(g_functions.size(), 2);
    for (const QString& function : std::as_const(g_functions))
        QVERIFY2(function.contains(QLatin1String("getValue")), qPrintable(function));
    // Corvianta1 is not closed here. The wanted entry stands before the error, yet the look-up
    // must not return the half that could be read.
    writeVersionXml("<u><version><Corvianta1><a key='H606' value='1'/></version>");
    QCOMPARE(reader.getValue("version", "Corvianta1", "H606"), QString());
    writeVersionXml("<u><version><Corvianta1><a key='H606' value='1'/></Corvianta1></version></u>");
    QCOMPARE(reader.getValue("version", "Corvianta1", "H606"), QString("1"));
}

namespace {

// A description with the entry version/Corvianta1/H606 = "1", then
// `depth` more levels of nesting and `padding` bytes of comment.
QByteArray paddedVersionXml(int depth, int padding)
{
    QByteArray xml = "<u><version><Corvianta1><a key='H606' value='1'/></Corvianta1></version>";
    // One level costs seven bytes, three to open and four to close. The nested elements are
    // siblings of the version section, so the entry itself stays readable at its usual depth.
    xml += QByteArray("<d>").repeated(depth) + QByteArray("</d>").repeated(depth);
    return xml + "<!--" + QByteArray(padding, 'p') + "--></u>";
}

} // namespace

// A file from the server larger or deeper than any description is refused
// whole, with one log line; one at the limits is read as usual.
void TestUpdateFiles::versionFileBeyondItsLimits_data()
{
    // The root counts as one level, so kMaxDepth - 1 nested elements make a file of exactly
    // kMaxDepth levels.
    const int depth = UpdateSoftConfiguration::kMaxDepth - 1; // below the root
    const int base = int(paddedVersionXml(0, 0).size());
    // The base size already includes the empty comment's marks. Each padding character adds one
    // byte, so this padding makes the file exactly kMaxFileSize bytes long.
    const int padding = int(UpdateSoftConfiguration::kMaxFileSize) - base;
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("value");
    // Part of the expected warning, used as a regular expression. Empty means that no warning is
    // announced.
    QTest::addColumn<QString>("log");
    QTest::newRow("as deep as allowed") << paddedVersionXml(depth, 0) << "1"
                                        << "";
    QTest::newRow("one level deeper") << paddedVersionXml(depth + 1, 0) << ""
                                      << "deeper than";
    // 245760 / 7 gives 35108 levels. The expected warning is the one about depth, not the one
    // about size.
    QTest::newRow("240 KB of nesting") << paddedVersionXml(240 * 1024 / 7, 0) << ""
                                       << "deeper than";
    QTest::newRow("as large as allowed") << paddedVersionXml(0, padding) << "1"
                                         << "";
    QTest::newRow("one byte larger") << paddedVersionXml(0, padding + 1) << ""
                                     << "bytes refused";
}

void TestUpdateFiles::versionFileBeyondItsLimits()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, value);
    QFETCH(QString, log);
    writeVersionXml(xml);
    // The message must be announced before it is logged, and the test fails if it never comes. One
    // announcement covers the first two look-ups; valueIn below needs its own, as each is used up
    // by one message.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    UpdateSoftConfiguration reader;
    QCOMPARE(reader.getValue("version", "Corvianta1", "H606"), value);
    QCOMPARE(reader.getValue("version", "Corvianta1", "H606"), value);
    // The same text already in memory meets the same limits.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    QCOMPARE(UpdateSoftConfiguration::valueIn(xml, "version", "Corvianta1", "H606"), value);
}

// Every look-up of a reader reads the file as it is now: the update check
// replaces it while a reader lives.
void TestUpdateFiles::versionFileIsReadAtEveryLookup()
{
    writeVersionXml("<u><version><Corvianta1><a key='H606' value='1'/>"
                    "<a key='FPGA' value='2'/></Corvianta1></version></u>");
    UpdateSoftConfiguration reader;
    QCOMPARE(reader.getValue("version", "Corvianta1", "H606"), QString("1"));
    writeVersionXml("<u><version><Corvianta1><a key='H606' value='3'/></Corvianta1></version></u>");
    // FPGA stood only in the first file. An empty answer shows that the reader kept nothing of it.
    QCOMPARE(reader.getValue("version", "Corvianta1", "FPGA"), QString());
    QCOMPARE(reader.getValue("version", "Corvianta1", "H606"), QString("3"));
    QVERIFY(QFile::remove(root->app("version.xml")));
    QTest::ignoreMessage(QtDebugMsg, "open version.xml fail");
    QCOMPARE(reader.getValue("version", "Corvianta1", "H606"), QString());
}

void TestUpdateFiles::newRowIsUntouched()
{
    const mem_cMemRow row(mem_cMemRow::Region1, 0xFFE000, 3);
    // 3 * 2048 is 0x1800, so the fourth row of the region starts at 0xFFF800.
    QCOMPARE(row.getAddress(), 0xFFE000u + 3 * 2048);
    QVERIFY(row.isEmpty());
    for (int i = 0; i < 2048; ++i)
        QCOMPARE(row.getData(i), quint16(0xFFFF));
}

void TestUpdateFiles::insertDataEdges()
{
    // Row 2 is used rather than row 0 so that first - 1 is a real address below the row and does
    // not wrap around.
    mem_cMemRow row(mem_cMemRow::Region0, 0, 2);
    const unsigned int first = row.getAddress();
    // The row takes addresses from first to first + 2047. A refused byte on either side must leave
    // it empty.
    QVERIFY(!row.InsertData(first + 2048, "11"));
    QVERIFY(!row.InsertData(first - 1, "11"));
    QVERIFY(row.isEmpty());
    QVERIFY(row.InsertData(first, "3A"));
    QCOMPARE(row.getData(0), quint16(0x003A));
    QVERIFY(!row.isEmpty());
    QVERIFY(row.InsertData(first + 2047, "7"));
    QCOMPARE(row.getData(2047), quint16(0x0007));
    // The result tells whether the address belongs to the row, not whether the characters were
    // hex. "G1" is accepted, but its cell reads 0xFFFF like an untouched one.
    QVERIFY(row.InsertData(first + 5, "G1"));
    QCOMPARE(row.getData(5), quint16(0xFFFF));
    QVERIFY(row.InsertData(first + 6, "abc"));
    QCOMPARE(row.getData(6), quint16(0x00AB));
}

// Blocks must be in ascending order and must not overlap, because the test takes the first start
// as the lowest address and adds up the lengths. The blocks touch the borders: 0x7F8 with 24 bytes
// crosses from row 0 into row 1 at 0x800.
void TestUpdateFiles::rowsMatchObjcopy_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::newRow("main region across rows")
        << Blocks{{0x0, 40}, {0x7F8, 24}, {0x10000 - 8, 32}, {0x2FFF0, 16}};
    QTest::newRow("second region across 16 MiB")
        << Blocks{{0xFFE000, 20}, {0xFFFFF8, 24}, {0x1001FF0, 16}};
    QTest::newRow("third region") << Blocks{{0x1F00000, 64}, {0x1F007F0, 16}};
}

void TestUpdateFiles::rowsMatchObjcopy()
{
    QFETCH(Blocks, blocks);
    const QString hexPath = root->app("fixture.hex");
    const QString binPath = root->app("fixture.bin");
    QVERIFY(TestRoot::writeFile(hexPath, hexFixture(blocks)));
    // The binary image starts at the lowest address of the HEX file, and gaps are filled with
    // 0xFF, so a byte's place in it is its address minus the lowest one.
    runTool("objcopy", {"-I", "ihex", "-O", "binary", "--gap-fill", "0xff", hexPath, binPath});
    const QByteArray image = TestRoot::readFile(binPath);
    QVERIFY(!image.isEmpty());
    const quint32 lowest = blocks.first().first;

    std::vector<mem_cMemRow> rows = updaterRows();
    QCOMPARE(loadHex(TestRoot::readFile(hexPath), rows), 0);
    int stored = 0;
    for (const mem_cMemRow& row : rows) {
        for (int i = 0; i < 2048; ++i) {
            const quint32 address = row.getAddress() + quint32(i);
            // Signed 64-bit arithmetic makes an address below the first block negative instead of
            // wrapping it to a huge offset.
            const qint64 offset = qint64(address) - lowest;
            const bool inImage =
                offset >= 0 && offset < image.size() && quint8(image.at(int(offset))) != 0xFF;
            // A stored byte is widened to 16 bits with a zero high byte, while a cell outside the
            // image or in a gap must still read 0xFFFF.
            const quint16 expected = inImage ? quint8(image.at(int(offset))) : 0xFFFF;
            QCOMPARE(row.getData(i), expected);
            stored += inImage ? 1 : 0;
        }
    }
    int length = 0;
    for (const auto& block : blocks)
        length += block.second;
    // Guards against an image that matches only because bytes are absent from it. The first
    // fixture must count 40 + 24 + 32 + 16 = 112 bytes.
    QCOMPARE(stored, length);
}

QTEST_GUILESS_MAIN(TestUpdateFiles)
#include "tst_updatefiles.moc"
