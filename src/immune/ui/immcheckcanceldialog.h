#pragma once

#include "screens/cancelwaitdialog.h"

class ImmProjectThread;

// The notice shown while a running immune test is being stopped: it asks
// the run to stop and closes by itself once the run thread has finished,
// when no immune test is under way any more.
class ImmCheckCancelDialog : public CancelWaitDialog
{
    Q_OBJECT

public:
    ImmCheckCancelDialog(ImmProjectThread& thread, QWidget* parent);
    ~ImmCheckCancelDialog() override;

protected:
    void ended() override;
    QString notice() const override;
};
