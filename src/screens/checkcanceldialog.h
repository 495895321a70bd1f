#pragma once

#include "screens/cancelwaitdialog.h"

class ProjectThread;

// The wait while a biochemistry run is being stopped: it asks the worker
// to stop and closes by itself once the worker thread has finished.
class CheckCancelDialog : public CancelWaitDialog
{
    Q_OBJECT

public:
    CheckCancelDialog(ProjectThread& worker, QWidget* parent);
    ~CheckCancelDialog() override;

protected:
    void ended() override;
    QString notice() const override;
};
