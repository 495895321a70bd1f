#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The explanations of the run-error codes, of a cancelled test and of the
// monthly sponge reminder, as the explanation dialog shows them: a title,
// the fault line and, in full, the advice and whom to contact.
class TipTexts
{
    Q_DECLARE_TR_FUNCTIONS(TipDialog)

public:
    struct Tip
    {
        QString title;       // "故障码：0214"; "温馨提示" for the tips and for no code
        QString fault;       // what happened
        QString advice;      // what to do (the full text only)
        bool isFault = true; // red title, and the contact lines in the full text
    };

    // The explanation of `kind` (a run-error code, "Cancel" or "Sponge").
    // `repeats` is the code's repeat counter for "0214", "0215", "0216" and
    // "0207" (0 or 1: the first fault, 2: the same fault again); a code
    // without an entry gets the general advice.
    static Tip of(const QString& kind, int repeats);
    // The repeat counter of a code from the settings (0 for other codes).
    static int repeatCounter(const QString& kind);
    // Every kind with an explanation of its own.
    static QStringList kinds();

    static constexpr char kCancel[] = "Cancel";
    static constexpr char kSponge[] = "Sponge";
};
