/*
 * Postpones a run's report until a dialog has finished; a false result means that nothing was
 * scheduled.
 */
#include "patientformhold.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace PatientFormHold {

bool deferWhileOpen(QDialog* form, QObject* context, const std::function<void()>& report)
{
    if (!form || !form->isVisible())
        return false;
    qInfo() << "run ended while the patient form is open: the report waits for it";
    // The zero timer lets the code that closes the form unwind before the report starts.
    QObject::connect(
        form, &QDialog::finished, context,
        [context, report] { QTimer::singleShot(0, context, report); }, Qt::SingleShotConnection);
    return true;
}

std::function<bool(const std::function<void()>&)> whileOpen(QDialog* form, QObject* context)
{
    return [form = QPointer<QDialog>(form), context](const std::function<void()>& resume) {
        // Once the form is deleted the QPointer is null, and the answer is false.
        return deferWhileOpen(form, context, resume);
    };
}

} // namespace PatientFormHold
