#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include "run/projectinfo.h"

class QLabel;
class QPushButton;
class QTextBrowser;

// What the aging screen and the staged-aging run screen share: the state
// label, the temperature line, the log pane with its four paging buttons,
// the start/stop, exit and delete buttons, the one-second clock and the
// deletion of the aging data. A subclass places the widgets and runs its
// own start/stop and tick logic.
class AgingScreen : public QDialog
{
    Q_OBJECT

public:
    ~AgingScreen() override;

    // A line for the log pane, stamped "#MM-dd|HH:mm:ss:".
    void appendMessage(const QString& text);
    bool isRunning() const { return m_running; }

signals:
    void agingerrinfo(QString line);

public slots:
    void updatetime();
    virtual void startAging() = 0;
    virtual void Exit();
    void up();
    void down();
    void top();
    void bottom();
    void DelAgingData();

protected:
    explicit AgingScreen(QWidget* parent);

    // Runs after the temperatures were shown, once a second.
    virtual void tick() = 0;
    // Stops the screen's run threads and waits for them.
    virtual void stopThreads() = 0;
    void paintEvent(QPaintEvent* event) override;

    // Sets the run flag and turns the state label green, or clears it and turns it red.
    void setRunning(bool running);
    // Removes "./agingmsg.log" when present and the aging data folder; true
    // when the folder is gone.
    static bool removeDirWithContent();

    QLabel* label_AgingState;
    QLabel* label;
    QTextBrowser* textBrowser_errinfo;
    QPushButton* pushButton_Aging;
    QPushButton* pushButton_Exit;
    QPushButton* pushButton_deldata;
    QPushButton* pushButton_down;
    QPushButton* pushButton_up;
    QPushButton* pushButton_top;
    QPushButton* pushButton_bottom;

    QTimer* m_clock;
    ProjectInfo m_panel;
    QPixmap m_background;

private:
    bool m_running = false;
};
