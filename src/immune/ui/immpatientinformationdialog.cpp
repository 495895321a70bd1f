#include "immpatientinformationdialog.h"

#include "immcheckcanceldialog.h"

#include "testflow/runend.h"
#include "widgets/mymessagebox.h"

namespace {

// The species picker's list of the immune cards.
constexpr int kImmuneSpecies = 1;

} // namespace

ImmPatientInformationDialog::ImmPatientInformationDialog(PatientInfo& patient, const RunEnd* run,
                                                         QWidget* parent)
    : PatientInformationDialog(patient, kImmuneSpecies, parent), m_immRun(run)
{
}

ImmPatientInformationDialog::~ImmPatientInformationDialog() = default;

void ImmPatientInformationDialog::cancel()
{
    myMessageBox box(tr("确定取消检测?确定后检测卡将作废!"), 2, QString());
    if (box.exec() != 1)
        return;
    stopReader();
    // Before a card is read there is no run to stop: the road ends here.
    if (!m_immRun) {
        reject();
        return;
    }
    emit cancelConfirmed();
    ImmCheckCancelDialog wait(*m_immRun, this);
    wait.exec();
    // A void card has nothing left to type for: the form goes, and with it
    // the report's wait for it.
    reject();
}
