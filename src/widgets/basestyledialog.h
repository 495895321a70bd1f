#pragma once

#include <QDialog>

// The common base of the screens: a frameless 480x272 dialog at (0,0) on the
// background picture, opaque whether it is a window of its own or drawn
// inside its parent's. Its object name is "BaseStyleDialog" unless the
// screen names itself.
class BaseStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaseStyleDialog(QWidget* parent = nullptr);
    ~BaseStyleDialog() override;

protected:
    // How the background picture is put on the screen. A style sheet puts
    // every child of the screen under the style-sheet style, whose polish of
    // each child is paid at the first showing; a screen whose children all
    // have the fonts they show may have its background painted instead.
    enum class Background
    {
        StyleSheet,
        Painted
    };
    BaseStyleDialog(QWidget* parent, Background background);

    void paintEvent(QPaintEvent* event) override;

    // Escape closes a screen the way its back button does, so a screen that
    // stores its choice on closing stores it whichever way it is left.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Background m_background;
};
