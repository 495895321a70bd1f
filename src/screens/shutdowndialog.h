#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The power-off screen: it syncs the file systems, draws the disc drawer in,
// asks for the power to be switched off and holds the display until it is.
class ShutDownDialog : public QWidget
{
    Q_OBJECT

public:
    explicit ShutDownDialog(QWidget* parent = nullptr);

    // The power-off sequence; the caller shows the screen first. It does not
    // return while the power lasts.
    void shutdown();

    static const int FONT_SIZE_CH = 19;
    static const int FONT_SIZE_EN = 17;
    static const int SETTLE_MS = 100;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label;
    QPixmap m_background;
};
