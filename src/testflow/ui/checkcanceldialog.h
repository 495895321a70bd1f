#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTimer>

class ProjectThread;

// The wait while a run is being stopped: it asks the worker to stop and
// closes by itself once the worker thread has finished. It has no buttons.
class CheckCancelDialog : public QDialog
{
    Q_OBJECT

public:
    CheckCancelDialog(ProjectThread& worker, QWidget* parent);
    ~CheckCancelDialog() override;

    static const int POLL_MS = 1000;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void updatetime();

private:
    ProjectThread& m_worker;
    QTimer m_timer;
    QPixmap m_background;
};
