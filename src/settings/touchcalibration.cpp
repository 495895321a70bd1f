/*
 * Walks the operator through the touch targets on top of the process-wide reader, which records
 * the presses and computes the fit. The current target is held twice, here and in the reader, and
 * setPosition() changes both. The screen calls accept() after a release; it judges the recorded
 * press and either stays, moves on or finishes with the fit.
 */
#include "touchcalibration.h"

#include "settings/tsreadrawthread.h"

namespace {

TsReadRawThread* reader()
{
    return TsReadRawThread::Instance();
}

} // namespace

void TouchCalibration::startReading()
{
    reader()->Start(false);
}

TouchCalibration::TouchCalibration(bool idleTimeout, QObject* parent) : QObject(parent)
{
    TsReadRawThread* source = reader();
    connect(source, &TsReadRawThread::Signals_touchScreenPressed, this, &TouchCalibration::pressed);
    connect(source, &TsReadRawThread::Signals_touchScreenReleased, this,
            &TouchCalibration::released);
    connect(source, &TsReadRawThread::Signals_touchScreenClicked, this, &TouchCalibration::clicked);
    if (idleTimeout)
        connect(source, &TsReadRawThread::Signals_touchScreenLongNoPressed, this,
                &TouchCalibration::idle);
}

TouchCalibration::~TouchCalibration()
{
    // The reader outlives this object, so only the connections to this receiver are cut; reading
    // itself goes on until stopReading().
    reader()->disconnect(this);
}

QPair<int, int> TouchCalibration::target() const
{
    return reader()->targets().value(TsReadRawThread::CalibrationPosition(m_position));
}

void TouchCalibration::setPosition(int position)
{
    m_position = position;
    // The reader files its samples under this position, so it must match the target on show.
    reader()->setCurrentPosition(TsReadRawThread::CalibrationPosition(position));
}

TouchCalibration::Step TouchCalibration::accept()
{
    if (!reader()->getpost(TsReadRawThread::CalibrationPosition(m_position)))
        return Step::Retry;
    if (m_position + 1 < kTargets) {
        setPosition(m_position + 1);
        return Step::NextTarget;
    }
    // Reached from position 4 only, as 4 + 1 is not below 5. The walk is back at the first target
    // whether the fit succeeds or not.
    setPosition(0);
    return reader()->performCalibration() ? Step::Fitted : Step::FitFailed;
}

void TouchCalibration::restart()
{
    setPosition(0);
}

void TouchCalibration::stopReading()
{
    reader()->Stop();
}
