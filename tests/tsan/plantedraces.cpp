// Races planted where the thread-sanitizer run once could not see them, and
// one hand-off it must not take for a race. tsan_blindspots runs this under
// the run's own options and fails unless each planted race is reported and
// the hand-off is not.

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>
#include <future>
#include <memory>

// Outside the anonymous namespace, so that no store is optimised away.
int g_createBody = 0;
int g_asyncTask = 0;
int g_emitters = 0;
int g_handed = 0;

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

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void changed();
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    raceInCreateBody();
    raceInAsyncTask();
    raceBetweenEmitters();
    queuedHandOff(app);
    return 0;
}

#include "plantedraces.moc"
