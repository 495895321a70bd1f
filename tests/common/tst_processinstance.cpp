// Process-wide instances are built once, whichever threads ask first at the
// same moment, and the tests' reset hooks start them afresh.
#include "common/ownthread.h"
#include "common/processinstance.h"
#include "disc/dravikcode.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 16;
constexpr int kRounds = 50;

std::atomic<int> g_built{0};

// Slow to build, so that a second first caller would come in meanwhile.
struct SlowObject : QObject
{
    SlowObject()
    {
        ++g_built;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static void resetInstanceForTest() { OwnThread<SlowObject>::destroy(); }
};

ProcessInstance<SlowObject> g_holder{+[] { delete g_holder.take(); }};

// Three holders whose resets write down, in order, the objects they end.
struct Part
{
};
std::string g_ended;
std::string g_stateResets;

void end(char name, ProcessInstance<Part>& holder)
{
    if (Part* part = holder.take()) {
        g_ended += name;
        delete part;
    }
}

ProcessInstance<Part> g_base{+[] { end('b', g_base); }};
ProcessInstance<Part> g_user{+[] { end('u', g_user); }};
ProcessInstance<Part> g_late{+[] { end('l', g_late); }};

Part* base()
{
    return g_base.get([] { return new Part; });
}

// Built on the base, as an object whose constructor asks another Instance().
Part* user()
{
    return g_user.get([] {
        base();
        return new Part;
    });
}

Part* late()
{
    return g_late.get([] { return new Part; });
}

// An own-thread object whose timer reads a process-wide text at every tick,
// as the Wi-Fi manager's time-out reads the installation folder's path.
std::atomic<int> g_ticks{0};
QString* g_text = nullptr;

struct TickingObject : QObject
{
    QTimer timer{this};
    TickingObject()
    {
        connect(&timer, &QTimer::timeout, this, [] {
            if (!g_text->isEmpty())
                ++g_ticks;
        });
    }
    static void resetInstanceForTest() { OwnThread<TickingObject>::destroy(); }
    static TickingObject* Instance()
    {
        return OwnThread<TickingObject>::get([] { return new TickingObject; });
    }
};

// Releases kThreads threads together into `first` and returns what each got.
std::set<void*> firstCallsTogether(const std::function<void*()>& first)
{
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    std::vector<void*> got(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            {
                std::unique_lock<std::mutex> lock(gate);
                opened.wait(lock, [&] { return open; });
            }
            got[i] = first();
        });
    }
    {
        const std::lock_guard<std::mutex> lock(gate);
        open = true;
    }
    opened.notify_all();
    for (std::thread& t : threads)
        t.join();
    return std::set<void*>(got.begin(), got.end());
}

} // namespace

class TestProcessInstance : public QObject
{
    Q_OBJECT

private slots:
    void simultaneousFirstCallsBuildOneObject()
    {
        for (int round = 0; round < kRounds; ++round) {
            g_built = 0;
            const std::set<void*> got =
                firstCallsTogether([] { return g_holder.get([] { return new SlowObject; }); });
            QCOMPARE(int(got.size()), 1);
            QCOMPARE(g_built.load(), 1);
            QCOMPARE(*got.begin(), static_cast<void*>(g_holder.peek()));
            delete g_holder.take();
            QVERIFY(!g_holder.peek());
        }
    }

    void processWideRecordIsOneObject()
    {
        for (int round = 0; round < kRounds; ++round) {
            DravikCode::resetInstanceForTest();
            const std::set<void*> got = firstCallsTogether([] { return DravikCode::Instance(); });
            QCOMPARE(int(got.size()), 1);
        }
        DravikCode::resetInstanceForTest();
    }

    // An object goes before the objects it was built on and before older
    // ones; a reset by hand and a rebuild make it the newest; what resetAll()
    // ran it forgets, the state resets it keeps.
    void registryResetsTheNewestFirst()
    {
        ProcessInstanceRegistry::resetAll();
        ProcessInstanceRegistry::addStateReset(+[] { g_stateResets += 's'; });
        ProcessInstanceRegistry::addStateReset(+[] { g_stateResets += 't'; });
        g_ended.clear();
        g_stateResets.clear();

        user();
        late();
        ProcessInstanceRegistry::resetAll();
        QCOMPARE(g_ended, std::string("lub"));
        QVERIFY(!g_base.peek() && !g_user.peek() && !g_late.peek());

        g_ended.clear();
        user();
        late();
        delete g_base.take();
        base();
        ProcessInstanceRegistry::resetAll();
        QCOMPARE(g_ended, std::string("blu"));

        g_ended.clear();
        ProcessInstanceRegistry::resetAll();
        QCOMPARE(g_ended, std::string());
        QCOMPARE(g_stateResets, std::string("ststst"));
    }

    void ownThreadObjectGetsOneThread()
    {
        for (int round = 0; round < kRounds / 5; ++round) {
            g_built = 0;
            const std::set<void*> got = firstCallsTogether(
                [] { return OwnThread<SlowObject>::get([] { return new SlowObject; }); });
            QCOMPARE(int(got.size()), 1);
            QCOMPARE(g_built.load(), 1);
            auto* object = static_cast<SlowObject*>(*got.begin());
            QVERIFY(object->thread() != QThread::currentThread());
            QVERIFY(object->thread()->isRunning());
            OwnThread<SlowObject>::destroy();
        }
    }

    // The program's end stops the own threads after the calls already
    // queued to them; then the text their timers read may go.
    void ownThreadsEndBeforeWhatTheyRead()
    {
        g_text = new QString(QStringLiteral("/app"));
        g_ticks = 0;
        TickingObject* ticking = TickingObject::Instance();
        QMetaObject::invokeMethod(ticking, [ticking] { ticking->timer.start(1); });
        QTRY_VERIFY(g_ticks > 5);
        std::atomic<bool> lastCallRan{false};
        QMetaObject::invokeMethod(
            ticking,
            [&] {
                ticking->timer.stop();
                lastCallRan = true;
            },
            Qt::QueuedConnection);
        QVERIFY(OwnThreads::stopAll(5000));
        QVERIFY(lastCallRan);
        QVERIFY(ticking->thread()->isFinished());
        delete g_text;
        g_text = nullptr;
        TickingObject::resetInstanceForTest();
    }

    // A thread busy past the wait is reported, and its end is still queued.
    void ownThreadBusyPastTheWait()
    {
        g_text = new QString(QStringLiteral("/app"));
        TickingObject* ticking = TickingObject::Instance();
        QSemaphore busy;
        QMetaObject::invokeMethod(ticking, [&busy] { busy.acquire(); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not end in 50 ms"));
        QVERIFY(!OwnThreads::stopAll(50));
        busy.release();
        QVERIFY(ticking->thread()->wait(5000));
        TickingObject::resetInstanceForTest();
        delete g_text;
        g_text = nullptr;
    }
};

QTEST_GUILESS_MAIN(TestProcessInstance)
#include "tst_processinstance.moc"
