/*
 * Turns the reference range tables, embedded as text, into rows and nested maps. The first call
 * that needs data runs tables(), which parses each table once into a hash of rows by species and
 * collects a message for each line or analyte order that does not fit. Small species have a table
 * each, while the farm table holds seven species side by side and is turned into one row list for
 * each. rows() and speciesMap() read that shared result, and tableFaults() returns the messages; a
 * fault does not stop the rows from being served.
 */
#include "refrange/builtinranges.h"

#include "refrange/rangekeys.h"

#include <QHash>

namespace BuiltinRanges {
namespace {

// The tables are kept in the layout of their source documents so that a
// reader can compare them line by line. A limit written with a decimal point
// is a double, one without an int. An empty unit cell (or "empty") is the
// empty unit text of pH.
//
// Small species: analyte | unit | young low | young high | adult low | adult high

// cat
const char kCatTable[] = R"(
| "ALB" | "g/L" | 22.0 | 45.0 | 22.0 | 45.0 |
| "ALP" | "U/L" | 14 | 120 | 10 | 90 |
| "ALT" | "U/L" | 8.2 | 123 | 8.2 | 123 |
| "AMY" | "U/L" | 400 | 3500 | 400 | 3500 |
| "AST" | "U/L" | 9.2 | 60 | 9.2 | 60 |
| "BUN" | "mmol/L" | 3.6 | 15.5 | 3.6 | 15.5 |
| "Ca" | "mmol/L" | 1.95 | 2.95 | 1.95 | 2.95 |
| "CHOL" | "mmol/L" | 1.68 | 5.81 | 1.68 | 5.81 |
| "CK" | "U/L" | 0 | 530 | 50 | 450 |
| "Cl-" | "mmol/L" | 100 | 126 | 100 | 126 |
| "CRE" | "umol/L" | 27 | 223 | 27 | 223 |
| "DBIL" | "umol/L" | 0 | 3.4 | 0 | 3.4 |
| "GGT" | "U/L" | 0 | 2 | 0 | 2 |
| "GLO" | "g/L" | 15 | 57 | 15 | 57 |
| "GLU" | "mmol/L" | 4.11 | 8.84 | 4.11 | 8.84 |
| "IBIL" | "umol/L" | 0 | 10.3 | 0 | 10.3 |
| "K+" | "mmol/L" | 3.7 | 5.8 | 3.7 | 5.8 |
| "LDH" | "U/L" | 0 | 1100 | 0 | 800 |
| "Mg" | "mmol/L" | 0.7 | 1.21 | 0.7 | 1.21 |
| "Na+" | "mmol/L" | 142 | 164 | 142 | 164 |
| "NH3" | "umol/L" | 0 | 99 | 0 | 99 |
| "P" | "mmol/L" | 1 | 2.74 | 1 | 2.74 |
| "tCO2" | "mmol/L" | 15 | 24 | 15 | 24 |
| "TBIL" | "umol/L" | 2 | 15 | 2 | 15 |
| "TP" | "g/L" | 54 | 89 | 54 | 89 |
| "UA" | "umol/L" | 0 | 60 | 0 | 60 |
| "TG" | "mmol/L" | 0.1 | 0.9 | 0.1 | 0.9 |
| "HDL-C" | "mmol/L" | 2.89 | 5.7 | 2.89 | 5.7 |
| "HCY" | "umol/L" | 5 | 20 | 5 | 20 |
| "LPS" | "U/L" | 0 | 143 | 0 | 143 |
| "LAC" | "mmol/L" | 0.5 | 3.0 | 0.5 | 3.0 |
| "FRU" | "umol/L" | 190 | 383 | 190 | 383 |
| "pH" |  | 7.25 | 7.55 | 7.25 | 7.55 |
| "TBA" | "umol/L" | 0 | 15 | 0 | 15 |
| "cCRP" | "mg/L" | 0 | 0 | 0 | 0 |
| "fSAA" | "mg/L" | 0 | 10 | 0 | 10 |
| "APTT" | "s" | 18.0 | 90.0 | 18.0 | 90.0 |
| "TT" | "s" | 7.0 | 35.0 | 7.0 | 35.0 |
| "PT" | "s" | 5.0 | 25.0 | 5.0 | 25.0 |
| "FIB" | "g/L" | 1.2 | 3.6 | 1.2 | 3.6 |
)";

// dog
const char kDogTable[] = R"(
| "ALB" | "g/L" | 22.0 | 44.0 | 22.0 | 44.0 |
| "ALP" | "U/L" | 40 | 300 | 20 | 150 |
| "ALT" | "U/L" | 10 | 140 | 10 | 140 |
| "AMY" | "U/L" | 400 | 3500 | 400 | 3500 |
| "AST" | "U/L" | 8.9 | 55 | 8.9 | 55 |
| "BUN" | "mmol/L" | 2.5 | 11.5 | 2.5 | 11.5 |
| "Ca" | "mmol/L" | 1.98 | 2.95 | 1.98 | 2.95 |
| "CHOL" | "mmol/L" | 2.84 | 8.26 | 2.84 | 8.26 |
| "CK" | "U/L" | 90 | 440 | 20 | 200 |
| "Cl-" | "mmol/L" | 106 | 130 | 106 | 130 |
| "CRE" | "umol/L" | 27 | 149 | 27 | 149 |
| "DBIL" | "umol/L" | 0 | 3.4 | 0 | 3.4 |
| "GGT" | "U/L" | 0 | 7 | 0 | 7 |
| "GLO" | "g/L" | 23 | 52 | 23 | 52 |
| "GLU" | "mmol/L" | 3.89 | 7.95 | 3.89 | 7.95 |
| "IBIL" | "umol/L" | 0 | 10.3 | 0 | 10.3 |
| "K+" | "mmol/L" | 3.7 | 5.8 | 3.7 | 5.8 |
| "LDH" | "U/L" | 0 | 300 | 40 | 400 |
| "Mg" | "mmol/L" | 0.6 | 1.09 | 0.6 | 1.09 |
| "Na+" | "mmol/L" | 138 | 160 | 138 | 160 |
| "NH3" | "umol/L" | 0 | 99 | 0 | 99 |
| "P" | "mmol/L" | 0.81 | 2.2 | 0.81 | 2.2 |
| "tCO2" | "mmol/L" | 12 | 27 | 12 | 27 |
| "TBIL" | "umol/L" | 2 | 15 | 2 | 15 |
| "TP" | "g/L" | 52 | 82 | 52 | 82 |
| "UA" | "umol/L" | 0 | 60 | 0 | 60 |
| "TG" | "mmol/L" | 0.1 | 0.9 | 0.1 | 0.9 |
| "HDL-C" | "mmol/L" | 2.89 | 5.7 | 2.89 | 5.7 |
| "HCY" | "umol/L" | 5 | 20 | 5 | 20 |
| "LPS" | "U/L" | 0 | 258 | 0 | 258 |
| "LAC" | "mmol/L" | 0.5 | 3.0 | 0.5 | 3.0 |
| "FRU" | "umol/L" | 150 | 331 | 150 | 331 |
| "pH" |  | 7.25 | 7.55 | 7.25 | 7.55 |
| "TBA" | "umol/L" | 0 | 20 | 0 | 20 |
| "cCRP" | "mg/L" | 0 | 10 | 0 | 10 |
| "fSAA" | "mg/L" | 0 | 0 | 0 | 0 |
| "APTT" | "s" | 21.0 | 80.0 | 21.0 | 80.0 |
| "TT" | "s" | 8.0 | 25.0 | 8.0 | 25.0 |
| "PT" | "s" | 5.0 | 18.0 | 5.0 | 18.0 |
| "FIB" | "g/L" | 1.4 | 4.0 | 1.4 | 4.0 |
)";

// elephant
const char kElephantTable[] = R"(
| "ALB" | "g/L" | 19.0 | 51.0 | 19.0 | 51.0 |
| "ALP" | "U/L" | 0 | 420 | 0 | 420 |
| "ALT" | "U/L" | 0 | 80 | 0 | 80 |
| "AMY" | "U/L" | 0 | 7800 | 0 | 7800 |
| "AST" | "U/L" | 0 | 90 | 0 | 90 |
| "BUN" | "mmol/L" | 1.4 | 13.6 | 1.4 | 13.6 |
| "Ca" | "mmol/L" | 0 | 4.5 | 0 | 4.5 |
| "CHOL" | "mmol/L" | 0 | 4.67 | 0 | 4.67 |
| "CK" | "U/L" | 0 | 1380 | 0 | 1380 |
| "Cl-" | "mmol/L" | 77 | 103 | 77 | 103 |
| "CRE" | "umol/L" | 60 | 290 | 60 | 290 |
| "DBIL" | "umol/L" | 0 | 5.1 | 0 | 5.1 |
| "GGT" | "U/L" | 0 | 30 | 0 | 30 |
| "GLO" | "g/L" | 25 | 86 | 25 | 86 |
| "GLU" | "mmol/L" | 1.6 | 11.1 | 1.6 | 11.1 |
| "IBIL" | "umol/L" | 0 | 22 | 0 | 22 |
| "K+" | "mmol/L" | 3.0 | 7.7 | 3.0 | 7.7 |
| "LDH" | "U/L" | 0 | 0 | 0 | 0 |
| "Mg" | "mmol/L" | 0 | 4.8 | 0 | 4.8 |
| "Na+" | "mmol/L" | 99 | 181 | 99 | 181 |
| "NH3" | "umol/L" | 0 | 0 | 0 | 0 |
| "P" | "mmol/L" | 0.74 | 3.6 | 0.74 | 3.6 |
| "tCO2" | "mmol/L" | 15 | 40 | 15 | 40 |
| "TBIL" | "umol/L" | 0 | 22 | 0 | 22 |
| "TP" | "g/L" | 52 | 121 | 52 | 121 |
| "UA" | "umol/L" | 0 | 100 | 0 | 100 |
| "TG" | "mmol/L" | 0 | 0 | 0 | 0 |
| "HDL-C" | "mmol/L" | 0 | 0 | 0 | 0 |
| "HCY" | "umol/L" | 0 | 0 | 0 | 0 |
| "LPS" | "U/L" | 0 | 0 | 0 | 0 |
| "LAC" | "mmol/L" | 0 | 0 | 0 | 0 |
| "FRU" | "umol/L" | 0 | 0 | 0 | 0 |
| "pH" |  | 0 | 0 | 0 | 0 |
| "TBA" | "umol/L" | 0 | 15 | 0 | 15 |
| "cCRP" | "mg/L" | 0 | 0 | 0 | 0 |
| "fSAA" | "mg/L" | 0 | 0 | 0 | 0 |
| "APTT" | "S" | 0 | 0 | 0 | 0 |
| "TT" | "S" | 0 | 0 | 0 | 0 |
| "PT" | "S" | 0 | 0 | 0 | 0 |
| "FIB" | "g/L" | 0 | 0 | 0 | 0 |
)";

// monkey
const char kMonkeyTable[] = R"(
| "ALB" | "g/L" | 36.0 | 51.0 | 36.0 | 51.0 |
| "ALP" | "U/L" | 0 | 1250 | 0 | 1250 |
| "ALT" | "U/L" | 0 | 340 | 0 | 340 |
| "AMY" | "U/L" | 320 | 1200 | 320 | 1200 |
| "AST" | "U/L" | 0 | 0 | 0 | 0 |
| "BUN" | "mmol/L" | 3.2 | 19.7 | 3.2 | 19.7 |
| "Ca" | "mmol/L" | 1.8 | 2.6 | 1.8 | 2.6 |
| "CHOL" | "mmol/L" | 0 | 0 | 0 | 0 |
| "CK" | "U/L" | 0 | 0 | 0 | 0 |
| "Cl-" | "mmol/L" | 0 | 0 | 0 | 0 |
| "CRE" | "umol/L" | 40 | 132 | 40 | 132 |
| "DBIL" | "umol/L" | 0 | 5.1 | 0 | 5.1 |
| "GGT" | "U/L" | 0 | 0 | 0 | 0 |
| "GLO" | "g/L" | 14 | 35 | 14 | 35 |
| "GLU" | "mmol/L" | 2.6 | 15.7 | 2.6 | 15.7 |
| "IBIL" | "umol/L" | 0 | 22 | 0 | 22 |
| "K+" | "mmol/L" | 2.7 | 5.0 | 2.7 | 5.0 |
| "LDH" | "U/L" | 550 | 1800 | 550 | 1800 |
| "Mg" | "mmol/L" | 0 | 0 | 0 | 0 |
| "Na+" | "mmol/L" | 144 | 155 | 144 | 155 |
| "NH3" | "umol/L" | 0 | 0 | 0 | 0 |
| "P" | "mmol/L" | 0.42 | 2.07 | 0.42 | 2.07 |
| "tCO2" | "mmol/L" | 0 | 0 | 0 | 0 |
| "TBIL" | "umol/L" | 0 | 22 | 0 | 22 |
| "TP" | "g/L" | 58 | 73 | 58 | 73 |
| "UA" | "umol/L" | 0 | 0 | 0 | 0 |
| "TG" | "mmol/L" | 0 | 0 | 0 | 0 |
| "HDL-C" | "mmol/L" | 0 | 0 | 0 | 0 |
| "HCY" | "umol/L" | 0 | 0 | 0 | 0 |
| "LPS" | "U/L" | 0 | 0 | 0 | 0 |
| "LAC" | "mmol/L" | 0 | 0 | 0 | 0 |
| "FRU" | "umol/L" | 0 | 0 | 0 | 0 |
| "pH" |  | 0 | 0 | 0 | 0 |
| "TBA" | "umol/L" | 0 | 15 | 0 | 15 |
| "cCRP" | "mg/L" | 0 | 0 | 0 | 0 |
| "fSAA" | "mg/L" | 0 | 0 | 0 | 0 |
| "APTT" | "S" | 0 | 0 | 0 | 0 |
| "TT" | "S" | 0 | 0 | 0 | 0 |
| "PT" | "S" | 0 | 0 | 0 | 0 |
| "FIB" | "g/L" | 0 | 0 | 0 | 0 |
)";

// mouse
const char kMouseTable[] = R"(
| "ALB" | "g/L" | 25.0 | 48.0 | 25.0 | 48.0 |
| "ALP" | "U/L" | 62 | 209 | 62 | 209 |
| "ALT" | "U/L" | 28 | 132 | 28 | 132 |
| "AMY" | "U/L" | 200 | 2500 | 200 | 2500 |
| "AST" | "U/L" | 59 | 247 | 59 | 247 |
| "BUN" | "mmol/L" | 4.9 | 10.4 | 4.9 | 10.4 |
| "Ca" | "mmol/L" | 0.82 | 2.18 | 0.82 | 2.18 |
| "CHOL" | "mmol/L" | 0.93 | 2.48 | 0.93 | 2.48 |
| "CK" | "U/L" | 68 | 1070 | 68 | 1070 |
| "Cl-" | "mmol/L" | 92 | 120 | 92 | 120 |
| "CRE" | "umol/L" | 26 | 88 | 26 | 88 |
| "DBIL" | "umol/L" | 0 | 5.2 | 0 | 5.2 |
| "GGT" | "U/L" | 1 | 15 | 1 | 15 |
| "GLO" | "g/L" | 5 | 40 | 5 | 40 |
| "GLU" | "mmol/L" | 3.49 | 10.67 | 3.49 | 10.67 |
| "IBIL" | "umol/L" | 0 | 15.4 | 0 | 15.4 |
| "K+" | "mmol/L" | 4.7 | 6.4 | 4.7 | 6.4 |
| "LDH" | "U/L" | 510 | 2500 | 510 | 2500 |
| "Mg" | "mmol/L" | 0.33 | 1.59 | 0.33 | 1.59 |
| "Na+" | "mmol/L" | 126 | 145 | 126 | 145 |
| "NH3" | "umol/L" | 0 | 90 | 0 | 90 |
| "P" | "mmol/L" | 0.75 | 3.17 | 0.75 | 3.17 |
| "tCO2" | "mmol/L" | 20 | 31.5 | 20 | 31.5 |
| "TBIL" | "umol/L" | 1.7 | 15.4 | 1.7 | 15.4 |
| "TP" | "g/L" | 36 | 66 | 36 | 66 |
| "UA" | "umol/L" | 70 | 300 | 70 | 300 |
| "TG" | "mmol/L" | 0.62 | 1.63 | 0.62 | 1.63 |
| "HDL-C" | "mmol/L" | 0 | 0 | 0 | 0 |
| "HCY" | "umol/L" | 5 | 20 | 5 | 20 |
| "LPS" | "U/L" | 10 | 150 | 10 | 150 |
| "LAC" | "mmol/L" | 0.5 | 3 | 0.5 | 3 |
| "FRU" | "umol/L" | 110 | 489 | 110 | 489 |
| "pH" |  | 7.22 | 7.55 | 7.22 | 7.55 |
| "TBA" | "umol/L" | 0 | 15 | 0 | 15 |
| "cCRP" | "mg/L" | 0 | 0 | 0 | 0 |
| "fSAA" | "mg/L" | 0 | 0 | 0 | 0 |
| "APTT" | "S" | 0 | 0 | 0 | 0 |
| "TT" | "S" | 0 | 0 | 0 | 0 |
| "PT" | "S" | 0 | 0 | 0 | 0 |
| "FIB" | "g/L" | 0 | 0 | 0 | 0 |
)";

// rat
const char kRatTable[] = R"(
| "ALB" | "g/L" | 30.0 | 48.0 | 30.0 | 48.0 |
| "ALP" | "U/L" | 16 | 302 | 16 | 302 |
| "ALT" | "U/L" | 20 | 61 | 20 | 61 |
| "AMY" | "U/L" | 200 | 2500 | 200 | 2500 |
| "AST" | "U/L" | 39 | 164 | 39 | 164 |
| "BUN" | "mmol/L" | 1.7 | 10.2 | 1.7 | 10.2 |
| "Ca" | "mmol/L" | 1.81 | 3.54 | 1.81 | 3.54 |
| "CHOL" | "mmol/L" | 0.52 | 2.38 | 0.52 | 2.38 |
| "CK" | "U/L" | 48 | 520 | 48 | 520 |
| "Cl-" | "mmol/L" | 96 | 110 | 96 | 110 |
| "CRE" | "umol/L" | 17 | 70 | 17 | 70 |
| "DBIL" | "umol/L" | 0 | 5.2 | 0 | 5.2 |
| "GGT" | "U/L" | 1 | 10 | 1 | 10 |
| "GLO" | "g/L" | 10 | 50 | 10 | 50 |
| "GLU" | "mmol/L" | 2.78 | 7.92 | 2.78 | 7.92 |
| "IBIL" | "umol/L" | 0 | 12 | 0 | 12 |
| "K+" | "mmol/L" | 4.1 | 6.5 | 4.1 | 6.5 |
| "LDH" | "U/L" | 167 | 1423 | 167 | 1423 |
| "Mg" | "mmol/L" | 0.66 | 1.81 | 0.66 | 1.81 |
| "Na+" | "mmol/L" | 141 | 156 | 141 | 156 |
| "NH3" | "umol/L" | 0 | 90 | 0 | 90 |
| "P" | "mmol/L" | 1.07 | 3.55 | 1.07 | 3.55 |
| "tCO2" | "mmol/L" | 12.5 | 32 | 12.5 | 32 |
| "TBIL" | "umol/L" | 0 | 12 | 0 | 12 |
| "TP" | "g/L" | 53 | 82 | 53 | 82 |
| "UA" | "umol/L" | 70 | 450 | 70 | 450 |
| "TG" | "mmol/L" | 0.29 | 1.22 | 0.29 | 1.22 |
| "HDL-C" | "mmol/L" | 0 | 0 | 0 | 0 |
| "HCY" | "umol/L" | 5 | 20 | 5 | 20 |
| "LPS" | "U/L" | 10 | 150 | 10 | 150 |
| "LAC" | "mmol/L" | 0.5 | 3 | 0.5 | 3 |
| "FRU" | "umol/L" | 110 | 489 | 110 | 489 |
| "pH" |  | 7.22 | 7.55 | 7.22 | 7.55 |
| "TBA" | "umol/L" | 0 | 15 | 0 | 15 |
| "cCRP" | "mg/L" | 0 | 0 | 0 | 0 |
| "fSAA" | "mg/L" | 0 | 0 | 0 | 0 |
| "APTT" | "S" | 0 | 0 | 0 | 0 |
| "TT" | "S" | 0 | 0 | 0 | 0 |
| "PT" | "S" | 0 | 0 | 0 | 0 |
| "FIB" | "g/L" | 0 | 0 | 0 | 0 |
)";

// Farm and large animals: # | analyte | unit | then "low, high" for horse, cattle,
// pig, goat, sheep, rabbit and dairy cow; a cell "young a, b; adult c, d" differs by age.
const char kFarmTable[] = R"(
| 1 | "ALB" | "g/L" | 22.0, 37.0 | 25.0, 38.0 | 18.0, 38.0 | 21.0, 37.0 | 21.0, 37.0 | 25.0, 48.0 | 22.0, 44.0 |
| 2 | "ALP" | "U/L" | 50, 170 | 23, 135 | 41, 176.1 | 26.9, 283.3 | 26.9, 283.3 | 62, 209 | 0, 350 |
| 3 | "ALT" | "U/L" | 5, 20 | 11, 40 | 9, 58 | 5, 28 | 5, 28 | 31, 80 | 0, 90 |
| 4 | "AMY" | "U/L" | 46.7, 390.2 | 0, 28 | 43.5, 176 | 141, 540 | 141, 540 | 200, 2500 | 0, 120 |
| 5 | "AST" | "U/L" | 175, 340 | 66, 211 | 16, 84 | 40, 123 | 40, 123 | 42, 98 | 0, 150 |
| 6 | "BUN" | "mmol/L" | 2.5, 8.9 | 2.14, 7.14 | 2.1, 10.7 | 1.8, 7.1 | 1.8, 7.1 | 3.6, 8.6 | 2.8, 9.7 |
| 7 | "Ca" | "mmol/L" | 2.9, 3.6 | 1.97, 2.39 | 1.63, 2.9 | 2.23, 2.93 | 2.23, 2.93 | 1.42, 3.77 | 1.9, 3.3 |
| 8 | "CHOL" | "mmol/L" | 1.3, 3.6 | 1.0, 5.6 | 1.3, 3.6 | 1.05, 2.12 | 1.05, 2.12 | 1.92, 4.27 | 0.7, 8.7 |
| 9 | "CK" | "U/L" | 120, 470 | 83, 688 | 50, 689.4 | 8, 510 | 8, 510 | 48, 554 | 40, 1250 |
| 10 | "Cl-" | "mmol/L" | 92, 104 | 95, 110 | 94, 109 | 99, 113 | 99, 113 | 92, 116 | 95, 114 |
| 11 | "CRE" | "umol/L" | 53, 194 | 44, 175 | 44, 186 | 53, 159 | 53, 159 | 71, 159 | 50, 195 |
| 12 | "DBIL" | "umol/L" | 0, 6.8 | 0.7, 7.54 | 0, 5.13 | 0, 5.2 | 0, 5.2 | 0, 5.2 | 0, 3.4 |
| 13 | "GGT" | "U/L" | 5, 24 | 12, 48 | 31, 52 | 20, 56 | 20, 56 | 1, 15 | 0, 55 |
| 14 | "GLO" | "g/L" | 20, 58 | 25, 65 | 22, 62 | 20, 60 | 20, 60 | 10, 47 | 20, 62 |
| 15 | "GLU" | "mmol/L" | 3.6, 6.1 | 2.49, 5.18 | 4.72, 8.89 | 2.77, 5.17 | 2.77, 5.17 | 4.17, 8.06 | 2.2, 17.5 |
| 16 | "IBIL" | "umol/L" | young 0, 39; adult 9, 39 | 0, 12 | 0, 17.1 | 0, 7 | 0, 7 | 0, 14 | 0, 15.4 |
| 17 | "K+" | "mmol/L" | 2.5, 5.2 | 3.9, 5.8 | 4.4, 7.1 | 3.8, 6.3 | 3.8, 6.3 | 3.4, 7.5 | 3.5, 7.6 |
| 18 | "LDH" | "U/L" | 102.3, 410 | 308.2, 938.1 | 159.6, 634 | 78.5, 892 | 78.5, 892 | 102.3, 410 | 308.2, 938.1 |
| 19 | "Mg" | "mmol/L" | 0.74, 1.2 | 0.7, 1.19 | 0.78, 1.6 | 0.81, 1.48 | 0.81, 1.48 | 0.38, 1.81 | 0.6, 1.5 |
| 20 | "Na+" | "mmol/L" | 126, 146 | 132, 152 | 140, 157 | 142, 159 | 142, 159 | 141, 157 | 129, 152 |
| 21 | "NH3" | "umol/L" | 0, 90 | 0, 90 | 0, 90 | 0, 90 | 0, 90 | 0, 90 | 0, 90 |
| 22 | "P" | "mmol/L" | 0.61, 1.39 | 1.3, 3.0 | 1.16, 3.55 | 1.29, 2.87 | 1.29, 2.87 | 0.72, 3.14 | 1.74, 3.52 |
| 23 | "tCO2" | "mmol/L" | 20, 33 | 20, 30 | 17, 28 | 20, 28 | 20, 28 | 20, 28 | 18, 41 |
| 24 | "TBIL" | "umol/L" | 9, 39 | 0, 12 | 0, 17.1 | 0, 7 | 0, 7 | 0, 14 | 0, 15 |
| 25 | "TP" | "g/L" | 57, 80 | 66, 93 | 60, 80 | 57, 81 | 57, 81 | 55, 72 | 48, 98 |
| 26 | "UA" | "umol/L" | 0, 60 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 |
| 27 | "TG" | "mmol/L" | 0.13, 0.76 | 0.05, 0.65 | 0.46, 0.94 | 0.1, 0.53 | 0.1, 0.53 | 0.78, 1.76 | 0.05, 0.65 |
| 28 | "HDL-C" | "mmol/L" | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 |
| 29 | "HCY" | "umol/L" | 5, 20 | 5, 20 | 5, 20 | 5, 20 | 5, 20 | 5, 20 | 5, 20 |
| 30 | "LPS" | "U/L" | 0, 300 | 0, 300 | 10, 44 | 1, 71 | 1, 71 | 10, 150 | 0, 300 |
| 31 | "LAC" | "mmol/L" | 0.5, 3 | 0.5, 3 | 0.5, 3 | 0.5, 3 | 0.5, 3 | 0.5, 3 | 0.5, 3 |
| 32 | "FRU" | "umol/L" | 120, 412 | 134, 431 | 108, 501 | 118, 429 | 118, 429 | 110, 489 | 134, 431 |
| 33 | "pH" | empty | 7.22, 7.55 | 7.22, 7.55 | 7.22, 7.55 | 7.22, 7.55 | 7.22, 7.55 | 7.22, 7.55 | 7.22, 7.55 |
| 34 | "TBA" | "umol/L" | 0, 15 | 0, 15 | 0, 15 | 0, 15 | 0, 15 | 0, 15 | 0, 15 |
| 35 | "cCRP" | "mg/L" | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 |
| 36 | "fSAA" | "mg/L" | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 |
| 37 | "APTT" | "S" | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 |
| 38 | "TT" | "S" | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 |
| 39 | "PT" | "S" | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 |
| 40 | "FIB" | "g/L" | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 | 0, 0 |
)";

// The parsed form of the text tables: rows by species key, in table order, with the messages
// gathered on the way. It is filled once by tables() and read-only afterwards.
struct Tables
{
    QHash<QString, QVector<Row>> rows;
    QStringList faults;
};

// Gives the text of an analyte or unit cell without its quotes. A blank cell, such as the unit of
// pH in the small tables, falls through to the last line and stays empty.
QString unquote(const QString& cell)
{
    // Compared before the quotes are stripped, so only the bare word stands for an empty unit, as
    // in the farm table's pH row.
    if (cell == QLatin1String("empty"))
        return QString();
    // The length test keeps a single quote character, which both starts and ends with a quote,
    // from being taken for a quoted cell.
    if (cell.size() >= 2 && cell.startsWith('"') && cell.endsWith('"'))
        return cell.mid(1, cell.size() - 2);
    return cell;
}

// Keeps the number type the table was written with: "22.0" becomes a double and "14" an int inside
// the QVariant. *ok turns false for text that is not a number, and the value is then 0.
QVariant number(const QString& text, bool* ok)
{
    if (text.contains('.'))
        return text.toDouble(ok);
    return text.toInt(ok);
}

// Cuts a table into trimmed lines and drops the blank ones. Each raw string begins and ends with a
// line break, which would otherwise yield empty rows that count as faults.
QStringList tableLines(const char* table)
{
    QStringList lines;
    const QStringList all = QString::fromUtf8(table).split('\n');
    for (const QString& line : all) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    return lines;
}

// Splits a line at its bars. A small table line has seven bars and so eight parts; without the
// empty ones outside the first and last bar, six cells remain. A farm line gives ten in the same
// way.
QStringList cells(const QString& line)
{
    QStringList parts = line.split('|');
    // A line without a bar stays as one cell, which the callers then reject by its cell count.
    if (parts.size() >= 2) {
        parts.removeFirst();
        parts.removeLast();
    }
    // Trimming comes after the split because the padding sits around each bar; number parsing and
    // the quote test both see bare text.
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

// "low, high" -> two limits.
bool pair(const QString& text, QVariant* low, QVariant* high)
{
    // Serves both layouts: a farm cell brings its own comma, and parseSmallTable() joins two
    // neighbouring cells with one.
    const QStringList parts = text.split(',');
    bool lowOk = false;
    bool highOk = false;
    // Without exactly two parts the limits stay untouched and both flags stay false. If just one
    // part is not a number, both limits are still written and the result is false.
    if (parts.size() == 2) {
        *low = number(parts[0].trimmed(), &lowOk);
        *high = number(parts[1].trimmed(), &highOk);
    }
    return lowOk && highOk;
}

// "low, high" for both age groups, or "young a, b; adult c, d".
bool farmCell(const QString& text, Row* row)
{
    // split() returns at least one part, so a size other than 1 means at least two and makes
    // ages[1] below valid.
    const QStringList ages = text.split(';');
    // One pair without ages is parsed twice, so that young and adult hold the same limits: "5, 20"
    // gives 5 to 20 for both.
    if (ages.size() == 1)
        return pair(text, &row->youngLow, &row->youngHigh) &&
               pair(text, &row->adultLow, &row->adultHigh);
    const QString young = ages[0].trimmed();
    const QString adult = ages[1].trimmed();
    // Both prefixes are six characters long with their space, hence mid(6). The horse's IBIL cell
    // "young 0, 39; adult 9, 39" gives 0 to 39 for young and 9 to 39 for adult. A third part or a
    // wrong prefix makes the cell a fault.
    return ages.size() == 2 && young.startsWith(QLatin1String("young ")) &&
           adult.startsWith(QLatin1String("adult ")) &&
           pair(young.mid(6), &row->youngLow, &row->youngHigh) &&
           pair(adult.mid(6), &row->adultLow, &row->adultHigh);
}

// Compares the analyte names of one species with analyteOrder() as whole lists, so a missing,
// extra, repeated or swapped analyte adds one message for that species. Units and limits are not
// looked at.
void checkOrder(const QString& species, const QVector<Row>& rows, QStringList* faults)
{
    QStringList analytes;
    for (const Row& row : rows)
        analytes.append(row.analyte);
    if (analytes != analyteOrder())
        faults->append(species + QLatin1String(": analytes out of order or missing"));
}

// Parses a table that belongs to a single species, where each line holds analyte, unit, the two
// young limits and the two adult limits.
void parseSmallTable(const QString& species, const char* table, Tables* tables)
{
    QVector<Row> rows;
    for (const QString& line : tableLines(table)) {
        const QStringList c = cells(line);
        Row row;
        // The count is tested before any cell is read, since indexing past the end of the list
        // would be invalid.
        bool ok = c.size() == 6;
        if (ok) {
            row.analyte = unquote(c[0]);
            row.unit = unquote(c[1]);
            // Joined this way, the cat's CK line passes "0,530" for young and "50,450" for adult
            // to pair().
            ok = pair(c[2] + ',' + c[3], &row.youngLow, &row.youngHigh) &&
                 pair(c[4] + ',' + c[5], &row.adultLow, &row.adultHigh);
        }
        if (!ok)
            tables->faults.append(species + QLatin1String(": bad row ") + line);
        // A bad row is kept too, so the rows after it hold their places. If its cell count was
        // wrong its analyte is empty, and checkOrder() reports the species a second time; if only
        // a limit failed, the name is right and one message remains.
        rows.append(row);
    }
    checkOrder(species, rows, &tables->faults);
    tables->rows.insert(species, rows);
}

// Turns the farm table on its side: each line describes one analyte for all the farm species and
// adds one row to each species' list.
void parseFarmTable(Tables* tables)
{
    const QStringList species = farmSpecies();
    for (const QString& line : tableLines(kFarmTable)) {
        const QStringList c = cells(line);
        // Three leading cells (line number, analyte, unit) and one for each species make ten with
        // the seven of farmSpecies(). The line number itself is not read.
        const bool shaped = c.size() == 3 + species.size();
        for (int i = 0; i < species.size(); ++i) {
            Row row;
            bool ok = shaped;
            if (ok) {
                row.analyte = unquote(c[1]);
                row.unit = unquote(c[2]);
                // The column is tied to the species by position alone: i = 0 reads c[3] for the
                // horse and i = 6 reads c[9] for the dairy cow. The order in farmSpecies() must
                // therefore match the table's columns, as no check would notice a swap.
                ok = farmCell(c[3 + i], &row);
            }
            // A line with the wrong number of cells is reported once for each species, seven
            // messages in all; a single bad cell is reported just for its own.
            if (!ok)
                tables->faults.append(species[i] + QLatin1String(": bad row ") + line);
            // operator[] creates the species' empty list at the first line, and later lines append
            // to it, which keeps the analytes in table order.
            tables->rows[species[i]].append(row);
        }
    }
    // The order can be checked only now, because each species' list is complete only after the
    // last line.
    for (const QString& key : species)
        checkOrder(key, tables->rows.value(key), &tables->faults);
}

// Gives access to the parsed tables, parsing them on the first call. The reference stays valid
// until the program's static objects are destroyed.
const Tables& tables()
{
    // A local static is initialised once even if several threads arrive together. The parsing
    // functions must not call rows(), speciesMap() or tableFaults(), which would enter this
    // initialisation again while it is still running.
    static const Tables parsed = [] {
        Tables t;
        parseSmallTable(RangeKeys::kCat, kCatTable, &t);
        parseSmallTable(RangeKeys::kDog, kDogTable, &t);
        parseSmallTable(RangeKeys::kElephant, kElephantTable, &t);
        parseSmallTable(RangeKeys::kMonkey, kMonkeyTable, &t);
        parseSmallTable(RangeKeys::kMouse, kMouseTable, &t);
        parseSmallTable(RangeKeys::kRat, kRatTable, &t);
        parseFarmTable(&t);
        return t;
    }();
    return parsed;
}

// Builds the list stored for one analyte. Readers rely on the positions: unit at 0, low limit at
// 1, high limit at 2. The limits keep their int or double type.
QVariantList entry(const QString& unit, const QVariant& low, const QVariant& high)
{
    return {unit, low, high};
}

} // namespace

// The forty analytes in the order each species' rows must follow. Adding or moving one here means
// doing the same in each small table and in the farm table, or tableFaults() reports the species
// concerned.
QStringList analyteOrder()
{
    return {"ALB", "ALP",  "ALT",  "AMY",  "AST",  "BUN",  "Ca",   "CHOL",  "CK",  "Cl-",
            "CRE", "DBIL", "GGT",  "GLO",  "GLU",  "IBIL", "K+",   "LDH",   "Mg",  "Na+",
            "NH3", "P",    "tCO2", "TBIL", "TP",   "UA",   "TG",   "HDL-C", "HCY", "LPS",
            "LAC", "FRU",  "pH",   "TBA",  "cCRP", "fSAA", "APTT", "TT",    "PT",  "FIB"};
}

// A subset of the species with a small table: mouse and rat are parsed as well but are not in this
// list.
QStringList defaultFileSpecies()
{
    return {RangeKeys::kCat, RangeKeys::kDog, RangeKeys::kElephant, RangeKeys::kMonkey};
}

// Decides how parseFarmTable() assigns columns, so the order carries meaning and a new species
// needs a new column at the same position.
QStringList farmSpecies()
{
    return {RangeKeys::kHorse, RangeKeys::kCattle, RangeKeys::kPig,     RangeKeys::kGoat,
            RangeKeys::kSheep, RangeKeys::kRabbit, RangeKeys::kDairyCow};
}

// Returns the species' rows in analyte order, or an empty list for an unknown key; value() adds no
// entry for it, unlike operator[].
QVector<Row> rows(const QString& species)
{
    return tables().rows.value(species);
}

// Builds nested maps from sex to age group to analyte, ending in the list of unit, low and high.
// For the cat, CK under adult is "U/L", 50, 450 and under young "U/L", 0, 530, the same for each
// sex.
QVariantMap speciesMap(const QString& species)
{
    const QVector<Row> table = rows(species);
    // An unknown species gives an empty map rather than sexes and ages with nothing in them, so a
    // caller can test the result with isEmpty().
    if (table.isEmpty())
        return {};
    QVariantMap young;
    QVariantMap adult;
    // QVariantMap sorts by key, so the table order is lost here; whoever needs it takes rows() or
    // analyteOrder(). Ranges of 0 to 0 are passed on like the others.
    for (const Row& row : table) {
        young.insert(row.analyte, entry(row.unit, row.youngLow, row.youngHigh));
        adult.insert(row.analyte, entry(row.unit, row.adultLow, row.adultHigh));
    }
    const QVariantMap ages{{RangeKeys::kYoung, young}, {RangeKeys::kAdult, adult}};
    QVariantMap sexes;
    // The tables make no difference between the sexes, so each gets the same pair of age maps.
    for (const QString& sex : RangeKeys::sexes())
        sexes.insert(sex, ages);
    return sexes;
}

// Parses the tables if nothing has yet, then returns the messages. The list is empty when each
// line had the expected shape and each species its analytes in order; it says nothing about
// whether the limits are plausible.
QStringList tableFaults()
{
    return tables().faults;
}

} // namespace BuiltinRanges
