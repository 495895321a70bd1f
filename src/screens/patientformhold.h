#pragma once

#include <QDialog>

#include <functional>

// A run goes on while the operator types the patient form, and may end
// before the form is done. Its report then waits for the form: what was
// typed goes into the stored result instead of being lost.
namespace PatientFormHold {

// True when `form` is still open; `report` then runs (once, from the event
// loop) after the form has been closed, as long as `context` lives.
bool deferWhileOpen(QDialog* form, QObject* context, const std::function<void()>& report);

// The same as a run's end takes it: the end's report waits while `form`
// (if it still exists) is open, as long as `context` lives.
std::function<bool(const std::function<void()>&)> whileOpen(QDialog* form, QObject* context);

} // namespace PatientFormHold
