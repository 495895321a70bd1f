#pragma once

#include "run/immcodeinfo.h"
#include "testflow/ui/patientinformationdialog.h"

class ImmProjectThread;

// The patient form of an immune test: the biochemistry test's form over
// GlobalVariable::immspatient, with the three species of the immune cards.
// Its cancel asks first, as the run screen's does. In standard mode it is
// shown while the card is measured and a confirmed cancel stops that run;
// in quick mode (and for a next test) it comes before any card is scanned,
// has no run, and a confirmed cancel ends the road.
// The card code is the road's; the form does not need it yet.
class ImmPatientInformationDialog : public PatientInformationDialog
{
    Q_OBJECT

public:
    ImmPatientInformationDialog(ImmCodeInfo code, ImmProjectThread* run, QWidget* parent);
    ~ImmPatientInformationDialog() override;

protected slots:
    void cancel() override;

private:
    ImmProjectThread* m_immRun;
};
