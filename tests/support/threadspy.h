#pragma once

#include <QMetaMethod>
#include <QSignalSpy>

// A QSignalSpy for a signal that a worker emits on its own thread.
//
// QSignalSpy records each emission on the emitting thread, into a list with
// no lock, while the test counts and reads that list on its own thread: a
// race whenever the signal comes from another thread, and one that outlives
// the worker if the spy is still recording while the worker stops. This spy
// takes an emission from another thread queued to the test's thread, and one
// from the test's own thread at once, as QSignalSpy does; so only the test's
// thread ever touches the list. A test sees a worker's emission once it lets
// events run (WAIT_VERIFY, wait()), as it must wait for the worker anyway.
class ThreadSpy : public QSignalSpy
{
public:
    template <typename Func>
    ThreadSpy(const typename QtPrivate::FunctionPointer<Func>::Object* sender, Func signal)
        : QSignalSpy(sender, signal)
    {
        takeQueued(sender, QMetaMethod::fromSignal(signal).methodIndex());
    }

private:
    void takeQueued(const QObject* sender, int signalIndex)
    {
        // The spy's one slot, as QSignalSpy connects it.
        static const int spySlot = QObject::staticMetaObject.methodCount();
        if (!isValid())
            return;
        QMetaObject::disconnect(sender, signalIndex, this, spySlot);
        QMetaObject::connect(sender, signalIndex, this, spySlot, Qt::AutoConnection, nullptr);
    }
};
