/*
 * Defines the three wavelength tables, which are read by the same index and so must keep the same
 * order.
 */
#include "disc/wavelen.h"

// Index 4 gives 546 here, "I_546" and "I0_546" below. With nine entries, this table has none for
// kWhite (9).
const int WaveLength::kNanometres[WaveLength::kCount] = {340, 405, 450, 505, 546,
                                                         600, 630, 700, 800};

const QString WaveLen_[WaveLength::kLabelCount] = {QStringLiteral("I_340"), QStringLiteral("I_405"),
                                                   QStringLiteral("I_450"), QStringLiteral("I_505"),
                                                   QStringLiteral("I_546"), QStringLiteral("I_600"),
                                                   QStringLiteral("I_630"), QStringLiteral("I_700"),
                                                   QStringLiteral("I_800"), QStringLiteral("WHT")};

// White has the same label in both label tables.
const QString WaveLen0_[WaveLength::kLabelCount] = {
    QStringLiteral("I0_340"), QStringLiteral("I0_405"), QStringLiteral("I0_450"),
    QStringLiteral("I0_505"), QStringLiteral("I0_546"), QStringLiteral("I0_600"),
    QStringLiteral("I0_630"), QStringLiteral("I0_700"), QStringLiteral("I0_800"),
    QStringLiteral("WHT")};
