#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPushButton>

class QLabel;

// The button of every screen: drawn from a picture of the image pack (the
// name plus ".png", or plus "_pressed.png" while held) and sized to it, with
// its caption in an inner label coloured to suit the picture. A press delay
// is slept before the click is reported; with longPressEnabled a press of a
// second or more reports longpressed() instead of a click.
class VXLPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit VXLPushButton(QWidget* parent = nullptr);

    void setPicName(const QString& name);
    QString getPicName() const { return m_picName; }
    void setText(const QString& text);
    QString text() const { return m_text; }
    void setFont(const QFont& font, const bool& bold);
    QFont font() const { return m_font; }
    void setDelay(int ms);
    // A key of fixed size hints that size.
    QSize sizeHint() const override;

    // A button of a screen's form: named and placed as the form gives it.
    static VXLPushButton* formButton(QWidget* parent, const char* objectName, const QRect& rect);
    // A button on `picName` with its caption in the language font at
    // `pointSize`, not bold, at `pos`.
    static VXLPushButton* captioned(QWidget* parent, const QString& picName, const QString& caption,
                                    const QPoint& pos, int pointSize);

    // The room a caption is fitted into on the picture `picName` of that size
    // (its name without ".png").
    static QSize captionRoom(const QString& picName, const QSize& picture);
    // The caption's colour on a picture.
    static QColor captionColour(const QString& picName);
    // A picture of the image pack, kept in the pixmap cache (null when absent).
    static QPixmap picture(const QString& fileName);
    // Fits `text` on a key of the picture `picName` in `font` (not bold) as
    // the key would, ahead of the screen that sets it: the key then finds
    // the size, and the fonts stepped through are loaded already.
    static void fitAhead(const QString& picName, const QString& text, const QFont& font);

    bool longPressEnabled = false;

    static const int FONT_SIZE_CH = 19;
    static const int LONG_PRESS_MS = 1000;

signals:
    void longpressed();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showLook(int look);
    void applyInk();
    // Where the caption goes on a picture of that size.
    QRect captionRect(const QSize& picture) const;
    void fitCaption();

    int m_look = 0;
    QString m_picName;
    bool m_pressing = false;
    QString m_text;
    QFont m_font;
    QFont m_labelFont;
    bool m_labelFontSet = false;
    // The caption has a sheet of its own: the button is under a style sheet.
    bool m_inkSheet = false;
    int m_delay = 0;
    QElapsedTimer m_pressTimer;
    QLabel* m_label;
};
