#pragma once

#include "screens/cancelwaitdialog.h"

// The notice shown while a running immune test is being stopped: the run's
// end has been asked to stop it; the notice closes by itself once the run
// thread has finished, when no immune test is under way any more.
class ImmCheckCancelDialog : public CancelWaitDialog
{
    Q_OBJECT

public:
    ImmCheckCancelDialog(const RunEnd& run, QWidget* parent);
    ~ImmCheckCancelDialog() override;

protected:
    void ended() override;
    QString notice() const override;
};
