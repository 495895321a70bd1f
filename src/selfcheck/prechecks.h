#pragma once

#include "selfcheck/iqcerrtype.h"

#include "disc/adgain.h"
#include "disc/ads_hole.h"
#include "disc/holewaveinfo.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The disc checks before a measurement: pure rules over the readings of
// the flash start. Each rule records a fault with ErrorSummary, ORs its bit
// into the run's mask and returns true for a pass.

// The light readings through control hole 29: wavelength index -> AD peaks.
using LightReadings = QMap<int, QVector<int>>;
// The pre-test readings: per flash-plan entry the channel-1 and channel-2 peaks.
using PreTestReadings = QVector<QPair<adgain, adgain>>;
// Dark AD level per wavelength index 0 to 8 of one detector channel.
using DarkList = QVector<unsigned char>;

// Records one fault of a disc check: summary[code] = detail and the line "[ERR]code: detail".
void ErrorSummary(QMap<QString, QVariant>& summary, QStringList& lines, const QString& code,
                  const QString& detail);
// "340" ... "800" for the wavelength indexes 0 to 8, else empty.
QString Getwl(int index);

// Light check: the last reading of each judged wavelength must lie in 150..16382.
bool Test_0215(LightReadings light, QVector<int> panelWavelengths, QStringList& lines,
               QMap<QString, QVariant>& summary, iQCERRType& mask);
// Hole check: flags holes whose 800 nm absorbance exceeds 1.5; always passes.
bool Test_0234(LightReadings light, QMap<HoleWaveInfo, ads_hole> holes, int scriptVariant,
               int panelId, QStringList& lines, QMap<QString, QVariant>& summary, iQCERRType& mask);

// The 800-nm-corrected absorbance of the c/d hole against the a/b hole.
// Selectors: 0 the channel-1 dark list, 1 the channel-2 list, else no dark.
double getA(adgain& a, adgain& b, adgain& c, adgain& d, unsigned char selA, unsigned char selB,
            unsigned char selC, unsigned char selD, unsigned char wlA, unsigned char wlB,
            unsigned char wlC, unsigned char wlD, DarkList wl1id, DarkList wl2id, int panelId);
bool isDiluentFull(adgain& reading, unsigned char selector, unsigned char wl, DarkList wl1id,
                   int discFlag, double& absorbance, iQCERRType& mask, QString& code);
bool isSampleFull(adgain& a, adgain& b, adgain& c, adgain& d, unsigned char selA,
                  unsigned char selB, unsigned char selC, unsigned char selD, unsigned char wlA,
                  unsigned char wlB, unsigned char wlC, unsigned char wlD, DarkList wl1id,
                  DarkList wl2id, int panelId, double& absorbance, QMap<QString, double> estimates,
                  iQCERRType& mask, QString& subCode);
// Sample and diluent check with the sample's interference indexes.
bool Test_0208(PreTestReadings readings, QMap<QString, double> estimates,
               QMap<unsigned char, QPair<adgain, adgain>> holes, int panelId, int discFlag,
               int controlRun, DarkList wl1id, DarkList wl2id, QStringList& lines,
               QMap<QString, QVariant>& summary, QMap<QString, QVariant>& recordSummary, int& grade,
               iQCERRType& mask, bool& wholeBlood);

// Readings the checks cannot do without are missing (a short list): the
// check fails with "0236" and its bit rather than reading past the end.
bool readingsComplete(const PreTestReadings& readings, int needed, const DarkList& wl1id,
                      const DarkList& wl2id, QStringList& lines, QMap<QString, QVariant>& summary,
                      iQCERRType& mask);
