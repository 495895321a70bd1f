// The raw touch reader, the five-point calibration and the touch accuracy
// test, pressed through the simulated touch panel at a small time scale.
#include "../config/tooling.h"
#include "inputfixture.h"
#include "testroot.h"
#include "uitest.h"
#include "waituntil.h"

#include "app/appexit.h"
#include "common/eventloopexit.h"
#include "factory/ui/touchscreentestdialog.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "settings/tsreadrawthread.h"
#include "sim/simtouchpanel.h"
#include "widgets/tscalibratedialog.h"

#include <QFileInfo>
#include <QPushButton>
#include <QtTest>

namespace {

// The pointercal of tslib's algorithm, computed apart from the program:
// medians of the five sample tables, then the fit with every float
// operation rounded to single precision through struct.
const char* const kReferenceFit = R"PY(
import json, struct, sys
def f(v):
    return struct.unpack('f', struct.pack('f', v))[0]
def median(values):
    s = sorted(values)
    total = s[63] + s[64]
    return total // 2 if total >= 0 else -((-total) // 2)
data = json.load(sys.stdin)
xs = [median(t) for t in data['x']]
ys = [median(t) for t in data['y']]
n = x = y = x2 = y2 = xy = 0.0
for j in range(5):
    n = f(n + 1.0); x = f(x + xs[j]); y = f(y + ys[j])
    x2 = f(x2 + xs[j] * xs[j]); y2 = f(y2 + ys[j] * ys[j]); xy = f(xy + xs[j] * ys[j])
det = f(f(f(n * f(f(x2 * y2) - f(xy * xy))) + f(x * f(f(xy * y) - f(x * y2)))) + f(y * f(f(x * xy) - f(y * x2))))
if -0.1 < det < 0.1:
    print('degenerate'); sys.exit(0)
a = f(f(f(x2 * y2) - f(xy * xy)) / det); b = f(f(f(xy * y) - f(x * y2)) / det)
c = f(f(f(x * xy) - f(y * x2)) / det); e = f(f(f(n * y2) - f(y * y)) / det)
ff = f(f(f(x * y) - f(n * xy)) / det); i = f(f(f(n * x2) - f(x * x)) / det)
def axis(fb):
    z = zx = zy = 0.0
    for j in range(5):
        z = f(z + fb[j]); zx = f(zx + fb[j] * xs[j]); zy = f(zy + fb[j] * ys[j])
    coef = lambda p, q, r: int(f(f(f(f(p * z) + f(q * zx)) + f(r * zy)) * 65536.0))
    return coef(a, b, c), coef(b, e, ff), coef(c, ff, i)
a0, a1, a2 = axis([50, 430, 430, 50, 240])
a3, a4, a5 = axis([50, 50, 222, 222, 136])
sys.stdout.write('%d %d %d %d %d %d %d' % (a1, a2, a0, a4, a5, a3, 65536))
)PY";

// The order must match the reader's CalibrationPosition values, since the tests cast an index into
// this array to one, and also the two target lists passed to axis() in the script.
const QPoint kTargets[5] = {{50, 50}, {430, 50}, {430, 222}, {50, 222}, {240, 136}};

// Counts a signal of the reader as the screens receive it: queued to the
// test's thread, so the count is read on the thread that writes it.
class SignalCount : public QObject
{
public:
    // Passing `this` as the context makes Qt queue a signal emitted on another thread to this
    // object's thread. The count therefore moves only while the test's events are processed, so it
    // has to be waited for.
    template <typename Signal> SignalCount(TsReadRawThread* reader, Signal signal)
    {
        connect(reader, signal, this, [this] { ++count; });
    }
    int count = 0;
};

} // namespace

class TestTouch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pressLengthsDecideTheSignal_data();
    void pressLengthsDecideTheSignal();
    void startupLongPress();
    void idleSignalAfterTenSeconds();
    void longPressFillsTheSlots();
    void medianTakesTheTwoMiddleSlots();
    void idealPressesWriteTheReferenceCalibration();
    void noisyPressesMatchTheReference();
    void identicalPressesWriteNothing();
    void calibrationScreenTips();
    void idleCloseStartsAgain();
    void accuracyTestOutOfTurn();
    void accuracyTestCompleted();
    void accuracyTestOffersCalibration();
    void gallery();

private:
    // Fetched on each use and not kept in a member, because init() and cleanup() reset the
    // instance.
    TsReadRawThread* reader() { return TsReadRawThread::Instance(); }
    // Presses a screen point for `ms` and waits until the reader has it all.
    void press(QPoint point, int ms, int jitter = 0, int samples = 0);
    // Presses a screen point with `samples` samples over `ms` and keeps it
    // pressed: the reader waits for more until release() lifts the finger,
    // which is then held longer than `ms`.
    void hold(QPoint point, int ms, int samples);
    void release(QPoint point);
    // Calibrates through the screen; the event loop's exit code.
    int calibrate(int jitter, QString* pointercal);
    QByteArray tablesJson();

    // Replaced by every init(), so files written by one test, such as pointercal or Setting.ini,
    // are not found by the next.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<SimTouchPanel> m_panel;
};

// Runs before each test function. The panel is started first, then the reader is reset and pointed
// at the top left table, since a test may leave it at another one.
void TestTouch::init()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
    m_panel = std::make_unique<SimTouchPanel>();
    QVERIFY(m_panel->start());
    TsReadRawThread::resetInstanceForTest();
    reader()->setCurrentPosition(TsReadRawThread::TopLeft);
}

// The reader is stopped before the panel, so it is no longer reading when its source goes away.
void TestTouch::cleanup()
{
    reader()->Stop();
    m_panel->stop();
    TsReadRawThread::resetInstanceForTest();
    m_panel.reset();
}

// Draining means the reader has taken the samples, not that its queued signals have arrived, so
// callers still wait for the count or state they expect. A failure here returns from this helper
// only.
void TestTouch::press(QPoint point, int ms, int jitter, int samples)
{
    m_panel->press(point.x(), point.y(), ms, jitter, samples);
    QVERIFY(m_panel->waitDrained(TestWait::boundMs()));
}

void TestTouch::hold(QPoint point, int ms, int samples)
{
    const QPoint raw = SimTouchPanel::rawPoint(point.x(), point.y());
    QVector<TouchSample> stroke(samples);
    for (int i = 0; i < samples; ++i) {
        stroke[i].x = raw.x();
        stroke[i].y = raw.y();
        stroke[i].pressure = 100;
        // Times are in microseconds and evenly spaced: 150 samples over 2000 ms lie 13333 apart
        // and the last is at 1986666. The cast comes first because 149 * 15000 * 1000 is
        // 2235000000, too large for a 32-bit int.
        stroke[i].time = qint64(i) * ms * 1000 / samples;
    }
    // No lifted sample follows and nothing is waited for, so the caller can look at the state
    // while the finger is still down.
    m_panel->stream(stroke);
}

// Sends one sample that sets no pressure, unlike the 100 of hold(), at the same raw point. This
// ends the stroke that hold() left open.
void TestTouch::release(QPoint point)
{
    const QPoint raw = SimTouchPanel::rawPoint(point.x(), point.y());
    TouchSample lifted;
    lifted.x = raw.x();
    lifted.y = raw.y();
    m_panel->stream({lifted});
    QVERIFY(m_panel->waitDrained(TestWait::boundMs()));
}

void TestTouch::pressLengthsDecideTheSignal_data()
{
    // The limit is tested from both sides: 1500 ms is still a short press and 1501 ms is the first
    // long one.
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("short") << 300 << false;
    QTest::newRow("1500 ms") << 1500 << false;
    QTest::newRow("1501 ms") << 1501 << true;
}

void TestTouch::pressLengthsDecideTheSignal()
{
    QFETCH(int, ms);
    QFETCH(bool, clicked);
    SignalCount pressed(reader(), &TsReadRawThread::Signals_touchScreenPressed);
    SignalCount released(reader(), &TsReadRawThread::Signals_touchScreenReleased);
    SignalCount long_(reader(), &TsReadRawThread::Signals_touchScreenClicked);
    // Started after the counters are connected, so no signal can be missed.
    reader()->Start(false);
    press({100, 100}, ms);
    // A press ends in either a release or a click signal. Waiting for the sum lets both kinds
    // finish the wait, and the last line then tells which one came.
    WAIT_COMPARE(released.count + long_.count, 1);
    QCOMPARE(pressed.count, 1);
    QCOMPARE(long_.count, clicked ? 1 : 0);
}

void TestTouch::startupLongPress()
{
    SignalCount long_(reader(), &TsReadRawThread::Signals_touchScreenClicked);
    // The flag needs both a start with `startup` set and a press above 10000 ms; each of the other
    // two cases drops one of these conditions.
    const struct
    {
        bool startup;
        int ms;
        bool flag;
    } cases[] = {{true, 10001, true}, {true, 10000, false}, {false, 10001, false}};
    for (const auto& c : cases) {
        reader()->Start(c.startup);
        // The first case leaves the flag set, so this also checks that Start() clears it.
        QVERIFY(!reader()->startupLongPressed());
        // The counter runs on through all the cases, so each one is measured from its own starting
        // value.
        const int before = long_.count;
        press({240, 136}, c.ms);
        // All three presses are far above 1500 ms and count as clicks. Waiting for the click makes
        // sure the press has been judged before the flag is read.
        WAIT_COMPARE(long_.count, before + 1);
        QCOMPARE(reader()->startupLongPressed(), c.flag);
    }
}

void TestTouch::idleSignalAfterTenSeconds()
{
    SignalCount idle(reader(), &TsReadRawThread::Signals_touchScreenLongNoPressed);
    SignalCount long_(reader(), &TsReadRawThread::Signals_touchScreenClicked);
    reader()->Start(false);
    WAIT_COMPARE(idle.count, 1);
    // Once: a second one would have fallen due before this.
    QVERIFY(TestWait::pastTimers(reader(), Clock::scaled(25000)));
    QCOMPARE(idle.count, 1);
    // A press stops the timer; its release starts it again. The timer is set
    // running longer than any press takes to arrive: only the press stops it.
    auto* timer = reader()->findChild<QTimer*>(QStringLiteral("idleTimer"));
    QVERIFY(timer);
    reader()->Start(false);
    timer->start(TestWait::boundMs());
    // At 15 seconds the press outlasts the ten idle seconds, so an idle timer left running would
    // have shown.
    hold({10, 10}, 15000, 150);
    // Checked with the finger still down, so it is the press that stopped the timer and not the
    // release.
    WAIT_VERIFY(!timer->isActive());
    release({10, 10});
    WAIT_COMPARE(long_.count, 1);
    QCOMPARE(idle.count, 1);
    // Only a timer started again by the release can bring this second signal.
    WAIT_COMPARE(idle.count, 2);
}

void TestTouch::longPressFillsTheSlots()
{
    // Differs from the position init() sets, so the samples must follow the current position to
    // land in the right table.
    reader()->setCurrentPosition(TsReadRawThread::TopRight);
    QVector<TouchSample> stroke;
    // x rises and y falls by one per sample, so a slot's value tells which sample it holds. The
    // samples are 10 ms apart and the release comes at 2 seconds, which makes this a long press.
    for (int i = 0; i < 200; ++i) {
        TouchSample s;
        s.x = 1000 + i;
        s.y = 2000 - i;
        s.pressure = 100;
        s.time = qint64(i) * 10000;
        stroke.append(s);
    }
    TouchSample release;
    release.x = 7;
    release.time = 2000000;
    stroke.append(release);
    SignalCount long_(reader(), &TsReadRawThread::Signals_touchScreenClicked);
    reader()->Start(false);
    m_panel->stream(stroke);
    WAIT_COMPARE(long_.count, 1);
    // The first 127 samples stay in slots 0 to 126 in the order they arrived.
    for (int slot = 0; slot < 127; ++slot)
        QCOMPARE(reader()->recordedSample(TsReadRawThread::TopRight, slot).x, 1000 + slot);
    // Later samples all go to the last slot, each over the one before, so it ends with sample 199:
    // x = 1000 + 199 and y = 2000 - 199. The release's x of 7 is not stored.
    QCOMPARE(reader()->recordedSample(TsReadRawThread::TopRight, 127).x, 1199);
    QCOMPARE(reader()->recordedSample(TsReadRawThread::TopRight, 127).y, 1801);
    QCOMPARE(reader()->recordedSample(TsReadRawThread::TopLeft, 0).x, 0);
}

void TestTouch::medianTakesTheTwoMiddleSlots()
{
    TouchSample table[TsReadRawThread::SAMPLE_SLOTS];
    for (int i = 0; i < TsReadRawThread::SAMPLE_SLOTS; ++i) {
        // With 128 slots the two middle values of x are 100 and 101; their sum 201 halves to 100,
        // so the half is dropped.
        table[i].x = i < 64 ? 100 : 101;
        // y runs downwards, so it has to be sorted, and apart from x. The middle values are 236
        // and 237, which give 236.
        table[i].y = 300 - i;
    }
    const QPair<int, int> median = TsReadRawThread::medianPoint(table);
    QCOMPARE(median.first, 100);
    QCOMPARE(median.second, (300 - 64 + 300 - 63) / 2);
}

// Hands the recorded samples to the Python reference unsorted, so that it works out the medians
// from the same input as the reader.
QByteArray TestTouch::tablesJson()
{
    QVariantList xs, ys;
    for (int j = 0; j < 5; ++j) {
        QVariantList tx, ty;
        for (int slot = 0; slot < TsReadRawThread::SAMPLE_SLOTS; ++slot) {
            const TouchSample s =
                reader()->recordedSample(TsReadRawThread::CalibrationPosition(j), slot);
            tx << s.x;
            ty << s.y;
        }
        // Wrapped in a QVariant so that the table is added as one nested list; adding the list
        // itself would append its elements one by one.
        xs << QVariant(tx);
        ys << QVariant(ty);
    }
    return Json::serialize(QVariantMap{{"x", xs}, {"y", ys}});
}

// Returns the loop's exit code, -1 if the time ran out, or -2 if not all five presses were fed and
// accepted in turn, whatever the loop returned.
int TestTouch::calibrate(int jitter, QString* pointercal)
{
    reader()->Start(false);
    TsCalibrateDialog screen(false);
    screen.show();
    bool fed = false;
    // The presses run from a zero timer so that they start inside the event loop below. A failed
    // wait leaves the lambda early, and `fed` stays false.
    QTimer::singleShot(0, this, [&] {
        for (int j = 0; j < 5; ++j) {
            // 2000 ms is above the long press limit, and 200 samples are more than the 128 slots,
            // so every slot of the table is filled.
            m_panel->press(kTargets[j].x(), kTargets[j].y(), 2000, jitter, 200);
            if (!m_panel->waitDrained(TestWait::boundMs()))
                break;
            // The fifth press completes the calibration instead of moving to another target, so
            // there is no further position to wait for.
            if (j == 4)
                break;
            // The next press must not start before the screen has moved on, or its samples would
            // go into the previous target's table.
            WAIT_COMPARE(screen.position(), j + 1);
        }
        fed = true;
    });
    // Ends the loop if the calibration never does, so that a failure does not hang the test.
    QTimer::singleShot(TestWait::boundMs(), qApp, [] { QCoreApplication::exit(-1); });
    const int code = QCoreApplication::exec();
    AppExit::afterEventLoop(code);
    *pointercal = QString::fromLatin1(TestRoot::readFile(SystemPaths::map("/etc/pointercal")));
    return fed ? code : -2;
}

void TestTouch::idealPressesWriteTheReferenceCalibration()
{
    QString pointercal;
    QCOMPARE(calibrate(0, &pointercal), EventLoopExit::Reboot);
    const TsReadRawThread::Calibration& cal = reader()->calibration();
    // Without jitter all samples of a press are equal, so each median must be exactly the raw
    // point of its target.
    for (int j = 0; j < 5; ++j) {
        const QPoint raw = SimTouchPanel::rawPoint(kTargets[j].x(), kTargets[j].y());
        QCOMPARE(cal.x[j], raw.x());
        QCOMPARE(cal.y[j], raw.y());
    }
    // Compared byte for byte with the reference, which prints no line break at its end.
    QCOMPARE(pointercal.toLatin1(), runPython(kReferenceFit, {}, tablesJson()));
    QVERIFY(!pointercal.endsWith(QLatin1Char('\n')));
    // raw x = 272 - screen y, raw y = 480 - screen x: screen x depends on raw y only.
    const QStringList numbers = pointercal.split(QLatin1Char(' '));
    QCOMPARE(numbers.size(), 7);
    QCOMPARE(numbers.last(), QStringLiteral("65536"));
    QVERIFY(qAbs(numbers.at(0).toInt()) < 10);
    // The factor for raw y is -1 in steps of 1/65536. For the target (50, 50) raw y is 430, and
    // 480 - 430 gives 50 again.
    QVERIFY(qAbs(numbers.at(1).toInt() + 65536) < 10);
    QFileInfo file(SystemPaths::map("/etc/pointercal"));
    const QByteArray mode = runPython(
        "import os,sys; print(oct(os.stat(sys.argv[1]).st_mode & 0o777))", {file.filePath()});
    // Owner may read and write, the group has no access and others may read.
    QCOMPARE(mode.trimmed(), QByteArray("0o604"));
    QVERIFY(SystemCommand::journal().join('\n').contains(QStringLiteral("reboot")));
}

void TestTouch::noisyPressesMatchTheReference()
{
    // A fixed seed makes the jitter the same in every run, so a failure can be repeated.
    m_panel->setSeed(7);
    QString pointercal;
    QCOMPARE(calibrate(6, &pointercal), EventLoopExit::Reboot);
    // Ruled out first, because an empty file would match a reference that printed nothing.
    QVERIFY(!pointercal.isEmpty());
    QCOMPARE(pointercal.toLatin1(), runPython(kReferenceFit, {}, tablesJson()));
}

void TestTouch::identicalPressesWriteNothing()
{
    // Every median is the centre's raw point, (272 - 136, 480 - 240). With five equal points all
    // the terms of the determinant cancel to 0, so no fit exists.
    TsReadRawThread::Calibration cal{};
    for (int j = 0; j < 5; ++j) {
        cal.x[j] = 136;
        cal.y[j] = 240;
        cal.xfb[j] = kTargets[j].x();
        cal.yfb[j] = kTargets[j].y();
    }
    QVERIFY(!TsReadRawThread::fitCalibration(&cal));

    // Through the screen: four targets accepted, then every table gets the
    // centre's raw point (short presses, which the screen does not check)
    // before the centre itself is accepted.
    reader()->Start(false);
    TsCalibrateDialog screen(false);
    screen.show();
    for (int j = 0; j < 4; ++j) {
        press(kTargets[j], 2000, 0, 150);
        WAIT_COMPARE(screen.position(), j + 1);
    }
    SignalCount released(reader(), &TsReadRawThread::Signals_touchScreenReleased);
    for (int j = 0; j < 4; ++j) {
        // Moves only the reader back to table j; the screen still waits for the centre.
        reader()->setCurrentPosition(TsReadRawThread::CalibrationPosition(j));
        // 1000 ms ends in a release and not a click, so the screen judges nothing. The 130 samples
        // cover all 128 slots; with fewer, points of the earlier press would remain and the fit
        // could succeed.
        press(kTargets[4], 1000, 0, 130);
        WAIT_COMPARE(released.count, j + 1);
    }
    // The loop left the reader at the fourth table, so it is set back to the one the screen
    // expects next.
    reader()->setCurrentPosition(TsReadRawThread::Center);
    press(kTargets[4], 2000, 0, 150);
    // The centre press itself is accepted, and only the fit that follows it fails. The checks
    // below show that the screen stays open and begins again at the first target.
    WAIT_COMPARE(screen.state(), int(TsCalibrateDialog::Failed));
    QCOMPARE(screen.position(), 0);
    QCOMPARE(reader()->currentPosition(), TsReadRawThread::TopLeft);
    QVERIFY(screen.isVisible());
    QVERIFY(!QFileInfo::exists(SystemPaths::map("/etc/pointercal")));
    QVERIFY(!SystemCommand::journal().join('\n').contains(QStringLiteral("reboot")));
    UiTest::saveToGallery(&screen, "widgets", "TsCalibrateDialog_failed_zh");
}

void TestTouch::calibrationScreenTips()
{
    const struct
    {
        int state;
        const char* text;
        QColor colour;
    } tips[] = {{0, "点取红色方块", Qt::black},
                {1, "请等待......", Qt::red},
                {2, "放开后继续", Qt::black},
                {3, "校准失败，请重新点取红色方块", Qt::red}};
    for (const auto& tip : tips) {
        QCOMPARE(TsCalibrateDialog::tipText(tip.state), QString::fromUtf8(tip.text));
        QCOMPARE(TsCalibrateDialog::tipColour(tip.state), tip.colour);
    }
    reader()->Start(false);
    TsCalibrateDialog screen(false);
    screen.show();
    // The tip each signal of the reader leaves, read after the screen's own
    // slot (connected before) has shown it.
    QStringList shown;
    const auto record = [&](const char* signal) {
        // `signal` is captured by value because it is a parameter of the outer lambda and is gone
        // when the inner one runs.
        return [&shown, &screen, signal] { shown << signal + QString::number(screen.state()); };
    };
    connect(reader(), &TsReadRawThread::Signals_touchScreenPressed, &screen, record("pressed "));
    connect(reader(), &TsReadRawThread::Signals_touchScreenReleased, &screen, record("released "));
    connect(reader(), &TsReadRawThread::Signals_touchScreenClicked, &screen, record("clicked "));
    // Held 1 s: "please wait" while held, the first tip again after it.
    press({50, 50}, 1000);
    WAIT_COMPARE(shown.size(), 2);
    QCOMPARE(shown, (QStringList{"pressed 1", "released 0"}));
    QCOMPARE(screen.position(), 0);
    // Held 2 s far from the target: "release to continue" while held, then
    // refused: the same target.
    shown.clear();
    hold({400, 200}, 2000, 150);
    // The last held sample lies at about 1987 ms, past the 1500 ms limit, so the state changes
    // before the finger is lifted.
    WAIT_COMPARE(screen.state(), int(TsCalibrateDialog::HeldLongEnough));
    release({400, 200});
    WAIT_COMPARE(shown.size(), 2);
    // The press was long enough for a click, so the refusal comes from the distance to (50, 50)
    // alone, and the state goes back to 0.
    QCOMPARE(shown, (QStringList{"pressed 1", "clicked 0"}));
    QCOMPARE(screen.position(), 0);
    // Held 2 s on the target: the next one.
    hold({51, 49}, 2000, 150);
    // This press is one pixel off the target on both axes, so acceptance allows a small distance.
    WAIT_COMPARE(screen.state(), int(TsCalibrateDialog::HeldLongEnough));
    release({51, 49});
    WAIT_COMPARE(screen.position(), 1);
    QCOMPARE(screen.state(), int(TsCalibrateDialog::WaitPress));
    QCOMPARE(reader()->currentPosition(), TsReadRawThread::TopRight);
}

void TestTouch::idleCloseStartsAgain()
{
    TsCalibrateDialog screen(true);
    int reached = -1;
    // Connected after the screen's own slot, so it reads the position that the accepted press has
    // already moved on.
    connect(reader(), &TsReadRawThread::Signals_touchScreenClicked, &screen,
            [&] { reached = screen.position(); });
    reader()->Start(false);
    // Only starts the press and does not wait, since exec() runs the events that handle it.
    QTimer::singleShot(0, this, [this] { m_panel->press(50, 50, 2000, 0, 150); });
    // Nothing is pressed after the first target, so it is the idle signal that closes the screen
    // and lets this return.
    const int result = screen.exec();
    // Proves that the first target had been accepted, so the 0 checked below is a real return to
    // the start.
    QCOMPARE(reached, 1);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(screen.position(), 0);
    QCOMPARE(reader()->currentPosition(), TsReadRawThread::TopLeft);
}

void TestTouch::accuracyTestOutOfTurn()
{
    PromptAnswers prompts(0);
    TouchScreenTestDialog test;
    QVERIFY(activate(&test));
    auto tapNumber = [&](int n) {
        auto* b = test.findChild<QPushButton*>(QStringLiteral("pushButton%1").arg(n));
        QVERIFY(b);
        // The place is checked on each tap, so a button that has moved fails here and not as a
        // wrong number.
        QCOMPARE(b->geometry(), QRect(TouchScreenTestDialog::buttonPosition(n), QSize(50, 50)));
        ModalDriver::tap(b, b->rect().center());
    };
    for (int n : {1, 2, 3})
        tapNumber(n);
    QVERIFY(prompts.shown.isEmpty());
    // Number 4 is due, so 5 brings the prompt and the count starts again at 1.
    tapNumber(5);
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().first, QStringLiteral("触摸存在偏移，请重新校准！"));
    QCOMPARE(prompts.shown.first().second, 2);
    QCOMPARE(test.expectedNumber(), 1);
    // The first tap on 1 is right and makes 2 due; the second is then out of turn and brings the
    // second prompt.
    tapNumber(1);
    tapNumber(1);
    QCOMPARE(prompts.shown.size(), 2);
    // After the reset 1 is due again, so even the last number is refused and does not complete the
    // test.
    tapNumber(24);
    QCOMPARE(prompts.shown.size(), 3);
    QVERIFY(test.isVisible());
    QVERIFY(!parseIni(m_root->app("Setting.ini")).contains("debug/touch"));
}

void TestTouch::accuracyTestCompleted()
{
    TouchScreenTestDialog test;
    QVERIFY(activate(&test));
    ModalDriver driver;
    // Set up before the taps, because the dialog it answers appears only once the sequence is
    // done.
    driver.press(QStringLiteral("netsetDialog"), QStringLiteral("返 回"));
    for (int n = 1; n <= 24; ++n) {
        auto* b = test.findChild<QPushButton*>(QStringLiteral("pushButton%1").arg(n));
        ModalDriver::tap(b, b->rect().center());
    }
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    WAIT_VERIFY(!test.isVisible());
    // The result is stored only for a complete run; the test with wrong taps checks that the key
    // is absent.
    QCOMPARE(parseIni(m_root->app("Setting.ini")).value("debug/touch"), QStringLiteral("1"));
    QCOMPARE(test.expectedNumber(), 1);
}

void TestTouch::accuracyTestOffersCalibration()
{
    PromptAnswers declined(0);
    TouchScreenTestDialog test;
    QVERIFY(activate(&test));
    QVERIFY(pressKey(&test, QStringLiteral("触摸屏校准")));
    QCOMPARE(declined.shown.size(), 1);
    QCOMPARE(declined.shown.first().first, QStringLiteral("开始进行屏幕校准？"));
    // Declining must leave the reader stopped, since nothing else in this test has started it yet.
    QVERIFY(!reader()->isRunning());

    // Accepted: the calibration runs until ten idle seconds close it.
    PromptAnswers accepted(1);
    QVERIFY(pressKey(&test, QStringLiteral("触摸屏校准")));
    QVERIFY(test.findChild<TsCalibrateDialog*>());
    // Each PromptAnswers keeps its own list, so this counts only the second question.
    QCOMPARE(accepted.shown.size(), 1);
    QVERIFY(test.isVisible());
    QCOMPARE(reader()->currentPosition(), TsReadRawThread::TopLeft);
}

void TestTouch::gallery()
{
    for (int language : {1, 2}) {
        UiTest::setLanguage(language);
        const QString suffix = language == 1 ? QStringLiteral("zh") : QStringLiteral("en");
        TouchScreenTestDialog test;
        UiTest::saveToGallery(&test, "widgets", "TouchScreenTestDialog_" + suffix);
        // The reader is not started here, so the picture shows the screen before any press.
        TsCalibrateDialog screen(false);
        UiTest::saveToGallery(&screen, "widgets", "TsCalibrateDialog_waiting_" + suffix);
    }
    UiTest::setLanguage(1);
}

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
