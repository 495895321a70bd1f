/*
 * The context serves no field until setFocusWidget() is called.
 */
#include "inputcontext.h"

InputContext::InputContext(QObject* parent) : QObject(parent) {}
