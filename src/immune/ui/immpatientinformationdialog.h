#pragma once

#include "screens/patientinformationdialog.h"

class RunEnd;

// The patient form of an immune test: the biochemistry test's form over the
// test's patient, with the three species of the immune cards. Its cancel
// asks first, as the run screen's does. In standard mode it is shown while
// the card is measured and a confirmed cancel is announced, so that the run's
// end records the cancel and stops that run; in quick mode (and
// for a next test) it comes before any card is scanned, has no run, and a
// confirmed cancel ends the road.
class ImmPatientInformationDialog : public PatientInformationDialog
{
    Q_OBJECT

public:
    ImmPatientInformationDialog(PatientInfo& patient, const RunEnd* run, QWidget* parent);
    ~ImmPatientInformationDialog() override;

protected slots:
    void cancel() override;

private:
    const RunEnd* m_immRun;
};
