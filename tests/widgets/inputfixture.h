#pragma once

// Screens for the keyboard and number panel tests: a dialog with fields
// that an operator taps, and the helpers to tap them and read what the
// fields received.

#include "modaldriver.h"

#include "widgets/inputpanelrouter.h"
#include "widgets/messageprompt.h"
#include "widgets/vxlpushbutton.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QTest>

// Records the key presses a field receives: (key code, text).
class KeyRecorder : public QObject
{
public:
    explicit KeyRecorder(QWidget* field) { field->installEventFilter(this); }
    QList<QPair<int, QString>> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            keys.append({key->key(), key->text()});
        }
        return false;
    }
};

// Answers the message boxes in the operator's place and keeps their texts.
struct PromptAnswers
{
    explicit PromptAnswers(int answer = 0)
    {
        MessagePrompt::setHandler([this, answer](const QString& text, int type) {
            shown.append({text, type});
            return answer;
        });
    }
    ~PromptAnswers() { MessagePrompt::setHandler(nullptr); }
    QList<QPair<QString, int>> shown;
};

inline bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// One tap asks for a field's panel. `line` is the line edit tapped (a spin
// box's own one).
inline void tapToOpen(QLineEdit* line)
{
    ModalDriver::tap(line, line->rect().center());
}

inline bool pressKey(QWidget* keyboard, const QString& caption)
{
    return ModalDriver::pressButton(keyboard, caption);
}

inline void pressKeys(QWidget* keyboard, const QStringList& captions)
{
    for (const QString& caption : captions)
        QVERIFY2(pressKey(keyboard, caption), qPrintable(caption));
}

inline void tapKey(VXLPushButton* key)
{
    QVERIFY(key);
    ModalDriver::tap(key, key->rect().center());
}
