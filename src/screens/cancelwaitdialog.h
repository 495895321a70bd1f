#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTimer>

class QThread;

// The notice shown while a run is being stopped: the screen that opens it
// has asked the run's end to stop the run; it closes by itself once the run's thread has
// finished, after a screen's own end (ended()). It has no buttons; the
// first look comes a second after it opened.
class CancelWaitDialog : public QDialog
{
    Q_OBJECT

public:
    ~CancelWaitDialog() override;

    static const int POLL_MS = 1000;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;

protected:
    CancelWaitDialog(QThread& run, const char* objectName, QWidget* parent);
    // What the road clears once the run has ended.
    virtual void ended() = 0;
    // The notice in the interface language.
    virtual QString notice() const = 0;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void updatetime();

private:
    QThread& m_run;
    QTimer m_timer;
    QPixmap m_background;
};
