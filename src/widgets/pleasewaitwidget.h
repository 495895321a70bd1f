#pragma once

#include <QPixmap>
#include <QWidget>

class VXLPushButton;

// The full-screen busy overlay shown while the screen thread does lengthy
// work: one line of text followed by "...", which Setshow() replaces and
// paints at once, and optionally a "取 消" button that reports cancel().
// Application-modal and frameless; it deletes itself when closed.
class PleaseWaitWidget : public QWidget
{
    Q_OBJECT

public:
    PleaseWaitWidget(QString text, int cancel, QWidget* parent = nullptr);

    // Replaces the text and repaints before returning, so the line is on
    // screen even while the caller keeps the screen thread busy.
    void Setshow(QString text);
    // The line as painted: the text followed by "...".
    QString shownLine() const;

    static const int TEXT_SHOWMSG_GEOMETRY_X = 0;
    static const int TEXT_SHOWMSG_GEOMETRY_Y = 120;
    static const int TEXT_SHOWMSG_GEOMETRY_W = 480;
    static const int TEXT_SHOWMSG_GEOMETRY_H = 25;
    static const int FONT_SIZE_CH = 19;
    static const int FONT_SIZE_EN = 17;
    static const int FONT_SIZE_MIDDLE = 19;

signals:
    void cancel();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Cancel();

private:
    void setupForm();
    void setupButton();

    VXLPushButton* pushButton_Cancel = nullptr;
    QPixmap m_background;
    QString m_text;
    int m_cancel;
    QString m_cancelCaption;
};
