#pragma once

#include "inputcontext.h"

// The context of the keyboards' and the number panel's own lines: it
// swallows both panel requests, so that a tap on a line inside a keyboard
// never opens a second keyboard over it.
class DefaultInputContext : public InputContext
{
    Q_OBJECT

public:
    DefaultInputContext();

    QString identifierName() override;
    QString language() override;
    void reset() override;
    bool isComposing() const override;
    bool filterEvent(const QEvent* event) override;
};
