// The line scrambler, the code decryption and MD5, checked against
// hand-worked examples and independent implementations.

#include "config/cfgencrypt.h"
#include "config/configdefaults.h"
#include "config/devicesettingini.h"
#include "config/md5.h"
#include "config/xxtea.h"
#include "testroot.h"
#include "tooling.h"

#include <QFile>
#include <QtTest>

#include <fstream>

namespace {

// Corrected Block TEA encryption as published (Wheeler and Needham, 1998),
// with the message layout of the disc codes: bytes, zero padding, length word.
const QByteArray kPythonEncrypt = R"PY(
import base64, struct, sys
def enc(v, k):
    n = len(v); delta = 0x9e3779b9; M = 0xffffffff
    rounds = 6 + 52 // n; s = 0; z = v[n - 1]
    while rounds:
        s = (s + delta) & M; e = (s >> 2) & 3
        for p in range(n):
            y = v[(p + 1) % n]
            mx = ((((z >> 5) ^ (y << 2) & M) + ((y >> 3) ^ (z << 4) & M)) ^ ((s ^ y) + (k[(p & 3) ^ e] ^ z))) & M
            v[p] = (v[p] + mx) & M; z = v[p]
        rounds -= 1
    return v
plain = bytes.fromhex(sys.argv[1]); key = sys.argv[2].encode()[:16].ljust(16, b'\0')
stated = int(sys.argv[3]) if len(sys.argv) > 3 else len(plain)
msg = plain + b'\0' * (-len(plain) % 4) + struct.pack('<I', stated)
v = list(struct.unpack('<%dI' % (len(msg) // 4), msg))
out = enc(v, list(struct.unpack('<4I', key)))
sys.stdout.write(base64.b64encode(struct.pack('<%dI' % len(out), *out)).decode())
)PY";

// `statedLength` replaces the true length in the length word.
QString pythonEncrypt(const QByteArray& plain, const QString& key, int statedLength = -1)
{
    // Hex carries zero bytes, which a command-line argument cannot hold.
    QStringList args{QString::fromLatin1(plain.toHex()), key};
    if (statedLength >= 0)
        args << QString::number(statedLength);
    return QString::fromLatin1(runPython(kPythonEncrypt, args));
}

// Gives characters from 32 to 126 only. 37 and 95 share no factor, so no character repeats within
// 95 positions; length 3 gives the codes 35, 72 and 109, that is "#Hm".
QString printableLine(int length)
{
    QString line;
    for (int i = 0; i < length; ++i)
        line += QChar(32 + (i * 37 + length) % 95);
    return line;
}

// Has to equal the code key in force when none is configured, because xxteaWithConfiguredKey opens
// a text made with it through decryptCode.
const QString kKey = QStringLiteral("km582Wq6Tz");

} // namespace

class TestCodecs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and data row, which undoes the switch-off that
    // scramblerSwitchedOff leaves behind.
    void init() { CfgEncrypt::setEncryptState(true); }

    void scramblerWorkedExample();
    void scramblerRoundTripsEveryLength();
    void scramblerOrderString();
    void scramblerSwitchedOff();
    void scramblerOddLengthAndOddKeys();

    void xxteaMatchesReferenceEncryption_data();
    void xxteaMatchesReferenceEncryption();
    void xxteaFiveByteMessage();
    void xxteaIgnoresTextAfterPadding();
    void xxteaKeyPaddingAndZeroCut();
    void xxteaWithConfiguredKey();
    void xxteaFailures_data();
    void xxteaFailures();
    void xxteaLengthWordLimits();
    void base64Decoding_data();
    void base64Decoding();

    void md5Rfc1321Vectors_data();
    void md5Rfc1321Vectors();
    void md5FilesAgainstMd5sum_data();
    void md5FilesAgainstMd5sum();
    void md5DigestIsStable();
};

// Follows one text through both steps: Aph_Lock shifts each character by a key digit and appends
// one wrap flag per character, then Line_Lock reorders blocks of seven. Only the second "z" wraps,
// so the flags are 0100.
void TestCodecs::scramblerWorkedExample()
{
    // Key 3714952: "zzzz" shifts by 3, 7, 1, 4; the second wraps (129 - 95).
    QCOMPARE(CfgEncrypt::Aph_Lock("zzzz", "3714952"), QString("}\"{~0100"));
    // getNum lists the positions of the key's digits in rising order: 1 is at position 3, 2 at 7,
    // 3 at 1, 4 at 4, 5 at 6, 7 at 2 and 9 at 5, giving 3714625. Line_Lock then takes character 3
    // first, character 7 next, and so on.
    QCOMPARE(CfgEncrypt::getNum("3714952"), QString("3714625"));
    // One full block of seven permuted by 3714625, the tail "0" unchanged.
    QCOMPARE(CfgEncrypt::Line_Lock("}\"{~0100", "3714625"), QString("{0}~1\"00"));
    // The flag 1 tells Aph_Key to add the 95 back: the quote character is 34, and 34 + 95 - 7 =
    // 122, which is "z".
    QCOMPARE(CfgEncrypt::Aph_Key("}\"{~0100", "3714952"), QString("zzzz"));
}

void TestCodecs::scramblerRoundTripsEveryLength()
{
    for (const QString& key : {CfgEncrypt::skey, QString("3714952"), QString("1")}) {
        CfgEncrypt::skey = key;
        for (int length = 0; length <= 40; ++length) {
            const QString line = printableLine(length);
            const QString scrambled = CfgEncrypt::scramble(line);
            // One shifted character and one flag per input character, so 40 characters give 80.
            QCOMPARE(scrambled.size(), 2 * length);
            for (QChar ch : scrambled)
                QVERIFY2(ch.unicode() >= 32 && ch.unicode() <= 126, qPrintable(scrambled));
            QCOMPARE(CfgEncrypt::unscramble(scrambled), line);
        }
    }
    // skey is static; scramblerOrderString reads it next and expects seven different digits.
    CfgEncrypt::skey = QString::fromLatin1(ConfigDefaults::kScramblerKey);
    QVERIFY(CfgEncrypt::scramble(QString()).isEmpty());
    // The wrap flags make every printable character come back, '~' included.
    const QString extremes = QStringLiteral("~~~~~~~~~~   !}|{");
    QCOMPARE(CfgEncrypt::unscramble(CfgEncrypt::scramble(extremes)), extremes);
    QVERIFY(CfgEncrypt::scramble("abcdefgh") != QString("abcdefgh00000000"));
}

void TestCodecs::scramblerOrderString()
{
    const QString key = CfgEncrypt::skey;
    QCOMPARE(key.size(), 7);
    QCOMPARE(QSet<QChar>(key.begin(), key.end()).size(), 7);
    // Applied to its own result getNum gives the inverse permutation.
    const QString order = CfgEncrypt::getNum(key);
    // For the order 3714625 the inverse is 3614752: 1 stands at position 3, 2 at 6, 3 at 1, and so
    // on. The loop then finds order digit 1 to be 3, so inverse digit 3 must be 1.
    const QString inverse = CfgEncrypt::getNum(order);
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(inverse.at(order.at(i).digitValue() - 1).digitValue(), i + 1);
    const QString block = QStringLiteral("ABCDEFGhi");
    QCOMPARE(CfgEncrypt::Line_Key(CfgEncrypt::Line_Lock(block, order), order), block);
    QCOMPARE(CfgEncrypt::Line_Lock(block, order).mid(7), QString("hi"));
}

void TestCodecs::scramblerSwitchedOff()
{
    CfgEncrypt::setEncryptState(false);
    for (const QString& line : {QString(), QString("abc"), printableLine(23)}) {
        QCOMPARE(CfgEncrypt::scramble(line), line);
        QCOMPARE(CfgEncrypt::unscramble(line), line);
        // Aph_Key obeys the switch by itself, so calling it directly also returns the text whole
        // instead of dropping the flag half.
        QCOMPARE(CfgEncrypt::Aph_Key(line, CfgEncrypt::skey), line);
    }
}

void TestCodecs::scramblerOddLengthAndOddKeys()
{
    const QString locked = CfgEncrypt::Aph_Lock("hello", "3714952");
    // Ten characters plus one: the odd last character is ignored, and the halves stay five text
    // characters and five flags.
    QCOMPARE(CfgEncrypt::Aph_Key(locked + "X", "3714952"), QString("hello"));
    QCOMPARE(CfgEncrypt::Aph_Key("D", "3714952"), QString());
    // Keys the system never uses must not crash and still round-trip.
    for (const QString& key : {QString(), QString("1123"), QString("12345678901")}) {
        const QString line = printableLine(25);
        // The key is passed to each step here, which leaves the shared skey alone. Unlocking runs
        // in reverse, Line_Key before Aph_Key, because the flags must be back in place before they
        // are read.
        const QString scrambled =
            CfgEncrypt::Line_Lock(CfgEncrypt::Aph_Lock(line, key), CfgEncrypt::getNum(key));
        QCOMPARE(CfgEncrypt::Aph_Key(CfgEncrypt::Line_Key(scrambled, CfgEncrypt::getNum(key)), key),
                 line);
    }
}

// The rows cover the padding cases: one byte is padded to a word, four bytes need no padding, and
// with the length word each message has at least two words, the fewest XXTEA can work on.
void TestCodecs::xxteaMatchesReferenceEncryption_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("one byte") << QByteArray("A");
    QTest::newRow("four bytes") << QByteArray("ABCD");
    QTest::newRow("disc code") << QByteArray(
        "3202301150001A0123456701234567012345670123456701234567");
    QTest::newRow("utf-8") << QString("血清").toUtf8();
    QTest::newRow("largest message") << QByteArray(1016, 'x'); // 1,020 bytes
}

void TestCodecs::xxteaMatchesReferenceEncryption()
{
    QFETCH(QByteArray, plain);
    const QString encrypted = pythonEncrypt(plain, kKey);
    QVERIFY(!encrypted.isEmpty());
    QCOMPARE(XXTEA::xxtea_decrypt(encrypted, kKey), QString::fromUtf8(plain));
    // The key differs in its last character only. XXTEA carries no checksum, yet a wrong key has
    // to end in kFailed rather than in noise.
    QCOMPARE(XXTEA::xxtea_decrypt(encrypted, "km582Wq6Ty"), XXTEA::kFailed);
}

void TestCodecs::xxteaFiveByteMessage()
{
    // 5 bytes are padded to 8, and 4 more for the length make 12; as 12 divides by 3, the base64
    // text has no "=".
    const QString encrypted = pythonEncrypt("HELLO", kKey);
    QCOMPARE(encrypted.size(), 16); // 12 bytes: two data words and the length word
    QCOMPARE(XXTEA::base64_decode(encrypted.toStdString()).size(), size_t(12));
    QCOMPARE(XXTEA::xxtea_decrypt(encrypted, kKey), QString("HELLO"));
}

void TestCodecs::xxteaIgnoresTextAfterPadding()
{
    // 9 bytes pad to 12 and the length word makes 16, which leaves one byte over in base64, so the
    // text ends in "==".
    const QString encrypted = pythonEncrypt("ABCDEFGH1", kKey);
    QVERIFY(encrypted.contains('='));
    QCOMPARE(XXTEA::xxtea_decrypt(encrypted + "garbage", kKey), QString("ABCDEFGH1"));
    const QString unpadded = pythonEncrypt("ABCDEFGH", kKey); // 12 bytes: no "="
    QCOMPARE(XXTEA::xxtea_decrypt(unpadded + "\r\nQUJD", kKey), QString("ABCDEFGH"));
}

void TestCodecs::xxteaKeyPaddingAndZeroCut()
{
    const QString encrypted = pythonEncrypt("PADDED KEY", kKey);
    QCOMPARE(XXTEA::xxtea_decrypt(encrypted, kKey + QString(6, QChar(0))), QString("PADDED KEY"));
    // Of a longer key only the first 16 bytes count.
    const QString longKey = QStringLiteral("0123456789abcdefIGNORED");
    QCOMPARE(XXTEA::xxtea_decrypt(pythonEncrypt("LONG", longKey), longKey.left(16)),
             QString("LONG"));
    // The length word says 5, but the result ends at the first zero byte. The explicit size keeps
    // QByteArray from stopping there itself.
    QCOMPARE(XXTEA::xxtea_decrypt(pythonEncrypt(QByteArray("AB\0CD", 5), kKey), kKey),
             QString("AB"));
}

void TestCodecs::xxteaWithConfiguredKey()
{
    TestRoot root;
    const QString encrypted = pythonEncrypt("CONFIGURED", kKey);
    QCOMPARE(XXTEA::decryptCode(encrypted), QString("CONFIGURED"));
    QVERIFY(TestRoot::writeFile(root.app("Setting.ini"), "[security]\ncodekey=0123456789\n"));
    // The instance made by the first decryptCode has the old key in memory; dropping it makes the
    // next call read the new file.
    DeviceSettingIni::resetInstanceForTest();
    QCOMPARE(XXTEA::decryptCode(encrypted), XXTEA::kFailed);
    DeviceSettingIni::resetInstanceForTest();
}

void TestCodecs::xxteaFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // 1,020 bytes plus the length word make 1,024, one word more than the largest message that
    // passes in xxteaMatchesReferenceEncryption.
    const QString big = pythonEncrypt(QByteArray(1020, 'y'), kKey); // 1,024 bytes decoded
    QTest::newRow("empty") << QString() << kKey;
    QTest::newRow("not base64") << QString("!!!!") << kKey;
    QTest::newRow("one char") << QString("Q") << kKey;
    QTest::newRow("4 bytes") << QString("QUJDRA==") << kKey;
    QTest::newRow("1 byte") << QString("QQ==") << kKey;
    QTest::newRow("damaged") << QString(pythonEncrypt("DAMAGED!", kKey)).replace(2, 1, "Z") << kKey;
    QTest::newRow("1024 bytes decoded") << big << kKey;
    QTest::newRow("key of 1024 bytes") << pythonEncrypt("KEY", kKey) << kKey + QString(1014, 'k');
    // 24 characters decode to 18 zero bytes, which is not a whole number of four-byte words.
    QTest::newRow("random words") << QString("AAAAAAAAAAAAAAAAAAAAAAAA") << kKey;
    // Two data words allow a stated length of 5 to 8 bytes.
    QTest::newRow("length word below the shortest") << pythonEncrypt("ABCDEFGH", kKey, 4) << kKey;
    // 8 bytes of data cannot hold a stated 9, and a stated 4 would have needed only one data word.
    QTest::newRow("length word above the longest") << pythonEncrypt("ABCDEFGH", kKey, 9) << kKey;
}

void TestCodecs::xxteaLengthWordLimits()
{
    // Both ends of the allowed range pass: 5 cuts the three bytes after "ABCDE" as if they were
    // padding, 8 keeps both words whole.
    QCOMPARE(XXTEA::xxtea_decrypt(pythonEncrypt("ABCDEFGH", kKey, 5), kKey), QString("ABCDE"));
    QCOMPARE(XXTEA::xxtea_decrypt(pythonEncrypt("ABCDEFGH", kKey, 8), kKey), QString("ABCDEFGH"));
}

void TestCodecs::xxteaFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(XXTEA::xxtea_decrypt(text, key), XXTEA::kFailed);
}

void TestCodecs::base64Decoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("full groups") << "TWFu" << QByteArray("Man");
    QTest::newRow("two left") << "TWE" << QByteArray("Ma");
    // A single leftover character holds 6 bits, less than a byte, so it adds nothing.
    QTest::newRow("one left over") << "TWFuT" << QByteArray("Man");
    QTest::newRow("stops at =") << "TQ==TWFu" << QByteArray("M");
    QTest::newRow("stops at space") << "TWFu TWFu" << QByteArray("Man");
    QTest::newRow("alphabet end") << "+/8=" << QByteArray::fromBase64("+/8=");
}

void TestCodecs::base64Decoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const std::string decoded = XXTEA::base64_decode(text.toStdString());
    QCOMPARE(QByteArray(decoded.data(), int(decoded.size())), bytes);
}

void TestCodecs::md5Rfc1321Vectors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QByteArray("") << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("a") << QByteArray("a") << "0cc175b9c0f1b6a831c399e269772661";
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("message digest")
        << QByteArray("message digest") << "f96b697d7cb7938d525a2f31aaf161d0";
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                              << "c3fcd3d76192e4007dfb496cca67e13b";
    QTest::newRow("alphanumeric")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
        << "d174ab98d277d9f5a5611c2c9f419d9f";
    QTest::newRow("digits") << QByteArray("1234567890123456789012345678901234567890123456789012345"
                                          "6789012345678901234567890")
                            << "57edf4a22be3c955ac49da2e2107b67a";
}

void TestCodecs::md5Rfc1321Vectors()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QCOMPARE(MD5(input.constData(), unsigned(input.size())).toString(), expected);
    QCOMPARE(MD5(QString::fromLatin1(input)).toString(), expected);
    // Fed one byte at a time, crossing every block boundary.
    MD5 pieces;
    for (char ch : input)
        pieces.update(&ch, 1u);
    QCOMPARE(pieces.toString(), expected);
}

void TestCodecs::md5FilesAgainstMd5sum_data()
{
    QTest::addColumn<int>("size");
    // 55 is the largest size whose padding fits in the first block (55 + 1 + 8 = 64), and 56 needs
    // a second.
    for (int size : {0, 55, 56, 64, 1023, 1024, 1025, 4097, 100000})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestCodecs::md5FilesAgainstMd5sum()
{
    QFETCH(int, size);
    TestRoot root;
    QByteArray contents(size, Qt::Uninitialized);
    // Without the i / 7 term the contents would repeat every 256 bytes, which could hide blocks
    // read twice or out of order.
    for (int i = 0; i < size; ++i)
        contents[i] = char((i * 131 + i / 7) & 0xff);
    const QString path = root.app("blob.bin");
    QVERIFY(TestRoot::writeFile(path, contents));
    const QByteArray reference = runTool("md5sum", {path}).left(32);
    QCOMPARE(reference.size(), 32);

    std::ifstream in(path.toStdString(), std::ios::in | std::ios::binary);
    MD5 md5;
    md5.reset();
    md5.update(in);
    QCOMPARE(md5.toString(), QString::fromLatin1(reference));
    // update closes the stream it has read, so the caller cannot go on using it.
    QVERIFY(!in.is_open());
}

void TestCodecs::md5DigestIsStable()
{
    MD5 md5(QStringLiteral("abc"));
    const QString first = md5.toString();
    QCOMPARE(md5.toString(), first);
    // Outside Latin-1 a character counts as "?".
    QCOMPARE(MD5(QStringLiteral("血")).toString(), MD5(QStringLiteral("?")).toString());
    // A file that does not open gives the digest of no bytes.
    std::ifstream missing("/nonexistent/definitely/missing");
    QCOMPARE(MD5(missing).toString(), QString("d41d8cd98f00b204e9800998ecf8427e"));
}

// The .moc include is needed because the Q_OBJECT class is declared in a .cpp file; without it the
// program does not link.
QTEST_GUILESS_MAIN(TestCodecs)
#include "tst_codecs.moc"
