#pragma once

#include "inputcontext.h"

class NumberInputPanel;

// The application-wide context: every field without a context of its own
// gets its value from the number panel.
class NumberInputPanelContext : public InputContext
{
    Q_OBJECT

public:
    NumberInputPanelContext();

    QString identifierName() override;
    QString language() override;
    void reset() override;
    bool isComposing() const override;
    bool filterEvent(const QEvent* event) override;

    NumberInputPanel* panel();
    // The key code of the key event that carries a confirmed text: the text
    // read as a whole number, or 0 when it is none or would name a special
    // key (Return, Escape, the arrows ... are 0x01000000 and above).
    static int keyCodeFor(const QString& text);

public slots:
    void sendCharacter(QString character);

private:
    NumberInputPanel* m_panel = nullptr;
};
