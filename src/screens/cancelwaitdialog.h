#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTimer>

class RunEnd;

// The notice shown while a run is being stopped: the screen that opens it
// has asked the test flow to stop the run; it closes by itself once the
// run's end says the run has stopped, after a screen's own end (ended()). It has no buttons; the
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
    CancelWaitDialog(const RunEnd& run, const char* objectName, QWidget* parent);
    // What the road clears once the run has ended.
    virtual void ended() = 0;
    // The notice in the interface language.
    virtual QString notice() const = 0;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void updatetime();

private:
    const RunEnd& m_run;
    QTimer m_timer;
    QPixmap m_background;
};
