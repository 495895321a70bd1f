#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTimer>

class ImmProjectThread;

// The notice shown while a running immune test is being stopped: it asks
// the run to stop and closes by itself once the run thread has finished,
// clearing GlobalVariable::immcheck. It has no buttons.
class ImmCheckCancelDialog : public QDialog
{
    Q_OBJECT

public:
    ImmCheckCancelDialog(ImmProjectThread& thread, QWidget* parent);
    ~ImmCheckCancelDialog() override;

    static const int POLL_MS = 1000;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void updatetime();

private:
    ImmProjectThread& m_thread;
    QTimer m_timer;
    QPixmap m_background;
};
