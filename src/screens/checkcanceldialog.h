#pragma once

#include "screens/cancelwaitdialog.h"

// The wait while a biochemistry run is being stopped: the run's end has
// been asked to stop it; the wait closes by itself once the worker thread
// has finished.
class CheckCancelDialog : public CancelWaitDialog
{
    Q_OBJECT

public:
    CheckCancelDialog(const RunEnd& run, QWidget* parent);
    ~CheckCancelDialog() override;

protected:
    void ended() override;
    QString notice() const override;
};
