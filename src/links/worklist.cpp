#include "worklist.h"

#include "common/processinstance.h"

#include <QMutexLocker>

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<Worklist> s_instance{&Worklist::resetInstanceForTest};

} // namespace

Worklist* Worklist::Instance()
{
    return s_instance.get([] { return new Worklist; });
}

void Worklist::resetInstanceForTest()
{
    delete s_instance.take();
}

bool Worklist::add(const PatientGet& patient)
{
    QMutexLocker lock(&m_lock);
    if (m_entries.contains(patient))
        return false;
    m_entries.append(patient);
    return true;
}

// The copy gets storage of its own here, under the lock: a copy sharing the
// list's storage would be copied by the screen (on its first change) outside
// the lock while a link appends in place, ordered only by Qt's share count.
QVector<PatientGet> Worklist::entries() const
{
    QMutexLocker lock(&m_lock);
    QVector<PatientGet> copy = m_entries;
    copy.detach();
    return copy;
}

bool Worklist::isEmpty() const
{
    QMutexLocker lock(&m_lock);
    return m_entries.isEmpty();
}

bool Worklist::remove(const PatientGet& done)
{
    QMutexLocker lock(&m_lock);
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i) == done) {
            m_entries.remove(i);
            return true;
        }
    }
    return false;
}

void Worklist::edit(const std::function<QVector<PatientGet>(const QVector<PatientGet>&)>& change)
{
    QMutexLocker lock(&m_lock);
    m_entries = change(m_entries);
    // What `change` made may share storage with a list it keeps.
    m_entries.detach();
}
