/*
 * Builds the dialog chains; a null head starts a new chain and redirects the shared ends to it.
 */
#include "linkedlist.h"

LinkedList* LinkedList::first = nullptr;
LinkedList* LinkedList::last = nullptr;

LinkedList* LinkedList::append(LinkedList*& head, QDialog* dialog)
{
    auto* node = new LinkedList;
    node->dialog = dialog;
    if (!head) {
        head = first = last = node;
        return node;
    }
    node->prev = last;
    last->next = node;
    last = node;
    return node;
}
