// Races planted where the thread-sanitizer run once could not see them, and
// hand-offs it must not take for races. tsan_blindspots runs this under the
// run's own options and fails unless each planted race is reported and no
// hand-off is.

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QReadWriteLock>
#include <QThread>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

// Outside the anonymous namespace, so that no store is optimised away.
int g_createBody = 0;
int g_asyncTask = 0;
int g_emitters = 0;
int g_handed = 0;
int g_program = 0;
int g_afterProgram = 0;
int g_direct = 0;
int g_afterPost = 0;
int* g_deleted = nullptr;
// What the reads read, so that no read is optimised away.
volatile int g_sink = 0;

namespace {

// Out of line, so that a report names them.
__attribute__((noinline)) void writeInCreateBody()
{
    g_createBody = 1;
}
__attribute__((noinline)) void writeBesideCreateBody()
{
    g_createBody = 2;
}
__attribute__((noinline)) void writeInAsyncTask()
{
    g_asyncTask = 1;
}
__attribute__((noinline)) void writeBesideAsyncTask()
{
    g_asyncTask = 2;
}
__attribute__((noinline)) void writeBeforeEmitting()
{
    g_emitters = 1;
}
__attribute__((noinline)) void writeAfterEmitting()
{
    g_emitters = 2;
}
__attribute__((noinline)) void writeBeforeQueuedSignal()
{
    g_handed = 1;
}
__attribute__((noinline)) int readInQueuedSlot()
{
    return g_handed;
}

__attribute__((noinline)) int readBeforeDelete()
{
    return *g_deleted;
}
__attribute__((noinline)) void deleteAfterRead()
{
    delete g_deleted;
}

__attribute__((noinline)) void writeBeforeProgram()
{
    g_program = 1;
}
__attribute__((noinline)) int readAfterProgramThread()
{
    return g_program;
}
__attribute__((noinline)) void writeAfterProgram()
{
    g_afterProgram = 1;
}
__attribute__((noinline)) int readBesideProgramThread()
{
    return g_afterProgram;
}

void runProgram()
{
    QProcess process;
    process.start(QStringLiteral("/bin/true"), {});
    process.waitForFinished();
}

__attribute__((noinline)) void writeBeforeDirectCall()
{
    g_direct = 1;
}
__attribute__((noinline)) int readAfterDirectCall()
{
    return g_direct;
}

__attribute__((noinline)) std::vector<int> valuesForAQueuedCall()
{
    return std::vector<int>(16, 1);
}

// A queued call's argument: copied by code of this program, not of Qt.
struct Payload
{
    int values[8];
};

// One that owns memory on the heap, copied and destroyed by code of this
// program: a report of its copy names it.
struct DroppedArgument
{
    std::vector<int> values;
};

__attribute__((noinline)) void writeAfterQueuedPost()
{
    g_afterPost = 1;
}
__attribute__((noinline)) int readAfterDroppedCall()
{
    return g_afterPost;
}

__attribute__((noinline)) int readArgumentInQueuedSlot(const Payload& payload)
{
    return payload.values[0] + payload.values[7];
}

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void changed();
    void carried(Payload payload);
    void handed(DroppedArgument argument);
};

// Its slot tells the sender's thread, by a flag that orders nothing, once
// the call's event is gone: from an event of its own, delivered after.
class Receiver : public QObject
{
    Q_OBJECT
public:
    std::atomic<bool> delivered{false};
    __attribute__((noinline)) void take()
    {
        QMetaObject::invokeMethod(
            this, [this] { delivered.store(true, std::memory_order_relaxed); },
            Qt::QueuedConnection);
    }
};

// A QThread::create body runs inside the standard library's call_once.
void raceInCreateBody()
{
    std::unique_ptr<QThread> thread(QThread::create(writeInCreateBody));
    thread->start();
    writeBesideCreateBody();
    thread->wait();
}

void raceInAsyncTask()
{
    std::future<void> task = std::async(std::launch::async, writeInAsyncTask);
    writeBesideAsyncTask();
    task.get();
}

// The second thread emits once the first has (a relaxed flag orders
// nothing): Qt takes no lock between two emissions of one object, so the
// write after the second is not ordered after the write before the first.
void raceBetweenEmitters()
{
    Emitter emitter;
    QObject::connect(&emitter, &Emitter::changed, [] {});
    std::atomic<bool> emitted{false};
    std::unique_ptr<QThread> first(QThread::create([&] {
        writeBeforeEmitting();
        emit emitter.changed();
        emitted.store(true, std::memory_order_relaxed);
    }));
    std::unique_ptr<QThread> second(QThread::create([&] {
        while (!emitted.load(std::memory_order_relaxed))
            QThread::yieldCurrentThread();
        emit emitter.changed();
        writeAfterEmitting();
    }));
    first->start();
    second->start();
    first->wait();
    second->wait();
}

// The delete is a write: hidden behind a hook that forwards it, it would be
// the hook's, and the hook's library is not counted.
void raceOnDelete()
{
    g_deleted = new int(1);
    std::atomic<bool> read{false};
    std::unique_ptr<QThread> reader(QThread::create([&] {
        g_sink = readBeforeDelete();
        read.store(true, std::memory_order_relaxed);
    }));
    reader->start();
    while (!read.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    deleteAfterRead();
    reader->wait();
}

// A queued signal orders what its emitter did before it with the slot on
// the receiver's thread: no report.
void queuedHandOff(QCoreApplication& app)
{
    Emitter emitter;
    QObject receiver;
    QObject::connect(
        &emitter, &Emitter::changed, &receiver,
        [&app] {
            if (readInQueuedSlot() == 1)
                app.quit();
        },
        Qt::QueuedConnection);
    std::unique_ptr<QThread> thread(QThread::create([&] {
        writeBeforeQueuedSignal();
        emit emitter.changed();
    }));
    thread->start();
    app.exec();
    thread->wait();
}

// The copies Qt makes of a queued signal's arguments are the receiver's:
// no report, though the emitter is still inside its emission (a later slot
// waits for the queued one) when the receiver reads them.
void argumentsHandedOver(QCoreApplication& app)
{
    Emitter emitter;
    QObject receiver;
    std::atomic<bool> read{false};
    QObject::connect(
        &emitter, &Emitter::carried, &receiver,
        [&](Payload payload) {
            g_sink = readArgumentInQueuedSlot(payload);
            read.store(true, std::memory_order_relaxed);
            app.quit();
        },
        Qt::QueuedConnection);
    QObject::connect(&emitter, &Emitter::carried, [&read](Payload) {
        while (!read.load(std::memory_order_relaxed))
            QThread::yieldCurrentThread();
    });
    std::unique_ptr<QThread> thread(QThread::create([&] {
        Payload payload{};
        payload.values[7] = 7;
        emit emitter.carried(payload);
    }));
    thread->start();
    app.exec();
    thread->wait();
}

// A connection's slot object, used by a call's delivery on the receiver's
// thread, is deleted on the sender's when the sender ends after the call: Qt
// orders the two with the object's reference count. No report.
void slotObjectEndsOnTheSendersThread()
{
    Receiver receiver;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        auto sender = std::make_unique<Emitter>();
        QObject::connect(sender.get(), &Emitter::changed, &receiver, &Receiver::take,
                         Qt::QueuedConnection);
        emit sender->changed();
        while (!receiver.delivered.load(std::memory_order_relaxed))
            QThread::yieldCurrentThread();
    }));
    thread->start();
    while (!thread->wait(QDeadlineTimer(1)))
        QCoreApplication::processEvents();
}

// A descriptor this program opened and read, closed by Qt, its number then
// used on another thread through a call the sanitizer does not see open
// (opendir): no report.
void descriptorClosedByQt()
{
    std::atomic<bool> closed{false};
    std::unique_ptr<QThread> user(QThread::create([&] {
        const int fd = ::open("/dev/null", O_RDONLY);
        char byte = 0;
        g_sink = int(::read(fd, &byte, 1));
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            file.close();
        closed.store(true, std::memory_order_relaxed);
    }));
    user->start();
    while (!closed.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    if (DIR* dir = opendir("/"))
        closedir(dir);
    user->wait();
}

// A thread that ran a program (QProcess's child shares the thread's memory
// until it executes the program) is still ordered by its end before what
// waited for it: no report.
void programStartedOnAThread()
{
    std::unique_ptr<QThread> thread(QThread::create([] {
        writeBeforeProgram();
        runProgram();
    }));
    thread->start();
    thread->wait();
    g_sink = readAfterProgramThread();
}

// What that thread does after the program is still seen.
void raceAfterProgram()
{
    std::atomic<bool> written{false};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        runProgram();
        writeAfterProgram();
        written.store(true, std::memory_order_relaxed);
    }));
    thread->start();
    while (!written.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    g_sink = readBesideProgramThread();
    thread->wait();
}

// A functor queued to an object that goes before its call is made is
// destroyed uncalled, with the object, on the object's thread: Qt orders
// that after the post by the functor's reference count. No report of the
// functor's values, made on the posting thread and freed on this one.
void queuedFunctorDroppedUncalled()
{
    auto* receiver = new QObject; // on this thread, whose events do not run meanwhile
    std::atomic<bool> posted{false};
    std::unique_ptr<QThread> poster(QThread::create([receiver, &posted] {
        const std::vector<int> values = valuesForAQueuedCall();
        QMetaObject::invokeMethod(
            receiver, [values] { g_sink = values.front(); }, Qt::QueuedConnection);
        posted.store(true, std::memory_order_relaxed);
    }));
    poster->start();
    while (!posted.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    delete receiver;
    poster->wait();
}

// The same for a functor another thread starts a single shot of, with no
// delay (queued like invokeMethod) and with one (run by a timer of this
// thread): the call reads the values and they end here, uncalled when the
// object goes first. Both are ordered after the start by Qt. No report.
void singleShotFunctorsHandedOver(QCoreApplication& app)
{
    auto* dropped = new QObject;
    QObject receiver;
    std::atomic<bool> started{false};
    std::unique_ptr<QThread> starter(QThread::create([dropped, &receiver, &started, &app] {
        const std::vector<int> values = valuesForAQueuedCall();
        QTimer::singleShot(0, dropped, [values] { g_sink = values.front(); });
        QTimer::singleShot(1, &receiver, [values, &app] {
            g_sink = values.back();
            app.quit();
        });
        started.store(true, std::memory_order_relaxed);
    }));
    starter->start();
    while (!started.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    delete dropped;
    app.exec();
    starter->wait();
}

// A queued call still waiting when its receiver is deleted is destroyed
// undelivered, with the copies Qt made of its arguments: Qt's lock of the
// receiver's event queue orders that after the post, though the emitter is
// still inside its emission (a later slot waits for the deletion). No report
// of the copies. What the emitter does after the post is not ordered by it:
// with `writeAfterPost`, that is reported.
void dropQueuedCall(QObject* receiver, bool writeAfterPost)
{
    Emitter emitter;
    QObject::connect(
        &emitter, &Emitter::handed, receiver, [](const DroppedArgument&) {}, Qt::QueuedConnection);
    std::atomic<bool> posted{false};
    std::atomic<bool> deleted{false};
    QObject::connect(&emitter, &Emitter::handed, [&](const DroppedArgument&) {
        if (writeAfterPost)
            writeAfterQueuedPost();
        posted.store(true, std::memory_order_relaxed);
        while (!deleted.load(std::memory_order_relaxed))
            QThread::yieldCurrentThread();
    });
    std::unique_ptr<QThread> emitting(QThread::create(
        [&emitter] { emit emitter.handed(DroppedArgument{valuesForAQueuedCall()}); }));
    emitting->start();
    while (!posted.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    delete receiver;
    if (writeAfterPost)
        g_sink = readAfterDroppedCall();
    deleted.store(true, std::memory_order_relaxed);
    emitting->wait();
}

// Deleted on its own thread, whose events do not run meanwhile.
void queuedCallDroppedUndelivered()
{
    dropQueuedCall(new QObject, true);
}

// Deleted by this thread once its own thread has ended, as a worker is.
void queuedCallDroppedOnAnEndedThread()
{
    std::unique_ptr<QThread> ended(QThread::create([] {}));
    ended->start();
    ended->wait();
    auto* receiver = new QObject;
    receiver->moveToThread(ended.get());
    dropQueuedCall(receiver, false);
}

// A call another thread makes directly on this thread's object goes through
// no queue and hands nothing over: what that thread wrote before it is not
// ordered before this thread's next call to the object.
void raceAroundDirectCall(QCoreApplication& app)
{
    QObject receiver;
    std::atomic<bool> called{false};
    std::unique_ptr<QThread> caller(QThread::create([&receiver, &called] {
        writeBeforeDirectCall();
        QMetaObject::invokeMethod(
            &receiver, [] {}, Qt::DirectConnection);
        called.store(true, std::memory_order_relaxed);
    }));
    caller->start();
    while (!called.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    QMetaObject::invokeMethod(
        &receiver,
        [&app] {
            g_sink = readAfterDirectCall();
            app.quit();
        },
        Qt::QueuedConnection);
    app.exec();
    caller->wait();
}

// A QReadWriteLock two threads contend hands itself on under the mutex of
// its private part, taken and given back inside QtCore; its unlock() ends
// with a jump to the C library's unlock of that mutex, which returns into
// the caller. That unlock is Qt's, as the lock was, and no misuse of ours
// (the lock of Qt's registry of database connections, which
// QSqlDatabase::removeDatabase() unlocks by the same jump, is one).
__attribute__((noinline)) void unlockContendedLock(QReadWriteLock& lock)
{
    lock.unlock();
}

void readWriteLockContended()
{
    QReadWriteLock lock;
    std::atomic<int> ready{0};
    auto contend = [&lock, &ready] {
        ready.fetch_add(1);
        while (ready.load() < 2)
            QThread::yieldCurrentThread();
        // Each gives the other its turn to wait while it holds the lock.
        for (int i = 0; i < 10000; ++i) {
            lock.lockForWrite();
            QThread::yieldCurrentThread();
            unlockContendedLock(lock);
        }
    };
    std::unique_ptr<QThread> other(QThread::create(contend));
    other->start();
    contend();
    other->wait();
}

// A queued call keeps only its sender's address, and the sender may be
// deleted on its own thread while the call is delivered on another: a
// delivery that looks under the sender's address then meets memory being
// freed. The run must survive it (no report: nothing is shared).
void senderDeletedAsItsCallIsDelivered()
{
    QThread receiving;
    QObject receiver;
    receiver.moveToThread(&receiving);
    receiving.start();
    constexpr int kRounds = 100000;
    std::atomic<int> delivered{0};
    for (int n = 0; n < kRounds; ++n) {
        auto* sender = new Emitter;
        QObject::connect(
            sender, &Emitter::changed, &receiver,
            [&delivered] { delivered.fetch_add(1, std::memory_order_relaxed); },
            Qt::QueuedConnection);
        emit sender->changed();
        delete sender;
    }
    while (delivered.load(std::memory_order_relaxed) < kRounds)
        QThread::yieldCurrentThread();
    receiving.quit();
    receiving.wait();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    raceInCreateBody();
    raceInAsyncTask();
    raceBetweenEmitters();
    raceOnDelete();
    queuedHandOff(app);
    argumentsHandedOver(app);
    slotObjectEndsOnTheSendersThread();
    descriptorClosedByQt();
    programStartedOnAThread();
    raceAfterProgram();
    queuedFunctorDroppedUncalled();
    singleShotFunctorsHandedOver(app);
    queuedCallDroppedUndelivered();
    queuedCallDroppedOnAnEndedThread();
    raceAroundDirectCall(app);
    readWriteLockContended();
    senderDeletedAsItsCallIsDelivered();
    return 0;
}

#include "plantedraces.moc"
