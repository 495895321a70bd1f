// Tells ThreadSanitizer where Qt hands data from one thread to another.
//
// Debian's Qt is not built with -fsanitize=thread, so the synchronisation that
// happens inside it is invisible: a posted event, a queued call or a queued
// signal (and the copies of its arguments) reaching its receiver's thread, a
// blocking queued call returning to its caller, a slot object deleted by
// another thread after its calls, a QThread that has finished when wait()
// returns, a QWaitCondition unlocking its mutex while it waits,
// QRecursiveMutex and QSemaphore. Without this file every value passed
// through one of them would be reported as a race. Each hook below marks the
// same hand-off Qt's own (uninstrumented) locks make, keyed by the object
// involved, and no other: a race between two threads that Qt does not order
// (two threads emitting one object's signals, say) is still reported.
// tests/tsan/ plants such races.
//
// tools/run-tests --tsan builds this without instrumentation and preloads it
// into every process of the run. It does nothing in a process without the
// ThreadSanitizer runtime or without QtCore.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <dlfcn.h>
#include <sched.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// QtCore's hook for tools that watch signals (declared in its private headers).
struct QSignalSpyCallbackSet
{
    using BeginCallback = void (*)(QObject* caller, int index, void** argv);
    using EndCallback = void (*)(QObject* caller, int index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};

namespace {

using Annotation = void (*)(void*);
std::atomic<void (*)(void*)> realFree{nullptr};
Annotation tsanAcquire = nullptr;
Annotation tsanRelease = nullptr;
void (*tsanIgnoreBegin)() = nullptr;
void (*tsanSyscallClose)(long) = nullptr;
void (*tsanIgnoreEnd)() = nullptr;
void (*tsanMutexPreUnlock)(void*, unsigned) = nullptr;
void (*tsanMutexPostUnlock)(void*, unsigned) = nullptr;
void (*tsanMutexPreLock)(void*, unsigned) = nullptr;
void (*tsanMutexPostLock)(void*, unsigned, int) = nullptr;

void acquire(const void* key)
{
    if (tsanAcquire && key)
        tsanAcquire(const_cast<void*>(key));
}

void release(const void* key)
{
    if (tsanRelease && key)
        tsanRelease(const_cast<void*>(key));
}

template <typename Fn> Fn real(const char* symbol)
{
    void* f = dlvsym(RTLD_NEXT, symbol, "Qt_6");
    if (!f) {
        std::fprintf(stderr, "qtsync: %s not found in QtCore\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Fn>(f);
}

// Where a QMetaCallEvent keeps what it carries: its sender, the semaphore of
// a blocking call, the slot object of a call to a functor or a member
// function pointer, and its arguments (the copies Qt made of them, then
// their types). The class is private: the layout is checked at start-up
// against the QtCore that is loaded.
constexpr std::size_t kMetaCallSenderOffset = 0x18;
constexpr std::size_t kMetaCallSemaphoreOffset = 0x20;
constexpr std::size_t kMetaCallSlotOffset = 0x28;
constexpr std::size_t kMetaCallArgsOffset = 0x30;
constexpr std::size_t kMetaCallArgCountOffset = 0x40;
const void* metaCallVtable = nullptr;

template <typename T> T& metaCallField(const QEvent* event, std::size_t offset)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(const_cast<QEvent*>(event)) + offset);
}

bool isMetaCall(const QEvent* event)
{
    return event->type() == QEvent::MetaCall && metaCallVtable &&
           *reinterpret_cast<const void* const*>(event) == metaCallVtable;
}

const QObject* metaCallSender(const QEvent* event)
{
    return isMetaCall(event) ? metaCallField<const QObject*>(event, kMetaCallSenderOffset)
                             : nullptr;
}

// A slot object that takes the probe's reference and gives it back.
struct ProbeSlot : QtPrivate::QSlotObjectBase
{
    static void impl(int which, QSlotObjectBase* self, QObject*, void**, bool*)
    {
        if (which == Destroy)
            delete static_cast<ProbeSlot*>(self);
    }
    ProbeSlot() : QSlotObjectBase(&impl) {}
};

bool metaCallLayoutHolds()
{
    using Ctor = void (*)(void*, void*, const QObject*, int, int);
    using Dtor = void (*)(void*);
    auto ctor = reinterpret_cast<Ctor>(
        dlvsym(RTLD_DEFAULT, "_ZN14QMetaCallEventC1EPN9QtPrivate15QSlotObjectBaseEPK7QObjectii",
               "Qt_6_PRIVATE_API"));
    auto dtor =
        reinterpret_cast<Dtor>(dlvsym(RTLD_DEFAULT, "_ZN14QMetaCallEventD1Ev", "Qt_6_PRIVATE_API"));
    auto* vtable =
        static_cast<const char*>(dlvsym(RTLD_DEFAULT, "_ZTV14QMetaCallEvent", "Qt_6_PRIVATE_API"));
    if (!ctor || !dtor || !vtable)
        return false;
    // The object's pointer is to the vtable's first function, past the
    // offset to the top and the type information.
    metaCallVtable = vtable + 2 * sizeof(void*);
    alignas(16) char buffer[256] = {};
    auto* event = reinterpret_cast<const QEvent*>(buffer);
    const auto* probe = reinterpret_cast<const QObject*>(&buffer[200]);
    auto* slot = new ProbeSlot;
    ctor(buffer, slot, probe, 7, 2);
    void** args = metaCallField<void**>(event, kMetaCallArgsOffset);
    const bool holds =
        metaCallSender(event) == probe &&
        metaCallField<QSemaphore*>(event, kMetaCallSemaphoreOffset) == nullptr &&
        metaCallField<QtPrivate::QSlotObjectBase*>(event, kMetaCallSlotOffset) == slot &&
        metaCallField<int>(event, kMetaCallArgCountOffset) == 2 && args > (void*)buffer &&
        args < (void*)&buffer[200];
    dtor(buffer);
    slot->destroyIfLastRef();
    return holds;
}

using Notify = bool (*)(QObject*, QEvent*);
Notify notifyInternal = nullptr;
thread_local bool t_passThrough = false;

// A queued signal's hand-off, keyed apart from the sender's own events: the
// emitting thread releases under it before Qt posts the call, and only the
// delivery of a queued call from that sender takes it. An emission is not an
// edge between two threads that emit: Qt takes no lock that orders them.
// A queued call keeps only its sender's address, and the sender may be
// deleted on its own thread while the call is delivered on another: a key
// inside the sender would be taken while the sanitizer frees what it kept
// for that memory, which brings its runtime down. The keys are slots of a
// table of their own, never freed, found by the sender's address: two
// senders share one only by that address's hash, a rare order too many.
const void* emissionKey(const QObject* sender)
{
    static char keys[1 << 16];
    if (!sender)
        return nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(sender);
    return &keys[((address >> 4) ^ (address >> 20)) & (sizeof keys - 1)];
}

// A slot object's key (see operator delete below), apart from the keys of
// objects and of emissions.
const void* slotKey(const void* slot)
{
    return slot ? static_cast<const char*>(slot) + 2 : nullptr;
}

// The arguments of a queued call are the copies Qt made of the emitter's on
// the emitter's thread, posted with the call: the receiver's from the post
// on. The emitter may still be inside its emission (in a later slot) when
// the receiver makes the call, so the emission's end comes too late to stand
// for the post. The receiver takes copies of its own of those copies
// instead, made, and the emitter's dropped, while the sanitizer looks away:
// the call's reads then meet no earlier access. A blocking call's arguments
// are its caller's own, not copies, and stay.
void handOverArguments(QEvent* event)
{
    if (!tsanIgnoreBegin || !isMetaCall(event) ||
        metaCallField<QSemaphore*>(event, kMetaCallSemaphoreOffset))
        return;
    void** args = metaCallField<void**>(event, kMetaCallArgsOffset);
    const int count = metaCallField<int>(event, kMetaCallArgCountOffset);
    if (!args || count < 2)
        return;
    auto* types = reinterpret_cast<QMetaType*>(args + count);
    tsanIgnoreBegin();
    for (int n = 1; n < count; ++n) {
        if (!args[n] || !types[n].isValid())
            continue;
        if (void* own = types[n].create(args[n])) {
            types[n].destroy(args[n]);
            args[n] = own;
        }
    }
    tsanIgnoreEnd();
}

// The object whose waiting calls this thread is dropping (see
// removingObject below).
thread_local const QObject* t_dropping = nullptr;

// Every event of every thread passes here before it is delivered: the receiver
// takes what was released to it before the event was posted (and, for a
// queued signal, what its sender's emitters did before they emitted) and the
// call's arguments, and releases what its handler did to whoever waits on the
// call (a blocking queued call's caller) and, under the slot object's key, to
// whichever thread deletes the slot object. A call to an object that is
// being deleted takes the same and is dropped here, uncalled.
bool deliver(void** data)
{
    if (t_passThrough) {
        t_passThrough = false;
        return false;
    }
    auto* receiver = static_cast<QObject*>(data[0]);
    auto* event = static_cast<QEvent*>(data[1]);
    acquire(receiver);
    acquire(emissionKey(metaCallSender(event)));
    handOverArguments(event);
    if (receiver == t_dropping && event->type() == QEvent::MetaCall) {
        *static_cast<bool*>(data[2]) = false;
        release(receiver);
        return true;
    }
    const void* slot = isMetaCall(event)
                           ? metaCallField<QtPrivate::QSlotObjectBase*>(event, kMetaCallSlotOffset)
                           : nullptr;
    t_passThrough = true;
    *static_cast<bool*>(data[2]) = notifyInternal(receiver, event);
    t_passThrough = false;
    release(receiver);
    release(slotKey(slot));
    return true;
}

// Qt posts a queued connection's call from inside QtCore, where the hooks
// below cannot see it, in the middle of the emission: the emission's start
// and its end stand for the post (the arguments Qt copied into the call are
// handed over apart, see handOverArguments). Qt calls these for every emission, queued or not; only
// a queued call's delivery and QThread::wait() take the release, and a release no one takes orders
// nothing. No connection of this code blocks on its receiver (Qt::BlockingQueuedConnection), so no
// emitter takes anything back from a receiver.
void signalBegin(QObject* sender, int, void**)
{
    release(emissionKey(sender));
}

void signalEnd(QObject* sender, int)
{
    release(emissionKey(sender));
}

QSignalSpyCallbackSet s_signalHooks = {signalBegin, nullptr, signalEnd, nullptr};

// An object's QObjectData (in Qt's public header): how many events wait for it.
struct ObjectData : QObject
{
    static const QObjectData* of(const QObject* object)
    {
        return (object->*(&ObjectData::d_ptr)).data();
    }
    static int waitingEvents(const QObject* object)
    {
        return of(object)->postedEvents.loadRelaxed();
    }
};

// QtCore's table of hooks for tools that watch objects (declared in its
// private headers): the version it was built for, and the hook every
// QObject's destructor calls once the object's connections and children are
// gone, before the events still waiting for it are deleted.
constexpr std::size_t kHookDataSize = 1;
constexpr std::size_t kHookQtVersion = 2;
constexpr std::size_t kHookRemoveQObject = 4;
using RemoveObjectHook = void (*)(QObject*);
RemoveObjectHook previousRemoveHook = nullptr;
// QCoreApplication::self, looked up: a process without QtCore has none.
QCoreApplication* const* application = nullptr;

// Where QObjectPrivate keeps the object's thread data (the queue its events
// wait in): after QObjectData and the extra data. Checked before its first
// use on two fresh objects of one thread, which share it; Qt itself refuses
// (with a warning) a queue that is not the object's.
constexpr std::size_t kThreadDataOffset = sizeof(QObjectData) + sizeof(void*);
using SendPosted = void (*)(QObject*, int, void* threadData);
SendPosted sendPostedOf = nullptr; // QCoreApplicationPrivate::sendPostedEvents

void* threadDataOf(const QObject* object)
{
    const char* d = reinterpret_cast<const char*>(ObjectData::of(object));
    return *reinterpret_cast<void* const*>(d + kThreadDataOffset);
}

bool threadDataLayoutHolds()
{
    static const bool holds = [] {
        QObject one;
        QObject two;
        return threadDataOf(&one) && threadDataOf(&one) == threadDataOf(&two);
    }();
    return holds;
}

// A deleted object's waiting events are deleted undelivered, under the lock
// of its thread's event queue that each post took: Qt orders them, and the
// copies it made of a queued call's arguments on the emitter's thread, after
// their post, though the emitter may still be inside its emission. Queued
// calls are posted inside QtCore, out of this file's sight, so a dropped call
// is handed over as a delivered one is (deliver, with its sender's emission
// key and its arguments): the waiting calls are taken off the object's queue
// as Qt delivers them, and the delivery hook drops each uncalled. That is
// done on the object's own thread, or on the deleting thread once the
// object's thread has ended (or never started), when no other thread reads
// that queue. No emission that has not posted to the object is ordered: its
// connections are gone, and Qt posts a queued call only while its connection
// stands (under the receiver's connection lock). Other events are left to
// Qt, ordered by what was posted to the object through the hooks of this
// file.
void dropWaitingCalls(QObject* object)
{
    QThread* home = object->thread();
    const QObject* outer = t_dropping;
    t_dropping = object;
    if (home == QThread::currentThread())
        QCoreApplication::sendPostedEvents(object, QEvent::MetaCall);
    else if (home && !home->isRunning() && sendPostedOf && threadDataLayoutHolds())
        sendPostedOf(object, QEvent::MetaCall, threadDataOf(object));
    t_dropping = outer;
}

void removingObject(QObject* object)
{
    if (ObjectData::waitingEvents(object) > 0) {
        acquire(object);
        if (*application)
            dropWaitingCalls(object);
    }
    if (previousRemoveHook)
        previousRemoveHook(object);
}

// Only a table of the layout this file was built against is taken.
void hookObjectRemoval()
{
    auto* hooks = static_cast<quintptr*>(dlvsym(RTLD_DEFAULT, "qtHookData", "Qt_6"));
    application = static_cast<QCoreApplication* const*>(
        dlvsym(RTLD_DEFAULT, "_ZN16QCoreApplication4selfE", "Qt_6"));
    if (!hooks || !application || hooks[kHookDataSize] <= kHookRemoveQObject ||
        hooks[kHookQtVersion] != QT_VERSION) {
        std::fprintf(stderr, "qtsync: this QtCore keeps its object hooks otherwise\n");
        std::abort();
    }
    sendPostedOf = reinterpret_cast<SendPosted>(dlvsym(
        RTLD_DEFAULT, "_ZN23QCoreApplicationPrivate16sendPostedEventsEP7QObjectiP11QThreadData",
        "Qt_6_PRIVATE_API"));
    previousRemoveHook = reinterpret_cast<RemoveObjectHook>(hooks[kHookRemoveQObject]);
    hooks[kHookRemoveQObject] = reinterpret_cast<quintptr>(&removingObject);
}

__attribute__((constructor)) void install()
{
    realFree.store(reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "free")),
                   std::memory_order_release);
    tsanAcquire = reinterpret_cast<Annotation>(dlsym(RTLD_DEFAULT, "__tsan_acquire"));
    tsanRelease = reinterpret_cast<Annotation>(dlsym(RTLD_DEFAULT, "__tsan_release"));
    tsanIgnoreBegin =
        reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "__tsan_ignore_thread_begin"));
    tsanIgnoreEnd = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "__tsan_ignore_thread_end"));
    tsanSyscallClose =
        reinterpret_cast<void (*)(long)>(dlsym(RTLD_DEFAULT, "__sanitizer_syscall_pre_impl_close"));
    tsanMutexPreUnlock = reinterpret_cast<decltype(tsanMutexPreUnlock)>(
        dlsym(RTLD_DEFAULT, "__tsan_mutex_pre_unlock"));
    tsanMutexPostUnlock = reinterpret_cast<decltype(tsanMutexPostUnlock)>(
        dlsym(RTLD_DEFAULT, "__tsan_mutex_post_unlock"));
    tsanMutexPreLock =
        reinterpret_cast<decltype(tsanMutexPreLock)>(dlsym(RTLD_DEFAULT, "__tsan_mutex_pre_lock"));
    tsanMutexPostLock = reinterpret_cast<decltype(tsanMutexPostLock)>(
        dlsym(RTLD_DEFAULT, "__tsan_mutex_post_lock"));
    using Register = bool (*)(QInternal::Callback, qInternalCallback);
    auto registerCallback = reinterpret_cast<Register>(
        dlvsym(RTLD_DEFAULT, "_ZN9QInternal16registerCallbackENS_8CallbackEPFbPPvE", "Qt_6"));
    if (!tsanAcquire || !tsanRelease || !registerCallback)
        return;
    if (!metaCallLayoutHolds()) {
        std::fprintf(stderr, "qtsync: this QtCore lays out a queued call otherwise\n");
        std::abort();
    }
    notifyInternal = real<Notify>("_ZN16QCoreApplication15notifyInternal2EP7QObjectP6QEvent");
    registerCallback(QInternal::EventNotifyCallback, deliver);
    hookObjectRemoval();
    using RegisterSpy = void (*)(QSignalSpyCallbackSet*);
    real<RegisterSpy>("_Z32qt_register_signal_spy_callbacksP21QSignalSpyCallbackSet")(
        &s_signalHooks);
}

} // namespace

// Posting an event or a call hands everything before it to the receiver; a
// call that waits for its answer takes what the receiver's handler did.

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    static auto f = real<void (*)(QObject*, QEvent*, int)>(
        "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    release(receiver);
    f(receiver, event, priority);
}

// A functor handed to invokeMethod or to a single shot stands behind one of
// these, which Qt holds and counts in its place: Qt's own count then
// decides, as without this file, which thread lets go of the functor last
// and destroys it (the caller's, the receiver's after its call, or the
// thread that deletes the receiver with the call still pending). Qt orders
// the call after the hand-over (a single shot's timer runs on the
// receiver's thread, out of this file's sight) and the destruction after
// every other holder's use, by the count; here the caller releases before
// it hands the functor over, a call takes that and releases once made, and
// the destruction takes both first.
namespace {
struct HandedSlot : QtPrivate::QSlotObjectBase
{
    explicit HandedSlot(QtPrivate::QSlotObjectBase* functor)
        : QSlotObjectBase(&impl), inner(functor)
    {
    }
    static void impl(int which, QSlotObjectBase* base, QObject* receiver, void** args, bool* ret)
    {
        auto* self = static_cast<HandedSlot*>(base);
        switch (which) {
        case Call:
            acquire(slotKey(self));
            self->inner->call(receiver, args);
            release(slotKey(self));
            break;
        case Compare:
            *ret = self->inner->compare(args);
            break;
        case Destroy:
            acquire(slotKey(self));
            self->inner->destroyIfLastRef();
            delete self;
            break;
        }
    }
    QtPrivate::QSlotObjectBase* inner;
};

// Whether Qt queues the call (posts it to the receiver's thread), as
// invokeMethod decides: a direct call hands nothing to another thread.
bool posts(const QObject* object, Qt::ConnectionType type)
{
    if (type == Qt::AutoConnection)
        return object && object->thread() != QThread::currentThread();
    return type == Qt::QueuedConnection || type == Qt::BlockingQueuedConnection;
}
} // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot,
                                   Qt::ConnectionType type, void* ret)
{
    static auto f =
        real<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
            "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14Connec"
            "tionTypeEPv");
    if (slot) {
        slot = new HandedSlot(slot);
        release(slotKey(slot));
    }
    if (posts(object, type))
        release(object);
    const bool invoked = f(object, slot, type, ret);
    if (type == Qt::BlockingQueuedConnection)
        acquire(object);
    return invoked;
}

bool QMetaMethod::invoke(QObject* object, Qt::ConnectionType type, QGenericReturnArgument r,
                         QGenericArgument a0, QGenericArgument a1, QGenericArgument a2,
                         QGenericArgument a3, QGenericArgument a4, QGenericArgument a5,
                         QGenericArgument a6, QGenericArgument a7, QGenericArgument a8,
                         QGenericArgument a9) const
{
    using Fn = bool (*)(const QMetaMethod*, QObject*, Qt::ConnectionType, QGenericReturnArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument);
    static auto f = real<Fn>("_ZNK11QMetaMethod6invokeEP7QObjectN2Qt14ConnectionTypeE22QGenericRetu"
                             "rnArgument16QGenericArgumentS5_S5_S5_S5_S5_S5_S5_S5_S5_");
    if (posts(object, type))
        release(object);
    const bool invoked = f(this, object, type, r, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    if (type == Qt::BlockingQueuedConnection)
        acquire(object);
    return invoked;
}

bool QMetaObject::invokeMethod(QObject* object, const char* member, Qt::ConnectionType type,
                               QGenericReturnArgument r, QGenericArgument a0, QGenericArgument a1,
                               QGenericArgument a2, QGenericArgument a3, QGenericArgument a4,
                               QGenericArgument a5, QGenericArgument a6, QGenericArgument a7,
                               QGenericArgument a8, QGenericArgument a9)
{
    using Fn = bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument);
    static auto f = real<Fn>("_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGe"
                             "nericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    if (posts(object, type))
        release(object);
    const bool invoked = f(object, member, type, r, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    if (type == Qt::BlockingQueuedConnection)
        acquire(object);
    return invoked;
}

void QTimer::singleShotImpl(int msec, Qt::TimerType timerType, const QObject* receiver,
                            QtPrivate::QSlotObjectBase* slotObj)
{
    using Fn = void (*)(int, Qt::TimerType, const QObject*, QtPrivate::QSlotObjectBase*);
    static auto f = real<Fn>(
        "_ZN6QTimer14singleShotImplEiN2Qt9TimerTypeEPK7QObjectPN9QtPrivate15QSlotObjectBaseE");
    if (slotObj) {
        slotObj = new HandedSlot(slotObj);
        release(slotKey(slotObj));
    }
    release(receiver);
    f(msec, timerType, receiver, slotObj);
}

void QObject::deleteLater()
{
    static auto f = real<void (*)(QObject*)>("_ZN7QObject11deleteLaterEv");
    release(this);
    f(this);
}

// A finished thread's run() is done with everything it touched, and so are
// the slots its finished() signal ran on it: the end of that emission, the
// thread's last, released it all under the thread's emission key.
bool QThread::wait(QDeadlineTimer deadline)
{
    static auto f = real<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool done = f(this, deadline);
    if (done)
        acquire(emissionKey(this));
    return done;
}

// free() is Qt's and the C library's: our code deletes with operator delete,
// which the sanitizer sees on its own. The last owner of implicitly shared
// data (QByteArray, QString, QList) frees it once the share count, kept
// inside QtCore where its ordering is not seen, drops to nothing; QtCore's
// functions jump straight to free() at their end (QArrayData::deallocate
// is nothing else), so the free would be counted as the caller's, our
// inline destructor's, and reported against the other owners' earlier use.
// Every free() passes here instead, and tsan.supp names this library: the
// memory is still freed and forgotten, not counted as written. (Built
// without sibling calls, so this is not a jump too.)
extern "C" void free(void* memory)
{
    if (auto f = realFree.load(std::memory_order_acquire))
        f(memory);
    // Before the constructor below has looked free() up (the loader's own
    // early allocations), the memory is kept.
}

// A call's slot object (a functor, a member function pointer) is shared by
// its connection and by every queued call of it, each holding a reference
// Qt counts inside QtCore; the last to let go deletes it. The receiver's
// thread releases under the slot object's key once it has made a call
// (deliver); whichever thread deletes the object afterwards (a sender that
// disconnects or ends) takes that key here, just before the memory goes. A
// key no one released takes nothing. The real operator delete is jumped to,
// not called, so that the sanitizer counts the delete as its caller's (and a
// Qt library's as the library's, see tsan.supp): tsan_plantedraces checks
// that a delete is still seen.
namespace {
using SizedDelete = void (*)(void*, std::size_t) noexcept;
using Delete = void (*)(void*) noexcept;
std::atomic<SizedDelete> realSizedDelete{nullptr};
std::atomic<Delete> realDelete{nullptr};

template <typename Fn> Fn nextDefinition(std::atomic<Fn>& cache, const char* symbol)
{
    Fn f = cache.load(std::memory_order_acquire);
    if (!f) {
        f = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, symbol));
        cache.store(f, std::memory_order_release);
    }
    return f;
}
} // namespace

__attribute__((optimize("optimize-sibling-calls"))) void operator delete(void* memory,
                                                                         std::size_t size) noexcept
{
    acquire(slotKey(memory));
    if (SizedDelete f = nextDefinition(realSizedDelete, "_ZdlPvm"))
        f(memory, size);
}

__attribute__((optimize("optimize-sibling-calls"))) void operator delete(void* memory) noexcept
{
    acquire(slotKey(memory));
    if (Delete f = nextDefinition(realDelete, "_ZdlPv"))
        f(memory);
}

// A descriptor a Qt library closes (a socket this program made and handed
// to Qt, say) is closed out of the sanitizer's sight (tsan.supp names the
// library). The sanitizer would go on taking the number for the old
// descriptor, and count the next user of the number that it does not see
// open (opendir) as racing the old one's users. The close is told to it as
// the system call it is, without counting it as an access (what Qt does is
// not counted). Closes of this program's own code are the sanitizer's: they
// are jumped to as they came.
namespace {
using Close = int (*)(int);
std::atomic<Close> realClose{nullptr};

bool fromQt(const void* caller)
{
    Dl_info info;
    return dladdr(caller, &info) && info.dli_fname &&
           (std::strstr(info.dli_fname, "libQt6") || std::strstr(info.dli_fname, "/qt6/plugins/"));
}

// QProcess starts its child with forkfd's clone(CLONE_VM | CLONE_VFORK): the
// child runs in its parent's memory, on the starting thread's thread block,
// until it executes the program. The sanitizer's clone() takes every clone
// for a fork and has the child, after a fork of a process with threads,
// ignore all it does from then on; in a child that shares the memory that
// is the starting thread's own state, so everything that thread did before
// the start was never ordered before anything after (its QThread's end, a
// lock): a QThread that ran a program was reported against its deleter.
// Such a clone from Qt goes straight to the C library's: the child, which
// runs only Qt's code (uninstrumented) until the exec, changes nothing of
// the sanitizer's; the closes it makes are its own descriptors', not the
// parent's (see close() below).
thread_local bool t_inSharedChild = false;
} // namespace

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...)
{
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static std::atomic<Clone> next{nullptr};
    static const auto libc = reinterpret_cast<Clone>(
        dlvsym(dlopen("libc.so.6", RTLD_NOLOAD | RTLD_LAZY), "clone", "GLIBC_2.2.5"));
    va_list rest;
    va_start(rest, arg);
    auto* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    constexpr int kShared = CLONE_VM | CLONE_VFORK;
    if (libc && (flags & kShared) == kShared && fromQt(__builtin_return_address(0))) {
        struct Child
        {
            int (*fn)(void*);
            void* arg;
            static int run(void* self)
            {
                t_inSharedChild = true;
                auto* child = static_cast<Child*>(self);
                return child->fn(child->arg);
            }
        } child{fn, arg};
        const int pid = libc(&Child::run, stack, flags, &child, parentTid, tls, childTid);
        t_inSharedChild = false;
        return pid;
    }
    Clone f = nextDefinition(next, "clone");
    return f ? f(fn, stack, flags, arg, parentTid, tls, childTid) : -1;
}

extern "C" __attribute__((optimize("optimize-sibling-calls"))) int close(int fd)
{
    if (tsanSyscallClose && tsanIgnoreBegin && !t_inSharedChild &&
        fromQt(__builtin_return_address(0))) {
        tsanIgnoreBegin();
        tsanSyscallClose(fd);
        tsanIgnoreEnd();
    }
    Close f = nextDefinition(realClose, "close");
    return f ? f(fd) : -1;
}

// QMutex tells the sanitizer about itself from its inline functions (Qt's
// qtsan_impl.h); QRecursiveMutex locks out of line.

bool QRecursiveMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static auto f = real<bool (*)(QRecursiveMutex*, int)>("_ZN15QRecursiveMutex7tryLockEi");
    const bool locked = f(this, timeout);
    if (locked)
        acquire(this);
    return locked;
}

void QRecursiveMutex::unlock() noexcept
{
    static auto f = real<void (*)(QRecursiveMutex*)>("_ZN15QRecursiveMutex6unlockEv");
    release(this);
    f(this);
}

// wait() unlocks and relocks the mutex inside QtCore; without this the
// sanitizer would take the mutex for held by the waiting thread all along.
namespace {
void unlockedInside(QMutex* mutex)
{
    if (!tsanMutexPreUnlock)
        return;
    tsanMutexPreUnlock(mutex, 0);
    tsanMutexPostUnlock(mutex, 0);
}

void relockedInside(QMutex* mutex)
{
    if (!tsanMutexPreLock)
        return;
    tsanMutexPreLock(mutex, 0);
    tsanMutexPostLock(mutex, 0, 0);
}
} // namespace

bool QWaitCondition::wait(QMutex* mutex, QDeadlineTimer deadline)
{
    static auto f = real<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    unlockedInside(mutex);
    const bool woken = f(this, mutex, deadline);
    relockedInside(mutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* mutex, unsigned long time)
{
    static auto f = real<bool (*)(QWaitCondition*, QMutex*, unsigned long)>(
        "_ZN14QWaitCondition4waitEP6QMutexm");
    unlockedInside(mutex);
    const bool woken = f(this, mutex, time);
    relockedInside(mutex);
    return woken;
}

void QSemaphore::release(int n)
{
    static auto f = real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
    ::release(this);
    f(this, n);
}

void QSemaphore::acquire(int n)
{
    static auto f = real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
    f(this, n);
    ::acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static auto f = real<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool taken = f(this, n);
    if (taken)
        ::acquire(this);
    return taken;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static auto f = real<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool taken = f(this, n, timeout);
    if (taken)
        ::acquire(this);
    return taken;
}
