/*
 * Plays the module's half of a serial conversation. receive() feeds the parser under the mutex;
 * handle() applies the faults, brings the state up to now and passes the frame to the loader,
 * query or command code, whose answers gather in m_outbox and leave once the mutex is released. No
 * timer runs: tray moves and test ends are stored as due times that advance() settles at the next
 * frame or state query. startTest() computes the whole scan at once, and block queries then read
 * it out. The public setters lock the mutex themselves, while the frame handlers expect it held.
 */
#include "simimmunemodule.h"

#include <QtEndian>

#include "disc/immcardtables.h"
#include "platform/clock.h"

#include <QThread>

#include <cmath>
#include <iterator>

using namespace ImmuneProtocol;

namespace {

constexpr int kTrayMoveMs = 2000;
// The strip: a flat background with a little noise, lines as peaks of one
// width, lying a few points past where the card expects them.
constexpr double kBackground = 1200.0;
// Readings of the bare strip therefore stay between 1192 and 1208.
constexpr int kNoise = 8;
constexpr double kPeakSigma = 6.0;
constexpr int kStripOffset = 3;
constexpr double kControlHeight = 20000.0;
constexpr double kDivisorHeight = 12000.0;
constexpr double kOtherLineHeight = 3000.0;
// A single peak of this height on the background reaches at most 61208, which still fits the
// 16-bit reading.
constexpr double kMaxHeight = 60000.0;
constexpr int kSplitGapMs = 15;

// Only mode 1 takes the first correction curve, and only if the card has one; otherwise the card's
// own four parameters apply.
ImmCorrectInfo testedCurve(const ImmCodeInfo& card)
{
    if (card.calcmode == 1 && !card.correctinfos.isEmpty())
        return card.correctinfos.first();
    return ImmCorrectInfo{card.curvea, card.curveb, card.curvec, card.curved};
}

// Four-parameter logistic curve from a at zero towards d for large x when b is positive. At x = c
// it is halfway: with a 0.05 and d 4.0 that is 2.025.
double curveAt(const ImmCorrectInfo& curve, double x)
{
    // The limit at zero is returned directly, because pow() of a negative base with a fractional
    // exponent is not a number.
    if (x <= 0.0)
        return curve.b > 0.0 ? curve.a : curve.d;
    return curve.d + (curve.a - curve.d) / (1.0 + std::pow(x / curve.c, curve.b));
}

// The line heights whose method ratio is y: a line divided by C or by
// another line gets y times that line's height, a line on its own y counts.
void setMethodHeights(double (&heights)[5], const ImmCardTables::RatioMethod& method, double y)
{
    using ImmCardTables::LineC;
    using ImmCardTables::LineNone;
    double unit = 1.0;
    // C keeps the height it already has, while another divisor line is raised to a height of its
    // own, so that the ratio has a solid base.
    if (method.divisor == LineC)
        unit = heights[LineC];
    else if (method.divisor != LineNone)
        unit = heights[method.divisor] = kDivisorHeight;
    // Two lines above the divisor share the sum equally: y = 2 over a C of 20000 needs 40000, so
    // each gets 20000.
    const int parts = method.second == LineNone ? 1 : 2;
    heights[method.first] = qMax(0.0, y * unit / parts);
    if (method.second != LineNone)
        heights[method.second] = heights[method.first];
    double top = 0.0;
    for (double height : heights)
        top = qMax(top, height);
    // Ratios keep when every line shrinks alike; a line on its own saturates.
    const double shrink = top > kMaxHeight ? kMaxHeight / top : 1.0;
    for (double& height : heights)
        height = method.divisor == LineNone ? qMin(height, kMaxHeight) : height * shrink;
}

} // namespace

SimImmuneModule::SimImmuneModule(SimUsb* usb)
    : SimSerialDevice(usb, SimUsb::Kind::Pl2303, 0x067B, 0x2303)
{
    // Built into the instrument, the module's adapter sits in one internal
    // socket whatever else is plugged first; the bus numbers other sockets
    // from 1-1 on.
    setSocket(QStringLiteral("1-0"));
    // moduleMs() needs a started timer; the elapsed time of an unstarted one is undefined.
    m_clock.start();
}

// Unplugs while this class's members and its receive() still exist; in the base class's destructor
// both would be gone.
SimImmuneModule::~SimImmuneModule()
{
    unplug();
}

namespace {

// The unit a maker's card of each project (1 to 22) carries, as its
// result bands read it; kUnits index.
constexpr int kCardUnits[] = {0, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 5, 5, 3, 3, 3, 6, 7, 7, 4, 8, 4};

} // namespace

// At a value of 10 this card's curve gives y of about 1.08, so with T1 over C the T1 peak is about
// 21600 high against 20000 for C.
ImmCodeInfo SimImmuneModule::defaultCard(int projectIndex)
{
    ImmCodeInfo card;
    card.calcmode = 2;
    card.projectindex = projectIndex;
    card.date = QStringLiteral("250301");
    card.lot = 250307;
    card.serial = 1;
    card.testtime = 600;
    card.decimals = 2;
    card.dbint = 1;
    // Guards the table lookup: project 0, a negative one or one past 22 takes unit 1 instead.
    const bool known = projectIndex >= 1 && projectIndex < int(std::size(kCardUnits));
    card.unit = QLatin1String(ImmCardTables::kUnits[known ? kCardUnits[projectIndex] : 1]);
    card.factor = 1.0;
    // The count includes C, so this card has C and T1 only.
    card.linecount = 2;
    card.cPrePos = 200;
    card.t1PrePos = 500;
    card.t2PrePos = 650;
    card.t3PrePos = 800;
    card.t4PrePos = 900;
    card.itemcount = 1;
    card.method = QStringLiteral("T1/C");
    card.curvea = 0.05;
    card.curveb = 1.5;
    card.curvec = 20.0;
    card.curved = 4.0;
    card.cutoffs = QVector<double>(6, 0.0);
    return card;
}

// Runs a measurement backwards: the value is divided by the factor, put through the curve to get
// y, turned into line heights and drawn as Gaussian peaks over the background.
QVector<quint16> SimImmuneModule::scanOf(const ImmCodeInfo& card, double value, bool controlLine)
{
    // A card with factor 0 is treated as having factor 1, which avoids a division by zero.
    const double factor = card.factor != 0.0 ? card.factor : 1.0;
    const double y = curveAt(testedCurve(card), qMax(0.0, value / factor));
    double heights[5] = {kControlHeight, 0.0, 0.0, 0.0, 0.0};
    // Lines the method does not use still show a small peak; setMethodHeights() then overwrites
    // those it does use.
    for (int line = 1; line < qMin(card.linecount, 5); ++line)
        heights[line] = kOtherLineHeight;
    if (const ImmCardTables::RatioMethod* method = ImmCardTables::methodOf(card.method))
        setMethodHeights(heights, *method, y);
    // Cleared only after the other heights are set, because C may be their divisor: cleared
    // earlier, it would pull the test line down to zero too.
    if (!controlLine)
        heights[ImmCardTables::LineC] = 0.0;
    const int positions[5] = {card.cPrePos, card.t1PrePos, card.t2PrePos, card.t3PrePos,
                              card.t4PrePos};
    QVector<quint16> scan(kScanPoints);
    // The seed depends on the project alone, so the same card and value give the same scan on
    // every run.
    quint32 seed = 12345u + static_cast<quint32>(card.projectindex);
    for (int i = 0; i < kScanPoints; ++i) {
        seed = seed * 1664525u + 1013904223u;
        double reading = kBackground + static_cast<int>(seed >> 16) % (2 * kNoise + 1) - kNoise;
        for (int line = 0; line < 5; ++line) {
            // A line the card places at 500 peaks at point 503.
            const double offset = i - (positions[line] + kStripOffset);
            reading += heights[line] * std::exp(-offset * offset / (2 * kPeakSigma * kPeakSigma));
        }
        scan[i] = static_cast<quint16>(qBound(0.0, std::round(reading), 65535.0));
    }
    return scan;
}

// Replaces an earlier card of the same project; a test already started keeps the scan computed
// from the old one.
void SimImmuneModule::setCard(const ImmCodeInfo& card)
{
    QMutexLocker lock(&m_mutex);
    m_cards.insert(card.projectindex, card);
}

bool SimImmuneModule::hasCard(int projectIndex) const
{
    QMutexLocker lock(&m_mutex);
    return m_cards.contains(projectIndex);
}

ImmCodeInfo SimImmuneModule::card(int projectIndex) const
{
    QMutexLocker lock(&m_mutex);
    return m_cards.value(projectIndex, defaultCard(projectIndex));
}

// Read when a test starts, so changing it during a test does not alter that test's scan.
void SimImmuneModule::setTrueValue(double value)
{
    QMutexLocker lock(&m_mutex);
    m_trueValue = value;
}

void SimImmuneModule::setStartupCode(const QString& code)
{
    QMutexLocker lock(&m_mutex);
    m_startupCode = code;
}

void SimImmuneModule::setIdentity(const QString& hardwareVersion, const QString& machineId)
{
    QMutexLocker lock(&m_mutex);
    m_hardwareVersion = hardwareVersion;
    m_machineId = machineId;
}

void SimImmuneModule::setHardwareVersion(const QString& hardwareVersion)
{
    QMutexLocker lock(&m_mutex);
    m_hardwareVersion = hardwareVersion;
}

// startTest() prepares the scan in both cases; for a waiting result the state is then moved on
// without regard to the test's end time.
void SimImmuneModule::holdTest(int state, int projectIndex, int seconds)
{
    QMutexLocker lock(&m_mutex);
    startTest(projectIndex, seconds);
    if (state == StateResultWaiting)
        m_state = StateResultWaiting;
}

void SimImmuneModule::setSilent(bool silent)
{
    QMutexLocker lock(&m_mutex);
    m_silent = silent;
}

// The count replaces what was left of an earlier one, and 0 ends the fault.
void SimImmuneModule::dropNextFrames(int count)
{
    QMutexLocker lock(&m_mutex);
    m_dropFrames = count;
}

void SimImmuneModule::corruptNextAnswers(int count)
{
    QMutexLocker lock(&m_mutex);
    m_corruptAnswers = count;
}

void SimImmuneModule::setSplitAnswers(bool split)
{
    QMutexLocker lock(&m_mutex);
    m_splitAnswers = split;
}

void SimImmuneModule::setTrayStuck(bool stuck)
{
    QMutexLocker lock(&m_mutex);
    m_trayStuck = stuck;
}

void SimImmuneModule::setNoControlLine(bool missing)
{
    QMutexLocker lock(&m_mutex);
    m_noControlLine = missing;
}

void SimImmuneModule::setShortScan(int blocks)
{
    QMutexLocker lock(&m_mutex);
    m_shortScan = blocks;
}

void SimImmuneModule::setNextLoaderStatus(int status)
{
    QMutexLocker lock(&m_mutex);
    m_nextLoaderStatus = status;
}

// Entries stay in force, and frame numbers run on from the module's construction, not from the
// start of each firmware load.
void SimImmuneModule::setLoaderStatusAt(int frame, int status)
{
    QMutexLocker lock(&m_mutex);
    m_loaderStatusAt.insert(frame, status);
}

QMap<quint32, QByteArray> SimImmuneModule::loaderBlocks() const
{
    QMutexLocker lock(&m_mutex);
    return m_loaderBlocks;
}

// Settles due times first, since otherwise a test that has run out would still be reported as
// running.
int SimImmuneModule::state()
{
    QMutexLocker lock(&m_mutex);
    advance();
    return m_state;
}

int SimImmuneModule::trayPosition()
{
    QMutexLocker lock(&m_mutex);
    advance();
    return m_trayPosition;
}

QList<Frame> SimImmuneModule::frames() const
{
    // A list of its own, not a share of the module thread's, which would
    // otherwise grow in place a list this thread still reads (as the
    // simulated printer's lines).
    QMutexLocker lock(&m_mutex);
    return QList<Frame>(m_frames.cbegin(), m_frames.cend());
}

int SimImmuneModule::loaderFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_loaderFrames;
}

// Real time divided by the scale: at a scale of 0.1, 200 real milliseconds are 2000 for the
// module. The whole elapsed span is divided, so changing the scale midway makes module time jump
// and shifts pending due times.
qint64 SimImmuneModule::moduleMs() const
{
    return static_cast<qint64>(m_clock.nsecsElapsed() / 1e6 / Clock::timeScale());
}

void SimImmuneModule::advance()
{
    const qint64 now = moduleMs();
    // Zero means that no move is under way.
    if (m_trayArrives > 0 && now >= m_trayArrives) {
        m_trayArrives = 0;
        // The module starts idle with the tray in, so it takes a completed TrayIn to reach the
        // card-in state. A move that ends during a test changes only the position.
        m_trayPosition = m_trayTarget;
        // A card goes in with the tray and comes out with it.
        if (m_trayPosition == TrayIsIn && m_state == StateIdle)
            m_state = StateCardIn;
        else if (m_trayPosition == TrayIsOut && m_state == StateCardIn)
            m_state = StateIdle;
    }
    if (m_state == StateTesting && now >= m_testEnd)
        m_state = StateResultWaiting;
}

void SimImmuneModule::receive(const QByteArray& bytes)
{
    QList<QByteArray> outbox;
    bool split = false;
    {
        QMutexLocker lock(&m_mutex);
        m_parser.feed(bytes);
        Frame frame;
        while (m_parser.next(&frame))
            handle(frame);
        // Takes the answers out and leaves the queue empty for the next call, so that sending and
        // the pause between pieces happen without the mutex and do not hold up the setters.
        outbox.swap(m_outbox);
        split = m_splitAnswers;
    }
    for (const QByteArray& bytesOut : outbox) {
        if (!split) {
            send(bytesOut);
            continue;
        }
        // A nine-byte answer leaves as four bytes and then five; the pause between them is real
        // time, not scaled.
        send(bytesOut.left(bytesOut.size() / 2));
        QThread::msleep(kSplitGapMs);
        send(bytesOut.mid(bytesOut.size() / 2));
    }
}

void SimImmuneModule::handle(const Frame& frame)
{
    // Recorded ahead of the faults, so frames() also lists frames that were ignored or lost.
    m_frames.append(frame);
    // Silence is tested first, so frames ignored here do not use up the count of frames to drop.
    if (m_silent)
        return;
    if (m_dropFrames > 0) {
        --m_dropFrames;
        return;
    }
    // Must come before the dispatch, so that answers and commands see the state as of now.
    advance();
    if (frame.address == kLoaderAddress)
        handleLoader(frame);
    else if (isQuery(frame.command))
        handleQuery(frame);
    else
        handleCommand(frame);
}

void SimImmuneModule::handleLoader(const Frame& frame)
{
    const int number = m_loaderFrames++;
    constexpr int kBlockHeader = 4;
    constexpr int kBlockSize = 256;
    // Only a data frame of exactly 260 bytes is stored, four of address and 256 of image. Others
    // are still acknowledged, and a block sent again replaces the earlier copy.
    if (frame.command == LoaderData && frame.data.size() == kBlockHeader + kBlockSize) {
        const quint32 address = qFromBigEndian<quint32>(frame.data.constData());
        m_loaderBlocks.insert(address, frame.data.mid(kBlockHeader));
    }
    quint8 status = AckDone;
    // The finish frame leaves a pending m_nextLoaderStatus for the frame after it.
    if (frame.command == LoaderFinish)
        status = AckEnd;
    else if (m_nextLoaderStatus) {
        status = static_cast<quint8>(m_nextLoaderStatus);
        m_nextLoaderStatus = 0;
    }
    // A status set for this frame number overrides the choice above, even for the finish frame.
    // The block has been stored by now, whatever status goes back.
    if (m_loaderStatusAt.contains(number)) {
        status = static_cast<quint8>(m_loaderStatusAt.value(number));
        if (status == 0)
            return;
    }
    acknowledge(kLoaderAddress, status);
}

void SimImmuneModule::handleQuery(const Frame& frame)
{
    // Replies carry the query's command number plus one.
    const auto reply = static_cast<quint8>(frame.command + 1);
    switch (frame.command) {
    case Init:
        answer(kTestAddress, reply, kInitAnswer);
        break;
    case HardwareVersion:
        answer(kTestAddress, reply, m_hardwareVersion.toLatin1());
        break;
    case MachineId:
        answer(kTestAddress, reply, m_machineId.toLatin1());
        break;
    case FaultCode:
        answer(kTestAddress, reply, m_startupCode.toLatin1());
        break;
    case State:
        answer(kTestAddress, reply, word(static_cast<quint16>(m_state)));
        break;
    case TrayState:
        answer(kTestAddress, reply, QByteArray(1, static_cast<char>(m_trayPosition)));
        break;
    // Relies on handle() passing only query commands here; the block number is the first data
    // byte.
    default: // ScanBlock
        answer(kTestAddress, reply, blockReply(byteAt(frame.data, 0)));
        break;
    }
}

void SimImmuneModule::handleCommand(const Frame& frame)
{
    switch (frame.command) {
    case TrayIn:
    case TrayOut:
        // A stuck tray skips the move but falls through to the acknowledgement. Otherwise a new
        // command replaces the target and starts the two seconds afresh.
        if (!m_trayStuck) {
            m_trayTarget = frame.command == TrayIn ? TrayIsIn : TrayIsOut;
            m_trayArrives = moduleMs() + kTrayMoveMs;
        }
        break;
    case StartTest:
        // The data holds the duration in seconds as two bytes and then the project as one; a
        // shorter frame gets no answer.
        if (frame.data.size() < 3)
            return;
        startTest(static_cast<quint8>(frame.data.at(2)), wordAt(frame.data, 0));
        break;
    case StopTest:
        // Stopping discards a waiting result too; in other states the command is acknowledged
        // without effect.
        if (m_state == StateTesting || m_state == StateResultWaiting)
            m_state = StateCardIn;
        break;
    case Volume:
        break;
    default: // not a command of the module: no answer
        return;
    }
    acknowledge(kTestAddress, AckDone);
}

// A block answers with its number and, once the result waits, its readings;
// reading the last block hands the result over.
QByteArray SimImmuneModule::blockReply(int block)
{
    QByteArray data(1, static_cast<char>(block));
    // Before the result waits, or for a block past the last, the reply is the bare number, which
    // tells the reader that no readings are there.
    if (m_state != StateResultWaiting || block >= kScanBlocks)
        return data;
    if (m_shortScan < 0 || block < m_shortScan) {
        for (int i = 0; i < kBlockReadings; ++i)
            data += word(m_scan.at(block * kBlockReadings + i));
    }
    // Happens even if a short scan left this block empty. Afterwards no block carries readings, so
    // the last block has to be read last.
    if (block == kScanBlocks - 1)
        m_state = StateCardIn;
    return data;
}

// Expects m_mutex held. Any state is accepted, and a running test is simply replaced.
void SimImmuneModule::startTest(int projectIndex, int seconds)
{
    m_state = StateTesting;
    m_testEnd = moduleMs() + seconds * 1000LL;
    // Looks the card up directly, because card() would lock the non-recursive mutex a second time
    // and hang.
    const ImmCodeInfo tested = m_cards.value(projectIndex, defaultCard(projectIndex));
    m_scan = scanOf(tested, m_trueValue, !m_noControlLine);
}

void SimImmuneModule::answer(quint8 address, quint8 command, const QByteArray& data)
{
    QByteArray bytes = frame(address, command, data);
    if (m_corruptAnswers > 0) {
        --m_corruptAnswers;
        // XOR with a nonzero constant always changes the last byte, so the checksum cannot match
        // by chance. Acknowledgements pass through here and are affected as well.
        bytes[bytes.size() - 1] = static_cast<char>(bytes.at(bytes.size() - 1) ^ 0x5A);
    }
    m_outbox.append(bytes);
}

void SimImmuneModule::acknowledge(quint8 address, quint8 status)
{
    QByteArray data(1, '\0');
    data.append(static_cast<char>(status));
    answer(address, Ack, data);
}

// Takes no lock itself, since the setters it calls each lock the mutex. Failures return the
// rejected words.
QByteArray SimImmuneModule::control(const QList<QByteArray>& words)
{
    const QByteArray verb = words.value(0);
    bool ok = true;
    if (verb == "value" && words.size() == 2) {
        const double value = words.at(1).toDouble(&ok);
        if (ok)
            setTrueValue(value);
    } else if (verb == "code" && words.size() == 2) {
        setStartupCode(QString::fromLatin1(words.at(1)));
    } else if (verb == "hold" && words.size() >= 2) {
        const int state = words.at(1).toInt();
        // Text that is not a number converts to 0 and is refused here as well; project 1 and 30
        // seconds are the defaults.
        ok = state == StateTesting || state == StateResultWaiting;
        if (ok)
            holdTest(state, words.size() > 2 ? words.at(2).toInt() : 1,
                     words.size() > 3 ? words.at(3).toInt() : 30);
    } else if (verb == "fault" && words.size() >= 2) {
        return faultControl(words.mid(1));
    } else {
        ok = false;
    }
    return ok ? QByteArray("ok") : QByteArray("error: module " + words.join(' '));
}

// Needs at least one word, which control() ensures. A missing count is 0: "lost" then drops
// nothing, while "short" empties every block.
QByteArray SimImmuneModule::faultControl(const QList<QByteArray>& words)
{
    const QByteArray fault = words.at(0);
    const int count = words.value(1).toInt();
    if (fault == "silent")
        setSilent(true);
    else if (fault == "lost")
        dropNextFrames(count);
    else if (fault == "badcrc")
        corruptNextAnswers(count);
    else if (fault == "split")
        setSplitAnswers(true);
    else if (fault == "tray")
        setTrayStuck(true);
    else if (fault == "noc")
        setNoControlLine(true);
    else if (fault == "short")
        setShortScan(count);
    else if (fault == "none") {
        // Loader statuses are not reset here, as they are set only through their own setters.
        setSilent(false);
        dropNextFrames(0);
        corruptNextAnswers(0);
        setSplitAnswers(false);
        setTrayStuck(false);
        setNoControlLine(false);
        setShortScan(-1);
    } else
        return "error: no fault " + fault;
    return "ok";
}
