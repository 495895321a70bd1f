#pragma once

class QDialog;

// One node of a dialog chain of the test roads: the screen, the node shown
// when it is rejected and the node shown when it is accepted. The walk of
// a road frees its nodes. Only one chain is built at a time, so the chains
// share the ends `first` and `last`.
struct LinkedList
{
    QDialog* dialog = nullptr;
    LinkedList* prev = nullptr;
    LinkedList* next = nullptr;

    static LinkedList* first;
    static LinkedList* last;

    // A node for `dialog`: the chain's head when `head` is null (it then
    // becomes `head`, `first` and `last`), otherwise appended after `last`.
    static LinkedList* append(LinkedList*& head, QDialog* dialog);
};
