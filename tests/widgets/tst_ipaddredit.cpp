// The IP-address editor as the operator types into it: octets end by
// themselves or with ".", values above 255 are refused, and the whole
// address comes out through text() and the two signals.
#include "testroot.h"
#include "uitest.h"

#include "widgets/basestyledialog.h"
#include "widgets/myipaddredit.h"
#include "widgets/myippartlineedit.h"

#include <QLabel>
#include <QtTest>

namespace {

// An editor placed as the network screen places it.
struct EditorFixture
{
    // The editor is a child of `host`, which owns and deletes it, so `edit` and the pointers in
    // `parts` stay valid as long as the fixture lives.
    EditorFixture()
    {
        host.resize(480, 272);
        edit = new MyIpAddrEdit(&host);
        edit->move(100, 100);
        // The two-argument setGeometry places the octet fields inside the editor and does not move
        // the editor itself; layout() checks that pos() stays put. The move() above is what
        // positions it.
        edit->setGeometry(0, 0);
        edit->resize(200, 35);
        parts = edit->findChildren<MyIpPartLineEdit*>();
        host.show();
    }

    // Reads the four line edits directly, so settext() can compare what is displayed with what the
    // editor's text() reports.
    QStringList fields() const
    {
        QStringList texts;
        for (const MyIpPartLineEdit* p : parts)
            texts << p->text();
        return texts;
    }

    // Gives -1 when the focus is on another kind of widget or nowhere: the cast then yields null,
    // which is not in `parts`.
    int focusedPart() const
    {
        return int(parts.indexOf(qobject_cast<MyIpPartLineEdit*>(QApplication::focusWidget())));
    }

    // Types like a user: each key goes to whichever field has the focus.
    void type(const QString& keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    QWidget host;
    MyIpAddrEdit* edit;
    QList<MyIpPartLineEdit*> parts;
};

} // namespace

class TestIpAddrEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout();
    void typing_data();
    void typing();
    void settext_data();
    void settext();
    void settextEmitsOncePerChangedField();
    void emptyFieldsJoinAsEmptyParts();
    void styleSheetReachesFieldsOnly();
    void gallery();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestIpAddrEdit::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestIpAddrEdit::layout()
{
    // `host` is declared before its child, so the editor is destroyed first and leaves the
    // parent's child list before the parent would delete it.
    QWidget host;
    MyIpAddrEdit edit(&host);
    const auto parts = edit.findChildren<MyIpPartLineEdit*>();
    const auto dots = edit.findChildren<QLabel*>();
    QCOMPARE(parts.size(), 4);
    QCOMPARE(dots.size(), 3);
    // The dots get their text only with setGeometry; the loop below finds "." in each of them.
    QVERIFY(dots.first()->text().isEmpty());
    edit.setGeometry(5, 10);
    QCOMPARE(edit.pos(), QPoint(0, 0));
    // The fields touch each other: with the offset 5 and a width of 50 they start at 5, 55, 105
    // and 155.
    const QList<QRect> fields = {
        {5, 10, 50, 35}, {55, 10, 50, 35}, {105, 10, 50, 35}, {155, 10, 50, 35}};
    // Each dot lies over the right end of the field before it: the first covers x 52 and 53, and
    // that field ends at 54. The first dot sits one pixel lower than the other two.
    const QList<QRect> dotPlaces = {{52, 11, 2, 33}, {102, 10, 2, 33}, {152, 10, 2, 33}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(parts[i]->geometry(), fields[i]);
        QCOMPARE(parts[i]->maxLength(), 3);
        QVERIFY(!parts[i]->hasFrame());
    }
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(dots[i]->geometry(), dotPlaces[i]);
        QCOMPARE(dots[i]->text(), QStringLiteral("."));
    }
    // Tab walks the octets in order.
    QCOMPARE(parts[0]->nextInFocusChain(), parts[1]);
    QCOMPARE(parts[2]->nextInFocusChain(), parts[3]);
}

// `start` goes in through settext() and `field` then takes the focus. `address`, `focus` and
// `selected` are the state after the last key, with `selected` read from the field that has the
// focus by then.
void TestIpAddrEdit::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("selected");
    // Each field that gains the focus selects its text, so typing replaces it.
    QTest::newRow("three digits move on") << "1.2.3.4" << 0 << "192"
                                          << "192.2.3.4" << 1 << "2";
    // 25 can still grow to 250 up to 255, so the field waits. The selection is empty because the
    // first digit replaced it.
    QTest::newRow("25 may take a third") << "1.2.3.4" << 0 << "25"
                                         << "25.2.3.4" << 0 << "";
    QTest::newRow("255 moves on") << "1.2.3.4" << 0 << "255"
                                  << "255.2.3.4" << 1 << "2";
    QTest::newRow("256 refused") << "1.2.3.4" << 0 << "256"
                                 << "25.2.3.4" << 0 << "";
    // Whatever third digit followed, 260 or more would be above 255, so two digits already end the
    // octet.
    QTest::newRow("26 moves on") << "1.2.3.4" << 0 << "26"
                                 << "26.2.3.4" << 1 << "2";
    QTest::newRow("99 moves on") << "1.2.3.4" << 0 << "99"
                                 << "99.2.3.4" << 1 << "2";
    QTest::newRow("10 stays") << "1.2.3.4" << 0 << "10"
                              << "10.2.3.4" << 0 << "";
    QTest::newRow("05 stays") << "1.2.3.4" << 0 << "05"
                              << "05.2.3.4" << 0 << "";
    QTest::newRow("digit then dot") << "1.2.3.4" << 0 << "7."
                                    << "7.2.3.4" << 1 << "2";
    // The dot moves on even from an empty octet. The address stays "...", so typing() expects no
    // textedited here.
    QTest::newRow("dot in empty field") << "" << 0 << "."
                                        << "..." << 1 << "";
    // There is no field to move to, so the dot changes nothing and the focus stays on the last
    // octet.
    QTest::newRow("dot in last field") << "1.2.3.4" << 3 << "5."
                                       << "1.2.3.5" << 3 << "";
    // A refused key must not eat the selection: the "2" is still there and still selected.
    QTest::newRow("letters refused") << "1.2.3.4" << 1 << "a-"
                                     << "1.2.3.4" << 1 << "2";
    QTest::newRow("whole address") << "" << 0 << "10.0.0.1"
                                   << "10.0.0.1" << 3 << "";
    // Each third digit ends its octet, so twelve digits fill the address without a dot, and
    // leading zeros are kept as typed.
    QTest::newRow("full octets") << "" << 0 << "172168001020"
                                 << "172.168.001.020" << 3 << "";
}

void TestIpAddrEdit::typing()
{
    QFETCH(QString, start);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QString, address);
    QFETCH(int, focus);
    QFETCH(QString, selected);
    EditorFixture f;
    // Qt gives the keyboard focus only within an active window, so the keys would have nowhere to
    // go before this.
    QVERIFY(QTest::qWaitForWindowActive(&f.host));
    f.edit->settext(start);
    // The field gains the focus as it would by a tab from elsewhere.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // Setting the focus on a field that already has it brings no focus event and so no selection;
    // hence the clearFocus() before it.
    f.parts[field]->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.focusedPart(), field);
    const QString before = f.edit->text();
    // The spy starts after settext(), so it counts only what the typing causes.
    QSignalSpy edited(f.edit, &MyIpAddrEdit::textedited);
    f.type(keys);
    QCOMPARE(f.edit->text(), address);
    QCOMPARE(f.focusedPart(), focus);
    QCOMPARE(f.parts[focus]->selectedText(), selected);
    // textedited is expected exactly when the address changed. Several may arrive while typing,
    // and the last one carries the final address.
    QCOMPARE(edited.isEmpty(), address == before);
    if (address != before)
        QCOMPARE(edited.last().first().toString(), address);
}

void TestIpAddrEdit::settext_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("address");
    // A refused address empties all four fields, and four empty fields join to three dots.
    const QString none = QStringLiteral("...");
    QTest::newRow("plain") << "172.16.5.20"
                           << "172.16.5.20";
    QTest::newRow("leading zeros") << "010.001.000.255"
                                   << "010.001.000.255";
    QTest::newRow("three parts") << "172.16.5" << none;
    QTest::newRow("five parts") << "1.2.3.4.5" << none;
    QTest::newRow("above 255") << "256.1.1.1" << none;
    QTest::newRow("trailing blank") << "172.16.5.20 " << none;
    QTest::newRow("leading blank") << " 172.16.5.20" << none;
    // In many regular expressions "$" also matches before a final newline; this row holds the
    // check to the whole string.
    QTest::newRow("trailing newline") << "172.16.5.20\n" << none;
    QTest::newRow("empty part") << "172..5.20" << none;
    QTest::newRow("four digits") << "1720.16.5.20" << none;
    QTest::newRow("empty") << "" << none;
}

void TestIpAddrEdit::settext()
{
    QFETCH(QString, ip);
    QFETCH(QString, address);
    EditorFixture f;
    // The fields start filled, so an outcome of "..." shows that settext() cleared them and did
    // not just leave them alone.
    f.edit->settext(QStringLiteral("9.9.9.9"));
    QSignalSpy edited(f.edit, &MyIpAddrEdit::textedited);
    f.edit->settext(ip);
    QCOMPARE(f.edit->text(), address);
    QCOMPARE(f.fields().join(QLatin1Char('.')), address);
    QCOMPARE(edited.size(), 0);
}

void TestIpAddrEdit::settextEmitsOncePerChangedField()
{
    EditorFixture f;
    QSignalSpy changed(f.edit, &MyIpAddrEdit::textchanged);
    QSignalSpy edited(f.edit, &MyIpAddrEdit::textedited);
    f.edit->settext(QStringLiteral("10.0.0.1"));
    QCOMPARE(changed.size(), 4);
    // The fields are filled from left to right, and each signal carries the whole address as it
    // stands at that moment.
    const QStringList expected = {"10...", "10.0..", "10.0.0.", "10.0.0.1"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(changed.at(i).first().toString(), expected.at(i));
    QCOMPARE(edited.size(), 0);
    // Only the fields that change report.
    changed.clear();
    f.edit->settext(QStringLiteral("10.0.0.2"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("10.0.0.2"));
}

void TestIpAddrEdit::emptyFieldsJoinAsEmptyParts()
{
    EditorFixture f;
    f.edit->settext(QStringLiteral("172.16.5.20"));
    f.parts[1]->clear();
    // text() does not check for completeness: it can return an address that settext() itself would
    // refuse, as its "empty part" row shows.
    QCOMPARE(f.edit->text(), QStringLiteral("172..5.20"));
}

void TestIpAddrEdit::styleSheetReachesFieldsOnly()
{
    EditorFixture f;
    const QString sheet = QStringLiteral("background-color: white;");
    f.edit->setStyleSheet(sheet);
    for (const MyIpPartLineEdit* p : f.parts)
        QCOMPARE(p->styleSheet(), sheet);
    // The qualified call reads the editor's own sheet. One set there would cascade to the dots as
    // well, which is why the editor passes it to the fields instead.
    QVERIFY(f.edit->QWidget::styleSheet().isEmpty());
    for (const QLabel* dot : f.edit->findChildren<QLabel*>())
        QVERIFY(dot->styleSheet().isEmpty());
}

void TestIpAddrEdit::gallery()
{
    for (int language : {1, 2}) {
        UiTest::setLanguage(language);
        BaseStyleDialog host;
        auto* caption = new QLabel(
            language == 1 ? QStringLiteral("本机IP地址:") : QStringLiteral("Device IP:"), &host);
        caption->setGeometry(40, 100, 160, 35);
        auto* edit = new MyIpAddrEdit(&host);
        edit->move(200, 100);
        edit->setGeometry(0, 0);
        edit->resize(200, 35);
        edit->setStyleSheet(QStringLiteral("background-color: white;"));
        edit->settext(QStringLiteral("192.168.1.20"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        UiTest::saveToGallery(&host, QStringLiteral("widgets"),
                              QStringLiteral("MyIpAddrEdit_%1").arg(language == 1 ? "ch" : "en"));
    }
}

QTEST_MAIN(TestIpAddrEdit)
#include "tst_ipaddredit.moc"
