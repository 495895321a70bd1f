#pragma once

#include <QCoreApplication>
#include <QString>

class myMessageBoxtwo;

// The fault boxes of the immune test screens. In the Chinese interface the
// texts are the brand's fixed wording; in the others shorter texts are
// translated. The contact lines name the local dealer and, for the maker's
// own brand (machine type 0), its service e-mail address (a setting).
class ImmFaultBox
{
    Q_DECLARE_TR_FUNCTIONS(ImmFaultBox)

public:
    // The module gave no reply (0401) and the link is closed (0402).
    static void communication(myMessageBoxtwo& box);
    static void linkClosed(myMessageBoxtwo& box);
    // The card tray did not reach its place (0004).
    static void tray(myMessageBoxtwo& box);
    // The fault of a run by its bit mask: the first of 1, 2, 8, 16, 32
    // decides; none of them leaves the box empty. Returns the fault's code.
    static QString run(myMessageBoxtwo& box, int mask);
};
