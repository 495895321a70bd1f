#pragma once

#include <QDialog>

class QPushButton;
class QSignalMapper;
class VXLPushButton;

// The touch accuracy test: 24 numbered buttons around the screen, touched
// in order. A touch out of turn says the touch is offset and offers a new
// calibration; all 24 in order mark the test done (debug/touch = 1) and
// open the factory screen.
class TouchScreenTestDialog : public QDialog
{
    Q_OBJECT

public:
    static const int FONT_SIZE_CH = 19;
    static const int FONT_SIZE_EN = 18;
    static const int BUTTON_COUNT = 24;

    explicit TouchScreenTestDialog(QWidget* parent = nullptr);
    ~TouchScreenTestDialog() override;

    int expectedNumber() const { return m_expected; }
    // The top-left corner of a numbered button (1 to 24).
    static QPoint buttonPosition(int number);

private slots:
    void calibratetouchscreen();
    void buttonClicked(int number);

private:
    void offsetFound();

    QSignalMapper* m_mapper;
    VXLPushButton* pushButton_touchscreen;
    QPushButton* pushButton_back;
    int m_expected = 1;
};
