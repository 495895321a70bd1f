#include "immpatientinformationdialog.h"

#include "immcheckcanceldialog.h"

#include "shell/globalvariable.h"
#include "widgets/mymessagebox.h"

namespace {

// The species picker's list of the immune cards.
constexpr int kImmuneSpecies = 1;

} // namespace

ImmPatientInformationDialog::ImmPatientInformationDialog(ImmCodeInfo, ImmProjectThread* run,
                                                         QWidget* parent)
    : PatientInformationDialog(GlobalVariable::immspatient, kImmuneSpecies, parent), m_immRun(run)
{
}

ImmPatientInformationDialog::~ImmPatientInformationDialog() = default;

void ImmPatientInformationDialog::cancel()
{
    if (!m_immRun) {
        stopReader();
        reject();
        return;
    }
    myMessageBox box(tr("确定取消检测?确定后检测卡将作废!"), 2, QString());
    if (box.exec() != 1)
        return;
    stopReader();
    GlobalVariable::immscancel = true;
    ImmCheckCancelDialog wait(*m_immRun, this);
    wait.exec();
}
