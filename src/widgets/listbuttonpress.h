#pragma once

#include <QImage>

class QFont;
class QMouseEvent;
class QPushButton;

// What the list rows share: the image button's press rules without press
// delay and long press, and the row picture, pressed or not, that each row
// paints its texts on before drawing it over the whole button.
class ListButtonPress
{
public:
    explicit ListButtonPress(QPushButton* button) : m_button(button) {}

    void press(QMouseEvent* event);
    void release(QMouseEvent* event);
    void leave();
    // 1 while the row shows its pressed picture, 0 otherwise.
    int look() const { return m_look; }

    // The row picture of the current look, as a fresh image to paint on.
    QImage rowPicture() const;
    // Draws the finished row scaled into the whole button.
    void drawRow(const QImage& row) const;
    // The size of the row picture, which is the size of every row.
    static QSize rowSize();
    // Where a text that starts at `x` goes so that it ends clear of a
    // picture at `limit`: at `x` when it fits, further left when the
    // language's word is longer than the place it was given.
    static int textXBefore(int x, const QFont& font, const QString& text, int limit);

private:
    void showLook(int look);

    QPushButton* m_button;
    int m_look = 0;
    bool m_pressing = false;
};
